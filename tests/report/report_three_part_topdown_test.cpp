// The three-part wedge results page and the Top-Down table pages of the report.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "report/ResultsPagesSupport.h"

namespace {

class ThreePartPage : public report_test::PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    theApp.m_geometryMode = GEOMETRY_SIMPLIFIED;
    theApp.m_wedge3DomainKind = WEDGE3_DOMAIN_LINES;
    theApp.m_wedge3LineLeftN = 4;
    theApp.m_wedge3LineRightN = 5;
    // (X2, Y2) in front of the toe, the two intersections, (X1, Y1) behind the crest.
    const double x[4] = {1.0, 9.0, 14.0, -3.0}, y[4] = {-2.0, -1.0, 10.0, 0.0};
    for (int k = 0; k < 4; ++k) {
      theApp.m_wedge3CriticalX[k] = x[k];
      theApp.m_wedge3CriticalY[k] = y[k];
    }
    for (int k = 0; k < 400; ++k) theApp.m_ds3CaseFs[k] = 3.0;
  }
  static std::string Degrees(double dy, double dx) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", std::atan2(dy, dx) * 180.0 / M_PI);
    return buf;
  }
};

TEST_F(ThreePartPage, TheRowHoldsThePointsTheBaseAnglesAndTheDomainsMinimum) {
  theApp.m_ds3CaseFs[7] = 1.2345;
  theApp.m_ds3CaseFs[20] = 0.5;  // beyond the 4 x 5 rows of the domain
  view.PrintThreePartWedgeResults(&dc, nullptr, 1);
  EXPECT_EQ(LineN(28), (std::vector<std::string>{"(-3.00, 0.00)", Degrees(2.0, 4.0), "(1.00, -2.00)", "(9.00, -1.00)",
                                                  Degrees(11.0, 5.0), "(14.00, 10.00)", "1.234"}));
  EXPECT_TRUE(At("Critical 3-part wedge (Automatic search):", 1200, -210 * 22));
  EXPECT_EQ(LineN(14).size(), 1u);  // six lines of explanation, 9 to 14

  // A mesh of 2 x 2 and 3 x 2 points takes 24 rows; the toe offset of the general geometry moves
  // the points but not the angles.
  Clear();
  theApp.m_wedge3DomainKind = WEDGE3_DOMAIN_MESH;
  theApp.m_wedge3MeshLeftNx = theApp.m_wedge3MeshLeftNy = theApp.m_wedge3MeshRightNy = 2;
  theApp.m_wedge3MeshRightNx = 3;
  theApp.m_ds3CaseFs[23] = 1.111;
  theApp.m_ds3CaseFs[24] = 0.2;
  theApp.m_geometryMode = GEOMETRY_TIERED;
  theApp.m_toeGridIndex = 1;
  theApp.m_gridX[1] = 20.0;
  theApp.m_gridY[0][1] = 5.0;
  view.PrintThreePartWedgeResults(&dc, nullptr, 1);
  EXPECT_EQ(LineN(28), (std::vector<std::string>{"(17.00, 5.00)", Degrees(2.0, 4.0), "(21.00, 3.00)", "(29.00, 4.00)",
                                                  Degrees(11.0, 5.0), "(34.00, 15.00)", "0.500"}));
}

TEST_F(ThreePartPage, AHorizontalBaseHasNoAngleAndNoRowBelowAMarkerIsNoResult) {
  theApp.m_wedge3CriticalY[3] = theApp.m_wedge3CriticalY[0] + 0.00005;
  for (int k = 0; k < 20; ++k) theApp.m_ds3CaseFs[k] = 1000000.0;
  view.PrintThreePartWedgeResults(&dc, nullptr, 1);
  const std::vector<std::string> row = LineN(28);
  ASSERT_EQ(row.size(), 7u);
  EXPECT_EQ(row[1], "0.00");
  EXPECT_EQ(row[6], "N/A");
}

TEST_F(ThreePartPage, ASingleReRunExplainsItselfInFourLines) {
  theApp.m_threePartRerunDone = 1;
  view.PrintThreePartWedgeResults(&dc, nullptr, 1);
  EXPECT_TRUE(At("Critical 3-part wedge (Single run):", 1200, -210 * 22));
  EXPECT_TRUE(At("(X-left, Y-left), (X-right, Y-right), (X2, Y2).", 4800, -210 * 12));
  EXPECT_TRUE(LineN(13).empty());
  EXPECT_EQ(LineN(28).size(), 7u);
}

class TopDownTable : public report_test::PageTest {
 protected:
  void Layers(int n) {
    view.m_reportLayerCount = n;
    theApp.m_reinforcementChoice = REINF_MULTIPLE_TYPES;
    theApp.m_geoCoverageRatio[1] = 0.8;
    theApp.m_facingUnitWeight = 20.0;
    for (int i = 0; i < n; ++i) {
      theApp.m_reinfElevation[i] = 0.4 * (i + 1);
      theApp.m_tdTmax[i] = 8.0;
      theApp.m_tdTmaxX[i] = 1.5;
      theApp.m_tdTo[i] = 6.0;
      theApp.m_reinfTypeIndex[i] = 1;
      theApp.m_reinfTableRearPullout[i] = 30.0;
      theApp.m_tdFacingVolumeAbove[i] = 0.25;
      theApp.m_tdFacingRh[i] = 1.75;
    }
  }
  // The table stands between x 800 and `right`: every rule ends there, every text of the table
  // ends short of the first upright rule to its right beside it, and the lowest rule, which closes
  // the table, lies below the last row's letters. Returns that rule's y.
  int ExpectInsideBorders(int right) const {
    std::vector<const DrawOp*> uprights, across;
    for (const DrawOp* op : const_cast<CRecordingDC&>(dc).Rec().OfKind(DrawOp::LINE)) {
      EXPECT_GE(std::min(op->pts[0].x, op->pts[1].x), 800);
      EXPECT_LE(std::max(op->pts[0].x, op->pts[1].x), right);
      (op->pts[0].x == op->pts[1].x ? uprights : across).push_back(op);
    }
    int closing = 0, lowestText = 0;
    for (const DrawOp* op : across) closing = std::min(closing, static_cast<int>(op->pts[0].y));
    for (const DrawOp* op : TextOps()) {
      const int top = op->pts[0].y, bottom = top + op->font.lfHeight;
      if (top > -1630) continue;  // the title above the table
      lowestText = std::min(lowestText, bottom);
      const int x = op->pts[0].x, end = x + op->text.GetLength() * ((std::abs(op->font.lfHeight) + 1) / 2);
      int border = right;
      for (const DrawOp* r : uprights) {
        const int high = std::max(r->pts[0].y, r->pts[1].y), low = std::min(r->pts[0].y, r->pts[1].y);
        if (r->pts[0].x > x && low < bottom && high > top) border = std::min(border, static_cast<int>(r->pts[0].x));
      }
      EXPECT_LE(end, border) << op->text.Utf8() << " at " << x << ", " << top;
    }
    EXPECT_LT(closing, lowestText) << "a rule cuts the last row";
    return closing;
  }
};

TEST_F(TopDownTable, ARowHoldsTheRatioThePulloutAndTheFacingForces) {
  Layers(2);
  theApp.m_facingOn = 1;
  theApp.m_tdTmax[1] = 0.0;
  theApp.m_tdTmaxRearLimited[1] = 1;
  view.PrintTopDownResults(&dc, nullptr, 1);
  EXPECT_EQ(LineN(15), (std::vector<std::string>{"1", "0.40", "8.00", "1.50", "6.00", "75", "No", "30.00", "0.80",
                                                  "5.00", "1.75"}));
  EXPECT_EQ(LineN(16), (std::vector<std::string>{"2", "0.80", "0.00", "1.50", "6.00", "N/A", "Yes", "30.00", "0.80",
                                                  "5.00", "1.75"}));
  // The facing columns would run past the page frame's right rule (11200): the table shrinks to
  // end there, its texts each inside their cells, and a rule closes it under its last row.
  EXPECT_TRUE(HasLine(800, -1630, 11200, -1630));
  EXPECT_EQ(ExpectInsideBorders(11200), -210 * 17 - 90);
  EXPECT_TRUE(HasLine(11200, -1630, 11200, -210 * 17 - 90));
  EXPECT_TRUE(HasLine(800, -210 * 17 - 90, 11200, -210 * 17 - 90));
  EXPECT_NE(Text("Calculated force between"), nullptr);

  // English units convert lengths and forces; the ratio and Rc stay. Without facing the table ends
  // at 9500.
  Clear();
  Units(true);
  theApp.m_facingOn = 0;
  view.PrintTopDownResults(&dc, nullptr, 1);
  EXPECT_EQ(LineN(15), (std::vector<std::string>{"1", "1.31", "548.15", "4.92", "411.11", "75", "No", "2055.57",
                                                  "0.80"}));
  EXPECT_TRUE(HasLine(800, -1630, 9500, -1630));
  EXPECT_EQ(ExpectInsideBorders(9500), -210 * 17 - 90);
  EXPECT_TRUE(At("N/A", 5700, -210 * 16));  // the table fits: its grid stays as laid out
  EXPECT_EQ(Text("Rv"), nullptr);
  EXPECT_NE(Text("[ lb/ft ]"), nullptr);
}

TEST_F(TopDownTable, ValuesThatCannotStandInAColumnPrintAsNotAvailable) {
  Layers(2);
  theApp.m_facingOn = 1;
  theApp.m_tdFacingRh[0] = 1e300;
  theApp.m_tdFacingRh[1] = -0.001;
  theApp.m_tdTmaxX[0] = std::nan("");
  theApp.m_tdTo[1] = -std::numeric_limits<double>::infinity();
  theApp.m_tdTmaxRearLimited[0] = theApp.m_tdTmaxRearLimited[1] = 0;
  view.PrintTopDownResults(&dc, nullptr, 1);
  EXPECT_EQ(LineN(15), (std::vector<std::string>{"1", "0.40", "8.00", "N/A", "6.00", "75", "No", "30.00", "0.80",
                                                  "5.00", "N/A"}));
  EXPECT_EQ(LineN(16), (std::vector<std::string>{"2", "0.80", "8.00", "1.50", "N/A", "N/A", "No", "30.00", "0.80",
                                                  "5.00", "0.00"}));
}

TEST_F(TopDownTable, FiftyLayersFitOnePageAndTheFiftyFirstRepeatsTheHeadings) {
  Layers(51);
  view.PrintTopDownResults(&dc, nullptr, 1);
  EXPECT_EQ(LineN(64)[0], "50");
  EXPECT_TRUE(LineN(65).empty());
  EXPECT_GT(ExpectInsideBorders(9500), -14480);  // closed above the page's footer
  Clear();
  view.PrintTopDownResults(&dc, nullptr, 2);
  EXPECT_EQ(LineN(15)[0], "51");
  EXPECT_TRUE(LineN(16).empty());
  EXPECT_NE(Text("Connection"), nullptr);
  EXPECT_TRUE(HasLine(800, -1630, 800, -210 * 16 - 90));
}

TEST_F(TopDownTable, BrandingOneToThreeLeavesOutTheTitleAndOtherValuesOnlyTheCaptions) {
  Layers(1);
  const char* title = "TABULATED RESULTS OF TOP-DOWN METHOD \u2013 STAGE I (\"Internal Stability\")";
  const struct {
    int branding;
    bool title, captions;
  } kCases[] = {{0, true, true}, {1, false, false}, {3, false, false}, {4, true, false}, {-1, true, false}};
  for (const auto& c : kCases) {
    Clear();
    theApp.m_suppressReportBranding = c.branding;
    view.PrintTopDownResults(&dc, nullptr, 1);
    EXPECT_EQ(At(title, 1200, -1050), c.title) << c.branding;
    EXPECT_EQ(Text("Coverage") != nullptr, c.captions) << c.branding;
    EXPECT_EQ(LineN(15).size(), 9u) << c.branding;
    EXPECT_TRUE(HasLine(1500, -2530, 5500, -2530)) << c.branding;
  }
}

}  // namespace
