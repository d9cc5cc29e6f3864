// What every input dialog with a drawing frame beside its fields shares: the working view (a copy
// of the frame's view members that only OK stores back), the TRUNCATE and view buttons with their
// tooltips, the coordinate read-out, the unit factors, the client size of the last paint and the
// grey background. The dialog draws its figure and says which rectangle each change repaints.
#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "Wnd.h"
#include "input/InputDialogCommon.h"
#include "input/UnitMembers.h"
#include "ui/OmvikDialog.h"
#include "ui/DrawingFrame.h"

class CFrameInputDialog : public COmvikDialog, public UnitMembers {
 public:
  // The working view.
  double m_viewScale;
  double m_viewShiftY;
  double m_viewShiftX;
  int m_showGridlines;
  // Client size of the last paint, and the drawing area as fractions of it.
  int m_clientWidth;
  int m_clientHeight;
  double m_areaRight, m_areaLeft, m_areaBottom, m_areaTop;
  // Display factors of the unit system, taken by the dialog initialisation.
  CString m_cursorXText;  // 1178
  CString m_cursorYText;  // 1177

  FrameView View() const;

 protected:
  using Tip = ToolTipText;

  CFrameInputDialog(UINT templateId, bool general, const Look& look, CWnd* parent);

  // Takes the unit factors into the members above.
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnPaint() override;
  void OnMouseMove(UINT flags, CPoint pt) override;

  // The scene the dialog draws, its values being edited included.
  virtual FrameScene Scene() const = 0;
  virtual void Draw(CDC& dc) = 0;
  // Options of the figure: the gridlines as switched, the predefined points where `showPoints`,
  // the unit system of the height dimension.
  FrameOptions FigureOptions(bool showPoints) const;
  // Draws `scene` in the working view: ground, water lines and crack, and on the simplified frame
  // the origin and the height dimension. `grid` is the general frame's copy of the common grid.
  void DrawGroundFigure(CDC& dc, const FrameScene& scene, const FrameOptions& opt, FrameGridCopy* grid);
  // Takes the fields that hold a number into the members, without a prompt for the others.
  virtual void ReadFieldsQuietly() = 0;
  // After a view button or Gridlines changed the working view.
  virtual void OnViewChanged(int id) = 0;

  // TRUNCATE and the seven view buttons take their pictures.
  void LoadPictureButtons();
  void AddTooltips(std::initializer_list<Tip> tips);
  // The tooltips of the seven view buttons, and of "Show predefined points" when `showPoints`.
  void AddViewTooltips(bool showPoints);
  // OK: the working view goes to the frame's members of the application object.
  void StoreView() const;
  // Invalidates, with erasing, the client rectangle given as fractions of the last paint's size.
  void InvalidateFraction(double left, double top, double right, double bottom);
  void InvalidateDrawingArea();

  bool m_general;

 private:
  void OnViewButton(int id);
  void OnGridlines();

  CBitmapButton m_pictureButtons[8];
  std::vector<std::unique_ptr<CToolTipCtrl>> m_tooltips;
};
