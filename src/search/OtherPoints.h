// The five extra clusters of exit points of the rotational search ("Other..." exit mode):
// clusters 1, 3 and 5 are ranges of X (X3..X4, X7..X8, X11..X12), clusters 2 and 4 ranges of
// elevation (Y5..Y6, Y9..Y10).
#pragma once

#include "search/ClusterPointsDialog.h"

class COtherPoints : public CClusterPointsDialog {
 public:
  enum { IDD = 698 };
  explicit COtherPoints(CWnd* parent = nullptr);
};
