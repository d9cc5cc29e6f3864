// CResultsDS_SliceMore_2Part: the geometry and weight of the 30 slices of the critical two-part
// wedge of one surface: the abscissas of both sides, the width, the inclination and length of the
// base, the average unit weight, the weight and the seismic force Am x W.
#pragma once

#include "results/SliceTables.h"

class CResultsDS_SliceMore_2Part : public CSliceTableDialog {
 public:
  enum { IDD = 765 };

  explicit CResultsDS_SliceMore_2Part(CWnd* parent = nullptr);

  int m_layer;  // in: the surface shown
  double m_unitWeightFactor;

  // Slice i (0..29) of surface `layer`, with the factors of the dialog and toeX added.
  static SliceMoreRow Row(int layer, int i, double toeX, double lengthFactor, double unitWeightFactor);
  // The stored slices of surface `layer`.
  static StoredSlices Slices(int layer);

 protected:
  BOOL OnInitDialog() override;
  void FillTables() override;
  CString PrintTitle() const override;
};
