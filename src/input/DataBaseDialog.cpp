/*
 * Runs one modal dialog that edits a reinforcement database file or copies one of its lines into a
 * reinforcement type; the Kind passed by the derived class supplies ids, texts, formats and
 * limits. OnInitDialog fixes the mode from m_target, ObtainFile reads or creates the file, and
 * FillRows copies m_table to the grid. From then on the grid holds the current data, and
 * TakeTableFromGrid must bring it back into m_table before a save or a pick uses it.
 * theApp.m_databaseFilePath carries the file from one opening to the next, and m_fileRefused
 * blocks a save over a file not read in full.
 */
#include "input/DataBaseDialog.h"

#include "CommonDialogs.h"
#include "Files.h"
#include "app/ProjectDocument.h"
#include "input/DatabaseProblem.h"
#include "input/InputDialogCommon.h"
#include "app/ReinforcementLayout.h"

namespace {
// A name typed without an extension is completed the way the kind's pattern names its files
// ("mydb" becomes "mydb_METALLIC.TXT"), so that a created file is one the locate dialog lists
// and reads; both dialogs open in the program's working folder, where the messages about a
// missing database look for it.
constexpr const char* kFilter = "Files may be:  *.TXT  ||";
constexpr COLORREF kBlack = RGB(0, 0, 0);
}  // namespace

// The Kind is held by reference, so it must outlive the dialog. The mode stays at edit (m_pickType
// 0) until OnInitDialog, because the opener sets m_target only after construction.
CDataBaseDialog::CDataBaseDialog(UINT templateId, const Kind& kind, CWnd* parent)
    : COmvikDialog(templateId, parent, Look{kind.caption, "Database_Problem.htm"}),
      m_entryCount(1), m_selectedRow(-1), m_kind(kind), m_pickType(0),
      m_unitSystem(UNITS_SI), m_fileRefused(false) {
  m_table.version = DatabaseVersion(kind.kind);
  m_grid.OnCellEdited([this](long c, long r) { OnGridEdit(c, r); });
  m_grid.OnCellClicked([this](long c, long r) { OnGridClick(c, r); });
  OnCommandId(IDC_PICK_OK, [this] { OnPick(); });
}

void CDataBaseDialog::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, m_kind.gridId, m_grid);
  DDX_Text(dx, IDC_PICK_HINT, m_pickHint);
  DDX_Text(dx, IDC_FILE, m_fileText);
}

// Turns a read status other than Ok into one message box; result.line is used only by the messages
// that name a line. It changes no state, so the caller decides what becomes of m_table and
// m_fileRefused.
void CDataBaseDialog::ReportReadFailure(const DatabaseReadResult& result, const CString& path) {
  const bool metallic = m_kind.kind == DatabaseKind::Metallic;
  CString text;
  switch (result.status) {
    case DatabaseReadStatus::Ok: return;
    case DatabaseReadStatus::CannotOpen:
      text = CString("The database file cannot be opened:\n") + path;
      break;
    case DatabaseReadStatus::TooLarge:
      text = CString("The file ") + path +
             " is too large to be a reinforcement database.\nIt is not shown and not overwritten.";
      break;
    case DatabaseReadStatus::NotADatabase:
      text = CString("The file ") + path + " is not a reinforcement database (line " +
             CString::Formatted("%d", result.line) +
             " holds no entry count from 0 to 100).\nIt is not shown and not overwritten.";
      break;
    case DatabaseReadStatus::OtherKind:
      text = CString("The file ") + path +
             (metallic ? " is a database of GEOSYNTHETIC products (*_GEOSYNTHETIC.TXT).\n"
                       : " is a database of METALLIC products (*_METALLIC.TXT).\n") +
             "It cannot be shown here, and it is not overwritten.";
      break;
    case DatabaseReadStatus::TooManyEntries:
      text = CString("The file ") + path +
             " is not a reinforcement database (it announces more than 100 entries).\nIt is not overwritten.";
      break;
    case DatabaseReadStatus::Truncated:
      text = CString("The database file ") + path +
             " ends before all its entries.\nIt is not shown and not overwritten.";
      break;
    case DatabaseReadStatus::NotANumber:
      text = CString("Line ") + CString::Formatted("%d", result.line) + " of the database file " +
             path + " holds no number where one is needed.\nIt is not shown and not overwritten.";
      break;
    case DatabaseReadStatus::NameTooLong:
      text = CString("The name on line ") + CString::Formatted("%d", result.line) + " of the database file " +
             path +
             " is longer than 38 characters.\nThe file is not shown and not overwritten.";
      break;
    case DatabaseReadStatus::ExtraLines:
      text = CString("The database file ") + path + " holds more lines than its entries (from line " +
             CString::Formatted("%d", result.line) + " on).\nIt is not shown and not overwritten.";
      break;
  }
  AfxMessageBox(text, MB_ICONEXCLAMATION);
}

// Returns true whenever the dialog is to open, even on a file that failed to read, since
// m_fileRefused then keeps OnSave from overwriting it. False means the user cancelled or the new
// file could not be created. m_table.entries must be empty on entry, as a new file is created from
// m_table.
bool CDataBaseDialog::ObtainFile() {
  // A pick from a file that cannot be read has been told so; one is located or created instead,
  // and the remembered one stays remembered until then.
  const bool pickFromNothing = IsPickMode() && !DatabaseFileReadable(theApp.m_databaseFilePath);
  if (!theApp.m_databaseFilePath.IsEmpty() && !pickFromNothing) {
    const CString path = theApp.m_databaseFilePath;
    const DatabaseReadResult r = ReadDatabaseFile(m_kind.kind, path, m_unitSystem, m_table);
    if (r.status != DatabaseReadStatus::OtherKind) {
      if (r.status != DatabaseReadStatus::Ok) {
        ReportReadFailure(r, path);
        // A file that no longer exists may be written anew; anything else in its place is left alone.
        m_fileRefused = !(r.status == DatabaseReadStatus::CannotOpen && !platform::PathExists(path));
      }
      return true;
    }
    // The remembered file belongs to the other material: as with no file, one of this kind is
    // located or created, and the remembered one stays remembered until then.
    ReportReadFailure(r, path);
    m_table.entries.clear();
  }
  // The loop repeats only after a located file of the other kind; every other path returns.
  for (;;) {
    CDatabaseProblem problem;
    problem.DoModal();
    if (problem.m_choice == DATABASE_LOCATE) {
      CFileDialog open(TRUE, m_kind.initialName, m_kind.initialName, OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, kFilter);
      open.m_ofn.lpstrInitialDir = theApp.m_startupDirectory;
      if (open.DoModal() != IDOK) return false;
      const CString path = open.GetPathName();
      const DatabaseReadResult r = ReadDatabaseFile(m_kind.kind, path, m_unitSystem, m_table);
      if (r.status == DatabaseReadStatus::OtherKind) {
        // No table of this kind is tied to a file of the other: the choice is offered again.
        ReportReadFailure(r, path);
        m_table.entries.clear();
        continue;
      }
      // The path is remembered even when the read failed, so the dialog shows which file it was
      // and OnSave can name it in its refusal.
      theApp.m_databaseFilePath = path;
      if (r.status != DatabaseReadStatus::Ok) {
        ReportReadFailure(r, path);
        m_fileRefused = true;
      }
      return true;
    }
    if (problem.m_choice == DATABASE_CREATE) {
      CFileDialog save(FALSE, m_kind.initialName, m_kind.initialName, OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY, kFilter);
      save.m_ofn.lpstrInitialDir = theApp.m_startupDirectory;
      if (save.DoModal() != IDOK) return false;
      const CString path = save.GetPathName();
      int error = 0;
      if (!CreateDatabaseFile(path, m_kind.kind, m_unitSystem, m_table, &error)) {
        AfxMessageBox(platform::WithWriteFailure(CString("The database file could not be created:\n") + path, error),
                      MB_ICONEXCLAMATION);
        return false;
      }
      theApp.m_databaseFilePath = path;
      return true;
    }
    return false;
  }
}

void CDataBaseDialog::SetUpGrid() {
  SetUpTypeGridHeader(m_grid, IsPickMode() ? m_kind.nameHeaderPick : m_kind.nameHeaderEdit, m_kind.header,
                      m_unitSystem == UNITS_ENGLISH);
  m_grid.SetMaxCols(7);
  m_grid.SetMaxRows(10);
  if (IsPickMode())
    m_grid.SetAlternatingRowColors(RGB(220, 220, 220), kBlack, RGB(255, 255, 255), kBlack);
  else
    m_grid.SetAlternatingRowColors(RGB(164, 209, 255), kBlack, RGB(217, 236, 255), kBlack);
}

// Grid rows and columns count from 1 and the arrays from 0: entry 0 goes to row 1, its value[0] to
// column 2 and its value[5] to column 7. SetRow and SetCol choose the cell that the calls after
// them act on.
void CDataBaseDialog::FillRows() {
  const int count = static_cast<int>(m_table.entries.size());
  for (int i = 0; i < count; ++i) {
    const DatabaseEntry& e = m_table.entries[i];
    m_grid.SetRow(i + 1);
    m_grid.SetCol(1);
    m_grid.SetCellHAlign(GRID_HALIGN_LEFT);
    m_grid.SetValue(e.name);
    for (long c = 2; c <= 7; ++c) {
      m_grid.SetCol(c);
      m_grid.SetCellHAlign(GRID_HALIGN_RIGHT);
      m_grid.SetValue(CString::Formatted(m_kind.formats[c - 2], e.value[c - 2]));
    }
  }
}

BOOL CDataBaseDialog::OnInitDialog() {
  COmvikDialog::OnInitDialog();
  // Must precede ObtainFile, which hands the unit system to the file reader.
  m_unitSystem = theApp.m_unitSystem;
  m_pickType = 0;
  const CString prefix(m_kind.targetPrefix);
  // A pick target is the prefix plus one digit from 1 to 5: "Metallic3" has 9 characters against a
  // prefix of 8, so m_pickType becomes 3. "DataBase", an empty target or "Metallic7" leaves 0,
  // which is edit mode.
  if (m_target.GetLength() == prefix.GetLength() + 1 && m_target.Left(prefix.GetLength()) == prefix) {
    const wchar_t digit = m_target[prefix.GetLength()];
    if (digit >= L'1' && digit <= L'5') m_pickType = digit - L'0';
  }
  // Before a file is read the table is empty, every number 1.0.
  m_table.entries.clear();
  if (!ObtainFile()) {
    EndDialog(IDOK);
    return TRUE;
  }
  m_entryCount = static_cast<int>(m_table.entries.size());
  SetUpGrid();
  const bool pick = IsPickMode();
  auto show = [this](int id, bool on) {
    if (CWnd* w = GetDlgItem(id)) w->ShowWindow(on ? SW_SHOW : SW_HIDE);
  };
  show(IDOK, !pick);
  show(IDC_PICK_OK, pick);
  show(IDC_EDIT_HINT, !pick);
  show(IDC_MENU_HINT, pick);
  show(IDC_PICK_PICTURE, pick);
  show(IDC_PICK_HINT, pick);  // empty otherwise, it would paint its background over the edit hint
  m_pickHint = pick ? CString("Click on numeral to replace data of\n") + m_kind.targetPrefix + " Type #" +
                          CString::Formatted("%d", m_pickType)
                    : CString();
  FillRows();
  const long lastRow = pick ? m_entryCount : 100;
  m_grid.SetBlockMode(TRUE);
  m_grid.SetCol(1);
  m_grid.SetRow(1);
  m_grid.SetCol2(7);
  m_grid.SetRow2(pick ? 100 : lastRow);
  m_grid.SetBlockOption97(pick ? TRUE : FALSE);
  if (lastRow >= 1) {
    m_grid.SetRow2(lastRow);
    m_grid.SetBlockOption12(TRUE);
    m_grid.SetBlockOption64(TRUE);
  }
  m_grid.SetBlockMode(FALSE);
  m_grid.SetUsedRowCount(pick ? m_entryCount : 100);
  m_fileText = theApp.m_databaseFilePath;
  // A refused file is not kept as the last database, the one CDatabaseProblem shows when it asks
  // for a file.
  if (!m_fileRefused) theApp.m_lastDatabaseFile = theApp.m_databaseFilePath;
  UpdateData(FALSE);
  return TRUE;
}

void CDataBaseDialog::OnGridEdit(long col, long row) {
  if (IsPickMode()) return;
  m_grid.SetCol(col);
  m_grid.SetRow(row);
  // A typed line looks like the lines read from the file: the name on the left, each number in
  // its column's format, where that format shows the very number typed.
  m_grid.SetCellHAlign(col == 1 ? GRID_HALIGN_LEFT : GRID_HALIGN_RIGHT);
  if (col >= 2 && col <= 7) {
    m_grid.SetCellDecimals(2);
    double typed = 0, shown = 0;
    const CString text = m_grid.GetValue();
    // Text that is no number is left as typed. With "%.2f", 2.5 becomes 2.50 because both parse to
    // the same number, but 2.125 would turn into a rounded figure that parses differently, so the
    // cell keeps 2.125.
    const CString formatted = ParseDoubleText(text, &typed) ? CString::Formatted(m_kind.formats[col - 2], typed) : text;
    if (formatted != text && ParseDoubleText(formatted, &shown) && shown == typed) m_grid.SetValue(formatted);
  }
  m_entryCount = static_cast<int>(m_grid.GetDataRowCount());
}

// In edit mode a click on a row number deletes that line, and a click on another column changes
// nothing. In pick mode a click only records the row and refreshes m_table from the grid; OnPick
// does the writing.
void CDataBaseDialog::OnGridClick(long col, long row) {
  if (!IsPickMode()) {
    if (col == GRID_ROW_NUMBER_COL && row >= 0) {
      m_grid.DeleteRows(row, 1);
      m_entryCount = static_cast<int>(m_grid.GetDataRowCount());
    }
    return;
  }
  m_selectedRow = static_cast<int>(row);
  TakeTableFromGrid();
}

void CDataBaseDialog::TakeTableFromGrid() {
  // A negative count would turn into a huge size in the cast below, hence the lower bound.
  const int count = CutInto(m_entryCount, 0, DATABASE_MAX_ENTRIES);
  // The lines are gathered apart and moved in at the end, so only the entries are replaced and
  // m_table.version stays.
  std::vector<DatabaseEntry> entries(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    m_grid.SetRow(i + 1);
    m_grid.SetCol(1);
    entries[i].name = m_grid.GetValue();
    for (long c = 2; c <= 7; ++c) {
      m_grid.SetCol(c);
      // The numbers come from the cell text, so they carry the digits the grid was given: 1.234
      // filled in with "%.2f" comes back as 1.23.
      entries[i].value[c - 2] = ParseCellFloat(m_grid.GetValue());
    }
  }
  m_table.entries = std::move(entries);
}

void CDataBaseDialog::OnOK() {
  // "SAVE and Exit" is the default button of edit mode only.
  if (!IsPickMode()) OnSave();
}

// Each failed step reports itself and returns with the dialog still open, so the typed lines stay
// for correction. The limits of the Kind are checked first, then what the file can store, and the
// dialog closes only after a successful write.
void CDataBaseDialog::OnSave() {
  UpdateData(TRUE);
  TakeTableFromGrid();
  if (m_fileRefused) {
    AfxMessageBox(CString("The database file ") + theApp.m_databaseFilePath +
                      " was not read in full, so it is not overwritten.\nUse Cancel to leave.",
                  MB_ICONEXCLAMATION);
    return;
  }
  for (size_t i = 0; i < m_table.entries.size(); ++i)
    if (!CheckEntry(m_table.entries[i], static_cast<int>(i) + 1)) return;
  const DatabaseTableCheck check = CheckDatabaseTable(m_kind.kind, m_table, m_unitSystem);
  if (check.fault != DatabaseTableFault::None) {
    const CString line = CString::Formatted("%d", check.entry + 1);
    CString text;
    if (check.fault == DatabaseTableFault::NameTooLong)
      text = "\nThe name of data line #" + line + " is longer than 38 characters.\nPlease shorten it.";
    else if (check.fault == DatabaseTableFault::NameNotStorable)
      text = "\nThe name of data line #" + line + " holds characters the database file cannot store.\nPlease correct.";
    else
      text = "\nA value of data line #" + line + " is too large for the database file.\nPlease correct.";
    AfxMessageBox(text, MB_ICONEXCLAMATION);
    return;
  }
  int error = 0;
  if (!WriteDatabaseFile(theApp.m_databaseFilePath, m_kind.kind, m_table, m_unitSystem, &error)) {
    AfxMessageBox(platform::WithWriteFailure(CString("The database file could not be written:\n") + theApp.m_databaseFilePath +
                                                 "\nThe file was not changed.",
                                             error),
                  MB_ICONEXCLAMATION);
    return;
  }
  EndDialog(IDOK);
}

void CDataBaseDialog::OnPick() {
  if (!IsPickMode()) return;
  MarkProjectModified();
  if (m_selectedRow == -1) {
    ShowPolicing([](CPolicing& b) { b.SetError2002(); });
    return;
  }
  // Grid row 1 is entry 0. The bounds test keeps a click outside the filled lines from indexing
  // past the vector.
  const int index = m_selectedRow - 1;
  if (index >= 0 && index < static_cast<int>(m_table.entries.size()))
    WriteType(m_table.entries[static_cast<size_t>(index)], m_pickType);
  EndDialog(IDOK);
}

// The table holds values in display units, and dividing by each column's factor turns them into
// the units that are stored. Types count from 1 to 5 here, while StoreReinfType is given 0 to 4.
void CDataBaseDialog::WriteType(const DatabaseEntry& e, int type) {
  double stored[6];
  for (int c = 0; c < 6; ++c) stored[c] = e.value[c] / DatabaseDisplayFactor(m_kind.kind, c, m_unitSystem);
  StoreReinfType(*m_kind.material, type - 1, e.name, stored);
}

// value[0] to value[4] are compared with the Kind's minimum at the same index, and the message
// setter at that index reports the line. A geosynthetic creep factor of 0.9 in value[3] is below
// 1, so SetError2014 is shown and later faults wait for the next save.
bool CDataBaseDialog::CheckEntry(const DatabaseEntry& e, int line) {
  for (int c = 0; c < 5; ++c) {
    if (e.value[c] < m_kind.minimum[c]) {
      const auto set = m_kind.belowMinimum[c];
      ShowPolicing([set, line](CPolicing& b) { (b.*set)(line); });
      return false;
    }
  }
  if (e.value[5] > 1 || e.value[5] <= 0) {
    ShowPolicing([line](CPolicing& b) { b.SetError2016(line); });
    return false;
  }
  return true;
}
