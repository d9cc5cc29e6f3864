// The program's composition root.
// Which dialog of another subsystem each button of the Main Menu and of the Input Data Menu, and
// each command of the project menu, opens. A button or command whose dialog is not listed here
// stays disabled; wiring a dialog is one line.
#include "rundialogs/DirectSlideCapture_KHY.h"
#include "rundialogs/RunDS_KHY.h"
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
#include "input/ModifySoils.h"
#include "input/ModifySurchargeComplex.h"
#include "input/ModifyWaterComplexInterm.h"
#include "input/ModifyWaterSimple.h"
#include "input/ReinfComplex_Up_Down.h"
#include "input/ReinfGeoSingle_UpDown.h"
#include "input/ReinforcementNeighbours.h"
#include "input/NumOfSoilLayers.h"
#include "input/PagesSetting.h"
#include "input/SimpleSoilColors.h"
#include "input/SoilDataComplex10.h"
#include "input/SoilDataComplex25.h"
#include "input/SoilDataSimple.h"
#include "results/ResultsDS_2Part.h"
#include "results/ResultsDS_3Part.h"
#include "results/GlobalUpDownTvsH.h"
#include "results/LargerFigure_UpDown.h"
#include "results/ModifyInc_UpDown.h"
#include "results/ResultsHorizDisplacement.h"
#include "results/ResultsTabulatedUp_Down.h"
#include "results/ResultsTabulated_Pullouts.h"
#include "results/ShowInc_UpDown.h"
#include "results/ResultsGlobal.h"
#include "search/3PartComplexDomain_Lines.h"
#include "search/3PartComplexDomain_Mesh.h"
#include "search/3PartSimpleDomain_Lines.h"
#include "search/3PartSimpleDomain_Mesh.h"
#include "search/DirectslideComplexDomain.h"
#include "search/DirectslideSimpleDomain.h"
#include "search/DomainCompanions.h"
#include "search/ExclusionZone2P.h"
#include "search/ExclusionZone3P.h"
#include "search/ExclusionZoneGlobal.h"
#include "search/GlobalComplexDomUpDown.h"
#include "search/GlobalComplexDomain.h"
#include "search/GlobalSimpleDomain.h"

namespace {
// Serves hooks that want the dialog's result and, discarding it, those that do not.
template <class Dialog>
INT_PTR RunModal() {
  Dialog dlg;
  return dlg.DoModal();
}

// The facing dialogs start from the view their opener hands them.
template <class Facing>
void RunFacing(double viewScale, double viewShiftY, double viewShiftX) {
  Facing dlg;
  dlg.m_viewScale = viewScale;
  dlg.m_viewShiftY = viewShiftY;
  dlg.m_viewShiftX = viewShiftX;
  dlg.DoModal();
}

template <class Database>
void RunDatabase(const CString& openedFor) {
  Database dlg;
  dlg.m_target = openedFor;
  dlg.DoModal();
}
}  // namespace

CStart::AnalysisDialogs& CStart::Dialogs() {
  static AnalysisDialogs dialogs = [] {
    AnalysisDialogs d;
    d.globalSimpleDomain = RunModal<CGlobalSimpleDomain>;
    d.globalComplexDomain = RunModal<CGlobalComplexDomain>;
    d.globalComplexDomUpDown = RunModal<CGlobalComplexDomUpDown>;
    d.directslideSimpleDomain = RunModal<CDirectslideSimpleDomain>;
    d.directslideComplexDomain = RunModal<CDirectslideComplexDomain>;
    d.threePartSimpleMesh = RunModal<C3PartSimpleDomain_Mesh>;
    d.threePartComplexMesh = RunModal<C3PartComplexDomain_Mesh>;
    d.threePartSimpleLines = RunModal<C3PartSimpleDomain_Lines>;
    d.threePartComplexLines = RunModal<C3PartComplexDomain_Lines>;
    d.runGlobal = [] {
      CRunGlobal run;
      run.DoModal();
      return run.m_runCompleted;
    };
    d.runDirectslid = [](int rerunLayer) {
      CRunDirectslid run;
      run.m_rerunLayer = rerunLayer;
      run.DoModal();
      return CStart::DirectslidRun{run.m_runCompleted, run.m_wedgeMiddleOutside};
    };
    // The Main Menu reads the re-run request after the results close.
    d.resultsGlobal = [] {
      CResultsGlobal results;
      results.DoModal();
      return results.m_rerunRequested;
    };
    d.runGlobalUpDown = [] {
      CRunGlobalUpDown run;
      run.DoModal();
      return run.m_runCompleted;
    };
    d.largerFigureUpDown = RunModal<CLargerFigure_UpDown>;
    d.resultsDS2Part = [] {
      CResultsDS_2Part results;
      results.DoModal();
      return results.m_rerunLayer;
    };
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

static CResultsDS_2Part::KhyDialogs KhyWiring() {
  CResultsDS_2Part::KhyDialogs d;
  d.runKhy = [] {
    CRunDS_KHY run;
    return run.DoModal() == IDOK && run.m_runCompleted == 1;
  };
  d.captureKhy = RunModal<CDirectSlideCapture_KHY>;
  return d;
}

static CLargerFigure_UpDown::TableDialogs TablesWiring() {
  CLargerFigure_UpDown::TableDialogs d;
  d.resultsTabulated = [] { RunModal<CResultsTabulatedUp_Down>(); };
  d.tmaxToChart = [] { RunModal<CGlobalUpDownTvsH>(); };
  d.pullouts = [] { RunModal<CResultsTabulated_Pullouts>(); };
  d.horizDisplacement = [] { RunModal<CResultsHorizDisplacement>(); };
  d.modifyIncrements = [](double maxTmax) {
    CModifyInc_UpDown increments;
    increments.m_maxTmax = maxTmax;
    increments.DoModal();
  };
  d.showIncrements = [] { RunModal<CShowInc_UpDown>(); };
  return d;
}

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
    d.facingElementsSimple = RunFacing<CFacingElements_Simple>;
    d.facingElementsUpDown = RunFacing<CFacingElements_UpDown>;
    return d;
  }();
  return dialogs;
}

// The sheet of soil-layer pages that "Define Geometry of Layers" opens.
static CNumOfSoilLayers::Dialogs SheetWiring() {
  CNumOfSoilLayers::Dialogs d;
  d.modifySoils = [](const CString& caption) -> INT_PTR {
    CModifySoils sheet(caption);
    return sheet.DoModal();
  };
  return d;
}

static COmvikDoc::Dialogs DocumentWiring() {
  COmvikDoc::Dialogs d;
  d.createDxfFile = RunModal<CCreateDXFfile>;
  d.importFromTesk = [] {
    CImportFromTesk import;
    const INT_PTR answer = import.DoModal();
    // The Main Menu shows the geometry and material the imported file set.
    CStart* menu = theApp.m_mainMenuDialog;
    if (answer == IDOK && menu) {
      menu->m_geometryKind = theApp.m_geometryMode;
      menu->m_materialKind = theApp.m_reinforcementMaterial;
      menu->UpdateData(FALSE);
    }
    return answer;
  };
  d.soilDataSimple = RunModal<CSoilDataSimple>;
  d.soilDataComplex10 = RunModal<CSoilDataComplex10>;
  d.soilDataComplex25 = RunModal<CSoilDataComplex25>;
  d.pagesSetting = [](int numLayers) {
    CPagesSetting setting;
    setting.m_numLayers = numLayers;
    setting.DoModal();
  };
  d.simpleSoilColors = RunModal<CSimpleSoilColors>;
  d.modifySoilColors = RunModal<CModifySoilColors>;
  d.modifyReinfColors = RunModal<CModifyReinfColors>;
  d.dataBaseGeosynthetic = RunDatabase<CDataBaseGeosynthetic>;
  d.dataBaseMetallics = RunDatabase<CDataBaseMetallics>;
  return d;
}

static ReinforcementNeighbours NeighbourWiring() {
  ReinforcementNeighbours d;
  d.reinfGeoSingleUpDown = [] { RunModal<CReinfGeoSingle_UpDown>(); };
  d.reinfComplexUpDown = [] { RunModal<CReinfComplex_Up_Down>(); };
  return d;
}

static SearchDomainCompanions CompanionWiring() {
  SearchDomainCompanions c;
  c.exclusionZoneGlobal = RunModal<CExclusionZoneGlobal>;
  c.exclusionZone2P = RunModal<CExclusionZone2P>;
  c.exclusionZone3P = RunModal<CExclusionZone3P>;
  c.facingElementsUpDown = RunFacing<CFacingElements_UpDown>;
  return c;
}

// Dialogs of lower layers that open dialogs of their neighbours get them here, when the program
// loads, before any window can open.
[[maybe_unused]] const bool g_neighboursWired = [] {
  CResultsDS_2Part::Khy() = KhyWiring();
  CLargerFigure_UpDown::Tables() = TablesWiring();
  CNumOfSoilLayers::SheetDialogs() = SheetWiring();
  COmvikDoc::DocumentDialogs() = DocumentWiring();
  ReinforcementNeighbourDialogs() = NeighbourWiring();
  SearchDomainCompanions::Get() = CompanionWiring();
  return true;
}();
