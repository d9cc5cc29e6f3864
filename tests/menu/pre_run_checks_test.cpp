/*
 * Exercises the checks and the reinforcement layout that RETURN runs, first by calling
 * RunPreRunChecks directly and then through the CModifyInputAnalysis menu driven by a script.
 * Input and results both live in the global theApp: a test fills it with a ready-made project,
 * changes the few fields it is about, runs, and reads the layout and the confirmed modes back from
 * the same object. A run ends in one of three ways: passed, refused with a message, or sent back
 * by the user at the interface-strength warning. The common grid, built from the separate layer
 * boundaries, is tested between the two groups.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "MainMenuSupport.h"
#include "app/CommonGrid.h"
#include "messages/Policing.h"
#include "menu/PreRunChecks.h"
#include "app/FacingExtent.h"

using namespace main_menu_test;

namespace {

class PreRunChecksTest : public ProjectFixture {
 protected:
  // RETURN without the dialog; the interface-strength warning is answered with `continueAnswer`.
  PreRunOutcome Return(int useFacing = 0, bool continueAnswer = true, double lengthFactor = 1.0) {
    // Cleared on each call, so that after several runs in one test the flag speaks for the latest
    // run only.
    m_warningAsked = false;
    PreRunSettings settings;
    settings.lengthFactor = lengthFactor;
    settings.useFacing = useFacing;
    // The callback stands in for the two-choice warning box: it notes that the question was asked
    // and gives the prepared answer. It captures this because the flag belongs to the fixture.
    return RunPreRunChecks(theApp, settings, [this, continueAnswer] {
      m_warningAsked = true;
      return continueAnswer;
    });
  }

  // Copies the first m_numReinfLayers elevations. Layers below the toe are stored behind that
  // count and so do not appear here; tests read them by index.
  static std::vector<double> Elevations() {
    return std::vector<double>(theApp.m_reinfElevation, theApp.m_reinfElevation + theApp.m_numReinfLayers);
  }

  // Stays false when the run is decided without the question being put.
  bool m_warningAsked = false;
};

// ---------------------------------------------------------------------------------------------
// Final layout

TEST_F(PreRunChecksTest, FixedSpacingFillsTheSlopeFromTheFirstElevation) {
  // The layers stand at 0.5 + i x 1. The tenth lies at 9.5; an eleventh at 10.5 would be above the
  // crest at 10.
  MakeSimplifiedProject();  // H 10, D 0.5, spacing 1
  ASSERT_TRUE(Return().passed);
  EXPECT_EQ(Elevations(), (std::vector<double>{0.5, 1.5, 2.5, 3.5, 4.5, 5.5, 6.5, 7.5, 8.5, 9.5}));

  // From the toe, the eleventh layer would stand at the crest: it is dropped.
  theApp.m_firstReinfElevation = 0.0;
  ASSERT_TRUE(Return().passed);
  EXPECT_EQ(Elevations(), (std::vector<double>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  // Index 9 is the last layer kept; it must have received its length along with its elevation.
  EXPECT_DOUBLE_EQ(theApp.m_reinfLength[9], 7.0);
}

TEST_F(PreRunChecksTest, EquallySpacedLayersStopOneSpacingBelowTheCrest) {
  MakeSimplifiedProject();
  theApp.m_reinfSpacingMode = SPACING_EQUAL_COUNT;
  theApp.m_numEquallySpacedReinf = 3;
  theApp.m_firstReinfElevation = 1.0;
  theApp.m_frontEndStrengthPercent = 40;
  // The spacing is (H - first elevation) / count = (10 - 1) / 3 = 3, which gives 1, 4 and 7. A
  // further step would reach the crest at 10.
  ASSERT_TRUE(Return().passed);
  EXPECT_EQ(Elevations(), (std::vector<double>{1, 4, 7}));
  EXPECT_EQ(theApp.m_reinfFrontPercent[2], 40);
}

TEST_F(PreRunChecksTest, FrontEndsOfTheSimplifiedFaceFollowItsSlope) {
  MakeSimplifiedProject();
  theApp.m_slopeAngle = 45.0;
  ASSERT_TRUE(Return().passed);
  // Layer 1 lies at 1.5; at 45 degrees the face has receded by 1.5 / tan 45 = 1.5 there. The rear
  // end is that plus the length of 7, so 8.5.
  EXPECT_NEAR(theApp.m_reinfFrontXSimple[1], 1.5, 1e-9);
  EXPECT_NEAR(theApp.m_reinfRearXSimple[1], 8.5, 1e-9);

  // A vertical face is taken as 89.999 degrees.
  theApp.m_slopeAngle = 90.0;
  ASSERT_TRUE(Return().passed);
  // The horizontal width of the whole face, about 0.00017 m; the layer at 9.5 gets 9.5 / 10 of it.
  // So close to 90 degrees the result is very sensitive to the degree-to-radian factor: pi/180 in
  // full double precision would move the width by about 4e-10, far more than the tolerance of
  // 1e-12. The factor therefore has to agree with the one used by the computation under test.
  const double run = 10.0 / std::tan(89.999 * 0.017453292519444445);
  EXPECT_NEAR(theApp.m_reinfFrontXSimple[9], run * 9.5 / 10.0, 1e-12);
  EXPECT_GT(theApp.m_reinfFrontXSimple[9], 0.0);
}

TEST_F(PreRunChecksTest, LayersBelowTheToeFollowWithNegativeElevations) {
  MakeSimplifiedProject();
  theApp.m_hasLayersBelowToe = 1;
  theApp.m_numBelowToeLayers = 2;
  // One depth is entered as positive and one as negative: the sign does not matter, both end up as
  // elevations below zero.
  theApp.m_belowToeDepth[0] = 1.5;
  theApp.m_belowToeDepth[1] = -2.5;
  theApp.m_belowToeLength[0] = 4.0;
  theApp.m_belowToeLength[1] = 6.0;
  ASSERT_TRUE(Return().passed);
  EXPECT_EQ(theApp.m_numReinfLayers, 10);
  // The ten layers of the slope take indices 0 to 9, so those below the toe start at index 10,
  // while m_numReinfLayers still counts the ten alone.
  EXPECT_DOUBLE_EQ(theApp.m_reinfElevation[10], -1.5);
  EXPECT_DOUBLE_EQ(theApp.m_reinfElevation[11], -2.5);
  EXPECT_DOUBLE_EQ(theApp.m_reinfLength[11], 6.0);

  // The Top-Down method has no layers below the toe: RETURN switches them off.
  theApp.m_topDownMode = 1;
  // A marker in the first slot behind the slope's layers: if it survives the run, nothing was
  // written for layers below the toe.
  theApp.m_reinfElevation[10] = 99.0;
  ASSERT_TRUE(Return().passed);
  EXPECT_EQ(theApp.m_hasLayersBelowToe, 0);
  EXPECT_DOUBLE_EQ(theApp.m_reinfElevation[10], 99.0);
}

TEST_F(PreRunChecksTest, SeveralTypesTakeTheLayerTableAndKeepItsLengths) {
  MakeSimplifiedProject();
  theApp.m_reinforcementChoice = REINF_MULTIPLE_TYPES;
  theApp.m_numReinfTableRows = 2;
  theApp.m_reinfTableElevation[0] = 2.0;
  theApp.m_reinfTableElevation[1] = 6.0;
  // With several types the length and the front percentage of a layer are input held in the layout
  // arrays themselves, so the run must leave them as they are. The layer at 6 then ends at 6 / tan
  // 45 + 8 = 14.
  theApp.m_reinfLength[1] = 8.0;
  theApp.m_reinfFrontPercent[1] = 20;
  theApp.m_slopeAngle = 45.0;
  ASSERT_TRUE(Return().passed);
  EXPECT_EQ(Elevations(), (std::vector<double>{2, 6}));
  EXPECT_NEAR(theApp.m_reinfRearXSimple[1], 14.0, 1e-9);
  EXPECT_EQ(theApp.m_reinfFrontPercent[1], 20);
}

TEST_F(PreRunChecksTest, FrontEndsOfTheGeneralGeometryLieWhereTheGroundReachesTheLayer) {
  MakeGeneralProject(4, 1.0, 2.0, 5.0);  // the face rises 10 m over 10 m from the toe
  theApp.m_gridY[0][1] = 0.0;
  ASSERT_TRUE(Return().passed);
  EXPECT_EQ(Elevations(), (std::vector<double>{1, 3, 5, 7}));
  for (int i = 0; i < 4; ++i) {
    // The face rises one to one, so the ground reaches elevation y at a distance y from the toe,
    // and front x equals the elevation.
    EXPECT_NEAR(theApp.m_reinfFrontX[i], theApp.m_reinfElevation[i], 1e-12) << i;
    EXPECT_NEAR(theApp.m_reinfRearX[i], theApp.m_reinfElevation[i] + 5.0, 1e-12) << i;
  }
  // The confirmed modes are stored by a run that passes; the tests of refused runs rely on finding
  // -1 here.
  EXPECT_EQ(theApp.m_confirmedGeometryMode, GEOMETRY_GENERAL);
  EXPECT_EQ(theApp.m_confirmedMaterial, MATERIAL_GEOSYNTHETIC);
}

// ---------------------------------------------------------------------------------------------
// Checks

TEST_F(PreRunChecksTest, EachCheckReportsItsMessageOnTheInputThatTriggersIt) {
  // The number selects the message and the value is the detail it carries, such as a zone, a layer
  // count or a variant of the text. The facing setting is 0 unless a case needs the facing to be
  // examined.
  struct Case {
    const char* input;
    std::function<void()> make;
    int number;
    int value;
    int useFacing = 0;
  };
  const Case cases[] = {
      {"facing removed up to a point that does not exist",
       [] {
         MakeGeneralProject();
         theApp.m_facingRemovalTo[4] = GetFacingExtent(theApp).lastPoint;
       },
       1147, 0},
      {"facing starting left of the toe",
       [] {
         MakeGeneralProject();
         SetFacingExtent(theApp, FacingExtent{1, 3, 2});  // the toe is point 2
       },
       1158, 0, 1},
      {"general geometry over simplified data",
       [] {
         MakeGeneralProject();
         theApp.m_dataGeometryMode = GEOMETRY_SIMPLIFIED;
       },
       2601, 1},
      {"tiered geometry over general data",
       [] {
         MakeGeneralProject();
         theApp.m_geometryMode = GEOMETRY_TIERED;
       },
       2601, 2},
      {"more than 100 grid points", [] {
         MakeSimplifiedProject();
         // The limit applies to the grid count even though the project uses the simplified
         // geometry. The value of the message, 1 or 2, depends on whether a phreatic surface is
         // defined.
         theApp.m_gridPointCount = 101;
         theApp.m_phreaticDefined = 0;
       },
       2604, 1},
      {"more than 100 grid points with a phreatic surface", [] {
         MakeSimplifiedProject();
         theApp.m_gridPointCount = 101;
         theApp.m_phreaticDefined = 1;
       },
       2604, 2},
      {"loaded surcharge starting left of the toe",
       [] {
         MakeGeneralProject();
         theApp.m_surchargeLoad[0] = 0.001;  // not loaded: not examined
         theApp.m_surchargeStartX[0] = 0.0;
         // Index 2 is reported as zone 3, since the message counts from 1.
         theApp.m_surchargeLoad[2] = 10.0;
         theApp.m_surchargeStartX[2] = 9.0;
       },
       1202, 3},
      {"a second type below the toe with a single type",
       [] {
         MakeSimplifiedProject();
         theApp.m_hasLayersBelowToe = 1;
         theApp.m_numBelowToeLayers = 1;
         theApp.m_belowToeType[0] = 2;
       },
       2606, 0},
      {"more than 100 layers",
       [] {
         MakeSimplifiedProject();
         theApp.m_reinfSpacingMode = SPACING_EQUAL_COUNT;
         // Neither number alone exceeds 100; the check is on the sum, 95 + 10 = 105, which is also
         // the value reported.
         theApp.m_numEquallySpacedReinf = 95;
         theApp.m_hasLayersBelowToe = 1;
         theApp.m_numBelowToeLayers = 10;
       },
       2605, 105},
      {"a layer above every ground point right of the toe",
       [] { MakeGeneralProject(1, 12.0, 1.0, 5.0); },
       2608, 1},
      {"a table layer above H",
       [] {
         MakeSimplifiedProject();
         theApp.m_reinforcementChoice = REINF_MULTIPLE_TYPES;
         theApp.m_numReinfTableRows = 1;
         theApp.m_reinfTableElevation[0] = 10.5;
       },
       2610, 0},
      {"no reinforcement choice",
       [] {
         MakeSimplifiedProject();
         theApp.m_reinforcementChoice = REINF_NOT_CHOSEN;
       },
       2686, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    // Each case starts from reset data; otherwise a wrong input left by the case before could
    // trigger its own message first.
    theApp.ResetProjectData();
    c.make();
    const PreRunOutcome outcome = Return(c.useFacing);
    EXPECT_FALSE(outcome.passed);
    // This must be an ASSERT, because the next lines dereference the optional message.
    ASSERT_TRUE(outcome.message.has_value());
    EXPECT_EQ(outcome.message->number, c.number);
    EXPECT_EQ(outcome.message->value, c.value);
    EXPECT_EQ(theApp.m_confirmedGeometryMode, -1);
  }
}

TEST_F(PreRunChecksTest, ValuesNoAnalysisCanUseAreRefusedWithTheDialogsMessageOrOneNamingThem) {
  // NaN needs a check of its own: ordered comparisons with it are false, so a test such as "height
  // <= 0" would let it through. Infinity likewise passes a simple lower limit.
  const double nan = std::nan("");
  const double inf = HUGE_VAL;
  struct Case {
    const char* input;
    std::function<void(COmvikApp&)> make;
    int number;        // 0: a message of its own
    const char* text;  // its text
  };
  const Case cases[] = {
      {"height NaN", [nan](COmvikApp& a) { a.m_slopeHeight = nan; }, 0,
       "The height of the slope is not a valid number.\nPlease check the geometry of the slope."},
      {"height 0", [](COmvikApp& a) { a.m_slopeHeight = 0.0; }, 1110, ""},
      {"backslope infinite", [inf](COmvikApp& a) { a.m_backslopeAngle = inf; }, 0,
       "The backslope angle is not a valid number.\nPlease check the geometry of the slope."},
      {"retained unit weight 0", [](COmvikApp& a) { a.m_retainedSoilUnitWeight = 0.0; }, 1153, ""},
      {"foundation unit weight negative", [](COmvikApp& a) { a.m_foundationSoilUnitWeight = -1.0; }, 1153, ""},
      {"reinforced friction NaN", [nan](COmvikApp& a) { a.m_reinforcedSoilFrictionAngle = nan; }, 0,
       "The friction angle of the reinforced soil is not a valid number.\nPlease check the soil properties."},
      {"foundation cohesion infinite", [inf](COmvikApp& a) { a.m_foundationSoilCohesion = -inf; }, 0,
       "The cohesion of the foundation soil is not a valid number.\nPlease check the soil properties."},
      {"no soil layer",
       [](COmvikApp& a) {
         MakeGeneralProject();
         a.m_numSoilLayers = 0;
       },
       0, "The geometry has no soil layer.\nPlease define its soil layers."},
      {"a boundary point at NaN",
       [nan](COmvikApp& a) {
         MakeGeneralProject();
         // Row 1, column 2 is point 3 of layer 2 in the message, which counts both from 1.
         a.m_gridY[1][2] = nan;
       },
       0, "A coordinate of point 3 of the upper boundary of soil layer 2 is not a valid number.\n"
          "Please check the geometry of the slope."},
      {"a layer's unit weight 0 in the tiered geometry",
       [](COmvikApp& a) {
         MakeGeneralProject();
         // Both modes are changed together; a tiered mode over data marked as general would give
         // message 2601 instead.
         a.m_geometryMode = a.m_dataGeometryMode = GEOMETRY_TIERED;
         a.m_soilUnitWeight[1] = 0.0;
       },
       1153, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    theApp.ResetProjectData();
    // The simplified project is the base of each case; those that need soil layers call
    // MakeGeneralProject on top of it in their own function.
    MakeSimplifiedProject();
    c.make(theApp);
    // A count this project's layout would not produce (it gives 10), so finding it unchanged shows
    // that the refusal came before the layout was stored.
    theApp.m_numReinfLayers = 77;
    const PreRunOutcome outcome = Return();
    EXPECT_FALSE(outcome.passed);
    ASSERT_TRUE(outcome.message.has_value());
    EXPECT_EQ(outcome.message->number, c.number);
    EXPECT_EQ(outcome.message->text, CString(c.text));
    EXPECT_EQ(theApp.m_numReinfLayers, 77);  // no layout stored
    EXPECT_EQ(theApp.m_confirmedGeometryMode, -1);
  }
  // Values of soil layers the geometry does not have are not read.
  theApp.ResetProjectData();
  MakeGeneralProject();
  theApp.m_soilUnitWeight[2] = nan;
  EXPECT_TRUE(Return().passed);
}

TEST_F(PreRunChecksTest, ValidProjectsPassWithoutAMessage) {
  for (auto make : {std::function<void()>([] { MakeSimplifiedProject(); }), std::function<void()>([] { MakeGeneralProject(); }),
                    std::function<void()>([] {
                      MakeGeneralProject();
                      theApp.m_geometryMode = GEOMETRY_TIERED;
                      theApp.m_dataGeometryMode = GEOMETRY_TIERED;
                    })}) {
    theApp.ResetProjectData();
    make();
    const PreRunOutcome outcome = Return(1);
    EXPECT_TRUE(outcome.passed);
    EXPECT_FALSE(outcome.message.has_value());
    EXPECT_FALSE(m_warningAsked);
    // A run that passes takes the facing setting over into the project and marks the input as
    // modified.
    EXPECT_EQ(theApp.m_facingOn, 1);
    EXPECT_EQ(theApp.m_inputModified, 1);
  }
}

TEST_F(PreRunChecksTest, ALayerLeavingTheGroundBehindTheCrestIsRefusedWithTheLengthThatFits) {
  // The ground rises from the toe (x 10) to 10 m, stays level to x 30, falls to 2 m at x 40.
  MakeGeneralProject(1, 5.0, 1.0, 30.0);
  theApp.m_gridPointCount = 5;
  const double x[5] = {0, 10, 20, 30, 40};
  const double ground[5] = {0, 0, 10, 10, 2};
  for (int i = 0; i < 5; ++i) {
    theApp.m_gridX[i] = x[i];
    theApp.m_gridY[0][i] = ground[i];
    theApp.m_gridY[1][i] = -5.0;
  }
  // With this factor the message must carry its lengths in feet, while the project itself stays in
  // metres.
  const PreRunOutcome outcome = Return(0, true, 3.28084);
  ASSERT_TRUE(outcome.message.has_value());
  const PreRunMessage& m = *outcome.message;
  EXPECT_EQ(m.number, 26070);
  EXPECT_EQ(m.value, 1);
  // The level 5 m is crossed at x = 30 + 10 x 5 / 8 = 36.25; the layer starts at x = 15.
  const double f = 3.28084;
  EXPECT_NEAR(m.x2, 36.25 * f, 1e-9);
  EXPECT_NEAR(m.xe, 45.0 * f, 1e-9);
  // The length that fits is 36.25 - 15 = 21.25 m, or 69.718 ft. The margin of 0.004 is taken off
  // after the conversion, so it is in the unit shown and is not scaled.
  EXPECT_NEAR(m.length, 36.25 * f - 15.0 * f - 0.004, 1e-9);
}

TEST_F(PreRunChecksTest, BoundaryCrossingsAreRaisedWhenSmallAndShownInTheGeometryBoxOtherwise) {
  MakeGeneralProject();
  theApp.m_gridY[1][0] = 0.003;  // 3 mm above the ground: raised
  ASSERT_TRUE(Return().passed);
  EXPECT_DOUBLE_EQ(theApp.m_gridY[0][0], 0.003);

  // Too large a crossing to be raised. Index 3 of row 1 is reported as point 4 of layer 2.
  theApp.m_gridY[1][3] = 10.5;
  const PreRunOutcome outcome = Return();
  ASSERT_TRUE(outcome.message.has_value());
  EXPECT_EQ(outcome.message->number, 1301);
  EXPECT_EQ(outcome.message->value, 4);
  EXPECT_EQ(outcome.message->layer, 2);
}

TEST_F(PreRunChecksTest, TheInterfaceStrengthWarningLetsTheUserGoOnOrModify) {
  MakeSimplifiedProject();
  theApp.m_frontEndStrengthPercent = 1;
  const int layersBefore = theApp.m_numReinfLayers;
  PreRunOutcome outcome = Return(1, false);
  EXPECT_TRUE(m_warningAsked);
  EXPECT_FALSE(outcome.passed);
  // Neither passed nor a message: this is how a run reports that the user chose to go back and
  // modify. Callers must not read the message without testing for it.
  EXPECT_FALSE(outcome.message.has_value());
  EXPECT_EQ(theApp.m_numReinfLayers, layersBefore);

  outcome = Return(1, true);
  EXPECT_TRUE(outcome.passed);
  EXPECT_EQ(theApp.m_numReinfLayers, 10);

  theApp.m_topDownMode = 1;  // the Top-Down method does not ask
  Return(1, false);
  EXPECT_FALSE(m_warningAsked);
}

TEST_F(PreRunChecksTest, AReturnThatFailsLeavesThePreviousLayout) {
  MakeSimplifiedProject();
  ASSERT_TRUE(Return().passed);
  const std::vector<double> before = Elevations();
  // The first run has just confirmed the geometry; putting -1 back makes it visible if the failing
  // run confirmed it again.
  theApp.m_confirmedGeometryMode = -1;

  theApp.m_firstReinfElevation = 2.0;
  theApp.m_reinforcementChoice = REINF_MULTIPLE_TYPES;
  theApp.m_numReinfTableRows = 1;
  theApp.m_reinfTableElevation[0] = 12.0;  // above H: Error 2610 after the layout was computed
  const PreRunOutcome outcome = Return();
  ASSERT_TRUE(outcome.message.has_value());
  EXPECT_EQ(outcome.message->number, 2610);
  // Kept apart from the message because the menu passes this on to its caller as m_layersWithinH.
  EXPECT_FALSE(outcome.layersWithinH);
  EXPECT_EQ(Elevations(), before);
  EXPECT_EQ(theApp.m_confirmedGeometryMode, -1);
}

TEST_F(PreRunChecksTest, InputThatWouldOverrunTheTablesOrNeverEndIsBounded) {
  MakeSimplifiedProject();
  theApp.m_reinfSpacing = 0.0;  // no spacing: no layers rather than endless ones
  EXPECT_TRUE(Return().passed);
  EXPECT_EQ(theApp.m_numReinfLayers, 0);

  theApp.m_reinfSpacing = 1e-9;  // a billion layers: clipped to the table
  EXPECT_TRUE(Return().passed);
  // A fixed spacing that gives too many layers is cut to 100 and passes, whereas a count entered
  // by the user that exceeds 100 is refused with message 2605.
  EXPECT_EQ(theApp.m_numReinfLayers, 100);

  MakeGeneralProject();
  theApp.m_toeGridIndex = 500;
  theApp.m_numSoilLayers = 40;
  const PreRunOutcome outcome = Return();
  // Either verdict will do; what counts is that the run comes back with one although the toe index
  // and layer count are far out of range.
  EXPECT_TRUE(outcome.message.has_value() || outcome.passed);
}

// ---------------------------------------------------------------------------------------------
// Common grid

TEST_F(PreRunChecksTest, TheCommonGridIsTheSortedUnionOfTheThreeBoundaries) {
  COmvikApp& a = theApp;
  const std::vector<std::vector<std::pair<double, double>>> boundaries = {
      {{0, 0}, {10, 0}, {20, 10}, {30, 10}},
      {{0, -5}, {15, -5}, {30, -6}},
      {{5, -10}, {10, -10}, {25, -12}, {35, -12}, {40, -12}},
  };
  for (int j = 0; j < 3; ++j) {
    a.m_layerPointCount[j] = static_cast<int>(boundaries[j].size());
    for (size_t k = 0; k < boundaries[j].size(); ++k) {
      a.m_layerBoundaryX[j][k] = boundaries[j][k].first;
      a.m_layerBoundaryY[j][k] = boundaries[j][k].second;
    }
  }
  // The toe is given as an index into the first boundary, here x = 10. On the common grid x = 5
  // from the third boundary comes before it, so the index has to become 2; the 77 shows whether it
  // was set.
  a.m_toePointIndex = 1;
  a.m_toeGridIndex = 77;
  a.m_xGridBuilt = 0;
  ASSERT_TRUE(BuildCommonGrid(a));

  ASSERT_EQ(a.m_gridPointCount, 9);
  // The twelve boundary points share x = 0, 10 and 30, which leaves nine distinct values.
  const double x[9] = {0, 5, 10, 15, 20, 25, 30, 35, 40};
  const double y0[9] = {0, 0, 0, 5, 10, 10, 10, 10, 10};
  // Between its points a boundary is interpolated: at x = 20 the second one lies at -5 - (20 - 15)
  // / (30 - 15) = -5 - 1/3. Outside its own points it continues level with its first or last
  // elevation.
  const double y1[9] = {-5, -5, -5, -5, -5 - 1.0 / 3.0, -5 - 2.0 / 3.0, -6, -6, -6};
  const double y2[9] = {-10, -10, -10, -10 - 2.0 / 3.0, -10 - 4.0 / 3.0, -12, -12, -12, -12};
  for (int i = 0; i < 9; ++i) {
    EXPECT_DOUBLE_EQ(a.m_gridX[i], x[i]) << i;
    EXPECT_NEAR(a.m_gridY[0][i], y0[i], 1e-12) << i;
    EXPECT_NEAR(a.m_gridY[1][i], y1[i], 1e-12) << i;
    EXPECT_NEAR(a.m_gridY[2][i], y2[i], 1e-12) << i;
  }
  // Unused entries are filled too: x is the last grid value + 1000 + 10 x index, so it keeps
  // rising, and the elevations repeat the last one. The sum for index 9 is 40 + 1000 + 90 = 1130.
  EXPECT_DOUBLE_EQ(a.m_gridX[9], 40 + 1000 + 90);
  EXPECT_DOUBLE_EQ(a.m_gridX[149], 40 + 1000 + 1490);
  EXPECT_DOUBLE_EQ(a.m_gridY[2][104], -12);
  EXPECT_EQ(a.m_toeGridIndex, 2);
  EXPECT_EQ(a.m_xGridBuilt, 1);
  EXPECT_EQ(a.m_layerGeometryDefined, 1);

  // Three empty boundaries build nothing.
  for (int j = 0; j < 3; ++j) a.m_layerPointCount[j] = 0;
  a.m_xGridBuilt = 0;
  EXPECT_FALSE(BuildCommonGrid(a));
  EXPECT_EQ(a.m_xGridBuilt, 0);
}

// ---------------------------------------------------------------------------------------------
// The Input Data Menu

class InputDataMenuTest : public ProjectFixture {
 protected:
  // Shows the menu and runs `script` in it.
  void ShowMenu(const std::function<void(headless::Driver&)>& script) {
    // The script has to be registered before DoModal, which does not return until the menu is
    // closed. A menu the script leaves open is closed with Escape, so a refused RETURN shows up as
    // IDCANCEL.
    headless::Expect("CModifyInputAnalysis", [&](headless::Driver& d) {
      script(d);
      if (!d.Ended()) d.Escape();
    });
    CModifyInputAnalysis menu;
    m_result = menu.DoModal();
    // Copied out because the menu object ends with this function.
    m_layersWithinH = menu.m_layersWithinH;
    m_lengthFactor = menu.m_lengthFactor;
  }

  INT_PTR m_result = 0;
  int m_layersWithinH = 1;
  double m_lengthFactor = 0.0;
};

TEST_F(InputDataMenuTest, TheButtonsFollowTheGeometryMode) {
  MakeSimplifiedProject();
  ShowMenu([](headless::Driver& d) {
    EXPECT_EQ(d.Caption(), CString("Input Data Menu -- Simplified Geometry"));
    EXPECT_FALSE(d.Visible(1099));
    EXPECT_TRUE(d.Visible(1087));
    EXPECT_EQ(d.Text(1041), CString("Slope &Geometry and Surcharge"));
    EXPECT_EQ(d.FocusId(), IDOK);
  });
  MakeGeneralProject();
  theApp.m_isGermanText = 1;
  ShowMenu([](headless::Driver& d) {
    EXPECT_EQ(d.Caption(), CString("Input Data Menu -- General Geometry(G)"));
    EXPECT_TRUE(d.Visible(1099));
    EXPECT_FALSE(d.Visible(1087));
    EXPECT_EQ(d.Text(1041), CString("Slope &Geometry"));
  });
}

TEST_F(InputDataMenuTest, ButtonsOfInputDialogsNotInTheProgramStayDisabled) {
  MakeSimplifiedProject();
  int opened = 0;
  // The menu opens its input dialogs through this table of functions. A button whose entry is
  // empty is disabled, so filling this one entry enables button 1124 alone among those that depend
  // on it here.
  CModifyInputAnalysis::Dialogs().modifySeismicity = [&] {
    ++opened;
    return static_cast<INT_PTR>(IDOK);
  };
  ShowMenu([](headless::Driver& d) {
    for (int id : {1041, 1085, 1086, 1087, 1125}) EXPECT_FALSE(d.Enabled(id)) << id;
    for (int id : {1017, 1020, 1124, IDOK}) EXPECT_TRUE(d.Enabled(id)) << id;
    d.Press(1124);
  });
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(theApp.m_inputModified, 1);
}

TEST_F(InputDataMenuTest, TheLayerCountDialogsPendingWarningIsShownWithItsOwnMessage) {
  struct Case {
    int code;
    const char* label;
    const char* part;
  };
  // A code of the soil check names its property and layer: 1302 for water, 1303 for the others.
  for (const Case& c : {Case{403, "Error No.1302", "check layer number 3"},
                        Case{102, "Error No.1303", "check unit weight for layer number 2"},
                        Case{225, "Error No.1303", "check friction angle for layer number 25"},
                        Case{301, "Error No.1303", "check cohesion for layer number 1"}}) {
    MakeGeneralProject();
    // The code is 100 x property + layer: 225 is property 2, the friction angle, of layer 25, and
    // 403 is property 4, water, of layer 3.
    const int code = c.code;
    CModifyInputAnalysis::Dialogs().numOfSoilLayers = [code] {
      theApp.m_pendingSoilWarning = code;
      return static_cast<INT_PTR>(IDOK);
    };
    ShowMenu([](headless::Driver& d) {
      ExpectMessages();
      d.Press(1041);
    });
    EXPECT_EQ(ShownMessages(), std::vector<std::string>{c.label});
    EXPECT_NE(LastMessageText().find(c.part), std::string::npos) << c.code;
    // Without this the next case would also find the messages of this one.
    headless::ClearRecords();
  }
}

TEST_F(InputDataMenuTest, FacingIsTakenOverOnlyByASuccessfulReturn) {
  MakeSimplifiedProject();
  std::vector<double> facingView;
  CModifyInputAnalysis::Dialogs().facingElementsSimple = [&](double scale, double shiftY, double shiftX) {
    // The vertical shift comes before the horizontal one in this call.
    facingView = {scale, shiftY, shiftX};
    return static_cast<INT_PTR>(IDOK);
  };
  theApp.m_facingOn = 1;
  theApp.m_simpleViewScale = 0.5;
  theApp.m_simpleViewShiftY = 2.0;
  theApp.m_simpleViewShiftX = -3.0;
  ShowMenu([](headless::Driver& d) {
    EXPECT_TRUE(d.Enabled(1094));
    d.Press(1094);
    d.Press(1022);  // untick: the button is disabled at once
    EXPECT_FALSE(d.Enabled(1094));
    d.Escape();
  });
  EXPECT_EQ(facingView, (std::vector<double>{0.5, 2.0, -3.0}));
  EXPECT_EQ(m_result, IDCANCEL);
  EXPECT_EQ(theApp.m_facingOn, 1);

  ShowMenu([](headless::Driver& d) {
    // The project still has the facing on, so the box opens ticked again and one press unticks it.
    d.Press(1022);
    d.Press(IDOK);
  });
  EXPECT_EQ(m_result, IDOK);
  EXPECT_EQ(theApp.m_facingOn, 0);
  EXPECT_EQ(theApp.m_confirmedGeometryMode, GEOMETRY_SIMPLIFIED);
}

TEST_F(InputDataMenuTest, AFailedReturnShowsItsMessageAndKeepsTheMenuOpen) {
  MakeSimplifiedProject();
  theApp.m_reinforcementChoice = REINF_MULTIPLE_TYPES;
  theApp.m_numReinfTableRows = 1;
  theApp.m_reinfTableElevation[0] = 10.5;
  theApp.m_unitSystem = UNITS_SI;
  ShowMenu([](headless::Driver& d) {
    // The units dialog changes the factor of the messages at once.
    headless::Expect("CModifyUnits", [](headless::Driver& u) { u.Press(1011).Press(IDOK); });
    d.Press(1017);
    ExpectMessages();
    d.Press(IDOK);
    EXPECT_FALSE(d.Ended());
  });
  EXPECT_EQ(m_result, IDCANCEL);
  EXPECT_EQ(m_layersWithinH, 0);
  EXPECT_DOUBLE_EQ(m_lengthFactor, 3.28084);
  EXPECT_EQ(ShownMessages(), std::vector<std::string>{"Error No.2610"});
  // The message gives H, not the layer: 10 m x 3.28084 = 32.81 ft, while the layer at 10.5 m would
  // be 34.45 ft.
  EXPECT_NE(LastMessageText().find("32.81 ft."), std::string::npos);
}

TEST_F(InputDataMenuTest, AValueNoDialogAcceptsIsNamedAtReturn) {
  MakeSimplifiedProject();
  theApp.m_slopeHeight = std::nan("");
  ShowMenu([](headless::Driver& d) {
    headless::ExpectMessageBox(IDOK, "The height of the slope is not a valid number.");
    d.Press(IDOK);
    EXPECT_FALSE(d.Ended());
  });
  EXPECT_EQ(m_result, IDCANCEL);
}

TEST_F(InputDataMenuTest, TheInterfaceStrengthWarningIsTheTwoChoiceBox) {
  MakeSimplifiedProject();
  theApp.m_frontEndStrengthPercent = 5;
  theApp.m_facingOn = 1;
  ShowMenu([](headless::Driver& d) {
    // The warning is expected twice: the menu survives the first answer, and the second RETURN
    // runs the checks and asks again.
    headless::Expect("CPoliceWarning2", [](headless::Driver& w) { w.Escape(); });  // keeps "Return to Modify"
    d.Press(IDOK);
    EXPECT_FALSE(d.Ended());
    headless::Expect("CPoliceWarning2", [](headless::Driver& w) { w.Press(IDOK); });  // "Continue"
    d.Press(IDOK);
  });
  EXPECT_EQ(m_result, IDOK);
}

TEST_F(InputDataMenuTest, ABoundaryCrossingIsShownInTheGeometryBox) {
  MakeGeneralProject();
  theApp.m_gridY[1][2] = 11.0;
  ShowMenu([](headless::Driver& d) {
    headless::Expect("CPoliceGeometry", [](headless::Driver& g) {
      EXPECT_EQ(g.Text(1039), CString("Error No.1301"));
      EXPECT_EQ(g.Text(1040),
                CString("Internal point number 3 defining the upper boundary of soil layer number 2 is above the upper "
                        "boundary of soil layer number 1.\nAt most it can coincide with the boundary of the soil layer "
                        "above thus defining zero thickness of the soil layer above."));
      g.Press(IDOK);
    });
    d.Press(IDOK);
  });
  EXPECT_EQ(m_result, IDCANCEL);
}

TEST_F(InputDataMenuTest, OpeningAfterAnImportBuildsTheCommonGridOnce) {
  theApp.m_geometryMode = GEOMETRY_GENERAL;
  theApp.m_layerPointCount[0] = 2;
  theApp.m_layerBoundaryX[0][0] = 0.0;
  theApp.m_layerBoundaryX[0][1] = 10.0;
  // One boundary with points is enough to build the grid; only when all three are empty does the
  // build fail.
  theApp.m_layerPointCount[1] = 0;
  theApp.m_layerPointCount[2] = 0;
  theApp.m_xGridBuilt = 0;
  ShowMenu([](headless::Driver& d) { d.Help(); });
  EXPECT_EQ(theApp.m_gridPointCount, 2);
  EXPECT_EQ(theApp.m_xGridBuilt, 1);
  EXPECT_EQ(headless::LastRecord(headless::Record::HELP)->who, CString("IDD_MODIFY_INPUT_ANALYSIS.htm"));
}

}  // namespace

// With the program's own wiring, each enabled input button opens its real dialog.
TEST_F(InputDataMenuTest, TheProgramsInputButtonsOpenTheirDialogs) {
  // Puts back the program's own dialog table, saved by the fixture, in place of the one the other
  // tests fill by hand.
  CModifyInputAnalysis::Dialogs() = m_savedInput;
  constexpr int kSlopeGeometryButton = 1041, kSoilDataButton = 1087, kReinforcementButton = 1125;
  struct Case { int geometry; int button; const char* dialog; };
  for (const Case& c : {Case{GEOMETRY_SIMPLIFIED, kSlopeGeometryButton, "CModifyGeometrySimple"},
                        Case{GEOMETRY_SIMPLIFIED, kSoilDataButton, "CModifySoilSimple"},
                        Case{GEOMETRY_SIMPLIFIED, kReinforcementButton, "CModifyReinforcement"},
                        Case{GEOMETRY_GENERAL, kSlopeGeometryButton, "CNumOfSoilLayers"},
                        Case{GEOMETRY_TIERED, kSlopeGeometryButton, "CModifyGeometrySemiComplex"},
                        Case{GEOMETRY_TIERED, kSoilDataButton, "CModifySoilSemiComplex"}}) {
    theApp.ResetProjectData();
    if (c.geometry == GEOMETRY_SIMPLIFIED) MakeSimplifiedProject();
    // The same button leads to a different dialog in each geometry mode, so the mode must be set
    // before the menu opens. The general and tiered cases need nothing beyond reset data.
    theApp.m_geometryMode = c.geometry;
    bool opened = false;
    ShowMenu([&](headless::Driver& d) {
      EXPECT_TRUE(d.Enabled(c.button)) << c.dialog;
      headless::Expect(c.dialog, [&](headless::Driver& inner) {
        opened = true;
        inner.Escape();
      });
      d.Press(c.button);
    });
    EXPECT_TRUE(opened) << c.dialog;
  }
}
