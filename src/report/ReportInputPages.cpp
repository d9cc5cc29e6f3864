// The input-data page: soils, reinforcement types and their interaction parameters, facing,
// water and seismicity. Its blocks share one page state and advance its line counter in turn.
#include <algorithm>
#include <cmath>

#include "DC.h"
#include "app/OmvikApp.h"
#include "report/OmvikView.h"
#include "report/ReportFrame.h"
#include "report/ReportGeometryTables.h"
#include "report/ReportNumbers.h"
#include "ui/SceneGround.h"

// The state one input-data page passes from block to block. Each block starts from the line its
// predecessor left, writes its own output and leaves the line where it stopped, so the blocks must
// run in page order; a short soil table pulls everything after it up the page.
struct InputPageState {
  int line = 5;
  CFont text, heading, greek;
  // One brush per soil layer, indexed by the 0-based layer. The soil table clamps its row count to
  // 25 to stay inside this array; simplified geometry uses only the first three.
  CBrush soil[25];
};

namespace {

// Coordinates grow up the page, so a larger line number gives a smaller y, and lowering a line
// means subtracting from y.
int Y(int line) { return ReportLineY(line); }
// Line n lowered or raised by 50 twips.
int Lowered(int line) { return ReportLineY(line) - 50; }
int Raised(int line) { return ReportLineY(line) + 50; }

// Both rule helpers use whatever pen the device context holds; the page selects fonts and brushes
// but no pen of its own.
void HRule(CDC* dc, int x1, int x2, int y) {
  dc->MoveTo(x1, y);
  dc->LineTo(x2, y);
}

void VRule(CDC* dc, int x, int y1, int y2) {
  dc->MoveTo(x, y1);
  dc->LineTo(x, y2);
}

// One text of a table header: on line `offset` below the header's first line.
struct HeaderText {
  // The left edge of the text in twips. Table rows are written at x positions of their own, often
  // a little to the right of the header, so moving a column means changing both.
  int x;
  int offset;
  const char* text;
  // True sends the text through ReportCaption, false writes it directly, so that it appears
  // whether or not captions are shown.
  bool caption;
};

// The array size is deduced from the argument, so header tables of different lengths all work and
// an added entry is drawn without changing a count. The font is the one the caller has selected.
template <size_t N>
void WriteHeader(CDC* dc, int firstLine, const HeaderText (&texts)[N]) {
  for (const HeaderText& t : texts) {
    if (t.caption) ReportCaption(dc, t.x, Y(firstLine + t.offset), t.text);
    else dc->TextOut(t.x, Y(firstLine + t.offset), t.text);
  }
}

// Columns of the soil table; they move left to make room for the stress types when a mixed
// analysis has water.
struct SoilColumns {
  // Both layouts below fill these members by position and all are int, so a swapped or inserted
  // member would still compile and silently move columns. The first line holds the x of the row
  // values, the second the x of the header texts.
  int unitWeight, friction, reducedFriction, cohesion, reducedCohesion, stressType;
  int unitWeightLabel, gamma, frictionLabel, phi, frictionUnit, cohesionLabel, cohesionUnit, stressLabel;
};

// This layout also serves a mixed analysis without water, where the stress columns at 10200 and
// 10400 sit close to the right edge.
constexpr SoilColumns kSoilColumns{5200, 7200, 7900, 9200, 9900, 10400, 5000, 6200, 7000, 8000, 7200, 9000, 9200, 10200};
constexpr SoilColumns kSoilColumnsMixedWater{5000, 6600, 7300, 8200, 8900, 10000, 4800, 6000, 6400, 7400, 6600, 8000, 8200, 9800};

// The factors of safety on the soil strength the soil rows show, if any.
struct StrengthFactors {
  // While this is false the rows print no reduced values, and the two factors are not read.
  bool shown = false;
  double tanPhi = 1.0, cohesion = 1.0;
};

// A top-down baseline analysis always shows its own pair of factors, even when both are 1.
// Otherwise the pair is shown only if at least one factor differs from 1 by 0.001 or more, and
// then both appear: factors of 1.30 and 1.00 print as RFtan=1.30 and RFcoh=1.00.
StrengthFactors SoilStrengthFactors(const COmvikApp& app) {
  StrengthFactors f;
  if (app.m_topDownMode == ANALYSIS_BASELINE_TOP_DOWN) {
    f.shown = true;
    f.tanPhi = app.m_tdFsPhi;
    f.cohesion = app.m_tdFsCohesion;
  } else if (std::fabs(app.m_rfTanPhi - 1.0) >= 0.001 || std::fabs(app.m_rfCohesion - 1.0) >= 0.001) {
    f.shown = true;
    f.tanPhi = app.m_rfTanPhi;
    f.cohesion = app.m_rfCohesion;
  }
  return f;
}

}  // namespace

namespace {

// The soil table: its header and one row per soil.
void PrintInputSoilData(const COmvikView& view, CDC* dc, InputPageState& st) {
  const COmvikApp& app = theApp;
  // The flag only chooses the unit labels. The numbers are converted by the view's factors, so
  // flag and factors must describe the same unit system.
  const bool english = view.m_reportEnglishUnits != 0;
  const bool mixed = app.m_analysisStressMode == STRESS_MIXED;
  const bool mixedWithWater = mixed && app.m_waterOption != WATER_NONE;
  const SoilColumns& col = mixedWithWater ? kSoilColumnsMixedWater : kSoilColumns;
  const StrengthFactors factors = SoilStrengthFactors(app);

  // A reference, not a copy: every change to L moves the page's shared line counter.
  int& L = st.line;
  L += 2;
  dc->SelectObject(&st.heading);
  // The heading moves up one line here to make room for the two lines of explanation beneath it.
  // The column header and the rows keep the same lines in both cases.
  if (mixedWithWater) {
    ReportCaption(dc, 1200, Y(L), "SOIL DATA");
    ReportCaption(dc, 600, Y(L + 1), "Drained and undrained strengths are used ");
    ReportCaption(dc, 600, Lowered(L + 2), "corresponding to the specified type of analysis.");
  } else {
    ReportCaption(dc, 1200, Y(L + 1), "SOIL DATA");
  }

  dc->SelectObject(&st.text);
  ReportCaption(dc, 600, Lowered(L + 4), "===========  Soil Layer #:  ===========");
  ReportCaption(dc, col.unitWeightLabel, Y(L + 3), "Unit weight,");
  dc->TextOut(col.unitWeightLabel, Lowered(L + 4), english ? "[lb/ft ³]" : "[kN/m ³]");
  ReportCaption(dc, col.frictionLabel, Y(L + 2), "Internal angle of");
  ReportCaption(dc, col.frictionLabel, Y(L + 3), "friction,");
  ReportCaption(dc, col.frictionUnit, Lowered(L + 4),
                factors.shown ? ReportNumber("[deg.] RFtan=%.2f", factors.tanPhi) : CString(" [deg.]"));
  ReportCaption(dc, col.cohesionLabel, Y(L + 3), "Cohesion,  c");
  CString cohesionUnit = english ? "[lb/ft ²]" : "[kPa]";
  if (factors.shown) cohesionUnit += ReportNumber(english ? " RFcoh=%.2f" : "  RFcoh=%.2f", factors.cohesion);
  dc->TextOut(col.cohesionUnit, Lowered(L + 4), cohesionUnit);
  if (mixed) {
    ReportCaption(dc, col.stressLabel, Y(L + 2), "Effective or");
    ReportCaption(dc, col.stressLabel, Y(L + 3), "Total Stress");
    ReportCaption(dc, col.stressLabel, Y(L + 4), "  Analsysis");
  }
  // The letters g and f come out as gamma and phi only in the Greek face. The text font has to be
  // selected again before the rows, or their digits and names would be written in that face too.
  dc->SelectObject(&st.greek);
  dc->TextOut(col.gamma, Y(L + 3), "g");
  dc->TextOut(col.phi, Y(L + 3), "f");
  dc->SelectObject(&st.text);

  // Writes the numeric part of one row; both geometry modes use it, so their columns stay aligned.
  // The stress column is filled only in a mixed analysis, and a mode that is neither effective nor
  // total leaves it blank.
  auto values = [&](int line, double gamma, double phi, double c, int stressMode) {
    dc->TextOut(col.unitWeight, Y(line), ReportNumber("%.1f", gamma * view.m_reportUnitWeightFactor));
    dc->TextOut(col.friction, Y(line), ReportNumber("%.1f", phi));
    const double cohesion = c * view.m_reportPressureFactor;
    dc->TextOut(col.cohesion, Y(line), ReportNumber("%.1f", cohesion));
    if (factors.shown) {
      // The factor divides the tangent of the angle, not the angle itself. For 45 degrees and a
      // factor of 1.25 this gives atan(1 / 1.25) = 38.7 degrees, where dividing the angle would
      // give 36. Cohesion is divided directly, after its unit conversion.
      const double reduced = std::atan(std::tan(phi * DEGREES_TO_RADIANS) / factors.tanPhi) / DEGREES_TO_RADIANS;
      dc->TextOut(col.reducedFriction, Y(line), ReportNumber("%.1f", reduced));
      dc->TextOut(col.reducedCohesion, Y(line), ReportNumber("%.1f", cohesion / factors.cohesion));
    }
    if (mixed) {
      if (stressMode == STRESS_EFFECTIVE) ReportCaption(dc, col.stressType, Y(line), "Effective");
      else if (stressMode == STRESS_TOTAL) ReportCaption(dc, col.stressType, Y(line), "  Total");
    }
  };

  L += 6;
  if (app.m_geometryMode == GEOMETRY_SIMPLIFIED) {
    struct SimpleSoil {
      const char* label;
      double gamma, phi, c;
    };
    // The order matters: the index s also picks the brush and the entry of m_soilStressMode, so
    // entries 0, 1 and 2 of both belong to the reinforced, retained and foundation soil.
    const SimpleSoil soils[3] = {
        {"REINFORCED SOIL.................................", app.m_reinforcedSoilUnitWeight,
         app.m_reinforcedSoilFrictionAngle, app.m_reinforcedSoilCohesion},
        {"RETAINED SOIL......................................", app.m_retainedSoilUnitWeight,
         app.m_retainedSoilFrictionAngle, app.m_retainedSoilCohesion},
        {"FOUNDATION SOIL................................", app.m_foundationSoilUnitWeight,
         app.m_foundationSoilFrictionAngle, app.m_foundationSoilCohesion},
    };
    for (int s = 0; s < 3; ++s) {
      const int line = L + 2 * s;
      ReportCaption(dc, 1000, Y(line), soils[s].label);
      if (ReportCaptionsShown()) {
        dc->SelectObject(&st.soil[s]);
        ReportSwatch(dc, 550, 950, line);
      }
      values(line, soils[s].gamma, soils[s].phi, soils[s].c, app.m_soilStressMode[s]);
    }
    // Three soils at two lines each, which leaves L one spare line below the last row.
    L += 6;
  } else {
    const int layers = std::clamp(app.m_numSoilLayers, 0, 25);
    for (int i = 0; i < layers; ++i) {
      dc->SelectObject(&st.soil[i]);
      // The dotted leader goes down first, because the swatch, number, name and values are all
      // placed along its length and must be drawn over it.
      dc->TextOut(600, Y(L), CString(L'.', 75));
      ReportSwatch(dc, 520, 780, L);  // inside the frame, short of the number
      dc->TextOut(800, Y(L), CString::Formatted("%d", i + 1));
      dc->TextOut(1200, Y(L), app.m_soilName[i]);
      values(L, app.m_soilUnitWeight[i], app.m_soilFrictionAngle[i], app.m_soilCohesion[i], app.m_soilStressMode[i]);
      ++L;
    }
  }

  ++L;
  dc->SelectObject(&st.heading);
  ReportCaption(dc, 1200, Y(L), "REINFORCEMENT");
  dc->SelectObject(&st.text);
}

}  // namespace

// Part 1 holds the soils and reinforcement. Facing, water and seismicity follow on the same page
// for up to 10 soil layers or for simplified geometry. With 12 layers in general geometry, part 1
// ends after the reinforcement, and part 2 prints the remaining blocks from the top of a page
// titled as a continuation.
void COmvikView::PrintInputData(CDC* dc, CPrintInfo*, int part) {
  const COmvikApp& app = theApp;
  InputPageState st;
  CreateReportFont(st.text, 190, REPORT_WEIGHT_NORMAL);
  CreateReportFont(st.heading, 200, REPORT_WEIGHT_SEMIBOLD);
  CreateReportFont(st.greek, 200, REPORT_WEIGHT_NORMAL, REPORT_GREEK_FACE);
  CBrush white(RGB(255, 255, 255));
  // The earlier font and brush are kept because the blocks select several others and do not put
  // them back.
  CFont* fontBefore = dc->SelectObject(&st.text);
  CBrush* brushBefore = dc->SelectObject(&white);
  for (int i = 0; i < 25; ++i)
    st.soil[i].CreateSolidBrush(SoilColour(app, i));

  st.line = 5;
  dc->SelectObject(&st.heading);
  CString title = "INPUT DATA (EXCLUDING REINFORCEMENT LAYOUT)";
  if (part == 2) title += "    (Continues)";
  dc->TextOut(1200, Y(st.line), title);
  dc->SelectObject(&st.text);

  if (part == 1) {
    PrintInputSoilData(*this, dc, st);
    PrintInputReinforcementData(dc, st);
  }
  if ((app.m_numSoilLayers <= 10 && part == 1) || part == 2 || app.m_geometryMode == GEOMETRY_SIMPLIFIED)
    PrintInputFacingWaterSeismicity(dc, st);

  // The fonts and brushes are locals that end with this function, so the context must get its
  // earlier objects back first; otherwise it would keep holding objects that no longer exist.
  dc->SelectObject(fontBefore);
  dc->SelectObject(brushBefore);
}

// --- Reinforcement tables --------------------------------------------------------------------

namespace {

constexpr HeaderText kGeoTypeHeader[] = {
    {1000, 0, "R e i n f o r c e m e n t", true},
    {800, 2, "Type #", true},
    {2000, 2, "  Geosynthetic", true},
    {2000, 3, "Designated Name", true},
    {4600, 0, "Ultimate", true},
    {4600, 1, "Strength,", true},
    {4600, 2, " Tult", true},
    {5800, 0, "Reduction", true},
    {5800, 1, "Factor for", true},
    {5800, 2, "Installation", true},
    {5800, 3, "Damage, RFid", true},
    {7000, 0, "Reduction", true},
    {7000, 1, "Factor for", true},
    {7000, 2, "Durability,", true},
    {7000, 3, "  RFd", true},
    {8000, 0, "Reduction", true},
    {8000, 1, "Factor for", true},
    {8000, 2, "Creep,", true},
    {8000, 3, "  RFc", true},
    {9000, 0, "Additional", true},
    {9000, 1, "Reduction", true},
    {9000, 2, "Factor,", true},
    {9000, 3, "  RFa", true},
    {10200, 0, "Coverage", true},
    {10200, 1, "Ratio,", true},
    {10200, 2, "  Rc", true},
};

constexpr HeaderText kMetalTypeHeader[] = {
    {1000, 0, "R e i n f o r c e m e n t", true},
    {800, 2, "Type #", true},
    {2000, 2, "   Metal Mat", true},
    {2000, 3, "Designated Name", true},
    {4600, 0, "Yield", true},
    {4600, 1, "Strength", true},
    {4600, 2, "of Steel, Fy", true},
    {5700, 0, "Design Cross-", true},
    {5700, 1, "Section Area", true},
    {5700, 2, "per Mat, Ac", true},
    {7000, 0, "Gross", true},
    {7000, 1, "Width", true},
    {7000, 2, "of Mat, b", true},
    {8000, 0, "Yield", true},
    {8000, 1, "Strength", true},
    {8000, 2, "Reduction", true},
    {8000, 3, "Factor, RFy", true},
    {9000, 0, "Additional", true},
    {9000, 1, "Reduction", true},
    {9000, 2, "Factor,", true},
    {9000, 3, "  RFa", true},
    {10000, 0, "Coverage", true},
    {10000, 1, "Ratio, Rc", true},
    {10000, 2, "Rc = b / Sh", true},
};

constexpr HeaderText kGeoInteractionHeader[] = {
    {1000, 0, "I n t e r a c t i o n   P a r a m e t e r s", true},
    {800, 1, "Type #", true},
    {2000, 1, "  Geosynthetic", true},
    {2000, 2, "Designated Name", true},
    {4800, 0, "== Direct Sliding ==", true},
    {4800, 1, "Cds-phi", false},
    {6000, 1, "Cds-c", false},
    {7400, 0, "==== Pullout ====", true},
    {7400, 1, "Ci", false},
    {8800, 1, "Alpha", false},
};

constexpr HeaderText kMetalInteractionHeader[] = {
    {1000, 0, "I n t e r a c t i o n   P a r a m e t e r s", true},
    {800, 2, "Type #", true},
    {2000, 2, "    Metal Mat", true},
    {2000, 3, "Designated Name", true},
    {4300, 0, "== Direct Sliding ==", true},
    {4600, 2, "Cds-phi", false},
    {5400, 2, "Cds-c", false},
    {6200, 0, "====== Pullout ======", true},
    {6200, 2, "F* top", true},
    {7000, 2, "   F*", false},
    {7800, 2, "Alpha", false},
    {8600, 0, "Thickness", true},
    {8600, 1, "    of", true},
    {8600, 2, "Transverse", true},
    {9800, 0, "Distance", true},
    {9800, 1, "Between", true},
    {9800, 2, "Transverse", true},
};

// The frame of a table: rules at x = 600 and 11000 (and any inner ones) from top to bottom.
void CloseTable(CDC* dc, int top, int bottom, bool innerRule) {
  // The top edge is not drawn here: the caller rules it before writing the header, while the
  // bottom is known only after the rows. The inner rule at 8500 sets off the two transverse-bar
  // columns of the metal interaction table.
  HRule(dc, 600, 11000, bottom);
  VRule(dc, 600, top, bottom);
  VRule(dc, 11000, top, bottom);
  if (innerRule) VRule(dc, 8500, top, bottom);
}

}  // namespace

void COmvikView::PrintInputReinforcementData(CDC* dc, InputPageState& st) {
  const COmvikApp& app = theApp;
  const bool english = m_reportEnglishUnits != 0;
  const bool metal = app.m_reinforcementMaterial == MATERIAL_METALLIC;
  // A copy of the starting line, taken before L, which refers to the same counter, begins to move.
  const int R = st.line;
  int& L = st.line;

  if (app.m_reinforcementChoice == REINF_NONE) {
    L = R + 2;
    ReportCaption(dc, 600, Y(L), "Analysis of slope WITHOUT reinforcement.");
    return;
  }

  // Only types that some reinforcement layer uses get a row. An index outside 0 to 4 is ignored,
  // and a type keeps its own number, so layers using indices 0 and 3 give rows numbered 1 and 4.
  bool used[5] = {};
  const int layers = std::clamp(m_reportLayerCount, 0, 100);
  for (int i = 0; i < layers; ++i) {
    const int k = app.m_reinfTypeIndex[i];
    if (k >= 0 && k < 5) used[k] = true;
  }
  auto text = [&](int x, int line, const CString& s) { dc->TextOut(x, Y(line), s); };
  auto number = [](const char* format, double v) { return ReportNumber(format, v); };

  // Types with their strengths and reduction factors.
  L = R + 1;
  int top = Raised(L + 1);
  HRule(dc, 600, 11000, top);
  const int H = ++L;
  if (metal) {
    WriteHeader(dc, H, kMetalTypeHeader);
    text(4600, H + 3, english ? " [kips/in.²]" : " [MPa]");
    text(5800, H + 3, english ? " [inch²]" : " [mm²]");
    text(7000, H + 3, english ? " [inch]" : " [mm]");
  } else {
    WriteHeader(dc, H, kGeoTypeHeader);
    text(4600, H + 3, english ? " [lb/ft]" : " [kN/m]");
  }
  L = H + 3;
  HRule(dc, 600, 11000, Lowered(L + 1));
  L += 2;
  const bool topDown = app.m_topDownMode == ANALYSIS_BASELINE_TOP_DOWN;
  for (int k = 0; k < 5; ++k) {
    if (!used[k]) continue;
    text(800, L, CString::Formatted("%d", k + 1));
    if (metal) {
      text(1400, L, app.m_metalTypeName[k]);
      text(4800, L, number("%.2f", app.m_metalYieldStrength[k] * m_reportPsiFactor));
      text(6000, L, number("%.3f", app.m_metalArea[k] * m_reportAreaFactor));
      text(7200, L, number("%.2f", app.m_metalMatWidth[k] * m_reportMillimetreFactor));
      text(8200, L, number("%.2f", app.m_metalRfYield[k]));
      text(9200, L, number("%.2f", app.m_metalRfAdditional[k]));
      text(10200, L, number("%.2f", app.m_metalCoverageRatio[k]));
    } else {
      text(1400, L, app.m_geoTypeName[k]);
      const double values[5] = {app.m_geoUltimateStrength[k] * m_reportForceLengthFactor, app.m_geoRfInstallation[k],
                                app.m_geoRfDurability[k], app.m_geoRfCreep[k], app.m_geoRfAdditional[k]};
      const int xs[5] = {4800, 6000, 7200, 8200, 9200};
      // In a top-down baseline analysis the strength and all four reduction factors read N/A,
      // while the coverage ratio is still printed. The metal rows make no such distinction.
      for (int v = 0; v < 5; ++v) text(xs[v], L, topDown ? CString("N/A") : number("%.2f", values[v]));
      text(10200, L, number("%.2f", app.m_geoCoverageRatio[k]));
    }
    ++L;
  }
  CloseTable(dc, top, Raised(L + 1), false);

  // Interaction parameters.
  ++L;
  top = Raised(L + 1);
  HRule(dc, 600, 11000, top);
  const int J = ++L;
  if (metal) {
    WriteHeader(dc, J, kMetalInteractionHeader);
    text(7000, J + 3, english ? "@19.7ft." : "@6m.");
    const char* unit = english ? " [in.]" : " [mm]";
    ReportCaption(dc, 8600, Y(J + 3), CString("Bars,  t") + unit);
    ReportCaption(dc, 9800, Y(J + 3), CString("Bars, St") + unit);
    L = J + 3;
  } else {
    WriteHeader(dc, J, kGeoInteractionHeader);
    L = J + 2;
  }
  HRule(dc, 600, 11000, Lowered(L + 1));
  L += 2;
  for (int k = 0; k < 5; ++k) {
    if (!used[k]) continue;
    text(800, L, CString::Formatted("%d", k + 1));
    if (metal) {
      text(1400, L, app.m_metalTypeName[k]);
      const double values[7] = {app.m_metalSlidingFrictionCoef[k], app.m_metalSlidingAdhesionCoef[k],
                                app.m_metalPulloutFactorTop[k], app.m_metalPulloutFactorDeep[k],
                                app.m_metalScaleEffectFactor[k], app.m_metalBarThickness[k] * m_reportMillimetreFactor,
                                app.m_metalBarSpacing[k] * m_reportMillimetreFactor};
      const int xs[7] = {4600, 5400, 6200, 7000, 7800, 9000, 10000};
      for (int v = 0; v < 7; ++v) text(xs[v], L, number("%.2f", values[v]));
    } else {
      text(1400, L, app.m_geoTypeName[k]);
      const double values[4] = {app.m_geoSlidingFrictionCoef[k], app.m_geoSlidingAdhesionCoef[k],
                                app.m_geoPulloutFactor[k], app.m_geoScaleEffectFactor[k]};
      const int xs[4] = {4800, 6000, 7400, 8800};
      for (int v = 0; v < 4; ++v) text(xs[v], L, number("%.2f", values[v]));
    }
    ++L;
  }
  CloseTable(dc, top, Raised(L + 1), metal);

  ++L;
  ReportCaption(dc, 600, Y(L),
                ReportNumber("Relative Orientation of Reinforcement Force, ROR = %.2f.  Assigned Factor of Safety "
                             "to resist pullout, Fs-po = ",
                             app.m_reinforcementForceOrientation) +
                    ReportNumber("%.2f", app.m_pulloutSafetyFactor));
  // L stays on the last line written, and the next block adds its own gap of two lines.
  ++L;
  ReportCaption(dc, 600, Y(L),
                CString("Design method for Global Stability:  ") +
                    (app.m_globalMethod == METHOD_AASHTO_FHWA_BISHOP ? "AASHTO/FHWA Bishop." : "Comprehensive Bishop."));
}

// --- Facing, water and seismicity --------------------------------------------------------------

namespace {

// A text whose leading part is a caption: the value part alone closes up to its place.
CString WithCaption(const CString& caption, const CString& rest) {
  return ReportCaptionsShown() ? caption + rest : rest;
}

}  // namespace

void COmvikView::PrintInputFacingWaterSeismicity(CDC* dc, InputPageState& st) {
  const COmvikApp& app = theApp;
  const bool english = m_reportEnglishUnits != 0;
  int& L = st.line;
  // The second argument here is a y coordinate, unlike the lambda of the same name in
  // PrintInputReinforcementData, which takes a line number.
  auto text = [&](int x, int y, const CString& s) { dc->TextOut(x, y, s); };
  // Returns to the text font after each heading, because the lines that follow rely on it being
  // selected.
  auto heading = [&](int line, const char* s) {
    dc->SelectObject(&st.heading);
    ReportCaption(dc, 1200, Y(line), s);
    dc->SelectObject(&st.text);
  };

  // Without facing nothing is printed and L does not move, so the water block closes up to the
  // reinforcement.
  if (app.m_facingOn == 1) {
    L += 2;
    const int F = L;
    heading(F, "FACING ELEMENTS");
    const char* length = english ? " ft" : " m";
    const char* adhesion = english ? " lb/ft²" : " kPa";
    const double pf = m_reportPressureFactor;
    text(600, Y(F + 1), ReportNumber("Bulk unit weight, Gamma-u = %.2f", app.m_facingUnitWeight * m_reportUnitWeightFactor) +
                            (english ? " lb/ft³" : " kN/m³"));
    text(600, Y(F + 2), ReportNumber("Depth of element, Wu = %.2f", app.m_facingUnitDepth * m_reportLengthFactor) + length);
    text(600, Y(F + 3), ReportNumber("Element height, Hu = %.2f", app.m_facingUnitHeight * m_reportLengthFactor) + length);
    text(600, Y(F + 4), "Shear strength between stacked facing units:");
    text(5000, Y(F + 4), ReportNumber("Cohesion C b-b = %.2f", app.m_facingAdhesionBB * pf) + adhesion);
    text(8000, Y(F + 4), ReportNumber("Friction Delta b-b = %.1f °", app.m_facingFrictionBB));
    text(2600, Y(F + 5), "Factor of safety on:");
    text(5000, Y(F + 5), ReportNumber("Fs on: C b-b =%.2f", app.m_facingFsAdhesionBB));
    text(8000, Y(F + 5), ReportNumber("Fs on: Delta b-b = %.2f", app.m_facingFsFrictionBB));
    text(600, Y(F + 6), "Shear strength between facing unit and foundation:");
    text(5000, Y(F + 6), ReportNumber("Cohesion C b-f = %.2f", app.m_facingAdhesionBF * pf) + adhesion);
    text(8000, Y(F + 6), ReportNumber("Friction Delta b-f = %.1f °", app.m_facingFrictionBF));
    text(2600, Y(F + 7), "Factor of safety on:");
    text(5000, Y(F + 7), ReportNumber("Fs on: C b-f = %.2f", app.m_facingFsAdhesionBF));
    text(8000, Y(F + 7), ReportNumber("Fs on: Delta b-f = %.2f", app.m_facingFsFrictionBF));
    L = F + 7;
  }

  L += 2;
  const int W = L;
  heading(W, "WATER");
  // Each known water option moves L on to W + 2 or beyond; for another value this keeps it just
  // below the heading.
  L = W + 1;
  const int stress = app.m_analysisStressMode;
  auto unitWeightLine = [&] {
    text(600, Y(W + 1),
         WithCaption("Unit weight of water = ",
                     ReportNumber("%.2f", app.m_waterUnitWeight * m_reportUnitWeightFactor) +
                         (english ? " [lb/ft ³]" : " [kN/m ³]")));
  };
  if (app.m_waterOption == WATER_NONE) {
    L = W + 2;
    ReportCaption(dc, 600, Y(W + 2), "Water is not present");
  } else if (app.m_waterOption == WATER_PHREATIC) {
    unitWeightLine();
    L = W + 2;
    const char* message =
        stress == STRESS_EFFECTIVE ? "Water pressure is defined by phreatic surface in Effective Stress Analysis."
        : stress == STRESS_TOTAL   ? "Water ponding is defined by 'phreatic surface' in Total Stress Analysis."
                                   : "Water pressure is defined by phreatic surface in Mixed Analysis (see type of "
                                     "analysis for each soil above)";
    ReportCaption(dc, 600, Y(W + 2), message);
  } else if (app.m_waterOption == WATER_PIEZOMETRIC) {
    const int n = app.m_numPiezoLines;
    unitWeightLine();
    L = W + 2;
    // All three texts must contain exactly one %d, since the same call formats whichever is
    // chosen. In total stress analysis the text says the heads are ignored, yet they are still
    // tabulated below.
    const char* format =
        stress == STRESS_EFFECTIVE ? "Water pressure is defined by %d head contours in Effective Stress Analysis."
        : stress == STRESS_TOTAL   ? "Water pressure, defined by %d head contours, is ignored in Total Stress Analysis."
                                   : "Water pressure is defined by %d head contours in Mixed Analysis (see type of "
                                     "analysis for each soil above)";
    ReportCaption(dc, 600, Lowered(W + 2), CString::Formatted(format, n));
    const CString headCaption = CString("Piezometric head in ") + (english ? "[ft]" : "[m]");
    // Ten heads per block; a second block, framed without its own top edge, holds heads 11 to 20.
    auto block = [&](int first, int headIndex0) {
      ReportCaption(dc, 1800, Lowered(first), "Contour line:");
      ReportCaption(dc, 1800, Y(first + 2), headCaption);
      for (int j = 0; j < 10; ++j) {
        const int x = 5000 + 600 * j;
        text(x, Lowered(first), CString::Formatted("hp%d", headIndex0 + j + 1));
        // The bound is tested before the head is read, so slots past the last line are never
        // looked up. With n = 12 the second block prints hp11 and hp12, and hp13 to hp20 read N/A.
        if (headIndex0 + j < n)
          text(x, Y(first + 2), ReportNumber("%.2f", app.m_piezoLineHead[headIndex0 + j] * m_reportLengthFactor));
        else
          ReportCaption(dc, x, Y(first + 2), " N/A");
      }
      // Two lines short of the frame's bottom edge at first + 4, so that the gap added before
      // SEISMICITY puts that heading directly below the frame. With W = 41 one block leaves L at
      // 47 and the heading on 49; two blocks leave 51 and 53.
      L = first + 2;
      const int top = Y(first) + 20, bottom = Y(first + 4);
      CPoint frame[5] = {{1400, top}, {1400, bottom}, {11000, bottom}, {11000, top}, {1400, top}};
      // Four points draw the left, bottom and right sides; the fifth closes the top. The second
      // block starts where the first one's bottom edge already lies, so it needs no top.
      dc->Polyline(frame, headIndex0 == 0 ? 5 : 4);
      VRule(dc, 4200, top, bottom);
    };
    const int P = W + 4;
    block(P, 0);
    if (n > 10) block(P + 4, 10);
  }

  L += 2;
  const int S = L;
  heading(S, "SEISMICITY");
  if (app.m_seismicChoice == SEISMIC_NO) {
    L = S + 2;
    ReportCaption(dc, 600, Y(S + 2), "Not Applicable");
  } else if (app.m_seismicChoice == SEISMIC_YES) {
    const double ao = app.m_groundAcceleration;
    // With Ao = 0.20 and a factor of 0.50, kh is 0.100. The vertical coefficient is a fraction of
    // kh, not of Ao: a factor of 0.50 gives 0.050.
    const double kh = ao * app.m_khFactor;
    L = S + 1;
    text(600, Y(L), WithCaption("Horizontal peak ground acceleration coefficient,  Ao = ", ReportNumber("%.3f", ao)));
    L = S + 2;
    CString line = WithCaption(ReportNumber("Design horizontal seismic coefficient, kh = Am = %.2f x Ao = ", app.m_khFactor),
                               ReportNumber("%.3f", kh));
    // Direction 0 means down and any other value means up. The upward factor is stored without its
    // sign and negated for printing, so 0.50 appears as -0.500 x kh, while the downward one prints
    // as it is.
    if (app.m_kvDirection == 0)
      line += WithCaption("  & design vertical seismic coefficient, kv (down) = ",
                          ReportNumber("%.3f x kh = ", app.m_kvFactorDown) + ReportNumber("%.3f", kh * app.m_kvFactorDown));
    else
      line += WithCaption("  & design vertical seismic coefficient, kv (up) = ",
                          ReportNumber("%.3f x kh = ", -app.m_kvFactorUp) + ReportNumber("%.3f", -ao * app.m_khFactor * app.m_kvFactorUp));
    TextWithin(dc, 600, Y(L), line);
  }
}
