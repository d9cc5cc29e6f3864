// A switch of the display units by real clicks: values typed in English units read as typed when
// the slope geometry is opened again in SI units, and an OK that touched none of them keeps the
// stored values exactly. Screenshot: build/screenshots/unit_switch_si.png.
#include <gtest/gtest.h>

#include <string>

#include "ByHand.h"
#include "GuiTestSupport.h"
#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "input/ModifyGeometrySimple.h"
#include "shell/ModifyUnits.h"

namespace {

using namespace user;

constexpr int kHeight = 1043, kSurcharge = 1051;
constexpr int kSIUnits = 1010;

// Selecting the whole field first makes the typed text replace the old value instead of being
// inserted into it.
void TypeOver(CDialog& dlg, int id, const char* text) {
  ClickControl(dlg, id);
  Keys("ctrl+a");
  Type(text);
}

TEST(UnitSwitch, ValuesTypedInEnglishUnitsReadAsTypedInSIAndKeepTheirPrecision) {
  theApp.ResetProjectData();
  theApp.m_unitSystem = UNITS_ENGLISH;
  CModifyGeometrySimple english;
  EXPECT_EQ(DoModalByHand(english,
                          [&] {
                            if (!WaitForDialog(english)) return;
                            TypeOver(english, kHeight, "30");
                            TypeOver(english, kSurcharge, "100");
                            ClickControl(english, IDOK);
                          }),
            IDOK);
  // Storage is metric even while the dialog shows English units: 30 ft * 0.3048 = 9.144 m, and 100
  // lb/ft2 is about 4.788 kN/m2. Both are kept here, before the unit switch, as the reference for
  // the exact comparison at the end.
  const double height = theApp.m_slopeHeight, load = theApp.m_surchargeLoad[0];
  EXPECT_NEAR(height, 9.144, 1e-5);
  EXPECT_NEAR(load, 4.788, 1e-3);

  CModifyUnits units;
  EXPECT_EQ(DoModalByHand(units,
                          [&] {
                            if (!WaitForDialog(units)) return;
                            ClickControl(units, kSIUnits);
                            ClickControl(units, IDOK);
                          }),
            IDOK);
  // Fatal, because the texts read below only make sense once the switch has taken effect.
  ASSERT_EQ(theApp.m_unitSystem, UNITS_SI);

  CModifyGeometrySimple si;
  std::string heightText, loadText;
  EXPECT_EQ(DoModalByHand(si,
                          [&] {
                            if (!WaitForDialog(si)) return;
                            // Read before any field is touched and while the dialog is still open.
                            heightText = TextOf(si, kHeight);
                            loadText = TextOf(si, kSurcharge);
                            EXPECT_TRUE(ShootTopDialog("unit_switch_si"));
                            ClickControl(si, IDOK);
                          }),
            IDOK);
  EXPECT_EQ(heightText, "9.144");
  // Only the leading digits are fixed; the length limit rejects a long conversion tail such as
  // 4.78802589, which has ten characters.
  EXPECT_EQ(loadText.substr(0, 5), "4.788");
  EXPECT_LE(loadText.size(), 8u) << loadText;
  // Exact equality on purpose: a value parsed back from its rounded text could pass a tolerance
  // and still have lost digits.
  EXPECT_EQ(theApp.m_slopeHeight, height);
  EXPECT_EQ(theApp.m_surchargeLoad[0], load);
  theApp.ResetProjectData();
}

}  // namespace
