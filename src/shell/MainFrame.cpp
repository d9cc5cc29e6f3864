/*
 * Runs the main window: it registers the frame's own commands, passes others to the open project
 * or the document template, and keeps the toolbars, menus and visual style in the settings. The
 * constructor may end the process before anything is registered. OnCreate then restores the saved
 * arrangement into members before it builds the bars, and OnToolbarsCustomized and OnClose write
 * it back. Lists of numbers go through WriteNumberList and ReadNumberList, which must agree on the
 * comma-separated form.
 */
#include "shell/MainFrame.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "Document.h"
#include "Print.h"
#include "app/OmvikApp.h"
#include "app/ProjectDocument.h"
#include "res/DocumentIds.h"
#include "res/MainFramePrompts.h"
#include "shell/SplashWnd.h"

namespace {
// Holds the address as given and is not deleted here; it can be null, so the frame tests it before
// each use.
CDocTemplate* g_projectDocTemplate = nullptr;
}  // namespace

CDocTemplate* ProjectDocTemplate() { return g_projectDocTemplate; }
void SetProjectDocTemplate(CDocTemplate* docTemplate) { g_projectDocTemplate = docTemplate; }

CMainFrame::CMainFrame() {
  // Only 1 ends the process; the results 0 and 100 both go on to the main window. std::exit does
  // not unwind the stack, so the half-built frame is not destroyed.
  if (ShowFirstScreen() == 1) std::exit(FIRST_SCREEN_EXIT_CODE);
  // 210 is the style used while the settings hold none. OnCreate gives the value to the bars
  // later.
  theApp.m_appLook = theApp.GetProfileInt("Settings", "ApplicationLook", 210);

  // Exit goes through OnClose, so a modified project is offered for saving here too.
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
  OnCommandId(ID_FILE_PRINT_SETUP, [this] { platform::RunPrintSetup(this); });
  OnCommandId(ID_VIEW_CUSTOMIZE, [this] { OnViewCustomize(); });
  OnCommandId(ID_WINDOW_MANAGER, [this] { GetFrameService().ShowWindowsDialog(this); });

  // File commands and the project menu: the open document first, then the document template.
  m_fallback = [this](UINT id) -> BOOL {
    BOOL done = FALSE;
    // A command the project takes never reaches the template, so New, Open and the recent files
    // act below only when no project handled them.
    if (CProjectDocument* doc = CProjectDocument::Open(); doc && doc->OnCommand(id)) {
      done = TRUE;
    } else if (CDocTemplate* t = ProjectDocTemplate()) {
      if (id == ID_FILE_NEW) { t->OnFileNew(); done = TRUE; }
      else if (id == ID_FILE_OPEN) { t->OnFileOpen(); done = TRUE; }
      else if (id >= ID_FILE_MRU_FILE1 && id < ID_FILE_MRU_FILE1 + RECENT_FILE_COUNT) {
        // The offset from the first id is the list index: ID_FILE_MRU_FILE1 + 2 opens index 2, the
        // third file. With RECENT_FILE_COUNT at 6 the offsets run from 0 to 5.
        t->OpenRecentFile(static_cast<int>(id - ID_FILE_MRU_FILE1));
        done = TRUE;
      }
    }
    // Commands routed here can open or close a project, so the menu is matched after each one,
    // handled or not.
    SyncProjectMenu();
    return done;
  };
  m_fallbackUpdate = [](UINT id, CCmdUI* ui) {
    CProjectDocument* doc = CProjectDocument::Open();
    bool projectOpen = doc != nullptr;
    if (id >= ID_FILE_MRU_FILE1 && id < ID_FILE_MRU_FILE1 + RECENT_FILE_COUNT) {
      CRecentFileList* list = platform::RecentFileList();
      int index = static_cast<int>(id - ID_FILE_MRU_FILE1);
      // The tests run in this order so that a missing list is not followed and a short one is not
      // read past its end.
      bool filled = list && index < list->GetSize() && !(*list)[index].IsEmpty();
      ui->Enable(filled && !projectOpen);
      return;
    }
    if (doc) {
      bool enabled = true;
      // The project's own answer wins; the list below counts only for commands it gives no answer
      // on.
      if (doc->OnUpdateCommand(id, enabled)) {
        ui->Enable(enabled);
        return;
      }
      // These commands stay enabled for as long as a project is open.
      switch (id) {
        case ID_FILE_CLOSE: case ID_FILE_SAVE: case DocumentCommands::ID_FILE_SAVE_AS: case DocumentCommands::ID_UNITS:
        case DocumentCommands::ID_INFO_BOXES_ON: case DocumentCommands::ID_INFO_BOXES_OFF: case DocumentCommands::ID_HELP_FINDER:
        case DocumentCommands::ID_HELP_WORKING_WITH: case DocumentCommands::ID_HELP_EXAMPLE_COMPLEX:
        case DocumentCommands::ID_HELP_EXAMPLE_SAFETY_MAP: case DocumentCommands::ID_MANUAL_NHI_00_043:
        case DocumentCommands::ID_MANUAL_NHI_00_044: case DocumentCommands::ID_MANUAL_HIF_17_004:
        case DocumentCommands::ID_MANUAL_DESIGN_FRAMEWORK:
          ui->Enable(TRUE);
          return;
        default:
          break;
      }
    } else if (id == ID_FILE_NEW || id == ID_FILE_OPEN) {
      ui->Enable(ProjectDocTemplate() != nullptr);
      return;
    }
    // A command that no branch above claimed is disabled, so a new command routed through
    // m_fallback also needs an enabling rule here or in the document.
    ui->Enable(FALSE);
  };
  // Gives the filled entries in list order, or an empty vector when there is no list.
  m_recentFiles = [] {
    std::vector<CString> files;
    if (CRecentFileList* list = platform::RecentFileList())
      for (int i = 0; i < list->GetSize(); ++i)
        if (!(*list)[i].IsEmpty()) files.push_back((*list)[i]);
    return files;
  };
}

void CMainFrame::SyncProjectMenu() {
  UINT want = CProjectDocument::Open() ? IDR_OMVIK_DOC : IDR_MAINFRAME;
  // The comparison avoids setting the same menu again, since this runs after every command that
  // reaches the fallback.
  if (MenuId() != want) SetMenuTemplate(want);
}

void CMainFrame::OnDropFiles(const std::vector<CString>& files) {
  if (files.empty() || !ProjectDocTemplate()) return;
  // Only the first of several dropped files is opened.
  ProjectDocTemplate()->OpenDocumentFile(files.front());
  SyncProjectMenu();
}

namespace {
constexpr const char* kToolbarSection = "Toolbar";
constexpr const char* kToolbarButtons = "Buttons";
constexpr const char* kToolbarImages = "Images";
// The user toolbars' ids, and per id ("Name59432", "Buttons59432") its name and buttons.
constexpr const char* kUserToolbarList = "UserToolbars";
constexpr const char* kUserToolbarName = "Name";
constexpr const char* kUserToolbarButtons = "Buttons";
// Where the bars are docked or float.
constexpr const char* kBarLayout = "Layout";
constexpr const char* kMenusSection = "Menus";
constexpr const char* kMenusPersonal = "RecentlyUsedFirst";
constexpr const char* kMenusUsed = "Used";
// 800 times 1024 bytes, the size limit handed to LoadUserImages.
constexpr std::uintmax_t kUserImagesMaxBytes = 819200;

// A list of numbers as the settings keep it ("3,0,12"); anything else in the settings file reads
// as an empty list.
std::vector<int> ReadNumberList(const char* section, const char* entry) {
  const std::string list = theApp.GetProfileString(section, entry).Utf8();
  std::vector<int> numbers;
  // For "3,0,12" the items start at 0, 2 and 4. The last one has no comma after it, so its end is
  // the size, 6, and the next start, 7, ends the loop.
  for (size_t at = 0; at < list.size();) {
    size_t end = list.find(',', at);
    if (end == std::string::npos) end = list.size();
    const std::string item = list.substr(at, end - at);
    // At most five digits means at most 99999, so std::stoi cannot overflow, while 16-bit ids up
    // to 65535 still fit. One bad item, such as the empty one in "3,,12" or a number with a sign,
    // discards the whole list, not just itself.
    if (item.empty() || item.size() > 5 || item.find_first_not_of("0123456789") != std::string::npos) return {};
    numbers.push_back(std::stoi(item));
    at = end + 1;
  }
  return numbers;
}

// A template because callers pass sequences of int as well as of UINT. The comma goes before each
// number but the first, and an empty sequence gives an empty string.
template <typename Numbers>
void WriteNumberList(const char* section, const char* entry, const Numbers& numbers) {
  CString list;
  for (auto n : numbers) list += (list.IsEmpty() ? CString() : CString(",")) + CString::Formatted("%d", static_cast<int>(n));
  theApp.WriteProfileString(section, entry, list);
}
}  // namespace

void CMainFrame::OnViewCustomize() { CustomizeToolBar(); }

void CMainFrame::OnToolbarsCustomized() {
  WriteNumberList(kToolbarSection, kToolbarButtons, m_toolbarLayout);
  std::vector<int> images;
  // Each button is followed by its image: the entries (3, 0) and (5, 2) are stored as "3,0,5,2",
  // which OnCreate takes apart two numbers at a time.
  for (const auto& [button, image] : m_toolbarImages) images.insert(images.end(), {button, image});
  WriteNumberList(kToolbarSection, kToolbarImages, images);
  theApp.WriteProfileInt(kMenusSection, kMenusPersonal, m_personalMenus ? 1 : 0);
  std::vector<UINT> ids;
  for (const UserToolbar& bar : m_userToolbars) {
    ids.push_back(bar.id);
    // The id becomes part of the entry name, so each user toolbar has its own pair of entries.
    const CString key = CString::Formatted("%u", bar.id);
    theApp.WriteProfileString(kToolbarSection, kUserToolbarName + key, bar.name);
    WriteNumberList(kToolbarSection, (kUserToolbarButtons + key).Utf8().c_str(), bar.buttons);
  }
  // LoadUserToolbars follows this list alone, so entries left behind by a removed toolbar are not
  // read.
  WriteNumberList(kToolbarSection, kUserToolbarList, ids);
  theApp.WriteProfileString(kToolbarSection, kBarLayout, BarLayout());
}

// Stores the whole set of used commands, not just the new one; OnCreate reads it back.
void CMainFrame::OnCommandFirstUsed(UINT) { WriteNumberList(kMenusSection, kMenusUsed, m_usedCommands); }

void CMainFrame::LoadUserToolbars() {
  // Without this, the duplicate check below would skip the toolbars already held and keep their
  // old names and buttons.
  m_userToolbars.clear();
  for (int id : ReadNumberList(kToolbarSection, kUserToolbarList)) {
    const UINT uid = static_cast<UINT>(id);
    const bool known = std::any_of(m_userToolbars.begin(), m_userToolbars.end(),
                                   [uid](const UserToolbar& b) { return b.id == uid; });
    // Only the ids kept for user toolbars, each once.
    if (uid < kFirstUserToolbarId || uid >= kFirstUserToolbarId + kUserToolbarCount || known) continue;
    const CString key = CString::Formatted("%u", uid);
    UserToolbar bar;
    bar.id = uid;
    bar.name = theApp.GetProfileString(kToolbarSection, kUserToolbarName + key);
    // An entry without a name gets one from its position in the id range: 59434 is two above the
    // first id, 59432, and becomes "Custom 3".
    if (bar.name.IsEmpty()) bar.name = CString::Formatted("Custom %d", static_cast<int>(uid - kFirstUserToolbarId + 1));
    bar.buttons = ReadNumberList(kToolbarSection, (kUserToolbarButtons + key).Utf8().c_str());
    m_userToolbars.push_back(std::move(bar));
  }
}

int CMainFrame::OnCreate() {
  // This also writes the style back, so the default is in the settings after the first start.
  OnApplicationLook(theApp.m_appLook);
  // The toolbar as the user arranged it: button numbers in their order, and pairs of a button
  // and the user image it shows.
  for (int index : ReadNumberList(kToolbarSection, kToolbarButtons)) m_toolbarLayout.push_back(index);
  const std::vector<int> images = ReadNumberList(kToolbarSection, kToolbarImages);
  // Testing i + 1 drops the last number of an odd-sized list instead of reading past its end.
  for (size_t i = 0; i + 1 < images.size(); i += 2) m_toolbarImages[images[i]] = images[i + 1];
  if (m_userImages.empty()) LoadUserImages("UserImages.bmp", kUserImagesMaxBytes, m_userImages);
  LoadUserToolbars();
  m_barLayout = theApp.GetProfileString(kToolbarSection, kBarLayout);
  m_toolbarMenuId = IDR_TOOLBAR_MENU;
  m_toolbarName = "Standard";
  m_idleText = kIdleMessage;
  m_commandPrompts = CommandPrompts();
  // The members filled above must be set by now, because the toolbar is built here. Returning -1
  // tells the framework that creation failed.
  if (!CreateToolBar(theApp.m_hiColorIcons ? IDR_MAINFRAME_256 : IDR_MAINFRAME)) return -1;
  if (!CreateStatusBar({m_idleText, CString("CAP"), CString("NUM"), CString("SCRL")})) return -1;
  // The basic commands of the personalised menus; 208 to 218 are visual-style ids.
  m_basicCommands = {ID_FILE_NEW, ID_FILE_OPEN,  ID_FILE_SAVE,       ID_FILE_PRINT,   ID_APP_EXIT, ID_EDIT_CUT,
                     ID_EDIT_PASTE, ID_EDIT_UNDO, ID_APP_ABOUT, ID_VIEW_STATUS_BAR, ID_VIEW_TOOLBAR, 208,
                     209,          215,           217,          216,                218};
  m_personalMenus = theApp.GetProfileInt(kMenusSection, kMenusPersonal, 0) != 0;
  for (int id : ReadNumberList(kMenusSection, kMenusUsed)) m_usedCommands.insert(static_cast<UINT>(id));
  // The menu id stays the same; the menu is set here because the basic and used commands are now
  // loaded.
  SetMenuTemplate(MenuId());
  CSplashWnd::ShowSplashScreen(this);
  return 0;
}

void CMainFrame::OnClose() {
  // A modified project is offered for saving first; Cancel keeps the program running.
  if (CDocTemplate* t = ProjectDocTemplate()) {
    if (!t->SaveAllModified()) return;
    t->CloseAllDocuments();
  }
  // The layout is read while the bars still exist, so this must stay ahead of DestroyWindow.
  theApp.WriteProfileString(kToolbarSection, kBarLayout, BarLayout());
  DestroyWindow();
}

void CMainFrame::OnCommandHelp(UINT) { WinHelp(); }

void CMainFrame::WinHelp() { platform::ShowHelpTopic("Structure_of_Help.htm"); }

// Keeps the program's value, the bars and the settings in step.
void CMainFrame::OnApplicationLook(int lookId) {
  theApp.m_appLook = lookId;
  SetBarLook(lookId);
  theApp.WriteProfileInt("Settings", "ApplicationLook", lookId);
}
