// The three-part search-domain pictures in the recording DC: the points of a search line, the
// fans of wedge sides by the Zeta walk, the RED rings only for points strictly above their
// side's ground point and the note drawn three times, bases crossing the exclusion zone left
// out, the mesh markers and the width of the reinforcement by the number of layers.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "DomainTestSupport.h"
#include "search/3PartComplexDomain_Mesh.h"
#include "search/3PartSimpleDomain_Lines.h"
#include "search/3PartSimpleDomain_Mesh.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
struct Pt {
  double x, y;
};
const COLORREF kWedge = RGB(86, 86, 86), kCyan = RGB(0, 255, 255), kRed = RGB(255, 0, 0);

std::vector<const DrawOp*> Lines(const RecordingSurface& rec, COLORREF pen) {
  std::vector<const DrawOp*> out;
  for (const DrawOp* op : rec.OfKind(DrawOp::LINE))
    if (op->pen.m_color == pen) out.push_back(op);
  return out;
}

std::vector<const DrawOp*> Rings(const RecordingSurface& rec, COLORREF pen, int penWidth = 1) {
  std::vector<const DrawOp*> out;
  for (const DrawOp* op : rec.OfKind(DrawOp::ELLIPSE))
    if (op->pen.m_color == pen && op->pen.m_width == penWidth) out.push_back(op);
  return out;
}

CPoint Centre(const DrawOp* ring) {
  return CPoint((ring->pts[0].x + ring->pts[1].x) / 2, (ring->pts[0].y + ring->pts[1].y) / 2);
}

// Slope 10 m high at 45 degrees with a crest 20 m wide and level ground in front of the toe.
class ThreePartPictureTest : public domain_test::FreshProject {
 protected:
  void SetUp() override {
    FreshProject::SetUp();
    COmvikApp& a = theApp;
    domain_test::WideCrestSlope(a);
    // One left point below the ground in front of the toe, one right point on the crest.
    a.m_wedge3LineLeftXs = -2.0, a.m_wedge3LineLeftYs = -3.0;
    a.m_wedge3LineRightXs = 12.0, a.m_wedge3LineRightYs = 10.0;
    a.m_wedge3LineLeftZetaFrom = 30.0, a.m_wedge3LineLeftZetaTo = 45.0, a.m_wedge3LineLeftZetaStep = 7.5;
    a.m_wedge3LineRightZetaFrom = 30.0, a.m_wedge3LineRightZetaTo = 45.0, a.m_wedge3LineRightZetaStep = 7.5;
  }
  // The picture of the lines dialog with every wedge shown.
  RecordingSurface PaintLines(bool allWedges = true) {
    RecordingSurface out;
    headless::Expect("C3PartSimpleDomain_Lines", [&](headless::Driver& d) {
      const CSize c = headless::ClientSizeOf(d.Dialog());
      s = 0.25 * c.cy * theApp.m_simpleViewScale / 10.0;
      x0 = 0.49 * c.cx;
      y0 = 0.5 * c.cy;
      if (allWedges) d.Press(1150);
      out = d.Paint();
      d.Press(IDCANCEL);
    });
    C3PartSimpleDomain_Lines dlg;
    dlg.DoModal();
    return out;
  }
  CPoint Pixel(double x, double y) const { return CPoint(static_cast<int>(x0 + x * s), static_cast<int>(y0 - y * s)); }
  double s = 0, x0 = 0, y0 = 0;
};

TEST_F(ThreePartPictureTest, ALineCarriesAMarkerOnEachOfItsPoints) {
  theApp.m_wedge3LineLeftXs = 0.0, theApp.m_wedge3LineLeftYs = 5.0;
  theApp.m_wedge3LineLeftXe = 10.0, theApp.m_wedge3LineLeftYe = 1.0;
  theApp.m_wedge3LineLeftN = 3;
  const RecordingSurface rec = PaintLines(false);
  const std::vector<const DrawOp*> rings = Rings(rec, kCyan);
  ASSERT_EQ(rings.size(), 4u);  // three on the left line, one on the right
  const Pt want[3] = {{0, 5}, {5, 3}, {10, 1}};
  for (int i = 0; i < 3; ++i) {
    const CPoint c = Centre(rings[i]), p = Pixel(want[i].x, want[i].y);
    EXPECT_NEAR(c.x, p.x, 1);
    EXPECT_NEAR(c.y, p.y, 1);
    EXPECT_EQ(rings[i]->pts[1].x - rings[i]->pts[0].x, 6);
  }
  // No wedge, no ring, no note without "Display all specified wedges".
  EXPECT_TRUE(Lines(rec, kWedge).empty());
  EXPECT_TRUE(rec.Texts("Specified RED grid points MAY define inadmissible slip surfaces.").empty());
}

TEST_F(ThreePartPictureTest, EachPointFansItsSidesByTheZetaWalk) {
  theApp.m_wedge3LineRightYs = 9.0;
  const RecordingSurface rec = PaintLines();
  const std::vector<const DrawOp*> wedge = Lines(rec, kWedge);
  ASSERT_EQ(wedge.size(), 7u);  // the base, three right sides, three left sides
  const CPoint right = Pixel(12, 9), left = Pixel(-2, -3);
  const double rightAngles[3] = {45, 37.5, 30}, leftDirections[3] = {135, 142.5, 150};
  for (int k = 0; k < 3; ++k) {
    const DrawOp* r = wedge[1 + k];
    EXPECT_EQ(r->pts[0], right);
    EXPECT_NEAR(std::atan2(-(r->pts[1].y - r->pts[0].y), r->pts[1].x - r->pts[0].x) * 180 / kPi, rightAngles[k], 1.0);
    const DrawOp* l = wedge[4 + k];
    EXPECT_EQ(l->pts[0], left);
    EXPECT_NEAR(std::atan2(-(l->pts[1].y - l->pts[0].y), l->pts[1].x - l->pts[0].x) * 180 / kPi, leftDirections[k],
                1.0);
  }
  EXPECT_TRUE(Rings(rec, kRed, 2).empty());

  // A step of 0 draws the first angle only.
  theApp.m_wedge3LineRightZetaStep = 0.0;
  EXPECT_EQ(Lines(PaintLines(), kWedge).size(), 5u);
}

TEST_F(ThreePartPictureTest, APointAboveItsSidesGroundIsRingedAndTheNoteShadowed) {
  // On the crest, exactly at the height of its sides' ground points: not RED.
  const RecordingSurface onGround = PaintLines();
  EXPECT_TRUE(Rings(onGround, kRed, 2).empty());
  EXPECT_TRUE(onGround.Texts("Specified RED grid points MAY define inadmissible slip surfaces.").empty());
  theApp.m_wedge3LineRightYs = 10.5;
  const RecordingSurface rec = PaintLines();
  const std::vector<const DrawOp*> red = Rings(rec, kRed, 2);
  ASSERT_EQ(red.size(), 3u);  // once for each of its sides
  EXPECT_EQ(Centre(red[0]), Pixel(12, 10.5));
  EXPECT_EQ(red[0]->pts[1].x - red[0]->pts[0].x, 10);
  EXPECT_EQ(red[0]->brush.m_color, RGB(255, 255, 255));  // no legend: a white fill
  const std::vector<const DrawOp*> note = rec.Texts("Specified RED grid points MAY define inadmissible slip surfaces.");
  ASSERT_EQ(note.size(), 3u);
  EXPECT_EQ(note[0]->textColor, RGB(0, 0, 0));
  EXPECT_EQ(note[1]->textColor, RGB(0, 0, 0));
  EXPECT_EQ(note[2]->textColor, kRed);
  EXPECT_EQ(note[0]->pts[0].x, note[1]->pts[0].x + 1);
  EXPECT_EQ(note[2]->pts[0].y, note[1]->pts[0].y + 1);
}

TEST_F(ThreePartPictureTest, WedgesCrossingTheExclusionZoneAreLeftOut) {
  // A square around the middle of the base, clear of every side.
  COmvikApp& a = theApp;
  a.m_exclusionZone3PUsed = 1;
  a.m_exclusionZone3PPointCount = 4;
  const double zx[4] = {4, 6, 6, 4}, zy[4] = {2, 2, 5, 5};
  for (int i = 0; i < 10; ++i) {
    a.m_exclusionZone3PX[i] = zx[i < 4 ? i : 0];
    a.m_exclusionZone3PY[i] = zy[i < 4 ? i : 0];
  }
  const RecordingSurface rec = PaintLines();
  const std::vector<const DrawOp*> wedge = Lines(rec, kWedge);
  ASSERT_EQ(wedge.size(), 6u);
  for (const DrawOp* op : wedge) EXPECT_TRUE(op->pts[0] == Pixel(12, 10) || op->pts[0] == Pixel(-2, -3));
  bool hatched = false;
  for (const DrawOp* op : rec.OfKind(DrawOp::POLYGON))
    hatched =
        hatched || (op->brush.m_hatch == HS_DIAGCROSS && op->brush.m_color == RGB(0, 0, 0) && op->pts.size() == 10);
  EXPECT_TRUE(hatched);
}

TEST_F(ThreePartPictureTest, AMeshMarksItsStartAndWithTwoCountsItsEnd) {
  COmvikApp& a = theApp;
  a.m_wedge3MeshLeftNx = 3, a.m_wedge3MeshLeftNy = 3;    // end marker, one inner line each way
  a.m_wedge3MeshRightNx = 1, a.m_wedge3MeshRightNy = 4;  // one column: no end marker
  RecordingSurface rec;
  headless::Expect("C3PartSimpleDomain_Mesh", [&](headless::Driver& d) {
    rec = d.Paint();
    d.Press(IDCANCEL);
  });
  C3PartSimpleDomain_Mesh dlg;
  dlg.DoModal();
  EXPECT_EQ(Rings(rec, kCyan).size(), 3u);
  // Outline of 4 lines per zone, inner lines: left 1 + 1, right 2 rows + 0 columns.
  int black = 0;
  for (const DrawOp* op : Lines(rec, RGB(0, 0, 0)))
    if (op->pen.m_width == 1) ++black;
  EXPECT_GE(black, 8 + 2 + 2);
}

TEST_F(ThreePartPictureTest, ReinforcementWidthFollowsTheNumberOfLayers) {
  domain_test::GeneralSlope(theApp);
  theApp.m_reinforcementColour[0] = RGB(1, 2, 3);
  theApp.m_reinforcementChoice = REINF_SINGLE_TYPE;  // no layers are drawn with none chosen
  for (int i = 0; i < 100; ++i) {
    theApp.m_reinfElevation[i] = 1.0;
    theApp.m_reinfLength[i] = 3.0;
    theApp.m_reinfTypeIndex[i] = 0;
  }
  for (const auto& [layers, width] : {std::pair{4, 3}, std::pair{5, 2}, std::pair{14, 2}, std::pair{15, 1}}) {
    theApp.m_numReinfLayers = layers;
    RecordingSurface rec;
    headless::Expect("C3PartComplexDomain_Mesh", [&](headless::Driver& d) {
      rec = d.Paint();
      d.Press(IDCANCEL);
    });
    C3PartComplexDomain_Mesh dlg;
    dlg.DoModal();
    const std::vector<const DrawOp*> lines = Lines(rec, RGB(1, 2, 3));
    ASSERT_EQ(lines.size(), static_cast<size_t>(layers));
    EXPECT_EQ(lines[0]->pen.m_width, width) << layers;
  }
}

}  // namespace
