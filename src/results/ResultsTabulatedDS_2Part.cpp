#include "results/ResultsTabulatedDS_2Part.h"

#include <algorithm>
#include <cmath>

#include "App.h"
#include "analysis/run/TranslationalRun.h"
#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "res/StatusTexts.h"
#include "results/TwoPartResultReader.h"

namespace {

constexpr int kQuestion = 1238;

}  // namespace

CResultsTabulatedDS_2Part::CResultsTabulatedDS_2Part(CWnd* parent)
    : CResultGridsDialog(IDD, parent, "Tabulated Results -- 2-Part Wedge", "Results_Direct_Sliding_2Part_Wedge.htm"),
      m_layerStatus{},
      m_minRow(-1) {
  m_gridFoundation.OnCellClicked([this](long c, long r) { OnGridClick2376(c, r); });
  m_gridLayers.OnCellClicked([this](long c, long r) { OnGridClick2377(c, r); });
  OnCommandId(kQuestion, [] { platform::ShowHelpTopic("Question_Direct_Sliding1.htm"); });
  AddGrid(m_gridFoundation, m_excelFoundation, m_printFoundation,
          {2376, 1043, 1044, "temp14.ss7", "Data for 2 part wedge - Foundation"});
  AddGrid(m_gridLayers, m_excelLayers, m_printLayers,
          {2377, 2386, 2385, "temp5.ss7", "Data for 2 part wedge - Reinforcement Layers"});
}

CString CResultsTabulatedDS_2Part::StatusTopic(int status) {
  switch (status) {
    case DS_STATUS_XB_AT_X1: return "Note20_Direct_Sliding.htm";
    case DS_STATUS_XB_AT_X2: return "Note25_Direct_Sliding.htm";
    case DS_STATUS_ZETA_HIGH: return "Note30_Direct_Sliding.htm";
    case DS_STATUS_ZETA_LOW: return "Note35_Direct_Sliding.htm";
    default: return CString();
  }
}

CBitmap& CResultsTabulatedDS_2Part::StatusPicture(int status) {
  switch (TwoPartResultReader::StatusPictureId(status)) {
    case 471: return m_bmpNoConvergence;
    case 472: return m_bmpNotFeasible;
    case 469: return m_bmpFrontBoundary;
    case 470: return m_bmpRearBoundary;
    case 474: return m_bmpZetaHigh;
    case 473: return m_bmpZetaLow;
    default: return m_bmpWithinLimits;
  }
}

void CResultsTabulatedDS_2Part::FillTables() {
  const COmvikApp& a = theApp;
  m_question.AutoLoad(kQuestion, this);
  LoadGridButtons();
  // The STATUS pictures hold their text in letters as large as the table's, in a row of its
  // height.
  constexpr int kStatusWidth = 264, kStatusHeight = 16;
  LoadCellPicture(m_bmpWithinLimits, 476, kStatusWidth, kStatusHeight);
  LoadCellPicture(m_bmpRearBoundary, 470, kStatusWidth, kStatusHeight);
  LoadCellPicture(m_bmpFrontBoundary, 469, kStatusWidth, kStatusHeight);
  LoadCellPicture(m_bmpZetaHigh, 474, kStatusWidth, kStatusHeight);
  LoadCellPicture(m_bmpZetaLow, 473, kStatusWidth, kStatusHeight);
  LoadCellPicture(m_bmpNoConvergence, 471, kStatusWidth, kStatusHeight);
  LoadCellPicture(m_bmpNotFeasible, 472, kStatusWidth, kStatusHeight);

  // The lowest factor of safety: ties keep the foundation or the earlier layer.
  const int layers = std::clamp(a.m_numReinfLayers, 0, 100);
  double low = a.m_dsLayerFs[DS_FOUNDATION];
  m_minRow = -1;
  for (int i = 0; i < layers; ++i)
    if (low > a.m_dsLayerFs[i]) {
      low = a.m_dsLayerFs[i];
      m_minRow = i;
    }
  const TwoPartResultReader reader(a);
  m_layerStatus[DS_FOUNDATION] = reader.SurfaceStatus(DS_FOUNDATION);
  for (int i = 0; i < layers; ++i) m_layerStatus[i] = reader.SurfaceStatus(i);

  FillGrid(m_gridFoundation, 1, 1, true);
  FillGrid(m_gridLayers, layers, 6, false);
}

void CResultsTabulatedDS_2Part::FillGrid(CFpspread1& grid, int rows, int sheetRows, bool foundation) {
  const COmvikApp& a = theApp;
  double toeX = 0.0, toeY = 0.0;
  ToeOffset(toeX, toeY);
  const double lf = m_lengthFactor;

  grid.SetColHeaderRows(3);
  grid.AddCellSpan(0, GRID_HEADER_ROW, 1, 3);
  for (long c = 1; c <= 5; ++c) grid.AddCellSpan(c, GRID_HEADER_ROW, 1, 2);
  grid.AddCellSpan(6, GRID_HEADER_ROW, 1, 3);
  grid.AddCellSpan(7, GRID_HEADER_ROW, 1, 3);
  HeaderCells(grid, 0);
  const char* titles[7] = {"Elevation", "Xa", "Xb", "Xc", "Zeta", "Factor of Safety", "STATUS"};
  for (long c = 1; c <= 7; ++c) WriteHeader(grid, c, 1, titles[c - 1]);
  for (long c = 1; c <= 4; ++c) WriteHeader(grid, c, 3, m_isEnglish ? "[ ft ]" : "[ m ]");
  WriteHeader(grid, 5, 3, "[ degrees ]");
  for (long c = 1; c <= 6; ++c) grid.SetColWidth(c, 8.0);
  grid.SetColWidth(7, 29.0);
  grid.SetMaxCols(7);
  grid.SetMaxRows(sheetRows);
  grid.SetBlockMode(TRUE);
  RowColours(grid);

  for (int r = 1; r <= rows; ++r) {
    const int k = foundation ? DS_FOUNDATION : r - 1;
    const bool marker = TwoPartResultReader::IsMarker(a.m_dsLayerFs[k]);
    const double elevation = foundation ? toeY : a.m_reinfElevation[k] + toeY;
    auto number = [&](double v, const char* format) {
      return marker ? CString("N/A") : CString::Formatted(format, v);
    };
    WriteCell(grid, 1, r, CString::Formatted("%.2f", elevation * lf));
    WriteCell(grid, 2, r, number((a.m_dsLayerXa[k] + toeX) * lf, "%.2f"));
    WriteCell(grid, 3, r, number((a.m_dsLayerXb[k] + toeX) * lf, "%.2f"));
    WriteCell(grid, 4, r, number((a.m_dsLayerXc[k] + toeX) * lf, "%.2f"));
    WriteCell(grid, 5, r, number(a.m_dsLayerZeta[k], "%.2f"));
    WriteCell(grid, 6, r, number(a.m_dsLayerFs[k], "%.3f"));
    // The status picture's words stand in its cell too: an export writes them.
    WriteCell(grid, 7, r, StatusPictureText(TwoPartResultReader::StatusPictureId(m_layerStatus[k])));
    grid.SetCol(7);
    grid.SetCol2(7);
    grid.SetCellHAlign(GRID_HALIGN_CENTER);
    grid.SetCellType(GRID_CELL_TYPE_PICTURE);
    grid.SetPictureOption137(0);
    grid.SetCellPicture(StatusPicture(m_layerStatus[k]));
  }
  if (foundation == (m_minRow == -1) && rows > 0)
    ColourCell(grid, 6, foundation ? 1 : m_minRow + 1, RESULT_LOWEST_COLOUR);
  LockBlock(grid, 7, 1, rows);
  if (!foundation) LockBlock(grid, 7, rows + 1, 51);
  grid.SetBlockMode(FALSE);
  grid.SetUsedRowCount(rows);
}

void CResultsTabulatedDS_2Part::OnGridClick2376(long col, long row) {
  if (row < 1 || col != 7) return;
  const CString topic = StatusTopic(m_layerStatus[DS_FOUNDATION]);
  if (!topic.IsEmpty()) platform::ShowHelpTopic(topic);
}

void CResultsTabulatedDS_2Part::OnGridClick2377(long col, long row) {
  if (row < 1 || col != 7 || row > std::clamp(theApp.m_numReinfLayers, 0, 100)) return;
  const CString topic = StatusTopic(m_layerStatus[row - 1]);
  if (!topic.IsEmpty()) platform::ShowHelpTopic(topic);
}
