// The search domain of the translational (direct-sliding) analysis for the general and the
// tiered geometry: absolute X (the project keeps X from the toe), the picture of the soil layers
// on the common grid, checks 2212, 2210, 2206, 26071 and 22171 in that order (no upper bound on
// X2, but every layer must lie inside the ground up to its rear end).
#pragma once

#include "search/DirectslideDomain.h"
#include "ui/DomainGround.h"
#include "ui/DrawingFrame.h"

class CDirectslideComplexDomain : public CDirectslideDomainDialog {
 public:
  enum { IDD = 710 };

  explicit CDirectslideComplexDomain(CWnd* parent = nullptr);

  // The end on the ground of the wedge line from (x0, y0) at `angle` degrees into
  // m_wedgeGroundX / m_wedgeGroundY (metres from the toe).
  void FindWedgeGroundPoint(double y0, double x0, double angle);

  // The grid copy (m_gridXCopy, m_gridYCopy with five continuation points, m_numSoilLayers).
  GeneralDomainGround m_ground;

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
  int ReadoutDecimals() const override { return ::GeneralReadoutDecimals(theApp.m_displayPrecision); }
  double MoveStep() const override { return 5.0; }
  bool ZoomRepaintsFrame() const override { return true; }
  double FitZoom() const override { return 0.75; }

 private:
  // False when layer i leaves the ground before its rear end.
  bool Embedded(int i) const;
};
