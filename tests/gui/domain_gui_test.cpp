// The rotational search-domain dialogs under the wx backend, driven by real clicks: the
// simplified-slope, general and Top-Down domains draw the slope with their points and close; the
// cluster dialogs offer five clusters; the Main Menu's domain button opens the domain.
#include <gtest/gtest.h>

#include "ByHand.h"
#include "GuiTestSupport.h"
#include "Pixels.h"

#include <string>

#include "app/OmvikApp.h"
#include "menu/Start.h"
#include "search/GlobalComplexDomUpDown.h"
#include "search/GlobalComplexDomain.h"
#include "search/GlobalSimpleDomain.h"
#include "search/OtherPoints.h"
#include "search/UpDown_OtherPoints.h"
#include "WxBackend.h"

namespace {

using namespace user;

// Exit points are counted by this one exact colour, while the start points need a range of reds.
constexpr COLORREF kExitPoint = RGB(0, 0, 255);

// Pixels of `colour` in the screenshot `shot`.
long Pixels(const char* shot, COLORREF colour) { return pixels::Count(pixels::Read(Shot(shot)), colour); }
// The start points: red dots, their edges blended into the ground.
long RedPixels(const char* shot) {
  // The limits keep the solid red of a dot and drop its paler rim: RGB(255, 60, 60) counts,
  // whereas RGB(255, 128, 128), red half blended into white, fails on green and blue.
  return pixels::Count(pixels::Read(Shot(shot)),
                       [](COLORREF c) { return GetRValue(c) > 200 && GetGValue(c) < 80 && GetBValue(c) < 80; });
}

// A general slope: level ground in front of the toe, a face rising 10 m, a crest, two soils
// below, and a phreatic surface.
void GeneralProject() {
  COmvikApp& a = theApp;
  // theApp is shared by every test in the program, so the reset comes first; after it, only the
  // fields set below differ from a fresh project.
  a.ResetProjectData();
  a.m_geometryMode = GEOMETRY_GENERAL;
  a.m_gridPointCount = 4;
  // Index 1 is the point at x 10, y 2, where the level ground ends and the face begins.
  a.m_toeGridIndex = 1;
  a.m_numSoilLayers = a.m_numProfileLayers = 2;
  const double gx[4] = {0.0, 10.0, 20.0, 40.0};
  const double gy[4] = {2.0, 2.0, 12.0, 12.0};
  for (int i = 0; i < 4; ++i) {
    a.m_gridX[i] = gx[i];
    a.m_gridY[0][i] = gy[i];
    // The second profile lies flat at -2, 4 m below the toe, and so stays inside the frame of -10
    // to 20 set further down.
    a.m_gridY[1][i] = -2.0;
    // The water stands 1 m below the ground at the first two points (1 under 2) and 7 m below it
    // at the crest (5 under 12).
    a.m_gridPhreaticY[i] = i < 2 ? 1.0 : 5.0;
  }
  // The entries past the four points in use go on rising far to the right of the slope, from 1080
  // at index 4 to 2530 at index 149, so the whole array stays in ascending order.
  for (int i = 4; i < 150; ++i) a.m_gridX[i] = 1040.0 + 10.0 * i;
  a.m_frameUpperY = 20.0;
  a.m_frameLowerY = -10.0;
  a.m_frameLeftX = 0.0;
  a.m_waterOption = WATER_PHREATIC;
  a.m_reinforcementChoice = REINF_NONE;
  a.m_circleStartFrom = 5.0;
  a.m_circleStartTo = 15.0;
  a.m_circleExitFrom = -4.0;
  a.m_circleExitTo = 0.0;
  a.m_numStartPoints = 5;
  a.m_numExitPoints = 4;
}

TEST(SearchDomainUnderWx, SimplifiedSlopeDomainShowsItsPointsAndCloses) {
  theApp.ResetProjectData();
  theApp.m_geometryMode = GEOMETRY_SIMPLIFIED;
  theApp.m_reinforcementChoice = REINF_SINGLE_TYPE;
  theApp.m_numReinfLayers = 0;
  CGlobalSimpleDomain dlg;
  // The screenshot is written while the dialog is open, so the pixel counts below must come after
  // this call and use the same name.
  EXPECT_EQ(ShootAndClose(dlg, "^Search Domain for", "domain_simplified", IDCANCEL), IDCANCEL);
  EXPECT_GT(RedPixels("domain_simplified"), 20) << "the start points";
  EXPECT_GT(Pixels("domain_simplified", kExitPoint), 20) << "the exit points";
}

TEST(SearchDomainUnderWx, SimplifiedSlopeDomainWithSampleCircles) {
  theApp.ResetProjectData();
  theApp.m_geometryMode = GEOMETRY_SIMPLIFIED;
  theApp.m_reinforcementChoice = REINF_NONE;
  // Three start points with three exit points give the nine circles counted at the end.
  theApp.m_numStartPoints = 3;
  theApp.m_numExitPoints = 3;
  CGlobalSimpleDomain dlg;
  // Stays false if the dialog never appears, so the early return in the script still fails the
  // test.
  bool ticked = false;
  const int rc = DoModalByHand(dlg, [&] {
    if (WaitForWindow("^Search Domain for").empty()) return;
    Pause(300);
    // The picture before the tick is the baseline: the slope and its labels may hold black of
    // their own, so only the increase in black pixels is judged.
    OnMain([&] { return platform::SaveWindowScreenshot(&dlg, Shot("domain_simplified_no_circles").c_str()); });
    ClickControl(dlg, 1147);  // Display all specified circles
    Pause(500);
    ticked = OnMain([&] { return platform::ShowsChecked(dlg.GetDlgItem(1147)); });
    OnMain([&] { return platform::SaveWindowScreenshot(&dlg, Shot("domain_simplified_circles").c_str()); });
    ClickControl(dlg, IDCANCEL);
  });
  EXPECT_EQ(rc, IDCANCEL);
  EXPECT_TRUE(ticked);
  // Nine circles in black ink over the slope, where there was next to none.
  EXPECT_GT(Pixels("domain_simplified_circles", RGB(0, 0, 0)), Pixels("domain_simplified_no_circles", RGB(0, 0, 0)) + 5000);
}

TEST(SearchDomainUnderWx, GeneralGeometryDomainShowsItsPointsAndCloses) {
  GeneralProject();
  CGlobalComplexDomain dlg;
  EXPECT_EQ(ShootAndClose(dlg, "^Search Domain for", "domain_general", IDCANCEL), IDCANCEL);
  EXPECT_GT(RedPixels("domain_general"), 20) << "the start points";
  // The colours are read from the project, not written out here, so the check follows the palette.
  // A soil fills an area, hence a limit of 5000 where the dots need only 20.
  EXPECT_GT(Pixels("domain_general", theApp.m_soilColour[0]), 5000) << "the first soil";
  EXPECT_GT(Pixels("domain_general", theApp.m_soilColour[1]), 5000) << "the second soil";
}

TEST(SearchDomainUnderWx, TopDownDomainShowsItsStartPointsAndCloses) {
  GeneralProject();
  CGlobalComplexDomUpDown dlg;
  EXPECT_EQ(ShootAndClose(dlg, "^Search Domain for", "domain_top_down", IDCANCEL), IDCANCEL);
  EXPECT_GT(RedPixels("domain_top_down"), 20) << "the start points";
}

TEST(SearchDomainUnderWx, ClusterDialogsShowTheirFiveClusters) {
  theApp.ResetProjectData();
  CUpDown_OtherPoints entry;
  int entryBoxes = 0;
  EXPECT_EQ(DoModalByHand(entry,
                          [&] {
                            if (WaitForWindow("^Multiple clusters of entry points$").empty()) return;
                            entryBoxes = OnMain([&] {
                              int n = 0;
                              // The boxes are found by caption, not by a list of ids. GetDlgItem
                              // gives null for an id the dialog lacks, and the condition skips it.
                              for (int id = 1000; id < 1500; ++id)
                                if (CWnd* c = entry.GetDlgItem(id)) {
                                  CString text;
                                  c->GetWindowText(text);
                                  // Only a caption of exactly two characters starting with '#'
                                  // adds one: "#2" counts, while "#" or "#10" does not.
                                  n += text.GetLength() == 2 && text[0] == '#';
                                }
                              return n;
                            });
                            OnMain([&] { return platform::SaveWindowScreenshot(&entry, Shot("domain_entry_clusters").c_str()); });
                            ClickControl(entry, IDCANCEL);
                          }),
            IDCANCEL);
  EXPECT_EQ(entryBoxes, 5);

  // A cluster's fields open when its box is ticked.
  COtherPoints exit;
  // Both start as false and both are expected true, so a dialog that does not open fails the two
  // checks.
  bool closedBefore = false, openAfter = false;
  EXPECT_EQ(DoModalByHand(exit,
                          [&] {
                            if (WaitForWindow("^Multiple clusters of exit points$").empty()) return;
                            // Read before the click, since it proves that the tick, and not the
                            // dialog's initial state, opened the field.
                            closedBefore = !OnMain([&] { return exit.GetDlgItem(1358)->IsWindowEnabled() != FALSE; });
                            ClickControl(exit, 1372);  // #2
                            Pause(200);
                            openAfter = OnMain([&] {
                              return platform::ShowsChecked(exit.GetDlgItem(1372)) &&
                                     exit.GetDlgItem(1358)->IsWindowEnabled() != FALSE;
                            });
                            OnMain([&] { return platform::SaveWindowScreenshot(&exit, Shot("domain_exit_clusters").c_str()); });
                            ClickControl(exit, IDCANCEL);
                          }),
            IDCANCEL);
  EXPECT_TRUE(closedBefore);
  EXPECT_TRUE(openAfter);
}

TEST(SearchDomainUnderWx, MainMenuDomainButtonOpensTheSimplifiedSlopeDomain) {
  theApp.ResetProjectData();
  theApp.m_geometryMode = GEOMETRY_SIMPLIFIED;
  theApp.m_reinforcementMaterial = MATERIAL_GEOSYNTHETIC;
  theApp.m_reinforcementChoice = REINF_SINGLE_TYPE;
  // The menu is created modeless, so it is served by ServeByHand instead of DoModalByHand and
  // deleted by hand afterwards.
  auto* menu = new CStart;
  ASSERT_TRUE(menu->Create(CStart::IDD));
  std::string opened;
  // Starts as true, the failing value, so a script that returns early cannot pass for a RUN button
  // that is disabled.
  bool runOffered = true;
  ServeByHand(*menu, [&] {
    const std::string window = WaitForWindow("^Main Menu$");
    if (window.empty()) return;
    Click(window, "IDD_START", 1282);  // the search domain of the rotational panel
    const std::string domain = WaitForWindow("^Search Domain for");
    if (domain.empty()) return;
    // The title pattern also fits the general and Top-Down domains, so the class name of the top
    // dialog tells which one opened; it is empty when there is none.
    opened = OnMain([] {
      CDialog* top = platform::TopModalDialog();
      return top ? std::string(top->ClassName().Utf8()) : std::string();
    });
    ShootWindow(domain, "domain_from_main_menu");
    Click(domain, "IDD_GLOBAL_SIMPLE_DOMAIN", IDCANCEL);
    // The menu's button is read only after the domain has gone, when the menu has control again.
    EXPECT_TRUE(WaitUntilGone("^Search Domain for"));
    runOffered = OnMain([&] { return menu->GetDlgItem(1283)->IsWindowEnabled() != FALSE; });
  });
  delete menu;
  EXPECT_EQ(opened, "CGlobalSimpleDomain");
  EXPECT_FALSE(runOffered) << "cancelled: RUN not offered";
}

// The Top-Down domain from the Main Menu, by keys: X1 and X2 typed, the start radio moved to
// "Other..." with the arrow key, the clusters it opens left by Escape. The domain shows its range
// again with the values typed, whatever its picture laid out behind the clusters.
TEST(SearchDomainUnderWx, CancelledClustersLeaveTheTypedStartRangeByKeys) {
  constexpr int kRange = 1347, kOther = 1346, kX1 = 1188, kX2 = 1189;
  constexpr const char* kTemplate = "IDD_GLOBAL_COMPLEX_DOM_UP_DOWN";
  GeneralProject();
  theApp.m_topDownMode = 1;
  theApp.m_globalMethod = METHOD_COMPREHENSIVE_BISHOP;
  theApp.m_reinforcementChoice = REINF_SINGLE_TYPE;
  theApp.m_numReinfLayers = 0;
  auto* menu = new CStart;
  ASSERT_TRUE(menu->Create(CStart::IDD));
  std::string x1Typed, x2Typed, x1After, x2After;
  bool rangeOnRadio = false, clustersOpened = false, rangeChecked = false, otherChecked = true;
  ServeByHand(*menu, [&] {
    const std::string window = WaitForWindow("^Main Menu$");
    if (window.empty()) return;
    Click(window, "IDD_START", 1288);  // the search domain of the Top-Down panel
    const std::string domain = WaitForWindow("^Search Domain for");
    if (domain.empty()) {
      Screenshot("domain_top_down_not_open");
      return;
    }
    // This pointer is used only while the domain is open; the Escape that closes it comes after
    // the last read.
    CDialog* dlg = OnMain([] { return platform::TopModalDialog(); });
    TypeInto(domain, kTemplate, kX1, "13.5");
    TypeInto(domain, kTemplate, kX2, "18.5");
    // The fields are read back before the clusters open, which separates a typing failure from
    // values lost on cancelling.
    x1Typed = TextOf(*dlg, kX1);
    x2Typed = TextOf(*dlg, kX2);
    // Back to the start radios, the one chosen taking the focus.
    for (int k = 0; k < 6 && !rangeOnRadio; ++k) {
      Keys("shift+Tab");
      rangeOnRadio = WaitForValue([&] { return dlg->FocusId() == kRange; }, true, 1000);
    }
    if (!rangeOnRadio) return;
    Keys("Right");
    clustersOpened = !WaitForWindow("^Multiple clusters of entry points$").empty();
    if (!clustersOpened) return;
    Keys("Escape");
    EXPECT_TRUE(WaitUntilGone("^Multiple clusters of entry points$"));
    // The domain must be on top again before its radios are read and before the second Escape,
    // which would otherwise reach another window.
    WaitUntilOnTop(dlg);
    // Polled instead of read once, because the choice may return a little after the clusters
    // close.
    rangeChecked = WaitForValue([&] { return platform::ShowsChecked(dlg->GetDlgItem(kRange)); }, true);
    otherChecked = OnMain([&] { return platform::ShowsChecked(dlg->GetDlgItem(kOther)); });
    x1After = TextOf(*dlg, kX1);
    x2After = TextOf(*dlg, kX2);
    ShootWindow(domain, "domain_top_down_clusters_cancelled");
    Keys("Escape");
    EXPECT_TRUE(WaitUntilGone("^Search Domain for"));
  });
  delete menu;
  // The fatal checks stand after the delete, as a failing ASSERT leaves the test at once and would
  // skip it. They also name the step that failed before the values are compared.
  ASSERT_TRUE(rangeOnRadio) << "Shift+Tab did not reach the start radios";
  ASSERT_TRUE(clustersOpened) << "the arrow key did not open the clusters";
  EXPECT_EQ(x1Typed, "13.5");
  EXPECT_EQ(x2Typed, "18.5");
  EXPECT_TRUE(rangeChecked) << "\"X1 to X2\" chosen again";
  EXPECT_FALSE(otherChecked);
  EXPECT_EQ(x1After, x1Typed);
  EXPECT_EQ(x2After, x2Typed);
}

}  // namespace
