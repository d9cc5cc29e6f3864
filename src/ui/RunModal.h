// Opening another dialog modally, for the hooks through which one dialog opens another.
#pragma once

#include "AfxTypes.h"

// Serves hooks that want the dialog's result and, discarding it, those that do not.
template <class Dialog>
INT_PTR RunModal() {
  Dialog dlg;
  return dlg.DoModal();
}

// For hooks that want what the dialog left in one of its members once it closed.
template <class Dialog, auto Answer>
auto RunModalFor() {
  Dialog dlg;
  dlg.DoModal();
  return dlg.*Answer;
}

// The facing dialogs start from the view their opener hands them.
template <class Facing>
INT_PTR RunFacing(double viewScale, double viewShiftY, double viewShiftX) {
  Facing dlg;
  dlg.m_viewScale = viewScale;
  dlg.m_viewShiftY = viewShiftY;
  dlg.m_viewShiftX = viewShiftX;
  return dlg.DoModal();
}
