#include "search/GlobalComplexDomain.h"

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

namespace {

constexpr int kExitFromEdit = 1186, kExitToEdit = 1187, kStartFromEdit = 1188, kStartToEdit = 1189;
constexpr int kPickExitFrom = 1190, kPickExitTo = 1191, kPickStartFrom = 1192, kPickStartTo = 1193;
constexpr int kExitFromLabel = 1122, kExitToLabel = 1123, kUnitsNote = 1206;
constexpr int kRadioX = 1347, kRadioY = 1346, kRadioOther = 1348;
constexpr int kAashto = 1144, kComprehensive = 1145;
constexpr int kRor = 1316, kQuestion = 1238, kSelectN = 1218, kExclusionZone = 1101;
constexpr int kTruncate = 1058, kAllCircles = 1147, kGridlines = 1086, kDefault = 1004, kFrame = 1194;
constexpr int kReadoutX = 1178, kReadoutY = 1177;
constexpr int kZoomIn = 1180, kZoomOut = 1181, kFit = 1017, kMoveL = 1013, kMoveR = 1014, kMoveU = 1016, kMoveD = 1015;

constexpr int kFaceIds[13] = {kPickExitFrom, kPickExitTo, kPickStartFrom, kPickStartTo, kZoomIn, kZoomOut, kTruncate,
                              kQuestion,     kFit,        kMoveL,         kMoveR,       kMoveU,  kMoveD};

struct Tip {
  int id;
  const char* text;
};
constexpr Tip kTips[8] = {
    {kTruncate, "Truncate values to third place after decimal point"},
    {kMoveD, "Move drawing down"},
    {kMoveU, "Move drawing up"},
    {kMoveR, "Move drawing right"},
    {kMoveL, "Move drawing left"},
    {kFit, "Fit to screen"},
    {kZoomOut, "Zoom out"},
    {kZoomIn, "Zoom In"},
};

constexpr COLORREF kStartLabel = RGB(102, 0, 204);
constexpr COLORREF kExitLabel = RGB(155, 0, 0);

}  // namespace

CGlobalComplexDomain::CGlobalComplexDomain(CWnd* parent)
    : CDialog(IDD, parent),
      m_startFrom(theApp.m_circleStartFrom),
      m_startTo(theApp.m_circleStartTo),
      m_exitFrom(0),
      m_exitTo(0),
      m_exitFromEdit(0),
      m_exitToEdit(0),
      m_startFromElevation(0),
      m_startToElevation(0),
      m_exitFromElevation(0),
      m_exitToElevation(0),
      m_exitMode(0),
      m_method(theApp.m_globalMethod),
      m_showAllCircles(0),
      m_showGridlines(0),
      m_facingOn(theApp.m_facingOn),
      m_pickTarget(0),
      m_viewScale(theApp.m_generalViewZoom),
      m_viewShiftY(theApp.m_generalViewShiftY),
      m_viewShiftX(theApp.m_generalViewShiftX),
      m_isEnglish(0),
      m_lengthFactor(1.0),
      m_pressureFactor(1.0),
      m_lineLoadFactor(1.0),
      m_forceFactor(1.0),
      m_clientWidth(0),
      m_clientHeight(0),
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
      m_toolTips{},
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
  auto pick = [this](int target) {
    m_pickTarget = target;
    ReadFieldsQuietly();
  };
  OnCommandId(kPickStartFrom, [pick] { pick(3); });
  OnCommandId(kPickStartTo, [pick] { pick(4); });
  OnCommandId(kPickExitFrom,
              [this, pick] { pick(m_exitMode == EXIT_RANGE_X ? 1 : (m_exitMode == EXIT_RANGE_Y ? 33 : 0)); });
  OnCommandId(kPickExitTo,
              [this, pick] { pick(m_exitMode == EXIT_RANGE_X ? 2 : (m_exitMode == EXIT_RANGE_Y ? 44 : 0)); });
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
  OnCommandId(kTruncate, [this] { OnTruncate(); });
  OnCommandId(kAllCircles, [this] {
    m_showAllCircles = m_showAllCircles == 1 ? 0 : 1;
    RedrawPicture();
  });
  OnCommandId(kGridlines, [this] { OnGridlines(); });
  OnCommandId(kDefault, [this] { OnDefault(); });
  OnCommandId(kFit, [this] { OnFitScreen(); });
  OnCommandId(kMoveL, [this] { Move(-5.0, 0.0); });
  OnCommandId(kMoveR, [this] { Move(5.0, 0.0); });
  OnCommandId(kMoveU, [this] { Move(0.0, -5.0); });
  OnCommandId(kMoveD, [this] { OnMoveDown(); });
  OnCommandId(kZoomIn, [this] { OnZoomIn(); });
  OnCommandId(kZoomOut, [this] { OnZoomOut(); });
}

CGlobalComplexDomain::~CGlobalComplexDomain() {
  delete m_brush;
  for (CToolTipCtrl*& tip : m_toolTips) {
    delete tip;
    tip = nullptr;
  }
}

void CGlobalComplexDomain::DoDataExchange(CDataExchange* dx) {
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

void CGlobalComplexDomain::ComputeExitClusterPoints() {
  if (theApp.m_exitClusterPointCount < 1) return;
  FillClusterPoints(
      ClusterDefinition::Exit(theApp), [&](double x) { return m_ground.ElevationAt(x); },
      [&](double y) { return m_ground.XAtElevation(y); }, theApp.m_clusterPointX, theApp.m_clusterPointY);
}

void CGlobalComplexDomain::ComputeTrialCircle(double xStart, double xExit, double exitAngle) {
  const double xt = m_ground.ToeX(), yt = m_ground.ToeY();
  const DomainCircle c = DomainTrialCircle(xStart, ProfileElevationAtStart(xStart + xt) - yt, xExit,
                                           ProfileElevationAt(xExit + xt) - yt, exitAngle);
  m_circleCentreX = c.xc;
  m_circleCentreY = c.yc;
  m_circleRadius = c.radius;
  m_circleStartY = c.startY;
  m_circleExitY = c.exitY;
}

// --- Initialisation ------------------------------------------------------------------------------

BOOL CGlobalComplexDomain::OnInitDialog() {
  CDialog::OnInitDialog();
  SetWindowText(CaptionByTextMode("Search Domain for  ROTATIONAL ANALYSIS -- General Geometry"));
  for (int i = 0; i < 13; ++i) m_faces[i].AutoLoad(kFaceIds[i], this);
  for (int k = 0; k < 8; ++k) {
    delete m_toolTips[k];
    m_toolTips[k] = new CToolTipCtrl;
    m_toolTips[k]->Create(this);
    m_toolTips[k]->AddTool(GetDlgItem(kTips[k].id), CaptionByTextMode(kTips[k].text));
    m_toolTips[k]->Activate(TRUE);
  }

  const DisplayFactors f = DisplayFactors::Current();
  m_isEnglish = f.english ? 1 : 0;
  m_lengthFactor = f.length;
  m_pressureFactor = f.pressure;
  m_lineLoadFactor = f.lineLoad;
  m_forceFactor = f.force;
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
    m_exitFrom = RoundToDecimals(theApp.m_circleExitFrom * lf + xt, 3);
    m_exitTo = RoundToDecimals(theApp.m_circleExitTo * lf + xt, 3);
  }
  EnableExitControls(m_exitMode != EXIT_OTHER_POINTS);
  m_startFrom = RoundToDecimals(m_startFrom * lf + xt, 3);
  m_startTo = RoundToDecimals(m_startTo * lf + xt, 3);

  RebuildRorCaption();
  RecomputeElevations();

  if (m_exitMode == EXIT_RANGE_Y) {
    m_exitFromElevation = RoundToDecimals(m_exitFromElevation, 3);
    m_exitToElevation = RoundToDecimals(m_exitToElevation, 3);
    m_exitFromEdit = m_exitFromElevation;
    m_exitToEdit = m_exitToElevation;
  } else {
    m_exitFromEdit = m_exitFrom;
    m_exitToEdit = m_exitTo;
  }
  if (m_exitMode == EXIT_OTHER_POINTS) ComputeExitClusterPoints();

  m_unitsNote = m_isEnglish ? "All  X  values are in [ft]" : "All  X  values are in [m]";
  m_frame = GeneralDomainFrame{};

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

void CGlobalComplexDomain::RecomputeElevations() {
  const double lf = m_lengthFactor;
  m_startFromElevation = ProfileElevationAtStart(m_startFrom / lf) * lf;
  m_startToElevation = ProfileElevationAtStart(m_startTo / lf) * lf;
  m_exitFromElevation = ProfileElevationAt(m_exitFrom / lf) * lf;
  m_exitToElevation = ProfileElevationAt(m_exitTo / lf) * lf;
}

// --- Controls ------------------------------------------------------------------------------------

void CGlobalComplexDomain::ReadFieldsQuietly() {
  ReadNumberQuietly(*this, kExitFromEdit, m_exitFromEdit);
  ReadNumberQuietly(*this, kExitToEdit, m_exitToEdit);
  ReadNumberQuietly(*this, kStartFromEdit, m_startFrom);
  ReadNumberQuietly(*this, kStartToEdit, m_startTo);
}

void CGlobalComplexDomain::RebuildRorCaption() {
  m_rorCaption = CString("ROR = ") + CString::Formatted("%.2f", theApp.m_reinforcementForceOrientation);
}

void CGlobalComplexDomain::OpenRorChange(int method) {
  CROR_Change ror;
  ror.m_method = method;
  if (ror.DoModal() == IDOK) m_rorForced = false;
  RebuildRorCaption();
}

void CGlobalComplexDomain::EnableExitControls(bool on) {
  for (int id : {kExitFromLabel, kExitFromEdit, kPickExitFrom, kExitToLabel, kExitToEdit, kPickExitTo})
    if (CWnd* w = GetDlgItem(id)) w->EnableWindow(on ? TRUE : FALSE);
}

GeneralDomainTransform CGlobalComplexDomain::Transform() const {
  int w = m_clientWidth, h = m_clientHeight;
  if (w <= 0 || h <= 0) {
    // Not painted yet: the client area as it stands.
    CRect client;
    GetClientRect(&client);
    w = client.Width();
    h = client.Height();
  }
  return GeneralDomainTransform(theApp, m_frame, m_viewScale, m_viewShiftX, m_viewShiftY, w, h);
}

void CGlobalComplexDomain::RedrawPicture() {
  if (m_clientWidth <= 0 || m_clientHeight <= 0) {
    Invalidate(TRUE);
    return;
  }
  const CRect r = Transform().FrameRect();
  InvalidateRect(&r, TRUE);
}

void CGlobalComplexDomain::OnKillFocusStart(bool from) {
  ReadFieldsQuietly();
  m_pickTarget = 0;
  const double lf = m_lengthFactor;
  if (from)
    m_startFromElevation = ProfileElevationAtStart(m_startFrom / lf) * lf;
  else
    m_startToElevation = ProfileElevationAtStart(m_startTo / lf) * lf;
  RedrawPicture();
}

void CGlobalComplexDomain::OnKillFocusExit(bool from) {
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

void CGlobalComplexDomain::SetExitMode(int mode) {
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

void CGlobalComplexDomain::OnMethod(int method) {
  m_method = method;
  UpdateData(FALSE);
  const double ror = theApp.m_reinforcementForceOrientation;
  if ((method == METHOD_AASHTO_FHWA_BISHOP && ror < 0.9999) ||
      (method == METHOD_COMPREHENSIVE_BISHOP && ror > 0.0001)) {
    OpenRorChange(method);
    UpdateData(FALSE);
  }
}

void CGlobalComplexDomain::OnSelectN() {
  m_pickTarget = 0;
  m_showAllCircles = 0;
  UpdateData(FALSE);
  CSelectNumbers numbers;
  numbers.m_exitMode = m_exitMode;
  numbers.DoModal();
  RedrawPicture();
}

void CGlobalComplexDomain::OnExclusionZone() {
  if (const auto& open = SearchDomainCompanions::Get().exclusionZoneGlobal) open();
  Invalidate(TRUE);
}

void CGlobalComplexDomain::OnTruncate() {
  if (!UpdateData(TRUE)) return;
  for (double* v : {&m_exitFrom, &m_exitTo, &m_startFrom, &m_startTo, &m_exitFromEdit, &m_exitToEdit})
    *v = RoundToDecimals(*v, 3);
  UpdateData(FALSE);
}

void CGlobalComplexDomain::OnDefault() {
  const double lf = m_lengthFactor;
  const double xt = m_ground.ToeX() * lf;
  m_exitFrom = RoundToDecimals(xt - 5.0 * lf, 1);
  m_exitTo = xt;
  m_startFrom = RoundToDecimals(xt + 5.0 * lf, 1);
  m_startTo = RoundToDecimals(xt + 10.0 * lf, 1);
  RecomputeElevations();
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

void CGlobalComplexDomain::OnOkClicked() {
  m_pickTarget = 0;
  const bool read = UpdateData(TRUE) != FALSE;
  if (read && theApp.m_facingOn == 1 && m_method == METHOD_AASHTO_FHWA_BISHOP) {
    m_method = METHOD_COMPREHENSIVE_BISHOP;
    ShowPolicing([](CPolicing& box) { box.SetError1166(); });
  }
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
  const double xt = m_ground.ToeX() * lf, yt = m_ground.ToeY() * lf;
  theApp.m_circleExitFrom = (m_exitFrom - xt) / lf;
  theApp.m_circleExitTo = (m_exitTo - xt) / lf;
  theApp.m_circleStartFrom = (m_startFrom - xt) / lf;
  theApp.m_circleStartTo = (m_startTo - xt) / lf;
  theApp.m_circleExitFromElevation = (m_exitFromElevation - yt) / lf;
  theApp.m_circleExitToElevation = (m_exitToElevation - yt) / lf;
  theApp.m_circleStartFromElevation = (m_startFromElevation - yt) / lf;
  theApp.m_circleStartToElevation = (m_startToElevation - yt) / lf;
  theApp.m_globalMethod = m_method;
  theApp.m_circleExitMode = m_exitMode;
  theApp.m_thetaExitLoopStart = THETA_EXIT_LOOP_START_DEFAULT;
  theApp.m_generalViewZoom = m_viewScale;
  theApp.m_generalViewShiftY = m_viewShiftY;
  theApp.m_generalViewShiftX = m_viewShiftX;
  // The cluster table is not kept in the project file: the confirmed domain rebuilds it.
  if (m_exitMode == EXIT_OTHER_POINTS) ComputeExitClusterPoints();
  if (theApp.m_mainMenuDialog)
    theApp.m_mainMenuDialog->BuildProfileGeneral();
  else
    BuildProfileGeneral(theApp);
  EndDialog(IDOK);
}

void CGlobalComplexDomain::OnCancel() {
  if (m_rorForced) theApp.m_reinforcementForceOrientation = m_rorAtOpening;
  if (!m_clustersConfirmed) {
    std::copy(m_clusterXAtOpening, m_clusterXAtOpening + 51, theApp.m_clusterPointX);
    std::copy(m_clusterYAtOpening, m_clusterYAtOpening + 51, theApp.m_clusterPointY);
  }
  CDialog::OnCancel();
}

// --- Picture -------------------------------------------------------------------------------------

void CGlobalComplexDomain::OnPaint() {
  CPaintDC dc(this);
  CRect client;
  GetClientRect(&client);
  m_clientWidth = client.Width();
  m_clientHeight = client.Height();
  const GeneralDomainTransform t = Transform();
  // A red frame without height has no scale: nothing is drawn to scale.
  if (!t.Valid()) return;
  const double lf = m_lengthFactor;
  const double xt = m_ground.ToeX(), yt = m_ground.ToeY();
  const DomainMapping toe = t.FromToe(m_ground);

  GeneralDomainPicture picture(dc, theApp, m_ground, t, m_facingOn, m_lineLoadFactor, m_clientWidth, m_clientHeight);
  picture.Begin();
  picture.DrawWaterRegion();
  picture.DrawSoilLayers();
  picture.DrawReinforcement();

  const std::vector<DomainPoint> starts = SpreadDomainPoints(m_startFrom, m_startTo, theApp.m_numStartPoints, lf, xt,
                                                             [&](double x) { return ProfileElevationAtStart(x) - yt; });
  std::vector<DomainPoint> exits;
  const int clusterCount = std::clamp(theApp.m_exitClusterPointCount, 0, 51);
  if (m_exitMode == EXIT_OTHER_POINTS) {
    for (int j = 0; j < clusterCount; ++j)
      exits.push_back({theApp.m_clusterPointX[j] - xt, theApp.m_clusterPointY[j] - yt});
  } else {
    exits = SpreadDomainPoints(m_exitFrom, m_exitTo, theApp.m_numExitPoints, lf, xt,
                               [&](double x) { return ProfileElevationAt(x) - yt; });
  }
  DrawStartPoints(dc, toe, starts);
  DrawExitPoints(dc, toe, exits);
  if (m_showAllCircles == 1) {
    DrawTrialCircles(dc, toe, theApp, starts, exits, [this](double xs, double xe, double theta) {
      ComputeTrialCircle(xs, xe, theta);
      return DomainCircle{m_circleCentreX, m_circleCentreY, m_circleRadius, m_circleStartY, m_circleExitY};
    });
  }
  if (m_showGridlines == 1) DrawDomainGrid(dc, t.L(), t.T(), t.R(), t.B(), 15, true);

  dc.SetBkMode(TRANSPARENT);
  DrawIntervalMarker(dc, toe.X(m_startFrom / lf - xt), toe.Y(m_startFromElevation / lf - yt), true, "X1", kStartLabel);
  DrawIntervalMarker(dc, toe.X(m_startTo / lf - xt), toe.Y(m_startToElevation / lf - yt), false, "X2", kStartLabel);
  if (m_exitMode == EXIT_OTHER_POINTS) {
    if (!exits.empty()) {
      DrawIntervalMarker(dc, toe.X(exits.front().x), toe.Y(exits.front().y), true, "Start", kExitLabel);
      DrawIntervalMarker(dc, toe.X(exits.back().x), toe.Y(exits.back().y), false, "End", kExitLabel);
    }
  } else {
    const bool y = m_exitMode == EXIT_RANGE_Y;
    DrawIntervalMarker(dc, toe.X(m_exitFrom / lf - xt), toe.Y(m_exitFromElevation / lf - yt), true, y ? "Y3" : "X3",
                       kExitLabel);
    DrawIntervalMarker(dc, toe.X(m_exitTo / lf - xt), toe.Y(m_exitToElevation / lf - yt), false, y ? "Y4" : "X4",
                       kExitLabel);
  }

  picture.DrawSurcharges();
  picture.DrawStripLoads();
  picture.DrawToeMarker();
  picture.DrawWaterLines();
  picture.DrawCrackWater();
  picture.DrawCrack();
  DrawExclusionZone(dc, toe, theApp);
  picture.DrawFacing();
}

void CGlobalComplexDomain::OnMouseMove(UINT, CPoint pt) {
  ReadFieldsQuietly();
  const GeneralDomainTransform t = Transform();
  if (t.Valid() && t.InsideReadout(pt)) {
    SetCursor(IDC_CROSS);
    m_cursorXText = DomainReadout("X", t.WorldX(pt.x) * m_lengthFactor, m_isEnglish != 0);
    m_cursorYText = DomainReadout("Y", t.WorldY(pt.y) * m_lengthFactor, m_isEnglish != 0);
  } else {
    SetCursor(IDC_ARROW);
    m_cursorXText = DomainReadoutNotAvailable("X");
    m_cursorYText = DomainReadoutNotAvailable("Y");
  }
  // Only the read-out is written back: a field being typed keeps its text.
  SetDlgItemText(kReadoutX, m_cursorXText);
  SetDlgItemText(kReadoutY, m_cursorYText);
}

void CGlobalComplexDomain::OnLButtonDown(UINT, CPoint pt) {
  m_pressX = pt.x;
  m_pressY = pt.y;
  Invalidate(TRUE);
}

void CGlobalComplexDomain::OnLButtonUp(UINT, CPoint pt) {
  m_releaseX = pt.x;
  m_releaseY = pt.y;
  Invalidate(TRUE);
  GotoDlgCtrlId(kFrame);
  const GeneralDomainTransform t = Transform();
  if (!t.Valid()) {
    m_pickTarget = 0;
    return;
  }
  const double lf = m_lengthFactor;
  const double xd = t.WorldX(pt.x) * lf, yd = t.WorldY(pt.y) * lf;
  switch (m_pickTarget) {
    case 1:
      m_exitFrom = RoundToDecimals(xd, 1);
      m_exitFromElevation = ProfileElevationAt(m_exitFrom / lf) * lf;
      m_exitFromEdit = m_exitFrom;
      break;
    case 2:
      m_exitTo = RoundToDecimals(xd, 1);
      m_exitToElevation = ProfileElevationAt(m_exitTo / lf) * lf;
      m_exitToEdit = m_exitTo;
      break;
    case 3:
      m_startFrom = RoundToDecimals(xd, 1);
      m_startFromElevation = ProfileElevationAtStart(m_startFrom / lf) * lf;
      break;
    case 4:
      m_startTo = RoundToDecimals(xd, 1);
      m_startToElevation = ProfileElevationAtStart(m_startTo / lf) * lf;
      break;
    case 33:
      m_exitFromElevation = RoundToDecimals(yd, 1);
      m_exitFrom = ProfileXAtElevation(m_exitFromElevation / lf) * lf;
      m_exitFromEdit = m_exitFromElevation;
      break;
    case 44:
      m_exitToElevation = RoundToDecimals(yd, 1);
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

void CGlobalComplexDomain::OnFitScreen() {
  m_pickTarget = 0;
  m_viewScale = 0.75;
  m_viewShiftY = 0.0;
  m_viewShiftX = 0.0;
  Invalidate(TRUE);
}

void CGlobalComplexDomain::Move(double dx, double dy) {
  m_pickTarget = 0;
  m_viewShiftX += dx;
  m_viewShiftY += dy;
  RedrawPicture();
}

void CGlobalComplexDomain::OnGridlines() {
  m_showGridlines = m_showGridlines == 1 ? 0 : 1;
  Invalidate(TRUE);
}

void CGlobalComplexDomain::OnZoomIn() {
  m_viewScale *= ZoomInFactor(m_pressY, m_releaseY);
  m_pickTarget = 0;
  Invalidate(TRUE);
}

void CGlobalComplexDomain::OnZoomOut() {
  m_pickTarget = 0;
  m_viewScale /= 1.1;
  Invalidate(TRUE);
}

// --- Help and colours ----------------------------------------------------------------------------

BOOL CGlobalComplexDomain::OnHelpInfo(HELPINFO*) {
  platform::ShowHelpTopic("Global_Analysis.htm");
  return TRUE;
}

CBrush* CGlobalComplexDomain::OnCtlColor(CDC* dc, CWnd*, UINT ctlColor) { return SolidCtlColor(dc, ctlColor, m_brush); }

void CGlobalComplexDomain::OnDestroy() {
  delete m_brush;
  m_brush = nullptr;
}
