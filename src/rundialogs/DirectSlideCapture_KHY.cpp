/*
 * Shows captured yield coefficients as a table, a plot and a one-at-a-time selector, all read from
 * m_khyCaptured, where entries 0 to 99 belong to the layers and entry 100 to the toe elevation.
 * Show turns a stored number or marker into words for both the table and the selector, so the two
 * agree on what a marker means. The button and edit handlers set either m_selectedLayer or
 * m_toeSelected, update the text and notes, and end in Refresh, which writes the controls and asks
 * for a repaint. OnPaint then redraws the whole plot and marks the current selection on it.
 */
#include "rundialogs/DirectSlideCapture_KHY.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "shell/Help_DS_txt.h"
#include "ui/PaintClient.h"

namespace {

constexpr int kNext = 1003, kPrevious = 1008, kLayerNumber = 1054, kToe = 1164, kValue = 1165;
constexpr int kStaticBelowOne = 1166, kGrid = 1167, kToeValue = 1168, kReferences = 1169;
constexpr int kNoConvergence = 1171, kPrint = 1043, kExcel = 1044;

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kBackground = RGB(222, 222, 222);

// A pixel coordinate: truncated toward zero, held within what a device coordinate can take.
int Px(double v) {
  // Only NaN differs from itself. It is caught first because converting it to int is undefined.
  if (!(v == v)) return 0;
  // The limits fit a 32-bit int, so the cast cannot overflow; 12.9 becomes 12 and -12.9 becomes
  // -12.
  return static_cast<int>(std::trunc(std::clamp(v, -1.0e9, 1.0e9)));
}

// Stored values double as markers: one exact number here, and lower limits in the two tests below.
// A value can pass more than one test, so the order in which callers ask decides the result.
bool NotAnalysed(double v) { return v == FS_NOT_ANALYSED; }
bool NoResult(double v) { return v >= 1000000.0; }
bool Unset(double v) { return v >= KHY_UNSET; }

}  // namespace

CDirectSlideCapture_KHY::CDirectSlideCapture_KHY(CWnd* parent)
    : CResultTableDialog(IDD, parent, "Captured  Kh_y", "", kBackground) {
  OnCommandId(kNext, [this] { OnNextLayer(); });
  OnCommandId(kPrevious, [this] { OnPreviousLayer(); });
  OnCommandId(kToe, [this] { OnToeElevation(); });
  OnChangeId(kLayerNumber, [this] { OnLayerNumberChange(); });
  OnCommandId(kReferences, [this] { OnReferences(); });
  OnCommandId(kPrint, [this] { OnPrintTable(); });
  OnCommandId(kExcel, [this] { OnExportTable(); });
}

void CDirectSlideCapture_KHY::DoDataExchange(CDataExchange* dx) {
  DDX_Text(dx, kValue, m_khyText);
  DDX_Text(dx, kLayerNumber, m_selectedLayer);
  DDX_Control(dx, kGrid, m_grid);
  DDX_Text(dx, kToeValue, m_toeText);
}

// The cap of 100 also keeps layer indices at 99 or below, clear of entry 100, which holds the
// toe's value.
int CDirectSlideCapture_KHY::LayerCount() const {
  if (theApp.m_reinforcementChoice == REINF_NONE) return 0;
  return std::clamp(theApp.m_numReinfLayers, 0, 100);
}

CDirectSlideCapture_KHY::Shown CDirectSlideCapture_KHY::Show(double v, int layerNumber) {
  // The toe elevation is never excluded by a sliding option: its rule starts at the second row.
  if (layerNumber > 0 && NotAnalysed(v))
    return {"Not calculated", CString::Formatted("Fs for Layer #%d was not calculated.", layerNumber),
            NOTE_UNCHANGED};
  // Asked before Unset, because both tests are lower limits and the first match wins. Anything
  // left after them is a real coefficient: 0.2346 shows as 0.235, and 2.5 only as above 2.0.
  if (NoResult(v)) return {"No Convergence", "---", NOTE_NO_CONVERGENCE};
  if (Unset(v)) return {"Fs(static)<1.0", "---", NOTE_STATIC_BELOW_ONE};
  if (v >= 2.0) return {"> 2.0", "  > 2.00", NOTE_NONE};
  const CString text = CString::Formatted("%.3f", v);
  return {text, text, NOTE_NONE};
}

void CDirectSlideCapture_KHY::FillTables() {
  const COmvikApp& a = theApp;
  m_excel.AutoLoad(kExcel, this);
  m_print.AutoLoad(kPrint, this);
  m_khyText = "None chosen, yet.";
  const double toe = a.m_khyCaptured[100];
  if (Unset(toe))
    m_toeText = "Captured Kh_y at\nToe Elevation is not found\nFs(static) < 1.0";
  else if (toe >= 2.0)
    m_toeText = "Captured Kh_y at\nToe Elevation is > 2.0";
  else
    m_toeText = CString::Formatted("Captured Kh_y at\nToe elevation is %.3f", toe);
  // Nothing is selected yet, so both notes start hidden; ApplyNote shows them later.
  if (CWnd* note = GetDlgItem(kStaticBelowOne)) note->ShowWindow(SW_HIDE);
  if (CWnd* note = GetDlgItem(kNoConvergence)) note->ShowWindow(SW_HIDE);

  CFpspread1& g = m_grid;
  // Three header rows are joined into one cell per column, which gives the two-line heading its
  // height.
  g.SetColHeaderRows(3);
  g.AddCellSpan(0, GRID_HEADER_ROW, 1, 3);
  g.AddCellSpan(1, GRID_HEADER_ROW, 1, 3);
  HeaderCells(g, 0);
  g.SetRow(GRID_HEADER_ROW);
  g.SetCol(1);
  g.SetText("Captured\nKh_y");
  g.SetColWidth(1, 14.0);  // "No Convergence" whole
  g.SetMaxCols(1);
  // Twenty rows at least; a project with more layers shows every layer's row.
  const int n = LayerCount();
  const int rows = std::max(20, n);
  g.SetMaxRows(rows);
  g.SetBlockMode(TRUE);
  RowColours(g);
  // Grid rows count from 1 and the array from 0, so layer i goes to row i + 1. Rows beyond the
  // last layer stay empty but are locked with the others.
  for (int i = 0; i < n; ++i) WriteCell(g, 1, i + 1, Show(a.m_khyCaptured[i], i + 1).table);
  LockBlock(g, 1, 1, rows);
}

// Only NOTE_NONE hides the notes, so a note once shown stays until a layer or toe with a real
// coefficient is selected.
void CDirectSlideCapture_KHY::ApplyNote(Note note) {
  CWnd* staticBelowOne = GetDlgItem(kStaticBelowOne);
  CWnd* noConvergence = GetDlgItem(kNoConvergence);
  if (!staticBelowOne || !noConvergence) return;
  switch (note) {
    case NOTE_UNCHANGED: break;
    // A marker shows its own note and leaves the other as it is.
    case NOTE_NO_CONVERGENCE: noConvergence->ShowWindow(SW_SHOW); break;
    case NOTE_STATIC_BELOW_ONE: staticBelowOne->ShowWindow(SW_SHOW); break;
    case NOTE_NONE:
      staticBelowOne->ShowWindow(SW_HIDE);
      noConvergence->ShowWindow(SW_HIDE);
      break;
  }
}

// Callers clamp m_selectedLayer to LayerCount first, so the index below stays within the layers'
// entries. Zero means no layer: the text says so and the notes keep their state.
void CDirectSlideCapture_KHY::ShowLayer(bool typed) {
  if (m_selectedLayer <= 0) {
    m_khyText = "None";
    return;
  }
  const double v = theApp.m_khyCaptured[m_selectedLayer - 1];
  const Shown shown = Show(v, m_selectedLayer);
  // A captured 2.35 reads 2.350 when its layer number was typed, but only as above 2.00 when
  // reached with the buttons. Markers read the same either way.
  m_khyText = typed && shown.note == NOTE_NONE ? CString::Formatted("%.3f", v) : shown.selector;
  ApplyNote(shown.note);
}

void CDirectSlideCapture_KHY::Refresh() {
  // Writing the number back is no typing: its change notice is ignored.
  m_exchanging = true;
  UpdateData(FALSE);
  m_exchanging = false;
  // The mark of the selection is part of the plot, so the window is repainted along with the
  // controls.
  Invalidate(TRUE);
}

// Reads the edit field first, so stepping goes on from a number typed there. With 12 layers, 11
// moves to 12 and 12 stays.
void CDirectSlideCapture_KHY::OnNextLayer() {
  UpdateData(TRUE);
  const int n = LayerCount();
  m_selectedLayer = std::clamp(m_selectedLayer, 0, n);
  m_toeSelected = 0;
  if (m_selectedLayer >= n) return;
  ++m_selectedLayer;
  ShowLayer(false);
  Refresh();
}

// Stepping down from layer 1 reaches 0, which ShowLayer presents as no layer.
void CDirectSlideCapture_KHY::OnPreviousLayer() {
  UpdateData(TRUE);
  m_selectedLayer = std::clamp(m_selectedLayer, 0, LayerCount());
  m_toeSelected = 0;
  if (m_selectedLayer <= 0) return;
  --m_selectedLayer;
  ShowLayer(false);
  Refresh();
}

void CDirectSlideCapture_KHY::OnToeElevation() {
  UpdateData(TRUE);
  // Set after UpdateData, which would otherwise overwrite it with the number in the field. Zeroing
  // the layer leaves the toe as the only selection OnPaint marks.
  m_selectedLayer = 0;
  m_toeSelected = 1;
  // Layer number 0 tells Show that this is the toe, so the test for a layer not calculated is
  // skipped.
  const Shown shown = Show(theApp.m_khyCaptured[100], 0);
  m_khyText = shown.selector;
  ApplyNote(shown.note);
  Refresh();
}

void CDirectSlideCapture_KHY::OnLayerNumberChange() {
  // While the number is typed the field is only read: text that is no number yet changes
  // nothing.
  if (m_exchanging) return;
  int typed = 0;
  if (!ParseIntText(GetDlgItemTextStr(kLayerNumber), &typed)) return;
  // With 12 layers a typed 150 becomes 12, and Refresh writes the 12 back into the field.
  m_selectedLayer = std::clamp(typed, 0, LayerCount());
  m_toeSelected = 0;
  ShowLayer(true);
  Refresh();
}

void CDirectSlideCapture_KHY::OnReferences() {
  CHelp_DS_txt references;
  references.DoModal();
}

void CDirectSlideCapture_KHY::OnPrintTable() { PrintGrid(m_grid, "Data of computed Kh_y"); }

void CDirectSlideCapture_KHY::OnExportTable() { ExportGrid(m_grid, "temp1.ss7"); }

// The layers are compared with the ground by their elevations above the toe, and the entry at
// layerCount - 1 is taken as the top one. With a slope of 6 m, a level crest and the top layer at
// 5.4 m the result is 6, so the plot covers 7 m.
double CDirectSlideCapture_KHY::PlotGroundHeight(const COmvikApp& a, int layerCount) {
  // Ground points from the toe, in the order of the ground from left to right.
  std::vector<double> ground;
  if (a.m_geometryMode == GEOMETRY_SIMPLIFIED) {
    const double h = a.m_slopeHeight;
    ground = {0.0, h, h + a.m_crestWidthB * std::tan(a.m_backslopeAngle * DEGREES_TO_RADIANS)};
  } else {
    const int n = std::clamp(a.m_gridPointCount, 0, 150);
    // Grid heights have their own datum; subtracting the toe's height brings them to that of the
    // layer elevations.
    const double toe = a.m_gridY[0][std::clamp(a.m_toeGridIndex, 0, 149)];
    for (int i = 0; i < n; ++i) ground.push_back(a.m_gridY[0][i] - toe);
  }
  double top = 0.0;
  for (double y : ground) top = std::max(top, y);
  if (layerCount <= 0) return top;
  const double topLayer = a.m_reinfElevation[layerCount - 1];
  // The first point in ground order wins, not the highest: for heights 0, 6, 8 and a top layer at
  // 5 the result is 6.
  for (double y : ground)
    if (y > topLayer) return y;
  return top;
}

void CDirectSlideCapture_KHY::OnPaint() {
  const COmvikApp& a = theApp;
  CPaintDC dc(this);
  KeepClientSize(*this, m_clientWidth, m_clientHeight);
  const int W = m_clientWidth, H = m_clientHeight;
  const int n = LayerCount();
  const double* v = a.m_khyCaptured;
  const double vt = v[100];

  CFont font;
  font.CreatePointFont(80, L"MS Sans Serif");
  CFont* oldFont = dc.SelectObject(&font);
  dc.SetTextColor(kBlack);
  dc.SetBkColor(kBackground);
  CPen axisPen(PS_SOLID, 2, kBlack), gridPen(PS_SOLID, 1, kBlack);
  CPen black(PS_SOLID, 3, kBlack), green(PS_SOLID, 3, RGB(0, 156, 0)), red(PS_SOLID, 3, RGB(189, 0, 0)),
      blue(PS_SOLID, 3, RGB(0, 0, 189));
  CBrush grey(RGB(192, 192, 192));
  // The first selection of each kind keeps the object to restore at the end; later selections drop
  // their return value.
  CPen* oldPen = dc.SelectObject(&gridPen);
  CBrush* oldBrush = dc.SelectObject(&grey);

  // The plot keeps its proportions to a client area of 890 x 470. Multiplying before dividing
  // matters, since these are integers and 440 / 890 alone would be 0.
  const int x1 = W * 440 / 890, x2 = W * 840 / 890, y1 = H * 10 / 470, y2 = H * 310 / 470;
  dc.FillSolidRect(CRect(x1, y1, x2, y2), RGB(255, 255, 255));
  const double sx = (x2 - x1) / 2.0;
  // The added metre leaves room above the ground and keeps the divisor from being zero on level
  // ground. For a height of 6 and 300 pixels, one metre takes about 42.9 pixels.
  const double sy = (y2 - y1) / (PlotGroundHeight(a, n) + 1.0);
  // The axis runs from 0 to 2.0: on a plot 400 pixels wide, 0.35 lies 70 pixels right of x1.
  auto X = [&](double kh) { return Px(x1 + kh * sx); };
  auto Y = [&](double e) { return Px(y2 - e * sy); };
  // Leaves its pen selected, as cross does, so later lines must select their own. The inside is
  // filled with the grey brush.
  auto circle = [&](CPen& pen, int x, int y, int r) {
    dc.SelectObject(&pen);
    dc.Ellipse(x - r, y - r, x + r, y + r);
  };
  auto cross = [&](int x, int y) {
    dc.SelectObject(&red);
    dc.MoveTo(x - 5, y - 5);
    dc.LineTo(x + 5, y + 5);
    dc.MoveTo(x - 5, y + 5);
    dc.LineTo(x + 5, y - 5);
  };

  dc.SelectObject(&axisPen);
  dc.MoveTo(x1, y1);
  dc.LineTo(x1, y2);
  dc.LineTo(x2, y2);

  dc.SelectObject(&gridPen);
  for (int q = 1; q <= 4; ++q) {
    const int x = X(0.5 * q);
    dc.MoveTo(x, y2);
    dc.LineTo(x, y1);
    dc.TextOut(x - 5, y2 + 15, CString::Formatted("%.1f", 0.5 * q));
  }
  dc.TextOut(x1 + 250, y2 + 30, "Kh_y");
  for (int i = 0; i < n; ++i) {
    dc.MoveTo(x1, Y(a.m_reinfElevation[i]));
    dc.LineTo(x2, Y(a.m_reinfElevation[i]));
  }

  if (vt < KHY_UNSET) {
    dc.SelectObject(&red);
    dc.MoveTo(x1, y2 - 2);
    dc.LineTo(X(vt), y2 - 2);
  }
  for (int i = 0; i < n; ++i) {
    if (!(v[i] < KHY_UNSET)) continue;
    const int x = X(v[i]), y = Y(a.m_reinfElevation[i]);
    // The blue line lies one pixel higher and is drawn first; the red one then covers all but its
    // upper edge.
    dc.SelectObject(&blue);
    dc.MoveTo(x1, y - 1);
    dc.LineTo(x, y - 1);
    dc.SelectObject(&red);
    dc.MoveTo(x1, y);
    dc.LineTo(x, y);
  }

  // Labels thin out as layers crowd: 25 layers give a step of 2 and the labels 1, 3, 5 up to 25.
  const int step = n < 20 ? 1 : n < 40 ? 2 : n < 60 ? 5 : n < 80 ? 10 : 5;
  for (int i = 0; i < n; i += step)
    dc.TextOut(x1 - 70, Y(a.m_reinfElevation[i]) - 5, CString::Formatted("Layer # %d", i + 1));

  const int x0 = x1 - 250;
  // A legend row is placed by a share of the client height, less a pixel offset. From the second
  // row on the text starts 8 pixels above the centre of its symbol, as with 20 and 12, which lines
  // the two up.
  auto at = [&](double fraction, int offset) { return Px(fraction * H) - offset; };
  dc.TextOut(x0, at(0.38, 6), "Kh_y");
  dc.SelectObject(&red);
  dc.MoveTo(x1 - 200, at(0.38, 0));
  dc.LineTo(x1 - 100, at(0.38, 0));
  dc.TextOut(x0 + 10, at(0.45, 20), "Calculated  Kh_y");
  circle(blue, x0, at(0.45, 12), 3);
  dc.TextOut(x0 + 10, at(0.52, 30), "At this elevation Fs(static) < 1.0");
  circle(black, x0, at(0.52, 22), 5);
  dc.TextOut(x0 + 10, at(0.59, 40), "At this point: No Convergence");
  circle(green, x0, at(0.59, 32), 5);
  dc.TextOut(x0 + 10, at(0.66, 50), "Not Calculated");
  cross(x0, at(0.66, 42));

  const int k = m_selectedLayer;
  // Layer 0 is no selection, and the upper limit keeps a number beyond the current layers from
  // being read.
  if (k >= 1 && k <= n) {
    const double value = v[k - 1];
    const int y = Y(a.m_reinfElevation[k - 1]);
    // Same order of tests as in Show, so the mark agrees with the text. A marker has no place on
    // the Kh_y axis, so its symbol stands on the left axis at the layer's height.
    if (NotAnalysed(value))
      cross(x1, y);
    else if (NoResult(value))
      circle(green, x1, y, 5);
    else if (Unset(value))
      circle(black, x1, y, 5);
    else
      circle(blue, X(value), y, 3);
  }
  if (m_toeSelected == 1) {
    if (Unset(vt))
      circle(black, x1, y2, 5);
    else
      circle(blue, X(vt), y2, 3);
  }

  // The font, pens and brush are destroyed before dc, which is declared ahead of them, so they
  // must be out of the context by then.
  dc.SelectObject(oldFont);
  dc.SelectObject(oldPen);
  dc.SelectObject(oldBrush);
}
