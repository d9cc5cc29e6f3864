// The reinforcement layout table and quantities pages of the report: the vertical distance Lsv of
// layers above and below the toe, the quantities with and without a wrapped face, the layout
// before any run, metallic reinforcement and the crowded pages.
#include <gtest/gtest.h>

#include "report/ResultsPagesSupport.h"

namespace {

// Fixture that fills the global theApp with a known design, prints pages through the view and
// checks the recorded text by position. Text rows sit 210 units apart going down, so line n is at
// y = -210 * n.
class LayoutTable : public report_test::PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    theApp.m_geometryMode = GEOMETRY_SIMPLIFIED;
    theApp.m_reinforcementMaterial = MATERIAL_GEOSYNTHETIC;
    theApp.m_rotationalAnalysisDone = 1;
    for (int j = 0; j < 5; ++j) {
      theApp.m_geoTypeName[j] = CString::Formatted("GG%d", j + 1);
      theApp.m_metalTypeName[j] = CString::Formatted("MM%d", j + 1);
      // Coverage falls from 1.0 to 0.0 in steps of 0.25, while the metallic ratios rise from 0.1
      // to 0.5. The two sets differ at each index, so a page reading the wrong material's table
      // shows a wrong ratio.
      theApp.m_geoCoverageRatio[j] = 1.0 - 0.25 * j;
      theApp.m_metalCoverageRatio[j] = 0.1 * (j + 1);
    }
  }
  // Three layers above the toe and two below it.
  void FiveLayers() {
    theApp.m_numReinfLayers = 3;
    theApp.m_hasLayersBelowToe = 1;
    theApp.m_numBelowToeLayers = 2;
    // Layers below the toe follow those above it in the same arrays, so indices 3 and 4 hold the
    // negative elevations, going downward.
    const double e[5] = {0.5, 1.0, 1.6, -0.4, -1.0}, length[5] = {5.0, 5.0, 6.0, 4.0, 4.0};
    const int type[5] = {0, 0, 2, 2, 0};
    for (int i = 0; i < 5; ++i) {
      theApp.m_reinfElevation[i] = e[i];
      theApp.m_reinfFrontXSimple[i] = e[i];
      // A value far from the simplified front x. If the simplified geometry read this array, the
      // row would show 99.00 instead of 0.50.
      theApp.m_reinfFrontX[i] = 99.0;
      theApp.m_reinfLength[i] = length[i];
      theApp.m_reinfTypeIndex[i] = type[i];
    }
    theApp.m_quantityFaceOption = 1;
    theApp.m_reembedmentLength = 1.2;
  }
  // Sets only the layer count, elevations, lengths and types. The face option, Lre and the
  // below-toe settings keep whatever the fixture or the test gave them.
  void Uniform(int n) {
    theApp.m_numReinfLayers = n;
    for (int i = 0; i < n; ++i) {
      theApp.m_reinfElevation[i] = 0.3 * (i + 1);
      theApp.m_reinfLength[i] = 4.0;
      theApp.m_reinfTypeIndex[i] = 0;
    }
  }
  // Collects the cells of one right-aligned column, top to bottom. A cell matches when its start
  // plus 95 units per character lands exactly on rightX; for example, "0.50" ending at 10200
  // starts at 9820. Rows without a match add nothing, so the result can be shorter than rows.
  std::vector<std::string> Column(int firstLine, int rows, int rightX) const {
    std::vector<std::string> cells;
    for (int k = 0; k < rows; ++k)
      for (const DrawOp* op : TextOps())
        if (op->pts[0].y == -210 * (firstLine + k) &&
            op->pts[0].x + op->text.GetLength() * 95 == rightX)
          cells.push_back(op->text.Utf8());
    return cells;
  }
};

// Lsv runs up to the next layer: 1.6 - 1.0 = 0.60 for layer 2. The top layer has none above and
// shows half the spacing below it, 0.30. Below the toe it runs up to the toe, 0.40, then to the
// layer above, 0.60.
TEST_F(LayoutTable, LsvFollowsTheToeLevelAndTheQuantitiesAddTheWrappedFace) {
  FiveLayers();
  view.PrintReinforcementLayout(&dc, nullptr, 1);
  // Rows from line 11.
  EXPECT_EQ(Column(11, 5, 10200), (std::vector<std::string>{"0.50", "0.60", "0.30", "0.40", "0.60"}));
  EXPECT_EQ(Column(11, 5, 11000), std::vector<std::string>(5, "1.20"));
  EXPECT_EQ(LineN(11), (std::vector<std::string>{"1", "1", "GG1", "0.50", "5.00", "1.00", "0.50", "0.50", "5.50",
                                                  "0.50", "0.50", "1.20"}));
  // Type 1: 5 + 5 + 4 m and Lsv 0.5 + 0.6 + 0.6 and three times Lre; type 3: 6 + 4, 0.3 + 0.4 and
  // two Lre, at Rc 0.5. Type 2 is not used.
  EXPECT_TRUE(At("QUANTITIES", 1200, -210 * 19 + 100));
  // 14.0 of length + 1.7 of Lsv + 3 * 1.2 of Lre = 19.30, at Rc 1.00.
  EXPECT_EQ(LineN(21), (std::vector<std::string>{"1", "GG1", "1.00", "  (including Lsv & Lre)", "19.30"}));
  // (10.0 + 0.7 + 2.4) * 0.5 = 6.55.
  EXPECT_EQ(LineN(22), (std::vector<std::string>{"3", "GG3", "0.50", "6.55"}));
  EXPECT_TRUE(LineN(23).empty());

  Clear();
  theApp.m_quantityFaceOption = 0;
  view.PrintReinforcementLayout(&dc, nullptr, 1);
  EXPECT_EQ(Column(11, 5, 10200), std::vector<std::string>(5, "0.00"));
  EXPECT_EQ(LineN(21), (std::vector<std::string>{"1", "GG1", "1.00", "14.00"}));
  EXPECT_EQ(LineN(22), (std::vector<std::string>{"3", "GG3", "0.50", "5.00"}));
  EXPECT_EQ(Text("  (including Lsv & Lre)"), nullptr);

  Clear();
  theApp.m_quantityFaceOption = 1;
  Units(true);
  view.PrintReinforcementLayout(&dc, nullptr, 1);
  EXPECT_EQ(Column(13, 1, 10200), (std::vector<std::string>{"0.98"}));  // 0.3 m
  // An area per unit length of slope scales as a length, so the factor is applied once: 19.30 *
  // 3.2808 = 63.32.
  EXPECT_EQ(LineN(21), (std::vector<std::string>{"1", "GG1", "1.00", "  (including Lsv & Lre)", "63.32"}));
  EXPECT_NE(Text("Area of reinforcemnt [ft²] / length of slope [ft]"), nullptr);
}

TEST_F(LayoutTable, BeforeAnyRunTheEmbeddedLengthIsZeroButTheQuantitiesAreNot) {
  FiveLayers();
  theApp.m_quantityFaceOption = 0;
  theApp.m_rotationalAnalysisDone = 0;
  theApp.m_geometryMode = GEOMETRY_GENERAL;
  theApp.m_toeGridIndex = 0;
  theApp.m_gridX[0] = 10.0;
  theApp.m_gridY[0][0] = 2.0;
  view.PrintReinforcementLayout(&dc, nullptr, 1);
  // The general geometry takes m_reinfFrontX and shifts by the toe grid point: x = 99 + 10 and y =
  // 0.5 + 2. With zero embedded length the rear end coincides with the front.
  EXPECT_EQ(LineN(11), (std::vector<std::string>{"1", "1", "GG1", "0.50", "0.00", "1.00", "109.00", "2.50",
                                                  "109.00", "2.50", "0.00", "0.00"}));
  EXPECT_EQ(LineN(21), (std::vector<std::string>{"1", "GG1", "1.00", "14.00"}));
}

TEST_F(LayoutTable, ASingleWrappedLayerHasNoLsvAndItsQuantityIsItsLengthAndLre) {
  Uniform(1);
  theApp.m_quantityFaceOption = 1;
  theApp.m_reembedmentLength = 0.8;
  view.PrintReinforcementLayout(&dc, nullptr, 1);
  EXPECT_EQ(Column(11, 1, 10200), (std::vector<std::string>{"0.00"}));
  EXPECT_EQ(LineN(17), (std::vector<std::string>{"1", "GG1", "1.00", "  (including Lsv & Lre)", "4.80"}));
}

TEST_F(LayoutTable, MetallicMatsNameTheirOwnTypesAndColumns) {
  Uniform(2);
  theApp.m_reinforcementMaterial = MATERIAL_METALLIC;
  theApp.m_reinfTypeIndex[1] = 3;
  view.PrintReinforcementLayout(&dc, nullptr, 1);
  EXPECT_TRUE(At("Metallic Mat", 2200, -210 * 8));
  EXPECT_TRUE(At("MM4", 2100, -210 * 12));
  EXPECT_TRUE(EndsAt("0.40", 6200, -210 * 12));
  EXPECT_TRUE(At("MM1", 2900, -210 * 18));
  EXPECT_TRUE(At("0.10", 5400, -210 * 18));
  EXPECT_TRUE(At("MM4", 2900, -210 * 19));
}

TEST_F(LayoutTable, CrowdedPagesStartHigherAndKeepTheQuantitiesCloser) {
  const struct {
    int layers, part;
    int titleLine, rows;
    bool quantities;
  } kCases[] = {{45, 1, 5, 45, true},  {46, 1, 4, 46, true},  {50, 1, 4, 50, true}, {51, 1, 5, 50, false},
                {51, 2, 5, 1, true},   {95, 2, 5, 45, true},  {96, 2, 4, 46, true}, {100, 2, 4, 50, true}};
  for (const auto& c : kCases) {
    // Run again for each case so that one case's settings and output do not reach the next.
    SetUp();
    Clear();
    Uniform(c.layers);
    view.PrintReinforcementLayout(&dc, nullptr, c.part);
    const std::string name = std::to_string(c.layers) + "/" + std::to_string(c.part);
    const bool crowded = c.titleLine == 4;
    EXPECT_TRUE(At("REINFORCEMENT LAYOUT:  TABULATED DATA & QUANTITIES", 1200, -210 * c.titleLine)) << name;
    const int first = c.titleLine + 6;
    EXPECT_EQ(LineN(first)[0], std::to_string(c.part == 1 ? 1 : 51)) << name;
    EXPECT_EQ(LineN(first + c.rows - 1)[0], std::to_string((c.part == 1 ? 0 : 50) + c.rows)) << name;
    const int after = first + c.rows;
    EXPECT_TRUE(At("* Vertical distance between layers.", 8600, -210 * (after + 1) - 50)) << name;
    const int q = after + (crowded ? 2 : 3);
    EXPECT_EQ(At("QUANTITIES", 1200, -210 * q + 100), c.quantities) << name;
    if (c.quantities) {
      EXPECT_EQ(LineN(q + 2)[0], "1") << name;
    }
  }
}

}  // namespace
