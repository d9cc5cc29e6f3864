// The search domain of the general geometry, driven headless: absolute values shown, values
// stored from the toe point, its checks (1131 to 1134, 1166 with facing elements), DEFAULT and
// Cancel leaving the project as it was.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "DomainTestSupport.h"
#include "search/GlobalComplexDomain.h"

namespace {

using domain_test::ExpectNumbered;
using domain_test::MessagesShown;
using domain_test::ProjectSnapshot;

constexpr int kX3 = 1186, kX4 = 1187, kX1 = 1188, kX2 = 1189;
constexpr int kRadioX = 1347, kRadioY = 1346, kRadioOther = 1348, kAashto = 1144, kComprehensive = 1145;
constexpr int kRor = 1316, kDefault = 1004;

// EXPECT_TRUE records a failure without stopping the test, so after a text that does not parse the
// caller still goes on to compare a number.
double Num(const CString& text) {
  double v = 0;
  EXPECT_TRUE(ParseDoubleText(text, &v)) << text.Utf8();
  return v;
}

// The general slope of the support header: toe at x 10, y 2; ground rising from x 10 to 20.
class ComplexDomainTest : public domain_test::FreshProject {
 protected:
  void SetUp() override {
    FreshProject::SetUp();
    domain_test::GeneralSlope(theApp);
  }
  // The script of the dialog is registered first and inner then adds the windows raised while it
  // is open. Both must come before DoModal, which returns only once the dialog has ended.
  INT_PTR Run(headless::Script script, const std::function<void()>& inner = {}) {
    headless::Expect("CGlobalComplexDomain", std::move(script));
    if (inner) inner();
    CGlobalComplexDomain dlg;
    return dlg.DoModal();
  }
};

TEST_F(ComplexDomainTest, ShowsAbsoluteAbscissasOfTheStoredRanges) {
  // Ranges are stored in metres from the toe and shown as absolute abscissas: 5 stored plus the
  // toe's 10 gives the 15 expected in X1.
  theApp.m_circleStartFrom = 5.0;
  Run([](headless::Driver& d) {
    EXPECT_EQ(d.Caption(), CString("Search Domain for  ROTATIONAL ANALYSIS -- General Geometry"));
    EXPECT_EQ(d.Text(kX1), CString("15"));
    EXPECT_EQ(d.Text(kX2), CString("25"));
    EXPECT_EQ(d.Text(kX3), CString("9"));
    EXPECT_EQ(d.Text(kX4), CString("9.999"));
    d.Press(IDCANCEL);
  });
  // The first dialog was cancelled, so the same stored 5 m is now shown in feet.
  theApp.m_unitSystem = UNITS_ENGLISH;
  Run([](headless::Driver& d) {
    EXPECT_EQ(d.Text(kX1), CString("49.213"));  // (5 + 10) x 3.28084
    EXPECT_EQ(d.Text(1206), CString("All  X  values are in [ft]"));
    d.Press(IDCANCEL);
  });
  // By elevations: X3 5 m from the toe lies at elevation 7 m.
  theApp.m_unitSystem = UNITS_SI;
  theApp.m_circleExitMode = EXIT_RANGE_Y;
  theApp.m_circleExitFrom = 5.0;
  Run([](headless::Driver& d) {
    EXPECT_EQ(d.Text(1122), CString("From Y3 value ="));
    EXPECT_EQ(d.Text(kX3), CString("7"));
    d.Press(IDCANCEL);
  });
}

struct Entry {
  int id;
  const char* text;
};

// Each row starts from a fresh general slope, types its entries and presses OK. A row without a
// label must be accepted in silence; one with a label must raise that message, leave the dialog
// open and put the focus where the row says.
TEST_F(ComplexDomainTest, ChecksWithTheirMessagesAndFocus) {
  struct Case {
    const char* what;
    int exitMode;
    int clusterPoints;
    std::vector<Entry> entries;
    const char* label;
    // Control expected to hold the focus after a refusal; not looked at in rows that are accepted.
    int focus;
  };
  // The rows that type X4 alone rely on X1 opening at 17: 17.001 passes it by a millimetre and is
  // refused, 17 equals it and is accepted. The limits may therefore coincide, but not cross.
  const Case cases[] = {
      {"equal limits pass", EXIT_RANGE_X, 2, {{kX3, "12"}, {kX4, "12"}, {kX1, "12"}, {kX2, "12"}}, nullptr, 0},
      {"clusters without a point", EXIT_OTHER_POINTS, 0, {}, "Error No.1134", IDOK},
      {"X4 left of X3", EXIT_RANGE_X, 2, {{kX3, "9"}, {kX4, "8"}}, "Error No.1131", kX3},
      {"X2 left of X1", EXIT_RANGE_X, 2, {{kX1, "30"}, {kX2, "29"}}, "Error No.1132", kX1},
      {"X4 a little right of X1", EXIT_RANGE_X, 2, {{kX4, "17.001"}}, "Error No.1133", IDOK},
      {"X4 on X1 passes", EXIT_RANGE_X, 2, {{kX4, "17"}}, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // An accepted row stores its ranges in the project, so the slope is set up anew before the
    // next row.
    theApp.ResetProjectData();
    domain_test::GeneralSlope(theApp);
    theApp.m_circleExitMode = c.exitMode;
    theApp.m_exitClusterPointCount = c.clusterPoints;
    int focusAfter = -1;
    const INT_PTR result = Run(
        [&](headless::Driver& d) {
          for (const Entry& e : c.entries) d.Type(e.id, e.text);
          d.Press(IDOK);
          // A refusal leaves the dialog open. The focus has to be read before Cancel closes it;
          // when OK was accepted, focusAfter stays at -1.
          if (!d.Ended()) {
            focusAfter = d.FocusId();
            d.Press(IDCANCEL);
          }
        },
        [&] {
          // The message is registered just for the refused rows, so an accepted row that raises
          // one is caught by the MessagesShown check below.
          if (c.label) ExpectNumbered(c.label);
        });
    if (c.label) {
      EXPECT_EQ(result, IDCANCEL);
      EXPECT_EQ(focusAfter, c.focus);
    } else {
      EXPECT_EQ(result, IDOK);
      EXPECT_TRUE(MessagesShown().empty());
    }
    EXPECT_EQ(headless::Reset(), 0u);
  }
}

// The toe's abscissa of 10 is taken off what is typed: 5, 10, 15 and 27 are stored as -5, 0, 5 and
// 17.
TEST_F(ComplexDomainTest, OkStoresTheRangesFromTheToePoint) {
  EXPECT_EQ(Run([](headless::Driver& d) {
              d.Type(kX3, "5");
              d.Type(kX4, "10");
              d.Type(kX1, "15");
              d.Type(kX2, "27");
              d.Press(IDOK);
            }),
            IDOK);
  const COmvikApp& a = theApp;
  EXPECT_DOUBLE_EQ(a.m_circleExitFrom, -5.0);
  EXPECT_DOUBLE_EQ(a.m_circleExitTo, 0.0);
  EXPECT_DOUBLE_EQ(a.m_circleStartFrom, 5.0);
  EXPECT_DOUBLE_EQ(a.m_circleStartTo, 17.0);
  // Elevations from the toe elevation (2 m): a ground point at the toe's level is stored as 0.
  EXPECT_DOUBLE_EQ(a.m_circleExitFromElevation, 0.0);
  // The face climbs 10 m over the 10 m from x 10 to 20, so x 15 lies 5 m above the toe. x 27 is
  // behind the crest, at the full 10 m.
  EXPECT_DOUBLE_EQ(a.m_circleStartFromElevation, 5.0);
  EXPECT_DOUBLE_EQ(a.m_circleStartToElevation, 10.0);
  EXPECT_DOUBLE_EQ(a.m_thetaExitLoopStart, 51.0);
  // The general analysis profile was built: the toe (x 10) sits at 0 in the turned frame.
  bool toeFound = false;
  // The toe's own abscissa is subtracted from itself, which gives exactly 0, so no tolerance is
  // needed.
  for (int i = 0; i < 150; ++i) toeFound = toeFound || a.m_profileX[i] == 0.0;
  EXPECT_TRUE(toeFound);
}

TEST_F(ComplexDomainTest, ExitRangeByElevationsOnTheGround) {
  Run([](headless::Driver& d) {
    // The mode is switched before typing, because the same two fields hold abscissas in one mode
    // and elevations in the other.
    d.Press(kRadioY);
    d.Type(kX3, "2");  // the toe's level: no rising segment starts below it, so the first grid point
    d.Type(kX4, "7");  // half-way up the face
    d.Press(IDOK);
  });
  EXPECT_DOUBLE_EQ(theApp.m_circleExitFrom, -10.0);  // no rising segment holds y = 2: first point
  // Elevation 7 is 5 m above the toe; the face rises one to one, so it is met 5 m behind the toe,
  // and both the abscissa and the elevation are stored as 5.
  EXPECT_DOUBLE_EQ(theApp.m_circleExitTo, 5.0);
  EXPECT_DOUBLE_EQ(theApp.m_circleExitToElevation, 5.0);
  EXPECT_EQ(theApp.m_circleExitMode, EXIT_RANGE_Y);
}

// With the toe at x 10, DEFAULT puts X3 5 m before it, X4 on it, and X1 and X2 5 and 10 m behind
// it.
TEST_F(ComplexDomainTest, DefaultPlacesTheRangesAroundTheToe) {
  Run([](headless::Driver& d) {
    d.Press(kDefault);
    EXPECT_EQ(d.Text(kX3), CString("5"));
    EXPECT_EQ(d.Text(kX4), CString("10"));
    EXPECT_EQ(d.Text(kX1), CString("15"));
    EXPECT_EQ(d.Text(kX2), CString("20"));
    d.Press(IDCANCEL);
  });
  theApp.m_unitSystem = UNITS_ENGLISH;
  Run([](headless::Driver& d) {
    d.Press(kDefault);
    EXPECT_EQ(d.Text(kX3), CString("16.4"));
    // X4 is the toe itself and keeps its full value, 10 x 3.28084. The other three are cut to a
    // tenth of a foot, as 16.404 to 16.4.
    EXPECT_NEAR(Num(d.Text(kX4)), 32.8084, 1e-9);
    EXPECT_EQ(d.Text(kX1), CString("49.2"));
    EXPECT_EQ(d.Text(kX2), CString("65.6"));
    d.Press(IDCANCEL);
  });
}

// AASHTO can still be chosen here because the dialog opened with Comprehensive. OK then raises
// 1166, changes the method back and stores it.
TEST_F(ComplexDomainTest, FacingElementsTurnAashtoIntoComprehensiveWith1166) {
  theApp.m_facingOn = 1;
  EXPECT_EQ(Run(
                [](headless::Driver& d) {
                  EXPECT_TRUE(d.Enabled(kAashto));  // the method was Comprehensive at opening
                  EXPECT_FALSE(d.Enabled(kRor));
                  d.Press(kAashto);
                  d.Press(IDOK);
                  // Unlike the refusals 1131 to 1134, this message does not keep the dialog open.
                  EXPECT_TRUE(d.Ended());  // the same press stores and closes
                },
                [] {
                  headless::Expect("CROR_Change", [](headless::Driver& d) { d.Press(IDCANCEL); });
                  ExpectNumbered("Error No.1166");
                }),
            IDOK);
  EXPECT_EQ(theApp.m_globalMethod, METHOD_COMPREHENSIVE_BISHOP);
}

// Edits, a nested window, DEFAULT and a repaint all happen before Cancel, so anything that reaches
// the project on the way must be put back by it.
TEST_F(ComplexDomainTest, CancelLeavesTheProjectAsItWas) {
  theApp.m_facingOn = 1;
  theApp.m_globalMethod = METHOD_AASHTO_FHWA_BISHOP;
  theApp.m_reinforcementForceOrientation = 0.7;
  const ProjectSnapshot before = ProjectSnapshot::Take();
  EXPECT_EQ(Run(
                [](headless::Driver& d) {
                  EXPECT_FALSE(d.Enabled(kAashto));
                  EXPECT_EQ(d.Checked(kComprehensive), 1);
                  // Opening the dialog already sets this project value to 0 while the window is
                  // up. Cancel has to restore the 0.7 and cannot simply drop a local copy.
                  EXPECT_EQ(theApp.m_reinforcementForceOrientation, 0.0);
                  d.Type(kX1, "19");
                  d.Press(kRadioOther);
                  d.Press(kDefault);
                  d.Press(1181);
                  d.Press(1013);
                  d.Press(1147);
                  d.Paint();
                  d.Press(IDCANCEL);
                },
                [] { headless::Expect("COtherPoints", [](headless::Driver& d) { d.Press(IDCANCEL); }); }),
            IDCANCEL);
  EXPECT_TRUE(ProjectSnapshot::Take() == before);
  // The snapshot covers the project as a whole; these two values are compared by name as well, so
  // that a failure tells which one was lost.
  EXPECT_EQ(theApp.m_reinforcementForceOrientation, 0.7);
  EXPECT_EQ(theApp.m_globalMethod, METHOD_AASHTO_FHWA_BISHOP);
}

TEST_F(ComplexDomainTest, EnterMovesAroundTheFourFields) {
  // The first field is repeated at the end, so cycle[k + 1] also holds the expected target for the
  // last step, from X2 back to X3.
  const int cycle[5] = {kX3, kX4, kX1, kX2, kX3};
  Run([&](headless::Driver& d) {
    // 100 lies far right of X1, which OK would refuse with 1133. No message may appear, which
    // shows that Enter moves the focus without running the checks.
    d.Type(kX4, "100");  // would fail
    for (int k = 0; k < 4; ++k) {
      d.Focus(cycle[k]);
      d.Enter();
      EXPECT_EQ(d.FocusId(), cycle[k + 1]);
    }
    // Enter on a radio button must not act as OK either.
    d.Focus(kRadioX);
    d.Enter();
    EXPECT_FALSE(d.Ended());
    d.Press(IDCANCEL);
  });
  EXPECT_TRUE(MessagesShown().empty());
}

}  // namespace
