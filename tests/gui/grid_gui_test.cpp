// The spreadsheet grid under the wx backend: a table dialog with spanned header rows.
#include <gtest/gtest.h>

#include "ByHand.h"
#include "GuiTestSupport.h"

#include <string>
#include <vector>

#include "Grid.h"
#include "Wnd.h"
#include "WxBackend.h"
#include "TestPaths.h"

namespace {

using namespace user;

constexpr UINT IDD_GRID_SAMPLE = 9101;
constexpr int IDC_GRID = 1001;

const DialogTemplate kGridSample{IDD_GRID_SAMPLE, "IDD_GRID_SAMPLE", 330, 170, "Results along layers", "MS Shell Dlg",
                                 8, DS_MODALFRAME, 0, 0,
                                 {
                                     {CtlKind::Grid, IDC_GRID, "", 7, 7, 316, 135},
                                     {CtlKind::DefPushButton, IDOK, "&OK", 273, 149, 50, 14},
                                 }};
const DialogTemplateRegistrar kReg(kGridSample);

class CGridSample : public CDialog {
 public:
  CGridSample() : CDialog(IDD_GRID_SAMPLE) {}
  CFpspread1 m_grid;

  void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, IDC_GRID, m_grid); }

  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    m_grid.SetMaxCols(4);
    m_grid.SetMaxRows(12);
    m_grid.SetColHeaderRows(2);
    const char* top[] = {"Layer", "Trial point", "", "Safety"};
    const char* sub[] = {"#", "X [m]", "Y [m]", "Fs"};
    for (long c = 1; c <= 4; ++c) {
      m_grid.SetCol(c);
      m_grid.SetRow(GRID_HEADER_ROW);
      m_grid.SetText(top[c - 1]);
      m_grid.SetRow(GRID_HEADER_ROW + 1);
      m_grid.SetText(sub[c - 1]);
      m_grid.SetColWidth(c, 12);
    }
    m_grid.AddCellSpan(2, GRID_HEADER_ROW, 2, 1);
    for (long r = 1; r <= 12; ++r) {
      m_grid.SetRow(r);
      m_grid.SetCol(1);
      m_grid.SetText(CString::Formatted("%ld", r));
      m_grid.SetCol(2);
      m_grid.SetText(CString::Formatted("%.2f", 2.5 + r * 0.75));
      m_grid.SetCol(3);
      m_grid.SetText(CString::Formatted("%.2f", r * 0.5));
      m_grid.SetCol(4);
      m_grid.SetText(CString::Formatted("%.3f", 1.2 + 0.05 * r));
    }
    m_grid.SetAlternatingRowColors(RGB(255, 255, 255), RGB(0, 0, 0), RGB(230, 240, 255), RGB(0, 0, 0));
    return TRUE;
  }
};

// The one-pixel vertical lines of the grid along the pixel row `y` of `img`: their x, left to right.
std::vector<int> LinesAlong(const PixelImage& img, int y, COLORREF line) {
  std::vector<int> xs;
  for (int x = 1; x + 1 < img.width; ++x)
    if (img.Get(x, y) == line && img.Get(x - 1, y) != line && img.Get(x + 1, y) != line) xs.push_back(x);
  return xs;
}

// A spanned header cell draws no line between the columns it spans; the header row below it
// does. OK, clicked, closes the dialog.
TEST(GridUnderWx, TableDialogWithSpannedHeadersShowsAndCloses) {
  const std::string path = Shot("grid_spanned_headers");
  CGridSample dlg;
  bool saved = false;
  const int rc = DoModalByHand(dlg, [&] {
    const std::string window = WaitForWindow("^Results along layers$");
    if (window.empty()) return;
    saved = OnMain([&] { return platform::SaveWindowScreenshot(&dlg, path.c_str()); });
    Click(window, "IDD_GRID_SAMPLE", IDOK);
  });
  EXPECT_EQ(rc, IDOK);
  ASSERT_TRUE(saved);
  PixelImage img;
  ASSERT_TRUE(platform::ReadPng(path.c_str(), img));
  // The grid's body: white cells parted by lines of one colour, in the middle of its rows. The
  // first column's first cell is the current one, outlined: the second column is looked at, and
  // the lines are counted along the second row.
  const int left = DluToPixelX(7), top = DluToPixelY(7);
  int body = top;
  while (body < img.height && img.Get(left + 180, body) != RGB(255, 255, 255)) ++body;
  ASSERT_LT(body, img.height) << "no white cell in the grid";
  const COLORREF line = img.Get(left + 180, body - 1);  // the line above the first row
  int secondRow = body + 1;
  while (secondRow < img.height && img.Get(left + 180, secondRow) != line) ++secondRow;
  const std::vector<int> bodyLines = LinesAlong(img, secondRow + 8, line);
  ASSERT_GE(bodyLines.size(), 4u);  // after each of the four columns
  int acrossSpan = 0, beforeSpan = 0;  // header pixel rows crossed by the line inside and before the span
  for (int y = top; y < body; ++y) {
    acrossSpan += img.Get(bodyLines[1], y) == line;
    beforeSpan += img.Get(bodyLines[0], y) == line;
  }
  const int headerHeight = body - top;
  EXPECT_GT(beforeSpan, headerHeight * 3 / 4) << "the line after the first column crosses both header rows";
  EXPECT_LT(acrossSpan, headerHeight * 3 / 4) << "the spanned header is parted by a line";
  EXPECT_GT(acrossSpan, headerHeight / 4) << "the lower header row parts its columns";
}

}  // namespace
