// The picture of the simplified slope in the recording DC: the three soils, the surcharge
// arrows, the reinforcement pens, the height dimension and the facing units.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "headless/Headless.h"
#include "LinesThroughText.h"
#include "ui/SimplifiedSlopePicture.h"

namespace {

constexpr double kDeg = 0.017453292519444445;

class SimplifiedSlopePictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::Reset();
    theApp.ResetProjectData();
    theApp.m_unitSystem = UNITS_SI;
    theApp.m_numReinfLayers = 0;
    // The default slope: H 6, face 45 degrees, A 2, B 2 at 30 degrees.
    params = SimplifiedPictureParams::FromApp(theApp);
    params.scale = 20.0;
    params.x0 = 300.0;
    params.y0 = 300.0;
    params.left = 100.0;
    params.right = 700.0;
    params.top = 10.0;
    params.bottom = 450.0;
    params.width = 800.0;
    params.height = 600.0;
  }
  void TearDown() override { theApp.ResetProjectData(); }

  RecordingSurface Draw() {
    CRecordingDC dc(CSize(800, 600));
    {
      SimplifiedSlopePicture picture(dc, theApp, params);
      picture.DrawGround();
      picture.DrawLoadsAndLayers();
      picture.DrawAxes();
      picture.DrawHeightDimension();
      picture.DrawFacing();
    }
    return dc.Rec();
  }

  SimplifiedPictureParams params;
};

std::vector<const DrawOp*> SoilPolygons(const RecordingSurface& rec) {
  std::vector<const DrawOp*> out;
  for (const DrawOp* op : rec.OfKind(DrawOp::POLYGON))
    if (op->pen.m_color == RGB(255, 255, 0)) out.push_back(op);
  return out;
}

TEST_F(SimplifiedSlopePictureTest, ThreeSoilsWithTheReinforcedBandAsWideAsTheLongestLayer) {
  RecordingSurface rec = Draw();
  auto soils = SoilPolygons(rec);
  ASSERT_EQ(soils.size(), 3u);
  // Without layers the retained soil starts at the toe: the reinforced colour does not show.
  EXPECT_EQ(soils[1]->pts[0], CPoint(300, 300));
  EXPECT_EQ(soils[1]->pts[1], CPoint(300, 300));
  EXPECT_EQ(soils[2]->pts[1], CPoint(700, 300));  // foundation soil below toe level

  // A layer 1.5 m long: the retained soil starts 30 pixels behind the toe and meets the crest
  // 30 pixels behind the crest edge (A = 2 m is wider than the layer).
  theApp.m_numReinfLayers = 1;
  theApp.m_reinfLength[0] = 1.5;
  params.longestReinfLength = LongestReinforcementLength(theApp);
  rec = Draw();
  soils = SoilPolygons(rec);
  const double face = 6.0 / std::tan(45.0 * kDeg) * 20.0;
  EXPECT_EQ(soils[1]->pts[1], CPoint(330, 300));
  EXPECT_EQ(soils[1]->pts[2], CPoint(static_cast<int>(300 + face + 30), static_cast<int>(300 - 120.0)));
}

TEST_F(SimplifiedSlopePictureTest, TheGroundIsCutAtTheFrameTopWhenItRisesAboveTheClientArea) {
  params.y0 = 100.0;  // the backslope ends 120 + 23 pixels above the toe: above the client area
  const RecordingSurface rec = Draw();
  const auto soils = SoilPolygons(rec);
  ASSERT_EQ(soils.size(), 3u);
  EXPECT_EQ(soils[0]->pts[3].y, 10);
  EXPECT_EQ(soils[0]->pts[4], CPoint(700, 10));
}

TEST_F(SimplifiedSlopePictureTest, SurchargeArrowsScaleToTheLargestLoad) {
  params.surchargeLoad[0] = 10.0;
  params.surchargeLoad[1] = 0.0;
  params.surchargeLoad[2] = 5.0;
  const RecordingSurface rec = Draw();
  int crest = 0, beyond = 0, other = 0;
  const double top = 300 - 120.0, upper = top - 2.0 * std::tan(30.0 * kDeg) * 20.0;
  for (const DrawOp* op : rec.OfKind(DrawOp::LINE)) {
    if (op->pen.m_color != RGB(212, 255, 255)) continue;
    const int len = op->pts[0].y - op->pts[1].y;
    if (op->pts[0].y == static_cast<int>(top) && len == 50)
      ++crest;
    else if (op->pts[0].y == static_cast<int>(upper) && len == 25)
      ++beyond;
    else
      ++other;
  }
  // The crest is 40 pixels wide, arrows 11.2 pixels apart: four of them.
  EXPECT_EQ(crest, 4);
  EXPECT_GT(beyond, 0);
  EXPECT_EQ(other, 0);  // none over the backslope
}

TEST_F(SimplifiedSlopePictureTest, LayerPensNarrowWithTheNumberOfLayers) {
  for (auto [layers, width] : {std::pair{4, 3}, std::pair{5, 2}, std::pair{14, 2}, std::pair{15, 1}}) {
    SCOPED_TRACE(layers);
    theApp.m_numReinfLayers = layers;
    for (int i = 0; i < layers; ++i) {
      theApp.m_reinfLength[i] = 4.0;
      theApp.m_reinfElevation[i] = 0.3 * i;
      theApp.m_reinfTypeIndex[i] = 1;
    }
    const RecordingSurface rec = Draw();
    int drawn = 0;
    for (const DrawOp* op : rec.OfKind(DrawOp::LINE))
      if (op->pts[1].x - op->pts[0].x == 80 && op->pts[0].y == op->pts[1].y) {
        EXPECT_EQ(op->pen.m_width, width);
        ++drawn;
      }
    EXPECT_EQ(drawn, layers);
  }
}

// The label stands beside its dimension line, left of it, or right of it where the frame's left
// edge leaves no room.
TEST_F(SimplifiedSlopePictureTest, HeightDimensionInDisplayUnitsBesideItsLine) {
  RecordingSurface rec = Draw();
  EXPECT_EQ(rec.Texts("H = 6.00 m.").size(), 1u);
  EXPECT_EQ(picture_test::LinesThroughText(rec, "H = "), std::vector<std::string>{});
  params.english = true;
  params.lengthFactor = LENGTH_FACTOR_ENGLISH;
  rec = Draw();
  ASSERT_EQ(rec.Texts("H = 19.69 ft.").size(), 1u);
  EXPECT_EQ(picture_test::LinesThroughText(rec, "H = "), std::vector<std::string>{});
  EXPECT_LT(rec.Texts("H = 19.69 ft.")[0]->bounds.right, params.x0 - 80);
  params.left = params.x0 - 90;
  rec = Draw();
  ASSERT_EQ(rec.Texts("H = 19.69 ft.").size(), 1u);
  EXPECT_EQ(picture_test::LinesThroughText(rec, "H = "), std::vector<std::string>{});
  EXPECT_GT(rec.Texts("H = 19.69 ft.")[0]->bounds.left, params.x0 - 80);
}

TEST_F(SimplifiedSlopePictureTest, BlockFacingOfWholeUnitsAndALastPartUnit) {
  params.slopeHeight = 1.0;
  params.facingOn = 1;
  theApp.m_facingType = 0;
  theApp.m_facingUnitHeight = 0.3;
  theApp.m_facingUnitDepth = 0.2;
  const RecordingSurface rec = Draw();
  std::vector<const DrawOp*> units;
  for (const DrawOp* op : rec.OfKind(DrawOp::POLYGON))
    if (op->brush.m_hatch == HS_DIAGCROSS && op->brush.m_color == RGB(175, 97, 97)) units.push_back(op);
  ASSERT_EQ(units.size(), 4u);
  // Three units of 6 pixels and a last one of 2 pixels, each 4 pixels in front of the face.
  EXPECT_EQ(units[0]->pts[0].y - units[0]->pts[3].y, 6);
  EXPECT_EQ(units[3]->pts[0].y - units[3]->pts[3].y, 2);
  EXPECT_EQ(units[0]->pts[0].x - units[0]->pts[1].x, 4);
  // Facing off: nothing.
  params.facingOn = 0;
  const RecordingSurface off = Draw();
  for (const DrawOp* op : off.OfKind(DrawOp::POLYGON)) EXPECT_NE(op->brush.m_color, RGB(175, 97, 97));
}

}  // namespace
