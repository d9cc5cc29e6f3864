// A dialog with a figure drawn at the size of its client area and a coordinate read-out that
// follows the mouse: a paint takes the client size before it draws, a mouse move reads the
// controls, updates the read-out and shows it.
#pragma once

#include "DC.h"
#include "Wnd.h"
#include "ui/OmvikDialog.h"

class CReadoutFigureDialog : public COmvikDialog {
 public:
  // Client size of the last paint.
  int m_clientWidth = 0;
  int m_clientHeight = 0;

 protected:
  using COmvikDialog::COmvikDialog;

  void OnPaint() override;
  void OnMouseMove(UINT flags, CPoint pt) override;

  virtual void Draw(CDC& dc) = 0;
  virtual void ReadOut(CPoint pt) = 0;
};
