/*
 * Drives the simplified slope geometry dialog through scripted key and button presses and checks
 * what it accepts, refuses, displays and stores. A script is registered first and runs while
 * DoModal is active, so what it needs from inside the dialog is read there, and the stored project
 * is checked mostly after the dialog has closed. The shared state is theApp: fields show its
 * values in the chosen unit system, OK writes them back in SI units, and Cancel drops the typed
 * fields and the view. The last test sends unusable numbers through a written and reread project
 * file before opening the dialog.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "GeometryTestSupport.h"
#include "Archive.h"
#include "app/ProjectFile.h"
#include "input/ModifyGeometrySimple.h"

namespace {

using geometry_test::ExpectNumbered;
using geometry_test::ExpectWarning;
using geometry_test::MessagesShown;

constexpr int kH = 1043, kI = 1044, kA = 1046, kB = 1048, kBeta = 1049, kAlpha = 1050;
// The three loads are stored in theApp.m_surchargeLoad at indices 0, 1 and 2, in this order.
constexpr int kQ1 = 1051, kQ2 = 1052, kQ3 = 1053;

// The tests count on the values a fresh project starts with: height 6, slope angle 45, both crest
// widths 2, backslope 30, toe slope and loads 0. If those defaults change, many "nothing stored"
// checks here must change with them.
class SimpleGeometryTest : public geometry_test::FreshProject {
 protected:
  // The script has to be registered before DoModal, which returns only once the script has ended
  // the dialog. Lambdas may therefore capture the caller's locals by reference.
  INT_PTR Run(headless::Script script) {
    headless::Expect("CModifyGeometrySimple", std::move(script));
    CModifyGeometrySimple dlg;
    return dlg.DoModal();
  }
};

// One typed field; the text is in the display unit of the row's unit system, not in SI.
struct Entry {
  int id;
  const char* text;
};

// One row of the table: the entries are typed in the order listed, then OK is pressed once. With a
// null label, part and focus are not used.
struct CheckCase {
  const char* what;
  int units;
  std::vector<Entry> entries;
  const char* label;  // nullptr: OK closes the dialog
  const char* part;
  int focus;
};

TEST_F(SimpleGeometryTest, ChecksRunInOrderWithTheirMessageAndFocus) {
  // Most rows pair a bound with a value just past it, and the bounds themselves pass. The English
  // height limits are round numbers of their own, 3.0 and 150.0 feet, not 1.0 and 50.0 meters
  // converted. Rows with two bad fields fix the order of checks: in the last one the angle is
  // typed first, yet the height is reported.
  const CheckCase cases[] = {
      {"H 1.0 passes", UNITS_SI, {{kH, "1.0"}}, nullptr, nullptr, 0},
      {"H 0.99", UNITS_SI, {{kH, "0.99"}}, "Error No.1110", "1.0 meter", kH},
      {"H 50.0 passes", UNITS_SI, {{kH, "50.0"}}, nullptr, nullptr, 0},
      {"H 50.01", UNITS_SI, {{kH, "50.01"}}, "Error No.1111", "50.0 meter", kH},
      {"English H 3.0 passes", UNITS_ENGLISH, {{kH, "3.0"}}, nullptr, nullptr, 0},
      {"English H 2.99", UNITS_ENGLISH, {{kH, "2.99"}}, "Error No.1110", "3.0 feet", kH},
      {"English H 150.0 passes", UNITS_ENGLISH, {{kH, "150.0"}}, nullptr, nullptr, 0},
      {"English H 150.01", UNITS_ENGLISH, {{kH, "150.01"}}, "Error No.1111", "150.0 feet", kH},
      {"i 10 passes", UNITS_SI, {{kI, "10"}}, nullptr, nullptr, 0},
      {"i 9.99", UNITS_SI, {{kI, "9.99"}}, "Error No.1112", nullptr, kI},
      {"i 90 passes", UNITS_SI, {{kI, "90"}}, nullptr, nullptr, 0},
      {"i 90.01", UNITS_SI, {{kI, "90.01"}}, "Error No.1113", nullptr, kI},
      {"A and B negative name A", UNITS_SI, {{kA, "-1"}, {kB, "-1"}}, "Error No.1114", "length, A,", kA},
      {"B negative", UNITS_SI, {{kB, "-0.5"}}, "Error No.1114", "length, B,", kB},
      {"beta negative", UNITS_SI, {{kBeta, "-1"}}, "Error No.1115", nullptr, kBeta},
      {"beta above 90", UNITS_SI, {{kBeta, "90.5"}}, "Error No.1116", nullptr, kBeta},
      {"Q2 and Q3 negative", UNITS_SI, {{kQ2, "-5"}, {kQ3, "-5"}}, "Error No.1117", nullptr, kQ2},
      {"alpha 89.9 passes", UNITS_SI, {{kAlpha, "89.9"}}, nullptr, nullptr, 0},
      {"alpha 89.95", UNITS_SI, {{kAlpha, "89.95"}}, "Error No.1118", "90°", kAlpha},
      {"alpha -30 passes", UNITS_SI, {{kAlpha, "-30"}}, nullptr, nullptr, 0},
      {"alpha -30.01", UNITS_SI, {{kAlpha, "-30.01"}}, "Error No.1118", nullptr, kAlpha},
      {"height before angle", UNITS_SI, {{kI, "5"}, {kH, "0.5"}}, "Error No.1110", nullptr, kH},
  };
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(c.what);
    theApp.ResetProjectData();
    theApp.m_unitSystem = c.units;
    // Stays -1 if OK closes the dialog, which no control id matches.
    int focusAfter = -1;
    const INT_PTR result = Run([&](headless::Driver& d) {
      if (c.label) ExpectNumbered(c.label, c.part);
      for (const Entry& e : c.entries) d.Type(e.id, e.text);
      d.Press(IDOK);
      // A refused OK leaves the dialog open. The focus must be read before Cancel ends it, and the
      // Cancel is what makes DoModal return, so IDCANCEL as the result stands for a refusal.
      if (!d.Ended()) {
        focusAfter = d.FocusId();
        d.Press(IDCANCEL);
      }
    });
    if (c.label) {
      EXPECT_EQ(result, IDCANCEL);
      EXPECT_EQ(focusAfter, c.focus);
      // 6.0 is right for the English rows too, because the project keeps the height in metres.
      EXPECT_EQ(theApp.m_slopeHeight, 6.0);  // nothing stored
    } else {
      EXPECT_EQ(result, IDOK);
      EXPECT_TRUE(MessagesShown().empty());
    }
    // Checked inside the loop, so that a non-zero result is reported under the row named by
    // SCOPED_TRACE.
    EXPECT_EQ(headless::Reset(), 0u);
  }
}

TEST_F(SimpleGeometryTest, LoadsAndLengthsPastTheirPhysicalBoundAreRefusedAtOk) {
  // Here the English limits are the SI ones converted, unlike the height limits above: 1000000 kPa
  // times 20.8846 gives 20884600 psf, and 10000 m is 32808.4 ft, so 32809 is just past it. The
  // value 1000000 itself is still accepted.
  struct Case {
    const char* what;
    int units;
    int id;
    const char* text;
    const char* message;  // none: OK takes the value
  } cases[] = {
      {"Q1 1e308", UNITS_SI, kQ1, "1e308", "Surcharge load over A, Q1 should not exceed 1000000 kPa."},
      {"Q3 just past", UNITS_SI, kQ3, "1000000.1",
       "Surcharge load away from backslope, Q3 should not exceed 1000000 kPa."},
      {"Q2 at the bound", UNITS_SI, kQ2, "1000000", nullptr},
      {"English Q2 1e308", UNITS_ENGLISH, kQ2, "1e308",
       "Surcharge load over backslope B, Q2 should not exceed 20884600 psf."},
      {"A 1e308", UNITS_SI, kA, "1e308", "Horizontal crest width, A should not exceed 10000 m."},
      {"English B past", UNITS_ENGLISH, kB, "32809", "Horizontal crest width, B should not exceed 32808.4 ft."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    theApp.ResetProjectData();
    theApp.m_unitSystem = c.units;
    int focusAfter = -1;
    const INT_PTR result = Run([&](headless::Driver& d) {
      if (c.message) headless::ExpectMessageBox(IDOK, c.message);
      d.Type(c.id, c.text);
      d.Press(IDOK);
      if (!d.Ended()) {
        focusAfter = d.FocusId();
        d.Press(IDCANCEL);
      }
    });
    // A row without a message must close with OK on the first press; the others end through the
    // script's Cancel.
    EXPECT_EQ(result, c.message ? IDCANCEL : IDOK);
    if (c.message) {
      EXPECT_EQ(focusAfter, c.id);
      EXPECT_EQ(theApp.m_surchargeLoad[0], 0.0);  // nothing stored
      EXPECT_EQ(theApp.m_crestWidthA, 2.0);
    }
    EXPECT_EQ(headless::Reset(), 0u);
  }
}

TEST_F(SimpleGeometryTest, Warning1119ReturnKeepsTheDialogOpenAndContinueStores) {
  // The typed 35 lies above the retained soil's 30 but below the reinforced soil's 40, and this is
  // enough for the warning.
  theApp.m_retainedSoilFrictionAngle = 30;
  theApp.m_reinforcedSoilFrictionAngle = 40;
  EXPECT_EQ(Run([](headless::Driver& d) {
              // The answers are used in turn: the first OK returns to the dialog, the second
              // continues. Both are needed because the unchanged angle is warned about again at
              // the second press.
              ExpectWarning("Warning No.1119", false);
              ExpectWarning("Warning No.1119", true);
              d.Type(kBeta, "35");
              d.Press(IDOK);
              EXPECT_FALSE(d.Ended());
              EXPECT_EQ(d.FocusId(), kBeta);
              // Still the starting value: returning from the warning must leave the project
              // untouched.
              EXPECT_EQ(theApp.m_backslopeAngle, 30.0);
              d.Press(IDOK);
            }),
            IDOK);
  EXPECT_EQ(theApp.m_backslopeAngle, 35.0);
}

TEST_F(SimpleGeometryTest, EnterMovesAlongTheFieldsWithoutChecks) {
  // The height stands at both ends, so the nine steps also cover the wrap from the last load back
  // to the first field.
  const int cycle[] = {kH, kI, kA, kB, kBeta, kAlpha, kQ1, kQ2, kQ3, kH};
  // Cleared so that the 1 expected at the end comes from this run. The script itself presses no
  // IDOK, so it is Enter that goes through the OK path, without running the checks.
  theApp.m_geometryChangedForSliding = 0;
  Run([&](headless::Driver& d) {
    d.Type(kH, "0.1");  // would fail the first check
    for (int k = 0; k + 1 < 10; ++k) {
      d.Focus(cycle[k]);
      d.Enter();
      EXPECT_EQ(d.FocusId(), cycle[k + 1]) << cycle[k];
    }
    // Enter on the strip-load check box does nothing.
    d.Focus(1254);
    d.Enter();
    EXPECT_EQ(d.FocusId(), 1254);
    EXPECT_FALSE(d.Ended());
    d.Press(IDCANCEL);
  });
  EXPECT_TRUE(MessagesShown().empty());
  // Every press of OK marks the geometry changed, Cancel does not undo it.
  EXPECT_EQ(theApp.m_geometryChangedForSliding, 1);
  EXPECT_EQ(theApp.m_slopeHeight, 6.0);
}

// The expected texts show the nearest third decimal: 2.34567 becomes 2.346, and the halfway
// -1.2345 becomes -1.234. Trailing zeros are dropped, so 1.0004 shows as 1.
TEST_F(SimpleGeometryTest, TruncateCutsToThreeDecimalsTowardZero) {
  Run([](headless::Driver& d) {
    d.Type(kH, "2.34567");
    d.Type(kAlpha, "-1.2345");
    d.Type(kQ1, "1.0004");
    d.Press(1058);
    EXPECT_EQ(d.Text(kH), CString("2.346"));
    EXPECT_EQ(d.Text(kAlpha), CString("-1.234"));
    EXPECT_EQ(d.Text(kQ1), CString("1"));
    d.Press(IDCANCEL);
  });
}

TEST_F(SimpleGeometryTest, ChosenColourStaysWhenCancelledAndACancelledChoiceChangesNothing) {
  // Read before the dialog opens, so the test does not depend on particular default colours.
  const COLORREF retained = theApp.m_soilColour[1], foundation = theApp.m_soilColour[2];
  EXPECT_EQ(Run([](headless::Driver& d) {
              // The two answers are taken in order: the press of 1019 gets the new colour, the
              // press of 1021 gets the cancelled choice.
              headless::ExpectColorDialog(RGB(10, 20, 30));
              headless::ExpectColorDialogCancel();
              d.Press(1019);
              d.Press(1021);
              d.Press(IDCANCEL);
            }),
            IDCANCEL);
  // A chosen colour goes straight into the project and does not wait for OK, unlike the typed
  // fields.
  EXPECT_EQ(theApp.m_soilColour[0], RGB(10, 20, 30));
  EXPECT_EQ(theApp.m_soilColour[1], retained);
  EXPECT_EQ(theApp.m_soilColour[2], foundation);
}

TEST_F(SimpleGeometryTest, CancelKeepsEveryValueAndTheView) {
  Run([](headless::Driver& d) {
    // 7 differs from every starting value, so any field stored by mistake would show up below.
    for (int id : {kH, kI, kA, kB, kBeta, kAlpha, kQ1, kQ2, kQ3}) d.Type(id, "7");
    d.Press(1254);  // strip loads on
    d.Press(1180);
    d.Press(1014);
    d.Press(1015);
    d.Press(IDCANCEL);
  });
  EXPECT_EQ(theApp.m_slopeHeight, 6.0);
  EXPECT_EQ(theApp.m_slopeAngle, 45.0);
  EXPECT_EQ(theApp.m_crestWidthA, 2.0);
  EXPECT_EQ(theApp.m_crestWidthB, 2.0);
  EXPECT_EQ(theApp.m_backslopeAngle, 30.0);
  EXPECT_EQ(theApp.m_toeSlopeAngle, 0.0);
  for (double q : theApp.m_surchargeLoad) EXPECT_EQ(q, 0.0);
  EXPECT_EQ(theApp.m_useStripLoads, 0);
  EXPECT_EQ(theApp.m_simpleViewScale, 0.82645);
  EXPECT_EQ(theApp.m_simpleViewShiftX, 0.0);
  EXPECT_EQ(theApp.m_simpleViewShiftY, 0.0);
}

TEST_F(SimpleGeometryTest, OkStoresSiValuesTheSwitchAndTheView) {
  theApp.m_unitSystem = UNITS_ENGLISH;
  // Set in kPa and shown in psf: 10 times 20.8846 gives the 208.846 expected in the field.
  theApp.m_surchargeLoad[1] = 10.0;
  EXPECT_EQ(Run([](headless::Driver& d) {
              EXPECT_EQ(d.Text(1042), CString("[ft]"));
              EXPECT_EQ(d.Text(1056), CString("[lb/ft ²]"));
              EXPECT_EQ(d.Text(kQ2), CString("208.846"));
              d.Type(kH, "32.8084");
              d.Type(kA, "6.56168");
              d.Type(kQ3, "20.8846");
              d.Press(1254);
              d.Press(1180);  // zoom in
              d.Press(1014);  // move right
              d.Press(1015);  // move down
              d.Press(1015);
              d.Press(IDOK);
            }),
            IDOK);
  // 32.8084 ft is 10 m. The tolerance leaves room for rounding in the unit conversion.
  EXPECT_NEAR(theApp.m_slopeHeight, 10.0, 1e-12);
  EXPECT_NEAR(theApp.m_crestWidthA, 2.0, 1e-12);
  // This load was never retyped, so it checks that a value survives the way to display units and
  // back unchanged.
  EXPECT_NEAR(theApp.m_surchargeLoad[1], 10.0, 1e-12);
  EXPECT_NEAR(theApp.m_surchargeLoad[2], 1.0, 1e-12);
  EXPECT_EQ(theApp.m_useStripLoads, 1);
  // One zoom step multiplies the scale by 1.1, and each move shifts the view by 10: one press to
  // the right gives 10, two down give 20.
  EXPECT_DOUBLE_EQ(theApp.m_simpleViewScale, 0.82645 * 1.1);
  EXPECT_EQ(theApp.m_simpleViewShiftX, 10.0);
  EXPECT_EQ(theApp.m_simpleViewShiftY, 20.0);

  // The next opening starts from the stored view; FIT_SCREEN returns to the fitted one.
  theApp.m_unitSystem = UNITS_SI;
  Run([](headless::Driver& d) {
    d.Press(1181);
    d.Press(1013);
    d.Press(1016);
    d.Press(1017);
    d.Press(IDOK);
  });
  EXPECT_EQ(theApp.m_simpleViewScale, 0.82645);
  EXPECT_EQ(theApp.m_simpleViewShiftX, 0.0);
  EXPECT_EQ(theApp.m_simpleViewShiftY, 0.0);
}

TEST_F(SimpleGeometryTest, CaptionsStatusTextsAndTipsInBothTextModes) {
  for (int german : {0, 1}) {
    SCOPED_TRACE(german);
    theApp.m_isGermanText = german;
    // Tying the switch to the language covers both starting states: the German pass begins with
    // strip loads on and turns them off, the other pass does the reverse.
    theApp.m_useStripLoads = german;
    Run([german](headless::Driver& d) {
      EXPECT_EQ(d.Caption(), CString(german ? "Slope Geometry -- Simplified(G)" : "Slope Geometry -- Simplified"));
      EXPECT_EQ(d.Text(1270), CString(german ? "Strip loads are invoked(G)" : "Strip loads are disabled"));
      // Button 1253 is enabled only while strip loads are on, and must follow the switch at once,
      // before OK.
      EXPECT_EQ(d.Enabled(1253), german == 1);
      const ControlState* zoom = d.Dialog().FindControl(1180);
      EXPECT_EQ(zoom->tooltip, CString(german ? "Zoom In(G)" : "Zoom In"));
      EXPECT_EQ(d.Dialog().FindControl(1058)->bitmapName, CString("TRUNCATE"));
      // The switch has no German variant of its texts.
      d.Press(1254);
      EXPECT_EQ(d.Text(1270), CString(german ? "Strip loads are disabled" : "Strip loads are invoked"));
      EXPECT_EQ(d.Enabled(1253), german == 0);
      d.Press(IDCANCEL);
    });
  }
}

TEST_F(SimpleGeometryTest, DefaultFillsTheDisplayValuesOfTheUnitSystem) {
  for (int units : {UNITS_SI, UNITS_ENGLISH}) {
    theApp.m_unitSystem = units;
    Run([units](headless::Driver& d) {
      // Both defaults are 0, which the fields already show on opening; other values are typed
      // first so that the button has something to change.
      d.Type(kQ1, "3");
      d.Type(kAlpha, "5");
      d.Press(1004);
      // The English defaults are round numbers, not conversions: 6 m would show as about 19.685
      // ft.
      EXPECT_EQ(d.Text(kH), CString(units == UNITS_SI ? "6" : "20"));
      EXPECT_EQ(d.Text(kI), CString("45"));
      EXPECT_EQ(d.Text(kA), CString(units == UNITS_SI ? "2" : "6"));
      EXPECT_EQ(d.Text(kB), CString(units == UNITS_SI ? "2" : "6"));
      EXPECT_EQ(d.Text(kBeta), CString("30"));
      EXPECT_EQ(d.Text(kQ1), CString("0"));
      EXPECT_EQ(d.Text(kAlpha), CString("0"));
      // Cancel keeps the defaults out of the project, so the second unit system starts from the
      // same stored values.
      d.Press(IDCANCEL);
    });
  }
}

TEST_F(SimpleGeometryTest, ViewModifyOpensTheStripLoadsAndHelpOpensItsTopic) {
  // Without this the button 1253 would be disabled and could not open the strip loads.
  theApp.m_useStripLoads = 1;
  Run([](headless::Driver& d) {
    // The inner dialog opens while the outer one is still running, so its answer must be
    // registered before the press.
    headless::ExpectPress("CModifyStripSimple", IDCANCEL);
    d.Press(1253);
    d.Help();
    d.Press(IDCANCEL);
  });
  EXPECT_EQ(geometry_test::HelpShown(), CString("Modify_Geometry_Simple.htm"));
}

TEST_F(SimpleGeometryTest, FieldWithoutNumberIsReportedAtOkAndNothingIsStored) {
  Run([](headless::Driver& d) {
    // One message is expected, at OK. The field still holds "abc" during the paint and the pointer
    // move that follow, and these must not raise it again.
    headless::ExpectMessageBox(IDOK, "Horizontal crest width, A: Enter a number.");
    d.Type(kA, "abc");
    d.Press(IDOK);
    EXPECT_FALSE(d.Ended());
    EXPECT_EQ(d.FocusId(), kA);
    // Paints and pointer moves take the other fields without asking again.
    d.Type(kH, "8");
    d.Paint();
    d.MouseMove(600, 100);
    d.Press(IDCANCEL);
  });
  EXPECT_EQ(theApp.m_crestWidthA, 2.0);
}

TEST_F(SimpleGeometryTest, ReadOutFollowsThePointerInsideTheDrawingArea) {
  // Client area of the 500 x 300 dialog: 750 x 488 pixels; area from x 288.75 to 749.25 and
  // from y 0 to 341.6; toe at (375, 244); H 6 m at zoom 0.82645.
  const double s = 0.25 * 0.82645 * 488 / 6.0;
  Run([s](headless::Driver& d) {
    // The point lies 100 pixels right of the toe and 100 above it; screen y grows downward, so the
    // read-out's Y is positive. With s about 16.80 pixels per metre, both show 5.95 m.
    d.MouseMove(475, 144);
    EXPECT_EQ(d.Text(1178), CString::Formatted("X = %.2f m.", 100 / s));
    EXPECT_EQ(d.Text(1177), CString::Formatted("Y = %.2f m.", 100 / s));
    EXPECT_EQ(platform::CurrentCursor(), IDC_CROSS);
    d.MouseMove(288, 144);  // on the left edge
    EXPECT_EQ(d.Text(1178), CString("X = N/A"));
    EXPECT_EQ(d.Text(1177), CString("Y = N/A"));
    EXPECT_EQ(platform::CurrentCursor(), IDC_ARROW);
    // One pixel further is past the edge at 288.75, so the read-out has numbers again.
    d.MouseMove(289, 144);
    EXPECT_NE(d.Text(1178), CString("X = N/A"));
    // A height of 0 gives no scale: the read-out stays N/A instead of dividing by zero.
    d.Type(kH, "0");
    d.MouseMove(475, 144);
    EXPECT_EQ(d.Text(1178), CString("X = N/A"));
    d.Press(IDCANCEL);
  });
}

}  // namespace

namespace {

// A hand-edited file holding values no run can use, opened as the project reader opens any: its
// dialog shows the program's word for them, never "nan", "inf" or a number of 300 digits, in its
// fields and its picture.
TEST_F(SimpleGeometryTest, UnusableValuesOfAnOpenedFileShowAsNA) {
  theApp.m_slopeHeight = std::nan("");
  theApp.m_crestWidthA = std::numeric_limits<double>::infinity();
  theApp.m_surchargeLoad[1] = -std::numeric_limits<double>::infinity();
  // Huge but finite, so it must not turn into N/A: the field shows it in short exponent form.
  theApp.m_surchargeLoad[0] = 1e308;
  CMemFile out;
  {
    CArchive ar(&out, CArchive::store);
    WriteProjectFile(ar, theApp);
    // Closing flushes the archive, so the bytes taken below are the complete file.
    ar.Close();
  }
  const std::vector<BYTE> bytes = out.Data();
  // Wipes the bad values from memory, so that whatever appears afterwards was read from the file.
  theApp.ResetProjectData();
  CMemFile in(bytes.data(), bytes.size());
  CArchive ar(&in, CArchive::load);
  ReadProjectFile(ar, theApp).TakeOver();
  // Makes sure the reader let the NaN through; otherwise the N/A checks would prove nothing. NaN
  // is unequal even to itself, hence isnan and not a comparison.
  ASSERT_TRUE(std::isnan(theApp.m_slopeHeight));

  Run([](headless::Driver& d) {
    EXPECT_EQ(d.Text(kH), CString("N/A"));
    EXPECT_EQ(d.Text(kA), CString("N/A"));
    EXPECT_EQ(d.Text(kQ2), CString("N/A"));
    EXPECT_EQ(d.Text(kQ1), CString("1e+308"));
    for (const DrawOp* text : d.Paint().OfKind(DrawOp::TEXT)) {
      const std::string s = text->text.Utf8();
      EXPECT_EQ(s.find("nan"), std::string::npos) << s;
      EXPECT_EQ(s.find("inf"), std::string::npos) << s;
      // The length limit catches 1e308 written out in full, which takes 309 digits and contains
      // neither "nan" nor "inf".
      EXPECT_LT(s.size(), 40u) << s;
    }
    d.Press(IDCANCEL);
  });
}

}  // namespace
