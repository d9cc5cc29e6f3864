// The search domain of the translational (direct-sliding) analysis for the simplified slope:
// X measured from the toe, the picture of the simplified slope with its legend and height,
// checks 2211, 2212, 2214, 2215, 2216 and 22170 in that order (X2 bounded by the rear end of
// each layer and, for the foundation, by the longest layer).
#pragma once

#include "search/DirectslideDomain.h"
#include "search/SlopeCopyMembers.h"

class CDirectslideSimpleDomain : public CDirectslideDomainDialog, public SlopeCopyMembers {
 public:
  enum { IDD = 708 };

  explicit CDirectslideSimpleDomain(CWnd* parent = nullptr);

  // The end on the ground of the wedge line from (x0, y0) at `angle` degrees into
  // m_wedgeGroundX / m_wedgeGroundY (metres from the toe); xFront is the carrying layer's front.
  void FindWedgeGroundPoint(double y0, double xFront, double x0, double angle);


 protected:
  void DefaultEntries() override;
  double* StoredX1() const override;
  double* StoredX2() const override;
  double FrontEnd(int i) const override;
  void CopyGeometry() override;
  bool Mapping(DomainMapping& toe) const override;
  void PaintFigure(CDC& dc, const DomainMapping& toe) override;
  bool CheckEntries() override;
  CrackZone Crack() override;
  void BuildProfile() override;
  double MoveStep() const override { return 10.0; }
  bool ZoomRepaintsFrame() const override { return false; }
  double FitZoom() const override { return 0.82645; }
};
