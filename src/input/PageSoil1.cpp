/*
 * Edits the ground surface and controls the figure window that the soil pages share.
 * LoadWorkingCopies fills the pending arrays from the committed ones, and everything after that
 * changes only pending members of theApp; the layer dialog commits them once the sheet is
 * confirmed. Boundary points are held in display units but the window in metres, so code that
 * combines the two has to apply m_lengthFactor. The toe is a zero-based index, mirrored in
 * m_pageToeIndex whenever it changes.
 */
#include "input/PageSoil1.h"

#include <algorithm>
#include <cmath>

#include "input/InputDialogCommon.h"
#include "messages/PoliceWarning.h"
#include "ui/DrawingFrame.h"

namespace {

constexpr int kToeLabel = 1063, kPrevPoint = 1065, kNextPoint = 1064, kTemplate = 1004;
// Window steps in metres, whatever the units.
constexpr double kWindowStep = 5.0;

const int kWindowIds[5] = {FRAME_ID_MOVE_U, FRAME_ID_MOVE_L, FRAME_ID_FIT_SCREEN, FRAME_ID_MOVE_R, FRAME_ID_MOVE_D};

struct ZoomStep {
  int id;
  double factor;
  bool magnify;
};
// "-5" divides by 2.593 where "+5" multiplies by 2.594: the pair leaves 2.594 / 2.593.
const ZoomStep kZoomSteps[14] = {
    {1180, 1.05, true},   {1181, 1.05, false},  {1023, 1.21, true},   {1038, 1.21, false},  {1022, 1.464, true},
    {1044, 1.464, false}, {1021, 1.772, true},  {1043, 1.772, false}, {1020, 2.144, true},  {1041, 2.144, false},
    {1019, 2.594, true},  {1040, 2.593, false}, {1018, 3.138, true},  {1039, 3.138, false},
};

}  // namespace

CPageSoil1::CPageSoil1() : CSoilLayerPage(IDD_PAGE1, 0), m_toeIndex(0) {
  OnCommandId(kPrevPoint, [this] { OnStepToe(-1); });
  OnCommandId(kNextPoint, [this] { OnStepToe(1); });
  // The signs belong to the window, not the picture: moving the window 5 m to the right makes the
  // drawing move left, and lowering it makes the drawing move up.
  OnCommandId(FRAME_ID_MOVE_L, [this] { OnMoveWindow(kWindowStep, 0); });
  OnCommandId(FRAME_ID_MOVE_R, [this] { OnMoveWindow(-kWindowStep, 0); });
  OnCommandId(FRAME_ID_MOVE_U, [this] { OnMoveWindow(0, -kWindowStep); });
  OnCommandId(FRAME_ID_MOVE_D, [this] { OnMoveWindow(0, kWindowStep); });
  OnCommandId(FRAME_ID_FIT_SCREEN, [this] { OnFitToScreen(); });
  for (const ZoomStep& z : kZoomSteps) OnCommandId(z.id, [this, z] { OnZoom(z.factor, z.magnify); });
  OnCommandId(kTemplate, [this] { OnPlotTemplateSlope(); });
}

void CPageSoil1::DoDataExchange(CDataExchange* dx) {
  CSoilLayerPage::DoDataExchange(dx);
  DDX_Text(dx, kToeLabel, m_toeLabel);
}

BOOL CPageSoil1::OnInitDialog() {
  CSoilLayerPage::OnInitDialog();
  for (int k = 0; k < 5; ++k) m_windowButtons[k].AutoLoad(kWindowIds[k], this);
  for (int k = 0; k < 14; ++k) m_zoomButtons[k].AutoLoad(kZoomSteps[k].id, this);
  return TRUE;
}

void CPageSoil1::SetToeLabel() { m_toeLabel = CString::Formatted("Point #%d is defined as the TOE.", m_toeIndex + 1); }

void CPageSoil1::LoadWorkingCopies() {
  theApp.m_pageViewTop = theApp.m_frameUpperY;
  theApp.m_pageViewBottom = theApp.m_frameLowerY;
  theApp.m_pageViewX = theApp.m_frameLeftX;
  theApp.m_soilPageZoom = 1.0;
  for (int j = 0; j < 25; ++j) {
    // A layer read without points from a file is bounded by its first slot: one point.
    const int n = std::clamp(theApp.m_layerPointCount[j], 1, SOIL_PAGE_MAX_POINTS);
    theApp.m_layerPointCountEdit[j] = n;
    for (int k = 0; k < SOIL_PAGE_MAX_POINTS; ++k) {
      // Slots past the last point repeat it.
      const int from = std::min(k, n - 1);
      // CommitPendingBlock divides by the length factor again, so both sides must use the same
      // one.
      theApp.m_layerBoundaryXEdit[j][k] = theApp.m_layerBoundaryX[j][from] * m_lengthFactor;
      theApp.m_layerBoundaryYEdit[j][k] = theApp.m_layerBoundaryY[j][from] * m_lengthFactor;
    }
  }
  // A toe read from a file names a point of the ground surface.
  m_toeIndex = std::clamp(theApp.m_toePointIndex, 0, std::max(theApp.m_layerPointCountEdit[0] - 1, 0));
  theApp.m_pageToeIndex = m_toeIndex;
  SetToeLabel();
}

void CPageSoil1::ChangeTable(const std::function<void()>& change) {
  // Keeps the toe on its own point while rows come and go. Table rows count from 1: toe index 3 is
  // followed as row 4, and if that row comes back as 5 the index becomes 4. Without a positive row
  // the old index stays, limited to the points that remain.
  const long row = m_table.FollowRow(m_toeIndex + 1, change);
  if (row > 0) m_toeIndex = static_cast<int>(row) - 1;
  m_toeIndex = std::clamp(m_toeIndex, 0, std::max(m_pointCount - 1, 0));
  theApp.m_pageToeIndex = m_toeIndex;
  SetToeLabel();
  SetDlgItemText(kToeLabel, m_toeLabel);
}

void CPageSoil1::ShowChange() {
  ReadFieldsQuietly();
  UpdateData(FALSE);
  Redraw();
}

void CPageSoil1::OnStepToe(int step) {
  m_pointMode = POINT_MODE_NONE;
  if (step > 0 && m_toeIndex < m_pointCount - 1) ++m_toeIndex;
  if (step < 0 && m_toeIndex > 0) --m_toeIndex;
  theApp.m_pageToeIndex = m_toeIndex;
  SetToeLabel();
  ShowChange();
}

void CPageSoil1::OnMoveWindow(double dx, double dy) {
  theApp.m_pageViewX += dx;
  // Top and bottom move by the same amount, so the height of the window, and with it the scale, is
  // kept.
  theApp.m_pageViewTop += dy;
  theApp.m_pageViewBottom += dy;
  ShowChange();
}

void CPageSoil1::OnFitToScreen() {
  double minX = 100000000.0, maxX = -100000000.0, minY = 100000000.0, maxY = -100000000.0;
  const int layers = std::clamp(theApp.m_numProfileLayers, 1, 25);
  for (int j = 0; j < layers; ++j) {
    const int n = std::clamp(theApp.m_layerPointCountEdit[j], 0, SOIL_PAGE_MAX_POINTS);
    for (int k = 0; k < n; ++k) {
      minX = std::min(minX, theApp.m_layerBoundaryXEdit[j][k]);
      maxX = std::max(maxX, theApp.m_layerBoundaryXEdit[j][k]);
      minY = std::min(minY, theApp.m_layerBoundaryYEdit[j][k]);
      maxY = std::max(maxY, theApp.m_layerBoundaryYEdit[j][k]);
    }
  }
  // The starting values are still crossed only when no point was found; the window then stays as
  // it is.
  if (minX > maxX) return;
  const double w = (maxX - minX) / m_lengthFactor;
  const double h = (maxY - minY) / m_lengthFactor;
  // The window height is the larger of the width and 5/3 of the height of the layers, plus 2 m.
  // With w = 60 and h = 12, e is 180 and the window is 62 m high; with h = 45, e is 225 and it is
  // 77 m high. The bottom lies 10 m below the lowest point and must be set first, since the top is
  // measured from it.
  const double e = std::fabs(5 * h) < std::fabs(3 * w) ? 3 * w : 5 * h;
  theApp.m_pageViewBottom = minY / m_lengthFactor - 10;
  theApp.m_pageViewTop = theApp.m_pageViewBottom + std::fabs(e) / 3 + 2;
  theApp.m_pageViewX = minX / m_lengthFactor - 10;
  m_viewScale = 1.0;
  theApp.m_soilPageZoom = 1.0;
  Redraw();
}

void CPageSoil1::OnZoom(double factor, bool magnify) {
  m_pointMode = POINT_MODE_NONE;
  // Steps multiply up: two presses of 1.21 from zoom 1 give 1.4641.
  m_viewScale = magnify ? m_viewScale * factor : m_viewScale / factor;
  theApp.m_soilPageZoom = m_viewScale;
  Redraw();
}

void CPageSoil1::OnPlotTemplateSlope() {
  CPoliceWarning1 warning;
  // Closing the box without a button keeps the geometry.
  warning.m_result = 1;
  warning.SetWarning3119();
  warning.DoModal();
  if (warning.m_result != 0) return;

  // The template in metres, held in display units.
  const double f = m_lengthFactor;
  const double top = theApp.m_pageViewTop * f, bottom = theApp.m_pageViewBottom * f, left = theApp.m_pageViewX * f;
  m_viewScale = 1.0;
  theApp.m_soilPageZoom = 1.0;
  // With a factor of 1 and a window from 0 to 30 whose left edge is at -10, a is 10 and c is 15.
  // The points are then (-5, 15), (0, 15), (5, 20) and (10, 20): a rise of 5 m over 5 m between
  // two level stretches.
  const double a = (top - bottom) / 3, c = (top + bottom) / 2;
  const double X[4] = {left + a - 5 * f, left + a, left + a + 5 * f, left + a + 10 * f};
  const double Y[4] = {c, c, c + 5 * f, c + 5 * f};
  for (int j = 0; j < 25; ++j) {
    theApp.m_layerPointCountEdit[j] = 4;
    for (int k = 0; k < SOIL_PAGE_MAX_POINTS; ++k) {
      // All 25 layers are replaced, not only those in use. Slots past the fourth point go on to
      // the right, and each lower layer is a level line j metres below c, so in the example above
      // the third layer lies at 13.
      theApp.m_layerBoundaryXEdit[j][k] = k < 4 ? X[k] : k * f + X[3];
      theApp.m_layerBoundaryYEdit[j][k] = j == 0 ? (k < 4 ? Y[k] : Y[3]) : c - j * f;
    }
  }
  m_pointCount = 4;
  // The second point is the foot of the rise.
  m_toeIndex = 1;
  theApp.m_pageToeIndex = 1;
  SetToeLabel();
  // The four points are written first; then row 5 is deleted again and again, as later rows move
  // up into it, until four remain.
  m_table.WritePoints(BoundaryX(), BoundaryY(), m_pointCount);
  while (m_table.DataRows() > m_pointCount) m_table.DeleteRow(m_pointCount + 1);
  ReadFieldsQuietly();
  UpdateData(FALSE);
  InvalidatePixels(CRect(static_cast<int>(0.3 * m_clientWidth), static_cast<int>(0.07 * m_clientHeight),
                         m_clientWidth, static_cast<int>(0.85 * m_clientHeight)));
}

void CPageSoil1::OnOK() {
  WritePendingLayer();
  theApp.m_pageToeIndex = m_toeIndex;
  // The zoom is folded into the window: the next opening shows the same picture at zoom 1.
  const double top = theApp.m_pageViewBottom + (theApp.m_pageViewTop - theApp.m_pageViewBottom) / m_viewScale;
  if (std::isfinite(top)) theApp.m_pageViewTop = top;
  theApp.m_soilPageZoom = m_viewScale;
  CPropertyPage::OnOK();
}
