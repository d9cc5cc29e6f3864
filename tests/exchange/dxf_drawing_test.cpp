// The exported drawings as a CAD program reads them back (Debian's python with ezdxf): the soil
// outlines of the simplified slope against the outline worked out here from its dimensions, the
// reinforcement, crack, water and critical surfaces, the general geometry's layers, crack and
// water lines, and the English drawing in feet.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "DxfTestSupport.h"
#include "ImportedSlope.h"

namespace {

using namespace dxf_test;

const double kRad = M_PI / 180.0;

using Pt = std::pair<double, double>;

void ExpectVertices(const Entity* e, const std::vector<Pt>& want, double factor = 1.0) {
  ASSERT_NE(e, nullptr);
  ASSERT_EQ(e->vertices.size(), want.size()) << e->layer;
  for (size_t k = 0; k < want.size(); ++k) {
    const double x = want[k].first * factor, y = want[k].second * factor;
    // Six significant digits in the file.
    EXPECT_NEAR(e->vertices[k].x, x, 6e-6 * std::fabs(x) + 1e-9) << e->layer << " vertex " << k;
    EXPECT_NEAR(e->vertices[k].y, y, 6e-6 * std::fabs(y) + 1e-9) << e->layer << " vertex " << k;
  }
}

// The layers the file declares (the reader adds its own "0" and "Defpoints").
size_t OwnLayers(const Drawing& d) {
  size_t n = 0;
  for (const auto& l : d.layers) n += l.first != "0" && l.first != "Defpoints";
  return n;
}

const Entity* Only(const Drawing& d, const std::string& layer) {
  const auto on = d.On(layer);
  EXPECT_EQ(on.size(), 1u) << layer;
  return on.empty() ? nullptr : on[0];
}

class SimplifiedDrawing : public ExportTest {
 protected:
  void SetUp() override {
    ExportTest::SetUp();
    theApp.m_geometryMode = GEOMETRY_SIMPLIFIED;
    theApp.m_slopeHeight = H;
    theApp.m_slopeAngle = 45;
    theApp.m_crestWidthA = A;
    theApp.m_crestWidthB = B;
    theApp.m_backslopeAngle = 20;
    theApp.m_toeSlopeAngle = 0;
    theApp.m_numReinfLayers = 0;
    theApp.m_hasLayersBelowToe = 0;
  }
  // The slope worked out from its dimensions: face run, backslope rise, right edge.
  double Run() const { return H / std::tan(theApp.m_slopeAngle * kRad); }
  double Top() const { return H + B * std::tan(theApp.m_backslopeAngle * kRad); }
  double XR() const { return Run() + A + B + 20; }
  void SetLayers(std::initializer_list<double> lengths) {
    int k = 0;
    for (double l : lengths) {
      theApp.m_reinfLength[k] = l;
      theApp.m_reinfElevation[k] = 0.5 + k;
      theApp.m_reinfFrontXSimple[k] = (0.5 + k) / std::tan(theApp.m_slopeAngle * kRad);
      ++k;
    }
    theApp.m_numReinfLayers = k;
  }
  static constexpr double H = 6, A = 2, B = 4;
};

TEST_F(SimplifiedDrawing, SoilOutlinesFollowTheSlopeForEveryToeSlope) {
  // The toe line leaves the drawing at its left edge or, once steeper than 45 degrees, at its
  // bottom line 10 m below the toe.
  const struct {
    double tau;
    Pt T;
  } cases[] = {{0, {-10, 0}}, {30, {-10, -10 * std::tan(30 * kRad)}}, {60, {-10 / std::tan(60 * kRad), -10}}};
  for (const auto& c : cases) {
    theApp.m_toeSlopeAngle = c.tau;
    const Drawing d = ReadBack(Export("soil.dxf", SOIL));
    ASSERT_TRUE(d.read);
    EXPECT_EQ(d.auditErrors, 0);
    EXPECT_EQ(OwnLayers(d), 13u);
    EXPECT_EQ(d.blocks, std::vector<std::string>{"NORTH"});
    const double run = Run(), top = Top(), xr = XR();
    ExpectVertices(Only(d, "POLY1"), {{0, 0}, {run, H}, {run + A, H}, {run + A + B, top}, {xr, top}, {xr, -10}, {-10, -10}, c.T, {0, 0}});
    ExpectVertices(Only(d, "POLY3"), {{0, 0}, {xr, 0}, {xr, -10}, {-10, -10}, c.T, {0, 0}});
    // No reinforcement: the outline behind the reinforced zone runs along the whole section.
    ExpectVertices(Only(d, "POLY2"), {{0, 0}, {run, H}, {run + A, H}, {run + A + B, top}, {xr, top}, {xr, -10}, {-10, -10}, c.T, {0, 0}});
    for (const Entity& e : d.entities) {
      EXPECT_EQ(e.startWidth, 10.0);
      for (const Vertex& v : e.vertices) EXPECT_EQ(v.startWidth, 0.1);
    }
  }
}

TEST_F(SimplifiedDrawing, ReinforcedZoneEndsWhereItsRearBoundaryMeetsTheGround) {
  const double run = Run(), top = Top(), tanI = std::tan(45 * kRad), tanB = std::tan(20 * kRad);
  // The rear boundary y = (x - Lmax) tan i meets the backslope y = H + (x - run - A) tan b at:
  auto onBackslope = [&](double L) {
    const double x = (H - (run + A) * tanB + L * tanI) / (tanI - tanB);
    return Pt{x, (x - L) * tanI};
  };
  const struct {
    double Lmax;
    std::vector<Pt> ground;
  } cases[] = {
      {1.5, {{run + 1.5, H}, {run + A, H}, {run + A + B, top}}},  // on the crest
      {3.0, {onBackslope(3.0), {run + A + B, top}}},              // on the backslope
      {12.0, {{12.0 + top / tanI, top}}},                         // beyond it, at the level of the top
  };
  for (const auto& c : cases) {
    SetLayers({c.Lmax / 2, c.Lmax, 1.0});
    const Drawing d = ReadBack(Export("zone.dxf", SOIL | REINFORCEMENT));
    std::vector<Pt> want{{0, 0}, {c.Lmax, 0}};
    want.insert(want.end(), c.ground.begin(), c.ground.end());
    want.insert(want.end(), {{XR(), top}, {XR(), -10}, {-10, -10}, {-10, 0}, {0, 0}});
    ExpectVertices(Only(d, "POLY2"), want);
    const auto lines = d.On("LINES");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NEAR(lines[1]->vertices[1].x - lines[1]->vertices[0].x, c.Lmax, 1e-4);
  }
}

TEST_F(SimplifiedDrawing, LayersBelowTheToeAreDrawnWithTheLayout) {
  SetLayers({5, 5, 5, 4, 4});
  theApp.m_numReinfLayers = 3;  // above the toe; two more below it
  theApp.m_reinfElevation[3] = -0.5;
  theApp.m_reinfElevation[4] = -1.0;
  theApp.m_numBelowToeLayers = 2;
  theApp.m_hasLayersBelowToe = 1;
  const Drawing d = ReadBack(Export("below.dxf", REINFORCEMENT));
  const auto lines = d.On("LINES");
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_NEAR(lines[4]->vertices[0].y, -1.0, 1e-9);
  // A stored length above 99999 is drawn with no length.
  theApp.m_reinfLength[1] = 1e6;
  const Drawing unset = ReadBack(Export("unset.dxf", REINFORCEMENT));
  EXPECT_EQ(unset.On("LINES")[1]->vertices[0].x, unset.On("LINES")[1]->vertices[1].x);
}

TEST_F(SimplifiedDrawing, CrackLineByWhereTheCrackStarts) {
  theApp.m_crackDepth = 1.5;
  const double run = Run(), top = Top(), xr = XR(), d = 1.5, r = 1.0 * std::tan(20 * kRad);
  const struct {
    double X;
    std::vector<Pt> line;
  } cases[] = {
      {run + 1, {{run, H}, {run + 1, H}, {run + 1, H - d}, {run + A, H - d}, {run + A + B, top - d}, {xr, top - d}}},
      {run + A + 1, {{run, H}, {run + A, H}, {run + A + 1, H + r}, {run + A + 1, H + r - d}, {run + A + B, top - d}, {xr, top - d}}},
      {run + A + B + 5, {{run, H}, {run + A, H}, {run + A + B, top}, {run + A + B + 5, top}, {run + A + B + 5, top - d}, {xr, top - d}}},
      {xr + 5, {{run, H}, {run + A, H}, {run + A + B, top}, {xr, top}}},
      // In front of the crest edge: no crack line, the lowered ground from the end of the backslope.
      {run - 1, {{run, H}, {run + A, H}, {run + A + B, top - d}, {xr, top - d}}},
  };
  for (const auto& c : cases) {
    theApp.m_crackMinDistance = c.X;
    ExpectVertices(Only(ReadBack(Export("crack.dxf", CRACK)), "POLY_C"), c.line);
  }
}

TEST_F(SimplifiedDrawing, PhreaticLineRunsFromEdgeToEdgeEachPointOnce) {
  // Three points, the slots after them repeating the last.
  const double xs[3] = {-5, 3, 12}, ys[3] = {-1, 2, 4};
  for (int k = 0; k < 10; ++k) {
    theApp.m_simplePhreaticX[k] = xs[std::min(k, 2)];
    theApp.m_simplePhreaticY[k] = ys[std::min(k, 2)];
  }
  const std::vector<Pt> want{{-10, -1}, {-5, -1}, {3, 2}, {12, 4}, {XR(), 4}};
  ExpectVertices(Only(ReadBack(Export("water.dxf", WATER)), "POLY_W"), want);
}

TEST_F(SimplifiedDrawing, PhreaticPointsBeyondTheSectionEndStopAtIt) {
  // The last of three points lies 10 m past the right edge: the line ends where it meets the
  // edge, once.
  const double xr = XR(), xs[3] = {0, xr - 10, xr + 10}, ys[3] = {1, 2, 6};
  for (int k = 0; k < 10; ++k) {
    theApp.m_simplePhreaticX[k] = xs[std::min(k, 2)];
    theApp.m_simplePhreaticY[k] = ys[std::min(k, 2)];
  }
  const std::vector<Pt> want{{-10, 1}, {0, 1}, {xr - 10, 2}, {xr, 4}};
  ExpectVertices(Only(ReadBack(Export("beyond.dxf", WATER)), "POLY_W"), want);
}

class CriticalSurfaces : public SimplifiedDrawing {
 protected:
  void SetUp() override {
    SimplifiedDrawing::SetUp();
    theApp.m_numStartPoints = 3;
    for (int e = 0; e < 3; ++e) theApp.m_rotEntryFs[e] = FS_NO_RESULT;
    // Entry 1 holds the lowest circle: centre (5, 12), radius 13, from -20 to 60 degrees.
    theApp.m_rotEntryFs[1] = 1.3;
    theApp.m_rotEntryFs[2] = 1.3;  // a tie: the earlier entry point wins
    theApp.m_rotEntryXc[1] = 5;
    theApp.m_rotEntryYc[1] = 12;
    theApp.m_rotEntryRadius[1] = 13;
    theApp.m_rotEntryXDown[1] = 5 + 13 * std::sin(-20 * kRad);
    theApp.m_rotEntryYDown[1] = 12 - 13 * std::cos(-20 * kRad);
    theApp.m_rotEntryXUp[1] = 5 + 13 * std::sin(60 * kRad);
    theApp.m_rotEntryYUp[1] = 12 - 13 * std::cos(60 * kRad);
    theApp.m_rotEntryXc[2] = 99;
    for (int k = 0; k <= 100; ++k) theApp.m_dsLayerFs[k] = FS_NOT_ANALYSED;
    SetLayers({5, 5, 5});
    theApp.m_dsLayerFs[100] = 1.6;
    theApp.m_dsLayerFs[1] = 1.6;  // a tie with the foundation: the foundation wins
    theApp.m_dsLayerFs[2] = 1.4;
    const double wa[3][3] = {{-1, 0, 2}, {2.5, 4, 1}, {9, 9, 9}};
    theApp.m_dsLayerXa[2] = wa[0][0], theApp.m_dsLayerYa[2] = wa[0][1];
    theApp.m_dsLayerXb[2] = wa[0][2], theApp.m_dsLayerYb[2] = wa[1][0];
    theApp.m_dsLayerXc[2] = wa[1][1], theApp.m_dsLayerYc[2] = wa[1][2];
    for (int j = 0; j < 4; ++j) {
      theApp.m_wedge3CriticalX[j] = j;
      theApp.m_wedge3CriticalY[j] = 10 * j;
    }
  }
};

TEST_F(CriticalSurfaces, CircleWedgesAndTheirLayers) {
  const std::string path = Export("critical.dxf", CIRCLE | WEDGE2 | WEDGE3);
  const Drawing d = ReadBack(path);
  EXPECT_EQ(d.auditErrors, 0);
  const Entity* circle = Only(d, "POLY_GL");
  ASSERT_NE(circle, nullptr);
  // The lower end once, 99 steps of a hundredth of the arc, and the upper end.
  ASSERT_EQ(circle->vertices.size(), 101u);
  for (const Vertex& v : circle->vertices) EXPECT_NEAR(std::hypot(v.x - 5, v.y - 12), 13.0, 1e-5 * 13);
  EXPECT_NE(circle->vertices[0].x, circle->vertices[1].x);
  EXPECT_NEAR(circle->vertices[100].x, theApp.m_rotEntryXUp[1], 1e-4);
  EXPECT_NEAR(circle->vertices[100].y, theApp.m_rotEntryYUp[1], 1e-4);
  // The arc runs from the lower end upwards: its middle lies at 20 degrees.
  EXPECT_NEAR(circle->vertices[50].x, 5 + 13 * std::sin(20 * kRad), 1e-4);

  const auto wedges = d.On("POLY_DS");
  ASSERT_EQ(wedges.size(), 2u);
  ExpectVertices(wedges[0], {{-1, 0}, {2, 2.5}, {4, 1}});
  for (const Vertex& v : wedges[0]->vertices) EXPECT_EQ(v.layer, "POLY_DS");
  ExpectVertices(wedges[1], {{3, 30}, {0, 0}, {1, 10}, {2, 20}});
  // The three-part wedge's vertices carry a layer of their own in the file (the reader puts them
  // on their polyline's layer).
  const std::string text = ReadBytes(path);
  size_t own = 0;
  for (size_t at = text.find("VERTEX\r\n8\r\nPOLY_3P\r\n"); at != std::string::npos; at = text.find("VERTEX\r\n8\r\nPOLY_3P\r\n", at + 1)) ++own;
  EXPECT_EQ(own, 4u);
}

TEST_F(CriticalSurfaces, NoSurfaceForMinimaOfAMillionOrMore) {
  for (int e = 0; e < 3; ++e) theApp.m_rotEntryFs[e] = FS_NO_RESULT;
  theApp.m_dsLayerFs[100] = theApp.m_dsLayerFs[1] = theApp.m_dsLayerFs[2] = FS_NO_RESULT;
  const Drawing d = ReadBack(Export("none.dxf", CIRCLE | WEDGE2));
  EXPECT_TRUE(d.On("POLY_GL").empty());
  EXPECT_TRUE(d.On("POLY_DS").empty());
  // Ties keep the foundation interface.
  theApp.m_dsLayerFs[100] = theApp.m_dsLayerFs[0] = 1.2;
  theApp.m_dsLayerXa[100] = 7;
  EXPECT_NEAR(Only(ReadBack(Export("tie.dxf", WEDGE2)), "POLY_DS")->vertices[0].x, 7, 1e-9);
}

TEST_F(CriticalSurfaces, EnglishDrawingIsInFeetWithItsFrameUnchanged) {
  theApp.m_toeSlopeAngle = 30;
  theApp.m_crackMinDistance = Run() + 1;
  theApp.m_crackDepth = 1;
  const Drawing si = ReadBack(Export("si.dxf"));
  theApp.m_unitSystem = UNITS_ENGLISH;
  const std::string path = Export("ft.dxf");
  const Drawing ft = ReadBack(path);
  ASSERT_EQ(si.entities.size(), ft.entities.size());
  for (size_t e = 0; e < si.entities.size(); ++e) {
    ASSERT_EQ(si.entities[e].vertices.size(), ft.entities[e].vertices.size());
    EXPECT_EQ(si.entities[e].startWidth, ft.entities[e].startWidth);
    for (size_t k = 0; k < si.entities[e].vertices.size(); ++k) {
      const Vertex &a = si.entities[e].vertices[k], &b = ft.entities[e].vertices[k];
      EXPECT_NEAR(b.x, a.x * 3.28084, 1.2e-5 * std::fabs(b.x) + 1e-9);
      EXPECT_NEAR(b.y, a.y * 3.28084, 1.2e-5 * std::fabs(b.y) + 1e-9);
      EXPECT_EQ(b.startWidth, a.startWidth);
    }
  }
  // The crest edge (6, 6) is written as 19.685 feet; the block is not scaled; the extents are
  // the drawing's own, in its units.
  const std::string text = ReadBytes(path);
  EXPECT_NE(text.find("10\r\n19.685\r\n20\r\n19.685\r\n"), std::string::npos);
  EXPECT_NE(text.find("11\r\n0\r\n21\r\n5\r\n"), std::string::npos);
  ASSERT_TRUE(si.hasExtents && ft.hasExtents);
  for (int k = 0; k < 2; ++k) {
    EXPECT_NEAR(ft.extMin[k], si.extMin[k] * 3.28084, 1e-4 * std::fabs(ft.extMin[k]) + 1e-9);
    EXPECT_NEAR(ft.extMax[k], si.extMax[k] * 3.28084, 1e-4 * std::fabs(ft.extMax[k]) + 1e-9);
  }
}

// A general geometry of three layers over four grid points; the toe is grid point 1 at (100, 50).
class GeneralDrawing : public ExportTest {
 protected:
  void SetUp() override {
    ExportTest::SetUp();
    theApp.m_geometryMode = GEOMETRY_GENERAL;
    theApp.m_gridPointCount = 4;
    theApp.m_toeGridIndex = 1;
    theApp.m_numProfileLayers = 3;
    const double x[4] = {90, 100, 110, 130}, y[3][4] = {{50, 50, 60, 62}, {45, 45, 48, 49}, {40, 40, 40, 41}};
    for (int i = 0; i < 4; ++i) {
      theApp.m_gridX[i] = x[i];
      for (int j = 0; j < 3; ++j) theApp.m_gridY[j][i] = y[j][i];
      theApp.m_layerBoundaryX[0][i] = x[i];
      theApp.m_layerBoundaryY[0][i] = y[0][i];
    }
    theApp.m_layerPointCount[0] = 4;
  }
  // Grid point i of boundary j relative to the toe.
  static Pt P(int j, int i) {
    const double x[4] = {-10, 0, 10, 30}, y[3][4] = {{0, 0, 10, 12}, {-5, -5, -2, -1}, {-10, -10, -10, -9}};
    return {x[i], y[j][i]};
  }
};

TEST_F(GeneralDrawing, EachLayerIsClosedDownToTheCommonBottom) {
  const Drawing d = ReadBack(Export("layers.dxf", SOIL));
  EXPECT_EQ(d.auditErrors, 0);
  EXPECT_EQ(OwnLayers(d), 54u);
  // Within the section, here the whole grid: along the boundary, down its right end, back along
  // the bottom and up its left end.
  const double xL = -10, xR = 30, yB = -10;
  for (int j = 0; j < 3; ++j) {
    std::vector<Pt> want;
    for (int i = 0; i < 4; ++i) want.push_back(P(j, i));
    want.insert(want.end(), {{xR, yB}, {xL, yB}});
    // The deepest boundary starts on the bottom: its outline closes at that corner, once.
    if (P(j, 0) != Pt{xL, yB}) want.push_back(P(j, 0));
    ExpectVertices(Only(d, "POLY" + std::to_string(j + 1)), want);
  }
  // A boundary reaching below the bottom takes it 10 m below its deepest point.
  theApp.m_gridY[2][3] = 30;  // 20 m below the toe
  const Drawing deeper = ReadBack(Export("deeper.dxf", SOIL));
  EXPECT_NEAR(Only(deeper, "POLY1")->vertices[4].y, -30, 1e-9);
}

TEST_F(GeneralDrawing, CrackLineFromTheToe) {
  theApp.m_crackDepth = 2;
  const struct {
    double d;
    std::vector<Pt> line;
  } cases[] = {
      // Between grid points 2 and 3: the crack top interpolated on the ground.
      {20, {{0, 0}, {10, 10}, {20, 11}, {20, 9}, {30, 10}}},
      // On grid point 2: its ground elevation.
      {10, {{0, 0}, {10, 10}, {10, 8}, {30, 10}}},
      // Beyond the section's end: the ground unlowered to it, then down by the crack's depth there.
      {40, {{0, 0}, {10, 10}, {30, 12}, {30, 10}}},
  };
  for (const auto& c : cases) {
    theApp.m_crackMinDistance = c.d;
    ExpectVertices(Only(ReadBack(Export("crack.dxf", CRACK)), "POLY_C"), c.line);
  }
  // A crack in front of the first grid point (the toe there) drops at the section's start.
  theApp.m_toeGridIndex = 0;
  theApp.m_crackMinDistance = -3;
  ExpectVertices(Only(ReadBack(Export("first.dxf", CRACK)), "POLY_C"), {{0, 0}, {0, -2}, {10, -2}, {20, 8}, {40, 10}});
}

TEST_F(GeneralDrawing, WaterLinesOnTheirOwnLayers) {
  theApp.m_waterOption = WATER_PIEZOMETRIC;
  theApp.m_numPiezoLines = 3;
  for (int p = 0; p < 3; ++p)
    for (int i = 0; i < 4; ++i) theApp.m_piezoLineY[p][i] = 45 + p + i;
  const Drawing d = ReadBack(Export("piezo.dxf", WATER));
  for (int p = 0; p < 3; ++p) {
    std::vector<Pt> want;
    for (int i = 0; i < 4; ++i) want.push_back({P(0, i).first, -5.0 + p + i});
    ExpectVertices(Only(d, "POLY_W0" + std::to_string(p + 1)), want);
  }
  theApp.m_waterOption = WATER_PHREATIC;
  for (int i = 0; i < 4; ++i) theApp.m_gridPhreaticY[i] = 48;
  EXPECT_EQ(Only(ReadBack(Export("phreatic.dxf", WATER)), "POLY_W01")->vertices.size(), 4u);
  theApp.m_waterOption = WATER_NONE;
  EXPECT_TRUE(ReadBack(Export("none.dxf", WATER)).entities.empty());
}

// The header's extents are those of the drawing, so that a CAD program's "zoom extents" shows it:
// the lowest and highest coordinates of every line and vertex written.
TEST_F(GeneralDrawing, TheHeaderGivesTheDrawingsOwnExtents) {
  for (const bool english : {false, true}) {
    theApp.m_unitSystem = english ? UNITS_ENGLISH : UNITS_SI;
    const Drawing d = ReadBack(Export(english ? "extents_ft.dxf" : "extents_m.dxf", SOIL));
    ASSERT_TRUE(d.read);
    ASSERT_TRUE(d.hasExtents);
    double lo[2] = {1e300, 1e300}, hi[2] = {-1e300, -1e300};
    for (const Entity& e : d.entities)
      for (const Vertex& v : e.vertices) {
        lo[0] = std::min(lo[0], v.x), lo[1] = std::min(lo[1], v.y);
        hi[0] = std::max(hi[0], v.x), hi[1] = std::max(hi[1], v.y);
      }
    for (int k = 0; k < 2; ++k) {
      EXPECT_NEAR(d.extMin[k], lo[k], 1e-5 * std::fabs(lo[k]) + 1e-9) << english;
      EXPECT_NEAR(d.extMax[k], hi[k], 1e-5 * std::fabs(hi[k]) + 1e-9) << english;
    }
    // The drawing spans its section, relative to the toe: nothing like the fixed window of old.
    const double f = english ? 3.28084 : 1.0;
    EXPECT_NEAR(d.extMin[0], -10.0 * f, 1e-4 * f);
    EXPECT_NEAR(d.extMax[0], 30.0 * f, 1e-4 * f);
  }
}


// The sibling program's slope imported in English units with its toe at (50, 20) m, its last water
// point moved past the ground's end: the drawing stays within the ground's own ends, whatever the
// water or the grid reach, and no polyline gives a vertex twice in a row.
class ImportedSection : public ExportTest {
 protected:
  void SetUp() override {
    ExportTest::SetUp();
    imported_slope::Import(50, 20);
    theApp.m_unitSystem = UNITS_ENGLISH;
    ASSERT_EQ(theApp.m_geometryMode, GEOMETRY_GENERAL);
  }
};

TEST_F(ImportedSection, EveryPolylineStaysWithinTheGroundsEnds) {
  // The ground of the file, relative to the toe: -20 m to 30 m.
  const int n = theApp.m_layerPointCount[0];
  ASSERT_GT(n, 1);
  const double toe = theApp.m_layerBoundaryX[0][theApp.m_toePointIndex];
  const double left = (theApp.m_layerBoundaryX[0][0] - toe) * 3.28084;
  const double right = (theApp.m_layerBoundaryX[0][n - 1] - toe) * 3.28084;
  EXPECT_NEAR(left, -65.6168, 1e-3);
  EXPECT_NEAR(right, 98.4252, 1e-3);
  theApp.m_hasTensionCrack = 1;
  theApp.m_crackDepth = 1;
  // The last water point on the ground's end, 11 m past it, and (a crack too) 41 m past it.
  const struct {
    double waterX, crack;
  } cases[] = {{80, 5}, {91.44, 25}, {120, 60}};
  for (const auto& c : cases) {
    imported_slope::MoveLastWaterPoint(c.waterX, 23);
    theApp.m_crackMinDistance = c.crack;
    ASSERT_GT(theApp.m_gridX[theApp.m_gridPointCount - 1], theApp.m_layerBoundaryX[0][n - 1] - 1e-9);
    const Drawing d = ReadBack(Export("section.dxf", SOIL | CRACK | WATER));
    ASSERT_TRUE(d.read);
    EXPECT_EQ(d.auditErrors, 0);
    int polylines = 0;
    for (const Entity& e : d.entities) {
      if (e.type != "POLYLINE") continue;
      ++polylines;
      ASSERT_GE(e.vertices.size(), 2u) << e.layer;
      for (size_t k = 0; k < e.vertices.size(); ++k) {
        const Vertex& v = e.vertices[k];
        EXPECT_GE(v.x, left - 1e-3) << e.layer << " vertex " << k << " at water X " << c.waterX;
        EXPECT_LE(v.x, right + 1e-3) << e.layer << " vertex " << k << " at water X " << c.waterX;
        if (k > 0) {
          const Vertex& u = e.vertices[k - 1];
          EXPECT_FALSE(u.x == v.x && u.y == v.y) << e.layer << " repeats vertex " << k << " at water X " << c.waterX;
        }
      }
    }
    // Three soils, the crack and the water.
    EXPECT_EQ(polylines, 5);
    // The soils reach both ends of the ground; the water runs to its end and stops there.
    for (const char* soil : {"POLY1", "POLY2", "POLY3"}) {
      const Entity* e = Only(d, soil);
      ASSERT_NE(e, nullptr);
      double lo = 1e300, hi = -1e300;
      for (const Vertex& v : e->vertices) lo = std::min(lo, v.x), hi = std::max(hi, v.x);
      EXPECT_NEAR(lo, left, 1e-3) << soil;
      EXPECT_NEAR(hi, right, 1e-3) << soil;
    }
    const Entity* water = Only(d, "POLY_W01");
    ASSERT_NE(water, nullptr);
    EXPECT_NEAR(water->vertices.front().x, left, 1e-3);
    EXPECT_NEAR(water->vertices.back().x, right, 1e-3);
  }
}

}  // namespace
