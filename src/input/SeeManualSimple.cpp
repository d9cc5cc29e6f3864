/*
 * Draws and checks the manual layer table over the simplified slope, where a layer's front follows
 * from proportion along a straight face instead of a search of the ground surface. Draw and
 * ReadOut both place the toe from m_originX and m_originY, and the two must agree or the cursor
 * readout would not match the picture. OnOK reads the grid, runs the checks and writes the table
 * back only after all of them pass.
 */
#include "input/SeeManualSimple.h"

#include <algorithm>
#include <cmath>

#include "input/FramePaintSteps.h"
#include "input/InputDialogCommon.h"
#include "app/ReinforcementLayout.h"
#include "input/ReinforcementIds.h"
#include "input/SoilDataSimple.h"

using namespace reinforcement_ids;

CSeeManualSimple::CSeeManualSimple(CWnd* parent) : CSeeManualDialog(IDD, false, parent), m_originX(0.5), m_originY(0.5) {}

BOOL CSeeManualSimple::OnInitDialog() {
  CSeeManualDialog::OnInitDialog();
  // The button is hidden when layers below the toe are off; the general dialog only disables it.
  if (CWnd* w = GetDlgItem(IDC_BELOW_TOE)) w->ShowWindow(m_belowToeEnabled != 0 ? SW_SHOW : SW_HIDE);
  return TRUE;
}

void CSeeManualSimple::OnSoilData() {
  CSoilDataSimple soils;
  soils.DoModal();
}

void CSeeManualSimple::Draw(CDC& dc) {
  if (m_layerCount > MAX_REINF_LAYERS) m_layerCount = MAX_REINF_LAYERS;
  FrameView view = FrameViewNow();
  view.toeX = m_originX;
  view.toeY = m_originY;
  FrameScene scene = FrameScene::FromApp(theApp);
  scene.lineLoadFactor = m_lineLoadFactor;
  FrameOptions opt =
      SimplifiedInputFrameOptions(m_showGridlines != 0, m_lengthFactor, theApp.m_unitSystem == UNITS_ENGLISH);
  opt.stripCaptionAnchor = CaptionAnchor::Toe;
  opt.stripCaptionX = 0.05;
  opt.originTextX = 0.05;
  opt.dimensionExtension = 75;
  opt.dimensionLine = 60;
  // The label stays right of the layer table, which covers the picture's left part up to a little
  // left of the toe's default place: it stands right of the dimension line.
  opt.dimensionLabelEdge = 66;
  dc.SetTextColor(RGB(0, 0, 255));
  SimplifiedFramePainter frame(dc, scene, view, opt);
  if (!DrawSimplifiedGround(frame)) return;

  const SimplifiedMapping& map = frame.Map();
  const double s = map.s, x0 = map.x0, y0 = map.y0;
  const double run = frame.FaceRunPx();
  const double height = theApp.m_slopeHeight;
  const int count = CutInto(m_layerCount, 0, MAX_REINF_LAYERS);
  const PixelFronts rows{y0, s};
  std::vector<ReinfLine> lines;
  for (int j = 0; j < count; ++j) {
    const double e = m_layerElevation[j] / m_lengthFactor;
    // The front is the same share of the face's pixel run as the elevation is of the slope height.
    // With a run of 120 pixels and a height of 6 m, a layer at 1.5 m starts 30 pixels from the
    // toe.
    lines.push_back({x0 + run * e / height, e, m_layerLength[j] / m_lengthFactor, m_layerType[j] - 1});
  }
  DrawTickedReinfLines(dc, theApp, rows, lines, ReinfPenWidthFor(count), true, RGB(255, 0, 0),
                       [this](size_t j) { return m_layerRearPullout[j] > 0.0001; });
  const int below = std::clamp(theApp.m_numBelowToeLayers, 0, MAX_BELOW_TOE_LAYERS);
  if (m_belowToeEnabled == 1) DrawBelowToeLines(dc, rows, [&](double x) { return x0 + x * s; }, below);
  const double xText = x0 + 0.2 * m_clientWidth;
  DrawLayerCounts(frame, xText, count, below);
  frame.DrawHeightDimension(false);
  DrawLegend(dc, 0.832);
}

void CSeeManualSimple::ReadOut(CPoint pt) {
  FrameView view = FrameViewNow();
  view.toeX = m_originX;
  view.toeY = m_originY;
  const SimplifiedMapping map(FrameScene::FromApp(theApp), view);
  ReadoutThrough(map, view, pt, m_lengthFactor, theApp.m_unitSystem == UNITS_ENGLISH, 2, m_readoutX, m_readoutY);
}

void CSeeManualSimple::OnOK() {
  // A refused field has been reported and keeps the focus.
  if (!UpdateData(TRUE)) return;
  ReadGrid(m_layerCount);
  // The count itself is refused only further down, so the row loop needs a cut copy. A count of 0
  // passes through the loop and the pair check untouched and is then caught by the range test.
  const int n = CutInto(m_layerCount, 0, MAX_REINF_LAYERS);
  int lastAir = 0, zeros = 0, lastZero = 0;
  for (int i = 0; i < n; ++i) {
    const int layer = i + 1;
    if (m_layerLength[i] < 0.001) {
      ++zeros;
      lastZero = layer;
    }
    // The elevation is converted to metres before it is compared. For a height of 6 m, a layer at
    // 5.9995 m counts as in the air, while one at 5.99 m does not.
    if (m_layerElevation[i] / m_lengthFactor >= theApp.m_slopeHeight - 0.001) lastAir = layer;
    if (RefuseLayerRow(i, layer, 1)) return;
  }
  if (RefuseSameElevation(n)) return;
  // Zero lengths are reported before layers in the air, and only one of the two messages appears
  // per attempt.
  if (zeros > 0) {
    ShowPolicing([&](CPolicing& b) { b.SetError1182(lastZero, zeros); });
    return;
  }
  if (lastAir > 0) {
    ShowPolicing([&](CPolicing& b) { b.SetError1185(lastAir, 0); });
    return;
  }
  if (m_layerCount > MAX_REINF_LAYERS || m_layerCount < 1) {
    ShowPolicing([](CPolicing& b) { b.SetError1188(); });
    return;
  }
  WriteBack();
  CDialog::OnOK();
}
