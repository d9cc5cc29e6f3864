// COmvikDoc: the one document type. It holds no project values (they live in theApp); it opens
// and closes the project, creates and destroys the Main Menu, reads and writes the project file
// and answers the commands of the project menu. One project is open at a time: creating or
// opening a project first closes the open one, asking whether to save it when it is modified.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "Document.h"
#include "app/ProjectFile.h"

class CStart;
class CView;
class CWnd;

// COmvikDoc::m_conversionState
constexpr int CONVERSION_NONE = 0;
constexpr int CONVERSION_READ_OLD = 1;         // the file being opened is in the old format
constexpr int CONVERSION_SAVE_CONVERTED = 2;   // an old project is being saved under its new name

// The document type's resources: menu 130 and its template strings.
constexpr UINT IDR_OMVIK_DOC = 130;
constexpr const char* OMVIK_DOC_STRINGS = "\nOmvik\nOmvik\nOmvik Files (*.QRDp)\n.QRDp\nOmvik.Document\nOmvik.Document";

class COmvikDoc : public CDocument {
 public:
  // Commands of the project menu (menu 130).
  enum Command : UINT {
    ID_FILE_NEW = 57600,
    ID_FILE_OPEN = 57601,
    ID_FILE_CLOSE = 57602,
    ID_FILE_SAVE = 57603,
    ID_FILE_SAVE_AS = 57604,
    ID_FILE_PRINT = 57607,
    ID_FILE_PRINT_DIRECT = 57608,
    ID_FILE_PRINT_PREVIEW = 57609,
    ID_FILE_MRU_FILE1 = 57616,
    ID_HELP_FINDER = 57667,  // "Structure of Help"
    ID_HELP_EXAMPLE_SAFETY_MAP = 32784,
    ID_CREATE_DXF_FILE = 32831,
    ID_IMPORT_FILE = 32833,
    ID_SOIL_PROPERTIES = 32836,
    ID_INFO_BOXES_ON = 32838,
    ID_INFO_BOXES_OFF = 32840,
    ID_GRAPHIC_SCALE = 32842,
    ID_SOIL_COLORS = 32843,
    ID_REINFORCEMENT_COLORS = 32844,
    ID_UNITS = 32845,
    ID_DATABASE = 32846,
    ID_MANUAL_NHI_00_044 = 32849,
    ID_HELP_WORKING_WITH = 32850,
    ID_HELP_EXAMPLE_COMPLEX = 32851,
    ID_MANUAL_NHI_00_043 = 32863,
    ID_MANUAL_HIF_17_004 = 32868,
    ID_MANUAL_DESIGN_FRAMEWORK = 32869,
  };

  // The Main Menu as the shell provides it. Until it is set, a project opens with no Main Menu.
  struct MainMenuHooks {
    std::function<CStart*()> create;       // constructs it and creates it modeless (resource 590)
    std::function<void(CStart*)> destroy;  // destroys its window and deletes it
    std::function<CWnd*(CStart*)> window;  // the Main Menu as a window, for its controls
  };
  // The modal dialogs of other subsystems that the commands open. A command whose dialog is not
  // provided is disabled and does nothing.
  struct Dialogs {
    std::function<void()> createDxfFile;                         // CCreateDXFfile
    std::function<INT_PTR()> importFromTesk;                     // CImportFromTesk
    std::function<void()> soilDataSimple;                        // CSoilDataSimple
    std::function<void()> soilDataComplex10;                     // CSoilDataComplex10
    std::function<void()> soilDataComplex25;                     // CSoilDataComplex25
    std::function<void(int numLayers)> pagesSetting;             // CPagesSetting, m_numLayers set
    std::function<void()> simpleSoilColors;                      // CSimpleSoilColors
    std::function<void()> modifySoilColors;                      // CModifySoilColors
    std::function<void()> modifyReinfColors;                     // CModifyReinfColors
    std::function<void(const CString& openedFor)> dataBaseGeosynthetic;  // CDataBaseGeosynthetic
    std::function<void(const CString& openedFor)> dataBaseMetallics;     // CDataBaseMetallics
  };
  static MainMenuHooks& MainMenu();
  static Dialogs& DocumentDialogs();
  // What the document always has, from the layers above it: the units dialog, its
  // confirmations and the view that prints the report.
  struct Parts {
    std::function<void()> modifyUnits;  // CModifyUnits
    // CPolicing showing confirmation `code`: 100 and 101 (information boxes on, off), 102 and
    // 103 (an old-format file read, saved converted).
    std::function<void(int code)> confirmation;
    // The view that prints the report, made when a project opens.
    std::function<std::unique_ptr<CView>()> reportView;
  };
  static Parts& DocumentParts();

  COmvikDoc();
  ~COmvikDoc() override;

  // The document of the open project, nullptr when none is open.
  static COmvikDoc* GetProjectDocument();

  BOOL OnNewDocument() override;
  BOOL OnOpenDocument(const CString& path) override;
  BOOL OnSaveDocument(const CString& path) override;
  void OnCloseDocument() override;
  void Serialize(CArchive& ar) override;
  // Reads an old-format file; called only by Serialize.
  virtual void SerializeOldFormat(CArchive& ar);

  // Commands and their enable rules.
  void OnFileNewOrOpen();
  void OnUpdateFileNewOrOpen(bool& enabled) const;
  void OnUpdatePrint(bool& enabled) const;
  void OnCreateDxfFile();
  void OnUpdateCreateDxfFile(bool& enabled) const;
  void OnImportFile();
  void OnUpdateImportFile(bool& enabled) const;
  void OnSoilProperties();
  void OnUpdateSoilProperties(bool& enabled) const;
  void OnGraphicScale();
  void OnUpdateGraphicScale(bool& enabled) const;
  void OnSoilColors();
  void OnUpdateSoilColors(bool& enabled) const;
  void OnReinforcementColors();
  void OnUpdateReinforcementColors(bool& enabled) const;
  void OnUnits();
  void OnUpdateUnits(bool& enabled) const;
  void OnInfoBoxesOn();
  void OnInfoBoxesOff();
  void OnDatabase();
  void OnUpdateDatabase(bool& enabled) const;
  void OnHelpTopicCommand(UINT id);
  void OnOpenManual(const CString& fileName);

  // Routing by command id for the frame: true when the document has a handler (or an enable
  // rule) for `id`.
  bool OnCommand(UINT id);
  // The report view of the open project (File Print and Print Preview go to it).
  CView* GetReportView() const { return m_reportView.get(); }
  bool OnUpdateCommand(UINT id, bool& enabled) const;

  int m_conversionState;

 private:
  // Closes the project of another document, asking to save it first; false when cancelled.
  bool CloseOpenProject();
  // The project is open: the Main Menu exists and m_isProjectOpen is 1.
  void OpenProject();

  std::optional<ProjectFileImage> m_loaded;  // what Serialize read, until the project takes it
  std::unique_ptr<CView> m_reportView;  // prints the report; lives while the project is open
  bool m_ownsProject = false;
};

// Input dialogs call this on OK: the open project has changes to save.
void MarkProjectModified();

// The document template of the program (resource 130, COmvikDoc documents).
std::unique_ptr<CDocTemplate> CreateOmvikDocTemplate();
