/*
 * Configures the shared three-part domain dialog for toe coordinates and line points.
 */
#include "search/3PartSimpleDomain_Lines.h"

namespace {
const CThreePartDomainDialog::Kind kKind{false, false};
}  // namespace

C3PartSimpleDomain_Lines::C3PartSimpleDomain_Lines(CWnd* parent) : CThreePartDomainDialog(IDD, kKind, parent) {}
