/*
 * Describes the exit-cluster dialog to its base class as one table of control ids, orders and
 * texts, together with the project's own cluster arrays and point count, so this class holds no
 * data itself.
 */
#include "search/OtherPoints.h"

#include "app/OmvikApp.h"

namespace {

// Entries are matched to the struct's fields by position, so two swapped lists of the same type
// would still compile.
ClusterDialogLayout ExitClusterLayout() {
  ClusterDialogLayout l{
      {1370, 1372, 1373, 1374, 1375},
      // X3, X4, X7, X8, X11, X12, Y5, Y6, Y9, Y10: the order of m_exitClusterLimit.
      {1356, 1357, 1360, 1361, 1364, 1365, 1358, 1359, 1362, 1363},
      {1366, 1367, 1368, 1369, 1371},
      {{1356, 1357, 1366}, {1358, 1359, 1367}, {1360, 1361, 1368}, {1362, 1363, 1369}, {1364, 1365, 1371}},
      {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
      "Multiple clusters of exit points",
      "Other_Points.htm",
      false,
      theApp.m_exitClusterUsed,
      theApp.m_exitClusterLimit,
      theApp.m_exitClusterSize,
      &theApp.m_exitClusterPointCount,
  };
  return l;
}

}  // namespace

COtherPoints::COtherPoints(CWnd* parent) : CClusterPointsDialog(IDD, ExitClusterLayout(), parent) {}
