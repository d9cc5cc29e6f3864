/*
 * Shows a slope figure inside a dialog and turns mouse positions over it into X values. OnPaint
 * records the client size, asks the derived dialog's Mapping for an origin and a scale, and lets
 * PaintFigure draw. OnMouseMove and OnLButtonUp invert the same mapping, so they depend on the
 * size and view members the painting uses. A pick button arms m_pickEnd, and the next button
 * release hands the rounded X to TakePick. The mapping helpers for both geometries return false
 * when they have no usable scale.
 */
#include "search/DirectslideFigure.h"

#include <algorithm>
#include <cmath>

#include "DialogInput.h"
#include "app/NumericHelpers.h"
#include "input/InputDialogCommon.h"
#include "res/ControlIds.h"
#include "search/DirectslideCommon.h"
#include "search/DomainCommon.h"
#include "ui/SlopeDrawing.h"
#include "ui/PaintClient.h"

using namespace directslide_ids;

CDirectslideFigureDialog::CDirectslideFigureDialog(int idd, const char* caption, const char* helpTopic, double viewScale,
                                                   double viewShiftY, double viewShiftX, CWnd* parent)
    : COmvikDialog(idd, parent, Look{caption, helpTopic, INPUT_DIALOG_GREY}),
      m_pickEnd(PICK_NONE),
      m_viewScale(viewScale),
      m_viewShiftY(viewShiftY),
      m_viewShiftX(viewShiftX),
      m_showGridlines(0),
      m_numReinfLayers(0),
      m_maxReinfLength(0.0),
      m_clientWidth(0),
      m_clientHeight(0),
      m_frameLeft(0),
      m_frameRight(1),
      m_frameTop(0),
      m_frameBottom(1),
      m_originXFraction(0.5),
      m_originYFraction(0.5),
      m_x1(0.0),
      m_x2(0.0),
      m_segments(0),
      m_toeX(0.0),
      m_toeY(0.0) {
  OnKillFocusId(kX1, [this] { OnKillFocusX1(); });
  // N shares the handler of X1, so a derived OnKillFocusX1 has to cope with a change of either
  // field.
  OnKillFocusId(kN, [this] { OnKillFocusX1(); });
  OnKillFocusId(kX2, [this] { OnKillFocusX2(); });
  OnCommandId(kPickX1, [this] { m_pickEnd = PICK_X1; });
  OnCommandId(kPickX2, [this] { m_pickEnd = PICK_X2; });
}

void CDirectslideFigureDialog::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Text(dx, kTitle, m_layerTitle);
  DDX_Text(dx, kX1, m_x1);
  DDX_Text(dx, kX2, m_x2);
  DDX_Text(dx, kN, m_segments);
  DDX_Text(dx, kUnitX1, m_unitX1);
  DDX_Text(dx, kUnitX2, m_unitX2);
  DDX_Text(dx, kReadoutX, m_cursorXText);
  DDX_Text(dx, kReadoutY, m_cursorYText);
  DDX_Check(dx, kGridlines, m_showGridlines);
}

// Without a crack the callback is not run at all, so it must not carry work that OK needs in every
// case. The arrays start uninitialised: the callback has to fill the entry of each layer in use.
bool CDirectslideFigureDialog::RangesHitCrackZone(const std::function<void(double* x1, double* x2)>& ranges) {
  if (theApp.m_hasTensionCrack != 1) return false;
  double x1[100], x2[100];
  ranges(x1, x2);
  return ShowCrackZoneHit(theApp, Crack(), x1, x2);
}

void CDirectslideFigureDialog::ReadUnitsAndLayers() {
  m_units.SetMembersButUnitWeight(*this);
  // The limit of 100 matches the local tables of RangesHitCrackZone. Without layers the largest
  // length stays 0.
  m_numReinfLayers = std::clamp(theApp.m_numReinfLayers, 0, 100);
  m_maxReinfLength = 0.0;
  for (int i = 0; i < m_numReinfLayers; ++i) m_maxReinfLength = std::max(m_maxReinfLength, theApp.m_reinfLength[i]);
}

void CDirectslideFigureDialog::RedrawFrame() {
  if (m_clientWidth <= 0 || m_clientHeight <= 0) {
    Invalidate(TRUE);
    return;
  }
  const CRect r(DomainPx(m_frameLeft * m_clientWidth), DomainPx(m_frameTop * m_clientHeight),
                DomainPx(m_frameRight * m_clientWidth), DomainPx(m_frameBottom * m_clientHeight));
  InvalidateRect(&r, TRUE);
}

void CDirectslideFigureDialog::OnPaint() {
  CPaintDC dc(this);
  // The size has to be taken before Mapping, which scales by it, and the mouse handlers go on
  // using it until the next paint.
  KeepClientSize(*this, m_clientWidth, m_clientHeight);
  const double w = m_clientWidth, h = m_clientHeight;
  const FrameClip clip(dc, ToPixelRect(m_frameLeft * w, m_frameTop * h, m_frameRight * w, m_frameBottom * h));
  DomainMapping toe;
  if (Mapping(toe)) {
    PaintFigure(dc, toe);
  } else {
    DrawGridlines(dc);
  }
}

void CDirectslideFigureDialog::DrawGridlines(CDC& dc) const {
  if (m_showGridlines != 1) return;
  const double w = m_clientWidth, h = m_clientHeight;
  DrawDomainGrid(dc, m_frameLeft * w, m_frameTop * h, m_frameRight * w, m_frameBottom * h, 15, GridFromWholeTop());
}

SimplifiedPictureParams CDirectslideFigureDialog::SimplifiedPicture(const DomainMapping& toe) const {
  // The dialog's copies of the slope are the project's: a modal dialog over an unchanging project.
  return SimplifiedPictureParams::Placed(theApp, toe.s, toe.x0, toe.y0, m_clientWidth, m_clientHeight, m_frameLeft,
                                         m_frameRight, m_frameTop, m_frameBottom);
}

bool CDirectslideFigureDialog::SimplifiedMapping(double slopeHeight, DomainMapping& toe) const {
  // At view scale 1 the slope height fills a quarter of the client height: 600 pixels and 6 m give
  // 0.25 * 600 / 6 = 25 pixels per metre. A zero height is caught after the division, and the
  // negated comparisons also refuse a NaN.
  const double s = m_viewScale * 0.25 * m_clientHeight / slopeHeight;
  if (!(slopeHeight > 0.0) || !(s > 0.0) || !std::isfinite(s)) return false;
  toe = {m_originXFraction * m_clientWidth + m_viewShiftX, m_originYFraction * m_clientHeight + m_viewShiftY, s};
  return true;
}

GeneralDomainTransform CDirectslideFigureDialog::GeneralTransform() const {
  return GeneralDomainTransform(theApp, GeneralDomainFrame{m_frameLeft, m_frameRight, m_frameTop, m_frameBottom},
                                m_viewScale, m_viewShiftX, m_viewShiftY, m_clientWidth, m_clientHeight);
}

bool CDirectslideFigureDialog::GeneralMapping(const GeneralDomainGround& ground, DomainMapping& toe) const {
  const GeneralDomainTransform t = GeneralTransform();
  if (!t.Valid()) return false;
  toe = t.FromToe(ground);
  return true;
}

void CDirectslideFigureDialog::DrawSlopeUnderPoints(CDC& dc, SimplifiedSlopePicture& picture) const {
  // The order is back to front: gridlines lie over the ground but under the loads, layers and
  // axes.
  picture.DrawGround();
  DrawGridlines(dc);
  picture.DrawLoadsAndLayers();
  picture.DrawAxes();
}

void CDirectslideFigureDialog::OnMouseMove(UINT, CPoint pt) {
  ReadFieldsQuietly();
  const double w = m_clientWidth, h = m_clientHeight;
  DomainMapping toe;
  // Mapping comes first because `toe` holds usable values only when it succeeds. The frame's own
  // edge pixels count as outside.
  const bool inside = Mapping(toe) && std::trunc(m_frameLeft * w) < pt.x && pt.x < std::trunc(m_frameRight * w) &&
                      std::trunc(m_frameTop * h) < pt.y && pt.y < std::trunc(m_frameBottom * h);
  const double lf = m_lengthFactor;
  // Inverts the mapping: with x0 = 400, 25 pixels per metre, toe X 0 and factor 1, pixel 500 reads
  // (500 - 400) / 25 = 4. The vertical difference is reversed because pixel rows grow downwards.
  ShowDomainReadout(*this, inside, inside ? ((pt.x - toe.x0) / toe.s + m_toeX) * lf : 0.0,
                    inside ? ((toe.y0 - pt.y) / toe.s + m_toeY) * lf : 0.0, m_isEnglish != 0, m_cursorXText,
                    m_cursorYText, ReadoutDecimals());
}

void CDirectslideFigureDialog::OnLButtonUp(UINT, CPoint pt) {
  // A field left for the frame commits its value first.
  GotoDlgCtrlId(kFrame);
  UpdateDataQuietly(*this);
  DomainMapping toe;
  // Rounding follows the conversion, so the tenth is one of a display unit: 4.12 becomes 4.1.
  if (Mapping(toe) && m_pickEnd != PICK_NONE)
    TakePick(m_pickEnd, RoundToDecimals(((pt.x - toe.x0) / toe.s + m_toeX) * m_lengthFactor, 1));
  UpdateData(FALSE);
  RedrawFrame();
  // A pick button serves for one release, even when there was no mapping and nothing was taken.
  m_pickEnd = PICK_NONE;
}
