// CResultsDS_SliceMore_2Part: the geometry and weight of the 30 slices of the critical two-part
// wedge of one surface: the abscissas of both sides, the width, the inclination and length of the
// base, the average unit weight, the weight and the seismic force Am x W.
#pragma once

#include "results/ResultTable.h"

// One row of the table, in display units.
struct SliceMoreRow {
  double leftX = 0, rightX = 0, deltaX = 0, alpha = 0, baseLength = 0, unitWeight = 0, weight = 0, seismic = 0;
};

class CResultsDS_SliceMore_2Part : public CResultTableDialog {
 public:
  enum { IDD = 765 };

  explicit CResultsDS_SliceMore_2Part(CWnd* parent = nullptr);

  int m_layer;  // in: the surface shown
  double m_unitWeightFactor;

  // Slice i (0..29) of surface `layer`, with the factors of the dialog and toeX added.
  static SliceMoreRow Row(int layer, int i, double toeX, double lengthFactor, double unitWeightFactor);

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void FillTables() override;

  CFpspread1 m_grid;  // 1092
  CBitmapButton m_excel, m_print;
};
