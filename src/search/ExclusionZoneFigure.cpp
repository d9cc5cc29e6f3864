// The figures of the exclusion-zone dialogs: the simplified slope with the critical circle of the
// last rotational run, or the general geometry with its reinforcement and height, and over either
// the zone being edited.
#include <algorithm>
#include <cmath>
#include <vector>

#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "ui/DomainOverlay.h"
#include "search/ExclusionZoneDialog.h"
#include "ui/SimplifiedSlopePicture.h"
#include "ui/SceneReinforcement.h"
#include "ui/SlopeDrawing.h"
#include "ui/SceneGround.h"

namespace {

const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kBlue = RGB(0, 0, 255);
const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kSurchargePens[3] = {RGB(0, 128, 0), RGB(255, 0, 0), RGB(128, 0, 128)};
// Fills the centre of the critical circle when no soil legend was drawn.
const COLORREF kCircleDotWithoutLegend = RGB(251, 222, 179);

void Line(CDC& dc, double x1, double y1, double x2, double y2) {
  dc.MoveTo(ToPixel(x1, y1));
  dc.LineTo(ToPixel(x2, y2));
}

void Head(CDC& dc, double x1, double y1, double x2, double y2, double x3, double y3) {
  const CPoint pts[3] = {ToPixel(x1, y1), ToPixel(x2, y2), ToPixel(x3, y3)};
  dc.Polyline(pts, 3);
}

// The critical circle of the last rotational run, toe at (x0, y0) pixels, s pixels per metre: a
// red polyline from its lower to its upper end, the white arc over it and a dot at the centre.
// Nothing is drawn unless the rotational analysis is done for the current input and found a
// result: a circle of cleared results is no longer the slope's critical circle.
void DrawCriticalCircle(CDC& dc, double x0, double y0, double s, COLORREF dotFill) {
  const COmvikApp& a = theApp;
  if (a.m_rotationalAnalysisDone != 1 || !(a.m_rotCritFs < FS_NO_RESULT)) return;
  const double xc = a.m_rotCritXc, yc = a.m_rotCritYc, r = a.m_rotCritRadius;
  auto P = [&](double x, double y) { return ToPixel(x0 + x * s, y0 - y * s); };
  CPen red(PS_SOLID, 1, kRed);
  CPen* oldPen = dc.SelectObject(&red);
  if (r > 0.0) {
    const double down = std::atan2(a.m_rotCritXDown - xc, yc - a.m_rotCritYDown) / DEGREES_TO_RADIANS;
    const double up = std::atan2(a.m_rotCritXUp - xc, yc - a.m_rotCritYUp) / DEGREES_TO_RADIANS;
    const double step = (up - down) / 100.0;
    dc.MoveTo(P(a.m_rotCritXDown, a.m_rotCritYDown));
    for (int i = 0; i < 100; ++i) {
      const double phi = (down + i * step) * DEGREES_TO_RADIANS;
      dc.LineTo(P(xc + r * std::sin(phi), yc - r * std::cos(phi)));
    }
    dc.LineTo(P(a.m_rotCritXUp, a.m_rotCritYUp));
    CPen white(PS_SOLID, 1, RGB(255, 255, 255));
    dc.SelectObject(&white);
    const CPoint lower = P(a.m_rotCritXDown, a.m_rotCritYDown), upper = P(a.m_rotCritXUp, a.m_rotCritYUp);
    dc.Arc(ToPixel(x0 + (xc - r) * s), ToPixel(y0 - (yc - r) * s), ToPixel(x0 + (xc + r) * s),
           ToPixel(y0 - (yc + r) * s), lower.x, lower.y, upper.x, upper.y);
    dc.SelectObject(&red);
  }
  CBrush fill(dotFill);
  CBrush* oldBrush = dc.SelectObject(&fill);
  const CPoint c = P(xc, yc);
  dc.Ellipse(c.x - 2, c.y - 2, c.x + 2, c.y + 2);
  dc.SelectObject(oldBrush);
  dc.SelectObject(oldPen);
}

// All ten slots of the working copy (display units) as the zone's polygon.
template <class Mapping>
void DrawWorkingZone(CDC& dc, const Mapping& map, const double* x, const double* y, double lengthFactor) {
  double mx[EXCLUSION_ZONE_MAX_POINTS], my[EXCLUSION_ZONE_MAX_POINTS];
  for (int k = 0; k < EXCLUSION_ZONE_MAX_POINTS; ++k) {
    mx[k] = x[k] / lengthFactor;
    my[k] = y[k] / lengthFactor;
  }
  DrawExclusionZoneShape(dc, SceneMapOf<Mapping>(map), mx, my, ExclusionZoneStyle());
}

}  // namespace

void CExclusionZoneDialog::DrawZoneFigureSimplified(CDC& dc) {
  const FrameView view = View();
  const SimplifiedMapping map(Scene(), view);
  if (!map.Valid()) return;
  SimplifiedPictureParams p = SlopePictureParamsOf(*this);
  p.PlacePixels(map.s, map.x0, map.y0, map.xL, map.xR, map.yT, map.yB, view.clientWidth, view.clientHeight);
  for (int k = 0; k < 3; ++k) {
    p.surchargePens[k] = kSurchargePens[k];
    p.stripPens[k] = m_kind.stripPens[k];
  }
  p.longestReinfLength = m_maxReinfLength;
  p.stripHeadPen = kBlue;
  p.layerPenWidth = 1;
  p.transparentXCaption = true;

  dc.SetBkMode(OPAQUE);
  SimplifiedSlopePicture picture(dc, theApp, p);
  picture.DrawGround();
  if (m_showGridlines == 1) {
    SlopeFramePixels px;
    px.left = map.xL;
    px.right = map.xR;
    px.top = map.yT;
    px.bottom = map.yB;
    DrawGridlines(dc, px);
  }
  picture.DrawLoads();
  picture.DrawAxes();
  picture.DrawLayers();
  const bool legend = theApp.m_reinforcementChoice != REINF_NONE;
  dc.SetBkMode(TRANSPARENT);
  picture.DrawHeightDimension();
  DrawCriticalCircle(dc, map.x0, map.y0, map.s,
                     legend ? SoilColour(theApp, 2) : kCircleDotWithoutLegend);
  if (m_zoneUsed == EXCLUSION_ZONE_YES) DrawWorkingZone(dc, map, m_pointX, m_pointY, m_lengthFactor);
  // Last, on a panel of its own: no line of the picture runs through its names.
  if (legend) picture.DrawSoilLegend(m_figureLeft, m_figureRight, m_figureBottom, true);
}

void CExclusionZoneDialog::DrawZoneFigureGeneral(CDC& dc) {
  const COmvikApp& a = theApp;
  const FrameView view = View();
  const FrameScene scene = Scene();
  FrameOptions opt;
  opt.showGridlines = m_showGridlines == 1;
  opt.stripCaptionY = 0.05;
  for (int k = 0; k < 3; ++k) opt.surchargePens[k] = kSurchargePens[k];
  opt.stripPens[0] = RGB(0, 0, 189);
  opt.stripPens[1] = RGB(19, 142, 217);
  opt.stripPens[2] = RGB(163, 73, 164);
  opt.stripHeadPen = kBlue;
  opt.toeLabel = true;
  opt.toeLabelOpaque = true;
  opt.toeBeforeLoads = true;
  FrameGridCopy grid;
  GeneralFramePainter frame(dc, scene, view, opt, grid);
  if (!frame.Valid()) return;
  frame.DrawBase();
  frame.DrawCrack();
  frame.DrawWaterLines();

  const GeneralMapping& map = frame.Map();
  const double s = map.s, xt = frame.ToeX(), yt = frame.ToeY();
  DrawToeAxes(dc, DeviceScene(), xt, yt, ToeAxesStyle{FRAME_BACKGROUND, FRAME_BACKGROUND, true, false});

  // Reinforcement, elevations and fronts from the toe. The first pass walks the layers above the
  // toe and then those below it, which take their depth but the fronts and lengths of the same
  // entries of the layout; it reads no entry beyond the layout's 100.
  CPen black(PS_SOLID, 1, kBlack);
  CPen* oldPen = dc.SelectObject(&black);
  const int above = std::clamp(a.m_numReinfLayers, 0, 100);
  const int below = std::clamp(a.m_numBelowToeLayers, 0, 10);
  const bool belowToe = a.m_hasLayersBelowToe == 1;
  int entries = 0;
  if (a.m_reinforcementChoice != REINF_NONE) entries = std::min(above + (belowToe ? below : 0), 100);
  std::vector<ReinfLine> layout = LayoutReinfLines(a, entries, a.m_reinfFrontX, a.m_reinfLength);
  for (int i = above; i < entries; ++i) layout[i].elevation = -std::fabs(a.m_belowToeDepth[i - above]);
  const ReinfLineStyle style = ReinfLineStyle::Of(a, 1, ReinfRun::MappedEnd, s);
  const DomainMapping fromToe{xt, yt, s};
  DrawReinforcementLines(dc, SceneMapOf<DomainMapping>(fromToe), layout, style);
  // This table's fronts are abscissas of the drawing, not distances from the toe.
  const DomainMapping fromOrigin{map.X(0.0), yt, s};
  DrawReinforcementLines(dc, SceneMapOf<DomainMapping>(fromOrigin), BelowToeReinfLines(a), style);

  // Height from the toe to the next grid column.
  const int t = grid.toe;
  const double xn = map.X(grid.x[t + 1]), yn = map.Y(grid.y[0][t + 1]);
  const double rise = grid.y[0][t + 1] - grid.y[0][t];
  dc.SelectObject(&black);
  Line(dc, xt - 40, yt, xt - 130, yt);
  Line(dc, xn - 20, yn, xt - 130, yn);
  Line(dc, xt - 110, yt, xt - 110, yn);
  Head(dc, xt - 106, yt - 12, xt - 110, yt, xt - 114, yt - 12);
  Head(dc, xt - 106, yn + 12, xt - 110, yn, xt - 114, yn + 12);
  dc.SelectObject(oldPen);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(kBlack);
  dc.SetBkColor(FRAME_BACKGROUND);
  // The label stands beside the dimension line. Where the toe lies too near the picture's left edge
  // for it to stand left of the line, it stands right of it, inside the picture, under the upper
  // extension line and clear of the toe's caption, which stands left of the toe at mid height.
  const CString label =
      CString(" ") + CString::Formatted("%.2f", rise * m_lengthFactor) + (m_isEnglish ? " ft." : " m.");
  const double lineX = xt - 110, labelX = HeightLabelLeft(dc, lineX, label, view.AreaRect().left + 2);
  const double labelY = labelX < lineX ? (yt + yn) / 2.0 : std::min(yn + 2, yt - 70);
  dc.TextOut(ToPixel(labelX), ToPixel(labelY), label);

  if (m_zoneUsed == EXCLUSION_ZONE_YES) DrawWorkingZone(dc, map, m_pointX, m_pointY, m_lengthFactor);
}
