#include "search/ExclusionZone2P.h"

namespace {

// This dialog draws the three strip loads of the simplified slope in one blue.
const CExclusionZoneDialog::Kind kKind{
    "Exclusion Zone for Slip Surfaces -- 2 Part Wedge",
    TwoPartExclusionZone,
    {RGB(0, 0, 255), RGB(0, 0, 255), RGB(0, 0, 255)},
};

}  // namespace

CExclusionZone2P::CExclusionZone2P(CWnd* parent) : CExclusionZoneDialog(IDD, kKind, parent) {}
