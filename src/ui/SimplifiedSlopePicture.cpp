/*
 * Paints the simplified slope, from ground and water to loads, layers, axes, legend, height and
 * facing, in pixels placed by SimplifiedPictureParams. The params are filled with the slope and
 * given a place, and the constructor turns them into the pixel sizes that the drawing methods
 * share. DrawGround must come first, since it saves the font, pen and brush that later methods and
 * the destructor select back. Pixel y grows downwards from the toe at (x0, y0), so heights are
 * subtracted.
 */
#include "ui/SimplifiedSlopePicture.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "ui/DisplayFactors.h"
#include "ui/DomainGround.h"
#include "ui/DomainOverlay.h"
#include "ui/FacingUnits.h"
#include "ui/SceneGround.h"
#include "ui/SceneLoads.h"
#include "ui/SceneReinforcement.h"
#include "ui/SceneWater.h"

namespace {

const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kBlue = RGB(0, 0, 255);
const COLORREF kSoilOutline = RGB(255, 255, 0);
const COLORREF kLayerRed = RGB(255, 0, 0);

// One point at a time: GCC 12 misreads vector::insert of an initializer list as an overflow.
void Append(std::vector<CPoint>& pts, std::initializer_list<CPoint> more) {
  for (const CPoint& q : more) pts.push_back(q);
}

double TanDeg(double degrees) { return std::tan(degrees * DEGREES_TO_RADIANS); }

// A pixel coordinate as the device takes it: truncated toward zero; values that cannot be shown
// (infinite, undefined, beyond a million pixels) are held at that bound or 0.
int Px(double v) {
  // An undefined value fails both comparisons and gives 0. The bounds also keep the cast below
  // within the range of int.
  if (!std::isfinite(v)) return v > 0 ? 1000000 : (v < 0 ? -1000000 : 0);
  return static_cast<int>(std::clamp(v, -1000000.0, 1000000.0));
}

}  // namespace

double LongestReinforcementLength(const COmvikApp& app) {
  double longest = 0.0;
  const int n = std::clamp(app.m_numReinfLayers, 0, 100);
  for (int i = 0; i < n; ++i) longest = std::max(longest, app.m_reinfLength[i]);
  return longest;
}

// Gives the slope, loads and units but sets no scale or position; Placed or PlacePixels supplies
// those before the params are used to draw.
SimplifiedPictureParams SimplifiedPictureParams::FromApp(const COmvikApp& app) {
  SimplifiedPictureParams p;
  TakeCappedSlope(p, app);
  for (int k = 0; k < 3; ++k) p.surchargeLoad[k] = app.m_surchargeLoad[k];
  p.longestReinfLength = LongestReinforcementLength(app);
  p.facingOn = app.m_facingOn;
  const DisplayFactors units = DisplayFactors::Of(app.m_unitSystem);
  p.english = units.english;
  p.lengthFactor = units.length;
  p.lineLoadFactor = units.lineLoad;
  return p;
}

SimplifiedPictureParams SimplifiedPictureParams::Placed(const COmvikApp& app, double scale, double x0, double y0,
                                                        double width, double height, double left, double right,
                                                        double top, double bottom) {
  SimplifiedPictureParams p = FromApp(app);
  p.scale = scale;
  p.x0 = x0;
  p.y0 = y0;
  p.width = width;
  p.height = height;
  // The four bounds come as fractions of the picture and are kept in pixels: a left of 0.05 in a
  // width of 800 becomes 40. PlacePixels takes them in pixels already.
  p.left = left * width;
  p.right = right * width;
  p.top = top * height;
  p.bottom = bottom * height;
  return p;
}

void SimplifiedPictureParams::SetSlope(double height, double angle, double crestA, double crestB, double backslope,
                                       double toeSlope, const double surcharge[3]) {
  // The two lists pair up by position and must keep the same order. longestReinfLength is not
  // touched, so a figure with other layer lengths has to set it as well.
  std::tie(slopeHeight, slopeAngle, crestWidthA, crestWidthB, backslopeAngle, toeSlopeAngle) =
      std::tie(height, angle, crestA, crestB, backslope, toeSlope);
  std::copy(surcharge, surcharge + 3, surchargeLoad);
}

void SimplifiedPictureParams::PlacePixels(double scale_, double x0_, double y0_, double left_, double right_,
                                          double top_, double bottom_, double width_, double height_) {
  scale = scale_;
  x0 = x0_;
  y0 = y0_;
  left = left_;
  right = right_;
  top = top_;
  bottom = bottom_;
  width = width_;
  height = height_;
}

SimplifiedSlopePicture::SimplifiedSlopePicture(CDC& dc, const COmvikApp& app, const SimplifiedPictureParams& params)
    : m_dc(dc), m_app(app), m_p(params) {
  m_font.CreatePointFont(80, L"MS Sans Serif");
  const double s = m_p.scale;
  // With height 10, an angle of 45 degrees and scale 20, m_hp and m_f are both 200. The sizes are
  // worked out once, so the slope values must be final before construction.
  m_hp = m_p.slopeHeight * s;
  m_f = m_p.slopeHeight / TanDeg(m_p.slopeAngle) * s;
  m_ap = m_p.crestWidthA * s;
  m_bp = m_p.crestWidthB * s;
  m_rp = m_p.crestWidthB * TanDeg(m_p.backslopeAngle) * s;
  m_lp = m_p.longestReinfLength * s;
}

SimplifiedSlopePicture::~SimplifiedSlopePicture() {
  // Without DrawGround the old objects were never stored. The body runs before the members are
  // destroyed, so m_font is out of the context by then.
  if (!m_started) return;
  m_dc.SelectObject(m_oldFont);
  m_dc.SelectObject(m_oldBrush);
  m_dc.SelectObject(m_oldPen);
}

CPoint SimplifiedSlopePicture::P(double x, double y) const { return CPoint(Px(x), Px(y)); }

// The two vertices that close the ground at the top: cut at the frame top when the end of the
// backslope lies above the client area.
void SimplifiedSlopePicture::TopOfGround(CPoint* out) const {
  const double x0 = m_p.x0, y0 = m_p.y0;
  if (y0 - m_hp - m_rp < 0.0) {
    // With the crest itself above the view, a level backslope would divide by zero.
    const double rise = m_rp > 0.0 ? m_rp : 0.001;
    // Where the backslope crosses the frame top, by similar triangles: with the crest end at x 300
    // and row 50, a top of 10, m_bp 160 and m_rp 80, it is 300 + 160 x 40 / 80 = 380.
    const double xT = x0 + m_f + m_ap + m_bp * ((y0 - m_hp) - m_p.top) / rise;
    out[0] = P(xT, m_p.top);
    out[1] = P(m_p.right, m_p.top);
  } else {
    out[0] = P(x0 + m_f + m_ap + m_bp, y0 - m_hp - m_rp);
    out[1] = P(m_p.right, y0 - m_hp - m_rp);
  }
}

CPoint SimplifiedSlopePicture::ToeSlopeCorner() const {
  return ::ToeSlopeCorner(m_p.x0, m_p.y0, m_p.left, m_p.bottom, m_p.toeSlopeAngle);
}

void SimplifiedSlopePicture::DrawGround() {
  // Saved once: on a second call m_font could already be selected and would be stored as the old
  // font.
  if (!m_started) {
    m_started = true;
    m_oldFont = m_dc.SelectObject(&m_font);
    m_oldPen = m_dc.SelectObject(static_cast<CPen*>(nullptr));
    m_dc.SelectObject(m_oldPen);
    m_oldBrush = m_dc.SelectObject(static_cast<CBrush*>(nullptr));
    m_dc.SelectObject(m_oldBrush);
  }
  m_dc.SelectObject(&m_font);
  m_dc.SetTextColor(kBlue);
  m_dc.SetBkColor(m_p.background);
  const double x0 = m_p.x0, y0 = m_p.y0, s = m_p.scale;
  const double L = m_p.left, R = m_p.right, Bm = m_p.bottom;

  // Drawn before the soil, so that the zones painted next lie over the hatch.
  if (m_app.m_waterOption == WATER_PHREATIC) {
    const DomainMapping mapping{x0, y0, s};
    const SceneMapOf<DomainMapping> map(mapping);
    DrawWaterHatch(m_dc, map, {m_app.m_simplePhreaticX, m_app.m_simplePhreaticY, 10},
                   {L, R, Bm}, WaterHatchStyle());
    m_dc.SelectObject(m_oldPen);
    m_dc.SelectObject(m_oldBrush);
  }

  const CPoint toe = P(x0, y0);
  const CPoint crestEdge = P(x0 + m_f, y0 - m_hp);
  const CPoint crestEnd = P(x0 + m_f + m_ap, y0 - m_hp);
  const CPoint backslopeEnd = P(x0 + m_f + m_ap + m_bp, y0 - m_hp - m_rp);
  CPoint top[2];
  TopOfGround(top);
  const CPoint corner = ToeSlopeCorner();

  // A crest or backslope longer than the view ends beyond the right edge: the outlines run there
  // and back.
  const FrameClip clip(m_dc, CRect(ToPixel(L), ToPixel(m_p.top), ToPixel(R), ToPixel(Bm)));
  // The zones are painted over one another, soil 0 over the whole ground, then 1, then 2, so an
  // outline needs to be right only where no later zone covers it.
  auto fill = [&](const std::vector<CPoint>& pts, int soil) {
    DrawSoilZone(m_dc, pts, SoilColour(m_app, soil), SoilZoneStyle{kSoilOutline, 1, 0});
  };

  // Reinforced soil: the whole ground.
  fill({toe, crestEdge, crestEnd, top[0], top[1], P(R, Bm), P(L, Bm), corner, toe}, 0);

  // Retained soil: behind the line parallel to the face at Lp behind it.
  if (!m_p.retainedSoil) {
    fill({toe, P(R, y0), P(R, Bm), P(L, Bm), corner, toe}, 2);
    return;
  }
  std::vector<CPoint> retained{toe, P(x0 + m_lp, y0)};
  const double tanFace = TanDeg(m_p.slopeAngle);
  // At crest height the line has moved back by m_f, just as the face has, so it stands m_lp behind
  // the crest edge and meets the crest as long as m_ap reaches that far.
  if (m_ap >= m_lp) {
    retained.push_back(P(x0 + m_f + m_lp, y0 - m_hp));
    retained.push_back(crestEnd);
  } else if (m_ap + m_bp - m_rp / tanFace >= m_lp) {
    // Here the line meets the backslope, u pixels behind the crest end, found by equating the two
    // heights. With m_hp and m_f 100, m_ap 20, m_lp 50, a face slope of 1 and a backslope of 0.5,
    // u = (70 - 100) / (0.5 - 1) = 60, which is 130 above the toe and 130 behind the line's foot.
    double tanBeta = TanDeg(m_p.backslopeAngle);
    // A backslope as steep as the face runs parallel to the line and would divide by zero.
    if (tanBeta == tanFace) tanBeta -= 1e-7;
    const double u = ((m_f + m_ap - m_lp) * tanFace - m_hp) / (tanBeta - tanFace);
    retained.push_back(P(x0 + m_f + m_ap + u, y0 - m_hp - u * tanBeta));
    retained.push_back(backslopeEnd);
  } else {
    // The line passes behind the end of the backslope and is followed up to the level ground at
    // m_hp + m_rp.
    retained.push_back(P(x0 + m_lp + (m_hp + m_rp) / tanFace, y0 - m_hp - m_rp));
  }
  Append(retained, {top[0], top[1], P(R, Bm), P(L, Bm), corner, toe});
  fill(retained, 1);

  // Foundation soil: below toe level.
  fill({toe, P(R, y0), P(R, Bm), P(L, Bm), corner, toe}, 2);
}

void SimplifiedSlopePicture::DrawLoadsAndLayers() {
  DrawLoads();
  DrawLayers();
}

void SimplifiedSlopePicture::DrawLoads() {
  const COmvikApp& a = m_app;
  const double x0 = m_p.x0, y0 = m_p.y0, s = m_p.scale, R = m_p.right;

  // Surcharge arrows: the largest load is 50 pixels long.
  const OriginScaleScene map(x0, y0, s);
  const double* q = m_p.surchargeLoad;
  const double k = SurchargeArrowFactor(q);
  const double spacing = 0.014 * m_p.width;
  SurchargeStyle style;
  std::copy(m_p.surchargePens, m_p.surchargePens + 3, style.pens);
  // Arrows far outside the client area show nothing and are skipped, so that a huge zoom cannot
  // hold up the paint.
  style.end = ArrowRowEnd::PastRightLimit;
  style.rightLimit = m_p.width + 100.0;
  style.leftLimit = -100.0;
  const double xs = x0 + m_f, xa = xs + m_ap, xb = xa + m_bp;
  DrawSimplifiedSurcharges(m_dc, map, style, q, k, spacing, SimplifiedLoadZones{xs, xa, xb, R, y0 - m_hp, m_bp, m_rp});

  // Strip loads.
  if (a.m_useStripLoads == 1) {
    m_dc.SetTextColor(kBlue);
    m_dc.SetBkColor(m_p.background);
    DrawStripCaption(m_dc, StripCaptionPlace{0.0, m_p.stripCaptionX, m_p.stripCaptionY}, m_p.width, m_p.height);
    const StripStyle strips = StripPens(m_p.stripPens, m_p.stripHeadPen);
    for (int j = 0; j < 3; ++j) {
      if (!(a.m_stripForce[j] * m_p.lineLoadFactor > 0.001)) continue;
      const double d = a.m_stripDistance[j];
      const double xc = x0 + m_f + d * s;
      double y;
      if (d <= m_p.crestWidthA) {
        y = y0 - m_hp;
      } else if (d < m_p.crestWidthA + m_p.crestWidthB) {
        // With m_ap 40, m_bp 60, m_rp 30 and the load 80 pixels behind the crest edge, the ground
        // is 0.5 x 40 = 20 above the crest. A backslope of almost no width is taken as level to
        // keep the division finite.
        y = m_bp < 0.0001 ? y0 - m_hp : (y0 - m_hp) - (m_rp / m_bp) * (d * s - m_ap);
      } else {
        y = y0 - m_hp - m_rp;
      }
      y += a.m_stripVerticalOffset[j] * s;
      DrawStripLoad(m_dc, map, strips, j, xc, y, a.m_stripWidth[j] * s / 2.0);
    }
  }
  m_dc.SelectObject(m_oldPen);

  // Tension crack, with the water in it first.
  const double xp = x0 + a.m_crackMinDistance * s;
  // The crack is placed from the toe, not from the crest edge as the strip loads are. The rise is
  // measured from the crest end, and SimplifiedCrackPath reads it only for a crack on the
  // backslope.
  const SimplifiedCrackFrame frame = SimplifiedCrackFrame::Of(x0 + m_f, y0 - m_hp, m_ap, m_bp, m_rp, R, xp,
                                                              (xp - x0 - m_f - m_ap) * TanDeg(a.m_backslopeAngle));
  DrawTensionCrack(m_dc, TensionCrack::Of(a), CrackStyle(),
                   [&](double depth) { return SimplifiedCrackPath(frame, depth * s); });
  m_dc.SelectObject(m_oldPen);

  // Phreatic line: its wide pen would reach a pixel past the frame where the line meets an edge.
  const FrameClip clip(m_dc, CRect(ToPixel(m_p.left), ToPixel(m_p.top), ToPixel(R), ToPixel(m_p.bottom)));
  ::DrawWaterLines(m_dc, map, WaterScene::OfSimplified(a),
                   {m_p.left, R, m_p.bottom}, WaterLineStyle());
  m_dc.SelectObject(m_oldPen);
}

void SimplifiedSlopePicture::DrawLayers() {
  DrawReinforcementLayers();
  // With belowToeSeparately set, the caller has to call DrawBelowToeLayers to get these layers.
  if (!m_p.belowToeSeparately) DrawBelowToeLayers();
}

void SimplifiedSlopePicture::DrawReinforcementLayers() {
  const COmvikApp& a = m_app;
  // A negative layerCount stands for the project's own number, and a pen width of 0 or less for
  // one chosen by the count: 8 layers give 2 pixels.
  const int layers = std::clamp(m_p.layerCount >= 0 ? m_p.layerCount : a.m_numReinfLayers, 0, 100);
  const int width = m_p.layerPenWidth > 0 ? m_p.layerPenWidth : ReinfPenWidthFor(layers);
  DrawLayerLines(LayoutReinfLines(a, layers, a.m_reinfFrontXSimple, a.m_reinfLength), width, ReinfRun::MappedEnd);
}

void SimplifiedSlopePicture::DrawBelowToeLayers() {
  if (m_app.m_hasLayersBelowToe != 1 || m_app.m_reinforcementChoice == REINF_NONE) return;
  DrawLayerLines(BelowToeReinfLines(m_app), 1, ReinfRun::FromFront);
}

void SimplifiedSlopePicture::DrawLayerLines(const std::vector<ReinfLine>& lines, int width, ReinfRun run) {
  const DomainMapping toe{m_p.x0, m_p.y0, m_p.scale};
  ReinfLineStyle style = ReinfLineStyle::Of(m_app, width, run, m_p.scale);
  // The re-run figure draws every layer in one red pen.
  CPen red(PS_SOLID, 1, kLayerRed);
  if (m_p.layersInRed) {
    // With typePens off the lines take whatever pen is selected, so red must go in before the
    // call, and m_oldPen must be back before `red` is destroyed at the end.
    m_dc.SelectObject(&red);
    style.typePens = false;
  }
  DrawReinforcementLines(m_dc, SceneMapOf<DomainMapping>(toe), lines, style);
  m_dc.SelectObject(m_oldPen);
}

void SimplifiedSlopePicture::DrawAxes() {
  ToeAxesStyle style;
  // The y caption gets the picture's background behind it, the x caption the colour of soil 2, the
  // foundation.
  style.yBack = m_p.background;
  style.xBack = SoilColour(m_app, 2);
  style.transparentX = m_p.transparentXCaption;
  DrawToeAxes(m_dc, DeviceScene(), m_p.x0, m_p.y0, style);
}

// l, r and b are fractions of the picture, and the row tables are fractions of its height above b:
// with b 0.95 and h 1000 the first row runs from 787 to 817 and the next starts at 827.
void SimplifiedSlopePicture::DrawSoilLegend(double l, double r, double b, bool onPanel) {
  static const double kTop[3] = {0.163, 0.123, 0.083};
  static const double kBottom[3] = {0.133, 0.093, 0.053};
  const double w = m_p.width, h = m_p.height;
  SoilLegendRow rows[3];
  for (int k = 0; k < 3; ++k) {
    rows[k].textY = rows[k].top = (b - kTop[k]) * h;
    rows[k].bottom = (b - kBottom[k]) * h;
  }
  m_dc.SetBkColor(m_p.background);
  const double textX = (l + 0.494) * w, left = (l + 0.624) * w, right = (r - 0.03) * w;
  if (onPanel)
    DrawSoilLegendOnPanel(m_dc, m_app, textX, left, std::min(right, left + 0.06 * w), rows, m_p.background);
  else
    ::DrawSoilLegend(m_dc, m_app, textX, left, right, rows);
  m_dc.SelectObject(m_oldBrush);
  m_dc.SelectObject(m_oldPen);
}

void SimplifiedSlopePicture::DrawHeightDimension() {
  const double x0 = m_p.x0, y0 = m_p.y0, hp = m_hp;
  HeightDimensionStyle style;
  style.lowerStart = 60;
  style.extensionEnd = 100;
  ::DrawHeightDimension(m_dc, DeviceScene(), x0, y0, y0 - hp, x0 + m_f - 20, style);
  m_dc.SelectObject(m_oldPen);
  m_dc.SetTextColor(kBlack);
  m_dc.SetBkColor(m_p.background);
  // The unit conversion applies to the text alone; the dimension itself is drawn from the
  // unconverted height.
  const CString text =
      CString::Formatted("H = %.2f", m_p.slopeHeight * m_p.lengthFactor) + (m_p.english ? " ft." : " m.");
  DrawHeightLabel(m_dc, x0 - style.line, y0 - hp / 2.0, text, m_p.left);
}

void SimplifiedSlopePicture::DrawFacing() {
  if (m_p.facingOn != 1) return;
  DrawFacingUnits(m_dc, FacingUnitStyle::Of(m_app, m_p.scale), m_p.x0, m_p.y0, m_p.x0 + m_f, m_p.y0 - m_hp,
                  m_p.slopeHeight);
}
