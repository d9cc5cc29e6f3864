// The value fields of the slope, crack, strip-load and surcharge dialogs as the user meets them:
// a text being typed survives the buttons that write the form back and is reported by its label
// at OK, and a value the user did not touch goes back into the project exactly.
#include <gtest/gtest.h>

#include <functional>

#include "LoadDialogTestSupport.h"
#include "input/ModifyCrackSimple.h"
#include "input/ModifyGeometrySimple.h"
#include "input/ModifySoilSimple.h"
#include "input/ModifyStripSimple.h"
#include "input/ModifySurchargeComplex.h"

namespace {

class UnitFieldsTest : public load_test::OpenProject {
 protected:
  // The name has to be that of the Dialog class, since the script is registered under it before
  // the dialog is built.
  template <class Dialog>
  static INT_PTR Run(const char* name, headless::Script script) {
    headless::Expect(name, std::move(script));
    Dialog dlg;
    return dlg.DoModal();
  }
};

// Hides the dialog class behind a plain function, so that one table of cases can hold dialogs of
// different types.
struct OpenDialog {
  const char* name;
  std::function<INT_PTR(headless::Script)> run;
};

template <class Dialog>
OpenDialog Open(const char* name) {
  // The lambda keeps a copy of the pointer, so the name has to outlive it, as the string literals
  // used here do.
  return {name, [name](headless::Script s) {
            headless::Expect(name, std::move(s));
            Dialog dlg;
            return dlg.DoModal();
          }};
}

TEST_F(UnitFieldsTest, ATextBeingTypedSurvivesButtonsThatRewriteTheFormAndIsReportedAtOk) {
  struct Case {
    OpenDialog dialog;
    int field;
    int button;
    const char* message;
  } cases[] = {
      {Open<CModifyGeometrySimple>("CModifyGeometrySimple"), 1043, 1013, "Height of slope, H: Enter a number."},
      {Open<CModifyCrackSimple>("CModifyCrackSimple"), 1001, 1217, "X_tc: Enter a number."},
      {Open<CModifyStripSimple>("CModifyStripSimple"), 1256, 1266, "Width, b (Strip #2): Enter a number."},
  };
  // The crack has to be present and the strips need a width, as the cases type into the crack
  // position and into the width of strip 2.
  theApp.m_hasTensionCrack = 1;
  theApp.m_crackMinDistance = 15.0;
  for (int k = 0; k < 3; ++k) theApp.m_stripWidth[k] = theApp.m_stripDistance[k] = 1.0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dialog.name);
    c.dialog.run([&](headless::Driver& d) {
      // The comma makes "2,5" no number. The button rewrites the other fields from the dialog's
      // values and must leave this text as typed.
      d.Type(c.field, "2,5");
      d.Press(c.button);
      EXPECT_EQ(d.Text(c.field), CString("2,5"));
      // Expected only now, after the button: the button is meant to pass without a message, and OK
      // reports the text by the label of its field.
      headless::ExpectMessageBox(IDOK, c.message);
      d.Press(IDOK);
      EXPECT_FALSE(d.Ended());
      EXPECT_EQ(d.FocusId(), c.field);
      EXPECT_EQ(d.Text(c.field), CString("2,5"));
      d.Press(IDCANCEL);
    });
    EXPECT_EQ(headless::Reset(), 0u);
  }
}

TEST_F(UnitFieldsTest, UntouchedValuesGoBackExactlyInEitherUnitSystem) {
  load_test::MakeGeneralGrid();
  // Thirds have no finite decimal form, so a value read back from its shown text, such as 6.67 for
  // 20 / 3, would differ from the stored one. In English units a conversion there and back could
  // also change the last digits.
  const double third = 1.0 / 3.0;
  for (int units : {UNITS_SI, UNITS_ENGLISH}) {
    SCOPED_TRACE(units);
    theApp.m_unitSystem = units;
    theApp.m_slopeHeight = 20 * third;
    theApp.m_slopeAngle = 100 * third;
    theApp.m_crestWidthA = 7 * third;
    theApp.m_backslopeAngle = 10 * third;
    theApp.m_surchargeLoad[1] = 10 * third;
    theApp.m_surchargeInclination[2] = 20 * third;
    theApp.m_retainedSoilUnitWeight = 55 * third;
    theApp.m_foundationSoilCohesion = 10 * third;
    theApp.m_rfTanPhi = 4 * third;
    theApp.m_surchargeStartX[1] = 12.0;  // beyond the toe
    theApp.m_surchargeEndX[1] = 20.0;
    for (int k = 0; k < 3; ++k) {
      theApp.m_stripWidth[k] = third;
      theApp.m_stripDistance[k] = 2 * third;
      theApp.m_stripForce[k] = 10 * third;
    }
    // One script for three dialogs; it presses OK without touching a field, so any change found
    // afterwards comes from loading and storing alone.
    const auto ok = [](headless::Driver& d) { d.Press(IDOK); };
    EXPECT_EQ(Run<CModifyGeometrySimple>("CModifyGeometrySimple", ok), IDOK);
    EXPECT_EQ(Run<CModifyStripSimple>("CModifyStripSimple", ok), IDOK);
    EXPECT_EQ(Run<CModifySurchargeComplex>("CModifySurchargeComplex", ok), IDOK);
    // A cohesion asks to be confirmed.
    EXPECT_EQ(Run<CModifySoilSimple>("CModifySoilSimple",
                                     [](headless::Driver& d) {
                                       // The warning is answered with true, which lets OK go on to
                                       // store. Without this expectation the dialog would meet a
                                       // question the script has not provided for.
                                       load_test::ExpectWarning("Warning No.1234", true);
                                       d.Press(IDOK);
                                     }),
              IDOK);
    // Compared without tolerance, after all four dialogs have stored into the same project. The
    // right-hand sides repeat the expressions used above and so give the same doubles.
    EXPECT_EQ(theApp.m_slopeHeight, 20 * third);
    EXPECT_EQ(theApp.m_slopeAngle, 100 * third);
    EXPECT_EQ(theApp.m_crestWidthA, 7 * third);
    EXPECT_EQ(theApp.m_backslopeAngle, 10 * third);
    EXPECT_EQ(theApp.m_surchargeLoad[1], 10 * third);
    EXPECT_EQ(theApp.m_surchargeInclination[2], 20 * third);
    EXPECT_EQ(theApp.m_stripWidth[2], third);
    EXPECT_EQ(theApp.m_stripDistance[0], 2 * third);
    EXPECT_EQ(theApp.m_stripForce[1], 10 * third);
    EXPECT_EQ(theApp.m_retainedSoilUnitWeight, 55 * third);
    EXPECT_EQ(theApp.m_foundationSoilCohesion, 10 * third);
    EXPECT_EQ(theApp.m_rfTanPhi, 4 * third);
    EXPECT_EQ(headless::Reset(), 0u);
  }
}

}  // namespace
