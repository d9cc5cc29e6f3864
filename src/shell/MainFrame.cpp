#include "shell/MainFrame.h"

#include <cstdlib>

#include "Document.h"
#include "app/OmvikApp.h"
#include "app/OmvikDoc.h"
#include "shell/SplashWnd.h"

CMainFrame::CMainFrame() {
  if (ShowFirstScreen() == 1) std::exit(FIRST_SCREEN_EXIT_CODE);
  theApp.m_appLook = theApp.GetProfileInt("Settings", "ApplicationLook", 210);

  OnCommandId(ID_APP_EXIT, [this] { OnClose(); });
  OnCommandId(ID_APP_ABOUT, [] { ShowAboutBox(); });
  OnCommandId(ID_VIEW_TOOLBAR, [this] { ShowToolBar(!m_toolbarShown); });
  OnCommandId(ID_VIEW_STATUS_BAR, [this] { ShowStatusBar(!m_statusShown); });
  OnUpdateId(ID_VIEW_TOOLBAR, [this](CCmdUI* ui) { ui->SetCheck(m_toolbarShown ? 1 : 0); });
  OnUpdateId(ID_VIEW_STATUS_BAR, [this](CCmdUI* ui) { ui->SetCheck(m_statusShown ? 1 : 0); });
  OnCommandId(ID_HELP_FINDER, [this] { WinHelp(); });
  OnCommandId(ID_CONTEXT_HELP, [] { platform::EnterHelpMode(); });
  m_accelerators = {{"F1", ID_HELP}, {"Shift+F1", ID_CONTEXT_HELP}};
  OnCommandId(ID_HELP, [this] { WinHelp(); });
  OnCommandId(ID_WORKING_WITH_OMVIK, [] { platform::ShowHelpTopic("Working_with_Omvik.htm"); });

  // File commands and the project menu: the open document first, then the document template.
  m_fallback = [this](UINT id) -> BOOL {
    BOOL done = FALSE;
    if (COmvikDoc* doc = COmvikDoc::GetProjectDocument(); doc && doc->OnCommand(id)) {
      done = TRUE;
    } else if (CDocTemplate* t = ProjectDocTemplate()) {
      if (id == ID_FILE_NEW) { t->OnFileNew(); done = TRUE; }
      else if (id == ID_FILE_OPEN) { t->OnFileOpen(); done = TRUE; }
      else if (id >= ID_FILE_MRU_FILE1 && id < ID_FILE_MRU_FILE1 + RECENT_FILE_COUNT) {
        t->OpenRecentFile(static_cast<int>(id - ID_FILE_MRU_FILE1));
        done = TRUE;
      }
    }
    SyncProjectMenu();
    return done;
  };
  m_fallbackUpdate = [](UINT id, CCmdUI* ui) {
    COmvikDoc* doc = COmvikDoc::GetProjectDocument();
    bool projectOpen = doc != nullptr;
    if (id >= ID_FILE_MRU_FILE1 && id < ID_FILE_MRU_FILE1 + RECENT_FILE_COUNT) {
      CRecentFileList* list = platform::RecentFileList();
      int index = static_cast<int>(id - ID_FILE_MRU_FILE1);
      bool filled = list && index < list->GetSize() && !(*list)[index].IsEmpty();
      ui->Enable(filled && !projectOpen);
      return;
    }
    // The printer is chosen in the print dialog of each print; there is no separate setup.
    if (id == ID_FILE_PRINT_SETUP) {
      ui->Enable(FALSE);
      return;
    }
    if (doc) {
      bool enabled = true;
      if (doc->OnUpdateCommand(id, enabled)) {
        ui->Enable(enabled);
        return;
      }
      switch (id) {
        case ID_FILE_CLOSE: case ID_FILE_SAVE: case COmvikDoc::ID_FILE_SAVE_AS: case COmvikDoc::ID_UNITS:
        case COmvikDoc::ID_INFO_BOXES_ON: case COmvikDoc::ID_INFO_BOXES_OFF: case COmvikDoc::ID_HELP_FINDER:
        case COmvikDoc::ID_HELP_WORKING_WITH: case COmvikDoc::ID_HELP_EXAMPLE_COMPLEX:
        case COmvikDoc::ID_HELP_EXAMPLE_SAFETY_MAP: case COmvikDoc::ID_MANUAL_NHI_00_043:
        case COmvikDoc::ID_MANUAL_NHI_00_044: case COmvikDoc::ID_MANUAL_HIF_17_004:
        case COmvikDoc::ID_MANUAL_DESIGN_FRAMEWORK:
          ui->Enable(TRUE);
          return;
        default:
          break;
      }
    } else if (id == ID_FILE_NEW || id == ID_FILE_OPEN) {
      ui->Enable(ProjectDocTemplate() != nullptr);
      return;
    }
    ui->Enable(FALSE);
  };
  m_recentFiles = [] {
    std::vector<CString> files;
    if (CRecentFileList* list = platform::RecentFileList())
      for (int i = 0; i < list->GetSize(); ++i)
        if (!(*list)[i].IsEmpty()) files.push_back((*list)[i]);
    return files;
  };
}

void CMainFrame::SyncProjectMenu() {
  UINT want = COmvikDoc::GetProjectDocument() ? IDR_OMVIK_DOC : IDR_MAINFRAME;
  if (MenuId() != want) SetMenuTemplate(want);
}

void CMainFrame::OnDropFiles(const std::vector<CString>& files) {
  if (files.empty() || !ProjectDocTemplate()) return;
  ProjectDocTemplate()->OpenDocumentFile(files.front());
  SyncProjectMenu();
}

int CMainFrame::OnCreate() {
  OnApplicationLook(theApp.m_appLook);
  if (!CreateToolBar(theApp.m_hiColorIcons ? IDR_MAINFRAME_256 : IDR_MAINFRAME)) return -1;
  if (!CreateStatusBar({CString(), CString("CAP"), CString("NUM"), CString("SCRL")})) return -1;
  CSplashWnd::ShowSplashScreen(this);
  return 0;
}

void CMainFrame::OnClose() {
  // A modified project is offered for saving first; Cancel keeps the program running.
  if (CDocTemplate* t = ProjectDocTemplate()) {
    if (!t->SaveAllModified()) return;
    t->CloseAllDocuments();
  }
  DestroyWindow();
}

void CMainFrame::OnCommandHelp(UINT) { WinHelp(); }

void CMainFrame::WinHelp() { platform::ShowHelpTopic("Structure_of_Help.htm"); }

void CMainFrame::OnApplicationLook(int lookId) {
  theApp.m_appLook = lookId;
  theApp.WriteProfileInt("Settings", "ApplicationLook", lookId);
}
