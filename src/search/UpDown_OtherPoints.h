// The five clusters of entry points of the Top-Down search ("Other..." start mode): clusters 1,
// 3 and 5 are ranges of X (X1..X2, X13..X14, X17..X18), clusters 2 and 4 ranges of elevation
// (Y11..Y12, Y15..Y16); absolute coordinates of the general geometry.
#pragma once

#include "search/ClusterPointsDialog.h"

class CUpDown_OtherPoints : public CClusterPointsDialog {
 public:
  enum { IDD = 786 };
  explicit CUpDown_OtherPoints(CWnd* parent = nullptr);
};
