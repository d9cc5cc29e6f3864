/*
 * Sets up the main window: the constructor shows the first screen and binds command ids to
 * handlers, and OnCreate then builds the bars and shows the splash screen. The chosen look passes
 * through theApp.m_appLook and is kept in the profile.
 */
#include "app/MainFrame.h"

#include <cstdlib>

#include "app/OmvikApp.h"
#include "app/SplashWnd.h"

CMainFrame::CMainFrame() {
  // A result of 1 ends the whole program here, before a setting is read or a command bound.
  if (ShowFirstScreen() == 1) std::exit(FIRST_SCREEN_EXIT_CODE);
  // 210 applies when the profile holds no look yet.
  theApp.m_appLook = theApp.GetProfileInt("Settings", "ApplicationLook", 210);

  OnCommandId(ID_APP_EXIT, [this] { OnClose(); });
  OnCommandId(ID_APP_ABOUT, [] { ShowAboutBox(); });
  OnCommandId(ID_VIEW_TOOLBAR, [this] { ShowToolBar(!m_toolbarShown); });
  OnCommandId(ID_VIEW_STATUS_BAR, [this] { ShowStatusBar(!m_statusShown); });
  OnUpdateId(ID_VIEW_TOOLBAR, [this](CCmdUI* ui) { ui->SetCheck(m_toolbarShown ? 1 : 0); });
  OnUpdateId(ID_VIEW_STATUS_BAR, [this](CCmdUI* ui) { ui->SetCheck(m_statusShown ? 1 : 0); });
  OnCommandId(ID_HELP_FINDER, [this] { WinHelp(); });
  OnCommandId(ID_CONTEXT_HELP, [this] { WinHelp(); });
  OnCommandId(ID_HELP, [this] { WinHelp(); });
  OnCommandId(ID_WORKING_WITH_OMVIK, [] { platform::ShowHelpTopic("Working_with_Omvik.htm"); });
}

int CMainFrame::OnCreate() {
  OnApplicationLook(theApp.m_appLook);
  // Returning -1 makes the window's creation fail.
  if (!CreateToolBar(theApp.m_hiColorIcons ? IDR_MAINFRAME_256 : IDR_MAINFRAME)) return -1;
  if (!CreateStatusBar({CString(), CString("CAP"), CString("NUM"), CString("SCRL")})) return -1;
  CSplashWnd::ShowSplashScreen(this);
  return 0;
}

void CMainFrame::OnClose() { DestroyWindow(); }

void CMainFrame::WinHelp() { platform::ShowHelpTopic("Structure_of_Help.htm"); }

// Also runs at each creation, so a defaulted look is written to the profile too.
void CMainFrame::OnApplicationLook(int lookId) {
  theApp.m_appLook = lookId;
  theApp.WriteProfileInt("Settings", "ApplicationLook", lookId);
}
