// The layout of a single reinforcement type drawn over the simplified slope, with the number of
// layers, the spacing and the height of the bottom layer. RETURN stores the view.
#pragma once

#include "input/SeeSingleView.h"

class CSeeSingleSimple : public CSeeSingleView {
 public:
  enum { IDD = 636 };
  explicit CSeeSingleSimple(CWnd* parent = nullptr);

  // The layers at or above the toe of the opener's values (metres).
  SingleLayerRule Layout() const;

 protected:
  void Draw(CDC& dc) override;
  void ReadOut(CPoint pt) override;
  void OnSoilData() override;
  void SetArea(FrameView& view) const override;
  void OnOK() override;
};
