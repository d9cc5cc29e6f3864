// COmvikDoc: the one document type. It holds no project values (they live in theApp); it opens
// and closes the project, creates and destroys the Main Menu, reads and writes the project file
// and answers the commands of the project menu. One project is open at a time: creating or
// opening a project first closes the open one, asking whether to save it when it is modified.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "Document.h"
#include "app/ProjectDocument.h"
#include "app/ProjectFile.h"
#include "res/DocumentIds.h"

class COmvikView;

// COmvikDoc::m_conversionState
constexpr int CONVERSION_NONE = 0;
constexpr int CONVERSION_READ_OLD = 1;         // the file being opened is in the old format
constexpr int CONVERSION_SAVE_CONVERTED = 2;   // an old project is being saved under its new name

class COmvikDoc : public CProjectDocument, public DocumentCommands {
 public:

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
  static Dialogs& DocumentDialogs();

  COmvikDoc();
  ~COmvikDoc() override;

  // The document of the open project, nullptr when none is open.
  static COmvikDoc* GetProjectDocument() { return static_cast<COmvikDoc*>(CProjectDocument::Open()); }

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

  bool OnCommand(UINT id) override;
  // The report view of the open project (File Print and Print Preview go to it).
  COmvikView* GetReportView() const { return m_reportView.get(); }
  bool OnUpdateCommand(UINT id, bool& enabled) const override;

  int m_conversionState;

 private:
  // Closes the project of another document, asking to save it first; false when cancelled.
  bool CloseOpenProject();
  // The project is open: the Main Menu exists and m_isProjectOpen is 1.
  void OpenProject();

  std::optional<ProjectFileImage> m_loaded;  // what Serialize read, until the project takes it
  std::unique_ptr<COmvikView> m_reportView;  // prints the report; lives while the project is open
  bool m_ownsProject = false;
};

// The document template of the program (resource 130, COmvikDoc documents).
std::unique_ptr<CDocTemplate> CreateOmvikDocTemplate();
