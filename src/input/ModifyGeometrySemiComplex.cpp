/*
 * Edits a tiered slope as a table of tiers plus the toe position, toe length and toe angle, with a
 * live drawing beside it. Opening fills the table from the project in display units; each table
 * event reads it back into the tier arrays, from which the drawing is made. Every cell also has a
 * CellOrigin holding the unrounded values behind its text, which must be kept in step with the
 * grid. OK reads everything again, runs the checks, converts the tiers into the common grid and
 * closes.
 */
#include "input/ModifyGeometrySemiComplex.h"
#include "app/InputRanges.h"
#include "input/InputIds.h"
#include "input/WrittenGridCells.h"

#include <algorithm>
#include <vector>

#include "App.h"
#include "app/AppConstants.h"
#include "app/CommonGrid.h"
#include "res/ControlIds.h"
#include "shell/DefenitionsSemiComplex.h"
#include "ui/DialogColors.h"
#include "app/NumericHelpers.h"
#include "app/OmvikApp.h"
#include "app/ProjectDocument.h"
#include "app/SearchDomainFit.h"
#include "messages/Policing.h"
#include "input/InputHelpers.h"

namespace {

using namespace input_ids;

constexpr int kToeX = 1274, kToeY = 1275, kToeLength = 1258, kTierCount = 1276;
constexpr int kTable = 1037;
// Enter moves the focus along the fields in this cycle.
constexpr int kEnterCycle[4] = {kToeLength, kToeX, kToeY, kAlpha};

// Bounds each loop over the tier arrays, while m_tierCount itself may still hold a larger stored
// number.
int Clamped(int count) { return std::clamp(count, 0, TIER_TABLE_SIZE); }

}  // namespace

// The tier count of 5 only lasts until OnInitDialog replaces it with the project's count. The toe
// length and angle are loaded here, the toe X and Y later from the common grid.
CModifyGeometrySemiComplex::CModifyGeometrySemiComplex(CWnd* parent)
    : CSlopeViewDialog(IDD, parent, Look{"Tiered Geometry", "Modify_Geometry_Semi_Complex.htm"},
                       SlopeViewFrame{0.435, 1.0, 0.0, 0.79, 0.56, 0.6, 0.35, 0, 0}, TIERED_VIEW_STEPS),
      m_tierCount(5),
      m_tierH{},
      m_tierI{},
      m_tierOffset{},
      m_tierDxBottom{},
      m_tierDxTop{},
      m_totalHeight(0),
      m_shownTierCount(theApp.m_numTiers),
      m_toeLength(*this, kToeLength, shown_units::kLength, 1047),
      m_toeX(*this, kToeX, shown_units::kLength, 1042),
      m_toeY(*this, kToeY, shown_units::kLength, 1045),
      m_toeAngle(*this, kAlpha, shown_units::kPlain) {
  m_toeLength.SetValue(theApp.m_slopingToeLength);
  m_toeAngle.SetValue(theApp.m_toeSlopeAngle);
  OnCommandId(IDOK, [this] { OnOkClicked(); });
  OnKillFocusId(kAlpha, [this] { OnKillFocusInput(); });
  OnKillFocusId(kToeLength, [this] { OnKillFocusInput(); });
  OnCommandId(1004, [this] { OnDefault(); });
  OnCommandId(1058, [this] { OnTruncate(); });
  OnCommandId(1277, [this] { OnDefinitions(); });
  m_grid.OnCellEdited([this](long col, long row) { OnGridEdit(col, row); });
  m_grid.OnCellClicked([this](long col, long row) { OnGridClick(col, row); });
}

void CModifyGeometrySemiComplex::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, kTable, m_grid);
  DDX_Text(dx, kTierCount, m_shownTierCount);
  DDX_Text(dx, 1178, m_cursorXText);
  DDX_Text(dx, 1177, m_cursorYText);
  DDX_Check(dx, kGridlines, m_showGridlines);
}

// Columns count from 1 as in the grid. Any number outside 1 to 4 gives the dx-t array, so callers
// must stay within 1 to 5.
double* CModifyGeometrySemiComplex::TierColumn(int col) {
  switch (col) {
    case 1: return m_tierH;
    case 2: return m_tierI;
    case 3: return m_tierOffset;
    case 4: return m_tierDxBottom;
    default: return m_tierDxTop;
  }
}

// The cell shows two decimals, but the origin keeps both full values. With a factor of 3.2808, a
// stored 5 m is displayed as 16.404 and appears as 16.40; reading the untouched cell still gives
// 16.404.
void CModifyGeometrySemiComplex::WriteCell(int col, int row, double display, double stored) {
  m_grid.SetCol(col);
  m_grid.SetRow(row);
  m_grid.SetCellHAlign(GRID_HALIGN_CENTER);
  m_grid.SetValue(CString::Formatted("%.2f", display));
  CellOrigin& o = m_origin[row - 1][col - 1];
  o.written = true;
  o.edited = false;
  o.display = display;
  o.stored = stored;
}

// The origin is reset with the text, otherwise the old value could be read back from a cell that
// looks empty.
void CModifyGeometrySemiComplex::ClearCell(int col, int row) {
  m_grid.SetCol(col);
  m_grid.SetRow(row);
  m_grid.SetValue(CString());
  m_origin[row - 1][col - 1] = CellOrigin{};
}

BOOL CModifyGeometrySemiComplex::OnInitDialog() {
  COmvikDialog::OnInitDialog();

  LoadViewButtons({
      {1015, "Move drawing down"}, {1016, "Move drawing up"}, {1014, "Move drawing right"},
      {1013, "Move drawing left"}, {1017, "Fit to screen"},   {1181, "Zoom out"},
      {1180, "Zoom In"},
  });

  m_units.SetMembers(*this);
  for (CUnitBinder* field : {&m_toeX, &m_toeY, &m_toeAngle, &m_toeLength}) field->SetUnits(m_units);

  m_tierCount = m_shownTierCount;

  // The toe of whatever geometry the common grid holds.
  const int toe = theApp.m_toeGridIndex;
  // An index outside the grid arrays leaves the toe fields as they were constructed.
  if (toe >= 0 && toe < 150) {
    m_toeX.SetValue(theApp.m_gridX[toe]);
    m_toeY.SetValue(theApp.m_gridY[0][toe]);
  }

  // The tier table: six header rows over five numeric columns of ten rows.
  m_grid.SetColHeaderRows(6);
  m_grid.AddCellSpan(0, GRID_HEADER_ROW, 1, 6);
  m_grid.AddCellSpan(1, GRID_HEADER_ROW, 3, 1);
  m_grid.AddCellSpan(4, GRID_HEADER_ROW, 2, 1);
  for (long k = 1; k <= 5; ++k) m_grid.AddCellSpan(k, GRID_HEADER_ROW + 1, 1, 4);
  m_grid.SetRow(GRID_HEADER_ROW);
  m_grid.SetCol(1);
  m_grid.SetText("Face of slope");
  m_grid.SetCol(4);
  m_grid.SetText("Back of slope");
  static const char* kHeadings[5] = {"Height,\n\nH\n", "Slope,\n\ni\n", "Top\n\nOffset\n",
                                     "Distance\nof Back,\nat Bottom\ndx-b", "Distance\nof Back,\nat Top\ndx-t"};
  const char* length = m_isEnglish ? "[ ft ]" : "[ m ]";
  const char* units[5] = {length, "[ desgrees ]", length, length, length};
  static const double kWidths[5] = {6, 8, 6, 7, 7};
  for (long k = 1; k <= 5; ++k) {
    m_grid.SetCol(k);
    m_grid.SetRow(GRID_HEADER_ROW + 1);
    m_grid.SetText(kHeadings[k - 1]);
    // The units take the last of the six header rows: the group titles use the first and each
    // heading spans the next four.
    m_grid.SetRow(GRID_HEADER_ROW + 5);
    m_grid.SetText(units[k - 1]);
    m_grid.SetColWidth(k, kWidths[k - 1]);
  }
  m_grid.SetMaxCols(5);
  m_grid.SetMaxRows(TIER_TABLE_SIZE);
  SelectEveryCellAsNumber(m_grid, 2);
  m_grid.SetAlternatingRowColors(RGB(164, 209, 255), RGB(0, 0, 0), RGB(217, 236, 255), RGB(0, 0, 0));
  m_grid.SetBlockMode(FALSE);

  // A stored count beyond the table fills only the rows the table has.
  const double* stored[5] = {theApp.m_tierHeight, theApp.m_tierSlope, theApp.m_tierTopOffset,
                             theApp.m_tierBackBottom, theApp.m_tierBackTop};
  for (int k = 1; k <= Clamped(m_tierCount); ++k) {
    for (int col = 1; col <= kColumns; ++col) {
      const double si = stored[col - 1][k - 1];
      // Only lengths are scaled; the slope in column 2 is in degrees in both unit systems.
      const double display = col == 2 ? si : si * m_lengthFactor;
      TierColumn(col)[k - 1] = display;
      WriteCell(col, k, display, si);
    }
  }
  m_grid.SetUsedRowCount(TIER_TABLE_SIZE);
  m_grid.SetOption67(5);

  m_totalHeight = 0;
  for (int k = 0; k < Clamped(m_tierCount); ++k) m_totalHeight += m_tierH[k];
  UpdateData(FALSE);
  return TRUE;
}

TieredSlopeScene CModifyGeometrySemiComplex::Scene() const {
  TieredSlopeScene sc;
  sc.tierCount = Clamped(m_tierCount);
  CopyTiersInto(sc, sc.tierCount);
  sc.english = m_isEnglish != 0;
  return sc;
}

void CModifyGeometrySemiComplex::ReadFieldsQuietly() {
  for (CUnitBinder* field : {&m_toeX, &m_toeY, &m_toeAngle, &m_toeLength}) field->ReadQuietly();
}

// Stops at the first field that fails, so the fields after it are not read.
bool CModifyGeometrySemiComplex::ReadFields() {
  return m_toeX.Read() && m_toeY.Read() && m_toeAngle.Read() && m_toeLength.Read();
}

// Fills the arrays for the current tier count only, so m_tierCount must be up to date before the
// call. Text that is not a number, an empty cell included, counts as 0.
void CModifyGeometrySemiComplex::ReadTable() {
  for (int row = 1; row <= Clamped(m_tierCount); ++row) {
    for (int col = 1; col <= kColumns; ++col) {
      const CellOrigin& o = m_origin[row - 1][col - 1];
      double value = 0;
      // An untouched cell gives its full display value, since its text has lost the digits beyond
      // two decimals.
      if (o.written && !o.edited) {
        value = o.display;
      } else {
        m_grid.SetCol(col);
        m_grid.SetRow(row);
        if (!ParseDoubleText(m_grid.GetValue(), &value)) value = 0;
      }
      TierColumn(col)[row - 1] = value;
    }
  }
}

// The edges are fractions of the client area, and grow moves only the left and bottom edges
// outwards. In a client of 1000 by 600, left 0.5, bottom 0.5 and grow 2 give a left edge of 498
// and a bottom edge of 302.
void CModifyGeometrySemiComplex::InvalidateFraction(double left, double top, double right, double bottom, int grow) {
  CRect client;
  GetClientRect(&client);
  const CRect r(ToPixel(left * client.Width()) - grow, ToPixel(top * client.Height()),
                ToPixel(right * client.Width()), ToPixel(bottom * client.Height()) + grow);
  InvalidateRect(&r, TRUE);
}

// The order matters: the fields are read before UpdateData(FALSE) refreshes the dialog, and the
// row count is taken before ReadTable, which depends on it. The count field is overwritten with
// the number of rows the grid reports.
void CModifyGeometrySemiComplex::AfterTableEvent() {
  ReadFieldsQuietly();
  m_tierCount = static_cast<int>(m_grid.GetDataRowCount());
  ReadTable();
  m_totalHeight = 0;
  for (int k = 0; k < Clamped(m_tierCount); ++k) m_totalHeight += m_tierH[k];
  m_shownTierCount = m_tierCount;
  UpdateData(FALSE);
  InvalidateFraction(m_areaLeft, 0, 1, m_areaBottom, 2);
}

void CModifyGeometrySemiComplex::OnGridEdit(long col, long row) {
  m_grid.SetCol(col);
  m_grid.SetRow(row);
  m_grid.SetCellHAlign(GRID_HALIGN_CENTER);
  // From here on the cell's text counts; without the mark ReadTable would go on returning the
  // value written earlier.
  if (col >= 1 && col <= kColumns && row >= 1 && row <= TIER_TABLE_SIZE) m_origin[row - 1][col - 1].edited = true;
  AfterTableEvent();
}

// A click on a row number deletes that tier. The origins below it move up with the rows: after
// deleting row 2, the origin of row 3 serves row 2 and the last row's is blank. Otherwise OK would
// store values of the wrong tier.
void CModifyGeometrySemiComplex::OnGridClick(long col, long row) {
  if (col == GRID_ROW_NUMBER_COL && row >= 1 && row <= TIER_TABLE_SIZE && m_grid.DeleteRows(row, 1)) {
    for (int r = static_cast<int>(row) - 1; r + 1 < TIER_TABLE_SIZE; ++r)
      for (int c = 0; c < kColumns; ++c) m_origin[r][c] = m_origin[r + 1][c];
    for (int c = 0; c < kColumns; ++c) m_origin[TIER_TABLE_SIZE - 1][c] = CellOrigin{};
  }
  AfterTableEvent();
}

// Fills two equal tiers and leaves the toe X and Y alone. The arrays take display values, while
// WriteCell also gets the metre values that OK stores for unedited cells. The project is not
// changed until then.
void CModifyGeometrySemiComplex::OnDefault() {
  m_shownTierCount = m_tierCount = 2;
  m_toeAngle.SetShownValue(0);
  m_toeLength.SetShownValue(RoundToDecimals(5.0, 1));
  const double L = m_lengthFactor;
  for (int row = 1; row <= 2; ++row) {
    const int t = row - 1;
    m_tierH[t] = 5 * L;
    m_tierI[t] = 75;
    m_tierOffset[t] = 2 * L;
    m_tierDxBottom[t] = 5 * L;
    m_tierDxTop[t] = 5 * L;
    WriteCell(1, row, m_tierH[t], 5.0);
    WriteCell(2, row, m_tierI[t], 75.0);
    WriteCell(3, row, m_tierOffset[t], 2.0);
    WriteCell(4, row, m_tierDxBottom[t], 5.0);
    WriteCell(5, row, m_tierDxTop[t], 5.0);
  }
  for (int row = 3; row <= TIER_TABLE_SIZE; ++row)
    for (int col = 1; col <= kColumns; ++col) ClearCell(col, row);
  m_totalHeight = m_tierH[0] + m_tierH[1];
  UpdateData(FALSE);
  InvalidateFraction(m_areaLeft, 0, 1, m_areaBottom);
}

// Cuts the toe length, X and Y to three decimals in the displayed unit, so 12.3454 becomes 12.345.
// The angle and the table are left alone, and a field that cannot be read ends it before anything
// changes.
void CModifyGeometrySemiComplex::OnTruncate() {
  if (!ReadFields() || !UpdateData(TRUE)) return;
  for (CUnitBinder* field : {&m_toeLength, &m_toeX, &m_toeY})
    field->SetShownValue(RoundToDecimals(field->ShownValue(), 3));
  UpdateData(FALSE);
}

void CModifyGeometrySemiComplex::OnDefinitions() {
  CDefenitionsSemiComplex definitions;
  definitions.DoModal();
}

// A half-typed field raises no message here; that is left to OK. The redraw reaches the bottom of
// the window, not just the drawing area.
void CModifyGeometrySemiComplex::OnKillFocusInput() {
  ReadFieldsQuietly();
  InvalidateFraction(m_areaLeft, 0, 1, 1);
}

void CModifyGeometrySemiComplex::ViewChanged(ViewChange change) {
  switch (change) {
    case ViewChange::Zoom:
    case ViewChange::Move:
      InvalidateFraction(m_areaLeft, 0, 1, m_areaBottom, 2);
      break;
    case ViewChange::Fit:
      Invalidate();
      break;
    case ViewChange::Gridlines:
      InvalidateFraction(0.3, 0.078, 1, 1);
      break;
  }
}

// True means a message was shown and OK must stop. An empty slope cell was read as 0 and is
// refused here. A single tier may have no height as long as the total is positive; with no tiers
// the total is 0 and is refused too.
bool CModifyGeometrySemiComplex::RefuseDegenerateTiers() {
  const int tiers = Clamped(m_tierCount);
  double total = 0;
  for (int t = 0; t < tiers; ++t) {
    total += m_tierH[t];
    if (!(m_tierI[t] > 0)) {
      AfxMessageBox(CString::Formatted("The slope angle of tier #%d should be greater than 0°.\nPlease correct.", t + 1),
                    MB_ICONEXCLAMATION);
      return true;
    }
  }
  if (!(total > 0)) {
    AfxMessageBox(CString("The total height of the tiers should be greater than zero.\nPlease correct."),
                  MB_ICONEXCLAMATION);
    return true;
  }
  return false;
}

// Nothing is converted until every check has passed, and each refusal leaves the dialog open. The
// tier arrays are read again first, so the checks see the table as it stands.
void CModifyGeometrySemiComplex::OnOkClicked() {
  const bool read = ReadFields() && UpdateData(TRUE) != FALSE;
  MarkProjectModified();
  // A field without a number has been reported and holds the focus.
  if (!read) return;
  ReadTable();

  const int tiers = Clamped(m_tierCount);
  int backBelow = 0, overhang = 0;
  // The loop runs on after a hit, so the message names the highest-numbered tier that fails.
  for (int k = 1; k <= tiers; ++k)
    if (input_rule::TierBackFallsBack(m_tierDxTop[k - 1], m_tierDxBottom[k - 1])) backBelow = k;
  // Compares each tier with the next one, so it ends one short of the last tier.
  for (int k = 1; k < tiers; ++k)
    if (input_rule::TierOverhangs(m_tierOffset[k - 1], m_tierDxBottom[k], m_tierDxTop[k - 1])) overhang = k;

  // The findings above are reported only past this point, so Enter moving between the fields
  // brings up no message about the tiers.
  if (!OkFromOkButton(*this, kEnterCycle)) return;

  if (m_shownTierCount < 1 || m_shownTierCount > TIER_TABLE_SIZE) {
    CPolicing box;
    box.SetError2230(m_shownTierCount);
    box.DoModal();
    GotoDlgCtrlId(kTierCount);
    return;
  }
  if (backBelow != 0) {
    CPolicing box;
    box.SetError2231(backBelow);
    box.DoModal();
    return;
  }
  if (overhang != 0) {
    CPolicing box;
    box.SetError2232(overhang);
    box.DoModal();
    return;
  }
  if (!input_range::kToeSlopeAngle.Takes(m_toeAngle.ShownValue())) {
    CPolicing box;
    box.SetError1118();
    box.DoModal();
    GotoDlgCtrlId(kAlpha);
    return;
  }
  if (RefuseDegenerateTiers()) return;

  TieredGeometryInput in;
  in.tierCount = m_tierCount;
  CopyTiersInto(in, tiers);
  in.toeX = m_toeX.ShownValue();
  in.toeY = m_toeY.ShownValue();
  in.lengthFactor = m_lengthFactor;
  // The typed count is only range-checked; the geometry takes the count of the table, and the
  // field's member is brought back to it.
  m_shownTierCount = m_tierCount;
  // The old toe and grid abscissas must be copied before the conversion, which replaces them in
  // the project. FollowTieredGeometry needs both states: a toe going from X 10 to 12 is passed on
  // as a shift of 2.
  const int toeBefore = std::clamp(theApp.m_toeGridIndex, 0, GRID_SLOTS - 1);
  const double toeXBefore = theApp.m_gridX[toeBefore], toeYBefore = theApp.m_gridY[0][toeBefore];
  const std::vector<double> gridBefore(theApp.m_gridX, theApp.m_gridX + std::clamp(theApp.m_gridPointCount, 0, MAX_GRID_ABSCISSAS));
  if (!ConvertTieredGeometry(theApp, in)) return;
  const int toe = theApp.m_toeGridIndex;
  FollowTieredGeometry(theApp, theApp.m_gridX[toe] - toeXBefore, theApp.m_gridY[0][toe] - toeYBefore,
                       gridBefore.data(), static_cast<int>(gridBefore.size()));
  RecordGeometryChange(theApp);
  // Cells the user left alone keep the stored value exactly.
  double* stored[5] = {theApp.m_tierHeight, theApp.m_tierSlope, theApp.m_tierTopOffset, theApp.m_tierBackBottom,
                       theApp.m_tierBackTop};
  // This comes after the conversion so that the exact values are the ones that remain: an
  // untouched 5 m goes back as 5 and not as the result of scaling to feet and back.
  for (int t = 0; t < tiers; ++t)
    for (int col = 0; col < kColumns; ++col)
      if (m_origin[t][col].written && !m_origin[t][col].edited) stored[col][t] = m_origin[t][col].stored;
  EndDialog(IDOK);
}

// The scene is built anew at each paint, so a changed tier shows as soon as its area is
// invalidated.
void CModifyGeometrySemiComplex::DrawSlope(CDC& dc) {
  DrawTieredSlope(dc, theApp, Scene(), ViewFrame(), m_clientWidth, m_clientHeight);
}

// The readout is measured from the toe, so the toe fields are added: a point 3 right of and 2
// above a toe at (10, 5) reads 13 and 7. Where there is no readout, the format is left unset.
bool CModifyGeometrySemiComplex::CursorPoint(int width, int height, CPoint pt, double* x, double* y,
                                             const char** format) {
  if (!TieredReadout(Scene(), ViewFrame(), width, height, pt, x, y)) return false;
  *format = theApp.m_displayPrecision == PRECISION_FINE ? "%.2f" : "%.1f";
  *x += m_toeX.ShownValue();
  *y += m_toeY.ShownValue();
  return true;
}
