// One check of a value at OK, as the input dialogs run them in a row.
#pragma once

#include "Wnd.h"
#include "input/InputDialogCommon.h"
#include "messages/Policing.h"

// Where `bad`: shows the numbered message `set` prepares and puts the focus on `focus`. Returns
// `bad`, so a row of checks stops at the first refusal.
inline bool RefuseAt(CDialog& dlg, bool bad, int focus, void (CPolicing::*set)()) {
  if (!bad) return false;
  ShowPolicing([set](CPolicing& box) { (box.*set)(); });
  dlg.GotoDlgCtrlId(focus);
  return true;
}
