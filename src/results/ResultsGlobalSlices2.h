// CResultsGlobalSlices2: for every reinforcement layer at or above the toe, the slice of the
// critical circle it crosses, the force used in the Bishop solution and its inclination.
#pragma once

#include "results/GridTableDialog.h"

class CResultsGlobalSlices2 : public CGridTableDialog {
 public:
  enum { IDD = 732 };

  explicit CResultsGlobalSlices2(CWnd* parent = nullptr);

 protected:
  void FillTables() override;
};
