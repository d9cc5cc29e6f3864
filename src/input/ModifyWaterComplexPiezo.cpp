/*
 * Edits piezometric lines in two tables, keeping each value twice: in display units for the tables
 * and the checks, and in metres for the project. OnInitDialog loads both sets, cell edits change
 * only the display set, and DEFAULT replaces both. OK reads the tables again, checks the order of
 * the lines and the ground, and only then writes to the project. The drawing is made from the
 * display values turned back into metres, so it follows edits that are not stored yet.
 */
#include "input/ModifyWaterComplexPiezo.h"

#include <algorithm>

#include "DialogInput.h"
#include "app/ProjectDocument.h"
#include "input/InputDialogCommon.h"
#include "input/ModifyWaterMixComplex.h"
#include "app/ReinforcementLayout.h"
#include "res/ControlIds.h"

namespace {

constexpr int kPointGrid = 1036;
constexpr int kHeadGrid = 1037;
constexpr int kCount = 1020;

const COLORREF kTableBlue1 = RGB(164, 209, 255);
const COLORREF kTableBlue2 = RGB(217, 236, 255);

CString LengthUnit(bool english) { return english ? "[ ft ]" : "[ m ]"; }

// Sets both corners of the block to one cell, so that the value read or written next belongs to
// that cell alone. It moves the active cell, so callers address a cell again before using it.
void AddressCell(CFpspread1& grid, long col, long row) {
  grid.SetCol(col);
  grid.SetCol2(col);
  grid.SetRow(row);
  grid.SetRow2(row);
  grid.SetCellHAlign(2);
}

// Column headers two rows high over columns 0 .. lastCol; the header row is left active.
void SpanTwoHeaderRows(CFpspread1& grid, long lastCol) {
  grid.SetColHeaderRows(2);
  for (long c = 0; c <= lastCol; ++c) grid.AddCellSpan(c, GRID_HEADER_ROW, 1, 2);
  grid.SetRow(GRID_HEADER_ROW);
}

}  // namespace

// The point count is clamped to the size of the arrays it indexes. The line count of 1 only stands
// until the opener sets m_numLines, which it must do before DoModal.
CModifyWaterComplexPiezo::CModifyWaterComplexPiezo(CWnd* parent)
    : CWaterInputDialog(IDD, true, 0.75,
                        Look{" Water Pressure -- Piezometric Lines", "Modify_Water_Complex_Geometry_Piezometric_Lines.htm"},
                        parent),
      m_numLines(1),
      m_numPoints(std::clamp(theApp.m_gridPointCount, 0, kPoints)),
      m_numLayers(1),
      m_pointX{},
      m_lineY{},
      m_lineHead{},
      m_storedY{},
      m_storedHead{},
      m_drawnY{} {
  m_showPoints = 1;
  OnCommandId(IDOK, [this] { OnOkCommand(); });
  OnCommandId(kDefault, [this] { OnDefault(); });
  m_pointGrid.OnCellEdited([this](long c, long r) { OnPointGridEdit(c, r); });
  m_headGrid.OnCellEdited([this](long c, long r) { OnHeadGridEdit(c, r); });
}

// m_numLines is public and set from outside, so the loops over table columns take their bound from
// here; it cannot run past the 20 rows of the arrays.
int CModifyWaterComplexPiezo::Lines() const { return std::clamp(m_numLines, 1, kLines); }

void CModifyWaterComplexPiezo::DoDataExchange(CDataExchange* dx) {
  CWaterInputDialog::DoDataExchange(dx);
  DDX_Control(dx, kPointGrid, m_pointGrid);
  DDX_Control(dx, kHeadGrid, m_headGrid);
  DDX_Text(dx, kCount, m_numPoints);
}

BOOL CModifyWaterComplexPiezo::OnInitDialog() {
  CWaterInputDialog::OnInitDialog();
  m_numLayers = theApp.m_numSoilLayers;
  const double f = m_lengthFactor;
  for (int i = 0; i < m_numPoints; ++i) m_pointX[i] = theApp.m_gridX[i] * f;
  // All 20 lines are loaded, not just the ones shown, because OK writes all 20 back.
  for (int k = 0; k < kLines; ++k) {
    for (int i = 0; i < kPoints; ++i) {
      m_storedY[k][i] = theApp.m_piezoLineY[k][i];
      m_lineY[k][i] = m_storedY[k][i] * f;
    }
    m_storedHead[k] = theApp.m_piezoLineHead[k];
    m_lineHead[k] = m_storedHead[k] * f;
  }
  SetUpPointGrid();
  SetUpHeadGrid();
  UpdateData(FALSE);
  return TRUE;
}

void CModifyWaterComplexPiezo::SetUpPointGrid() {
  CFpspread1& g = m_pointGrid;
  const CString unit = LengthUnit(m_isEnglish != 0);
  SpanTwoHeaderRows(g, 21);
  g.SetCol(1);
  g.SetText(CString("Xw\n") + unit);
  // Column 1 holds the abscissa, so line k stands in column k + 1: column 2 is headed Yw[1] and
  // column 21 Yw[20].
  for (long c = 2; c <= 21; ++c) {
    g.SetCol(c);
    g.SetText(CString::Formatted("Yw[%ld]\n", c - 1) + unit);
  }
  g.SetColWidth(1, 5.0);
  for (long c = 2; c <= 21; ++c) g.SetColWidth(c, 6.0);
  g.SetMaxCols(3);
  g.SetMaxRows(10);
  SelectEveryCellAsNumber(g, 1);
  g.SetAlternatingRowColors(kTableBlue1, RGB(0, 0, 0), kTableBlue2, RGB(0, 0, 0));
  for (int j = 1; j <= m_numPoints; ++j) {
    AddressCell(g, 1, j);
    g.SetValue(CString::Formatted("%.1f", m_pointX[j - 1]));
  }
  WriteLines();
  // The abscissas belong to the grid: shown, never edited.
  g.SetBlockMode(TRUE);
  g.SetCol(1);
  g.SetCol2(1);
  g.SetRow(1);
  // Without grid points the block still covers row 1, so its end never comes before its start.
  g.SetRow2(std::max(m_numPoints, 1));
  g.SetBlockOption12(TRUE);
  g.SetBlockOption64(TRUE);
  g.SetBlockOption97(TRUE);
  g.SetBackColor(RGB(220, 220, 220));
  g.SetForeColor(RGB(100, 100, 100));
  g.SetBlockMode(FALSE);
  g.SetUsedRowCount(m_numPoints);
  g.SetOption67(Lines() + 1);
}

void CModifyWaterComplexPiezo::SetUpHeadGrid() {
  CFpspread1& g = m_headGrid;
  const CString unit = LengthUnit(m_isEnglish != 0);
  SpanTwoHeaderRows(g, 20);
  for (long c = 1; c <= 20; ++c) {
    g.SetCol(c);
    g.SetText(CString::Formatted("hp[%ld]\n", c) + unit);
  }
  for (long c = 1; c <= 20; ++c) g.SetColWidth(c, 7.0);
  g.SetMaxCols(5);
  g.SetMaxRows(1);
  SelectEveryCellAsNumber(g, 2);
  g.SetAlternatingRowColors(kTableBlue1, RGB(0, 0, 0), kTableBlue2, RGB(0, 0, 0));
  g.SetBlockMode(FALSE);
  g.SetUsedRowCount(1);
  g.SetOption67(Lines());
}

void CModifyWaterComplexPiezo::WriteLines() {
  const int n = Lines();
  for (int j = 1; j <= m_numPoints; ++j) {
    for (int k = 1; k <= n; ++k) {
      AddressCell(m_pointGrid, k + 1, j);
      const double shown = m_lineY[k - 1][j - 1];
      // The text is rounded to one decimal, so 12.34 appears as 12.3. The unrounded value and its
      // metres go along with it, so that a cell nobody typed in need not be stored from the
      // rounded text.
      m_pointCells.Write(m_pointGrid, CString::Formatted("%.1f", shown), shown, m_storedY[k - 1][j - 1]);
    }
  }
  for (int k = 1; k <= n; ++k) {
    AddressCell(m_headGrid, k, 1);
    m_headCells.Write(m_headGrid, CString::Formatted("%.1f", m_lineHead[k - 1]), m_lineHead[k - 1],
                      m_storedHead[k - 1]);
  }
}

void CModifyWaterComplexPiezo::OnPointGridEdit(long col, long row) {
  // Takes in what was typed in the other fields first, since the UpdateData(FALSE) below rewrites
  // them from the members.
  UpdateDataQuietly(*this);
  AddressCell(m_pointGrid, col, row);
  m_pointCells.Edited(col, row);
  // The abscissa column and cells outside the table are ignored. An edit in column 3, row 5 goes
  // to m_lineY[1][4], the second line at the fifth point.
  if (col >= 2 && col <= Lines() + 1 && row >= 1 && row <= m_numPoints)
    m_lineY[col - 2][row - 1] = ParseCellDouble(m_pointGrid.GetValue());
  AddressCell(m_pointGrid, col, row);
  UpdateData(FALSE);
  RedrawArea();
}

// Draw is not given the edited heads, so unlike an elevation edit this needs no redraw.
void CModifyWaterComplexPiezo::OnHeadGridEdit(long col, long row) {
  AddressCell(m_headGrid, col, row);
  m_headCells.Edited(col, row);
  if (col >= 1 && col <= Lines() && row == 1) m_lineHead[col - 1] = ParseCellDouble(m_headGrid.GetValue());
}

void CModifyWaterComplexPiezo::OnDefault() {
  m_unitWeight.SetShownValue(DefaultUnitWeight());
  const int t = std::clamp(theApp.m_toeGridIndex, 0, kPoints - 1);
  const double v = std::min(theApp.m_gridY[0][0], theApp.m_gridY[0][t]) * m_lengthFactor;
  for (int k = 0; k < kLines; ++k) {
    for (int i = 0; i < m_numPoints; ++i) {
      m_lineY[k][i] = v - 3.0 - k;
      // The metres are renewed too, also for lines beyond the shown count, since OK starts from
      // them.
      m_storedY[k][i] = m_lineY[k][i] / m_lengthFactor;
    }
    m_lineHead[k] = k + 1.0;
    m_storedHead[k] = m_lineHead[k] / m_lengthFactor;
  }
  WriteLines();
  UpdateData(FALSE);
  RedrawArea();
}

void CModifyWaterComplexPiezo::OnOkCommand() {
  const bool taken = ReadForm();
  const int n = Lines(), points = m_numPoints;
  // The tables: what is shown for the checks, in metres for the store.
  double storedY[kLines][kPoints];
  double storedHead[kLines];
  // Lines beyond n are not in the tables; starting from the stored values lets them go back as
  // loaded or as DEFAULT left them.
  std::copy(&m_storedY[0][0], &m_storedY[0][0] + kLines * kPoints, &storedY[0][0]);
  std::copy(m_storedHead, m_storedHead + kLines, storedHead);
  for (int j = 0; j < points; ++j) {
    for (int k = 0; k < n; ++k) {
      m_lineY[k][j] = m_pointCells.Shown(m_pointGrid, k + 2, j + 1);
      storedY[k][j] = m_pointCells.Stored(m_pointGrid, k + 2, j + 1, m_lengthFactor);
    }
  }
  for (int k = 0; k < n; ++k) {
    m_lineHead[k] = m_headCells.Shown(m_headGrid, k + 1, 1);
    storedHead[k] = m_headCells.Stored(m_headGrid, k + 1, 1, m_lengthFactor);
  }
  MarkProjectModified();
  CWnd* focus = GetFocus();
  // With the focus on another control the tables have been taken into m_lineY, but no line is
  // stored and the dialog stays open.
  if (!taken || !focus || focus->GetDlgCtrlID() != IDOK) return;
  if (UnitWeightRefused()) return;

  // Each line at or below the one before it, then none above the ground; a ground failure wins.
  int failPoint = 0, failLine = 0;
  bool aboveGround = false;
  for (int j = 0; j < points && !failLine; ++j)
    for (int k = 1; k < n && !failLine; ++k)
      if (m_lineY[k - 1][j] < m_lineY[k][j]) failPoint = j + 1, failLine = k + 1;
  // Stops on aboveGround and not on failLine, which the first scan may have set already; a hit
  // here replaces that result.
  for (int j = 0; j < points && !aboveGround; ++j)
    for (int k = 0; k < n && !aboveGround; ++k)
      if (m_lineY[k][j] > theApp.m_gridY[0][j] * m_lengthFactor) failPoint = j + 1, failLine = k + 1, aboveGround = true;
  if (failLine) {
    if (aboveGround) ShowPolicing([=](CPolicing& b) { b.SetError1144(failPoint, failLine); });
    else ShowPolicing([=](CPolicing& b) { b.SetError1140(failPoint, failLine); });
    GotoDlgCtrlId(IDC_UNIT_WEIGHT);
    return;
  }

  // Slots past the last grid point repeat its elevation: with 12 points, slots 12 to 99 take the
  // value of slot 11.
  for (int k = 0; k < kLines; ++k) {
    // Without grid points there is no last point to repeat: the line stays as it was.
    for (int i = 0; points > 0 && i < kPoints; ++i) theApp.m_piezoLineY[k][i] = storedY[k][std::min(i, points - 1)];
    theApp.m_piezoLineHead[k] = storedHead[k];
  }
  StoreUnitWeightAndAnalysis();
  EndDialog(IDOK);
}

void CModifyWaterComplexPiezo::Draw(CDC& dc) {
  FrameScene scene = FrameScene::FromApp(theApp);
  scene.numLayers = m_numLayers;
  // The scene works in metres, so the edited lines are converted for each paint and replace the
  // ones FromApp took from the project.
  for (int k = 0; k < kLines; ++k)
    for (int i = 0; i < kPoints; ++i) m_drawnY[k][i] = m_lineY[k][i] / m_lengthFactor;
  scene.waterOption = m_numPoints > 0 ? WATER_PIEZOMETRIC : WATER_NONE;
  scene.numPiezoLines = Lines();
  scene.piezoLineY = m_drawnY;
  FrameOptions opt = FigureOptions(m_showPoints != 0);
  opt.crackWaterLine = false;
  DrawGroundFigure(dc, scene, opt, &m_gridCopy);
}

INT_PTR CModifyWaterComplexPiezo::OpenMixedAnalysis() {
  CModifyWaterMixComplex mixed;
  // Must be set before DoModal, because the dialog enables its layer buttons by this count while
  // it opens.
  mixed.m_numLayers = m_numLayers;
  return mixed.DoModal();
}
