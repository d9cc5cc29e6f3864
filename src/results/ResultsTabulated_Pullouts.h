// CResultsTabulated_Pullouts: per reinforcement layer, the smallest factor of safety against
// pullout at the front end (with the connection load) and at the rear end, where each lies, and
// Tmax with its location.
#pragma once

#include "results/GridTableDialog.h"

class CResultsTabulated_Pullouts : public CGridTableDialog {
 public:
  enum { IDD = 805 };

  explicit CResultsTabulated_Pullouts(CWnd* parent = nullptr);

 protected:
  void FillTables() override;
  void FillHeader();
};
