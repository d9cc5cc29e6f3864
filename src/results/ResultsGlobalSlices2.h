// CResultsGlobalSlices2: for every reinforcement layer at or above the toe, the slice of the
// critical circle it crosses, the force used in the Bishop solution and its inclination.
#pragma once

#include "ui/ResultTable.h"

class CResultsGlobalSlices2 : public CResultTableDialog {
 public:
  enum { IDD = 732 };

  explicit CResultsGlobalSlices2(CWnd* parent = nullptr);

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void FillTables() override;

  CFpspread1 m_grid;  // 1092
  CBitmapButton m_excel, m_print;
};
