// The main frame's status bar under the wx backend: its CAP and NUM panes follow the lock keys
// pressed on the real keyboard (through the X server). SCRL follows the same way where the
// keyboard map gives Scroll Lock a lock state; the test server's map gives it none.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GuiTestSupport.h"
#include "ReportGuiSupport.h"
#include "ToolbarPixels.h"
#include "app/OmvikApp.h"
#include "shell/MainFrame.h"
#include "shell/SplashWnd.h"
#include "res/MainFrameIds.h"

TEST(StatusBarUnderWx, LockKeyPanesFollowTheLockKeys) {
  CMainFrame* frame = report_gui::StartProgram();
  ASSERT_NE(frame, nullptr);
  struct Seen {
    std::string key;
    CString on, off;
  };
  std::vector<Seen> seen = {{"Caps_Lock", {}, {}}, {"Num_Lock", {}, {}}};
  CString before[2];
  // Each lock key pressed once (pane shown) and again (pane blank), read once the pane follows
  // (or when the wait gives up).
  const char* names[] = {"CAP", "NUM"};
  std::function<void(size_t)> press = [&](size_t k) {
    if (k == seen.size()) {
      report_gui::ExitProgram(frame);
      return;
    }
    const int pane = static_cast<int>(k) + 1;
    CommandOutput("xdotool key " + seen[k].key);  // without --clearmodifiers, which undoes Caps Lock
    report_gui::When([&, k, pane] { return platform::StatusPaneText(frame, pane) == CString(names[k]); }, [&, k, pane] {
      seen[k].on = platform::StatusPaneText(frame, pane);
      CommandOutput("xdotool key " + seen[k].key);
      report_gui::When([&, pane] { return platform::StatusPaneText(frame, pane).IsEmpty(); }, [&, k, pane] {
        seen[k].off = platform::StatusPaneText(frame, pane);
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

  for (size_t k = 0; k < seen.size(); ++k) {
    EXPECT_EQ(before[k], CString()) << names[k] << " shown with its lock off";
    EXPECT_EQ(seen[k].on, CString(names[k])) << seen[k].key;
    EXPECT_EQ(seen[k].off, CString()) << seen[k].key;
  }
}

namespace {
// A click on the frame's status bar gives the frame the focus.
void ClickFrame(CMainFrame* frame) {
  const CRect r = platform::ScreenRectOf(frame);
  platform::ClickAtScreen(CPoint(r.left + 60, r.bottom - 10));
}
constexpr const char* kDxfPrompt = "Create DXF file. Can be used with AutoCAD";
void PointerTo(CPoint p) { CommandOutput("xdotool mousemove " + std::to_string(p.x) + " " + std::to_string(p.y)); }
}  // namespace

// View > Status Bar and View > Toolbar, opened by real keys, show check marks that follow the bars.
TEST(StatusBarUnderWx, ViewMenuShowsTheBarsCheckMarks) {
  CMainFrame* frame = report_gui::StartProgram();
  ASSERT_NE(frame, nullptr);
  struct Checks {
    bool status = false, toolbar = false;
  } before, after{true, false};
  auto read = [frame](Checks& c) {
    c.status = platform::MenuItemChecked(frame, ID_VIEW_STATUS_BAR);
    c.toolbar = platform::MenuItemChecked(frame, ID_VIEW_TOOLBAR);
  };
  // Each step waits for the state the last one brings: the frame focused, the View menu open or
  // closed.
  auto viewMenuOpen = [frame] { return !platform::MenuItemScreenRect(frame, ID_VIEW_STATUS_BAR).IsRectEmpty(); };
  auto viewMenuClosed = [viewMenuOpen] { return !viewMenuOpen(); };
  platform::CallLater(800, [&] {
    CSplashWnd::HideSplashScreen();
    ClickFrame(frame);
    report_gui::WhenFocused(frame, [&] {
      report_gui::Keys("alt+v");
      report_gui::When(viewMenuOpen, [&] {
        read(before);
        CommandOutput("import -window root " + Shot("view_menu_checked"));
        report_gui::Keys("s");  // Status Bar: hides the bar
        report_gui::When(viewMenuClosed, [&] {
          report_gui::Keys("alt+v");
          report_gui::When(viewMenuOpen, [&] {
            read(after);
            CommandOutput("import -window root " + Shot("view_menu_status_bar_off"));
            report_gui::Keys("Escape");
            report_gui::When(viewMenuClosed, [&] { report_gui::ExitProgram(frame); });
          });
        });
      });
    });
  });
  platform::RunEventLoop();
  report_gui::EndProgram(frame);
  EXPECT_TRUE(before.status);
  EXPECT_TRUE(before.toolbar);
  EXPECT_FALSE(after.status) << "the check stayed after the status bar was hidden";
  EXPECT_TRUE(after.toolbar);
}

// The message pane says "Ready" while nothing is pointed at, and the prompt of the menu item or
// tool button the pointer rests on: File > Create ".DXF" file of an open project and the DXF
// export button have one, File > Close and the other buttons none.
TEST(StatusBarUnderWx, MessagePaneShowsThePromptOfTheMenuItemUnderThePointer) {
  CMainFrame* frame = report_gui::StartProgram();
  ASSERT_NE(frame, nullptr);
  CString idle, onDxf, onClose, afterMenu;
  CRect dxf, fileClose;
  // Then the pointer rests on each tool button in turn.
  std::string frameId;
  std::vector<CPoint> tools;
  std::vector<CString> onTools;
  std::function<void(size_t)> hover = [&](size_t k) {
    if (k == tools.size()) {
      report_gui::ExitProgram(frame);
      return;
    }
    user::MoveTo(frameId, tools[k].x, tools[k].y);
    // Only the DXF button brings a prompt: the look ends when the pane changes from what the last
    // button showed (the prompt comes, or goes), or after 2 s.
    const bool lastPrompt = k > 0 && onTools.back() == CString(kDxfPrompt);
    report_gui::When([&, lastPrompt] { return (platform::StatusPaneText(frame, 0) == CString(kDxfPrompt)) != lastPrompt; }, [&, k] {
      onTools.push_back(platform::StatusPaneText(frame, 0));
      hover(k + 1);
    }, 10);
  };
  platform::CallLater(800, [&] {
    CSplashWnd::HideSplashScreen();
    idle = platform::StatusPaneText(frame, 0);
    report_gui::FileMenuItem(frame, "n");
    // The Main Menu takes the keyboard as it opens; a click on the frame takes it back.
    report_gui::When([] { return theApp.m_mainMenuDialog != nullptr && report_gui::FocusedTitle() == "Main Menu"; }, [&] {
      ClickFrame(frame);
      report_gui::WhenFocused(frame, [&] {
        report_gui::Keys("alt+f");
        report_gui::When([&] { return !platform::MenuItemScreenRect(frame, ID_DXF_EXPORT).IsRectEmpty(); }, [&] {
          dxf = platform::MenuItemScreenRect(frame, ID_DXF_EXPORT);
          fileClose = platform::MenuItemScreenRect(frame, ID_FILE_CLOSE);
          PointerTo(dxf.CenterPoint());
          report_gui::When([&] { return platform::StatusPaneText(frame, 0) == CString(kDxfPrompt); }, [&] {
            onDxf = platform::StatusPaneText(frame, 0);
            CommandOutput("import -window root " + Shot("status_prompt_dxf"));
            PointerTo(fileClose.CenterPoint());
            report_gui::When([&] { return platform::StatusPaneText(frame, 0) != onDxf; }, [&] {
              onClose = platform::StatusPaneText(frame, 0);
              report_gui::Keys("Escape");
              report_gui::When([&] { return platform::MenuItemScreenRect(frame, ID_DXF_EXPORT).IsRectEmpty() &&
                                            platform::StatusPaneText(frame, 0) == CString("Ready"); }, [&] {
                afterMenu = platform::StatusPaneText(frame, 0);
                frameId = user::Run("xdotool getactivewindow");
                tools = toolbar::Centres(frameId);
                hover(0);
              });
            });
          });
        });
      });
    });
  });
  platform::RunEventLoop();
  report_gui::EndProgram(frame);
  EXPECT_EQ(idle, CString("Ready"));
  ASSERT_FALSE(dxf.IsRectEmpty()) << "the File menu did not show the DXF item";
  ASSERT_FALSE(fileClose.IsRectEmpty());
  EXPECT_EQ(onDxf, CString(kDxfPrompt));
  EXPECT_EQ(onClose, CString());
  EXPECT_EQ(afterMenu, CString("Ready"));
  // The DXF export button has the prompt.
  EXPECT_GE(tools.size(), 8u);
  EXPECT_EQ(std::count(onTools.begin(), onTools.end(), CString(kDxfPrompt)), 1);
  // The other buttons show no prompt: the pane is blank or keeps the idle text.
  for (size_t k = 0; k < onTools.size(); ++k)
    EXPECT_TRUE(onTools[k].IsEmpty() || onTools[k] == CString("Ready") ||
                onTools[k] == CString(kDxfPrompt))
        << "button " << k << ": " << onTools[k].Utf8();
}
