/*
 * Runs the full-size picture of the top-down results. The constructor takes view and force scale
 * from the project and binds control ids to handlers; OnInitDialog then derives the per-layer
 * results. The display handlers share one path: they change a member of the inherited figure
 * state, invalidate the window, and OnPaint draws from the project and that state. Further dialogs
 * are reached through the functions held by Tables(), and the color dialogs directly.
 */
#include "results/LargerFigure_UpDown.h"

#include <algorithm>
#include <iterator>

#include "App.h"
#include "analysis/run/TopDownDerived.h"
#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "input/ModifyReinfColors.h"
#include "input/ModifySoilColors.h"
#include "messages/Policing.h"
#include "res/ControlIds.h"
#include "results/ResultsIds.h"
#include "results/ResultsPicture.h"
#include "shell/HelpAboutTo.h"
#include "shell/HelpEssentials.h"
#include "ui/DrawingFrame.h"
#include "results/GlobalUpDownTvsH.h"
#include "results/ModifyInc_UpDown.h"
#include "results/ResultsHorizDisplacement.h"
#include "results/ResultsTabulatedUp_Down.h"
#include "results/ResultsTabulated_Pullouts.h"
#include "results/ShowInc_UpDown.h"
#include "ui/RunModal.h"

namespace {

using namespace results_ids;

constexpr int kScalePlus = 1001, kScaleMinus = 1002;
constexpr int kSaveSettings = 1018;
constexpr int kTreq = 1007, kCriticalCircle = 1020;
constexpr int kRearDesign = 1053, kFrontDesign = 1004, kAdjustedFrontDesign = 1005;
constexpr int kRearActual = 1057, kFrontActual = 1011, kAdjustedFrontActual = 1019;
// kCmdAllCircles is bound to the same switch as kAllCircles, so either id flips
// m_showAllCriticalCircles.
constexpr int kAllTreq = 1012, kTmaxLocus = 1107, kAllCircles = 1108, kCmdAllCircles = 32874;
constexpr int kAllRears = 1055, kAllFronts = 1056, kAllAdjustedFronts = 1006;
constexpr int kTensionMap = 1010, kShowValues = 1093;
constexpr int kTabulated = 1115;
constexpr int kTmaxTo = 1094;
constexpr int kCmdPullouts = 32872;
constexpr int kDisplacement = 1276, kCmdDisplacement = 32871;
constexpr int kCmdSoilColors = 32843, kCmdReinfColors = 32844;
constexpr int kAboutTo = 1123;
// These controls are shown and hidden together by ShowLegend.
constexpr int kLegend[] = {1120, 1121, 1122, 1021, 1338};
constexpr int kFrontNote = 1339;

constexpr COLORREF kBackground = RGB(222, 222, 222);

bool Simplified() { return theApp.m_geometryMode == GEOMETRY_SIMPLIFIED; }

}  // namespace

// The four view values read here are the ones OnSaveSettings writes back, so the two lists must
// stay in step. The index set to 0 is provisional: OnInitDialog replaces it with the layer number
// less one.
CLargerFigure_UpDown::CLargerFigure_UpDown(CWnd* parent)
    : COmvikDialog(IDD, parent, Look{"Top \xE2\x80\x93 Down Results", "IDD_LARGE_FIGURE.htm", kBackground}) {
  const COmvikApp& a = theApp;
  m_viewScale = a.m_generalViewZoom;
  m_viewShiftY = a.m_generalViewShiftY;
  m_viewShiftX = a.m_generalViewShiftX;
  m_forceScale = a.m_tdForceDrawScale;
  m_layerIndex = 0;

  // The id is captured by value because the handler runs long after the loop variable is gone.
  for (int id : kResultsViewButtons) OnCommandId(id, [this, id] { OnViewButton(id); });
  // Writes the members back to the controls before repainting, so text in the layer edit that was
  // not taken over gives way to the current number.
  OnCommandId(kRefresh, [this] {
    UpdateData(FALSE);
    Redraw();
  });
  OnChangeId(kLayerEdit, [this] { OnLayerChanged(); });
  OnCommandId(kLayerPlus, [this] { OnLayerPlus(); });
  OnCommandId(kLayerMinus, [this] { OnLayerMinus(); });
  OnCommandId(kScalePlus, [this] { OnForceScale(true); });
  OnCommandId(kScaleMinus, [this] { OnForceScale(false); });
  OnCommandId(kSaveSettings, [this] { OnSaveSettings(); });
  OnCommandId(kTreq, [this] { OnToggle(m_showTreq); });
  OnCommandId(kCriticalCircle, [this] { OnToggle(m_showCriticalCircle); });
  OnCommandId(kRearDesign, [this] { OnToggle(m_showRearDesign); });
  OnCommandId(kFrontDesign, [this] { OnToggle(m_showFrontDesign); });
  OnCommandId(kAdjustedFrontDesign, [this] { OnToggle(m_showAdjustedFrontDesign); });
  OnCommandId(kRearActual, [this] { OnActualToggle(m_showRearActual, false); });
  OnCommandId(kFrontActual, [this] { OnActualToggle(m_showFrontActual, false); });
  OnCommandId(kAdjustedFrontActual, [this] { OnActualToggle(m_showAdjustedFrontActual, true); });
  OnCommandId(kAllTreq, [this] { OnToggle(m_showAllTreq); });
  OnCommandId(kTmaxLocus, [this] { OnToggle(m_showTmaxLocus); });
  OnCommandId(kAllCircles, [this] { OnToggle(m_showAllCriticalCircles); });
  OnCommandId(kCmdAllCircles, [this] { OnToggle(m_showAllCriticalCircles); });
  OnCommandId(kAllRears, [this] { OnToggle(m_showAllRears); });
  OnCommandId(kAllFronts, [this] { OnToggle(m_showAllFronts); });
  OnCommandId(kAllAdjustedFronts, [this] { OnToggle(m_showAllAdjustedFronts); });
  OnCommandId(kTensionMap, [this] { OnTensionMap(); });
  // The function is looked up when the command arrives, so one assigned to Tables() after
  // construction still takes effect. The test is needed because calling an empty std::function
  // throws.
  OnCommandId(kShowValues, [] {
    if (Tables().showIncrements) Tables().showIncrements();
  });
  // A braced list in a range-for must have elements of one type, hence the explicit int.
  for (int id : {kTabulated, int{kCmdTabulated}})
    OnCommandId(id, [] {
      if (Tables().resultsTabulated) Tables().resultsTabulated();
    });
  OnCommandId(kTmaxTo, [] {
    if (Tables().tmaxToChart) Tables().tmaxToChart();
  });
  for (int id : {kPullouts, kCmdPullouts})
    OnCommandId(id, [] {
      if (Tables().pullouts) Tables().pullouts();
    });
  for (int id : {kDisplacement, kCmdDisplacement})
    OnCommandId(id, [] {
      if (Tables().horizDisplacement) Tables().horizDisplacement();
    });
  OnCommandId(kCmdSoilColors, [this] { OnSoilColors(); });
  OnCommandId(kCmdReinfColors, [this] { OnReinfColors(); });
  OnCommandId(kAboutTo, [] { RunModal<CHelpAboutTo>(); });
}

// Text in the layer edit that is no integer makes UpdateData(TRUE) fail, and the layer handlers
// then return without changing anything.
void CLargerFigure_UpDown::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Text(dx, kLayerEdit, m_layerNumber);
  DDX_Text(dx, kMaxLayers, m_maxLayersText);
  DDX_Text(dx, kReadoutX, m_readoutX);
  DDX_Text(dx, kReadoutY, m_readoutY);
}

BOOL CLargerFigure_UpDown::OnInitDialog() {
  COmvikDialog::OnInitDialog();
  COmvikApp& a = theApp;
  ShowWindow(SW_SHOWMAXIMIZED);
  LoadResultsViewButtons(*this, m_viewButtons);

  m_units.SetMembersButUnitWeight(*this);

  // Limits the count to 0 to 100, so a project value of 120 reads "(Max. 100 layers)". The text
  // uses this count; DeriveResults below then replaces m_layerCount with the count it returns.
  m_layerCount = std::clamp(a.m_numReinfLayers, 0, 100);
  m_maxLayersText = "(Max. " + CString::Formatted("%d", m_layerCount) + " layers)";
  // Layer number 1 is index 0; number 0 gives index -1, which stands for no selected layer.
  m_layerIndex = m_layerNumber - 1;
  // Without reinforcement no layer is drawn or listed.
  DeriveResults();
  // The frame edges are fractions of the client area, so they hold for any window size;
  // RedrawFigure turns them into pixels.
  m_frameRight = 0.98;
  m_frameLeft = 0.02;
  m_frameBottom = 0.98;
  m_frameTop = 0.0;

  // This button belongs to the tension map and is brought up by OnTensionMap when the map is
  // switched on.
  if (CWnd* values = GetDlgItem(kShowValues)) values->ShowWindow(SW_HIDE);
  // The legend explains the three actual-strength displays, so it opens visible if at least one of
  // them is already on.
  ShowLegend(m_showRearActual == 1 || m_showFrontActual == 1 || m_showAdjustedFrontActual == 1);
  if (CWnd* note = GetDlgItem(kFrontNote)) note->ShowWindow(SW_HIDE);
  UpdateData(FALSE);
  return TRUE;
}

// The CPaintDC must be created even if nothing is drawn, because it validates the window; without
// it Windows would keep sending paint messages. The figure is scaled to the client size of the
// moment.
void CLargerFigure_UpDown::OnPaint() {
  CPaintDC dc(this);
  CRect client;
  GetClientRect(&client);
  PaintTopDownResultsFigure(dc, theApp, *this, client.Width(), client.Height());
}

// The Essentials note comes up before closing only while its project setting is "SHOW"; with other
// values the window closes at once.
void CLargerFigure_UpDown::OnOK() {
  if (theApp.m_infoBoxDisplay[INFO_BOX_ESSENTIALS] == "SHOW") RunModal<CHelpEssentials>();
  CDialog::OnOK();
}

// "Essential" carries the cancel command, and so do Escape and the close box: the note opens and
// the window stays.
void CLargerFigure_UpDown::OnCancel() { RunModal<CHelpEssentials>(); }

// Reads the edit directly instead of through UpdateData(TRUE), so half-typed text does not cause a
// failed exchange at each mouse movement. The layer index is left to the layer handlers.
void CLargerFigure_UpDown::ReadLayerQuietly() {
  int number = 0;
  if (ParseIntText(GetDlgItemTextStr(kLayerEdit), &number)) m_layerNumber = number;
}

// Turns the pointer position into slope coordinates. The transform is built anew at each movement
// from the current state and client size, so it does not go stale after a zoom or resize. With a
// length factor of 3.28 and English units, a world x of 10 reads "X = 32.80 ft.". In simplified
// geometry the read-outs keep their text.
void CLargerFigure_UpDown::OnMouseMove(UINT, CPoint pt) {
  ReadLayerQuietly();
  if (!Simplified()) {
    CRect client;
    GetClientRect(&client);
    const GeneralDomainTransform t = TopDownFigureTransform(theApp, *this, client.Width(), client.Height());
    const char* unit = m_isEnglish ? " ft." : " m.";
    if (t.Valid()) {
      m_readoutX = "X = " + CString::Formatted("%.2f", t.WorldX(pt.x) * m_lengthFactor) + unit;
      m_readoutY = "Y = " + CString::Formatted("%.2f", t.WorldY(pt.y) * m_lengthFactor) + unit;
    } else {
      m_readoutX = "X = N/A";
      m_readoutY = "Y = N/A";
    }
  }
  SetDlgItemText(kReadoutX, m_readoutX);
  SetDlgItemText(kReadoutY, m_readoutY);
}

// The exchange fills m_layerNumber, from which the index follows. After a failed exchange the
// layer drawn before stays selected.
void CLargerFigure_UpDown::OnLayerChanged() {
  if (!UpdateData(TRUE)) return;
  m_layerIndex = m_layerNumber - 1;
  Redraw();
}

// Stops at the last layer: with 12 layers, number 11 becomes 12 with index 11, and at 12 the
// button does nothing.
void CLargerFigure_UpDown::OnLayerPlus() {
  if (m_layerNumber >= m_layerCount) return;
  if (!UpdateData(TRUE)) return;
  ++m_layerNumber;
  m_layerIndex = m_layerNumber - 1;
  UpdateData(FALSE);
  Redraw();
}

// Goes down to 0, not 1, so that stepping below the first layer gives index -1 and clears the
// selection.
void CLargerFigure_UpDown::OnLayerMinus() {
  if (m_layerNumber <= 0) return;
  if (!UpdateData(TRUE)) return;
  --m_layerNumber;
  m_layerIndex = m_layerNumber - 1;
  UpdateData(FALSE);
  Redraw();
}

// Multiplying and dividing by the same 1.1 makes one step up and one step down cancel, apart from
// rounding. The new scale lasts beyond this window only through OnSaveSettings.
void CLargerFigure_UpDown::OnForceScale(bool larger) {
  m_forceScale = larger ? m_forceScale * 1.1 : m_forceScale / 1.1;
  Redraw();
}

void CLargerFigure_UpDown::OnSaveSettings() {
  COmvikApp& a = theApp;
  a.m_generalViewZoom = m_viewScale;
  a.m_generalViewShiftY = m_viewShiftY;
  a.m_generalViewShiftX = m_viewShiftX;
  a.m_tdForceDrawScale = m_forceScale;
}

// The reference lets one handler serve all the plain switches. Any value other than 1 counts as
// off and becomes 1. The switches are not part of DoDataExchange, so the members alone hold their
// state.
void CLargerFigure_UpDown::OnToggle(int& flag) {
  UpdateData(FALSE);
  flag = flag == 1 ? 0 : 1;
  Redraw();
}

// OnToggle has to run first, because the legend and the note are set from the flipped value.
void CLargerFigure_UpDown::OnActualToggle(int& flag, bool withNote) {
  OnToggle(flag);
  ShowLegend(flag == 1);
  if (withNote)
    if (CWnd* note = GetDlgItem(kFrontNote)) note->ShowWindow(flag == 1 ? SW_SHOW : SW_HIDE);
}

void CLargerFigure_UpDown::ShowLegend(bool show) {
  for (int id : kLegend)
    if (CWnd* w = GetDlgItem(id)) w->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

// Switching the map on opens the class bounds dialog before the redraw, so the picture is painted
// with the classes stored there. The dialog's outcome is not looked at: the map comes on even if
// it is cancelled. Switching off opens nothing.
void CLargerFigure_UpDown::OnTensionMap() {
  UpdateData(FALSE);
  m_showTensionMap = m_showTensionMap == 1 ? 0 : 1;
  if (m_showTensionMap == 1) {
    if (Tables().modifyIncrements) Tables().modifyIncrements(m_maxTmax);
    if (CWnd* values = GetDlgItem(kShowValues)) values->ShowWindow(SW_SHOW);
  } else if (CWnd* values = GetDlgItem(kShowValues)) {
    values->ShowWindow(SW_HIDE);
  }
  Redraw();
}

// Applies the button to the view values and ends without a repaint if that reports false. Fitting
// to the screen repaints only the top band and the figure area; the other buttons repaint the
// whole window.
void CLargerFigure_UpDown::OnViewButton(int id) {
  if (!ApplyResultsViewButton(theApp, id, Simplified(), m_viewScale, m_viewShiftX, m_viewShiftY)) return;
  if (id != FRAME_ID_FIT_SCREEN) {
    Redraw();
    return;
  }
  CRect client;
  GetClientRect(&client);
  // In a client area of 1000 by 800 the band runs from x 300 to 1000 and down to y 160. It reaches
  // the right edge, beyond x 980 where the area of RedrawFigure ends.
  const CRect band(static_cast<int>(0.3 * client.Width()), 0, client.Width(), static_cast<int>(0.2 * client.Height()));
  InvalidateRect(&band);
  RedrawFigure();
}

// The soil color dialog is not offered in simplified geometry, while the reinforcement colors
// below can be changed in either case.
void CLargerFigure_UpDown::OnSoilColors() {
  if (Simplified()) return;
  RunModal<CModifySoilColors>();
  RedrawFigure();
}

void CLargerFigure_UpDown::OnReinfColors() {
  RunModal<CModifyReinfColors>();
  RedrawFigure();
}

// std::copy does not check the target, so the member arrays must be at least as long as those of
// TopDownLayerMaxima. The largest Tmax is kept for OnTensionMap, which hands it to the bounds
// dialog.
void CLargerFigure_UpDown::DeriveResults() {
  const TopDownLayerMaxima m = DeriveTopDownResults(theApp);
  std::copy(std::begin(m.tmax), std::end(m.tmax), m_layerTmax);
  std::copy(std::begin(m.tmaxX), std::end(m.tmaxX), m_layerTmaxX);
  std::copy(std::begin(m.tmaxAngle), std::end(m.tmaxAngle), m_layerTmaxAngle);
  m_layerCount = m.layerCount;
  m_maxTmax = m.maxTmax;
}

void CLargerFigure_UpDown::Redraw() { Invalidate(); }

// Invalidates only the figure's part of the window, from the top edge down: for 1000 by 800 pixels
// that is x 20 to 980 and y 0 to 784.
void CLargerFigure_UpDown::RedrawFigure() {
  CRect client;
  GetClientRect(&client);
  const CRect area(static_cast<int>(m_frameLeft * client.Width()), 0, static_cast<int>(m_frameRight * client.Width()),
                   static_cast<int>(m_frameBottom * client.Height()));
  InvalidateRect(&area);
}

// The table is built on the first call and shared by all windows of this class. The reference
// returned is to the table itself, so assigning a function changes it for the rest of the program
// run.
CLargerFigure_UpDown::TableDialogs& CLargerFigure_UpDown::Tables() {
  static TableDialogs dialogs = [] {
    TableDialogs d;
    d.resultsTabulated = [] { RunModal<CResultsTabulatedUp_Down>(); };
    d.tmaxToChart = [] { RunModal<CGlobalUpDownTvsH>(); };
    d.pullouts = [] { RunModal<CResultsTabulated_Pullouts>(); };
    d.horizDisplacement = [] { RunModal<CResultsHorizDisplacement>(); };
    // Written out instead of using RunModal because the largest Tmax must be set between
    // construction and DoModal; the dialog's defaults are computed from it.
    d.modifyIncrements = [](double maxTmax) {
      CModifyInc_UpDown increments;
      increments.m_maxTmax = maxTmax;
      increments.DoModal();
    };
    d.showIncrements = [] { RunModal<CShowInc_UpDown>(); };
    return d;
  }();
  return dialogs;
}
