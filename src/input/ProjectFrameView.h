// The zoom and shift of the frame drawing that the general-geometry dialogs pass on to each
// other through the project, and the simplified-geometry dialogs theirs; the view buttons that
// change them and the client size the drawing scales to.
#pragma once

#include "ui/DrawingFrame.h"
#include "ui/PaintClient.h"

class CWnd;

void LoadProjectFrameView(bool general, double& zoom, double& shiftX, double& shiftY);
void StoreProjectFrameView(bool general, double zoom, double shiftX, double shiftY);
// One FRAME_ID_* view button applied to the zoom and shift a dialog holds; true for a move.
bool ApplyFrameViewButtonTo(int id, bool general, double& zoom, double& shiftX, double& shiftY);
// The working view of a dialog that keeps shift, area and client size in members of these names.
template <class Dialog>
FrameView FrameViewOf(const Dialog& d, double zoom) {
  FrameView v;
  v.zoom = zoom;
  v.shiftX = d.m_viewShiftX;
  v.shiftY = d.m_viewShiftY;
  v.areaLeft = d.m_areaLeft;
  v.areaRight = d.m_areaRight;
  v.areaTop = d.m_areaTop;
  v.areaBottom = d.m_areaBottom;
  v.clientWidth = d.m_clientWidth;
  v.clientHeight = d.m_clientHeight;
  return v;
}
