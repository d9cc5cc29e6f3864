/*
 * Edits the search domain of a Top-Down rotational analysis: a start range X1 to X2 or clusters of
 * start points, with its factors of safety and a picture of the slope. The constructor takes the
 * project's values into members, OnInitDialog turns the start abscissas from metres from the toe
 * into display units in drawing coordinates, and OnOkClicked checks them, turns them back and
 * stores them. The controls and the mouse change the members and invalidate the picture, which
 * OnPaint draws from them. The forced method and the cluster tables reach the project before OK,
 * so the constructor keeps copies for OnCancel.
 */
#include "search/GlobalComplexDomUpDown.h"

#include <algorithm>
#include <cmath>

#include "DialogInput.h"
#include "App.h"
#include "res/ControlIds.h"
#include "shell/NoteFs_Up_Down.h"
#include "app/NumericHelpers.h"
#include "app/ProjectDocument.h"
#include "app/SlopeProfiles.h"
#include "input/InputDialogCommon.h"
#include "input/InputHelpers.h"
#include "search/DomainCommon.h"
#include "search/DomainCompanions.h"
#include "search/UpDown_OtherPoints.h"
#include "app/FacingExtent.h"
#include "app/SearchDomainFit.h"
#include "ui/SlopeDrawing.h"
#include "ui/PaintClient.h"

namespace {

constexpr int kStartFromLabel = 1120, kStartToLabel = 1121, kStartPointsLabel = 1080, kStartPoints = 1219;
constexpr int kFsPhi = 1050, kFsCohesion = 1051, kReadNote = 1319, kTargetFs = 1006, kFacing = 1022,
              kModifyFacing = 1021, kSegments = 1081;
constexpr int kRadioRange = 1347, kRadioOther = 1346;

// The order pairs with m_faces: OnInitDialog loads face i onto the control in entry i, so both
// need ten entries.
constexpr int kFaceIds[10] = {kPickStartFrom, kPickStartTo, kZoomIn, kZoomOut, kTruncate,
                              kFitScreen,           kMoveL,       kMoveR,  kMoveU,   kMoveD};

constexpr COLORREF kStartLabel = RGB(102, 0, 204);

// The Top-Down frame is a little narrower and lower than the general-geometry one.
GeneralDomainFrame TopDownFrame() {
  GeneralDomainFrame f;
  f.right = 0.983;
  f.bottom = 0.725;
  return f;
}

}  // namespace

// The project counts points per layer and the dialog counts segments, one fewer: 201 points appear
// as 200 segments, and OnOkClicked adds the one back. The start abscissas are still metres from
// the toe here, because the unit factor and the ground are not known until OnInitDialog. The
// method and its force orientation are captured before OnInitDialog can replace them.
CGlobalComplexDomUpDown::CGlobalComplexDomUpDown(CWnd* parent)
    : COmvikDialog(IDD, parent,
                   Look{"Search Domain for  ROTATIONAL ANALYSIS – Top-Down Method", "IDD_GLOBAL_COMPLEX_DOM_UP_DOWN.htm",
                        INPUT_DIALOG_GREY}),
      m_startFrom(theApp.m_circleStartFrom),
      m_startTo(theApp.m_circleStartTo),
      m_startFromElevation(0),
      m_startToElevation(0),
      m_startPoints(theApp.m_numStartPoints),
      m_targetFs(theApp.m_tdTargetFs),
      m_fsPhi(theApp.m_tdFsPhi),
      m_fsCohesion(theApp.m_tdFsCohesion),
      m_segmentsPerLayer(theApp.m_topDownPointsPerLayer - 1),
      m_facingChecked(theApp.m_facingOn),
      m_startMode(theApp.m_topDownStartMode),
      m_showGridlines(0),
      m_viewScale(theApp.m_generalViewZoom),
      m_viewShiftY(theApp.m_generalViewShiftY),
      m_viewShiftX(theApp.m_generalViewShiftX),
      m_pickTarget(0),
      m_isEnglish(0),
      m_lengthFactor(1.0),
      m_clientWidth(0),
      m_clientHeight(0),
      m_frame(TopDownFrame()),
      m_pressX(0),
      m_pressY(0),
      m_releaseX(0),
      m_releaseY(0),
      m_toolTips{},
      m_methodAtOpening(theApp.m_globalMethod),
      m_rorAtOpening(theApp.m_reinforcementForceOrientation),
      m_methodForced(false),
      m_clustersConfirmed(false) {
  // These project tables are refilled while the dialog is open, by SetStartMode and by the cluster
  // layout during painting. The lengths 51 and 50 must agree with the copies back in OnCancel.
  std::copy(theApp.m_clusterPointX, theApp.m_clusterPointX + 51, m_clusterXAtOpening);
  std::copy(theApp.m_clusterPointY, theApp.m_clusterPointY + 51, m_clusterYAtOpening);
  std::copy(theApp.m_topDownStartX, theApp.m_topDownStartX + 50, m_startXAtOpening);

  OnCommandId(IDOK, [this] { OnOkClicked(); });
  OnKillFocusId(kStartFromEdit, [this] { OnKillFocusStart(true); });
  OnKillFocusId(kStartToEdit, [this] { OnKillFocusStart(false); });
  OnKillFocusId(kStartPoints, [this] { OnKillFocusStartPoints(); });
  // A pick target of 3 arms OnLButtonUp for X1, 4 for X2, and 0 means that no pick is waiting.
  // With clusters the range cannot be edited, so the button arms nothing. Leaving a start field
  // also clears the target, but that happens when the button takes the focus, before this command
  // arrives.
  OnCommandId(kPickStartFrom, [this] {
    ReadFieldsQuietly();
    m_pickTarget = m_startMode == START_RANGE_X1_X2 ? 3 : 0;
  });
  OnCommandId(kPickStartTo, [this] {
    ReadFieldsQuietly();
    m_pickTarget = m_startMode == START_RANGE_X1_X2 ? 4 : 0;
  });
  OnCommandId(kRadioRange, [this] { SetStartMode(START_RANGE_X1_X2); });
  OnCommandId(kRadioOther, [this] { SetStartMode(START_OTHER_POINTS); });
  OnCommandId(kReadNote, [] {
    CNoteFs_Up_Down note;
    note.DoModal();
  });
  OnCommandId(kFacing, [this] { OnFacing(); });
  OnCommandId(kModifyFacing, [this] { OnModifyFacing(); });
  OnCommandId(kTruncate, [this] { OnTruncate(); });
  OnCommandId(kDefault, [this] { OnDefault(); });
  OnPictureCheck(*this, kGridlines, m_showGridlines, [this] { Invalidate(TRUE); });
  OnCommandId(kFitScreen, [this] {
    m_pickTarget = 0;
    m_viewScale = 0.75;
    m_viewShiftY = 0.0;
    m_viewShiftX = 0.0;
    Invalidate(TRUE);
  });
  // Each click adds 5 to a shift, negative for left and up; the shifts accumulate until the fit
  // button sets them to zero.
  OnCommandId(kMoveL, [this] { Move(-5.0, 0.0); });
  OnCommandId(kMoveR, [this] { Move(5.0, 0.0); });
  OnCommandId(kMoveU, [this] { Move(0.0, -5.0); });
  OnCommandId(kMoveD, [this] { Move(0.0, 5.0); });
  // The factor comes from the heights of the last mouse press and release, which the two button
  // handlers keep. Both are 0 until the mouse has been used on the dialog.
  OnCommandId(kZoomIn, [this] {
    m_viewScale *= ZoomInFactor(m_pressY, m_releaseY);
    m_pickTarget = 0;
    Invalidate(TRUE);
  });
  // Zooming out is a fixed step that ignores the last drag: 0.75 becomes about 0.68. It therefore
  // need not undo a zoom in exactly.
  OnCommandId(kZoomOut, [this] {
    m_pickTarget = 0;
    m_viewScale /= 1.1;
    Invalidate(TRUE);
  });
}

CGlobalComplexDomUpDown::~CGlobalComplexDomUpDown() {
  DeleteViewToolTips(m_toolTips);
}

// The exchange tests only that the texts are numbers. Ranges are tested in OnOkClicked, and the
// count of start points also when its field loses the focus.
void CGlobalComplexDomUpDown::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Text(dx, kStartFromEdit, m_startFrom);
  DDX_Text(dx, kStartToEdit, m_startTo);
  DDX_Text(dx, kStartPoints, m_startPoints);
  DDX_Text(dx, kTargetFs, m_targetFs);
  DDX_Text(dx, kFsPhi, m_fsPhi);
  DDX_Text(dx, kFsCohesion, m_fsCohesion);
  DDX_Text(dx, kSegments, m_segmentsPerLayer);
  DDX_Check(dx, kFacing, m_facingChecked);
  // DDX_Radio exchanges the zero-based position within the radio group, so the values of the
  // START_ constants have to follow the order of the buttons.
  DDX_Radio(dx, kRadioRange, m_startMode);
  DDX_Check(dx, kGridlines, m_showGridlines);
  DDX_Text(dx, kUnitsNote, m_unitsNote);
  DDX_Text(dx, kStartFromLabel, m_startFromLabel);
  DDX_Text(dx, kStartToLabel, m_startToLabel);
  DDX_Text(dx, kReadoutX, m_cursorXText);
  DDX_Text(dx, kReadoutY, m_cursorYText);
}

BOOL CGlobalComplexDomUpDown::OnInitDialog() {
  COmvikDialog::OnInitDialog();
  for (int i = 0; i < 10; ++i) m_faces[i].AutoLoad(kFaceIds[i], this);

  if (theApp.m_globalMethod == METHOD_AASHTO_FHWA_BISHOP) {
    // The Top-Down method works with Comprehensive Bishop and ROR 0; Cancel gives the project its
    // own values back.
    theApp.m_globalMethod = METHOD_COMPREHENSIVE_BISHOP;
    theApp.m_reinforcementForceOrientation = 0.0;
    // Tells OnCancel that the project's method and force orientation were replaced. After OK the
    // replacements stay.
    m_methodForced = true;
    ShowPolicing([](CPolicing& box) { box.SetError1165(); });
  }

  CreateViewToolTips(*this, m_toolTips);

  m_isEnglish = m_units.english ? 1 : 0;
  m_lengthFactor = m_units.length;
  const double lf = m_lengthFactor;
  if (CWnd* w = GetDlgItem(kExclusionZone)) w->ShowWindow(SW_HIDE);

  // The toe and the elevations used by the whole dialog come from m_ground, so it is made before
  // the first conversion below.
  m_ground.Make(theApp);
  // From here on both abscissas are display units in drawing coordinates. With the toe at 20 m, a
  // stored start of 5 m and a factor of 3.28, the field shows 82.0.
  m_startFrom = RoundToDecimals(m_startFrom * lf + m_ground.ToeX() * lf, 3);
  m_startTo = RoundToDecimals(m_startTo * lf + m_ground.ToeX() * lf, 3);

  if (m_startMode == START_OTHER_POINTS) {
    m_startFromLabel = "Variable...";
    m_startToLabel = "Variable...";
    ShowRangeControls(false);
  } else {
    m_startFromLabel = "From X1 value =";
    m_startToLabel = "to  X2 value =";
    ShowRangeControls(true);
  }

  m_pickTarget = 0;
  // The ground is asked in metres and its answer scaled back, so the elevation members are in
  // display units like the abscissas.
  m_startFromElevation = m_ground.ElevationAtStart(m_startFrom / lf) * lf;
  m_startToElevation = m_ground.ElevationAtStart(m_startTo / lf) * lf;
  m_unitsNote = m_isEnglish ? "All  X  values are in [ft]" : "All  X  values are in [m]";

  if (CWnd* w = GetDlgItem(kModifyFacing)) {
    w->ShowWindow(m_facingChecked == 1 ? SW_SHOW : SW_HIDE);
    // The facing dialog is reached through a hook that may not be set; the button is then
    // disabled, and OnModifyFacing tests the hook again.
    if (!SearchDomainCompanions::Get().facingElementsUpDown) w->EnableWindow(FALSE);
  }
  UpdateData(FALSE);
  return TRUE;
}

// --- Controls ------------------------------------------------------------------------------------

void CGlobalComplexDomUpDown::ReadFieldsQuietly() {
  // Used on mouse moves, focus changes and button clicks, where UpdateData would raise a message
  // over a half-typed number. A count that cannot be parsed leaves m_startPoints as it was.
  ReadNumberQuietly(*this, kStartFromEdit, m_startFrom);
  ReadNumberQuietly(*this, kStartToEdit, m_startTo);
  int ns = 0;
  if (ParseIntText(GetDlgItemTextStr(kStartPoints), &ns)) m_startPoints = ns;
}

// With clusters the range fields stay visible but disabled, next to their "Variable..." labels,
// while the count of start points is hidden because it belongs to the range alone.
void CGlobalComplexDomUpDown::ShowRangeControls(bool on) {
  for (int id : {kStartFromLabel, kStartFromEdit, kPickStartFrom, kStartToLabel, kStartToEdit, kPickStartTo})
    if (CWnd* w = GetDlgItem(id)) w->EnableWindow(on ? TRUE : FALSE);
  for (int id : {kStartPointsLabel, kStartPoints})
    if (CWnd* w = GetDlgItem(id)) w->ShowWindow(on ? SW_SHOW : SW_HIDE);
}

// Built anew on each call from the current zoom, shifts and picture size, so that painting, the
// coordinate read-out and mouse picks share one mapping.
GeneralDomainTransform CGlobalComplexDomUpDown::Transform() const {
  int w = 0, h = 0;
  DomainPictureSize(*this, m_clientWidth, m_clientHeight, w, h);
  return GeneralDomainTransform(theApp, m_frame, m_viewScale, m_viewShiftX, m_viewShiftY, w, h);
}

void CGlobalComplexDomUpDown::RedrawPicture() { RedrawGeneralDomainFrame(*this, m_clientWidth, m_clientHeight, Transform()); }

// OnOkClicked stores the elevation last computed and does not ask the ground again, so a changed
// abscissa needs its elevation renewed with it.
void CGlobalComplexDomUpDown::OnKillFocusStart(bool from) {
  ReadFieldsQuietly();
  m_pickTarget = 0;
  const double lf = m_lengthFactor;
  if (from)
    m_startFromElevation = m_ground.ElevationAtStart(m_startFrom / lf) * lf;
  else
    m_startToElevation = m_ground.ElevationAtStart(m_startTo / lf) * lf;
  RedrawPicture();
}

void CGlobalComplexDomUpDown::OnKillFocusStartPoints() {
  // A count that is not a whole number is reported at OK.
  int ns = 0;
  if (!ParseIntText(GetDlgItemTextStr(kStartPoints), &ns)) return;
  m_startPoints = ns;
  // The member already holds the refused count at this point; OnOkClicked repeats the test, so 0
  // or 51 is not stored in the project.
  if (ns > 50 || ns < 1) {
    ShowPolicing([](CPolicing& box) { box.SetError1139(); });
    return;
  }
  Invalidate(TRUE);
}

// Switches between the range and the clusters. The clusters open a modal dialog, and cancelling it
// returns to the range if that was the mode before. That inner call takes the range branch and
// returns, so the recursion is one level deep.
void CGlobalComplexDomUpDown::SetStartMode(int mode) {
  const int before = m_startMode;
  m_startMode = mode;
  if (mode == START_RANGE_X1_X2) {
    m_startFromLabel = "From X1 value =";
    m_startToLabel = "to  X2 value =";
    ShowRangeControls(true);
    UpdateData(FALSE);
    RedrawPicture();
    return;
  }
  m_startFromLabel = "Variable...";
  m_startToLabel = "Variable...";
  ShowRangeControls(false);
  UpdateData(FALSE);
  CUpDown_OtherPoints clusters;
  // m_startMode already says clusters while the other dialog is open, and in that mode OnPaint can
  // overwrite both abscissas. They are handed over here so that the typed range is kept.
  if (ConfirmedKeepingFields({&m_startFrom, &m_startTo}, [&] { return clusters.DoModal(); })) {
    // From now on OnCancel leaves the cluster and start tables as they are.
    m_clustersConfirmed = true;
  } else if (before != START_OTHER_POINTS) {
    // The clusters were not confirmed: the start range chosen before stands.
    SetStartMode(before);
    return;
  }
  // Reached after a confirmation, and also when clusters were already in use and the dialog was
  // cancelled. Without entry cluster points the tables are not filled.
  if (theApp.m_entryClusterPointCount >= 1)
    FillClusterPoints(
        ClusterDefinition::Entry(theApp), [&](double x) { return m_ground.ElevationAt(x); },
        [&](double y) { return m_ground.XAtElevation(y); }, theApp.m_clusterPointX, theApp.m_clusterPointY);
  RedrawPicture();
}

void CGlobalComplexDomUpDown::OnFacing() {
  ReadFieldsQuietly();
  // ReadFieldsQuietly does not cover the check box. Without this line the UpdateData below would
  // set the box back to its former state.
  m_facingChecked = IsDlgButtonChecked(kFacing) ? 1 : 0;
  if (CWnd* w = GetDlgItem(kModifyFacing)) w->ShowWindow(m_facingChecked == 1 ? SW_SHOW : SW_HIDE);
  UpdateData(FALSE);
  RedrawPicture();
}

void CGlobalComplexDomUpDown::OnModifyFacing() {
  if (const auto& open = SearchDomainCompanions::Get().facingElementsUpDown)
    open(m_viewScale, m_viewShiftY, m_viewShiftX);
  UpdateData(FALSE);
  RedrawPicture();
}

void CGlobalComplexDomUpDown::OnTruncate() {
  // This read does report a field that is not a number, and then nothing is rounded.
  if (!UpdateData(TRUE)) return;
  m_startFrom = RoundToDecimals(m_startFrom, 3);
  m_startTo = RoundToDecimals(m_startTo, 3);
  UpdateData(FALSE);
}

void CGlobalComplexDomUpDown::OnDefault() {
  // Puts the range 5 m and 10 m beyond the toe whatever the units: with the toe at 20 m and a
  // factor of 3.28 that is 82.0 and 98.4 before the fit onto the ground. The facing switch, the
  // gridlines and the view stay as they are, and the project is not changed until OK.
  const double lf = m_lengthFactor;
  const double toe = m_ground.ToeX();
  m_startFrom = ShownXOntoGround(theApp, RoundToDecimals(toe * lf + 5.0 * lf, 1), toe, lf);
  m_startTo = ShownXOntoGround(theApp, RoundToDecimals(toe * lf + 10.0 * lf, 1), toe, lf);
  m_startFromElevation = m_ground.ElevationAtStart(m_startFrom / lf) * lf;
  m_startToElevation = m_ground.ElevationAtStart(m_startTo / lf) * lf;
  m_startMode = START_RANGE_X1_X2;
  m_startFromLabel = "From X1 value =";
  m_startToLabel = "to  X2 value =";
  ShowRangeControls(true);
  m_targetFs = 1.0;
  m_fsPhi = 1.0;
  m_fsCohesion = 1.0;
  m_startPoints = 30;
  m_segmentsPerLayer = 200;
  UpdateData(FALSE);
  RedrawPicture();
}

// --- OK and Cancel -------------------------------------------------------------------------------

void CGlobalComplexDomUpDown::OnOkClicked() {
  m_pickTarget = 0;
  const bool read = UpdateData(TRUE) != FALSE;
  MarkProjectModified();
  // A field that is not a number has been reported and holds the focus.
  if (!read) return;
  // Enter in an edit field also arrives as IDOK, with the focus still in that field. For these
  // five fields it moves to the next one, the last leading back to the first.
  const int focus = FocusId();
  const int cycle[5][2] = {{kStartFromEdit, kStartToEdit},
                           {kStartToEdit, kStartPoints},
                           {kStartPoints, kFsPhi},
                           {kFsPhi, kFsCohesion},
                           {kFsCohesion, kStartFromEdit}};
  for (const auto& step : cycle) {
    if (focus == step[0]) {
      GotoDlgCtrlId(step[1]);
      return;
    }
  }
  // Only the OK button itself confirms. Enter in a field outside the cycle, such as the segments,
  // ends here.
  if (focus != IDOK) return;

  // Equal abscissas pass.
  if (m_startTo < m_startFrom) {
    ShowPolicing([](CPolicing& box) { box.SetError1132(); });
    GotoDlgCtrlId(kStartFromEdit);
    return;
  }
  if (m_fsPhi < 1.0) {
    ShowPolicing([](CPolicing& box) { box.SetError1135(); });
    GotoDlgCtrlId(kFsPhi);
    return;
  }
  if (m_fsCohesion < 1.0) {
    ShowPolicing([](CPolicing& box) { box.SetError1136(); });
    GotoDlgCtrlId(kFsCohesion);
    return;
  }
  // Both limits are allowed: 1 and 50 pass.
  if (m_startPoints > 50 || m_startPoints < 1) {
    ShowPolicing([](CPolicing& box) { box.SetError1139(); });
    GotoDlgCtrlId(kStartPoints);
    return;
  }
  // Limits in segments, so the stored count of points runs from 11 to 201.
  if (m_segmentsPerLayer > 200 || m_segmentsPerLayer < 10) {
    ShowPolicing([](CPolicing& box) { box.SetError1145(); });
    GotoDlgCtrlId(kSegments);
    return;
  }
  // The facing must begin at least one grid point after the toe: with toe index 4, a first point
  // of 4 is refused and 5 is accepted.
  if (theApp.m_geometryMode == GEOMETRY_GENERAL && m_facingChecked == 1 &&
      GetFacingExtent(theApp).firstPoint < theApp.m_toeGridIndex + 1) {
    ShowPolicing([](CPolicing& box) { box.SetError1158(); });
    return;
  }
  const double lf = m_lengthFactor;
  // The toe in display units, unlike xt in OnPaint, which is in metres.
  const double xt = m_ground.ToeX() * lf;
  // The test takes metres from the toe. It comes before the first domain value is stored, so a
  // refusal leaves the stored domain as it was.
  if (RefuseDomainOffSlope(TopDownDomainMiss(theApp, m_startMode != START_RANGE_X1_X2, (m_startFrom - xt) / lf,
                                             (m_startTo - xt) / lf)))
    return;
  // A notice only: the confirmation goes on after it. A factor of 1.05 brings it up, one of
  // 1.00005 does not.
  if (std::fabs(theApp.m_rfCohesion - 1.0) > 0.0001 || std::fabs(theApp.m_rfTanPhi - 1.0) > 0.0001)
    ShowPolicing([](CPolicing& box) { box.SetError1137(); });

  // Reverses the conversion of OnInitDialog: 82.0 less a toe of 65.6 is 16.4, and divided by 3.28
  // that is 5 m.
  theApp.m_circleStartFrom = (m_startFrom - xt) / lf;
  theApp.m_circleStartTo = (m_startTo - xt) / lf;
  // ToeY is in metres, so the elevation is divided by the factor before the toe is subtracted.
  theApp.m_circleStartFromElevation = m_startFromElevation / lf - m_ground.ToeY();
  theApp.m_circleStartToElevation = m_startToElevation / lf - m_ground.ToeY();
  theApp.m_thetaExitLoopStart = THETA_EXIT_LOOP_START_DEFAULT;
  StoreDomainView(true, m_viewScale, m_viewShiftY, m_viewShiftX);
  theApp.m_tdTargetFs = m_targetFs;
  theApp.m_tdFsPhi = m_fsPhi;
  theApp.m_tdFsCohesion = m_fsCohesion;
  theApp.m_numStartPoints = m_startPoints;
  theApp.m_facingOn = m_facingChecked;
  theApp.m_topDownStartMode = m_startMode;
  theApp.m_topDownPointsPerLayer = m_segmentsPerLayer + 1;
  // Neither the start table nor the cluster table is kept in the project file: the confirmed
  // domain rebuilds both from its clusters, whether or not the picture was painted.
  if (m_startMode == START_OTHER_POINTS) {
    LayOutTopDownStartPoints(theApp, m_ground, lf);
    ComputeEntryClusterTable(theApp);
  }
  // Follows the stores above, so the profile is built from the confirmed values.
  BuildProfileGeneral(theApp);
  // CDialog::OnOK would read the controls a second time; EndDialog closes with the values just
  // stored.
  EndDialog(IDOK);
}

// Takes back what the open dialog wrote to the project: the method forced by OnInitDialog and,
// unless clusters were confirmed, the cluster and start tables. Values held in members go with the
// dialog.
void CGlobalComplexDomUpDown::OnCancel() {
  if (m_methodForced) {
    theApp.m_globalMethod = m_methodAtOpening;
    theApp.m_reinforcementForceOrientation = m_rorAtOpening;
  }
  if (!m_clustersConfirmed) {
    std::copy(m_clusterXAtOpening, m_clusterXAtOpening + 51, theApp.m_clusterPointX);
    std::copy(m_clusterYAtOpening, m_clusterYAtOpening + 51, theApp.m_clusterPointY);
    std::copy(m_startXAtOpening, m_startXAtOpening + 50, theApp.m_topDownStartX);
  }
  CDialog::OnCancel();
}

// --- Picture -------------------------------------------------------------------------------------

void CGlobalComplexDomUpDown::OnPaint() {
  // The CPaintDC is made before the early return below, because it validates the window; otherwise
  // Windows would keep sending WM_PAINT.
  CPaintDC dc(this);
  // Must precede Transform, which reads the size kept here.
  KeepClientSize(*this, m_clientWidth, m_clientHeight);
  const GeneralDomainTransform t = Transform();
  if (!t.Valid()) return;
  const FrameClip clip(dc, ToPixelRect(t.L(), t.T(), t.R(), t.B()));
  const double lf = m_lengthFactor;
  const double xt = m_ground.ToeX(), yt = m_ground.ToeY();
  const DomainMapping toe = t.FromToe(m_ground);
  // Turns a display abscissa into metres from the toe, on the ground: 82.0 at a factor of 3.28 is
  // 25 m, or 5 m from a toe at 20 m.
  auto onGround = [&](double xDisplay) {
    return DomainPoint{xDisplay / lf - xt, m_ground.ElevationAtStart(xDisplay / lf) - yt};
  };

  GeneralDomainPicture picture(dc, theApp, m_ground, t, m_facingChecked, DisplayFactors::Current().lineLoad,
                               m_clientWidth, m_clientHeight);
  // Later drawing covers earlier drawing, so the start points, grid and markers lie over soil and
  // reinforcement, and the loads and facing come last.
  picture.Begin();
  picture.DrawWaterRegion();
  picture.DrawSoilLayers();
  picture.DrawReinforcement();

  std::vector<DomainPoint> starts;
  TopDownClusterLayout layout;
  if (m_startMode == START_OTHER_POINTS) {
    // The picture lays out the start abscissas of the clusters for the run.
    layout = LayOutTopDownStartPoints(theApp, m_ground, lf);
    for (int j = 0; j < layout.points; ++j) starts.push_back(onGround(layout.displayX[j]));
    // Without a cluster the abscissas keep their values, and no markers are drawn below.
    if (layout.anyCluster) {
      m_startFrom = layout.lastFrom;
      m_startTo = layout.lastTo;
    }
  } else {
    starts = SpreadDomainPoints(m_startFrom, m_startTo, m_startPoints, lf, xt,
                                [&](double x) { return m_ground.ElevationAtStart(x) - yt; });
  }
  DrawStartPoints(dc, toe, starts);
  if (m_showGridlines == 1) DrawDomainGrid(dc, t.L(), t.T(), t.R(), t.B(), 15, true);

  dc.SetBkMode(TRANSPARENT);
  if (m_startMode == START_OTHER_POINTS) {
    // The labels run from high to low abscissa: "Start" stands at the highest point and "End" at
    // the lowest.
    if (layout.anyCluster) {
      const DomainPoint lo = onGround(layout.lowest), hi = onGround(layout.highest);
      DrawIntervalMarker(dc, toe.X(lo.x), toe.Y(lo.y), true, "End", kStartLabel);
      DrawIntervalMarker(dc, toe.X(hi.x), toe.Y(hi.y), false, "Start", kStartLabel);
    }
  } else {
    DrawIntervalMarker(dc, toe.X(m_startFrom / lf - xt), toe.Y(m_startFromElevation / lf - yt), true, "X1",
                       kStartLabel);
    DrawIntervalMarker(dc, toe.X(m_startTo / lf - xt), toe.Y(m_startToElevation / lf - yt), false, "X2", kStartLabel);
  }

  picture.DrawSurcharges();
  picture.DrawStripLoads();
  picture.DrawAbove();
  picture.DrawFacing();
}

void CGlobalComplexDomUpDown::OnMouseMove(UINT, CPoint pt) {
  // Takes typed text first, so that a refresh of the controls from the members cannot put older
  // values back.
  ReadFieldsQuietly();
  ShowDomainReadout(*this, Transform(), pt, m_lengthFactor, m_isEnglish != 0, m_cursorXText, m_cursorYText);
}

void CGlobalComplexDomUpDown::OnLButtonDown(UINT, CPoint pt) {
  // Kept for the zoom-in button, which uses the height of the press and of the release.
  m_pressX = pt.x;
  m_pressY = pt.y;
  Invalidate(TRUE);
}

void CGlobalComplexDomUpDown::OnLButtonUp(UINT, CPoint pt) {
  m_releaseX = pt.x;
  m_releaseY = pt.y;
  // This only marks the window. The painting follows after the handler returns and so shows a
  // value picked below.
  Invalidate(TRUE);
  GotoDlgCtrlId(kFrame);
  // Saves typed entries in the members before UpdateData(FALSE) rewrites the controls.
  UpdateDataQuietly(*this);
  const GeneralDomainTransform t = Transform();
  if (t.Valid() && (m_pickTarget == 3 || m_pickTarget == 4)) {
    const double lf = m_lengthFactor;
    // A pick is rounded to one decimal of the display unit: 82.04 becomes 82.0. Its elevation is
    // taken at the rounded abscissa, so that the two match.
    const double x = RoundToDecimals(t.WorldX(pt.x) * lf, 1);
    const double e = m_ground.ElevationAtStart(x / lf) * lf;
    if (m_pickTarget == 3) {
      m_startFrom = x;
      m_startFromElevation = e;
    } else {
      m_startTo = x;
      m_startToElevation = e;
    }
    UpdateData(FALSE);
  }
  // A pick serves one click, and is dropped even when the transform was not valid.
  m_pickTarget = 0;
}

void CGlobalComplexDomUpDown::Move(double dx, double dy) {
  m_pickTarget = 0;
  m_viewShiftX += dx;
  m_viewShiftY += dy;
  RedrawPicture();
}
