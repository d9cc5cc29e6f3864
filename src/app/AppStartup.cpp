// Start-up and shut-down of the program.
#include "app/MainFrame.h"
#include "app/OmvikApp.h"
#include "app/SplashWnd.h"

namespace {
// Takes either prefix and ignores case, so "/Embedding" and "-embedding" both match, while
// "--Embedding" does not because only one prefix character is cut off. An argument shorter than
// two characters is refused before its first character is read.
bool SwitchIs(const CString& arg, const char* name) {
  if (arg.GetLength() < 2 || (arg[0] != L'/' && arg[0] != L'-')) return false;
  return arg.Mid(1).CompareNoCase(CString(name)) == 0;
}
}  // namespace

BOOL COmvikApp::InitInstance() {
  m_pszHelpFilePath = platform::HelpFolder();

  bool automation = false, unregister = false;
  for (const auto& arg : m_commandLine) {
    if (SwitchIs(arg, "Embedding") || SwitchIs(arg, "Automation")) automation = true;
    if (SwitchIs(arg, "Unregister") || SwitchIs(arg, "Unregserver")) unregister = true;
  }
  CSplashWnd::EnableSplashScreen(automation ? FALSE : TRUE);
  SetRegistryKey("Tavin");

  auto* frame = new CMainFrame();
  if (!frame->LoadFrame(IDR_MAINFRAME, "Omvik")) {
    delete frame;
    return FALSE;
  }
  m_pMainWnd = frame;
  frame->DragAcceptFiles();
  // Both modes skip showing the frame. Unregister wins when both switches are given: FALSE ends
  // the program here, whereas automation alone goes on with the hidden frame.
  if (automation || unregister) return unregister ? FALSE : TRUE;
  frame->ShowWindow(SW_SHOWMAXIMIZED);
  frame->UpdateWindow();
  // The splash window belongs over its owner, also when the frame was shown after it.
  if (g_splashWnd) g_splashWnd->BringWindowToTop();
  return TRUE;
}

int COmvikApp::ExitInstance() { return 0; }

BOOL COmvikApp::PreTranslateMessage(MSG* msg) { return CSplashWnd::PreTranslateAppMessage(msg); }
