// Pages not printed yet: each draws nothing between the page header and footer. A page's own
// file replaces its line here.
#include "report/OmvikView.h"

// Input data pages.
void COmvikView::PrintInputData(CDC*, CPrintInfo*, int) {}
void COmvikView::PrintInputReinforcementData(CDC*, InputPageState&) {}
void COmvikView::PrintInputFacingWaterSeismicity(CDC*, InputPageState&) {}

// Tabulated geometry pages.
void COmvikView::PrintGeneralGeometryTable(CDC*, CPrintInfo*) {}
void COmvikView::PrintGeometryTable(CDC*, CPrintInfo*, int, int, int, int) {}
void COmvikView::PrintGeometryTableWide(CDC*, CPrintInfo*, int, int, int, int) {}
void COmvikView::PrintPiezometricLines(CDC*, CPrintInfo*, int, int, int) {}

// Results pages.
void COmvikView::PrintSafetyMap(CDC*, CPrintInfo*, int) {}
void COmvikView::PrintStrengthDistribution(CDC*, CPrintInfo*, int) {}
void COmvikView::PrintRotationalResults(CDC*, CPrintInfo*, int) {}
void COmvikView::PrintTranslationalResults(CDC*, CPrintInfo*, int) {}
void COmvikView::PrintThreePartWedgeResults(CDC*, CPrintInfo*, int) {}
void COmvikView::PrintTopDownResults(CDC*, CPrintInfo*, int) {}
void COmvikView::PrintReinforcementLayout(CDC*, CPrintInfo*, int) {}
