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
  // The visual style id, stored and given to the bars the program draws itself (the toolbars);
  // the desktop theme draws the rest of the frame.
  void OnApplicationLook(int lookId);
  // Customize... (126): the non-modal customisation dialog of the toolbars.
  void OnViewCustomize();
  // Every change made there is kept in the settings: the toolbars' buttons, their user images,
  // the user toolbars, where the bars stand and the menus' personalisation.
  void OnToolbarsCustomized() override;
  // The user toolbars as the settings keep them: ids outside 59432 to 59441 and repeated ids are
  // left out.
  void LoadUserToolbars();
  // Used commands are kept in the settings for the personalised menus.
  void OnCommandFirstUsed(UINT id) override;
};
