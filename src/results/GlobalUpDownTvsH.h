// CGlobalUpDownTvsH: Tmax along each reinforcement layer and the connection load To at the face,
// drawn against the layer's height above the toe.
#pragma once

#include "Wnd.h"

class CGlobalUpDownTvsH : public CDialog {
 public:
  enum { IDD = 787 };

  explicit CGlobalUpDownTvsH(CWnd* parent = nullptr);
  ~CGlobalUpDownTvsH() override;

  int m_isEnglish;
  double m_lengthFactor, m_pressureFactor, m_lineLoadFactor, m_forceFactor;
  int m_clientWidth, m_clientHeight;

 protected:
  BOOL OnInitDialog() override;
  void OnPaint() override;
  CBrush* OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) override;
  void OnDestroy() override;

  CBrush* m_brush;
};
