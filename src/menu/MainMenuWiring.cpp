// The program's composition root.
// Which dialog of another subsystem each button of the Main Menu and of the Input Data Menu, and
// each command of the project menu, opens. A button or command whose dialog is not listed here
// stays disabled; wiring a dialog is one line.
#include "rundialogs/RunDirectslid.h"
#include "rundialogs/RunGlobal.h"
#include "rundialogs/RunGlobalUpDown.h"
#include "menu/ModifyInputAnalysis.h"
#include "app/OmvikApp.h"
#include "menu/OmvikDoc.h"
#include "exchange/CreateDXFfile.h"
#include "exchange/ImportFromTesk.h"
#include "menu/Start.h"
#include "input/DataBaseGeosynthetic.h"
#include "input/DataBaseMetallics.h"
#include "input/FacingElements_Simple.h"
#include "input/FacingElements_UpDown.h"
#include "input/ModifyCrackComplex.h"
#include "input/ModifyCrackSimple.h"
#include "input/ModifyGeometrySemiComplex.h"
#include "input/ModifyGeometrySimple.h"
#include "input/ModifyReinfColors.h"
#include "input/ModifyReinforcement.h"
#include "input/ModifySeismicity.h"
#include "input/ModifySoilColors.h"
#include "input/ModifySoilSemiComplex.h"
#include "input/ModifySoilSimple.h"
#include "input/ModifySurchargeComplex.h"
#include "input/ModifyWaterComplexInterm.h"
#include "input/ModifyWaterSimple.h"
#include "input/NumOfSoilLayers.h"
#include "input/PagesSetting.h"
#include "input/SimpleSoilColors.h"
#include "input/SoilDataComplex10.h"
#include "input/SoilDataComplex25.h"
#include "input/SoilDataSimple.h"
#include "results/ResultsDS_2Part.h"
#include "results/ResultsDS_3Part.h"
#include "results/LargerFigure_UpDown.h"
#include "results/ResultsGlobal.h"
#include "search/3PartComplexDomain_Lines.h"
#include "search/3PartComplexDomain_Mesh.h"
#include "search/3PartSimpleDomain_Lines.h"
#include "search/3PartSimpleDomain_Mesh.h"
#include "search/DirectslideComplexDomain.h"
#include "search/DirectslideSimpleDomain.h"
#include "search/GlobalComplexDomUpDown.h"
#include "search/GlobalComplexDomain.h"
#include "search/GlobalSimpleDomain.h"

#include "app/InputSnapshot.h"
#include "ui/RunModal.h"

namespace {

// A search domain that is not confirmed leaves the project as it was, whatever its companion
// dialogs (clusters, exclusion zones, facing) stored on the way.
template <class Domain>
INT_PTR RunDomain() {
  // RunModal<Domain> is handed over as a function, not called here, so the helper surrounds the
  // whole run of the dialog and can still decide about the project once the answer is known.
  return KeepProjectUnlessConfirmed(theApp, RunModal<Domain>);
}

// What a run dialog of the rotational kind gives the Main Menu: completed or not, or stopped.
template <class Run>
int RunOutcome() {
  // The flags are read from the dialog object after its window has closed, so the object has to
  // live on past DoModal.
  Run run;
  run.DoModal();
  // A stop takes precedence: with both flags set the caller gets kRunStopped, not the value of
  // m_runCompleted.
  return run.m_runStopped ? CStart::kRunStopped : run.m_runCompleted;
}

}  // namespace

// The table is built once, on the first call, by a lambda that is called on the spot. Callers get
// a reference to that one table, so an entry changed through it stays changed for the rest of the
// program.
CStart::AnalysisDialogs& CStart::Dialogs() {
  static AnalysisDialogs dialogs = [] {
    AnalysisDialogs d;
    d.globalSimpleDomain = RunDomain<CGlobalSimpleDomain>;
    d.globalComplexDomain = RunDomain<CGlobalComplexDomain>;
    d.globalComplexDomUpDown = RunDomain<CGlobalComplexDomUpDown>;
    d.directslideSimpleDomain = RunDomain<CDirectslideSimpleDomain>;
    d.directslideComplexDomain = RunDomain<CDirectslideComplexDomain>;
    d.threePartSimpleMesh = RunDomain<C3PartSimpleDomain_Mesh>;
    d.threePartComplexMesh = RunDomain<C3PartComplexDomain_Mesh>;
    d.threePartSimpleLines = RunDomain<C3PartSimpleDomain_Lines>;
    d.threePartComplexLines = RunDomain<C3PartComplexDomain_Lines>;
    d.runGlobal = RunOutcome<CRunGlobal>;
    // This run needs a lambda of its own because a layer goes in and two values come out. The
    // layer has to be set before DoModal, since the dialog works with it while it is open.
    d.runDirectslid = [](int rerunLayer) {
      CRunDirectslid run;
      run.m_rerunLayer = rerunLayer;
      run.DoModal();
      // The outcome follows the same rule as RunOutcome, a stop before completion.
      // m_wedgeMiddleOutside is passed on in either case, so the caller has to look at the outcome
      // first.
      return CStart::DirectslidRun{run.m_runStopped ? CStart::kRunStopped : run.m_runCompleted,
                                   run.m_wedgeMiddleOutside};
    };
    // The Main Menu reads the re-run request after the results close.
    d.resultsGlobal = RunModalFor<CResultsGlobal, &CResultsGlobal::m_rerunRequested>;
    d.runGlobalUpDown = RunOutcome<CRunGlobalUpDown>;
    d.largerFigureUpDown = RunModal<CLargerFigure_UpDown>;
    d.resultsDS2Part = RunModalFor<CResultsDS_2Part, &CResultsDS_2Part::m_rerunLayer>;
    // m_rerunLayer carries the request both ways. It is set from the argument before the dialog
    // opens and read back after it closes, so a dialog that leaves it alone returns the caller's
    // own number: 3 in, 3 out.
    d.resultsDS3Part = [](int rerunLayer) {
      CResultsDS_3Part results;
      results.m_rerunLayer = rerunLayer;
      results.DoModal();
      return results.m_rerunLayer;
    };
    return d;
  }();
  return dialogs;
}

// DialogOf hands out pointers to the entries of this table. They stay valid because the table is
// static and is never rebuilt.
CModifyInputAnalysis::InputDialogs& CModifyInputAnalysis::Dialogs() {
  static InputDialogs dialogs = [] {
    InputDialogs d;
    d.modifyGeometrySimple = RunModal<CModifyGeometrySimple>;
    d.numOfSoilLayers = RunModal<CNumOfSoilLayers>;
    d.modifyGeometrySemiComplex = RunModal<CModifyGeometrySemiComplex>;
    d.modifySoilSimple = RunModal<CModifySoilSimple>;
    d.modifySoilSemiComplex = RunModal<CModifySoilSemiComplex>;
    d.modifyReinforcement = RunModal<CModifyReinforcement>;
    d.modifySurchargeComplex = RunModal<CModifySurchargeComplex>;
    d.modifyCrackSimple = RunModal<CModifyCrackSimple>;
    d.modifyCrackComplex = RunModal<CModifyCrackComplex>;
    d.modifySeismicity = RunModal<CModifySeismicity>;
    d.modifyWaterSimple = RunModal<CModifyWaterSimple>;
    d.modifyWaterComplexInterm = RunModal<CModifyWaterComplexInterm>;
    // The facing dialogs go through RunFacing and not RunModal, because their entries take a view
    // scale and two shifts.
    d.facingElementsSimple = RunFacing<CFacingElements_Simple>;
    d.facingElementsUpDown = RunFacing<CFacingElements_UpDown>;
    return d;
  }();
  return dialogs;
}

// Unlike the table of the Input Data Menu, this one mixes kinds of entries: some take an argument
// (a layer count, a database title), and the import also acts on the Main Menu before it returns.
COmvikDoc::Dialogs& COmvikDoc::DocumentDialogs() {
  static Dialogs dialogs = [] {
    Dialogs d;
    d.createDxfFile = RunModal<CCreateDXFfile>;
    d.importFromTesk = [] {
      CImportFromTesk import;
      // The answer is kept because it is used twice: here to decide whether the Main Menu is
      // refreshed, and by OnImportFile, which switches off the menu's panels only after IDOK.
      const INT_PTR answer = import.DoModal();
      // The Main Menu shows the geometry and material the imported file set.
      CStart* menu = theApp.m_mainMenuDialog;
      // The menu pointer is null while no project is open, and after a cancelled import the menu
      // keeps what it shows.
      if (answer == IDOK && menu) {
        // The members are set first, because UpdateData(FALSE) copies members to controls; called
        // earlier it would show the old geometry and material.
        menu->m_geometryKind = theApp.m_geometryMode;
        menu->m_materialKind = theApp.m_reinforcementMaterial;
        menu->UpdateData(FALSE);
      }
      return answer;
    };
    // The document runs the soil and colour dialogs as functions without a result, so how they
    // ended is dropped.
    d.soilDataSimple = RunModal<CSoilDataSimple>;
    d.soilDataComplex10 = RunModal<CSoilDataComplex10>;
    d.soilDataComplex25 = RunModal<CSoilDataComplex25>;
    // The layer count comes from the caller and has to be in place before the dialog opens;
    // nothing is returned.
    d.pagesSetting = [](int numLayers) {
      CPagesSetting setting;
      setting.m_numLayers = numLayers;
      setting.DoModal();
    };
    d.simpleSoilColors = RunModal<CSimpleSoilColors>;
    d.modifySoilColors = RunModal<CModifySoilColors>;
    d.modifyReinfColors = RunModal<CModifyReinfColors>;
    // The database entries take a string, which the document's own command fills with "DataBase".
    d.dataBaseGeosynthetic = RunDatabase<CDataBaseGeosynthetic>;
    d.dataBaseMetallics = RunDatabase<CDataBaseMetallics>;
    return d;
  }();
  return dialogs;
}
