// CResultsTabulatedGlobal: for every start point (upper table) and every end point (lower table)
// of the last rotational run, the circle of lowest factor of safety through it, and a STATUS
// picture naming why a point has no valid circle; a click on the picture opens the help note of
// that reason. The critical row without a note names its place in the search domain, in the words
// the report prints (CircleRowStatus).
#pragma once

#include "results/GridTableDialog.h"

class CResultsTabulatedGlobal : public CResultGridsDialog {
 public:
  enum { IDD = 724 };

  explicit CResultsTabulatedGlobal(CWnd* parent = nullptr);

  int m_upperStatus[51];  // status of each upper row (index = row - 1)
  int m_lowerStatus[51];

  // The status a row shows: the stored code for a point without result, then 13 for an exit
  // angle at the 50-degree limit, then 14 for a lower end level with the centre.
  static int RowStatus(double fs, int storedStatus, double theta, double yDown, double yCentre);
  // The help topic of a status picture; empty for codes without a note.
  static CString StatusTopic(int status);
  // The bitmap resource of a status picture.
  static UINT StatusBitmap(int status);

  void OnGridClick2376(long col, long row);
  void OnGridClick2377(long col, long row);

 protected:
  void FillTables() override;

  struct PointTable;
  void FillGrid(CFpspread1& grid, const PointTable& table, int* status, bool upper);

  CFpspread1 m_upper;  // 2376
  CFpspread1 m_lower;  // 2377
  CBitmap m_pictures[14];
  CBitmapButton m_question1, m_question2, m_excelUpper, m_printUpper, m_excelLower, m_printLower;
};
