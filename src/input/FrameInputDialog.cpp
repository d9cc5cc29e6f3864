/*
 * Runs a dialog's drawing from a working copy of the frame view. The constructor loads scale and
 * shifts from the project, the view buttons and Gridlines change the copy, and StoreView writes
 * scale and shifts back. After such a change OnViewChanged lets the derived dialog decide what to
 * repaint. Painting and pointer moves first read the fields quietly and then use the current scene
 * and view, so figure and read-out follow values still being typed.
 */
#include "input/FrameInputDialog.h"

#include "app/NumericHelpers.h"
#include "input/FramePaintSteps.h"
#include "input/InputDialogCommon.h"
#include "input/InputIds.h"
#include "input/ProjectFrameView.h"

namespace {
// Paired by position with m_pictureButtons: a further button needs both arrays and the loop in
// LoadPictureButtons enlarged together.
constexpr int kPictureButtons[8] = {1058,           FRAME_ID_ZOOM_IN, FRAME_ID_ZOOM_OUT, FRAME_ID_FIT_SCREEN,
                                    FRAME_ID_MOVE_L, FRAME_ID_MOVE_R, FRAME_ID_MOVE_U,   FRAME_ID_MOVE_D};
}  // namespace

// The fractions give the drawing the right 70 % of the width and the upper 70 % of the height. The
// client size stays 0 until the first paint, so rectangles worked out before that have no real
// extent.
CFrameInputDialog::CFrameInputDialog(UINT templateId, bool general, const Look& look, CWnd* parent)
    : COmvikDialog(templateId, parent, look),
      m_showGridlines(0),
      m_clientWidth(0),
      m_clientHeight(0),
      m_areaRight(1.0),
      m_areaLeft(0.3),
      m_areaBottom(0.7),
      m_areaTop(0.0),
      m_general(general) {
  LoadProjectFrameView(general, m_viewScale, m_viewShiftX, m_viewShiftY);
  // The id is captured by value because the handler runs long after this loop variable is gone.
  for (int id : {FRAME_ID_ZOOM_IN, FRAME_ID_ZOOM_OUT, FRAME_ID_FIT_SCREEN, FRAME_ID_MOVE_L, FRAME_ID_MOVE_R,
                 FRAME_ID_MOVE_U, FRAME_ID_MOVE_D})
    OnCommandId(id, [this, id] { OnViewButton(id); });
  OnCommandId(FRAME_ID_GRIDLINES, [this] { OnGridlines(); });
}

// OnMouseMove writes the read-out both to these members and to the controls, so an exchange in
// either direction leaves the text unchanged.
void CFrameInputDialog::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Text(dx, FRAME_ID_READOUT_X, m_cursorXText);
  DDX_Text(dx, FRAME_ID_READOUT_Y, m_cursorYText);
  DDX_Check(dx, FRAME_ID_GRIDLINES, m_showGridlines);
}

// Built from the members at each call: ask again after changing the scale, the shifts or the
// client size.
FrameView CFrameInputDialog::View() const { return FrameViewOf(*this, m_viewScale); }

FrameOptions CFrameInputDialog::FigureOptions(bool showPoints) const {
  return {.showGridlines = m_showGridlines != 0, .showPredefinedPoints = showPoints, .lengthFactor = m_lengthFactor,
          .english = m_isEnglish != 0};
}

// The general frame draws nothing without a `grid`, while the simplified one ignores it. The
// height dimension is drawn only after the ground reported a usable scale.
void CFrameInputDialog::DrawGroundFigure(CDC& dc, const FrameScene& scene, const FrameOptions& opt,
                                         FrameGridCopy* grid) {
  const FrameView view = View();
  if (m_general) {
    if (!grid) return;
    GeneralFramePainter frame(dc, scene, view, opt, *grid);
    frame.DrawBase();
    frame.DrawWaterLines();
    frame.DrawCrack();
    return;
  }
  SimplifiedFramePainter frame(dc, scene, view, opt);
  if (DrawSimplifiedGround(frame)) frame.DrawHeightDimension();
}

// The unit members are set only after the base initialisation, so a derived dialog may convert
// values once this call has returned, not before.
BOOL CFrameInputDialog::OnInitDialog() {
  COmvikDialog::OnInitDialog();
  m_units.SetMembers(*this);
  return TRUE;
}

void CFrameInputDialog::LoadPictureButtons() {
  for (int i = 0; i < 8; ++i) m_pictureButtons[i].AutoLoad(kPictureButtons[i], this);
}

void CFrameInputDialog::AddViewTooltips(bool showPoints) {
  AddTooltips({{FRAME_ID_MOVE_D, "Move drawing down"},
               {FRAME_ID_MOVE_U, "Move drawing up"},
               {FRAME_ID_MOVE_R, "Move drawing right"},
               {FRAME_ID_MOVE_L, "Move drawing left"},
               {FRAME_ID_FIT_SCREEN, "Fit to screen"},
               {FRAME_ID_ZOOM_OUT, "Zoom out"},
               {FRAME_ID_ZOOM_IN, "Zoom In"}});
  if (showPoints)
    AddTooltips({{input_ids::kShowPoints, "Show internally created numbers (of points) describing the geometry"}});
}

// Each call appends to m_tooltips, which owns the tooltips for the life of the dialog; a repeated
// id gets a second tooltip, not a replacement.
void CFrameInputDialog::AddTooltips(std::initializer_list<Tip> tips) {
  AddToolTips(*this, m_tooltips, tips);
}

void CFrameInputDialog::StoreView() const {
  StoreProjectFrameView(m_general, m_viewScale, m_viewShiftX, m_viewShiftY);
}

// On an 800 by 600 client, the fractions 0.5, 0, 1, 0.25 give the rectangle from (400, 0) to (800,
// 150).
void CFrameInputDialog::InvalidateFraction(double left, double top, double right, double bottom) {
  const CRect r(FramePx(left * m_clientWidth), FramePx(top * m_clientHeight), FramePx(right * m_clientWidth),
                FramePx(bottom * m_clientHeight));
  InvalidateRect(&r, TRUE);
}

// Uses the same rectangle that OnPaint clips to, so what is erased is what gets redrawn.
void CFrameInputDialog::InvalidateDrawingArea() {
  const CRect r = View().AreaRect();
  InvalidateRect(&r, TRUE);
}

// The view changes before the derived dialog is told, so a repaint it asks for already shows the
// new view.
void CFrameInputDialog::OnViewButton(int id) {
  ApplyFrameViewButtonTo(id, m_general, m_viewScale, m_viewShiftX, m_viewShiftY);
  OnViewChanged(id);
}

void CFrameInputDialog::OnGridlines() {
  m_showGridlines = 1 - m_showGridlines;
  OnViewChanged(FRAME_ID_GRIDLINES);
}

void CFrameInputDialog::OnPaint() {
  CPaintDC dc(this);
  ReadFieldsQuietly();
  // Must come before View(), which turns the area fractions into pixels with this size.
  KeepClientSize(*this, m_clientWidth, m_clientHeight);
  const FrameView view = View();
  {
    // The inner block ends the clip before the outline is drawn along the edge of the same area.
    const FrameClip clip(dc, view.AreaRect());
    Draw(dc);
  }
  DrawFrameOutline(dc, view.AreaRect(), view.clientWidth, view.clientHeight);
}

// Maps the pixel back through the same scene and view that the paint uses. Outside the area, or
// where the mapping is not valid, no coordinate is computed and FrameReadout is told so by
// `inside`.
void CFrameInputDialog::OnMouseMove(UINT, CPoint pt) {
  ReadFieldsQuietly();
  const FrameView view = View();
  const FrameScene scene = Scene();
  double x = 0.0, y = 0.0;
  bool inside = view.Inside(pt);
  if (m_general) {
    const GeneralMapping map(scene, view);
    inside = inside && map.Valid();
    if (inside) {
      x = map.WorldX(pt.x);
      y = map.WorldY(pt.y);
    }
  } else {
    const SimplifiedMapping map(scene, view);
    inside = inside && map.Valid();
    if (inside) {
      x = map.WorldX(pt.x);
      y = map.WorldY(pt.y);
    }
  }
  const int decimals = m_general ? GeneralReadoutDecimals(theApp.m_displayPrecision) : 2;
  FrameReadout(inside, x, y, m_lengthFactor, m_isEnglish != 0, decimals, m_cursorXText, m_cursorYText);
  // Only the read-out goes to the controls: a field being typed in keeps its text.
  SetDlgItemText(FRAME_ID_READOUT_X, m_cursorXText);
  SetDlgItemText(FRAME_ID_READOUT_Y, m_cursorYText);
}
