// The main frame's status bar under the wx backend: its CAP and NUM panes follow the lock keys
// pressed on the real keyboard (through the X server). SCRL follows the same way where the
// keyboard map gives Scroll Lock a lock state; the test server's map gives it none.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <set>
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

namespace {
// A click on the frame's status bar gives the frame the focus.
void ClickFrame(CMainFrame* frame) {
  const CRect r = platform::ScreenRectOf(frame);
  platform::ClickAtScreen(CPoint(r.left + 60, r.bottom - 10));
}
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
  platform::CallLater(800, [&] {
    CSplashWnd::HideSplashScreen();
    ClickFrame(frame);
    platform::CallLater(300, [&] {
      report_gui::Keys("alt+v");
      platform::CallLater(600, [&] {
        read(before);
        CommandOutput("import -window root " + Shot("view_menu_checked"));
        report_gui::Keys("s");  // Status Bar: hides the bar
        platform::CallLater(500, [&] {
          report_gui::Keys("alt+v");
          platform::CallLater(600, [&] {
            read(after);
            CommandOutput("import -window root " + Shot("view_menu_status_bar_off"));
            report_gui::Keys("Escape");
            platform::CallLater(300, [&] { report_gui::ExitProgram(frame); });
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
// tool button the pointer rests on: each item of the File, View, Window and Help Options menus of an
// open project and each tool button has its own.
TEST(StatusBarUnderWx, MessagePaneShowsThePromptOfTheMenuItemUnderThePointer) {
  CMainFrame* frame = report_gui::StartProgram();
  ASSERT_NE(frame, nullptr);
  CString idle, afterMenu;
  struct Item {
    const char* menuKey;
    UINT id;
    CRect rect;
    CString prompt;
  };
  // New and Open first, before a project is open: a project open makes them unavailable, and the
  // toolkit highlights no unavailable item.
  std::vector<Item> items = {{"alt+f", ID_FILE_NEW, {}, {}},          {"alt+f", ID_FILE_OPEN, {}, {}},
                             {"alt+f", ID_FILE_CLOSE, {}, {}},        {"alt+f", ID_FILE_PRINT_SETUP, {}, {}},
                             {"alt+f", ID_DXF_EXPORT, {}, {}},        {"alt+f", ID_APP_EXIT, {}, {}},
                             {"alt+v", ID_VIEW_STATUS_BAR, {}, {}},   {"alt+v", ID_VIEW_TOOLBAR, {}, {}},
                             {"alt+w", ID_WINDOW_MANAGER, {}, {}},    {"alt+h", ID_HELP_FINDER, {}, {}},
                             {"alt+h", ID_WORKING_WITH_OMVIK, {}, {}}, {"alt+h", ID_APP_ABOUT, {}, {}}};
  // Then the pointer rests on each tool button in turn.
  std::string frameId;
  std::vector<CPoint> tools;
  std::vector<CString> onTools;
  std::vector<bool> toolEnabled;
  const UINT toolIds[] = {ID_FILE_NEW,   ID_FILE_OPEN, ID_FILE_CLOSE, ID_FILE_SAVE,     ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW,
                          ID_DXF_EXPORT, ID_IMPORT,    ID_APP_ABOUT,  ID_CONTEXT_HELP, ID_APP_EXIT};
  std::function<void(size_t)> hover = [&](size_t k) {
    if (k == tools.size()) {
      report_gui::ExitProgram(frame);
      return;
    }
    user::MoveTo(frameId, tools[k].x, tools[k].y);
    platform::CallLater(500, [&, k] {
      onTools.push_back(platform::StatusPaneText(frame, 0));
      toolEnabled.push_back(k < std::size(toolIds) && frame->QueryCommand(toolIds[k]).m_enabled);
      hover(k + 1);
    });
  };
  // The toolbar's buttons, once the frame is the active window again after the last menu: a busy
  // X server can take a while to give it back.
  std::function<void(int)> findTools = [&](int triesLeft) {
    frameId = user::Run("xdotool getactivewindow");
    tools = toolbar::Centres(frameId);
    if (tools.empty() && triesLeft > 0) {
      platform::CallLater(300, [&, triesLeft] { findTools(triesLeft - 1); });
      return;
    }
    hover(0);
  };
  // Each menu item: its menu opened by its mnemonic, the pointer on the item, the pane read.
  std::function<void(size_t)> item = [&](size_t k) {
    if (k == items.size()) {
      afterMenu = platform::StatusPaneText(frame, 0);
      findTools(30);
      return;
    }
    ClickFrame(frame);
    platform::CallLater(300, [&, k] {
      report_gui::Keys(items[k].menuKey);
      platform::CallLater(600, [&, k] {
        items[k].rect = platform::MenuItemScreenRect(frame, items[k].id);
        PointerTo(items[k].rect.CenterPoint());
        platform::CallLater(600, [&, k] {
          items[k].prompt = platform::StatusPaneText(frame, 0);
          if (items[k].id == ID_DXF_EXPORT) CommandOutput("import -window root " + Shot("status_prompt_dxf"));
          if (items[k].id == ID_WINDOW_MANAGER) CommandOutput("import -window root " + Shot("status_prompt_windows"));
          report_gui::Keys("Escape");
          if (k + 1 == 2) {  // New and Open read: now File > New
            platform::CallLater(400, [&] {
              report_gui::FileMenuItem(frame, "n");
              report_gui::When([] { return theApp.m_mainMenuDialog != nullptr; },
                               [&] { platform::CallLater(800, [&] { item(2); }); });
            });
            return;
          }
          platform::CallLater(400, [&, k] { item(k + 1); });
        });
      });
    });
  };
  platform::CallLater(800, [&] {
    CSplashWnd::HideSplashScreen();
    idle = platform::StatusPaneText(frame, 0);
    item(0);
  });
  platform::RunEventLoop();
  report_gui::EndProgram(frame);
  EXPECT_EQ(idle, CString("Ready"));
  std::set<std::string> prompts;
  for (const Item& i : items) {
    EXPECT_FALSE(i.rect.IsRectEmpty()) << "menu item " << i.id << " did not show";
    EXPECT_FALSE(i.prompt.IsEmpty() || i.prompt == CString("Ready")) << "menu item " << i.id << " has no prompt: \"" << i.prompt.Utf8() << "\"";
    prompts.insert(i.prompt.Utf8());
  }
  EXPECT_EQ(prompts.size(), items.size()) << "two items share a prompt";
  EXPECT_EQ(items[4].prompt, CString("Create DXF file. Can be used with AutoCAD"));
  EXPECT_EQ(afterMenu, CString("Ready"));
  // Every button that is available has its own prompt.
  EXPECT_GE(tools.size(), 11u);
  std::set<std::string> toolPrompts;
  size_t available = 0;
  for (size_t k = 0; k < onTools.size(); ++k) {
    if (!toolEnabled[k]) continue;
    ++available;
    EXPECT_FALSE(onTools[k].IsEmpty() || onTools[k] == CString("Ready")) << "button " << k << " has no prompt: \"" << onTools[k].Utf8() << "\"";
    toolPrompts.insert(onTools[k].Utf8());
  }
  EXPECT_GE(available, 6u);
  EXPECT_EQ(toolPrompts.size(), available) << "two buttons share a prompt";
  EXPECT_EQ(std::count(onTools.begin(), onTools.end(), CString("Create DXF file. Can be used with AutoCAD")), 1);
}
