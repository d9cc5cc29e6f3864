// Pages not printed yet: each draws nothing between the page header and footer. A page's own
// file replaces its line here.
#include "report/OmvikView.h"

// Geometry drawing pages.
void COmvikView::PrintSimpleGeometry(CDC*, CPrintInfo*) {}
void COmvikView::DrawSimplifiedSlope(CDC*, double) {}
void COmvikView::PrintGeneralGeometry(CDC*, CPrintInfo*) {}
void COmvikView::DrawGeneralSlope(CDC*) {}

// Critical results page of the simplified geometry.
void COmvikView::PrintCriticalResultsSimple(CDC*, CPrintInfo*) {}

// Results pages.
void COmvikView::PrintSafetyMap(CDC*, CPrintInfo*, int) {}
void COmvikView::PrintStrengthDistribution(CDC*, CPrintInfo*, int) {}
void COmvikView::PrintRotationalResults(CDC*, CPrintInfo*, int) {}
void COmvikView::PrintTranslationalResults(CDC*, CPrintInfo*, int) {}
void COmvikView::PrintThreePartWedgeResults(CDC*, CPrintInfo*, int) {}
void COmvikView::PrintTopDownResults(CDC*, CPrintInfo*, int) {}
void COmvikView::PrintReinforcementLayout(CDC*, CPrintInfo*, int) {}

// Critical results page of the general geometry.
void COmvikView::PrintCriticalResults(CDC*, CPrintInfo*, int) {}
void COmvikView::DrawReinforcementLayout(CDC*, int, int, int, int, int) {}
void COmvikView::DrawTopDownOverlays(CDC*, int, int) {}
