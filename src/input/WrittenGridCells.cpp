#include "input/WrittenGridCells.h"

#include "app/ReinforcementLayout.h"

int GridCellInt(CFpspread1& grid, long col) {
  grid.SetCol(col);
  return ParseCellInt(grid.GetValue());
}

void WrittenGridCells::Write(CFpspread1& grid, const CString& text, double shown, double stored) {
  grid.SetValue(text);
  m_cells[{grid.GetCol(), grid.GetRow()}] = Entry{text, shown, stored};
}

void WrittenGridCells::WriteText(CFpspread1& grid, const CString& text) {
  grid.SetValue(text);
  m_cells.erase({grid.GetCol(), grid.GetRow()});
}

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
    if (key.second < row) moved[key] = entry;
    else if (key.second > row) moved[{key.first, key.second - 1}] = entry;
  }
  m_cells = std::move(moved);
}

std::vector<std::vector<CString>> WrittenGridCells::RowTexts(const CFpspread1& grid, long first, long last,
                                                             long lastCol) {
  std::vector<std::vector<CString>> rows;
  for (long r = first; r <= last; ++r) {
    std::vector<CString> texts;
    for (long c = 1; c <= lastCol; ++c) texts.push_back(grid.CellText(c, r));
    rows.push_back(std::move(texts));
  }
  return rows;
}

void WrittenGridCells::Rematch(const CFpspread1& grid, long first, long last, long lastCol,
                               const std::vector<std::vector<CString>>& before) {
  const std::vector<std::vector<CString>> after = RowTexts(grid, first, last, lastCol);
  std::vector<bool> taken(before.size(), false);
  std::map<Key, Entry> moved;
  for (const auto& [key, entry] : m_cells)
    if (key.second < first || key.second > last || key.first > lastCol) moved[key] = entry;
  for (size_t to = 0; to < after.size(); ++to) {
    for (size_t from = 0; from < before.size(); ++from) {
      if (taken[from] || before[from] != after[to]) continue;
      taken[from] = true;
      const long fromRow = first + static_cast<long>(from);
      const long toRow = first + static_cast<long>(to);
      for (long c = 1; c <= lastCol; ++c) {
        const auto it = m_cells.find({c, fromRow});
        if (it != m_cells.end()) moved[{c, toRow}] = it->second;
      }
      break;
    }
  }
  m_cells = std::move(moved);
}
