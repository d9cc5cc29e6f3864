// What the pictures of the rotational and wedge results dialogs share for one paint: the device,
// the client size, the drawing area the dialog's fractions cut from it, and the few device calls
// that take pixels in double precision (truncated toward zero as they reach the device).
#pragma once

#include "CString.h"
#include "DC.h"

class ResultsCanvas {
 public:
  ResultsCanvas(const ResultsCanvas&) = delete;
  ResultsCanvas& operator=(const ResultsCanvas&) = delete;

 protected:
  // The drawing area as fractions of the client size.
  struct Area {
    double left, right, top, bottom;
  };
  // Records the client size in the dialog's members before anything is drawn: its read-out and
  // the repaints of parts of the picture take it from there.
  ResultsCanvas(CDC& dc, int& clientWidth, int& clientHeight, int width, int height, const Area& area);

  void Line(double x1, double y1, double x2, double y2);
  void Text(double x, double y, const CString& text);
  // Fills the box between two corners in any order.
  void Fill(double x1, double y1, double x2, double y2, CBrush& brush);
  // The grey lines every 15 pixels across the drawing area, when they are shown.
  void Gridlines(bool shown);
  // The selected layer 0 .. 99, counted from 1, in black on `background` in the large font at
  // `at`, the small font selected after it; any other layer shows nothing.
  void LayerNumber(int layer, CPoint at, CFont& large, CFont& small, COLORREF background);

  CDC& m_dc;
  double m_w = 0, m_h = 0;
  double m_left = 0, m_right = 0, m_top = 0, m_bottom = 0;
};
