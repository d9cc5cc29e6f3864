// The facing elements of the simplified geometry: the facing parameters with a figure of the
// slope and its facing units, opened from the Input Data Menu.
#pragma once

#include "input/FacingElementsDialog.h"

class CFacingElements_Simple : public CFacingElementsDialog {
 public:
  enum { IDD = 788 };

  explicit CFacingElements_Simple(CWnd* parent = nullptr);

  double m_maxReinfLength;  // the longest layer, m: where the retained soil begins

 protected:
  BOOL OnInitDialog() override;
  double FrameBottom() const override { return 0.7383; }
  int NextFieldAfterStackedUnits(int id) const override;
  void DrawFigure(CDC& dc, const FacingFigureView& view) override;
  bool PointUnder(CPoint pt, double* x, double* y) const override;
};
