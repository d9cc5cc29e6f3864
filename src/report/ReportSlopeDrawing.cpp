/*
 * Draws the project's slope section on a report page, as a simplified figure or as a general one
 * built from the ground grid. Each constructor derives a scale in twips per metre, the right edge
 * and a clip frame, and marks the figure valid only if the scale is usable; the drawing methods
 * return at once otherwise. Draw then paints the soil first and lays loads, crack, water, scale
 * and facing over it. Crack and water lines are also recorded, so that the general figure's point
 * numbers can keep clear of them. The scale bar and the font and brush selection are shared
 * helpers.
 */
#include "report/ReportSlopeDrawing.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "app/AppConstants.h"
#include "app/NumericHelpers.h"
#include "app/OmvikApp.h"
#include "app/SectionExtent.h"
#include "app/ExportGeometry.h"
#include "report/ReportFrame.h"
#include "ui/DrawingFrame.h"
#include "ui/FacingUnits.h"
#include "ui/GroundMarks.h"
#include "ui/SceneGround.h"
#include "ui/SceneLoads.h"
#include "ui/SceneWater.h"

namespace {

const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kWater = RGB(0, 0, 255);
const COLORREF kCrack = RGB(189, 0, 0);
const COLORREF kScaleGrey = RGB(192, 192, 192);

CPoint P(double x, double y) { return CPoint(FramePx(x), FramePx(y)); }

// The report draws in twips with y growing upwards, ten twips standing for a screen pixel.
constexpr double kTwipsPerPixel = 10.0, kUp = 1.0;

// The simplified figure's metres from the toe, in twips.
struct SimplifiedTwips {
  double s;
  double X(double x) const { return ReportSimplifiedSlope::kToeX + x * s; }
  double Y(double y) const { return ReportSimplifiedSlope::kToeY + y * s; }
};

// The surcharges are drawn in 3-twip pens, the largest load's arrows 800 twips long.
SurchargeStyle ReportSurchargeStyle(bool bw) {
  SurchargeStyle style;
  // Only a black and white print replaces the pen colours the style comes with.
  if (bw) std::fill(style.pens, style.pens + 3, kBlack);
  style.penWidth = 3;
  return style;
}

// The strips in the water colour: the bar 50 twips wide, the head 20.
StripStyle ReportStripStyle(bool bw) {
  StripStyle style;
  std::fill(style.bars, style.bars + 3, bw ? kBlack : kWater);
  style.head = bw ? kBlack : kWater;
  style.barWidth = 50;
  style.headWidth = 20;
  return style;
}

// The water in the crack is drawn wide; black and white prints draw the crack in black.
CrackStyle ReportCrackStyle(bool bw) {
  CrackStyle style;
  style.waterWidth = 5;
  style.waterColour = bw ? kBlack : kWater;
  style.crackColour = bw ? kBlack : kCrack;
  return style;
}

// The phreatic line 20 twips wide in the water colour.
WaterLineStyle ReportWaterStyle() {
  WaterLineStyle style;
  style.phreaticWidth = 20;
  style.phreaticColour = kWater;
  return style;
}

// A scale divided by a zero height is infinite or not a number; both are refused here along with
// zero and negative scales, which lets the constructors divide without testing first.
bool Usable(double s) { return std::isfinite(s) && s > 0.0; }

// The right end of a figure's frame: the page frame's rules (the report's right inset is 300).
constexpr int kFrameRight = ReportRuleRight(300);

}  // namespace

// `u` is the length of one foot or metre on the page in twips, and `sizeForBar` only chooses
// between the bars of 6, 10 and 30 units. A label font given in `text` is still selected on
// return.
void DrawReportScaleBar(CDC& dc, double u, double sizeForBar, bool english, int outlineWidth,
                        const ReportScaleText& text) {
  constexpr double x0 = 2000;
  if (text.caption) dc.TextOut(2000, -13200, CString("SCALE:"));
  // The label font has to be selected before the widths are measured below, because GetTextExtent
  // measures in the current font.
  if (text.labelFont) dc.SelectObject(text.labelFont);
  // The steps a bar may label, each dividing its length, the first its own.
  static constexpr int kSteps30[] = {5, 10, 15, 30}, kSteps6[] = {2, 3, 6}, kSteps10[] = {2, 5, 10};
  // The bar of 30 has six divisions of 5 and is the choice from a size of 30 upwards; the shorter
  // bars have divisions of 1. Label shift and unit position are in bar units, so they scale with
  // the bar.
  int length = 30, division = 5, labelShift = -1, unitAt = 32;
  std::span<const int> labelSteps = kSteps30;
  if (sizeForBar <= 9) {
    length = 6, division = 1, labelShift = 0, unitAt = 6;
    labelSteps = kSteps6;
  } else if (sizeForBar < 30) {
    length = 10, division = 1, labelShift = 0, unitAt = 11;
    labelSteps = kSteps10;
  }
  // On a small scale the labels of every division would run together: label fewer ticks, so that
  // between two labels stays at least half a digit's width.
  const int widest = dc.GetTextExtent(CString::Formatted("%d", length)).cx;
  const int gap = std::max(1, dc.GetTextExtent(CString("0")).cx / 2);
  // If no step is wide enough, the whole length remains as the step and only the two ends are
  // labelled. With a bar of 10, 100 twips a unit, a widest label of 200 and a gap of 50, step 2
  // gives 200 and fails, step 5 gives 500 and fits: labels 0, 5, 10.
  int labelStep = length;
  for (int step : labelSteps)
    if (step * u >= widest + gap) {
      labelStep = step;
      break;
    }
  for (int v = 0; v <= length; v += labelStep)
    dc.TextOut(FramePx(x0 + (v + labelShift) * u), -13600, CString::Formatted("%d", v));
  dc.TextOut(FramePx(x0 + unitAt * u + 120), -13600, CString(english ? "[ft]" : "[m]"));
  CBrush grey(kScaleGrey);
  // The grey blocks alternate between the lower half of the bar (-14000 to -13940) and the upper
  // half (-13940 to -13880), which gives the chequered look; the outline is drawn after them so
  // that they don't cover it.
  for (int d = 0; d * division < length; ++d) {
    const double x1 = x0 + d * division * u, x2 = x1 + division * u;
    const bool lower = d % 2 == 0;  // the 1st, 3rd, 5th ... division
    dc.FillRect(CRect(FramePx(x1), lower ? -13940 : -13880, FramePx(x2), lower ? -14000 : -13940), &grey);
  }
  CPen outline(PS_SOLID, outlineWidth, kBlack);
  CPen* old = dc.SelectObject(&outline);
  const double x1 = x0 + length * u;
  const CPoint box[5] = {P(x0, -14000), P(x1, -14000), P(x1, -13880), P(x0, -13880), P(x0, -14000)};
  dc.Polyline(box, 5);
  // The old pen goes back before `outline` is destroyed, since a GDI pen must not be deleted while
  // it is selected.
  dc.SelectObject(old);
}

// Holds the font, a white brush and, if given, a pen in the device context for the lifetime of
// this object; the destructor puts the former ones back. The font and pen passed in must therefore
// outlive it.
ReportPageSelection::ReportPageSelection(CDC* dc, CFont& font, CPen* pen) : m_dc(dc) {
  m_oldFont = dc->SelectObject(&font);
  m_oldBrush = dc->SelectObject(&m_white);
  if (pen) m_oldPen = dc->SelectObject(pen);
}

ReportPageSelection::~ReportPageSelection() {
  m_dc->SelectObject(m_oldFont);
  if (m_oldPen) m_dc->SelectObject(m_oldPen);
  m_dc->SelectObject(m_oldBrush);
}

// Starts from 0.01 m, so a project without layers still gets a reinforced zone of some width
// rather than one of zero length.
double ReportLongestLayer(const COmvikApp& app) {
  double longest = 0.01;
  for (int k = 0; k < ExportedLayerCount(app); ++k) longest = std::max(longest, app.m_reinfLength[k]);
  return longest;
}

ReportSlopeFigure::ReportSlopeFigure(CDC& dc, const COmvikApp& app, const ReportDrawingUnits& units)
    : m_dc(dc), m_app(app), m_units(units), m_bw(app.m_printBlackWhite == 1) {}

// The old pen is set only by SelectBasePen, which the constructors call for a valid figure; an
// invalid one has nothing to put back.
ReportSlopeFigure::~ReportSlopeFigure() {
  if (m_oldPen) m_dc.SelectObject(m_oldPen);
}

void ReportSlopeFigure::SelectBasePen() { m_oldPen = m_dc.SelectObject(&m_basePen); }

// `line` returns the crack line for a given depth in metres from the toe, and this method turns it
// into page points. A vertex flagged as on the right edge takes m_xr instead of its own x, so the
// line ends exactly at the figure's edge.
void ReportSlopeFigure::DrawCrack(double toeX, double toeY, double scale,
                                  const std::function<std::vector<CrackVertex>(double)>& line) {
  DrawTensionCrack(m_dc, TensionCrack::Of(m_app), ReportCrackStyle(m_bw), [&](double depth) {
    std::vector<DevicePoint> pts;
    for (const CrackVertex& v : line(depth))
      pts.push_back(v.onRightEdge ? DevicePoint{m_xr, toeY + v.y * scale}
                                  : DevicePoint{toeX + v.x * scale, toeY + v.y * scale});
    // Kept for DrawGroundPoints, which places the point numbers clear of these lines.
    m_linesUnderNumbers.push_back(Pixels(pts));
    return pts;
  });
}

// --- Simplified slope --------------------------------------------------------------------------

ReportSimplifiedSlope::ReportSimplifiedSlope(CDC& dc, const COmvikApp& app, const ReportDrawingUnits& units,
                                             double sizeFactor)
    : ReportSlopeFigure(dc, app, units) {
  const SimplifiedSection sec = SimplifiedSection::Of(app);
  // The scale follows the slope height, so that slopes of different heights fill a similar space:
  // 5 m with a size factor of 2 gives 2500 / 5 = 500 twips a metre.
  m_s = 1250.0 * sizeFactor / app.m_slopeHeight;
  m_valid = Usable(m_s) && Usable(sec.tanI);
  // Past this point the figure has its lengths, frame and pen; without them no drawing method may
  // run, which is why each one tests m_valid.
  if (!m_valid) return;
  m_h = sec.H * m_s;
  m_w = sec.run * m_s;
  m_a = sec.A * m_s;
  m_b = sec.B * m_s;
  m_r = sec.rise * m_s;
  // The ground behind the slope runs to 11000 at least, and further if the backslope ends beyond
  // that; the clip frame cuts what passes the page rule.
  m_xr = std::max(11000.0, kToeX + m_w + m_a + m_b);
  m_frame = CRect(static_cast<int>(kLeft), static_cast<int>(kTop), kFrameRight, static_cast<int>(kBottom));
  SelectBasePen();
}

CPoint ReportSimplifiedSlope::At(double x, double y) const { return P(kToeX + x * m_s, kToeY + y * m_s); }

// The soil zones are filled areas and would cover the lines, so they come first.
void ReportSimplifiedSlope::Draw() {
  DrawSoilZones(ReportLongestLayer(m_app));
  DrawSurcharges();
  DrawStripLoads();
  DrawCrackLines();
  DrawPhreaticLine();
  DrawScale();
  DrawFacing();
}

// The three zones are painted over one another. The first covers the whole section, the second
// covers all of it but the reinforced part, and the third covers the ground below toe level.
// Swapping the order would hide the earlier zones.
void ReportSimplifiedSlope::DrawSoilZones(double longestLayer) {
  if (!m_valid) return;
  const FrameClip clip(m_dc, m_frame);
  const double X0 = kToeX, Y0 = kToeY;
  const double Cx = X0 + m_w, Cy = Y0 + m_h, Ex = Cx + m_a, Kx = Ex + m_b, Ky = Cy + m_r;
  const CPoint T = P(X0, Y0);
  std::vector<CPoint> topRun;
  if (Ky < kTop) {
    topRun = {P(Kx, Ky), P(m_xr, Ky)};
  } else {
    // A backslope that climbs past the figure's top is cut where it meets the top, by similar
    // triangles: with m_b 2000, m_r 1000 and the top 400 above the crest, 800 to the right of the
    // backslope's start. The test of m_r keeps the division from a zero rise.
    topRun = {P(m_r > 0 ? Ex + m_b * (kTop - Cy) / m_r : Ex, kTop), P(m_xr, kTop)};
  }
  const double tanT = std::tan(m_app.m_toeSlopeAngle * DEGREES_TO_RADIANS);
  CPoint G = P(kLeft, Y0 - (X0 - kLeft) * tanT);
  // The ground in front of the toe falls to the left. If it would pass below the figure's bottom
  // before the left edge, it ends on the bottom instead; at 45 degrees that is as far left of the
  // toe as the bottom lies below it.
  if (Y0 - (X0 - kLeft) * tanT < kBottom) G = P(X0 - (Y0 - kBottom) / tanT, kBottom);
  const std::vector<CPoint> bottomRun{P(m_xr, kBottom), P(kLeft, kBottom), G, T};

  auto zone = [&](int soil, std::vector<CPoint> pts, bool withRuns) {
    // The runs close an outline on the right, along the bottom and up the toe slope back to the
    // toe, so a zone lists only the points that are its own.
    if (withRuns) {
      pts.insert(pts.end(), topRun.begin(), topRun.end());
      pts.insert(pts.end(), bottomRun.begin(), bottomRun.end());
    }
    const COLORREF c = m_bw ? kWhite : SoilColour(m_app, soil);
    DrawSoilZone(m_dc, std::move(pts), c, SoilZoneStyle{m_bw ? kBlack : c, 20, 30});
  };
  zone(0, {T, P(Cx, Cy), P(Ex, Cy)}, true);

  // The back line of the reinforced zone where it meets the ground, shared with the DXF drawing.
  SimplifiedSection sec = SimplifiedSection::Of(m_app);
  // The back line has to start at the end of the longest printed layer, the same length that
  // `retained` uses for its second point.
  sec.maxLength = longestLayer;
  bool onTopLevel = false;
  std::vector<CPoint> retained{T, P(X0 + longestLayer * m_s, Y0)};
  const std::vector<SurfacePoint> rear = sec.RearBoundaryToGround(onTopLevel);
  for (const SurfacePoint& p : rear) retained.push_back(At(p.first, p.second));
  if (rear.size() == 1 && !onTopLevel) retained.push_back(P(Kx, Ky));  // met on the backslope
  zone(1, retained, true);
  zone(2, {T, P(m_xr, Y0), P(m_xr, kBottom), P(kLeft, kBottom), G, T}, false);
}

void ReportSimplifiedSlope::DrawSurcharges() {
  if (!m_valid) return;
  const FrameClip clip(m_dc, m_frame);
  const double* q = m_app.m_surchargeLoad;
  const double factor = SurchargeArrowFactor(q, 800.0);
  const double Cx = kToeX + m_w, Cy = kToeY + m_h, Ex = Cx + m_a, Kx = Ex + m_b;
  const SimplifiedTwips twips{m_s};
  DrawSimplifiedSurcharges(m_dc, SceneMapOf<SimplifiedTwips>(twips, kTwipsPerPixel, kUp), ReportSurchargeStyle(m_bw), q,
                           factor, 140.0, SimplifiedLoadZones{Cx, Ex, Kx, m_xr, Cy, m_b, m_r});
}

void ReportSimplifiedSlope::DrawStripLoads() {
  if (!m_valid || m_app.m_useStripLoads != 1) return;
  const FrameClip clip(m_dc, m_frame);
  const double Cx = kToeX + m_w, Cy = kToeY + m_h;
  const SimplifiedTwips twips{m_s};
  const SceneMapOf<SimplifiedTwips> map(twips, kTwipsPerPixel, kUp);
  for (int n = 0; n < 3; ++n) {
    // Written as a negated comparison so that a force that is not a number is skipped too,
    // together with forces too small to show in the report's units.
    if (!(m_app.m_stripForce[n] * m_units.forceLength > 0.001)) continue;
    const double d = m_app.m_stripDistance[n] * m_s;
    // The strip stands on the ground at distance d from the crest: level with it up to m_a, on the
    // backslope up to m_a + m_b, at the upper level beyond. With m_a 1000, m_b 2000, m_r 500 and d
    // 1800 it stands 0.25 * 800 = 200 above the crest.
    double y = Cy + m_r;
    if (d <= m_a)
      y = Cy;
    else if (d < m_a + m_b)
      y = m_b < 0.0001 ? Cy : Cy + (m_r / m_b) * (d - m_a);
    // Y grows upwards, so subtracting the offset sets the strip below the ground line.
    y -= m_app.m_stripVerticalOffset[n] * m_s;
    DrawStripLoad(m_dc, map, ReportStripStyle(m_bw), n, Cx + d, y, m_app.m_stripWidth[n] * m_s / 2.0);
  }
}

void ReportSimplifiedSlope::DrawCrackLines() {
  if (!m_valid) return;
  const FrameClip clip(m_dc, m_frame);
  const SimplifiedSection sec = SimplifiedSection::Of(m_app);
  // The crack line is worked out in metres from the toe, so the right edge is turned back from
  // twips.
  const double rightX = (m_xr - kToeX) / m_s;
  DrawCrack(kToeX, kToeY, m_s,
            [&](double depth) { return SimplifiedCrackLine(sec, m_app.m_crackMinDistance, depth, rightX); });
}

void ReportSimplifiedSlope::DrawPhreaticLine() {
  if (!m_valid) return;
  const FrameClip clip(m_dc, m_frame);
  const OriginScaleScene map(kToeX, kToeY, m_s, true);
  DrawWaterLines(m_dc, map, WaterScene::OfSimplified(m_app),
                 {kLeft, m_xr, kBottom},
                 ReportWaterStyle());
}

void ReportSimplifiedSlope::DrawScale(const ReportScaleText& text) {
  if (!m_valid) return;
  const double f = m_units.length;
  // m_s is per metre, while the bar counts in the report's unit: 500 twips a metre with a length
  // factor of 3.28 is about 152 twips a foot.
  DrawReportScaleBar(m_dc, m_s / f, m_app.m_slopeHeight * f * f, m_units.english, 2, text);
}

void ReportSimplifiedSlope::DrawFacing() {
  if (!m_valid || m_app.m_facingOn != 1) return;
  const FrameClip clip(m_dc, m_frame);
  FacingUnitStyle style = FacingUnitStyle::Of(m_app, m_s);
  style.penWidth = 2;
  style.yUp = true;
  DrawFacingUnits(m_dc, style, kToeX, kToeY, kToeX + m_w, kToeY + m_h, m_app.m_slopeHeight);
}

// --- General slope -----------------------------------------------------------------------------

ReportGeneralSlope::ReportGeneralSlope(CDC& dc, const COmvikApp& app, const ReportDrawingUnits& units)
    : ReportSlopeFigure(dc, app, units) {
  // The limit of 100 points also bounds the local arrays in DrawCrackLines; raise both together.
  // The toe index is held inside the grid, since the toe's coordinates are read through it.
  m_n = std::clamp(app.m_gridPointCount, 0, 100);
  m_t = std::clamp(app.m_toeGridIndex, 0, std::max(m_n - 1, 0));
  m_k = kWindowHeight / (app.m_frameUpperY - app.m_frameLowerY);
  m_valid = m_n > 0 && Usable(m_k);
  if (!m_valid) return;
  // The whole section is on paper: a section starting left of the red frame moves the frame's
  // left side a little past its start, one reaching past the page's right rule is drawn to a
  // smaller scale, ending short of the rule by room for its last point's number.
  const SectionExtent section = GeneralSectionExtent(app);
  const double span = section.right - section.left;
  constexpr double kClear = 150, kClearRight = 400;
  const double room = kFrameRight - kClearRight - kLeft;
  m_leftX = app.m_frameLeftX;
  if (section.left < m_leftX) m_leftX = section.left - kClear / m_k;
  if ((section.right - m_leftX) * m_k > room && span > 0.0) {
    // Noted before m_leftX is set again, because the two cases shrink differently. When the left
    // side was moved, the span and its clearance share the room: room 9150, clearance 150 and span
    // 30 m give 300 twips a metre, and the left side is set again 150 / 300 = 0.5 m before the
    // section. Otherwise the left side stays at the red frame's, and the scale fits the distance
    // from there to the section's end.
    const bool movedLeft = m_leftX < app.m_frameLeftX;
    m_k = (room - (movedLeft ? kClear : 0.0)) / span;
    m_leftX = movedLeft ? section.left - kClear / m_k : app.m_frameLeftX;
    if (!movedLeft) m_k = room / (section.right - m_leftX);
  }
  m_valid = Usable(m_k);
  if (!m_valid) return;
  // X uses m_leftX and m_k, so the right edge is taken only when both are final.
  m_xr = X(section.right);
  // Below the page's header, above the window's lower side, from its left side to the page frame.
  m_frame = CRect(static_cast<int>(kLeft), -620, kFrameRight, static_cast<int>(kBottom));
  SelectBasePen();
}

double ReportGeneralSlope::X(double worldX) const { return kLeft + (worldX - m_leftX) * m_k; }
double ReportGeneralSlope::Y(double worldY) const { return kBottom + (worldY - m_app.m_frameLowerY) * m_k; }
double ReportGeneralSlope::ToeX() const { return X(m_app.m_gridX[m_t]); }
double ReportGeneralSlope::ToeY() const { return Y(m_app.m_gridY[0][m_t]); }
CPoint ReportGeneralSlope::FromToe(double x, double y) const { return P(ToeX() + x * m_k, ToeY() + y * m_k); }

// DrawGroundPoints must come after the crack and the water, because those two fill the list of
// lines its numbers avoid. The soil layers come first as they are filled areas.
void ReportGeneralSlope::Draw(bool captions) {
  DrawLayers();
  DrawSurcharges();
  DrawToeMarker(captions);
  DrawStripLoads();
  DrawCrackLines();
  DrawWater();
  DrawGroundPoints();
  DrawScale(ReportScaleText{captions, nullptr});
  DrawFacing();
}

void ReportGeneralSlope::DrawLayers() {
  if (!m_valid) return;
  const FrameClip clip(m_dc, m_frame);
  const SceneMapOf<ReportGeneralSlope> map(*this, 10.0, 1.0);
  SoilLayerStyle style;
  style.left = kLeft;
  style.bottom = kBottom;
  style.right = m_xr;
  const SectionExtent section = GeneralSectionExtent(m_app);
  const int layers = std::clamp(m_app.m_numProfileLayers, 0, 25);
  // Painted from index 0 on, so where two layers overlap the later one covers the earlier.
  for (int j = 0; j < layers; ++j)
    DrawSectionSoilLayer(m_dc, map, style, section, m_app.m_gridX, m_app.m_gridY[j], m_n,
                         m_bw ? kWhite : SoilColour(m_app, j));
}

void ReportGeneralSlope::DrawSurcharges() {
  if (!m_valid) return;
  const FrameClip clip(m_dc, m_frame);
  const COmvikApp& a = m_app;
  const double factor = SurchargeArrowFactor(a.m_surchargeLoad, 800.0);
  const double spacing[3] = {140, 120, 100};
  SurchargeStyle style = ReportSurchargeStyle(m_bw);
  // Arrow points only move right: the first at or beyond the right edge ends the row.
  style.end = ArrowRowEnd::AtRightEdge;
  style.rightLimit = m_xr;
  const SceneMapOf<ReportGeneralSlope> map(*this, kTwipsPerPixel, kUp);
  for (int q = 0; q < 3; ++q) {
    // A load that starts left of the toe is not drawn.
    if (!(a.m_gridX[m_t] <= a.m_surchargeStartX[q])) continue;
    SurchargeZone zone;
    zone.load = a.m_surchargeLoad[q];
    zone.start = X(a.m_surchargeStartX[q]);
    zone.end = zone.start + (a.m_surchargeEndX[q] - a.m_surchargeStartX[q]) * m_k;
    zone.spacing = spacing[q];
    zone.inclination = a.m_surchargeInclination[q] * DEGREES_TO_RADIANS;
    // Arrow k stands k spacings from the zone's start on the page. The ground is looked up in
    // project coordinates, so the twips are divided by the scale first: at 300 twips a metre and a
    // spacing of 120, arrow 5 is 600 twips or 2 m past the start.
    zone.groundY = [&](long long k, double) {
      return Y(InterpolateGroundElevation(a.m_surchargeStartX[q] + static_cast<double>(k) * spacing[q] / m_k, m_n,
                                          a.m_gridX, a.m_gridY[0]));
    };
    DrawSurchargeZone(m_dc, map, style, q, zone, factor);
  }
}

void ReportGeneralSlope::DrawToeMarker(bool caption) {
  if (!m_valid) return;
  const FrameClip clip(m_dc, m_frame);
  const DeviceScene page(10.0, 1.0);
  const double tx = ToeX(), ty = ToeY();
  ::DrawToeMarker(m_dc, page, tx, ty, ToeMarkerStyle{3.5, 3});
  CPen pen(PS_SOLID, 3, kBlack);
  CPen* oldPen = m_dc.SelectObject(&pen);
  if (caption) {
    // An opaque white background keeps the caption readable over the soil colours.
    m_dc.SetBkColor(kWhite);
    m_dc.SetBkMode(OPAQUE);
  }
  ToePointerStyle pointer;
  pointer.caption = caption;
  pointer.captionRight = -100;
  pointer.captionDown = -60;
  DrawToePointer(m_dc, page, tx, ty, pointer);
  m_dc.SelectObject(oldPen);
}

void ReportGeneralSlope::DrawStripLoads() {
  if (!m_valid || m_app.m_useStripLoads != 1) return;
  const FrameClip clip(m_dc, m_frame);
  const COmvikApp& a = m_app;
  for (int n = 0; n < 3; ++n) {
    if (!(a.m_stripForce[n] * m_units.forceLength > 0.001)) continue;
    // Distances count from the toe here, not from the crest as in the simplified figure.
    const double d = a.m_stripDistance[n] * m_k;
    // Left of the grid a strip stands at the first point's level, beyond it at the last one's.
    const double ground = InterpolateGroundElevation(a.m_gridX[m_t] + d / m_k, m_n, a.m_gridX, a.m_gridY[0]);
    DrawStripLoad(m_dc, SceneMapOf<ReportGeneralSlope>(*this, kTwipsPerPixel, kUp), ReportStripStyle(m_bw), n, ToeX() + d,
                  Y(ground), a.m_stripWidth[n] * m_k / 2.0);
  }
}

void ReportGeneralSlope::DrawCrackLines() {
  if (!m_valid) return;
  const FrameClip clip(m_dc, m_frame);
  const COmvikApp& a = m_app;
  // The crack line is worked out relative to the toe, because DrawCrack scales from there; the
  // section's ends are shifted the same way so that the clipping compares like with like.
  double x[100] = {}, y[100] = {};
  for (int i = 0; i < m_n; ++i) {
    x[i] = a.m_gridX[i] - a.m_gridX[m_t];
    y[i] = a.m_gridY[0][i] - a.m_gridY[0][m_t];
  }
  const SectionExtent ground = GeneralSectionExtent(a);
  const SectionExtent section{ground.left - a.m_gridX[m_t], ground.right - a.m_gridX[m_t]};
  DrawCrack(ToeX(), ToeY(), m_k, [&](double depth) {
    std::vector<SurfacePoint> line;
    // Vertices on the right edge get the section's real end before the clipping, which works on
    // plain points and does not know the flag.
    for (const CrackVertex& v : GeneralCrackLine(x, y, m_n, m_t, a.m_crackMinDistance, depth))
      line.push_back({v.onRightEdge ? section.right : v.x, v.y});
    std::vector<CrackVertex> within;
    for (const SurfacePoint& p : ClipToSection(line, section)) within.push_back({p.first, p.second});
    return within;
  });
}

void ReportGeneralSlope::DrawWater() {
  if (!m_valid) return;
  const FrameClip clip(m_dc, m_frame);
  // The lines end where the ground does; the numbers of the ground points keep clear of them.
  const SceneMapOf<ReportGeneralSlope> map(*this, 1.0, 1.0);
  const WaterScene water = WaterScene::OfGrid(m_app, m_n);
  const WaterLineStyle style = ReportWaterStyle();
  const WaterEdges edges = WithinSection(map, {kLeft, m_xr, kBottom}, GeneralSectionExtent(m_app));
  DrawWaterLines(m_dc, map, water, edges, style);
  for (const std::vector<DevicePoint>& path : WaterLinePaths(map, water, edges, style.piezometric))
    m_linesUnderNumbers.push_back(Pixels(path));
}

void ReportGeneralSlope::DrawGroundPoints() {
  if (!m_valid) return;
  const FrameClip clip(m_dc, m_frame);
  m_dc.SetTextColor(kBlack);
  PredefinedPointStyle style;
  style.colour = kBlack;
  style.radius = 2;
  style.penWidth = 3;
  style.dropLines = false;
  style.clearOf = m_linesUnderNumbers;
  DrawPredefinedPoints(m_dc, SceneMapOf<ReportGeneralSlope>(*this, 10.0, 1.0), m_app.m_gridX, m_app.m_gridY[0], m_n,
                       kBottom, style);
  // The scale's labels, drawn next, get an opaque background.
  if (m_n > 0) m_dc.SetBkMode(OPAQUE);
}

void ReportGeneralSlope::DrawScale(const ReportScaleText& text) {
  if (!m_valid) return;
  const double f = m_units.length;
  // With the toe on the last grid point there is no next point: no rise.
  const double rise = m_t + 1 < m_n ? m_app.m_gridY[0][m_t + 1] - m_app.m_gridY[0][m_t] : 0.0;
  DrawReportScaleBar(m_dc, m_k / f, rise * f * f, m_units.english, 3, text);
}

void ReportGeneralSlope::DrawFacing() {
  if (!m_valid || m_app.m_facingOn != 1) return;
  const FrameClip clip(m_dc, m_frame);
  FacingUnitStyle style = FacingUnitStyle::Of(m_app, m_k);
  style.penWidth = 3;
  style.yUp = true;
  style.outlineFirst = true;
  style.backwardRemovalEnds = true;
  // X(0.0) and Y(0.0) are the page position of the project's origin; together with the scale they
  // let the facing be placed from project coordinates.
  GroundView ground{
      m_app.m_gridX, m_app.m_gridY[0], m_n, X(0.0), Y(0.0), m_k,
      true};
  DrawProjectFacing(m_dc, m_app, ground, style);
}
