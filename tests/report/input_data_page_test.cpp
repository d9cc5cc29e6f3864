// The input-data page on the recording DC: soil table, reinforcement tables, facing, water and
// seismicity, the split of a general geometry over two pages, and the captions left out.
#include <cmath>

#include "report/ReportPageRecording.h"

namespace report_test {
namespace {

// Prints the input-data page onto a recording DC and checks texts, swatches and frame lines
// against positions worked out from the line grid. SetUp puts theApp into a plain state:
// simplified geometry, geosynthetic reinforcement of a single type with no layers, and no water,
// facing or seismicity. A test changes the few fields it is about and calls Print, which starts a
// page and has the view read theApp again. Sections follow one another down the page, so the
// number of soils, reinforcement types or head contours moves what comes after them, and many
// expected lines are sums of such counts.
class InputDataPage : public ReportPageTest {
 protected:
  void SetUp() override {
    ReportPageTest::SetUp();
    theApp.m_geometryMode = GEOMETRY_SIMPLIFIED;
    theApp.m_topDownMode = 0;
    theApp.m_reinforcementChoice = REINF_SINGLE_TYPE;
    theApp.m_reinforcementMaterial = MATERIAL_GEOSYNTHETIC;
    theApp.m_waterOption = WATER_NONE;
    theApp.m_analysisStressMode = STRESS_EFFECTIVE;
    theApp.m_seismicChoice = SEISMIC_NO;
    theApp.m_facingOn = 0;
    theApp.m_numReinfLayers = 0;
    theApp.m_hasLayersBelowToe = 0;
    theApp.m_globalMethod = METHOD_AASHTO_FHWA_BISHOP;
  }
  void Print(int part = 1) {
    NewPage();
    m_view.PrintInputData(Dc(), nullptr, part);
  }
  void GeneralLayers(int n) {
    theApp.m_geometryMode = GEOMETRY_GENERAL;
    theApp.m_numSoilLayers = n;
    for (int i = 0; i < n; ++i) theApp.m_soilName[i] = CString::Formatted("Soil %c", 'A' + i);
  }
  // Gives one reinforcement layer per entry, with zero-based type indices; the page prints index +
  // 1. A type may occur several times, as in {0, 2, 2, 0}, which is four layers of types 1 and 3.
  void UseTypes(std::initializer_list<int> types) {
    int i = 0;
    for (int t : types) theApp.m_reinfTypeIndex[i++] = t;
    theApp.m_numReinfLayers = i;
  }
};

TEST_F(InputDataPage, SimplifiedSoilRowsWithReducedFrictionAndEnglishUnitWeight) {
  theApp.m_reinforcedSoilUnitWeight = 18.0;
  theApp.m_reinforcedSoilFrictionAngle = 30.0;
  theApp.m_reinforcedSoilCohesion = 10.0;
  theApp.m_rfTanPhi = 1.5;
  theApp.m_rfCohesion = 1.0;
  theApp.m_unitSystem = UNITS_ENGLISH;
  Print();

  EXPECT_EQ(One("INPUT DATA (EXCLUDING REINFORCEMENT LAYOUT)"), CPoint(1200, Line(5)));
  EXPECT_EQ(One("SOIL DATA"), CPoint(1200, Line(8)));
  EXPECT_EQ(One("REINFORCED SOIL................................."), CPoint(1000, Line(13)));
  EXPECT_EQ(One("RETAINED SOIL......................................").y, Line(15));
  EXPECT_EQ(One("FOUNDATION SOIL................................").y, Line(17));
  EXPECT_EQ(One("REINFORCEMENT"), CPoint(1200, Line(20)));

  // The unit weight converted, the friction angle never; the reduced angle 700 twips further.
  const double d = 0.017453292519444445;
  EXPECT_EQ(One(CString::Formatted("%.1f", 18.0 * 6.365627)), CPoint(5200, Line(13)));
  EXPECT_EQ(CString::Formatted("%.1f", 18.0 * 6.365627), CString("114.6"));
  EXPECT_EQ(One("[lb/ft ³]"), CPoint(5000, Lowered(11)));
  EXPECT_EQ(One("30.0"), CPoint(7200, Line(13)));
  // The factor divides the tangent, not the angle: tan 30 = 0.577, divided by 1.5 gives 0.385,
  // whose arc tangent is 21.1 degrees.
  const CString reduced = CString::Formatted("%.1f", std::atan(std::tan(30.0 * d) / 1.5) / d);
  EXPECT_EQ(reduced, CString("21.1"));
  EXPECT_EQ(One(reduced), CPoint(7900, Line(13)));
  EXPECT_EQ(One("[deg.] RFtan=1.50"), CPoint(7200, Lowered(11)));
  EXPECT_EQ(One("[lb/ft ²] RFcoh=1.00"), CPoint(9200, Lowered(11)));

  // Each row's swatch, in that row's soil colour.
  auto polygons = Rec().OfKind(DrawOp::POLYGON);
  ASSERT_EQ(polygons.size(), 3u);
  EXPECT_EQ(polygons[1]->pts[0], CPoint(550, Line(15) - 50));
  EXPECT_EQ(polygons[1]->pts[2], CPoint(950, Line(15) - 200));
  EXPECT_EQ(polygons[1]->brush.m_color, theApp.m_soilColour[1]);
}

TEST_F(InputDataPage, ReductionFactorsCountFromOneThousandthAndAlwaysInTopDown) {
  // The first two rows stay within a thousandth of 1, where the plain units are printed; 1.001 - 1
  // in doubles comes out a hair below 0.001. In the third row the cohesion factor alone is enough
  // to bring up both. In the last the printed factors are m_tdFsPhi and m_tdFsCohesion, although
  // the ordinary ones are 1.00.
  struct Case {
    double tanPhi, cohesion;
    int topDown;
    const char* frictionUnit;
    const char* cohesionUnit;
  } cases[] = {
      {1.0005, 0.9995, 0, " [deg.]", "[kPa]"},
      {1.001, 1.0, 0, " [deg.]", "[kPa]"},
      {1.00, 1.01, 0, "[deg.] RFtan=1.00", "[kPa]  RFcoh=1.01"},
      {1.00, 1.00, 1, "[deg.] RFtan=1.30", "[kPa]  RFcoh=1.50"},
  };
  GeneralLayers(1);
  theApp.m_soilFrictionAngle[0] = 30.0;
  theApp.m_soilCohesion[0] = 20.0;
  theApp.m_tdFsPhi = 1.3;
  theApp.m_tdFsCohesion = 1.5;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frictionUnit);
    theApp.m_rfTanPhi = c.tanPhi;
    theApp.m_rfCohesion = c.cohesion;
    theApp.m_topDownMode = c.topDown;
    Print();
    EXPECT_EQ(One(c.frictionUnit).x, 7200);
    EXPECT_EQ(One(c.cohesionUnit).x, 9200);
    // The plain friction unit has a leading blank and the one with a factor has none, so the
    // expected text itself tells whether reduced values belong on the row.
    const bool reduced = CString(c.frictionUnit) != " [deg.]";
    const std::vector<CString> row = OnLine(13);
    // Leader, number, name, unit weight, friction, cohesion; and the two reduced values when shown.
    EXPECT_EQ(row.size(), reduced ? 8u : 6u);
    if (c.topDown) {
      // The reduced cohesion stands 700 twips right of its column, like the reduced angle: 20 /
      // 1.5 = 13.3 at 9900.
      EXPECT_EQ(One(CString::Formatted("%.1f", 20.0 / 1.5)), CPoint(9900, Line(13)));
    } else if (reduced) {
      EXPECT_EQ(At("30.0").size(), 2u);  // a tan factor of 1.00 keeps the angle
    }
  }
}

TEST_F(InputDataPage, MixedAnalysisMovesTheColumnsOnlyWithWater) {
  GeneralLayers(2);
  theApp.m_analysisStressMode = STRESS_MIXED;
  theApp.m_soilStressMode[0] = STRESS_EFFECTIVE;
  theApp.m_soilStressMode[1] = STRESS_TOTAL;
  theApp.m_soilUnitWeight[0] = 19.0;

  // Without water the mixed analysis just adds its column at 10400 and the rest keeps its usual
  // place.
  Print();
  EXPECT_EQ(One("Effective"), CPoint(10400, Line(13)));
  EXPECT_EQ(One("  Total"), CPoint(10400, Line(14)));
  EXPECT_EQ(One("19.0").x, 5200);
  EXPECT_EQ(One("SOIL DATA").y, Line(8));
  EXPECT_FALSE(Drawn("Drained and undrained strengths are used "));

  theApp.m_waterOption = WATER_PHREATIC;
  Print();
  EXPECT_EQ(One("Effective"), CPoint(10000, Line(13)));
  EXPECT_EQ(One("19.0").x, 5000);
  EXPECT_EQ(One("SOIL DATA").y, Line(7));
  EXPECT_EQ(One("Drained and undrained strengths are used "), CPoint(600, Line(8)));
  EXPECT_EQ(One("corresponding to the specified type of analysis."), CPoint(600, Lowered(9)));
  EXPECT_EQ(One("  Analsysis"), CPoint(9800, Line(11)));
}

TEST_F(InputDataPage, ElevenSoilLayersPutFacingWaterAndSeismicityOnThePartTwoPage) {
  GeneralLayers(11);
  theApp.m_facingOn = 1;
  theApp.m_facingUnitDepth = 0.30;
  theApp.m_waterOption = WATER_PIEZOMETRIC;
  theApp.m_numPiezoLines = 3;
  theApp.m_seismicChoice = SEISMIC_YES;

  Print(1);
  EXPECT_EQ(One("REINFORCEMENT").y, Line(14 + 11));
  EXPECT_FALSE(Drawn("WATER"));
  EXPECT_FALSE(Drawn("SEISMICITY"));

  Print(2);
  EXPECT_EQ(One("INPUT DATA (EXCLUDING REINFORCEMENT LAYOUT)    (Continues)").y, Line(5));
  EXPECT_FALSE(Drawn("SOIL DATA"));
  EXPECT_EQ(One("FACING ELEMENTS"), CPoint(1200, Line(7)));
  EXPECT_EQ(One("Depth of element, Wu = 0.30 m"), CPoint(600, Line(9)));
  EXPECT_EQ(One("Fs on: Delta b-f = " + CString::Formatted("%.2f", theApp.m_facingFsFrictionBF)), CPoint(8000, Line(14)));
  EXPECT_EQ(One("WATER"), CPoint(1200, Line(16)));
  EXPECT_EQ(One(CString("Unit weight of water = ") + CString::Formatted("%.2f", theApp.m_waterUnitWeight) + " [kN/m ³]").y,
            Line(17));
  EXPECT_EQ(One("Water pressure is defined by 3 head contours in Effective Stress Analysis."), CPoint(600, Lowered(18)));
  EXPECT_EQ(One("Contour line:"), CPoint(1800, Lowered(20)));
  EXPECT_EQ(One("hp1"), CPoint(5000, Lowered(20)));
  EXPECT_EQ(One("Piezometric head in [m]"), CPoint(1800, Line(22)));
  EXPECT_EQ(One("SEISMICITY"), CPoint(1200, Line(24)));

  // In English units: 0.30 m of facing depth and water of 9.81 kN/m³.
  theApp.m_unitSystem = UNITS_ENGLISH;
  // Lengths and unit weights have their own factors: 0.30 x 3.28084 gives 0.98 ft and 9.81 x
  // 6.365627 gives 62.45.
  theApp.m_waterUnitWeight = 9.81;
  Print(2);
  EXPECT_EQ(One(CString::Formatted("Depth of element, Wu = %.2f ft", 0.30 * 3.28084)), CPoint(600, Line(9)));
  EXPECT_TRUE(Drawn(CString::Formatted("Unit weight of water = %.2f [lb/ft ³]", 9.81 * 6.365627)));
  EXPECT_TRUE(Drawn("Unit weight of water = 62.45 [lb/ft ³]"));
}

TEST_F(InputDataPage, HeadContourBlocksShowTenHeadsEach) {
  theApp.m_geometryMode = GEOMETRY_GENERAL;
  theApp.m_numSoilLayers = 1;
  theApp.m_waterOption = WATER_PIEZOMETRIC;
  // Head k is 10 + k, so the last of n contours reads 10 + n - 1: 11.00 for 2, 19.00 for 10 and
  // 20.00 for 11.
  for (int k = 0; k < 20; ++k) theApp.m_piezoLineHead[k] = 10.0 + k;
  struct Case {
    int lines;
    size_t notAvailable;
    bool secondBlock;
  } cases[] = {{2, 8, false}, {10, 0, false}, {11, 9, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    theApp.m_numPiezoLines = c.lines;
    Print();
    // Dividing a Y by -210, the height of a line, gives back its line number. P is the line of the
    // contour heads, four below the WATER heading, and the rest of the block is counted from it.
    const int P = One("WATER").y / -210 + 4;
    EXPECT_EQ(At(" N/A").size(), c.notAvailable);
    EXPECT_EQ(One(CString::Formatted("%.2f", 10.0 + c.lines - 1)).y, Line(c.secondBlock ? P + 6 : P + 2));
    EXPECT_EQ(Drawn("hp11"), c.secondBlock);
    auto frames = Rec().OfKind(DrawOp::POLYLINE);
    ASSERT_EQ(frames.size(), c.secondBlock ? 2u : 1u);
    // The first frame closes 20 twips above line P; the second has no top edge of its own.
    EXPECT_EQ(frames[0]->pts.size(), 5u);
    EXPECT_EQ(frames[0]->pts[0], CPoint(1400, Line(P) + 20));
    EXPECT_EQ(frames[0]->pts[2], CPoint(11000, Line(P + 4)));
    if (c.secondBlock) {
      EXPECT_EQ(frames[1]->pts.size(), 4u);
      EXPECT_EQ(frames[1]->pts[0], CPoint(1400, Line(P + 4) + 20));
      EXPECT_EQ(One("hp11"), CPoint(5000, Lowered(P + 4)));
      EXPECT_EQ(One("20.00"), CPoint(5000, Line(P + 6)));
      EXPECT_EQ(One("SEISMICITY").y, Line(P + 8));
    } else {
      EXPECT_EQ(One("SEISMICITY").y, Line(P + 4));
    }
  }
}

TEST_F(InputDataPage, ReinforcementTablesListTheUsedTypesOnly) {
  UseTypes({0, 2, 2, 0});
  theApp.m_geoTypeName[0] = "GeoA";
  theApp.m_geoTypeName[2] = "GeoC";
  Print();
  const int R = 20;
  // Type rows on R + 7 and R + 8; interaction rows on R + 13 + t and the next line.
  EXPECT_EQ(At("1"), (std::vector<CPoint>{{800, Line(R + 7)}, {800, Line(R + 15)}}));
  EXPECT_EQ(At("3"), (std::vector<CPoint>{{800, Line(R + 8)}, {800, Line(R + 16)}}));
  EXPECT_EQ(At("GeoC").size(), 2u);
  // Drawn() matches whole texts, so this rules out a row for the unused type 2 and is not
  // disturbed by a 2 within a value.
  EXPECT_FALSE(Drawn("2"));
  EXPECT_EQ(One("Cds-phi"), CPoint(4800, Line(R + 12)));
  EXPECT_EQ(One(CString::Formatted("Relative Orientation of Reinforcement Force, ROR = %.2f.  Assigned Factor of Safety "
                                   "to resist pullout, Fs-po = %.2f",
                                   theApp.m_reinforcementForceOrientation, theApp.m_pulloutSafetyFactor))
                .y,
            Line(R + 14 + 4));
  // The lines below the tables move with the number t of types used: the method is on R + 15 + 2t,
  // here R + 19 for two types.
  EXPECT_EQ(One("Design method for Global Stability:  AASHTO/FHWA Bishop.").y, Line(R + 19));
  EXPECT_EQ(One("WATER").y, Line(R + 21));

  // In Top-Down mode the strength and reduction factors read N/A; the coverage ratio stays.
  theApp.m_topDownMode = ANALYSIS_BASELINE_TOP_DOWN;
  Print();
  // Five values in each of the two type rows become N/A. The row on R + 7 still has 8 texts:
  // number, name, the five N/A and the coverage ratio.
  EXPECT_EQ(At("N/A").size(), 10u);
  EXPECT_EQ(OnLine(R + 7).size(), 8u);
}

TEST_F(InputDataPage, EmptyLayoutStillClosesBothFrames) {
  Print();
  // Type table: separator under its header, bottom rule 320 twips lower, sides from the top rule.
  std::vector<const DrawOp*> horizontal;
  for (const DrawOp* op : Rec().OfKind(DrawOp::LINE))
    if (op->pts[0].y == op->pts[1].y) horizontal.push_back(op);
  // Three horizontal rules per table, in drawing order top, separator, bottom. Y falls down the
  // page, so separator minus bottom is a positive 320. No layers are set, which leaves both tables
  // without a type row.
  ASSERT_EQ(horizontal.size(), 6u);
  EXPECT_EQ(horizontal[1]->pts[0].y - horizontal[2]->pts[0].y, 320);
  EXPECT_EQ(horizontal[4]->pts[0].y - horizontal[5]->pts[0].y, 320);
  EXPECT_EQ(horizontal[0]->pts[0].y, Line(22) + 50);
}

TEST_F(InputDataPage, WithoutReinforcementOneNoteAndFacingTwoLinesBelow) {
  theApp.m_reinforcementChoice = REINF_NONE;
  theApp.m_facingOn = 1;
  Print();
  EXPECT_EQ(One("Analysis of slope WITHOUT reinforcement."), CPoint(600, Line(22)));
  EXPECT_EQ(One("FACING ELEMENTS").y, Line(24));
  // The frames of the reinforcement tables are the LINE records on this page, so none may remain
  // once the tables are gone.
  EXPECT_TRUE(Rec().OfKind(DrawOp::LINE).empty());
}

TEST_F(InputDataPage, MetallicTypesInEnglishUnits) {
  theApp.m_reinforcementMaterial = MATERIAL_METALLIC;
  theApp.m_unitSystem = UNITS_ENGLISH;
  // Index 1 prints as type 2 but is the single type used, so the values set at index 1 appear in
  // the first row, R + 7.
  UseTypes({1});
  theApp.m_metalYieldStrength[1] = 450.0;
  theApp.m_metalArea[1] = 120.0;
  theApp.m_metalMatWidth[1] = 50.0;
  theApp.m_metalBarThickness[1] = 10.0;
  theApp.m_metalBarSpacing[1] = 150.0;
  Print();
  const int R = 20, t = 1;
  // Expected values come from the factors and, beside them, as plain numbers: 450 x 0.145032 =
  // 65.26, 120 x 0.00155 = 0.186 and 50 x 0.03937 = 1.97. A wrong factor repeated in the formula
  // would still fail against the number.
  EXPECT_EQ(One(CString::Formatted("%.2f", 450.0 * 0.145032)), CPoint(4800, Line(R + 7)));
  EXPECT_EQ(One("65.26").x, 4800);
  EXPECT_EQ(One(CString::Formatted("%.3f", 120.0 * 0.00155)), CPoint(6000, Line(R + 7)));
  EXPECT_EQ(One("0.186").x, 6000);
  EXPECT_EQ(One("1.97"), CPoint(7200, Line(R + 7)));
  EXPECT_EQ(One(" [kips/in.²]"), CPoint(4600, Line(R + 5)));
  EXPECT_EQ(One(" [inch²]"), CPoint(5800, Line(R + 5)));
  EXPECT_EQ(One("Design Cross-"), CPoint(5700, Line(R + 2)));
  EXPECT_EQ(One("@19.7ft."), CPoint(7000, Line(R + 12 + t)));
  EXPECT_EQ(One("Bars,  t [in.]"), CPoint(8600, Line(R + 12 + t)));
  EXPECT_EQ(One(CString::Formatted("%.2f", 10.0 * 0.03937)), CPoint(9000, Line(R + 14 + t)));
  // The metallic interaction frame has its inner rule at 8500.
  int inner = 0;
  for (const DrawOp* op : Rec().OfKind(DrawOp::LINE))
    if (op->pts[0].x == 8500 && op->pts[1].x == 8500) ++inner;
  EXPECT_EQ(inner, 1);
  // The metallic tables put the method line at R + 16 + 2t, one line lower than the geosynthetic
  // ones.
  EXPECT_EQ(One("Design method for Global Stability:  AASHTO/FHWA Bishop.").y, Line(R + 16 + 2 * t));
}

TEST_F(InputDataPage, SeismicCoefficientsDownwardsAndUpwards) {
  theApp.m_seismicChoice = SEISMIC_YES;
  // kh is 0.50 x 0.200 = 0.100 and kv is 0.500 x 0.100 = 0.050. Direction 0 prints kv as
  // downwards; direction 1 takes m_kvFactorUp and prints both factor and result with a minus sign.
  theApp.m_groundAcceleration = 0.2;
  theApp.m_khFactor = 0.5;
  theApp.m_kvFactorDown = 0.5;
  theApp.m_kvFactorUp = 0.5;
  theApp.m_kvDirection = 0;
  Print();
  EXPECT_TRUE(Drawn("Horizontal peak ground acceleration coefficient,  Ao = 0.200"));
  EXPECT_TRUE(Drawn("Design horizontal seismic coefficient, kh = Am = 0.50 x Ao = 0.100  & design vertical seismic "
                    "coefficient, kv (down) = 0.500 x kh = 0.050"));
  theApp.m_kvDirection = 1;
  Print();
  EXPECT_TRUE(Drawn("Design horizontal seismic coefficient, kh = Am = 0.50 x Ao = 0.100  & design vertical seismic "
                    "coefficient, kv (up) = -0.500 x kh = -0.050"));
  const int S = One("SEISMICITY").y / -210;
  EXPECT_EQ(One("Horizontal peak ground acceleration coefficient,  Ao = 0.200").y, Line(S + 1));

  theApp.m_seismicChoice = SEISMIC_NO;
  Print();
  // The heading moves with the sections above it, so its line is read back from the page and the
  // note is expected two lines further down.
  EXPECT_EQ(One("Not Applicable").y, Line(One("SEISMICITY").y / -210 + 2));
}

TEST_F(InputDataPage, SuppressedCaptionsLeaveValuesInPlace) {
  // Captions vanish while numbers, units and column heads keep the positions they have on the full
  // page. Drawn() compares whole texts, so the title may contain REINFORCEMENT while the heading
  // of that name is gone.
  theApp.m_suppressReportBranding = 1;
  theApp.m_reinforcedSoilUnitWeight = 18.0;
  theApp.m_waterOption = WATER_PIEZOMETRIC;
  theApp.m_numPiezoLines = 2;
  theApp.m_piezoLineHead[0] = 5.0;
  theApp.m_waterUnitWeight = 9.81;
  theApp.m_seismicChoice = SEISMIC_YES;
  theApp.m_groundAcceleration = 0.2;
  theApp.m_khFactor = 0.5;
  theApp.m_kvFactorDown = 0.5;
  theApp.m_kvDirection = 0;
  UseTypes({0});
  Print();
  EXPECT_TRUE(Drawn("INPUT DATA (EXCLUDING REINFORCEMENT LAYOUT)"));  // the title is no caption
  for (const char* caption : {"SOIL DATA", "REINFORCEMENT", "Unit weight,", "Type #", "R e i n f o r c e m e n t",
                              "WATER", "Contour line:", " N/A", "SEISMICITY", "Cohesion,  c", " [deg.]"})
    EXPECT_FALSE(Drawn(caption)) << caption;
  EXPECT_TRUE(Rec().OfKind(DrawOp::POLYGON).empty());  // the simplified swatches go with their labels
  EXPECT_EQ(One("18.0"), CPoint(5200, Line(13)));
  EXPECT_EQ(One("[kN/m ³]"), CPoint(5000, Lowered(11)));
  EXPECT_TRUE(Drawn(" [kN/m]"));
  EXPECT_TRUE(Drawn("Cds-phi"));
  // The heads run to hp10 though there are two contours: the empty columns stay, and just their
  // N/A texts go.
  EXPECT_TRUE(Drawn("hp10"));
  EXPECT_TRUE(Drawn("5.00"));
  EXPECT_TRUE(Drawn("9.81 [kN/m ³]"));
  EXPECT_EQ(One("0.200").x, 600);
  // kh and the kv formula are one text on the page; without the words between them 0.100 runs
  // straight into 0.500 x kh = 0.050.
  EXPECT_TRUE(Drawn("0.1000.500 x kh = 0.050"));
}

}  // namespace
}  // namespace report_test
