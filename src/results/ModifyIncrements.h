// CModifyIncrements: the user's own eleven class bounds of the safety maps and which of the ten
// classes are drawn. OK stores them in the project and gives the opener the upper bound of the
// highest class switched on.
#pragma once

#include "Wnd.h"

class CModifyIncrements : public CDialog {
 public:
  enum { IDD = 736 };

  explicit CModifyIncrements(CWnd* parent = nullptr);
  ~CModifyIncrements() override;

  double m_bounds[11];         // 1057 (smallest), 1047 .. 1056 (largest)
  int m_classOn[10];           // 1060 (class 0) .. 1069 (class 9)
  double m_ownIncrementsMaxFs; // out; 1000000.0 unless accepted

  static int BoundId(int k) { return k == 0 ? 1057 : 1046 + k; }

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;
  CBrush* OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) override;
  void OnDestroy() override;
  BOOL OnHelpInfo(HELPINFO* info) override;

  void OnDefault();
  void OnSelectAll();

  CBrush* m_brush;
};
