/*
 * Configures the shared three-part domain dialog for absolute coordinates and mesh points.
 */
#include "search/3PartComplexDomain_Mesh.h"

namespace {
const CThreePartDomainDialog::Kind kKind{true, true};
}  // namespace

C3PartComplexDomain_Mesh::C3PartComplexDomain_Mesh(CWnd* parent) : CThreePartDomainDialog(IDD, kKind, parent) {}
