// The analysis panels of the Main Menu: search domain, RUN and VIEW RESULTS of the rotational,
// translational, three-part and Top-Down analyses, the analysis-kind and design-code choices,
// the steep-slope test and the help and test buttons.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "App.h"
#include "shell/HelpSteepSlope.h"
#include "app/DiscardResults.h"
#include "app/OmvikApp.h"
#include "messages/Policing.h"
#include "menu/ModifyInputAnalysis.h"
#include "menu/PreRunChecks.h"
#include "menu/Start.h"
#include "menu/StartControls.h"
#include "ui/DisplayFactors.h"
#include "menu/Test.h"
#include "search/DomainCommon.h"

using namespace start_controls;

namespace {

// The setter fills the box before DoModal opens it. It must take no arguments, so messages that
// carry a point or a layer number build their own CPolicing.
void ShowMessage(void (CPolicing::*set)()) {
  CPolicing box;
  (box.*set)();
  box.DoModal();
}

// A stored domain that misses the slope is not searched: the run would report a surface far from
// the slope as its critical one.
bool DomainReachesSlope(SearchedDomain domain) { return !RefuseDomainOffSlope(StoredDomainMiss(theApp, domain)); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Preconditions of the search-domain buttons

bool CStart::GeometryAndMaterialChosen() {
  if (m_geometryKind != -1 && m_materialKind != -1) return true;
  ShowMessage(&CPolicing::SetConfirmation110);
  return false;
}

// REINF_NOT_CHOSEN and REINF_NONE are different answers: a project deliberately without
// reinforcement passes here, and the Top-Down handlers refuse it on their own.
bool CStart::ReinforcementChosen() {
  if (theApp.m_reinforcementChoice != REINF_NOT_CHOSEN) return true;
  ShowMessage(&CPolicing::SetError1190);
  return false;
}

// The water layer is looked up before AdjustLayerBoundaries runs, but a crossing is reported
// first. The user therefore sees one message per attempt, and the water layer only once no
// crossing is left.
bool CStart::SoilLayersConsistent() {
  const int waterLayer = FindWaterLayer(theApp);
  if (const auto crossing = AdjustLayerBoundaries(theApp)) {
    CPolicing box;
    box.SetError1301(crossing->point, crossing->layer);
    box.DoModal();
    return false;
  }
  if (waterLayer != -1) {
    CPolicing box;
    box.SetError1302(waterLayer);
    box.DoModal();
    return false;
  }
  return true;
}

bool CStart::ValuesUsable() {
  const std::optional<PreRunMessage> unusable = FindUnusablePreRunValue(theApp);
  if (!unusable) return true;
  ShowPreRunMessage(*unusable);
  return false;
}

bool CStart::LayersEmbedded() {
  const std::optional<PreRunMessage> loose = FindLayerNotEmbedded(theApp, DisplayFactors::Current().length);
  if (!loose) return true;
  ShowPreRunMessage(*loose);
  return false;
}

// Buttons are only switched off here, never on: a done flag still set leaves its button as it is.
// The Top-Down results button is not among them, because its handler does not call this.
void CStart::AfterResultsClosed() {
  // A results dialog may have invalidated results (a change of reinforcement or soil).
  if (theApp.m_rotationalAnalysisDone == 0) Enable(kRotResults, false);
  if (theApp.m_slidingAnalysisDone == 0) Enable(kTransResults, false);
  if (theApp.m_threePartAnalysisDone == 0) Enable(k3pResults, false);
  UpdateData(FALSE);
}

// Call this only after the domain dialog gave IDOK. RUN opens up and VIEW RESULTS closes until a
// run completes, so results of an earlier domain cannot be viewed as if they belonged to the new
// one.
void CStart::DomainAccepted(int runButton, int resultsButton, ResultsKind kind) {
  theApp.m_canPrint = 0;
  theApp.m_inputModified = 0;
  m_inputModified = 0;
  Enable(runButton, true);
  Enable(resultsButton, false);
  DiscardResults(theApp, kind);
}

// RUN is left enabled, so the user can try again without confirming the domain a second time.
void CStart::RunNotCompleted(int resultsButton, ResultsKind kind) {
  Enable(resultsButton, false);
  DiscardResults(theApp, kind);
  theApp.m_canPrint = 0;
}

// Construct this before the handler clears a pending re-run or discards results, since it keeps
// whatever it finds at that moment. It refers to the menu and is meant as a local of one handler.
CStart::StoppableRun::StoppableRun(CStart& menu)
    : m_menu(menu),
      m_values(theApp),
      m_pendingRerunLayer(menu.m_pendingRerunLayer),
      m_pendingGlobalRerun(menu.m_pendingGlobalRerun) {}

// The mark is refreshed last because it is worked out from both the application's request flags
// and the two pending members restored here.
void CStart::StoppableRun::GiveBack() const {
  m_values.Restore(theApp);
  m_menu.m_pendingRerunLayer = m_pendingRerunLayer;
  m_menu.m_pendingGlobalRerun = m_pendingGlobalRerun;
  // A re-run that waited before the run waits again, and its mark with it.
  m_menu.UpdateRerunMark();
}

// ---------------------------------------------------------------------------------------------
// Rotational panel

void CStart::OnRotationalDomain() {
  // Without its dialog the handler must stop here: calling an empty std::function throws
  // std::bad_function_call.
  if (!DialogAvailable(kRotDomain)) return;
  // The checks stop at the first one that fails, so at most one message appears per press.
  if (!GeometryAndMaterialChosen() || !ReinforcementChosen() || !ValuesUsable()) return;
  const AnalysisDialogs& d = Dialogs();
  const INT_PTR result = theApp.m_geometryMode == GEOMETRY_SIMPLIFIED ? d.globalSimpleDomain() : d.globalComplexDomain();
  if (result != IDOK) return;
  DomainAccepted(kRotRun, kRotResults, RESULTS_ROTATIONAL);
}

// A run ends in one of three ways: kRunStopped gives back the snapshot, 1 leads on to the results,
// and any other value discards the results and disables their button.
void CStart::OnRotationalRun() {
  if (!DialogAvailable(kRotRun)) return;
  if (!DomainReachesSlope(SearchedDomain::Rotational)) return;
  const AnalysisDialogs& d = Dialogs();
  const StoppableRun before(*this);
  m_pendingGlobalRerun = 0;
  UpdateRerunMark();
  DiscardResults(theApp, RESULTS_ROTATIONAL);
  const int run = d.runGlobal();
  if (run == kRunStopped) return before.GiveBack();
  if (run != 1) {
    RunNotCompleted(kRotResults, RESULTS_ROTATIONAL);
    return;
  }
  // A non-zero answer is a request for another run. It is not started here but waits for
  // ServePendingRerun.
  m_pendingGlobalRerun = d.resultsGlobal();
  UpdateRerunMark();
  theApp.m_canPrint = 1;
  Enable(kRotResults, true);
  theApp.m_rotationalAnalysisDone = 1;
}

void CStart::OnRotationalResults() {
  if (!DialogAvailable(kRotResults)) return;
  m_pendingGlobalRerun = Dialogs().resultsGlobal();
  UpdateRerunMark();
  AfterResultsClosed();
}

// ---------------------------------------------------------------------------------------------
// Translational panel

void CStart::OnTranslationalDomain() {
  if (!DialogAvailable(kTransDomain)) return;
  theApp.m_translationalMode = TRANS_MODE_DEFINING;
  theApp.m_slidingRunState = 0;
  if (!GeometryAndMaterialChosen() || !ReinforcementChosen()) return;
  const bool simplified = theApp.m_geometryMode == GEOMETRY_SIMPLIFIED;
  // Layer boundaries are checked only for geometry that is not simplified, and before the dialog
  // opens.
  if (!simplified && !SoilLayersConsistent()) return;
  if (!ValuesUsable()) return;
  const AnalysisDialogs& d = Dialogs();
  const INT_PTR result = simplified ? d.directslideSimpleDomain() : d.directslideComplexDomain();
  if (result != IDOK) return;
  DomainAccepted(kTransRun, kTransResults, RESULTS_TWO_PART);
}

// The two-part and three-part analyses share runDirectslid, and m_translationalMode tells them
// apart, so it has to be set before the run.
void CStart::OnTranslationalRun() {
  if (!DialogAvailable(kTransRun)) return;
  if (!DomainReachesSlope(SearchedDomain::TwoPart)) return;
  const AnalysisDialogs& d = Dialogs();
  const StoppableRun before(*this);
  m_pendingRerunLayer = -1;
  UpdateRerunMark();
  theApp.m_translationalMode = TRANS_MODE_TWO_PART;
  theApp.m_slidingRunState = 0;
  // The profile is rebuilt from the current input at every run, so the one made when the domain
  // was confirmed is not relied on.
  if (theApp.m_geometryMode == GEOMETRY_SIMPLIFIED) BuildProfileSimplified();
  else BuildProfileGeneral();
  DiscardResults(theApp, RESULTS_TWO_PART);
  // The argument -1 asks for a complete run; a re-run passes the chosen layer instead.
  const DirectslidRun run = d.runDirectslid(-1);
  if (run.runCompleted == kRunStopped) return before.GiveBack();
  if (run.runCompleted != 1) {
    RunNotCompleted(kTransResults, RESULTS_TWO_PART);
    return;
  }
  Enable(kTransResults, true);
  // The flag is set before the results open, so a value the dialog writes to it is not overwritten
  // here.
  theApp.m_slidingAnalysisDone = 1;
  m_pendingRerunLayer = d.resultsDS2Part();
  theApp.m_slidingRunState = 1;
  UpdateRerunMark();
  theApp.m_canPrint = 1;
}

void CStart::OnTranslationalResults() {
  if (!DialogAvailable(kTransResults)) return;
  // The mode is set again because work in the three-part panel since the last run may have left it
  // at another value.
  theApp.m_translationalMode = TRANS_MODE_TWO_PART;
  m_pendingRerunLayer = Dialogs().resultsDS2Part();
  UpdateRerunMark();
  AfterResultsClosed();
}

// ---------------------------------------------------------------------------------------------
// Three-part panel

void CStart::OnThreePartMesh() { OnThreePartDomain(WEDGE3_DOMAIN_MESH); }
void CStart::OnThreePartLines() { OnThreePartDomain(WEDGE3_DOMAIN_LINES); }

void CStart::OnThreePartDomain(int domainKind) {
  const bool mesh = domainKind == WEDGE3_DOMAIN_MESH;
  if (!DialogAvailable(mesh ? kMesh : kLines)) return;
  // The kind decides which block RUN searches and the results read: a cancelled domain leaves
  // the kind, and its marker, as they were.
  const int kindBefore = theApp.m_wedge3DomainKind;
  const bool meshMarkBefore = IsShown(kMeshMark), linesMarkBefore = IsShown(kLinesMark);
  auto restoreKind = [&] {
    theApp.m_wedge3DomainKind = kindBefore;
    Show(kMeshMark, meshMarkBefore);
    Show(kLinesMark, linesMarkBefore);
  };
  Show(kLinesMark, !mesh);
  Show(kMeshMark, mesh);
  theApp.m_wedge3DomainKind = domainKind;
  theApp.m_translationalMode = TRANS_MODE_DEFINING;
  theApp.m_threePartRunState = 0;
  if (!GeometryAndMaterialChosen() || !ReinforcementChosen()) return;
  const bool simplified = theApp.m_geometryMode == GEOMETRY_SIMPLIFIED;
  if (!simplified && !SoilLayersConsistent()) return;
  if (!ValuesUsable()) return;
  const AnalysisDialogs& d = Dialogs();
  INT_PTR result = IDCANCEL;
  // Two choices select one of four dialogs: a mesh on simplified geometry opens
  // threePartSimpleMesh, lines on any other geometry open threePartComplexLines.
  if (mesh) result = simplified ? d.threePartSimpleMesh() : d.threePartComplexMesh();
  else result = simplified ? d.threePartSimpleLines() : d.threePartComplexLines();
  if (result != IDOK) return restoreKind();
  DomainAccepted(k3pRun, k3pResults, RESULTS_THREE_PART);
}

void CStart::OnThreePartRun() {
  if (!DialogAvailable(k3pRun)) return;
  if (!DomainReachesSlope(SearchedDomain::ThreePart)) return;
  const AnalysisDialogs& d = Dialogs();
  const StoppableRun before(*this);
  m_pendingRerunLayer = -1;
  UpdateRerunMark();
  theApp.m_translationalMode = TRANS_MODE_THREE_PART;
  theApp.m_threePartRunState = 0;
  // A complete run is not a single-wedge re-run, so both marks of one are cleared before it
  // starts.
  theApp.m_threePartRerunDone = 0;
  theApp.m_wedge3SingleRerun = 0;
  if (theApp.m_geometryMode == GEOMETRY_SIMPLIFIED) BuildProfileSimplified();
  else BuildProfileGeneral();
  DiscardResults(theApp, RESULTS_THREE_PART);
  const DirectslidRun run = d.runDirectslid(-1);
  if (run.runCompleted == kRunStopped) return before.GiveBack();
  // This is shown whether or not the run completed, but not for a stopped run, which has already
  // returned.
  if (run.wedgeMiddleOutside == 1) ShowMessage(&CPolicing::SetError2229);
  if (run.runCompleted != 1) {
    RunNotCompleted(k3pResults, RESULTS_THREE_PART);
    return;
  }
  Enable(k3pResults, true);
  theApp.m_threePartAnalysisDone = 1;
  // The argument -1 says that the results come from a complete run; after a re-run
  // ServePendingRerun passes the layer, or 9988 for a single wedge.
  m_pendingRerunLayer = d.resultsDS3Part(-1);
  theApp.m_threePartRunState = 1;
  UpdateRerunMark();
  theApp.m_canPrint = 1;
}

void CStart::OnThreePartResults() {
  if (!DialogAvailable(k3pResults)) return;
  theApp.m_translationalMode = TRANS_MODE_THREE_PART;
  m_pendingRerunLayer = Dialogs().resultsDS3Part(-1);
  theApp.m_threePartRunState = 1;
  UpdateRerunMark();
  AfterResultsClosed();
}

// ---------------------------------------------------------------------------------------------
// Analysis kind and the Top-Down panel

void CStart::OnGlobalStability() {
  m_analysisKind = ANALYSIS_GLOBAL_STABILITY;
  theApp.m_topDownMode = ANALYSIS_GLOBAL_STABILITY;
  for (int id : {kTdDomain, kTdRun, kTdResults}) Enable(id, false);
  Enable(kRotDomain, true);
  // The domain must be confirmed again before a rotational run. Top-Down results are kept under
  // the rotational kind too, so they are discarded below rather than shown as results of this
  // analysis.
  for (int id : {kRotRun, kRotResults}) Enable(id, false);
  for (int id : {kTransDomain, kMesh, kLines}) Enable(id, true);
  DiscardResults(theApp, RESULTS_ROTATIONAL);
  UpdateData(FALSE);
}

// The choice is applied first and tested afterwards, so everything a refusal must put back has to
// be recorded before the first change. A new button that this method disables belongs in kPanelIds
// as well.
void CStart::OnBaselineSolution() {
  // A refused choice is not kept: the earlier kind comes back with the panels as they were.
  static constexpr int kPanelIds[] = {kTdDomain, kTdRun, kTdResults, kRotDomain, kRotRun, kRotResults, kTransDomain,
                                      kTransRun, kTransResults, kMesh, kLines, k3pRun, k3pResults};
  const int kindBefore = m_analysisKind, modeBefore = theApp.m_topDownMode;
  bool enabledBefore[std::size(kPanelIds)] = {};
  for (size_t i = 0; i < std::size(kPanelIds); ++i) {
    const CWnd* w = GetDlgItem(kPanelIds[i]);
    enabledBefore[i] = w && w->IsWindowEnabled();
  }
  const bool meshMarkBefore = IsShown(kMeshMark), linesMarkBefore = IsShown(kLinesMark);
  auto refuse = [&](void (CPolicing::*message)()) {
    ShowMessage(message);
    m_analysisKind = kindBefore;
    theApp.m_topDownMode = modeBefore;
    for (size_t i = 0; i < std::size(kPanelIds); ++i)
      if (CWnd* w = GetDlgItem(kPanelIds[i])) w->EnableWindow(enabledBefore[i]);
    Show(kMeshMark, meshMarkBefore);
    Show(kLinesMark, linesMarkBefore);
  };

  m_analysisKind = ANALYSIS_BASELINE_TOP_DOWN;
  theApp.m_topDownMode = ANALYSIS_BASELINE_TOP_DOWN;
  Enable(kTdDomain, true);
  for (int id : {kTdRun, kTdResults, kRotDomain, kRotRun, kRotResults, kTransDomain, kTransRun, kTransResults, kMesh,
                 kLines, k3pRun, k3pResults}) {
    Enable(id, false);
  }
  Show(kMeshMark, false);
  Show(kLinesMark, false);
  if (theApp.m_reinforcementChoice == REINF_NONE) {
    refuse(&CPolicing::SetError1179);
  } else if (theApp.m_hasLayersBelowToe == 1) {
    theApp.m_hasLayersBelowToe = 0;
    refuse(&CPolicing::SetError1180TopDown);
  } else if (m_materialKind == MATERIAL_METALLIC) {
    refuse(&CPolicing::SetError1160);
  } else {
    // Only an accepted choice discards results; a refused one leaves them all.
    DiscardAllResults(theApp);
  }
  UpdateData(FALSE);
}

void CStart::OnTopDownDomain() {
  if (!DialogAvailable(kTdDomain)) return;
  if (!GeometryAndMaterialChosen() || !ReinforcementChosen()) return;
  // Tiered geometry is refused along with simplified, so only general geometry goes on to the
  // search domain.
  if (m_geometryKind == GEOMETRY_SIMPLIFIED || m_geometryKind == GEOMETRY_TIERED) {
    ShowMessage(&CPolicing::SetError1198);
    return;
  }
  if (theApp.m_reinforcementChoice == REINF_NONE) {
    ShowMessage(&CPolicing::SetError1186);
    return;
  }
  if (m_materialKind == MATERIAL_METALLIC) {
    ShowMessage(&CPolicing::SetError1160);
    return;
  }
  if (!ValuesUsable() || !LayersEmbedded()) return;
  if (Dialogs().globalComplexDomUpDown() != IDOK) return;
  DomainAccepted(kTdRun, kTdResults, RESULTS_ROTATIONAL);
}

// This follows OnRotationalRun and stores its outcome as rotational results, but the figure
// returns no answer, so no re-run can be requested from it.
void CStart::OnTopDownRun() {
  if (!DialogAvailable(kTdRun)) return;
  if (!DomainReachesSlope(SearchedDomain::Rotational)) return;
  const AnalysisDialogs& d = Dialogs();
  const StoppableRun before(*this);
  m_pendingGlobalRerun = 0;
  UpdateRerunMark();
  DiscardResults(theApp, RESULTS_ROTATIONAL);
  const int run = d.runGlobalUpDown();
  if (run == kRunStopped) return before.GiveBack();
  if (run != 1) {
    RunNotCompleted(kTdResults, RESULTS_ROTATIONAL);
    return;
  }
  IsSteepFace();
  if (m_steepSegment == 1) {
    CHelpSteepSlope note;
    note.DoModal();
    // Declining the note gives up a run that did complete: its results are discarded and printing
    // is not enabled.
    if (note.m_continueToResults == 0) {
      Enable(kTdResults, false);
      DiscardResults(theApp, RESULTS_ROTATIONAL);
      return;
    }
    Enable(kTdResults, true);
  } else {
    Enable(kTdResults, false);
  }
  // While the figure is shown the analysis counts as not done; it is done once it closes.
  theApp.m_rotationalAnalysisDone = 0;
  d.largerFigureUpDown();
  UpdateRerunMark();
  theApp.m_canPrint = 1;
  Enable(kTdResults, true);
  theApp.m_rotationalAnalysisDone = 1;
}

void CStart::OnTopDownResults() {
  if (!DialogAvailable(kTdResults)) return;
  IsSteepFace();
  if (m_steepSegment == 1) {
    CHelpSteepSlope note;
    note.DoModal();
    // Declining here only skips the figure; the results stay.
    if (note.m_continueToResults != 1) return;
  }
  Dialogs().largerFigureUpDown();
}

void CStart::IsSteepFace() {
  const int steep = FindSteepFace(theApp);
  // With -1 the geometry could not be judged, and the earlier value stays.
  if (steep >= 0) m_steepSegment = steep;
}

int FindSteepFace(const COmvikApp& app) {
  // The limit matches the other branch: a slope of 50 to 1 is about 88.854 degrees.
  if (app.m_geometryMode == GEOMETRY_SIMPLIFIED) return app.m_slopeAngle > 88.85 ? 1 : 0;
  // The clamp keeps the loop within indices 0 to 149.
  const int n = std::clamp(app.m_gridPointCount, 0, 150);
  if (n < 2) return -1;
  for (int i = 0; i + 1 < n; ++i) {
    const double rise = std::abs(app.m_gridY[0][i + 1] - app.m_gridY[0][i]);
    // A level segment is never steep (and has no ratio to compute).
    if (rise == 0.0) continue;
    // A run of 0.1 with a rise of 6 gives 0.1 * 50 / 6 = 0.83, which is steep; a rise of 4 gives
    // 1.25, which is not. A vertical segment gives 0 and counts as steep, and multiplying the run
    // avoids dividing by zero there.
    if ((app.m_gridX[i + 1] - app.m_gridX[i]) * 50.0 / rise < 1.0) return 1;
  }
  return 0;
}

// ---------------------------------------------------------------------------------------------
// Design code, help and test

void CStart::OnFhwa() {
  // The choice is held twice, in the application and in the member that UpdateData(FALSE) shows,
  // so both must change together. No results are discarded here.
  theApp.m_designCode = DESIGN_CODE_FHWA;
  m_designCodeKind = DESIGN_CODE_FHWA;
  UpdateData(FALSE);
}

void CStart::OnNcma() {
  theApp.m_designCode = DESIGN_CODE_NCMA;
  m_designCodeKind = DESIGN_CODE_NCMA;
  UpdateData(FALSE);
}

void CStart::OnWorkingWithOmvik() { platform::ShowHelpTopic("Working_with_Omvik.htm"); }

void CStart::OnShowTest() {
  CTest test;
  test.DoModal();
}
