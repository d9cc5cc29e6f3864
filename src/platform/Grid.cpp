#include "Grid.h"

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <sstream>

#include "Files.h"
#include "GridPrint.h"

namespace {

constexpr COLORREF kHeaderBack = RGB(228, 228, 228);

// The default handler is the initial value (not set from another file's static initialiser),
// so it is there from the first print and a handler the program sets always wins.
GridPrintHandler& PrintHandler() {
  static GridPrintHandler h = PrintGridSheet;
  return h;
}

bool IsBlankText(const CString& s) {
  for (wchar_t c : s.wstr())
    if (c != L' ' && c != L'\t') return false;
  return true;
}

CString Trimmed(const CString& s) {
  CString t(s);
  t.Trim();
  return t;
}

template <class T>
void Overlay(std::optional<T>& dst, const std::optional<T>& src) {
  if (src) dst = src;
}

// The program composes paths with "\" separators; on this system they are "/".
CString SystemPath(const CString& path) {
  CString p(path);
  p.Replace(CString("\\"), CString("/"));
  return p;
}

// -1, 0 or 1 as a sorts before, with or after b. Empty texts go last in either order.
int CompareForSort(const CString& a, const CString& b, bool descending) {
  bool ea = IsBlankText(a), eb = IsBlankText(b);
  if (ea || eb) return ea == eb ? 0 : (ea ? 1 : -1);
  double x = 0, y = 0;
  bool na = ParseDoubleText(a, &x), nb = ParseDoubleText(b, &y);
  int c;
  if (na && nb) c = x < y ? -1 : (x > y ? 1 : 0);
  else if (na) c = -1;
  else if (nb) c = 1;
  else {
    int k = a.wstr().compare(b.wstr());
    c = k < 0 ? -1 : (k > 0 ? 1 : 0);
  }
  return descending ? -c : c;
}

// Escapes a text for one line of the working file.
std::string EscapeLine(const CString& s) {
  std::string out;
  for (char ch : s.Utf8()) {
    switch (ch) {
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default: out += ch;
    }
  }
  return out;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Print codes and handler

std::vector<GridPrintLine> ExpandGridPrintCodes(const CString& text, const CString& date, const CString& time) {
  std::vector<GridPrintLine> lines;
  GridPrintLine cur;
  const std::wstring& s = text.wstr();
  auto at = [&](size_t i, const wchar_t* code) { return s.compare(i, std::wcslen(code), code) == 0; };
  size_t i = 0;
  while (i < s.size()) {
    if (s[i] == L'/') {
      if (at(i, L"/c")) {
        cur.centred = true;
        i += 2;
        if (i < s.size() && s[i] == L'/') {
          cur.text += CString(s.substr(i));
          break;
        }
        continue;
      }
      if (at(i, L"/n")) {
        bool centred = cur.centred;
        lines.push_back(cur);
        cur = GridPrintLine();
        cur.centred = centred;
        i += 2;
        continue;
      }
      if (at(i, L"/date")) { cur.text += date; i += 5; continue; }
      if (at(i, L"/time")) { cur.text += time; i += 5; continue; }
    }
    cur.text += s[i];
    ++i;
  }
  lines.push_back(cur);
  return lines;
}

void SetGridPrintHandler(GridPrintHandler handler) { PrintHandler() = std::move(handler); }

CFpspread1* GridOf(const CDialog& dlg, int id) {
  ControlState* c = dlg.FindControl(id);
  return c ? dynamic_cast<CFpspread1*>(c->attached) : nullptr;
}

// ---------------------------------------------------------------------------------------------
// CFpspread1

CFpspread1::CFpspread1() = default;

CFpspread1::~CFpspread1() {
  if (m_view) m_view->ModelDestroyed();
}

void CFpspread1::Changed(unsigned what) {
  if (m_view) m_view->Refresh(what);
}

void CFpspread1::Raise(const CellHandler& handler, long col, long row) {
  if (!handler) return;
  CellHandler h = handler;  // the handler may register another one while it runs
  h(col, row);
}

void CFpspread1::SetCol(long col) { m_col = col; Changed(GRID_CHANGED_ACTIVE); }
void CFpspread1::SetRow(long row) { m_row = row; Changed(GRID_CHANGED_ACTIVE); }
void CFpspread1::SetCol2(long col) { m_col2 = col; }
void CFpspread1::SetRow2(long row) { m_row2 = row; }

bool CFpspread1::ValidCell(long col, long row) const {
  if (col < 0 || col > GRID_COL_LIMIT) return false;
  if (row >= 1 && row <= GRID_ROW_LIMIT) return true;
  return row >= GRID_HEADER_ROW && row < GRID_HEADER_ROW + GRID_HEADER_ROW_LIMIT;
}

CFpspread1::Cell* CFpspread1::FindCell(long col, long row) {
  auto it = m_cells.find({row, col});
  return it == m_cells.end() ? nullptr : &it->second;
}

const CFpspread1::Cell* CFpspread1::FindCell(long col, long row) const {
  auto it = m_cells.find({row, col});
  return it == m_cells.end() ? nullptr : &it->second;
}

// ---- layout

void CFpspread1::SetColHeaderRows(long count) {
  m_headerRows = std::clamp(count, 0L, GRID_HEADER_ROW_LIMIT);
  Changed(GRID_CHANGED_LAYOUT);
}

void CFpspread1::AddCellSpan(long col, long row, long numCols, long numRows) {
  if (numCols < 1 || numRows < 1 || !ValidCell(col, row)) return;
  GridSpan span{col, row, std::min(numCols, GRID_COL_LIMIT + 1 - col), numRows};
  // A span stays inside the header rows or inside the data rows.
  if (row < 0) span.rows = std::min(numRows, GRID_HEADER_ROW + GRID_HEADER_ROW_LIMIT - row);
  else span.rows = std::min(numRows, GRID_ROW_LIMIT + 1 - row);
  if (span.cols * span.rows == 1) return;
  for (const GridSpan& s : m_spans) {
    bool apart = span.col + span.cols <= s.col || s.col + s.cols <= span.col ||
                 span.row + span.rows <= s.row || s.row + s.rows <= span.row;
    if (!apart) return;
  }
  m_spans.push_back(span);
  Changed(GRID_CHANGED_LAYOUT);
}

void CFpspread1::SetColWidth(long col, double width) {
  if (col < 0 || col > GRID_COL_LIMIT || !(width >= 0)) return;
  m_widths[col] = std::min(width, 255.0);
  Changed(GRID_CHANGED_LAYOUT);
}

double CFpspread1::ColWidth(long col) const {
  auto it = m_widths.find(col);
  if (it != m_widths.end()) return it->second;
  return col == GRID_ROW_NUMBER_COL ? 5.0 : 8.0;
}

void CFpspread1::SetMaxCols(long count) {
  m_colCount = std::clamp(count, 0L, GRID_COL_LIMIT);
  Changed(GRID_CHANGED_LAYOUT);
}

void CFpspread1::SetOption67(long columnCount) { SetMaxCols(columnCount); }

void CFpspread1::SetMaxRows(long count) {
  m_rowSetting = std::clamp(count, 0L, GRID_ROW_LIMIT);
  Changed(GRID_CHANGED_LAYOUT);
}

void CFpspread1::SetUsedRowCount(long count) { SetMaxRows(count); }

long CFpspread1::RowCount() const { return std::max(m_rowSetting, GetDataRowCount()); }

// ---- looks

CFpspread1::Range CFpspread1::Target() const {
  Range r;
  if (m_blockMode) {
    r.allCols = m_col == GRID_ALL || m_col2 == GRID_ALL;
    r.allRows = m_row == GRID_ALL || m_row2 == GRID_ALL;
    r.c1 = std::min(m_col, m_col2); r.c2 = std::max(m_col, m_col2);
    r.r1 = std::min(m_row, m_row2); r.r2 = std::max(m_row, m_row2);
  } else {
    r.allCols = m_col == GRID_ALL;
    r.allRows = m_row == GRID_ALL;
    r.c1 = r.c2 = m_col;
    r.r1 = r.r2 = m_row;
  }
  return r;
}

void CFpspread1::ApplyFormat(const std::function<void(Format&)>& set, const std::function<void(Format&)>& clear) {
  Range t = Target();
  if (t.allRows) {
    long c1 = t.allCols ? 1 : std::max(t.c1, 1L), c2 = t.allCols ? GRID_COL_LIMIT : std::min(t.c2, GRID_COL_LIMIT);
    if (t.allCols) {
      set(m_sheetFormat);
      for (auto& [c, f] : m_colFormats) clear(f);
    } else {
      for (long c = c1; c <= c2; ++c) set(m_colFormats[c]);
    }
    // Settings made before for single cells of the reach give way.
    for (auto& [key, cell] : m_cells)
      if (key.first >= 1 && key.second >= c1 && key.second <= c2) clear(cell.format);
  } else {
    long r1 = std::max(t.r1, 1L), r2 = std::min(t.r2, GRID_ROW_LIMIT);
    long c1 = t.allCols ? 1 : std::max(t.c1, 1L);
    long c2 = t.allCols ? std::max(m_colCount, GetDataColCount()) : std::min(t.c2, GRID_COL_LIMIT);
    for (long r = r1; r <= r2; ++r)
      for (long c = c1; c <= c2; ++c) set(m_cells[{r, c}].format);
  }
  Changed(GRID_CHANGED_CELLS);
}

#define GRID_FORMAT_SETTER(Name, field, Type, expr)                                   \
  void CFpspread1::Name(Type v) {                                                     \
    auto value = expr;                                                                \
    ApplyFormat([&](Format& f) { f.field = value; }, [](Format& f) { f.field.reset(); }); \
  }

GRID_FORMAT_SETTER(SetCellType, type, long, v)
GRID_FORMAT_SETTER(SetCellDecimals, decimals, long, std::clamp(v, 0L, 15L))
GRID_FORMAT_SETTER(SetCellHAlign, halign, long, v)
GRID_FORMAT_SETTER(SetBackColor, back, COLORREF, v)
GRID_FORMAT_SETTER(SetForeColor, fore, COLORREF, v)
GRID_FORMAT_SETTER(SetBlockOption12, option12, BOOL, v != FALSE)
GRID_FORMAT_SETTER(SetBlockOption64, option64, BOOL, v != FALSE)
GRID_FORMAT_SETTER(SetBlockOption97, locked, BOOL, v != FALSE)
GRID_FORMAT_SETTER(SetOption402, option402, long, v)
GRID_FORMAT_SETTER(SetPictureOption137, pictureOption, long, v)
#undef GRID_FORMAT_SETTER

void CFpspread1::SetCellPicture(const CBitmap& picture) {
  Range t = Target();
  long r1 = t.allRows ? 1 : std::max(t.r1, 1L), r2 = t.allRows ? RowCount() : std::min(t.r2, GRID_ROW_LIMIT);
  long c1 = t.allCols ? 1 : std::max(t.c1, 1L), c2 = t.allCols ? m_colCount : std::min(t.c2, GRID_COL_LIMIT);
  for (long r = r1; r <= r2; ++r) {
    for (long c = c1; c <= c2; ++c) {
      Cell& cell = m_cells[{r, c}];
      cell.picture = picture.m_image;
      cell.pictureName = picture.m_name;
      cell.hasPicture = true;
    }
  }
  Changed(GRID_CHANGED_CELLS);
}

void CFpspread1::SetAlternatingRowColors(COLORREF back1, COLORREF fore1, COLORREF back2, COLORREF fore2) {
  m_alternating = true;
  m_altBack[0] = back1; m_altFore[0] = fore1;
  m_altBack[1] = back2; m_altFore[1] = fore2;
  Changed(GRID_CHANGED_CELLS);
}

long CFpspread1::SheetOption(int number) const {
  auto it = m_options.find(number);
  return it == m_options.end() ? 0 : it->second;
}

GridCellLook CFpspread1::Look(long col, long row) const {
  GridCellLook look;
  if (row < 1 || col <= GRID_ROW_NUMBER_COL) {
    look.header = row < 1;
    look.rowNumber = row >= 1;
    look.halign = GRID_HALIGN_CENTER;
    look.back = kHeaderBack;
    look.locked = true;
    return look;
  }
  Format f = m_sheetFormat;
  auto overlay = [&f](const Format& o) {
    Overlay(f.type, o.type); Overlay(f.decimals, o.decimals); Overlay(f.halign, o.halign);
    Overlay(f.option402, o.option402); Overlay(f.pictureOption, o.pictureOption);
    Overlay(f.back, o.back); Overlay(f.fore, o.fore);
    Overlay(f.option12, o.option12); Overlay(f.option64, o.option64); Overlay(f.locked, o.locked);
  };
  auto cf = m_colFormats.find(col);
  if (cf != m_colFormats.end()) overlay(cf->second);
  const Cell* cell = FindCell(col, row);
  if (cell) overlay(cell->format);
  int kind = static_cast<int>((row - 1) % 2);
  look.type = f.type.value_or(GRID_CELL_TYPE_TEXT);
  look.decimals = f.decimals.value_or(2);
  look.halign = f.halign.value_or(GRID_HALIGN_LEFT);
  look.back = f.back.value_or(m_alternating ? m_altBack[kind] : RGB(255, 255, 255));
  look.fore = f.fore.value_or(m_alternating ? m_altFore[kind] : RGB(0, 0, 0));
  look.locked = f.locked.value_or(false);
  look.option12 = f.option12.value_or(false);
  look.option64 = f.option64.value_or(false);
  look.option402 = f.option402.value_or(0);
  look.pictureOption = f.pictureOption.value_or(0);
  if (cell && cell->hasPicture) {
    look.picture = cell->picture;
    look.pictureName = cell->pictureName;
  }
  return look;
}

const GridSpan* CFpspread1::SpanAt(long col, long row) const {
  for (const GridSpan& s : m_spans)
    if (s.Contains(col, row)) return &s;
  return nullptr;
}

// ---- content

void CFpspread1::WriteActive(const CString& text) {
  if (!ValidCell(m_col, m_row)) return;
  if (m_col == GRID_ROW_NUMBER_COL && m_row >= 1) return;  // the row numbers are the grid's own
  auto it = m_cells.find({m_row, m_col});
  if (it == m_cells.end()) {
    if (text.IsEmpty()) return;
    it = m_cells.emplace(Key{m_row, m_col}, Cell()).first;
  }
  it->second.text = text;
  Changed(GRID_CHANGED_CELLS | GRID_CHANGED_LAYOUT);
}

void CFpspread1::SetText(const CString& text) { WriteActive(text); }
void CFpspread1::SetValue(const CString& text) { WriteActive(text); }

CString CFpspread1::GetValue() const { return CellText(m_col, m_row); }

CString CFpspread1::CellText(long col, long row) const {
  const Cell* c = FindCell(col, row);
  return c ? c->text : CString();
}

CString CFpspread1::DisplayText(long col, long row) const {
  if (col == GRID_ROW_NUMBER_COL && row >= 1) return CString::Formatted("%ld", row);
  const Cell* c = FindCell(col, row);
  if (!c) return CString();
  if (row >= 1) {
    GridCellLook look = Look(col, row);
    if (look.type == GRID_CELL_TYPE_PICTURE) return CString();
    double v = 0;
    if (look.type == GRID_CELL_TYPE_NUMBER && ParseDoubleText(c->text, &v))
      return CString::Formatted("%.*f", static_cast<int>(look.decimals), v);
  }
  return c->text;
}

long CFpspread1::GetDataRowCount() const {
  for (auto it = m_cells.rbegin(); it != m_cells.rend(); ++it) {
    if (it->first.first < 1) break;
    if (it->first.second >= 1 && !IsBlankText(it->second.text)) return it->first.first;
  }
  return 0;
}

long CFpspread1::GetDataColCount() const {
  long last = 0;
  for (const auto& [key, cell] : m_cells)
    if (key.first >= 1 && key.second > last && !IsBlankText(cell.text)) last = key.second;
  return last;
}

BOOL CFpspread1::DeleteRows(long row, long count) {
  if (row < 1 || row > GRID_ROW_LIMIT || count < 1) return FALSE;
  long end = row + std::min(count, GRID_ROW_LIMIT);  // first row that stays
  std::map<Key, Cell> kept;
  for (auto& [key, cell] : m_cells) {
    if (key.first < row) kept.emplace(key, std::move(cell));
    else if (key.first >= end) kept.emplace(Key{key.first - (end - row), key.second}, std::move(cell));
  }
  m_cells = std::move(kept);
  Changed(GRID_CHANGED_CELLS | GRID_CHANGED_LAYOUT);
  return TRUE;
}

void CFpspread1::SetSortKey(short index, long col) {
  if (index >= 1 && index <= GRID_SORT_KEYS) m_sortCol[index] = col;
}

void CFpspread1::SetSortKeyOrder(short index, long order) {
  if (index >= 1 && index <= GRID_SORT_KEYS) m_sortOrder[index] = order;
}

BOOL CFpspread1::SortBlock(long col, long row, long col2, long row2, long sortBy, const void*, const void*) {
  if (sortBy != GRID_SORT_BY_ROW) return FALSE;
  return SortBlockRows(col, row, col2, row2).empty() ? FALSE : TRUE;
}

std::vector<long> CFpspread1::SortBlockRows(long col, long row, long col2, long row2) {
  long c1 = std::max(col, 1L), c2 = std::min(col2, GRID_COL_LIMIT);
  long r1 = std::max(row, 1L), r2 = std::min(row2, GRID_ROW_LIMIT);
  if (c2 < c1 || r2 < r1) return {};
  std::vector<std::pair<long, bool>> keys;
  for (int k = 1; k <= GRID_SORT_KEYS; ++k)
    if (m_sortCol[k] >= 1 && m_sortCol[k] <= GRID_COL_LIMIT)
      keys.emplace_back(m_sortCol[k], m_sortOrder[k] == GRID_SORT_DESCENDING);
  if (keys.empty()) return {};

  std::vector<long> order(static_cast<size_t>(r2 - r1 + 1));
  std::iota(order.begin(), order.end(), r1);
  std::stable_sort(order.begin(), order.end(), [&](long a, long b) {
    for (const auto& [kc, desc] : keys) {
      int c = CompareForSort(CellText(kc, a), CellText(kc, b), desc);
      if (c != 0) return c < 0;
    }
    return false;
  });

  std::map<Key, Cell> moved;
  for (auto it = m_cells.lower_bound({r1, 0}); it != m_cells.end() && it->first.first <= r2;) {
    if (it->first.second >= c1 && it->first.second <= c2) {
      moved.emplace(it->first, std::move(it->second));
      it = m_cells.erase(it);
    } else {
      ++it;
    }
  }
  for (size_t i = 0; i < order.size(); ++i) {
    long from = order[i], to = r1 + static_cast<long>(i);
    for (auto it = moved.lower_bound({from, c1}); it != moved.end() && it->first.first == from; ++it)
      m_cells.emplace(Key{to, it->first.second}, std::move(it->second));
  }
  // The next key the user presses goes on from the record they were on, wherever it went.
  unsigned changes = GRID_CHANGED_CELLS;
  if (m_cursorRow >= r1 && m_cursorRow <= r2 && m_cursorCol >= c1 && m_cursorCol <= c2) {
    const long to = r1 + static_cast<long>(std::find(order.begin(), order.end(), m_cursorRow) - order.begin());
    if (to != m_cursorRow) {
      m_cursorRow = to;
      changes |= GRID_CHANGED_CURSOR;
    }
  }
  if (m_view) m_view->RowsMoved(r1, order);
  Changed(changes);
  return order;
}

// ---- user input

bool CFpspread1::CanUserEdit(long col, long row) const {
  if (col < 1 || col > m_colCount || row < 1 || row > RowCount()) return false;
  GridCellLook look = Look(col, row);
  return !look.locked && look.type != GRID_CELL_TYPE_PICTURE;
}

bool CFpspread1::AcceptsUserText(long col, long row, const CString& text) const {
  if (!CanUserEdit(col, row)) return false;
  if (Look(col, row).type != GRID_CELL_TYPE_NUMBER) return true;
  double v = 0;
  return IsBlankText(text) || ParseDoubleText(text, &v);
}

BOOL CFpspread1::UserEditCell(long col, long row, const CString& text) {
  if (!AcceptsUserText(col, row, text)) return FALSE;
  bool number = Look(col, row).type == GRID_CELL_TYPE_NUMBER;
  m_col = col;
  m_row = row;
  Cell& cell = m_cells[{row, col}];
  cell.text = number ? Trimmed(text) : text;
  Changed(GRID_CHANGED_CELLS | GRID_CHANGED_LAYOUT | GRID_CHANGED_ACTIVE);
  Raise(m_onEdited, col, row);
  return TRUE;
}

void CFpspread1::UserClickCell(long col, long row) {
  if (col < 0 || col > m_colCount) return;
  if (!IsHeaderRow(row) && (row < 1 || row > RowCount())) return;
  if (const GridSpan* s = SpanAt(col, row)) {
    col = s->col;
    row = s->row;
  }
  m_col = col;
  m_row = row;
  Changed(GRID_CHANGED_ACTIVE);
  Raise(m_onClicked, col, row);
}

bool CFpspread1::TakesInput(long col, long row) const {
  if (!CanUserEdit(col, row)) return false;
  const GridSpan* s = SpanAt(col, row);
  return !s || (s->col == col && s->row == row);
}

bool CFpspread1::HasInputCell() const {
  for (long r = 1; r <= RowCount(); ++r)
    for (long c = 1; c <= m_colCount; ++c)
      if (TakesInput(c, r)) return true;
  return false;
}

void CFpspread1::SetUserCursor(long col, long row) {
  m_cursorCol = col;
  m_cursorRow = row;
}

bool CFpspread1::TabWithin(bool forward) {
  const long cols = m_colCount, rows = RowCount();
  if (cols < 1 || rows < 1) return false;
  // Cells in reading order, 0 .. cols * rows - 1; a cursor outside the data starts before the first
  // (after the last).
  const bool inside = m_cursorCol >= 1 && m_cursorCol <= cols && m_cursorRow >= 1 && m_cursorRow <= rows;
  const long last = cols * rows;
  long k = inside ? (m_cursorRow - 1) * cols + (m_cursorCol - 1) : (forward ? -1 : last);
  for (k += forward ? 1 : -1; k >= 0 && k < last; k += forward ? 1 : -1) {
    const long c = k % cols + 1, r = k / cols + 1;
    if (!TakesInput(c, r)) continue;
    m_cursorCol = c;
    m_cursorRow = r;
    Changed(GRID_CHANGED_CURSOR);
    return true;
  }
  return false;
}

void CFpspread1::EnterByTab(bool forward) {
  m_cursorCol = m_cursorRow = 0;
  TabWithin(forward);
}

// ---- print, working file, export

BOOL CFpspread1::PrintSheet(long flags) {
  m_print.flags = flags;
  ++m_printCount;
  GridPrintHandler h = PrintHandler();
  return h ? h(*this, m_print) : TRUE;
}

BOOL CFpspread1::SaveToFile(const CString& path, BOOL) {
  std::ostringstream out;
  long rows = RowCount(), cols = m_colCount;
  out << "OMVIK-SHEET 1\n";
  out << "size " << m_headerRows << ' ' << rows << ' ' << cols << '\n';
  for (long c = 0; c <= cols; ++c) out << "width " << c << ' ' << ColWidth(c) << '\n';
  for (const GridSpan& s : m_spans) out << "span " << s.col << ' ' << s.row << ' ' << s.cols << ' ' << s.rows << '\n';
  for (const auto& [key, cell] : m_cells) {
    if (cell.text.IsEmpty() || key.second > cols) continue;
    if (key.first < 1 ? IsHeaderRow(key.first) : key.first <= rows)
      out << "cell " << key.second << ' ' << key.first << ' ' << EscapeLine(cell.text) << '\n';
  }
  int error = 0;
  if (!platform::WriteFileReplacing(SystemPath(path), out.str(), &error)) {
    AfxMessageBox(platform::WithWriteFailure(CString("The sheet file could not be written:\n") + SystemPath(path), error),
                  MB_ICONEXCLAMATION);
    return FALSE;
  }
  return TRUE;
}

BOOL CFpspread1::ExportToExcel(const CString& path, const CString& sheetFile) {
  return ExportToExcelEx(path, sheetFile, 0);
}

BOOL CFpspread1::ExportToExcelEx(const CString& path, const CString&, long) {
  CString target = SystemPath(path);
  int error = 0;
  if (WriteGridXlsx(*this, target, &error)) return TRUE;
  AfxMessageBox(platform::WithWriteFailure(CString("The spreadsheet file could not be written:\n") + target, error),
                MB_ICONEXCLAMATION);
  return FALSE;
}
