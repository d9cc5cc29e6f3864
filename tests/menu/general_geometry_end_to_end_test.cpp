// From File > New to the results of a rotational run, by the program's own wiring and as a user
// types it: a general geometry of three soil layers with two piezometric lines, a tension crack
// half full of water and seismic loading; the same project set into the members by hand; and the
// same slope run again with the water, the crack water and the seismicity switched off.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Grid.h"
#include "analysis/run/RotationalRun.h"
#include "app/CommonGrid.h"
#include "app/ProjectFileSupport.h"
#include "app/SettingsFolderGuard.h"
#include "app/SlopeProfiles.h"
#include "menu/MainMenuSupport.h"
#include "shell/ModifyUnits.h"
#include "ui/DrawingFrame.h"

namespace {

using namespace main_menu_test;

// Input Data Menu.
constexpr int kSlopeGeometry = 1041, kWaterPressure = 1085, kTensionCrack = 1086, kSeismic = 1124;
constexpr int kReinforcement = 1125;
// Layer count and the soil-layer pages.
constexpr int kCountList = 1025, kDefineGeometry = 1100;
constexpr int kUnitWeight = 1198, kFriction = 1199, kCohesion = 1200, kDescription = 1030, kPointTable = 1003;
constexpr int kNextPoint = 1064, kToeLabel = 1063;
// Water.
constexpr int kNoWater = 1062, kPiezometric = 1137, kLineCount = 1140, kModifyLines = 1141;
constexpr int kLineTable = 1036, kHeadTable = 1037;
// Tension crack.
constexpr int kCrackDepth = 1212, kCrackDistance = 1001, kCrackRatio = 1337;
constexpr int kYesCrack = 1217, kNoCrackWater = 1218, kYesCrackWater = 1219;
// Seismicity.
constexpr int kYesSeismic = 1127, kNoSeismic = 1128, kAo = 1126, kKhFactor = 1134, kKvDown = 1115;
// Reinforcement choice, search domain, results.
constexpr int kNoReinforcement = 1014, kDefault = 1004, kMinFs = 1210;

struct Point {
  double x, y;
};

struct Layer {
  const char* name;
  double unitWeight, friction, cohesion;
  std::vector<Point> boundary;  // its upper boundary
};

// The ground runs level to the toe at (10, 0), rises to the crest at (16, 8) and runs level on.
// Sand above 5 m, clay from 3 m to 5 m and gravel below 3 m: the lower two crop out on the face
// and the gravel also forms the ground before the toe, so every soil lies on the critical circle.
const Layer kLayers[3] = {
    {"Silty sand", 19.0, 34.0, 3.0, {{0, 0}, {10, 0}, {16, 8}, {40, 8}}},
    {"Clay", 18.5, 15.0, 6.0, {{0, 0}, {10, 0}, {13.75, 5}, {40, 5}}},
    {"Gravel", 21.0, 38.0, 0.0, {{0, 0}, {10, 0}, {12.25, 3}, {40, 3}}},
};
constexpr int kToePoint = 1;  // 0-based: the second point of the ground

// Two piezometric lines, the second below the first and both below the ground at every
// abscissa of the common grid; their heads.
double PiezometricElevation(int line, double x) {
  if (line == 0) return x <= 10.0 ? -1.0 : 2.0;
  return x <= 10.0 ? -4.0 : -1.0;
}
constexpr double kHeads[2] = {0.5, 3.5};

// A crack 2 m deep, 7 m behind the toe, half full of water; Ao 0.2, Kh 0.6 Ao and kv 0.3 kh
// downwards.
constexpr double kCrackDepthM = 2.0, kCrackDistanceM = 7.0, kCrackWaterRatio = 0.5;
constexpr double kGroundAcceleration = 0.2, kKh = 0.6, kKv = 0.3;

// What a user types for a value; the values here have few digits, so the text reads back exactly.
CString Typed(double v) { return CString::Formatted("%g", v); }

CFpspread1& Table(headless::Driver& d, int id) { return *GridOf(d.Dialog(), id); }

// --- The dialogs, one step each ----------------------------------------------------------------

void TypeLayer(headless::Driver page, const Layer& layer) {
  page.Type(kUnitWeight, Typed(layer.unitWeight));
  page.Type(kFriction, Typed(layer.friction));
  page.Type(kCohesion, Typed(layer.cohesion));
  page.Type(kDescription, layer.name);
  // The points in X order over the rows the page shows, so each stays in its row as it is sorted.
  CFpspread1& table = Table(page, kPointTable);
  for (size_t i = 0; i < layer.boundary.size(); ++i) {
    const long row = static_cast<long>(i) + 1;
    ASSERT_TRUE(table.UserEditCell(1, row, Typed(layer.boundary[i].x)));
    ASSERT_TRUE(table.UserEditCell(2, row, Typed(layer.boundary[i].y)));
  }
  EXPECT_EQ(table.GetDataRowCount(), static_cast<long>(layer.boundary.size()));
}

// Slope Geometry: THREE layers, each page typed, the toe stepped to the second ground point.
void DefineLayers(headless::Driver& input) {
  headless::Expect("CNumOfSoilLayers", [](headless::Driver& d) {
    d.Select(kCountList, "THREE");
    headless::Expect("CModifySoils", [](headless::Driver& sheet) {
      for (int j = 0; j < 3; ++j) {
        sheet.SelectPage(j);
        TypeLayer(sheet.Page(), kLayers[j]);
      }
      sheet.SelectPage(0);
      headless::Driver ground = sheet.Page();
      ground.Press(kNextPoint);
      EXPECT_EQ(ground.Text(kToeLabel), CString("Point #2 is defined as the TOE."));
      ground.Press(FRAME_ID_FIT_SCREEN);
      sheet.Press(IDOK);
    });
    d.Press(kDefineGeometry);
    d.Press(IDOK);
  });
  input.Press(kSlopeGeometry);
}

// Water Pressure: two piezometric lines typed at the abscissas their table shows, and their heads.
void PiezometricWater(headless::Driver& input) {
  headless::Expect("CModifyWaterComplexInterm", [](headless::Driver& d) {
    d.Press(kPiezometric);
    d.Type(kLineCount, "2");
    headless::Expect("CModifyWaterComplexPiezo", [](headless::Driver& p) {
      CFpspread1& lines = Table(p, kLineTable);
      ASSERT_GT(theApp.m_gridPointCount, 0);
      for (long row = 1; row <= theApp.m_gridPointCount; ++row) {
        const double x = std::stod(lines.DisplayText(1, row).Utf8());
        for (int k = 0; k < 2; ++k) ASSERT_TRUE(lines.UserEditCell(k + 2, row, Typed(PiezometricElevation(k, x))));
      }
      for (int k = 0; k < 2; ++k) ASSERT_TRUE(Table(p, kHeadTable).UserEditCell(k + 1, 1, Typed(kHeads[k])));
      p.Press(IDOK);
    });
    d.Press(kModifyLines);
    d.Press(IDOK);
  });
  input.Press(kWaterPressure);
}

void CrackWithWater(headless::Driver& input) {
  headless::Expect("CModifyCrackComplex", [](headless::Driver& d) {
    d.Press(kYesCrack);
    d.Type(kCrackDepth, Typed(kCrackDepthM));
    d.Type(kCrackDistance, Typed(kCrackDistanceM));
    d.Press(kYesCrackWater);
    d.Type(kCrackRatio, Typed(kCrackWaterRatio));
    d.Press(IDOK);
  });
  input.Press(kTensionCrack);
}

void Seismicity(headless::Driver& input) {
  headless::Expect("CModifySeismicity", [](headless::Driver& d) {
    d.Press(kYesSeismic);
    d.Type(kAo, Typed(kGroundAcceleration));
    d.Type(kKhFactor, Typed(kKh));
    d.Type(kKvDown, Typed(kKv));
    d.Press(IDOK);
  });
  input.Press(kSeismic);
}

void NoReinforcement(headless::Driver& input) {
  headless::Expect("CModifyReinforcement", [](headless::Driver& d) {
    d.Press(kNoReinforcement);
    d.Press(IDOK);
  });
  input.Press(kReinforcement);
}

// The water option none, the crack dry and no seismicity, each through its dialog.
void SwitchOffWaterAndSeismicity(headless::Driver& input) {
  headless::Expect("CModifyWaterComplexInterm", [](headless::Driver& d) {
    d.Press(kNoWater);
    d.Press(IDOK);
  });
  input.Press(kWaterPressure);
  headless::Expect("CModifyCrackComplex", [](headless::Driver& d) {
    d.Press(kNoCrackWater);
    d.Press(IDOK);
  });
  input.Press(kTensionCrack);
  headless::Expect("CModifySeismicity", [](headless::Driver& d) {
    d.Press(kNoSeismic);
    d.Press(IDOK);
  });
  input.Press(kSeismic);
}

// --- The project set by hand -------------------------------------------------------------------

void BuildProjectByHand(COmvikApp& a) {
  a.m_geometryMode = a.m_dataGeometryMode = GEOMETRY_GENERAL;
  a.m_reinforcementMaterial = MATERIAL_GEOSYNTHETIC;
  a.m_reinforcementChoice = REINF_NONE;
  a.m_numSoilLayers = a.m_numProfileLayers = 3;
  for (int j = 0; j < 3; ++j) {
    const Layer& l = kLayers[j];
    a.m_soilUnitWeight[j] = l.unitWeight;
    a.m_soilFrictionAngle[j] = l.friction;
    a.m_soilCohesion[j] = l.cohesion;
    a.m_layerPointCount[j] = static_cast<int>(l.boundary.size());
    for (size_t i = 0; i < l.boundary.size(); ++i) {
      a.m_layerBoundaryX[j][i] = l.boundary[i].x;
      a.m_layerBoundaryY[j][i] = l.boundary[i].y;
    }
  }
  a.m_toePointIndex = kToePoint;
  // As the layer dialog builds it: the phreatic points of a new project take part too.
  BuildCommonGrid(a, CommonGridRule{3, false, true});

  a.m_waterOption = WATER_PIEZOMETRIC;
  a.m_numPiezoLines = 2;
  const int n = a.m_gridPointCount;
  for (int k = 0; k < 2; ++k) {
    for (int i = 0; i < 100; ++i) a.m_piezoLineY[k][i] = PiezometricElevation(k, a.m_gridX[std::min(i, n - 1)]);
    a.m_piezoLineHead[k] = kHeads[k];
  }
  a.m_hasTensionCrack = 1;
  a.m_crackDepth = kCrackDepthM;
  a.m_crackMinDistance = kCrackDistanceM;
  a.m_hasWaterInCrack = 1;
  a.m_crackWaterRatio = kCrackWaterRatio;
  a.m_seismicChoice = SEISMIC_YES;
  a.m_groundAcceleration = kGroundAcceleration;
  a.m_khFactor = kKh;
  a.m_kvFactorDown = kKv;

  // The domain of DEFAULT: exits from 5 m before the toe to the toe, entries 5 to 10 m behind it.
  a.m_circleExitFrom = -5.0;
  a.m_circleExitTo = 0.0;
  a.m_circleStartFrom = 5.0;
  a.m_circleStartTo = 10.0;
  a.m_circleExitMode = EXIT_RANGE_X;
  a.m_globalMethod = METHOD_COMPREHENSIVE_BISHOP;
  BuildProfileGeneral(a);
}

// --- The fixture: File > New and the Main Menu --------------------------------------------------

class GeneralGeometryEndToEnd : public project_file_test::ProjectTest {
 protected:
  void SetUp() override {
    ProjectTest::SetUp();
    InstallMainMenu();  // the real Main Menu and the program's wiring of every dialog
    ASSERT_TRUE(WriteUnitsFile(UNITS_SI));  // the user's default units, which the Main Menu takes
  }

  static headless::Driver Menu() { return headless::Driver(*theApp.m_mainMenuDialog); }

  // File > New, then GENERAL and geosynthetic on the Main Menu.
  void NewGeneralProject() {
    ASSERT_NE(NewProject(), nullptr);
    ASSERT_NE(theApp.m_mainMenuDialog, nullptr);
    Menu().Press(kGeneral);
    Menu().Press(kGeosynthetic);
  }

  // The Input Data Menu driven by `steps` and closed by its RETURN.
  static void InputData(const std::function<void(headless::Driver&)>& steps) {
    headless::Expect("CModifyInputAnalysis", [&steps](headless::Driver& input) {
      steps(input);
      input.Press(IDOK);
      EXPECT_TRUE(input.Ended()) << "RETURN refused the input";
    });
    Menu().Press(kInputData);
  }

  // The domain of DEFAULT, RUN started by the first mouse movement (the results open after it),
  // then VIEW RESULTS; the critical factor of safety the results show.
  static double RunAndViewResults() {
    headless::Expect("CGlobalComplexDomain", [](headless::Driver& d) {
      d.Press(kDefault);
      d.Press(IDOK);
    });
    Menu().Press(kRotDomain);
    EXPECT_TRUE(Menu().Enabled(kRotRun));
    headless::Expect("CRunGlobal", [](headless::Driver& d) { d.MouseMove(10, 10); });
    headless::ExpectPress("CResultsGlobal", IDOK);
    Menu().Press(kRotRun);
    EXPECT_TRUE(Menu().Enabled(kRotResults));
    CString shown;
    headless::Expect("CResultsGlobal", [&shown](headless::Driver& d) {
      shown = d.Text(kMinFs);
      d.Press(IDOK);
    });
    Menu().Press(kRotResults);
    const double fs = theApp.m_rotCritFs;
    EXPECT_LT(fs, FS_NO_RESULT);
    EXPECT_EQ(shown, CString::Formatted("Minimum factor of safety = %.2f", fs));
    return fs;
  }

  // The wet slope typed into a new project and run.
  double TypedProjectRun() {
    NewGeneralProject();
    if (HasFatalFailure()) return FS_NO_RESULT;
    InputData([](headless::Driver& input) {
      DefineLayers(input);
      PiezometricWater(input);
      CrackWithWater(input);
      Seismicity(input);
      NoReinforcement(input);
    });
    return RunAndViewResults();
  }

  SettingsFolderGuard m_settings;
};

TEST_F(GeneralGeometryEndToEnd, TypedProjectRunsToTheCriticalCircleOfTheProjectSetByHand) {
  const double typed = TypedProjectRun();
  m_template->CloseAllDocuments();

  BuildProjectByHand(theApp);
  ASSERT_TRUE(RunRotationalAnalysis(theApp));
  EXPECT_DOUBLE_EQ(theApp.m_rotCritFs, typed);
}

TEST_F(GeneralGeometryEndToEnd, WithoutWaterCrackWaterAndSeismicityTheSameSlopeIsSafer) {
  const double wet = TypedProjectRun();
  InputData(SwitchOffWaterAndSeismicity);
  EXPECT_EQ(theApp.m_waterOption, WATER_NONE);
  EXPECT_EQ(theApp.m_hasWaterInCrack, 0);
  EXPECT_EQ(theApp.m_seismicChoice, SEISMIC_NO);
  EXPECT_GT(RunAndViewResults(), wet);
}

}  // namespace
