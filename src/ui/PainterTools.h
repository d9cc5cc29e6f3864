// What a slope painter keeps selected in the device while it draws: the 8-point dialog font, the
// background brush and the black pen. The device's own font, brush and pen go back at the end,
// so a caller's device comes back as it was handed over.
#pragma once

#include "AfxTypes.h"
#include "DC.h"

class PainterTools {
 public:
  PainterTools(CDC& dc, COLORREF background);
  ~PainterTools();

  // Selects the font, the brush and the pen; the first call keeps the device's own.
  void Select();

  CFont font;
  CBrush background;
  CPen black;

 private:
  PainterTools(const PainterTools&) = delete;
  PainterTools& operator=(const PainterTools&) = delete;

  CDC& m_dc;
  CFont* m_oldFont = nullptr;
  CBrush* m_oldBrush = nullptr;
  CPen* m_oldPen = nullptr;
  bool m_selected = false;
};
