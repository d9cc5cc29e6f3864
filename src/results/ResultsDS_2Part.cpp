/*
 * Runs the window with the results of a two-part wedge analysis. OnInitDialog copies what the
 * picture needs from the application object into members; the handlers then change members, write
 * them to the controls and invalidate part of the window, and OnPaint draws from the members. The
 * choice of surface, m_selectedLayer, ties the parts together: texts, chart, pointer read-out,
 * sub-dialogs and re-run all follow it. Writing to the controls goes under a guard, since the
 * layer field reports its own changes. A confirmed re-run leaves its surface in m_rerunLayer and
 * closes the window.
 */
#include "results/ResultsDS_2Part.h"

#include <algorithm>
#include <cmath>

#include "App.h"
#include "CommonDialogs.h"
#include "app/AppConstants.h"
#include "app/NumericHelpers.h"
#include "app/OmvikApp.h"
#include "app/ProjectValuesSnapshot.h"
#include "messages/Policing.h"
#include "res/ControlIds.h"
#include "results/MidRunChange.h"
#include "results/ResultsDS_Slice_2Part.h"
#include "results/ResultsIds.h"
#include "results/ResultsTabulatedDS_2Part.h"
#include "results/SafetyMap.h"
#include "results/SpencerRun.h"
#include "results/TwoPartResultReader.h"
#include "results/TwoPartResultsDrawing.h"
#include "search/RerunDirectSlideComplex.h"
#include "search/RerunDirectSlideSimple.h"
#include "shell/HowPrintReport.h"
#include "ui/DrawingFrame.h"
#include "ui/PaintClient.h"
#include "ui/PictureCapture.h"
#include "ui/SlopeDrawing.h"
#include "rundialogs/DirectSlideCapture_KHY.h"
#include "rundialogs/RunDS_KHY.h"
#include "ui/RunModal.h"

namespace {

using namespace results_ids;

// Controls of dialog 747.
constexpr int kPlus = 1003, kMinus = 1008;
constexpr int kBearing = 1094, kBearingText = 1120, kToeWedges = 1122;
constexpr int kMapNote = 1121;
constexpr int kHideStatement = 1138;
constexpr int kKhy = 1163;
// Shows the factor of the chosen surface and is rewritten with every choice, while kRunMinFs holds
// the lowest factor of the whole run and is set once, in OnInitDialog.
constexpr int kMinFs = 1210;
constexpr int kToeFoundation = 1285;
constexpr int kRunMinFs = 1304;

// Commands of menu 595.
constexpr UINT kCmdFsDistribution = 32775;
constexpr UINT kCmdTavailable = 32777;
constexpr UINT kCmdSampleWedges = 32782;
constexpr UINT kCmdSafetyMap = 32784;

constexpr HCURSOR kCursorLayer = 591;
constexpr HCURSOR kCursorSoil = 592;

// The controls the safety map hides while it is shown; the run's minimum stays with the map, as
// the rotational window's does.
constexpr int kMapHidden[] = {kRerun,     kMoveU,   kMoveD,  kMoveL, kMoveR,  kFitScreen,
                              kScale, kGridlines, kZoomOut, kZoomIn, kMinFs, kMapNote};
// The controls a capture hides while it renders the picture.
constexpr int kCaptureHidden[] = {kGridlines, kToeFoundation, kRerun, kZoomOut, kZoomIn,
                                  kFitScreen, kMoveU,         kMoveD, kMoveL,   kMoveR};
// The statement on the implied bearing load.
constexpr int kStatement[] = {1125, 1126, 1127, 1128, 1129, 1130, 1135, 1136, 1137, kHideStatement};

constexpr const char* kToeWedgesShow = "Show 2-part wedges at toe elevation and respective normal stress distribution";
constexpr const char* kToeWedgesHide = "Hide 2-part wedges at toe elevation and respective normal stress distribution";
// A caption names what the next click does, so the "Show" text belongs to the hidden state and the
// "Hide" text to the visible one.
constexpr const char* kBearingShow = "Show: Implied bearing load and eccentricity";
constexpr const char* kBearingHide = "Hide:  Implied bearing load and eccentricity";

bool Simplified() { return theApp.m_geometryMode == GEOMETRY_SIMPLIFIED; }

// Shows the members in the controls without taking the layer field's change for the user's.
struct ShowingMembers {
  // Writing the layer field raises its change notice, and OnLayerNumberChange returns at once
  // while this flag is set. The guard must therefore live until the UpdateData call is over.
  explicit ShowingMembers(bool& flag) : m_flag(flag) { m_flag = true; }
  // The flag is cleared, not put back to its earlier value, so guards must not be nested: the
  // inner one would end the protection of the outer one. That is why several handlers close a
  // guard in a block of its own before they go on.
  ~ShowingMembers() { m_flag = false; }
  bool& m_flag;
};
bool g_showingMembers = false;

}  // namespace

CResultsDS_2Part::CResultsDS_2Part(CWnd* parent)
    : CResultsPictureDialog(IDD, parent,
                   Look{"Results of Translational Analysis (Direct Sliding)", "Results_Direct_Sliding_2Part_Wedge.htm",
                        RGB(222, 222, 222)}),
      m_isEnglish(0),
      m_lengthFactor(1.0),
      m_pressureFactor(1.0),
      m_forcePerLengthFactor(1.0),
      m_forceFactor(1.0),
      m_viewZoom(0),
      m_areaRightFraction(0.98),
      m_areaLeftFraction(0.02),
      m_areaBottomFraction(0.98),
      m_areaTopFraction(0.0),
      m_toeXFraction(0.45),
      m_toeYFraction(0.6),
      m_layerLength{},
      m_maxLayerLength(0),
      m_selectedLayer(-1),
      m_trialX1{}, m_trialX2{}, m_trialSegments{},
      m_layerTavailX1{}, m_layerTavailX2{}, m_layerTavailX3{}, m_layerTavailX4{},
      m_layerTavailT1{}, m_layerTavailT2{}, m_layerTavailT3{}, m_layerTavailT4{},
      m_showFsDistribution(0),
      m_minFsAlong(0),
      m_maxFsAlong(0),
      m_minFsPosition{},
      m_maxEffectiveStress(0),
      m_showEffectiveStress(0),
      m_showWaterPressure(0),
      m_showLineOfThrust(0),
      m_allOfTheAboveChecked(0),
      m_showSampleWedges(0),
      m_showSafetyMap(0),
      m_minFsLayer(-1),
      m_minFsPos(-1),
      m_trialFsTop(0),
      m_trialFsMin(0),
      m_safetyMapTop(1.0),
      m_clickX(0),
      m_clickY(0),
      m_mouseX(0),
      m_mouseY(0),
      m_gridXCopy{},
      m_gridYCopy{},
      m_slopeCopy{},
      m_rerunLayer(-1),
      m_bandTopFraction(0.02),
      m_bandHeightFraction(0.14),
      m_maxTavail(0.001),
      m_showSlices(0),
      m_showTavail(0),
      m_layerCount(0),
      m_eccentricity(0),
      m_hasEccentricity(false),
      m_khyComputed(0),
      m_foundationView(0),
      m_rerunCaption("R&eRun..."),
      m_layerEdit(0),
      m_showGridlines(0),
      m_showScale(0),
      m_showScaleCaption("Show Scale"),
      m_showBearing(0),
      m_showToeWedgeStress(0) {
  // A safety map of many wedges takes long to draw: the pointer read-out and uncovering the
  // window show the last picture again instead of drawing it anew.
  m_retainPicture = true;
  // The vertical shift comes before the horizontal one here and in OnOK, while
  // ApplyResultsViewButton and ResultsFrameFor take the horizontal one first.
  LoadSavedView(theApp, Simplified(), m_viewZoom, m_viewShiftY, m_viewShiftX);

  // The id is captured by value, so each button's handler keeps its own number after the loop has
  // moved on.
  for (int id : kResultsViewButtons) OnCommandId(id, [this, id] { OnViewButton(id); });
  OnCommandId(kGridlines, [this] { OnGridlines(); });
  OnCommandId(kScale, [this] { OnShowScale(); });
  OnCommandId(kRefresh, [this] { OnRefresh(); });
  OnCommandId(kToeFoundation, [this] { OnToeFoundationLevel(); });
  OnCommandId(kPlus, [this] { OnNextLayer(); });
  OnCommandId(kMinus, [this] { OnPreviousLayer(); });
  OnChangeId(kLayerEdit, [this] { OnLayerNumberChange(); });
  OnCommandId(kRerun, [this] { OnRerun(); });
  OnCommandId(kKhy, [this] { OnCaptureKhy(); });
  OnCommandId(kBearing, [this] { OnBearingLoad(); });
  OnCommandId(kToeWedges, [this] { OnToeWedges(); });
  OnCommandId(kHideStatement, [this] { OnHideStatement(); });

  OnCommandId(kCmdTabulated, [this] { OnTabulatedResults(); });
  // The condition that enables the menu item is tested again, so a command that arrives without it
  // does nothing. The chart needs a valid surface because its box is computed from the search
  // interval at index m_selectedLayer.
  OnCommandId(kCmdFsDistribution, [this] {
    if (ValidSurface()) OnFsDistribution();
  });
  OnCommandId(kCmdTavailable, [this] {
    if (SurfaceSelected()) OnShowTavailable();
  });
  OnCommandId(kCmdSpencerRun, [this] {
    if (QueryMenuCommand(kCmdSpencerRun).m_enabled) OnSpencerRun();
  });
  OnCommandId(kCmdSliceInformation, [this] {
    if (QueryMenuCommand(kCmdSliceInformation).m_enabled) OnSliceInformation();
  });
  OnCommandId(kCmdSampleWedges, [this] { OnToggle(m_showSampleWedges); });
  OnCommandId(kCmdSlices, [this] { OnToggle(m_showSlices); });
  OnCommandId(kCmdNormalStress, [this] { OnToggle(m_showEffectiveStress); });
  OnCommandId(kCmdWaterPressure, [this] {
    if (WaterPressureAvailable()) OnToggle(m_showWaterPressure);
  });
  OnCommandId(kCmdThrustLine, [this] { OnToggle(m_showLineOfThrust); });
  OnCommandId(kCmdAllOfTheAbove, [this] { OnAllDetails(); });
  OnCommandId(kCmdSafetyMap, [this] { OnDisplaySafetyMap(); });
  OnCommandId(kCmdCaptureScreen, [this] { OnCaptureScreen(); });
  OnCommandId(kCmdHowToPrint, [this] { OnHowToPrintReport(); });
  OnCommandId(kCmdCaptureSafetyMap, [this] {
    if (m_showSafetyMap != 0) OnCaptureSafetyMap();
  });
}

void CResultsDS_2Part::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Text(dx, kMinFs, m_minFsText);
  DDX_Text(dx, kReadoutX, m_readoutXText);
  DDX_Text(dx, kReadoutY, m_readoutYText);
  // This control is exchanged twice, here for its check mark and below for its caption, which
  // depends on the geometry mode.
  DDX_Check(dx, kToeFoundation, m_foundationView);
  DDX_Text(dx, kRerun, m_rerunCaption);
  DDX_Text(dx, kRunMinFs, m_runMinFsText);
  DDX_Check(dx, kGridlines, m_showGridlines);
  DDX_Text(dx, kToeFoundation, m_foundationViewCaption);
  DDX_Check(dx, kScale, m_showScale);
  DDX_Text(dx, kScale, m_showScaleCaption);
  DDX_Text(dx, kBearingText, m_bearingText);
  DDX_Text(dx, kLayerEdit, m_layerEdit);
  DDX_Text(dx, kMaxLayers, m_maxLayersText);
  DDX_Text(dx, kBearing, m_bearingButtonCaption);
  DDX_Text(dx, kToeWedges, m_toeWedgeButtonCaption);
}

// The layer count has to be known before the stress scale, the tensile resistance, the layer
// lengths and the run's minimum, which are all taken over that many layers. Captions and texts are
// only collected in members on the way; they reach the controls together with the
// UpdateData(FALSE) at the end.
BOOL CResultsDS_2Part::OnInitDialog() {
  // 2. Maximised window, picture buttons.
  CResultsPictureDialog::OnInitDialog();
  COmvikApp& a = theApp;
  const TwoPartResultReader reader(a);

  // 3. Units.
  m_isEnglish = m_units.english ? 1 : 0;
  m_lengthFactor = m_units.length;
  m_pressureFactor = m_units.pressure;
  m_forcePerLengthFactor = m_units.lineLoad;
  m_forceFactor = m_units.force;

  // 4 and 5. Layers, button captions, the stress scale.
  m_maxLayersText = "(Max. " + CString::Formatted("%d", a.m_numReinfLayers) + " layers)";
  m_bearingButtonCaption = kBearingShow;
  m_foundationViewCaption = Simplified() ? "Foundation" : "Toe Elevation";
  m_layerCount = reader.LayerCount();
  m_khyComputed = 0;
  // 6. The stress scale.
  m_maxEffectiveStress = reader.MaxEffectiveStress(m_layerCount);

  // 7 to 9. The implied bearing load of the wedge at toe elevation.
  const BearingLoad bearing = reader.ToeWedgeBearingLoad();
  m_hasEccentricity = bearing.hasEccentricity;
  // Signed from the centre line, positive to the right. With metric units and a length factor of
  // 1, a value of -0.3 is shown as "e = -0.30 m." followed by "(to left of CL)"; zero counts as
  // right.
  m_eccentricity = bearing.eccentricity;
  if (CWnd* w = GetDlgItem(kToeWedges)) w->ShowWindow(SW_HIDE);
  m_toeWedgeButtonCaption = kToeWedgesShow;
  CString text = "Bearing load = (resultant of normal stress distribution \nover B \xE2\x80\x93 see vector drawn on base) = " +
                 CString::Formatted("%.2f", bearing.load * m_forcePerLengthFactor) +
                 (m_isEnglish ? " [lb/ft]" : " [kN/m]");
  // Without a load there is no centre of it: the eccentricity is not available.
  if (m_hasEccentricity)
    text += "\ne = " + CString::Formatted("%.2f", m_eccentricity * m_lengthFactor) + (m_isEnglish ? " ft. " : " m. ") +
            (m_eccentricity >= 0 ? " (to right of CL)." : " (to left of CL).");
  else
    text += "\ne = N/A";
  text += "\nFs-sliding = " + CString::Formatted("%.2f", a.m_toeWedgeFs);
  // B is the distance between the two ends of the toe wedge, converted only for display: ends at 2
  // and 7 with a length factor of 1 give 5.00.
  text += "\nWidth of \"footing,\" B = " + CString::Formatted("%.2f", (a.m_toeWedgeX2 - a.m_toeWedgeX1) * m_lengthFactor) +
          (m_isEnglish ? " ft." : " m.");
  text += "\nInclination of interslice force, theta=delta = " + CString::Formatted("%.1f", a.m_toeWedgeTheta) +
          "\xC2\xB0";
  m_bearingText = text;
  m_showBearing = 0;
  if (CWnd* w = GetDlgItem(kBearingText)) w->ShowWindow(SW_HIDE);
  ShowStatement(false);

  // 10. The slope as drawn.
  const double slope[9] = {a.m_slopeHeight,      a.m_slopeAngle,       a.m_crestWidthA,
                           a.m_crestWidthB,      a.m_backslopeAngle,   a.m_surchargeLoad[0],
                           a.m_surchargeLoad[1], a.m_surchargeLoad[2], a.m_toeSlopeAngle};
  // The positions are fixed: 0 height, 1 slope angle, 2 and 3 crest widths, 4 backslope, 5 to 7
  // surcharges, 8 toe slope. FrameFor and RefreshOutlines pick entries by number, so a change of
  // order here has to be made there too.
  std::copy(slope, slope + 9, m_slopeCopy);
  // Stays -1 unless OnRerun is confirmed, which is how a plain closing differs from a re-run.
  m_rerunLayer = -1;

  // 11. The available tensile resistance.
  m_maxTavail =
      CopyAvailableTension(a, m_layerCount, {m_layerTavailX1, m_layerTavailX2, m_layerTavailX3, m_layerTavailX4},
                           {m_layerTavailT1, m_layerTavailT2, m_layerTavailT3, m_layerTavailT4});

  // 12. Fractions.
  m_areaRightFraction = 0.98;
  m_areaLeftFraction = 0.02;
  m_areaBottomFraction = 0.98;
  m_areaTopFraction = 0.0;
  m_toeXFraction = 0.45;
  m_toeYFraction = 0.6;
  m_bandTopFraction = 0.02;
  m_bandHeightFraction = 0.14;

  // 13. Layer lengths; no surface to re-run yet.
  m_maxLayerLength = 0.0;
  for (int i = 0; i < m_layerCount; ++i) {
    // The lengths are copied because picking a layer under the pointer works on this array; the
    // longest one goes into the zone outlines. Without layers the maximum stays 0.
    m_layerLength[i] = a.m_reinfLength[i];
    m_maxLayerLength = std::max(m_maxLayerLength, m_layerLength[i]);
  }
  if (CWnd* w = GetDlgItem(kRerun)) w->EnableWindow(FALSE);

  // 14 and 15. The lowest factor of safety of the run.
  const TwoPartRunMinimum minimum = reader.RunMinimum(m_layerCount);
  m_minFsAlong = minimum.minFsAlong;
  m_maxFsAlong = minimum.maxFsAlong;
  m_minFsLayer = minimum.minFsLayer;
  m_minFsPos = minimum.minFsPos;
  std::copy(std::begin(minimum.minFsPosition), std::end(minimum.minFsPosition), m_minFsPosition);
  // Values from FS_NO_RESULT upward are markers and not factors of safety, so they are never
  // printed as numbers. The same comparison is used for the single surfaces.
  m_runMinFsText = m_minFsAlong < FS_NO_RESULT
                       ? "Fs minimum found in this run = " + CString::Formatted("%.2f", m_minFsAlong)
                       : CString("Fs minimum found in this run = No convergence");

  // 16. Search intervals.
  for (int k = 0; k <= 100; ++k) {
    // The tables run from 0 to 100 and are indexed by layer or by DS_FOUNDATION. The interval ends
    // come from the table of the current geometry mode, the number of segments from one table for
    // both.
    m_trialX1[k] = Simplified() ? a.m_dsTrialX1[k] : a.m_dsTrialX1General[k];
    m_trialX2[k] = Simplified() ? a.m_dsTrialX2[k] : a.m_dsTrialX2General[k];
    m_trialSegments[k] = a.m_dsTrialSegments[k];
  }

  // 17. Trial Fs range and the safety map's working copy.
  m_trialFsTop = reader.TrialFsTop();
  m_trialFsMin = reader.TrialFsMin();
  m_safetyMapTop = m_trialFsTop;

  // 18 to 20. The map's working copy and settings, the grid copies, the scale check box.
  OpenResultsPicture(*this, a, TwoPartResultReader::RefillSafetyMapCopy, m_trialFsMin, true, m_gridXCopy, m_gridYCopy,
                     m_showScaleCaption);

  // 21 and 22. Kh_y only with seismicity; the members into the controls.
  if (CWnd* w = GetDlgItem(kKhy)) w->ShowWindow(a.m_seismicChoice == SEISMIC_NO ? SW_HIDE : SW_SHOW);
  if (CWnd* w = GetDlgItem(kNotConverged)) w->ShowWindow(SW_HIDE);
  // Without the guard, filling the layer field would count as typing and run OnLayerNumberChange
  // while the window is still being set up.
  ShowingMembers showing(g_showingMembers);
  UpdateData(FALSE);
  return TRUE;
}

void CResultsDS_2Part::OnPaint() {
  // The drawing object lives for one paint and reads the dialog's members at that moment. Handlers
  // therefore need only change members and invalidate the region concerned.
  PaintClient(*this, [this](CDC& dc, int w, int h) {
    TwoPartResultsDrawing picture(dc, theApp, *this, w, h);
    Simplified() ? picture.PaintSimplified() : picture.PaintGeneral();
  });
}

// Gives the mapping from metres to pixels for the present zoom and shifts: a point x along the
// slope lies at xt + s * x. The chart box and the pointer code use this mapping too, so they must
// be given the size of the window they refer to.
ResultsFrame CResultsDS_2Part::FrameFor(int width, int height) const {
  const ResultsLayout layout{m_areaLeftFraction, m_areaRightFraction, m_areaTopFraction,
                             m_areaBottomFraction, m_toeXFraction,      m_toeYFraction};
  return ResultsFrameFor(theApp, m_slopeCopy[0], m_viewZoom, m_viewShiftX, m_viewShiftY, layout, width, height);
}

double CResultsDS_2Part::InterpolateGroundElevation(double x) const {
  // The leading :: reaches the free function. Without it the name would be found in this class
  // first, where the function takes x alone.
  return ::InterpolateGroundElevation(theApp, x);
}

// ---------------------------------------------------------------------------------------------
// Drawing controls

void CResultsDS_2Part::RepaintAll() { Invalidate(TRUE); }

// Invalidates only the drawing area, using the recorded client size. With the fractions set in
// OnInitDialog, a client of 1000 by 800 pixels gives 20 to 980 across and 0 to 784 down.
void CResultsDS_2Part::RepaintArea() {
  const double w = m_clientWidth, h = m_clientHeight;
  const CRect area(ToPixel(m_areaLeftFraction * w), ToPixel(m_areaTopFraction * h), ToPixel(m_areaRightFraction * w),
                   ToPixel(m_areaBottomFraction * h));
  InvalidateRect(&area, TRUE);
}

void CResultsDS_2Part::RepaintBand() {
  const double h = m_clientHeight;
  // The Fs distribution chart stands lowered below the controls at the top, its names under it.
  const int drop = FsChartDrop(m_clientWidth, h);
  // At a client height of 800 the band starts at about 8 pixels and ends at about 168 (0.02 + 0.14
  // + 0.05 of the height), plus the drop of the chart.
  int bottom = ToPixel((m_bandTopFraction + m_bandHeightFraction + 0.05) * h + drop);
  // The chart box is known only for a valid surface, since it is indexed by m_selectedLayer. It is
  // given without the drop, which is why the drop is added; the 2 pixels are a margin below it.
  if (ValidSurface()) bottom = std::max(bottom, static_cast<int>(FsChartBox(m_clientWidth, h).bottom) + drop + 2);
  const CRect band(0, ToPixel((m_bandTopFraction - 0.01) * h), m_clientWidth, bottom);
  InvalidateRect(&band, TRUE);
}

void CResultsDS_2Part::OnViewButton(int id) {
  if (!ApplyResultsViewButton(theApp, id, Simplified(), m_viewZoom, m_viewShiftX, m_viewShiftY)) return;
  // Moving up or down leaves the band as it is: the chart's height depends on the window alone,
  // while its ends follow the scale and the horizontal shift.
  if (id != kMoveU && id != kMoveD) RepaintBand();
  RepaintArea();
}

void CResultsDS_2Part::OnGridlines() {
  m_showGridlines = m_showGridlines == 0 ? 1 : 0;
  RepaintArea();
}

void CResultsDS_2Part::OnShowScale() {
  if (m_showScale != 0) {
    m_showScale = 0;
    m_showScaleCaption = "Show Scale";
  } else {
    m_showScale = 1;
    m_showScaleCaption = "Hide Scale";
  }
  ShowingMembers showing(g_showingMembers);
  UpdateData(FALSE);
  RepaintArea();
}

void CResultsDS_2Part::OnRefresh() {
  {
    // The members win over the controls here, so an unfinished entry in the layer field is
    // replaced by the number in force.
    ShowingMembers showing(g_showingMembers);
    UpdateData(FALSE);
  }
  RepaintAll();
}

// A surface is either a layer, counted from 0, or the foundation. With 5 layers, 0 to 4 and
// DS_FOUNDATION are valid; -1 (no layer) and -10 (foundation view switched off) are not. Code that
// indexes the per-surface tables relies on this test.
bool CResultsDS_2Part::ValidSurface() const {
  return (m_selectedLayer >= 0 && m_selectedLayer < m_layerCount) || m_selectedLayer == DS_FOUNDATION;
}

void CResultsDS_2Part::OnToeFoundationLevel() {
  const COmvikApp& a = theApp;
  // The foundation is chosen first and given up again in the closing branch below if this click
  // switched the view off.
  m_selectedLayer = DS_FOUNDATION;
  // The state is flipped in the member and not read from the check box; the UpdateData(FALSE)
  // further down then makes the check mark agree with it.
  if (m_foundationView == 1) {
    m_foundationView = 0;
    m_showFsDistribution = 0;
  } else {
    m_foundationView = 1;
  }
  // Zero in the field means that no layer is chosen, which fits the foundation as the selected
  // surface.
  m_layerEdit = 0;
  if (CWnd* w = GetDlgItem(kNotConverged))
    w->ShowWindow(TwoPartResultReader::NotConverged(a.m_dsLayerIterations[DS_FOUNDATION]) ? SW_SHOW : SW_HIDE);
  const double w = m_clientWidth, h = m_clientHeight;
  const CRect mark(ToPixel(0.05 * w), ToPixel(0.12 * h), ToPixel(0.12 * w), ToPixel(0.23 * h));
  InvalidateRect(&mark, TRUE);

  if (m_foundationView == 1) {
    // The first layer counts as lying on the foundation when its elevation is below 0.001 and
    // reinforcement is in use. OnRerun applies the same test, so the caption on the button and
    // what the button does stay in step.
    const bool onFoundation = a.m_reinfElevation[0] < 0.001 && a.m_reinforcementChoice != REINF_NONE;
    if (onFoundation)
      m_rerunCaption = Simplified() ? "R&e Run for\nFoundation\nsame as Layer #1" : "R&e Run along\ninterface with\nfoundation";
    else
      m_rerunCaption = Simplified() ? "R&e Run for\nFoundation and\nReinforcement Interface" : "R&e Run at\nToe elevation";
    if (CWnd* b = GetDlgItem(kRerun)) b->EnableWindow(TRUE);
    const double fs = a.m_dsLayerFs[DS_FOUNDATION];
    if (fs < FS_NO_RESULT)
      m_minFsText = (Simplified() ? "Minimum Fs (foundation interface) = " : "Minimum Fs (@ toe elevation) = ") +
                    CString::Formatted("%.2f", fs);
    else
      m_minFsText = Simplified() ? "Minimum Fs (foundation interface) = No convergence"
                                 : "Minimum Fs (@ toe elevation) = No convergence";
  } else {
    m_rerunCaption = "R&eRun...";
    if (CWnd* b = GetDlgItem(kRerun)) b->EnableWindow(FALSE);
    // Any value that is neither a layer nor DS_FOUNDATION would do; ValidSurface then refuses the
    // chart, the re-run and the slice commands.
    m_selectedLayer = -10;
    m_minFsText = " ";
    m_showFsDistribution = 0;
  }
  {
    // The field is set to 0 here. Taken for typing, that would make OnLayerNumberChange replace
    // the foundation by layer index -1.
    ShowingMembers showing(g_showingMembers);
    UpdateData(FALSE);
  }
  RepaintBand();
  RepaintArea();
}

// Derives the factor text, the re-run button and its caption from m_selectedLayer, which the
// caller must have set. The texts stay in members, so the caller also has to write them to the
// controls afterwards.
void CResultsDS_2Part::ShowLayerChoice() {
  const COmvikApp& a = theApp;
  const int i = m_selectedLayer;
  const CString number = CString::Formatted("%d", i + 1);
  // The range is tested first because the branches after it use i as an index into the factor
  // table.
  if (i < 0 || i >= m_layerCount) {
    m_minFsText = " ";
  } else if (a.m_dsLayerFs[i] == FS_NOT_ANALYSED) {
    // "Not analysed" has a marker of its own and is tested before the comparison with
    // FS_NO_RESULT; otherwise it would appear as a factor or as a failed convergence.
    m_minFsText = "Fs for Layer #" + number + " was not calculated.";
  } else if (a.m_dsLayerFs[i] < FS_NO_RESULT) {
    m_minFsText = "Minimum Fs (reinf. layer #" + number + ") = " + CString::Formatted("%.2f", a.m_dsLayerFs[i]);
  } else {
    m_minFsText = "Minimum Fs (reinf. layer #" + number + ") = No convergence";
  }
  const bool layer = i >= 0 && i < m_layerCount;
  if (CWnd* b = GetDlgItem(kRerun)) b->EnableWindow(layer ? TRUE : FALSE);
  if (layer) {
    m_rerunCaption = "R&e Run for\nReinforcement\nLayer #" + number;
  } else {
    m_rerunCaption = "R&e Run...";
    // Without a layer there is no search interval to draw the chart over, so it is switched off as
    // well.
    m_showFsDistribution = 0;
  }
  RepaintAll();
}

void CResultsDS_2Part::OnNextLayer() {
  if (m_layerEdit < m_layerCount) {
    {
      ShowingMembers showing(g_showingMembers);
      // Reads the field again, so the step starts from the number that is on the screen.
      UpdateData(TRUE);
    }
    // The limits matter because the number just read may differ from the one tested above. With 5
    // layers, a 5 read here stays 5 instead of becoming 6.
    m_layerEdit = std::clamp(m_layerEdit + 1, 0, m_layerCount);
    // The field counts from 1 and the index from 0: field 3 selects index 2, and field 0 gives -1,
    // no layer.
    m_selectedLayer = m_layerEdit - 1;
    ShowLayerChoice();
  }
  // Runs at the last layer too, so the field then shows the number in force again.
  ShowingMembers showing(g_showingMembers);
  UpdateData(FALSE);
}

void CResultsDS_2Part::OnPreviousLayer() {
  if (m_layerEdit > 0) {
    {
      ShowingMembers showing(g_showingMembers);
      UpdateData(TRUE);
    }
    // Stepping down from 1 ends at 0, which selects index -1 and so clears the choice; below that
    // nothing changes.
    m_layerEdit = std::clamp(m_layerEdit - 1, 0, m_layerCount);
    m_selectedLayer = m_layerEdit - 1;
    ShowLayerChoice();
  }
  ShowingMembers showing(g_showingMembers);
  UpdateData(FALSE);
}

void CResultsDS_2Part::OnLayerNumberChange() {
  if (g_showingMembers) return;  // the dialog's own writing into the field
  int typed = m_layerEdit;
  {
    ShowingMembers showing(g_showingMembers);
    if (!UpdateData(TRUE)) return;  // not a whole number: the members keep their values
    typed = m_layerEdit;
  }
  // A number outside the layers would select no surface, or a table entry that is none: it is
  // taken as the nearest layer number, as "+" and "-" would leave it.
  m_layerEdit = std::clamp(typed, 0, m_layerCount);
  m_selectedLayer = m_layerEdit - 1;
  ShowLayerChoice();
  ShowingMembers showing(g_showingMembers);
  // The field is rewritten only if the number had to be corrected. With 9 layers, typing 12 first
  // selects layer 1 and then, at the second digit, is set to 9.
  if (m_layerEdit != typed) {
    UpdateData(FALSE);
  } else {
    // The two dependent texts are written singly, which leaves the field and its caret alone while
    // the user is typing.
    SetDlgItemText(kMinFs, m_minFsText);
    SetDlgItemText(kRerun, m_rerunCaption);
  }
}

// ---------------------------------------------------------------------------------------------
// Pointer

int CResultsDS_2Part::FsChartDrop(double width, double height) const {
  // A drop that keeps the chart clear of the controls, and of the resistance box when that is
  // shown, is tried first. A negative answer means that none was found, and the fixed placement
  // below the controls is used instead.
  if (ValidSurface()) {
    std::vector<CRect> boxes;
    if (m_showTavail == 1 && m_selectedLayer >= 0 && m_selectedLayer < std::min(m_layerCount, 100))
      boxes.push_back(TavailBoxRect());
    const int clear = ChartDropClearOfControls(*this, FsChartBox(width, height), boxes);
    if (clear >= 0) return clear;
  }
  // The last argument is the top of the chart before any drop, the same expression as in
  // FsChartBox; the two must be changed together.
  return ChartDropBelowControls(*this, {1009, IDOK, 1304, 1210}, 0.01 * height + 30);
}

CRect CResultsDS_2Part::TavailBoxRect() const { return CRect(350, 75, 650, 175); }

// Gives the chart's box before the drop; m_selectedLayer must be a valid surface. With height 800,
// xt = 450, s = 20 and an interval from -2 to 6, the ends lie at 410 and 570, so the box runs from
// 390 to 580 across and from 38 to 166 down.
CRect CResultsDS_2Part::FsChartBox(double width, double height) const {
  const ResultsFrame f = FrameFor(ToPixel(width), ToPixel(height));
  const int L = m_selectedLayer;
  const double x1 = f.xt + f.s * m_trialX1[L], x2 = f.xt + f.s * m_trialX2[L];
  // "3.0" and "Fs" left of the axis, "x1" and "x2" a line high under the chart's ends.
  constexpr double kLabelWidth = 20, kLabelHeight = 16;
  return CRect(ToPixel(std::min(x1, x2) - kLabelWidth), ToPixel(0.01 * height + 30),
               ToPixel(std::max(x1, x2) + kLabelWidth / 2), ToPixel(0.15 * height + 30 + kLabelHeight));
}

// Finds the trial position nearest to the pointer and its factor. False means that the pointer is
// not on the chart, and OnMouseMove then shows the ordinary read-out.
bool CResultsDS_2Part::FsReadout(CPoint pt, CString& text) const {
  if (m_showFsDistribution != 1 || !SurfaceSelected()) return false;
  const COmvikApp& a = theApp;
  CRect client;
  GetClientRect(&client);
  // The limit moves down with the chart, so the read-out covers the chart where it is drawn and
  // not where it would stand without the drop.
  if (pt.y >= 160 + FsChartDrop(client.Width(), client.Height())) return false;
  const ResultsFrame f = FrameFor(client.Width(), client.Height());
  if (!f.Usable()) return false;
  const int L = m_selectedLayer;
  const int n = TwoPartResultReader(a).TrialSegments(L);
  const int left = ToPixel(f.xt + f.s * m_trialX1[L]);
  const int right = ToPixel(f.xt + f.s * m_trialX2[L]);
  // Pixels between neighbouring trial positions. With no segments it is 0, and the test before the
  // division below relies on that.
  const double d = n > 0 ? f.s * (m_trialX2[L] - m_trialX1[L]) / n : 0.0;
  const int px = pt.x;
  if (!(left <= px && px <= right)) return false;
  int k = 0;
  // The first and last positions own half a segment each, the inner ones a whole segment centred
  // on them. With left 400, right 500 and 5 segments, d is 20: 400 to 409 gives 0, 430 gives (30 +
  // 10) / 20 = 2, and 491 to 500 gives 5.
  if (left <= px && px < ToPixel(left + d / 2)) {
    k = 0;
  } else if (ToPixel(right - d / 2) < px && px <= right) {
    k = n;
  } else if (d != 0.0) {
    k = std::clamp(ToPixel((px - left + d / 2) / d), 0, 49);
  }
  const double fs = a.m_dsLayerFsAlong[L][std::clamp(k, 0, 50)];
  // Values from FS_NOT_FEASIBLE upward mark a position where no wedge can form, so words are shown
  // in place of a number.
  text = fs >= FS_NOT_FEASIBLE ? CString("Two part wedge is not feasible") : "Fs = " + CString::Formatted("%.2f", fs);
  return true;
}

void CResultsDS_2Part::OnMouseMove(UINT, CPoint pt) {
  CString fsText;
  if (FsReadout(pt, fsText)) {
    // The factor takes the first read-out field and the second is emptied, or an old coordinate
    // would stay beside it.
    m_readoutXText = fsText;
    m_readoutYText.Empty();
  } else {
    CRect client;
    GetClientRect(&client);
    ResultsPointerReadout(theApp, FrameFor(client.Width(), client.Height()), pt, m_lengthFactor, m_isEnglish != 0,
                          m_readoutXText, m_readoutYText);
  }
  // Only the read-out changes: a layer number being typed is not read at every movement.
  SetDlgItemText(kReadoutX, m_readoutXText);
  SetDlgItemText(kReadoutY, m_readoutYText);

  // The outlines are held in pixels and go stale with every zoom or shift, so they are rebuilt
  // before SoilAt searches them.
  if (Simplified()) RefreshOutlines();
  if (SoilAt(pt) >= 0) SetCursor(kCursorSoil);
  // Tested after the soil so that the layer's cursor wins where both are hit. OnRButtonUp gives
  // the layer the same precedence.
  if (LayerAt(pt) >= 0) SetCursor(kCursorLayer);
}

void CResultsDS_2Part::RefreshOutlines() {
  // Uses the slope as copied when the window opened; the surcharges at 5 to 7 have no part in the
  // outlines.
  const ZoneSlope slope{m_slopeCopy[0], m_slopeCopy[1], m_slopeCopy[2],   m_slopeCopy[3],
                        m_slopeCopy[4], m_slopeCopy[8], m_maxLayerLength};
  BuildZoneOutlines(ClientFrame(), slope, m_zoneOutline);
}

int CResultsDS_2Part::LayerAt(CPoint pt) const { return PickLayer(pt, m_layerCount, m_layerLength); }

int CResultsDS_2Part::SoilAt(CPoint pt) {
  return PickSoil(pt, m_zoneOutline, m_gridXCopy, m_gridYCopy, m_mouseX, m_mouseY);
}

void CResultsDS_2Part::OnRButtonUp(UINT, CPoint pt) {
  COmvikApp& a = theApp;
  m_clickX = pt.x;
  m_clickY = pt.y;
  // Counted anew before the pick, because LayerAt searches only that many layers.
  m_layerCount = TwoPartResultReader(a).LayerCount();
  const int layer = LayerAt(pt);
  // At most one of the two is a hit: once a layer is found, the soil is passed as -1.
  const int soil = layer >= 0 ? -1 : SoilAt(pt);
  ChangeOnClick(MIDRUN_CALLER_TWO_PART, layer, soil, m_lengthFactor, m_layerLength);
}

// ---------------------------------------------------------------------------------------------
// Buttons

void CResultsDS_2Part::OnOK() {
  // The view is stored on this way out only. OnRerun closes through CDialog::OnOK and so does not
  // pass here.
  StoreSavedView(theApp, Simplified(), m_viewZoom, m_viewShiftY, m_viewShiftX);
  CDialog::OnOK();
}

void CResultsDS_2Part::OnRerun() {
  COmvikApp& a = theApp;
  if (!ValidSurface()) return;
  // Set before the re-run dialog opens, and it stays set if that dialog is cancelled.
  a.m_translationalMode = TRANS_MODE_TWO_PART;
  // The foundation coincides with the first layer here. In simplified geometry the message ends
  // the command, since the caption already refers the user to layer #1; in general geometry the
  // message is shown and the re-run goes on.
  if (a.m_reinfElevation[0] < 0.001 && m_selectedLayer == DS_FOUNDATION && a.m_reinforcementChoice != REINF_NONE) {
    if (Simplified()) {
      CPolicing box;
      box.SetError2627();
      box.DoModal();
      return;
    }
    CPolicing_2Lines box;
    box.SetError2629();
    box.DoModal();
  }
  INT_PTR answer = IDCANCEL;
  if (Simplified()) {
    CRerunDirectSlideSimple rerun;
    rerun.m_rerunLayer = m_selectedLayer;
    answer = rerun.DoModal();
  } else {
    CRerunDirectSlideComplex rerun;
    rerun.m_rerunLayer = m_selectedLayer;
    answer = rerun.DoModal();
  }
  // Cancelling keeps this window open with its results and leaves m_rerunLayer unchanged.
  if (answer != IDOK) return;
  m_rerunLayer = m_selectedLayer;
  CDialog::OnOK();
}

void CResultsDS_2Part::OnCaptureKhy() {
  const KhyDialogs& khy = Khy();
  // The search runs at most once successfully for each opening of the window, as OnInitDialog
  // resets the flag. Later clicks go straight to the capture.
  if (m_khyComputed == 0) {
    // A search that was cancelled or has no coefficients leaves nothing to show.
    if (!khy.runKhy || !khy.runKhy()) return;
    m_khyComputed = 1;
  }
  if (khy.captureKhy) khy.captureKhy();
}

void CResultsDS_2Part::ShowStatement(bool show) {
  for (int id : kStatement)
    if (CWnd* w = GetDlgItem(id)) w->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void CResultsDS_2Part::OnBearingLoad() {
  const bool show = m_showBearing != 1;
  m_showBearing = show ? 1 : 0;
  m_bearingButtonCaption = show ? kBearingHide : kBearingShow;
  if (CWnd* w = GetDlgItem(kBearingText)) w->ShowWindow(show ? SW_SHOW : SW_HIDE);
  if (CWnd* w = GetDlgItem(kToeWedges)) w->ShowWindow(show ? SW_SHOW : SW_HIDE);
  // The button for the toe wedges disappears together with the text, so their stress picture is
  // switched off too; otherwise the user would have no control left to remove it.
  if (!show) {
    m_showToeWedgeStress = 0;
    m_toeWedgeButtonCaption = kToeWedgesShow;
  }
  ShowStatement(show);
  {
    ShowingMembers showing(g_showingMembers);
    UpdateData(FALSE);
  }
  RepaintAll();
}

void CResultsDS_2Part::OnToeWedges() {
  if (m_showToeWedgeStress != 0) {
    m_showToeWedgeStress = 0;
    m_toeWedgeButtonCaption = kToeWedgesShow;
  } else {
    m_showToeWedgeStress = 1;
    m_toeWedgeButtonCaption = kToeWedgesHide;
  }
  {
    ShowingMembers showing(g_showingMembers);
    UpdateData(FALSE);
  }
  RepaintAll();
}

// m_showBearing stays as it is, so the next click on the bearing button hides the remaining text
// and does not bring the statement back.
void CResultsDS_2Part::OnHideStatement() { ShowStatement(false); }

// ---------------------------------------------------------------------------------------------
// Menu commands

bool CResultsDS_2Part::WaterPressureAvailable() const { return WaterPressureShown(theApp); }

// Sets the enabled state and check mark of a menu item from the same flags that the picture is
// drawn from; the items handled by shared code go through the default branch.
void CResultsDS_2Part::UpdateMenuCommand(CCmdUI* ui) const {
  const COmvikApp& a = theApp;
  switch (ui->m_nID) {
    case kCmdTabulated: ui->Enable(TRUE); break;
    case kCmdFsDistribution:
      ui->Enable(ValidSurface());
      ui->SetCheck(m_showFsDistribution);
      break;
    case kCmdTavailable:
      ui->Enable(SurfaceSelected());
      ui->SetCheck(m_showTavail);
      break;
    case kCmdSpencerRun:
    case kCmdSliceInformation:
      // Only a surface whose critical wedge was solved has a layout to show.
      ui->Enable(ValidSurface() && TwoPartResultReader(a).HasWedge(m_selectedLayer));
      break;
    case kCmdSampleWedges: ui->Enable(TRUE); ui->SetCheck(m_showSampleWedges); break;
    default:
      UpdateWedgeMenuItem(ui, a, kCmdSafetyMap,
                          {m_showSlices, m_showEffectiveStress, m_showWaterPressure, m_showLineOfThrust, m_showSafetyMap});
      break;
  }
}

void CResultsDS_2Part::OnTabulatedResults() {
  CResultsTabulatedDS_2Part table;
  table.DoModal();
}

void CResultsDS_2Part::OnFsDistribution() {
  {
    ShowingMembers showing(g_showingMembers);
    UpdateData(TRUE);
  }
  m_showFsDistribution = m_showFsDistribution == 1 ? 0 : 1;
  RepaintBand();
}

void CResultsDS_2Part::OnShowTavailable() {
  {
    ShowingMembers showing(g_showingMembers);
    UpdateData(TRUE);
  }
  m_showTavail = m_showTavail == 1 ? 0 : 1;
  // Showing the resistance box can also move the chart, because FsChartDrop keeps the two apart.
  // The box has a fixed place in pixels, down to 175, which may reach below the band in a low
  // window, so the drawing area is repainted as well.
  RepaintBand();
  RepaintArea();
}

void CResultsDS_2Part::OnSpencerRun() {
  CSpencerRun report;
  report.m_layer = m_selectedLayer;
  report.DoModal();
}

void CResultsDS_2Part::OnSliceInformation() {
  CResultsDS_Slice_2Part slices;
  slices.m_layer = m_selectedLayer;
  slices.DoModal();
}

void CResultsDS_2Part::OnToggle(int& flag) {
  // Any value other than 1 becomes 1, so the flag holds only 0 or 1 after a click.
  flag = flag == 1 ? 0 : 1;
  RepaintArea();
}

void CResultsDS_2Part::OnAllDetails() {
  ToggleAllDetails(theApp, {&m_showSlices, &m_showEffectiveStress, &m_showLineOfThrust}, m_showWaterPressure);
  RepaintArea();
}

void CResultsDS_2Part::ShowMapHiddenControls(bool show) {
  ShowPictureControls(*this, kMapHidden, std::size(kMapHidden), show);
}

void CResultsDS_2Part::OnDisplaySafetyMap() {
  COmvikApp& a = theApp;
  SwitchSafetyMap(a, a.m_slidingSafetyMapReady, m_showSafetyMap, TwoPartResultReader(a).WarnsOfMapLimit(), 0,
                  TwoPartResultReader::RefillSafetyMapCopy, m_trialFsMin, m_safetyMapTop);
  // Has to follow the switch above, since it reads the new state: the controls return when the map
  // is off and go when it is on.
  ShowMapHiddenControls(m_showSafetyMap == 0);
  RepaintArea();
  const double w = m_clientWidth, h = m_clientHeight;
  // For a client of 1000 by 800 pixels this covers 90 to 300 across and 120 to 600 down.
  const CRect legend(ToPixel(0.1 * w - 10), ToPixel(0.15 * h), ToPixel(0.3 * w), ToPixel(0.75 * h));
  InvalidateRect(&legend, TRUE);
}

void CResultsDS_2Part::OnCaptureScreen() {
  CaptureToChosenFile(*this, kCaptureHidden, std::size(kCaptureHidden));
}

void CResultsDS_2Part::OnCaptureSafetyMap() {
  KeepClientSize(*this, m_clientWidth, m_clientHeight);  // the capture draws at a size of its own
  // The legend stands inside the drawing area.
  CaptureSafetyMapForReport(*this, kCaptureHidden, std::size(kCaptureHidden), "Veldor2.bmp",
                            theApp.m_slidingSafetyMapReady,
                            PrintFrame{m_areaLeftFraction, m_areaRightFraction, m_areaTopFraction, m_areaBottomFraction});
}

void CResultsDS_2Part::OnHowToPrintReport() {
  CHowPrintReport note;
  note.DoModal();
}

// The table is built on first use and shared by all windows of this class. Both entries can be
// empty, and OnCaptureKhy tests each before calling it.
CResultsDS_2Part::KhyDialogs& CResultsDS_2Part::Khy() {
  static KhyDialogs dialogs = [] {
    KhyDialogs d;
    d.runKhy = [] {
      // A search the user stopped leaves the two-part results as they were.
      const ProjectValuesSnapshot before(theApp);
      CRunDS_KHY run;
      // Success needs both a dialog closed with OK and a completed run; with either missing,
      // OnCaptureKhy shows nothing and the next click searches again.
      const bool done = run.DoModal() == IDOK && run.m_runCompleted == 1;
      // The snapshot has to be taken before the dialog opens, or it would already hold values that
      // the search had changed.
      if (run.m_runStopped) before.Restore(theApp);
      return done;
    };
    d.captureKhy = RunModal<CDirectSlideCapture_KHY>;
    return d;
  }();
  return dialogs;
}
