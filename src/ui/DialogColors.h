// The colour answer most of the program's dialogs give: the dialog and its static controls in
// a text colour on the solid colour of their own brush; other controls keep the defaults.
#pragma once

#include "Wnd.h"

inline CBrush* SolidCtlColor(CDC* dc, UINT ctlColor, CBrush* brush, COLORREF text = RGB(0, 0, 0)) {
  if (!brush || (ctlColor != CTLCOLOR_DLG && ctlColor != CTLCOLOR_STATIC)) return nullptr;
  dc->SetTextColor(text);
  dc->SetBkColor(brush->m_color);
  return brush;
}

// The run dialogs' answer: the dialog and its static controls blue on white, on the grey of their
// brush.
inline CBrush* RunDialogCtlColor(CDC* dc, UINT ctlColor, CBrush* brush) {
  if (ctlColor != CTLCOLOR_DLG && ctlColor != CTLCOLOR_STATIC) return nullptr;
  dc->SetTextColor(RGB(0, 0, 255));
  dc->SetBkColor(RGB(255, 255, 255));
  return brush;
}
