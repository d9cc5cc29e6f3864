// CResultsTabulatedDS_3Part: the results of the three-part wedge run in two read-only tables: the
// most critical wedge of the whole search above, and one row for every combination of a left and
// a right search point below (one row after the re-run of a single wedge), with the lowest factor
// of safety marked. Coordinates of both bases' ends and of the two intersection points, the base
// angles Zeta(L) and Zeta(R) and the factor of safety.
#pragma once

#include "results/GridTableDialog.h"

class CResultsTabulatedDS_3Part : public CResultGridsDialog {
 public:
  enum { IDD = 753 };

  explicit CResultsTabulatedDS_3Part(CWnd* parent = nullptr);

  int m_rerunLayer;  // in: 9988 for the results of a single-wedge re-run, else 0

  // The angle of a base of `rise` over `run` (metres), in degrees: the arc tangent of rise over
  // run, 0 for a rise below 0.0001 m, +-90 for a vertical base.
  static double BaseAngle(double rise, double run);

 protected:
  void FillTables() override;
  // Sets up the columns of a table with `sheetRows` rows.
  void SetUpGrid(CFpspread1& grid, int sheetRows);
  // Row r from the corner points (X2, Y2), left, right, (X1, Y1) and the factor of safety.
  void FillRow(CFpspread1& grid, int r, const double (&x)[4], const double (&y)[4], double fs);

  CFpspread1 m_gridCritical;  // 2376
  CFpspread1 m_gridCases;     // 2377
  CBitmapButton m_btnQuestion, m_btnExcelCritical, m_btnPrintCritical, m_btnExcelCases, m_btnPrintCases;
  double m_toeX, m_toeY;
};
