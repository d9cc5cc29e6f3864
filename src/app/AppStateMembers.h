// Framework state, status flags of the project and its analyses, show-again settings,
// folders and version texts, print selection, mode choices and project identification.
#pragma once

#include "AfxTypes.h"
#include "CString.h"

class CStart;

// Automation does not exist on this platform; the member keeps its place in the object.
struct COleTemplateServer {
  bool operator==(const COleTemplateServer&) const = default;
};

struct AppStateMembers {
  // Framework state.
  COleTemplateServer m_templateServer;
  int m_appLook{};  // visual style id; the main frame loads and writes it
  int m_hiColorIcons{};  // 1: high-colour toolbar bitmap

  // Main Menu, version texts and show-again settings.
  CStart* m_mainMenuDialog{};  // the modeless Main Menu while a project is open
  int m_hideDialogIdLabel{};  // 1: dialogs hide their resource-name label
  CString m_programVersionText;
  CString m_savedByVersionText;
  int m_loadedFileVersion{};  // format version of the last project file loaded
  CString m_infoBoxDisplay[10];  // "SHOW" or "NOSHOW", indexed by INFO_BOX_*

  // Status flags of the project and its analyses.
  int m_geometryChangedForSliding{};
  int m_mainMenuShown{};
  int m_menuStateSpare{};  // spare; nothing sets it
  int m_confirmedGeometryMode{};  // -1: input never confirmed
  int m_confirmedMaterial{};  // -1: input never confirmed
  CString m_reservedText;  // reserved; kept for its place in the project file
  int m_slidingAnalysisDone{};
  int m_rotationalAnalysisDone{};
  int m_threePartAnalysisDone{};
  int m_threePartRerunDone{};
  int m_isProjectOpen{};  // 1 while a document is open

  // Database, folders and project file.
  CString m_lastDatabaseFile;
  CString m_databaseFilePath;
  CString m_reservedFileText;  // reserved; always empty
  CString m_startupDirectory;  // working directory at construction
  CString m_settingsDirectory;  // per-user data folder; empty when the user has none
  CString m_projectFilePath;

  // Print selection and safety maps ready for printing.
  int m_canPrint{};
  int m_printSection[30]{};  // 1 = print, indexed by PRINT_*
  int m_printTopDownTable{};
  int m_printBlackWhite{};  // 1: print in black and white
  int m_printLogo{};
  int m_rotationalSafetyMapReady{};
  int m_slidingSafetyMapReady{};
  int m_threePartSafetyMapReady{};

  // Mode choices of the Main Menu.
  int m_geometryMode{};
  int m_reinforcementMaterial{};
  int m_inputModified{};
  int m_topDownMode{};
  int m_designCode{};
  int m_modeSpare{};  // spare
  int m_isGermanText{};  // 1: German text mode
  int m_suppressReportBranding{};  // nonzero: report headers without product lines and date
  int m_translationalMode{};
  int m_slidingRunState{};
  int m_threePartRunState{};
  int m_feasibleWedgeFound{};  // 1 once a trial wedge is below FS_NOT_FEASIBLE
  int m_unitSystem{};

  // Project identification.
  CString m_companyName;
  CString m_companyStreet;
  CString m_companyStreet2;
  CString m_companyCity;
  CString m_companyState;
  CString m_companyZip;
  CString m_companyCountry;
  CString m_projectDescription;
  CString m_projectNumber;
  CString m_projectNumberSuffix;
  CString m_designerName;
  CString m_projectTitle;
  CString m_clientName;
  CString m_companyEmail;
  CString m_companyFax;
  CString m_companyPhone;
  CString m_stationNumber;
  CString m_projectDateTime;
  CString m_logoBitmapPath;

  // Writes the default of every member above except those the application's constructor
  // sets itself (framework state, folders, version texts, the Main Menu pointer and the
  // dialog-label flag) and m_loadedFileVersion, which only a load writes.
  void SetDefaults();

  bool operator==(const AppStateMembers&) const = default;
};
