// The safety-map pages and the strength-distribution pages of the report, and where the results
// pages put their pictures.
#include <gtest/gtest.h>

#include <functional>

#include "Bmp.h"
#include "app/SettingsFolderGuard.h"
#include "report/ResultsPagesSupport.h"

namespace {

using report_test::PageTest;

class SafetyMapPage : public PageTest {};

TEST_F(SafetyMapPage, ACapturedMapFillsItsBoxUnderItsTitleInItsOwnProportions) {
  SettingsFolderGuard folder;
  // A capture wider than the box fills its width, a taller one its height; neither is distorted,
  // and both stay inside the page frame (its right rule at 11200).
  const struct {
    int w, h;
    CRect placed;
  } kCases[] = {{40, 20, CRect(800, -4000, 10955, -9078)}, {20, 40, CRect(800, -4000, 4055, -10510)}};
  for (const auto& c : kCases) {
    Clear();
    PixelImage capture;
    capture.Resize(c.w, c.h, RGB(0, 128, 255));
    ASSERT_TRUE(platform::WriteBmpFile(capture, CString(folder.Path("Veldor2.bmp"))));
    view.PrintSafetyMap(&dc, nullptr, SAFETY_MAP_TWO_PART);
    EXPECT_TRUE(At("SAFETY MAP:  SPENCER TRANSLATIONAL, 2-PART WEDGE", 1200, -1050));
    ASSERT_EQ(Images().size(), 1u);
    EXPECT_EQ(Images()[0], c.placed) << c.w << " x " << c.h;
  }
}

TEST_F(SafetyMapPage, AMissingOrDamagedFilePrintsTheTitleAlone) {
  SettingsFolderGuard folder;
  folder.Write("Veldor3.bmp", "BM not a bitmap");
  theApp.m_suppressReportBranding = 1;  // the title is printed all the same
  const struct {
    int kind;
    const char* title;
  } kCases[] = {{SAFETY_MAP_ROTATIONAL, "SAFETY MAP:  BISHOP ROTATIONAL ANALYSIS MODE"},
                {SAFETY_MAP_THREE_PART, "SAFETY MAP:  SPENCER TRANSLATIONAL, 3-PART WEDGE"}};
  for (const auto& c : kCases) {
    Clear();
    view.PrintSafetyMap(&dc, nullptr, c.kind);
    EXPECT_TRUE(At(c.title, 1200, -1050)) << c.kind;
    EXPECT_TRUE(Images().empty()) << c.kind;
    EXPECT_EQ(TextOps().size(), 1u) << c.kind;
  }
}

class StrengthPage : public PageTest {
 protected:
  void Layers(int n) {
    theApp.m_numReinfLayers = n;
    theApp.m_reinforcementChoice = REINF_SINGLE_TYPE;
    theApp.m_pulloutSafetyFactor = 1.5;
    for (int i = 0; i < n; ++i) {
      theApp.m_reinfElevation[i] = 0.5 + i;
      theApp.m_reinfTypeName[i] = "GG-1";
      theApp.m_tavailX1[i] = 1.0;
      theApp.m_tavailX2[i] = 2.5;
      theApp.m_tavailX3[i] = 6.0;
      theApp.m_tavailX4[i] = 7.2;
      theApp.m_tavailT1[i] = 10.0;
      theApp.m_tavailT2[i] = 40.0;
      theApp.m_reinfSingleTypeRearPullout[i] = 12.5;
      theApp.m_reinfTableRearPullout[i] = 99.0;
    }
  }
};

TEST_F(StrengthPage, ARowHoldsTheFourLengthsAndThreeStrengthsRightAligned) {
  Layers(1);
  view.PrintStrengthDistribution(&dc, nullptr, 1);
  const int y = -210 * 24;  // S = 19, first row on S + 5
  EXPECT_TRUE(EndsAt("1", 1000, y));
  EXPECT_TRUE(EndsAt("GG-1", 3300, y));
  EXPECT_TRUE(EndsAt("0.50", 4200, y));
  EXPECT_TRUE(EndsAt("6.20", 5000, y));   // L = X4 - X1
  EXPECT_TRUE(EndsAt("1.50", 5800, y));   // L1 = X2 - X1
  EXPECT_TRUE(EndsAt("1.20", 6500, y));   // L2 = X4 - X3
  EXPECT_TRUE(EndsAt("3.50", 7200, y));   // L3 = X3 - X2
  EXPECT_TRUE(EndsAt("10.00", 8200, y));
  EXPECT_TRUE(EndsAt("12.50", 9200, y));  // single type: its own Tr-o
  EXPECT_TRUE(EndsAt("40.00", 10200, y));
  EXPECT_EQ(Text(" (*)"), nullptr);
  EXPECT_TRUE(At("Factor of safety on resistance to pullout on either end of reinforcement, Fs-po = 1.50", 600,
                 -210 * 19));
  EXPECT_EQ(view.m_reportLayerCount, 1);

  Clear();
  theApp.m_reinforcementChoice = REINF_MULTIPLE_TYPES;
  Units(true);
  view.PrintStrengthDistribution(&dc, nullptr, 1);
  EXPECT_TRUE(EndsAt("6783.38", 9200, y));  // 99 kN/m from the layer table, in lb/ft
  EXPECT_TRUE(EndsAt("20.34", 5000, y));    // 6.2 m in feet
  EXPECT_TRUE(At("to Toe  [ft]", 3400, -210 * 22));
  EXPECT_EQ(Count("[lb/ft]"), 3);
}

TEST_F(StrengthPage, ALayerWithoutAPlateauIsMarkedAndTheFootnoteFollowsTheMaterial) {
  Layers(2);
  theApp.m_tavailX3[1] = theApp.m_tavailX2[1];
  for (int material : {MATERIAL_METALLIC, MATERIAL_GEOSYNTHETIC}) {
    Clear();
    theApp.m_reinforcementMaterial = material;
    view.PrintStrengthDistribution(&dc, nullptr, 1);
    // The mark stands right of the column; the number alone ends at it.
    EXPECT_TRUE(At(" (*)", 10200, -210 * 25));
    EXPECT_TRUE(EndsAt("40.00", 10200, -210 * 25));
    EXPECT_EQ(Count(" (*)"), 1);
    const int note = -210 * (19 + 7 + 2);
    EXPECT_EQ(LineN(19 + 7 + 2).size(), 1u);
    EXPECT_TRUE(At(material == MATERIAL_METALLIC
                       ? "         reinforcement that is related to its specified yield strength."
                       : "         reinforcement that is related to its specified ultimate strength.",
                   1000, note - 200));
  }
}

TEST_F(StrengthPage, PagesSplitAfter35And80Layers) {
  const struct {
    int layers, part, rows, first;
  } kCases[] = {{35, 1, 35, 1}, {36, 1, 35, 1}, {36, 2, 1, 36}, {80, 2, 45, 36}, {81, 3, 1, 81}, {100, 3, 20, 81}};
  for (const auto& c : kCases) {
    SetUp();
    Clear();
    Layers(c.layers);
    view.PrintStrengthDistribution(&dc, nullptr, c.part);
    const int s = c.part == 1 ? 19 : 7;
    const std::vector<std::string> first = LineN(s + 5);
    ASSERT_FALSE(first.empty()) << c.layers << "/" << c.part;
    EXPECT_EQ(first[0], std::to_string(c.first)) << c.layers << "/" << c.part;
    EXPECT_FALSE(LineN(s + 5 + c.rows - 1).empty());
    EXPECT_TRUE(LineN(s + 5 + c.rows).empty()) << c.layers << "/" << c.part;
    // The frame closes one line below the last row; parts 2 and 3 have no figure and no legend.
    EXPECT_TRUE(HasLine(600, -210 * (s + 6 + c.rows) + 50, 10600, -210 * (s + 6 + c.rows) + 50));
    EXPECT_EQ(Pictures().size(), c.part == 1 ? 1u : 0u);
    EXPECT_EQ(Text("B = Rear-end of reinforcement") != nullptr, c.part == 1);
  }
}

TEST_F(StrengthPage, WithoutBrandingTheNumbersStayAndTheCaptionsGo) {
  Layers(1);
  theApp.m_tavailX3[0] = theApp.m_tavailX2[0];
  theApp.m_suppressReportBranding = 1;
  view.PrintStrengthDistribution(&dc, nullptr, 1);
  EXPECT_TRUE(At("1.50", 600, -210 * 19));
  EXPECT_EQ(Text("DISTRIBUTION OF AVAILABLE STRENGTH ALONG EACH REINFORCEMENT LAYER"), nullptr);
  for (const DrawOp* op : dc.Rec().Texts("Tavailable"))  // the picture's word alone
    EXPECT_NE(op->pts[0].y, -210 * (19 + 2));
  EXPECT_NE(Text("Tr-o"), nullptr);
  EXPECT_NE(Text(" (*)"), nullptr);
  EXPECT_TRUE(LineN(19 + 7 + 1).empty());
}

TEST(ResultsPagePictures, EachFigureIsPlacedInItsRectangle) {
  theApp.ResetProjectData();
  const struct {
    const char* page;
    std::function<void(COmvikView&, CDC&)> print;
    CRect rect;
  } kCases[] = {
      {"strength", [](COmvikView& v, CDC& dc) { v.PrintStrengthDistribution(&dc, nullptr, 1); },
       CRect(600, -1550, 5835, -4010)},
      {"translational", [](COmvikView& v, CDC& dc) { v.PrintTranslationalResults(&dc, nullptr, 1); },
       CRect(600, -1550, 4560, -3590)},
      {"three-part", [](COmvikView& v, CDC& dc) { v.PrintThreePartWedgeResults(&dc, nullptr, 1); },
       CRect(600, -1550, 4700, -4021)},
      {"layout", [](COmvikView& v, CDC& dc) { v.PrintReinforcementLayout(&dc, nullptr, 1); },
       CRect(8200, -765, 11150, -1255)},  // midway between the header and the table
  };
  for (const auto& c : kCases) {
    CRecordingDC dc;
    dc.SetMapMode(MM_TWIPS);
    COmvikView view;
    c.print(view, dc);
    // A bitmap, or a key picture's white background under its lines.
    std::vector<CRect> placed;
    for (const DrawOp& op : dc.Rec().ops)
      if (op.kind == DrawOp::IMAGE || (op.kind == DrawOp::FILLRECT && op.brush.m_color == RGB(255, 255, 255)))
        placed.emplace_back(op.pts[0].x, op.pts[0].y, op.pts[1].x, op.pts[1].y);
    ASSERT_EQ(placed.size(), 1u) << c.page;
    EXPECT_EQ(placed[0], c.rect) << c.page;
  }
}

}  // namespace
