// Test support for the Main Menu and the Input Data Menu: a fresh project, a scratch data folder,
// stand-ins for the dialogs of other subsystems that record what they were asked, and small
// project builders.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/SettingsFolderGuard.h"
#include "menu/ModifyInputAnalysis.h"
#include "app/OmvikApp.h"
#include "menu/Start.h"
#include "headless/Headless.h"
#include "app/FacingExtent.h"

namespace main_menu_test {

// Control ids of the Main Menu.
constexpr int kInputData = 1003;
constexpr int kSimplified = 1015;
constexpr int kGeneral = 1016;
constexpr int kTiered = 1017;
constexpr int kGlobalStability = 1095;
constexpr int kBaseline = 1096;
constexpr int kLines = 1098;
constexpr int kMeshMark = 1099;
constexpr int kLinesMark = 1100;
constexpr int kGeosynthetic = 1130;
constexpr int kMetallic = 1131;
constexpr int kMesh = 1255;
constexpr int k3pRun = 1256;
constexpr int k3pResults = 1257;
constexpr int kRotDomain = 1282;
constexpr int kRotRun = 1283;
constexpr int kRotResults = 1284;
constexpr int kTransDomain = 1285;
constexpr int kTransRun = 1286;
constexpr int kTransResults = 1287;
constexpr int kTdDomain = 1288;
constexpr int kTdRun = 1289;
constexpr int kTdResults = 1290;
constexpr int kRerunMark = 1303;

// Every button of the analysis panels, and Input Data.
inline const std::vector<int>& PanelButtons() {
  static const std::vector<int> ids = {kInputData, kRotDomain, kRotRun, kRotResults, kTdDomain, kTdRun, kTdResults,
                                       kTransDomain, kTransRun, kTransResults, kMesh, kLines, k3pRun, k3pResults};
  return ids;
}

// Stand-ins for the search-domain, run and results dialogs: each call is logged, and the
// answers are set by the test.
struct FakeAnalysisDialogs {
  INT_PTR domainResult = IDOK;
  int runCompleted = 1;
  int wedgeMiddleOutside = 0;
  int globalRerunAnswer = 0;       // CResultsGlobal::m_rerunRequested
  int twoPartRerunAnswer = -1;     // CResultsDS_2Part::m_rerunLayer
  int threePartRerunAnswer = -1;   // CResultsDS_3Part::m_rerunLayer after the dialog
  std::vector<std::string> log;

  void Install() {
    CStart::AnalysisDialogs& d = CStart::Dialogs();
    auto domain = [this](const char* name) {
      return [this, name] {
        log.push_back(name);
        return domainResult;
      };
    };
    d.globalSimpleDomain = domain("CGlobalSimpleDomain");
    d.globalComplexDomain = domain("CGlobalComplexDomain");
    d.globalComplexDomUpDown = domain("CGlobalComplexDomUpDown");
    d.directslideSimpleDomain = domain("CDirectslideSimpleDomain");
    d.directslideComplexDomain = domain("CDirectslideComplexDomain");
    d.threePartSimpleMesh = domain("C3PartSimpleDomain_Mesh");
    d.threePartComplexMesh = domain("C3PartComplexDomain_Mesh");
    d.threePartSimpleLines = domain("C3PartSimpleDomain_Lines");
    d.threePartComplexLines = domain("C3PartComplexDomain_Lines");
    d.runGlobal = [this] {
      log.push_back("CRunGlobal");
      return runCompleted;
    };
    d.runDirectslid = [this](int rerunLayer) {
      log.push_back("CRunDirectslid " + std::to_string(rerunLayer));
      return CStart::DirectslidRun{runCompleted, wedgeMiddleOutside};
    };
    d.runGlobalUpDown = [this] {
      log.push_back("CRunGlobalUpDown");
      return runCompleted;
    };
    d.resultsGlobal = [this] {
      log.push_back("CResultsGlobal");
      return globalRerunAnswer;
    };
    d.resultsDS2Part = [this] {
      log.push_back("CResultsDS_2Part");
      return twoPartRerunAnswer;
    };
    d.resultsDS3Part = [this](int rerunLayer) {
      log.push_back("CResultsDS_3Part " + std::to_string(rerunLayer));
      return threePartRerunAnswer;
    };
    d.largerFigureUpDown = [this] { log.push_back("CLargerFigure_UpDown"); };
  }

  std::vector<std::string> TakeLog() {
    std::vector<std::string> out;
    out.swap(log);
    return out;
  }
};

// A fresh project with no dialog of other subsystems except the stand-ins the test installs.
class ProjectFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::Reset();
    m_savedStart = CStart::Dialogs();
    m_savedInput = CModifyInputAnalysis::Dialogs();
    CStart::Dialogs() = CStart::AnalysisDialogs{};
    CModifyInputAnalysis::Dialogs() = CModifyInputAnalysis::InputDialogs{};
    theApp.ResetProjectData();
    theApp.m_isGermanText = 0;
    theApp.m_hideDialogIdLabel = 0;
    m_settings = std::make_unique<SettingsFolderGuard>();
  }

  void TearDown() override {
    CloseMenu();
    m_settings.reset();
    CStart::Dialogs() = m_savedStart;
    CModifyInputAnalysis::Dialogs() = m_savedInput;
    theApp.ResetProjectData();
    EXPECT_EQ(headless::Reset(), 0u) << "a queued script was never used";
  }

  CStart& OpenMenu() {
    CloseMenu();
    m_menu = std::make_unique<CStart>();
    EXPECT_TRUE(m_menu->Create(CStart::IDD));
    m_driver = std::make_unique<headless::Driver>(*m_menu);
    return *m_menu;
  }

  void CloseMenu() {
    m_driver.reset();
    if (m_menu) {
      m_menu->DestroyWindow();
      m_menu.reset();
    }
  }

  headless::Driver& Menu() { return *m_driver; }

  std::unique_ptr<SettingsFolderGuard> m_settings;
  std::unique_ptr<CStart> m_menu;
  std::unique_ptr<headless::Driver> m_driver;
  // The program's own wiring, for tests that open the real dialogs.
  CStart::AnalysisDialogs m_savedStart;
  CModifyInputAnalysis::InputDialogs m_savedInput;
};

// The number labels of the numbered boxes shown so far ("Error No.2601", ...).
inline std::vector<std::string> ShownMessages() {
  std::vector<std::string> out;
  for (const headless::Record& r : headless::RecordsOf(headless::Record::DIALOG)) {
    if (r.who == CString("CPolicing") || r.who == CString("CPoliceGeometry")) {
      auto it = r.texts.find(1039);
      out.push_back(it == r.texts.end() ? std::string() : it->second.Utf8());
    }
  }
  return out;
}

// The text of the last numbered box shown.
inline std::string LastMessageText() {
  const headless::Record* r = headless::LastRecord(headless::Record::DIALOG);
  if (!r) return std::string();
  auto it = r->texts.find(1040);
  return it == r->texts.end() ? std::string() : it->second.Utf8();
}

// Queues RETURN for `count` numbered boxes.
inline void ExpectMessages(int count = 1) {
  for (int i = 0; i < count; ++i) headless::ExpectPress("CPolicing", IDOK);
}

// A simplified slope H = 10 m at 60 degrees with a single reinforcement type at fixed spacing.
inline void MakeSimplifiedProject() {
  COmvikApp& a = theApp;
  a.m_geometryMode = GEOMETRY_SIMPLIFIED;
  a.m_dataGeometryMode = GEOMETRY_SIMPLIFIED;
  a.m_reinforcementMaterial = MATERIAL_GEOSYNTHETIC;
  a.m_slopeHeight = 10.0;
  a.m_slopeAngle = 60.0;
  a.m_gridPointCount = 0;
  a.m_reinforcementChoice = REINF_SINGLE_TYPE;
  a.m_reinfSpacingMode = SPACING_FIXED;
  a.m_firstReinfElevation = 0.5;
  a.m_reinfSpacing = 1.0;
  a.m_reinfLengthMode = LENGTH_UNIFORM;
  a.m_uniformReinfLength = 7.0;
  a.m_frontEndStrengthPercent = 0;
  a.m_hasLayersBelowToe = 0;
}

// A general slope: ground level at 0 from x = 0 to the toe at x = 10, rising to 10 m at x = 20
// and level to x = 40; a second layer level at -5 m. One reinforcement type, `layers` layers at
// fixed spacing from elevation `first`, each `length` long.
inline void MakeGeneralProject(int layers = 4, double first = 1.0, double spacing = 2.0, double length = 5.0) {
  COmvikApp& a = theApp;
  a.m_geometryMode = GEOMETRY_GENERAL;
  a.m_dataGeometryMode = GEOMETRY_GENERAL;
  a.m_reinforcementMaterial = MATERIAL_GEOSYNTHETIC;
  a.m_numSoilLayers = 2;
  a.m_gridPointCount = 4;
  const double x[4] = {0, 10, 20, 40};
  const double ground[4] = {0, 0, 10, 10};
  for (int i = 0; i < 4; ++i) {
    a.m_gridX[i] = x[i];
    a.m_gridY[0][i] = ground[i];
    a.m_gridY[1][i] = -5.0;
  }
  a.m_toeGridIndex = 1;
  a.m_soilFrictionAngle[0] = 30.0;
  a.m_soilFrictionAngle[1] = 32.0;
  a.m_soilCohesion[0] = 0.0;
  a.m_soilCohesion[1] = 5.0;
  a.m_reinforcementChoice = REINF_SINGLE_TYPE;
  a.m_reinfSpacingMode = SPACING_FIXED;
  a.m_numReinfAboveToe = layers;
  a.m_firstReinfElevation = first;
  a.m_reinfSpacing = spacing;
  a.m_reinfLengthMode = LENGTH_UNIFORM;
  a.m_uniformReinfLength = length;
  a.m_frontEndStrengthPercent = 0;
  a.m_hasLayersBelowToe = 0;
  // Facing from the toe (point 2) to the crest (point 3).
  SetFacingExtent(a, FacingExtent{2, 3, 1});
}

}  // namespace main_menu_test
