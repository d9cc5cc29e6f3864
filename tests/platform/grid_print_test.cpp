// Printing a grid through the print layer (headless: every page is a recording in twips).
// Expected positions are worked by hand from the recording DC's fixed metrics: a character is
// half the font height wide, a line the font height; 8 pt = 160 twips, 10 pt = 200 twips.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "DC.h"
#include "Grid.h"
#include "GridPrint.h"
#include "Print.h"
#include "headless/Headless.h"

namespace {

constexpr int kPageW = 12240, kPageH = 15840;  // Letter, twips
constexpr int kMargin10 = 567;                 // 10 mm
const char* const kHeaderText = "Slices Information  on  01/15/2024  at  14:30:05";

std::tm FixedMoment() {
  std::tm t{};
  t.tm_year = 2024 - 1900;
  t.tm_mon = 0;
  t.tm_mday = 15;
  t.tm_hour = 14;
  t.tm_min = 30;
  t.tm_sec = 5;
  return t;
}

void Write(CFpspread1& g, long col, long row, const CString& text) {
  g.SetCol(col);
  g.SetRow(row);
  g.SetValue(text);
}

void Block(CFpspread1& g, long col, long row, long col2, long row2) {
  g.SetBlockMode(TRUE);
  g.SetCol(col);
  g.SetRow(row);
  g.SetCol2(col2);
  g.SetRow2(row2);
}

// Two header rows: "Pt" over both in the row-number column, "Point coordinates" spanned over
// the three columns, then "X", "Y", "Z". Column 1 holds "A<row>" (left), column 2 "B<row>"
// (right), column 3 the number row + 0.5 with 2 decimals (centred). Widths 10, 12 and 8.
void SetUpTable(CFpspread1& g, long rows) {
  g.SetMaxCols(3);
  g.SetMaxRows(rows);
  g.SetColHeaderRows(2);
  g.AddCellSpan(0, GRID_HEADER_ROW, 1, 2);
  g.AddCellSpan(1, GRID_HEADER_ROW, 3, 1);
  Write(g, 0, GRID_HEADER_ROW, "Pt");
  Write(g, 1, GRID_HEADER_ROW, "Point coordinates");
  Write(g, 1, GRID_HEADER_ROW + 1, "X");
  Write(g, 2, GRID_HEADER_ROW + 1, "Y");
  Write(g, 3, GRID_HEADER_ROW + 1, "Z");
  g.SetColWidth(1, 10);
  g.SetColWidth(2, 12);
  g.SetAlternatingRowColors(RGB(206, 255, 255), 0, RGB(230, 255, 255), 0);
  Block(g, 2, 1, 2, rows);
  g.SetCellHAlign(GRID_HALIGN_RIGHT);
  Block(g, 3, 1, 3, rows);
  g.SetCellHAlign(GRID_HALIGN_CENTER);
  g.SetCellType(GRID_CELL_TYPE_NUMBER);
  g.SetCellDecimals(2);
  g.SetBlockMode(FALSE);
  for (long r = 1; r <= rows; ++r) {
    Write(g, 1, r, CString::Formatted("A%ld", r));
    Write(g, 2, r, CString::Formatted("B%ld", r));
    Write(g, 3, r, CString::Formatted("%ld.5", r));
  }
}

void SetPrint(CFpspread1& g, long scale = 100, long margin = 10, long headers = 1) {
  g.SetPrintHeader("/cSlices Information  on  /date  at  /time/n/n");
  g.SetPrintFooter("/c/home/nina/p.omv");
  g.SetPrintOption87(scale);
  g.SetPrintOption88(margin);
  g.SetPrintOption214(0);
  g.SetPrintOption405(headers);
}

struct Text {
  std::string text;
  int x, y, height;
};

std::vector<Text> TextsOf(const RecordingSurface& page) {
  std::vector<Text> out;
  for (const DrawOp* op : page.OfKind(DrawOp::TEXT))
    out.push_back({op->text.Utf8(), op->pts[0].x, op->pts[0].y, std::abs(op->font.lfHeight)});
  return out;
}

const Text* Find(const std::vector<Text>& texts, const std::string& s) {
  for (const Text& t : texts)
    if (t.text == s) return &t;
  return nullptr;
}

int Count(const std::vector<Text>& texts, const std::string& s) {
  int n = 0;
  for (const Text& t : texts) n += t.text == s;
  return n;
}

// The rows whose texts start with `prefix` followed by the row number, top to bottom.
std::vector<long> RowsOf(const std::vector<Text>& texts, const std::string& prefix) {
  std::vector<long> rows;
  int lastY = 1;
  for (const Text& t : texts) {
    if (t.text.size() <= prefix.size() || t.text.compare(0, prefix.size(), prefix) != 0) continue;
    std::string num = t.text.substr(prefix.size());
    if (num.find_first_not_of("0123456789") != std::string::npos) continue;
    EXPECT_LT(t.y, lastY) << t.text << " is not below the row before it";
    lastY = t.y;
    rows.push_back(std::stol(num));
  }
  return rows;
}

class GridPrintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::Reset();
    SetGridPrintHandler(PrintGridSheet);
    SetGridPrintClock(FixedMoment);
  }
  void TearDown() override {
    SetGridPrintClock(nullptr);
    EXPECT_EQ(headless::Reset(), 0u);
  }

  static std::vector<RecordingSurface> PrintedPages() {
    auto jobs = headless::RecordsOf(headless::Record::PRINT_JOB);
    EXPECT_EQ(jobs.size(), 1u);
    return jobs.empty() ? std::vector<RecordingSurface>() : jobs.front().pages;
  }
};

TEST_F(GridPrintTest, RowsRunOnAcrossPagesUnderTheHeaderAndFooterOfEveryPage) {
  CFpspread1 g;
  SetUpTable(g, 120);
  SetPrint(g);
  EXPECT_TRUE(g.PrintSheet(1));
  const headless::Record* job = headless::LastRecord(headless::Record::PRINT_JOB);
  ASSERT_NE(job, nullptr);
  EXPECT_EQ(job->who, CString(kHeaderText));

  // Table from 567 + 3 header lines of 200 to above the footer (one line and half a line's
  // gap); two header rows of 250; 13306 twips leave 53 rows of 250 a page.
  std::vector<RecordingSurface> pages = PrintedPages();
  ASSERT_EQ(pages.size(), 3u);
  const std::vector<size_t> perPage = {53, 53, 14};
  long next = 1;
  for (size_t p = 0; p < pages.size(); ++p) {
    SCOPED_TRACE("page " + std::to_string(p + 1));
    std::vector<Text> texts = TextsOf(pages[p]);

    const Text* head = Find(texts, kHeaderText);
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->y, -kMargin10);
    const int headW = static_cast<int>(std::string(kHeaderText).size()) * 100;
    EXPECT_NEAR(head->x - kMargin10, kPageW - kMargin10 - (head->x + headW), 1) << "centred";
    const Text* foot = Find(texts, "/home/nina/p.omv");
    ASSERT_NE(foot, nullptr);
    EXPECT_EQ(foot->y, -(kPageH - kMargin10 - 200));
    EXPECT_EQ(Count(texts, kHeaderText) + Count(texts, "/home/nina/p.omv"), 2);

    for (const char* h : {"Pt", "Point coordinates", "X", "Y", "Z"}) EXPECT_EQ(Count(texts, h), 1) << h;
    EXPECT_LT(Find(texts, "Point coordinates")->y, head->y);
    EXPECT_LT(Find(texts, "X")->y, Find(texts, "Point coordinates")->y);

    std::vector<long> rows = RowsOf(texts, "A");
    ASSERT_EQ(rows.size(), perPage[p]);
    for (long r : rows) {
      EXPECT_EQ(r, next++);
      const Text* a = Find(texts, "A" + std::to_string(r));
      const Text* number = Find(texts, std::to_string(r));
      ASSERT_NE(number, nullptr) << "row number " << r;
      EXPECT_EQ(number->y, a->y);
      EXPECT_NE(Find(texts, "B" + std::to_string(r)), nullptr);
      EXPECT_GT(a->y - a->height, foot->y) << "row " << r << " runs into the footer";
      EXPECT_LT(a->y, Find(texts, "X")->y);
    }

    // Alternating row colours as shown; grid lines around every cell.
    bool odd = false, even = false;
    for (const DrawOp* op : pages[p].OfKind(DrawOp::FILLRECT)) {
      odd = odd || op->brush.m_color == RGB(206, 255, 255);
      even = even || op->brush.m_color == RGB(230, 255, 255);
    }
    EXPECT_TRUE(odd && even);
    EXPECT_EQ(pages[p].OfKind(DrawOp::RECTANGLE).size(), 4 * perPage[p] + 5);
    for (const DrawOp* op : pages[p].OfKind(DrawOp::TEXT)) {
      EXPECT_EQ(op->font.lfFaceName, CString("Arial"));
      EXPECT_EQ(op->mapMode, MM_TWIPS);
    }
  }
  EXPECT_EQ(next, 121);
}

// Widths are characters of the table font plus 8 view pixels, cells are padded by 3 view
// pixels across and 2 down, and option 87 scales all of it; option 88 is the margin in mm.
struct LayoutCase {
  long scale, margin;
  int fontH;         // table font
  int ax, bx, cx;    // x of "A7", "B7" (right-aligned), "7.50" (centred)
  int a1y;           // y of "A1"
};

TEST_F(GridPrintTest, ColumnWidthsAlignmentScaleAndMarginPlaceTheCells) {
  const LayoutCase cases[] = {
      // margin 567; columns 520 (row numbers), 920, 1080, 760; pad 45; rows 250 from 1167 + 500
      {100, 10, 160, 567 + 520 + 45, 567 + 520 + 920 + 1080 - 45 - 160, 3087 + 45 + (670 - 320) / 2, -(1667 + 30 + 15)},
      // margin 1134; columns 1040, 1840, 2160, 1520; pad 90; rows 500 from 1734 + 1000
      {200, 20, 320, 1134 + 1040 + 90, 6174 - 90 - 320, 6174 + 90 + (1340 - 640) / 2, -(2734 + 60 + 30)},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE("scale " + std::to_string(c.scale));
    headless::Reset();
    CFpspread1 g;
    SetUpTable(g, 10);
    SetPrint(g, c.scale, c.margin);
    EXPECT_TRUE(g.PrintSheet(1));
    std::vector<RecordingSurface> pages = PrintedPages();
    ASSERT_EQ(pages.size(), 1u);
    std::vector<Text> texts = TextsOf(pages[0]);
    const Text* a = Find(texts, "A7");
    const Text* b = Find(texts, "B7");
    const Text* n = Find(texts, "7.50");
    const Text* a1 = Find(texts, "A1");
    ASSERT_TRUE(a && b && n && a1);
    EXPECT_EQ(a->x, c.ax);
    EXPECT_EQ(b->x, c.bx);
    EXPECT_EQ(n->x, c.cx);
    EXPECT_EQ(a->height, c.fontH);
    EXPECT_EQ(a1->y, c.a1y);
    EXPECT_EQ(a->y, c.a1y - 6 * (c.fontH + c.fontH * 90 / 160));
    EXPECT_EQ(Find(texts, kHeaderText)->height, 200) << "header lines keep their size";
  }
}

TEST_F(GridPrintTest, WithoutOption405TheHeaderRowsAndRowNumbersAreLeftOut) {
  CFpspread1 g;
  SetUpTable(g, 120);
  SetPrint(g, 100, 10, 0);
  EXPECT_TRUE(g.PrintSheet(1));
  std::vector<RecordingSurface> pages = PrintedPages();
  ASSERT_EQ(pages.size(), 3u);  // 13806 twips: 55 rows a page
  long next = 1;
  for (const RecordingSurface& page : pages) {
    std::vector<Text> texts = TextsOf(page);
    for (const char* h : {"Pt", "Point coordinates", "X", "Y", "Z", "1", "7", "56"})
      EXPECT_EQ(Find(texts, h), nullptr) << h;
    EXPECT_NE(Find(texts, kHeaderText), nullptr);
    EXPECT_NE(Find(texts, "/home/nina/p.omv"), nullptr);
    for (long r : RowsOf(texts, "A")) {
      EXPECT_EQ(r, next++);
      EXPECT_EQ(Find(texts, "A" + std::to_string(r))->x, kMargin10 + 45);
    }
  }
  EXPECT_EQ(next, 121);
  EXPECT_EQ(RowsOf(TextsOf(pages[0]), "A").size(), 55u);
  EXPECT_EQ(RowsOf(TextsOf(pages[0]), "A").front(), 1);
  EXPECT_EQ(Find(TextsOf(pages[0]), "A1")->y, -(kMargin10 + 600 + 30 + 15));
}

TEST_F(GridPrintTest, ColumnsWiderThanThePageGoToFurtherPagesWithTheRowNumbers) {
  // 520 + 11 x 920 fit in 11106 twips, a twelfth column does not: bands of 11, 11 and 8.
  CFpspread1 g;
  g.SetMaxCols(30);
  g.SetMaxRows(10);
  g.SetColHeaderRows(1);
  for (long c = 1; c <= 30; ++c) {
    g.SetColWidth(c, 10);
    Write(g, c, GRID_HEADER_ROW, CString::Formatted("H%ld", c));
    for (long r = 1; r <= 10; ++r) Write(g, c, r, CString::Formatted("c%ldr%ld", c, r));
  }
  SetPrint(g);
  EXPECT_TRUE(g.PrintSheet(1));
  std::vector<RecordingSurface> pages = PrintedPages();
  ASSERT_EQ(pages.size(), 3u);
  const long firstCol[] = {1, 12, 23, 31};
  for (size_t p = 0; p < 3; ++p) {
    std::vector<Text> texts = TextsOf(pages[p]);
    for (long c = 1; c <= 30; ++c) {
      const bool here = c >= firstCol[p] && c < firstCol[p + 1];
      EXPECT_EQ(Count(texts, "H" + std::to_string(c)), here ? 1 : 0) << "page " << p + 1 << " column " << c;
      for (long r = 1; r <= 10; ++r)
        EXPECT_EQ(Count(texts, "c" + std::to_string(c) + "r" + std::to_string(r)), here ? 1 : 0);
    }
    for (long r = 1; r <= 10; ++r) EXPECT_EQ(Count(texts, std::to_string(r)), 1) << "row number " << r;
    EXPECT_EQ(Find(texts, "c" + std::to_string(firstCol[p]) + "r1")->x, kMargin10 + 520 + 45);
  }
}

TEST_F(GridPrintTest, LongHeaderTextsWrapAndTheirRowGrowsAboveTheData) {
  // Width 4: 440 twips, 350 inside; "Fs min max" takes three lines of 160.
  CFpspread1 g;
  g.SetMaxCols(1);
  g.SetMaxRows(2);
  g.SetColHeaderRows(1);
  g.SetColWidth(1, 4);
  Write(g, 1, GRID_HEADER_ROW, "Fs min max");
  Write(g, 1, 1, "1.2");
  g.SetPrintOption405(1);
  EXPECT_TRUE(g.PrintSheet(1));
  std::vector<RecordingSurface> pages = PrintedPages();
  ASSERT_EQ(pages.size(), 1u);
  std::vector<Text> texts = TextsOf(pages[0]);
  const Text* l1 = Find(texts, "Fs");
  const Text* l2 = Find(texts, "min");
  const Text* l3 = Find(texts, "max");
  ASSERT_TRUE(l1 && l2 && l3);
  // Default margin 10 mm; no header lines; the row is 3 x 160 + 90 = 570 high.
  EXPECT_EQ(l1->y, -(kMargin10 + 45));
  EXPECT_EQ(l2->y, l1->y - 160);
  EXPECT_EQ(l3->y, l1->y - 320);
  EXPECT_EQ(Find(texts, "1.2")->y, -(kMargin10 + 570 + 45));
  // Every row shown prints, an empty one with its row number only.
  EXPECT_EQ(Find(texts, "2")->y, Find(texts, "1.2")->y - 250);
  EXPECT_EQ(texts.size(), 3u + 1u + 2u);
}

// A picture of words (a status) prints its words at the table's size, wrapped to its column, and
// the data rows grow to hold them; a picture without words still prints as a picture.
TEST_F(GridPrintTest, APictureOfWordsPrintsItsWordsAndItsRowsGrowForThem) {
  // Width 20: 1720 twips, 1630 inside (20 letters); the words take two lines.
  CFpspread1 g;
  g.SetMaxCols(2);
  g.SetMaxRows(3);
  g.SetColHeaderRows(1);
  g.SetColWidth(1, 4);
  g.SetColWidth(2, 20);
  CBitmap picture;
  picture.m_image = std::make_shared<PixelImage>();
  picture.m_image->Resize(130, 22);
  for (long r = 1; r <= 3; ++r) {
    Write(g, 1, r, CString::Formatted("A%ld", r));
    if (r == 1) Write(g, 2, r, "Fs not converging  Note #30");
    Block(g, 2, r, 2, r);
    g.SetCellHAlign(GRID_HALIGN_CENTER);
    if (r < 3) {
      g.SetCellType(GRID_CELL_TYPE_PICTURE);
      g.SetCellPicture(picture);
    }
    g.SetBlockMode(FALSE);
  }
  Write(g, 2, 3, "OK");
  g.SetPrintOption405(1);
  EXPECT_TRUE(g.PrintSheet(1));
  std::vector<RecordingSurface> pages = PrintedPages();
  ASSERT_EQ(pages.size(), 1u);
  const std::vector<Text> texts = TextsOf(pages[0]);
  const Text* first = Find(texts, "Fs not converging");
  const Text* second = Find(texts, "Note #30");
  const Text* a1 = Find(texts, "A1");
  ASSERT_TRUE(first && second && a1);
  EXPECT_EQ(first->height, 160);
  EXPECT_EQ(second->y, first->y - 160);
  EXPECT_EQ(first->y, a1->y + 80) << "two lines centred on the row's one";
  // Rows of 2 x 160 + 90.
  EXPECT_EQ(Find(texts, "A2")->y, a1->y - 410);
  EXPECT_EQ(Find(texts, "A3")->y, a1->y - 820);
  EXPECT_EQ(Find(texts, "OK")->y, Find(texts, "A3")->y);
  // Column 2 from 567 + 520 + 440 = 1527, 1720 wide.
  for (const Text* t : {first, second}) {
    EXPECT_GE(t->x, 1527 + 45);
    EXPECT_LE(t->x + static_cast<int>(t->text.size()) * 80, 1527 + 1720 - 45);
  }
  EXPECT_EQ(pages[0].OfKind(DrawOp::IMAGE).size(), 1u) << "row 2's picture has no words";
}

TEST_F(GridPrintTest, AUnitInBracketsPrintsWholeOnOneLineOfItsHeader) {
  // Width 11: 1000 twips, 910 inside; "[ degrees ]" takes 880, "Zeta [ degrees ]" 1280.
  CFpspread1 g;
  g.SetMaxCols(1);
  g.SetMaxRows(1);
  g.SetColHeaderRows(1);
  g.SetColWidth(1, 11);
  Write(g, 1, GRID_HEADER_ROW, "Zeta [ degrees ]");
  g.SetPrintOption405(1);
  EXPECT_TRUE(g.PrintSheet(1));
  std::vector<RecordingSurface> pages = PrintedPages();
  ASSERT_EQ(pages.size(), 1u);
  const std::vector<Text> texts = TextsOf(pages[0]);
  const Text* name = Find(texts, "Zeta");
  const Text* unit = Find(texts, "[ degrees ]");
  ASSERT_TRUE(name && unit);
  EXPECT_EQ(unit->y, name->y - 160);
}

TEST_F(GridPrintTest, OutOfRangeScaleAndMarginStillPrintEveryRowOnThePaper) {
  CFpspread1 g;
  SetUpTable(g, 40);
  for (long scale : {0L, -50L, 100000L}) {
    for (long margin : {-10L, 0L, 5000L}) {
      headless::Reset();
      SetPrint(g, scale, margin);
      EXPECT_TRUE(g.PrintSheet(1));
      std::vector<RecordingSurface> pages = PrintedPages();
      ASSERT_FALSE(pages.empty());
      ASSERT_LT(pages.size(), 200u);
      long next = 1;
      for (const RecordingSurface& page : pages)
        for (const Text& t : TextsOf(page)) {
          EXPECT_GE(t.x, 0);
          EXPECT_LE(t.y, 0);
          EXPECT_GT(t.y, -kPageH);
          if (t.text == "A" + std::to_string(next)) ++next;
        }
      EXPECT_EQ(next, 41) << "scale " << scale << " margin " << margin;
    }
  }
}

TEST_F(GridPrintTest, APageSmallerThanTheLayoutIsShrunkToKeepTheFooterOnThePaper) {
  CFpspread1 g;
  SetUpTable(g, 20);
  SetPrint(g);
  CRecordingDC portrait(CSize(5100, 6600), 600);
  GridPrintJob job(g, g.PrintSettings(), portrait);
  EXPECT_EQ(job.PageCount(), 1u);
  EXPECT_EQ(job.PageTwips(), CSize(kPageW, kPageH));

  CRecordingDC landscape(CSize(6600, 5100), 600);
  job.DrawPage(landscape, 1);
  const std::vector<const DrawOp*> foot = landscape.Rec().Texts("/home/nina/p.omv");
  ASSERT_EQ(foot.size(), 1u);
  CPoint p = foot[0]->pts[0];
  landscape.LPtoDP(&p);
  // 15073 twips from the top on the layout page, scaled by 12240 / 15840, in 600 dpi dots.
  EXPECT_NEAR(p.y, 15073.0 * 12240 / 15840 * 600 / 1440, 6);
}

TEST_F(GridPrintTest, PrintSheetWithoutAHandlerOnlyRecordsTheRequest) {
  CFpspread1 g;
  SetUpTable(g, 3);
  SetPrint(g);
  SetGridPrintHandler(nullptr);
  EXPECT_TRUE(g.PrintSheet(1));
  SetGridPrintHandler(PrintGridSheet);
  EXPECT_EQ(g.PrintCount(), 1);
  EXPECT_TRUE(headless::RecordsOf(headless::Record::PRINT_JOB).empty());
}

}  // namespace
