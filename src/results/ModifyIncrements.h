// CModifyIncrements: the user's own eleven class bounds of the safety maps and which of the ten
// classes are drawn. OK stores them in the project and gives the opener the upper bound of the
// highest class switched on.
#pragma once

#include "Wnd.h"
#include "ui/OmvikDialog.h"

class CModifyIncrements : public COmvikDialog {
 public:
  enum { IDD = 736 };

  explicit CModifyIncrements(CWnd* parent = nullptr);

  double m_bounds[11];         // 1057 (smallest), 1047 .. 1056 (largest)
  int m_classOn[10];           // 1060 (class 0) .. 1069 (class 9)
  double m_ownIncrementsMaxFs; // out; 1000000.0 unless accepted

  static int BoundId(int k) { return k == 0 ? 1057 : 1046 + k; }

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;

  void OnDefault();
  void OnSelectAll();
};
