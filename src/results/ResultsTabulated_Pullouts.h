// CResultsTabulated_Pullouts: per reinforcement layer, the smallest factor of safety against
// pullout at the front end (with the connection load) and at the rear end, where each lies, and
// Tmax with its location.
#pragma once

#include "ui/ResultTable.h"

class CResultsTabulated_Pullouts : public CResultTableDialog {
 public:
  enum { IDD = 805 };

  explicit CResultsTabulated_Pullouts(CWnd* parent = nullptr);

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void FillTables() override;
  void FillHeader();

  CFpspread1 m_grid;  // 2376
  CBitmapButton m_excel, m_print;
};
