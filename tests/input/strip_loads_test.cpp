/*
 * Runs the two strip-load dialogs without a screen and checks their captions, checks, focus moves,
 * derived loads and stored results. Each test puts strip values into the shared theApp, then hands
 * Run a script that types, moves the focus and presses buttons while the modal dialog is open.
 * What the dialog shows is checked inside the script, and what OK stored or Cancel left alone is
 * checked in theApp after Run returns. Messages are recorded across runs, so a test that opens
 * several dialogs resets that record in between.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "GeometryTestSupport.h"
#include "input/ModifyStripComplex.h"
#include "input/ModifyStripSimple.h"

namespace {

using geometry_test::ExpectNumbered;
using geometry_test::MessagesShown;

// Control ids indexed by strip, from 0: kB is the width, kD the distance, kPv the force and kQv
// the pressure.
constexpr int kB[3] = {1255, 1256, 1257};
constexpr int kD[3] = {1258, 1259, 1260};
constexpr int kPv[3] = {1267, 1268, 1269};
constexpr int kQv[3] = {1276, 1277, 1278};
// The mode decides which load row can be typed into: the force row under kModeForce, the pressure
// row under kModePressure. The other row is derived from it and disabled.
constexpr int kModeForce = 1265, kModePressure = 1266;

class StripLoadTest : public geometry_test::FreshProject {
 protected:
  void SetUp() override {
    // Must run first, so that the widths and distances below are set on top of the base project.
    // The loads are not set here, yet later tests count on strip 1 holding a force of 10 and a
    // pressure of 10.
    FreshProject::SetUp();
    // Three valid strips: widths 1, distances 1, strip 1 loaded.
    for (int k = 0; k < 3; ++k) {
      theApp.m_stripWidth[k] = 1;
      theApp.m_stripDistance[k] = 1;
    }
  }
  // The script has to be queued under the dialog's class name before DoModal, which returns only
  // once the dialog has ended. Each script therefore finishes with an accepted OK, Cancel or
  // Escape. The flag general picks the complex dialog instead of the simple one.
  INT_PTR Run(headless::Script script, bool general = false) {
    if (general) {
      headless::Expect("CModifyStripComplex", std::move(script));
      CModifyStripComplex dlg;
      return dlg.DoModal();
    }
    headless::Expect("CModifyStripSimple", std::move(script));
    CModifyStripSimple dlg;
    return dlg.DoModal();
  }
};

TEST_F(StripLoadTest, TitlesLabelsAndPicturesOfBothDialogs) {
  for (int german : {0, 1}) {
    theApp.m_isGermanText = german;
    Run([german](headless::Driver& d) {
      EXPECT_EQ(d.Caption(),
                CString(german ? "Strip Loads -- Simplified Geometry(G)" : "Strip Loads -- Simplified Geometry"));
      EXPECT_EQ(d.Text(1106), CString("Live Load"));
      EXPECT_TRUE(d.Visible(1280));
      EXPECT_FALSE(d.Visible(1279));
      EXPECT_TRUE(d.Enabled(kPv[1]));
      EXPECT_FALSE(d.Enabled(kQv[1]));
      d.Help();
      d.Press(IDCANCEL);
    });
    EXPECT_EQ(geometry_test::HelpShown(), CString("IDD_MODIFY_STRIP_SIMPLE.htm"));
  }
  theApp.m_isGermanText = 0;
  theApp.m_unitSystem = UNITS_ENGLISH;
  theApp.m_stripLoadInput = STRIP_INPUT_CONTACT_PRESSURE;
  // Index 2 is the third strip, whose label is control 1108; 1106 and 1107 belong to the first
  // two.
  theApp.m_stripIsLiveLoad[2] = 0;
  Run(
      [](headless::Driver& d) {
        EXPECT_EQ(d.Caption(), CString("Strip Loads -- General Geometry"));
        EXPECT_EQ(d.Text(1042), CString("[ft]"));
        EXPECT_EQ(d.Text(1092), CString("[lb/ft]"));
        EXPECT_EQ(d.Text(1055), CString("[lb/ft ²]"));
        EXPECT_EQ(d.Text(1108), CString("Dead Load"));
        EXPECT_FALSE(d.Visible(1280));
        EXPECT_TRUE(d.Visible(1279));
        EXPECT_TRUE(d.Enabled(kQv[0]));
        EXPECT_EQ(d.Checked(kModePressure), 1);
        d.Help();
        d.Press(IDCANCEL);
      },
      true);
  EXPECT_EQ(geometry_test::HelpShown(), CString("IDD_MODIFY_STRIP_COMPLEX.htm"));
}

TEST_F(StripLoadTest, ChecksOfOkInOrder) {
  // One set of typed entries and its outcome. A null label means that OK accepts the values and
  // closes; otherwise label and part describe the message expected.
  struct Case {
    const char* what;
    std::vector<std::pair<int, const char*>> entries;
    const char* label;
    const char* part;
    int focus;  // 0: the focus stays on OK
  };
  // Half the width may equal the distance but not exceed it: 3 / 2 = 1.5 is refused against 1.4,
  // while 2 / 2 = 1 passes against 1. With two negative forces the lower strip is reported, and a
  // negative force is reported ahead of a distance of 0.
  const Case cases[] = {
      {"negative forces", {{kPv[2], "-1"}, {kPv[1], "-2"}}, "Error No.1122", nullptr, kPv[1]},
      {"force zero passes", {{kPv[0], "0"}}, nullptr, nullptr, 0},
      {"distance below 0.001", {{kD[2], "0.0009"}}, "Error No.1124", nullptr, kD[2]},
      {"half width beyond the distance", {{kB[1], "3"}, {kD[1], "1.4"}}, "Error No.1126", " #2 ", 0},
      {"half width equal to the distance passes", {{kB[1], "2"}, {kD[1], "1"}}, nullptr, nullptr, 0},
      {"force before width", {{kPv[2], "-1"}, {kD[0], "0"}}, "Error No.1122", nullptr, kPv[2]},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Repeated for each case because an accepted OK stores its values, such as a width of 2, which
    // would otherwise carry over into the next case.
    SetUp();
    int focus = -1;
    const INT_PTR result = Run([&](headless::Driver& d) {
      if (c.label) ExpectNumbered(c.label, c.part);
      for (const auto& [id, text] : c.entries) d.Type(id, text);
      d.Press(IDOK);
      // A refused OK leaves the dialog open, so the focus is read first and Cancel then ends the
      // modal loop. That is why refused cases return IDCANCEL.
      if (!d.Ended()) {
        focus = d.FocusId();
        d.Press(IDCANCEL);
      }
    });
    EXPECT_EQ(result, c.label ? IDCANCEL : IDOK);
    if (c.label) {
      EXPECT_EQ(focus, c.focus ? c.focus : IDOK);
    }
    EXPECT_EQ(headless::Reset(), 0u);
  }
}

// The two checks differ at the limit: leaving the field refuses 0.001 itself, whereas OK accepts
// it.
TEST_F(StripLoadTest, WidthOfExactly0001IsRefusedOnLeavingButAcceptedByOk) {
  theApp.m_stripWidth[1] = 0.001;
  Run([](headless::Driver& d) {
    ExpectNumbered("Error No.1121");
    d.Focus(kB[1]);
    d.Focus(kD[1]);
    EXPECT_EQ(d.FocusId(), kB[1]);  // back on the width, its value kept
    EXPECT_EQ(d.Text(kB[1]), CString("0.001"));
    d.Escape();
  });
  EXPECT_EQ(MessagesShown().size(), 1u);
  // Drops the message recorded by the first run, so that the final check for no messages covers
  // the second run alone.
  headless::Reset();
  // OK itself refuses only widths below 0.001.
  EXPECT_EQ(Run([](headless::Driver& d) { d.Press(IDOK); }), IDOK);
  EXPECT_EQ(theApp.m_stripWidth[1], 0.001);
  EXPECT_TRUE(MessagesShown().empty());
}

// Sending the focus back to width 1 takes it away from width 2, which is also too small. If that
// forced move were checked too, a second message would appear and the focus could bounce between
// the fields; hence exactly one message is expected.
TEST_F(StripLoadTest, TwoRefusedWidthsDoNotSendTheFocusBackAndForth) {
  theApp.m_stripWidth[0] = theApp.m_stripWidth[1] = 0.0005;
  Run([](headless::Driver& d) {
    ExpectNumbered("Error No.1121");
    d.Focus(kB[0]);
    d.Focus(kB[1]);  // leaving width 1 for width 2, which is refused as well
    EXPECT_EQ(d.FocusId(), kB[0]);
    d.Escape();
  });
  EXPECT_EQ(MessagesShown().size(), 1u);
}

TEST_F(StripLoadTest, LeavingALoadFieldDerivesTheOtherLoadOfThatStripOnly) {
  theApp.m_stripWidth[1] = 2;
  // A width of 4 is typed below, and OK would refuse its half, 2, against the default distance of
  // 1.
  theApp.m_stripDistance[1] = 5;
  Run([](headless::Driver& d) {
    d.Type(kPv[1], "30");
    // The derived load is updated when a field is left, not while typing, so the focus has to move
    // before the result is read: 30 / 2 = 15.
    d.Focus(kB[2]);
    EXPECT_EQ(d.Text(kQv[1]), CString("15"));
    d.Type(kB[1], "3");  // mode 0: Qv follows the width
    d.Focus(kD[1]);
    EXPECT_EQ(d.Text(kQv[1]), CString("10"));
    EXPECT_EQ(d.Text(kPv[1]), CString("30"));
    EXPECT_EQ(d.Text(kQv[0]), CString("10"));
    d.Press(kModePressure);
    EXPECT_TRUE(d.Visible(1279));
    EXPECT_TRUE(d.Enabled(kQv[1]));
    EXPECT_FALSE(d.Enabled(kPv[1]));
    // Under pressure mode the force is pressure times width: 15 * 2 = 30, and after the width
    // becomes 4, 15 * 4 = 60.
    d.Type(kB[1], "2");
    d.Type(kQv[1], "15");
    d.Focus(kB[2]);
    EXPECT_EQ(d.Text(kPv[1]), CString("30"));
    d.Type(kB[1], "4");  // mode 1: Pv follows the width
    d.Focus(kD[1]);
    EXPECT_EQ(d.Text(kPv[1]), CString("60"));
    d.Press(IDOK);
  });
  EXPECT_EQ(theApp.m_stripLoadInput, STRIP_INPUT_CONTACT_PRESSURE);
  EXPECT_EQ(theApp.m_stripForce[1], 60.0);
  EXPECT_EQ(theApp.m_stripPressure[1], 15.0);
}

// The row derived from the other is read-only: shown to two places as loads are printed, while
// the value stored keeps its precision; the row typed into is shown as typed.
TEST_F(StripLoadTest, DerivedLoadsShowAsLoadsArePrintedAndKeepTheirValue) {
  Run([](headless::Driver& d) {
    const char* widths[3] = {"1.5", "1.6", "1.7"};
    const char* loads[3] = {"20", "30", "40"};
    for (int k = 0; k < 3; ++k) {
      d.Type(kB[k], widths[k]);
      d.Type(kPv[k], loads[k]);
      d.Focus(kD[k]);
    }
    EXPECT_EQ(d.Text(kQv[0]), CString("13.33"));
    EXPECT_EQ(d.Text(kQv[1]), CString("18.75"));
    EXPECT_EQ(d.Text(kQv[2]), CString("23.53"));
    d.Press(IDOK);
  });
  // 20 / 1.5 shows as 13.33, but the full quotient is stored. Reading the displayed text back on
  // OK would lose the remaining digits.
  EXPECT_DOUBLE_EQ(theApp.m_stripPressure[0], 20.0 / 1.5);
  EXPECT_DOUBLE_EQ(theApp.m_stripPressure[2], 40.0 / 1.7);
  // Opened again in the other mode, the pressures are typed values and the forces derived.
  theApp.m_stripLoadInput = STRIP_INPUT_CONTACT_PRESSURE;
  theApp.m_stripPressure[0] = 10.0;
  // The stored width is 1.5 by now, so deriving the force from the pressure would give 15. The
  // 3.33 expected below shows that opening the dialog displays the stored force and does not
  // recompute it.
  theApp.m_stripForce[0] = 10.0 / 3.0;
  Run([](headless::Driver& d) {
    EXPECT_EQ(d.Text(kQv[0]), CString("10"));
    EXPECT_EQ(d.Text(kPv[0]), CString("3.33"));
    d.Press(IDCANCEL);
  });
}

TEST_F(StripLoadTest, EnterVisitsTheColumnsStripByStrip) {
  Run([](headless::Driver& d) {
    // The disabled pressure row is skipped. The first id is repeated at the end so that the ninth
    // step checks the wrap from the last strip to the first.
    const int mode0[] = {kB[0], kD[0], kPv[0], kB[1], kD[1], kPv[1], kB[2], kD[2], kPv[2], kB[0]};
    for (int k = 0; k + 1 < 10; ++k) {
      d.Focus(mode0[k]);
      d.Enter();
      EXPECT_EQ(d.FocusId(), mode0[k + 1]) << mode0[k];
    }
    // From a mode button, Enter goes to the first strip's load field in the row that mode makes
    // editable.
    d.Focus(kModeForce);
    d.Enter();
    EXPECT_EQ(d.FocusId(), kPv[0]);
    d.Press(kModePressure);
    d.Enter();
    EXPECT_EQ(d.FocusId(), kQv[0]);
    d.Focus(kD[2]);
    d.Enter();
    EXPECT_EQ(d.FocusId(), kQv[2]);
    d.Enter();
    EXPECT_EQ(d.FocusId(), kB[0]);
    d.Press(IDCANCEL);
  });
  EXPECT_TRUE(MessagesShown().empty());
}

TEST_F(StripLoadTest, EnglishUnitsConvertBothWays) {
  theApp.m_unitSystem = UNITS_ENGLISH;
  theApp.m_stripWidth[0] = 0.5;
  Run([](headless::Driver& d) {
    EXPECT_EQ(d.Text(kB[0]), CString("1.64042"));
    EXPECT_EQ(d.Text(kPv[0]), CString("685.19"));
    d.Press(IDOK);
  });
  // OK converts the text shown, not the original number, so the expected width is the rounded
  // 1.64042 divided by the length factor.
  EXPECT_EQ(theApp.m_stripWidth[0], 1.64042 / LENGTH_FACTOR_ENGLISH);
  EXPECT_NEAR(theApp.m_stripForce[0], 10.0, 1e-12);
}

TEST_F(StripLoadTest, DefaultKeepsTheModeAndLiveLoadSetsItsLabel) {
  theApp.m_stripLoadInput = STRIP_INPUT_CONTACT_PRESSURE;
  theApp.m_stripIsLiveLoad[0] = 0;
  Run([](headless::Driver& d) {
    EXPECT_EQ(d.Text(1106), CString("Dead Load"));
    d.Press(1103);
    EXPECT_EQ(d.Text(1106), CString("Live Load"));
    d.Press(1104);
    EXPECT_EQ(d.Text(1107), CString("Dead Load"));
    d.Type(kQv[0], "7");
    // DEFAULT restores widths, loads and load types, overwriting the 7 just typed, but leaves the
    // pressure mode selected.
    d.Press(1004);
    EXPECT_EQ(d.Checked(kModePressure), 1);
    EXPECT_EQ(d.Text(kQv[0]), CString("10"));
    EXPECT_EQ(d.Text(kPv[0]), CString("10"));
    EXPECT_EQ(d.Text(kB[0]), CString("1"));
    EXPECT_EQ(d.Text(kPv[2]), CString("0"));
    EXPECT_EQ(d.Text(1107), CString("Live Load"));
    d.Press(IDCANCEL);
  });
  EXPECT_EQ(theApp.m_stripIsLiveLoad[0], 0);  // Cancel stores nothing
  theApp.m_unitSystem = UNITS_ENGLISH;
  Run([](headless::Driver& d) {
    d.Press(1004);
    // The English defaults are round figures of their own and not converted SI values: a width of
    // 3 rather than 3.28, with 60 / 3 = 20 for the pressure.
    EXPECT_EQ(d.Text(kB[2]), CString("3"));
    EXPECT_EQ(d.Text(kPv[0]), CString("60"));
    EXPECT_EQ(d.Text(kQv[0]), CString("20"));
    d.Press(IDCANCEL);
  });
}

// Rounding to three decimals turns 0.0004 into 0 and 12.3456 into 12.346. Leaving the force field
// would then divide by zero, so the old pressure of 5 has to stay. OK refuses the zero width and
// moves the focus to it, and Escape leaves the stored 0.0004 untouched.
TEST_F(StripLoadTest, WidthTruncatedToZeroNeverReachesADivision) {
  theApp.m_stripWidth[1] = 0.0004;
  theApp.m_stripForce[1] = 12.3456;
  theApp.m_stripPressure[1] = 5;
  Run([](headless::Driver& d) {
    ExpectNumbered("Error No.1121");
    d.Press(1058);  // the width of strip 2 becomes 0
    EXPECT_EQ(d.Text(kB[1]), CString("0"));
    EXPECT_EQ(d.Text(kPv[1]), CString("12.346"));
    d.Focus(kPv[1]);
    d.Focus(kD[1]);  // leaving the force field
    EXPECT_EQ(d.Text(kQv[1]), CString("5"));  // unchanged and finite
    d.Press(IDOK);
    EXPECT_EQ(d.FocusId(), kB[1]);
    d.Escape();
  });
  EXPECT_EQ(theApp.m_stripWidth[1], 0.0004);
}

}  // namespace
