// The main frame's status bar under the wx backend: its CAP and NUM panes follow the lock keys
// pressed on the real keyboard (through the X server). SCRL follows the same way where the
// keyboard map gives Scroll Lock a lock state; the test server's map gives it none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GuiTestSupport.h"
#include "ReportGuiSupport.h"
#include "app/OmvikApp.h"
#include "shell/MainFrame.h"
#include "shell/SplashWnd.h"

TEST(StatusBarUnderWx, LockKeyPanesFollowTheLockKeys) {
  CMainFrame* frame = report_gui::StartProgram();
  ASSERT_NE(frame, nullptr);
  struct Seen {
    std::string key;
    CString on, off;
  };
  std::vector<Seen> seen = {{"Caps_Lock", {}, {}}, {"Num_Lock", {}, {}}};
  CString before[2];
  // Each lock key pressed once (pane shown) and again (pane blank), read after the frame idled.
  std::function<void(size_t)> press = [&](size_t k) {
    if (k == seen.size()) {
      report_gui::ExitProgram(frame);
      return;
    }
    CommandOutput("xdotool key " + seen[k].key);  // without --clearmodifiers, which undoes Caps Lock
    platform::CallLater(500, [&, k] {
      seen[k].on = platform::StatusPaneText(frame, static_cast<int>(k) + 1);
      CommandOutput("xdotool key " + seen[k].key);  // without --clearmodifiers, which undoes Caps Lock
      platform::CallLater(500, [&, k] {
        seen[k].off = platform::StatusPaneText(frame, static_cast<int>(k) + 1);
        press(k + 1);
      });
    });
  };
  platform::CallLater(800, [&] {
    CSplashWnd::HideSplashScreen();
    for (int i = 0; i < 2; ++i) before[i] = platform::StatusPaneText(frame, i + 1);
    press(0);
  });
  platform::RunEventLoop();
  report_gui::EndProgram(frame);

  const char* names[] = {"CAP", "NUM"};
  for (size_t k = 0; k < seen.size(); ++k) {
    EXPECT_EQ(before[k], CString()) << names[k] << " shown with its lock off";
    EXPECT_EQ(seen[k].on, CString(names[k])) << seen[k].key;
    EXPECT_EQ(seen[k].off, CString()) << seen[k].key;
  }
}
