// CMainFrame: the program's main window with its menu bar, toolbar and status bar.
#pragma once

#include "Frame.h"
#include "res/ReportMenus.h"
#include "shell/FirstScreen.h"

// Command ids of the frame.
constexpr UINT IDR_MAINFRAME = 128;
constexpr UINT IDR_MAINFRAME_256 = 129;
constexpr UINT ID_FILE_NEW = 57600;
constexpr UINT ID_FILE_OPEN = 57601;
constexpr UINT ID_FILE_CLOSE = 57602;
constexpr UINT ID_FILE_SAVE = 57603;
constexpr UINT ID_FILE_PRINT_SETUP = 57606;
constexpr UINT ID_FILE_PRINT = 57607;
constexpr UINT ID_FILE_PRINT_PREVIEW = 57609;
constexpr UINT ID_FILE_MRU_FILE1 = 57616;
constexpr UINT ID_EDIT_UNDO = 57643;
constexpr UINT ID_APP_ABOUT = 57664;
constexpr UINT ID_APP_EXIT = 57665;
constexpr UINT ID_HELP_FINDER = 57667;
constexpr UINT ID_CONTEXT_HELP = 57669;
constexpr UINT ID_HELP = 57670;
constexpr UINT ID_VIEW_TOOLBAR = 59392;
constexpr UINT ID_VIEW_STATUS_BAR = 59393;
constexpr UINT ID_WORKING_WITH_OMVIK = 32850;
constexpr UINT ID_DXF_EXPORT = 32831;
constexpr UINT ID_IMPORT = 32833;
constexpr UINT ID_VIEW_CUSTOMIZE = 126;
constexpr UINT ID_WINDOW_MANAGER = 131;
// The menu of a right click on the toolbar.
constexpr UINT IDR_TOOLBAR_MENU = 124;


// The first screen, shown modally before any window exists; returns its exit choice
// (0 accepted, 1 exit, 100 closed without a choice).
int ShowFirstScreen();
// The About box.
void ShowAboutBox();

class CDocTemplate;
// The document template of the program, made at start-up (nullptr before).
CDocTemplate* ProjectDocTemplate();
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
