/*
 * Builds the project's report and prints it page by page. Preparing a print fixes the unit factors
 * and the layer count, lets the user pick sections unless the print is direct, and then makes a
 * plan that gives each slot (a kind of page) its page number. Printing goes the other way: for a
 * page number it finds the slot that holds it and calls the routine for that slot. The plan reads
 * the layer count, so the preparation steps must keep their order. A preview also hides the Main
 * Menu window until it ends.
 */
#include "report/OmvikView.h"

#include <algorithm>
#include <iterator>

#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "app/ProjectDocument.h"
#include "report/PrintSelectComplex.h"
#include "report/PrintSelectSimple.h"
#include "report/PrintSelect_UpDown.h"
#include "report/ReportFrame.h"
#include "res/ReportMenus.h"

namespace {
// The view constructed last, or null once that view is destroyed.
COmvikView* g_projectView = nullptr;
}

COmvikView::COmvikView() { g_projectView = this; }

COmvikView::~COmvikView() {
  // A newer view may have registered itself before this one goes, and its pointer must survive.
  if (g_projectView == this) g_projectView = nullptr;
}

COmvikView* COmvikView::GetProjectView() { return g_projectView; }

void COmvikView::OnDraw(CDC*) {}

// Reads the project anew for each print, so a change of units or layers since the last one takes
// effect. With m_unitSystem at 0 every factor is 1.0.
void COmvikView::PrepareReportMembers() {
  m_reportEnglishUnits = theApp.m_unitSystem;
  const bool english = m_reportEnglishUnits != 0;
  m_reportLengthFactor = english ? 3.28084 : 1.0;
  m_reportPressureFactor = english ? 20.8846 : 1.0;
  m_reportForceLengthFactor = english ? 68.519 : 1.0;
  m_reportUnitWeightFactor = english ? 6.365627 : 1.0;
  m_reportMillimetreFactor = english ? 0.03937 : 1.0;
  m_reportPsiFactor = english ? 0.145032 : 1.0;
  m_reportAreaFactor = english ? 0.00155 : 1.0;
  m_reportLayerCount = ReportLayerCount(theApp.m_numReinfLayers, theApp.m_hasLayersBelowToe, theApp.m_numBelowToeLayers);
  // Until PlanReport sets the real count, no page number passes the range test in DrawReportPage,
  // so an old plan cannot be printed.
  m_reportLastPage = 0;
}

void COmvikView::PlanReport() {
  const ReportPlanInput in = ReportPlanInputOf(theApp, m_reportLayerCount);
  // std::copy checks no bounds: m_reportSection has 30 elements, and the plan input's array must
  // not have more.
  std::copy(std::begin(in.printSection), std::end(in.printSection), m_reportSection);
  m_reportTopDownTable = in.printTopDownTable;
  const ReportPlan plan = MakeReportPlan(in);
  m_reportPageSlot = plan.slot;
  m_reportLastPage = plan.lastPage;
  m_reportPointListContinuations = plan.pointListContinuations;
}

void COmvikView::SelectSections() {
  // Top-down mode is tested before the geometry, so a simplified project in that mode gets the
  // top-down dialog. PrintPlannedPage ranks the modes the same way.
  if (theApp.m_topDownMode == ANALYSIS_BASELINE_TOP_DOWN) {
    CPrintSelect_UpDown dlg;
    dlg.DoModal();
  } else if (theApp.m_geometryMode == GEOMETRY_SIMPLIFIED) {
    CPrintSelectSimple dlg;
    dlg.DoModal();
  } else {
    CPrintSelectComplex dlg;
    dlg.DoModal();
  }
}

BOOL COmvikView::OnPreparePrinting(CPrintInfo* info) {
  PrepareReportMembers();
  // A print without the dialog (the print switch, the desktop's print action) asks nothing: it
  // prints the stored selection.
  if (!info->m_bDirect) SelectSections();
  PlanReport();
  // The last page is known only after planning, and must be set before DoPreparePrinting works
  // with the page range.
  info->SetMaxPage(static_cast<UINT>(m_reportLastPage));
  return DoPreparePrinting(info);
}

CString COmvikView::DirectPrintFile() const {
  const CString& project = theApp.m_projectFilePath;
  if (project.IsEmpty()) return CString();
  const int slash = project.ReverseFind(L'/');
  const int dot = project.ReverseFind(L'.');
  // A dot counts as an extension only after the last slash: "/jobs/slope.QRDp" has its slash at 5
  // and dot at 11 and gives "/jobs/slope.pdf", while "/jobs.v2/slope" (8 and 5) keeps its whole
  // path and gives "/jobs.v2/slope.pdf".
  return (dot > slash ? project.Left(dot) : project) + ".pdf";
}

void COmvikView::OnRButtonUp(UINT, CPoint point) {
  // OnContextMenu takes screen coordinates, a mouse message client ones.
  ClientToScreen(&point);
  OnContextMenu(this, point);
}

void COmvikView::OnContextMenu(CWnd*, CPoint point) {
  platform::GetPrintService().ShowContextMenu(IDR_REPORT_VIEW_POPUP, point, this);
}

void COmvikView::OnBeginPrinting(CDC*, CPrintInfo*) {}
void COmvikView::OnEndPrinting(CDC*, CPrintInfo*) {}

void COmvikView::OnPrint(CDC* dc, CPrintInfo* info) { DrawReportPage(dc, info, info->m_nCurPage); }

void COmvikView::DrawReportPage(CDC* dc, CPrintInfo* info, UINT page) {
  SetReportMapping(dc);
  m_reportCurrentPage = static_cast<int>(page);
  PrintPageHeader(dc);
  // A page outside the plan still gets its header and footer. The header comes first because the
  // page routine draws with the pen it leaves selected.
  if (m_reportCurrentPage >= 1 && m_reportCurrentPage <= m_reportLastPage) PrintPlannedPage(dc, info, m_reportCurrentPage);
  PrintPageFooter(dc);
}

void COmvikView::PrintPlannedPage(CDC* dc, CPrintInfo* info, int page) {
  const int pointList = m_reportPageSlot[57];
  // Continuation pages have no slot of their own, so they are caught before the search below. With
  // slot 57 on page 4 and two continuations, pages 5 and 6 print parts 2 and 3.
  if (m_reportPointListContinuations > 0 && page > pointList && page <= pointList + m_reportPointListContinuations) {
    PrintGeneralGeometryTable(dc, info, page - pointList + 1);
    return;
  }
  // The first match wins. Since page is at least 1 here, a slot holding 0 is never chosen.
  int slot = REPORT_FIRST_SLOT;
  while (slot <= REPORT_LAST_SLOT && m_reportPageSlot[static_cast<size_t>(slot)] != page) ++slot;
  if (slot > REPORT_LAST_SLOT) return;

  if (theApp.m_geometryMode == GEOMETRY_SIMPLIFIED && theApp.m_topDownMode != ANALYSIS_BASELINE_TOP_DOWN) {
    switch (slot) {
      case 53: PrintProjectIdentification(dc, info); return;
      case 54: PrintInputData(dc, info, 1); return;
      case 55: PrintSimpleGeometry(dc, info); return;
      // Must be handled before the shift below: 65 would become 91, which the last switch does not
      // know.
      case 65: PrintCriticalResultsSimple(dc, info); return;
      default: break;
    }
    // Slot 56 becomes 82 and slot 70 becomes 96, the two ends of the last switch.
    if (slot >= 56 && slot <= 70) {
      // The results sections lie 26 slots lower than in the general order.
      slot += 82 - 56;
    } else {
      return;
    }
  } else {
    switch (slot) {
      case 53: PrintProjectIdentification(dc, info); return;
      case 54: PrintInputData(dc, info, 1); return;
      case 55: PrintInputData(dc, info, 2); return;
      case 56: PrintGeneralGeometry(dc, info); return;
      case 57: PrintGeneralGeometryTable(dc, info); return;
      // Slots 58 to 79 differ in the table's size classes and in the part of it they print; slots
      // 65 to 68, for example, are the four parts of one size.
      case 58: PrintGeometryTable(dc, info, 10, 25, 0, 1); return;
      case 59: PrintGeometryTable(dc, info, 10, 25, 25, 1); return;
      case 60: PrintGeometryTable(dc, info, 10, 50, 0, 1); return;
      case 61: PrintGeometryTable(dc, info, 10, 50, 50, 1); return;
      case 62: PrintGeometryTable(dc, info, 10, 50, 50, 2); return;
      case 63: PrintGeometryTable(dc, info, 10, 100, 0, 1); return;
      case 64: PrintGeometryTable(dc, info, 10, 100, 0, 2); return;
      case 65: PrintGeometryTable(dc, info, 10, 100, 100, 1); return;
      case 66: PrintGeometryTable(dc, info, 10, 100, 100, 2); return;
      case 67: PrintGeometryTable(dc, info, 10, 100, 100, 3); return;
      case 68: PrintGeometryTable(dc, info, 10, 100, 100, 4); return;
      case 69: PrintGeometryTableWide(dc, info, 20, 25, 0, 1); return;
      case 70: PrintGeometryTableWide(dc, info, 20, 50, 0, 1); return;
      case 71: PrintGeometryTableWide(dc, info, 20, 50, 0, 2); return;
      case 72: PrintGeometryTableWide(dc, info, 20, 100, 0, 3); return;
      case 73: PrintGeometryTableWide(dc, info, 20, 100, 0, 4); return;
      case 74: PrintGeometryTableWide(dc, info, 25, 50, 0, 1); return;
      case 75: PrintGeometryTableWide(dc, info, 25, 50, 0, 2); return;
      case 76: PrintGeometryTableWide(dc, info, 25, 50, 0, 3); return;
      case 77: PrintGeometryTableWide(dc, info, 25, 100, 0, 4); return;
      case 78: PrintGeometryTableWide(dc, info, 25, 100, 0, 5); return;
      case 79: PrintGeometryTableWide(dc, info, 25, 100, 0, 6); return;
      case 80: PrintPiezometricLines(dc, info, 0, 50, 7); return;
      case 81: PrintPiezometricLines(dc, info, 0, 100, 8); return;
      default: break;
    }
    // Top-down mode gives slots 82, 83 and 92 other meanings than the last switch does, so each
    // path here returns.
    if (theApp.m_topDownMode == ANALYSIS_BASELINE_TOP_DOWN) {
      switch (slot) {
        case 82: PrintTopDownResults(dc, info, 1); return;
        case 83: PrintTopDownResults(dc, info, 2); return;
        case 91: PrintCriticalResults(dc, info, 1); return;
        case 92: PrintCriticalResults(dc, info, 2); return;
        default: return;
      }
    }
    if (slot == 91) {
      PrintCriticalResults(dc, info, 1);
      return;
    }
  }
  // Shared by the simplified order, after its shift, and the general order outside top-down mode.
  switch (slot) {
    case 82: PrintStrengthDistribution(dc, info, 1); return;
    case 83: PrintStrengthDistribution(dc, info, 2); return;
    case 84: PrintStrengthDistribution(dc, info, 3); return;
    case 85: PrintRotationalResults(dc, info, 1); return;
    case 86: PrintRotationalResults(dc, info, 2); return;
    case 87: PrintTranslationalResults(dc, info, 1); return;
    case 88: PrintTranslationalResults(dc, info, 2); return;
    case 89: PrintTranslationalResults(dc, info, 3); return;
    case 90: PrintThreePartWedgeResults(dc, info, 1); return;
    case 92: PrintReinforcementLayout(dc, info, 1); return;
    case 93: PrintReinforcementLayout(dc, info, 2); return;
    case 94: PrintSafetyMap(dc, info, SAFETY_MAP_ROTATIONAL); return;
    case 95: PrintSafetyMap(dc, info, SAFETY_MAP_TWO_PART); return;
    case 96: PrintSafetyMap(dc, info, SAFETY_MAP_THREE_PART); return;
    default: return;
  }
}

namespace {

// The Main Menu window of the open project, nullptr when there is none.
CWnd* MainMenuWindow() {
  // Both the dialog and the callable that yields its window may be unset, so each is tested before
  // the call.
  if (!theApp.m_mainMenuDialog || !CProjectDocument::MainMenu().window) return nullptr;
  return CProjectDocument::MainMenu().window(theApp.m_mainMenuDialog);
}

void ShowMainMenu(bool show) {
  if (CWnd* menu = MainMenuWindow()) menu->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

}  // namespace

void COmvikView::OnFilePrintPreview() {
  // The Main Menu stays hidden while the preview is open; a preview that cannot start never
  // ends, so the menu comes back at once.
  ShowMainMenu(false);
  if (!DoPrintPreview()) {
    // The menu returns before the message box, which blocks until it is closed.
    ShowMainMenu(true);
    AfxMessageBox("Command failed.", MB_OK | MB_ICONEXCLAMATION);
  }
}

void COmvikView::OnEndPrintPreview(CDC* dc, CPrintInfo* info, CPoint point, CPreviewView* view) {
  CView::OnEndPrintPreview(dc, info, point, view);
  // Undoes the hiding in OnFilePrintPreview; without it the menu would stay hidden after a
  // preview.
  ShowMainMenu(true);
}
