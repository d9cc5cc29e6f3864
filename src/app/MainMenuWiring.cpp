// Which dialog of another subsystem each button of the Main Menu and of the Input Data Menu
// opens. A button whose dialog is not listed here stays disabled; wiring a dialog is one line.
#include "analysis/RunGlobal.h"
#include "app/ModifyInputAnalysis.h"
#include "app/Start.h"
#include "input/ModifyGeometrySemiComplex.h"
#include "input/ModifyGeometrySimple.h"
#include "input/ModifyReinforcement.h"
#include "input/ModifySoilSemiComplex.h"
#include "input/ModifySoilSimple.h"
#include "results/ResultsGlobal.h"

namespace {
template <class Dialog>
void RunModal() {
  Dialog dlg;
  dlg.DoModal();
}
}  // namespace

CStart::AnalysisDialogs& CStart::Dialogs() {
  static AnalysisDialogs dialogs = [] {
    AnalysisDialogs d;
    d.runGlobal = [] {
      CRunGlobal run;
      run.DoModal();
      return run.m_runCompleted;
    };
    // The Main Menu reads the re-run request after the results close.
    d.resultsGlobal = [] {
      CResultsGlobal results;
      results.DoModal();
      return results.m_rerunRequested;
    };
    return d;
  }();
  return dialogs;
}

CModifyInputAnalysis::InputDialogs& CModifyInputAnalysis::Dialogs() {
  static InputDialogs dialogs = [] {
    InputDialogs d;
    d.modifyGeometrySimple = RunModal<CModifyGeometrySimple>;
    d.modifyGeometrySemiComplex = RunModal<CModifyGeometrySemiComplex>;
    d.modifySoilSimple = RunModal<CModifySoilSimple>;
    d.modifySoilSemiComplex = RunModal<CModifySoilSemiComplex>;
    d.modifyReinforcement = RunModal<CModifyReinforcement>;
    return d;
  }();
  return dialogs;
}
