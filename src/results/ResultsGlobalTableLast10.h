// CResultsGlobalTableLast10: the ten circles of lowest factor of safety of the last rotational
// run, in the order the run keeps them, with centre, radius, factor of safety, ends and angle.
#pragma once

#include "results/GridTableDialog.h"

class CResultsGlobalTableLast10 : public CGridTableDialog {
 public:
  enum { IDD = 738 };

  explicit CResultsGlobalTableLast10(CWnd* parent = nullptr);

 protected:
  void FillTables() override;
};
