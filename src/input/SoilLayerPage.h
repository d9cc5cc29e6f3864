// A page of the sheet of soil layers: one layer's unit weight, friction angle, cohesion,
// description and colour, and its upper boundary, a line of 1 to 105 points edited in a point
// table or with the mouse on the figure of every layer. The points are edited at once in the
// working copies of the application object (display units); the soil values reach the pending
// block when the sheet is confirmed; the colour goes into the project at once.
#pragma once

#include <functional>

#include "Grid.h"
#include "PropertySheet.h"
#include "Wnd.h"
#include "input/PointTable.h"
#include "ui/SoilPageFigure.h"

constexpr UINT IDD_PAGE1 = 648;
constexpr UINT IDD_PAGE2 = 651;

class CSoilLayerPage : public CPropertyPage {
 public:
  CSoilLayerPage(UINT templateId, int layerIndex);

  int m_layerIndex;
  double m_unitWeight;
  double m_frictionAngle;
  double m_cohesion;
  CString m_description;
  CString m_unitWeightLabel, m_cohesionLabel;
  CString m_cursorXText, m_cursorYText;
  int m_isEnglish;
  double m_lengthFactor, m_pressureFactor, m_unitWeightFactor;
  int m_clientWidth, m_clientHeight;
  double m_viewScale;
  int m_pointCount;
  int m_pointMode;
  int m_heldPoint;
  int m_showGridlines;
  CFpspread1 m_grid;
  CBrush m_brush;
  CBitmapButton m_addPointButton, m_deletePointButton, m_movePointButton, m_truncateButton;

  // The figure's state as the last paint left it.
  SoilPageView View() const;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;
  BOOL PreTranslateMessage(MSG* msg) override;
  void OnPaint() override;
  void OnMouseMove(UINT flags, CPoint pt) override;
  void OnLButtonDown(UINT flags, CPoint pt) override;
  void OnLButtonUp(UINT flags, CPoint pt) override;
  BOOL OnHelpInfo(HELPINFO* info) override;
  CBrush* OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) override;

  void OnChangeColor();
  void OnTruncate();
  void OnPointMode(int mode);
  void OnGridlines();
  void OnGridEdit(long col, long row);
  void OnGridClick(long col, long row);

  // Page 1 takes the window, the zoom and the toe and loads the working copies of every layer
  // before the table is filled.
  virtual void LoadWorkingCopies() {}
  // Runs a change of the point table that may add, remove or reorder points; page 1 keeps its
  // toe on its ground point through it.
  virtual void ChangeTable(const std::function<void()>& change) { change(); }
  // The layer's soil values (in SI) and its point count into the pending block.
  void WritePendingLayer();
  // The soil fields into the members where they hold a value; nothing is prompted.
  void ReadFieldsQuietly();
  // Invalidates the figure and the read-out.
  void Redraw();
  void InvalidatePixels(const CRect& r);

  double* BoundaryX();
  double* BoundaryY();
  PointTable m_table;
  PointTable::Layout m_layout;

 private:
  void AddPoint(double x, double y);
  void DeletePoint(int k);
  // The table's data rows become the layer's points: 1 to 105 of them.
  void TakeRowCount();
  void ReadTable();
  void CheckBatter() const;
};
