// The pending re-run mark of the Main Menu under the wx backend, after real runs started by real
// clicks: none after a three-part run whose results closed without a re-run, and the mark while
// the re-run of a layer chosen in the two-part results waits for the next movement. Screenshots
// go to build/screenshots/rerun_mark_*.png.
#include <gtest/gtest.h>

#include <string>

#include "ByHand.h"
#include "GuiTestSupport.h"
#include "Pixels.h"
#include "ResultProjects.h"
#include "app/OmvikApp.h"
#include "menu/Start.h"

namespace {

using namespace user;

constexpr int kRerunMark = 1303;

void PointerAway() { Run("xdotool mousemove 0 0"); }

// The mark as the user meets it once the results closed: whether the Main Menu shows it, and the
// pixels of its red (its frame and its word) on the Main Menu's screenshot `shot`.
struct MarkSeen {
  bool shown = false;
  long ink = -1;
};
MarkSeen LookAtMark(CStart& menu, const std::string& window, const char* shot) {
  Pause(500);  // the Main Menu repaints where the results stood
  MarkSeen seen;
  seen.shown = OnMain([&] {
    const CWnd* mark = menu.GetDlgItem(kRerunMark);
    return mark && mark->IsWindowVisible() != FALSE;
  });
  ShootWindow(window, shot);
  seen.ink = pixels::Count(pixels::Read(Shot(shot)), pixels::Near(RGB(192, 0, 0), 40));
  return seen;
}

TEST(RerunMarkUnderWx, NoMarkAfterAThreePartRunThatAskedForNoReRun) {
  PointerAway();
  result_projects::ThreePart();
  auto* menu = new CStart;
  ASSERT_TRUE(menu->Create(CStart::IDD));
  MarkSeen before, after;
  ServeByHand(*menu, [&] {
    const std::string window = WaitForWindow("^Main Menu$");
    if (window.empty()) return;
    Click(window, "IDD_START", 1015);  // SIMPLIFIED
    Click(window, "IDD_START", 1130);  // geosynthetic
    before = LookAtMark(*menu, window, "rerun_mark_00_menu");
    Click(window, "IDD_START", 1255);  // Points on a Mesh: the project's mesh, OK
    const std::string domain = WaitForWindow("^Search Domain for  3-PART WEDGE FAILURE");
    if (domain.empty()) return;
    Click(domain, "IDD_3PART_SIMPLE_MESH", IDOK);
    if (!WaitUntilGone("^Search Domain for  3-PART")) return;
    Click(window, "IDD_START", 1256);  // RUN: it starts as its dialog shows
    if (WaitForWindow("^Results 3-Part Wedge Analysis$").empty()) return;
    ClickInTopDialog(IDOK);
    if (!WaitUntilGone("^Results 3-Part Wedge Analysis$")) return;
    PointerAway();
    after = LookAtMark(*menu, window, "rerun_mark_01_after_three_part");
  });
  delete menu;
  EXPECT_EQ(theApp.m_threePartAnalysisDone, 1) << "the run did not complete";
  EXPECT_FALSE(before.shown);
  EXPECT_FALSE(after.shown);
  EXPECT_EQ(after.ink, before.ink);
}

TEST(RerunMarkUnderWx, TheMarkShowsWhileALayerReRunWaitsAndGoesWhenItIsDone) {
  PointerAway();
  result_projects::TwoPart();
  auto* menu = new CStart;
  ASSERT_TRUE(menu->Create(CStart::IDD));
  int pendingWhileWaiting = -2;
  MarkSeen waiting, done;
  ServeByHand(*menu, [&] {
    const std::string window = WaitForWindow("^Main Menu$");
    if (window.empty()) return;
    Click(window, "IDD_START", 1015);  // SIMPLIFIED
    Click(window, "IDD_START", 1130);  // geosynthetic
    Click(window, "IDD_START", 1285);  // the direct-sliding domain: DEFAULT, OK
    const std::string domain = WaitForWindow("^Search Domain for  TRANSLATIONAL ANALYSIS -- Simplified");
    if (domain.empty()) return;
    Click(domain, "IDD_DIRECTSLIDE_SIMPLE_DOMAIN", 1004);
    Click(domain, "IDD_DIRECTSLIDE_SIMPLE_DOMAIN", IDOK);
    if (!WaitUntilGone("^Search Domain for")) return;
    Click(window, "IDD_START", 1286);  // RUN
    const std::string results = WaitForWindow("^Results of Translational Analysis");
    if (results.empty()) return;
    SettleTopDialog();
    ClickInTopDialog(1003);  // layer #1
    ClickInTopDialog(1301);  // "Re Run for Reinforcement Layer #1"
    if (WaitForWindow("^ReRun input for Reinforcement Layer #1$").empty()) return;
    SettleTopDialog();
    ClickInTopDialog(IDOK);
    if (!WaitUntilGone("^Results of Translational Analysis")) return;
    waiting = LookAtMark(*menu, window, "rerun_mark_02_layer_rerun_waits");
    pendingWhileWaiting = OnMain([&] { return menu->m_pendingRerunLayer; });

    // The next movement over the Main Menu serves it; its results closed, nothing waits.
    MoveTo(window, 20, 20);
    MoveTo(window, 30, 25);
    const std::string again = WaitForWindow("^Results of Translational Analysis");
    if (again.empty()) return;
    SettleTopDialog();
    ClickInTopDialog(IDOK);
    if (!WaitUntilGone("^Results of Translational Analysis")) return;
    PointerAway();
    done = LookAtMark(*menu, window, "rerun_mark_03_layer_rerun_done");
  });
  delete menu;
  EXPECT_EQ(pendingWhileWaiting, 0) << "layer #1 waits";
  EXPECT_TRUE(waiting.shown);
  EXPECT_GT(waiting.ink, 200) << "the mark is not on the screen";
  EXPECT_FALSE(done.shown);
  EXPECT_LT(done.ink, waiting.ink / 10);
}

}  // namespace
