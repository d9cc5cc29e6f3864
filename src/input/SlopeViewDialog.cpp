/*
 * Keeps the view of a slope drawing and turns button presses and mouse movement into changes of
 * it. A zoom, fit or move button has a function applied to a copy of the frame; the result goes
 * back into the members, and the derived dialog is then told what kind of change to repaint.
 * Painting and the cursor read-out both take in the fields first, so they follow what is being
 * typed. The derived dialog supplies the drawing and the conversion from pixel to slope point.
 */
#include "input/SlopeViewDialog.h"

#include "res/ControlIds.h"
#include "input/ProjectFrameView.h"

namespace {

// The direction is a template argument because ChangeView takes a plain function pointer, which
// cannot carry captured values. MoveBy<-1, 0> is the left button and MoveBy<0, 1> the down button.
template <int Dx, int Dy>
void MoveBy(SlopeViewFrame& f, const SlopeViewSteps& steps) {
  MoveView(f, steps, Dx, Dy);
}

}  // namespace

CSlopeViewDialog::CSlopeViewDialog(UINT templateId, CWnd* parent, const Look& look, const SlopeViewFrame& initial,
                                   const SlopeViewSteps& steps)
    : COmvikDialog(templateId, parent, look),
      m_zoom(initial.zoom),
      m_areaRight(initial.areaRight),
      m_areaLeft(initial.areaLeft),
      m_areaBottom(initial.areaBottom),
      m_areaTop(initial.areaTop),
      m_originX(initial.originX),
      m_originY(initial.originY),
      m_shiftY(initial.shiftY),
      m_shiftX(initial.shiftX),
      m_steps(steps) {
  // The inner lambda captures nothing, so it converts to the function pointer ChangeView expects;
  // it only drops the steps, which zooming does not use.
  OnCommandId(kZoomIn, [this] { ChangeView(ViewChange::Zoom, [](SlopeViewFrame& f, const SlopeViewSteps&) { ZoomViewIn(f); }); });
  OnCommandId(kZoomOut, [this] { ChangeView(ViewChange::Zoom, [](SlopeViewFrame& f, const SlopeViewSteps&) { ZoomViewOut(f); }); });
  OnCommandId(kFitScreen, [this] { ChangeView(ViewChange::Fit, FitView); });
  OnCommandId(kMoveL, [this] { ChangeView(ViewChange::Move, MoveBy<-1, 0>); });
  OnCommandId(kMoveR, [this] { ChangeView(ViewChange::Move, MoveBy<1, 0>); });
  OnCommandId(kMoveU, [this] { ChangeView(ViewChange::Move, MoveBy<0, -1>); });
  OnCommandId(kMoveD, [this] { ChangeView(ViewChange::Move, MoveBy<0, 1>); });
  // Gridlines are not part of the frame, so this handler skips ChangeView and reports the change
  // itself.
  OnCommandId(kGridlines, [this] {
    m_showGridlines = m_showGridlines ? 0 : 1;
    ViewChanged(ViewChange::Gridlines);
  });
}

CSlopeViewDialog::~CSlopeViewDialog() = default;

void CSlopeViewDialog::LoadViewButtons(std::initializer_list<ToolTip> tips) {
  m_truncateButton.AutoLoad(kTruncate, this);
  m_zoomInButton.AutoLoad(kZoomIn, this);
  m_zoomOutButton.AutoLoad(kZoomOut, this);
  m_fitScreenButton.AutoLoad(kFitScreen, this);
  m_moveLeftButton.AutoLoad(kMoveL, this);
  m_moveRightButton.AutoLoad(kMoveR, this);
  m_moveUpButton.AutoLoad(kMoveU, this);
  m_moveDownButton.AutoLoad(kMoveD, this);
  // Emptying the list first destroys the tooltips of an earlier call, so a repeated call does not
  // pile them up.
  m_toolTips.clear();
  AddToolTips(*this, m_toolTips, tips);
}

void CSlopeViewDialog::OnPaint() {
  CPaintDC dc(this);
  // The fields are read before drawing, so the slope is drawn from the current entries. It must be
  // the quiet reading: a prompt in the middle of painting would disturb typing and could cause
  // further paints.
  ReadFieldsQuietly();
  KeepClientSize(*this, m_clientWidth, m_clientHeight);
  DrawSlope(dc);
}

void CSlopeViewDialog::OnMouseMove(UINT, CPoint pt) {
  ReadFieldsQuietly();
  CRect client;
  GetClientRect(&client);
  double x = 0, y = 0;
  const char* format = "%.2f";
  // The derived dialog may replace the format along with the coordinates; two decimals apply if it
  // does not.
  if (CursorPoint(client.Width(), client.Height(), pt, &x, &y, &format)) {
    SetCursor(IDC_CROSS);
    m_cursorXText = ReadoutText("X", x, format, m_isEnglish != 0);
    m_cursorYText = ReadoutText("Y", y, format, m_isEnglish != 0);
  } else {
    SetCursor(IDC_ARROW);
    m_cursorXText = ReadoutNotAvailable("X");
    m_cursorYText = ReadoutNotAvailable("Y");
  }
  // Only the read-out goes to the controls: a field being typed in keeps its text.
  SetDlgItemText(kReadoutX, m_cursorXText);
  SetDlgItemText(kReadoutY, m_cursorYText);
}

// Takes over only zoom and shift. The area and the origin keep their values, so a change made to
// them in the frame passed in has no effect here.
void CSlopeViewDialog::SetViewFrame(const SlopeViewFrame& f) {
  m_zoom = f.zoom;
  m_shiftX = f.shiftX;
  m_shiftY = f.shiftY;
}

void CSlopeViewDialog::ChangeView(ViewChange change, void (*apply)(SlopeViewFrame&, const SlopeViewSteps&)) {
  SlopeViewFrame f = ViewFrame();
  apply(f, m_steps);
  // The members must hold the new frame before ViewChanged runs, because a repaint started there
  // reads them.
  SetViewFrame(f);
  ViewChanged(change);
}
