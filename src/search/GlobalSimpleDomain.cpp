/*
 * Lets the user edit and pick the start and exit ranges of trial circles over a drawing of a
 * simplified slope, described by its height and face angle. The toe is the origin here, so the
 * ranges need only the length factor between project and fields, with no offset. Opening copies
 * the slope into the dialog before anything is looked up on it. Mapping() supplies the scale and
 * origin for painting, readout and picking, and each of them checks the scale before relying on
 * it. OK writes the accepted ranges back before it builds the profile from the project.
 */
#include "search/GlobalSimpleDomain.h"

#include <algorithm>
#include <cmath>

#include "App.h"
#include "app/NumericHelpers.h"
#include "app/ProjectDocument.h"
#include "app/SlopeProfiles.h"
#include "input/InputDialogCommon.h"
#include "input/InputHelpers.h"
#include "res/ControlIds.h"
#include "search/DomainCommon.h"
#include "search/DomainCompanions.h"
#include "ui/SlopeDrawing.h"
#include "ui/SimplifiedSlopePicture.h"
#include "ui/PaintClient.h"

namespace {

constexpr int kQuestion = 1238, kFitAll = 1129;

// The picture buttons, each taking its face from its caption.
constexpr int kFaceIds[13] = {kPickExitFrom, kPickExitTo, kPickStartFrom, kPickStartTo, kQuestion, kZoomIn, kZoomOut,
                              kTruncate,     kFitScreen,        kMoveL,         kMoveR,       kMoveU,    kMoveD};

}  // namespace

// The frame edges and the origin are fractions of the client size: at 800 pixels wide the frame
// starts at 216 and the toe sits at 360 while the shift is zero. OnInitDialog sets the same six
// values again, so a change here must be made there too.
CGlobalSimpleDomain::CGlobalSimpleDomain(CWnd* parent)
    : CRotationalDomainDialog(IDD, parent, "Search Domain for  ROTATIONAL ANALYSIS -- Simplified Slope",
                              theApp.m_simpleViewScale, theApp.m_simpleViewShiftY, theApp.m_simpleViewShiftX),
      m_longestReinfLength(0.0),
      m_frameLeft(0.27),
      m_frameRight(0.981),
      m_frameTop(0.03),
      m_frameBottom(0.741),
      m_originX(0.45),
      m_originY(0.5) {
  OnCommandId(IDOK, [this] { OnOkClicked(); });
  OnCommandId(kExclusionZone, [this] { OnExclusionZone(); });
  OnCommandId(kFitAll, [this] { OnFitAll(); });
  OnPictureCheck(*this, kGridlines, m_showGridlines, [this] { RedrawPicture(); });
  OnCommandId(kDefault, [this] { OnDefault(); });
  OnCommandId(kFitScreen, [this] { OnFitScreen(); });
  OnCommandId(kMoveL, [this] { OnMoveLeft(); });
  OnCommandId(kMoveR, [this] { OnMoveRight(); });
  OnCommandId(kMoveU, [this] { OnMoveUp(); });
  OnCommandId(kMoveD, [this] { OnMoveDown(); });
}

// --- Ground --------------------------------------------------------------------------------------

SimplifiedDomainGround CGlobalSimpleDomain::Ground() const {
  // Makes a new copy of the slope on each call, so a lookup follows the current slope members.
  // Code that needs many lookups should hold one copy, as ComputeExitClusterPoints does.
  SimplifiedDomainGround g;
  CopySlopeTo(g);
  return g;
}

double CGlobalSimpleDomain::ProfileElevationAt(double x) const { return Ground().ElevationAt(x); }
double CGlobalSimpleDomain::ProfileElevationAtStart(double x) const { return Ground().ElevationAtStart(x); }
double CGlobalSimpleDomain::ProfileXAtElevation(double y) const { return Ground().XAtElevation(y); }

void CGlobalSimpleDomain::ComputeExitClusterPoints() {
  // With no points to fill, the cluster tables keep their earlier contents.
  if (theApp.m_exitClusterPointCount < 1) return;
  const SimplifiedDomainGround g = Ground();
  FillClusterPoints(
      ClusterDefinition::Exit(theApp), [&](double x) { return g.ElevationAt(x); },
      [&](double y) { return g.XAtElevation(y); }, theApp.m_clusterPointX, theApp.m_clusterPointY);
}

// Takes metres from the toe, which is also the origin of the ground functions, so no offset is
// applied on the way in or out. The start and the exit use different ground lookups and must not
// be swapped.
void CGlobalSimpleDomain::ComputeTrialCircle(double xStart, double xExit, double exitAngle) {
  const DomainCircle c =
      DomainTrialCircle(xStart, ProfileElevationAtStart(xStart), xExit, ProfileElevationAt(xExit), exitAngle);
  TakeTrialCircle(c);
}

// --- Initialisation ------------------------------------------------------------------------------

BOOL CGlobalSimpleDomain::OnInitDialog() {
  CRotationalDomainDialog::OnInitDialog();
  for (int i = 0; i < 13; ++i) m_faces[i].AutoLoad(kFaceIds[i], this);

  const double lf = m_lengthFactor;
  m_exitMode = theApp.m_circleExitMode;

  // Elevations are shown as scaled, while abscissas are rounded to three decimals: a stored 2 with
  // a factor of 3.28084 shows as 6.562.
  if (m_exitMode == EXIT_RANGE_Y) {
    m_exitFromLabel = "From Y3 value =";
    m_exitToLabel = "to  Y4 value =";
    m_exitFrom = theApp.m_circleExitFrom * lf;
    m_exitTo = theApp.m_circleExitTo * lf;
  } else {
    m_exitFromLabel = m_exitMode == EXIT_OTHER_POINTS ? "Variable..." : "From X3 value =";
    m_exitToLabel = m_exitMode == EXIT_OTHER_POINTS ? "Variable..." : "to  X4 value =";
    m_exitFrom = RoundToDecimals(theApp.m_circleExitFrom * lf, 3);
    m_exitTo = RoundToDecimals(theApp.m_circleExitTo * lf, 3);
  }
  // The two range ends are closed for editing when clusters define the exits.
  EnableExitControls(m_exitMode != EXIT_OTHER_POINTS);
  m_startFrom = RoundToDecimals(theApp.m_circleStartFrom * lf, 3);
  m_startTo = RoundToDecimals(theApp.m_circleStartTo * lf, 3);

  RebuildRorCaption();
  m_pickTarget = 0;

  // Must come before RecomputeElevations, whose ground lookups depend on the slope held by the
  // dialog, and before the first paint, which divides by m_slopeHeight.
  CopySimplifiedSlope(theApp);

  RecomputeElevations();

  ShowExitFields();
  m_frameLeft = 0.27;
  m_frameRight = 0.981;
  m_frameTop = 0.03;
  m_frameBottom = 0.741;
  m_originX = 0.45;
  m_originY = 0.5;
  // Worked out once per opening and reused by each repaint.
  m_longestReinfLength = LongestReinforcementLength(theApp);

  ApplyFacingAndCompanions();

  UpdateData(FALSE);
  return TRUE;
}

// --- Controls ------------------------------------------------------------------------------------

void CGlobalSimpleDomain::RedrawPicture() {
  // Only the picture frame is invalidated, so the fields beside it are not repainted when the view
  // moves.
  int w = 0, h = 0;
  DomainPictureSize(*this, m_clientWidth, m_clientHeight, w, h);
  const CRect r(DomainPx(m_frameLeft * w), DomainPx(m_frameTop * h), DomainPx(m_frameRight * w),
                DomainPx(m_frameBottom * h));
  InvalidateRect(&r, TRUE);
}

void CGlobalSimpleDomain::OnExclusionZone() {
  if (const auto& open = SearchDomainCompanions::Get().exclusionZoneGlobal) open();
  RedrawPicture();
}

// Lowers the zoom until the exit start and the far end of the start range both fit between the
// frame edges; it never enlarges the picture. The horizontal shift is cleared because the limits
// are measured from the unshifted origin, while the vertical shift is kept.
void CGlobalSimpleDomain::OnFitAll() {
  m_pickTarget = 0;
  m_viewShiftX = 0.0;
  CRect client;
  GetClientRect(&client);
  const double w = m_clientWidth > 0 ? m_clientWidth : client.Width();
  const double h = m_clientHeight > 0 ? m_clientHeight : client.Height();
  const double cx = m_originX * w;
  const double x3 = m_exitFrom / m_lengthFactor, x2 = m_startTo / m_lengthFactor;
  // k is pixels per metre at zoom 1, and the 10 in the denominators is a margin in pixels that
  // grows with the zoom. For an 800 by 400 client and a 10 m slope, k is 10. An exit at -10 m then
  // needs 110 pixels of the 144 left of the origin, which limits the zoom to about 1.31. A start
  // at 20 m needs 210 of 424.8, a limit of about 2.02, so the left side decides.
  const double k = 0.25 * h / m_slopeHeight;
  // A bound whose denominator is not positive gives no usable limit and is left out.
  const double leftDen = 10.0 - k * x3, rightDen = 10.0 + k * x2;
  if (leftDen > 0.0 && std::isfinite(leftDen)) {
    const double e = (cx - m_frameLeft * w) / leftDen;
    if (m_viewScale > e) m_viewScale = e;
  }
  if (rightDen > 0.0 && std::isfinite(rightDen)) {
    const double f = (m_frameRight * w - cx) / rightDen;
    if (m_viewScale > f) m_viewScale = f;
  }
  Invalidate(TRUE);
}

// Exits reach one slope height in front of the toe, and starts run from the crest to one height
// behind it. A 10 m slope at 45 degrees has a face 10 m wide, giving exits -10 to 0 and starts 10
// to 20.
void CGlobalSimpleDomain::OnDefault() {
  const double lf = m_lengthFactor;
  const double h = m_slopeHeight * lf;
  const double face = h / std::tan(m_slopeAngle * DEGREES_TO_RADIANS);
  m_exitFrom = RoundToDecimals(-h, 1);
  m_exitTo = 0.0;
  m_startFrom = RoundToDecimals(face, 1);
  m_startTo = RoundToDecimals(face + h, 1);
  RecomputeElevations();
  ResetExitRangeAndMethod();
}

// --- OK and Cancel -------------------------------------------------------------------------------

void CGlobalSimpleDomain::OnOkClicked() {
  m_pickTarget = 0;
  const bool read = UpdateData(TRUE) != FALSE;
  // The toe offset is zero here. If the domain is refused, the dialog stays open and the
  // write-back below is not reached.
  if (!AcceptDomainOnOk(read, 0.0)) return;

  // Has to precede the cluster and profile steps, since both read the project rather than the
  // dialog's fields.
  WriteDomainBack(0.0, 0.0);
  StoreDomainView(false, m_viewScale, m_viewShiftY, m_viewShiftX);
  // The cluster table is not kept in the project file: the confirmed domain rebuilds it.
  if (m_exitMode == EXIT_OTHER_POINTS) ComputeExitClusterPoints();
  BuildProfileSimplified(theApp);
  EndDialog(IDOK);
}

// --- Picture -------------------------------------------------------------------------------------

DomainMapping CGlobalSimpleDomain::Mapping() const {
  DomainMapping map;
  int w = 0, h = 0;
  DomainPictureSize(*this, m_clientWidth, m_clientHeight, w, h);
  // At zoom 1 the slope height takes a quarter of the picture height: 400 pixels and a 10 m slope
  // give 10 pixels per metre. A zero slope height makes this infinite or NaN, which is why callers
  // test the scale before using it.
  map.s = 0.25 * m_viewScale * h / m_slopeHeight;
  map.x0 = m_originX * w + m_viewShiftX;
  map.y0 = m_originY * h + m_viewShiftY;
  return map;
}

void CGlobalSimpleDomain::OnPaint() {
  CPaintDC dc(this);
  // Mapping() depends on the stored client size, so this comes first.
  KeepClientSize(*this, m_clientWidth, m_clientHeight);
  const double w = m_clientWidth, h = m_clientHeight;
  const DomainMapping map = Mapping();
  // A slope without height has no scale: nothing is drawn to scale.
  if (!(map.s > 0.0) || !std::isfinite(map.s)) return;
  const double L = m_frameLeft * w, R = m_frameRight * w, T = m_frameTop * h, Bm = m_frameBottom * h;
  const FrameClip clip(dc, ToPixelRect(L, T, R, Bm));

  SimplifiedPictureParams p = SlopePictureParamsOf(*this);
  // The edges go in as left, right, top, bottom, unlike ToPixelRect above, which takes left, top,
  // right, bottom.
  p.PlacePixels(map.s, map.x0, map.y0, L, R, T, Bm, w, h);
  p.longestReinfLength = m_longestReinfLength;
  p.facingOn = m_facingOn;
  SimplifiedSlopePicture picture(dc, theApp, p);

  picture.DrawGround();
  if (m_showGridlines == 1) DrawDomainGrid(dc, L, T, R, Bm, 16, false);
  picture.DrawLoadsAndLayers();

  // The returned exits are needed again by DrawIntervalMarkers at the end, which puts the markers
  // on top of the loads, axes and facing.
  const std::vector<DomainPoint> exits = DrawStartExitPoints(dc, map, 0.0, 0.0);

  dc.SetBkMode(TRANSPARENT);
  picture.DrawAxes();
  // The legend is left out while all circles are shown or when no reinforcement is chosen. It
  // takes the frame as fractions, not as pixels.
  if (m_showAllCircles == 0 && theApp.m_reinforcementChoice != REINF_NONE)
    picture.DrawSoilLegend(m_frameLeft, m_frameRight, m_frameBottom);
  picture.DrawHeightDimension();
  DrawExclusionZone(dc, map, theApp);
  picture.DrawFacing();
  DrawIntervalMarkers(dc, map, 0.0, 0.0, exits);
}

void CGlobalSimpleDomain::OnMouseMove(UINT, CPoint pt) {
  ReadFieldsQuietly();
  const DomainMapping map = Mapping();
  const bool inside = pt.x >= 216 && pt.x <= 809 && pt.y >= 15 && pt.y <= 409;
  const double lf = m_lengthFactor;
  // The coordinates are computed even when the scale is unusable; floating-point division then
  // gives infinity or NaN, and the flag passed ahead of them reports that they do not count.
  ShowDomainReadout(*this, inside && map.s > 0.0 && std::isfinite(map.s), (pt.x - map.x0) / map.s * lf,
                    (map.y0 - pt.y) / map.s * lf, m_isEnglish != 0, m_cursorXText, m_cursorYText);
}

void CGlobalSimpleDomain::OnLButtonUp(UINT, CPoint pt) {
  m_releaseX = pt.x;
  m_releaseY = pt.y;
  Invalidate(TRUE);
  GotoDlgCtrlId(kFrame);
  const DomainMapping map = Mapping();
  if (!(map.s > 0.0) || !std::isfinite(map.s)) {
    // A click that cannot be turned into a position ends the pending pick.
    m_pickTarget = 0;
    return;
  }
  const double lf = m_lengthFactor;
  // Inverse of the drawing map, with y turned over because pixel rows grow downwards. With 10
  // pixels per metre and the origin at (360, 200), a click at (460, 150) is x = 10 m, y = 5 m.
  const double x = (pt.x - map.x0) / map.s, y = (map.y0 - pt.y) / map.s;
  ApplyPick(x * lf, y * lf);
}

// --- View buttons --------------------------------------------------------------------------------

void CGlobalSimpleDomain::Move(double dx, double dy) {
  // Shifts are in pixels and are added to the origin after scaling, so a step moves the picture
  // equally far at any zoom; a positive dy moves it down.
  m_viewShiftX += dx;
  m_viewShiftY += dy;
  RedrawPicture();
}
