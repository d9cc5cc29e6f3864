// The layout of a single reinforcement type drawn over the general (or tiered) slope: N layers at
// the fixed spacing, each starting where the ground surface reaches its elevation.
#pragma once

#include "input/SeeSingleView.h"

class CSeeSingleComplex : public CSeeSingleView {
 public:
  enum { IDD = 641 };
  explicit CSeeSingleComplex(CWnd* parent = nullptr);

  int m_numLayersAboveToe;  // N, set by the opener (already cut into 1..100)
  int m_numLayers;          // soil layers drawn

  // Front end of layer i: absolute x on the ground surface, the toe's x when none.
  double LayerFrontX(int i) const;

 protected:
  BOOL OnInitDialog() override;
  void Draw(CDC& dc) override;
  void ReadOut(CPoint pt) override;
  void OnSoilData() override;
  void SetArea(FrameView& view) const override;
  void OnOK() override;
};
