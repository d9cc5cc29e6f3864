// The base of the geometry dialogs that draw the slope to scale: the view of the drawing
// (area, toe, zoom, shift, gridlines), its eight bitmap buttons with their tooltips, the
// handlers of the view buttons, the paint and the cursor read-out. Each dialog gives its own frame constants and repaints what a
// change of view touches.
#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "Wnd.h"
#include "input/InputDialogCommon.h"
#include "input/UnitMembers.h"
#include "ui/OmvikDialog.h"
#include "ui/SlopeDrawing.h"

class CSlopeViewDialog : public COmvikDialog, public UnitMembers {
 public:
  int m_clientWidth = 0, m_clientHeight = 0;
  double m_zoom;
  double m_areaRight, m_areaLeft, m_areaBottom, m_areaTop;
  double m_originX, m_originY;
  double m_shiftY, m_shiftX;
  int m_showGridlines = 0;
  CString m_cursorXText, m_cursorYText;
  CBitmapButton m_truncateButton, m_zoomInButton, m_zoomOutButton, m_fitScreenButton, m_moveLeftButton,
      m_moveRightButton, m_moveUpButton, m_moveDownButton;

  SlopeViewFrame ViewFrame() const { return ViewFrameOf(*this); }

 protected:
  using ToolTip = ToolTipText;
  enum class ViewChange { Zoom, Fit, Move, Gridlines };

  CSlopeViewDialog(UINT templateId, CWnd* parent, const Look& look, const SlopeViewFrame& initial,
                   const SlopeViewSteps& steps);
  ~CSlopeViewDialog() override;

  void OnPaint() override;
  void OnMouseMove(UINT flags, CPoint pt) override;
  // Takes what is being typed into the fields the drawing shows, prompting for nothing.
  virtual void ReadFieldsQuietly() = 0;
  virtual void DrawSlope(CDC& dc) = 0;
  // The point of the slope under pt, in shown units, with the format of the read-out; false
  // outside the drawing.
  virtual bool CursorPoint(int width, int height, CPoint pt, double* x, double* y, const char** format) = 0;

  // At OnInitDialog: the button bitmaps, then one tooltip for each control named.
  void LoadViewButtons(std::initializer_list<ToolTip> tips);
  // After a view button has changed the frame: repaint what the change touches.
  virtual void ViewChanged(ViewChange change) = 0;
  void SetViewFrame(const SlopeViewFrame& frame);

 private:
  void ChangeView(ViewChange change, void (*apply)(SlopeViewFrame&, const SlopeViewSteps&));

  SlopeViewSteps m_steps;
  std::vector<std::unique_ptr<CToolTipCtrl>> m_toolTips;
};
