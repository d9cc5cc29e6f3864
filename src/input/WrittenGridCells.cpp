/*
 * Keeps the map of remembered values in step with the grid. Write adds an entry, WriteText and
 * Edited drop one, and RowDeleted and SortByFirstColumn rebuild the map under the new row numbers.
 * Shown and Stored ask Unchanged first and parse the cell's text when it returns null.
 */
#include "input/WrittenGridCells.h"

#include <vector>

#include "app/ReinforcementLayout.h"

int GridCellInt(CFpspread1& grid, long col) {
  grid.SetCol(col);
  return ParseCellInt(grid.GetValue());
}

void WrittenGridCells::Write(CFpspread1& grid, const CString& text, double shown, double stored) {
  grid.SetValue(text);
  // The key is the grid's active cell, so the caller has to set column and row before writing.
  m_cells[{grid.GetCol(), grid.GetRow()}] = Entry{text, shown, stored};
}

void WrittenGridCells::WriteText(CFpspread1& grid, const CString& text) {
  grid.SetValue(text);
  m_cells.erase({grid.GetCol(), grid.GetRow()});
}

// Needed besides the text comparison: a user who retypes 3.14 over a remembered 3.14159 shown as
// 3.14 means 3.14.
void WrittenGridCells::Edited(long col, long row) { m_cells.erase({col, row}); }

const WrittenGridCells::Entry* WrittenGridCells::Unchanged(const CFpspread1& grid, long col, long row) const {
  const auto it = m_cells.find({col, row});
  if (it == m_cells.end() || grid.CellText(col, row) != it->second.text) return nullptr;
  return &it->second;
}

double WrittenGridCells::Shown(const CFpspread1& grid, long col, long row) const {
  if (const Entry* e = Unchanged(grid, col, row)) return e->shown;
  return ParseCellDouble(grid.CellText(col, row));
}

double WrittenGridCells::Stored(const CFpspread1& grid, long col, long row, double factor) const {
  if (const Entry* e = Unchanged(grid, col, row)) return e->stored;
  return ParseCellDouble(grid.CellText(col, row)) / factor;
}

void WrittenGridCells::RowDeleted(long row) {
  std::map<Key, Entry> moved;
  for (const auto& [key, entry] : m_cells) {
    // Entries of the deleted row match neither branch and are dropped.
    if (key.second < row) moved[key] = entry;
    else if (key.second > row) moved[{key.first, key.second - 1}] = entry;
  }
  m_cells = std::move(moved);
}

void WrittenGridCells::SortByFirstColumn(CFpspread1& grid, long rows, long lastCol) {
  grid.SetSortKey(1, 1);
  grid.SetSortKeyOrder(1, GRID_SORT_ASCENDING);
  const std::vector<long> from = grid.SortBlockRows(1, 1, lastCol, rows);
  std::map<Key, Entry> moved;
  for (const auto& [key, entry] : m_cells)
    if (key.second < 1 || key.second > rows || key.first > lastCol) moved[key] = entry;
  for (size_t i = 0; i < from.size(); ++i)
    for (long c = 1; c <= lastCol; ++c) {
      // from[i] is the former row of what now stands in row 1 + i: if from starts with 3, the
      // entries of row 3 move to row 1.
      const auto it = m_cells.find({c, from[i]});
      if (it != m_cells.end()) moved[{c, 1 + static_cast<long>(i)}] = it->second;
    }
  // With an empty result the map stays as it was, since moved lacks the block's entries.
  if (!from.empty()) m_cells = std::move(moved);
}
