/*
 * Draws layers of one reinforcement type over the simplified slope, with their count, spacing and
 * bottom height written below. Layout derives the count and spacing from the opener's values on
 * each call and caches nothing, so the picture, the texts and the check in OnOK rest on the same
 * rule. Values stay in metres until they are printed or turned into pixels.
 */
#include "input/SeeSingleSimple.h"

#include <algorithm>
#include <cmath>

#include "input/FramePaintSteps.h"
#include "input/InputDialogCommon.h"
#include "input/SoilDataSimple.h"
#include "input/ProjectFrameView.h"

CSeeSingleSimple::CSeeSingleSimple(CWnd* parent)
    : CSeeSingleView(IDD, false, "Single Input -- Simplified Geometry", parent) {}

void CSeeSingleSimple::SetArea(FrameView& v) const {
  v.areaLeft = 0.3;
  v.areaRight = 1.0;
  v.areaTop = 0.0;
  v.areaBottom = 0.7;
  v.toeX = 0.44;
  v.toeY = 0.5;
}

SingleLayerRule CSeeSingleSimple::Layout() const {
  return SimplifiedLayerRule(m_spacingMode, m_numEquallySpaced, m_spacing, m_firstElevation, theApp.m_slopeHeight);
}

void CSeeSingleSimple::OnSoilData() {
  CSoilDataSimple soils;
  soils.DoModal();
}

void CSeeSingleSimple::Draw(CDC& dc) {
  const FrameView view = View();
  const FrameScene scene = FrameScene::FromApp(theApp);
  const FrameOptions opt = SimplifiedInputFrameOptions(m_showGridlines != 0, m_lengthFactor, m_isEnglish != 0);
  SimplifiedFramePainter frame(dc, scene, view, opt);
  if (!DrawSimplifiedGround(frame)) return;

  const SimplifiedMapping& map = frame.Map();
  const double s = map.s;
  const SingleLayerRule rule = Layout();
  double tanFace = std::tan(theApp.m_slopeAngle * DEGREES_TO_RADIANS);
  // The tangent divides the elevation below, so a flat face needs a tiny substitute for 0. The
  // negated comparison also catches a NaN, which would fail a plain "less than" test.
  if (!(std::fabs(tanFace) > 1e-9)) tanFace = 1e-9;
  const PixelFronts rows{map.y0, s};
  std::vector<ReinfLine> lines;
  for (int i = 0; i < rule.count; ++i) {
    const double z = m_firstElevation + i * rule.spacing;
    // Horizontal distance from the toe to the face at this elevation: at 45 degrees a layer at 2 m
    // starts 2 m behind the toe, and with a tangent of 0.5 it starts 4 m behind.
    const double front = z / tanFace;
    lines.push_back({map.x0 + front * s, z, LayerLength(i), m_typeNumber - 1});
  }
  DrawLayers(dc, rows, lines, ReinfPenWidthFor(rule.count), true);
  const int below = std::clamp(theApp.m_numBelowToeLayers, 0, 10);
  if (m_layersBelowToe == 1) {
    lines.clear();
    for (int j = 0; j < below; ++j)
      lines.push_back({map.x0 + theApp.m_belowToeFrontX[j] * s, -std::fabs(theApp.m_belowToeDepth[j]),
                       theApp.m_belowToeLength[j], theApp.m_belowToeType[j] - 1});
    DrawLayers(dc, rows, lines, 1, false);
  }
  const double x = map.x0 - 0.035 * m_clientWidth;
  int line = 0;
  // The line counter rises only when a text is written, so no gap is left when the below-toe line
  // is omitted. The spacing then stands at 0.882 of the height instead of 0.914.
  auto text = [&](const CString& t) {
    frame.Text(x, m_clientHeight * (0.85 + 0.032 * line), t, RGB(0, 0, 0), true);
    ++line;
  };
  const char* unit = m_isEnglish ? " ft." : " m.";
  text(CString::Formatted("%d", rule.count) + " layers of reinforcement at/above the Toe.");
  if (m_layersBelowToe == 1) text(CString::Formatted("%d", below) + " layers of reinforcement below the Toe.");
  text(CString("Spacing between layers = ") + CString::Formatted("%.2f", rule.spacing * m_lengthFactor) + unit);
  text(CString("Height of bottom layer from toe = ") + CString::Formatted("%.2f", m_firstElevation * m_lengthFactor) +
       unit);
  frame.DrawHeightDimension();
}

void CSeeSingleSimple::ReadOut(CPoint pt) {
  const FrameView view = View();
  const SimplifiedMapping map(FrameScene::FromApp(theApp), view);
  ReadoutThrough(map, view, pt, m_lengthFactor, m_isEnglish != 0, 2, m_cursorXText, m_cursorYText);
}

void CSeeSingleSimple::OnOK() {
  const SingleLayerRule rule = Layout();
  // Individual lengths matter only in this mode, as in LayerLength. The message informs without
  // holding the dialog open: the view is stored and the dialog closes either way.
  if (m_lengthMode == LENGTH_PER_LAYER) {
    int zeros = 0;
    for (int i = 0; i < rule.count; ++i)
      if (theApp.m_reinfUserLength[i] < 0.001) ++zeros;
    if (zeros > 0) ShowPolicing([zeros](CPolicing& b) { b.SetError1180ZeroLength(zeros); });
  }
  StoreProjectFrameView(false, m_viewScale, m_viewShiftX, m_viewShiftY);
  EndDialog(IDOK);
}
