/*
 * Provides the helpers shared by the search-domain dialogs and the common part of the rotational
 * domain dialog. The helpers cover redrawing, read-outs, tooltips, view storage and nested dialogs
 * whose cancellation must restore fields. The rotational dialog keeps start and exit ranges in
 * display units, each X paired with an elevation, and updates both when a field is left or a point
 * is picked. Accepting runs AcceptDomainOnOk before WriteDomainBack converts the values to metres
 * from the toe. Some nested dialogs and the facing rule work on the project directly, so OnCancel
 * puts back what was not confirmed.
 */
#include "search/DomainCommon.h"

#include <algorithm>

#include "DialogInput.h"
#include "App.h"
#include "app/NumericHelpers.h"
#include "app/ProjectDocument.h"
#include "app/SlopeProfiles.h"
#include "input/EnterWalk.h"
#include "input/InputDialogCommon.h"
#include "input/InputHelpers.h"
#include "res/ControlIds.h"
#include "search/DomainCompanions.h"
#include "ui/DomainOverlay.h"
#include "search/OtherPoints.h"
#include "search/ROR_Change.h"
#include "search/SelectNumbers.h"
#include "input/FacingElements_UpDown.h"
#include "search/ExclusionZone2P.h"
#include "search/ExclusionZone3P.h"
#include "search/ExclusionZoneGlobal.h"
#include "ui/RunModal.h"

namespace {

constexpr int kExitFromEdit = 1186, kExitToEdit = 1187;
constexpr int kExitFromLabel = 1122, kExitToLabel = 1123;
constexpr int kRadioX = 1347, kRadioY = 1346, kRadioOther = 1348;
constexpr int kAashto = 1144, kComprehensive = 1145;
constexpr int kRor = 1316, kQuestion = 1238, kSelectN = 1218;
constexpr int kAllCircles = 1147;

struct Tip {
  int id;
  const char* text;
};
// CreateViewToolTips walks this table by index, so its length, the loop there and the callers'
// arrays of eight must change together.
constexpr Tip kTips[8] = {
    {kTruncate, "Truncate values to third place after decimal point"},
    {kMoveD, "Move drawing down"},
    {kMoveU, "Move drawing up"},
    {kMoveR, "Move drawing right"},
    {kMoveL, "Move drawing left"},
    {kFitScreen, "Fit to screen"},
    {kZoomOut, "Zoom out"},
    {kZoomIn, "Zoom In"},
};

}  // namespace

// --- Free helpers --------------------------------------------------------------------------------

bool RefuseDomainOffSlope(const DomainMiss& miss) {
  // An empty miss means that the domain lies on the slope; otherwise the text it holds is shown
  // and the caller should stop.
  if (!miss) return false;
  AfxMessageBox(*miss, MB_ICONEXCLAMATION);
  return true;
}

void DomainPictureSize(const CWnd& dlg, int paintedWidth, int paintedHeight, int& width, int& height) {
  // The last painted size is preferred, so a rectangle computed from it agrees with the picture on
  // the screen.
  width = paintedWidth;
  height = paintedHeight;
  if (width <= 0 || height <= 0) {
    // Not painted yet: the client area as it stands.
    CRect client;
    dlg.GetClientRect(&client);
    width = client.Width();
    height = client.Height();
  }
}

void RedrawGeneralDomainFrame(CWnd& dlg, int paintedWidth, int paintedHeight, const GeneralDomainTransform& t) {
  if (paintedWidth <= 0 || paintedHeight <= 0) {
    dlg.Invalidate(TRUE);
    return;
  }
  const CRect r = t.FrameRect();
  dlg.InvalidateRect(&r, TRUE);
}

CRect DomainFrameRect(const CWnd& dlg, int paintedWidth, int paintedHeight, double left, double top, double right,
                      double bottom) {
  int w = 0, h = 0;
  DomainPictureSize(dlg, paintedWidth, paintedHeight, w, h);
  // The edges are fractions of the client area: a left edge of 0.25 in a width of 800 lies at
  // pixel 200.
  return CRect(DomainPx(w * left), DomainPx(h * top), DomainPx(w * right), DomainPx(h * bottom));
}

void RedrawDomainFrame(CWnd& dlg, int paintedWidth, int paintedHeight, const CRect& frame) {
  if (paintedWidth <= 0 || paintedHeight <= 0) {
    dlg.Invalidate(TRUE);
    return;
  }
  dlg.InvalidateRect(&frame, TRUE);
}

bool OkButtonFocused(CDialog& dlg, std::span<const FocusStep> cycle) {
  // Hands the cycle to the overload that takes a function. A 0 from the lambda says that the
  // focused control is not part of the cycle.
  return OkButtonFocused(dlg, [cycle](int focus) {
    for (const FocusStep& step : cycle)
      if (step.from == focus) return step.to;
    return 0;
  });
}

// Runs a nested dialog and undoes its side effects on the listed fields unless it ends with IDOK.
// The pointers must stay valid while it runs. Values are saved and restored in the same list
// order, so each returns to its own field.
bool ConfirmedKeepingFields(std::initializer_list<double*> kept, const std::function<INT_PTR()>& run) {
  std::vector<double> before;
  for (const double* v : kept) before.push_back(*v);
  if (run() == IDOK) return true;
  auto value = before.begin();
  for (double* v : kept) *v = *value++;
  return false;
}

// Keeps a separate view for each geometry, so zooming in one leaves the other as it was. Scale and
// shifts are stored exactly as given.
void StoreDomainView(bool general, double scale, double shiftY, double shiftX) {
  (general ? theApp.m_generalViewZoom : theApp.m_simpleViewScale) = scale;
  (general ? theApp.m_generalViewShiftY : theApp.m_simpleViewShiftY) = shiftY;
  (general ? theApp.m_generalViewShiftX : theApp.m_simpleViewShiftX) = shiftX;
}

// The handler holds `flag` by reference, so the flag must live as long as the handler; a dialog
// member does. It toggles the variable rather than reading the check box: 1 becomes 0, and any
// other value becomes 1.
void OnPictureCheck(CWnd& dlg, int id, int& flag, std::function<void()> redraw) {
  dlg.OnCommandId(id, [&flag, redraw = std::move(redraw)] {
    flag = flag == 1 ? 0 : 1;
    redraw();
  });
}

void RebuildAnalysisProfile(bool general) {
  if (general)
    BuildProfileGeneral(theApp);
  else
    BuildProfileSimplified(theApp);
}

// Returns a new tooltip that the caller must delete, or null when the button has no entry in the
// table. The dialog and its button must already exist, since the tip is created on the one and
// attached to the other.
CToolTipCtrl* CreateViewToolTip(CWnd& dlg, int buttonId) {
  for (const Tip& t : kTips) {
    if (t.id != buttonId) continue;
    auto* tip = new CToolTipCtrl;
    tip->Create(&dlg);
    tip->AddTool(dlg.GetDlgItem(t.id), CaptionByTextMode(t.text));
    tip->Activate(TRUE);
    return tip;
  }
  return nullptr;
}

void CreateViewToolTips(CWnd& dlg, CToolTipCtrl* (&tips)[8]) {
  for (int k = 0; k < 8; ++k) {
    // Replaces earlier tips, so the function may run again on the same array. The slots must
    // therefore hold null or a live tip before the first call.
    delete tips[k];
    tips[k] = CreateViewToolTip(dlg, kTips[k].id);
  }
}

void DeleteViewToolTips(CToolTipCtrl* (&tips)[8]) {
  for (CToolTipCtrl*& tip : tips) {
    delete tip;
    // Clearing the pointer lets a second delete, or a later CreateViewToolTips, find null instead
    // of a dead tip.
    tip = nullptr;
  }
}

void ShowDomainReadout(CWnd& dlg, bool inside, double xDisplay, double yDisplay, bool english, CString& xText,
                       CString& yText, int decimals) {
  // The factor is 1.0 because the caller has already converted the coordinates to display units.
  ShowFrameReadout(dlg, inside, xDisplay, yDisplay, 1.0, english, decimals, xText, yText);
}

void ShowDomainReadout(CWnd& dlg, const GeneralDomainTransform& t, CPoint pt, double lengthFactor, bool english,
                       CString& xText, CString& yText, int decimals) {
  // The validity test comes first so that an unusable transform is never asked for a position;
  // outside the frame zeros are passed instead.
  const bool inside = t.Valid() && t.InsideReadout(pt);
  ShowDomainReadout(dlg, inside, inside ? t.WorldX(pt.x) * lengthFactor : 0.0,
                    inside ? t.WorldY(pt.y) * lengthFactor : 0.0, english, xText, yText, decimals);
}

// --- The rotational domain dialog ----------------------------------------------------------------

CRotationalDomainDialog::CRotationalDomainDialog(int idd, CWnd* parent, const char* caption, double viewScale,
                                                 double viewShiftY, double viewShiftX)
    : COmvikDialog(idd, parent, Look{caption, "Global_Analysis.htm", INPUT_DIALOG_GREY}),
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
      m_viewScale(viewScale),
      m_viewShiftY(viewShiftY),
      m_viewShiftX(viewShiftX),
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
      m_rorAtOpening(theApp.m_reinforcementForceOrientation),
      m_rorForced(false),
      m_clustersConfirmed(false) {
  // The clusters dialog opened by SetExitMode works on the project's own points, so OnCancel needs
  // this copy of all 51 entries.
  std::copy(theApp.m_clusterPointX, theApp.m_clusterPointX + 51, m_clusterXAtOpening);
  std::copy(theApp.m_clusterPointY, theApp.m_clusterPointY + 51, m_clusterYAtOpening);

  // The flag tells the handler which end was left: true for the lower end (X1 or X3), false for
  // the upper one.
  OnKillFocusId(kStartFromEdit, [this] { OnKillFocusStart(true); });
  OnKillFocusId(kStartToEdit, [this] { OnKillFocusStart(false); });
  OnKillFocusId(kExitFromEdit, [this] { OnKillFocusExit(true); });
  OnKillFocusId(kExitToEdit, [this] { OnKillFocusExit(false); });
  // ApplyPick understands these codes: 3 and 4 are the start ends, 1 and 2 the exit ends by X, 33
  // and 44 the exit ends by elevation. The odd-looking pairs 33 and 44 keep picks by elevation
  // apart from the start picks.
  OnCommandId(kPickStartFrom, [this] { OnPickButton(3); });
  OnCommandId(kPickStartTo, [this] { OnPickButton(4); });
  // The mode is read at the click, not when the handler is registered. With exit clusters the code
  // is 0, which picks nothing.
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
  OnCommandId(kTruncate, [this] { OnTruncate(); });
  OnPictureCheck(*this, kAllCircles, m_showAllCircles, [this] { RedrawPicture(); });
  OnCommandId(kZoomIn, [this] { OnZoomIn(); });
  OnCommandId(kZoomOut, [this] { OnZoomOut(); });
}

void CRotationalDomainDialog::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  // These two fields show X or elevation depending on the exit mode, so they are exchanged with
  // separate edit values. The range itself is updated by OnKillFocusExit and ApplyPick.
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

// --- Initialisation ------------------------------------------------------------------------------

BOOL CRotationalDomainDialog::OnInitDialog() {
  COmvikDialog::OnInitDialog();
  // Sets the unit factors, m_lengthFactor among them. Anything that converts between display units
  // and metres has to wait until this has run.
  m_units.SetMembersButUnitWeight(*this);
  return TRUE;
}

// Applies the limits that facing elements put on the method and on ROR, and greys the buttons that
// cannot be used. The method changes in the dialog alone until WriteDomainBack, whereas ROR
// changes in the project at once.
void CRotationalDomainDialog::ApplyFacingAndCompanions() {
  if (m_facingOn == 1) {
    if (m_method == METHOD_AASHTO_FHWA_BISHOP) {
      m_method = METHOD_COMPREHENSIVE_BISHOP;
      if (CWnd* w = GetDlgItem(kAashto)) w->EnableWindow(FALSE);
    }
    if (CWnd* w = GetDlgItem(kRor)) w->EnableWindow(FALSE);
    if (theApp.m_reinforcementForceOrientation > 0.0001) {
      // Facing elements need ROR 0; Cancel gives the project its own value back.
      theApp.m_reinforcementForceOrientation = 0.0;
      // OnCancel restores the opening ROR while this is set. OpenRorChange clears it when the user
      // confirms a value there.
      m_rorForced = true;
      RebuildRorCaption();
    }
  } else if (CWnd* w = GetDlgItem(kRor)) {
    w->EnableWindow(TRUE);
  }
  if (!SearchDomainCompanions::Get().exclusionZoneGlobal)
    if (CWnd* w = GetDlgItem(kExclusionZone)) w->EnableWindow(FALSE);
}

// The profile is looked up in metres and the result converted back: with a factor of 2, X = 20 is
// looked up at 10 m, and an elevation of 3 m is kept as 6. Starts and exits use different lookups,
// which must not be swapped.
void CRotationalDomainDialog::RecomputeElevations() {
  const double lf = m_lengthFactor;
  m_startFromElevation = ProfileElevationAtStart(m_startFrom / lf) * lf;
  m_startToElevation = ProfileElevationAtStart(m_startTo / lf) * lf;
  m_exitFromElevation = ProfileElevationAt(m_exitFrom / lf) * lf;
  m_exitToElevation = ProfileElevationAt(m_exitTo / lf) * lf;
}

// --- Controls ------------------------------------------------------------------------------------

void CRotationalDomainDialog::ReadFieldsQuietly() {
  // Refreshes the exit edit values but not m_exitFrom and m_exitTo, because the meaning of the
  // edits depends on the exit mode.
  ReadNumberQuietly(*this, kExitFromEdit, m_exitFromEdit);
  ReadNumberQuietly(*this, kExitToEdit, m_exitToEdit);
  ReadNumberQuietly(*this, kStartFromEdit, m_startFrom);
  ReadNumberQuietly(*this, kStartToEdit, m_startTo);
}

void CRotationalDomainDialog::RebuildRorCaption() {
  m_rorCaption = CString("ROR = ") + CString::Formatted("%.2f", theApp.m_reinforcementForceOrientation);
}

void CRotationalDomainDialog::OpenRorChange(int method) {
  CROR_Change ror;
  ror.m_method = method;
  // A value confirmed in this dialog counts as the user's own, so a later Cancel of the domain
  // dialog leaves it in place.
  if (ror.DoModal() == IDOK) m_rorForced = false;
  RebuildRorCaption();
}

void CRotationalDomainDialog::EnableExitControls(bool on) {
  for (int id : {kExitFromLabel, kExitFromEdit, kPickExitFrom, kExitToLabel, kExitToEdit, kPickExitTo})
    if (CWnd* w = GetDlgItem(id)) w->EnableWindow(on ? TRUE : FALSE);
}

// Leaving a start field drops a pending pick and recomputes the elevation of that end alone, so
// the marker and the trial points follow the typed X.
void CRotationalDomainDialog::OnKillFocusStart(bool from) {
  ReadFieldsQuietly();
  m_pickTarget = 0;
  const double lf = m_lengthFactor;
  if (from)
    m_startFromElevation = ProfileElevationAtStart(m_startFrom / lf) * lf;
  else
    m_startToElevation = ProfileElevationAtStart(m_startTo / lf) * lf;
  RedrawPicture();
}

void CRotationalDomainDialog::OnKillFocusExit(bool from) {
  ReadFieldsQuietly();
  m_pickTarget = 0;
  const double lf = m_lengthFactor;
  double& x = from ? m_exitFrom : m_exitTo;
  double& y = from ? m_exitFromElevation : m_exitToElevation;
  const double edit = from ? m_exitFromEdit : m_exitToEdit;
  // Whichever quantity is edited, the other is derived from the profile, which keeps X and
  // elevation a matching pair. With exit clusters neither branch runs and the stored range
  // survives for a return to X or Y mode.
  if (m_exitMode == EXIT_RANGE_X) {
    x = edit;
    y = ProfileElevationAt(x / lf) * lf;
  } else if (m_exitMode == EXIT_RANGE_Y) {
    y = edit;
    x = ProfileXAtElevation(y / lf) * lf;
  }
  RedrawPicture();
}

// The click first takes the focus from an edit field, whose handler clears the target; setting it
// afterwards is what keeps the new pick armed.
void CRotationalDomainDialog::OnPickButton(int target) {
  m_pickTarget = target;
  ReadFieldsQuietly();
}

// Switches the meaning of the exit fields between X, elevation and clusters. The X and elevation
// pairs are kept through a switch; only the edit values and labels are refilled from them.
void CRotationalDomainDialog::SetExitMode(int mode) {
  const int before = m_exitMode;
  m_exitMode = mode;
  if (mode == EXIT_OTHER_POINTS) {
    m_exitFromLabel = "Variable...";
    m_exitToLabel = "Variable...";
    EnableExitControls(false);
    UpdateData(FALSE);
    COtherPoints clusters;
    // The ranges are protected against changes made while the clusters dialog is open. They come
    // back unless it ends with OK.
    if (ConfirmedKeepingFields({&m_startFrom, &m_startTo, &m_exitFrom, &m_exitTo, &m_exitFromEdit, &m_exitToEdit},
                               [&] { return clusters.DoModal(); })) {
      // From here on OnCancel leaves the project's cluster points as confirmed, even if the domain
      // dialog itself is cancelled.
      m_clustersConfirmed = true;
    } else if (before != EXIT_OTHER_POINTS) {
      // The clusters were not confirmed: the exit range chosen before stands.
      SetExitMode(before);
      return;
    }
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

void CRotationalDomainDialog::OnMethod(int method) {
  m_method = method;
  UpdateData(FALSE);
  const double ror = theApp.m_reinforcementForceOrientation;
  // AASHTO calls for a ROR near 1 and Comprehensive for one near 0; the small margins absorb
  // rounding. An ROR of 0.5 opens the dialog for either method, while 1.0 opens it only for
  // Comprehensive.
  if ((method == METHOD_AASHTO_FHWA_BISHOP && ror < 0.9999) ||
      (method == METHOD_COMPREHENSIVE_BISHOP && ror > 0.0001)) {
    OpenRorChange(method);
    UpdateData(FALSE);
  }
}

void CRotationalDomainDialog::OnSelectN() {
  m_pickTarget = 0;
  // The circles are switched off before the numbers change, so the redraw below does not draw the
  // whole set again. The picture is redrawn whether the dialog was confirmed or not.
  m_showAllCircles = 0;
  UpdateData(FALSE);
  CSelectNumbers numbers;
  numbers.m_exitMode = m_exitMode;
  numbers.DoModal();
  RedrawPicture();
}

void CRotationalDomainDialog::OnTruncate() {
  // A field that does not parse ends the command here, before any value is rounded. The range and
  // the edit values are rounded together so that they keep agreeing.
  if (!UpdateData(TRUE)) return;
  for (double* v : {&m_exitFrom, &m_exitTo, &m_startFrom, &m_startTo, &m_exitFromEdit, &m_exitToEdit})
    *v = RoundToDecimals(*v, 3);
  UpdateData(FALSE);
}

// Returns to an exit range by X with the Comprehensive method. The edits are copied from
// m_exitFrom and m_exitTo, so a caller that sets a new range must do it before this call.
void CRotationalDomainDialog::ResetExitRangeAndMethod() {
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

bool CRotationalDomainDialog::AcceptDomainOnOk(bool read, double xt) {
  MarkProjectModified();
  // A field that is not a number has been reported and holds the focus.
  if (!read) return false;
  const int focus = FocusId();
  // Enter in a field arrives here as OK. It moves the focus to the next field of this ring instead
  // of closing: from the second exit field it goes to the first start field.
  const int cycle[4][2] = {{kExitFromEdit, kExitToEdit},
                           {kExitToEdit, kStartFromEdit},
                           {kStartFromEdit, kStartToEdit},
                           {kStartToEdit, kExitFromEdit}};
  for (const auto& step : cycle) {
    if (focus == step[0]) {
      GotoDlgCtrlId(step[1]);
      return false;
    }
  }
  // With the focus on any other control the command is ignored; the checks below run only when OK
  // itself has it.
  if (focus != IDOK) return false;

  // Exit clusters without a point give the run no exit point.
  if (m_exitMode == EXIT_OTHER_POINTS && theApp.m_exitClusterPointCount == 0) {
    ShowPolicing([](CPolicing& box) { box.SetError1134(); });
    return false;
  }
  // Equal ends are allowed, so a range may shrink to a single X.
  if (m_exitTo < m_exitFrom) {
    ShowPolicing([](CPolicing& box) { box.SetError1131(); });
    GotoDlgCtrlId(kExitFromEdit);
    return false;
  }
  if (m_startTo < m_startFrom) {
    ShowPolicing([](CPolicing& box) { box.SetError1132(); });
    GotoDlgCtrlId(kStartFromEdit);
    return false;
  }
  // The exit range must end no later than the start range begins: exit to 12 with start from 10 is
  // refused, exit to 10 is accepted.
  if (m_exitTo > m_startFrom) {
    ShowPolicing([](CPolicing& box) { box.SetError1133(); });
    return false;
  }
  const double lf = m_lengthFactor;
  // The profile test expects metres from the toe, and xt is in display units, so it is subtracted
  // before dividing. The result is inverted because a refusal means that OK must not go on.
  return !RefuseDomainOffSlope(RotationalDomainMiss(theApp, m_exitMode == EXIT_OTHER_POINTS, (m_exitFrom - xt) / lf,
                                                    (m_exitTo - xt) / lf, (m_startFrom - xt) / lf,
                                                    (m_startTo - xt) / lf));
}

// Converts displayed values into the project's metres from the toe. xt and yt are the toe in
// display units: X = 26 with xt = 6 and a factor of 2 is stored as (26 - 6) / 2 = 10.
void StoreCircleDomain(COmvikApp& a, const ShownCircleDomain& d, double xt, double yt, double lf) {
  a.m_circleExitFrom = (d.exitFrom - xt) / lf;
  a.m_circleExitTo = (d.exitTo - xt) / lf;
  a.m_circleStartFrom = (d.startFrom - xt) / lf;
  a.m_circleStartTo = (d.startTo - xt) / lf;
  a.m_circleExitFromElevation = (d.exitFromY - yt) / lf;
  a.m_circleExitToElevation = (d.exitToY - yt) / lf;
  a.m_circleStartFromElevation = (d.startFromY - yt) / lf;
  a.m_circleStartToElevation = (d.startToY - yt) / lf;
}

void CRotationalDomainDialog::WriteDomainBack(double xt, double yt) {
  // The braces fill ShownCircleDomain by position: the four X values first, then the four
  // elevations in the same order. Swapping two entries would still compile.
  StoreCircleDomain(theApp,
                    {m_exitFrom, m_exitTo, m_startFrom, m_startTo, m_exitFromElevation, m_exitToElevation,
                     m_startFromElevation, m_startToElevation},
                    xt, yt, m_lengthFactor);
  theApp.m_globalMethod = m_method;
  theApp.m_circleExitMode = m_exitMode;
  // Each stored domain restarts the exit-angle loop from its default, whatever start the project
  // held before.
  theApp.m_thetaExitLoopStart = THETA_EXIT_LOOP_START_DEFAULT;
}

// Undoes changes that reached the project while the dialog was open. A forced ROR and unconfirmed
// cluster coordinates are put back; values the user confirmed in their own dialogs stay.
void CRotationalDomainDialog::OnCancel() {
  if (m_rorForced) theApp.m_reinforcementForceOrientation = m_rorAtOpening;
  if (!m_clustersConfirmed) {
    std::copy(m_clusterXAtOpening, m_clusterXAtOpening + 51, theApp.m_clusterPointX);
    std::copy(m_clusterYAtOpening, m_clusterYAtOpening + 51, theApp.m_clusterPointY);
  }
  CDialog::OnCancel();
}

// --- Picture -------------------------------------------------------------------------------------

void CRotationalDomainDialog::OnLButtonDown(UINT, CPoint pt) {
  // OnZoomIn later combines this position with the release position to find its factor.
  m_pressX = pt.x;
  m_pressY = pt.y;
  Invalidate(TRUE);
}

void CRotationalDomainDialog::TakeTrialCircle(const DomainCircle& c) {
  m_circleCentreX = c.xc;
  m_circleCentreY = c.yc;
  m_circleRadius = c.radius;
  m_circleStartY = c.startY;
  m_circleExitY = c.exitY;
}

// Refills the edits from the range for the current mode; with clusters they show the X values. The
// cluster points are recomputed as well, since the picture draws them in that mode.
void CRotationalDomainDialog::ShowExitFields() {
  if (m_exitMode == EXIT_RANGE_Y) {
    m_exitFromEdit = m_exitFromElevation;
    m_exitToEdit = m_exitToElevation;
  } else {
    m_exitFromEdit = m_exitFrom;
    m_exitToEdit = m_exitTo;
  }
  if (m_exitMode == EXIT_OTHER_POINTS) ComputeExitClusterPoints();
  m_unitsNote = m_isEnglish ? "All  X  values are in [ft]" : "All  X  values are in [m]";
}

// Takes the zoom that fits from the caller and clears both shifts, since a shift left over would
// move the fitted picture out of place.
void CRotationalDomainDialog::FitScreen(double zoom) {
  m_pickTarget = 0;
  m_viewScale = zoom;
  m_viewShiftY = 0.0;
  m_viewShiftX = 0.0;
  Invalidate(TRUE);
}

void CRotationalDomainDialog::ApplyPick(double xd, double yd) {
  // Typed values are taken in first; otherwise the UpdateData(FALSE) at the end would overwrite
  // them with the old ones.
  UpdateDataQuietly(*this);
  const double lf = m_lengthFactor;
  // The odd codes mark the lower end. The references chosen from it let each case below serve both
  // ends.
  const bool from = m_pickTarget == 1 || m_pickTarget == 3 || m_pickTarget == 33;
  double& exitX = from ? m_exitFrom : m_exitTo;
  double& exitY = from ? m_exitFromElevation : m_exitToElevation;
  double& exitEdit = from ? m_exitFromEdit : m_exitToEdit;
  double& startX = from ? m_startFrom : m_startTo;
  double& startY = from ? m_startFromElevation : m_startToElevation;
  switch (m_pickTarget) {
    case 1:
    case 2:
      // X is rounded before the lookup, so the elevation belongs to the X that the field shows: a
      // pick at 12.34 becomes 12.3 and is looked up there.
      exitEdit = exitX = RoundToDecimals(xd, 1);
      exitY = ProfileElevationAt(exitX / lf) * lf;
      break;
    case 3:
    case 4:
      startX = RoundToDecimals(xd, 1);
      startY = ProfileElevationAtStart(startX / lf) * lf;
      break;
    case 33:
    case 44:
      // Here the elevation is the picked quantity and X follows from the profile, the reverse of
      // the cases above.
      exitEdit = exitY = RoundToDecimals(yd, 1);
      exitX = ProfileXAtElevation(exitY / lf) * lf;
      break;
    default:
      break;
  }
  UpdateData(FALSE);
  m_pickTarget = 0;
}

// --- Picture -------------------------------------------------------------------------------------

std::vector<DomainPoint> CRotationalDomainDialog::DrawStartExitPoints(CDC& dc, const DomainMapping& map, double xt,
                                                                      double yt) {
  const double lf = m_lengthFactor;
  // The range is in display units, but xt and yt are metres here, as the profile lookup is. The
  // resulting points are metres from the toe, which `map` expects.
  const std::vector<DomainPoint> starts = SpreadDomainPoints(m_startFrom, m_startTo, theApp.m_numStartPoints, lf, xt,
                                                             [&](double x) { return ProfileElevationAtStart(x) - yt; });
  std::vector<DomainPoint> exits;
  // The limit is the 51 entries of the project's cluster arrays.
  const int clusterCount = std::clamp(theApp.m_exitClusterPointCount, 0, 51);
  if (m_exitMode == EXIT_OTHER_POINTS) {
    for (int j = 0; j < clusterCount; ++j)
      exits.push_back({theApp.m_clusterPointX[j] - xt, theApp.m_clusterPointY[j] - yt});
  } else {
    exits = SpreadDomainPoints(m_exitFrom, m_exitTo, theApp.m_numExitPoints, lf, xt,
                               [&](double x) { return ProfileElevationAt(x) - yt; });
  }
  DrawStartPoints(dc, map, starts);
  DrawExitPoints(dc, map, exits);
  if (m_showAllCircles == 1) {
    DrawTrialCircles(dc, map, theApp, starts, exits, [this](double xs, double xe, double theta) {
      // ComputeTrialCircle leaves its result in the circle members, which are copied out at once
      // because the next trial overwrites them.
      ComputeTrialCircle(xs, xe, theta);
      return DomainCircle{m_circleCentreX, m_circleCentreY, m_circleRadius, m_circleStartY, m_circleExitY};
    });
  }
  return exits;
}

void CRotationalDomainDialog::DrawIntervalMarkers(CDC& dc, const DomainMapping& map, double xt, double yt,
                                                  const std::vector<DomainPoint>& exits) {
  constexpr COLORREF kStartLabel = RGB(102, 0, 204);
  constexpr COLORREF kExitLabel = RGB(155, 0, 0);
  const double lf = m_lengthFactor;
  // Division comes before subtraction because xt and yt are metres in this function, unlike in
  // WriteDomainBack, where they are display units.
  DrawIntervalMarker(dc, map.X(m_startFrom / lf - xt), map.Y(m_startFromElevation / lf - yt), true, "X1", kStartLabel);
  DrawIntervalMarker(dc, map.X(m_startTo / lf - xt), map.Y(m_startToElevation / lf - yt), false, "X2", kStartLabel);
  if (m_exitMode == EXIT_OTHER_POINTS) {
    // Without cluster points there is no first or last element to label, and reading one from an
    // empty vector would be undefined.
    if (!exits.empty()) {
      DrawIntervalMarker(dc, map.X(exits.front().x), map.Y(exits.front().y), true, "Start", kExitLabel);
      DrawIntervalMarker(dc, map.X(exits.back().x), map.Y(exits.back().y), false, "End", kExitLabel);
    }
  } else {
    const bool y = m_exitMode == EXIT_RANGE_Y;
    DrawIntervalMarker(dc, map.X(m_exitFrom / lf - xt), map.Y(m_exitFromElevation / lf - yt), true, y ? "Y3" : "X3",
                       kExitLabel);
    DrawIntervalMarker(dc, map.X(m_exitTo / lf - xt), map.Y(m_exitToElevation / lf - yt), false, y ? "Y4" : "X4",
                       kExitLabel);
  }
}

// --- View buttons --------------------------------------------------------------------------------

void CRotationalDomainDialog::OnZoomIn() {
  // The factor comes from the heights of the last press and release, so a drag over the picture
  // influences the zoom, while OnZoomOut uses a fixed step of 1.1.
  m_viewScale *= ZoomInFactor(m_pressY, m_releaseY);
  m_pickTarget = 0;
  Invalidate(TRUE);
}

void CRotationalDomainDialog::OnZoomOut() {
  m_pickTarget = 0;
  m_viewScale /= 1.1;
  Invalidate(TRUE);
}

SearchDomainCompanions& SearchDomainCompanions::Get() {
  // The table is built once, on first use, and shared by all callers. It is returned by reference,
  // so a changed entry is seen everywhere; an empty exclusionZoneGlobal makes
  // ApplyFacingAndCompanions grey its button.
  static SearchDomainCompanions companions = [] {
    SearchDomainCompanions d;
    d.exclusionZoneGlobal = RunModal<CExclusionZoneGlobal>;
    d.exclusionZone2P = RunModal<CExclusionZone2P>;
    d.exclusionZone3P = RunModal<CExclusionZone3P>;
    d.facingElementsUpDown = RunFacing<CFacingElements_UpDown>;
    return d;
  }();
  return companions;
}
