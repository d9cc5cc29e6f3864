// Manual layout of the layers of several reinforcement types over the simplified slope.
#pragma once

#include "input/SeeManualDialog.h"

class CSeeManualSimple : public CSeeManualDialog {
 public:
  enum { IDD = 624 };
  explicit CSeeManualSimple(CWnd* parent = nullptr);

  double m_originX;  // toe as fractions of the client size
  double m_originY;

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  void Draw(CDC& dc) override;
  void ReadOut(CPoint pt) override;
  void OnSoilData() override;
  double TypeColumnWidth() const override { return 5.0; }
};
