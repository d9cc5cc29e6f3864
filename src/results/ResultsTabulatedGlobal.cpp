#include "results/ResultsTabulatedGlobal.h"

#include <algorithm>
#include <cmath>

#include "App.h"
#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "res/StatusTexts.h"
#include "results/CircleRowStatus.h"
#include "results/CircleTableColumns.h"
#include "analysis/run/RotationalResultReader.h"

namespace {

constexpr int kQuestion1 = 1238, kQuestion2 = 1239;

// The status pictures in the order they are loaded.
constexpr UINT kBlankStatus = 475;
constexpr UINT kPictureIds[14] = {kBlankStatus, 450, 451, 452, 453, 455, 456, 459, 462, 463, 464, 465, 466, 467};

}  // namespace

// The per-point arrays of one table.
struct CResultsTabulatedGlobal::PointTable {
  int rows;
  const double* fs;
  const int* status;
  const double *xc, *yc, *radius, *xDown, *yDown, *xUp, *yUp, *theta;
};

CResultsTabulatedGlobal::CResultsTabulatedGlobal(CWnd* parent)
    : CResultGridsDialog(IDD, parent, "Tabulated Results"), m_upperStatus{}, m_lowerStatus{} {
  m_upper.OnCellClicked([this](long c, long r) { OnGridClick2376(c, r); });
  m_lower.OnCellClicked([this](long c, long r) { OnGridClick2377(c, r); });
  OnCommandId(kQuestion1, [] { platform::ShowHelpTopic("Question_Global1.htm"); });
  OnCommandId(kQuestion2, [] { platform::ShowHelpTopic("Question_Global2.htm"); });
  AddGrid(m_upper, m_excelUpper, m_printUpper,
          {2376, 1043, 1044, "temp15.ss7", "Data for circles, starting point - Upper part"});
  AddGrid(m_lower, m_excelLower, m_printLower,
          {2377, 2386, 2385, "temp16.ss7", "Data for circles, ending point - Lower part"});
}

int CResultsTabulatedGlobal::RowStatus(double fs, int storedStatus, double theta, double yDown, double yCentre) {
  int s = fs > FS_NOT_FEASIBLE ? storedStatus : 0;
  if (std::fabs(theta - 50) < 0.9 || theta > 50.9) s = 13;
  if (std::fabs(yDown - yCentre) < 0.001) s = 14;
  return s;
}

CString CResultsTabulatedGlobal::StatusTopic(int status) {
  switch (status) {
    case 20: case 40: return "Note10.htm";
    case 30: case 50: return "Note20.htm";
    case 22: return "Note22.htm";
    case 25: return "Note25.htm";
    case 60: return "Note30.htm";
    case 100: return "Note40.htm";
    case 80: return "Note50.htm";
    case 90: return "Note60.htm";
    case 85: return "Note85.htm";
    case 95: return "Note95.htm";
    case 96: return "Note96.htm";
    case 13: return "Note13.htm";
    case 14: return "Note14.htm";
    default: return CString();
  }
}

UINT CResultsTabulatedGlobal::StatusBitmap(int status) {
  switch (status) {
    case 20: case 40: return 450;
    case 30: case 50: return 453;
    case 22: return 455;
    case 25: return 456;
    case 60: return 459;
    case 100: return 462;
    case 80: return 463;
    case 90: return 464;
    case 85: return 465;
    case 95: return 466;
    case 96: return 467;
    case 13: return 451;
    case 14: return 452;
    default: return kBlankStatus;
  }
}

void CResultsTabulatedGlobal::FillTables() {
  const COmvikApp& a = theApp;
  const RotationalResultReader reader(a);
  m_question1.AutoLoad(kQuestion1, this);
  m_question2.AutoLoad(kQuestion2, this);
  LoadGridButtons();
  for (int k = 0; k < 14; ++k) LoadCellPicture(m_pictures[k], kPictureIds[k], 130, 22);

  const PointTable upper{reader.EntryCount(), a.m_rotEntryFs,    a.m_rotEntryStatus, a.m_rotEntryXc,
                         a.m_rotEntryYc,      a.m_rotEntryRadius, a.m_rotEntryXDown,  a.m_rotEntryYDown,
                         a.m_rotEntryXUp,     a.m_rotEntryYUp,    a.m_rotEntryTheta};
  const PointTable lower{reader.ExitCount(), a.m_rotExitFs,    a.m_rotExitStatus, a.m_rotExitXc,
                         a.m_rotExitYc,      a.m_rotExitRadius, a.m_rotExitXDown,  a.m_rotExitYDown,
                         a.m_rotExitXUp,     a.m_rotExitYUp,    a.m_rotExitTheta};
  FillGrid(m_upper, upper, m_upperStatus, true);
  FillGrid(m_lower, lower, m_lowerStatus, false);
}

void CResultsTabulatedGlobal::FillGrid(CFpspread1& grid, const PointTable& t, int* status, bool upper) {
  double x0 = 0.0, y0 = 0.0;
  ToeOffset(x0, y0);
  const double L = m_lengthFactor;

  grid.SetColHeaderRows(3);
  for (long c = 0; c <= 10; ++c) grid.AddCellSpan(c, GRID_HEADER_ROW, 1, c == 0 || c == 4 || c == 10 ? 3 : 2);
  grid.SetCellType(GRID_CELL_TYPE_TEXT);
  grid.SetOption280(0);
  grid.SetCellHAlign(GRID_HALIGN_CENTER);
  if (upper) grid.SetOption373(0);
  CircleTableColumns(grid, m_isEnglish != 0, true);
  grid.SetMaxRows(7);
  grid.SetBlockMode(TRUE);
  RowColours(grid);

  const int n = std::clamp(t.rows, 0, ROT_POINT_ROWS);
  const std::vector<CircleRowStatus> rows = CircleTableStatus(t.fs, t.status, t.theta, t.yDown, t.yc, n);
  const CString na = "N/A";
  for (int k = 0; k < n; ++k) {
    const long row = k + 1;
    const CircleRowStatus& r = rows[static_cast<size_t>(k)];
    const int s = r.code;
    status[k] = s;
    const bool shown = r.ShowsCircle();
    WriteCell(grid, 1, row, shown ? CString::Formatted("%.2f", (t.xc[k] + x0) * L) : na);
    WriteCell(grid, 2, row, shown ? CString::Formatted("%.2f", (t.yc[k] + y0) * L) : na);
    WriteCell(grid, 3, row, shown ? CString::Formatted("%.2f", t.radius[k] * L) : na);
    WriteCell(grid, 4, row, shown ? CString::Formatted("%.3f", t.fs[k]) : na);
    WriteCell(grid, 5, row, shown ? CString::Formatted("%.2f", (t.xDown[k] + x0) * L) : na);
    WriteCell(grid, 6, row, shown ? CString::Formatted("%.2f", (t.yDown[k] + y0) * L) : na);
    WriteCell(grid, 7, row, shown ? CString::Formatted("%.2f", (t.xUp[k] + x0) * L) : na);
    WriteCell(grid, 8, row, shown ? CString::Formatted("%.2f", (t.yUp[k] + y0) * L) : na);
    WriteCell(grid, 9, row, shown ? CString::Formatted("%.1f", t.theta[k]) : na);
    // The status picture's words stand in its cell too: an export and a printout write them.
    const CString words = CircleStatusWords(r, !upper);
    WriteCell(grid, 10, row, words);
    // The coordinates of the row's own point stand out in white.
    const long ownX = upper ? 7 : 5;
    ColourCell(grid, ownX, row, RGB(255, 255, 255));
    ColourCell(grid, ownX + 1, row, RGB(255, 255, 255));
    if (r.critical) ColourCell(grid, 4, row, RESULT_LOWEST_COLOUR);
    const UINT bitmap = StatusBitmap(s);
    // A row without a note shows its words, if any, as text in the row's own colour: a blank
    // picture would stand as a box in it.
    if (bitmap == kBlankStatus) continue;
    grid.SetRow(row);
    grid.SetRow2(row);
    grid.SetCol(10);
    grid.SetCol2(10);
    grid.SetCellType(GRID_CELL_TYPE_PICTURE);
    grid.SetPictureOption137(0);
    for (int p = 0; p < 14; ++p)
      if (kPictureIds[p] == bitmap) grid.SetCellPicture(m_pictures[p]);
  }
  LockBlock(grid, 10, 1, n);
  LockBlock(grid, 10, n + 1, 51);
  grid.SetBlockMode(FALSE);
  grid.SetUsedRowCount(n);
}

void CResultsTabulatedGlobal::OnGridClick2376(long col, long row) {
  if (col != 10 || row < 1 || row > RotationalResultReader(theApp).EntryCount()) return;
  const CString topic = StatusTopic(m_upperStatus[row - 1]);
  if (!topic.IsEmpty()) platform::ShowHelpTopic(topic);
}

void CResultsTabulatedGlobal::OnGridClick2377(long col, long row) {
  if (col != 10 || row < 1 || row > RotationalResultReader(theApp).ExitCount()) return;
  const CString topic = StatusTopic(m_lowerStatus[row - 1]);
  if (!topic.IsEmpty()) platform::ShowHelpTopic(topic);
}
