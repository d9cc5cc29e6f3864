// CResultsDS_Slice_2Part: the 30 slices of the critical two-part wedge of one surface (m_layer: a
// layer, or 100 for the foundation interface) with the interslice forces on both sides, the line
// of thrust and the normal stress on the slice base; it opens the additional slice details and
// the slice-details picture. Slice i lies between boundary i + 1 on its left and i on its right.
#pragma once

#include "results/SliceTables.h"

class CResultsDS_Slice_2Part : public CSliceTableDialog {
 public:
  enum { IDD = 760 };

  explicit CResultsDS_Slice_2Part(CWnd* parent = nullptr);

  int m_layer;  // in: the surface shown
  double m_pressureFactor;

  // "Foundation Interface." or "Layer #n" for surface `layer`, as caption and titles end.
  static CString SurfaceName(int layer, const char* layerPrefix);

 protected:
  BOOL OnInitDialog() override;
  void FillTables() override;
  CString PrintTitle() const override;
};
