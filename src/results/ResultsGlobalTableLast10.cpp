/*
 * Tabulates the ten stored circles in the order of their slots, without sorting them, and colours
 * the lowest factor of safety. Coordinates are shifted by the toe offset before they are converted
 * to display units.
 */
#include "results/ResultsGlobalTableLast10.h"

#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "results/CircleTableColumns.h"

CResultsGlobalTableLast10::CResultsGlobalTableLast10(CWnd* parent)
    : CGridTableDialog(IDD, parent, {2376, 2384, 2383, "temp4.ss7", "10 most critical circles", "    "},
                       "Tabulated -- Last 10 Critical Circles") {}

void CResultsGlobalTableLast10::FillTables() {
  const COmvikApp& a = theApp;
  LoadButtons();
  double x0 = 0.0, y0 = 0.0;
  ToeOffset(x0, y0);

  m_grid.SetColHeaderRows(3);
  // Columns 0 and 4 take all three header rows; the others leave the third row free.
  for (long c = 0; c <= 9; ++c) m_grid.AddCellSpan(c, GRID_HEADER_ROW, 1, c == 0 || c == 4 ? 3 : 2);
  HeaderCells(m_grid, 0);
  CircleTableColumns(m_grid, m_isEnglish != 0, false);
  m_grid.SetMaxRows(10);
  m_grid.SetBlockMode(TRUE);
  RowColours(m_grid);

  // The lowest slot; equal values keep the first, start values never qualify.
  int lowest = -1;
  double minimum = FS_NO_RESULT;
  // With 1.30, 1.25 and 1.25 in the first three slots and higher values after them, lowest ends at
  // 1, which is grid row 2.
  for (int k = 0; k < 10; ++k)
    if (a.m_rotBestFs[k] < minimum) {
      minimum = a.m_rotBestFs[k];
      lowest = k;
    }

  const double L = m_lengthFactor;
  for (int k = 0; k < 10; ++k) {
    const long row = k + 1;
    // The offset goes to positions only, that is the centre and both ends. The radius is a length
    // and is just scaled; the factor of safety and the angle are written unchanged.
    WriteCell(m_grid, 1, row, CString::Formatted("%.2f", (a.m_rotBestXc[k] + x0) * L));
    WriteCell(m_grid, 2, row, CString::Formatted("%.2f", (a.m_rotBestYc[k] + y0) * L));
    WriteCell(m_grid, 3, row, CString::Formatted("%.2f", a.m_rotBestRadius[k] * L));
    WriteCell(m_grid, 4, row, CString::Formatted("%.3f", a.m_rotBestFs[k]));
    WriteCell(m_grid, 5, row, CString::Formatted("%.2f", (a.m_rotBestXDown[k] + x0) * L));
    WriteCell(m_grid, 6, row, CString::Formatted("%.2f", (a.m_rotBestYDown[k] + y0) * L));
    WriteCell(m_grid, 7, row, CString::Formatted("%.2f", (a.m_rotBestXUp[k] + x0) * L));
    WriteCell(m_grid, 8, row, CString::Formatted("%.2f", (a.m_rotBestYUp[k] + y0) * L));
    WriteCell(m_grid, 9, row, CString::Formatted("%.2f", a.m_rotBestTheta[k]));
  }
  // When none of the slots is below FS_NO_RESULT, lowest is still -1 and no cell is coloured.
  if (lowest >= 0) ColourCell(m_grid, 4, lowest + 1, RESULT_LOWEST_COLOUR);
  LockBlock(m_grid, 9, 1, 10);
  LockBlock(m_grid, 9, 11, 51);
  m_grid.SetBlockMode(FALSE);
  m_grid.SetUsedRowCount(10);
}
