/*
 * Draws a manually entered layer table over the general slope and checks it on OK. Table
 * elevations and lengths are in display units, and dividing them by m_lengthFactor gives the
 * metres used for drawing. LayerFront finds where a layer meets the ground and records in
 * m_layerInAir whether it does. Draw runs it on m_gridCopy, while OnOK goes through
 * MarkLayersInAir, which builds a grid of its own, so the marks follow the rows just read.
 */
#include "input/SeeManualComplex.h"

#include <algorithm>
#include <cmath>

#include "app/NumericHelpers.h"
#include "input/EnterWalk.h"
#include "input/FramePaintSteps.h"
#include "input/InputDialogCommon.h"
#include "app/ReinforcementLayout.h"
#include "input/ReinforcementIds.h"
#include "input/ComplexSoilData10.h"

using namespace reinforcement_ids;

CSeeManualComplex::CSeeManualComplex(CWnd* parent)
    : CSeeManualDialog(IDD, true, parent), m_layerInAir{}, m_soilLayerCount(1) {}

BOOL CSeeManualComplex::OnInitDialog() {
  CSeeManualDialog::OnInitDialog();
  m_soilLayerCount = theApp.m_numSoilLayers;
  if (CWnd* w = GetDlgItem(IDC_BELOW_TOE)) w->EnableWindow(m_belowToeEnabled != 0);
  return TRUE;
}

void CSeeManualComplex::OnSoilData() { ViewComplexSoilData(); }

double CSeeManualComplex::GroundElevationAt(double x) const {
  const int n = CutInto(theApp.m_gridPointCount, 1, 100);
  return InterpolateGroundElevation(x, n, m_gridCopy.x, theApp.m_gridY[0]);
}

// The search gives an offset from the toe, so the toe's x is added to make it absolute. With a
// factor of 3.28, a table elevation of 9.84 is searched for at 3.0 m. The mark is rewritten on
// each call, so correcting an elevation clears an old one.
double CSeeManualComplex::LayerFront(int j, const FrameGridCopy& grid) {
  const double e = m_layerElevation[j] / m_lengthFactor;
  double front = 0.0;
  const bool found = FindLayerFrontX(grid.x, grid.y[0], grid.count, grid.toe, e, &front);
  m_layerInAir[j] = found ? 0 : 1;
  return grid.x[grid.toe] + front;
}

void CSeeManualComplex::MarkLayersInAir() {
  FrameGridCopy grid;
  grid.Make(FrameScene::FromApp(theApp), 1);
  const int n = CutInto(m_layerCount, 0, MAX_REINF_LAYERS);
  for (int j = 0; j < n; ++j) LayerFront(j, grid);
}

void CSeeManualComplex::Draw(CDC& dc) {
  const FrameView view = FrameViewNow();
  FrameScene scene = FrameScene::FromApp(theApp);
  // This counts soil layers, taken from theApp in OnInitDialog, not rows of the reinforcement
  // table.
  scene.numLayers = m_soilLayerCount;
  scene.lineLoadFactor = m_lineLoadFactor;
  FrameOptions opt = LayoutFrameOptions(m_showGridlines != 0);
  opt.stripCaptionAnchor = CaptionAnchor::AreaLeft;
  opt.stripCaptionX = 0.05;
  opt.toeLabelOpaque = true;
  GeneralFramePainter frame(dc, scene, view, opt, m_gridCopy);
  // The mapping and the toe position are taken from the frame below, so an invalid one must stop
  // here.
  if (!frame.Valid()) return;
  frame.DrawBase();

  const GeneralMapping& map = frame.Map();
  const double s = map.s;
  const double yToe = frame.ToeY();
  const int count = CutInto(m_layerCount, 0, MAX_REINF_LAYERS);
  const PixelFronts rows{yToe, s};
  std::vector<ReinfLine> lines;
  for (int j = 0; j < count; ++j) {
    const double e = m_layerElevation[j] / m_lengthFactor;
    // The table numbers types from 1, the line takes them from 0: type 3 is passed as 2.
    lines.push_back({map.X(LayerFront(j, m_gridCopy)), e, m_layerLength[j] / m_lengthFactor, m_layerType[j] - 1});
  }
  DrawTickedReinfLines(dc, theApp, rows, lines, ReinfPenWidthFor(count), true, RGB(0, 0, 0),
                       [this](size_t j) { return m_layerRearPullout[j] > 0.0001; });
  const int below = std::clamp(theApp.m_numBelowToeLayers, 0, MAX_BELOW_TOE_LAYERS);
  if (m_belowToeEnabled == 1) DrawBelowToeLines(dc, rows, [&](double x) { return map.X(x); }, below);
  const double xText = map.xL + 0.25 * m_clientWidth;
  DrawLayerCounts(frame, xText, count, below);
  frame.DrawWaterLines();
  frame.DrawCrack();
  DrawLegend(dc, 0.839);
}

void CSeeManualComplex::ReadOut(CPoint pt) {
  const FrameView view = FrameViewNow();
  const GeneralMapping map(FrameScene::FromApp(theApp), view);
  ReadoutThrough(map, view, pt, m_lengthFactor, theApp.m_unitSystem == UNITS_ENGLISH,
                 GeneralReadoutDecimals(theApp.m_displayPrecision), m_readoutX, m_readoutY);
}

void CSeeManualComplex::OnOK() {
  // A refused field has been reported and keeps the focus.
  if (!UpdateData(TRUE)) return;
  ReadGrid(m_layerCount);
  if (!OkButtonFocused(*this, [](int id) { return id == IDC_GRID ? IDC_QUESTION : 0; })) return;
  // The loops below run to m_layerCount without cutting it, so the range has to be settled first.
  if (m_layerCount > MAX_REINF_LAYERS || m_layerCount < 1) {
    ShowPolicing([](CPolicing& b) { b.SetError1188(); });
    return;
  }
  if (RefuseSameElevation(m_layerCount)) return;
  MarkLayersInAir();
  // Rows are remembered by their 1-based number, which leaves 0 for "none". With zero lengths in
  // rows 2 and 5, zeros is 2 and lastZero is 5.
  int lastAir = 0, zeros = 0, lastZero = 0;
  for (int i = 0; i < m_layerCount; ++i) {
    if (m_layerInAir[i] > 0) lastAir = i + 1;
    if (m_layerLength[i] < 0.001) {
      ++zeros;
      lastZero = i + 1;
    }
    // The general table's messages name no layer.
    if (RefuseLayerRow(i, 0, 0)) return;
  }
  // Both messages can appear in one pass; the table is written back only when neither applies.
  if (zeros > 0) ShowPolicing([&](CPolicing& b) { b.SetError1182(lastZero, zeros); });
  if (lastAir > 0) ShowPolicing([&](CPolicing& b) { b.SetError1185(lastAir, 1); });
  if (zeros > 0 || lastAir > 0) return;
  WriteBack();
  CDialog::OnOK();
}
