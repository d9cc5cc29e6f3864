// The exclusion-zone dialogs: one design for the zones of the rotational, two-part and
// three-part analyses. On the left the switch "Utilize Exclusion Zone" and the table of up to 10
// points; on the right the slope with the zone, with zoom, move, fit and gridline buttons and a
// read-out of the coordinates under the mouse. Points are typed into the table, deleted by a
// click on their row number, reset by DEFAULT or placed with the mouse after POINT_A.
//
// The dialog works on a copy of the zone in display units and drawing coordinates (general and
// tiered geometry add the toe's coordinates; the simplified slope has the toe as its origin).
// Only OK writes the zone (relative to the toe) and the view of the geometry kind back; Cancel,
// Escape and the close box write nothing. Each thin class names its zone, caption, copy button
// and the pens of the strip loads in the simplified figure.
#pragma once

#include "Grid.h"
#include "Wnd.h"
#include "input/UnitMembers.h"
#include "ui/OmvikDialog.h"
#include "app/ExclusionZone.h"
#include "input/PointTable.h"
#include "ui/DrawingFrame.h"
#include "search/SlopeCopyMembers.h"

class CExclusionZoneDialog : public COmvikDialog, public UnitMembers, public SlopeCopyMembers {
 public:
  ~CExclusionZoneDialog() override;

  // What tells the three dialogs apart.
  struct Kind {
    const char* caption;
    ExclusionZoneBlock (*zone)(COmvikApp&);
    COLORREF stripPens[3];  // strips 1 to 3 of the simplified figure
  };

  int m_zoneUsed;        // radios 1103 "No" / 1104 "Yes"
  int m_pointCount;      // points of the working copy
  double m_pointX[EXCLUSION_ZONE_MAX_POINTS], m_pointY[EXCLUSION_ZONE_MAX_POINTS];
  int m_shownPointCount;  // edit 1102
  int m_showGridlines;    // check 1086
  CString m_cursorXText, m_cursorYText;  // labels 1178, 1177
  int m_addingPoint;      // 1 while POINT_A is armed
  double m_viewScale, m_viewShiftY, m_viewShiftX;
  double m_figureRight, m_figureLeft, m_figureBottom, m_figureTop;
  double m_originXFraction, m_originYFraction;
  double m_maxReinfLength;
  int m_clientWidth, m_clientHeight;  // of the last paint
  CFpspread1 m_grid;                  // control 1003

  void OnClickedYes() { SetZoneUsed(1); }
  void OnClickedNo() { SetZoneUsed(0); }
  void OnGridEdit(long col, long row);
  void OnGridClick(long col, long row);
  void OnClickedDefault();
  void OnClickedPointA();
  void OnZoomIn();
  void OnZoomOut();
  void OnMoveLeft() { MoveView(-5.0, 0.0); }
  void OnMoveRight() { MoveView(5.0, 0.0); }
  void OnMoveUp() { MoveView(0.0, -5.0); }
  void OnMoveDown() { MoveView(0.0, 5.0); }
  void OnFitScreen();
  void OnGridlines();

  // The figures (simplified slope; general and tiered geometry) for a client area of
  // m_clientWidth x m_clientHeight. Without a scale (a slope or red frame of no height) they
  // draw nothing.
  void DrawZoneFigureSimplified(CDC& dc);
  void DrawZoneFigureGeneral(CDC& dc);

  // The view as the frame helpers take it, for the client size of the last paint (or, before
  // the first paint, of the client area).
  FrameView View() const;
  // The drawing coordinates (metres) under the pixel `pt`; false without a scale.
  bool PixelToDrawing(CPoint pt, double& x, double& y) const;

 protected:
  CExclusionZoneDialog(UINT idd, const Kind& kind, CWnd* parent);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;
  void OnPaint() override;
  void OnMouseMove(UINT flags, CPoint pt) override;
  void OnLButtonUp(UINT flags, CPoint pt) override;

  // The copy buttons: the working copy and the table take the other analysis's zone; its
  // switch is not taken and nothing is written to the project.
  void LoadZoneOf(ExclusionZoneBlock (*zone)(COmvikApp&));

 private:
  // The toe's drawing coordinates in metres: the common grid's toe point, or the origin of the
  // simplified slope.
  void ToeOffset(double& x, double& y) const;
  // The working copy and the table from `count` points (metres from the toe); the slots and
  // rows after the last point take point 1 and are emptied.
  void FillFrom(int count, const double* x, const double* y);
  // Rows 1 .. m_pointCount into the working copy, the slots after them from point 1.
  void ReadTable();
  // After a change of the table: the count from the rows holding data, the working copy, the
  // count field and the figure.
  void TableChanged();
  void SetZoneUsed(int used);
  void ShowZoneControls(bool show);
  void MoveView(double dx, double dy);
  // Invalidates the figure widened by 2 pixels, as most operations do.
  void RedrawFigure();
  // Invalidates the figure area itself.
  void RedrawFigureArea();
  FrameScene Scene() const;

  const Kind& m_kind;
  PointTable m_table;
  CToolTipCtrl *m_tipMoveDown, *m_tipMoveUp, *m_tipMoveRight, *m_tipMoveLeft, *m_tipFit, *m_tipZoomOut, *m_tipZoomIn;
  CBitmapButton m_btnTruncate, m_btnZoomIn, m_btnZoomOut, m_btnPointA, m_btnFit, m_btnMoveLeft, m_btnMoveRight,
      m_btnMoveUp, m_btnMoveDown;
};
