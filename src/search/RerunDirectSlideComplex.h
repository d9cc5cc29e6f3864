// The re-run of one surface in the general and the tiered geometry: absolute X, no upper bound
// on X2, the current X1, X2 and N of every surface (stored N above 50 lowered at opening),
// DEFAULT back to the stored range with the angles 75, 30 and 4; the figure of the soil layers.
#pragma once

#include "ui/DomainGround.h"
#include "ui/DrawingFrame.h"
#include "search/RerunDirectSlide.h"

class CRerunDirectSlideComplex : public CRerunDirectSlideDialog {
 public:
  enum { IDD = 756 };

  explicit CRerunDirectSlideComplex(CWnd* parent = nullptr);

  double m_layerX1[101], m_layerX2[101];
  int m_layerSegments[101];
  int m_numSoilLayers;
  // The grid copy (m_gridXCopy, m_gridYCopy), refreshed by every paint.
  GeneralDomainGround m_ground;

 protected:
  double& CurX1() override { return m_layerX1[m_rerunLayer]; }
  double& CurX2() override { return m_layerX2[m_rerunLayer]; }
  int& CurSegments() override { return m_layerSegments[m_rerunLayer]; }
  void LoadCurrent() override;
  double FrontEnd(int i) const override;
  void DefaultRange(double& x1, double& x2, int& n) const override;
  double DefaultZetaStep() const override { return 4.0; }
  bool Mapping(DomainMapping& toe) const override;
  void PaintFigure(CDC& dc, const DomainMapping& toe) override;
  CrackZone Crack() override;
  void RangesForCrack(double* x1, double* x2) const override;
  void StoreRange(bool x1, bool x2) override;
  void BuildProfile() override;
  int ReadoutDecimals() const override { return ::GeneralReadoutDecimals(theApp.m_displayPrecision); }
  double FitZoom() const override { return 0.75; }
};
