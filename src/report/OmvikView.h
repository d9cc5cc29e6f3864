// COmvikView: the document's view. It shows nothing on screen; it prints the report. Every page
// routine is a member, implemented in the file of its page group under src/report/.
#pragma once

#include <functional>

#include "Gdi.h"
#include "Print.h"
#include "report/ReportPlan.h"

class CDC;
class CPrintInfo;
class CStart;

// The page state shared by the blocks of the input-data page (defined with those pages).
struct InputPageState;

// Kinds of the safety-map pages.
constexpr int SAFETY_MAP_ROTATIONAL = 0;
constexpr int SAFETY_MAP_TWO_PART = 1;
constexpr int SAFETY_MAP_THREE_PART = 2;

class COmvikView : public CView {
 public:
  COmvikView();
  ~COmvikView() override;

  // The view of the open project, nullptr when none is open.
  static COmvikView* GetProjectView();

  void OnDraw(CDC* dc) override;
  BOOL OnPreparePrinting(CPrintInfo* info) override;
  void OnBeginPrinting(CDC* dc, CPrintInfo* info) override;
  void OnPrint(CDC* dc, CPrintInfo* info) override;
  void OnEndPrinting(CDC* dc, CPrintInfo* info) override;
  void OnEndPrintPreview(CDC* dc, CPrintInfo* info, CPoint point, CPreviewView* view) override;
  void OnFilePrintPreview() override;
  // A right click on the pages of the preview: the context menu of menu 119 ("Edit": Cut, Copy,
  // Paste), whose commands have no handler here.
  void OnRButtonUp(UINT flags, CPoint point) override;
  void OnContextMenu(CWnd* wnd, CPoint point);
  // A print without the dialog writes the report beside the project: "slope.QRDp" -> "slope.pdf".
  CString DirectPrintFile() const override;

  // The dialog-free steps of the print preparation: unit factors and layer count from the
  // project, and the page plan.
  void PrepareReportMembers();
  void PlanReport();
  // The print selection that fits the project, shown modally; how it closed does not matter.
  void SelectSections();
  // Draws page `page` as OnPrint does (mapping mode, header, page routine, footer).
  void DrawReportPage(CDC* dc, CPrintInfo* info, UINT page);

  // Page frame.
  void PrintPageHeader(CDC* dc);
  void PrintPageFooter(CDC* dc);

  // Page routines, by the slots of the plan.
  void PrintProjectIdentification(CDC* dc, CPrintInfo* info);
  void PrintInputData(CDC* dc, CPrintInfo* info, int part);
  void PrintInputReinforcementData(CDC* dc, InputPageState& state);
  void PrintInputFacingWaterSeismicity(CDC* dc, InputPageState& state);
  void PrintSimpleGeometry(CDC* dc, CPrintInfo* info);
  void DrawSimplifiedSlope(CDC* dc, double sizeFactor);
  void PrintGeneralGeometry(CDC* dc, CPrintInfo* info);
  void DrawGeneralSlope(CDC* dc);
  // Part 1 is the first page of the point list; further parts hold its rows after the 100th.
  void PrintGeneralGeometryTable(CDC* dc, CPrintInfo* info, int part = 1);
  void PrintGeometryTable(CDC* dc, CPrintInfo* info, int layerClass, int pointClass, int piezoClass, int part);
  void PrintGeometryTableWide(CDC* dc, CPrintInfo* info, int layerClass, int pointClass, int unused, int part);
  void PrintPiezometricLines(CDC* dc, CPrintInfo* info, int first, int second, int part);
  void PrintStrengthDistribution(CDC* dc, CPrintInfo* info, int part);
  void PrintRotationalResults(CDC* dc, CPrintInfo* info, int part);
  void PrintTranslationalResults(CDC* dc, CPrintInfo* info, int part);
  void PrintThreePartWedgeResults(CDC* dc, CPrintInfo* info, int part);
  void PrintTopDownResults(CDC* dc, CPrintInfo* info, int part);
  void PrintCriticalResultsSimple(CDC* dc, CPrintInfo* info);
  void PrintCriticalResults(CDC* dc, CPrintInfo* info, int part);
  void DrawReinforcementLayout(CDC* dc, int part, int lineNumber, int yR, int y2, int y3);
  void DrawTopDownOverlays(CDC* dc, int part, int lineNumber);
  void PrintReinforcementLayout(CDC* dc, CPrintInfo* info, int part);
  void PrintSafetyMap(CDC* dc, CPrintInfo* info, int kind);

  // Report members, set when printing is prepared.
  int m_reportEnglishUnits = 0;
  double m_reportLengthFactor = 1.0;
  double m_reportPressureFactor = 1.0;
  double m_reportForceLengthFactor = 1.0;
  double m_reportUnitWeightFactor = 1.0;
  double m_reportMillimetreFactor = 1.0;
  double m_reportPsiFactor = 1.0;
  double m_reportAreaFactor = 1.0;
  int m_reportLastPage = 0;
  int m_reportCurrentPage = 0;
  int m_pageRightInset = 300;
  int m_reportLayerCount = 0;
  ReportPageSlots m_reportPageSlot{};
  int m_reportPointListContinuations = 0;  // pages of the point list after slot 57's
  // The sections this job prints: the stored choices less those whose analysis has not run.
  // Page routines read these, not the stored choices.
  int m_reportSection[30] = {};
  int m_reportTopDownTable = 0;

 private:
  CPen m_framePen;  // the header's pen stays selected for the page routine
  // The page routine whose slot holds `page`, under the order of the project's modes.
  void PrintPlannedPage(CDC* dc, CPrintInfo* info, int page);
};
