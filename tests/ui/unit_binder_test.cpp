// The unit binder on a small dialog of its own: SI values shown in either unit system and typed
// values taken back, the quiet read when a field is left, the checks of OK naming the field by its
// label, and the label found beside the field.
#include <gtest/gtest.h>

#include <cmath>

#include "DialogTemplate.h"
#include "headless/Headless.h"
#include "ui/UnitBinder.h"

namespace {

constexpr UINT kTemplateId = 9071;
constexpr int kHeight = 1001, kHeightUnit = 1002, kLoad = 1003, kLoadUnit = 1004, kAngle = 1005, kXLabel = 1006,
              kX = 1007;

// The positions matter as much as the texts, since a field finds its label by place. The unit text
// sits between label and field and must be passed over, and of the two texts on the last row the
// one nearer to the field must be chosen.
const DialogTemplate kBinderTest{
    kTemplateId, "IDD_BINDER_TEST", 240, 100, "Binder test", "MS Shell Dlg", 8, DS_MODALFRAME, 0, 0,
    {
        {CtlKind::Static, IDC_STATIC, "Height of slope,  H", 7, 9, 70, 8},
        {CtlKind::Static, kHeightUnit, "[ m ]", 80, 9, 20, 8},
        {CtlKind::Edit, kHeight, "", 110, 7, 40, 12},
        {CtlKind::Static, IDC_STATIC, "Surcharge,  Q", 7, 24, 70, 8},
        {CtlKind::Static, kLoadUnit, "[ kPa ]", 80, 24, 28, 8},
        {CtlKind::Edit, kLoad, "", 110, 22, 40, 12},
        {CtlKind::Static, IDC_STATIC, "Slope angle,  i   [degrees]", 7, 39, 100, 8},
        {CtlKind::Edit, kAngle, "", 110, 37, 40, 12},
        {CtlKind::Static, IDC_STATIC, "Ignored: left of another label", 7, 54, 30, 8},
        {CtlKind::Static, kXLabel, "From X3 value =", 40, 54, 60, 8},
        {CtlKind::Edit, kX, "", 110, 52, 40, 12},
        {CtlKind::DefPushButton, IDOK, "&OK", 130, 80, 50, 14},
        {CtlKind::PushButton, IDCANCEL, "&Cancel", 185, 80, 50, 14},
    }};
// Objects at namespace scope in one file are built in the order they are defined, so this must
// stay below the template it takes.
const DialogTemplateRegistrar kRegister(kBinderTest);

class CBinderTestDialog : public CDialog {
 public:
  explicit CBinderTestDialog(bool english)
      : CDialog(kTemplateId),
        m_height(*this, kHeight, shown_units::kLength, kHeightUnit),
        m_load(*this, kLoad, shown_units::kPressure, kLoadUnit),
        m_angle(*this, kAngle, shown_units::kPlain),
        m_x(*this, kX, shown_units::kLength),
        m_english(english) {
    // The handler copies the pointer b, because the loop variable is gone by the time a field
    // loses focus. The pointer leads into this dialog, so a copied or moved dialog would still
    // read the fields of the first one.
    for (CUnitBinder* b : {&m_height, &m_load, &m_angle, &m_x}) OnKillFocusId(b->ValueId(), [b] { b->ReadQuietly(); });
  }

  // The base call comes first so that the controls are ready, then the units, then the values,
  // which are shown in those units. Values and bounds are given in SI whatever the unit system.
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    const DisplayFactors f = DisplayFactors::Of(m_english ? UNITS_ENGLISH : UNITS_SI);
    for (CUnitBinder* b : {&m_height, &m_load, &m_angle, &m_x}) b->SetUnits(f);
    m_height.SetValue(m_storedHeight);
    m_height.SetRange(1.0, m_maxHeight);
    m_load.SetValue(10.0);
    m_load.SetMaximum(1.0e6);
    m_angle.SetValue(45.0);
    m_x.SetValue(0.0);
    return TRUE;
  }

  void OnOK() override {
    // Checking stops at the first field that fails, which keeps the dialog open with one message.
    // The stored height is written after all four pass, so a refused OK or a Cancel leaves it
    // unchanged.
    for (CUnitBinder* b : {&m_height, &m_load, &m_angle, &m_x})
      if (!b->Validate()) return;
    m_storedHeight = m_height.GetValue();
    CDialog::EndDialog(IDOK);
  }

  CUnitBinder m_height, m_load, m_angle, m_x;
  // A test sets these before Run, since they are read when the dialog opens; the height is then
  // the one value handed back.
  double m_storedHeight = 6.0, m_maxHeight = 50.0;
  bool m_english;
};

class UnitBinderTest : public ::testing::Test {
 protected:
  void SetUp() override { headless::Reset(); }
  // Reset returns the number of queued answers left over, so a message box that was expected but
  // did not appear fails the test here, even if the script itself ran through.
  void TearDown() override { EXPECT_EQ(headless::Reset(), 0u) << "a queued answer was not used"; }

  // The script must be queued before DoModal, which does not return until the dialog has ended.
  // Each script therefore has to finish with a press that closes it.
  INT_PTR Run(CBinderTestDialog& dlg, headless::Script script) {
    headless::Expect("IDD_BINDER_TEST", std::move(script));
    return dlg.DoModal();
  }
};

TEST_F(UnitBinderTest, ShowsStoredValuesInTheUnitSystemAndTakesTypedValuesBack) {
  struct Case {
    bool english;
    const char* heightUnit;
    const char* loadUnit;
    const char* heightShown;
    const char* loadShown;
    const char* typed;
    // In SI. The 20 ft typed in the English case is stored as 20 / 3.28084 = 6.096 m, which lies
    // within the bounds of 1 to 50 m. Shown values go the other way: 6 m * 3.28084 = 19.68504 ft.
    double stored;
  } cases[] = {
      {false, "[m]", "[kPa]", "6", "10", "7.5", 7.5},
      {true, "[ft]", "[lb/ft ²]", "19.68504", "208.846", "20", 20 / 3.28084},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.english ? "English" : "SI");
    CBinderTestDialog dlg(c.english);
    ASSERT_EQ(Run(dlg,
                  [&](headless::Driver& d) {
                    EXPECT_EQ(d.Text(kHeightUnit), CString(c.heightUnit));
                    EXPECT_EQ(d.Text(kLoadUnit), CString(c.loadUnit));
                    EXPECT_EQ(d.Text(kHeight), CString(c.heightShown));
                    EXPECT_EQ(d.Text(kLoad), CString(c.loadShown));
                    EXPECT_EQ(d.Text(kAngle), CString("45"));  // no factor
                    d.Type(kHeight, c.typed);
                    d.Press(IDOK);
                  }),
              IDOK);
    EXPECT_DOUBLE_EQ(dlg.m_storedHeight, c.stored);
  }
}

TEST_F(UnitBinderTest, AnUntouchedFieldKeepsTheStoredValueExactly) {
  CBinderTestDialog dlg(true);
  // In feet this is 10.93613..., without an end. Converting the shown text back on OK would change
  // the last bits, so an unedited field must return the value it was given.
  dlg.m_storedHeight = 10.0 / 3.0;  // shown to 15 digits in feet, which would not read back exactly
  ASSERT_EQ(Run(dlg,
                [](headless::Driver& d) {
                  // Another field is edited so that OK has a change to take while the height
                  // remains untouched.
                  d.Type(kLoad, "300");
                  d.Press(IDOK);
                }),
            IDOK);
  // Compared exactly on purpose; a tolerance would let a round trip through the text pass.
  EXPECT_EQ(dlg.m_storedHeight, 10.0 / 3.0);
}

// A value typed in one unit system reads as typed in the other, without the digits of the
// conversion, and keeps its precision through an OK that did not touch it.
TEST_F(UnitBinderTest, AConvertedValueShowsAsTypedAndKeepsItsPrecision) {
  // Seven significant digits hide the remainder of a conversion: 30 / 3.28084 is 9.1439997...,
  // shown as 9.144, and 9.144 * 3.28084 is 30.00000096, shown as 30. The stored value keeps its
  // full digits.
  struct Case {
    bool english;
    double stored;
    const char* shown;
  } cases[] = {
      {false, 30 / 3.28084, "9.144"},   // 30 ft
      {false, 10 / 3.28084, "3.048"},   // 10 ft
      {true, 9.144, "30"},              // 9.144 m
      {false, 123456789.0, "123456789"},  // too long for seven digits without an exponent
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    CBinderTestDialog dlg(c.english);
    dlg.m_storedHeight = c.stored;
    // Raised from 50 m so that the nine-digit height passes the range check on OK.
    dlg.m_maxHeight = 1e9;
    ASSERT_EQ(Run(dlg,
                  [&](headless::Driver& d) {
                    EXPECT_EQ(d.Text(kHeight), CString(c.shown));
                    d.Type(kLoad, "300");
                    d.Press(IDOK);
                  }),
              IDOK);
    EXPECT_EQ(dlg.m_storedHeight, c.stored);
  }
}

TEST_F(UnitBinderTest, LeavingAFieldTakesANumberQuietlyAndLeavesAnyOtherTextAsTyped) {
  CBinderTestDialog dlg(false);
  Run(dlg, [&](headless::Driver& d) {
    // Moving the focus away from the height field is what triggers the quiet read; typing alone
    // does not close the entry.
    d.Type(kHeight, "12.5").Focus(kLoad);
    EXPECT_DOUBLE_EQ(dlg.m_height.GetValue(), 12.5);
    // Half typed: no message (an unexpected box fails the script), the text stays, the value too.
    d.Type(kHeight, "12.").Focus(kLoad);
    EXPECT_DOUBLE_EQ(dlg.m_height.GetValue(), 12.0);
    // An exponent without digits is no number, so the value stays at the 12 of the previous step,
    // while "12." above did count as one.
    d.Type(kHeight, "1e").Focus(kLoad);
    EXPECT_EQ(d.Text(kHeight), CString("1e"));
    EXPECT_DOUBLE_EQ(dlg.m_height.GetValue(), 12.0);
    // Empty text is not read as zero; the last good value stays behind the blank field.
    d.Type(kHeight, "").Focus(kAngle);
    EXPECT_EQ(d.Text(kHeight), CString(""));
    EXPECT_DOUBLE_EQ(dlg.m_height.GetValue(), 12.0);
    // Cancel skips the checks, which would refuse the blank height.
    d.Press(IDCANCEL);
  });
}

TEST_F(UnitBinderTest, OkRefusesATextThatIsNotANumberNamingTheFieldByItsLabel) {
  // The label loses its unit in brackets, a trailing comma or equals sign and doubled spaces
  // before it goes into the message. Here "4 5" must be refused as a whole, not read as 4, and an
  // empty field, tolerated on leaving, is an error on OK.
  struct Case {
    int id;
    const char* typed;
    const char* message;
  } cases[] = {
      {kHeight, "abc", "Height of slope, H: Enter a number."},
      {kHeight, "", "Height of slope, H: Enter a number."},
      {kAngle, "4 5", "Slope angle, i: Enter a number."},
      {kX, "x", "From X3 value: Enter a number."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    CBinderTestDialog dlg(false);
    Run(dlg, [&](headless::Driver& d) {
      // Queued before the press, because the box is answered while OK is still being handled.
      headless::ExpectMessageBox(IDOK, c.message);
      d.Type(c.id, c.typed).Press(IDOK);
      EXPECT_FALSE(d.Ended());
      // The focus returns to the refused field, so the user can correct it at once.
      EXPECT_EQ(d.FocusId(), c.id);
      EXPECT_EQ(d.Text(c.id), CString(c.typed));  // not reset to the last number
      d.Press(IDCANCEL);
    });
    EXPECT_EQ(dlg.m_storedHeight, 6.0);
  }
}

TEST_F(UnitBinderTest, OkRefusesAValueOutsideTheBoundsInTheUnitsShown) {
  // The comparison and the message use the same bound in different forms: 1 m is reported as 3.281
  // ft, rounded for reading, and the pressure limit of 1.0e6 kPa as 1.0e6 * 20.8846 = 20884600
  // psf, without an exponent. The 3 ft typed is about 0.914 m and so too small.
  struct Case {
    bool english;
    int id;
    const char* typed;
    const char* message;
  } cases[] = {
      {false, kHeight, "50.001", "Height of slope, H should not exceed 50 m.\nPlease correct."},
      {false, kHeight, "0.5", "Height of slope, H should not be less than 1 m.\nPlease correct."},
      {true, kHeight, "3", "Height of slope, H should not be less than 3.281 ft.\nPlease correct."},
      {true, kLoad, "1e308", "Surcharge, Q should not exceed 20884600 psf.\nPlease correct."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    CBinderTestDialog dlg(c.english);
    Run(dlg, [&](headless::Driver& d) {
      headless::ExpectMessageBox(IDOK, c.message);
      d.Type(c.id, c.typed).Press(IDOK);
      EXPECT_FALSE(d.Ended());
      EXPECT_EQ(d.FocusId(), c.id);
      d.Press(IDCANCEL);
    });
  }
  // The bounds themselves are accepted.
  CBinderTestDialog dlg(false);
  // The maximum is inclusive: 50 passes where 50.001 was refused.
  EXPECT_EQ(Run(dlg, [](headless::Driver& d) { d.Type(kHeight, "50").Press(IDOK); }), IDOK);
}

// Works on plain text, so no dialog is needed. Leading spaces go and runs of spaces shrink to one.
TEST_F(UnitBinderTest, LabelTextAsAMessageNamesIt) {
  EXPECT_EQ(FieldLabelText(" Width,   b"), CString("Width, b"));
  EXPECT_EQ(FieldLabelText("Sloping toe angle,"), CString("Sloping toe angle"));
  EXPECT_EQ(FieldLabelText("to  X4 value ="), CString("to X4 value"));
  // An equals sign is dropped at the end of a label but kept inside it, where it is part of the
  // name.
  EXPECT_EQ(FieldLabelText("Distributed load,  Qv = Pv / b"), CString("Distributed load, Qv = Pv / b"));
  // The colon and the spaces must be taken off before the bracketed unit can be recognised at the
  // end.
  EXPECT_EQ(FieldLabelText("Depth [ m ] :"), CString("Depth"));
}

}  // namespace
