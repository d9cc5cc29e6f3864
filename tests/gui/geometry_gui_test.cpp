// The real wx backend under Xvfb: the geometry, soil and strip-load dialogs open with their
// drawings and tables, are driven by real clicks and pointer moves, captured for review and
// closed by a click on Cancel.
#include <gtest/gtest.h>

#include "ByHand.h"
#include "GuiTestSupport.h"
#include "Pixels.h"

#include <string>
#include <vector>

#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "input/ModifyGeometrySemiComplex.h"
#include "input/ModifyGeometrySimple.h"
#include "input/ModifySoilSimple.h"
#include "input/ModifyStripSimple.h"
#include "input/SimpleSoilColors.h"
#include "input/SoilDataComplex25.h"
#include "ui/SceneGround.h"
#include "ui/SlopeDrawing.h"
#include "WxBackend.h"

namespace {

using namespace user;

// The read-outs of the pointer's coordinates under the drawing.
constexpr int kReadoutX = 1178, kReadoutY = 1177, kGridlines = 1086;
// The grey that tells gridlines apart in a screenshot. It is compared between two shots, because
// other parts of the window may hold the same grey.
constexpr COLORREF kGridGrey = RGB(170, 170, 170);

// All loads and water are put into the shared project before the dialog opens. The lambda then
// works the open dialog, and the pixels are judged from the saved screenshots once it has closed.
TEST(GeometryDialogsUnderWx, SimplifiedSlopeIsDrawnWithLoadsAndWater) {
  theApp.ResetProjectData();
  theApp.m_surchargeLoad[0] = 10;
  theApp.m_surchargeLoad[1] = 20;
  theApp.m_surchargeLoad[2] = 5;
  theApp.m_useStripLoads = 1;
  theApp.m_stripForce[0] = 10;
  theApp.m_stripDistance[0] = 1.0;
  theApp.m_toeSlopeAngle = 10;
  theApp.m_hasTensionCrack = 1;
  theApp.m_crackMinDistance = 8;
  theApp.m_crackDepth = 1.5;
  theApp.m_waterOption = WATER_PHREATIC;
  // Ten points from x = -6 to x = 12 in steps of 2. The level stays at -1 for the first three,
  // then rises 0.4 a point: k = 3 gives -0.6 and k = 9 gives 1.8.
  for (int k = 0; k < 10; ++k) {
    theApp.m_simplePhreaticX[k] = -6 + 2.0 * k;
    theApp.m_simplePhreaticY[k] = k < 3 ? -1.0 : -1.0 + 0.4 * (k - 2);
  }
  CModifyGeometrySimple dlg;
  std::string readoutX, readoutY;
  EXPECT_EQ(ActShootAndCancel(dlg, "geometry_simplified",
                              [&] {
                                // Taken before the click on the gridlines control, as the baseline
                                // for the grey count below; after the click there would be no
                                // picture without gridlines to compare with.
                                EXPECT_TRUE(ShootTopDialog("geometry_simplified_no_grid"));
                                ClickControl(dlg, kGridlines);
                                // The read-outs follow the pointer, so it has to be over the
                                // drawing before their texts are taken.
                                PointAt(dlg, CPoint(600, 120));
                                readoutX = TextOf(dlg, kReadoutX);
                                readoutY = TextOf(dlg, kReadoutY);
                              }),
            IDCANCEL);
  // rfind with position 0 can match only at the start, so this is a prefix test: any other text
  // gives npos, not 0.
  EXPECT_EQ(readoutX.rfind("X = ", 0), 0u) << readoutX;
  EXPECT_EQ(readoutY.rfind("Y = ", 0), 0u) << readoutY;
  EXPECT_EQ(readoutX.find("N/A"), std::string::npos) << "the pointer over the drawing reads no coordinate";
  const PixelImage img = pixels::Read(Shot("geometry_simplified"));
  const PixelImage noGrid = pixels::Read(Shot("geometry_simplified_no_grid"));
  // The three surcharges in their colours, the strip load, the phreatic line and the tension crack.
  struct Seen {
    const char* what;
    COLORREF colour;
  };
  // The strip load and the phreatic line differ only in their blue, 189 against 255, so the exact
  // values matter. A count shows that a colour is present, not where it is drawn.
  for (const Seen& s : {Seen{"surcharge on the crest", RGB(0, 128, 0)}, Seen{"surcharge on the back slope", RGB(255, 0, 0)},
                        Seen{"surcharge beyond", RGB(128, 0, 128)}, Seen{"strip load", RGB(0, 0, 189)},
                        Seen{"phreatic line", RGB(0, 0, 255)}, Seen{"tension crack", RGB(189, 0, 0)}})
    EXPECT_GT(pixels::Count(img, s.colour), 30) << s.what;
  EXPECT_GT(pixels::Count(img, kGridGrey), pixels::Count(noGrid, kGridGrey) + 500) << "the click showed no gridlines";
  theApp.ResetProjectData();
}

TEST(GeometryDialogsUnderWx, TieredSlopeIsDrawnWithItsTable) {
  theApp.ResetProjectData();
  theApp.m_geometryMode = GEOMETRY_TIERED;
  theApp.m_numTiers = 3;
  // Parallel arrays, one entry per tier; the table is expected to show them with two decimals,
  // tier 1 in row 1.
  const double heights[3] = {4, 3, 3}, slopes[3] = {80, 70, 60}, offsets[3] = {1.5, 1.0, 0.0};
  for (int t = 0; t < 3; ++t) {
    theApp.m_tierHeight[t] = heights[t];
    theApp.m_tierSlope[t] = slopes[t];
    theApp.m_tierTopOffset[t] = offsets[t];
    theApp.m_tierBackBottom[t] = 4;
    theApp.m_tierBackTop[t] = 4.5;
  }
  theApp.m_slopingToeLength = 4;
  theApp.m_toeSlopeAngle = 8;
  CModifyGeometrySemiComplex dlg;
  std::string readoutX;
  std::vector<std::string> table;
  EXPECT_EQ(ActShootAndCancel(dlg, "geometry_tiered",
                              [&] {
                                PointAt(dlg, CPoint(600, 150));
                                readoutX = TextOf(dlg, kReadoutX);
                                table = OnMain([&] {
                                  std::vector<std::string> cells;
                                  // Rows and columns count from 1 and DisplayText takes the column
                                  // first. Reading row by row puts tier t (from 0) at cells 3t to
                                  // 3t + 2, so the slope of the second tier, 70.00, is cells[4].
                                  for (long row = 1; row <= 3; ++row)
                                    for (long col = 1; col <= 3; ++col)
                                      cells.push_back(std::string(dlg.m_grid.DisplayText(col, row).Utf8()));
                                  return cells;
                                });
                              }),
            IDCANCEL);
  EXPECT_EQ(readoutX.rfind("X = ", 0), 0u) << readoutX;
  EXPECT_EQ(readoutX.find("N/A"), std::string::npos) << "the pointer over the drawing reads no coordinate";
  // Height, slope and top offset of each tier, as stored.
  EXPECT_EQ(table, (std::vector<std::string>{"4.00", "80.00", "1.50", "3.00", "70.00", "1.00", "3.00", "60.00",
                                             "0.00"}));
  const PixelImage img = pixels::Read(Shot("geometry_tiered"));
  // Each soil fills an area, hence a far higher threshold than for the thin lines of the
  // simplified slope. The colours come from the project, so this runs before the reset.
  for (int soil = 0; soil < 3; ++soil)
    EXPECT_GT(pixels::Count(img, SoilColour(theApp, soil)), 2000) << "soil " << soil;
  theApp.ResetProjectData();
}

// Each dialog lives in its own block and is destroyed before the next is built. Only opening,
// capture and the closing code are checked here, not the contents.
TEST(GeometryDialogsUnderWx, SoilAndStripDialogsOpen) {
  theApp.ResetProjectData();
  {
    CModifySoilSimple soils;
    EXPECT_EQ(ActShootAndCancel(soils, "soils_simplified"), IDCANCEL);
  }
  {
    CModifyStripSimple strips;
    EXPECT_EQ(ActShootAndCancel(strips, "strip_loads_simplified"), IDCANCEL);
  }
  {
    CSimpleSoilColors colours;
    EXPECT_EQ(ActShootAndCancel(colours, "soil_colours"), IDCANCEL);
  }
  {
    // Set only now, so the three dialogs above open on the reset project.
    theApp.m_numSoilLayers = 14;
    theApp.m_rfCohesion = 1.25;
    CSoilDataComplex25 table;
    // Its only button is RETURN: a user leaves it unchanged by Escape.
    EXPECT_EQ(DoModalByHand(table,
                            [&] {
                              // Keys reach whichever window holds the keyboard, so Escape is sent
                              // only once the table is up.
                              if (!WaitForDialog(table)) return;
                              EXPECT_TRUE(ShootTopDialog("soil_table_25"));
                              Keys("Escape");
                            }),
              IDCANCEL);
  }
  // The project is global to the test program; without this the 14 layers would carry over into
  // whatever runs next.
  theApp.ResetProjectData();
}

}  // namespace
