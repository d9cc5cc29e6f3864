// The Top-Down tables and charts under the real wx backend, filled from a fixture store and closed
// by real clicks: each opens from its template and shows its values.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ByHand.h"
#include "GuiTestSupport.h"
#include "Pixels.h"
#include "results/GlobalUpDownTvsH.h"
#include "results/ModifyInc_UpDown.h"
#include "results/Notation_Up_Down.h"
#include "results/ResultsHorizDisplacement.h"
#include "results/ResultsTabulatedUp_Down.h"
#include "results/ResultsTabulated_Pullouts.h"
#include "results/ShowInc_UpDown.h"
#include "results/TopDownTablesFixture.h"

namespace {

using namespace user;

// Shows the dialog, runs `before` (on the person's side) once it is open, takes its screenshot,
// then closes it by a click on `closeId`.
void ShowAndShoot(CDialog& dlg, const char* name, int closeId, const std::function<void()>& before = {}) {
  DoModalByHand(dlg, [&] {
    if (!WaitForDialog(dlg)) return;
    if (before) before();
    Pause(300);
    EXPECT_TRUE(ShootTopDialog(name)) << name;
    ClickControl(dlg, closeId);
  });
}

// Every cell a table's grid shows, row by row, cells parted by '|'.
std::string GridText(const CFpspread1& grid) {
  std::string text;
  for (long row = 1; row <= 40; ++row) {
    for (long col = 1; col <= 20; ++col) text += std::string(grid.DisplayText(col, row).Utf8()) + "|";
    text += "\n";
  }
  return text;
}

// Line `i` of `text`, counted from 0.
std::string Line(const std::string& text, int i) {
  size_t at = 0;
  for (; i > 0 && at != std::string::npos; --i) at = text.find('\n', at) + 1;
  return text.substr(at, text.find('\n', at) - at);
}

std::string Fixed(double v) { return CString::Formatted("%.2f", v).Utf8(); }

template <typename Table>
class Peek : public Table {
 public:
  using Table::m_grid;
};

// The text the grid of `table` shows once it is open.
template <typename Table>
std::string TableText(Peek<Table>& table, const char* shot) {
  std::string text;
  ShowAndShoot(table, shot, IDOK, [&] { text = OnMain([&] { return GridText(table.m_grid); }); });
  return text;
}

class TopDownTablesUnderWx : public ::testing::Test {
 protected:
  void SetUp() override { topdown_tables_test::FillTopDownStore(theApp); }
  void TearDown() override { theApp.ResetProjectData(); }
};

TEST_F(TopDownTablesUnderWx, StageITableAndItsNotation) {
  Peek<CResultsTabulatedUp_Down> table;
  const std::string text = TableText(table, "topdown_tabulated");
  // Each layer's row: its elevation, Tavailable of its type (Tult over the product of the
  // reduction factors 1.1 x 1.1 x 2), and Tmax with its place.
  for (int i = 0; i < topdown_tables_test::kLayers; ++i) {
    const double tavail = (i % 2 ? 70.0 : 50.0) / (1.1 * 1.1 * 2.0), tmax = 2.0 + 0.5 * (7 - i);
    const std::string row = Line(text, i);
    EXPECT_EQ(row.rfind(Fixed(0.5 + 1.2 * i) + "|" + Fixed(tavail) + "|", 0), 0u) << row;
    EXPECT_NE(row.find("|" + Fixed(tmax) + "|1.80|"), std::string::npos) << row;
  }
  CNotation_Up_Down notation;
  ShowAndShoot(notation, "topdown_notation", IDOK);
}

TEST_F(TopDownTablesUnderWx, PulloutDetails) {
  Peek<CResultsTabulated_Pullouts> pullouts;
  const std::string text = TableText(pullouts, "topdown_pullouts");
  // Each layer's row: its elevation, then Tmax and its place.
  for (int i = 0; i < topdown_tables_test::kLayers; ++i) {
    const std::string row = Line(text, i);
    EXPECT_EQ(row.rfind(Fixed(0.5 + 1.2 * i) + "|", 0), 0u) << row;
    EXPECT_NE(row.find(CString::Formatted("|%.1f|1.8|", 2.0 + 0.5 * (7 - i)).Utf8()), std::string::npos) << row;
  }
}

TEST_F(TopDownTablesUnderWx, DisplacementsAfterCalculate) {
  CResultsHorizDisplacement displacement;
  ShowAndShoot(displacement, "topdown_displacements", IDCANCEL, [&] { ClickControl(displacement, 1277); });
  EXPECT_GT(displacement.m_layerDisplacementShown[0], 0.0);
}

TEST_F(TopDownTablesUnderWx, TmaxAndToChart) {
  CGlobalUpDownTvsH chart;
  ShowAndShoot(chart, "topdown_tmax_to", IDOK);
  // Tmax in red and To in blue, right of the legend; Tmax falls from 5.5 at layer 1 (the
  // bottom) to 2 at layer 8: its lowest pixel lies right of its highest.
  const PixelImage img = pixels::Read(Shot("topdown_tmax_to"));
  const CRect plot(img.width * 2 / 5, 0, img.width, img.height);
  const COLORREF tmax = RGB(189, 0, 0), to = RGB(0, 0, 189);
  EXPECT_GT(pixels::Count(img, tmax, plot), 300);
  EXPECT_GT(pixels::Count(img, to, plot), 300);
  int topX = -1, bottomX = -1;
  for (int y = 0; y < img.height; ++y)
    for (int x = plot.left; x < plot.right; ++x)
      if (img.Get(x, y) == tmax) {
        if (topX < 0) topX = x;
        bottomX = x;
      }
  EXPECT_GT(bottomX, topX + 20);
}

TEST_F(TopDownTablesUnderWx, TensionMapClasses) {
  CModifyInc_UpDown increments;
  increments.m_maxTmax = 5.5;
  ShowAndShoot(increments, "topdown_increments", IDCANCEL, [&] { ClickControl(increments, 1004); });
  // DEFAULT: ten classes, all on, from the largest Tmax down.
  EXPECT_GE(increments.m_classBound[0], 5.5);
  for (int k = 0; k < 10; ++k) {
    EXPECT_GT(increments.m_classBound[k], increments.m_classBound[k + 1]) << k;
    EXPECT_EQ(increments.m_classOn[k], 1) << k;
  }
  theApp.m_tdTensionClassOn[0] = 0;
  CShowInc_UpDown values;
  ShowAndShoot(values, "topdown_increment_values", IDOK);
}

}  // namespace
