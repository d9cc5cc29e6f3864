// The common part of the two phreatic-surface dialogs (simplified and general geometry): a table
// of up to ten points that is the master of the surface, points added by a click into the drawing,
// and the OK that checks the table before anything is stored.
#pragma once

#include "Grid.h"
#include "app/WaterSurface.h"
#include "input/PointTable.h"
#include "input/WaterInputDialog.h"

constexpr int PHREATIC_TABLE_POINTS = PHREATIC_STORED_POINTS;

class CPhreaticSurfaceDialog : public CWaterInputDialog {
 public:
  int m_waterPresent;  // radios 1062 "No" (0) and 1060 "Yes" (1)
  int m_pointCount;    // rows of the table that hold points
  double m_pointX[PHREATIC_TABLE_POINTS];  // display units
  double m_pointY[PHREATIC_TABLE_POINTS];
  int m_countShown;  // 1020
  int m_addArmed;

  CFpspread1 m_grid;  // 1003

 protected:
  static constexpr int IDC_NO = 1062;
  static constexpr int IDC_YES = 1060;
  static constexpr int IDC_COUNT = 1020;
  static constexpr int IDC_POINT_ADD = 1203;
  static constexpr int IDC_TABLE = 1003;

  CPhreaticSurfaceDialog(UINT templateId, bool general, const Look& look, CWnd* parent);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnLButtonDown(UINT flags, CPoint pt) override;

  // The stored points of the general or simplified line and their count, the count clamped to
  // the table (in the project at once).
  int LoadStoredPoints(double* xs, double* ys);

  // What the two dialogs do differently.
  // DEFAULT: the points it writes into the table (display units); returns their number.
  virtual int DefaultPoints(double* xs, double* ys) const = 0;
  // A point added by a click at pt: the texts written into its two cells; false places none.
  virtual bool MousePoint(CPoint pt, CString& x, CString& y) const = 0;
  // Enter in a field: the control that takes the focus, or 0 when nothing happens.
  virtual int EnterMovesTo(int focusId) const = 0;
  // Checks of the points after the table's own check; false when one refused them.
  virtual bool CheckPoints(const double* xs, const double* ys, int n) { return true; }
  // Stores everything; n points in metres.
  virtual void Store(const double* xs, const double* ys, int n) = 0;

  // The working points in metres, slots from the count on repeating the last point.
  void WorkingPointsInMetres(double* xs, double* ys) const;

  PointTable m_table;

 private:
  CBitmapButton m_pointButton;
  void OnOkCommand();
  void OnDefault();
  void OnPointAdd();
  void OnWaterPresent(int present);
  void OnGridEdited(long col, long row);
  void OnGridClicked(long col, long row);
  // Count from the table's data rows, points read back, controls and drawing refreshed.
  void AfterTableChange(bool sort);
  void ShowWaterPresent();
};
