// The spreadsheet grid under the wx backend: a table dialog with spanned header rows.
#include <gtest/gtest.h>

#include "GuiTestSupport.h"

#include <sys/stat.h>

#include <string>

#include "Grid.h"
#include "Wnd.h"
#include "WxBackend.h"
#include "TestPaths.h"

namespace {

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

TEST(GridUnderWx, TableDialogWithSpannedHeadersShowsAndCloses) {
  std::string path = std::string(BinaryDir()) + "/screenshots/grid_spanned_headers.png";
  CGridSample dlg;
  bool saved = false;
  platform::CallLater(600, [&] {
    saved = platform::SaveWindowScreenshot(&dlg, path.c_str());
    dlg.RouteCommand(IDOK);
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_TRUE(saved);
  struct stat st {};
  EXPECT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_GT(st.st_size, 1000);
}

}  // namespace
