// CShowInc_UpDown: the bounds of the tension-map classes in use, "N/A" for a bound of no class
// that is drawn.
#pragma once

#include "Wnd.h"

class CShowInc_UpDown : public CDialog {
 public:
  enum { IDD = 783 };

  explicit CShowInc_UpDown(CWnd* parent = nullptr);
  ~CShowInc_UpDown() override;

  int m_isEnglish;
  double m_lengthFactor, m_pressureFactor, m_lineLoadFactor, m_forceFactor;
  CString m_valueText[11];  // 1082 (smallest bound, top) .. 1092 (largest, bottom)
  CString m_unitText;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  CBrush* OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) override;
  void OnDestroy() override;

  CBrush* m_brush;
};
