// Enables or disables one control of a window by its id; a missing control is passed over.
#pragma once

#include "Wnd.h"

inline void EnableControl(const CWnd& wnd, int id, bool on) {
  if (CWnd* c = wnd.GetDlgItem(id)) c->EnableWindow(on ? TRUE : FALSE);
}
