/*
 * Keeps up to five reinforcement types in two parallel working copies, display units for the grid
 * and project units for storage, and moves them between the project, the grid and the layer table
 * dialog. Opening loads the project's types into the copies and the rows. Grid edits and row
 * deletions read the rows back into the copies, while a database pick goes through the project's
 * slot and is then reloaded. OK reads the rows once more, finishes every check that can refuse,
 * and only then writes types and layout to the project. The type count always means the first rows
 * of the grid, and the defined flags tell which types a layer may use.
 */
#include "input/ReinfMultiTypeDialog.h"

#include "app/InputRanges.h"
#include "app/ProjectDocument.h"
#include "input/ReinforcementIds.h"
#include "res/ControlIds.h"
#include "input/SeeManualComplex.h"
#include "input/SeeManualSimple.h"

using namespace reinforcement_ids;

// m_withinHeight starts at 1, so that a Cancel before the first OK shows no height message.
CReinfMultiTypeDialog::CReinfMultiTypeDialog(UINT templateId, const Look& look, const ReinfMaterial& material,
                                             CWnd* parent)
    : CReinfTypeDialog(templateId, look, material, parent), m_layerCount(theApp.m_numReinfTableRows),
      m_belowToe(theApp.m_hasLayersBelowToe), m_typeValue{}, m_typeStored{}, m_typeCount(1), m_typeDefined{}, m_withinHeight(1), m_undefinedType(0) {
  m_grid.OnCellEdited([this](long c, long r) { OnGridEdit(c, r); });
  m_grid.OnCellClicked([this](long c, long r) { OnGridClick(c, r); });
  OnCommandId(kDefault, [this] { DefaultTypes(); });
  OnCommandId(IDC_LAYER_TABLE, [this] { OnLayerTable(); });
  for (int k = 0; k < 5; ++k) OnCommandId(kDatabaseIds[k], [this, k] { OnDatabasePick(k); });
}

void CReinfMultiTypeDialog::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_GRID, m_grid);
  DDX_Text(dx, IDC_LAYER_COUNT, m_layerCount);
  DDX_Radio(dx, IDC_RADIO_BELOW_NO, m_belowToe);
}

BOOL CReinfMultiTypeDialog::OnInitDialog() {
  COmvikDialog::OnInitDialog();
  for (int k = 0; k < 5; ++k) m_databaseButtons[k].AutoLoad(kDatabaseIds[k], this);
  // Types #2 to #5 without a name are not counted (type #1 always is).
  m_typeCount = 5;
  // The count is used as a prefix: the first m_typeCount slots are loaded below and the remaining
  // ones are reset to an empty name and values of 1.
  for (int k = 1; k < 5; ++k) {
    CString name;
    double values[6];
    LoadReinfType(m_material, k, name, values);
    if (IsUnusedTypeName(name)) --m_typeCount;
  }
  SetUpTypeGrid();
  for (int k = 0; k < 5; ++k) {
    if (k < m_typeCount) {
      double stored[6];
      LoadReinfType(m_material, k, m_typeName[k], stored);
      SetType(k, stored);
      m_typeName[k] = ShownTypeName(m_typeName[k]);
      WriteRow(k, false);
      m_typeDefined[k] = 1;
    } else {
      ClearReinfType(m_material, k, CString());
      m_typeName[k].Empty();
      for (double& v : m_typeValue[k]) v = 1.0;
      for (double& v : m_typeStored[k]) v = 1.0;
      EmptyRow(k);
      m_typeDefined[k] = 0;
    }
  }
  UpdateData(FALSE);
  return TRUE;
}

// Both copies are set together from the project number. Keeping the original beside the converted
// value spares an untouched number the loss of a conversion and back.
void CReinfMultiTypeDialog::SetType(int k, const double stored[6]) {
  for (int i = 0; i < 6; ++i) {
    m_typeStored[k][i] = stored[i];
    m_typeValue[k][i] = stored[i] * ValueFactor(i);
  }
}

// Slot k is grid row k + 1 and value i is column i + 2, so column 4 shows m_typeValue[k][2]. A
// slot without a name gets blank cells after a pick or DEFAULT, but its numbers stay in the
// working copies.
void CReinfMultiTypeDialog::WriteRow(int k, bool afterPick) {
  m_grid.SetRow(k + 1);
  m_grid.SetCol(1);
  m_cells.WriteText(m_grid, m_typeName[k]);
  for (long c = 2; c <= 7; ++c) {
    m_grid.SetCol(c);
    const double shown = m_typeValue[k][c - 2];
    if (m_typeName[k].IsEmpty() && afterPick) m_cells.WriteText(m_grid, CString());
    else m_cells.Write(m_grid, CString::Formatted(RowFormat(c, afterPick), shown), shown, m_typeStored[k][c - 2]);
  }
}

void CReinfMultiTypeDialog::EmptyRow(int k) {
  m_grid.SetRow(k + 1);
  for (long c = 1; c <= 7; ++c) {
    m_grid.SetCol(c);
    m_cells.WriteText(m_grid, CString());
  }
}

// The grid is the source here: names and both number copies are overwritten from the cells, and
// each row read becomes a defined type. Rows from count on keep what they had, so callers must
// treat them separately.
void CReinfMultiTypeDialog::ReadRows(int count) {
  for (int k = 0; k < count && k < 5; ++k) {
    m_grid.SetRow(k + 1);
    m_grid.SetCol(1);
    m_typeName[k] = m_grid.GetValue();
    for (long c = 2; c <= 7; ++c) {
      m_grid.SetCol(c);
      m_typeValue[k][c - 2] = m_cells.Shown(m_grid, c, k + 1);
      m_typeStored[k][c - 2] = m_cells.Stored(m_grid, c, k + 1, ValueFactor(static_cast<int>(c) - 2));
    }
    m_typeDefined[k] = 1;
  }
}

void CReinfMultiTypeDialog::OnGridEdit(long col, long row) {
  // The edit is recorded first because ReadRows, at the end of this method, asks m_cells for the
  // stored number of the same cell.
  m_cells.Edited(col, row);
  if (col >= 2 && col <= 7) {
    m_grid.SetCol(col);
    m_grid.SetRow(row);
    m_grid.SetCellType(GRID_CELL_TYPE_NUMBER);
    m_grid.SetCellDecimals(EditedDecimals(col));
  }
  m_typeCount = CutInto(static_cast<int>(m_grid.GetDataRowCount()), 0, 5);
  ReadRows(m_typeCount);
}

// Types are referred to by row number, and deleting a row moves the later ones up by one. Hence
// the test is >= and not ==: with a layer on type 3, deleting row 2 is refused because type 3
// would become type 2, whereas deleting row 4 is allowed. Layers below the toe count only while
// their radio is set to yes.
bool CReinfMultiTypeDialog::RefuseTypeDeletion(int row) {
  if (row < 1 || row > m_typeCount) return false;  // an empty row moves no type
  bool used = false;
  const int layers = CutInto(m_layerCount, 0, MAX_REINF_LAYERS);
  for (int i = 0; i < layers; ++i)
    if (theApp.m_reinfTableType[i] >= row) used = true;
  if (m_belowToe == 1) {
    const int below = CutInto(theApp.m_numBelowToeLayers, 0, MAX_BELOW_TOE_LAYERS);
    for (int i = 0; i < below; ++i)
      if (theApp.m_belowToeType[i] >= row) used = true;
  }
  if (!used) return false;
  AfxMessageBox(CString::Formatted("\nType #%d cannot be deleted: reinforcement layers use it or a type listed after "
                                   "it, and they would be given another type.\nChange the layers first (\"Modify "
                                   "configuration\").",
                                   row),
                MB_ICONEXCLAMATION);
  return true;
}

void CReinfMultiTypeDialog::OnGridClick(long col, long row) {
  if (col != GRID_ROW_NUMBER_COL || row < 0) return;
  // RefuseTypeDeletion looks at m_layerCount and m_belowToe, so the fields must be read before it
  // is called.
  UpdateData(TRUE);
  if (RefuseTypeDeletion(static_cast<int>(row))) return;
  // The numbers kept by m_cells follow the grid only when the row was really deleted; ReadRows
  // then finds each stored number beside its own row.
  if (m_grid.DeleteRows(row, 1)) m_cells.RowDeleted(row);
  m_typeCount = CutInto(static_cast<int>(m_grid.GetDataRowCount()), 0, 5);
  ReadRows(m_typeCount);
  for (int k = m_typeCount; k < 5; ++k) {
    m_typeName[k].Empty();
    m_typeDefined[k] = 0;
  }
}

void CReinfMultiTypeDialog::OnLayerTable() {
  UpdateData(TRUE);
  if (m_typeCount == 0) {
    ShowPolicing([](CPolicing& b) { b.SetError1186(); });
    return;
  }
  // The strengths handed to the view come from m_typeStored, which must match the grid first.
  ReadRows(m_typeCount);
  const bool simplified = theApp.m_geometryMode == GEOMETRY_SIMPLIFIED;
  auto hand = [this, simplified](CSeeManualDialog& view) {
    view.m_belowToeEnabled = m_belowToe;
    for (int k = 0; k < 5; ++k) {
      view.m_typeDefined[k] = m_typeDefined[k];
      // An undefined type still needs a number for the view: 1 with the simplified geometry, 0
      // with the others.
      view.m_typeStrength[k] = m_typeDefined[k] ? TypeStrength(k) : (simplified ? 1.0 : 0.0);
    }
    if (view.DoModal() == IDOK) m_layerCount = CutInto(view.m_layerCount, 1, MAX_REINF_LAYERS);
    // After Cancel the stored table is unchanged, and so is n.
  };
  if (simplified) {
    CSeeManualSimple view;
    hand(view);
  } else {
    CSeeManualComplex view;
    hand(view);
  }
  UpdateData(FALSE);
}

// Only slot k is fetched from the project; the other rows come from the working copies. All five
// are then rounded for display and their project values derived from the rounded numbers, so that
// what is stored agrees with what is shown.
void CReinfMultiTypeDialog::ReloadAfterPick(int k) {
  double stored[6];
  LoadReinfType(m_material, k, m_typeName[k], stored);
  SetType(k, stored);
  m_typeCount = 0;
  for (int t = 0; t < 5; ++t) {
    for (int i = 0; i < 6; ++i) {
      m_typeValue[t][i] = ReloadRounded(m_typeValue[t][i]);
      m_typeStored[t][i] = m_typeValue[t][i] / ValueFactor(i);
    }
    WriteRow(t, true);
    m_typeDefined[t] = 1;
    if (!m_typeName[t].IsEmpty()) ++m_typeCount;
  }
}

void CReinfMultiTypeDialog::OnOK() {
  UpdateData(TRUE);
  MarkProjectModified();
  m_undefinedType = 0;
  // Enter in another field also arrives here, since it triggers the default button; the dialog
  // goes on only when OK itself has the focus.
  if (FocusId() != IDOK) return;

  // 1 to 3: the layer table.
  m_layerCount = CutInto(m_layerCount, 1, MAX_REINF_LAYERS);
  const int n = m_layerCount;
  m_withinHeight = 1;
  // Elevations and slope height are both in project units here; the height is converted only for
  // the message. The result outlives this call because OnCancel reads it.
  if (theApp.m_geometryMode == GEOMETRY_SIMPLIFIED)
    for (int i = 0; i < n; ++i)
      if (theApp.m_reinfTableElevation[i] > theApp.m_slopeHeight) m_withinHeight = 0;
  int zeros = 0;
  for (int i = 0; i < n; ++i)
    if (input_rule::TableLayerTooShort(theApp.m_reinfTableLength[i])) ++zeros;
  if (!m_withinHeight) {
    const double height = theApp.m_slopeHeight * m_units.length;
    ShowPolicing([height](CPolicing& b) { b.SetError1170(height); });
    GotoDlgCtrlId(IDC_LAYER_TABLE);
    return;
  }
  if (zeros >= 1) {
    ShowPolicing([zeros](CPolicing& b) { b.SetError1180ZeroLength(zeros); });
    return;
  }
  // 5 and 7, checked before anything is written so that a refused OK changes nothing.
  ReadRows(m_typeCount);
  bool zeroStrength = false;
  for (int k = 0; k < m_typeCount; ++k) {
    if (m_typeName[k].GetLength() > MAX_TYPE_NAME_CHARS) {
      AfxMessageBox(CString::Formatted("\nThe designated name of type #%d is longer than %d characters.\nPlease "
                                       "shorten it.",
                                       k + 1, MAX_TYPE_NAME_CHARS),
                    MB_ICONEXCLAMATION);
      return;
    }
    if (const int rule = m_material.multiTypeRule(m_typeValue[k])) {
      ShowReinfTypeError(m_material, rule, m_typeName[k]);
      return;
    }
    // A first value of 0.01 or less that passes the rule does not refuse the OK; it only reaches
    // RemindAtOk at the end.
    if (m_typeValue[k][0] <= 0.01) zeroStrength = true;
  }
  // Flags beyond the count may still be set from earlier steps. With two types, a layer on type 3
  // finds m_typeDefined[2] at 0 and the OK is refused.
  for (int k = m_typeCount; k < 5; ++k) m_typeDefined[k] = 0;
  for (int i = 0; i < n; ++i) {
    const int type = theApp.m_reinfTableType[i];
    if (type < 1 || type > 5 || !m_typeDefined[type - 1]) m_undefinedType = 1;
  }
  if (m_undefinedType) {
    ShowPolicing([](CPolicing& b) { b.SetError1171(); });
    return;
  }

  // No check returns after this point, so the project receives either all of the following or
  // nothing.
  theApp.m_hasLayersBelowToe = m_belowToe;
  // 5, 6: the types.
  for (int k = 0; k < m_typeCount; ++k) StoreReinfType(m_material, k, m_typeName[k], m_typeStored[k]);
  // An unused slot is counted as unused again at the next opening, whatever name it keeps.
  for (int k = m_typeCount; k < 5; ++k) ClearReinfType(m_material, k, m_material.unusedNameAfterOk);
  // 4, 8: the computed layout from the table and the layers' types (checked above to be defined).
  StoreMultiTypeLayout(theApp, n, m_typeCount, m_typeName);
  // 9, 10.
  RemindAtOk(zeroStrength);
  CDialog::OnOK();
}

// The message depends on the last OK attempt, and the dialog closes in either case.
void CReinfMultiTypeDialog::OnCancel() {
  if (!m_withinHeight) {
    const double height = theApp.m_slopeHeight * m_units.length;
    ShowPolicing([height](CPolicing& b) { b.SetError1170(height); });
  }
  EndDialog(IDCANCEL);
}

// Changes the working copies and the grid only; the project keeps its types until OK. Rows 2 to 5
// look empty although their copies hold 100 and five ones in display units.
void CReinfMultiTypeDialog::DefaultTypes() {
  m_typeName[0] = m_material.defaultName;
  SetType(0, m_material.defaultValue);
  for (int k = 1; k < 5; ++k) {
    m_typeName[k].Empty();
    m_typeValue[k][0] = 100.0;
    for (int i = 1; i < 6; ++i) m_typeValue[k][i] = 1.0;
    for (int i = 0; i < 6; ++i) m_typeStored[k][i] = m_typeValue[k][i] / ValueFactor(i);
  }
  m_typeCount = 1;
  m_typeDefined[0] = 1;
  for (int k = 1; k < 5; ++k) m_typeDefined[k] = 0;
  WriteRow(0, true);
  for (int k = 1; k < 5; ++k) EmptyRow(k);
  UpdateData(FALSE);
}

// The strength is computed in project units and converted once at the end, so the material's
// formula needs no display factors.
double CReinfMultiTypeDialog::TypeStrength(int k) const {
  return ReinfTypeStrength(m_material, m_typeStored[k]) * m_units.lineLoad;
}

void CReinfMultiTypeDialog::OnDatabasePick(int k) {
  if (PickReinfTypeFromDatabase(m_material, k)) ReloadAfterPick(k);
}
