/*
 * Runs the results window of the three-part wedge analysis, from opening it on the stored results
 * to closing it with an optional request for a new single-wedge run. The constructor restores the
 * saved view and ties buttons and menu commands to handlers; OnInitDialog then copies units,
 * slope, layers and factors of safety from theApp into members. Painting reads those members
 * through the dialog object, so a handler changes a flag or view value and invalidates the part of
 * the window concerned. Mouse handling picks layers and soils for the cursor and the right click.
 * After the modal call, m_rerunLayer tells the caller whether a single-wedge run was made.
 */
#include "results/ResultsDS_3Part.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "DialogInput.h"
#include "App.h"
#include "CommonDialogs.h"
#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "messages/Policing.h"
#include "res/ControlIds.h"
#include "results/MidRunChange.h"
#include "results/ResultsDS_Slice_3Part.h"
#include "results/ResultsIds.h"
#include "results/ResultsTabulatedDS_3Part.h"
#include "results/SafetyMap.h"
#include "results/SpencerRun.h"
#include "results/ThreePartResultReader.h"
#include "results/ThreePartResultsDrawing.h"
#include "results/TwoPartResultReader.h"
#include "search/RerunDirectSlide_3Part.h"
#include "shell/HowPrintReport.h"
#include "ui/DrawingFrame.h"
#include "ui/PaintClient.h"
#include "ui/PictureCapture.h"
#include "ui/SlopeDrawing.h"

namespace {

using namespace results_ids;

// Controls of dialog 745.
constexpr int kLayerList = 1133;
constexpr int kMinFs = 1304;

// Commands of menu 596.
constexpr UINT kCmdSafetyMap = 32804;

constexpr HCURSOR kCursorLayer = 591;
constexpr HCURSOR kCursorSoil = 592;

// The controls a capture hides while it renders the figure, in this order.
constexpr int kCaptureHidden[] = {kGridlines, kRerun, kZoomOut, kZoomIn, kFitScreen, kMoveU, kMoveD, kMoveL, kMoveR};

constexpr const char* kHelpTopic = "Results_Direct_Sliding_3Part_Wedge.htm";

}  // namespace

// Until OnInitDialog has read the results, the members hold neutral values: m_runMinFs is
// WEDGE3_NO_MINIMUM and m_selectedLayer is -1. The layout fractions are set again to the same
// values there, so a change of layout has to be made in both places.
CResultsDS_3Part::CResultsDS_3Part(CWnd* parent)
    : CResultsPictureDialog(IDD, parent, Look{"Results 3-Part Wedge Analysis", kHelpTopic, RGB(192, 192, 192)}),
      m_rerunLayer(-1),
      m_viewScale(0),
      m_figureRight(0.982),
      m_figureLeft(0.266),
      m_figureBottom(0.859),
      m_figureTop(0.175),
      m_originXFraction(0.45),
      m_originYFraction(0.6),
      m_infoBoxLeft(0.23),
      m_infoBoxTop(0.02),
      m_infoBoxWidth(0.37),
      m_infoBoxHeight(0.14),
      m_isEnglish(0),
      m_lengthFactor(1.0),
      m_pressureFactor(1.0),
      m_lineLoadFactor(1.0),
      m_showAllWedges(0),
      m_showGridlines(0),
      m_showScale(0),
      m_showSlices(0),
      m_showStress(0),
      m_showWaterPressure(0),
      m_showThrustLine(0),
      m_showSafetyMap(0),
      m_layerCount(0),
      m_selectedLayer(-1),
      m_showTavail(0),
      m_layerLength{},
      m_maxReinfLength(0),
      m_tavailX1{}, m_tavailX2{}, m_tavailX3{}, m_tavailX4{},
      m_tavailT1{}, m_tavailT2{}, m_tavailT3{}, m_tavailT4{},
      m_maxTavail(0.001),
      m_height(0), m_faceAngle(0), m_crestWidth(0), m_backslopeWidth(0), m_backslopeAngle(0), m_surcharge{},
      m_toeAngle(0),
      m_caseCount(0),
      m_runMinFs(WEDGE3_NO_MINIMUM),
      m_maxEffectiveStress(0),
      m_minFs(FS_NO_RESULT),
      m_maxFsRoundedUp(0),
      m_mapUpperFs(1.0),
      m_groundHitX(0),
      m_groundHitY(0),
      m_cursorX(0),
      m_cursorY(0),
      m_gridXCopy{},
      m_boundaryYCopy{},
      m_rerunCaption("&Rerun...\n.....\n..\nabcd"),
      m_minFsText("Fs minimum found in this run = No convergence"),
      m_scaleCaption("Show Scale") {
  // This one opens at the size of its template.
  m_opensMaximised = false;
  // A safety map of many wedges takes long to draw: the read-out and uncovering the window show
  // the last figure again instead of drawing it anew.
  m_retainPicture = true;
  // The vertical shift is passed before the horizontal one, here and in StoreSavedView, whereas
  // ResultsFrameFor takes the horizontal one first. Keep the order when editing these calls, or
  // the picture would move along the wrong axis.
  LoadSavedView(theApp, Simplified(), m_viewScale, m_viewShiftY, m_viewShiftX);

  // The id is captured by value because the loop variable is gone by the time a button is pressed.
  for (int id : kResultsViewButtons) OnCommandId(id, [this, id] { OnViewButton(id); });
  OnCommandId(kGridlines, [this] { OnToggle(m_showGridlines); });
  OnCommandId(kAllWedges, [this] { OnToggle(m_showAllWedges); });
  OnCommandId(kScale, [this] { OnShowScale(); });
  OnCommandId(kRerun, [this] { OnRerun(); });

  OnCommandId(kCmdTabulated, [this] { OnTabulatedResults(); });
  // UpdateMenuCommand disables this item and the slice information by the same test. Repeating it
  // here keeps the report from opening without a critical wedge, however the command arrives.
  OnCommandId(kCmdSpencerRun, [this] {
    if (!HasCriticalWedge()) return;
    CSpencerRun report;
    report.DoModal();
  });
  OnCommandId(kCmdSliceInformation, [this] {
    if (!HasCriticalWedge()) return;
    CResultsDS_Slice_3Part slices;
    slices.DoModal();
  });
  OnCommandId(kCmdSlices, [this] { OnToggle(m_showSlices); });
  OnCommandId(kCmdNormalStress, [this] { OnToggle(m_showStress); });
  OnCommandId(kCmdWaterPressure, [this] {
    if (WaterPressureAvailable()) OnToggle(m_showWaterPressure);
  });
  OnCommandId(kCmdThrustLine, [this] { OnToggle(m_showThrustLine); });
  OnCommandId(kCmdAllOfTheAbove, [this] { OnDisplayAll(); });
  OnCommandId(kCmdSafetyMap, [this] { OnDisplaySafetyMap(); });
  OnCommandId(kCmdCaptureScreen, [this] { OnCaptureScreen(); });
  OnCommandId(kCmdHowToPrint, [] {
    CHowPrintReport note;
    note.DoModal();
  });
  // The map is captured only while it is on display; otherwise the command does nothing.
  OnCommandId(kCmdCaptureSafetyMap, [this] {
    if (m_showSafetyMap != 0) OnCaptureSafetyMap();
  });
  m_grid.OnCellClicked([this](long col, long row) { OnGridClick(col, row); });
}

bool CResultsDS_3Part::Simplified() const { return theApp.m_geometryMode == GEOMETRY_SIMPLIFIED; }

// Besides returning the hit, this keeps it in m_groundHitX and m_groundHitY. A miss stores 0 and
// 0, which could also be a real point, so test the returned found flag and not the coordinates.
RayHit CResultsDS_3Part::IntersectGroundSimplified(double x, double y, double zeta) {
  const RayHit h = ResultsSimpleSlopeRayHit(theApp, x, y, zeta);
  m_groundHitX = h.found ? h.x : 0.0;
  m_groundHitY = h.found ? h.y : 0.0;
  return h;
}

// Here x and y are measured from the toe, so the toe's grid point on boundary 0 is added before
// the search. With the toe at grid x = 20, a ray given at x = 3 starts from 23. The clamp keeps
// the toe index within 0 to 149 before it is used on the grid arrays.
RayHit CResultsDS_3Part::IntersectGroundGeneral(double x, double y, double zeta) {
  const COmvikApp& a = theApp;
  const int toe = std::clamp(a.m_toeGridIndex, 0, 149);
  const RayHit h = GroundRayHit(a, x + a.m_gridX[toe], y + a.m_gridY[0][toe], zeta);
  m_groundHitX = h.found ? h.x : 0.0;
  m_groundHitY = h.found ? h.y : 0.0;
  return h;
}

bool CResultsDS_3Part::HasCriticalWedge() const { return ThreePartResultReader::IsResult(m_runMinFs); }

bool CResultsDS_3Part::WaterPressureAvailable() const { return WaterPressureShown(theApp); }

void CResultsDS_3Part::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Text(dx, kReadoutX, m_cursorXText);
  DDX_Text(dx, kReadoutY, m_cursorYText);
  DDX_Text(dx, kRerun, m_rerunCaption);
  DDX_Text(dx, kMinFs, m_minFsText);
  DDX_Check(dx, kAllWedges, m_showAllWedges);
  DDX_Check(dx, kGridlines, m_showGridlines);
  DDX_Control(dx, kLayerList, m_grid);
  DDX_Check(dx, kScale, m_showScale);
  DDX_Text(dx, kScale, m_scaleCaption);
}

// The order matters. The base class goes first, before m_units is read; the single-wedge question
// is settled before the rows are counted; the run minimum is found before HasCriticalWedge is
// asked; and UpdateData(FALSE) comes last, to put the finished texts and check states on the
// controls.
BOOL CResultsDS_3Part::OnInitDialog() {
  // 3. Picture buttons.
  CResultsPictureDialog::OnInitDialog();
  COmvikApp& a = theApp;
  const ThreePartResultReader reader(a);

  // 4. Units.
  m_isEnglish = m_units.english ? 1 : 0;
  m_lengthFactor = m_units.length;
  m_pressureFactor = m_units.pressure;
  m_lineLoadFactor = m_units.lineLoad;

  // 9, taken first: the results of a single-wedge re-run hold one row only, whatever the domain's
  // counts, and show no examined wedges.
  const bool singleWedge = m_rerunLayer == WEDGE3_SINGLE_RERUN || a.m_wedge3SingleRerun == 1;
  // Either sign of a single-wedge run, the value the caller put in m_rerunLayer or the flag in the
  // application object, leads here. Setting the flag makes both agree, and OnTabulatedResults
  // relies on it later.
  if (singleWedge) {
    a.m_wedge3SingleRerun = 1;
    if (CWnd* w = GetDlgItem(kAllWedges)) w->EnableWindow(FALSE);
  }
  // The incoming value has now served its purpose. Clearing it means that the caller finds
  // WEDGE3_SINGLE_RERUN after the modal call only if OnRerun set it during this showing.
  m_rerunLayer = -1;

  // 5 and 6. Shown layers, rows of the results table, the layer list.
  m_layerCount = TwoPartResultReader(a).LayerCount();
  m_caseCount = reader.CaseCount(singleWedge);
  const int listed = std::clamp(a.m_numReinfLayers, 0, 100);
  // One read-only column of layer numbers: the grid's row numbers.
  m_grid.SetMaxCols(0);
  m_grid.SetColHeaderRows(1);
  m_grid.SetCol(GRID_ROW_NUMBER_COL);
  m_grid.SetRow(GRID_HEADER_ROW);
  m_grid.SetText("#");
  m_grid.SetUsedRowCount(listed);

  // 7. The stress scale.
  m_maxEffectiveStress = reader.MaxEffectiveStress();

  // 8. The simplified slope.
  m_height = a.m_slopeHeight;
  m_faceAngle = a.m_slopeAngle;
  m_crestWidth = a.m_crestWidthA;
  m_backslopeWidth = a.m_crestWidthB;
  m_backslopeAngle = a.m_backslopeAngle;
  for (int k = 0; k < 3; ++k) m_surcharge[k] = a.m_surchargeLoad[k];
  m_toeAngle = a.m_toeSlopeAngle;

  // 10, 11 and 13. Available tensile resistance and lengths of the shown layers.
  m_maxTavail = CopyAvailableTension(a, m_layerCount, {m_tavailX1, m_tavailX2, m_tavailX3, m_tavailX4},
                                     {m_tavailT1, m_tavailT2, m_tavailT3, m_tavailT4});
  // The longest shown layer, for instance 5.5 from lengths of 4.0, 5.5 and 5.0, and 0 when no
  // layer is shown. BuildSoilOutlines passes it on as part of the slope.
  m_maxReinfLength = 0.0;
  for (int i = 0; i < m_layerCount; ++i) {
    m_layerLength[i] = a.m_reinfLength[i];
    m_maxReinfLength = std::max(m_maxReinfLength, m_layerLength[i]);
  }

  // 12. Fractions.
  m_figureRight = 0.982;
  m_figureLeft = 0.266;
  m_figureBottom = 0.859;
  m_figureTop = 0.175;
  m_originXFraction = 0.45;
  m_originYFraction = 0.6;
  m_infoBoxLeft = 0.23;
  m_infoBoxTop = 0.02;
  m_infoBoxWidth = 0.37;
  m_infoBoxHeight = 0.14;

  // 14. The single-wedge re-run is offered in every geometry.
  if (CWnd* w = GetDlgItem(kRerun)) w->EnableWindow(TRUE);
  m_rerunCaption = "R&e Run \nSingle\n3-Part Wedge";

  // 15 and 16. The lowest factor of safety of the run.
  m_runMinFs = reader.RunMinimum(m_caseCount);
  // HasCriticalWedge tests the m_runMinFs just read. A result of 1.346 is shown as 1.35; the
  // member itself keeps its full precision.
  m_minFsText = HasCriticalWedge() ? "Fs minimum found in this run = " + CString::Formatted("%.2f", m_runMinFs)
                                   : CString("Fs minimum found in this run = No convergence");

  // 17. Trial range and the safety map's working copy.
  const int stored = reader.TrialsStored();
  // This range is taken over the stored trials, unlike m_runMinFs, which comes from the result
  // rows. The safety map starts with the rounded-up maximum as its upper limit.
  m_maxFsRoundedUp = TrialFsTopOf(a.m_ds3WedgeFs, stored);
  m_minFs = TrialFsMinOf(a.m_ds3WedgeFs, stored);
  m_mapUpperFs = m_maxFsRoundedUp;

  // 18 to 23. The map's working copy and settings (without a feasible trial there is no smallest
  // factor of safety to take five times), the grid copies, the scale check box.
  OpenResultsPicture(*this, a, ThreePartResultReader::RefillSafetyMapCopy, m_minFs, m_minFs < FS_NOT_FEASIBLE,
                     m_gridXCopy, m_boundaryYCopy, m_scaleCaption);
  UpdateData(FALSE);
  return TRUE;
}

// ---------------------------------------------------------------------------------------------
// Figure

void CResultsDS_3Part::OnPaint() {
  PaintClient(*this, [this](CDC& dc, int w, int h) {
    if (Simplified())
      DrawFigureSimplified(dc, theApp, *this, w, h);
    else
      DrawFigureGeneral(dc, theApp, *this, w, h);
  });
}

// The frame is worked out afresh from the current zoom, shifts and layout fractions. OnMouseMove
// uses it too, so the coordinates shown follow the view after a zoom or a move.
ResultsFrame CResultsDS_3Part::FrameFor(int width, int height) const {
  const ResultsLayout layout{m_figureLeft,   m_figureRight,     m_figureTop,
                             m_figureBottom, m_originXFraction, m_originYFraction};
  return ResultsFrameFor(theApp, m_height, m_viewScale, m_viewShiftX, m_viewShiftY, layout, width, height);
}

// The four arguments are fractions of the client area, not pixels. In a client area of 1000 by
// 600, the strip 0.05, 0.12, 0.12, 0.23 covers about x 50 to 120 and y 72 to 138. The call just
// marks the area, background included; the drawing follows with the next paint message.
void CResultsDS_3Part::RedrawStrip(double left, double top, double right, double bottom) {
  const double w = m_clientWidth, h = m_clientHeight;
  const CRect r(ToPixel(left * w), ToPixel(top * h), ToPixel(right * w), ToPixel(bottom * h));
  InvalidateRect(&r, TRUE);
}

void CResultsDS_3Part::RedrawFrame() { RedrawStrip(m_figureLeft, m_figureTop, m_figureRight, m_figureBottom); }

// Zooming in and then out returns to the start, as in 2.0 to 2.2 to 2.0, because the same factor
// multiplies and divides. Each press of a move button shifts the view by 5, with right and down
// counted as positive. An id that is not a view button returns before anything is redrawn.
void CResultsDS_3Part::OnViewButton(int id) {
  switch (id) {
    case kZoomIn:
    case kZoomOut:
      m_viewScale = id == kZoomIn ? m_viewScale * 1.1 : m_viewScale / 1.1;
      theApp.m_resultsViewScale = m_viewScale;
      // The figure's rectangle begins at 0.175 of the height, so RedrawFrame alone would leave the
      // band above it as it was.
      RedrawStrip(0, 0, 1, 0.2);
      break;
    case kMoveL:
    case kMoveR:
      m_viewShiftX += id == kMoveR ? 5 : -5;
      RedrawStrip(0, 0, 1, 0.2);
      break;
    case kMoveU:
    case kMoveD:
      m_viewShiftY += id == kMoveD ? 5 : -5;
      break;
    case kFitScreen:
      m_viewScale = Simplified() ? FRAME_SIMPLE_FIT_ZOOM : FRAME_GENERAL_FIT_ZOOM;
      m_viewShiftX = m_viewShiftY = 0.0;
      RedrawStrip(0.3, 0, 1, 0.2);
      break;
    default:
      return;
  }
  RedrawFrame();
}

// The member is flipped rather than read back from a control, so the same handler serves check
// boxes and menu items. A value other than 1 turns into 1.
void CResultsDS_3Part::OnToggle(int& flag) {
  flag = flag == 1 ? 0 : 1;
  RedrawFrame();
}

void CResultsDS_3Part::OnShowScale() {
  m_showScale = m_showScale == 1 ? 0 : 1;
  m_scaleCaption = m_showScale == 1 ? "Hide Scale" : "Show Scale";
  // The new caption reaches the control only through this data exchange; redrawing the figure
  // would not change it.
  UpdateData(FALSE);
  RedrawFrame();
}

void CResultsDS_3Part::OnDisplayAll() {
  ToggleAllDetails(theApp, {&m_showSlices, &m_showStress, &m_showThrustLine}, m_showWaterPressure);
  RedrawFrame();
}

void CResultsDS_3Part::OnGridClick(long, long row) {
  UpdateDataQuietly(*this);
  // Grid rows count from 1 and layers from 0, so a click on row 3 selects layer 2. A second click
  // on the same row gives 101, which lies outside the layer range and so means that no layer is
  // chosen.
  m_selectedLayer = m_selectedLayer == row - 1 ? 101 : static_cast<int>(row - 1);
  const bool layer = m_selectedLayer >= 0 && m_selectedLayer < 100;
  // The notice needs a chosen layer, but whether it appears depends on the critical wedge's
  // iterations for the run, not on which layer was clicked. Deselecting the layer hides it.
  if (CWnd* w = GetDlgItem(kNotConverged))
    w->ShowWindow(layer && TwoPartResultReader::NotConverged(theApp.m_ds3CritIterations) ? SW_SHOW : SW_HIDE);
  m_showTavail = 1;
  UpdateData(FALSE);
  RedrawFrame();
  RedrawStrip(0.05, 0.12, 0.12, 0.23);
  // The layer's information box lies mostly above the figure, so it needs its own strip: with the
  // present fractions, from 0.01 to 0.21 of the height over the full width.
  RedrawStrip(0, m_infoBoxTop - 0.01, 1, m_infoBoxTop + m_infoBoxHeight + 0.05);
}

// ---------------------------------------------------------------------------------------------
// Menu

void CResultsDS_3Part::UpdateMenuCommand(CCmdUI* ui) const {
  const COmvikApp& a = theApp;
  switch (ui->m_nID) {
    case kCmdSpencerRun:
    case kCmdSliceInformation: ui->Enable(HasCriticalWedge()); break;
    default:
      UpdateWedgeMenuItem(ui, a, kCmdSafetyMap,
                          {m_showSlices, m_showStress, m_showWaterPressure, m_showThrustLine, m_showSafetyMap});
      break;
  }
}

void CResultsDS_3Part::OnTabulatedResults() {
  CResultsTabulatedDS_3Part table;
  // The application's flag is used because this dialog's own m_rerunLayer was reset to -1 on
  // opening and no longer tells which kind of run is shown.
  table.m_rerunLayer = theApp.m_wedge3SingleRerun == 1 ? WEDGE3_SINGLE_RERUN : 0;
  table.DoModal();
}

void CResultsDS_3Part::OnDisplaySafetyMap() {
  COmvikApp& a = theApp;
  SwitchSafetyMap(a, a.m_threePartSafetyMapReady, m_showSafetyMap, ThreePartResultReader(a).WarnsOfMapLimit(), 0,
                  ThreePartResultReader::RefillSafetyMapCopy, m_minFs, m_mapUpperFs);
  RedrawFrame();
  // The legend of the map stands to the left of the figure, whose own rectangle starts at 0.266 of
  // the width. Without this strip, a legend would stay behind after the map is switched off, or be
  // missing when it is switched on.
  RedrawStrip(0.08, 0.15, 0.3, 0.65);
}

// ---------------------------------------------------------------------------------------------
// Pointer

void CResultsDS_3Part::BuildSoilOutlines() {
  // The outlines are built in the current client frame, so they go out of date when the zoom, the
  // shift or the window size changes.
  const ZoneSlope slope{m_height,         m_faceAngle, m_crestWidth,    m_backslopeWidth,
                        m_backslopeAngle, m_toeAngle,  m_maxReinfLength};
  BuildZoneOutlines(ClientFrame(), slope, m_outlines);
}

int CResultsDS_3Part::LayerAt(CPoint pt) const {
  // Only the layers above the toe can be picked.
  return PickLayer(pt, std::min(m_layerCount, std::clamp(theApp.m_numReinfLayers, 0, 100)), m_layerLength);
}

int CResultsDS_3Part::SoilAt(CPoint pt) {
  return PickSoil(pt, m_outlines, m_gridXCopy, m_boundaryYCopy, m_cursorX, m_cursorY);
}

void CResultsDS_3Part::OnMouseMove(UINT, CPoint pt) {
  CRect client;
  GetClientRect(&client);
  ResultsPointerReadout(theApp, FrameFor(client.Width(), client.Height()), pt, m_lengthFactor, m_isEnglish != 0,
                        m_cursorXText, m_cursorYText);
  // Writing the two texts directly leaves the other controls untouched, which a full UpdateData on
  // each pointer movement would not.
  SetDlgItemText(kReadoutX, m_cursorXText);
  SetDlgItemText(kReadoutY, m_cursorYText);
  // This has to come before SoilAt, which tests the pointer against these outlines. Rebuilding
  // them on each movement keeps them in step with the view, and a right click then uses the same
  // set.
  if (Simplified()) BuildSoilOutlines();
  const int soil = SoilAt(pt);
  if (LayerAt(pt) >= 0)
    SetCursor(kCursorLayer);
  else if (soil >= 0)
    SetCursor(kCursorSoil);
}

void CResultsDS_3Part::OnRButtonUp(UINT, CPoint pt) {
  m_cursorX = pt.x;
  m_cursorY = pt.y;
  // The simplified outlines are those of the latest movement.
  const int layer = LayerAt(pt);
  // A layer takes precedence over the soil around it, as it does for the cursor shape. The soil is
  // then passed as -1, so one click cannot ask for both changes.
  const int soil = layer >= 0 ? -1 : SoilAt(pt);
  ChangeOnClick(MIDRUN_CALLER_THREE_PART, layer, soil, m_lengthFactor, m_layerLength);
}

// ---------------------------------------------------------------------------------------------
// Buttons

void CResultsDS_3Part::OnOK() {
  // The controls are read into the members first; the view is then stored for the geometry in use,
  // to be restored by the constructor of the next such dialog.
  UpdateData(TRUE);
  StoreSavedView(theApp, Simplified(), m_viewScale, m_viewShiftY, m_viewShiftX);
  CDialog::OnOK();
}

// The translational mode is set before the run dialog opens and stays set if the user cancels. A
// cancel leaves this window open with its results and m_rerunLayer unchanged. After a completed
// run, the request is recorded before the window closes, since the caller reads it once the modal
// call returns.
void CResultsDS_3Part::OnRerun() {
  theApp.m_translationalMode = TRANS_MODE_THREE_PART;
  CRerunDirectSlide_3Part rerun;
  if (rerun.DoModal() != IDOK) return;
  // The run marks the results as a single wedge's once it found one: until then they are the
  // results the user had.
  m_rerunLayer = WEDGE3_SINGLE_RERUN;
  CDialog::OnOK();
}

// ---------------------------------------------------------------------------------------------
// Captures

void CResultsDS_3Part::OnCaptureScreen() {
  KeepClientSize(*this, m_clientWidth, m_clientHeight);
  CaptureToChosenFile(*this, kCaptureHidden, std::size(kCaptureHidden));
}

// With the present fractions the captured frame starts at 0.08 of the width, not the figure's
// 0.266, and at 0.165 of the height (0.02 + 0.14 + 0.005), not 0.175. If the information box or
// the legend is moved, these limits have to be checked again, or the picture may cut off the
// legend or take in part of the box.
void CResultsDS_3Part::OnCaptureSafetyMap() {
  KeepClientSize(*this, m_clientWidth, m_clientHeight);  // the capture draws at a size of its own
  // The figure and, left of it and reaching above it, the map's legend (from 0.1 of the width less
  // its title's 10 pixels, and 0.2 of the height less 20), below the layer's information box.
  CaptureSafetyMapForReport(*this, kCaptureHidden, std::size(kCaptureHidden), "Veldor3.bmp",
                            theApp.m_threePartSafetyMapReady,
                            PrintFrame{std::min(m_figureLeft, 0.08), m_figureRight,
                                       std::min(m_figureTop, m_infoBoxTop + m_infoBoxHeight + 0.005), m_figureBottom});
}
