// The dialogs the rotational results open: the re-run of the search, the replacement of a layer's
// reinforcement or of a soil, the safety-map settings and own increments, and the moments of the
// critical circle.
#include <gtest/gtest.h>

#include "ResultsTestSupport.h"
#include "results/ChangeGeoMidRun.h"
#include "results/ChangeMetalMidRun.h"
#include "results/ChangeSoilMidRun.h"
#include "results/ModifyIncrements.h"
#include "results/MomentCriticalAASHTO.h"
#include "results/MomentCriticalCompreh.h"
#include "results/ReRunGlobal.h"
#include "results/SafetyMap.h"

namespace {

// Gives each test a reset project with English texts, SI units and the small rotational search.
// Tests that need other units or geometry change theApp themselves, and TearDown resets it again.
class Companions : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::Reset();
    theApp.ResetProjectData();
    theApp.m_isGermanText = 0;
    theApp.m_hideDialogIdLabel = 0;
    theApp.m_unitSystem = UNITS_SI;
    results_test::ConfigureSmallSearch(theApp);
  }
  void TearDown() override {
    // Reset returns the number of scripts still queued, so a dialog or message box that was
    // expected but never opened fails the test here.
    EXPECT_EQ(headless::Reset(), 0u) << "a queued script was never used";
    theApp.ResetProjectData();
  }
};

// The label of the next numbered box, closed with RETURN; empty when none is shown.
void ExpectNumbered(const char* label) {
  // Copied because the script runs later, after this function has returned.
  const CString want(label);
  headless::Expect("CPolicing", [want](headless::Driver& d) {
    EXPECT_EQ(d.Text(1039), want);
    d.Press(IDOK);
  });
}

TEST_F(Companions, ReRunChecksTheAnglesAndIntervalsInOrder) {
  struct Case {
    // Angles go to fields 1190 and 1191, the exit range x3 to x4 to 1186 and 1187, and the range
    // x1 to x2 to 1188 and 1189.
    const char *thetaMax, *thetaMin, *x3, *x4, *x1, *x2;
    const char* error;  // nullptr: accepted
    int focus;
  };
  // The first row breaks the angle order and both intervals, yet only 2500 appears. Later rows sit
  // just past a limit: -89.5 and 80.5 are refused, while -89 and 80 pass. In the sixth row x4 = 13
  // lies beyond x1 = 12; in the last row both are 12 and are accepted.
  const Case cases[] = {
      {"30", "40", "5", "4", "3", "2", "Error No.2500", IDOK},  // the angle check comes first
      {"50", "-89.5", "-2", "0", "12", "20", "Error No.2501", IDOK},
      {"80.5", "-89", "-2", "0", "12", "20", "Error No.2502", 1190},
      {"50", "20", "0", "-2", "12", "20", "Error No.1131", 1186},
      {"50", "20", "-2", "0", "20", "12", "Error No.1131", 1188},
      {"50", "20", "-2", "13", "12", "20", "Error No.1133", IDOK},
      {"80", "80", "-2", "12", "12", "20", nullptr, 0},  // equal values pass
  };
  for (const Case& c : cases) {
    // An accepted row writes to the search domain, so each row starts from a fresh one.
    results_test::ConfigureSmallSearch(theApp);
    CReRunGlobal rerun;
    rerun.m_exitRangeOpen = 1;
    headless::Expect("CReRunGlobal", [&c](headless::Driver& d) {
      // The hint set above opens only the exit range; this button opens the remaining fields so
      // that all six can be typed.
      d.Press(1383);
      d.Type(1190, c.thetaMax).Type(1191, c.thetaMin);
      d.Type(1186, c.x3).Type(1187, c.x4).Type(1188, c.x1).Type(1189, c.x2);
      if (c.error) ExpectNumbered(c.error);
      d.Press(IDOK);
      EXPECT_EQ(d.Ended(), c.error == nullptr) << c.error;
      if (c.error) {
        // For 2500, 2501 and 1133 the focus stays on OK; for 2502 and 1131 it moves to the field
        // to correct.
        EXPECT_EQ(d.FocusId(), c.focus) << c.error;
        d.Escape();
      }
    });
    const INT_PTR result = rerun.DoModal();
    if (!c.error) {
      EXPECT_EQ(result, IDOK);
      // The loop start is stored one degree above the typed maximum, 80 + 1 = 81, while the
      // minimum is stored as typed.
      EXPECT_DOUBLE_EQ(theApp.m_thetaExitLoopStart, 81.0);
      EXPECT_DOUBLE_EQ(theApp.m_thetaExitMin, 80.0);
      EXPECT_DOUBLE_EQ(theApp.m_circleExitTo, 12.0);
    }
  }
}

TEST_F(Companions, ReRunOpensOnlyTheHintedGroupsAndKeepsTheMinimumAngleSwitch) {
  // With -90 stored and the switch off, the dialog is expected to show -89.
  theApp.m_thetaExitMin = -90;
  theApp.m_useThetaExitMin = 0;
  CReRunGlobal rerun;
  rerun.m_exitRangeOpen = 1;
  headless::Expect("CReRunGlobal", [](headless::Driver& d) {
    EXPECT_EQ(d.Text(1190), CString("50"));
    EXPECT_EQ(d.Text(1191), CString("-89"));
    EXPECT_TRUE(d.Enabled(1186));
    EXPECT_TRUE(d.Enabled(1187));
    for (int id : {1188, 1189, 1190, 1191}) EXPECT_FALSE(d.Enabled(id)) << id;
    d.Type(1187, "0.5").Enter();  // Enter in a field moves on
    EXPECT_FALSE(d.Ended());
    // The button changes the maximum angle from 50 to 60 but leaves the 0.5 typed into the exit
    // range alone.
    d.Press(1004);
    EXPECT_EQ(d.Text(1190), CString("60"));
    EXPECT_EQ(d.Text(1187), CString("0.5"));
    d.Press(1383);
    for (int id : {1188, 1189, 1190, 1191}) EXPECT_TRUE(d.Enabled(id)) << id;
    d.Escape();
  });
  rerun.DoModal();
  // The switch was 0 before and is 1 although the dialog was cancelled, so it is not tied to OK as
  // the domain values are.
  EXPECT_EQ(theApp.m_useThetaExitMin, 1);
  EXPECT_DOUBLE_EQ(theApp.m_circleExitTo, 0.0);  // cancelled: the domain stays
}

TEST_F(Companions, ReRunInTheGeneralGeometryEditsAbsoluteValues) {
  COmvikApp& a = theApp;
  a.m_geometryMode = GEOMETRY_GENERAL;
  a.m_gridPointCount = 3;
  a.m_gridX[0] = 0, a.m_gridX[1] = 20, a.m_gridX[2] = 40;
  a.m_gridY[0][0] = 5, a.m_gridY[0][1] = 5, a.m_gridY[0][2] = 15;
  // The toe is grid point 1, at x = 20 and elevation 5. The stored exit of -2 is relative to it,
  // so the dialog shows 20 - 2 = 18 and OK must turn that back into -2. The ground is level at 5
  // from x = 0 to 20, which keeps the relative elevation at 0.
  a.m_toeGridIndex = 1;
  a.m_circleExitFrom = -2;
  a.m_circleExitFromElevation = 0;
  CReRunGlobal rerun;
  rerun.m_exitRangeOpen = 1;
  headless::Expect("CReRunGlobal", [](headless::Driver& d) {
    EXPECT_EQ(d.Text(1186), CString("18"));
    d.Press(IDOK);
  });
  EXPECT_EQ(rerun.DoModal(), IDOK);
  EXPECT_DOUBLE_EQ(a.m_circleExitFrom, -2.0);
  EXPECT_DOUBLE_EQ(a.m_circleExitFromElevation, 0.0);
}

TEST_F(Companions, ReplacedReinforcementIsCheckedAndRequestsTheCallersReRun) {
  COmvikApp& a = theApp;
  a.m_reinforcementChoice = REINF_MULTIPLE_TYPES;
  a.m_numReinfTypes = 3;
  a.m_reinfLength[0] = 12.0;
  // The index counts from 0, so 1 appears as type #2 in the dialog text.
  a.m_reinfTypeIndex[0] = 1;
  struct Case {
    const char *type, *length;
    const char* error;
  };
  // With three types defined, 0 and 4 fall just outside the valid numbers. Lengths of 0 and -2 are
  // refused, but a tiny positive one passes.
  for (const Case& c : {Case{"0", "5", "Error No.3001"}, Case{"4", "5", "Error No.3001"}, Case{"3", "0", "Error No.3002"},
                        Case{"3", "-2", "Error No.3002"}, Case{"3", "0.0004", nullptr}}) {
    a.m_rerunRotReinf = a.m_rerunDsReinf = a.m_rerunDs3Reinf = 0;
    CChangeGeoMidRun change;
    change.m_layerIndex = 0;
    // Selects which analysis is asked to run again: 2 must raise m_rerunDsReinf and leave the
    // other two flags at 0.
    change.m_callerAnalysis = 2;
    headless::Expect("CChangeGeoMidRun", [&c](headless::Driver& d) {
      EXPECT_EQ(d.Text(1063), CString("The selected reinforcement number 1 is of type #2.  Replace with type #:"));
      EXPECT_FALSE(d.Visible(1120));
      d.Type(2327, c.type).Type(2329, c.length);
      if (c.error) ExpectNumbered(c.error);
      d.Press(IDOK);
      // A refused OK leaves the dialog open, so the script has to close it or DoModal would not
      // return.
      if (c.error) d.Escape();
    });
    change.DoModal();
    EXPECT_EQ(change.m_confirmed, c.error ? 0 : 1) << c.type << " " << c.length;
    EXPECT_EQ(a.m_rerunDsReinf, c.error ? 0 : 1);
    EXPECT_EQ(a.m_rerunRotReinf + a.m_rerunDs3Reinf, 0);
  }
}

TEST_F(Companions, ReinforcementTableTruncateAndEnterInAField) {
  COmvikApp& a = theApp;
  a.m_reinforcementChoice = REINF_SINGLE_TYPE;
  a.m_reinfLengthMode = LENGTH_UNIFORM;
  a.m_reinforcementMaterial = MATERIAL_METALLIC;
  a.m_metalTypeName[0] = "MAT-1";
  a.m_metalArea[0] = 123.45;
  a.m_unitSystem = UNITS_ENGLISH;
  a.m_reinfLength[0] = 10.0;
  CChangeMetalMidRun change;
  change.m_callerAnalysis = 1;
  headless::Expect("CChangeMetalMidRun", [](headless::Driver& d) {
    EXPECT_TRUE(d.Visible(1120));  // one length for all layers: the input will not keep the change
    CFpspread1& grid = results_test::Grid(d, 1003);
    EXPECT_EQ(grid.RowCount(), 1);
    EXPECT_EQ(grid.CellText(1, 1), CString("MAT-1"));
    // The stored area is converted for display: 123.45 * 0.00155 = 0.19135, shown as 0.191.
    EXPECT_EQ(grid.CellText(3, 1), CString::Formatted("%.3f", 123.45 * 0.00155));
    EXPECT_EQ(grid.CellText(3, GRID_HEADER_ROW + 4), CString("[ inch \xC2\xB2 ]"));
    EXPECT_FALSE(grid.CanUserEdit(1, 1));
    // The button rounds to three decimals rather than cutting off: 12.34567 becomes 12.346, while
    // 12.3454 becomes 12.345.
    d.Type(2329, "12.34567").Press(1058);
    EXPECT_EQ(d.Text(2329), CString("12.346"));
    d.Type(2329, "12.3454").Press(1058);
    EXPECT_EQ(d.Text(2329), CString("12.345"));
    d.Type(2329, "20").Enter();  // Enter in the length closes without a change
  });
  change.DoModal();
  EXPECT_EQ(change.m_confirmed, 0);
  EXPECT_EQ(a.m_rerunRotReinf, 0);
}

TEST_F(Companions, ReplacedSoilIsCheckedInOrderAndStoredInStoredUnits) {
  struct Case {
    const char *phi, *c, *gamma;
    const char* error;
    int focus;
  };
  // The rows follow the order of the checks. Without cohesion, a friction angle of 0 or -5 gives
  // 1157; with a cohesion of 10 the same -5 gives 1150. The angle limit lies at 60: 60.01 is
  // refused here and 60 is accepted further down.
  const Case cases[] = {
      {"0", "0", "18", "Error No.1157", 1073},    {"-5", "0", "18", "Error No.1157", 1073},
      {"-5", "10", "18", "Error No.1150", 1073},  {"60.01", "0", "18", "Error No.1151", 1073},
      {"30", "-1", "18", "Error No.1152", 1075},  {"30", "0", "0.09", "Error No.1153", 1071},
  };
  for (const Case& c : cases) {
    CChangeSoilMidRun change;
    change.m_soilIndex = 3;
    change.m_callerAnalysis = 1;
    headless::Expect("CChangeSoilMidRun", [&c](headless::Driver& d) {
      d.Type(1073, c.phi).Type(1075, c.c).Type(1071, c.gamma);
      ExpectNumbered(c.error);
      d.Press(IDOK);
      EXPECT_EQ(d.FocusId(), c.focus) << c.error;
      d.Escape();
    });
    change.DoModal();
    EXPECT_EQ(change.m_confirmed, 0);
  }
  // Caller 1 would raise this flag on acceptance; six refusals must leave it at 0.
  EXPECT_EQ(theApp.m_rerunRotSoil, 0);

  // English units: 120 lb/ft3 and 100 lb/ft2, no warning at a cohesion of 0.0001.
  theApp.m_unitSystem = UNITS_ENGLISH;
  CChangeSoilMidRun change;
  change.m_soilIndex = 3;
  change.m_callerAnalysis = 3;
  headless::Expect("CChangeSoilMidRun", [](headless::Driver& d) {
    EXPECT_EQ(d.Text(1068), CString("The Foundation soil has the following parameters:"));
    EXPECT_EQ(d.Text(1055), CString("[lb/ft \xC2\xB2]"));
    d.Type(1073, "60").Type(1075, "0.0001").Type(1071, "120");
    d.Press(IDOK);
  });
  change.DoModal();
  EXPECT_EQ(change.m_confirmed, 1);
  EXPECT_EQ(theApp.m_rerunDs3Soil, 1);
  EXPECT_EQ(theApp.m_rerunRotSoil, 0);
  // Typed values are divided by the display factors before storing: 120 / 6.365627 is about 18.85,
  // and the cohesion becomes about 4.8e-6, hence the very small tolerances.
  EXPECT_NEAR(theApp.m_foundationSoilUnitWeight, 120 / 6.365627, 1e-12);
  EXPECT_NEAR(theApp.m_foundationSoilCohesion, 0.0001 / 20.8846, 1e-15);
  EXPECT_DOUBLE_EQ(theApp.m_foundationSoilFrictionAngle, 60.0);
}

TEST_F(Companions, SoilWarningReturnsToTheDialogUnlessContinued) {
  CChangeSoilMidRun change;
  change.m_soilIndex = 1;
  change.m_callerAnalysis = 1;
  headless::Expect("CChangeSoilMidRun", [](headless::Driver& d) {
    d.Type(1075, "0.001");
    // Queued from inside the running script, because the warning opens during the OK press that
    // follows. Choosing 1059 must leave the soil dialog open and the stored cohesion at 5.
    headless::Expect("CPoliceWarning1", headless::PressScript(1059));  // return to correct
    d.Press(IDOK);
    EXPECT_FALSE(d.Ended());
    d.Escape();
  });
  change.DoModal();
  EXPECT_EQ(theApp.m_rerunRotSoil, 0);
  EXPECT_DOUBLE_EQ(theApp.m_reinforcedSoilCohesion, 5.0);
}

TEST_F(Companions, SafetyMapSettingsRoundTheMinimumAndOfferDefaults) {
  theApp.m_safetyMapMode = 0;
  CSafetyMap map;
  map.m_minFs = 1.2345;
  headless::Expect("CSafetyMap", [](headless::Driver& d) {
    EXPECT_EQ(d.Text(1348), CString("1.23"));
    EXPECT_EQ(d.Text(1352), CString("1.23"));
    EXPECT_TRUE(d.Enabled(1349));
    EXPECT_FALSE(d.Enabled(1353));
    EXPECT_FALSE(d.Visible(1046));
    d.Press(1004);
    // The default maximum is five times the rounded minimum: 5 * 1.23 = 6.15, whereas the
    // unrounded 1.2345 would give 6.17.
    EXPECT_EQ(d.Text(1349), CString("6.15"));
    d.Press(1351);
    EXPECT_FALSE(d.Enabled(1349));
    EXPECT_TRUE(d.Enabled(1353));
    d.Type(1353, "0.2").Press(IDOK);
  });
  map.DoModal();
  EXPECT_EQ(map.m_accepted, 1);
  EXPECT_EQ(theApp.m_safetyMapMode, 1);
  EXPECT_DOUBLE_EQ(theApp.m_safetyMapIncrement, 0.2);
  // The maximum is stored even though its field was disabled when the increment mode was chosen.
  EXPECT_DOUBLE_EQ(theApp.m_safetyMapMaxFs, 6.15);

  CSafetyMap own;
  own.m_minFs = 0.8;
  headless::Expect("CSafetyMap", [](headless::Driver& d) {
    d.Press(1004);
    // Five times 0.8 would be 4, but 5 is offered.
    EXPECT_EQ(d.Text(1349), CString("5"));
    d.Press(1045).Press(IDOK);  // own increments without opening them
  });
  own.DoModal();
  // Own increments that were never opened give no top class, so the maximum is set far above
  // ordinary factors of safety.
  EXPECT_DOUBLE_EQ(own.m_ownIncrementsMaxFs, 1000000.0);
}

TEST_F(Companions, OwnIncrementsGiveTheTopOfTheHighestClassDrawn) {
  struct Case {
    int highestOn;  // classes 0 .. highestOn are on; -1 none
    double maxFs;
  };
  // Class k ends at bound k + 1 of 1.0, 1.3, 1.5, 2, 3, 4 and so on to 9. With class 4 the highest
  // on, the result is bound 5, which is 4.0. With no class on, the result is the same 1.3 as for
  // class 0 alone.
  for (const Case& c : {Case{9, 9.0}, Case{4, 4.0}, Case{0, 1.3}, Case{-1, 1.3}}) {
    CModifyIncrements increments;
    headless::Expect("CModifyIncrements", [&c](headless::Driver& d) {
      d.Press(1004);  // 1.0, 1.3, 1.5, 2 .. 9, all on
      for (int k = 9; k > c.highestOn; --k) d.Press(1060 + k);
      d.Press(IDOK);
    });
    increments.DoModal();
    EXPECT_DOUBLE_EQ(increments.m_ownIncrementsMaxFs, c.maxFs) << c.highestOn;
  }
  EXPECT_DOUBLE_EQ(theApp.m_safetyMapBound[2], 1.5);

  CModifyIncrements toggle;
  headless::Expect("CModifyIncrements", [](headless::Driver& d) {
    // Button 1094 switches all ten classes together: off when all are on, and on again at the next
    // press.
    d.Press(1004).Press(1094);
    for (int k = 0; k < 10; ++k) EXPECT_EQ(d.Checked(1060 + k), 0);
    d.Press(1094);
    for (int k = 0; k < 10; ++k) EXPECT_EQ(d.Checked(1060 + k), 1);
    // This field holds the upper bound of the last class, which is on again, so 12 replaces the
    // default 9 as the result.
    d.Type(1056, "12").Press(IDOK);
  });
  toggle.DoModal();
  EXPECT_DOUBLE_EQ(toggle.m_ownIncrementsMaxFs, 12.0);
}

TEST_F(Companions, MomentsAreShownInDisplayUnits) {
  theApp.m_unitSystem = UNITS_ENGLISH;
  theApp.m_rotCritDrivingMoment = 100.0;
  theApp.m_rotCritSoilMoment = 50.0;
  theApp.m_rotCritFs = 1.234;
  theApp.m_rotCritSliceCount = 35;
  theApp.m_rotCritIterations = 6;
  CMomentCriticalAASHTO aashto;
  headless::Expect("CMomentCriticalAASHTO", [](headless::Driver& d) {
    EXPECT_EQ(d.Caption(), CString("Driving / Resisting moments for critical circle"));
    // The lengths cancel in a moment per unit width, so only the force factor applies: 100 * 224.8
    // = 22480.0.
    EXPECT_EQ(d.Text(1218), CString("22480.0  ft \xC2\xB7 lb / ft"));
    EXPECT_EQ(d.Text(1221), CString("1.23"));
    EXPECT_EQ(d.Text(1224), CString("35"));
    EXPECT_EQ(d.Text(1354), CString("6"));
    d.Press(IDOK);
  });
  aashto.DoModal();

  theApp.m_unitSystem = UNITS_SI;
  // Moments are shown with one decimal and SI values are not converted, so 12.34 reads 12.3.
  theApp.m_rotCritReinfMomentDriving = 12.34;
  CMomentCriticalCompreh compreh;
  headless::Expect("CMomentCriticalCompreh", [](headless::Driver& d) {
    EXPECT_EQ(d.Text(1222), CString("12.3  m \xC2\xB7 kN / m"));
    d.Press(IDOK);
  });
  compreh.DoModal();
}

TEST_F(Companions, MomentsDialogFollowsTheMethod) {
  ASSERT_TRUE(RunRotationalAnalysis(theApp));
  for (int method : {METHOD_AASHTO_FHWA_BISHOP, METHOD_COMPREHENSIVE_BISHOP}) {
    // Changed after the single run above, without a new analysis: the choice of dialog depends on
    // the method set when the command arrives. If the other dialog opened, the script queued for
    // the expected one would remain and fail TearDown.
    theApp.m_globalMethod = method;
    results_test::OpenResults([method](headless::Driver& d, CResultsGlobal&) {
      headless::ExpectPress(method == METHOD_AASHTO_FHWA_BISHOP ? "CMomentCriticalAASHTO" : "CMomentCriticalCompreh",
                            IDOK);
      d.Dialog().RouteCommand(32816);
    });
  }
}

}  // namespace
