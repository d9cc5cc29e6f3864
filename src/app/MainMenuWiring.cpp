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
#include "search/GlobalComplexDomUpDown.h"
#include "search/GlobalComplexDomain.h"
#include "search/GlobalSimpleDomain.h"

namespace {
template <class Dialog>
void RunModal() {
  Dialog dlg;
  dlg.DoModal();
}

template <class Dialog>
INT_PTR DoModalOf() {
  Dialog dlg;
  return dlg.DoModal();
}
}  // namespace

CStart::AnalysisDialogs& CStart::Dialogs() {
  static AnalysisDialogs dialogs = [] {
    AnalysisDialogs d;
    d.globalSimpleDomain = DoModalOf<CGlobalSimpleDomain>;
    d.globalComplexDomain = DoModalOf<CGlobalComplexDomain>;
    d.globalComplexDomUpDown = DoModalOf<CGlobalComplexDomUpDown>;
    d.runGlobal = [] {
      CRunGlobal run;
      run.DoModal();
      return run.m_runCompleted;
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
