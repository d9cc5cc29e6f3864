// The two buttons beside the drawing of every reinforcement layout view: the gridlines switch and
// the reinforcement colours.
#pragma once

#include "Wnd.h"
#include "input/ModifyReinfColors.h"
#include "input/ReinforcementIds.h"
#include "ui/DrawingFrame.h"

// Each button repaints the drawing with `redraw` after its change.
template <class Redraw>
void WireGridlinesAndColours(CWnd& dlg, int& showGridlines, Redraw redraw) {
  dlg.OnCommandId(FRAME_ID_GRIDLINES, [&showGridlines, redraw] {
    showGridlines = showGridlines ? 0 : 1;
    redraw();
  });
  dlg.OnCommandId(reinforcement_ids::IDC_COLOURS, [redraw] {
    CModifyReinfColors colours;
    colours.DoModal();
    redraw();
  });
}
