// A window's paint handler in one call: the paint DC of the window and its client size handed to
// the routine that draws the picture.
#pragma once

#include "DC.h"
#include "Wnd.h"

template <class Paint>
void PaintClient(CWnd& wnd, Paint&& paint) {
  CPaintDC dc(&wnd);
  CRect client;
  wnd.GetClientRect(&client);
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
