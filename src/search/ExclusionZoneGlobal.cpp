/*
 * Gives the shared exclusion-zone dialog the rotational analysis's zone, caption and strip pens,
 * and connects button 1105 to the three-part copy.
 */
#include "search/ExclusionZoneGlobal.h"

namespace {

const CExclusionZoneDialog::Kind kKind{
    "Exclusion Zone for Slip Surfaces -- Global Analysis",
    GlobalExclusionZone,
    {RGB(0, 0, 189), RGB(19, 142, 217), RGB(163, 73, 164)},
};

}  // namespace

CExclusionZoneGlobal::CExclusionZoneGlobal(CWnd* parent) : CExclusionZoneDialog(IDD, kKind, parent) {
  OnCommandId(1105, [this] { OnClickedSameZoneAs3Part(); });
}
