// CResultsGlobalTableLast10: the ten circles of lowest factor of safety of the last rotational
// run, in the order the run keeps them, with centre, radius, factor of safety, ends and angle.
#pragma once

#include "ui/ResultTable.h"

class CResultsGlobalTableLast10 : public CResultTableDialog {
 public:
  enum { IDD = 738 };

  explicit CResultsGlobalTableLast10(CWnd* parent = nullptr);

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void FillTables() override;

  CFpspread1 m_grid;  // 2376
  CBitmapButton m_excel, m_print;
};
