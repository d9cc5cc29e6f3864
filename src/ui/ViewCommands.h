// The seven zoom, fit and move buttons of a picture, each routed to the dialog's handler of the
// same name.
#pragma once

#include "ui/DrawingFrame.h"

template <class Dialog>
void WireViewCommands(Dialog& dlg) {
  dlg.OnCommandId(FRAME_ID_ZOOM_IN, [&dlg] { dlg.OnZoomIn(); });
  dlg.OnCommandId(FRAME_ID_ZOOM_OUT, [&dlg] { dlg.OnZoomOut(); });
  dlg.OnCommandId(FRAME_ID_FIT_SCREEN, [&dlg] { dlg.OnFitScreen(); });
  dlg.OnCommandId(FRAME_ID_MOVE_L, [&dlg] { dlg.OnMoveLeft(); });
  dlg.OnCommandId(FRAME_ID_MOVE_R, [&dlg] { dlg.OnMoveRight(); });
  dlg.OnCommandId(FRAME_ID_MOVE_U, [&dlg] { dlg.OnMoveUp(); });
  dlg.OnCommandId(FRAME_ID_MOVE_D, [&dlg] { dlg.OnMoveDown(); });
}
