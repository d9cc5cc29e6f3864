/*
 * Opens, saves and closes the program's project and carries out its menu commands. The project
 * data live in theApp, not in the document: a file is first read into m_loaded, then the project
 * already open is closed, and only then are the new data taken over. m_conversionState tells
 * Serialize, during one load or save, that an old-format file is involved, and m_ownsProject marks
 * the document that must clear theApp when it closes. OnCommand runs a command and OnUpdateCommand
 * decides whether it is enabled; both use the same dialog table and lookup functions.
 */
#include "menu/OmvikDoc.h"

#include "App.h"
#include "Archive.h"
#include "Wnd.h"
#include "app/ArrayFill.h"
#include "app/InputRanges.h"
#include "app/OmvikApp.h"
#include "messages/Policing.h"
#include "report/OmvikView.h"
#include "shell/HelpAboutTo.h"
#include "shell/ModifyUnits.h"
#include "ui/ControlEnable.h"

namespace {

// The old format's extension, in capitals or all in small letters; mixed forms are current files.
bool HasOldExtension(const CString& path) {
  // The last four characters include the dot: "site.QRD" and "site.qrd" match, "site.Qrd" does
  // not.
  const CString tail = path.Right(4);
  return tail == ".QRD" || tail == ".qrd";
}

bool HasCurrentExtension(const CString& path) {
  // This extension is one letter longer, so the last four characters leave out the dot:
  // "site.QRDp" gives "QRDp".
  const CString tail = path.Right(4);
  return tail == "QRDp" || tail == "qrdp";
}

// The caller chooses the message by passing a pointer to one of the CPolicing setters, so one
// helper serves all confirmations of the document.
void ShowConfirmation(void (CPolicing::*set)(), int titleCode) {
  CPolicing box;
  box.m_titleCode = titleCode;
  (box.*set)();
  box.DoModal();
}

CWnd* MainMenuWindow() {
  // Null when no project is open or no hook is set, so callers have to test the result. The hook
  // turns the stored menu pointer into a window.
  const auto& hooks = COmvikDoc::MainMenu();
  return theApp.m_mainMenuDialog && hooks.window ? hooks.window(theApp.m_mainMenuDialog) : nullptr;
}

void ShowControl(CWnd* wnd, int id, int show) {
  if (CWnd* control = wnd->GetDlgItem(id)) control->ShowWindow(show);
}

const std::function<void()>& SoilPropertiesDialog() {
  const auto& d = COmvikDoc::DocumentDialogs();
  // Simplified and tiered geometry share one soil dialog. Otherwise the layer count decides: 10
  // layers still open the dialog for 10, 11 open the one for 25. The entry returned may be empty,
  // which is what the update handler tests.
  if (theApp.m_geometryMode == GEOMETRY_SIMPLIFIED || theApp.m_geometryMode == GEOMETRY_TIERED) return d.soilDataSimple;
  return theApp.m_numSoilLayers > 10 ? d.soilDataComplex25 : d.soilDataComplex10;
}

const std::function<void()>& SoilColorsDialog() {
  const auto& d = COmvikDoc::DocumentDialogs();
  return theApp.m_geometryMode == GEOMETRY_SIMPLIFIED ? d.simpleSoilColors : d.modifySoilColors;
}

const std::function<void(const CString&)>& DatabaseDialog() {
  const auto& d = COmvikDoc::DocumentDialogs();
  // Any material other than geosynthetic leads to the metallic database.
  return theApp.m_reinforcementMaterial == MATERIAL_GEOSYNTHETIC ? d.dataBaseGeosynthetic : d.dataBaseMetallics;
}

void Run(const std::function<void()>& dialog) {
  // A command whose dialog is not provided does nothing, even if it is sent while disabled.
  if (dialog) dialog();
}

// Serves as list and as test: nullptr means that the id is no help command. ManualOf works the
// same way.
const char* HelpTopicOf(UINT id) {
  switch (id) {
    case COmvikDoc::ID_HELP_FINDER: return "Structure_of_Help.htm";
    case COmvikDoc::ID_HELP_WORKING_WITH: return "Working_with_Omvik.htm";
    case COmvikDoc::ID_HELP_EXAMPLE_COMPLEX: return "Example_Complex.htm";
    case COmvikDoc::ID_HELP_EXAMPLE_SAFETY_MAP: return "Example_Safety_Map.htm";
    default: return nullptr;
  }
}

const char* ManualOf(UINT id) {
  switch (id) {
    case COmvikDoc::ID_MANUAL_NHI_00_043: return "FHWA-NHI-00-043.pdf";
    case COmvikDoc::ID_MANUAL_NHI_00_044: return "FHWA-NHI-00-044.pdf";
    case COmvikDoc::ID_MANUAL_HIF_17_004: return "FHWA-HIF-17-004.pdf";
    case COmvikDoc::ID_MANUAL_DESIGN_FRAMEWORK: return "DesignFrameworkManuscript.pdf";
    default: return nullptr;
  }
}

}  // namespace

COmvikDoc::COmvikDoc() : m_conversionState(CONVERSION_NONE) {}

COmvikDoc::~COmvikDoc() = default;

// ---------------------------------------------------------------------------------------------
// Lifecycle

bool COmvikDoc::CloseOpenProject() {
  COmvikDoc* open = GetProjectDocument();
  // True means that the caller may go on: no project is open, or it is this document's own.
  if (!open || open == this) return true;
  // SaveModified returns false when the user cancels, and the caller then has to give up its own
  // opening.
  if (!open->SaveModified()) return false;
  // This clears the project data in theApp, so new data may be taken over only afterwards. The
  // document may delete itself here and is not used again.
  open->OnCloseDocument();
  return true;
}

void COmvikDoc::OpenProject() {
  // The File commands can call this again on a document that already owns the project; the test
  // keeps a second Main Menu from being created.
  if (!m_ownsProject) {
    const auto& hooks = MainMenu();
    theApp.m_mainMenuDialog = hooks.create ? hooks.create() : nullptr;
  }
  if (!m_reportView) m_reportView = std::make_unique<COmvikView>();
  theApp.m_isProjectOpen = 1;
  m_ownsProject = true;
  SetOpen(this);
}

BOOL COmvikDoc::OnNewDocument() {
  if (!CDocument::OnNewDocument()) return FALSE;
  // A new project starts from the values in memory: the defaults, once the open one is closed.
  if (!CloseOpenProject()) return FALSE;
  // Has to follow the close, which empties the Main Menu pointer and sets m_isProjectOpen to 0.
  OpenProject();
  return TRUE;
}

BOOL COmvikDoc::OnOpenDocument(const CString& path) {
  // Set before the base call, because that call runs Serialize, which chooses the format by this
  // state.
  m_conversionState = HasOldExtension(path) ? CONVERSION_READ_OLD : CONVERSION_NONE;
  m_loaded.reset();
  // The file is read whole before anything changes; a file that fails leaves the open project.
  const BOOL read = CDocument::OnOpenDocument(path);
  // Reset here as well as in Serialize, because a read that fails may leave before the reset
  // there.
  m_conversionState = CONVERSION_NONE;
  // If the user refuses to close the open project, the file just read is dropped and the old
  // project stays.
  if (!read || !CloseOpenProject()) {
    m_loaded.reset();
    return FALSE;
  }
  // Only now do the data reach theApp. Before the close, ResetProjectData in OnCloseDocument would
  // have wiped them out.
  if (m_loaded) m_loaded->TakeOver();
  m_loaded.reset();
  theApp.m_projectFilePath = path;
  OpenProject();
  return TRUE;
}

BOOL COmvikDoc::OnSaveDocument(const CString& path) {
  CString target = path;
  bool recordPath = false;
  if (HasOldExtension(path)) {
    // An old project is saved in the current format beside the old file, never over it.
    m_conversionState = CONVERSION_SAVE_CONVERTED;
    // "site.QRD" becomes "site.QRDp", which HasCurrentExtension recognises, so the next save goes
    // to that same file.
    target = path + "p";
    recordPath = true;
  } else if (HasCurrentExtension(path)) {
    // A path with some other ending is still saved to, but theApp keeps the project path it had.
    recordPath = true;
  }
  const BOOL saved = CDocument::OnSaveDocument(target);
  m_conversionState = CONVERSION_NONE;
  // The path is recorded only after a successful save, so a failed one does not point the project
  // to a file that was not written.
  if (saved && recordPath) theApp.m_projectFilePath = target;
  return saved;
}

void COmvikDoc::OnCloseDocument() {
  // Only the document that owns the project tears it down. One whose opening failed can close
  // without touching the project of another document.
  if (m_ownsProject) {
    m_ownsProject = false;
    if (GetProjectDocument() == this) SetOpen(nullptr);
    if (theApp.m_mainMenuDialog) {
      // The pointer is cleared right after the hook has destroyed the menu, since MainMenuWindow
      // and the import judge by it whether a menu exists.
      if (MainMenu().destroy) MainMenu().destroy(theApp.m_mainMenuDialog);
      theApp.m_mainMenuDialog = nullptr;
    }
    m_reportView.reset();
    theApp.ResetProjectData();
    theApp.m_isProjectOpen = 0;
  }
  // The base call comes last because it may delete this object; no member may be used after it.
  CDocument::OnCloseDocument();
}

void COmvikDoc::Serialize(CArchive& ar) {
  if (m_conversionState == CONVERSION_READ_OLD && ar.IsLoading()) {
    SerializeOldFormat(ar);
    // Shown after the read, so an old file whose reading throws brings no confirmation.
    ShowConfirmation(&CPolicing::SetConfirmation102, TITLE_BEWARE_OLD_FILE);
    m_conversionState = CONVERSION_NONE;
    return;
  }
  // A converted save differs from a plain one only by this confirmation, which appears before
  // anything is written; the data then go out in the current format below.
  if (m_conversionState == CONVERSION_SAVE_CONVERTED) {
    ShowConfirmation(&CPolicing::SetConfirmation103, TITLE_BEWARE_OLD_FILE);
    m_conversionState = CONVERSION_NONE;
  }
  if (ar.IsStoring()) {
    WriteProjectFile(ar, theApp);
  } else {
    // The result waits in m_loaded and is checked there; OnOpenDocument moves it into theApp
    // later.
    m_loaded = ReadProjectFile(ar, theApp);
    CheckInputRanges(*m_loaded, theApp);
  }
}

void COmvikDoc::SerializeOldFormat(CArchive& ar) {
  // Fills the same m_loaded as the current format does, so OnOpenDocument treats both alike from
  // here on.
  m_loaded = ReadOldProjectFile(ar, theApp);
  CheckInputRanges(*m_loaded, theApp);
}

// ---------------------------------------------------------------------------------------------
// Commands

void COmvikDoc::OnFileNewOrOpen() { OpenProject(); }

// Enabled only while no project is open; the first recent-file entry follows the same rule.
void COmvikDoc::OnUpdateFileNewOrOpen(bool& enabled) const { enabled = theApp.m_isProjectOpen != 1; }

void COmvikDoc::OnUpdatePrint(bool& enabled) const { enabled = theApp.m_canPrint != 0; }

void COmvikDoc::OnCreateDxfFile() { Run(DocumentDialogs().createDxfFile); }

void COmvikDoc::OnUpdateCreateDxfFile(bool& enabled) const { enabled = static_cast<bool>(DocumentDialogs().createDxfFile); }

void COmvikDoc::OnImportFile() {
  const auto& import = DocumentDialogs().importFromTesk;
  // Any answer but IDOK leaves the Main Menu's panels as they were.
  if (!import || import() != IDOK) return;
  // The imported geometry invalidates every search domain and result of the panels.
  if (CWnd* menu = MainMenuWindow()) {
    // Control ids count per window: 1099 below is a control of the Main Menu, not the surcharge
    // button that has this number in the Input Data Menu.
    for (int id : {1282, 1283, 1284, 1285, 1286, 1287, 1255, 1098}) EnableControl(*menu, id, false);
    for (int id : {1099, 1100}) ShowControl(menu, id, SW_HIDE);
    for (int id : {1256, 1257}) EnableControl(*menu, id, false);
  }
  // The import built the common grid with its water; it is not built again without it.
}

void COmvikDoc::OnUpdateImportFile(bool& enabled) const { enabled = static_cast<bool>(DocumentDialogs().importFromTesk); }

void COmvikDoc::OnSoilProperties() { Run(SoilPropertiesDialog()); }

// Uses the same chooser as the command itself, so a change of geometry mode or layer count affects
// both together.
void COmvikDoc::OnUpdateSoilProperties(bool& enabled) const { enabled = static_cast<bool>(SoilPropertiesDialog()); }

void COmvikDoc::OnGraphicScale() {
  const auto& pages = DocumentDialogs().pagesSetting;
  if (pages) pages(theApp.m_numProfileLayers);
}

void COmvikDoc::OnUpdateGraphicScale(bool& enabled) const {
  // Needs two things: a geometry mode other than simplified, and a dialog in the table.
  enabled = theApp.m_geometryMode != GEOMETRY_SIMPLIFIED && static_cast<bool>(DocumentDialogs().pagesSetting);
}

void COmvikDoc::OnSoilColors() { Run(SoilColorsDialog()); }

void COmvikDoc::OnUpdateSoilColors(bool& enabled) const { enabled = static_cast<bool>(SoilColorsDialog()); }

void COmvikDoc::OnReinforcementColors() { Run(DocumentDialogs().modifyReinfColors); }

void COmvikDoc::OnUpdateReinforcementColors(bool& enabled) const {
  enabled = static_cast<bool>(DocumentDialogs().modifyReinfColors);
}

void COmvikDoc::OnUnits() {
  CModifyUnits units;
  units.DoModal();
}

void COmvikDoc::OnUpdateUnits(bool& enabled) const { enabled = true; }

void COmvikDoc::OnInfoBoxesOn() {
  // One word is filled into the whole array, so a setting made for a single box does not outlast
  // this command or its counterpart.
  FillArray(theApp.m_infoBoxDisplay, "SHOW");
  ShowConfirmation(&CPolicing::SetConfirmation100, 0);
}

void COmvikDoc::OnInfoBoxesOff() {
  FillArray(theApp.m_infoBoxDisplay, "NOSHOW");
  ShowConfirmation(&CPolicing::SetConfirmation101, 0);
}

void COmvikDoc::OnDatabase() {
  const auto& database = DatabaseDialog();
  // "DataBase": the database opens for editing only, with no reinforcement type to fill.
  if (database) database("DataBase");
}

void COmvikDoc::OnUpdateDatabase(bool& enabled) const { enabled = static_cast<bool>(DatabaseDialog()); }

void COmvikDoc::OnHelpTopicCommand(UINT id) {
  if (const char* topic = HelpTopicOf(id)) platform::ShowHelpTopic(topic);
}

void COmvikDoc::OnOpenManual(const CString& fileName) { OpenManualBesideProgram(fileName); }

bool COmvikDoc::OnCommand(UINT id) {
  // Help topics and manuals are found by lookup, before the switch, so a new one needs an entry
  // only in its lookup function.
  if (HelpTopicOf(id)) {
    OnHelpTopicCommand(id);
    return true;
  }
  if (const char* manual = ManualOf(id)) {
    OnOpenManual(manual);
    return true;
  }
  switch (id) {
    case ID_FILE_NEW:
    // New and Open only open the project on this document here; reading a file is the work of
    // OnOpenDocument.
    case ID_FILE_OPEN: OnFileNewOrOpen(); return true;
    case ID_FILE_CLOSE: OnFileClose(); return true;  // the document may be gone afterwards
    case ID_FILE_SAVE: OnFileSave(); return true;
    case ID_FILE_SAVE_AS: OnFileSaveAs(); return true;
    case ID_CREATE_DXF_FILE: OnCreateDxfFile(); return true;
    case ID_IMPORT_FILE: OnImportFile(); return true;
    case ID_SOIL_PROPERTIES: OnSoilProperties(); return true;
    case ID_GRAPHIC_SCALE: OnGraphicScale(); return true;
    case ID_SOIL_COLORS: OnSoilColors(); return true;
    case ID_REINFORCEMENT_COLORS: OnReinforcementColors(); return true;
    case ID_UNITS: OnUnits(); return true;
    case ID_INFO_BOXES_ON: OnInfoBoxesOn(); return true;
    case ID_INFO_BOXES_OFF: OnInfoBoxesOff(); return true;
    case ID_DATABASE: OnDatabase(); return true;
    case ID_FILE_PRINT:
      // The view exists from OpenProject until OnCloseDocument. Without it nothing is printed, yet
      // the command counts as handled.
      if (m_reportView) m_reportView->OnFilePrint();
      return true;
    case ID_FILE_PRINT_DIRECT:
      if (m_reportView) m_reportView->OnFilePrintDirect();
      return true;
    case ID_FILE_PRINT_PREVIEW:
      if (m_reportView) m_reportView->OnFilePrintPreview();
      return true;
    default: return false;
  }
}

// The result tells whether the id is known here; for an unknown id `enabled` is left untouched.
bool COmvikDoc::OnUpdateCommand(UINT id, bool& enabled) const {
  switch (id) {
    case ID_FILE_NEW:
    case ID_FILE_OPEN:
    case ID_FILE_MRU_FILE1: OnUpdateFileNewOrOpen(enabled); return true;
    case ID_FILE_PRINT:
    case ID_FILE_PRINT_DIRECT:
    case ID_FILE_PRINT_PREVIEW: OnUpdatePrint(enabled); return true;
    case ID_CREATE_DXF_FILE: OnUpdateCreateDxfFile(enabled); return true;
    case ID_IMPORT_FILE: OnUpdateImportFile(enabled); return true;
    case ID_SOIL_PROPERTIES: OnUpdateSoilProperties(enabled); return true;
    case ID_GRAPHIC_SCALE: OnUpdateGraphicScale(enabled); return true;
    case ID_SOIL_COLORS: OnUpdateSoilColors(enabled); return true;
    case ID_REINFORCEMENT_COLORS: OnUpdateReinforcementColors(enabled); return true;
    case ID_UNITS: OnUpdateUnits(enabled); return true;
    case ID_DATABASE: OnUpdateDatabase(enabled); return true;
    case ID_FILE_CLOSE:
    case ID_FILE_SAVE:
    case ID_FILE_SAVE_AS:
    case ID_INFO_BOXES_ON:
    case ID_INFO_BOXES_OFF: enabled = true; return true;
    default:
      // The same lookups as in OnCommand, so a help or manual command that can run is also
      // enabled.
      if (HelpTopicOf(id) || ManualOf(id)) {
        enabled = true;
        return true;
      }
      return false;
  }
}

// The template gets a function that makes a new document each time it is called, not a document
// itself.
std::unique_ptr<CDocTemplate> CreateOmvikDocTemplate() {
  return std::make_unique<CDocTemplate>(IDR_OMVIK_DOC, OMVIK_DOC_STRINGS, [] { return new COmvikDoc; });
}
