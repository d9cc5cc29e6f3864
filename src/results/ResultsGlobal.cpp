/*
 * Shows the results of the Bishop analysis: the slope with its circles, the safety map, the Fs
 * charts, the layer diagrams and a pointer read-out. OnInitDialog copies the run's results from
 * the application object into members, and painting, picking and read-outs work from these and
 * from the application's arrays. Buttons and menu commands mostly change a member and invalidate
 * the window, which leads to OnPaint. A re-run is not started here: OnRerun sets m_rerunRequested
 * and closes the dialog.
 */
#include "results/ResultsGlobal.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "App.h"
#include "CommonDialogs.h"
#include "app/AppConstants.h"
#include "res/ControlIds.h"
#include "results/ResultsIds.h"
#include "shell/HowPrintReport.h"
#include "app/OmvikApp.h"
#include "messages/Policing.h"
#include "results/MidRunChange.h"
#include "results/MomentCriticalAASHTO.h"
#include "results/MomentCriticalCompreh.h"
#include "results/ReRunGlobal.h"
#include "results/ResultsGlobalSlices1.h"
#include "results/ResultsGlobalTableLast10.h"
#include "results/ResultsPicture.h"
#include "results/ResultsTabulatedGlobal.h"
#include "analysis/run/RotationalResultReader.h"
#include "results/RotationalResultsDrawing.h"
#include "results/SafetyMap.h"
#include "ui/DrawingFrame.h"
#include "ui/PaintClient.h"
#include "ui/PictureCapture.h"
#include "ui/SlopeDrawing.h"

namespace {

using namespace results_ids;

// Controls of dialog 597.
constexpr int kMinFs = 1210;
constexpr int kRadius = 1221;
constexpr int kTableLast10 = 1343;
constexpr int kRightClickHint = 1066;

// Commands of menu 597.
constexpr UINT kCmdFsDistribution = 32814;
constexpr UINT kCmdMoments = 32816;
constexpr UINT kCmdTenCritical = 32818;
constexpr UINT kCmdAnalysedSample = 32820;
constexpr UINT kCmdShearStress = 32825;
constexpr UINT kCmdSafetyMap = 32784;

// Pointer shapes over a reinforcement layer and over a soil.
constexpr HCURSOR kCursorLayer = 591;
constexpr HCURSOR kCursorSoil = 592;

// The controls Display Safety Map hides while the map is shown.
constexpr int kMapHidden[] = {kRerun, kMoveU, kMoveD, kMoveL, kMoveR, kFitScreen,     kZoomOut,
                              kZoomIn, kScale, kGridlines, kTableLast10, kRightClickHint};

bool Simplified() { return theApp.m_geometryMode == GEOMETRY_SIMPLIFIED; }

int Trunc(double v) { return ToPixel(v); }

}  // namespace

// The members get neutral values that OnInitDialog replaces with those of the run. The layer count
// is held to 0..100, and m_selectedLayer starts at 102, which means no layer because it lies
// beyond every index from 0 to 99.
CResultsGlobal::CResultsGlobal(CWnd* parent)
    : CResultsPictureDialog(IDD, parent,
                            Look{"Results of Bishop Analysis", "Results_Bishop_Analysis.htm", RGB(222, 222, 222)}),
      m_rerunCaption("ReRun..."),
      m_scaleCaption("Show Scale"),
      m_gridlinesOn(0),
      m_scaleOn(0),
      m_layerNumber(0),
      m_isEnglish(0),
      m_lengthFactor(1.0),
      m_pressureFactor(1.0),
      m_lineLoadFactor(1.0),
      m_forceFactor(1.0),
      m_viewZoom(0),
      m_areaRight(1.0),
      m_areaLeft(0.0),
      m_areaBottom(1.0),
      m_areaTop(0.0),
      m_toeAtX(0.45),
      m_toeAtY(0.6),
      m_plotTopFs(0),
      m_plotMinFs(0),
      m_plotMaxFs(1.0),
      m_layerLength{},
      m_maxLayerLength(0.01),
      m_layerCount(std::clamp(theApp.m_numReinfLayers, 0, 100)),
      m_selectedLayer(102),
      m_tavailX1{}, m_tavailX2{}, m_tavailX3{}, m_tavailX4{},
      m_tavailT1{}, m_tavailT2{}, m_tavailT3{}, m_tavailT4{},
      m_maxTavail(0),
      m_exitFrom(0), m_exitTo(0), m_startFrom(0), m_startTo(0),
      m_pointFsLow(0), m_pointFsHigh(0),
      m_critStartIndex(0), m_critExitIndex(0),
      m_rerunStartRange(0), m_rerunExitRange(0), m_rerunTheta(0),
      m_rerunRequested(0),
      m_slopeHeight(0), m_slopeAngle(0), m_crestWidthA(0), m_crestWidthB(0), m_backslopeAngle(0),
      m_surchargeQ1(0), m_surchargeQ2(0), m_surchargeQ3(0), m_toeSlopeAngle(0),
      m_gridX{}, m_gridY{},
      m_circleXc(0), m_circleYc(0), m_circleRadius(0),
      m_maxNormalStress(0), m_maxShearStress(0),
      m_stripFractions{},
      m_showNormalStress(0), m_showWaterPressure(0), m_showSlices(0), m_showFsDistribution(0),
      m_showAnalysedSample(0), m_showTenCritical(0), m_showSafetyMap(0), m_showShearStress(0),
      m_showAllChecked(0), m_fsDistributionLocked(0),
      m_clickX(0), m_clickY(0),
      m_mouseX(0), m_mouseY(0) {
  // A safety map of many circles takes long to draw: the pointer read-out and uncovering the
  // window show the last picture again instead of drawing it anew.
  m_retainPicture = true;
  // Together with StoreSavedView in OnOK this carries zoom and shift from one showing to the next,
  // for the geometry kind in use. Both take the vertical shift before the horizontal one, while
  // ApplyResultsViewButton and ResultsFrameFor take the horizontal one first.
  LoadSavedView(theApp, Simplified(), m_viewZoom, m_viewShiftY, m_viewShiftX);

  // The id is captured by value because the loop variable is gone by the time a button is pressed.
  for (int id : kResultsViewButtons) OnCommandId(id, [this, id] { OnViewButton(id); });
  OnCommandId(kLayerPlus, [this] { OnLayerPlus(); });
  OnCommandId(kLayerMinus, [this] { OnLayerMinus(); });
  OnChangeId(kLayerEdit, [this] { OnLayerChanged(); });
  OnCommandId(kRefresh, [this] { OnRefresh(); });
  OnCommandId(kGridlines, [this] { OnGridlines(); });
  OnCommandId(kScale, [this] { OnScale(); });
  OnCommandId(kRerun, [this] { OnRerun(); });
  OnCommandId(kTableLast10, [this] { OnTableLast10(); });

  OnCommandId(kCmdTabulated, [this] { OnTabulatedResults(); });
  OnCommandId(kCmdFsDistribution, [this] { OnFsDistribution(); });
  OnCommandId(kCmdMoments, [this] { OnMoments(); });
  OnCommandId(kCmdSliceInformation, [this] { OnSliceInformation(); });
  OnCommandId(kCmdTenCritical, [this] { OnTenCritical(); });
  OnCommandId(kCmdAnalysedSample, [this] { OnAnalysedSample(); });
  OnCommandId(kCmdSlices, [this] { OnToggle(m_showSlices, false); });
  OnCommandId(kCmdNormalStress, [this] { OnToggle(m_showNormalStress, false); });
  // The condition that greys the menu item in UpdateMenuCommand is tested here again, so the flag
  // stays as it is when the command arrives without water pressure to show.
  OnCommandId(kCmdWaterPressure, [this] {
    if (WaterPressureAvailable()) OnToggle(m_showWaterPressure, false);
  });
  OnCommandId(kCmdAllOfTheAbove, [this] { OnAllOfTheAbove(); });
  OnCommandId(kCmdShearStress, [this] { OnToggle(m_showShearStress, true); });
  OnCommandId(kCmdSafetyMap, [this] { OnDisplaySafetyMap(); });
  OnCommandId(kCmdCaptureScreen, [this] { OnCaptureScreen(); });
  OnCommandId(kCmdHowToPrint, [this] { OnHowToPrint(); });
  OnCommandId(kCmdCaptureSafetyMap, [this] {
    if (m_showSafetyMap == 1) OnCaptureSafetyMap();
  });
}

// UpdateData(TRUE) reads the controls into these members and UpdateData(FALSE) writes them back. A
// handler that changes a member without writing it out loses the change at the next read, which is
// why the layer buttons read first and change the number afterwards.
void CResultsGlobal::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Text(dx, kMinFs, m_minFsText);
  DDX_Text(dx, kRadius, m_radiusText);
  DDX_Text(dx, kReadoutX, m_cursorXText);
  DDX_Text(dx, kReadoutY, m_cursorYText);
  DDX_Text(dx, kRerun, m_rerunCaption);
  DDX_Check(dx, kGridlines, m_gridlinesOn);
  DDX_Check(dx, kScale, m_scaleOn);
  DDX_Text(dx, kScale, m_scaleCaption);
  DDX_Text(dx, kMaxLayers, m_maxLayersText);
  DDX_Text(dx, kLayerEdit, m_layerNumber);
}

// The order of the steps matters. The units come before the radius text, which needs
// m_lengthFactor; the layer count comes before the layer text, the tension copy and the lengths,
// which run up to it; m_plotMinFs comes before OpenResultsPicture, which takes it.
// UpdateData(FALSE) stands last so that the finished texts reach the controls.
BOOL CResultsGlobal::OnInitDialog() {
  // 1. Maximised window, picture buttons.
  CResultsPictureDialog::OnInitDialog();
  COmvikApp& a = theApp;
  const RotationalResultReader reader(a);

  // 2. Units.
  m_units.SetMembersButUnitWeight(*this);

  // 3 to 5. Layers and the stress scales.
  m_layerCount = reader.DrawnLayerCount();
  m_maxNormalStress = reader.MaxNormalStress();
  m_maxShearStress = reader.MaxShearStress();

  // 6 and 7. Layer texts, the simplified slope, the search domain and the layer diagrams.
  m_layerNumber = 0;
  m_maxLayersText = "(Max. " + CString::Formatted("%d", m_layerCount) + " layers)";
  m_slopeHeight = a.m_slopeHeight;
  m_slopeAngle = a.m_slopeAngle;
  m_crestWidthA = a.m_crestWidthA;
  m_crestWidthB = a.m_crestWidthB;
  m_backslopeAngle = a.m_backslopeAngle;
  m_surchargeQ1 = a.m_surchargeLoad[0];
  m_surchargeQ2 = a.m_surchargeLoad[1];
  m_surchargeQ3 = a.m_surchargeLoad[2];
  m_toeSlopeAngle = a.m_toeSlopeAngle;
  m_exitFrom = a.m_circleExitFrom;
  m_exitTo = a.m_circleExitTo;
  m_startFrom = a.m_circleStartFrom;
  m_startTo = a.m_circleStartTo;
  m_maxTavail = CopyAvailableTension(a, m_layerCount, {m_tavailX1, m_tavailX2, m_tavailX3, m_tavailX4},
                                     {m_tavailT1, m_tavailT2, m_tavailT3, m_tavailT4});

  // 8. Layout fractions.
  m_areaRight = 1.0;
  m_areaLeft = 0.0;
  m_areaBottom = 1.0;
  m_areaTop = 0.0;
  m_toeAtX = 0.45;
  m_toeAtY = 0.6;
  // RepaintBand works out its strip from entries 0, 1 and 3 as fractions of the client height, so
  // a change here moves the repainted strip too.
  m_stripFractions[0] = 0.01;
  m_stripFractions[1] = 0.02;
  m_stripFractions[2] = 0.2;
  m_stripFractions[3] = 0.1;

  // 9. Layer lengths.
  m_maxLayerLength = 0.01;
  for (int i = 0; i < m_layerCount; ++i) {
    m_layerLength[i] = a.m_reinfLength[i];
    // Lengths of 99999 and more are copied but do not count for the maximum: 5, 7 and 99999 give
    // 7. The start value of 0.01 keeps the maximum positive when there are no layers.
    if (m_layerLength[i] < 99999 && m_layerLength[i] > m_maxLayerLength) m_maxLayerLength = m_layerLength[i];
  }

  // 10. The user's minimum exit angle holds for one re-run only.
  a.m_useThetaExitMin = 0;

  // 11. Result texts; a run that found no critical circle leaves its marker, which is no result.
  const bool critical = a.m_rotCritFs < FS_NO_RESULT;
  m_minFsText = "Minimum factor of safety = " + (critical ? CString::Formatted("%.2f", a.m_rotCritFs) : CString("N/A"));
  m_radiusText = "Radius = " + (critical ? CString::Formatted("%.2f", a.m_rotCritRadius * m_lengthFactor) +
                                               (m_isEnglish ? " ft." : " m.")
                                         : CString("N/A"));

  // 12 and 13. Per-point minima and the re-run hints.
  const RotationalPointMinima minima = reader.PointMinima();
  m_pointFsLow = minima.low;
  m_pointFsHigh = minima.high;
  m_critStartIndex = minima.critStart;
  m_critExitIndex = minima.critExit;
  // The hint is raised from 1.0 below the start of the theta loop: with a start of 60 the limit is
  // 59, so a critical theta of 59.5 at either end of the circle sets m_rerunTheta and one of 58
  // does not.
  const double thetaLimit = a.m_thetaExitLoopStart - 1.0;
  // A minimum on the first or last point of its range may go on falling outside it, so a wider
  // range is worth a re-run. With 20 exit points, index 0 or 19 sets the hint and 1 to 18 leave it
  // at 0.
  m_rerunExitRange = (m_critExitIndex == 0 || m_critExitIndex == reader.ExitCount() - 1) ? 1 : 0;
  m_rerunStartRange = (m_critStartIndex == 0 || m_critStartIndex == reader.EntryCount() - 1) ? 1 : 0;
  m_rerunTheta = (thetaLimit <= a.m_rotEntryTheta[m_critStartIndex] || thetaLimit <= a.m_rotExitTheta[m_critExitIndex])
                     ? 1
                     : 0;
  const bool rerun = m_rerunStartRange || m_rerunExitRange || m_rerunTheta;
  if (rerun) {
    CString caption = "Re-Run";
    if (m_rerunStartRange) caption += "\nX1-->X2";
    if (m_rerunExitRange) caption += "\nX3-->X4";
    if (m_rerunTheta) caption += "\nTheta";
    m_rerunCaption = caption;
  } else {
    m_rerunCaption = "Re-Run...";
  }
  // With none of the three hints the button is greyed, so a re-run is offered only where the
  // critical circle lies at a limit of the search.
  if (CWnd* button = GetDlgItem(kRerun)) button->EnableWindow(rerun ? TRUE : FALSE);

  // 14. Safety-map range and working copy.
  m_plotTopFs = reader.PlotTopFs();
  m_plotMinFs = reader.SmallestPositiveTrialFs();
  m_plotMaxFs = m_plotTopFs;

  // 15 to 17. The map's working copy and settings, the grid copies, the scale check box.
  OpenResultsPicture(*this, a, RotationalResultReader::RefillSafetyMapCopy, m_plotMinFs, true, m_gridX, m_gridY,
                     m_scaleCaption);

  // 18. A search larger than the store: the circles it could not keep are not drawn, but the
  // results of the circles it kept stay on show.
  if (reader.TrialsBeyondStore()) {
    CPolicing box;
    box.m_titleCode = TITLE_SLIP_LIMIT_SEARCH;
    box.SetError3301(reader.TrialsCounted());
    box.DoModal();
  }

  // 19. The members into the controls.
  UpdateData(FALSE);
  return TRUE;
}

void CResultsGlobal::OnPaint() {
  // The drawing object lives for one paint and takes the flags, the view and the results from this
  // dialog, so a changed member shows at the next repaint without further notice.
  PaintClient(*this, [this](CDC& dc, int w, int h) {
    RotationalResultsDrawing picture(dc, theApp, *this, w, h);
    Simplified() ? picture.PaintSimplified() : picture.PaintGeneral();
  });
}

// Turns the layout fractions, the saved zoom and shift and the slope height into the frame for a
// given size. The size is a parameter, so the result does not depend on the stored client size.
ResultsFrame CResultsGlobal::FrameFor(int width, int height) const {
  const ResultsLayout layout{m_areaLeft, m_areaRight, m_areaTop, m_areaBottom, m_toeAtX, m_toeAtY};
  return ResultsFrameFor(theApp, m_slopeHeight, m_viewZoom, m_viewShiftX, m_viewShiftY, layout, width, height);
}

// ---------------------------------------------------------------------------------------------
// Buttons

void CResultsGlobal::OnOK() {
  // Plain OK means no re-run. OnRerun calls CDialog::OnOK directly instead of this method, since
  // passing through here would clear the request it has just set; the view is therefore stored on
  // this path and not on that one.
  m_rerunRequested = 0;
  StoreSavedView(theApp, Simplified(), m_viewZoom, m_viewShiftY, m_viewShiftX);
  CDialog::OnOK();
}

void CResultsGlobal::OnViewButton(int id) {
  // The view members are changed by the call itself, and its result decides whether a repaint
  // follows.
  if (ApplyResultsViewButton(theApp, id, Simplified(), m_viewZoom, m_viewShiftX, m_viewShiftY)) RepaintAll();
}

void CResultsGlobal::OnLayerPlus() {
  if (m_layerNumber < m_layerCount) {
    // Has to come before the increment, because it reads the edit box into m_layerNumber and would
    // undo the step. The number counts from 1 and the selection from 0: with 5 layers, a press at
    // 4 gives number 5 and selection 4, and a further press changes nothing.
    UpdateData(TRUE);
    ++m_layerNumber;
    m_selectedLayer = m_layerNumber - 1;
    RepaintAll();
  }
  UpdateData(FALSE);
}

void CResultsGlobal::OnLayerMinus() {
  if (m_layerNumber > 0) {
    UpdateData(TRUE);
    --m_layerNumber;
    // Number 3 steps down to 2 and selects index 1; number 1 steps down to 0, which selects 102
    // and thus no layer.
    m_selectedLayer = m_layerNumber > 0 ? m_layerNumber - 1 : 102;
    RepaintAll();
  }
  UpdateData(FALSE);
}

void CResultsGlobal::OnLayerChanged() {
  if (!UpdateData(TRUE)) return;  // not an integer: the number keeps its last value
  // With 5 layers, a typed 3 selects index 2, while 0 or 6 selects 102, no layer. The box is not
  // written back, so the user's typing is left alone.
  m_selectedLayer = (m_layerNumber >= 1 && m_layerNumber <= m_layerCount) ? m_layerNumber - 1 : 102;
  RepaintAll();
}

void CResultsGlobal::OnGridlines() {
  m_gridlinesOn = m_gridlinesOn == 1 ? 0 : 1;
  RepaintAll();
}

void CResultsGlobal::OnScale() {
  m_scaleOn = m_scaleOn == 1 ? 0 : 1;
  m_scaleCaption = m_scaleOn == 1 ? "Hide Scale" : "Show Scale";
  // Writes the new caption and the matching check state to the control in one go.
  UpdateData(FALSE);
  RepaintAll();
}

void CResultsGlobal::OnRefresh() {
  UpdateData(FALSE);
  RepaintAll();
}

void CResultsGlobal::OnRerun() {
  CReRunGlobal rerun;
  // The dialog learns which limits the critical circle touched, so these have to be set before
  // DoModal. Leaving it by anything but OK keeps this window open and m_rerunRequested unchanged.
  rerun.m_startRangeOpen = m_rerunStartRange;
  rerun.m_exitRangeOpen = m_rerunExitRange;
  rerun.m_thetaMaxOpen = m_rerunTheta;
  if (rerun.DoModal() != IDOK) return;
  m_rerunRequested = 1;
  CDialog::OnOK();
}

void CResultsGlobal::RepaintAll() { Invalidate(TRUE); }

void CResultsGlobal::RepaintBand() {
  // The strip where the Fs distribution and the shear stresses are drawn.
  const double h = m_clientHeight;
  const double top = h * (m_stripFractions[1] - m_stripFractions[0]);
  // The Fs distribution charts stand lowered below the controls at the top.
  const double bottom = h * (m_stripFractions[1] + m_stripFractions[3] + 0.05) + FsChartDrop(h);
  // At a height of 800 and without a drop the strip runs from about 8 to 136 pixels, over the full
  // width. Whatever OnToggle repaints with band set has to lie inside it, or old parts of the
  // drawing stay on the screen.
  const CRect band(0, Trunc(top), m_clientWidth, Trunc(bottom));
  InvalidateRect(&band, TRUE);
}

// ---------------------------------------------------------------------------------------------
// Menu commands

bool CResultsGlobal::WaterPressureAvailable() const { return WaterPressureShown(theApp); }

void CResultsGlobal::UpdateMenuCommand(CCmdUI* ui) const {
  const COmvikApp& a = theApp;
  switch (ui->m_nID) {
    case kCmdFsDistribution: ui->Enable(TRUE); ui->SetCheck(m_showFsDistribution); break;
    case kCmdTenCritical: ui->Enable(TRUE); ui->SetCheck(m_showTenCritical); break;
    case kCmdAnalysedSample: ui->Enable(TRUE); ui->SetCheck(m_showAnalysedSample); break;
    case kCmdSlices: ui->Enable(TRUE); ui->SetCheck(m_showSlices); break;
    case kCmdNormalStress:
      // The text names the stress kind only for the two water options with a water surface. With
      // WATER_NONE it is plain normal stress, and for any other option the text is left as it
      // stands in the menu.
      if (a.m_waterOption == WATER_PHREATIC || a.m_waterOption == WATER_PIEZOMETRIC)
        ui->SetText(a.m_analysisStressMode == STRESS_EFFECTIVE ? "&Effective normal stress"
                    : a.m_analysisStressMode == STRESS_TOTAL   ? "&Total normal stress"
                                                               : "Total/&Effective normal stress");
      else if (a.m_waterOption == WATER_NONE)
        ui->SetText("&Normal stress");
      ui->Enable(TRUE);
      ui->SetCheck(m_showNormalStress);
      break;
    case kCmdWaterPressure: ui->Enable(WaterPressureAvailable()); ui->SetCheck(m_showWaterPressure); break;
    // This item acts on several flags at once and has no state of its own, so it carries no check
    // mark.
    case kCmdAllOfTheAbove: ui->Enable(TRUE); ui->SetCheck(0); break;
    case kCmdShearStress: ui->Enable(TRUE); ui->SetCheck(m_showShearStress); break;
    case kCmdSafetyMap: ui->Enable(TRUE); ui->SetCheck(m_showSafetyMap); break;
    case kCmdCaptureSafetyMap: ui->Enable(m_showSafetyMap == 1); break;
    default: break;  // items without an update rule stay enabled and unchecked
  }
}

void CResultsGlobal::OnTabulatedResults() {
  CResultsTabulatedGlobal table;
  table.DoModal();
}

void CResultsGlobal::OnFsDistribution() { OnToggle(m_showFsDistribution, true); }

void CResultsGlobal::OnMoments() {
  // Only this one method has its own moments dialog; any other value, a newly added method
  // included, opens the second one.
  if (theApp.m_globalMethod == METHOD_AASHTO_FHWA_BISHOP) {
    CMomentCriticalAASHTO moments;
    moments.DoModal();
  } else {
    CMomentCriticalCompreh moments;
    moments.DoModal();
  }
}

void CResultsGlobal::OnSliceInformation() {
  CResultsGlobalSlices1 slices;
  slices.DoModal();
}

void CResultsGlobal::OnTenCritical() {
  m_showTenCritical = m_showTenCritical == 1 ? 0 : 1;
  // The table belongs to the ten critical circles, so its button appears and disappears with them.
  if (CWnd* button = GetDlgItem(kTableLast10)) button->ShowWindow(m_showTenCritical == 1 ? SW_SHOW : SW_HIDE);
  UpdateData(FALSE);
  RepaintAll();
}

void CResultsGlobal::OnAnalysedSample() { OnToggle(m_showAnalysedSample, false); }

// The flag is one of the display switches: 1 becomes 0 and any other value becomes 1. Pass band as
// true only for what is drawn in the strip at the top; a drawing that reaches into the slope needs
// the full repaint.
void CResultsGlobal::OnToggle(int& flag, bool band) {
  flag = flag == 1 ? 0 : 1;
  if (band)
    RepaintBand();
  else
    RepaintAll();
}

void CResultsGlobal::OnAllOfTheAbove() {
  ToggleAllDetails(theApp, {&m_showSlices, &m_showNormalStress}, m_showWaterPressure);
  RepaintAll();
}

void CResultsGlobal::ShowMapHiddenControls(bool show) {
  ShowPictureControls(*this, kMapHidden, std::size(kMapHidden), show);
}

void CResultsGlobal::OnDisplaySafetyMap() {
  COmvikApp& a = theApp;
  SwitchSafetyMap(a, a.m_rotationalSafetyMapReady, m_showSafetyMap, RotationalResultReader(a).TrialsBeyondStore(),
                  TITLE_SLIP_LIMIT_MAP, RotationalResultReader::RefillSafetyMapCopy, m_plotMinFs, m_plotMaxFs);
  // Read after SwitchSafetyMap, which sets the flag: the controls follow the state that resulted,
  // not the one that was asked for.
  ShowMapHiddenControls(m_showSafetyMap == 0);
  RepaintAll();
}

// The rotational captures keep every control in the picture.
void CResultsGlobal::OnCaptureSafetyMap() {
  KeepClientSize(*this, m_clientWidth, m_clientHeight);
  // The picture fills the client area, the legend at its left and the slope and the map beside it;
  // above the simplified slope, whose crest stands at 0.35 of the height, the top fifth is empty
  // unless the Fs charts stand there.
  PrintFrame frame;
  if (Simplified() && m_showFsDistribution != 1) frame.top = 0.2;
  CaptureSafetyMapForReport(*this, nullptr, 0, "Veldor1.bmp", theApp.m_rotationalSafetyMapReady, frame);
}

void CResultsGlobal::OnCaptureScreen() {
  KeepClientSize(*this, m_clientWidth, m_clientHeight);
  if (!CaptureToChosenFile(*this, nullptr, 0)) return;
  for (int id : {kGridlines, kRerun, kZoomOut, kZoomIn, kFitScreen, kMoveU, kMoveD, kMoveL, kMoveR})
    if (CWnd* c = GetDlgItem(id)) c->ShowWindow(SW_SHOW);
}

void CResultsGlobal::OnHowToPrint() {
  CHowPrintReport note;
  note.DoModal();
}

void CResultsGlobal::OnTableLast10() {
  CResultsGlobalTableLast10 table;
  table.DoModal();
}

// ---------------------------------------------------------------------------------------------
// Pointer

int CResultsGlobal::FsChartDrop(double height) const {
  // The charts' tops stand at 1 % of the height.
  return ChartDropBelowControls(*this, {IDOK, 1210, 1221}, 0.01 * height);
}

// Finds the Fs of the chart point under the pointer. The entry chart is tried first, then the exit
// chart, each within its own range of x and down to 120 or 90 pixels, both lowered by the drop of
// the charts. Outside both it returns false, and OnMouseMove shows coordinates instead.
bool CResultsGlobal::FsReadout(CPoint pt, CString& text) const {
  const COmvikApp& a = theApp;
  const RotationalResultReader reader(a);
  CRect client;
  GetClientRect(&client);
  const Transform t = TransformFor(client.Width(), client.Height());
  // Written as a negated comparison so that a scale that is not a number is turned away together
  // with zero and negative ones.
  if (m_showFsDistribution != 1 || !(t.s > 0.0)) return false;
  const int px = pt.x;

  // Picks the point of a row of evenly spaced points whose half-spacing window holds px.
  auto pick = [px](int a0, int b0, double spacing, int count) {
    const int half = Trunc(a0 + spacing / 2) - a0;
    if (a0 <= px && px < a0 + half) return 0;
    if (b0 - spacing / 2 < px && px <= b0) return std::max(count - 1, 0);
    // A range of no width gives a spacing of 0, which the next line would divide by.
    if (!(spacing > 0.0)) return 0;
    // Half a spacing is added so that each window is centred on its point: from 100 with spacing
    // 10, pixel 123 gives 28 / 10 and thus point 2, which stands at 120.
    return std::clamp(Trunc((px - a0 + spacing / 2) / spacing), 0, std::max(count - 1, 0));
  };

  const int ns = reader.EntryCount();
  const int a0 = Trunc(t.xt + m_startFrom * t.s), b0 = Trunc(t.xt + m_startTo * t.s);
  // The spacing in pixels: 11 points over 20 m at 5 pixels per metre stand 100 / 10 = 10 apart. A
  // single point has no spacing, and the fixed 10 avoids a division by zero.
  const double ds = ns > 1 ? t.s * (m_startTo - m_startFrom) / (ns - 1) : 10.0;
  double fs = 0.0;
  bool found = false;
  const int drop = FsChartDrop(client.Height());
  // The test of ns is needed because pick returns 0 even for an empty row, which would then read
  // an entry that holds no result.
  if (a0 <= px && px <= b0 && pt.y < 120 + drop && ns > 0) {
    fs = a.m_rotEntryFs[pick(a0, b0, ds, ns)];
    found = true;
  } else {
    const int ne = reader.ExitCount();
    auto clusterPx = [&](int j) {
      // Cluster points are measured from t.xt in the simplified slope but from t.ox in the general
      // geometry, whereas the limits of the exit range start at t.xt in both.
      return Simplified() ? t.xt + a.m_clusterPointX[j] * t.s : t.ox + a.m_clusterPointX[j] * t.s;
    };
    int c0 = Trunc(t.xt + m_exitFrom * t.s), d0 = Trunc(t.xt + m_exitTo * t.s);
    double de = ne > 1 ? t.s * (m_exitTo - m_exitFrom) / (ne - 1) : 10.0;
    // Clusters need not be evenly spaced, so the range runs from the first to the last of them and
    // the windows are worked out one by one below instead of by pick.
    if (reader.ExitClusters() && ne > 0) {
      c0 = Trunc(clusterPx(0));
      d0 = Trunc(clusterPx(ne - 1));
      de = 10.0;
    }
    if (c0 <= px && px <= d0 && pt.y < 90 + drop && ne > 0) {
      int j = 0;
      if (!reader.ExitClusters()) {
        j = pick(c0, d0, de, ne);
      } else {
        const int half = 5;
        if (c0 <= px && px < c0 + half) j = 0;
        else if (d0 - half < px && px <= d0) j = ne - 1;
        else
          for (int k = 1; k <= ne - 2; ++k) {
            const double x = clusterPx(k);
            // The window reaches halfway to each neighbour: with clusters at 100, 120 and 160 the
            // middle one holds pixels from 110 up to but not including 140. The first and last
            // cluster are left out of the loop because each lacks a neighbour on one side.
            const double left = x - (x - clusterPx(k - 1)) / 2, right = x + (clusterPx(k + 1) - x) / 2;
            if (left <= px && px < right) j = k;
          }
      }
      fs = a.m_rotExitFs[std::min(j, 50)];
      found = true;
    }
  }
  if (!found) return false;
  // Values from FS_NOT_FEASIBLE upward are markers and not factors of safety, so they are put into
  // words.
  text = fs >= FS_NOT_FEASIBLE ? CString("Slip circle is not feasible") : "Fs = " + CString::Formatted("%.2f", fs);
  return true;
}

void CResultsGlobal::OnMouseMove(UINT, CPoint pt) {
  CString fsText;
  if (FsReadout(pt, fsText)) {
    m_cursorXText = fsText;
    m_cursorYText.Empty();
    // Only the two read-outs are written. UpdateData(FALSE) at each pointer move would rewrite the
    // other controls too, among them the layer number being typed.
    SetDlgItemText(kReadoutX, m_cursorXText);
    SetDlgItemText(kReadoutY, m_cursorYText);
  } else {
    CRect client;
    GetClientRect(&client);
    const double w = client.Width(), h = client.Height();
    const Transform t = TransformFor(client.Width(), client.Height());
    const bool inside = w * m_areaLeft < pt.x && pt.x < w * m_areaRight && h * m_areaTop < pt.y &&
                        pt.y < h * m_areaBottom && t.s > 0.0;
    // Pixels grow downward and heights upward, hence t.oy - pt.y: with t.oy at 480 and 20 pixels
    // per metre, pixel 400 reads as 4 m. The test of t.s within inside keeps both divisions from a
    // zero scale.
    ShowFrameReadout(*this, inside, inside ? (pt.x - t.ox) / t.s : 0.0, inside ? (t.oy - pt.y) / t.s : 0.0,
                     m_lengthFactor, m_isEnglish != 0, 2, m_cursorXText, m_cursorYText);
  }

  // The outlines depend on the current frame, so they are built anew before each pick; after a
  // zoom or a move the old ones would no longer match the picture.
  if (Simplified()) BuildZoneOutlines();
  const int soil = SoilAt(pt);
  if (soil >= 0) SetCursor(kCursorSoil);
  // Set after the soil pointer so that a layer wins where it crosses a soil, the same precedence
  // as in OnRButtonUp.
  if (LayerAt(pt) >= 0) SetCursor(kCursorLayer);
}

void CResultsGlobal::OnRButtonUp(UINT, CPoint pt) {
  COmvikApp& a = theApp;
  m_clickX = pt.x;
  m_clickY = pt.y;
  m_layerCount = RotationalResultReader(a).DrawnLayerCount();
  if (Simplified()) BuildZoneOutlines();
  const int layer = LayerAt(pt);
  // A hit on a layer rules out the soil around it, so ChangeOnClick is given one target at most.
  const int soil = layer >= 0 ? -1 : SoilAt(pt);
  ChangeOnClick(MIDRUN_CALLER_ROTATIONAL, layer, soil, m_lengthFactor, m_layerLength);
}

int CResultsGlobal::LayerAt(CPoint pt) const { return PickLayer(pt, theApp.m_numReinfLayers, m_layerLength); }

int CResultsGlobal::SoilAt(CPoint pt) { return PickSoil(pt, m_zoneOutline, m_gridX, m_gridY, m_mouseX, m_mouseY); }

// Both callers use it for the simplified slope only. The leading :: in the body picks the free
// function of the same name; without it the name would resolve to this member, which takes no
// arguments.
void CResultsGlobal::BuildZoneOutlines() {
  const ZoneSlope slope{m_slopeHeight,    m_slopeAngle,    m_crestWidthA, m_crestWidthB,
                        m_backslopeAngle, m_toeSlopeAngle, std::max(m_maxLayerLength, 0.01)};
  ::BuildZoneOutlines(ClientFrame(), slope, m_zoneOutline);
}
