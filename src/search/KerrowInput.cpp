/*
 * Shows the layers' X1, X2 and N in a grid and keeps the member arrays in step with it.
 * OnInitDialog writes the arrays into the cells through m_cells; each edit marks its cell there,
 * and OnGridEdit then reads the three input columns back into the arrays, so these are up to date
 * before OK is pressed. The foundation's values travel through UpdateData instead. OnCancel does
 * not undo edits in the arrays, so the opener has to look at m_confirmed before taking them.
 */
#include "search/KerrowInput.h"

#include <algorithm>
#include <cmath>

#include "App.h"
#include "app/ProjectDocument.h"
#include "input/InputDialogCommon.h"
#include "search/DirectslideCommon.h"

namespace {

using namespace directslide_ids;
constexpr int kGrid = 1080, kSetAll = 1082, kAllN = 1083;
constexpr COLORREF kReference = RGB(200, 200, 200);
}  // namespace

CKerrowInput::CKerrowInput(CWnd* parent)
    : COmvikDialog(IDD, parent, Look{"Tabulated change of  X1,  X2  and  N", "Kerrow_Input.htm", INPUT_DIALOG_GREY}),
      m_numRows(1),
      m_elevation{},
      m_startX{},
      m_endX{},
      m_x1{},
      m_x2{},
      m_segments{},
      m_foundationX1(0),
      m_foundationX2(0),
      m_foundationSegments(1),
      m_defaultSegments(5),
      m_confirmed(0) {
  OnCommandId(IDOK, [this] { OnOkClicked(); });
  OnCommandId(kSetAll, [this] { OnSetAllSegments(); });
  // The cell is marked as edited before the rows are read back: Shown returns the written value of
  // an unmarked cell, so the opposite order would miss the edit.
  m_grid.OnCellEdited([this](long col, long row) {
    m_cells.Edited(col, row);
    OnGridEdit();
  });
}

// Keeps each row index inside the arrays of 101 entries: a count of 150 gives 100 rows, a count of
// -3 gives none.
int CKerrowInput::Rows() const { return std::clamp(m_numRows, 0, 100); }

void CKerrowInput::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, kGrid, m_grid);
  DDX_Text(dx, kX1, m_foundationX1);
  DDX_Text(dx, kX2, m_foundationX2);
  DDX_Text(dx, kN, m_foundationSegments);
  DDX_Text(dx, kAllN, m_defaultSegments);
}

BOOL CKerrowInput::OnInitDialog() {
  COmvikDialog::OnInitDialog();
  // Has to precede the headers and cells, which depend on m_isEnglish and m_lengthFactor.
  m_units.SetMembersButUnitWeight(*this);

  CFpspread1& g = m_grid;
  g.SetColHeaderRows(5);
  g.AddCellSpan(0, GRID_HEADER_ROW, 1, 5);
  g.AddCellSpan(1, GRID_HEADER_ROW, 3, 1);
  for (long c = 1; c <= 3; ++c) g.AddCellSpan(c, GRID_HEADER_ROW + 1, 1, 3);
  g.AddCellSpan(4, GRID_HEADER_ROW, 1, 4);
  g.AddCellSpan(5, GRID_HEADER_ROW, 1, 4);
  g.AddCellSpan(6, GRID_HEADER_ROW, 1, 5);
  auto header = [&g](long col, long row, const CString& text) {
    g.SetCol(col);
    g.SetRow(row);
    g.SetText(text);
  };
  header(0, GRID_HEADER_ROW, "Layer No.");
  g.SetOption373(3);
  header(1, GRID_HEADER_ROW, "R E I N F O R C E M E N T");
  header(1, GRID_HEADER_ROW + 1, "Elevation");
  header(2, GRID_HEADER_ROW + 1, "Staring X Coord.");
  header(3, GRID_HEADER_ROW + 1, "Ending X Coord.");
  header(4, GRID_HEADER_ROW, "From X1");
  header(5, GRID_HEADER_ROW, "To X2");
  header(6, GRID_HEADER_ROW, "Divided into N Segments");
  for (long c = 1; c <= 5; ++c) header(c, GRID_HEADER_ROW + 4, m_isEnglish ? "[ ft ]" : "[ m ]");
  for (long c = 1; c <= 3; ++c) g.SetColWidth(c, 9.0);
  for (long c = 4; c <= 6; ++c) g.SetColWidth(c, 10.0);
  g.SetMaxCols(6);
  g.SetMaxRows(10);
  g.SetBlockMode(TRUE);
  g.SetAlternatingRowColors(RGB(164, 209, 255), RGB(0, 0, 0), RGB(217, 236, 255), RGB(0, 0, 0));

  const double lf = m_lengthFactor;
  for (int j = 0; j < Rows(); ++j) {
    // Both corners of the block are set to the same cell. Block mode is on here, and a Row2 or
    // Col2 left from the previous cell would spread the setting over its neighbours.
    auto cell = [&g, j](long col) {
      g.SetRow(j + 1);
      g.SetRow2(j + 1);
      g.SetCol(col);
      g.SetCol2(col);
      g.SetCellHAlign(GRID_HALIGN_CENTER);
    };
    const double reference[3] = {m_elevation[j], m_startX[j], m_endX[j]};
    for (long c = 1; c <= 3; ++c) {
      cell(c);
      // Metres become display units here: an elevation of 3 m is shown as 3.00, or as 9.84 in
      // feet.
      m_cells.WriteText(g, CString::Formatted("%.2f", reference[c - 1] * lf));
      g.SetBackColor(kReference);
    }
    // X1, X2 and N are number cells: a text that is no number is refused where it is typed.
    auto number = [&g, &cell](long col, long decimals) {
      cell(col);
      g.SetCellType(GRID_CELL_TYPE_NUMBER);
      g.SetCellDecimals(decimals);
    };
    number(4, 2);
    // The text has two decimals, but the full value is recorded with it, so an untouched 12.3456
    // is not read back as 12.35.
    m_cells.Write(g, CString::Formatted("%.2f", m_x1[j]), m_x1[j], m_x1[j]);
    number(5, 2);
    m_cells.Write(g, CString::Formatted("%.2f", m_x2[j]), m_x2[j], m_x2[j]);
    number(6, 0);
    m_cells.Write(g, CString::Formatted("%d", m_segments[j]), m_segments[j], m_segments[j]);
  }
  // The reference columns are for reading only.
  g.SetRow(1);
  g.SetCol(1);
  g.SetRow2(Rows());
  g.SetCol2(3);
  g.SetBlockOption12(TRUE);
  g.SetBlockOption64(TRUE);
  g.SetBlockOption97(TRUE);
  g.SetBlockMode(FALSE);
  g.SetUsedRowCount(Rows());

  UpdateData(FALSE);
  return TRUE;
}

void CKerrowInput::OnGridEdit() {
  for (int r = 1; r <= Rows(); ++r) {
    m_x1[r - 1] = m_cells.Shown(m_grid, 4, r);
    m_x2[r - 1] = m_cells.Shown(m_grid, 5, r);
    const double n = std::trunc(m_cells.Shown(m_grid, 6, r));
    // The limits come before the cast because converting a double outside the range of int is
    // undefined. A typed 4.9 gives 4.
    m_segments[r - 1] = static_cast<int>(std::clamp(n, -1e9, 1e9));
  }
}

void CKerrowInput::OnSetAllSegments() {
  // Reads the default N and also any foundation values just typed; without this, the
  // UpdateData(FALSE) at the end would overwrite them with the old members.
  if (!UpdateData(TRUE)) return;
  for (int j = 0; j < Rows(); ++j) {
    m_segments[j] = m_defaultSegments;
    m_grid.SetRow(j + 1);
    m_grid.SetRow2(j + 1);
    m_grid.SetCol(6);
    m_grid.SetCol2(6);
    m_grid.SetCellHAlign(GRID_HALIGN_CENTER);
    m_cells.Write(m_grid, CString::Formatted("%d", m_defaultSegments), m_defaultSegments, m_defaultSegments);
  }
  m_foundationSegments = m_defaultSegments;
  UpdateData(FALSE);
}

void CKerrowInput::OnOkClicked() {
  const bool read = UpdateData(TRUE) != FALSE;
  MarkProjectModified();
  // Enter in a field also sends IDOK, so the dialog closes only when the focus is on the OK button
  // itself.
  if (!read || FocusId() != IDOK) return;
  m_confirmed = 1;
  CDialog::OnOK();
}

void CKerrowInput::OnCancel() {
  m_confirmed = 0;
  CDialog::OnCancel();
}
