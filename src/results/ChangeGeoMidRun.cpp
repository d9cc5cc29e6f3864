#include "results/ChangeGeoMidRun.h"

#include "app/OmvikApp.h"

CChangeGeoMidRun::CChangeGeoMidRun(CWnd* parent) : CChangeReinfMidRun(IDD, parent, "Change_Geo_Mid_Run.htm") {}

void CChangeGeoMidRun::FillTable(int types) {
  const COmvikApp& a = theApp;
  const char* const titles[7] = {"Geosynthetic Designated Name",
                                 "Geosynthetic Ultimate Strength,\nT ult",
                                 "Reduction Factor for Installation Damage,\nRFid",
                                 "Reduction Factor for Durability,\n\nRFd",
                                 "Reduction Factor for Creep,\n\nRFc",
                                 "Additional Reduction Factor,\n\nRFa",
                                 "Coverage Ratio,\nRc"};
  const char* const units[7] = {nullptr, m_isEnglish ? "[lb/ft]" : "[kN/m]", nullptr, nullptr,
                                nullptr, nullptr,                             nullptr};
  const double widths[7] = {17, 10, 8, 8, 8, 8, 8};
  SetUpGrid(titles, units, widths);
  for (int k = 0; k < types; ++k) {
    const long row = k + 1;
    WriteCell(1, row, a.m_geoTypeName[k], GRID_CELL_TYPE_TEXT, 0);
    const double values[6] = {a.m_geoUltimateStrength[k] * m_lineLoadFactor,
                              a.m_geoRfInstallation[k],
                              a.m_geoRfDurability[k],
                              a.m_geoRfCreep[k],
                              a.m_geoRfAdditional[k],
                              a.m_geoCoverageRatio[k]};
    for (int c = 0; c < 6; ++c)
      WriteCell(c + 2, row, CString::Formatted("%.2f", values[c]), GRID_CELL_TYPE_NUMBER, 2);
  }
}
