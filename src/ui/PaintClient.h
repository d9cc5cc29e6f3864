// A window's paint handler in one call: the paint DC of the window and its client size handed to
// the routine that draws the picture.
#pragma once

#include "DC.h"
#include "Wnd.h"

// The client size a picture is drawn for while it is rendered off-screen for printing at a size
// of its own; 0 x 0 (the default) draws it for the window's client area.
inline CSize& PicturePrintSize() {
  static CSize size(0, 0);
  return size;
}
inline bool PicturePrintSizeSet() { return PicturePrintSize().cx > 0 && PicturePrintSize().cy > 0; }

template <class Paint>
void PaintClient(CWnd& wnd, Paint&& paint) {
  CPaintDC dc(&wnd);
  CRect client;
  wnd.GetClientRect(&client);
  if (PicturePrintSizeSet()) client = CRect(CPoint(0, 0), PicturePrintSize());
  paint(dc, client.Width(), client.Height());
}

// The client area of `wnd`; its size is kept in `width` and `height` for the handlers that work
// outside a paint.
inline CRect KeepClientSize(const CWnd& wnd, int& width, int& height) {
  CRect client;
  wnd.GetClientRect(&client);
  width = client.Width();
  height = client.Height();
  return client;
}
