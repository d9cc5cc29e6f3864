// CModifyInc_UpDown: the eleven class bounds of the tension map of the Top-Down results and
// which of the ten classes are drawn; defaults from the largest Tmax, or even steps between a
// lowest and a highest value. OK stores them as typed, in kN/m.
#pragma once

#include "results/TopDownDialog.h"

class CModifyInc_UpDown : public CTopDownDialog {
 public:
  enum { IDD = 770 };

  explicit CModifyInc_UpDown(CWnd* parent = nullptr);

  double m_classBound[11];  // largest first; display units after initialisation
  double m_highestValue, m_lowestValue;
  CString m_unitText;
  double m_maxTmax;  // kN/m, set by the opener
  int m_classOn[10];

  // Edit of bound k.
  static int BoundId(int k) { return k == 0 ? 1057 : 1046 + k; }

  void OnDefault();
  void OnImplement();
  void OnSelectAll();

 protected:
  void Prepare() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;
};
