// The re-run loop of the Main Menu. Results dialogs do not start runs: they leave a request (a
// flag in the application object after a change of reinforcement or soil, or a value returned to
// the Main Menu after "Rerun...") and close, and the next mouse movement over the Main Menu, or the
// next key pressed in it, runs the analysis again and shows its results, which may leave the next
// request.
#include "app/OmvikApp.h"
#include "messages/Policing.h"
#include "menu/Start.h"
#include "menu/StartControls.h"

using namespace start_controls;

namespace {

// Clears a flag when the scope ends, also when a dialog throws.
class Busy {
 public:
  explicit Busy(bool& flag) : m_flag(flag) { m_flag = true; }
  ~Busy() { m_flag = false; }
  Busy(const Busy&) = delete;
  Busy& operator=(const Busy&) = delete;

 private:
  bool& m_flag;
};

}  // namespace

void CStart::OnMouseMove(UINT flags, CPoint pt) {
  ServePendingRerun();
  CDialog::OnMouseMove(flags, pt);
}

int CStart::NextRerunGroup() const {
  const AnalysisDialogs& d = Dialogs();
  // In the order ServePendingRerun serves them.
  const struct {
    bool waits;
    int group;
  } requests[] = {
      {theApp.m_rerunRotReinf == 1, 0},
      {theApp.m_rerunDsReinf == 1, 1},
      {theApp.m_rerunDs3Reinf == 1, 1},
      {theApp.m_rerunRotSoil == 1, 0},
      {theApp.m_rerunDsSoil == 1, 1},
      {theApp.m_rerunDs3Soil == 1, 1},
      {m_pendingRerunLayer != -1 && d.runDirectslid, 1},
      {m_pendingGlobalRerun != 0 && d.runGlobal, 0},
  };
  for (const auto& r : requests)
    if (r.waits) return r.group;
  return -1;
}

void CStart::UpdateRerunMark() {
  const int group = NextRerunGroup();
  ShowRerunMark(group != -1, group == 1);
}

// A key that finds a request waiting serves it and goes no further: it was meant for the request,
// not for the button that has the focus.
bool CStart::TakeKeyForRerun() {
  if (m_servingRerun || !RerunPending()) return false;
  ServePendingRerun();
  return true;
}

void CStart::ServePendingRerun() {
  // The dialogs below are modal and disable the Main Menu; the guard keeps a backend that still
  // delivers a movement from serving a request twice.
  if (!m_servingRerun) {
    Busy busy(m_servingRerun);
    const AnalysisDialogs& d = Dialogs();

    // 1. A change of reinforcement or soil made in a results dialog: one request per movement.
    struct Request {
      int* flag;
      MidRunAnalysis analysis;
    } requests[] = {
        {&theApp.m_rerunRotReinf, MIDRUN_ROTATIONAL}, {&theApp.m_rerunDsReinf, MIDRUN_TWO_PART},
        {&theApp.m_rerunDs3Reinf, MIDRUN_THREE_PART}, {&theApp.m_rerunRotSoil, MIDRUN_ROTATIONAL},
        {&theApp.m_rerunDsSoil, MIDRUN_TWO_PART},     {&theApp.m_rerunDs3Soil, MIDRUN_THREE_PART},
    };
    for (const Request& r : requests) {
      if (*r.flag != 1) continue;
      RerunAfterMidRunChange(r.analysis, *r.flag);
      UpdateRerunMark();
      break;
    }

    // 2. A layer, the foundation interface or the single three-part wedge chosen for a re-run.
    if (m_pendingRerunLayer != -1 && d.runDirectslid) {
      const int layer = m_pendingRerunLayer;
      const StoppableRun before(*this);
      const DirectslidRun run = d.runDirectslid(layer);
      const bool stopped = run.runCompleted == kRunStopped;
      if (stopped) before.GiveBack();
      // Served: it no longer waits, whatever its results ask for next.
      m_pendingRerunLayer = -1;
      UpdateRerunMark();
      if (!stopped && run.wedgeMiddleOutside == 1) {
        CPolicing box;
        box.SetError2229();
        box.DoModal();
      }
      const bool twoPart = theApp.m_translationalMode == TRANS_MODE_TWO_PART;
      if (stopped) {
        // The results the user had stay, and the re-run is not asked for again.
      } else if (run.runCompleted == 1) {
        if (twoPart) {
          if (d.resultsDS2Part) m_pendingRerunLayer = d.resultsDS2Part();
        } else if (d.resultsDS3Part) {
          // 9988 tells the results that they come from a single-wedge re-run.
          m_pendingRerunLayer = d.resultsDS3Part(layer);
        }
        UpdateRerunMark();
      } else if (layer == 9988) {
        // A single wedge that gave nothing leaves the results the user had (the run kept them),
        // and they count as a single-wedge result only if they were one.
        theApp.m_threePartRerunDone = theApp.m_wedge3SingleRerun;
      } else {
        // A re-run that fails is dropped, so that it does not open again at every movement.
        if (twoPart) RunNotCompleted(kTransResults, RESULTS_TWO_PART);
        else RunNotCompleted(k3pResults, RESULTS_THREE_PART);
      }
    }

    // 3. A rotational re-run with the search ranges stored by the re-run dialog.
    if (m_pendingGlobalRerun != 0 && d.runGlobal) {
      const StoppableRun before(*this);
      // The map captured from the earlier results does not show the new ones.
      DiscardResults(theApp, RESULTS_ROTATIONAL);
      const int rerun = d.runGlobal();
      if (rerun == kRunStopped) before.GiveBack();
      m_pendingGlobalRerun = 0;
      UpdateRerunMark();
      if (rerun == kRunStopped) {
        // The results the user had stay, and the re-run is not asked for again.
      } else if (rerun == 1) {
        if (d.resultsGlobal) m_pendingGlobalRerun = d.resultsGlobal();
        UpdateRerunMark();
        Enable(kRotRun, true);
        Enable(kRotResults, true);
        theApp.m_rotationalAnalysisDone = 1;
      } else {
        Enable(kRotRun, true);
        RunNotCompleted(kRotResults, RESULTS_ROTATIONAL);
      }
    }
  }
}

void CStart::RerunAfterMidRunChange(MidRunAnalysis analysis, int& requestFlag) {
  const AnalysisDialogs& d = Dialogs();
  bool completed = false;
  // The change made the earlier results, and what was captured from them, invalid.
  static constexpr ResultsKind kKinds[] = {RESULTS_ROTATIONAL, RESULTS_TWO_PART, RESULTS_THREE_PART};
  const ResultsKind kind = kKinds[analysis == MIDRUN_ROTATIONAL ? 0 : analysis == MIDRUN_TWO_PART ? 1 : 2];
  DiscardResults(theApp, kind);
  if (analysis == MIDRUN_ROTATIONAL) {
    completed = d.runGlobal && d.runGlobal() == 1;
  } else {
    // A complete run in the mode m_translationalMode names.
    completed = d.runDirectslid && d.runDirectslid(-1).runCompleted == 1;
  }
  requestFlag = 0;
  UpdateRerunMark();
  if (!completed) {
    // The change made the earlier results invalid, and this run left none.
    switch (analysis) {
      case MIDRUN_ROTATIONAL: RunNotCompleted(kRotResults, RESULTS_ROTATIONAL); break;
      case MIDRUN_TWO_PART: RunNotCompleted(kTransResults, RESULTS_TWO_PART); break;
      case MIDRUN_THREE_PART: RunNotCompleted(k3pResults, RESULTS_THREE_PART); break;
    }
    return;
  }
  AnalysisDoneFlag(theApp, kind) = 1;
  // A complete three-part run after a change is no single-wedge result any more.
  if (analysis == MIDRUN_THREE_PART) {
    theApp.m_wedge3SingleRerun = 0;
    theApp.m_threePartRerunDone = 0;
  }
  // A "Rerun..." chosen in these results is not carried out: their answer is not read.
  switch (analysis) {
    case MIDRUN_ROTATIONAL:
      if (d.resultsGlobal) d.resultsGlobal();
      break;
    case MIDRUN_TWO_PART:
      if (d.resultsDS2Part) d.resultsDS2Part();
      break;
    case MIDRUN_THREE_PART:
      if (d.resultsDS3Part) d.resultsDS3Part(-1);
      break;
  }
  theApp.m_canPrint = 1;
}
