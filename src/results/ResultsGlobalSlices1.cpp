/*
 * Shows how the critical circle of the last run balances, slice by slice and as a whole. The
 * constructor ties two buttons to modal dialogs. FillTables builds the grid from the slice arrays
 * in theApp, then sums those same arrays into the force balances and composes the label texts,
 * which DoDataExchange moves to the controls. The arrays stay in internal units; the length and
 * line-load factors are applied only when a value is shown.
 */
#include "results/ResultsGlobalSlices1.h"

#include <cmath>

#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "shell/SliceNotation.h"
#include "results/ResultsGlobalSlices2.h"
#include "analysis/run/RotationalResultReader.h"

namespace {

constexpr int kMoreDetails = 1124;
constexpr int kNotation = 1125;

}  // namespace

// The iteration count is copied here, at construction, while the slice and layer arrays are read
// later in FillTables. The dialog therefore has to be created after the run whose slices it shows.
CResultsGlobalSlices1::CResultsGlobalSlices1(CWnd* parent)
    : CGridTableDialog(IDD, parent, {1042, 2384, 2383, "temp3.ss7", "Slices Information"}, "Slice Information"),
      m_iterations(theApp.m_rotCritIterations),
      m_horizontalImbalance(0),
      m_verticalImbalance(0),
      m_crackForce(0) {
  OnCommandId(kMoreDetails, [] {
    CResultsGlobalSlices2 layers;
    layers.DoModal();
  });
  OnCommandId(kNotation, [] {
    CSliceNotation notation;
    notation.DoModal();
  });
}

void CResultsGlobalSlices1::DoDataExchange(CDataExchange* dx) {
  CGridTableDialog::DoDataExchange(dx);
  DDX_Text(dx, 1338, m_crackForceText);
  // Ids 1120 to 1123 map to entries 0 to 3 of the array. FillTables gives text only to entries 0
  // and 2.
  for (int k = 0; k < 4; ++k) DDX_Text(dx, 1120 + k, m_pondingText[k]);
  DDX_Text(dx, 1021, m_horizontalText);
  DDX_Text(dx, 1022, m_verticalText);
  DDX_Text(dx, 1023, m_momentText);
  DDX_Text(dx, 1354, m_iterations);
}

void CResultsGlobalSlices1::FillTables() {
  const COmvikApp& a = theApp;
  const RotationalResultReader reader(a);
  LoadButtons();

  // Header rows, spans and column widths.
  m_grid.SetColHeaderRows(6);
  // The arguments are column, row, number of columns and number of rows. The group titles cover
  // columns 1 to 5 and 6 to 12. Column 1 has no unit, so its title runs down through header row 6;
  // columns 2 to 12 stop at row 5 and leave row 6 for the unit.
  m_grid.AddCellSpan(0, GRID_HEADER_ROW, 1, 6);
  m_grid.AddCellSpan(1, GRID_HEADER_ROW, 5, 1);
  m_grid.AddCellSpan(6, GRID_HEADER_ROW, 7, 1);
  m_grid.AddCellSpan(1, GRID_HEADER_ROW + 1, 1, 5);
  for (long c = 2; c <= 12; ++c) m_grid.AddCellSpan(c, GRID_HEADER_ROW + 1, 1, 4);
  HeaderCells(m_grid, 3);
  WriteHeader(m_grid, 0, 1, "SLICE Number");
  WriteHeader(m_grid, 1, 1, "B A S E   O F   S L I C E");
  WriteHeader(m_grid, 2, 2, "X-mid");
  m_grid.SetOption373(0);
  WriteHeader(m_grid, 6, 1, "S L I C E   F O R C E S");
  // The caption of column 11 follows the water option and the stress mode: N for total force, N'
  // for effective force. A combination that none of the branches names keeps this neutral wording.
  const char* water = "Force\nNormal to\nBase,\nN or N'";
  if (a.m_waterOption == WATER_NONE) water = "Total\nForce\nNormal to\nBase, N";
  else if (a.m_waterOption == WATER_PHREATIC && a.m_analysisStressMode == STRESS_EFFECTIVE)
    water = "Effective\nForce\nNormal to\nBase, N'";
  else if (a.m_waterOption == WATER_PHREATIC && a.m_analysisStressMode == STRESS_TOTAL)
    water = "Total\nForce\nNormal to\nBase, N";
  const char* titles[12] = {"SOIL Number",
                            "X-mid",
                            "Y-mid",
                            "Alpha",
                            "Width,\nb",
                            "Weight,\nW",
                            "Surcharge,\nq",
                            "Seismic,\nSh",
                            "Ponding\nWater,\nqw",
                            "Water\nNormal to\nBase,\nU",
                            water,
                            "Mobilized\nShear Force\nAlong Base,\nSm"};
  const char* length = m_isEnglish ? "[ ft ]" : "[ m ]";
  const char* force = m_isEnglish ? "[ lb/ft ]" : "[ kN/m ]";
  const char* units[12] = {nullptr, length, length, "[degrees]", length, force,
                           force,   force,  force,  force,       force,  force};
  const double widths[12] = {5, 7, 7, 7, 7, 7, 9, 7, 7, 7, 8, 9};
  for (long c = 1; c <= 12; ++c) {
    if (c != 2) WriteHeader(m_grid, c, 2, titles[c - 1]);
    if (units[c - 1]) WriteHeader(m_grid, c, 6, units[c - 1]);
    m_grid.SetColWidth(c, widths[c - 1]);
  }
  m_grid.SetMaxCols(12);
  m_grid.SetMaxRows(12);
  m_grid.SetBlockMode(TRUE);
  RowColours(m_grid);

  // One row per slice, in the user's coordinates.
  double xt = 0.0, yt = 0.0;
  // The mid-points are subtracted from the toe offset, so a larger stored value gives a smaller
  // shown coordinate. With an offset of 10 and a stored 4, the cell shows 6.00 times the length
  // factor.
  ToeOffset(xt, yt);
  const int n = reader.SliceCount();
  const double L = m_lengthFactor, F = m_lineLoadFactor;
  for (int i = 0; i < n; ++i) {
    const long row = i + 1;
    WriteCell(m_grid, 1, row, CString::Formatted("%d", a.m_rotSliceSoil[i]));
    WriteCell(m_grid, 2, row, CString::Formatted("%.2f", (xt - a.m_rotSliceXMid[i]) * L));
    WriteCell(m_grid, 3, row, CString::Formatted("%.2f", (yt - a.m_rotSliceYMid[i]) * L));
    WriteCell(m_grid, 4, row, CString::Formatted("%.2f", a.m_rotSliceAlpha[i]));
    WriteCell(m_grid, 5, row, CString::Formatted("%.2f", a.m_rotSliceWidth[i] * L));
    WriteCell(m_grid, 6, row, CString::Formatted("%.1f", a.m_rotSliceWeight[i] * F));
    WriteCell(m_grid, 7, row, CString::Formatted("%.1f", a.m_rotSliceSurcharge[i] * F));
    WriteCell(m_grid, 8, row, CString::Formatted("%.1f", a.m_rotSliceSeismic[i] * F));
    WriteCell(m_grid, 9, row, CString::Formatted("%.1f", a.m_rotSlicePonding[i] * F));
    WriteCell(m_grid, 10, row, CString::Formatted("%.1f", a.m_rotSliceWaterForce[i] * F));
    WriteCell(m_grid, 11, row, CString::Formatted("%.1f", a.m_rotSliceNormalForce[i] * F));
    WriteCell(m_grid, 12, row, CString::Formatted("%.1f", a.m_rotSliceShearForce[i] * F));
  }
  LockBlock(m_grid, 12, 1, n);
  LockBlock(m_grid, 12, n + 1, 51);
  m_grid.SetBlockMode(FALSE);
  m_grid.SetUsedRowCount(n);

  // Global force balances of the critical circle, in display units.
  double sumW = 0, sumQ = 0, sumQw = 0, sumSh = 0, sumNcos = 0, sumNsin = 0, sumUcos = 0, sumUsin = 0;
  double sumScos = 0, sumSsin = 0, sumTsin = 0, sumTcos = 0;
  for (int i = 0; i < n; ++i) {
    // Alpha and theta are stored in degrees, as the grid shows them, but std::cos and std::sin
    // take radians.
    const double alpha = a.m_rotSliceAlpha[i] * DEGREES_TO_RADIANS;
    sumW += a.m_rotSliceWeight[i];
    sumQ += a.m_rotSliceSurcharge[i];
    sumQw += a.m_rotSlicePonding[i];
    sumSh += a.m_rotSliceSeismic[i];
    sumNcos += a.m_rotSliceNormalForce[i] * std::cos(alpha);
    sumNsin += a.m_rotSliceNormalForce[i] * std::sin(alpha);
    sumUcos += a.m_rotSliceWaterForce[i] * std::cos(alpha);
    sumUsin += a.m_rotSliceWaterForce[i] * std::sin(alpha);
    sumScos += a.m_rotSliceShearForce[i] * std::cos(alpha);
    sumSsin += a.m_rotSliceShearForce[i] * std::sin(alpha);
  }
  for (int k = 0; k < reader.SliceLayerCount(); ++k) {
    const double theta = a.m_rotLayerTheta[k] * DEGREES_TO_RADIANS;
    sumTsin += a.m_rotLayerT[k] * std::sin(theta);
    sumTcos += a.m_rotLayerT[k] * std::cos(theta);
  }
  // Water in the crack presses with a triangular pressure diagram, 0.5 x unit weight x h squared,
  // where h is the filled part of the depth. A crack 2 deep with ratio 0.5 and unit weight 10
  // gives h = 1 and a force of 5. Unless both flags are 1 the force stays 0.
  double crack = 0.0;
  if (a.m_hasTensionCrack == 1 && a.m_hasWaterInCrack == 1) {
    const double h = a.m_crackWaterRatio * a.m_crackDepth;
    crack = 0.5 * a.m_waterUnitWeight * h * h;
  }
  // The scaled force is for the label only. The horizontal balance below takes the unscaled crack,
  // because its whole sum is multiplied by F; using m_crackForce there would convert it twice.
  m_crackForce = crack * F;
  // Upward is positive: weight, surcharge and ponding water count as negative, the vertical parts
  // of base normal, base water, shear and reinforcement as positive. A weight of 100 against 90
  // from the normal force and 8 from shear leaves -2, an excess downwards.
  m_verticalImbalance = (-sumW - sumQ - sumQw + sumNcos + sumUcos + sumSsin + sumTsin) * F;
  // Positive is the direction in which base shear and reinforcement pull. The left ponding force
  // acts with them; seismic force, the horizontal parts of normal and water force, the right
  // ponding force and the crack water act against them.
  m_horizontalImbalance =
      (-sumSh - sumNsin - sumUsin + sumScos + sumTcos + a.m_rotCritPondingLeft - a.m_rotCritPondingRight - crack) * F;

  const char* unit = m_isEnglish ? " lb/ft." : " kN/m.";
  m_crackForceText = "Force due to water in crack = " + CString::Formatted("%.0f", m_crackForce) + unit;
  m_pondingText[0] = "Total force in X direction = " + CString::Formatted("%.0f", a.m_rotCritPondingLeft * F) + unit;
  m_pondingText[2] = "Total force in X direction = " + CString::Formatted("%.0f", a.m_rotCritPondingRight * F) + unit;
  m_horizontalText =
      "Imbalance in global horizontal force equilibrium = " + CString::Formatted("%.0f", m_horizontalImbalance) + unit;
  m_verticalText =
      "Imbalance in global vertical force equilibrium = " + CString::Formatted("%.0f", m_verticalImbalance) + unit;
}
