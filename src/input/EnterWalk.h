// Dialogs whose Enter walks from field to field: a press of OK acts as the OK button only when
// the button itself has the focus.
#pragma once

#include "Wnd.h"
#include "app/ProjectDocument.h"

// True when the OK button itself has the focus; from any other control the focus moves on to
// nextField(id), where that is not 0.
template <class NextField>
bool OkButtonFocused(CDialog& dlg, NextField nextField) {
  const int focus = dlg.FocusId();
  if (focus == IDOK) return true;
  if (const int next = nextField(focus)) dlg.GotoDlgCtrlId(next);
  return false;
}

// Reads the fields and marks the project modified; true when the OK button itself was pressed
// and every field was read. A field refused on reading has been reported and keeps the focus.
template <class NextField>
bool OkButtonPressed(CDialog& dlg, NextField nextField) {
  const bool read = dlg.UpdateData(TRUE) != FALSE;
  MarkProjectModified();
  if (!read) return false;
  return OkButtonFocused(dlg, nextField);
}
