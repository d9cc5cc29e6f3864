// CResultsDS_Slice_3Part: the 45 slices of the critical three-part wedge with the interslice forces
// on both sides, the line of thrust and the normal stress on the slice base; it opens the
// additional slice details and the slice-details picture. CResultsDS_SliceMore_3Part: the
// geometry, unit weight, weight and seismic force of the same slices.
#pragma once

#include "results/SliceTables.h"

class CResultsDS_Slice_3Part : public CSliceTableDialog {
 public:
  enum { IDD = 758 };

  explicit CResultsDS_Slice_3Part(CWnd* parent = nullptr);

  double m_pressureFactor;

  // The critical three-part wedge as the run stored it.
  static StoredSlices Slices();

 protected:
  void FillTables() override;
};

class CResultsDS_SliceMore_3Part : public CSliceTableDialog {
 public:
  enum { IDD = 763 };

  explicit CResultsDS_SliceMore_3Part(CWnd* parent = nullptr);

  double m_unitWeightFactor;

 protected:
  void FillTables() override;
};
