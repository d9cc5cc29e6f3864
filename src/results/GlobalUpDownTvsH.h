// CGlobalUpDownTvsH: Tmax along each reinforcement layer and the connection load To at the face,
// drawn against the layer's height above the toe.
#pragma once

#include "results/TopDownDialog.h"

class CGlobalUpDownTvsH : public CTopDownDialog {
 public:
  enum { IDD = 787 };

  explicit CGlobalUpDownTvsH(CWnd* parent = nullptr);

  int m_clientWidth = 0, m_clientHeight = 0;

 protected:
  void OnPaint() override;
};
