/*
 * Carries a figure's zoom and shift between a dialog's own variables and theApp, which keeps one
 * set for the general geometry and another for the simplified one. The flag picks the set, so a
 * load and its later store must be given the same flag.
 */
#include "input/ProjectFrameView.h"

#include "App.h"
#include "Wnd.h"
#include "app/OmvikApp.h"
#include "ui/DrawingFrame.h"

void LoadProjectFrameView(bool general, double& zoom, double& shiftX, double& shiftY) {
  zoom = general ? theApp.m_generalViewZoom : theApp.m_simpleViewScale;
  shiftX = general ? theApp.m_generalViewShiftX : theApp.m_simpleViewShiftX;
  shiftY = general ? theApp.m_generalViewShiftY : theApp.m_simpleViewShiftY;
}

void StoreProjectFrameView(bool general, double zoom, double shiftX, double shiftY) {
  (general ? theApp.m_generalViewZoom : theApp.m_simpleViewScale) = zoom;
  (general ? theApp.m_generalViewShiftX : theApp.m_simpleViewShiftX) = shiftX;
  (general ? theApp.m_generalViewShiftY : theApp.m_simpleViewShiftY) = shiftY;
}

// Only zoom and shift are copied in and out of the temporary view. The result tells a move from
// other buttons by the id alone, whether or not the shift changed.
bool ApplyFrameViewButtonTo(int id, bool general, double& zoom, double& shiftX, double& shiftY) {
  FrameView v;
  v.zoom = zoom;
  v.shiftX = shiftX;
  v.shiftY = shiftY;
  ApplyFrameViewButton(v, id, general);
  zoom = v.zoom;
  shiftX = v.shiftX;
  shiftY = v.shiftY;
  return id == FRAME_ID_MOVE_L || id == FRAME_ID_MOVE_R || id == FRAME_ID_MOVE_U || id == FRAME_ID_MOVE_D;
}

