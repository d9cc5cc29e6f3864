// The re-run of one surface in the simplified geometry: X from the toe, X2 bounded by the layer's
// rear end (the foundation's by the longest layer), DEFAULT from the layer's front end and length
// with N 5 and the angles 75, 30 and 1; the figure of the simplified slope.
#pragma once

#include "search/RerunDirectSlide.h"
#include "search/SlopeCopyMembers.h"

class CRerunDirectSlideSimple : public CRerunDirectSlideDialog, public SlopeCopyMembers {
 public:
  enum { IDD = 757 };

  explicit CRerunDirectSlideSimple(CWnd* parent = nullptr);

  double m_curX1, m_curX2;
  int m_curSegments;

 protected:
  double& CurX1() override { return m_curX1; }
  double& CurX2() override { return m_curX2; }
  int& CurSegments() override { return m_curSegments; }
  void LoadCurrent() override;
  double FrontEnd(int i) const override;
  void DefaultRange(double& x1, double& x2, int& n) const override;
  double DefaultZetaStep() const override { return 1.0; }
  bool Mapping(DomainMapping& toe) const override;
  void PaintFigure(CDC& dc, const DomainMapping& toe) override;
  CrackZone Crack() override;
  void RangesForCrack(double* x1, double* x2) const override;
  void StoreRange(bool x1, bool x2) override;
  void BuildProfile() override;
  double FitZoom() const override { return 0.82645; }
};
