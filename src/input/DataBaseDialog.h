// The common part of the two reinforcement-database dialogs. Edit mode (target "DataBase" or
// empty): the table is edited and "SAVE and Exit" writes the file. Pick mode (target
// "Geosynthetic1".."5" or "Metallic1".."5"): a clicked line is written into that type at once.
// When no database file is known yet the dialog first asks to locate or create one.
#pragma once

#include "Grid.h"
#include "Wnd.h"
#include "messages/Policing.h"
#include "ui/OmvikDialog.h"
#include "input/ReinfMaterial.h"
#include "input/ReinfTypeGrid.h"
#include "input/ReinforcementDatabaseFile.h"

class CDataBaseDialog : public COmvikDialog {
 public:
  CString m_target;     // set by the opener before DoModal
  int m_entryCount;     // entries of the table
  int m_selectedRow;    // pick mode: the grid row last clicked; -1 nothing chosen
  DatabaseTable m_table;
  CString m_pickHint;   // 1339
  CString m_fileText;   // 1386

  // What the two kinds of database dialog show differently.
  struct Kind {
    DatabaseKind kind;
    int gridId;
    const char* caption;
    const char* targetPrefix;   // "Geosynthetic" or "Metallic"
    const char* initialName;    // file dialogs
    const char* nameHeaderEdit;
    const char* nameHeaderPick;
    TypeGridHeader header;
    const char* formats[6];
    const ReinfMaterial* material;  // where a picked line goes
    // The save checks of the first five values: each at least its minimum, else its message.
    // The coverage ratio, last, lies in (0, 1] for both kinds.
    double minimum[5];
    void (CPolicing::*belowMinimum[5])(int line);
  };

 protected:
  static constexpr int IDC_PICK_OK = 1337;
  static constexpr int IDC_PICK_HINT = 1339;
  static constexpr int IDC_PICK_PICTURE = 1342;
  static constexpr int IDC_EDIT_HINT = 1120;
  static constexpr int IDC_MENU_HINT = 1121;
  static constexpr int IDC_FILE = 1386;

  CDataBaseDialog(UINT templateId, const Kind& kind, CWnd* parent);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;

  // The save checks of the kind: the first failed one shows its message (false).
  bool CheckEntry(const DatabaseEntry& entry, int line);
  // Writes the entry into type `type` (1 to 5) of the application object.
  void WriteType(const DatabaseEntry& entry, int type);

  bool IsPickMode() const { return m_pickType > 0; }
  // Obtains the file (reading or creating it); false when the dialog ends at once.
  bool ObtainFile();
  void SetUpGrid();
  void FillRows();
  void TakeTableFromGrid();
  void OnGridEdit(long col, long row);
  void OnGridClick(long col, long row);
  void OnSave();
  void OnPick();
  void ReportReadFailure(const DatabaseReadResult& result, const CString& path);

  const Kind& m_kind;
  int m_pickType;       // 1 to 5 in pick mode, 0 in edit mode
  int m_unitSystem;
  bool m_fileRefused;   // the file was not read in full: a save would lose what it holds
  CFpspread1 m_grid;
};

// Opens a database dialog for `target`: "DataBase" to edit it, "Geosynthetic1" ... to pick.
template <class Database>
void RunDatabase(const CString& target) {
  Database dlg;
  dlg.m_target = target;
  dlg.DoModal();
}
