/*
 * Supplies the simplified-geometry side of the facing dialog: the longest layer is found once at
 * opening and handed to each drawing of the figure, and pixels are converted only inside the
 * drawing area.
 */
#include "input/FacingElements_Simple.h"

#include <algorithm>

#include "input/InputDialogCommon.h"

CFacingElements_Simple::CFacingElements_Simple(CWnd* parent)
    : CFacingElementsDialog(IDD, "Facing Elements – Simple Geometry", parent), m_maxReinfLength(0) {}

BOOL CFacingElements_Simple::OnInitDialog() {
  CFacingElementsDialog::OnInitDialog();
  m_maxReinfLength = 0.0;
  // The base call has just loaded the count. With 150 layers only the first 100 lengths are read;
  // a negative count leaves the maximum at 0.
  const int layers = std::clamp(m_numReinfLayers, 0, 100);
  for (int i = 0; i < layers; ++i) m_maxReinfLength = std::max(m_maxReinfLength, theApp.m_reinfLength[i]);
  return TRUE;
}

// Back to Wu, not to Gamma-u.
int CFacingElements_Simple::NextFieldAfterStackedUnits(int id) const {
  return id == IDC_STACKED_FIRST + 3 ? IDC_UNIT_DEPTH : 0;
}

void CFacingElements_Simple::DrawFigure(CDC& dc, const FacingFigureView& view) {
  DrawSimplifiedFacingFigure(dc, theApp, view, m_numReinfLayers, m_maxReinfLength);
}

bool CFacingElements_Simple::PointUnder(CPoint pt, double* x, double* y) const {
  return InsideDrawingArea(pt) && SimplifiedFacingFigurePoint(theApp, FigureView(), pt.x, pt.y, x, y);
}
