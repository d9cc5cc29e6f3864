/*
 * Draws equally spaced layers of one reinforcement type over the general slope, each starting
 * where the ground reaches its elevation. Draw and LayerFrontX both compute a layer's elevation as
 * the first elevation plus i spacings, and the two formulas must stay alike or the lines would
 * leave the ground surface. The layout is only shown here: closing with OK stores the view's scale
 * and shifts and changes no layer values.
 */
#include "input/SeeSingleComplex.h"

#include <algorithm>
#include <cmath>

#include "input/FramePaintSteps.h"
#include "input/InputDialogCommon.h"
#include "input/ComplexSoilData10.h"
#include "input/ProjectFrameView.h"

CSeeSingleComplex::CSeeSingleComplex(CWnd* parent)
    : CSeeSingleView(IDD, true, "Single Reinforcement -- General Geometry", parent), m_numLayersAboveToe(5), m_numLayers(1) {}

BOOL CSeeSingleComplex::OnInitDialog() {
  m_numLayers = theApp.m_numSoilLayers;
  return CSeeSingleView::OnInitDialog();
}

// Gives the picture the right three quarters and the upper 70% of the client area. The layer
// counts are written at 0.85 of the height, below it.
void CSeeSingleComplex::SetArea(FrameView& v) const {
  v.areaLeft = 0.25;
  v.areaRight = 1.0;
  v.areaTop = 0.0;
  v.areaBottom = 0.7;
}

void CSeeSingleComplex::OnSoilData() { ViewComplexSoilData(); }

double CSeeSingleComplex::LayerFrontX(int i) const {
  // The inner cut yields at least 1, so the upper limit for the toe index is never negative. A
  // point count of 0 becomes 1 and leaves index 0 as the only choice.
  const int toe = CutInto(theApp.m_toeGridIndex, 0, CutInto(theApp.m_gridPointCount, 1, 100) - 1);
  // Layer 0 is the lowest: with a first elevation of 0.5 and a spacing of 0.6, layer 3 lies at
  // 2.3.
  const double z = m_firstElevation + i * m_spacing;
  double front = 0.0;
  FindLayerFrontX(theApp, z, &front);  // none found: the toe's x
  return theApp.m_gridX[toe] + front;
}

void CSeeSingleComplex::Draw(CDC& dc) {
  const FrameView view = View();
  FrameScene scene = FrameScene::FromApp(theApp);
  scene.numLayers = m_numLayers;
  const FrameOptions opt = LayoutFrameOptions(m_showGridlines != 0);
  GeneralFramePainter frame(dc, scene, view, opt, m_gridCopy);
  if (!frame.Valid()) return;
  frame.DrawBase();

  const GeneralMapping& map = frame.Map();
  const double s = map.s;
  const int count = CutInto(m_numLayersAboveToe, 1, MAX_REINF_LAYERS);
  const double yToe = frame.ToeY();
  const PixelFronts rows{yToe, s};
  std::vector<ReinfLine> lines;
  for (int i = 0; i < count; ++i) {
    const double z = m_firstElevation + i * m_spacing;
    lines.push_back({map.X(LayerFrontX(i)), z, LayerLength(i), m_typeNumber - 1});
  }
  DrawLayers(dc, rows, lines, ReinfPenWidthFor(count), true);
  const int below = std::clamp(theApp.m_numBelowToeLayers, 0, 10);
  if (m_layersBelowToe == 1) {
    // The upper layers are already drawn, so the list is emptied and reused. The layers below the
    // toe have their own types and lengths, unlike those above, which share m_typeNumber.
    lines.clear();
    for (int j = 0; j < below; ++j)
      lines.push_back({map.X(theApp.m_belowToeFrontX[j]), -std::fabs(theApp.m_belowToeDepth[j]),
                       theApp.m_belowToeLength[j], theApp.m_belowToeType[j] - 1});
    DrawLayers(dc, rows, lines, 1, false);
  }
  const double x = 0.42 * m_clientWidth;
  frame.Text(x, m_clientHeight * 0.85, CString::Formatted("%d", count) + " layers of reinforcement at/above the Toe.",
             RGB(0, 0, 0), true);
  if (m_layersBelowToe == 1)
    frame.Text(x, m_clientHeight * (0.85 + 0.032), CString::Formatted("%d", below) + " layers of reinforcement below the Toe.",
               RGB(0, 0, 0), true);
  frame.DrawWaterLines();
  frame.DrawCrack();
}

void CSeeSingleComplex::ReadOut(CPoint pt) {
  const FrameView view = View();
  const GeneralMapping map(FrameScene::FromApp(theApp), view);
  ReadoutThrough(map, view, pt, m_lengthFactor, m_isEnglish != 0, GeneralReadoutDecimals(theApp.m_displayPrecision),
                 m_cursorXText, m_cursorYText);
}

void CSeeSingleComplex::OnOK() {
  // The flag true selects the general geometry's view, matching the one the constructor hands to
  // the base class, which loads the view with it.
  StoreProjectFrameView(true, m_viewScale, m_viewShiftX, m_viewShiftY);
  EndDialog(IDOK);
}
