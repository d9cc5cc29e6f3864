// Pages not printed yet: each draws nothing between the page header and footer. A page's own
// file replaces its line here.
#include "report/OmvikView.h"


// Critical results page of the general geometry.
void COmvikView::PrintCriticalResults(CDC*, CPrintInfo*, int) {}
void COmvikView::DrawReinforcementLayout(CDC*, int, int, int, int, int) {}
void COmvikView::DrawTopDownOverlays(CDC*, int, int) {}
