/*
 * Paints the two facing dialogs' pictures in layers: first the slope with its soils, water and
 * loads, then the facing units as typed in the dialog, so that the units lie on top. Each figure
 * derives one scale and origin from the view and uses it for both layers; the typed units are
 * copied and given that scale before they are drawn. The pixel-to-metre functions use the same
 * scale and origin, so a read-out agrees with the painted slope. Without a usable scale the
 * drawing functions return before painting.
 */
#include "ui/FacingFigures.h"

#include <algorithm>
#include <cmath>

#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "ui/DrawingFrame.h"
#include "ui/SceneGround.h"
#include "ui/SimplifiedSlopePicture.h"

namespace {

// Pixels per metre of the simplified figure, 0 when the slope has no height.
double SimplifiedScale(const COmvikApp& app, const FacingFigureView& v) {
  // At zoom 1 the slope takes a quarter of the client height: 600 pixels and a 6 m slope give 600
  // / 6 * 0.25 = 25 pixels per metre.
  const double g = v.height / app.m_slopeHeight * 0.25 * v.viewScale;
  // The division above may already have produced infinity or NaN for a zero height; these tests
  // turn that, and any scale not above zero, into 0, which the callers take as "no scale".
  return app.m_slopeHeight > 0.0 && g > 0.0 && std::isfinite(g) ? g : 0.0;
}

}  // namespace

void DrawSimplifiedFacingFigure(CDC& dc, const COmvikApp& app, const FacingFigureView& v, int numReinfLayers,
                                double maxReinfLength) {
  const double g = SimplifiedScale(app, v);
  if (g == 0.0) return;
  const double u = v.originX * v.width + v.viewShiftX, w = v.originY * v.height + v.viewShiftY;
  SimplifiedPictureParams p = SimplifiedPictureParams::Placed(app, g, u, w, v.width, v.height, v.frameLeft,
                                                              v.frameRight, v.frameTop, v.frameBottom);
  p.layerCount = app.m_reinforcementChoice == REINF_NONE ? 0 : numReinfLayers;
  p.longestReinfLength = maxReinfLength;
  p.stripCaptionY = 0.0305;
  p.facingOn = 0;  // the units are drawn as typed, below
  {
    // The inner block ends the picture's lifetime before the facing selects its own pen and brush
    // into the same device context.
    SimplifiedSlopePicture picture(dc, app, p);
    picture.DrawGround();
    picture.DrawLayers();
    picture.DrawLoads();
  }
  FacingUnitStyle units = v.units;
  units.scale = g;
  const double h = p.slopeHeight * g;
  // The upper face point lies `run` to the right of the toe and `h` above it: 6 m at 45 degrees
  // and 25 pixels per metre gives (u + 150, w - 150).
  const double run = h / std::tan(p.slopeAngle * DEGREES_TO_RADIANS);
  DrawFacingUnits(dc, units, u, w, u + run, w - h, p.slopeHeight);
}

bool SimplifiedFacingFigurePoint(const COmvikApp& app, const FacingFigureView& v, double x, double y, double* mx,
                                 double* my) {
  const double g = SimplifiedScale(app, v);
  // `mx` and `my` stay untouched here, so the caller must check the result before reading them.
  if (g == 0.0) return false;
  *mx = (x - (v.width * v.originX + v.viewShiftX)) / g;
  *my = (v.height * v.originY + v.viewShiftY - y) / g;
  return true;
}

GeneralDomainTransform TopDownFacingTransform(const COmvikApp& app, const FacingFigureView& v) {
  GeneralDomainFrame frame;
  frame.left = v.frameLeft;
  frame.right = v.frameRight;
  frame.top = v.frameTop;
  frame.bottom = v.frameBottom;
  return GeneralDomainTransform(app, frame, v.viewScale, v.viewShiftX, v.viewShiftY, v.width, v.height);
}

void DrawTopDownFacingFigure(CDC& dc, const COmvikApp& app, const FacingFigureView& v, bool showPoints,
                             int fromPoint, int segmentCount) {
  const GeneralDomainTransform t = TopDownFacingTransform(app, v);
  if (!t.Valid()) return;
  GeneralDomainGround ground;
  ground.Make(app);
  const double lineLoadFactor = app.m_unitSystem == UNITS_ENGLISH ? LINE_FORCE_FACTOR_ENGLISH : 1.0;
  GeneralDomainPicture picture(dc, app, ground, t, 1, lineLoadFactor, v.width, v.height);
  picture.Begin();
  picture.DrawWaterRegion();
  picture.DrawSoilLayers();
  picture.DrawReinforcement();
  picture.DrawSurcharges();
  picture.DrawStripLoads();
  picture.DrawToeMarker();
  picture.DrawWaterLines();
  picture.DrawCrack();
  const GroundView surface{ground.x, ground.y[0], ground.count, t.X0(), t.Y0(), t.S()};
  const OriginScaleScene scene(t.X0(), t.Y0(), t.S());
  if (showPoints) DrawPredefinedPoints(dc, scene, ground.x, ground.y[0], ground.count, t.B());
  // Drawn a second time because the water lines, the crack and the point marks have since been
  // painted over the first.
  picture.DrawToeMarker();
  if (showPoints) {
    // On the picture's grey: the surcharge arrows standing at the toe would run through it.
    dc.SetBkMode(OPAQUE);
    dc.SetBkColor(RGB(192, 192, 192));
    DrawToePointer(dc, scene, ground.ToeX(), ground.ToeY());
    dc.SetBkMode(TRANSPARENT);
  }
  FacingUnitStyle units = v.units;
  units.scale = t.S();
  // The facing may run on over the five points beyond the last predefined point.
  GroundView along = surface;
  // The walk stops at the first segment whose end index reaches `count`. With 20 points it would
  // end at the segment joining 18 and 19; with 25 it can reach the one joining 23 and 24.
  along.count = ground.count + 5;
  DrawFacingAlongGround(dc, units, along, fromPoint, segmentCount, app.m_facingRemovalFrom, app.m_facingRemovalTo);
}
