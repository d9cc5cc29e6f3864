// A search domain that misses the slope is never searched. The ground of the general and tiered
// geometries ends at the first and last points of the common grid; the simplified slope goes on
// level both ways, and only its reinforcement bounds the two-part trial points. RUN of each
// analysis refuses a stored domain off the slope with a message that names DEFAULT and starts no
// run; the same domain moved onto the slope runs.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/SearchDomainFit.h"
#include "menu/MainMenuSupport.h"
#include "menu/PreRunChecks.h"
#include "search/3PartComplexDomain_Mesh.h"
#include "search/GlobalComplexDomUpDown.h"
#include "search/GlobalComplexDomain.h"

namespace {

using namespace main_menu_test;

// Places the domain of one analysis with its trial points (or its right-hand zone) starting x
// metres from the toe, inside the reinforcement for the two-part wedges.
using Place = std::function<void(COmvikApp&, double x)>;

void PlaceRotational(COmvikApp& a, double x) {
  a.m_circleExitMode = EXIT_RANGE_X;
  a.m_circleExitFrom = -1.0;
  a.m_circleExitTo = -0.001;
  a.m_circleStartFrom = x;
  a.m_circleStartTo = x + 5.0;
}
void PlaceTopDown(COmvikApp& a, double x) {
  a.m_topDownStartMode = START_RANGE_X1_X2;
  a.m_circleStartFrom = x;
  a.m_circleStartTo = x + 5.0;
}
void PlaceTwoPart(COmvikApp& a, double x) {
  const bool simplified = a.m_geometryMode == GEOMETRY_SIMPLIFIED;
  double* x1 = simplified ? a.m_dsTrialX1 : a.m_dsTrialX1General;
  double* x2 = simplified ? a.m_dsTrialX2 : a.m_dsTrialX2General;
  for (int i = 0; i < a.m_numReinfLayers; ++i) {
    const double front = simplified ? a.m_reinfFrontXSimple[i] : a.m_reinfFrontX[i];
    x1[i] = front + 0.5;
    x2[i] = front + a.m_reinfLength[i] - 0.5;
  }
  x1[FOUNDATION_INTERFACE] = x;
  x2[FOUNDATION_INTERFACE] = x + 1.0;
}
void PlaceThreePart(COmvikApp& a, double x) {
  a.m_wedge3MeshLeftXs = a.m_wedge3LineLeftXs = -1.0;
  a.m_wedge3MeshLeftXe = a.m_wedge3LineLeftXe = 0.0;
  a.m_wedge3MeshRightXs = a.m_wedge3LineRightXs = x;
  a.m_wedge3MeshRightXe = a.m_wedge3LineRightXe = x + 1.0;
}

struct Analysis {
  const char* name;
  SearchedDomain domain;
  Place place;
  int topDown = 0;
};
const Analysis kAnalyses[] = {
    {"rotational", SearchedDomain::Rotational, PlaceRotational},
    {"Top-Down", SearchedDomain::Rotational, PlaceTopDown, 1},
    {"two-part", SearchedDomain::TwoPart, PlaceTwoPart},
    {"three-part", SearchedDomain::ThreePart, PlaceThreePart},
};

void ComputeLayout() { StoreFinalReinforcementLayout(theApp, ComputeFinalReinforcementLayout(theApp)); }

class DomainOffSlope : public ProjectFixture {};

TEST_F(DomainOffSlope, EachDomainMissesTheSlopeOnlyWhereItsGeometryEnds) {
  // The general slope reaches from 10 m before its toe to 30 m behind it; 4 layers, 5 m long.
  struct Geometry {
    const char* name;
    int mode;
  };
  for (const Geometry g : {Geometry{"general", GEOMETRY_GENERAL}, Geometry{"tiered", GEOMETRY_TIERED},
                           Geometry{"simplified", GEOMETRY_SIMPLIFIED}}) {
    for (const Analysis& an : kAnalyses) {
      SCOPED_TRACE(std::string(g.name) + ", " + an.name);
      theApp.ResetProjectData();
      if (g.mode == GEOMETRY_SIMPLIFIED) {
        MakeSimplifiedProject();
      } else {
        MakeGeneralProject();
        theApp.m_geometryMode = g.mode;
      }
      ComputeLayout();
      ASSERT_GT(theApp.m_numReinfLayers, 0);
      theApp.m_topDownMode = an.topDown;
      const bool simplified = g.mode == GEOMETRY_SIMPLIFIED;
      const bool twoPart = an.domain == SearchedDomain::TwoPart;

      an.place(theApp, 1.0);
      EXPECT_FALSE(StoredDomainMiss(theApp, an.domain)) << "on the slope";
      // Past the end of the general ground, and past the reinforcement of the simplified slope.
      an.place(theApp, 31.0);
      const DomainMiss beyond = StoredDomainMiss(theApp, an.domain);
      if (!simplified || twoPart) {
        ASSERT_TRUE(beyond);
        EXPECT_NE(beyond->Find("DEFAULT"), -1) << beyond->Utf8();
      } else {
        EXPECT_FALSE(beyond) << "the simplified ground goes on level";
      }
      // A range that reaches back onto the ground still searches it.
      if (!simplified) {
        an.place(theApp, 29.5);
        EXPECT_FALSE(StoredDomainMiss(theApp, an.domain));
      }
      // In front of the slope: the two-part interface at toe elevation in the air before the toe,
      // the others before the first ground point of the general geometry.
      an.place(theApp, -20.0);
      EXPECT_EQ(static_cast<bool>(StoredDomainMiss(theApp, an.domain)), twoPart || !simplified);
    }
  }
}

TEST_F(DomainOffSlope, RunRefusesAStoredDomainOffTheSlopeWithAMessageNamingDefault) {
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
  };
  for (const Panel& p : panels) {
    SCOPED_TRACE(p.analysis.name);
    theApp.ResetProjectData();
    MakeGeneralProject();
    ComputeLayout();
    FakeAnalysisDialogs fakes;
    fakes.Install();
    OpenMenu();
    Menu().Press(kGeneral);
    Menu().Press(kGeosynthetic);
    if (p.analysis.topDown) Menu().Press(kBaseline);
    Menu().Press(p.domainButton);
    ASSERT_TRUE(Menu().Enabled(p.runButton));
    fakes.TakeLog();

    p.analysis.place(theApp, 31.0);
    headless::ExpectMessageBox(IDOK, "DEFAULT");
    Menu().Press(p.runButton);
    EXPECT_EQ(fakes.TakeLog(), std::vector<std::string>{}) << "a run started";
    EXPECT_EQ(headless::PendingScripts(), 0u) << "no message";

    p.analysis.place(theApp, 1.0);
    Menu().Press(p.runButton);
    const std::vector<std::string> log = fakes.TakeLog();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), p.run);
    CloseMenu();
  }
}

// The domain dialogs of the general geometry: their DEFAULT domain with its far end typed past
// the end of the ground (40 m, the toe at 10 m) is refused at OK with the message, and DEFAULT
// again is taken.
TEST_F(DomainOffSlope, DomainDialogsRefuseAtOkWhatRunWouldRefuse) {
  struct Dialog {
    const char* name;
    std::function<INT_PTR()> open;
    int first, last;  // the fields of the range typed off the ground
  };
  const Dialog dialogs[] = {
      {"CGlobalComplexDomain", [] { return CGlobalComplexDomain().DoModal(); }, 1188, 1189},
      {"CGlobalComplexDomUpDown", [] { return CGlobalComplexDomUpDown().DoModal(); }, 1188, 1189},
      {"C3PartComplexDomain_Mesh", [] { return C3PartComplexDomain_Mesh().DoModal(); }, 1264, 1265},
  };
  for (const Dialog& dialog : dialogs) {
    SCOPED_TRACE(dialog.name);
    theApp.ResetProjectData();
    MakeGeneralProject();
    ComputeLayout();
    bool refused = false;
    headless::Expect(dialog.name, [&](headless::Driver& d) {
      d.Press(1004);  // DEFAULT
      d.Type(dialog.first, "41").Type(dialog.last, "45");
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

}  // namespace
