/*
 * Keeps a grid's texts and the remembered full-precision numbers behind them in step, for a list
 * of points with one row each. Writing first selects a cell and then records text and number
 * together; reading goes through the same records. Sorting and deleting therefore have to pass
 * through here, since changing the grid alone would leave numbers attached to the wrong rows.
 */
#include "input/PointTable.h"

#include <utility>

void PointTable::SetUp(const Layout& layout) {
  m_grid.SetColHeaderRows(layout.headerRows);
  // Each column's header rows are merged into one cell, so WriteHeaders needs to write only the
  // top one.
  for (long c = 0; c <= 2; ++c) m_grid.AddCellSpan(c, GRID_HEADER_ROW, 1, layout.headerRows);
  WriteHeaders(layout);
  m_grid.SetColWidth(1, 8.0);
  m_grid.SetColWidth(2, 8.0);
  m_grid.SetMaxCols(2);
  m_grid.SetMaxRows(layout.rows);
  SelectEveryCellAsNumber(m_grid, 2);
  m_grid.SetAlternatingRowColors(RGB(164, 209, 255), RGB(0, 0, 0), RGB(217, 236, 255), RGB(0, 0, 0));
  m_grid.SetBlockMode(FALSE);
}

void PointTable::WriteHeaders(const Layout& layout) {
  const CString* texts[3] = {&layout.rowNumberHeader, &layout.xHeader, &layout.yHeader};
  for (long c = 0; c <= 2; ++c) {
    if (texts[c]->IsEmpty()) continue;
    m_grid.SetCol(c);
    m_grid.SetRow(GRID_HEADER_ROW);
    m_grid.SetText(*texts[c]);
  }
}

// Also leaves the cell selected. The writes that follow name no position and go to the current
// cell, so this call must come before them.
void PointTable::AlignRight(long col, long row) {
  m_grid.SetCol(col);
  m_grid.SetRow(row);
  m_grid.SetCellHAlign(GRID_HALIGN_RIGHT);
}

void PointTable::WritePoint(int index, double x, double y, double factor) {
  const long row = index + 1;
  AlignRight(1, row);
  // The number is kept in stored units next to the text: with a factor of 2, a shown 20 is
  // remembered as 10.
  m_cells.Write(m_grid, CString::Formatted("%.2f", x), x, x / factor);
  AlignRight(2, row);
  m_cells.Write(m_grid, CString::Formatted("%.2f", y), y, y / factor);
}

void PointTable::WritePoints(const double* xs, const double* ys, int count, double factor) {
  // Only the remembered numbers are dropped; texts in rows beyond the count stay until ClearRows
  // empties them.
  m_cells.Clear();
  for (int i = 0; i < count; ++i) WritePoint(i, xs[i], ys[i], factor);
}

void PointTable::WriteStoredPoints(const double* xs, const double* ys, int count, double factor) {
  m_cells.Clear();
  for (int i = 0; i < count; ++i) {
    const long row = i + 1;
    AlignRight(1, row);
    // The original value is remembered as it came, because multiplying and dividing again could
    // change its last digits.
    m_cells.Write(m_grid, CString::Formatted("%.2f", xs[i] * factor), xs[i] * factor, xs[i]);
    AlignRight(2, row);
    m_cells.Write(m_grid, CString::Formatted("%.2f", ys[i] * factor), ys[i] * factor, ys[i]);
  }
}

void PointTable::WritePointTexts(int index, const CString& x, const CString& y) {
  const long row = index + 1;
  AlignRight(1, row);
  m_cells.WriteText(m_grid, x);
  AlignRight(2, row);
  m_cells.WriteText(m_grid, y);
}

void PointTable::ClearRows(int first, int last) {
  for (long row = first; row <= last; ++row) {
    for (long col = 1; col <= 2; ++col) {
      m_grid.SetCol(col);
      m_grid.SetRow(row);
      m_cells.WriteText(m_grid, CString());
    }
  }
}

void PointTable::ReadPoints(double* xs, double* ys, int count) const {
  for (int i = 0; i < count; ++i) {
    xs[i] = m_cells.Shown(m_grid, 1, i + 1);
    ys[i] = m_cells.Shown(m_grid, 2, i + 1);
  }
}

void PointTable::ReadStoredPoints(double* xs, double* ys, int count, double factor) const {
  for (int i = 0; i < count; ++i) {
    xs[i] = m_cells.Stored(m_grid, 1, i + 1, factor);
    ys[i] = m_cells.Stored(m_grid, 2, i + 1, factor);
  }
}

void PointTable::SortByX(int count) {
  if (count < 2) return;
  // Both columns move together, so each Y stays with its X.
  m_cells.SortByFirstColumn(m_grid, count, 2);
}

void PointTable::CellEdited(long col, long row) {
  AlignRight(col, row);
  m_cells.Edited(col, row);
}

bool PointTable::ClickDeletesRow(long col, long row) {
  if (col != GRID_ROW_NUMBER_COL || row < 1) return false;
  DeleteRow(row);
  return true;
}

void PointTable::DeleteRow(long row) {
  // The records move up only if the grid really removed the row.
  if (m_grid.DeleteRows(row, 1)) m_cells.RowDeleted(row);
}

// Finds where a row ends up after a change. The point is recognised by its two shown texts, and
// among identical rows by its rank, so the change must keep identical rows in their order. The
// result is 0 if the point is gone.
long PointTable::FollowRow(long row, const std::function<void()>& change) {
  const auto shown = [this](long r) { return std::make_pair(m_grid.DisplayText(1, r), m_grid.DisplayText(2, r)); };
  const auto point = shown(row);
  int before = 0;
  for (long r = 1; r < row; ++r)
    if (shown(r) == point) ++before;
  change();
  const long rows = DataRows();
  // If one identical row stood above, the first match lowers the counter from 1 to 0 and the
  // second is returned. Rows that differ leave the counter alone.
  for (long r = 1; r <= rows; ++r)
    if (shown(r) == point && before-- == 0) return r;
  return 0;
}
