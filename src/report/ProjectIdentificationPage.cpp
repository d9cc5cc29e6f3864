#include "report/OmvikView.h"

void COmvikView::PrintProjectIdentification(CDC*, CPrintInfo*) {}
