// The column titles and widths of the geosynthetic and metallic type tables, which the input
// dialogs and the changes between runs show alike, and the unit rows of the metallic table's
// columns 2 to 4.
#pragma once

inline constexpr const char* kGeoTypeTitles[7] = {"Geosynthetic Designated Name",
                                                  "Geosynthetic Ultimate Strength,\nT ult",
                                                  "Reduction Factor for Installation Damage,\nRFid",
                                                  "Reduction Factor for Durability,\n\nRFd",
                                                  "Reduction Factor for Creep,\n\nRFc",
                                                  "Additional Reduction Factor,\n\nRFa",
                                                  "Coverage Ratio,\nRc"};
inline constexpr double kGeoTypeWidths[7] = {17, 10, 8, 8, 8, 8, 8};

inline constexpr const char* kMetalTypeTitles[7] = {"Metalic Designated Name",
                                                    "Yield Strength of Steel,\nFy",
                                                    "Design\nCross-Section\nArea of Each\nMat,  Ac",
                                                    "Gross Width\nof Mat,  b",
                                                    "Yield Strength Recuction\nFactor,\nRFy",
                                                    "Additional Reduction Factor,\n\nRFa",
                                                    "Coverage\nRatio, Rc\nRc=b/Sh"};
inline constexpr double kMetalTypeWidths[7] = {17, 10, 11, 9, 9, 9, 8};
inline constexpr const char* kMetalTypeUnitsSi[3] = {"[ MPa ]", "[ mm \u00b2 ]", "[ mm ]"};
inline constexpr const char* kMetalTypeUnitsEnglish[3] = {"[ kips/in.\u00b2 ]", "[ inch \u00b2 ]", "[ inch ]"};
