// What the keyboard does in a dialog beyond Enter and Escape: the tab order, which Tab and
// Shift+Tab walk and which gives a dialog its first focus, and keys a dialog takes before its
// controls see them. The backends and the tests use these same routines.
#pragma once

#include <functional>
#include <vector>

#include "Wnd.h"

// Whether Tab may move the focus to control `c`: it is visible, enabled and larger than nothing,
// takes input (a text, picture, frame or group box does not; a grid only where some cell does) and
// its template leaves it a tab stop.
bool IsTabStop(const ControlState& c);

// The controls of `dlg` that Tab visits, in template order. A radio group is one stop: its chosen
// button, or the first of the group that may take the focus when none is chosen.
std::vector<ControlState*> TabStops(const CDialog& dlg);

// Tab (forward) or Shift+Tab in `dlg`: the focus moves from the control that has it to the next
// (previous) stop, round the dialog. A property sheet and its active page make one round: the
// page's stops, then the sheet's buttons; `ownStopsOnly` keeps the round inside `dlg` itself (a
// page's Enter walk). A kill-focus handler of the field left may keep the focus elsewhere. In a
// grid, Tab walks the cells that take input first (CFpspread1::TabWithin) and leaves the grid from
// its last (first) one; a grid reached by Tab starts at its first (last) such cell.
void RouteTab(CDialog& dlg, bool forward, bool ownStopsOnly = false);

// A dialog that takes keys before its controls and its own Enter, Escape and Tab: `take` answers
// whether it took the key. PreviewKey asks the dialog's, if it has one.
void SetKeyPreview(const CDialog& dlg, std::function<bool(UINT key)> take);
bool PreviewKey(const CDialog& dlg, UINT key);
// The dialog is going: its preview with it.
void ForgetKeyPreview(const CDialog& dlg);
