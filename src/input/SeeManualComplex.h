// Manual layout of the layers of several reinforcement types over the general (or tiered) slope.
#pragma once

#include "input/SeeManualDialog.h"

class CSeeManualComplex : public CSeeManualDialog {
 public:
  enum { IDD = 642 };
  explicit CSeeManualComplex(CWnd* parent = nullptr);

  int m_layerInAir[100];  // 1 when the ground surface never reaches the layer right of the toe
  int m_soilLayerCount;
  FrameGridCopy m_gridCopy;

  // Elevation of the ground surface at x (metres, common-grid coordinates).
  double GroundElevationAt(double x) const;
  // Marks the layers of the working table that meet no rising ground segment.
  void MarkLayersInAir();

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  void Draw(CDC& dc) override;
  void ReadOut(CPoint pt) override;
  void OnSoilData() override;
  double TypeColumnWidth() const override { return 4.0; }
  // Absolute x of the front end of layer j; sets its in-air mark.
  double LayerFront(int j, const FrameGridCopy& grid);
};
