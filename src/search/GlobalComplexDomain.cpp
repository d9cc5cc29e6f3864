/*
 * Lets the user edit and pick the start and exit ranges of trial circles over a drawing of a
 * general slope. Opening copies the project's ground into m_ground, and the conversions, lookups,
 * circles and drawing then take the toe from that copy. Painting, cursor readout and picking each
 * build a new transform from the current client size, zoom and shifts, so a pixel stands for the
 * same point in all three. OK has the fields accepted first, then writes the ranges to the project
 * and builds the analysis profile from it.
 */
#include "search/GlobalComplexDomain.h"

#include <algorithm>
#include <cmath>

#include "App.h"
#include "app/NumericHelpers.h"
#include "app/ProjectDocument.h"
#include "app/SlopeProfiles.h"
#include "app/SearchDomainFit.h"
#include "input/InputDialogCommon.h"
#include "input/InputHelpers.h"
#include "res/ControlIds.h"
#include "search/DomainCommon.h"
#include "search/DomainCompanions.h"
#include "ui/SlopeDrawing.h"
#include "ui/PaintClient.h"

namespace {

constexpr int kQuestion = 1238;

// Entry i is loaded into m_faces[i], so this list, the member array and the loop in OnInitDialog
// must all keep the same length of 13.
constexpr int kFaceIds[13] = {kPickExitFrom, kPickExitTo, kPickStartFrom, kPickStartTo, kZoomIn, kZoomOut, kTruncate,
                              kQuestion,     kFitScreen,        kMoveL,         kMoveR,       kMoveU,  kMoveD};

}  // namespace

// The saved view is passed as zoom, vertical shift, horizontal shift, the order StoreDomainView
// also takes, while the transform takes the horizontal shift first. m_toolTips starts as nulls
// because the destructor hands the array on even when the dialog was never opened.
CGlobalComplexDomain::CGlobalComplexDomain(CWnd* parent)
    : CRotationalDomainDialog(IDD, parent, "Search Domain for  ROTATIONAL ANALYSIS -- General Geometry",
                              theApp.m_generalViewZoom, theApp.m_generalViewShiftY, theApp.m_generalViewShiftX),
      m_toolTips{} {
  OnCommandId(IDOK, [this] { OnOkClicked(); });
  OnCommandId(kExclusionZone, [this] { OnExclusionZone(); });
  OnCommandId(kGridlines, [this] { OnGridlines(); });
  OnCommandId(kDefault, [this] { OnDefault(); });
  OnCommandId(kFitScreen, [this] { OnFitScreen(); });
  OnCommandId(kMoveL, [this] { Move(-5.0, 0.0); });
  OnCommandId(kMoveR, [this] { Move(5.0, 0.0); });
  OnCommandId(kMoveU, [this] { Move(0.0, -5.0); });
  OnCommandId(kMoveD, [this] { OnMoveDown(); });
}

CGlobalComplexDomain::~CGlobalComplexDomain() { DeleteViewToolTips(m_toolTips); }

// With fewer than one point the tables keep what they held. The lookups use the dialog's ground
// copy, so m_ground must have been made before this runs.
void CGlobalComplexDomain::ComputeExitClusterPoints() {
  if (theApp.m_exitClusterPointCount < 1) return;
  FillClusterPoints(
      ClusterDefinition::Exit(theApp), [&](double x) { return m_ground.ElevationAt(x); },
      [&](double y) { return m_ground.XAtElevation(y); }, theApp.m_clusterPointX, theApp.m_clusterPointY);
}

void CGlobalComplexDomain::ComputeTrialCircle(double xStart, double xExit, double exitAngle) {
  const double xt = m_ground.ToeX(), yt = m_ground.ToeY();
  // The ground is looked up at absolute abscissas, but the circle is built relative to the toe.
  // With the toe at (30, 12) and xStart 5, the ground is read at 35; an elevation of 18 there goes
  // in as 6.
  const DomainCircle c = DomainTrialCircle(xStart, ProfileElevationAtStart(xStart + xt) - yt, xExit,
                                           ProfileElevationAt(xExit + xt) - yt, exitAngle);
  TakeTrialCircle(c);
}

// --- Initialisation ------------------------------------------------------------------------------

BOOL CGlobalComplexDomain::OnInitDialog() {
  CRotationalDomainDialog::OnInitDialog();
  for (int i = 0; i < 13; ++i) m_faces[i].AutoLoad(kFaceIds[i], this);
  CreateViewToolTips(*this, m_toolTips);

  const double lf = m_lengthFactor;

  // The ground copy holds the toe of the project's grid (counts clipped to the tables).
  m_ground.Make(theApp);
  const double xt = m_ground.ToeX() * lf;

  m_exitMode = theApp.m_circleExitMode;
  if (m_exitMode == EXIT_RANGE_Y) {
    m_exitFromLabel = "From Y3 value =";
    m_exitToLabel = "to  Y4 value =";
    m_exitFrom = theApp.m_circleExitFrom * lf + xt;
    m_exitTo = theApp.m_circleExitTo * lf + xt;
  } else {
    m_exitFromLabel = m_exitMode == EXIT_OTHER_POINTS ? "Variable..." : "From X3 value =";
    m_exitToLabel = m_exitMode == EXIT_OTHER_POINTS ? "Variable..." : "to  X4 value =";
    // The toe is added after scaling, and only the shown sum is rounded. With a factor of 3.28084,
    // a stored -5 and a toe at 30 give -16.4042 + 98.4252 = 82.021.
    m_exitFrom = RoundToDecimals(theApp.m_circleExitFrom * lf + xt, 3);
    m_exitTo = RoundToDecimals(theApp.m_circleExitTo * lf + xt, 3);
  }
  // With exit clusters the exits come from the cluster definition, so the two range ends are not
  // open for editing.
  EnableExitControls(m_exitMode != EXIT_OTHER_POINTS);
  // The start range is converted in place, so these two lines must run just once per opening; a
  // second pass would scale the values and add the toe again.
  m_startFrom = RoundToDecimals(m_startFrom * lf + xt, 3);
  m_startTo = RoundToDecimals(m_startTo * lf + xt, 3);

  RebuildRorCaption();
  // Has to follow the conversions above, because the elevations are derived from the range ends as
  // they are shown.
  RecomputeElevations();

  if (m_exitMode == EXIT_RANGE_Y) {
    m_exitFromElevation = RoundToDecimals(m_exitFromElevation, 3);
    m_exitToElevation = RoundToDecimals(m_exitToElevation, 3);
  }
  ShowExitFields();
  m_frame = GeneralDomainFrame{};

  ApplyFacingAndCompanions();

  UpdateData(FALSE);
  return TRUE;
}

// --- Controls ------------------------------------------------------------------------------------

GeneralDomainTransform CGlobalComplexDomain::Transform() const {
  // Built anew on each call, so a resize, zoom or shift takes effect at the next use without any
  // cached scale to refresh.
  int w = 0, h = 0;
  DomainPictureSize(*this, m_clientWidth, m_clientHeight, w, h);
  return GeneralDomainTransform(theApp, m_frame, m_viewScale, m_viewShiftX, m_viewShiftY, w, h);
}

void CGlobalComplexDomain::RedrawPicture() { RedrawGeneralDomainFrame(*this, m_clientWidth, m_clientHeight, Transform()); }

void CGlobalComplexDomain::OnExclusionZone() {
  // The companion opener may be unset; the button then only repaints the picture.
  if (const auto& open = SearchDomainCompanions::Get().exclusionZoneGlobal) open();
  Invalidate(TRUE);
}

// Defaults lie 5 m outside the toe for the exits and 5 to 10 m inside it for the starts. With the
// toe at 30 m and metric display this gives exits 25 to 30 and starts 35 to 40, before each value
// is fitted to the ground. The offsets are in metres and are scaled with the toe. The toe itself
// is not rounded, so the exit range ends on it exactly.
void CGlobalComplexDomain::OnDefault() {
  const double lf = m_lengthFactor;
  const double xt = m_ground.ToeX() * lf;
  const double toe = m_ground.ToeX();
  auto onGround = [&](double shown) { return ShownXOntoGround(theApp, shown, toe, lf); };
  m_exitFrom = onGround(RoundToDecimals(xt - 5.0 * lf, 1));
  m_exitTo = onGround(xt);
  m_startFrom = onGround(RoundToDecimals(xt + 5.0 * lf, 1));
  m_startTo = onGround(RoundToDecimals(xt + 10.0 * lf, 1));
  RecomputeElevations();
  ResetExitRangeAndMethod();
}

// --- OK and Cancel -------------------------------------------------------------------------------

void CGlobalComplexDomain::OnOkClicked() {
  m_pickTarget = 0;
  const bool read = UpdateData(TRUE) != FALSE;
  // The substitution happens before acceptance and write-back, so both work with the replaced
  // method. It is skipped when the fields could not be read, as m_method may then not match the
  // controls.
  if (read && theApp.m_facingOn == 1 && m_method == METHOD_AASHTO_FHWA_BISHOP) {
    m_method = METHOD_COMPREHENSIVE_BISHOP;
    ShowPolicing([](CPolicing& box) { box.SetError1166(); });
  }
  const double lf = m_lengthFactor;
  // A refusal leaves the dialog open, and none of the steps below touches the project.
  if (!AcceptDomainOnOk(read, m_ground.ToeX() * lf)) return;

  // The toe offsets are passed in display units, like the fields they are taken from.
  WriteDomainBack(m_ground.ToeX() * lf, m_ground.ToeY() * lf);
  StoreDomainView(true, m_viewScale, m_viewShiftY, m_viewShiftX);
  // The cluster table is not kept in the project file: the confirmed domain rebuilds it.
  if (m_exitMode == EXIT_OTHER_POINTS) ComputeExitClusterPoints();
  BuildProfileGeneral(theApp);
  EndDialog(IDOK);
}

// --- Picture -------------------------------------------------------------------------------------

void CGlobalComplexDomain::OnPaint() {
  // Constructed before any early return: it validates the update region, and without that Windows
  // would keep sending paint messages.
  CPaintDC dc(this);
  // The size must be stored before Transform() reads it.
  KeepClientSize(*this, m_clientWidth, m_clientHeight);
  const GeneralDomainTransform t = Transform();
  // A red frame without height has no scale: nothing is drawn to scale.
  if (!t.Valid()) return;
  const FrameClip clip(dc, ToPixelRect(t.L(), t.T(), t.R(), t.B()));
  const double xt = m_ground.ToeX(), yt = m_ground.ToeY();
  const DomainMapping toe = t.FromToe(m_ground);

  GeneralDomainPicture picture(dc, theApp, m_ground, t, m_facingOn, m_lineLoadFactor, m_clientWidth, m_clientHeight);
  picture.Begin();
  picture.DrawWaterRegion();
  picture.DrawSoilLayers();
  picture.DrawReinforcement();

  // The exit points found here are kept for DrawIntervalMarkers, which runs last so that the
  // markers lie over the rest of the picture.
  const std::vector<DomainPoint> exits = DrawStartExitPoints(dc, toe, xt, yt);
  if (m_showGridlines == 1) DrawDomainGrid(dc, t.L(), t.T(), t.R(), t.B(), 15, true);

  dc.SetBkMode(TRANSPARENT);
  picture.DrawSurcharges();
  picture.DrawStripLoads();
  picture.DrawAbove();
  DrawExclusionZone(dc, toe, theApp);
  picture.DrawFacing();
  DrawIntervalMarkers(dc, toe, xt, yt, exits);
}

void CGlobalComplexDomain::OnMouseMove(UINT, CPoint pt) {
  ReadFieldsQuietly();
  ShowDomainReadout(*this, Transform(), pt, m_lengthFactor, m_isEnglish != 0, m_cursorXText, m_cursorYText);
}

void CGlobalComplexDomain::OnLButtonUp(UINT, CPoint pt) {
  m_releaseX = pt.x;
  m_releaseY = pt.y;
  Invalidate(TRUE);
  GotoDlgCtrlId(kFrame);
  const GeneralDomainTransform t = Transform();
  if (!t.Valid()) {
    // Without a scale the click has no ground position, so the pending pick is dropped rather than
    // left waiting for a later click.
    m_pickTarget = 0;
    return;
  }
  const double lf = m_lengthFactor;
  // The transform yields metres, while the picked values go into fields held in display units.
  ApplyPick(t.WorldX(pt.x) * lf, t.WorldY(pt.y) * lf);
}

// --- View buttons --------------------------------------------------------------------------------

void CGlobalComplexDomain::Move(double dx, double dy) {
  // Shifting the view gives up a pending pick, so the next click in the picture no longer sets a
  // range end.
  m_pickTarget = 0;
  m_viewShiftX += dx;
  m_viewShiftY += dy;
  RedrawPicture();
}

void CGlobalComplexDomain::OnGridlines() {
  m_showGridlines = m_showGridlines == 1 ? 0 : 1;
  Invalidate(TRUE);
}
