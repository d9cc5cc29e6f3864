#include "search/GlobalSimpleDomain.h"

#include <algorithm>
#include <cmath>

#include "App.h"
#include "app/NumericHelpers.h"
#include "app/OmvikDoc.h"
#include "app/SlopeProfiles.h"
#include "app/Start.h"
#include "input/InputDialogCommon.h"
#include "input/InputHelpers.h"
#include "search/DomainCompanions.h"
#include "search/OtherPoints.h"
#include "search/ROR_Change.h"
#include "search/SelectNumbers.h"
#include "ui/SimplifiedSlopePicture.h"

namespace {

constexpr int kExitFromEdit = 1186, kExitToEdit = 1187, kStartFromEdit = 1188, kStartToEdit = 1189;
constexpr int kPickExitFrom = 1190, kPickExitTo = 1191, kPickStartFrom = 1192, kPickStartTo = 1193;
constexpr int kExitFromLabel = 1122, kExitToLabel = 1123, kUnitsNote = 1206;
constexpr int kRadioX = 1347, kRadioY = 1346, kRadioOther = 1348;
constexpr int kAashto = 1144, kComprehensive = 1145;
constexpr int kRor = 1316, kQuestion = 1238, kSelectN = 1218, kExclusionZone = 1101, kFitAll = 1129;
constexpr int kTruncate = 1058, kAllCircles = 1147, kGridlines = 1086, kDefault = 1004, kFrame = 1194;
constexpr int kReadoutX = 1178, kReadoutY = 1177;
constexpr int kZoomIn = 1180, kZoomOut = 1181, kFit = 1017, kMoveL = 1013, kMoveR = 1014, kMoveU = 1016, kMoveD = 1015;

// The picture buttons, each taking its face from its caption.
constexpr int kFaceIds[13] = {kPickExitFrom, kPickExitTo, kPickStartFrom, kPickStartTo, kQuestion, kZoomIn, kZoomOut,
                              kTruncate,     kFit,        kMoveL,         kMoveR,       kMoveU,    kMoveD};

constexpr COLORREF kStartLabel = RGB(102, 0, 204);
constexpr COLORREF kExitLabel = RGB(155, 0, 0);

}  // namespace

CGlobalSimpleDomain::CGlobalSimpleDomain(CWnd* parent)
    : CDialog(IDD, parent),
      m_isEnglish(0),
      m_lengthFactor(1.0),
      m_pressureFactor(1.0),
      m_lineLoadFactor(1.0),
      m_forceFactor(1.0),
      m_pickTarget(0),
      m_longestReinfLength(0.0),
      m_viewScale(theApp.m_simpleViewScale),
      m_viewShiftY(theApp.m_simpleViewShiftY),
      m_viewShiftX(theApp.m_simpleViewShiftX),
      m_slopeHeight(0),
      m_slopeAngle(0),
      m_crestWidthA(0),
      m_crestWidthB(0),
      m_backslopeAngle(0),
      m_surchargeLoad{},
      m_toeSlopeAngle(0),
      m_exitFrom(0),
      m_exitTo(0),
      m_exitFromEdit(0),
      m_exitToEdit(0),
      m_startFrom(theApp.m_circleStartFrom),
      m_startTo(theApp.m_circleStartTo),
      m_exitFromElevation(0),
      m_exitToElevation(0),
      m_startFromElevation(0),
      m_startToElevation(0),
      m_method(theApp.m_globalMethod),
      m_exitMode(0),
      m_showAllCircles(0),
      m_showGridlines(0),
      m_facingOn(theApp.m_facingOn),
      m_clientWidth(0),
      m_clientHeight(0),
      m_frameLeft(0.27),
      m_frameRight(0.981),
      m_frameTop(0.03),
      m_frameBottom(0.741),
      m_originX(0.45),
      m_originY(0.5),
      m_pressX(0),
      m_pressY(0),
      m_releaseX(0),
      m_releaseY(0),
      m_circleCentreX(0),
      m_circleCentreY(0),
      m_circleRadius(0),
      m_circleStartY(0),
      m_circleExitY(0),
      m_brush(new CBrush(INPUT_DIALOG_GREY)),
      m_rorAtOpening(theApp.m_reinforcementForceOrientation),
      m_rorForced(false),
      m_clustersConfirmed(false) {
  std::copy(theApp.m_clusterPointX, theApp.m_clusterPointX + 51, m_clusterXAtOpening);
  std::copy(theApp.m_clusterPointY, theApp.m_clusterPointY + 51, m_clusterYAtOpening);

  OnCommandId(IDOK, [this] { OnOkClicked(); });
  OnKillFocusId(kStartFromEdit, [this] { OnKillFocusStart(true); });
  OnKillFocusId(kStartToEdit, [this] { OnKillFocusStart(false); });
  OnKillFocusId(kExitFromEdit, [this] { OnKillFocusExit(true); });
  OnKillFocusId(kExitToEdit, [this] { OnKillFocusExit(false); });
  OnCommandId(kPickStartFrom, [this] { OnPickButton(3); });
  OnCommandId(kPickStartTo, [this] { OnPickButton(4); });
  OnCommandId(kPickExitFrom,
              [this] { OnPickButton(m_exitMode == EXIT_RANGE_X ? 1 : (m_exitMode == EXIT_RANGE_Y ? 33 : 0)); });
  OnCommandId(kPickExitTo,
              [this] { OnPickButton(m_exitMode == EXIT_RANGE_X ? 2 : (m_exitMode == EXIT_RANGE_Y ? 44 : 0)); });
  OnCommandId(kRadioX, [this] { SetExitMode(EXIT_RANGE_X); });
  OnCommandId(kRadioY, [this] { SetExitMode(EXIT_RANGE_Y); });
  OnCommandId(kRadioOther, [this] { SetExitMode(EXIT_OTHER_POINTS); });
  OnCommandId(kAashto, [this] { OnMethod(METHOD_AASHTO_FHWA_BISHOP); });
  OnCommandId(kComprehensive, [this] { OnMethod(METHOD_COMPREHENSIVE_BISHOP); });
  OnCommandId(kRor, [this] {
    ReadFieldsQuietly();
    OpenRorChange(m_method);
    UpdateData(FALSE);
  });
  OnCommandId(kQuestion, [] { platform::ShowHelpTopic("Relative_Orientation_of_Reinforcement.htm"); });
  OnCommandId(kSelectN, [this] { OnSelectN(); });
  OnCommandId(kExclusionZone, [this] { OnExclusionZone(); });
  OnCommandId(kFitAll, [this] { OnFitAll(); });
  OnCommandId(kTruncate, [this] { OnTruncate(); });
  OnCommandId(kAllCircles, [this] {
    m_showAllCircles = m_showAllCircles == 1 ? 0 : 1;
    RedrawPicture();
  });
  OnCommandId(kGridlines, [this] {
    m_showGridlines = m_showGridlines == 1 ? 0 : 1;
    RedrawPicture();
  });
  OnCommandId(kDefault, [this] { OnDefault(); });
  OnCommandId(kFit, [this] { OnFitScreen(); });
  OnCommandId(kMoveL, [this] { OnMoveLeft(); });
  OnCommandId(kMoveR, [this] { OnMoveRight(); });
  OnCommandId(kMoveU, [this] { OnMoveUp(); });
  OnCommandId(kMoveD, [this] { OnMoveDown(); });
  OnCommandId(kZoomIn, [this] { OnZoomIn(); });
  OnCommandId(kZoomOut, [this] { OnZoomOut(); });
}

CGlobalSimpleDomain::~CGlobalSimpleDomain() { delete m_brush; }

void CGlobalSimpleDomain::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Text(dx, kExitFromEdit, m_exitFromEdit);
  DDX_Text(dx, kExitToEdit, m_exitToEdit);
  DDX_Text(dx, kStartFromEdit, m_startFrom);
  DDX_Text(dx, kStartToEdit, m_startTo);
  DDX_Radio(dx, kRadioX, m_exitMode);
  DDX_Radio(dx, kAashto, m_method);
  DDX_Check(dx, kAllCircles, m_showAllCircles);
  DDX_Check(dx, kGridlines, m_showGridlines);
  DDX_Text(dx, kReadoutX, m_cursorXText);
  DDX_Text(dx, kReadoutY, m_cursorYText);
  DDX_Text(dx, kUnitsNote, m_unitsNote);
  DDX_Text(dx, kExitFromLabel, m_exitFromLabel);
  DDX_Text(dx, kExitToLabel, m_exitToLabel);
  DDX_Text(dx, kRor, m_rorCaption);
}

// --- Ground --------------------------------------------------------------------------------------

SimplifiedDomainGround CGlobalSimpleDomain::Ground() const {
  SimplifiedDomainGround g;
  g.slopeHeight = m_slopeHeight;
  g.slopeAngle = m_slopeAngle;
  g.crestWidthA = m_crestWidthA;
  g.crestWidthB = m_crestWidthB;
  g.backslopeAngle = m_backslopeAngle;
  g.toeSlopeAngle = m_toeSlopeAngle;
  return g;
}

double CGlobalSimpleDomain::ProfileElevationAt(double x) const { return Ground().ElevationAt(x); }
double CGlobalSimpleDomain::ProfileElevationAtStart(double x) const { return Ground().ElevationAtStart(x); }
double CGlobalSimpleDomain::ProfileXAtElevation(double y) const { return Ground().XAtElevation(y); }

void CGlobalSimpleDomain::ComputeExitClusterPoints() {
  if (theApp.m_exitClusterPointCount < 1) return;
  const SimplifiedDomainGround g = Ground();
  FillClusterPoints(
      ClusterDefinition::Exit(theApp), [&](double x) { return g.ElevationAt(x); },
      [&](double y) { return g.XAtElevation(y); }, theApp.m_clusterPointX, theApp.m_clusterPointY);
}

void CGlobalSimpleDomain::ComputeTrialCircle(double xStart, double xExit, double exitAngle) {
  const DomainCircle c =
      DomainTrialCircle(xStart, ProfileElevationAtStart(xStart), xExit, ProfileElevationAt(xExit), exitAngle);
  m_circleCentreX = c.xc;
  m_circleCentreY = c.yc;
  m_circleRadius = c.radius;
  m_circleStartY = c.startY;
  m_circleExitY = c.exitY;
}

// --- Initialisation ------------------------------------------------------------------------------

BOOL CGlobalSimpleDomain::OnInitDialog() {
  CDialog::OnInitDialog();
  SetWindowText(CaptionByTextMode("Search Domain for  ROTATIONAL ANALYSIS -- Simplified Slope"));
  for (int i = 0; i < 13; ++i) m_faces[i].AutoLoad(kFaceIds[i], this);

  const DisplayFactors f = DisplayFactors::Current();
  m_isEnglish = f.english ? 1 : 0;
  m_lengthFactor = f.length;
  m_pressureFactor = f.pressure;
  m_lineLoadFactor = f.lineLoad;
  m_forceFactor = f.force;
  const double lf = m_lengthFactor;
  m_exitMode = theApp.m_circleExitMode;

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
  EnableExitControls(m_exitMode != EXIT_OTHER_POINTS);
  m_startFrom = RoundToDecimals(theApp.m_circleStartFrom * lf, 3);
  m_startTo = RoundToDecimals(theApp.m_circleStartTo * lf, 3);

  RebuildRorCaption();
  m_pickTarget = 0;

  m_slopeHeight = theApp.m_slopeHeight;
  m_slopeAngle = std::min(theApp.m_slopeAngle, 89.99999);
  m_crestWidthA = std::max(theApp.m_crestWidthA, 0.0001);
  m_crestWidthB = theApp.m_crestWidthB;
  m_backslopeAngle = theApp.m_backslopeAngle;
  for (int k = 0; k < 3; ++k) m_surchargeLoad[k] = theApp.m_surchargeLoad[k];
  m_toeSlopeAngle = theApp.m_toeSlopeAngle;

  m_startFromElevation = ProfileElevationAtStart(m_startFrom / lf) * lf;
  m_startToElevation = ProfileElevationAtStart(m_startTo / lf) * lf;
  m_exitFromElevation = ProfileElevationAt(m_exitFrom / lf) * lf;
  m_exitToElevation = ProfileElevationAt(m_exitTo / lf) * lf;

  if (m_exitMode == EXIT_RANGE_Y) {
    m_exitFromEdit = m_exitFromElevation;
    m_exitToEdit = m_exitToElevation;
  } else {
    m_exitFromEdit = m_exitFrom;
    m_exitToEdit = m_exitTo;
  }
  if (m_exitMode == EXIT_OTHER_POINTS) ComputeExitClusterPoints();

  m_unitsNote = m_isEnglish ? "All  X  values are in [ft]" : "All  X  values are in [m]";
  m_frameLeft = 0.27;
  m_frameRight = 0.981;
  m_frameTop = 0.03;
  m_frameBottom = 0.741;
  m_originX = 0.45;
  m_originY = 0.5;
  m_longestReinfLength = LongestReinforcementLength(theApp);

  if (m_facingOn == 1) {
    if (m_method == METHOD_AASHTO_FHWA_BISHOP) {
      m_method = METHOD_COMPREHENSIVE_BISHOP;
      if (CWnd* w = GetDlgItem(kAashto)) w->EnableWindow(FALSE);
    }
    if (CWnd* w = GetDlgItem(kRor)) w->EnableWindow(FALSE);
    if (theApp.m_reinforcementForceOrientation > 0.0001) {
      // Facing elements need ROR 0; Cancel gives the project its own value back.
      theApp.m_reinforcementForceOrientation = 0.0;
      m_rorForced = true;
      RebuildRorCaption();
    }
  } else if (CWnd* w = GetDlgItem(kRor)) {
    w->EnableWindow(TRUE);
  }
  if (!SearchDomainCompanions::Get().exclusionZoneGlobal)
    if (CWnd* w = GetDlgItem(kExclusionZone)) w->EnableWindow(FALSE);

  HideDialogIdLabel(*this);
  UpdateData(FALSE);
  return TRUE;
}

// --- Controls ------------------------------------------------------------------------------------

void CGlobalSimpleDomain::ReadFieldsQuietly() {
  ReadNumberQuietly(*this, kExitFromEdit, m_exitFromEdit);
  ReadNumberQuietly(*this, kExitToEdit, m_exitToEdit);
  ReadNumberQuietly(*this, kStartFromEdit, m_startFrom);
  ReadNumberQuietly(*this, kStartToEdit, m_startTo);
}

void CGlobalSimpleDomain::RebuildRorCaption() {
  m_rorCaption = CString("ROR = ") + CString::Formatted("%.2f", theApp.m_reinforcementForceOrientation);
}

void CGlobalSimpleDomain::OpenRorChange(int method) {
  CROR_Change ror;
  ror.m_method = method;
  if (ror.DoModal() == IDOK) m_rorForced = false;
  RebuildRorCaption();
}

void CGlobalSimpleDomain::EnableExitControls(bool on) {
  for (int id : {kExitFromLabel, kExitFromEdit, kPickExitFrom, kExitToLabel, kExitToEdit, kPickExitTo})
    if (CWnd* w = GetDlgItem(id)) w->EnableWindow(on ? TRUE : FALSE);
}

void CGlobalSimpleDomain::RedrawPicture() {
  int w = m_clientWidth, h = m_clientHeight;
  if (w <= 0 || h <= 0) {
    CRect client;
    GetClientRect(&client);
    w = client.Width();
    h = client.Height();
  }
  const CRect r(DomainPx(m_frameLeft * w), DomainPx(m_frameTop * h), DomainPx(m_frameRight * w),
                DomainPx(m_frameBottom * h));
  InvalidateRect(&r, TRUE);
}

void CGlobalSimpleDomain::OnKillFocusStart(bool from) {
  ReadFieldsQuietly();
  m_pickTarget = 0;
  const double lf = m_lengthFactor;
  if (from)
    m_startFromElevation = ProfileElevationAtStart(m_startFrom / lf) * lf;
  else
    m_startToElevation = ProfileElevationAtStart(m_startTo / lf) * lf;
  RedrawPicture();
}

void CGlobalSimpleDomain::OnKillFocusExit(bool from) {
  ReadFieldsQuietly();
  m_pickTarget = 0;
  const double lf = m_lengthFactor;
  double& x = from ? m_exitFrom : m_exitTo;
  double& y = from ? m_exitFromElevation : m_exitToElevation;
  const double edit = from ? m_exitFromEdit : m_exitToEdit;
  if (m_exitMode == EXIT_RANGE_X) {
    x = edit;
    y = ProfileElevationAt(x / lf) * lf;
  } else if (m_exitMode == EXIT_RANGE_Y) {
    y = edit;
    x = ProfileXAtElevation(y / lf) * lf;
  }
  RedrawPicture();
}

void CGlobalSimpleDomain::OnPickButton(int target) {
  m_pickTarget = target;
  ReadFieldsQuietly();
}

void CGlobalSimpleDomain::SetExitMode(int mode) {
  m_exitMode = mode;
  if (mode == EXIT_OTHER_POINTS) {
    m_exitFromLabel = "Variable...";
    m_exitToLabel = "Variable...";
    EnableExitControls(false);
    UpdateData(FALSE);
    COtherPoints clusters;
    if (clusters.DoModal() == IDOK) m_clustersConfirmed = true;
    ComputeExitClusterPoints();
    RedrawPicture();
    return;
  }
  if (mode == EXIT_RANGE_X) {
    m_exitFromLabel = "From X3 value =";
    m_exitToLabel = "to  X4 value =";
    m_exitFromEdit = m_exitFrom;
    m_exitToEdit = m_exitTo;
  } else {
    m_exitFromLabel = "From Y3 value =";
    m_exitToLabel = "to  Y4 value =";
    m_exitFromEdit = m_exitFromElevation;
    m_exitToEdit = m_exitToElevation;
  }
  EnableExitControls(true);
  UpdateData(FALSE);
  RedrawPicture();
}

void CGlobalSimpleDomain::OnMethod(int method) {
  m_method = method;
  UpdateData(FALSE);
  const double ror = theApp.m_reinforcementForceOrientation;
  if ((method == METHOD_AASHTO_FHWA_BISHOP && ror < 0.9999) ||
      (method == METHOD_COMPREHENSIVE_BISHOP && ror > 0.0001)) {
    OpenRorChange(method);
    UpdateData(FALSE);
  }
}

void CGlobalSimpleDomain::OnSelectN() {
  m_pickTarget = 0;
  m_showAllCircles = 0;
  UpdateData(FALSE);
  CSelectNumbers numbers;
  numbers.m_exitMode = m_exitMode;
  numbers.DoModal();
  RedrawPicture();
}

void CGlobalSimpleDomain::OnExclusionZone() {
  if (const auto& open = SearchDomainCompanions::Get().exclusionZoneGlobal) open();
  RedrawPicture();
}

void CGlobalSimpleDomain::OnFitAll() {
  m_pickTarget = 0;
  m_viewShiftX = 0.0;
  CRect client;
  GetClientRect(&client);
  const double w = m_clientWidth > 0 ? m_clientWidth : client.Width();
  const double h = m_clientHeight > 0 ? m_clientHeight : client.Height();
  const double cx = m_originX * w;
  const double x3 = m_exitFrom / m_lengthFactor, x2 = m_startTo / m_lengthFactor;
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

void CGlobalSimpleDomain::OnTruncate() {
  if (!UpdateData(TRUE)) return;
  for (double* v : {&m_exitFrom, &m_exitTo, &m_startFrom, &m_startTo, &m_exitFromEdit, &m_exitToEdit})
    *v = RoundToDecimals(*v, 3);
  UpdateData(FALSE);
}

void CGlobalSimpleDomain::OnDefault() {
  const double lf = m_lengthFactor;
  const double h = m_slopeHeight * lf;
  const double face = h / std::tan(m_slopeAngle * DEGREES_TO_RADIANS);
  m_exitFrom = RoundToDecimals(-h, 1);
  m_exitTo = 0.0;
  m_startFrom = RoundToDecimals(face, 1);
  m_startTo = RoundToDecimals(face + h, 1);
  m_startFromElevation = ProfileElevationAtStart(m_startFrom / lf) * lf;
  m_startToElevation = ProfileElevationAtStart(m_startTo / lf) * lf;
  m_exitFromElevation = ProfileElevationAt(m_exitFrom / lf) * lf;
  m_exitToElevation = ProfileElevationAt(m_exitTo / lf) * lf;
  m_exitMode = EXIT_RANGE_X;
  m_exitFromLabel = "From X3 value =";
  m_exitToLabel = "to  X4 value =";
  m_exitFromEdit = m_exitFrom;
  m_exitToEdit = m_exitTo;
  EnableExitControls(true);
  m_method = METHOD_COMPREHENSIVE_BISHOP;
  UpdateData(FALSE);
  RedrawPicture();
}

// --- OK and Cancel -------------------------------------------------------------------------------

void CGlobalSimpleDomain::OnOkClicked() {
  m_pickTarget = 0;
  const bool read = UpdateData(TRUE) != FALSE;
  MarkProjectModified();
  // A field that is not a number has been reported and holds the focus.
  if (!read) return;
  const int focus = FocusId();
  const int cycle[4][2] = {{kExitFromEdit, kExitToEdit},
                           {kExitToEdit, kStartFromEdit},
                           {kStartFromEdit, kStartToEdit},
                           {kStartToEdit, kExitFromEdit}};
  for (const auto& step : cycle) {
    if (focus == step[0]) {
      GotoDlgCtrlId(step[1]);
      return;
    }
  }
  if (focus != IDOK) return;

  // As in the general geometry: exit clusters without a point give the run no exit point.
  if (m_exitMode == EXIT_OTHER_POINTS && theApp.m_exitClusterPointCount == 0) {
    ShowPolicing([](CPolicing& box) { box.SetError1134(); });
    return;
  }
  if (m_exitTo < m_exitFrom) {
    ShowPolicing([](CPolicing& box) { box.SetError1131(); });
    GotoDlgCtrlId(kExitFromEdit);
    return;
  }
  if (m_startTo < m_startFrom) {
    ShowPolicing([](CPolicing& box) { box.SetError1132(); });
    GotoDlgCtrlId(kStartFromEdit);
    return;
  }
  if (m_exitTo > m_startFrom) {
    ShowPolicing([](CPolicing& box) { box.SetError1133(); });
    return;
  }

  const double lf = m_lengthFactor;
  theApp.m_circleExitFrom = m_exitFrom / lf;
  theApp.m_circleExitTo = m_exitTo / lf;
  theApp.m_circleStartFrom = m_startFrom / lf;
  theApp.m_circleStartTo = m_startTo / lf;
  theApp.m_circleExitFromElevation = m_exitFromElevation / lf;
  theApp.m_circleExitToElevation = m_exitToElevation / lf;
  theApp.m_circleStartFromElevation = m_startFromElevation / lf;
  theApp.m_circleStartToElevation = m_startToElevation / lf;
  theApp.m_globalMethod = m_method;
  theApp.m_circleExitMode = m_exitMode;
  theApp.m_thetaExitLoopStart = THETA_EXIT_LOOP_START_DEFAULT;
  theApp.m_simpleViewShiftY = m_viewShiftY;
  theApp.m_simpleViewShiftX = m_viewShiftX;
  theApp.m_simpleViewScale = m_viewScale;
  // The cluster table is not kept in the project file: the confirmed domain rebuilds it.
  if (m_exitMode == EXIT_OTHER_POINTS) ComputeExitClusterPoints();
  if (theApp.m_mainMenuDialog)
    theApp.m_mainMenuDialog->BuildProfileSimplified();
  else
    BuildProfileSimplified(theApp);
  EndDialog(IDOK);
}

void CGlobalSimpleDomain::OnCancel() {
  if (m_rorForced) theApp.m_reinforcementForceOrientation = m_rorAtOpening;
  if (!m_clustersConfirmed) {
    std::copy(m_clusterXAtOpening, m_clusterXAtOpening + 51, theApp.m_clusterPointX);
    std::copy(m_clusterYAtOpening, m_clusterYAtOpening + 51, theApp.m_clusterPointY);
  }
  CDialog::OnCancel();
}

// --- Picture -------------------------------------------------------------------------------------

DomainMapping CGlobalSimpleDomain::Mapping() const {
  DomainMapping map;
  double w = m_clientWidth, h = m_clientHeight;
  if (w <= 0 || h <= 0) {
    // Not painted yet: the client area as it stands.
    CRect client;
    GetClientRect(&client);
    w = client.Width();
    h = client.Height();
  }
  map.s = 0.25 * m_viewScale * h / m_slopeHeight;
  map.x0 = m_originX * w + m_viewShiftX;
  map.y0 = m_originY * h + m_viewShiftY;
  return map;
}

void CGlobalSimpleDomain::OnPaint() {
  CPaintDC dc(this);
  CRect client;
  GetClientRect(&client);
  m_clientWidth = client.Width();
  m_clientHeight = client.Height();
  const double w = m_clientWidth, h = m_clientHeight;
  const DomainMapping map = Mapping();
  // A slope without height has no scale: nothing is drawn to scale.
  if (!(map.s > 0.0) || !std::isfinite(map.s)) return;
  const double lf = m_lengthFactor;
  const double L = m_frameLeft * w, R = m_frameRight * w, T = m_frameTop * h, Bm = m_frameBottom * h;

  SimplifiedPictureParams p;
  p.scale = map.s;
  p.x0 = map.x0;
  p.y0 = map.y0;
  p.left = L;
  p.right = R;
  p.top = T;
  p.bottom = Bm;
  p.width = w;
  p.height = h;
  p.lengthFactor = lf;
  p.english = m_isEnglish != 0;
  p.lineLoadFactor = m_lineLoadFactor;
  p.slopeHeight = m_slopeHeight;
  p.slopeAngle = m_slopeAngle;
  p.crestWidthA = m_crestWidthA;
  p.crestWidthB = m_crestWidthB;
  p.backslopeAngle = m_backslopeAngle;
  for (int k = 0; k < 3; ++k) p.surchargeLoad[k] = m_surchargeLoad[k];
  p.toeSlopeAngle = m_toeSlopeAngle;
  p.longestReinfLength = m_longestReinfLength;
  p.facingOn = m_facingOn;
  SimplifiedSlopePicture picture(dc, theApp, p);

  picture.DrawGround();
  if (m_showGridlines == 1) DrawDomainGrid(dc, L, T, R, Bm, 16, false);
  picture.DrawLoadsAndLayers();

  auto startElevation = [this](double x) { return ProfileElevationAtStart(x); };
  auto exitElevation = [this](double x) { return ProfileElevationAt(x); };
  const std::vector<DomainPoint> starts =
      SpreadDomainPoints(m_startFrom, m_startTo, theApp.m_numStartPoints, lf, 0.0, startElevation);
  std::vector<DomainPoint> exits;
  const int clusterCount = std::clamp(theApp.m_exitClusterPointCount, 0, 51);
  if (m_exitMode == EXIT_OTHER_POINTS) {
    for (int j = 0; j < clusterCount; ++j) exits.push_back({theApp.m_clusterPointX[j], theApp.m_clusterPointY[j]});
  } else {
    exits = SpreadDomainPoints(m_exitFrom, m_exitTo, theApp.m_numExitPoints, lf, 0.0, exitElevation);
  }
  DrawStartPoints(dc, map, starts);
  DrawExitPoints(dc, map, exits);
  if (m_showAllCircles == 1) {
    DrawTrialCircles(dc, map, theApp, starts, exits, [this](double xs, double xe, double theta) {
      ComputeTrialCircle(xs, xe, theta);
      return DomainCircle{m_circleCentreX, m_circleCentreY, m_circleRadius, m_circleStartY, m_circleExitY};
    });
  }

  dc.SetBkMode(TRANSPARENT);
  DrawIntervalMarker(dc, map.X(m_startFrom / lf), map.Y(m_startFromElevation / lf), true, "X1", kStartLabel);
  DrawIntervalMarker(dc, map.X(m_startTo / lf), map.Y(m_startToElevation / lf), false, "X2", kStartLabel);
  if (m_exitMode == EXIT_OTHER_POINTS) {
    if (clusterCount > 0) {
      const int last = clusterCount - 1;
      DrawIntervalMarker(dc, map.X(theApp.m_clusterPointX[0]), map.Y(theApp.m_clusterPointY[0]), true, "Start",
                         kExitLabel);
      DrawIntervalMarker(dc, map.X(theApp.m_clusterPointX[last]), map.Y(theApp.m_clusterPointY[last]), false, "End",
                         kExitLabel);
    }
  } else {
    const bool y = m_exitMode == EXIT_RANGE_Y;
    DrawIntervalMarker(dc, map.X(m_exitFrom / lf), map.Y(m_exitFromElevation / lf), true, y ? "Y3" : "X3", kExitLabel);
    DrawIntervalMarker(dc, map.X(m_exitTo / lf), map.Y(m_exitToElevation / lf), false, y ? "Y4" : "X4", kExitLabel);
  }

  picture.DrawAxes();
  if (m_showAllCircles == 0 && theApp.m_reinforcementChoice != REINF_NONE) {
    static const char* const kLabels[3] = {"Reinforced soil", "Retained soil", "Foundation soil"};
    static const double kTop[3] = {0.163, 0.123, 0.083};
    static const double kBottom[3] = {0.133, 0.093, 0.053};
    dc.SetTextColor(RGB(0, 0, 0));
    CPen outline(PS_SOLID, 1, RGB(192, 192, 192));
    CPen* oldPen = dc.SelectObject(&outline);
    for (int k = 0; k < 3; ++k) {
      const double y = (m_frameBottom - kTop[k]) * h;
      dc.TextOut(DomainPx((m_frameLeft + 0.494) * w), DomainPx(y), kLabels[k]);
      const COLORREF c = theApp.m_soilColour[k];
      CBrush fill(RGB(theApp.GetColorComponent(1, c), theApp.GetColorComponent(2, c), theApp.GetColorComponent(3, c)));
      CBrush* oldBrush = dc.SelectObject(&fill);
      dc.Rectangle(DomainPx((m_frameLeft + 0.624) * w), DomainPx(y), DomainPx((m_frameRight - 0.03) * w),
                   DomainPx((m_frameBottom - kBottom[k]) * h));
      dc.SelectObject(oldBrush);
    }
    dc.SelectObject(oldPen);
  }
  picture.DrawHeightDimension();
  DrawExclusionZone(dc, map, theApp);
  picture.DrawFacing();
}

void CGlobalSimpleDomain::OnMouseMove(UINT, CPoint pt) {
  ReadFieldsQuietly();
  const DomainMapping map = Mapping();
  const bool inside = pt.x >= 216 && pt.x <= 809 && pt.y >= 15 && pt.y <= 409;
  if (inside && map.s > 0.0 && std::isfinite(map.s)) {
    SetCursor(IDC_CROSS);
    m_cursorXText = DomainReadout("X", (pt.x - map.x0) / map.s * m_lengthFactor, m_isEnglish != 0);
    m_cursorYText = DomainReadout("Y", (map.y0 - pt.y) / map.s * m_lengthFactor, m_isEnglish != 0);
  } else {
    SetCursor(IDC_ARROW);
    m_cursorXText = DomainReadoutNotAvailable("X");
    m_cursorYText = DomainReadoutNotAvailable("Y");
  }
  // Only the read-out is written back: a field being typed keeps its text.
  SetDlgItemText(kReadoutX, m_cursorXText);
  SetDlgItemText(kReadoutY, m_cursorYText);
}

void CGlobalSimpleDomain::OnLButtonDown(UINT, CPoint pt) {
  m_pressX = pt.x;
  m_pressY = pt.y;
  Invalidate(TRUE);
}

void CGlobalSimpleDomain::OnLButtonUp(UINT, CPoint pt) {
  m_releaseX = pt.x;
  m_releaseY = pt.y;
  Invalidate(TRUE);
  GotoDlgCtrlId(kFrame);
  const DomainMapping map = Mapping();
  if (!(map.s > 0.0) || !std::isfinite(map.s)) {
    m_pickTarget = 0;
    return;
  }
  const double lf = m_lengthFactor;
  const double x = (pt.x - map.x0) / map.s, y = (map.y0 - pt.y) / map.s;
  switch (m_pickTarget) {
    case 1:
      m_exitFrom = RoundToDecimals(x * lf, 1);
      m_exitFromElevation = ProfileElevationAt(m_exitFrom / lf) * lf;
      m_exitFromEdit = m_exitFrom;
      break;
    case 2:
      m_exitTo = RoundToDecimals(x * lf, 1);
      m_exitToElevation = ProfileElevationAt(m_exitTo / lf) * lf;
      m_exitToEdit = m_exitTo;
      break;
    case 3:
      m_startFrom = RoundToDecimals(x * lf, 1);
      m_startFromElevation = ProfileElevationAtStart(m_startFrom / lf) * lf;
      break;
    case 4:
      m_startTo = RoundToDecimals(x * lf, 1);
      m_startToElevation = ProfileElevationAtStart(m_startTo / lf) * lf;
      break;
    case 33:
      m_exitFromElevation = RoundToDecimals(y * lf, 1);
      m_exitFrom = ProfileXAtElevation(m_exitFromElevation / lf) * lf;
      m_exitFromEdit = m_exitFromElevation;
      break;
    case 44:
      m_exitToElevation = RoundToDecimals(y * lf, 1);
      m_exitTo = ProfileXAtElevation(m_exitToElevation / lf) * lf;
      m_exitToEdit = m_exitToElevation;
      break;
    default:
      break;
  }
  UpdateData(FALSE);
  m_pickTarget = 0;
}

// --- View buttons --------------------------------------------------------------------------------

void CGlobalSimpleDomain::OnFitScreen() {
  m_pickTarget = 0;
  m_viewScale = 0.82645;
  m_viewShiftY = 0.0;
  m_viewShiftX = 0.0;
  Invalidate(TRUE);
}

void CGlobalSimpleDomain::Move(double dx, double dy) {
  m_viewShiftX += dx;
  m_viewShiftY += dy;
  RedrawPicture();
}

void CGlobalSimpleDomain::OnZoomIn() {
  m_viewScale *= ZoomInFactor(m_pressY, m_releaseY);
  m_pickTarget = 0;
  Invalidate(TRUE);
}

void CGlobalSimpleDomain::OnZoomOut() {
  m_pickTarget = 0;
  m_viewScale /= 1.1;
  Invalidate(TRUE);
}

// --- Help and colours ----------------------------------------------------------------------------

BOOL CGlobalSimpleDomain::OnHelpInfo(HELPINFO*) {
  platform::ShowHelpTopic("Global_Analysis.htm");
  return TRUE;
}

CBrush* CGlobalSimpleDomain::OnCtlColor(CDC* dc, CWnd*, UINT ctlColor) { return SolidCtlColor(dc, ctlColor, m_brush); }

void CGlobalSimpleDomain::OnDestroy() {
  delete m_brush;
  m_brush = nullptr;
}
