/*
 * Draws the slope of a general-geometry project to scale inside a dialog's frame.
 * GeneralDomainTransform turns the project's frame, zoom and shifts into a scale and a pixel
 * origin, and GeneralDomainPicture maps soils, water, loads and reinforcement through it. A dialog
 * calls DrawBeneath, adds its own marks, then calls DrawAbove; later steps paint over earlier
 * ones. The steps share one device context, so those that select their own pens or brushes put the
 * shared black pen or background brush back for the next.
 */
#include "ui/GeneralDomainPicture.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/AppConstants.h"
#include "app/NumericHelpers.h"
#include "app/OmvikApp.h"
#include "app/SectionExtent.h"
#include "ui/FacingUnits.h"
#include "ui/SceneGround.h"
#include "ui/SceneLoads.h"
#include "ui/SceneReinforcement.h"
#include "ui/SceneWater.h"

namespace {

const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kBlue = RGB(0, 0, 255);

}  // namespace

// --- Transform -----------------------------------------------------------------------------------

GeneralDomainTransform::GeneralDomainTransform(const COmvikApp& app, const GeneralDomainFrame& frame, double zoom,
                                               double shiftX, double shiftY, int width, int height,
                                               bool shiftPixelsToo)
    : m_width(width), m_height(height), m_frame(frame) {
  m_l = frame.left * width;
  m_r = frame.right * width;
  m_t = frame.top * height;
  m_b = frame.bottom * height;
  // Both levels move by the same shift, so the span and the scale do not change with it; only the
  // origin does.
  const double yu = app.m_frameUpperY + shiftY;
  const double yl = app.m_frameLowerY + shiftY;
  const double xl = app.m_frameLeftX - shiftX;
  const double span = yu - yl;
  // An early return leaves m_valid false, and the negated test catches a NaN span as well; callers
  // must ask Valid() before they divide by S().
  if (!(span > 0.0)) return;
  // The scale sets the frame height against m_b, the distance from the client's top, not against
  // m_b - m_t. With m_b 743, levels 10 to 20, no shifts and zoom 1, it is 74.3 pixels per metre
  // and m_y0 is 743 + 743 = 1486, so level 10 falls on the frame's bottom and level 20 on pixel 0.
  m_s = m_b / span * zoom;
  if (!(m_s > 0.0) || !std::isfinite(m_s)) return;
  m_x0 = m_l - xl * m_s + (shiftPixelsToo ? shiftX : 0.0);
  m_y0 = m_b + yl * m_s + (shiftPixelsToo ? shiftY : 0.0);
  m_valid = std::isfinite(m_x0) && std::isfinite(m_y0);
}

GeneralDomainTransform::GeneralDomainTransform(const DomainMapping& absolute, double left, double right, double top,
                                               double bottom)
    : m_s(absolute.s), m_x0(absolute.x0), m_y0(absolute.y0), m_l(left), m_r(right), m_t(top), m_b(bottom) {
  m_valid = absolute.Valid();
}

bool GeneralDomainTransform::InsideReadout(CPoint p) const {
  return std::trunc(m_l) < p.x && p.x < std::trunc(m_r) && std::trunc(m_t) < p.y && p.y < std::trunc(m_b);
}

CRect GeneralDomainTransform::FrameRect() const {
  return CRect(DomainPx(m_l), DomainPx(m_t), DomainPx(m_r), DomainPx(m_b));
}

// --- Picture -------------------------------------------------------------------------------------

GeneralPicturePens GeneralPicturePens::OwnStripColours() {
  GeneralPicturePens p;
  p.stripBar[0] = RGB(0, 0, 189);
  p.stripBar[1] = RGB(19, 142, 217);
  p.stripBar[2] = RGB(163, 73, 164);
  p.stripHead = RGB(0, 0, 189);
  return p;
}

GeneralPicturePens GeneralPicturePens::DirectSliding() {
  GeneralPicturePens p = OwnStripColours();
  p.waterOutline = RGB(0, 0, 189);
  return p;
}

// The device context, project, ground and transform are held by reference and must outlive the
// picture; the pens are copied, so SetPens can change them between steps.
GeneralDomainPicture::GeneralDomainPicture(CDC& dc, const COmvikApp& app, const GeneralDomainGround& ground,
                                           const GeneralDomainTransform& transform, int facingOn, double lineLoadFactor,
                                           int width, int height, const GeneralPicturePens& pens)
    : m_dc(dc),
      m_app(app),
      m_g(ground),
      m_t(transform),
      m_facingOn(facingOn),
      m_lineLoadFactor(lineLoadFactor),
      m_width(width),
      m_height(height),
      m_pens(pens),
      m_tools(dc, RGB(192, 192, 192)) {}

void GeneralDomainPicture::Begin() { m_tools.Select(); }

double GeneralDomainPicture::ToeX() const { return m_t.X0() + m_g.ToeX() * m_t.S(); }
double GeneralDomainPicture::ToeY() const { return m_t.Y0() - m_g.ToeY() * m_t.S(); }

WaterEdges GeneralDomainPicture::Edges() const { return {m_t.L(), m_t.R(), m_t.B()}; }

void GeneralDomainPicture::DrawWaterRegion() {
  if (m_app.m_waterOption != WATER_PHREATIC) return;
  WaterHatchStyle style;
  style.outline = m_pens.waterOutline;
  const DomainMapping mapping = m_t.Absolute();
  const SceneMapOf<DomainMapping> map(mapping);
  DrawWaterHatch(m_dc, map, {m_app.m_gridX, m_app.m_gridPhreaticY, m_g.count},
                 WithinSection(map, Edges(), GeneralSectionExtent(m_app)), style);
  m_dc.SelectObject(&m_tools.black);
  m_dc.SelectObject(&m_tools.background);
}

void GeneralDomainPicture::DrawSoilLayers() {
  SoilLayerStyle style;
  style.left = m_t.L();
  style.right = m_t.R();
  style.bottom = m_t.B();
  style.carry = LayerEdgeCarry::WorldSlope;
  style.closeAtCorner = false;
  const OriginScaleScene map(m_t.X0(), m_t.Y0(), m_t.S());
  // The project's layer count is held to the layers the ground copy has, so m_g.y[j] stays within
  // them; a negative count draws none.
  const int layers = std::clamp(m_app.m_numSoilLayers, 0, m_g.layers);
  m_dc.SelectObject(&m_tools.black);
  const SectionExtent section = GeneralSectionExtent(m_app);
  for (int j = 0; j < layers; ++j)
    DrawSectionSoilLayer(m_dc, map, style, section, m_g.x, m_g.y[j], m_g.count,
                         RebuiltColour(m_app, m_app.m_soilColour[j]));
  m_dc.SelectObject(&m_tools.background);
}

void GeneralDomainPicture::DrawReinforcement() {
  const COmvikApp& a = m_app;
  const double s = m_t.S(), ty = ToeY();
  const bool results = m_pens.resultsLayerCount >= 0;
  // With no reinforcement chosen, or geometry data still of another geometry (the mode was just
  // switched), layers the project keeps from earlier are not laid out on this slope.
  if (!results && (a.m_reinforcementChoice == REINF_NONE || a.m_dataGeometryMode != a.m_geometryMode)) return;
  const int layers = std::clamp(results ? m_pens.resultsLayerCount : a.m_numReinfLayers, 0, 100);
  const int width = ReinfPenWidthFor(layers);
  ReinfLineStyle style = ReinfLineStyle::Of(a, results ? 1 : width, ReinfRun::FromFront, s);
  style.stubs = true;
  style.stubWidth = width;
  style.stubColour = results ? style.typeColour[0] : kBlack;
  // Layer fronts count from the toe here, so the toe's pixel position serves as the origin.
  const DomainMapping toe{ToeX(), ty, s};
  DrawReinforcementLines(m_dc, SceneMapOf<DomainMapping>(toe), LayoutReinfLines(a, layers, a.m_reinfFrontX, a.m_reinfLength),
                         style);
  if (!results) {
    // This table's fronts are abscissas of the drawing, not distances from the toe.
    const DomainMapping origin{m_t.X0(), ty, s};
    DrawReinforcementLines(m_dc, SceneMapOf<DomainMapping>(origin), BelowToeReinfLines(a),
                           ReinfLineStyle::Of(a, 1, ReinfRun::FromFront, s));
  }
  m_dc.SelectObject(&m_tools.black);
}

void GeneralDomainPicture::DrawSurcharges() {
  const COmvikApp& a = m_app;
  const double s = m_t.S(), x0 = m_t.X0(), y0 = m_t.Y0();
  const double* q = a.m_surchargeLoad;
  // One factor is taken from the whole load array and passed to each zone, so the three zones
  // share a single scale of arrow length.
  const double k = SurchargeArrowFactor(q);
  const double spacing[3] = {0.014 * m_width, 0.012 * m_width, 0.01 * m_width};
  SurchargeStyle style;
  std::copy(m_pens.surcharge, m_pens.surcharge + 3, style.pens);
  // Arrows far outside the client area show nothing: skipped, so a huge zoom cannot hold up the
  // paint.
  style.end = ArrowRowEnd::PastRightLimit;
  style.rightLimit = m_width + 100.0;
  style.leftLimit = -100.0;
  for (int z = 0; z < 3; ++z) {
    SurchargeZone zone;
    zone.load = q[z];
    zone.start = x0 + a.m_surchargeStartX[z] * s;
    zone.end = x0 + a.m_surchargeEndX[z] * s;
    zone.spacing = spacing[z];
    zone.inclination = a.m_surchargeInclination[z] * DEGREES_TO_RADIANS;
    // The row asks for the ground under an arrow by pixel: x goes back to a model abscissa, the
    // elevation is interpolated there and mapped to a pixel row again. With x0 100 and s 50, pixel
    // 600 is abscissa 10.
    zone.groundY = [&](long long, double x) { return y0 - InterpolateGroundElevation(a, (x - x0) / s) * s; };
    if (DrawSurchargeZone(m_dc, OriginScaleScene(x0, y0, s), style, z, zone, k)) m_dc.SelectObject(&m_tools.black);
  }
}

void GeneralDomainPicture::DrawStripLoads() {
  const COmvikApp& a = m_app;
  if (a.m_useStripLoads != 1) return;
  const double s = m_t.S(), y0 = m_t.Y0(), tx = ToeX();
  const COLORREF oldText = m_dc.SetTextColor(kBlue);
  DrawStripCaption(m_dc, StripCaptionPlace{0.0, m_pens.stripCaptionX, m_pens.stripCaptionY}, m_width, m_height);
  m_dc.SetTextColor(oldText);
  const int n = m_g.count;
  const double* X = m_g.x;
  const double* Y = m_g.y[0];
  const double xt = m_g.ToeX();
  const StripStyle style = StripPens(m_pens.stripBar, m_pens.stripHead);
  for (int k = 0; k < 3; ++k) {
    if (!(a.m_stripForce[k] * m_lineLoadFactor > 0.001)) continue;
    const double d = a.m_stripDistance[k];
    const double xc = tx + d * s;
    // Left of the first grid point the strip stands at the first point's elevation.
    double ground = d < X[0] - xt ? Y[0] : Y[n - 1];
    for (int i = 0; i + 1 < n; ++i) {
      // Distances are measured from the toe and the interval is half-open, so a grid point belongs
      // to the segment on its right, and a vertical step, with no width, never matches.
      if (X[i] - xt <= d && d < X[i + 1] - xt) {
        // Interpolates back from the segment's right end: for X 10 to 20, Y 2 to 4, toe at 5 and d
        // 10, ground is 4 - 2 * 5 / 10 = 3. The floor of 0.0001 keeps the divisor from becoming
        // tiny.
        ground = Y[i + 1] - (Y[i + 1] - Y[i]) * (X[i + 1] - xt - d) / std::max(X[i + 1] - X[i], 0.0001);
        break;
      }
    }
    DrawStripLoad(m_dc, OriginScaleScene(m_t.X0(), y0, s), style, k, xc, y0 - ground * s, a.m_stripWidth[k] * s / 2.0);
    m_dc.SelectObject(&m_tools.black);
  }
}

void GeneralDomainPicture::DrawToeMarker() {
  m_dc.SelectObject(&m_tools.black);
  ::DrawToeMarker(m_dc, OriginScaleScene(m_t.X0(), m_t.Y0(), m_t.S()), m_g.ToeX(), m_g.ToeY());
  m_dc.SelectObject(&m_tools.background);
}

void GeneralDomainPicture::DrawWaterLines() {
  WaterLineStyle style;
  style.piezometric = m_pens.piezometricLines;
  const DomainMapping mapping = m_t.Absolute();
  const SceneMapOf<DomainMapping> map(mapping);
  ::DrawWaterLines(m_dc, map, WaterScene::OfGrid(m_app, m_g.count), WithinSection(map, Edges(), GeneralSectionExtent(m_app)),
                   style);
  m_dc.SelectObject(&m_tools.black);
}

void GeneralDomainPicture::DrawCrack() {
  const DomainMapping mapping = m_t.Absolute();
  const SceneMapOf<DomainMapping> map(mapping);
  const CrackGround ground{m_g.x, m_g.y[0], m_g.count, m_g.toe};
  const TensionCrack crack = TensionCrack::Of(m_app);
  const SectionExtent section = GeneralSectionExtent(m_app);
  // The crack's path stops at the frame's right edge or the section's, whichever comes first.
  const double s = m_t.S(), right = std::min(m_t.R(), map.X(section.right));
  CrackStyle style;
  style.waterColour = m_pens.crackWater;
  DrawTensionCrack(m_dc, crack, style, [&](double depth) {
    return ClipPathToSection(map, GeneralCrackPath(map, ground, crack.distance, s, right, depth * s), section);
  });
  m_dc.SelectObject(&m_tools.black);
}

// DrawBeneath and DrawAbove leave the facing out; a figure that shows it calls this itself.
void GeneralDomainPicture::DrawFacing() {
  if (m_facingOn != 1) return;
  // The ground copy runs on over its five continuation points.
  DrawProjectFacing(m_dc, m_app, GroundView{m_g.x, m_g.y[0], m_g.count + 5, m_t.X0(), m_t.Y0(), m_t.S()});
}


void GeneralDomainPicture::DrawBeneath(const std::function<void()>& overSoils) {
  Begin();
  DrawWaterRegion();
  DrawSoilLayers();
  // The callback is optional, and calling an empty std::function would throw. Gridlines drawn here
  // cover the soils but lie under the reinforcement and loads.
  if (overSoils) overSoils();
  DrawReinforcement();
  DrawSurcharges();
  DrawStripLoads();
}

void GeneralDomainPicture::DrawAbove() {
  DrawToeMarker();
  DrawWaterLines();
  DrawCrack();
}
