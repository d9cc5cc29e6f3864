// The two mixed-analysis dialogs: which layer pairs are enabled, what OK and DEFAULT store (the
// disabled layers included), Cancel and Enter.
#include <gtest/gtest.h>

#include "LoadDialogTestSupport.h"
#include "input/ModifyWaterMixComplex.h"
#include "input/ModifyWaterMixSimple.h"

namespace {

class WaterMixDialogTest : public load_test::OpenProject {};

// The script is queued before DoModal because that call returns only once the dialog has closed,
// so presses and checks made during the dialog have to be registered beforehand.
INT_PTR RunComplex(int layers, headless::Script script) {
  headless::Expect("CModifyWaterMixComplex", std::move(script));
  CModifyWaterMixComplex dlg;
  // Set before DoModal, since the layer count decides which button pairs are enabled when the
  // script looks at them.
  dlg.m_numLayers = layers;
  return dlg.DoModal();
}

INT_PTR RunSimple(headless::Script script) {
  headless::Expect("CModifyWaterMixSimple", std::move(script));
  CModifyWaterMixSimple dlg;
  return dlg.DoModal();
}

TEST_F(WaterMixDialogTest, GeneralDialogEnablesThePairsOfTheExistingLayers) {
  // Alternating modes make an index slip visible: buttons count from 1 and the array from 0, so
  // pair 2 shows element 1, which holds 1, and its lower button is checked.
  for (int k = 0; k < 25; ++k) theApp.m_soilStressMode[k] = k % 2;
  RunComplex(4, [](headless::Driver& d) {
    EXPECT_EQ(d.Caption(), CString("Mixed Analysis"));
    for (int k = 1; k <= 25; ++k) {
      EXPECT_EQ(d.Enabled(CModifyWaterMixComplex::UpperButton(k)), k <= 4) << k;
      EXPECT_EQ(d.Enabled(CModifyWaterMixComplex::LowerButton(k)), k <= 4) << k;
      EXPECT_EQ(d.Checked(CModifyWaterMixComplex::LowerButton(k)), (k - 1) % 2) << k;
    }
    // Both presses reverse the loaded value: element 0 goes from 0 to total, element 3 from 1 to
    // effective.
    d.Press(CModifyWaterMixComplex::LowerButton(1));
    d.Press(CModifyWaterMixComplex::UpperButton(4));
    d.Press(IDOK);
  });
  EXPECT_EQ(theApp.m_soilStressMode[0], STRESS_TOTAL);
  EXPECT_EQ(theApp.m_soilStressMode[3], STRESS_EFFECTIVE);
  for (int k = 4; k < 25; ++k) EXPECT_EQ(theApp.m_soilStressMode[k], k % 2) << k;  // kept as loaded
}

TEST_F(WaterMixDialogTest, DefaultSetsEveryLayerEffectiveTheDisabledOnesToo) {
  // Starting from total in all 25 elements means any layer that DEFAULT skipped would still show
  // total below, including the 21 whose buttons are disabled.
  for (int& mode : theApp.m_soilStressMode) mode = STRESS_TOTAL;
  RunComplex(4, [](headless::Driver& d) {
    d.Press(1004);
    d.Press(IDOK);
  });
  for (int k = 0; k < 25; ++k) EXPECT_EQ(theApp.m_soilStressMode[k], STRESS_EFFECTIVE) << k;
}

TEST_F(WaterMixDialogTest, SimplifiedDialogStoresTheThreeSoilsAndCancelNothing) {
  RunSimple([](headless::Driver& d) {
    d.Press(1213);  // retained soil: total
    d.Press(IDCANCEL);
  });
  // Button 1213 writes element 1, as the second run shows, so an unchanged value here proves that
  // Cancel dropped the press.
  EXPECT_EQ(theApp.m_soilStressMode[1], STRESS_EFFECTIVE);
  theApp.m_soilStressMode[2] = STRESS_TOTAL;
  RunSimple([](headless::Driver& d) {
    EXPECT_EQ(d.Checked(1215), 1);
    d.Press(1213);
    d.Focus(1213);
    // No IDOK press follows, so the stored values below come from Enter alone.
    d.Enter();  // Enter on a radio button stores and closes
    EXPECT_TRUE(d.Ended());
  });
  EXPECT_EQ(theApp.m_soilStressMode[0], STRESS_EFFECTIVE);
  EXPECT_EQ(theApp.m_soilStressMode[1], STRESS_TOTAL);
  EXPECT_EQ(theApp.m_soilStressMode[2], STRESS_TOTAL);
}

TEST_F(WaterMixDialogTest, CaptionLabelAndHelpOfBoth) {
  // Both flags are set before the dialog opens, and the script then sees the German caption and
  // the hidden label 1154.
  theApp.m_isGermanText = 1;
  theApp.m_hideDialogIdLabel = 1;
  RunSimple([](headless::Driver& d) {
    EXPECT_EQ(d.Caption(), CString("Mixed Analysis(G)"));
    EXPECT_FALSE(d.Visible(1154));
    d.Help();
    d.Press(IDCANCEL);
  });
  EXPECT_EQ(load_test::HelpShown(), CString("Modify_Water_Mix_Simple.htm"));
  RunComplex(1, [](headless::Driver& d) {
    d.Help();
    d.Press(IDCANCEL);
  });
  EXPECT_EQ(load_test::HelpShown(), CString("Modify_Water_Mix_Complex.htm"));
}

}  // namespace
