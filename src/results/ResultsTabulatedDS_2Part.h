// CResultsTabulatedDS_2Part: the critical two-part wedge of every analysed surface in two
// read-only tables, the foundation interface above and one row per reinforcement layer below:
// elevation, Xa, Xb, Xc, Zeta, factor of safety and a STATUS picture saying whether the wedge
// lies on a boundary of its search domain; a click on such a picture opens its note. The lowest
// factor of safety is highlighted.
#pragma once

#include "results/GridTableDialog.h"
#include "results/TwoPartResultReader.h"

class CResultsTabulatedDS_2Part : public CResultGridsDialog {
 public:
  enum { IDD = 751 };

  explicit CResultsTabulatedDS_2Part(CWnd* parent = nullptr);

  int m_layerStatus[101];  // per surface; [100] the foundation interface

  // The note a status picture opens; empty for codes without one.
  static CString StatusTopic(int status);

  void OnGridClick2376(long col, long row);
  void OnGridClick2377(long col, long row);

 protected:
  void FillTables() override;
  void FillGrid(CFpspread1& grid, int rows, int sheetRows, bool foundation);
  CBitmap& StatusPicture(int status);

  CFpspread1 m_gridFoundation;  // 2376
  CFpspread1 m_gridLayers;      // 2377
  CBitmap m_bmpWithinLimits, m_bmpFrontBoundary, m_bmpRearBoundary, m_bmpZetaHigh, m_bmpZetaLow, m_bmpNoConvergence,
      m_bmpNotFeasible;
  CBitmapButton m_question, m_printFoundation, m_excelFoundation, m_printLayers, m_excelLayers;
  int m_minRow;  // -1 the foundation, else the layer of the lowest factor of safety
};
