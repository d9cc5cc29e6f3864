#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Grid.h"
#include "Wnd.h"
#include "headless/Headless.h"
#include "platform/HostileTargets.h"

namespace {

namespace fs = std::filesystem;

// Writes a cell the way the table dialogs do: a one-cell block, alignment, then the text.
void Write(CFpspread1& g, long col, long row, const CString& text) {
  g.SetRow(row);
  g.SetRow2(row);
  g.SetCol(col);
  g.SetCol2(col);
  g.SetCellHAlign(GRID_HALIGN_CENTER);
  g.SetValue(text);
}

// Reads a cell the way the table dialogs do: address it, take its text.
std::string Read(CFpspread1& g, long col, long row) {
  g.SetCol(col);
  g.SetRow(row);
  return g.GetValue().Utf8();
}

// A two-column point table: three header rows, each header one cell over all three,
// 10 numeric rows with 2 decimals, alternating light blues.
void SetUpPointTable(CFpspread1& g) {
  g.SetColHeaderRows(3);
  for (long c = 0; c <= 2; ++c) g.AddCellSpan(c, GRID_HEADER_ROW, 1, 3);
  g.SetRow(GRID_HEADER_ROW);
  g.SetCol(1);
  g.SetText("X[i]\n[m]");
  g.SetCol(2);
  g.SetText("Y [i]\n[m]");
  g.SetColWidth(1, 8.0);
  g.SetColWidth(2, 8.0);
  g.SetMaxCols(2);
  g.SetMaxRows(10);
  g.SetBlockMode(TRUE);
  g.SetCol(GRID_ALL);
  g.SetRow(GRID_ALL);
  g.SetCellType(GRID_CELL_TYPE_NUMBER);
  g.SetCellDecimals(2);
  g.SetAlternatingRowColors(RGB(164, 209, 255), 0, RGB(217, 236, 255), 0);
}

void FillPoints(CFpspread1& g, const std::vector<std::pair<const char*, const char*>>& pts) {
  for (size_t i = 0; i < pts.size(); ++i) {
    Write(g, 1, static_cast<long>(i) + 1, pts[i].first);
    Write(g, 2, static_cast<long>(i) + 1, pts[i].second);
  }
}

std::vector<std::string> Column(CFpspread1& g, long col, long rows) {
  std::vector<std::string> out;
  for (long r = 1; r <= rows; ++r) out.push_back(Read(g, col, r));
  return out;
}

fs::path TempDir(const char* name) {
  fs::path d = fs::temp_directory_path() / ("omvik_grid_" + std::to_string(::getpid()) + "_" + name);
  fs::remove_all(d);
  fs::create_directories(d);
  return d;
}

}  // namespace

TEST(GridTest, HeaderRowsAndSpansAddressTheirAnchorCell) {
  CFpspread1 g;
  // A layout with a title over three columns above single-column titles four rows high.
  g.SetColHeaderRows(6);
  g.AddCellSpan(0, GRID_HEADER_ROW, 1, 6);
  g.AddCellSpan(1, GRID_HEADER_ROW, 3, 1);
  for (long k = 1; k <= 3; ++k) g.AddCellSpan(k, GRID_HEADER_ROW + 1, 1, 4);
  g.SetMaxCols(5);
  g.SetRow(GRID_HEADER_ROW);
  g.SetCol(1);
  g.SetText("T I E R S");
  g.SetRow(GRID_HEADER_ROW + 5);
  g.SetCol(2);
  g.SetText("[ m ]");

  EXPECT_EQ(g.HeaderRowCount(), 6);
  ASSERT_EQ(g.Spans().size(), 5u);
  const GridSpan* title = g.SpanAt(3, GRID_HEADER_ROW);
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->col, 1);
  EXPECT_EQ(title->cols, 3);
  const GridSpan* col2 = g.SpanAt(2, GRID_HEADER_ROW + 4);
  ASSERT_NE(col2, nullptr);
  EXPECT_EQ(col2->row, GRID_HEADER_ROW + 1);
  EXPECT_EQ(g.SpanAt(2, GRID_HEADER_ROW + 5), nullptr);  // the unit row below the span
  EXPECT_EQ(g.DisplayText(1, GRID_HEADER_ROW), CString("T I E R S"));
  EXPECT_EQ(g.DisplayText(2, GRID_HEADER_ROW + 5), CString("[ m ]"));

  // A span over cells that another span joins already is refused.
  g.AddCellSpan(2, GRID_HEADER_ROW, 1, 2);
  EXPECT_EQ(g.Spans().size(), 5u);

  // Header cells have their own look and cannot be edited; a click inside a span reports
  // the span's anchor.
  EXPECT_TRUE(g.Look(2, GRID_HEADER_ROW + 5).header);
  EXPECT_FALSE(g.CanUserEdit(2, GRID_HEADER_ROW + 5));
  std::vector<std::pair<long, long>> clicks;
  g.OnCellClicked([&](long c, long r) { clicks.emplace_back(c, r); });
  g.UserClickCell(3, GRID_HEADER_ROW);
  g.UserClickCell(0, GRID_HEADER_ROW + 3);
  ASSERT_EQ(clicks.size(), 2u);
  EXPECT_EQ(clicks[0], std::make_pair(1L, GRID_HEADER_ROW));
  EXPECT_EQ(clicks[1], std::make_pair(0L, GRID_HEADER_ROW));
}

TEST(GridTest, LooksFollowTheAddressedBlockAndTheLastSettingWins) {
  CFpspread1 g;
  // Before any addressing a setting reaches the whole sheet.
  g.SetCellHAlign(GRID_HALIGN_CENTER);
  SetUpPointTable(g);
  EXPECT_EQ(g.Look(2, 9).halign, GRID_HALIGN_CENTER);
  EXPECT_EQ(g.Look(2, 9).type, GRID_CELL_TYPE_NUMBER);
  EXPECT_EQ(g.Look(1, 1).back, RGB(164, 209, 255));
  EXPECT_EQ(g.Look(1, 2).back, RGB(217, 236, 255));
  EXPECT_EQ(g.Look(1, 2).fore, RGB(0, 0, 0));

  // A numeric cell shows its decimals and returns its text as written.
  Write(g, 1, 1, "3.14159");
  EXPECT_EQ(g.DisplayText(1, 1), CString("3.14"));
  EXPECT_EQ(Read(g, 1, 1), "3.14159");

  // A one-cell block: only that cell changes.
  g.SetRow(3); g.SetRow2(3); g.SetCol(2); g.SetCol2(2);
  g.SetBackColor(RGB(255, 100, 100));
  EXPECT_EQ(g.Look(2, 3).back, RGB(255, 100, 100));
  EXPECT_EQ(g.Look(1, 3).back, RGB(164, 209, 255));
  EXPECT_EQ(g.Look(2, 4).back, RGB(217, 236, 255));

  // Outside block mode the far corner is ignored.
  g.SetBlockMode(FALSE);
  g.SetCol(1); g.SetRow(5); g.SetCol2(2); g.SetRow2(8);
  g.SetCellDecimals(0);
  EXPECT_EQ(g.Look(1, 5).decimals, 0);
  EXPECT_EQ(g.Look(2, 8).decimals, 2);

  // A later setting over every cell replaces the single cell's.
  g.SetCol(GRID_ALL); g.SetRow(GRID_ALL);
  g.SetCellDecimals(3);
  EXPECT_EQ(g.Look(1, 5).decimals, 3);
  // ... and a later setting on a column replaces the sheet's for that column only.
  g.SetCol(2);
  g.SetCellDecimals(1);
  EXPECT_EQ(g.Look(2, 7).decimals, 1);
  EXPECT_EQ(g.Look(1, 7).decimals, 3);
}

TEST(GridTest, WrittenRowsAreShownBeyondTheRowSettingButColumnsAreNot) {
  CFpspread1 g;
  g.SetMaxCols(12);
  g.SetMaxRows(8);
  EXPECT_EQ(g.RowCount(), 8);
  for (long r = 1; r <= 30; ++r) Write(g, 1, r, CString::Formatted("%ld", r));
  Write(g, 14, 2, "hidden");
  g.SetUsedRowCount(5);
  EXPECT_EQ(g.RowCount(), 30);  // a written row stays reachable
  EXPECT_EQ(g.ColCount(), 12);
  EXPECT_EQ(g.GetDataColCount(), 14);
  EXPECT_FALSE(g.CanUserEdit(13, 1));
  EXPECT_TRUE(g.CanUserEdit(12, 30));

  // Option 67 sets the columns shown, as the column count does; the later call wins.
  g.SetOption67(3);
  EXPECT_EQ(g.ColCount(), 3);

  // Writes outside the grid's limits change nothing.
  Write(g, 1, GRID_ROW_LIMIT + 1, "x");
  Write(g, GRID_COL_LIMIT + 1, 1, "x");
  EXPECT_EQ(g.GetDataRowCount(), 30);
  EXPECT_EQ(g.GetDataColCount(), 14);
}

TEST(GridTest, DataRowCountIsTheLastRowHoldingData) {
  CFpspread1 g;
  SetUpPointTable(g);
  EXPECT_EQ(g.GetDataRowCount(), 0);  // header texts are not data

  struct Step { long col, row; const char* text; long count; };
  const Step steps[] = {
      {1, 3, "2.5", 3},    // a blank row 1 and 2 above it count
      {2, 1, "1", 3},
      {2, 6, "4", 6},
      {2, 6, "", 3},       // emptied: back to the last row holding data
      {1, 3, "   ", 1},    // blanks are no data
      {1, 1, "", 1},       // row 1 still holds Y
      {2, 1, "", 0},
  };
  for (const Step& s : steps) {
    ASSERT_TRUE(g.UserEditCell(s.col, s.row, s.text)) << s.col << "," << s.row;
    EXPECT_EQ(g.GetDataRowCount(), s.count) << "after '" << s.text << "' at " << s.col << "," << s.row;
  }
  EXPECT_EQ(g.RowCount(), 10);
}

TEST(GridTest, SortBlockOrdersWholeRowsOfTheBlockByTheKeyColumn) {
  CFpspread1 g;
  g.SetMaxCols(3);
  g.SetMaxRows(10);
  const char* rows[][3] = {
      {"10.00", "a", "p"}, {"9.50", "b", "q"}, {"", "c", "r"}, {"-1", "d", "s"}, {"9.5", "e", "t"}, {"7", "f", "u"},
  };
  for (long r = 0; r < 6; ++r)
    for (long c = 0; c < 3; ++c) Write(g, c + 1, r + 1, rows[r][c]);
  // Row 2 carries a colour that must travel with it.
  g.SetBlockMode(TRUE);
  g.SetRow(2); g.SetRow2(2); g.SetCol(1); g.SetCol2(1);
  g.SetBackColor(RGB(1, 2, 3));

  g.SetSortKey(1, 1);
  g.SetSortKeyOrder(1, GRID_SORT_ASCENDING);
  // Rows 1 to 5, columns 1 and 2: row 6 and column 3 stay where they are.
  ASSERT_TRUE(g.SortBlock(1, 1, 2, 5, GRID_SORT_BY_ROW));
  // Numbers compare as numbers, equal keys keep their order, the empty key goes last.
  EXPECT_EQ(Column(g, 1, 6), (std::vector<std::string>{"-1", "9.50", "9.5", "10.00", "", "7"}));
  EXPECT_EQ(Column(g, 2, 6), (std::vector<std::string>{"d", "b", "e", "a", "c", "f"}));
  EXPECT_EQ(Column(g, 3, 6), (std::vector<std::string>{"p", "q", "r", "s", "t", "u"}));
  EXPECT_EQ(g.Look(1, 2).back, RGB(1, 2, 3));

  g.SetSortKeyOrder(1, GRID_SORT_DESCENDING);
  ASSERT_TRUE(g.SortBlock(1, 1, 2, 5, GRID_SORT_BY_ROW));
  EXPECT_EQ(Column(g, 1, 5), (std::vector<std::string>{"10.00", "9.50", "9.5", "-1", ""}));

  // An empty table (count 0) sorts nothing.
  EXPECT_FALSE(g.SortBlock(1, 1, 2, 0, GRID_SORT_BY_ROW));
  EXPECT_EQ(Read(g, 1, 1), "10.00");
}

// A table that sorts itself after each edit, as the ordered input tables do: the current cell goes
// with the record just edited, so Tab goes on with that record; the view hears which rows moved.
TEST(GridTest, SortBlockRowsTakesTheCurrentCellWithItsRecord) {
  struct Recorder : GridView {
    void Refresh(unsigned changes) override { all |= changes; }
    void RowsMoved(long first, const std::vector<long>& from) override {
      movedFirst = first;
      moved = from;
    }
    void ModelDestroyed() override {}
    unsigned all = 0;
    long movedFirst = 0;
    std::vector<long> moved;
  } view;
  CFpspread1 g;
  g.SetView(&view);
  g.SetMaxCols(3);
  g.SetMaxRows(6);
  const char* rows[][3] = {{"1", "a", "p"}, {"2", "b", "q"}, {"3", "c", "r"}, {"4", "d", "s"}};
  for (long r = 0; r < 4; ++r)
    for (long c = 0; c < 3; ++c) Write(g, c + 1, r + 1, rows[r][c]);
  g.SetSortKey(1, 1);
  g.SetSortKeyOrder(1, GRID_SORT_ASCENDING);
  g.OnCellEdited([&g](long, long) { g.SortBlockRows(1, 1, 3, 4); });

  g.SetUserCursor(1, 1);
  view.all = 0;
  ASSERT_TRUE(g.UserEditCell(1, 1, "3.5"));  // "1" becomes the third record
  EXPECT_EQ(view.movedFirst, 1);
  EXPECT_EQ(view.moved, (std::vector<long>{2, 3, 1, 4}));
  EXPECT_EQ(g.CursorRow(), 3);
  EXPECT_EQ(g.CursorCol(), 1);
  EXPECT_TRUE(view.all & GRID_CHANGED_CURSOR);
  ASSERT_TRUE(g.TabWithin(true));
  EXPECT_EQ(g.CursorRow(), 3);
  EXPECT_EQ(Read(g, g.CursorCol(), g.CursorRow()), "a") << "Tab goes on with the record edited";

  // A record that stays puts nothing on the view's cursor; equal keys keep their order.
  view.all = 0;
  ASSERT_TRUE(g.UserEditCell(2, 3, "x"));
  EXPECT_EQ(view.moved, (std::vector<long>{1, 2, 3, 4}));
  EXPECT_EQ(g.CursorRow(), 3);
  EXPECT_FALSE(view.all & GRID_CHANGED_CURSOR);

  // A cursor outside the sorted block's rows or columns stays where it is.
  g.SetUserCursor(1, 5);
  ASSERT_TRUE(g.UserEditCell(1, 2, "9"));
  EXPECT_EQ(g.CursorRow(), 5);
  EXPECT_TRUE(g.SortBlockRows(1, 1, 2, 0).empty()) << "an empty block sorts nothing";
  g.SetView(nullptr);
}

TEST(GridTest, DeleteRowsMovesTheRowsBelowUp) {
  CFpspread1 g;
  SetUpPointTable(g);
  FillPoints(g, {{"1.00", "1.10"}, {"2.00", "2.20"}, {"3.00", "3.30"}, {"4.00", "4.40"}, {"5.00", "5.50"}});

  ASSERT_TRUE(g.DeleteRows(3, 1));
  EXPECT_EQ(Column(g, 1, 5), (std::vector<std::string>{"1.00", "2.00", "4.00", "5.00", ""}));
  EXPECT_EQ(Column(g, 2, 5), (std::vector<std::string>{"1.10", "2.20", "4.40", "5.50", ""}));
  EXPECT_EQ(g.GetDataRowCount(), 4);
  EXPECT_EQ(g.RowCount(), 10);  // the table keeps its rows
  EXPECT_EQ(g.DisplayText(1, GRID_HEADER_ROW), CString("X[i]\n[m]"));

  // Rows outside the data rows are refused.
  for (long bad : {0L, -1L, GRID_HEADER_ROW, GRID_ROW_LIMIT + 1}) EXPECT_FALSE(g.DeleteRows(bad, 1)) << bad;
  EXPECT_FALSE(g.DeleteRows(1, 0));
  EXPECT_EQ(g.GetDataRowCount(), 4);

  // Deleting a row below the data clears nothing else; repeated deletes empty the table.
  EXPECT_TRUE(g.DeleteRows(9, 1));
  EXPECT_EQ(g.GetDataRowCount(), 4);
  for (int i = 0; i < 96; ++i) g.DeleteRows(1, 1);
  EXPECT_EQ(g.GetDataRowCount(), 0);
}

TEST(GridTest, LockedBlocksAndNumericCellsRefuseUserEdits) {
  CFpspread1 g;
  SetUpPointTable(g);
  FillPoints(g, {{"1.00", "2.00"}, {"3.00", "4.00"}});
  int edits = 0;
  g.OnCellEdited([&](long, long) { ++edits; });

  // Rows 1 to 2 locked (all three options); rows 3 to 10 only marked with 12 and 64.
  g.SetRow(1); g.SetCol(1); g.SetRow2(2); g.SetCol2(2);
  g.SetBlockOption12(TRUE); g.SetBlockOption64(TRUE); g.SetBlockOption97(TRUE);
  g.SetRow(3); g.SetRow2(10);
  g.SetBlockOption12(TRUE); g.SetBlockOption64(TRUE);

  EXPECT_FALSE(g.UserEditCell(2, 2, "9"));
  EXPECT_EQ(Read(g, 2, 2), "4.00");
  EXPECT_TRUE(g.UserEditCell(2, 3, "9"));
  EXPECT_EQ(edits, 1);

  // The program still writes a locked cell.
  Write(g, 2, 2, "8.00");
  EXPECT_EQ(Read(g, 2, 2), "8.00");

  // A numeric cell takes a number (kept as typed, without blanks) or nothing.
  struct Case { const char* text; bool ok; const char* stored; };
  const Case cases[] = {{"abc", false, "9"}, {"1.5x", false, "9"}, {" 1.5 ", true, "1.5"},
                        {"1e2", true, "1e2"}, {"12.345", true, "12.345"}, {"", true, ""}};
  for (const Case& c : cases) {
    EXPECT_EQ(g.UserEditCell(2, 3, c.text) != FALSE, c.ok) << c.text;
    EXPECT_EQ(Read(g, 2, 3), c.stored) << c.text;
  }
  EXPECT_EQ(edits, 5);

  // A text cell takes any text; cells outside the shown table and picture cells take none.
  g.SetRow(4); g.SetRow2(4); g.SetCol(1); g.SetCol2(1);
  g.SetCellType(GRID_CELL_TYPE_TEXT);
  EXPECT_TRUE(g.UserEditCell(1, 4, "abc"));
  EXPECT_FALSE(g.UserEditCell(3, 1, "1"));
  EXPECT_FALSE(g.UserEditCell(1, 11, "1"));
  EXPECT_FALSE(g.UserEditCell(0, 1, "1"));
  CBitmap status;
  status.LoadBitmap(L"STATUS_1");
  g.SetCol(2); g.SetCol2(2);
  g.SetCellType(GRID_CELL_TYPE_PICTURE);
  g.SetCellPicture(status);
  EXPECT_EQ(g.Look(2, 4).pictureName, CString("STATUS_1"));
  EXPECT_FALSE(g.UserEditCell(2, 4, "1"));

  // Unlocking makes the block editable again.
  g.SetRow(1); g.SetCol(1); g.SetRow2(2); g.SetCol2(2);
  g.SetBlockOption97(FALSE);
  EXPECT_TRUE(g.UserEditCell(2, 2, "7"));
}

TEST(GridTest, EventsCarryColumnAndRowAndHandlersMayChangeTheTable) {
  CFpspread1 g;
  SetUpPointTable(g);
  FillPoints(g, {{"1.00", "1.00"}, {"2.00", "2.00"}, {"3.00", "3.00"}});
  std::vector<std::pair<long, long>> edited, clicked;
  long countInHandler = -1;
  g.OnCellEdited([&](long c, long r) {
    edited.emplace_back(c, r);
    countInHandler = g.GetDataRowCount();
  });
  // The exclusion-zone pattern: a click on a row number deletes that row.
  g.OnCellClicked([&](long c, long r) {
    clicked.emplace_back(c, r);
    if (c == GRID_ROW_NUMBER_COL) g.DeleteRows(r, 1);
  });

  ASSERT_TRUE(g.UserEditCell(2, 5, "6"));
  ASSERT_EQ(edited.size(), 1u);
  EXPECT_EQ(edited[0], std::make_pair(2L, 5L));
  EXPECT_EQ(countInHandler, 5);  // the handler sees the edited value
  EXPECT_EQ(g.GetCol(), 2);
  EXPECT_EQ(g.GetRow(), 5);

  g.UserClickCell(1, 2);
  g.UserClickCell(GRID_ROW_NUMBER_COL, 2);
  ASSERT_EQ(clicked.size(), 2u);
  EXPECT_EQ(clicked[0], std::make_pair(1L, 2L));
  EXPECT_EQ(clicked[1], std::make_pair(0L, 2L));
  EXPECT_EQ(Column(g, 1, 3), (std::vector<std::string>{"1.00", "3.00", ""}));
  EXPECT_EQ(g.GetDataRowCount(), 4);

  // Clicks outside the shown cells raise nothing.
  g.UserClickCell(3, 1);
  g.UserClickCell(1, 11);
  g.UserClickCell(1, GRID_HEADER_ROW + 3);
  EXPECT_EQ(clicked.size(), 2u);
}

namespace {
constexpr UINT IDD_GRID_TEST = 9401;
constexpr int IDC_TABLE = 1003;
constexpr int IDC_COUNT = 1102;
const DialogTemplate kGridDialog{
    IDD_GRID_TEST, "IDD_GRID_TEST", 200, 150, "Grid", "MS Shell Dlg", 8, DS_MODALFRAME, 0, 0,
    {
        {CtlKind::Edit, IDC_COUNT, "", 10, 5, 30, 12},
        {CtlKind::Grid, IDC_TABLE, "", 10, 20, 120, 100},
        {CtlKind::DefPushButton, IDOK, "&OK", 140, 130, 50, 14},
    }};
const DialogTemplateRegistrar kGridReg(kGridDialog);

class CGridTestDialog : public CDialog {
 public:
  CGridTestDialog() : CDialog(IDD_GRID_TEST) {
    m_grid.OnCellEdited([this](long c, long r) { OnGridEdit(c, r); });
  }
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    SetUpPointTable(m_grid);
    return TRUE;
  }
  void DoDataExchange(CDataExchange* dx) override {
    DDX_Text(dx, IDC_COUNT, m_count);
    DDX_Control(dx, IDC_TABLE, m_grid);
  }
  void OnGridEdit(long, long) {
    m_count = m_grid.GetDataRowCount();
    UpdateData(FALSE);
  }
  CFpspread1 m_grid;
  int m_count = 0;
};
}  // namespace

TEST(GridTest, ADialogBindsTheGridToItsControlAndReceivesItsEvents) {
  headless::Reset();
  headless::Expect("CGridTestDialog", [](headless::Driver& d) {
    CFpspread1* grid = GridOf(d.Dialog(), IDC_TABLE);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(d.Dialog().GetDlgItem(IDC_TABLE), grid);
    grid->UserEditCell(1, 4, "2.5");
    EXPECT_EQ(d.Text(IDC_COUNT), CString("4"));
    d.Press(IDOK);
  });
  CGridTestDialog dlg;
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.m_count, 4);
  EXPECT_EQ(headless::Reset(), 0u);
}

TEST(GridTest, PrintRecordsTheRequestAndHandsItToThePrintHandler) {
  CFpspread1 g;
  SetUpPointTable(g);
  g.SetPrintHeader("/cSlices Information  on  /date  at  /time/n/n");
  g.SetPrintFooter("/c/home/nina/time/p.omv");
  g.SetPrintOption87(100);
  g.SetPrintOption88(10);
  g.SetPrintOption214(0);
  g.SetPrintOption405(1);
  EXPECT_TRUE(g.PrintSheet(1));  // prints through the default handler
  EXPECT_EQ(g.PrintCount(), 1);

  GridPrintRequest seen;
  CFpspread1* printed = nullptr;
  SetGridPrintHandler([&](CFpspread1& grid, const GridPrintRequest& req) {
    printed = &grid;
    seen = req;
    return FALSE;
  });
  EXPECT_FALSE(g.PrintSheet(1));
  SetGridPrintHandler(nullptr);
  EXPECT_EQ(printed, &g);
  EXPECT_EQ(seen.header, CString("/cSlices Information  on  /date  at  /time/n/n"));
  EXPECT_EQ(seen.footer, CString("/c/home/nina/time/p.omv"));
  EXPECT_EQ(seen.scalePercent, 100);
  EXPECT_EQ(seen.marginMm, 10);
  EXPECT_EQ(seen.orientation, 0);
  EXPECT_EQ(seen.printHeaders, 1);
  EXPECT_EQ(seen.flags, 1);
  EXPECT_EQ(g.PrintCount(), 2);
}

TEST(GridTest, PrintCodesExpandIntoLines) {
  struct Case {
    const char* text;
    std::vector<std::pair<bool, std::string>> lines;
  };
  const Case cases[] = {
      {"/cSlices Information  on  /date  at  /time/n/n",
       {{true, "Slices Information  on  D  at  T"}, {true, ""}, {true, ""}}},
      {"/cEstimated/n   on  /date", {{true, "Estimated"}, {true, "   on  D"}}},
      // The footer's project path is taken literally, codes or not.
      {"/c/home/nina/time/p.omv", {{true, "/home/nina/time/p.omv"}}},
      {"plain text", {{false, "plain text"}}},
      {"", {{false, ""}}},
  };
  for (const Case& c : cases) {
    auto lines = ExpandGridPrintCodes(c.text, "D", "T");
    ASSERT_EQ(lines.size(), c.lines.size()) << c.text;
    for (size_t i = 0; i < lines.size(); ++i) {
      EXPECT_EQ(lines[i].centred, c.lines[i].first) << c.text << " line " << i;
      EXPECT_EQ(lines[i].text.Utf8(), c.lines[i].second) << c.text << " line " << i;
    }
  }
}

TEST(GridTest, SaveToFileWritesTheWorkingSheetOrSaysItFailed) {
  fs::path dir = TempDir("save");
  CFpspread1 g;
  SetUpPointTable(g);
  FillPoints(g, {{"2.00", "3.00"}});
  // The program joins the folder and the name with a backslash.
  CString path = CString(dir.string()) + "\\" + "temp3.ss7";
  ASSERT_TRUE(g.SaveToFile(path, TRUE));
  std::ifstream in(dir / "temp3.ss7");
  std::stringstream ss;
  ss << in.rdbuf();
  EXPECT_NE(ss.str().find("cell 1 1 2.00\n"), std::string::npos) << ss.str();
  EXPECT_NE(ss.str().find("cell 1 -1000 X[i]\\n[m]\n"), std::string::npos) << ss.str();
  EXPECT_FALSE(fs::exists(dir / "temp3.ss7.part"));

  headless::Reset();
  headless::ExpectMessageBox(IDOK, "could not be written");
  EXPECT_FALSE(g.SaveToFile(CString((dir / "missing" / "temp3.ss7").string()), TRUE));
  EXPECT_EQ(headless::Reset(), 0u);
  fs::remove_all(dir);
}

TEST(GridTest, TheSheetFileAndTheWorkbookWriteOnlyTheirTarget) {
  CFpspread1 g;
  SetUpPointTable(g);
  FillPoints(g, {{"2.00", "3.00"}});
  for (bool workbook : {false, true}) {
    SCOPED_TRACE(workbook ? "workbook" : "sheet file");
    headless::Reset();
    hostile::CheckHostileTargets([&](const std::string& path, bool expectWritten) {
      if (!expectWritten) headless::ExpectMessageBox(IDOK, "could not be written");
      return (workbook ? g.ExportToExcel(CString(path), CString()) : g.SaveToFile(CString(path), TRUE)) != FALSE;
    });
    EXPECT_EQ(headless::Reset(), 0u);
  }
}

namespace {
struct XlsxCell {
  std::string type, value, format;
};
struct XlsxContent {
  std::map<std::string, XlsxCell> cells;  // by coordinate, e.g. "B4"
  std::vector<std::string> merged;
};

// Reads a workbook back with openpyxl (Debian's python3), one line per cell or merged range.
XlsxContent ReadXlsx(const fs::path& file) {
  fs::path script = file;
  script += ".py";
  {
    std::ofstream py(script);
    py << "import sys, openpyxl\n"
          "ws = openpyxl.load_workbook(sys.argv[1]).active\n"
          "for r in ws.merged_cells.ranges: print('MERGED\\t' + str(r))\n"
          "for row in ws.iter_rows():\n"
          "  for c in row:\n"
          "    if c.value is not None:\n"
          "      print('\\t'.join([c.coordinate, type(c.value).__name__, repr(c.value), c.number_format]))\n";
  }
  std::string cmd = "/usr/bin/python3 '" + script.string() + "' '" + file.string() + "'";
  XlsxContent out;
  FILE* p = ::popen(cmd.c_str(), "r");
  if (!p) return out;
  std::string all;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) all.append(buf, n);
  EXPECT_EQ(::pclose(p), 0) << all;
  std::istringstream lines(all);
  std::string line;
  while (std::getline(lines, line)) {
    std::vector<std::string> f;
    std::istringstream fields(line);
    std::string x;
    while (std::getline(fields, x, '\t')) f.push_back(x);
    if (f.size() == 2 && f[0] == "MERGED") out.merged.push_back(f[1]);
    else if (f.size() == 4) out.cells[f[0]] = {f[1], f[2], f[3]};
  }
  return out;
}
}  // namespace

TEST(GridTest, ExportWritesAWorkbookHoldingTheGridsValues) {
  fs::path dir = TempDir("xlsx");
  CFpspread1 g;
  SetUpPointTable(g);
  FillPoints(g, {{"2.00", "3.50"}, {"N/A", "-4.25"}});
  ASSERT_TRUE(g.UserEditCell(1, 3, "12.345"));
  g.SetColWidth(2, 12.0);
  g.SaveToFile(CString((dir / "temp.ss7").string()), TRUE);
  g.SetExportOption381(1);
  fs::path file = dir / "points.xlsx";
  ASSERT_TRUE(g.ExportToExcel(CString(file.string()), CString((dir / "temp.ss7").string())));
  EXPECT_FALSE(fs::exists(dir / "points.xlsx.part"));

  XlsxContent x = ReadXlsx(file);
  // Three header rows, each header one merged cell; the row numbers in column A.
  EXPECT_EQ(x.merged, (std::vector<std::string>{"A1:A3", "B1:B3", "C1:C3"}));
  EXPECT_EQ(x.cells["B1"].value, "'X[i]\\n[m]'");
  EXPECT_EQ(x.cells["C1"].value, "'Y [i]\\n[m]'");
  EXPECT_EQ(x.cells["A4"].value, "1");
  EXPECT_EQ(x.cells["A6"].value, "3");
  // Numbers are numbers with the grid's decimals; other texts stay texts.
  EXPECT_NE(x.cells["B4"].type, "str");
  EXPECT_EQ(std::stod(x.cells["B4"].value), 2.0);
  EXPECT_EQ(x.cells["B4"].format, "0.00");
  EXPECT_EQ(x.cells["C5"].value, "-4.25");
  EXPECT_EQ(x.cells["B5"].type, "str");
  EXPECT_EQ(x.cells["B5"].value, "'N/A'");
  EXPECT_EQ(x.cells["B6"].value, "12.345");  // every digit typed, shown with 2 decimals
  EXPECT_EQ(x.cells.count("B7"), 0u);       // nothing past the last row holding data
  EXPECT_EQ(x.cells.count("D4"), 0u);

  // A failed export says so and leaves nothing behind.
  headless::Reset();
  headless::ExpectMessageBox(IDOK, "could not be written");
  EXPECT_FALSE(g.ExportToExcel(CString((dir / "missing" / "p.xlsx").string()), CString()));
  EXPECT_EQ(headless::Reset(), 0u);
  EXPECT_FALSE(fs::exists(dir / "missing"));
  fs::remove_all(dir);
}
