// The phreatic surface of the general geometry: up to ten points, typed or added by a click into
// the drawing of the layers, the unit weight of water and the kind of analysis. Its OK stores the
// surface as the water of the project and rebuilds the common grid with the surface's abscissas.
#pragma once

#include "input/PhreaticSurfaceDialog.h"

class CModifyWaterQuick : public CPhreaticSurfaceDialog {
 public:
  enum { IDD = 674 };

  explicit CModifyWaterQuick(CWnd* parent = nullptr);

 protected:
  int DefaultPoints(double* xs, double* ys) const override;
  bool MousePoint(CPoint pt, CString& x, CString& y) const override;
  int EnterMovesTo(int focusId) const override;
  bool CheckPoints(const double* xs, const double* ys, int n) override;
  void Store(const double* xs, const double* ys, int n) override;
  void Draw(CDC& dc) override;
  INT_PTR OpenMixedAnalysis() override;
};
