// What a dialog asks of the user's input beyond the framework's own routing.
#pragma once

#include "Wnd.h"

// Takes what the user may have typed or chosen into the members, quietly: every edit field that
// holds a number (or any text, for a text member), every check box, radio group and selected
// drop-down item of the dialog's data exchange. A field that does not parse, or still shows its
// member's value, leaves the member as it is; no prompt and no range check. Control
// `untouchedId` (a clicked check box or radio button, whose own handler sets its member) is left
// alone. A handler that writes the fields back with UpdateData(FALSE) takes them this way first,
// so that a value typed elsewhere stays; a click on a button does it before its handler runs.
void UpdateDataQuietly(CDialog& dlg, int untouchedId = 0);

// The pointer moving over the dialog's controls, not only over its bare background, reaches
// OnMouseMove (in client coordinates).
void SetMovesOverControls(const CDialog& dlg);
bool MovesOverControls(const CDialog& dlg);
