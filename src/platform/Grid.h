// The spreadsheet grid `CFpspread1`: a table of column-header rows, a row-number column and
// data cells, with the operations and the two events the program's table dialogs use. The
// class is a plain model (no toolkit): a dialog binds it to a template control of kind
// CtlKind::Grid with DDX_Control, the wx backend shows it through a GridView (WxGrid.h), and
// tests drive it with UserEditCell and UserClickCell.
//
// Addressing
//   Data rows and data columns count from 1. Column 0 (GRID_ROW_NUMBER_COL) is the row-number
//   column: it shows the row numbers and holds only header text. Header row k (from 1) is row
//   GRID_HEADER_ROW + k - 1. GRID_ALL (-1) as a column or row means every data column or row
//   (header rows and the row-number column are not part of "every").
//   SetCol/SetRow choose the active cell, SetCol2/SetRow2 the far corner of a block. Text
//   (SetText, SetValue, GetValue) always concerns the active cell. The look of cells (type,
//   decimals, alignment, colours, block options, pictures) applies to the block Col..Col2,
//   Row..Row2 (either order) after SetBlockMode(TRUE), otherwise to the active cell. A new grid
//   has its active cell and block at GRID_ALL, so set-up calls made before any addressing
//   apply to the whole sheet. Looks set later win over looks set earlier, whatever their reach.
//
// Sizes
//   SetMaxRows and SetUsedRowCount both set the number of data rows shown (the later call
//   wins); a row written beyond it is shown as well, so no written row is out of reach.
//   SetMaxCols and SetOption67 both set the number of data columns shown (the later call wins);
//   columns beyond it stay hidden even when written to (a table may fill columns it shows only
//   in some modes). Header text and looks of header cells are kept; headers have a fixed look.
//   Rows are limited to GRID_ROW_LIMIT, columns to GRID_COL_LIMIT and header rows to
//   GRID_HEADER_ROW_LIMIT; writes beyond them are ignored.
//
// Cells
//   Type GRID_CELL_TYPE_TEXT (1, the default) shows its text as written. Type
//   GRID_CELL_TYPE_NUMBER (13) shows a text that reads as a number with the cell's decimals
//   (2 unless set) and accepts from the user only a number or nothing; the text typed is kept
//   as typed, so GetValue returns every digit typed. Type GRID_CELL_TYPE_PICTURE shows the
//   picture given by SetCellPicture and cannot be edited. Horizontal alignment codes:
//   GRID_HALIGN_LEFT 0, GRID_HALIGN_RIGHT 1, GRID_HALIGN_CENTER 2.
//   SetAlternatingRowColors gives odd data rows (1, 3, ...) the first pair and even rows the
//   second; a back or text colour set on a cell wins over them.
//
// Numbered options (our own reading of the numbers the program passes)
//   Block option 97 TRUE locks the block: the user cannot edit it (the program still writes).
//   Block options 12 and 64 mark the block as part of the table's data area; they are kept
//   per cell and change neither display nor editing.
//   Option 67 sets the number of data columns shown (see Sizes).
//   Options 280 and 373 (sheet), 402 and picture option 137 (cells) are kept and have no
//   visible effect: every value the program passes leaves the default look.
//   Print options 87 (scale in percent), 88 (page margin in millimetres), 214 (0: the print
//   dialog chooses the orientation) and 405 (1: print the header rows and row numbers) travel
//   with the print request to the print handler.
//   Export option 381 is kept; the export always writes header rows, row numbers and values.
//
// Events
//   OnCellEdited and OnCellClicked register the owning dialog's handlers (its event-sink map),
//   usually in the dialog's constructor: m_grid.OnCellEdited([this](long c, long r) { ... }).
//   CellEdited is raised after the user changed a cell, CellClicked when the user clicked a
//   cell (a header cell reports its header row number, a row number cell column 0).
//
// Print and export
//   PrintSheet records the request (header, footer, options) and hands it to the print handler:
//   PrintGridSheet (GridPrint.h) unless another was installed with SetGridPrintHandler;
//   SetGridPrintHandler(nullptr) leaves none, and PrintSheet then only records. SaveToFile
//   writes the working sheet file (our own text format), ExportToExcel an .xlsx workbook of the
//   sheet as shown. Both replace their file only when the whole file was written and say so in a
//   message when they fail. Paths given with "\" separators are taken with "/".
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "AfxTypes.h"
#include "CString.h"
#include "Gdi.h"
#include "Wnd.h"

constexpr long GRID_HEADER_ROW = -1000;
constexpr long GRID_ALL = -1;
constexpr long GRID_ROW_NUMBER_COL = 0;

constexpr long GRID_CELL_TYPE_TEXT = 1;
constexpr long GRID_CELL_TYPE_PICTURE = 9;
constexpr long GRID_CELL_TYPE_NUMBER = 13;

constexpr long GRID_HALIGN_LEFT = 0;
constexpr long GRID_HALIGN_RIGHT = 1;
constexpr long GRID_HALIGN_CENTER = 2;

constexpr long GRID_SORT_ASCENDING = 1;
constexpr long GRID_SORT_DESCENDING = 2;
constexpr long GRID_SORT_BY_ROW = 0;  // SortBlock reorders whole rows of the block

constexpr long GRID_ROW_LIMIT = 5000;
constexpr long GRID_COL_LIMIT = 256;
constexpr long GRID_HEADER_ROW_LIMIT = 20;
constexpr int GRID_SORT_KEYS = 3;

class CFpspread1;

// A rectangle of cells shown as one; its text is that of its top-left (anchor) cell.
struct GridSpan {
  long col = 0, row = 0, cols = 1, rows = 1;
  bool Contains(long c, long r) const { return c >= col && c < col + cols && r >= row && r < row + rows; }
};

// How one cell shows, with every default and sheet-wide setting resolved.
struct GridCellLook {
  bool header = false;     // a column-header cell
  bool rowNumber = false;  // a data row's cell in the row-number column
  long type = GRID_CELL_TYPE_TEXT;
  long decimals = 2;
  long halign = GRID_HALIGN_LEFT;
  COLORREF back = RGB(255, 255, 255);
  COLORREF fore = RGB(0, 0, 0);
  bool locked = false;     // block option 97
  bool option12 = false;
  bool option64 = false;
  long option402 = 0;
  long pictureOption = 0;  // picture option 137
  std::shared_ptr<PixelImage> picture;  // may be empty while pictureName is set
  CString pictureName;
};

// What changed, for a view to decide how much to redo.
enum GridChange : unsigned {
  GRID_CHANGED_CELLS = 1,   // texts or looks
  GRID_CHANGED_LAYOUT = 2,  // row or column counts, header rows, spans, widths
  GRID_CHANGED_ACTIVE = 4,  // the active cell
  GRID_CHANGED_CURSOR = 8,  // the user's current cell, moved by the keyboard
};

// The observer a toolkit view implements. Refresh may be called many times in a row while
// the program sets a table up; a view should defer its work until the program is done.
class GridView {
 public:
  virtual ~GridView() = default;
  virtual void Refresh(unsigned changes) = 0;
  // Rows first .. first + from.size() - 1 were reordered: row first + i holds what row from[i]
  // held. Comes before the Refresh of the change.
  virtual void RowsMoved(long /*first*/, const std::vector<long>& /*from*/) {}
  // The model is being destroyed: forget it.
  virtual void ModelDestroyed() = 0;
};

// A print request as the program made it.
struct GridPrintRequest {
  CString header;          // with the codes "/c", "/date", "/time", "/n"
  CString footer;
  long scalePercent = 100; // option 87
  long marginMm = 10;      // option 88
  long orientation = 0;    // option 214
  long printHeaders = 1;   // option 405
  long flags = 0;          // the value passed to PrintSheet
};

// One line of a print header or footer after its codes were expanded.
struct GridPrintLine {
  bool centred = false;
  CString text;
};

// Expands the print codes: "/c" centres the line and the lines after it, "/n" starts a new
// line, "/date" and "/time" insert the given texts. A "/c" directly followed by "/" starts an
// absolute file path (the footer's project path), which is taken literally to the end.
std::vector<GridPrintLine> ExpandGridPrintCodes(const CString& text, const CString& date, const CString& time);

// The print handler does the printing (wx printing in the program); it reports its own
// failures and returns whether the sheet was printed.
using GridPrintHandler = std::function<BOOL(CFpspread1& grid, const GridPrintRequest& request)>;
void SetGridPrintHandler(GridPrintHandler handler);

class CFpspread1 : public CWnd {
 public:
  CFpspread1();
  ~CFpspread1() override;

  // Addressing.
  void SetCol(long col);
  void SetRow(long row);
  void SetCol2(long col);
  void SetRow2(long row);
  long GetCol() const { return m_col; }
  long GetRow() const { return m_row; }
  long GetCol2() const { return m_col2; }
  long GetRow2() const { return m_row2; }
  void SetBlockMode(BOOL on) { m_blockMode = on != FALSE; }
  BOOL GetBlockMode() const { return m_blockMode ? TRUE : FALSE; }

  // Layout.
  void SetColHeaderRows(long count);
  // Joins cols x rows cells from (col, row); a span that overlaps an earlier one is refused.
  void AddCellSpan(long col, long row, long numCols, long numRows);
  void SetColWidth(long col, double width);  // in characters of the grid's font
  void SetMaxCols(long count);
  void SetMaxRows(long count);
  void SetUsedRowCount(long count);
  void SetOption67(long columnCount);

  // Look of the addressed cell or block.
  void SetCellType(long type);
  void SetCellDecimals(long decimals);
  void SetCellHAlign(long align);
  void SetBackColor(COLORREF color);
  void SetForeColor(COLORREF color);
  void SetBlockOption12(BOOL on);
  void SetBlockOption64(BOOL on);
  void SetBlockOption97(BOOL on);
  void SetOption402(long value);
  void SetPictureOption137(long value);
  // Takes the bitmap's picture (its image and name); the bitmap stays the caller's.
  void SetCellPicture(const CBitmap& picture);
  // Sheet-wide settings.
  void SetAlternatingRowColors(COLORREF back1, COLORREF fore1, COLORREF back2, COLORREF fore2);
  void SetOption280(long value) { m_options[280] = value; }
  void SetOption373(long value) { m_options[373] = value; }

  // Content of the active cell.
  void SetText(const CString& text);
  void SetValue(const CString& text);
  CString GetValue() const;
  // The last data row (column) in which some data cell holds text; 0 when none does.
  long GetDataRowCount() const;
  long GetDataColCount() const;
  // Removes `count` rows from `row` on; the rows below move up, the number of rows shown
  // stays. Returns FALSE (and changes nothing) for a row outside the data rows.
  BOOL DeleteRows(long row, long count);
  // Sort keys 1..GRID_SORT_KEYS: the column compared and the order (GRID_SORT_ASCENDING or
  // GRID_SORT_DESCENDING). Numbers compare as numbers and come before other texts; empty
  // cells come last in either order; rows with equal keys keep their order.
  void SetSortKey(short index, long col);
  void SetSortKeyOrder(short index, long order);
  // Reorders the rows row..row2 of columns col..col2 by the sort keys; sortBy must be
  // GRID_SORT_BY_ROW. Key arrays are not taken (pass nothing): the keys come from SetSortKey.
  BOOL SortBlock(long col, long row, long col2, long row2, long sortBy, const void* keys = nullptr,
                 const void* orders = nullptr);
  // SortBlock by rows, saying how the rows moved: from[i] is the row that row `row` + i held
  // before (empty when nothing was sorted). The user's current cell, inside the block, goes with
  // its record to the record's new row, and the view is told which rows moved.
  std::vector<long> SortBlockRows(long col, long row, long col2, long row2);

  // Print.
  void SetPrintHeader(const CString& text) { m_print.header = text; }
  void SetPrintFooter(const CString& text) { m_print.footer = text; }
  void SetPrintOption87(long value) { m_print.scalePercent = value; }
  void SetPrintOption88(long value) { m_print.marginMm = value; }
  void SetPrintOption214(long value) { m_print.orientation = value; }
  void SetPrintOption405(long value) { m_print.printHeaders = value; }
  BOOL PrintSheet(long flags);
  const GridPrintRequest& PrintSettings() const { return m_print; }
  int PrintCount() const { return m_printCount; }  // requests made so far

  // Working file and export.
  BOOL SaveToFile(const CString& path, BOOL dataOnly);
  void SetExportOption381(long value) { m_options[381] = value; }
  BOOL ExportToExcel(const CString& path, const CString& sheetFile);
  BOOL ExportToExcelEx(const CString& path, const CString& sheetFile, long flags);

  // Events.
  using CellHandler = std::function<void(long col, long row)>;
  void OnCellEdited(CellHandler handler) { m_onEdited = std::move(handler); }
  void OnCellClicked(CellHandler handler) { m_onClicked = std::move(handler); }

  // User input, from a view or a test. UserEditCell refuses (FALSE, nothing changes, no event)
  // a cell the user cannot edit and a text the cell does not accept.
  bool CanUserEdit(long col, long row) const;
  bool AcceptsUserText(long col, long row, const CString& text) const;
  BOOL UserEditCell(long col, long row, const CString& text);
  // Raises CellClicked for a shown cell (header cells and row numbers included).
  void UserClickCell(long col, long row);

  // The user's current cell (the cell cursor), which the keyboard moves; 0, 0 while there is none.
  // A view reports the cell the user picked with SetUserCursor, which tells it nothing back.
  long CursorCol() const { return m_cursorCol; }
  long CursorRow() const { return m_cursorRow; }
  void SetUserCursor(long col, long row);
  // A cell takes input when the user may edit it and no span covers it from another cell.
  bool TakesInput(long col, long row) const;
  bool HasInputCell() const;
  // Tab (forward) or Shift+Tab in the grid: the cursor moves to the next (previous) cell that takes
  // input, row after row; false, with the cursor left alone, when there is none and the grid is
  // left for the next control.
  bool TabWithin(bool forward);
  // The grid takes the focus by Tab (forward) or Shift+Tab: the cursor goes to its first (last)
  // cell that takes input.
  void EnterByTab(bool forward);

  // Reading the sheet (views, export, tests).
  long HeaderRowCount() const { return m_headerRows; }
  long RowCount() const;  // data rows shown
  long ColCount() const { return m_colCount; }  // data columns shown
  CString CellText(long col, long row) const;     // as written
  CString DisplayText(long col, long row) const;  // as shown
  GridCellLook Look(long col, long row) const;
  const std::vector<GridSpan>& Spans() const { return m_spans; }
  const GridSpan* SpanAt(long col, long row) const;
  double ColWidth(long col) const;
  long SheetOption(int number) const;  // 280, 373, 381; 0 when never set
  bool IsHeaderRow(long row) const { return row >= GRID_HEADER_ROW && row < GRID_HEADER_ROW + m_headerRows; }

  // The view that mirrors this model (one at most; not owned).
  void SetView(GridView* view) { m_view = view; }
  GridView* View() const { return m_view; }

 private:
  struct Format {
    std::optional<long> type, decimals, halign, option402, pictureOption;
    std::optional<COLORREF> back, fore;
    std::optional<bool> option12, option64, locked;
  };
  struct Cell {
    CString text;
    Format format;
    std::shared_ptr<PixelImage> picture;
    CString pictureName;
    bool hasPicture = false;
  };
  using Key = std::pair<long, long>;  // (row, col): rows in order

  struct Range {
    bool allCols = false, allRows = false;
    long c1 = 0, c2 = -1, r1 = 0, r2 = -1;
  };
  Range Target() const;
  // Applies one look property over the addressed cell or block, last setting winning.
  void ApplyFormat(const std::function<void(Format&)>& set, const std::function<void(Format&)>& clear);
  void WriteActive(const CString& text);
  Cell* FindCell(long col, long row);
  const Cell* FindCell(long col, long row) const;
  bool ValidCell(long col, long row) const;
  void Changed(unsigned what);
  void Raise(const CellHandler& handler, long col, long row);

  long m_col = GRID_ALL, m_row = GRID_ALL, m_col2 = GRID_ALL, m_row2 = GRID_ALL;
  bool m_blockMode = false;
  long m_headerRows = 1;
  long m_rowSetting = 0;
  long m_colCount = 0;
  std::map<Key, Cell> m_cells;
  std::map<long, Format> m_colFormats;
  Format m_sheetFormat;
  std::map<long, double> m_widths;
  std::vector<GridSpan> m_spans;
  bool m_alternating = false;
  COLORREF m_altBack[2] = {RGB(255, 255, 255), RGB(255, 255, 255)};
  COLORREF m_altFore[2] = {RGB(0, 0, 0), RGB(0, 0, 0)};
  std::map<int, long> m_options;
  long m_sortCol[GRID_SORT_KEYS + 1] = {};
  long m_sortOrder[GRID_SORT_KEYS + 1] = {};
  GridPrintRequest m_print;
  int m_printCount = 0;
  CellHandler m_onEdited, m_onClicked;
  long m_cursorCol = 0, m_cursorRow = 0;
  GridView* m_view = nullptr;
};

// Writes the sheet as shown into an .xlsx workbook at `path` (GridXlsx.cpp); FALSE on failure, with
// its errno value in `error` when given.
BOOL WriteGridXlsx(const CFpspread1& grid, const CString& path, int* error = nullptr);

// The grid bound to control `id` of a dialog, or nullptr (for tests and backends).
CFpspread1* GridOf(const CDialog& dlg, int id);
