/*
 * Supplies the three-part wedge's caption, zone block and load colours to the shared dialog, and
 * wires its copy button.
 */
#include "search/ExclusionZone3P.h"

namespace {

const CExclusionZoneDialog::Kind kKind{
    "Exclusion Zone for Slip Surfaces -- 3 Part Wedge",
    ThreePartExclusionZone,
    {RGB(0, 0, 189), RGB(19, 142, 217), RGB(163, 73, 164)},
};

}  // namespace

CExclusionZone3P::CExclusionZone3P(CWnd* parent) : CExclusionZoneDialog(IDD, kKind, parent) {
  OnCommandId(1106, [this] { OnClickedSameZoneAsRotational(); });
}
