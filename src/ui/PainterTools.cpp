/*
 * Creates a painter's font, brush and pen, and lends them to the device until destruction.
 */
#include "ui/PainterTools.h"

PainterTools::PainterTools(CDC& dc, COLORREF background) : m_dc(dc) {
  font.CreatePointFont(80, L"MS Sans Serif");
  this->background.CreateSolidBrush(background);
  black.CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
}

PainterTools::~PainterTools() {
  if (!m_selected) return;
  m_dc.SelectObject(m_oldFont);
  m_dc.SelectObject(m_oldBrush);
  m_dc.SelectObject(m_oldPen);
}

void PainterTools::Select() {
  CFont* oldFont = m_dc.SelectObject(&font);
  CBrush* oldBrush = m_dc.SelectObject(&background);
  CPen* oldPen = m_dc.SelectObject(&black);
  // A repeated call gets back this object's own tools; keeping those would make the destructor
  // restore them instead of the caller's.
  if (m_selected) return;
  m_selected = true;
  m_oldFont = oldFont;
  m_oldBrush = oldBrush;
  m_oldPen = oldPen;
}
