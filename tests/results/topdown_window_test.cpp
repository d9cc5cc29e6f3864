// The Top-Down results window, driven headless: what it derives and shows on opening, the layer
// buttons, display switches from check boxes and menu items, the tension map with its
// increments, the view and its saving, the coordinate read-out, and how it closes.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "TestPaths.h"
#include "TopDownResultsSupport.h"
#include "headless/Headless.h"
#include "results/LargerFigure_UpDown.h"

namespace {

// Several of these numbers name both a control and a menu command: kAllTreq, for one, is sent
// through Press as the check box and through RouteCommand as the menu item.
constexpr int kLayerEdit = 1054, kMaxLayers = 1058, kLayerPlus = 1003, kLayerMinus = 1008;
constexpr int kAllTreq = 1012, kTensionMap = 1010, kShowValues = 1093, kFrontActual = 1011, kLegendBar = 1338;
constexpr int kSaveSettings = 1018, kZoomIn = 1180;

// Each test starts from two layers at elevations 1.0 and 2.0 with a coverage ratio of 0.5, so a
// stored point force comes out of the window doubled. The expected tensions below rest on that.
class TopDownWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::Reset();
    topdown_results_test::ConfigureSlope(theApp);
    topdown_results_test::SetLayers(theApp, {1.0, 2.0});
    theApp.m_geoCoverageRatio[0] = 0.5;
    // With "SHOW" the essential note would open on OK, and the closing press in Open would meet a
    // dialog that no script expects.
    theApp.m_infoBoxDisplay[INFO_BOX_ESSENTIALS] = "NOSHOW";
    // Tables() hands out shared state that a test may overwrite, so the copy taken here is put
    // back in TearDown.
    m_tables = CLargerFigure_UpDown::Tables();
  }
  void TearDown() override {
    CLargerFigure_UpDown::Tables() = m_tables;
    theApp.ResetProjectData();
    EXPECT_EQ(headless::Reset(), 0u);
  }
  // Opens the window, runs `script` on it and closes it by OK.
  void Open(const std::function<void(headless::Driver&, CLargerFigure_UpDown&)>& script) {
    CLargerFigure_UpDown dlg;
    // The script must be registered before DoModal, which runs it. The captured references stay
    // valid because the whole exchange ends inside this call.
    headless::Expect("CLargerFigure_UpDown", [&](headless::Driver& d) {
      script(d, dlg);
      // A script may already have closed the window itself, as the Escape test does.
      if (!d.Ended()) d.Press(IDOK);
    });
    dlg.DoModal();
  }
  CLargerFigure_UpDown::TableDialogs m_tables;
};

TEST_F(TopDownWindow, OpeningDerivesTheResultsAndSelectsNoLayer) {
  COmvikApp& a = theApp;
  // The stale 99 must not survive: opening replaces it with the derived 4.0.
  a.m_tdTmax[1] = 99.0;  // an earlier run's value
  a.m_tdPointForce[1][3] = 2.0;
  Open([&](headless::Driver& d, CLargerFigure_UpDown& w) {
    EXPECT_EQ(d.Caption(), CString("Top \xE2\x80\x93 Down Results"));
    EXPECT_EQ(d.Text(kMaxLayers), CString("(Max. 2 layers)"));
    EXPECT_EQ(d.Text(kLayerEdit), CString("0"));
    EXPECT_EQ(w.m_layerIndex, -1);
    EXPECT_FALSE(d.Visible(kShowValues));
    EXPECT_FALSE(d.Visible(kLegendBar));
    // Forces per metre of slope become tension per unit width: 2.0 / Rc 0.5.
    EXPECT_EQ(w.m_layerTmax[1], 4.0);
    // The force sits at point 3, and points lie 0.25 m apart, so Tmax is at 3 x 0.25 = 0.75 m from
    // the toe.
    EXPECT_EQ(w.m_layerTmaxX[1], 0.75);
    EXPECT_EQ(w.m_maxTmax, 4.0);
  });
  // The derived value is also written back to the application, where it outlives the window.
  EXPECT_EQ(a.m_tdTmax[1], 4.0);
}

TEST_F(TopDownWindow, LayerButtonsStopAtTheLayerCountAndAtNone) {
  Open([](headless::Driver& d, CLargerFigure_UpDown& w) {
    // One press more than there are layers: the edit goes 1, 2 and stays at 2. The index is always
    // one less than the number shown, so 0 in the edit means index -1.
    for (int k = 0; k < 3; ++k) d.Press(kLayerPlus);
    EXPECT_EQ(d.Text(kLayerEdit), CString("2"));
    EXPECT_EQ(w.m_layerIndex, 1);
    for (int k = 0; k < 3; ++k) d.Press(kLayerMinus);
    EXPECT_EQ(d.Text(kLayerEdit), CString("0"));
    EXPECT_EQ(w.m_layerIndex, -1);
  });
}

TEST_F(TopDownWindow, MenuItemTogglesTheSwitchAndLeavesTheCheckMark) {
  Open([](headless::Driver& d, CLargerFigure_UpDown& w) {
    d.Dialog().RouteCommand(kAllTreq);
    EXPECT_EQ(w.m_showAllTreq, 1);
    EXPECT_EQ(d.Checked(kAllTreq), 0);
    d.Dialog().RouteCommand(kAllTreq);
    EXPECT_EQ(w.m_showAllTreq, 0);
    // From the check box, the switch and the mark go together.
    d.Press(kAllTreq);
    EXPECT_EQ(w.m_showAllTreq, 1);
    EXPECT_EQ(d.Checked(kAllTreq), 1);
    // An actual-distribution switch shows its legend while it is on.
    d.Press(kFrontActual);
    EXPECT_TRUE(d.Visible(kLegendBar));
    d.Press(kFrontActual);
    EXPECT_FALSE(d.Visible(kLegendBar));
  });
}

TEST_F(TopDownWindow, TensionMapOpensTheIncrementsEachTimeItIsSwitchedOn) {
  theApp.m_tdPointForce[0][2] = 1.5;
  std::vector<double> handed;
  // The recorder stands in for the increments dialog, so no dialog script is needed here.
  CLargerFigure_UpDown::Tables().modifyIncrements = [&](double maxTmax) { handed.push_back(maxTmax); };
  Open([](headless::Driver& d, CLargerFigure_UpDown& w) {
    d.Press(kTensionMap);
    EXPECT_EQ(w.m_showTensionMap, 1);
    EXPECT_TRUE(d.Visible(kShowValues));
    d.Press(kTensionMap);
    EXPECT_FALSE(d.Visible(kShowValues));
    d.Press(kTensionMap);
  });
  // On, off, on gives two calls, each with the largest tension 1.5 / 0.5 = 3.0.
  EXPECT_EQ(handed, (std::vector<double>{3.0, 3.0}));
}

TEST_F(TopDownWindow, ZoomWritesTheResultsViewAndOnlySaveSettingsTheGeneralView) {
  theApp.m_generalViewZoom = 0.75;
  Open([](headless::Driver& d, CLargerFigure_UpDown& w) {
    // One step multiplies the zoom by 1.1: 0.75 becomes 0.825.
    d.Press(kZoomIn);
    EXPECT_DOUBLE_EQ(theApp.m_resultsViewScale, 0.75 * 1.1);
    EXPECT_EQ(theApp.m_generalViewZoom, 0.75);
    d.Press(kSaveSettings);
    // Fit takes the general geometry's zoom back and stores nothing.
    d.Press(1017);
    // Fit gives 0.75 even though Save Settings was pressed just before it.
    EXPECT_EQ(w.m_viewScale, 0.75);
    EXPECT_DOUBLE_EQ(theApp.m_resultsViewScale, 0.75 * 1.1);
  });
  EXPECT_DOUBLE_EQ(theApp.m_generalViewZoom, 0.75 * 1.1);
}

TEST_F(TopDownWindow, MouseMovementsReadTheLayerEditQuietlyAndShowDrawingCoordinates) {
  // Unit zoom and no shift reduce the window's transform to the plain scale and origin used below.
  theApp.m_generalViewZoom = 1.0;
  theApp.m_generalViewShiftX = theApp.m_generalViewShiftY = 0.0;
  Open([](headless::Driver& d, CLargerFigure_UpDown&) {
    // Typing reads the controls, as a change of the edit does: once.
    headless::ExpectMessageBox(IDOK, "Enter an integer.");
    // Exactly one message box is expected. The "x" stays in the edit during the three mouse
    // movements, which must not raise another.
    d.Type(kLayerEdit, "x");
    const CSize c = headless::ClientSizeOf(d.Dialog());
    // Pixels per metre: 98 % of the client height over the 15.3125 m frame.
    const double s = 0.98 * c.cy / 15.3125;
    // The toe, (10, 2) in drawing coordinates.
    const int x = static_cast<int>(0.02 * c.cx + 10.0 * s + 0.5), y = static_cast<int>(0.98 * c.cy - 2.0 * s + 0.5);
    for (int k = 0; k < 3; ++k) d.MouseMove(x, y);
    // The expected text is worked back from the whole pixel, because rounding moves the point
    // slightly off X = 10.
    EXPECT_EQ(d.Text(1178), CString::Formatted("X = %.2f m.", (x - 0.02 * c.cx) / s));
    EXPECT_EQ(d.Text(1177), CString::Formatted("Y = %.2f m.", (0.98 * c.cy - y) / s));
    // A number is put back before Open presses OK.
    d.Type(kLayerEdit, "1");
  });
}

TEST_F(TopDownWindow, F1OpensItsHelpTopic) {
  Open([](headless::Driver& d, CLargerFigure_UpDown&) { d.Help(); });
  const headless::Record* help = headless::LastRecord(headless::Record::HELP);
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->who, CString("IDD_LARGE_FIGURE.htm"));
  FILE* topic = fopen((std::string(SourceDir()) + "/help/IDD_LARGE_FIGURE.htm").c_str(), "r");
  EXPECT_NE(topic, nullptr);
  if (topic) fclose(topic);
}

TEST_F(TopDownWindow, EscapeOpensTheEssentialNoteAndOkClosesAfterItWhenItIsShown) {
  theApp.m_infoBoxDisplay[INFO_BOX_ESSENTIALS] = "SHOW";
  Open([](headless::Driver& d, CLargerFigure_UpDown&) {
    // One note answers Escape and the other OK, so both are queued before either key.
    headless::ExpectPress("CHelpEssentials", IDOK);
    headless::ExpectPress("CHelpEssentials", IDOK);
    d.Escape();
    EXPECT_FALSE(d.Ended());
    d.Press(IDOK);
    EXPECT_TRUE(d.Ended());
  });
}

}  // namespace

namespace {

TEST_F(TopDownWindow, EveryTableChartAndSettingOpensFromItsButtonOrMenuItem) {
  struct Case {
    int id;
    const char* dialog;
  };
  // Where a dialog appears twice, two different command numbers must lead to it.
  const Case cases[] = {
      {1115, "CResultsTabulatedUp_Down"},  {32773, "CResultsTabulatedUp_Down"},
      {1094, "CGlobalUpDownTvsH"},         {32872, "CResultsTabulated_Pullouts"},
      {1095, "CResultsTabulated_Pullouts"}, {32871, "CResultsHorizDisplacement"},
      {1276, "CResultsHorizDisplacement"}, {1093, "CShowInc_UpDown"},
      {32843, "CModifySoilColors"},        {32844, "CModifyReinfColors"},
      {1123, "CHelpAboutTo"},
  };
  Open([&](headless::Driver& d, CLargerFigure_UpDown&) {
    for (const Case& c : cases) {
      bool opened = false;
      headless::Expect(c.dialog, [&](headless::Driver& inner) {
        opened = true;
        inner.Close();
      });
      d.Dialog().RouteCommand(c.id);
      EXPECT_TRUE(opened) << c.id;
      // Checking in every round ties an unopened dialog to its command number instead of leaving
      // it to TearDown.
      EXPECT_EQ(headless::PendingScripts(), 0u) << c.id;
    }
  });
}

}  // namespace
