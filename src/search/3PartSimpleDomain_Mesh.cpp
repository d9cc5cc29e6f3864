/*
 * Configures the shared three-part domain dialog for toe coordinates and mesh points.
 */
#include "search/3PartSimpleDomain_Mesh.h"

namespace {
const CThreePartDomainDialog::Kind kKind{false, true};
}  // namespace

C3PartSimpleDomain_Mesh::C3PartSimpleDomain_Mesh(CWnd* parent) : CThreePartDomainDialog(IDD, kKind, parent) {}
