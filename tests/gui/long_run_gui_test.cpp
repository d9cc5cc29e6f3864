// A long three-part run (a mesh searched at 1-degree steps) is stopped by the user: Escape held,
// Escape tapped (pressed and released at once) and the run window's close box each end it within
// moments, the window goes, the Main Menu answers the next click, and the results of the earlier
// run stand as they were (VIEW RESULTS enabled, the done flag, the stored wedges). The Main Menu
// runs in this process with a stand-in for the results window, driven by real pointer and key
// events. Screenshots: build/screenshots/long_run_*.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <iterator>
#include <string>

#include "ByHand.h"
#include "GuiTestSupport.h"
#include "ResultProjects.h"
#include "UserInput.h"
#include "app/OmvikApp.h"
#include "menu/Start.h"

namespace {

using namespace user;

constexpr int kThreePartMesh = 1255, kThreePartRun = 1256, kThreePartResults = 1257;

// What the user has of a three-part run.
struct ThreePartResults {
  int done = 0;
  int wedges = 0;
  double lowest = 0.0;
  bool viewEnabled = false;
  bool operator==(const ThreePartResults&) const = default;
};

enum class Stop { kEscapeHeld, kEscapeTapped, kCloseBox };
constexpr Stop kStops[] = {Stop::kEscapeHeld, Stop::kEscapeTapped, Stop::kCloseBox};
constexpr const char* kStopNames[] = {"Escape held", "Escape tapped", "the close box"};

ThreePartResults ResultsOf(CStart& menu) {
  return OnMain([&] {
    const COmvikApp& a = theApp;
    ThreePartResults r;
    r.done = a.m_threePartAnalysisDone;
    r.wedges = a.m_ds3WedgeCount;
    r.lowest = *std::min_element(a.m_ds3WedgeFs, a.m_ds3WedgeFs + std::clamp(a.m_ds3WedgeCount, 1, 120000));
    CWnd* view = menu.GetDlgItem(kThreePartResults);
    r.viewEnabled = view && view->IsWindowEnabled();
    return r;
  });
}

TEST(LongRunUnderWx, EscapeHeldOrTappedAndTheCloseBoxStopAThreePartRunAndTheEarlierResultsStay) {
  user::Run("xdotool mousemove 0 0");
  result_projects::ThreePart();
  theApp.m_translationalMode = TRANS_MODE_DEFINING;
  CStart::AnalysisDialogs saved = CStart::Dialogs();
  std::atomic<int> resultsOpened{0};
  CStart::Dialogs().resultsDS3Part = [&](int) {
    ++resultsOpened;
    return -1;
  };
  auto* menu = new CStart;
  ASSERT_TRUE(menu->Create(CStart::IDD));

  ThreePartResults first;
  std::vector<ThreePartResults> afterStop;
  std::vector<bool> stoppedInTime;
  ServeByHand(*menu, [&] {
    const std::string window = WaitForWindow("^Main Menu$");
    if (window.empty()) return;
    Click(window, "IDD_START", 1015);  // SIMPLIFIED
    Click(window, "IDD_START", 1130);  // geosynthetic
    Click(window, "IDD_START", kThreePartMesh);
    const std::string domain = WaitForWindow("^Search Domain for  3-PART WEDGE");
    if (domain.empty()) return;
    Click(domain, "IDD_3PART_SIMPLE_MESH", IDOK);
    if (!WaitUntilGone("^Search Domain for")) return;
    Click(window, "IDD_START", kThreePartRun);  // a short run: the results the user has
    if (!WaitFor([&] { return resultsOpened == 1; })) return;
    first = ResultsOf(*menu);

    // A finer mesh searched at 1-degree steps over wider fans: some half a million wedges,
    // seconds of work.
    OnMain([] {
      theApp.m_wedge3MeshLeftNx = theApp.m_wedge3MeshRightNx = 4;
      theApp.m_wedge3MeshLeftNy = theApp.m_wedge3MeshRightNy = 5;
      theApp.m_wedge3MeshLeftZetaFrom = 10.0;
      theApp.m_wedge3MeshLeftZetaTo = 45.0;
      theApp.m_wedge3MeshLeftZetaStep = 1.0;
      theApp.m_wedge3MeshRightZetaFrom = 40.0;
      theApp.m_wedge3MeshRightZetaTo = 80.0;
      theApp.m_wedge3MeshRightZetaStep = 1.0;
      return 0;
    });
    for (const Stop stop : kStops) {
      Click(window, "IDD_START", kThreePartRun);
      // A window busy with its run answers the window manager's offer of the keyboard late: it
      // is found, not settled, and given the keyboard for the key.
      std::string run;
      if (!WaitFor([&] { return !(run = FindWindow("^Running 3-PART WEDGE$")).empty(); })) return;
      // Let the run work a while: its state cannot be read while it holds the main thread.
      Pause(1000);
      if (stop == Stop::kCloseBox) {
        ClickCloseBox(run);
      } else if (stop == Stop::kEscapeHeld) {
        // Held as a person holds it: the busy window may not have been given the keyboard yet.
        user::Run("xdotool windowfocus " + run);
        user::Run("xdotool keydown Escape");
        Pause(300);
        user::Run("xdotool keyup Escape");
      } else {
        // Tapped while the keyboard is on its way from the Main Menu to the busy window, which
        // answers the window manager late: released long before the run next looks at the keys.
        user::Run("xdotool windowfocus " + window);
        user::Run("xdotool key Escape");
      }
      stoppedInTime.push_back(WaitUntilGone("^Running 3-PART WEDGE$", 3000));
      if (!stoppedInTime.back()) WaitUntilGone("^Running 3-PART WEDGE$", 120000);
      afterStop.push_back(ResultsOf(*menu));
    }
    Screenshot("long_run_main_menu_after_stops");
  });
  delete menu;
  CStart::Dialogs() = saved;

  EXPECT_EQ(resultsOpened, 1) << "a stopped run opened its results";
  EXPECT_EQ(first.done, 1);
  EXPECT_GT(first.wedges, 0);
  EXPECT_TRUE(first.viewEnabled);
  ASSERT_EQ(afterStop.size(), std::size(kStops));
  for (size_t k = 0; k < afterStop.size(); ++k) {
    SCOPED_TRACE(kStopNames[k]);
    EXPECT_TRUE(stoppedInTime[k]) << "the run went on after it was stopped";
    EXPECT_TRUE(afterStop[k] == first) << "done " << afterStop[k].done << ", wedges " << afterStop[k].wedges
                                       << ", lowest " << afterStop[k].lowest << ", VIEW RESULTS "
                                       << afterStop[k].viewEnabled;
  }
}

}  // namespace
