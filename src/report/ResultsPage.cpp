#include "report/ResultsPage.h"

#include <algorithm>

#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "report/ReportFrame.h"
#include "report/ReportNumbers.h"

namespace {
const COLORREF kShade = RGB(190, 190, 190);
}

ResultsPage::ResultsPage(CDC* dc, int penWidth, bool whiteBrush) : m_dc(dc) {
  CreateReportFont(m_text, 190, REPORT_WEIGHT_NORMAL);
  CreateReportFont(m_title, 200, REPORT_WEIGHT_SEMIBOLD);
  m_oldFont = dc->SelectObject(&m_text);
  // Labels blank the leaders and the shade fills its row only on an opaque white background,
  // whatever an earlier page left.
  m_oldBkMode = dc->SetBkMode(OPAQUE);
  m_oldBkColor = dc->SetBkColor(RGB(255, 255, 255));
  if (penWidth > 0) {
    m_pen.CreatePen(PS_SOLID, penWidth, RGB(0, 0, 0));
    m_oldPen = dc->SelectObject(&m_pen);
    m_ownPen = true;
  }
  if (whiteBrush) {
    m_brush.CreateSolidBrush(RGB(255, 255, 255));
    m_oldBrush = dc->SelectObject(&m_brush);
    m_ownBrush = true;
  }
}

ResultsPage::~ResultsPage() {
  m_dc->SetBkMode(m_oldBkMode);
  m_dc->SetBkColor(m_oldBkColor);
  m_dc->SelectObject(m_oldFont);
  if (m_ownPen) m_dc->SelectObject(m_oldPen);
  if (m_ownBrush) m_dc->SelectObject(m_oldBrush);
}

void ResultsPage::Title(int x, int y, const CString& text, bool always) {
  TitleFont();
  if (always || ReportCaptionsShown()) m_dc->TextOut(x, y, text);
  TextFont();
}

void ResultsPage::Rule(int x1, int y1, int x2, int y2) {
  m_dc->MoveTo(x1, y1);
  m_dc->LineTo(x2, y2);
}

void ResultsPage::Number(int rightX, int y, double value) {
  TextRightAligned(m_dc, rightX, y, ReportNumber("%.2f", value));
}

void ResultsPage::Shade(int y) {
  // The band is as wide as a full stop, 164 blanks and a full stop would print, and only grey:
  // written as text, its two full stops stood as stray dots at the ends of the row.
  CString band(".");
  for (int k = 0; k < 164; ++k) band += " ";
  band += ".";
  const CSize extent = m_dc->GetTextExtent(band);
  m_dc->FillSolidRect(CRect(800, y, 800 + extent.cx, y - extent.cy), kShade);  // the cells' background too
}

void ResultsPage::Unshade() { m_dc->SetBkColor(RGB(255, 255, 255)); }

ToeOffset ReportToeOffset(const COmvikApp& app, double lengthFactor) {
  if (app.m_geometryMode != GEOMETRY_GENERAL && app.m_geometryMode != GEOMETRY_TIERED) return {};
  const int toe = std::clamp(app.m_toeGridIndex, 0, 149);
  return {app.m_gridX[toe] * lengthFactor, app.m_gridY[0][toe] * lengthFactor};
}
