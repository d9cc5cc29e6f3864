/*
 * Draws the project's slope over the whole of a given width and height, without zoom or shifts.
 * The constructor selects the drawing tools, limits the project's counts and derives the scale and
 * pixel origin that the drawing steps map through. DrawGeneralRunPicture fills in the parameters,
 * stops if there is no scale, and runs the steps from water and soils up to the facing, so that
 * later ones paint over earlier ones. Steps that may change the pen put the black one back.
 */
#include "ui/GeneralRunPicture.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/AppConstants.h"
#include "app/NumericHelpers.h"
#include "app/OmvikApp.h"
#include "app/SectionExtent.h"
#include "ui/DomainOverlay.h"
#include "ui/FacingUnits.h"
#include "ui/SceneGround.h"
#include "ui/SceneLoads.h"
#include "ui/SceneReinforcement.h"
#include "ui/SceneWater.h"

namespace {

constexpr COLORREF kGrey = RGB(192, 192, 192);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kFacingNote = RGB(156, 0, 0);

// A pixel coordinate handed to the device: truncated toward zero, and kept within the range a
// device coordinate can hold.
int Px(double v) {
  // NaN alone differs from itself, and it must be caught before the cast, since converting it to
  // int is undefined.
  if (!(v == v)) return 0;
  // The limits fit a 32-bit int, so the cast cannot overflow; -3.7 becomes -3.
  return static_cast<int>(std::trunc(std::clamp(v, -1.0e9, 1.0e9)));
}

}  // namespace

GeneralRunPicture::GeneralRunPicture(CDC& dc, const COmvikApp& app, const GeneralRunPictureParams& params)
    : m_dc(dc), m_app(app), m_p(params), m_tools(dc, kGrey) {
  m_tools.Select();
  m_dc.SetTextColor(kBlue);
  m_dc.SetBkColor(kGrey);

  const COmvikApp& a = m_app;
  m_n = std::clamp(a.m_gridPointCount, 0, 100);
  // With no grid points the upper limit would be -1, and std::clamp is undefined when its limits
  // are reversed.
  m_t = m_n > 0 ? std::clamp(a.m_toeGridIndex, 0, m_n - 1) : 0;
  m_boundaries = std::clamp(a.m_numProfileLayers, 0, 25);
  const double frameHeight = a.m_frameUpperY - a.m_frameLowerY;
  // Without frame height, picture height or grid points, the scale and origin are not computed;
  // ask HasScale() before drawing, as DrawGeneralRunPicture does.
  m_scaled = frameHeight > 0.0 && m_p.height > 0.0 && m_n > 0;
  if (!m_scaled) return;
  // With height 600, heightFraction 0.5 and levels 10 to 20, the scale is 300 / 10 = 30 pixels per
  // unit and m_oy is 600 + 300 = 900. Level 10 then lies 300 pixels above the origin, on the
  // bottom edge.
  m_s = m_p.heightFraction * m_p.height / frameHeight;
  m_ox = m_p.leftFraction * m_p.width - a.m_frameLeftX * m_s;
  m_oy = m_p.height + a.m_frameLowerY * m_s;
}


// The toe in whole pixels. The marker, the layers and the strips' horizontal positions all start
// from this truncated point, so they stay aligned with one another; the soils and water use the
// untruncated origin.
CPoint GeneralRunPicture::Toe() const {
  return CPoint(Px(X(m_app.m_gridX[m_t])), Px(Y(m_app.m_gridY[0][m_t])));
}

void GeneralRunPicture::DrawWater() {
  const COmvikApp& a = m_app;
  if (a.m_waterOption != WATER_PHREATIC) return;
  WaterHatchStyle style;
  style.outline = m_p.waterOutline;
  style.closing = HatchClosing::CornerTwice;
  const DomainMapping mapping{m_ox, m_oy, m_s};
  const SceneMapOf<DomainMapping> map(mapping);
  DrawWaterHatch(m_dc, map, {a.m_gridX, a.m_gridPhreaticY, m_n}, WithinSection(map, Edges(), GeneralSectionExtent(a)),
                 style);
  m_dc.SelectObject(&m_tools.background);
  m_dc.SelectObject(&m_tools.black);
}

WaterEdges GeneralRunPicture::Edges() const { return {0.0, m_p.width, m_p.height}; }

void GeneralRunPicture::DrawSoils() {
  const COmvikApp& a = m_app;
  SoilLayerStyle style;
  style.left = 0.0;
  style.right = m_p.width;
  style.bottom = m_p.height;
  style.carry = LayerEdgeCarry::WorldSlope;
  const OriginScaleScene map(m_ox, m_oy, m_s);
  m_dc.SelectObject(&m_tools.black);
  const SectionExtent section = GeneralSectionExtent(a);
  for (int k = 0; k < m_boundaries; ++k)
    DrawSectionSoilLayer(m_dc, map, style, section, a.m_gridX, a.m_gridY[k], m_n, RebuiltColour(a, a.m_soilColour[k]));
  m_dc.SelectObject(&m_tools.background);
}

void GeneralRunPicture::DrawToe(bool withLabel) {
  const CPoint toe = Toe();
  // Toe() has already mapped the point, so it is drawn through a device scene and not scaled
  // again.
  const DeviceScene device;
  m_dc.SelectObject(&m_tools.black);
  DrawToeMarker(m_dc, device, toe.x, toe.y);
  m_dc.SelectObject(&m_tools.background);
  if (!withLabel) return;
  m_dc.SetBkColor(kGrey);
  DrawToePointer(m_dc, device, toe.x, toe.y);
}

void GeneralRunPicture::DrawLayers(int count, const double* lengths, int penWidth, bool stubs) {
  const CPoint toe = Toe();
  count = std::clamp(count, 0, 100);
  const int width = penWidth > 0 ? penWidth : ReinfPenWidthFor(count);
  ReinfLineStyle style = ReinfLineStyle::Of(m_app, width, ReinfRun::FromFront, m_s);
  style.stubs = stubs;
  style.stubWidth = width;
  const DomainMapping fromToe{static_cast<double>(toe.x), static_cast<double>(toe.y), m_s};
  DrawReinforcementLines(m_dc, SceneMapOf<DomainMapping>(fromToe),
                         LayoutReinfLines(m_app, count, m_app.m_reinfFrontX, lengths), style);
  m_dc.SelectObject(&m_tools.black);
}

void GeneralRunPicture::DrawBelowToeLayers() {
  const COmvikApp& a = m_app;
  if (a.m_hasLayersBelowToe != 1 || a.m_reinforcementChoice == REINF_NONE) return;
  // Depths from the toe's row, fronts from the drawing's origin.
  const DomainMapping fromOrigin{m_ox, static_cast<double>(Toe().y), m_s};
  DrawReinforcementLines(m_dc, SceneMapOf<DomainMapping>(fromOrigin), BelowToeReinfLines(a),
                         ReinfLineStyle::Of(a, 1, ReinfRun::MappedEnd, m_s));
  m_dc.SelectObject(&m_tools.black);
}

void GeneralRunPicture::DrawSurcharges() {
  const COmvikApp& a = m_app;
  const double wc = m_p.width, s = m_s;
  // Loads come from the parameters, not the project, so a caller can draw other loads than the
  // stored ones at the project's positions.
  const double* q = m_p.surchargeLoad;
  const double lengthFactor = SurchargeArrowFactor(q);
  const double spacing[3] = {0.014 * wc, 0.012 * wc, 0.01 * wc};
  SurchargeStyle style;
  style.head = ArrowHeadPath::Strokes;
  // Arrows beyond the right edge are not seen; the zone ends there for the picture.
  style.end = ArrowRowEnd::PastRightLimit;
  style.rightLimit = wc;
  for (int z = 0; z < 3; ++z) {
    SurchargeZone zone;
    zone.load = q[z];
    zone.start = X(a.m_surchargeStartX[z]);
    zone.end = X(a.m_surchargeEndX[z]);
    zone.spacing = spacing[z];
    zone.inclination = a.m_surchargeInclination[z] * DEGREES_TO_RADIANS;
    // The ground is found from the arrow's index, not its pixel: j spacings, turned into model
    // units, are added to the zone's start. With start 12, spacing 14 pixels and s 7, arrow 3
    // stands at 12 + 3 * 2 = 18.
    zone.groundY = [&](long long j, double) {
      return Y(InterpolateGroundElevation(a, a.m_surchargeStartX[z] + static_cast<double>(j) * spacing[z] / s));
    };
    DrawSurchargeZone(m_dc, OriginScaleScene(m_ox, m_oy, m_s), style, z, zone, lengthFactor);
  }
  m_dc.SelectObject(&m_tools.black);
}

void GeneralRunPicture::DrawStrips() {
  const COmvikApp& a = m_app;
  if (a.m_useStripLoads != 1) return;
  const double wc = m_p.width, hc = m_p.height, s = m_s;
  const double* gx = a.m_gridX;
  const double* ground = a.m_gridY[0];
  const CPoint toe = Toe();
  m_dc.SetTextColor(kBlue);
  m_dc.SetBkColor(kGrey);
  DrawStripCaption(m_dc, StripCaptionPlace{0.0, 0.4, 0.05}, wc, hc);
  StripStyle style;
  style.head = m_p.stripHead;
  style.headPath = ArrowHeadPath::Strokes;
  double y = 0.0;  // the level of the strip drawn before; the top edge first
  for (int k = 0; k < 3; ++k) {
    if (!(a.m_stripForce[k] * m_p.lineLoadFactor > 0.001)) continue;
    const double d = a.m_stripDistance[k];
    const double xt = gx[m_t];
    const double xw = xt + d;
    const double xc = toe.x + d * s;
    // From the last grid point on, the ground is taken as level at that point's elevation.
    if (d >= gx[m_n - 1] - xt) {
      y = Y(ground[m_n - 1]);
    } else {
      for (int i = 0; i + 1 < m_n; ++i) {
        if (gx[i] - xt <= d && d < gx[i + 1] - xt) {
          const double span = std::max(gx[i + 1] - gx[i], 0.0001);
          // xw is the strip's abscissa. For gx 10 to 20, ground 2 to 4 and xw 15, the elevation is
          // 4 - 2 * 5 / 10 = 3.
          y = Y(ground[i + 1] - (ground[i + 1] - ground[i]) * (gx[i + 1] - xw) / span);
          break;
        }
      }
    }
    DrawStripLoad(m_dc, OriginScaleScene(m_ox, m_oy, m_s), style, k, xc, y, a.m_stripWidth[k] * s / 2.0);
  }
  m_dc.SelectObject(&m_tools.black);
}

void GeneralRunPicture::DrawCrack() {
  const COmvikApp& a = m_app;
  const DomainMapping mapping{m_ox, m_oy, m_s};
  const SceneMapOf<DomainMapping> map(mapping);
  const CrackGround ground{a.m_gridX, a.m_gridY[0], m_n, m_t};
  const TensionCrack crack = TensionCrack::Of(a);
  const SectionExtent section = GeneralSectionExtent(a);
  const double s = m_s, right = std::min(m_p.width, map.X(section.right));
  CrackStyle style;
  style.waterColour = m_p.crackWater;
  style.stroke = PathStroke::Segments;
  DrawTensionCrack(m_dc, crack, style, [&](double depth) {
    return ClipPathToSection(map, GeneralCrackPath(map, ground, crack.distance, s, right, depth * s), section);
  });
  if (crack.present == 1) m_dc.SelectObject(&m_tools.black);
}

void GeneralRunPicture::DrawWaterLines() {
  const DomainMapping mapping{m_ox, m_oy, m_s};
  const SceneMapOf<DomainMapping> map(mapping);
  ::DrawWaterLines(m_dc, map, WaterScene::OfGrid(m_app, m_n), WithinSection(map, Edges(), GeneralSectionExtent(m_app)),
                   WaterLineStyle());
  m_dc.SelectObject(&m_tools.black);
}

void GeneralRunPicture::DrawFacing() {
  if (m_app.m_facingOn != 1) return;
  // Takes exactly the m_n grid points, whereas GeneralDomainPicture hands over five continuation
  // points as well.
  DrawProjectFacing(m_dc, m_app, GroundView{m_app.m_gridX, m_app.m_gridY[0], m_n, m_ox, m_oy, m_s});
}

void GeneralRunPicture::DrawFacingNote() {
  if (m_app.m_facingOn != 1) return;
  CFont large;
  large.CreatePointFont(120, L"MS Sans Serif");
  m_dc.SelectObject(&large);
  m_dc.SetBkMode(TRANSPARENT);
  m_dc.SetTextColor(kFacingNote);
  m_dc.TextOut(10, Px(m_p.height - 25), "Facing effects are ignored in 3-part analysis.");
  // The local font must not be destroyed while it is selected, so the shared font is selected
  // again before the method ends.
  m_dc.SelectObject(&m_tools.font);
}

void DrawGeneralRunPicture(CDC& dc, const COmvikApp& a, int width, int height, const double* layerLengths,
                           double lineLoadFactor) {
  GeneralRunPictureParams p;
  p.width = width;
  p.height = height;
  for (int k = 0; k < 3; ++k) p.surchargeLoad[k] = a.m_surchargeLoad[k];
  p.lineLoadFactor = lineLoadFactor;
  GeneralRunPicture picture(dc, a, p);
  if (!picture.HasScale()) return;
  picture.DrawWater();
  picture.DrawSoils();
  picture.DrawToe(false);
  picture.DrawSurcharges();
  picture.DrawStrips();
  picture.DrawCrack();
  picture.DrawWaterLines();
  // The lengths are the caller's and need not be the project's own; the lines are 1 pixel wide,
  // without stubs. The layers come after the soils, loads and water lines so that these do not
  // hide them.
  picture.DrawLayers(a.m_numReinfLayers, layerLengths, 1, false);
  picture.DrawBelowToeLayers();
  picture.DrawFacing();
}
