/*
 * Fills the two tables of the critical circle's slices, one with forces and stresses, the other
 * with geometry and weight. Both take stored slices whose edges are numbered from right to left,
 * so slice i lies between edge i + 1 on its left and edge i on its right, and row 1 is the
 * rightmost slice. Coordinates get the toe offset before they are scaled to the shown units.
 * SliceGeometryRow computes one row's numbers without touching a grid, and FillSliceGeometry
 * formats them.
 */
#include "results/SliceTables.h"

#include <cmath>

#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "results/ResultsIds.h"
#include "shell/SliceDetails.h"

namespace {

// The header cells' widths and the sheet settings before the rows of a slice table.
void SliceColumns(CFpspread1& grid, long cols) {
  for (long c = 1; c <= cols; ++c) grid.SetColWidth(c, 8.0);
  grid.SetMaxCols(cols);
  grid.SetMaxRows(20);
  grid.SetBlockMode(TRUE);
}

}  // namespace

CSliceTableDialog::CSliceTableDialog(UINT templateId, CWnd* parent, const char* caption, const char* helpTopic,
                                     const Controls& controls)
    : CGridTableDialog(templateId, parent, controls, caption, helpTopic) {
  OnCommandId(results_ids::kMoreSliceDetails, [] {
    CSliceDetails details;
    details.DoModal();
  });
}

// Works wholly in shown units, so lf and uf must belong to the same system for the weight to come
// out right. The results depend on each other in order: width, then angle, then base length, and
// weight before the seismic force.
SliceMoreRow SliceGeometryRow(const StoredSlices& w, int i, double toeX, double lf, double uf) {
  SliceMoreRow r;
  r.leftX = (w.x[i + 1] + toeX) * lf;
  r.rightX = (w.x[i] + toeX) * lf;
  r.deltaX = r.rightX - r.leftX;
  // A slice of no width would make the slope below a division by zero. Only deltaX is raised;
  // leftX and rightX keep their values.
  if (r.deltaX < 0.0001) r.deltaX = 0.0001;
  // Positive where the base rises to the right: a rise of 1 over a width of 1 gives 45 degrees and
  // a base length of 1.41.
  r.alpha = std::atan((w.baseY[i] - w.baseY[i + 1]) * lf / r.deltaX) / DEGREES_TO_RADIANS;
  r.baseLength = r.deltaX / std::cos(r.alpha * DEGREES_TO_RADIANS);
  r.unitWeight = w.unitWeight[i + 1] * uf;
  // Mean of the heights at the two edges: heights 2 and 4 with width 1 and unit weight 20 give a
  // weight of 60 per unit length of slope.
  const double h = ((w.topY[i] - w.baseY[i]) + (w.topY[i + 1] - w.baseY[i + 1])) / 2.0 * lf;
  r.weight = r.deltaX * h * r.unitWeight;
  const COmvikApp& a = theApp;
  r.seismic = a.m_seismicChoice == SEISMIC_YES ? a.m_groundAcceleration * a.m_khFactor * r.weight : 0.0;
  return r;
}

void CSliceTableDialog::FillSliceForces(CFpspread1& grid, const StoredSlices& w, double pressureFactor) {
  double toeX = 0.0, toeY = 0.0;
  ToeOffset(toeX, toeY);
  grid.SetColHeaderRows(3);
  grid.AddCellSpan(0, GRID_HEADER_ROW, 1, 3);
  // Columns 1 to 4 have one title over two header rows, while 5 to 6 and 7 to 9 share a title
  // above their own subtitles; the third row is left for units.
  for (long c = 1; c <= 4; ++c) grid.AddCellSpan(c, GRID_HEADER_ROW, 1, 2);
  grid.AddCellSpan(5, GRID_HEADER_ROW, 2, 1);
  grid.AddCellSpan(7, GRID_HEADER_ROW, 3, 1);
  HeaderCells(grid, 0);
  const char* first[8] = {"Slice #", "Left T", "Right T", "Left E", "Right E", "\"Y\" of Line of Thrust", "",
                          "Normal Stress on Slice Base"};
  // The -1 skips the blank title, since column 6 is covered by the span that starts at column 5.
  const long firstCols[8] = {0, 1, 2, 3, 4, 5, -1, 7};
  for (int k = 0; k < 8; ++k)
    if (firstCols[k] >= 0) WriteHeader(grid, firstCols[k], 1, first[k]);
  const char* second[5] = {"Left Y", "Right Y", "Total", "Water", "Effective"};
  for (long c = 5; c <= 9; ++c) WriteHeader(grid, c, 2, second[c - 5]);
  const char* force = m_isEnglish ? "[ lb/ft ]" : "[ kN/m ]";
  const char* length = m_isEnglish ? "[ ft ]" : "[ m ]";
  const char* pressure = m_isEnglish ? "[ lb/ft \xC2\xB2 ]" : "[ kPa ]";
  const char* units[9] = {force, force, force, force, length, length, pressure, pressure, pressure};
  for (long c = 1; c <= 9; ++c) WriteHeader(grid, c, 3, units[c - 1]);
  SliceColumns(grid, 9);
  RowColours(grid);

  const double F = m_lineLoadFactor, P = pressureFactor, Lf = m_lengthFactor;
  const int last = w.slices - 1;
  auto value = [](double v) { return CString::Formatted("%.2f", v); };
  for (int row = 1; row <= w.slices; ++row) {
    const int i = row - 1;
    const CString none("---");
    // Total stress is stored one place further on than water pressure for the same slice, hence i
    // + 1 here and i below.
    const double total = w.normalStress[i + 1] * P;
    const double water = w.waterPressure[i] * P;
    // The leftmost slice has no neighbour on its left and the first row none on its right, so
    // those side forces show dashes; a single slice shows dashes on both sides.
    WriteCell(grid, 1, row, i == last ? none : value(w.t[i + 1] * F));
    WriteCell(grid, 2, row, i == 0 ? none : value(w.t[i] * F));
    WriteCell(grid, 3, row, i == last ? none : value(w.e[i + 1] * F));
    WriteCell(grid, 4, row, i == 0 ? none : value(w.e[i] * F));
    WriteCell(grid, 5, row, i == last ? none : value((w.thrustY[i + 1] + toeY) * Lf));
    WriteCell(grid, 6, row, value((w.thrustY[i] + toeY) * Lf));
    WriteCell(grid, 7, row, value(total));
    WriteCell(grid, 8, row, value(water));
    // Subtracted before rounding, so the shown cells may differ by 0.01: 10.006 and 3.004 appear
    // as 10.01 and 3.00, with 7.00 here.
    WriteCell(grid, 9, row, value(total - water));
  }
  LockBlock(grid, 9, 1, w.slices);
}

void CSliceTableDialog::FillSliceGeometry(CFpspread1& grid, const StoredSlices& w, double unitWeightFactor) {
  const COmvikApp& a = theApp;
  double toeX = 0.0, toeY = 0.0;
  ToeOffset(toeX, toeY);
  grid.SetColHeaderRows(3);
  grid.AddCellSpan(0, GRID_HEADER_ROW, 1, 3);
  for (long c = 1; c <= 8; ++c) grid.AddCellSpan(c, GRID_HEADER_ROW, 1, 2);
  HeaderCells(grid, 0);
  const char* titles[9] = {"Slice #", "Left X", "Right X", "Delta X", "Alpha", "Base\nLength",
                           "Average Unit Weight", "Weight of Slice", "Am x W"};
  for (long c = 0; c <= 8; ++c) WriteHeader(grid, c, 1, titles[c]);
  const char* length = m_isEnglish ? "[ ft ]" : "[ m ]";
  const char* force = m_isEnglish ? "[ lb/ft ]" : "[ kN/m ]";
  const char* units[8] = {length, length, length, "[ deg. ]", length,
                          m_isEnglish ? "[ lb/ft \xC2\xB3 ]" : "[ kN/m \xC2\xB3 ]", force, force};
  for (long c = 1; c <= 8; ++c) WriteHeader(grid, c, 3, units[c - 1]);
  SliceColumns(grid, 8);
  RowColours(grid);

  auto value = [](double v) { return CString::Formatted("%.2f", v); };
  for (int row = 1; row <= w.slices; ++row) {
    const SliceMoreRow r = SliceGeometryRow(w, row - 1, toeX, m_lengthFactor, unitWeightFactor);
    const double cells[7] = {r.leftX, r.rightX, r.deltaX, r.alpha, r.baseLength, r.unitWeight, r.weight};
    for (long c = 1; c <= 7; ++c) WriteCell(grid, c, row, value(cells[c - 1]));
    // Dashes tell an analysis without seismic load from a computed force that happens to be zero.
    WriteCell(grid, 8, row, a.m_seismicChoice == SEISMIC_NO ? CString("---") : value(r.seismic));
  }
  LockBlock(grid, 8, 1, w.slices);
}
