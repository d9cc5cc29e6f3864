/*
 * Edits the names and coverage ratios of the Top-Down geosynthetic types in a two-column grid.
 * Opening fills the grid from the project; each edit or row deletion recounts the rows and calls
 * ReadRows, which copies the grid into the member arrays. OK reads the rows once more, checks the
 * ratios, then stores the arrays in the project and refreshes the type data of its layers.
 */
#include "input/ReinfTypes_Up_Down.h"

#include "app/ProjectDocument.h"
#include "input/InputDialogCommon.h"
#include "app/ReinforcementLayout.h"

namespace {
constexpr double kLeastCoverageRatio = 0.05;
}  // namespace

CReinfTypes_Up_Down::CReinfTypes_Up_Down(CWnd* parent)
    : COmvikDialog(IDD, parent, Look{"Reinforcement types Top Down Method", nullptr}),
      m_typeCount(1), m_coverageRatio{}, m_typeDefined{} {
  m_grid.OnCellEdited([this](long c, long r) { OnGridEdit(c, r); });
  m_grid.OnCellClicked([this](long c, long r) { OnGridClick(c, r); });
}

void CReinfTypes_Up_Down::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_GRID, m_grid);
}

BOOL CReinfTypes_Up_Down::OnInitDialog() {
  COmvikDialog::OnInitDialog();
  // The table runs to the last defined type, so a type after a blank one is kept.
  m_typeCount = 1;
  // Type 1 counts as defined even without a name, so the table opens with at least one row in use.
  m_typeDefined[0] = 1;
  for (int k = 1; k < MAX_REINF_TYPES; ++k) {
    m_typeDefined[k] = IsUnusedTypeName(theApp.m_geoTypeName[k]) ? 0 : 1;
    // This is the position of the last defined type, not the number of defined ones: with types 1
    // and 3 named, the count is 3 and the flags are 1, 0, 1.
    if (m_typeDefined[k]) m_typeCount = k + 1;
  }
  m_grid.SetColHeaderRows(3);
  for (long c = 0; c <= 2; ++c) m_grid.AddCellSpan(c, GRID_HEADER_ROW, 1, 3);
  const char* headers[2] = {"Geosynthetic Designated\nName", "Coverage Ratio,\nRc"};
  for (long c = 1; c <= 2; ++c) {
    m_grid.SetCol(c);
    m_grid.SetRow(GRID_HEADER_ROW);
    m_grid.SetText(headers[c - 1]);
  }
  m_grid.SetColWidth(1, 22.0);
  m_grid.SetColWidth(2, 12.0);
  m_grid.SetMaxCols(2);
  m_grid.SetMaxRows(MAX_REINF_TYPES);
  m_grid.SetBlockMode(TRUE);
  m_grid.SetAlternatingRowColors(RGB(164, 209, 255), RGB(0, 0, 0), RGB(217, 236, 255), RGB(0, 0, 0));
  m_grid.SetBlockMode(FALSE);
  for (int t = 1; t <= MAX_REINF_TYPES; ++t) {
    const bool used = t <= m_typeCount;
    if (!used) {
      // This resets the project itself, not a copy, so it holds even when the dialog is cancelled.
      theApp.m_geoTypeName[t - 1].Empty();
      theApp.m_geoCoverageRatio[t - 1] = 1.0;
    }
    m_grid.SetRow(t);
    m_grid.SetRow2(t);
    m_grid.SetCol(1);
    m_grid.SetCol2(1);
    m_grid.SetCellType(GRID_CELL_TYPE_TEXT);
    m_grid.SetCellHAlign(GRID_HALIGN_CENTER);
    if (used) m_cells.WriteText(m_grid, ShownTypeName(theApp.m_geoTypeName[t - 1]));
    m_grid.SetCol(2);
    m_grid.SetCol2(2);
    m_grid.SetCellType(GRID_CELL_TYPE_NUMBER);
    m_grid.SetCellDecimals(2);
    m_grid.SetCellHAlign(GRID_HALIGN_CENTER);
    const double rc = theApp.m_geoCoverageRatio[t - 1];
    // The cell shows two decimals while the full ratio is kept beside it: 0.333 appears as 0.33,
    // and an untouched cell still gives back 0.333.
    if (used) m_cells.Write(m_grid, CString::Formatted("%.2f", rc), rc, rc);
  }
  ReadRows();
  UpdateData(FALSE);
  return TRUE;
}

double CReinfTypes_Up_Down::RowRatio(long row) const { return m_cells.Stored(m_grid, 2, row, 1.0); }

void CReinfTypes_Up_Down::ReadRows() {
  for (int k = 0; k < MAX_REINF_TYPES; ++k) {
    const long row = k + 1;
    if (k < m_typeCount) {
      m_grid.SetRow(row);
      m_grid.SetCol(1);
      m_typeName[k] = m_grid.GetValue().Left(MAX_TYPE_NAME_CHARS);
      m_coverageRatio[k] = RowRatio(row);
      // The exception for the first type applies only inside the count; with a count of 0 it is
      // undefined too.
      m_typeDefined[k] = k == 0 || !IsUnusedTypeName(m_typeName[k]) ? 1 : 0;
    } else {
      m_typeName[k].Empty();
      m_coverageRatio[k] = 1.0;
      m_typeDefined[k] = 0;
    }
  }
}

void CReinfTypes_Up_Down::OnGridEdit(long col, long row) {
  m_grid.SetCol(col);
  m_grid.SetRow(row);
  m_grid.SetCellHAlign(GRID_HALIGN_CENTER);
  if (col != 1) m_grid.SetCellDecimals(2);
  m_cells.Edited(col, row);
  m_grid.GetDataColCount();
  m_typeCount = CutInto(static_cast<int>(m_grid.GetDataRowCount()), 0, MAX_REINF_TYPES);
  ReadRows();
  // ReadRows moves the grid's current cell, so the edited cell is selected again before it is
  // aligned.
  m_grid.SetCol(col);
  m_grid.SetRow(row);
  m_grid.SetCellHAlign(GRID_HALIGN_CENTER);
}

void CReinfTypes_Up_Down::OnGridClick(long col, long row) {
  // Only a click on the row number deletes. The cell record is told only of a deletion that
  // succeeded, so that its rows stay in step with the grid.
  if (col == GRID_ROW_NUMBER_COL && row >= 0 && m_grid.DeleteRows(row, 1)) m_cells.RowDeleted(row);
  m_typeCount = CutInto(static_cast<int>(m_grid.GetDataRowCount()), 0, MAX_REINF_TYPES);
  ReadRows();
}

void CReinfTypes_Up_Down::OnOK() {
  MarkProjectModified();
  // When OK arrives while the focus is on another control, the dialog stays open and nothing is
  // stored.
  if (FocusId() != IDOK) return;
  ReadRows();
  // Every ratio is checked before anything is written.
  for (int k = 0; k < m_typeCount; ++k) {
    if (m_coverageRatio[k] < kLeastCoverageRatio) {
      const CString name = m_typeName[k];
      ShowPolicing([&name](CPolicing& box) { box.SetError11791(6, name); });
      return;
    }
  }
  // All slots are written, not just those in use: ReadRows left an empty name and a ratio of 1.0
  // beyond the count, which clears removed types from the project.
  for (int k = 0; k < MAX_REINF_TYPES; ++k) {
    theApp.m_geoTypeName[k] = m_typeName[k];
    theApp.m_geoCoverageRatio[k] = m_coverageRatio[k];
  }
  const int layers = CutInto(theApp.m_numReinfLayers, 0, MAX_REINF_LAYERS);
  for (int i = 0; i < layers; ++i) {
    const int type = theApp.m_reinfTableType[i];
    theApp.m_reinfTypeNumber[i] = type;
    // Layer types are numbered from 1: type 3 takes the name at index 2 and gets type index 2
    // below. A number outside the range gives an empty name.
    theApp.m_reinfTypeName[i] = type >= 1 && type <= MAX_REINF_TYPES ? theApp.m_geoTypeName[type - 1] : CString();
  }
  for (int i = 0; i < layers; ++i) theApp.m_reinfTypeIndex[i] = theApp.m_reinfTableType[i] - 1;
  theApp.m_numReinfTypes = m_typeCount;
  EndDialog(IDOK);
}
