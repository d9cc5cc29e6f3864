// Water pressure of the simplified geometry: whether water is present, the phreatic surface as a
// polyline of up to ten points measured from the toe, the unit weight of water and the kind of
// analysis, over a drawing of the simplified slope.
#pragma once

#include "input/PhreaticSurfaceDialog.h"

class CModifyWaterSimple : public CPhreaticSurfaceDialog {
 public:
  enum { IDD = 607 };

  explicit CModifyWaterSimple(CWnd* parent = nullptr);

  double m_slopeHeight;

 protected:
  BOOL OnInitDialog() override;
  int DefaultPoints(double* xs, double* ys) const override;
  bool MousePoint(CPoint pt, CString& x, CString& y) const override;
  int EnterMovesTo(int focusId) const override;
  void Store(const double* xs, const double* ys, int n) override;
  void Draw(CDC& dc) override;
  INT_PTR OpenMixedAnalysis() override;

  FrameScene Scene() const override;
};
