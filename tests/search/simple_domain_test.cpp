// The search domain of the simplified slope, driven headless: the values it opens with, its
// checks with their messages and focus, the write-back from the toe, the exit modes, the
// companion dialogs, and Cancel leaving the project as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "DomainTestSupport.h"
#include "search/DomainCompanions.h"
#include "search/GlobalSimpleDomain.h"

namespace {

using domain_test::ExpectNumbered;
using domain_test::MessagesShown;
using domain_test::ProjectSnapshot;

// Control ids of the four limit fields. X3 and X4 are stored as the exit limits m_circleExitFrom
// and m_circleExitTo, X1 and X2 as the start limits m_circleStartFrom and m_circleStartTo.
constexpr int kX3 = 1186, kX4 = 1187, kX1 = 1188, kX2 = 1189;
constexpr int kRadioX = 1347, kRadioY = 1346, kRadioOther = 1348, kAashto = 1144, kComprehensive = 1145;
constexpr int kRor = 1316, kSelectN = 1218, kExclusion = 1101, kTruncate = 1058, kDefault = 1004;

// A text that does not parse is recorded as a non-fatal failure and the function still returns, so
// the caller's own comparison runs as well.
double Num(const CString& text) {
  double v = 0;
  EXPECT_TRUE(ParseDoubleText(text, &v)) << text.Utf8();
  return v;
}

// Fixture for the simplified-slope domain. A test sets theApp, Run queues the scripts and opens
// the dialog modally, and the test then reads the stored values back from theApp.
class SimpleDomainTest : public domain_test::FreshProject {
 protected:
  // The dialog's script is queued first; `inner` queues what the dialog opens, in order.
  INT_PTR Run(headless::Script script, const std::function<void()>& inner = {}) {
    // The scripts must be queued before DoModal, since the test gets control back only once the
    // dialog has ended.
    headless::Expect("CGlobalSimpleDomain", std::move(script));
    if (inner) inner();
    // Each run builds a new dialog, so texts and focus do not carry over from an earlier run; only
    // theApp does.
    CGlobalSimpleDomain dlg;
    return dlg.DoModal();
  }
};

TEST_F(SimpleDomainTest, OpensWithTheStoredDomainInDisplayUnits) {
  Run([](headless::Driver& d) {
    EXPECT_EQ(d.Caption(), CString("Search Domain for  ROTATIONAL ANALYSIS -- Simplified Slope"));
    EXPECT_EQ(d.Text(kX1), CString("7"));
    EXPECT_EQ(d.Text(kX2), CString("15"));
    EXPECT_EQ(d.Text(kX3), CString("-1"));
    EXPECT_EQ(d.Text(kX4), CString("-0.001"));
    EXPECT_EQ(d.Text(1122), CString("From X3 value ="));
    EXPECT_EQ(d.Text(1123), CString("to  X4 value ="));
    EXPECT_EQ(d.Text(1206), CString("All  X  values are in [m]"));
    EXPECT_EQ(d.Text(kRor), CString("ROR = 0.00"));
    EXPECT_EQ(d.Checked(kRadioX), 1);
    EXPECT_EQ(d.Checked(kComprehensive), 1);
    EXPECT_TRUE(d.Enabled(kRor));
    d.Press(IDCANCEL);
  });

  // The same project opened in feet, with the German text flag and an exit range by elevation:
  // caption, unit text and field labels all have to follow.
  theApp.m_unitSystem = UNITS_ENGLISH;
  theApp.m_isGermanText = 1;
  theApp.m_circleExitMode = EXIT_RANGE_Y;
  theApp.m_circleExitFrom = 3.0;  // on the face: elevation 3 m
  Run([](headless::Driver& d) {
    EXPECT_EQ(d.Caption(), CString("Search Domain for  ROTATIONAL ANALYSIS -- Simplified Slope(G)"));
    EXPECT_EQ(d.Text(kX1), CString("22.966"));  // 7 m
    EXPECT_EQ(d.Text(1122), CString("From Y3 value ="));
    // The field shows the elevation of the stored X. On the face X = 3 m lies at 3 m, so the text
    // stands for 3 * 3.28084 = 9.84252 ft; it is parsed and compared with a tolerance rather than
    // as text.
    EXPECT_NEAR(Num(d.Text(kX3)), 3.0 * LENGTH_FACTOR_ENGLISH, 1e-6);
    EXPECT_EQ(d.Text(1206), CString("All  X  values are in [ft]"));
    d.Press(IDCANCEL);
  });

  // Units and text flag go back to their first values, so that only the exit by points differs in
  // this third run.
  theApp.m_unitSystem = UNITS_SI;
  theApp.m_isGermanText = 0;
  theApp.m_circleExitMode = EXIT_OTHER_POINTS;
  theApp.m_circleExitFrom = -1.0;
  Run([](headless::Driver& d) {
    EXPECT_EQ(d.Text(1122), CString("Variable..."));
    EXPECT_EQ(d.Text(1123), CString("Variable..."));
    for (int id : {1122, kX3, 1190, 1123, kX4, 1191}) EXPECT_FALSE(d.Enabled(id)) << id;
    // The default cluster (X3 = X4 = 100 m, two points) lies on the upper level.
    EXPECT_DOUBLE_EQ(theApp.m_clusterPointX[0], 100.0);
    // The elevation is already in the project while the dialog is still open, before OK is
    // pressed: 6 + 2 * tan(30 degrees) = 7.155 m.
    EXPECT_NEAR(theApp.m_clusterPointY[1], 6.0 + 2.0 * std::tan(30.0 * 0.017453292519444445), 1e-9);
    d.Press(IDOK);
  });
}

// One step of a script: a text is typed into the control, while a null text means that the control
// is pressed, as for a radio button.
struct Entry {
  int id;
  const char* text;
};

// One row of the table of checks. The focus is compared only for rows with a label, because an
// accepted OK closes the dialog and leaves no focus to read.
struct CheckCase {
  const char* what;
  std::vector<Entry> entries;
  const char* label;  // nullptr: OK closes the dialog
  int focus;          // focus after the message
};

TEST_F(SimpleDomainTest, ChecksOfTheIntervalsWithTheirMessagesAndFocus) {
  // The limits are inclusive: four equal values of 5 pass. The second row breaks two rules, X4 1.5
  // < X3 2 and X2 1 < X1 3, and expects 1131 alone, so the exit interval is checked before the
  // start interval. In the fourth row both intervals are in order, but X4 = 2 lies right of X1 =
  // 1.5.
  const CheckCase cases[] = {
      {"equal limits pass", {{kX3, "5"}, {kX4, "5"}, {kX1, "5"}, {kX2, "5"}}, nullptr, 0},
      {"X4 left of X3", {{kX3, "2"}, {kX4, "1.5"}, {kX1, "3"}, {kX2, "1"}}, "Error No.1131", kX3},
      {"X2 left of X1", {{kX1, "10"}, {kX2, "8"}}, "Error No.1132", kX1},
      {"X4 right of X1", {{kX3, "1"}, {kX4, "2"}, {kX1, "1.5"}, {kX2, "3"}}, "Error No.1133", IDOK},
      {"exit clusters without a point", {{kRadioOther, nullptr}}, "Error No.1134", IDOK},
  };
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(c.what);
    // SetUp runs once for the whole test, not per row, so the project is reset here; otherwise the
    // values stored by the passing first row would reach the later ones.
    theApp.ResetProjectData();
    if (!c.entries.empty() && c.entries[0].id == kRadioOther) {
      // Stored so: a cancelled clusters dialog leaves the exit by clusters that was chosen before.
      theApp.m_circleExitMode = EXIT_OTHER_POINTS;
      theApp.m_exitClusterPointCount = 0;
    }
    int focusAfter = -1;
    const INT_PTR result = Run(
        [&](headless::Driver& d) {
          for (const Entry& e : c.entries) {
            if (e.text)
              d.Type(e.id, e.text);
            else
              d.Press(e.id);
          }
          d.Press(IDOK);
          // A refused OK leaves the dialog open. The focus has to be read before Cancel, and
          // Cancel is needed for DoModal to return.
          if (!d.Ended()) {
            focusAfter = d.FocusId();
            d.Press(IDCANCEL);
          }
        },
        [&] {
          // Pressing the radio button opens the clusters dialog before OK raises its message, so
          // its script has to be queued ahead of the message.
          if (!c.entries.empty() && c.entries[0].id == kRadioOther) {
            // The clusters dialog: nothing considered is refused, so the count stays 0.
            headless::Expect("COtherPoints", [](headless::Driver& d) { d.Press(IDCANCEL); });
          }
          if (c.label) ExpectNumbered(c.label);
        });
    if (c.label) {
      EXPECT_EQ(result, IDCANCEL);
      EXPECT_EQ(focusAfter, c.focus);
      // 7 is the X1 of a reset project. The second, third and fourth rows type another X1, so a
      // refused OK that stored anything there would show.
      EXPECT_EQ(theApp.m_circleStartFrom, 7.0);  // nothing stored
    } else {
      EXPECT_EQ(result, IDOK);
      EXPECT_TRUE(MessagesShown().empty());
    }
    EXPECT_EQ(headless::Reset(), 0u);
  }
}

// Besides the four limits, OK derives the ground elevations at them and builds the analysis
// profile, and it leaves the chosen method as it was.
TEST_F(SimpleDomainTest, OkStoresTheDomainInMetresAndBuildsTheProfile) {
  theApp.m_globalMethod = METHOD_AASHTO_FHWA_BISHOP;
  theApp.m_reinforcementForceOrientation = 1.0;
  // Set to a value other than the 51 expected below, so that the check proves OK writes it.
  theApp.m_thetaExitLoopStart = 40.0;
  EXPECT_EQ(Run([](headless::Driver& d) {
              d.Type(kX3, "-2");
              d.Type(kX4, "0");
              d.Type(kX1, "8");
              d.Type(kX2, "12");
              d.Press(IDOK);
            }),
            IDOK);
  const COmvikApp& a = theApp;
  EXPECT_DOUBLE_EQ(a.m_circleExitFrom, -2.0);
  EXPECT_DOUBLE_EQ(a.m_circleExitTo, 0.0);
  EXPECT_DOUBLE_EQ(a.m_circleStartFrom, 8.0);
  EXPECT_DOUBLE_EQ(a.m_circleStartTo, 12.0);
  // X3 = -2 lies on the level ground at the toe, elevation 0, and X1 = 8 on the crest at 6 m. X2 =
  // 12 is already on the upper level, 2 * tan(30 degrees) = 1.155 m higher.
  EXPECT_DOUBLE_EQ(a.m_circleExitFromElevation, 0.0);
  EXPECT_DOUBLE_EQ(a.m_circleStartFromElevation, 6.0);
  EXPECT_NEAR(a.m_circleStartToElevation, 6.0 + 2.0 * std::tan(30.0 * 0.017453292519444445), 1e-9);
  EXPECT_EQ(a.m_globalMethod, METHOD_AASHTO_FHWA_BISHOP);
  EXPECT_EQ(a.m_circleExitMode, EXIT_RANGE_X);
  EXPECT_DOUBLE_EQ(a.m_thetaExitLoopStart, 51.0);

  // The analysis profile is the one the builder makes of the project: building it again changes
  // nothing.
  std::vector<double> profile(a.m_simpleProfileX, a.m_simpleProfileX + 150);
  // Copies are needed because the builder writes into the same arrays; comparing the arrays with
  // themselves would prove nothing.
  std::vector<double> ground(a.m_simpleProfileY[0], a.m_simpleProfileY[0] + 150);
  EXPECT_NE(profile[0], 10000.0);  // the value of a project whose profile was never built
  BuildProfileSimplified(theApp);
  EXPECT_EQ(profile, std::vector<double>(a.m_simpleProfileX, a.m_simpleProfileX + 150));
  EXPECT_EQ(ground, std::vector<double>(a.m_simpleProfileY[0], a.m_simpleProfileY[0] + 150));
}

// Values pass through the text of the field: 32.8084 / 3.28084 gives 10 m, while the untouched X1
// of 7 m, shown rounded as 22.966 ft, comes back as about 7.00004 m.
TEST_F(SimpleDomainTest, EnglishValuesAreStoredInMetres) {
  theApp.m_unitSystem = UNITS_ENGLISH;
  Run([](headless::Driver& d) {
    d.Type(kX2, "32.8084");
    d.Press(IDOK);
  });
  EXPECT_NEAR(theApp.m_circleStartTo, 10.0, 1e-12);
  // The untouched X1 went through its display value, 22.966 ft.
  EXPECT_DOUBLE_EQ(theApp.m_circleStartFrom, 22.966 / LENGTH_FACTOR_ENGLISH);
}

TEST_F(SimpleDomainTest, EnterMovesAroundTheFourFieldsWithoutChecks) {
  // The first id is repeated at the end, so that cycle[k + 1] exists for the last step and the
  // step from X2 back to X3 is tested too.
  const int cycle[5] = {kX3, kX4, kX1, kX2, kX3};
  Run([&](headless::Driver& d) {
    // -50 lies left of X1 = 7, which OK would refuse with Error No.1132; Enter only moves the
    // focus.
    d.Type(kX2, "-50");  // would fail the checks
    for (int k = 0; k < 4; ++k) {
      d.Focus(cycle[k]);
      d.Enter();
      EXPECT_EQ(d.FocusId(), cycle[k + 1]) << cycle[k];
    }
    EXPECT_FALSE(d.Ended());
    d.Press(IDCANCEL);
  });
  EXPECT_TRUE(MessagesShown().empty());
  EXPECT_EQ(theApp.m_circleStartTo, 15.0);
}

// The refusal leaves the dialog usable: the focus is on the bad field, and the corrected 7.5 is
// accepted by a second OK in the same run.
TEST_F(SimpleDomainTest, AFieldThatIsNotANumberIsReportedAndNothingStored) {
  Run(
      [](headless::Driver& d) {
        d.Type(kX1, "seven");
        d.Press(IDOK);
        EXPECT_FALSE(d.Ended());
        EXPECT_EQ(d.FocusId(), kX1);
        d.Type(kX1, "7.5");
        d.Press(IDOK);
      },
      [] { headless::ExpectMessageBox(IDOK, "Enter a number."); });
  EXPECT_EQ(theApp.m_circleStartFrom, 7.5);
}

TEST_F(SimpleDomainTest, ExitRangeByElevations) {
  struct Case {
    double toeAngle;
    const char* y3;
    double x3;
  };
  // An elevation becomes the X of the ground point at that height. On the face the two are equal,
  // 3 m up being X = 3. Below a toe falling at 10 degrees, Y3 = -1 gives -1 / tan(10.001 degrees),
  // about -5.671 m. With a level toe the same formula would give about -57296 m, hence the toe
  // itself.
  const Case cases[] = {
      {0.0, "0", 0.0},
      {0.0, "3", 3.0},
      // Below a level toe no ground point exists: the toe, not -1 / tan(0.001 degree).
      {0.0, "-1", 0.0},
      {10.0, "-1", -1.0 / std::tan(10.001 * 0.017453292519444445)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.y3);
    theApp.ResetProjectData();
    // Has to follow the reset, which would otherwise replace the angle of the row.
    theApp.m_toeSlopeAngle = c.toeAngle;
    EXPECT_EQ(Run([&](headless::Driver& d) {
                // The mode is switched before typing, so that the numbers are entered as
                // elevations and not as X values.
                d.Press(kRadioY);
                EXPECT_EQ(d.Text(1122), CString("From Y3 value ="));
                d.Type(kX3, c.y3);
                d.Type(kX4, "5");  // X4 = 5 on the face
                d.Press(IDOK);
              }),
              IDOK);
    EXPECT_NEAR(theApp.m_circleExitFrom, c.x3, 1e-9);
    EXPECT_EQ(theApp.m_circleExitMode, EXIT_RANGE_Y);
    EXPECT_EQ(headless::Reset(), 0u);
  }
}

// The ranges follow the slope height H: exit from -H to 0, start from H to 2H. With H = 10 m that
// is 32.8 and 65.6 ft, rounded to one decimal. The exit mode and the method also go back to their
// defaults, while the number of start points stays 7.
TEST_F(SimpleDomainTest, DefaultSetsTheRangesFromTheSlopeAndLeavesCountsAlone) {
  theApp.m_unitSystem = UNITS_ENGLISH;
  theApp.m_slopeHeight = 10.0;
  theApp.m_circleExitMode = EXIT_RANGE_Y;
  theApp.m_globalMethod = METHOD_AASHTO_FHWA_BISHOP;
  theApp.m_reinforcementForceOrientation = 1.0;
  theApp.m_numStartPoints = 7;
  Run([](headless::Driver& d) {
    d.Press(kDefault);
    EXPECT_EQ(d.Text(kX3), CString("-32.8"));
    EXPECT_EQ(d.Text(kX4), CString("0"));
    EXPECT_EQ(d.Text(kX1), CString("32.8"));
    EXPECT_EQ(d.Text(kX2), CString("65.6"));
    EXPECT_EQ(d.Checked(kRadioX), 1);
    EXPECT_EQ(d.Checked(kComprehensive), 1);
    EXPECT_EQ(d.Text(1122), CString("From X3 value ="));
    d.Press(IDOK);
  });
  EXPECT_EQ(theApp.m_globalMethod, METHOD_COMPREHENSIVE_BISHOP);
  EXPECT_EQ(theApp.m_numStartPoints, 7);
  // The rounded display value is what gets stored: 65.6 / 3.28084 is about 19.995 m, not 20.
  EXPECT_NEAR(theApp.m_circleStartTo, 65.6 / LENGTH_FACTOR_ENGLISH, 1e-12);
}

TEST_F(SimpleDomainTest, TruncateRoundsTheFourValuesToThreeDecimals) {
  Run([](headless::Driver& d) {
    d.Type(kX1, "7.12345");
    d.Type(kX2, "15.98765");
    d.Press(kTruncate);
    // 7.12345 goes down to 7.123 and 15.98765 up to 15.988, so the button rounds to the nearest
    // thousandth rather than cutting digits off.
    EXPECT_EQ(d.Text(kX1), CString("7.123"));
    EXPECT_EQ(d.Text(kX2), CString("15.988"));
    d.Press(IDCANCEL);
  });
}

TEST_F(SimpleDomainTest, CancelLeavesTheProjectAsItWas) {
  theApp.m_reinforcementChoice = REINF_SINGLE_TYPE;
  // Taken after the test's own change to the project, so that a difference at the end can come
  // only from the dialog.
  const ProjectSnapshot before = ProjectSnapshot::Take();
  EXPECT_EQ(Run(
                [](headless::Driver& d) {
                  d.Type(kX1, "9");
                  d.Type(kX3, "-4");
                  d.Press(kAashto);      // opens the ROR note: cancelled
                  d.Press(kRadioOther);  // opens the exit clusters: cancelled; points computed
                  d.Press(kDefault);
                  d.Press(1180);
                  d.Press(1014);
                  d.Press(1086);
                  d.Press(IDCANCEL);
                },
                [] {
                  // The scripts stand in the order of the presses above: the ROR note for the
                  // AASHTO button, then the exit clusters for the radio button.
                  headless::Expect("CROR_Change", [](headless::Driver& d) { d.Press(IDCANCEL); });
                  headless::Expect("COtherPoints", [](headless::Driver& d) { d.Press(IDCANCEL); });
                }),
            IDCANCEL);
  EXPECT_TRUE(ProjectSnapshot::Take() == before);
}

TEST_F(SimpleDomainTest, FacingElementsForceComprehensiveBishopAndRorZeroUntilCancel) {
  theApp.m_facingOn = 1;
  theApp.m_globalMethod = METHOD_AASHTO_FHWA_BISHOP;
  theApp.m_reinforcementForceOrientation = 0.5;
  const ProjectSnapshot before = ProjectSnapshot::Take();
  Run([](headless::Driver& d) {
    EXPECT_FALSE(d.Enabled(kAashto));
    EXPECT_FALSE(d.Enabled(kRor));
    EXPECT_EQ(d.Checked(kComprehensive), 1);
    EXPECT_EQ(d.Text(kRor), CString("ROR = 0.00"));
    // The forced 0 is written to the project itself while the dialog is still open, so Cancel has
    // to put 0.5 back.
    EXPECT_EQ(theApp.m_reinforcementForceOrientation, 0.0);
    d.Press(IDCANCEL);
  });
  // Opening and cancelling leaves the project's own method and ROR.
  EXPECT_TRUE(ProjectSnapshot::Take() == before);
  EXPECT_EQ(theApp.m_reinforcementForceOrientation, 0.5);

  // The second run starts from the restored project with the facing still on; its OK keeps the
  // forced method and ROR.
  Run([](headless::Driver& d) { d.Press(IDOK); });
  EXPECT_EQ(theApp.m_reinforcementForceOrientation, 0.0);
  EXPECT_EQ(theApp.m_globalMethod, METHOD_COMPREHENSIVE_BISHOP);
}

// A companion's OK writes to the project at once and outlasts Cancel of the domain dialog. The new
// ROR and the number of start points therefore stay, while the exit mode chosen in the domain
// dialog itself is dropped.
TEST_F(SimpleDomainTest, CompanionDialogsWriteOnTheirOwnOk) {
  theApp.m_reinforcementForceOrientation = 0.5;
  Run(
      [](headless::Driver& d) {
        d.Press(kRor);
        EXPECT_EQ(d.Text(kRor), CString("ROR = 0.25"));
        // ROR is 0.25 by now, above the 0.0001 limit, so this press opens the note a second time.
        // Cancelling it keeps 0.25.
        d.Press(kComprehensive);
        d.Press(kRadioOther);
        d.Press(kSelectN);
        d.Press(IDCANCEL);
      },
      [] {
        // ROR button: the note opens with the current method and its OK stores the new ROR at once.
        headless::Expect("CROR_Change", [](headless::Driver& d) {
          EXPECT_EQ(d.Text(1317), CString("0.5"));
          d.Type(1318, "0.25");
          d.Press(IDOK);
        });
        // Comprehensive Bishop with ROR above 0.0001 opens the note again.
        headless::Expect("CROR_Change", [](headless::Driver& d) {
          EXPECT_GE(d.Text(1319).Find(CString("ROR = 0.0 is commonly used")), 0);
          d.Press(IDCANCEL);
        });
        headless::Expect("COtherPoints", [](headless::Driver& d) { d.Press(IDOK); });
        headless::Expect("CSelectNumbers", [](headless::Driver& d) {
          EXPECT_FALSE(d.Enabled(1220));  // exit clusters: Ne comes from them
          d.Type(1219, "3");
          d.Press(IDOK);
        });
      });
  EXPECT_EQ(theApp.m_reinforcementForceOrientation, 0.25);
  EXPECT_EQ(theApp.m_numStartPoints, 3);
  EXPECT_EQ(theApp.m_circleExitMode, EXIT_RANGE_X);  // the domain itself was cancelled
}

TEST_F(SimpleDomainTest, HelpTopicsAndTheExclusionZone) {
  Run([&](headless::Driver& d) {
    d.Help();
    d.Press(1238);
    d.Press(IDCANCEL);
  });
  const auto help = headless::RecordsOf(headless::Record::HELP);
  // A fatal check, because the lines below index both entries.
  ASSERT_EQ(help.size(), 2u);
  EXPECT_EQ(help[0].who, CString("Global_Analysis.htm"));
  EXPECT_EQ(help[1].who, CString("Relative_Orientation_of_Reinforcement.htm"));

  // The program's wiring opens the rotational zone's dialog.
  bool zoneShown = false;
  Run(
      [](headless::Driver& d) {
        d.Press(kExclusion);
        d.Press(IDCANCEL);
      },
      [&] {
        // The flag is captured by reference and set inside the script, which proves that the
        // button really opened the dialog.
        headless::Expect("CExclusionZoneGlobal", [&](headless::Driver& d) {
          zoneShown = true;
          d.Press(IDCANCEL);
        });
      });
  EXPECT_TRUE(zoneShown);

  // Without the dialog wired, its button is disabled.
  const auto wired = SearchDomainCompanions::Get().exclusionZoneGlobal;
  SearchDomainCompanions::Get().exclusionZoneGlobal = nullptr;
  Run([](headless::Driver& d) {
    EXPECT_FALSE(d.Enabled(kExclusion));
    d.Press(IDCANCEL);
  });
  // The table of companions outlives this test, so the entry is put back for the tests that run
  // after it.
  SearchDomainCompanions::Get().exclusionZoneGlobal = wired;
}

}  // namespace
