/*
 * Turns a tensile modulus J per layer into a face displacement and charts it. The constructor
 * loads J from theApp and FillTables shows it in display units; from then on the grid holds the
 * current J, which both CALCULATE and OK read back through ReadStiffness. CALCULATE fills the d
 * column and invalidates the window, and OnPaint draws the chart from m_layerDisplacementShown.
 * Only OK writes J back to theApp, converted to internal units.
 */
#include "results/ResultsHorizDisplacement.h"

#include <algorithm>

#include "DialogInput.h"
#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "app/ProjectDocument.h"
#include "input/InputDialogCommon.h"
#include "res/ControlIds.h"
#include "results/TopDownChart.h"
#include "results/TopDownTables.h"
#include "ui/PaintClient.h"

namespace {

constexpr int kCalculate = 1277;
constexpr const char* kTitle = "Estimated Horizontal Displacement, d, at Face of Slope for Specified Fs";
constexpr long kStiffnessCol = 3, kDisplacementCol = 4;

}  // namespace

CResultsHorizDisplacement::CResultsHorizDisplacement(CWnd* parent)
    : CGridTableDialog(IDD, parent, {2376, 1043, 1044, "temp18.ss7", kTitle, "/n   "}, kTitle, nullptr,
                       RGB(222, 222, 222)),
      m_displacementFactor(1000.0),
      m_clientWidth(0),
      m_clientHeight(0),
      m_layerTensionSum{},
      m_layerDisplacement{},
      m_layerStiffness{},
      m_layerDisplacementShown{},
      m_stiffnessInvalid(0),
      m_layerLtds{} {
  // The copy is in internal units until FillTables multiplies it by the line-load factor; after
  // that the array holds display units.
  for (int i = 0; i < TopDownLayerCount(theApp); ++i) m_layerStiffness[i] = theApp.m_tdStiffnessJ[i];
  OnCommandId(kCalculate, [this] { OnCalculate(); });
  OnCommandId(kDefault, [this] { OnDefault(); });
  m_grid.OnCellEdited([this](long c, long r) { OnGridEdit(c, r); });
}

// The leading :: selects the free function. Without it the name would find this member, which
// takes no arguments.
void CResultsHorizDisplacement::ComputeLayerLtds() { ::ComputeLayerLtds(theApp, m_layerLtds); }

CBrush* CResultsHorizDisplacement::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) {
  // Only button colours are handled here; other controls keep the base class colours. The text
  // background equals the grey handed to the base class in the constructor.
  if (ctlColor != CTLCOLOR_BTN) return CGridTableDialog::OnCtlColor(dc, wnd, ctlColor);
  dc->SetTextColor(RGB(0, 0, 0));
  dc->SetBkColor(RGB(222, 222, 222));
  return m_brush;
}

void CResultsHorizDisplacement::FillHeader() {
  CFpspread1& g = m_grid;
  g.SetColHeaderRows(4);
  g.AddCellSpan(0, GRID_HEADER_ROW, 1, 4);
  for (long c = 1; c <= 4; ++c) g.AddCellSpan(c, GRID_HEADER_ROW, 1, 3);
  LayerNumberHeader(g, false);
  WriteHeader(g, 1, 1, "Height\nfrom\nToe");
  WriteHeader(g, 2, 1, "Current input of LTDS");
  WriteHeader(g, 3, 1, "Tensile Modulus of Geosynthetics, J");
  WriteHeader(g, 4, 1, "Horizontal Displacement at Face of Slope, d");
  const char* force = m_isEnglish ? "[ lb/ft ]" : "[ kN/m ]";
  WriteHeader(g, 1, 4, m_isEnglish ? "[ ft ]" : "[ m ]");
  WriteHeader(g, 2, 4, force);
  WriteHeader(g, 3, 4, force);
  WriteHeader(g, 4, 4, m_isEnglish ? "[ inch ]" : "[ mm ]");
  const double widths[4] = {8.0, 8.0, 10.0, 10.0};
  for (long c = 1; c <= 4; ++c) g.SetColWidth(c, widths[c - 1]);
}

void CResultsHorizDisplacement::FillTables() {
  const COmvikApp& a = theApp;
  LoadButtons();
  m_displacementFactor = m_isEnglish ? 39.37008 : 1000.0;
  const int n = TopDownLayerCount(a);
  // The conversion is done in place, so it must run only once for each loaded set of J values.
  for (int i = 0; i < n; ++i) m_layerStiffness[i] *= m_lineLoadFactor;
  ComputeLayerLtds();
  FillHeader();
  m_grid.SetMaxCols(4);
  m_grid.SetMaxRows(15);
  m_grid.SetBlockMode(TRUE);
  RowColours(m_grid);
  for (int i = 0; i < n; ++i) {
    WriteCell(m_grid, 1, i + 1, CString::Formatted("%.2f", a.m_reinfElevation[i] * m_lengthFactor));
    WriteCell(m_grid, 2, i + 1, CString::Formatted("%.2f", m_layerLtds[i] * m_lineLoadFactor));
    m_grid.SetOption402(0);
    // J is written as a whole number, and ReadStiffness reads this cell, so calculations and OK
    // work with the rounded value.
    WriteCell(m_grid, kStiffnessCol, i + 1, CString::Formatted("%.0f", a.m_tdStiffnessJ[i] * m_lineLoadFactor));
  }
  m_grid.SetCol(1);
  m_grid.SetRow(n + 1);
  m_grid.SetCol2(4);
  m_grid.SetRow2(100);
  m_grid.SetBlockOption12(TRUE);
  m_grid.SetBlockOption64(TRUE);
  m_grid.SetBlockOption97(FALSE);
  // Column 3 is left out because J is edited there. The test n > 0 prevents a block that runs from
  // row 1 to row 0.
  const COLORREF backs[3] = {RGB(220, 220, 220), RGB(255, 255, 255), RGB(220, 220, 220)};
  const long cols[3] = {1, 2, kDisplacementCol};
  for (int k = 0; k < 3 && n > 0; ++k) {
    m_grid.SetCol(cols[k]);
    m_grid.SetRow(1);
    m_grid.SetCol2(cols[k]);
    m_grid.SetRow2(n);
    m_grid.SetBlockOption12(TRUE);
    m_grid.SetBlockOption64(TRUE);
    m_grid.SetBlockOption97(TRUE);
    m_grid.SetBackColor(backs[k]);
    m_grid.SetForeColor(RGB(100, 100, 100));
  }
  m_grid.SetBlockMode(FALSE);
  m_grid.SetUsedRowCount(n);
}

bool CResultsHorizDisplacement::ReadStiffness(int rows) {
  bool valid = true;
  for (int q = 0; q < rows; ++q) {
    m_grid.SetCol(kStiffnessCol);
    m_grid.SetRow(q + 1);
    // As a single-precision number; a text that is not one counts as 0.
    double parsed = 0.0;
    if (!ParseDoubleText(m_grid.GetValue(), &parsed)) parsed = 0.0;
    const double j = static_cast<float>(parsed);
    m_layerStiffness[q] = j;
    if (j <= 0) {
      m_layerStiffness[q] = 0.001;
      valid = false;
    }
  }
  return valid;
}

void CResultsHorizDisplacement::OnCalculate() {
  const COmvikApp& a = theApp;
  // The count comes from the grid and is limited to 100, the size of the layer arrays.
  const int m = static_cast<int>(std::clamp(m_grid.GetDataRowCount(), 0L, 100L));
  m_stiffnessInvalid = 0;
  for (int q = 0; q < m; ++q)
    m_layerStiffness[q] = m_layerDisplacementShown[q] = m_layerTensionSum[q] = m_layerDisplacement[q] = 0.0;
  for (int q = 0; q < m; ++q) m_layerTensionSum[q] = LayerTensionSum(a, q);
  // A bad J sets the flag but does not stop the calculation; that layer is worked out with 0.001
  // and gets a very large displacement.
  if (!ReadStiffness(m)) m_stiffnessInvalid = 1;
  for (int q = 0; q < m; ++q) {
    // J is in display units and the tension sum in internal ones, so J is converted back first. In
    // metric units, assuming a factor of 1, a sum of 5 and J = 500 give 0.01 m, shown as 10.00 mm.
    // In English units the length factor gives feet and 12 makes them inches.
    m_layerDisplacement[q] = m_layerTensionSum[q] / (m_layerStiffness[q] / m_lineLoadFactor);
    m_layerDisplacementShown[q] = m_layerDisplacement[q] * (m_isEnglish ? m_lengthFactor * 12 : 1000.0);
  }
  for (int i = 0; i < TopDownLayerCount(a); ++i)
    WriteCell(m_grid, kDisplacementCol, i + 1, CString::Formatted("%.2f", m_layerDisplacementShown[i]));
  UpdateData(FALSE);
  RedrawChart();
}

void CResultsHorizDisplacement::OnOK() {
  UpdateData(TRUE);
  CWnd* focus = GetFocus();
  // Pressing Enter in a dialog can also call OnOK. The focus test lets only the OK button itself
  // store and close, so Enter while editing the grid does neither.
  if (!focus || focus->GetDlgCtrlID() != IDOK) return;
  // The J values stored are those the grid shows now, read as CALCULATE reads them.
  const int n = TopDownLayerCount(theApp);
  // All rows are checked before the first one is stored. One bad J shows the message, leaves
  // theApp unchanged and keeps the dialog open.
  if (!ReadStiffness(n)) {
    ShowPolicing([](CPolicing& b) { b.SetError1204(); });
    return;
  }
  for (int i = 0; i < n; ++i) theApp.m_tdStiffnessJ[i] = m_layerStiffness[i] / m_lineLoadFactor;
  MarkProjectModified();
  EndDialog(IDOK);
}

void CResultsHorizDisplacement::OnDefault() {
  for (int i = 0; i < TopDownLayerCount(theApp); ++i) {
    m_layerDisplacementShown[i] = 0.0;
    // The defaults are round figures in each unit system and not conversions of each other: 500
    // kN/m is about 34260 lb/ft. They go to the grid only, and reach theApp when OK reads them.
    WriteCell(m_grid, kStiffnessCol, i + 1, CString::Formatted("%.0f", m_isEnglish ? 34000.0 : 500.0));
    WriteCell(m_grid, kDisplacementCol, i + 1, "");
  }
  RedrawChart();
}

void CResultsHorizDisplacement::OnGridEdit(long, long) {
  UpdateDataQuietly(*this);
  // A displacement belongs to the J it was calculated from, so an edit blanks the whole column
  // until the next CALCULATE.
  for (int i = 0; i < TopDownLayerCount(theApp); ++i) WriteCell(m_grid, kDisplacementCol, i + 1, "");
  UpdateData(FALSE);
}

void CResultsHorizDisplacement::RedrawChart() {
  const CRect r(0, 0, m_clientWidth, m_clientHeight);
  InvalidateRect(&r, TRUE);
}

void CResultsHorizDisplacement::OnPaint() {
  CPaintDC dc(this);
  // This must come before the sizes are read below; RedrawChart uses the same two members for the
  // area it invalidates.
  KeepClientSize(*this, m_clientWidth, m_clientHeight);
  const int w = m_clientWidth, h = m_clientHeight;
  const COmvikApp& a = theApp;
  const int n = ChartLayerCount(a);
  double largest = 0.0;
  for (int i = 0; i < n; ++i) largest = std::max(largest, m_layerDisplacementShown[i]);
  const int c = DisplacementChartScale(largest);
  // Multiplying before dividing matters in integer arithmetic, since 300 / 500 alone would be 0. A
  // client area of 1000 by 680 puts the chart between x = 650 and 950 and between y = 40 and 540.
  LayerChart chart{.x0 = w * 300 / 500 + 50,
                   .x1 = w * 450 / 500 + 50,
                   .yTop = h * 20 / 340,
                   .yBottom = h * 270 / 340,
                   .scale = c,
                   .axisLength = static_cast<double>(c),
                   .unit = m_isEnglish ? "[ inch ]" : "[ mm ]",
                   .unitAt = CPoint(0, 0),
                   .layerLabelOffset = 60,
                   .heightRange = ChartHeightRange(a, n)};
  // The unit label is placed from the finished chart edges, so it is set after the initialiser. In
  // the same example it lands at (830, 575).
  chart.unitAt = CPoint(chart.x0 + 180, chart.yBottom + 35);
  DrawLayerChart(dc, a, n, chart, {{m_layerDisplacementShown, RGB(189, 0, 0), true}});
}
