/*
 * Configures the shared three-part domain dialog for absolute coordinates and line points.
 */
#include "search/3PartComplexDomain_Lines.h"

namespace {
const CThreePartDomainDialog::Kind kKind{true, false};
}  // namespace

C3PartComplexDomain_Lines::C3PartComplexDomain_Lines(CWnd* parent) : CThreePartDomainDialog(IDD, kKind, parent) {}
