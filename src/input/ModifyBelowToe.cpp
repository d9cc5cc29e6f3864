/*
 * Edits the table of layers below the toe in a grid and writes it to the project at OK. Opening
 * converts the project's values to display units and gives m_cells both the shown and the stored
 * number of each cell. Edits and row deletions go through m_cells as well, so that its record
 * keeps matching the grid rows. At OK the rows are read into the member arrays, Check judges
 * those, and only then are the stored values fetched from m_cells. The grid works with rows from
 * 1, the arrays with indexes from 0.
 */
#include "input/ModifyBelowToe.h"

#include <cmath>

#include "DialogInput.h"
#include "shell/QuestionStrengthFrontEnd.h"
#include "input/InputDialogCommon.h"
#include "app/ReinforcementLayout.h"

namespace {
constexpr int IDC_GRID = 1027;
constexpr int IDC_COUNT = 1332;
constexpr int IDC_QUESTION = 1213;
constexpr int kColumns = 6;

// Columns 4 and 5, the type and the percentage, are whole numbers; the others show two decimals.
int DecimalsOf(long col) { return (col == 4 || col == 5) ? 0 : 2; }
}  // namespace

// Only type #1 starts out as applicable. Check refuses types #2 to #5 unless their entry in
// m_typeApplicable has been set to 1.
CModifyBelowToe::CModifyBelowToe(CWnd* parent)
    : COmvikDialog(IDD, parent, Look{"Input of Layers Below Toe Elevation", "Modify_Below_Toe.htm"}),
      m_layerCount(theApp.m_numBelowToeLayers), m_typeApplicable{1, 0, 0, 0, 0}, m_depth{},
      m_frontX{}, m_length{}, m_type{}, m_frontPercent{}, m_rearPullout{}, m_lengthFactor(1.0),
      m_lineLoadFactor(1.0) {
  m_grid.OnCellEdited([this](long c, long r) { OnGridEdit(c, r); });
  m_grid.OnCellClicked([this](long c, long r) { OnGridClick(c, r); });
  OnCommandId(IDC_QUESTION, [] {
    CQuestionStrengthFrontEnd note;
    note.DoModal();
  });
}

void CModifyBelowToe::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_GRID, m_grid);
  DDX_Text(dx, IDC_COUNT, m_layerCount);
}

// Writes array slot i into grid row `row`. The numbers with units go in together with their
// project value, which lets OnOK return an untouched cell without the loss from two-decimal
// rounding; type and percentage have no unit and go in as plain text.
void CModifyBelowToe::WriteRow(int row, int i) {
  const CString texts[kColumns] = {CString::Formatted("%.2f", m_depth[i]),  CString::Formatted("%.2f", m_frontX[i]),
                                   CString::Formatted("%.2f", m_length[i]), CString::Formatted("%d", m_type[i]),
                                   CString::Formatted("%d", m_frontPercent[i]),
                                   CString::Formatted("%.2f", m_rearPullout[i])};
  const double shown[kColumns] = {m_depth[i], m_frontX[i], m_length[i], 0, 0, m_rearPullout[i]};
  const double stored[kColumns] = {theApp.m_belowToeDepth[i], theApp.m_belowToeFrontX[i], theApp.m_belowToeLength[i],
                                   0, 0, theApp.m_belowToeRearPullout[i]};
  m_grid.SetRow(row);
  for (long c = 1; c <= kColumns; ++c) {
    m_grid.SetCol(c);
    m_grid.SetCellDecimals(DecimalsOf(c));
    if (c == 4 || c == 5) m_cells.WriteText(m_grid, texts[c - 1]);
    else m_cells.Write(m_grid, texts[c - 1], shown[c - 1], stored[c - 1]);
  }
}

BOOL CModifyBelowToe::OnInitDialog() {
  COmvikDialog::OnInitDialog();
  m_question.AutoLoad(IDC_QUESTION, this);
  m_tooltip.Create(this);
  m_tooltip.AddTool(GetDlgItem(IDC_QUESTION), CaptionByTextMode("Strength at fron-end"));
  m_tooltip.Activate(TRUE);
  const DisplayFactors& f = m_units;
  m_lengthFactor = f.length;
  m_lineLoadFactor = f.lineLoad;
  // A project without such layers still opens with one row, filled from the first slot.
  m_layerCount = CutInto(m_layerCount, 1, MAX_BELOW_TOE_LAYERS);

  const bool english = f.english;
  m_grid.SetColHeaderRows(5);
  m_grid.AddCellSpan(0, GRID_HEADER_ROW, 1, 5);
  // These headers span four of the five header rows and leave the fifth for the unit. Columns 4
  // and 5 have no unit, so their headers span all five.
  for (long c : {1L, 2L, 3L, 6L}) m_grid.AddCellSpan(c, GRID_HEADER_ROW, 1, 4);
  m_grid.AddCellSpan(4, GRID_HEADER_ROW, 1, 5);
  m_grid.AddCellSpan(5, GRID_HEADER_ROW, 1, 5);
  const char* headers[kColumns] = {"Vertical\nDistance\nfrom Toe", "\nX at\nFront-End", "Length", "Type #",
                                   "% of T-avilable at Front-End (<\u2013 that side)",
                                   "Pullout Resistance at Back-End, Tr-o (that side \u2013>)"};
  const char* length = english ? "[ ft ]" : "[ m ]";
  const char* units[kColumns] = {length, length, length, "", "", english ? "[ lb/ft.]" : "[ kN/m.]"};
  const double widths[kColumns] = {8, 8, 8, 6, 9, 10};
  for (long c = 1; c <= kColumns; ++c) {
    m_grid.SetCol(c);
    m_grid.SetRow(GRID_HEADER_ROW);
    m_grid.SetText(headers[c - 1]);
    if (*units[c - 1]) {
      m_grid.SetRow(GRID_HEADER_ROW + 4);
      m_grid.SetText(units[c - 1]);
    }
    m_grid.SetColWidth(c, widths[c - 1]);
  }
  m_grid.SetMaxCols(kColumns);
  m_grid.SetMaxRows(10);
  // Sets two decimals for the whole grid; the row loops below then put columns 4 and 5 back to
  // none.
  SelectEveryCellAsNumber(m_grid, 2);
  m_grid.SetCellHAlign(GRID_HALIGN_RIGHT);
  m_grid.SetBlockMode(FALSE);
  m_grid.SetAlternatingRowColors(RGB(164, 209, 255), RGB(0, 0, 0), RGB(217, 236, 255), RGB(0, 0, 0));

  for (int i = 0; i < m_layerCount; ++i) {
    m_depth[i] = theApp.m_belowToeDepth[i] * m_lengthFactor;
    m_frontX[i] = theApp.m_belowToeFrontX[i] * m_lengthFactor;
    m_length[i] = theApp.m_belowToeLength[i] * m_lengthFactor;
    m_type[i] = theApp.m_belowToeType[i];
    m_frontPercent[i] = theApp.m_belowToeFrontPercent[i];
    m_rearPullout[i] = theApp.m_belowToeRearPullout[i] * m_lineLoadFactor;
    WriteRow(i + 1, i);
  }
  // The empty rows need their formats too, because a new layer is typed into one of them.
  for (int r = m_layerCount + 1; r <= MAX_BELOW_TOE_LAYERS; ++r) {
    m_grid.SetRow(r);
    for (long c = 1; c <= kColumns; ++c) {
      m_grid.SetCol(c);
      m_grid.SetCellDecimals(DecimalsOf(c));
    }
  }
  UpdateData(FALSE);
  return TRUE;
}

void CModifyBelowToe::OnGridEdit(long col, long row) {
  UpdateDataQuietly(*this);
  m_grid.SetCol(col);
  m_grid.SetRow(row);
  m_grid.SetCellHAlign(GRID_HALIGN_RIGHT);
  // Has to come before the sort: `row` is where the cell was edited, and sorting may move that
  // layer to another row.
  m_cells.Edited(col, row);
  // Counting the rows that hold data makes a layer typed below the table part of it, without a
  // separate command to add one.
  m_layerCount = static_cast<int>(m_grid.GetDataRowCount());
  m_cells.SortByFirstColumn(m_grid, m_layerCount, kColumns);
  // The sort works on the same grid, so the cell is selected again before its format is set.
  m_grid.SetCol(col);
  m_grid.SetRow(row);
  m_grid.SetCellDecimals(DecimalsOf(col));
  UpdateData(FALSE);
}

void CModifyBelowToe::OnGridClick(long col, long row) {
  UpdateDataQuietly(*this);
  // Only a click on a row numeral deletes; the header's negative rows are left alone.
  if (col != GRID_ROW_NUMBER_COL || row < 0) return;
  // The record in m_cells drops the row only if the grid did, otherwise the stored values would
  // belong to the wrong layers.
  if (m_grid.DeleteRows(row, 1)) m_cells.RowDeleted(row);
  m_layerCount = static_cast<int>(m_grid.GetDataRowCount());
  UpdateData(FALSE);
}

void CModifyBelowToe::ReadRows(int n) {
  for (int i = 0; i < n; ++i) {
    const long row = i + 1;
    // GridCellInt is given only a column and relies on this row selection, whereas Shown is told
    // the row.
    m_grid.SetRow(row);
    m_depth[i] = m_cells.Shown(m_grid, 1, row);
    m_frontX[i] = m_cells.Shown(m_grid, 2, row);
    m_length[i] = m_cells.Shown(m_grid, 3, row);
    m_type[i] = GridCellInt(m_grid, 4);
    m_frontPercent[i] = GridCellInt(m_grid, 5);
    m_rearPullout[i] = m_cells.Shown(m_grid, 6, row);
    m_grid.SetCol(6);
  }
}

// Reports one problem at a time and returns false. Type, percentage and pullout are judged row by
// row first, then equal depths, then zero lengths, so a zero length in row 1 is reported only
// after a wrong type in row 5 has been corrected.
bool CModifyBelowToe::Check(int n) {
  int zeros = 0, lastZero = 0;
  for (int i = 0; i < n; ++i) {
    const int row = i + 1;
    // Only noted here and reported after the loop, with the number of such rows and the last of
    // them. Lengths below 0.001 in display units, negative ones included, count as zero.
    if (m_length[i] < 0.001) {
      ++zeros;
      lastZero = row;
    }
    const int type = m_type[i];
    if (type < 1 || type > 5) {
      ShowPolicing([&](CPolicing& b) { b.SetError1183(row, 0); });
      return false;
    }
    // Type #1 passes without a look at its flag.
    if (type >= 2 && m_typeApplicable[type - 1] != 1) {
      ShowPolicing([&](CPolicing& b) {
        if (type == 2) b.SetError1191(row, 0);
        else if (type == 3) b.SetError1192(row, 0);
        else if (type == 4) b.SetError1193(row, 0);
        else b.SetError1194(row, 0);
      });
      return false;
    }
    if (m_frontPercent[i] < 0 || m_frontPercent[i] > 100) {
      ShowPolicing([&](CPolicing& b) { b.SetError1184(row, 0); });
      return false;
    }
    if (m_rearPullout[i] < 0) {
      ShowPolicing([](CPolicing& b) { b.SetError1176(); });
      return false;
    }
  }
  int samePair = 0;
  // Comparing neighbours is enough because OnGridEdit keeps the rows sorted by depth. The last
  // equal pair wins: depths 1.00, 1.50, 1.50 give samePair 2, the upper row of the pair.
  for (int i = 0; i + 1 < n; ++i)
    if (std::fabs(m_depth[i + 1] - m_depth[i]) < 0.001) samePair = i + 1;
  if (samePair > 0) {
    ShowPolicing([&](CPolicing& b) { b.SetError1181(samePair, 1); });
    return false;
  }
  if (zeros >= 1) {
    ShowPolicing([&](CPolicing& b) { b.SetError1182(lastZero, zeros); });
    return false;
  }
  // For an empty table the loops above do nothing, and it is refused here.
  if (n < 1 || n > MAX_BELOW_TOE_LAYERS) {
    ShowPolicing([](CPolicing& b) { b.SetError1189(); });
    return false;
  }
  return true;
}

void CModifyBelowToe::OnOK() {
  // A refused field has been reported and keeps the focus.
  if (!UpdateData(TRUE)) return;
  // The count comes from its own field, just read by UpdateData. It is capped so that no row past
  // the table's limit is read; a negative count reads nothing and is left for Check to refuse.
  const int n = m_layerCount > MAX_BELOW_TOE_LAYERS ? MAX_BELOW_TOE_LAYERS : m_layerCount;
  ReadRows(n < 0 ? 0 : n);
  const int focus = FocusId();
  // RETURN in the grid or in the count field only moves the focus to the other one. The table is
  // checked and saved only when the OK button has the focus.
  if (focus == IDC_GRID) {
    GotoDlgCtrlId(IDC_COUNT);
    return;
  }
  if (focus == IDC_COUNT) {
    GotoDlgCtrlId(IDC_GRID);
    return;
  }
  if (focus != IDOK) return;
  if (!Check(n)) return;
  // The grid holds what ReadRows just read: an untouched number goes back as the project had it.
  for (int i = 0; i < n; ++i) {
    const long row = i + 1;
    theApp.m_belowToeDepth[i] = m_cells.Stored(m_grid, 1, row, m_lengthFactor);
    theApp.m_belowToeFrontX[i] = m_cells.Stored(m_grid, 2, row, m_lengthFactor);
    theApp.m_belowToeLength[i] = m_cells.Stored(m_grid, 3, row, m_lengthFactor);
    theApp.m_belowToeType[i] = m_type[i];
    theApp.m_belowToeFrontPercent[i] = m_frontPercent[i];
    theApp.m_belowToeRearPullout[i] = m_cells.Stored(m_grid, 6, row, m_lineLoadFactor);
  }
  // Slots after the table get the valid type 1; their other values stay as they were, and the
  // count written next marks where the table ends.
  for (int i = n; i < MAX_BELOW_TOE_LAYERS; ++i) theApp.m_belowToeType[i] = 1;
  theApp.m_numBelowToeLayers = n;
  EndDialog(IDOK);
}
