// CResultsHorizDisplacement: the horizontal displacement of the face that the elongation of each
// reinforcement layer gives, d = (sum of T x spacing) / J, with J per layer edited in the grid.
// CALCULATE fills the d column and the chart beside the grid; OK stores the J values.
#pragma once

#include "results/GridTableDialog.h"

class CResultsHorizDisplacement : public CGridTableDialog {
 public:
  enum { IDD = 807 };

  explicit CResultsHorizDisplacement(CWnd* parent = nullptr);

  double m_displacementFactor;
  int m_clientWidth, m_clientHeight;
  double m_layerTensionSum[100];
  double m_layerDisplacement[100];       // m
  double m_layerStiffness[100];          // display units
  double m_layerDisplacementShown[100];  // mm or inch
  int m_stiffnessInvalid;
  double m_layerLtds[100];

  void ComputeLayerLtds();
  void OnCalculate();
  void OnGridEdit(long col, long row);

 protected:
  void FillTables() override;
  void FillHeader();
  void OnOK() override;
  void OnDefault();
  void OnPaint() override;
  CBrush* OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) override;
  // Reads J of the first `rows` layers from the grid; one of 0 or less (or no number) is taken
  // as 0.001. False when there was such a value.
  bool ReadStiffness(int rows);
  void RedrawChart();
};
