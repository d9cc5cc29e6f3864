// CMainFrame: the program's main window with its menu bar, toolbar and status bar.
#pragma once

#include "Frame.h"
#include "res/MainFrameIds.h"
#include "shell/FirstScreen.h"

// The first screen, shown modally before any window exists; returns its exit choice
// (0 accepted, 1 exit, 100 closed without a choice).
int ShowFirstScreen();
// The About box.
void ShowAboutBox();

class CDocTemplate;
// The document template of the program, set at start-up (nullptr before and after).
CDocTemplate* ProjectDocTemplate();
void SetProjectDocTemplate(CDocTemplate* docTemplate);
// Number of recent files the menus list.
constexpr int RECENT_FILE_COUNT = 6;

class CMainFrame : public CFrameWnd {
 public:
  // Shows the first screen; ends the process with FIRST_SCREEN_EXIT_CODE when the user chose to exit.
  CMainFrame();
  int OnCreate() override;
  void OnClose() override;
  void OnDropFiles(const std::vector<CString>& files) override;
  // The menu follows the project: menu 130 while one is open, menu 128 otherwise.
  void SyncProjectMenu();
  // Every help request of the frame opens the help overview, help mode's clicks on its menu
  // items and tool buttons included.
  void WinHelp();
  void OnCommandHelp(UINT id) override;
  // The visual style id; only stored on this platform, where the desktop theme draws the frame.
  void OnApplicationLook(int lookId);
  // Customize... (126): the toolbar's buttons shown, hidden, ordered and given user images, and
  // the menus' personalisation, kept in the settings.
  void OnViewCustomize();
  // Used commands are kept in the settings for the personalised menus.
  void OnCommandFirstUsed(UINT id) override;
};
