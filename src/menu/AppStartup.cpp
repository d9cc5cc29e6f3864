// Start-up and shut-down of the program.
#include <memory>

#include "Document.h"
#include "shell/DesktopRegistration.h"
#include "shell/MainFrame.h"
#include "menu/OmvikDoc.h"
#include "app/OmvikApp.h"
#include "shell/SplashWnd.h"
#include "menu/Start.h"
#include "res/MainFrameIds.h"

namespace {
std::unique_ptr<CDocTemplate> g_docTemplate;

bool SwitchIs(const CString& arg, const char* name) {
  if (arg.GetLength() < 2 || (arg[0] != L'/' && arg[0] != L'-')) return false;
  return arg.Mid(1).CompareNoCase(CString(name)) == 0;
}

// The first argument that is not a switch: the project to open.
const CString* ProjectArgument(const std::vector<CString>& args) {
  for (const auto& arg : args) {
    // Switches are "-name" or "/name"; a path has more than its leading slash.
    bool isSwitch = !arg.IsEmpty() && (arg[0] == L'-' || (arg[0] == L'/' && arg.Find(L'/', 1) < 0));
    if (!arg.IsEmpty() && !isSwitch) return &arg;
  }
  return nullptr;
}

// The print switch: opens the project, prints its report without the print dialog and closes it.
// The report holds what the project can print now; the print enabling of the menu (an analysis
// run in this session) does not hold back a print that was asked for by name.
void PrintFromCommandLine() {
  const CString* path = ProjectArgument(theApp.m_commandLine);
  if (!path || !g_docTemplate->OpenDocumentFile(*path)) return;
  if (COmvikDoc* doc = COmvikDoc::GetProjectDocument()) doc->OnCommand(COmvikDoc::ID_FILE_PRINT_DIRECT);
  g_docTemplate->CloseAllDocuments();
}

BOOL StartProgram() {
  COmvikApp& app = theApp;
  app.m_pszHelpFilePath = platform::HelpFolder();

  bool automation = false, unregister = false, print = false;
  for (const auto& arg : app.m_commandLine) {
    if (SwitchIs(arg, "Embedding") || SwitchIs(arg, "Automation")) automation = true;
    if (SwitchIs(arg, "Unregister") || SwitchIs(arg, "Unregserver")) unregister = true;
    if (SwitchIs(arg, "p")) print = true;
  }
  // A print from the command line shows no main window, so no splash window either.
  CSplashWnd::EnableSplashScreen(automation || unregister || print ? FALSE : TRUE);
  // Automation does not exist here: such a start shows no window, not even the first screen,
  // and ends. The unregister switch removes the desktop registration and ends the same way; any
  // other start writes it again.
  if (unregister) {
    UnregisterProjectFileType(platform::DataHome());
    return FALSE;
  }
  if (automation) return FALSE;
  app.SetRegistryKey("Tavin");
  platform::LoadRecentFileList(RECENT_FILE_COUNT);
  g_docTemplate = CreateOmvikDocTemplate();
  SetProjectDocTemplate(g_docTemplate.get());
  if (!g_docTemplate) return FALSE;
  InstallMainMenu();

  auto* frame = new CMainFrame();
  if (!frame->LoadFrame(IDR_MAINFRAME, "Omvik")) {
    delete frame;
    return FALSE;
  }
  app.m_pMainWnd = frame;
  frame->DragAcceptFiles();
  // The Main Menu stays for the whole project: the windows dialog does not close it.
  frame->m_windowsKeptOpen = [] {
    std::vector<CWnd*> kept;
    if (theApp.m_mainMenuDialog) kept.push_back(theApp.m_mainMenuDialog);
    return kept;
  };
  // The frame's entry there stands for the project: Close Window closes it as File > Close does.
  frame->m_closeOwnEntry = [frame] {
    return COmvikDoc::GetProjectDocument() != nullptr && frame->RouteFrameCommand(ID_FILE_CLOSE);
  };
  RegisterProjectFileType(platform::DataHome(), platform::ExecutablePath());
  if (print) {
    PrintFromCommandLine();
    return FALSE;
  }
  frame->ShowWindow(SW_SHOWMAXIMIZED);
  frame->UpdateWindow();
  // A project named on the command line opens now; one that cannot be opened has shown its
  // message and leaves the program running without a project.
  if (const CString* path = ProjectArgument(app.m_commandLine)) {
    g_docTemplate->OpenDocumentFile(*path);
    frame->SyncProjectMenu();
  }
  // The splash window belongs over its owner, also when the frame was shown after it.
  if (g_splashWnd) g_splashWnd->BringWindowToTop();
  return TRUE;
}

int EndProgram() {
  if (g_docTemplate) g_docTemplate->CloseAllDocuments();
  SetProjectDocTemplate(nullptr);
  g_docTemplate.reset();
  return 0;
}


// Installed when the program loads, so that any start of the application object runs them.
[[maybe_unused]] const bool g_lifecycleInstalled = [] {
  COmvikApp::Lifecycle() = {StartProgram, EndProgram, CSplashWnd::PreTranslateAppMessage};
  return true;
}();
}  // namespace
