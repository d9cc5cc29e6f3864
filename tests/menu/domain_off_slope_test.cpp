// Every trial point lies on the ground. The ground of the general and tiered geometries ends at
// its own first and last points, though the common grid reaches further where the water line
// does; the simplified slope goes on level both ways, and only its reinforcement bounds the
// two-part trial points. A stored domain that reaches past an end of the ground is refused by the
// domain dialogs' OK and by RUN with a message that names DEFAULT, and DEFAULT stays on the ground.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/CommonGrid.h"
#include "app/GroundEnds.h"
#include "app/SearchDomainFit.h"
#include "menu/MainMenuSupport.h"
#include "menu/PreRunChecks.h"
#include "results/ReRunGlobal.h"
#include "search/3PartComplexDomain_Lines.h"
#include "search/3PartComplexDomain_Mesh.h"
#include "search/DirectslideComplexDomain.h"
#include "search/GlobalComplexDomUpDown.h"
#include "search/GlobalComplexDomain.h"
#include "search/RerunDirectSlideComplex.h"

namespace {

using namespace main_menu_test;

// Places the searched range of one analysis at from..to metres from the toe: the start points of
// the circles, the interface at toe elevation of the two-part wedges (the layers' own ranges
// inside the reinforcement), the active zone of the three-part wedges; with `front`, the range
// in front of the slope instead: the exit points of the circles, the passive zone of the wedges.
using Place = std::function<void(COmvikApp&, double from, double to, bool front)>;

void PlaceRotational(COmvikApp& a, double from, double to, bool front) {
  a.m_circleExitMode = EXIT_RANGE_X;
  a.m_circleExitFrom = front ? from : -1.0;
  a.m_circleExitTo = front ? to : -0.001;
  a.m_circleStartFrom = front ? 2.0 : from;
  a.m_circleStartTo = front ? 6.0 : to;
}
void PlaceTopDown(COmvikApp& a, double from, double to, bool) {
  a.m_topDownStartMode = START_RANGE_X1_X2;
  a.m_circleStartFrom = from;
  a.m_circleStartTo = to;
}
void PlaceTwoPart(COmvikApp& a, double from, double to, bool) {
  const bool simplified = a.m_geometryMode == GEOMETRY_SIMPLIFIED;
  double* x1 = simplified ? a.m_dsTrialX1 : a.m_dsTrialX1General;
  double* x2 = simplified ? a.m_dsTrialX2 : a.m_dsTrialX2General;
  for (int i = 0; i < a.m_numReinfLayers; ++i) {
    const double frontEnd = simplified ? a.m_reinfFrontXSimple[i] : a.m_reinfFrontX[i];
    x1[i] = frontEnd + 0.5;
    x2[i] = frontEnd + a.m_reinfLength[i] - 0.5;
  }
  x1[FOUNDATION_INTERFACE] = from;
  x2[FOUNDATION_INTERFACE] = to;
}
template <int Kind>
void PlaceThreePart(COmvikApp& a, double from, double to, bool front) {
  a.m_wedge3DomainKind = Kind;
  const bool mesh = Kind == WEDGE3_DOMAIN_MESH;
  (mesh ? a.m_wedge3MeshLeftXs : a.m_wedge3LineLeftXs) = front ? from : -1.0;
  (mesh ? a.m_wedge3MeshLeftXe : a.m_wedge3LineLeftXe) = front ? to : 0.0;
  (mesh ? a.m_wedge3MeshRightXs : a.m_wedge3LineRightXs) = front ? 2.0 : from;
  (mesh ? a.m_wedge3MeshRightXe : a.m_wedge3LineRightXe) = front ? 6.0 : to;
}

// The same ranges given as clusters of abscissas (limits absolute in the general geometry): exit
// cluster 3 of the circles in front of the slope, entry cluster 5 of the Top-Down circles.
double ToeX(const COmvikApp& a) { return a.m_geometryMode == GEOMETRY_SIMPLIFIED ? 0.0 : a.m_gridX[a.m_toeGridIndex]; }
void PlaceExitClusters(COmvikApp& a, double from, double to, bool front) {
  PlaceRotational(a, from, to, front);
  a.m_circleExitMode = EXIT_OTHER_POINTS;
  for (int k = 0; k < 5; ++k) a.m_exitClusterUsed[k] = k == 2;
  a.m_exitClusterLimit[2] = ToeX(a) + (front ? from : -8.0);
  a.m_exitClusterLimit[3] = ToeX(a) + (front ? to : -1.0);
}
void PlaceEntryClusters(COmvikApp& a, double from, double to, bool) {
  a.m_topDownStartMode = START_OTHER_POINTS;
  for (int k = 0; k < 5; ++k) a.m_entryClusterUsed[k] = k == 4;
  a.m_entryClusterLimit[8] = ToeX(a) + from;
  a.m_entryClusterLimit[9] = ToeX(a) + to;
}

struct Analysis {
  const char* name;
  SearchedDomain domain;
  Place place;
  int topDown = 0;
  bool hasFrontRange = false;
};
const Analysis kAnalyses[] = {
    {"rotational", SearchedDomain::Rotational, PlaceRotational, 0, true},
    {"Top-Down", SearchedDomain::Rotational, PlaceTopDown, 1, false},
    {"two-part", SearchedDomain::TwoPart, PlaceTwoPart, 0, false},
    {"three-part mesh", SearchedDomain::ThreePart, PlaceThreePart<WEDGE3_DOMAIN_MESH>, 0, true},
    {"three-part lines", SearchedDomain::ThreePart, PlaceThreePart<WEDGE3_DOMAIN_LINES>, 0, true},
    {"rotational, exit clusters", SearchedDomain::Rotational, PlaceExitClusters, 0, true},
    {"Top-Down, entry clusters", SearchedDomain::Rotational, PlaceEntryClusters, 1, false},
};

void ComputeLayout() { StoreFinalReinforcementLayout(theApp, ComputeFinalReinforcementLayout(theApp)); }

// The ground's own points: level at 0 from x = 0 to the toe at x = 10, rising to 10 m at x = 20,
// level to its last point at x = 30; the second boundary level at -5 m over the same abscissas.
// The water line runs from x = -5 to x = 45, so the common grid reaches from 15 m in front of the
// toe to 35 m behind it, past both ends of the ground. Four layers, 5 m long. The short ground
// rises only to 5 m at x = 15 and ends at x = 17, with two layers.
void MakeGroundWithWaterBeyond(int mode, bool shortGround = false) {
  COmvikApp& a = theApp;
  MakeGeneralProject(shortGround ? 2 : 4);
  a.m_geometryMode = mode;
  const double groundEnd = shortGround ? 17.0 : 30.0;
  const double x[4] = {0, 10, shortGround ? 15.0 : 20.0, groundEnd};
  const double y[4] = {0, 0, shortGround ? 5.0 : 10.0, shortGround ? 5.0 : 10.0};
  a.m_layerPointCount[0] = 4;
  a.m_layerPointCount[1] = 2;
  for (int i = 0; i < 4; ++i) {
    a.m_layerBoundaryX[0][i] = x[i];
    a.m_layerBoundaryY[0][i] = y[i];
  }
  a.m_layerBoundaryX[1][0] = 0.0;
  a.m_layerBoundaryX[1][1] = groundEnd;
  a.m_layerBoundaryY[1][0] = a.m_layerBoundaryY[1][1] = -5.0;
  a.m_toePointIndex = 1;
  a.m_phreaticPointCount = 2;
  a.m_phreaticX[0] = -5.0;
  a.m_phreaticX[1] = 45.0;
  a.m_phreaticY[0] = -1.0;
  a.m_phreaticY[1] = 8.0;
  a.m_phreaticDefined = 1;
  a.m_waterOption = WATER_PHREATIC;
  ASSERT_GT(BuildCommonGrid(a, CommonGridRule{2, false, true}), 0);
  a.m_layerGeometryDefined = 1;
  ASSERT_DOUBLE_EQ(a.m_gridX[a.m_toeGridIndex], 10.0);
  ASSERT_DOUBLE_EQ(a.m_gridX[a.m_gridPointCount - 1], 45.0);
  ComputeLayout();
}

class DomainOffSlope : public ProjectFixture {};

TEST_F(DomainOffSlope, TheGroundEndsAtItsOwnLastPointNotWhereTheWaterTakesTheGrid) {
  MakeGroundWithWaterBeyond(GEOMETRY_GENERAL);
  const GroundEnds ends = GroundSurfaceEnds(theApp);
  EXPECT_TRUE(ends.bounded);
  EXPECT_DOUBLE_EQ(ends.first, 0.0);
  EXPECT_DOUBLE_EQ(ends.last, 30.0);
  // A grid not built from the boundaries (a new project's) is its own ground.
  theApp.ResetProjectData();
  MakeGeneralProject();
  EXPECT_DOUBLE_EQ(GroundSurfaceEnds(theApp).first, 0.0);
  EXPECT_DOUBLE_EQ(GroundSurfaceEnds(theApp).last, 40.0);
  theApp.m_geometryMode = GEOMETRY_SIMPLIFIED;
  EXPECT_FALSE(GroundSurfaceEnds(theApp).bounded);
}

TEST_F(DomainOffSlope, EveryDomainThatReachesPastAnEndOfTheGroundIsRefused) {
  // From the toe the ground reaches from -10 to 20 m and the grid from -15 to 35 m.
  struct Range {
    const char* name;
    double from, to;
    bool front;
    bool offGeneralGround;
  };
  const Range ranges[] = {
      {"wholly on the ground", 2.0, 6.0, false, false},
      {"partly past the end", 18.0, 23.0, false, true},
      {"wholly past the end, within the water", 22.0, 27.0, false, true},
      {"in front, on the ground", -8.0, -1.0, true, false},
      {"partly in front of the first point", -12.0, -8.0, true, true},
      {"wholly in front, within the water", -14.0, -11.0, true, true},
  };
  struct Geometry {
    const char* name;
    int mode;
  };
  for (const Geometry g : {Geometry{"general", GEOMETRY_GENERAL}, Geometry{"tiered", GEOMETRY_TIERED},
                           Geometry{"simplified", GEOMETRY_SIMPLIFIED}}) {
    for (const Analysis& an : kAnalyses) {
      for (const Range& r : ranges) {
        if (r.front && !an.hasFrontRange) continue;
        SCOPED_TRACE(std::string(g.name) + ", " + an.name + ", " + r.name);
        theApp.ResetProjectData();
        if (g.mode == GEOMETRY_SIMPLIFIED) {
          MakeSimplifiedProject();
          ComputeLayout();
        } else {
          MakeGroundWithWaterBeyond(g.mode);
        }
        ASSERT_GT(theApp.m_numReinfLayers, 0);
        theApp.m_topDownMode = an.topDown;
        an.place(theApp, r.from, r.to, r.front);
        // The simplified ground goes on level; its two-part wedges end within the reinforcement.
        const bool simplified = g.mode == GEOMETRY_SIMPLIFIED;
        const bool refused = simplified ? an.domain == SearchedDomain::TwoPart && r.to > 7.0 : r.offGeneralGround;
        const DomainMiss miss = StoredDomainMiss(theApp, an.domain);
        ASSERT_EQ(static_cast<bool>(miss), refused);
        if (miss) {
          EXPECT_NE(miss->Find("DEFAULT"), -1) << miss->Utf8();
        }
      }
    }
  }
}

TEST_F(DomainOffSlope, RunRefusesAStoredDomainOffTheGroundWithAMessageNamingDefault) {
  struct Panel {
    const Analysis& analysis;
    int domainButton, runButton;
    const char* run;
  };
  const Panel panels[] = {
      {kAnalyses[0], kRotDomain, kRotRun, "CRunGlobal"},
      {kAnalyses[1], kTdDomain, kTdRun, "CRunGlobalUpDown"},
      {kAnalyses[2], kTransDomain, kTransRun, "CRunDirectslid -1"},
      {kAnalyses[3], kMesh, k3pRun, "CRunDirectslid -1"},
      {kAnalyses[4], kLines, k3pRun, "CRunDirectslid -1"},
  };
  for (const Panel& p : panels) {
    SCOPED_TRACE(p.analysis.name);
    theApp.ResetProjectData();
    MakeGroundWithWaterBeyond(GEOMETRY_GENERAL);
    FakeAnalysisDialogs fakes;
    fakes.Install();
    OpenMenu();
    Menu().Press(kGeneral);
    Menu().Press(kGeosynthetic);
    if (p.analysis.topDown) Menu().Press(kBaseline);
    Menu().Press(p.domainButton);
    ASSERT_TRUE(Menu().Enabled(p.runButton));
    fakes.TakeLog();

    // Past the end of the ground, within the grid the water line takes further.
    p.analysis.place(theApp, 28.0, 32.0, false);
    headless::ExpectMessageBox(IDOK, "DEFAULT");
    Menu().Press(p.runButton);
    EXPECT_EQ(fakes.TakeLog(), std::vector<std::string>{}) << "a run started";
    EXPECT_EQ(headless::PendingScripts(), 0u) << "no message";

    p.analysis.place(theApp, 2.0, 6.0, false);
    Menu().Press(p.runButton);
    const std::vector<std::string> log = fakes.TakeLog();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), p.run);
    CloseMenu();
  }
}

struct DomainDialog {
  const char* name;
  int analysis;  // in kAnalyses
  std::function<INT_PTR()> open;
  std::function<void(headless::Driver&)> select;  // shows the fields of the range typed
  int first, last;                                // the fields of the range typed off the ground
};
const DomainDialog kDomainDialogs[] = {
    {"CGlobalComplexDomain", 0, [] { return CGlobalComplexDomain().DoModal(); }, {}, 1188, 1189},
    {"CGlobalComplexDomUpDown", 1, [] { return CGlobalComplexDomUpDown().DoModal(); }, {}, 1188, 1189},
    {"CDirectslideComplexDomain", 2, [] { return CDirectslideComplexDomain().DoModal(); },
     [](headless::Driver& d) { d.Press(1285); }, 1286, 1287},
    {"C3PartComplexDomain_Mesh", 3, [] { return C3PartComplexDomain_Mesh().DoModal(); }, {}, 1264, 1265},
    {"C3PartComplexDomain_Lines", 4, [] { return C3PartComplexDomain_Lines().DoModal(); }, {}, 1264, 1265},
};

// The domain dialogs of the general geometry (the toe at 10 m, the ground ending at 30 m, the
// water at 45 m): their DEFAULT domain with its range typed partly past the end of the ground is
// refused at OK with the message, and DEFAULT again is taken.
TEST_F(DomainOffSlope, DomainDialogsRefuseAtOkWhatRunWouldRefuse) {
  for (const DomainDialog& dialog : kDomainDialogs) {
    SCOPED_TRACE(dialog.name);
    theApp.ResetProjectData();
    MakeGroundWithWaterBeyond(GEOMETRY_GENERAL);
    bool refused = false;
    headless::Expect(dialog.name, [&](headless::Driver& d) {
      d.Press(1004);  // DEFAULT
      if (dialog.select) dialog.select(d);
      d.Type(dialog.first, "28").Type(dialog.last, "33");
      headless::ExpectMessageBox(IDOK, "DEFAULT");
      d.Press(IDOK);
      refused = !d.Ended();
      d.Press(1004);
      d.Press(IDOK);
    });
    EXPECT_EQ(dialog.open(), IDOK);
    EXPECT_TRUE(refused);
  }
}

// Where the ground ends closer behind the toe than DEFAULT reaches (7 m here; DEFAULT's circles
// start up to 10 m behind it, its layers' ranges reach 8 m), DEFAULT offers what OK and RUN take.
TEST_F(DomainOffSlope, DefaultStaysOnAShortGround) {
  for (const DomainDialog& dialog : kDomainDialogs) {
    SCOPED_TRACE(dialog.name);
    theApp.ResetProjectData();
    MakeGroundWithWaterBeyond(GEOMETRY_GENERAL, true);
    const Analysis& an = kAnalyses[dialog.analysis];
    theApp.m_topDownMode = an.topDown;
    theApp.m_wedge3DomainKind = dialog.analysis == 4 ? WEDGE3_DOMAIN_LINES : WEDGE3_DOMAIN_MESH;
    headless::Expect(dialog.name, [&](headless::Driver& d) {
      d.Press(1004);
      d.Press(IDOK);
      EXPECT_TRUE(d.Ended()) << "DEFAULT was refused";
      if (!d.Ended()) d.Press(IDCANCEL);
    });
    EXPECT_EQ(dialog.open(), IDOK);
    EXPECT_FALSE(StoredDomainMiss(theApp, an.domain));
  }
}

// The re-run dialogs store the range they run: a start range of the circles, or the interface at
// toe elevation, typed partly past the end of the ground (30 m) is refused at their OK.
TEST_F(DomainOffSlope, ReRunDialogsRefuseARangePastTheEndOfTheGround) {
  MakeGroundWithWaterBeyond(GEOMETRY_GENERAL);
  PlaceRotational(theApp, 2.0, 6.0, false);
  PlaceTwoPart(theApp, 2.0, 6.0, false);
  auto refusedThenTaken = [](int field) {
    return [field](headless::Driver& d) {
      d.Type(field, "33");
      headless::ExpectMessageBox(IDOK, "DEFAULT");
      d.Press(IDOK);
      EXPECT_FALSE(d.Ended()) << "the range past the ground was taken";
      d.Type(field, "29");
      d.Press(IDOK);
      EXPECT_TRUE(d.Ended());
    };
  };
  CReRunGlobal circles;
  circles.m_exitRangeOpen = 1;
  headless::Expect("CReRunGlobal", [&](headless::Driver& d) {
    d.Press(1383);  // the start range opens
    refusedThenTaken(1189)(d);
  });
  EXPECT_EQ(circles.DoModal(), IDOK);
  EXPECT_DOUBLE_EQ(theApp.m_circleStartTo, 19.0);

  CRerunDirectSlideComplex wedges;
  wedges.m_rerunLayer = FOUNDATION_INTERFACE;
  headless::Expect("CRerunDirectSlideComplex", refusedThenTaken(1287));
  EXPECT_EQ(wedges.DoModal(), IDOK);
  EXPECT_DOUBLE_EQ(theApp.m_dsTrialX2General[FOUNDATION_INTERFACE], 19.0);
}

}  // namespace
