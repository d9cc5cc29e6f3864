/*
 * Runs Draw after the client size is taken, and ReadOut between two UpdateData calls so that typed
 * values survive the refresh.
 */
#include "input/ReadoutFigureDialog.h"

#include "input/ProjectFrameView.h"

void CReadoutFigureDialog::OnPaint() {
  CPaintDC dc(this);
  KeepClientSize(*this, m_clientWidth, m_clientHeight);
  Draw(dc);
}

void CReadoutFigureDialog::OnMouseMove(UINT, CPoint pt) {
  UpdateData(TRUE);
  ReadOut(pt);
  UpdateData(FALSE);
}
