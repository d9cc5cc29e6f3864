#include "search/UpDown_OtherPoints.h"

#include "app/OmvikApp.h"

namespace {

ClusterDialogLayout EntryClusterLayout() {
  ClusterDialogLayout l{
      {1075, 1375, 1077, 1076, 1078},
      // The dialog's order X1, X2, X13, X14, X17, X18, Y11, Y12, Y15, Y16 ...
      {1061, 1062, 1065, 1066, 1069, 1070, 1063, 1064, 1067, 1068},
      {1071, 1371, 1073, 1074, 1079},
      {{1061, 1062, 1071}, {1063, 1064, 1371}, {1065, 1066, 1073}, {1067, 1068, 1074}, {1069, 1070, 1079}},
      // ... and their places in m_entryClusterLimit (cluster order X1, X2, Y11, Y12, X13, ...).
      {0, 1, 4, 5, 8, 9, 2, 3, 6, 7},
      "Multiple clusters of entry points",
      "IDD_UP_DOWN_OTHER_POINTS.htm",
      true,
      theApp.m_entryClusterUsed,
      theApp.m_entryClusterLimit,
      theApp.m_entryClusterSize,
      &theApp.m_entryClusterPointCount,
  };
  return l;
}

}  // namespace

CUpDown_OtherPoints::CUpDown_OtherPoints(CWnd* parent) : CClusterPointsDialog(IDD, EntryClusterLayout(), parent) {}
