// CShowInc_UpDown: the bounds of the tension-map classes in use, "N/A" for a bound of no class
// that is drawn.
#pragma once

#include "results/TopDownDialog.h"

class CShowInc_UpDown : public CTopDownDialog {
 public:
  enum { IDD = 783 };

  explicit CShowInc_UpDown(CWnd* parent = nullptr);

  CString m_valueText[11];  // 1082 (smallest bound, top) .. 1092 (largest, bottom)
  CString m_unitText;

 protected:
  void Prepare() override;
  void DoDataExchange(CDataExchange* dx) override;
};
