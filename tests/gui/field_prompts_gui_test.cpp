// A whole-number field given a fraction, by real keys, in three dialogs: OK brings the prompt
// (its text, led by the field's label, is checked headless), Return closes it, and the field
// keeps what was typed and the keyboard, so the next key typed lands in it. Screenshots go to
// build/screenshots/field_prompt_*.png.
#include <gtest/gtest.h>

#include <string>

#include "ByHand.h"
#include "GuiTestSupport.h"
#include "ProjectFiles.h"
#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "input/ModifyReinfMetalSingle.h"
#include "input/SeeManualSimple.h"
#include "search/GlobalComplexDomUpDown.h"

namespace {

using namespace user;

struct PromptCase {
  const char* title;
  const char* templateName;
  int field;
  const char* shot;
};

// Types "1.5"-like text into the field, presses OK, answers the prompt and types "7" at the end of
// whatever field holds the keyboard; returns the field's text and the dialog's focus after it.
std::pair<std::string, int> FractionRefused(CDialog& dlg, const PromptCase& c, const char* typed) {
  std::string text;
  int focus = 0;
  const int rc = DoModalByHand(dlg, [&] {
    const std::string window = WaitForWindow(std::string("^") + c.title);
    if (window.empty()) return;
    TypeInto(window, c.templateName, c.field, typed);
    Click(window, c.templateName, IDOK);
    if (WaitForWindow("^Omvik\\+$").empty()) return;
    Screenshot(c.shot);
    Keys("Return");
    WaitUntilGone("^Omvik\\+$");
    WaitForFocus(window);
    Keys("End");
    Type("7");
    text = WaitForValue([&] { return ShownText(dlg, c.field); }, std::string(typed) + "7");
    focus = OnMain([&] { return dlg.FocusId(); });
    Click(window, c.templateName, IDCANCEL);
  });
  EXPECT_EQ(rc, IDCANCEL) << c.title;
  return {text, focus};
}

TEST(FieldPromptByHand, AFractionInAWholeNumberFieldKeepsTheTextAndTheKeyboard) {
  {
    theApp.ResetProjectData();
    theApp.m_geometryMode = GEOMETRY_SIMPLIFIED;
    theApp.m_slopeHeight = 6.0;
    theApp.m_reinfSpacingMode = SPACING_EQUAL_COUNT;
    CModifyReinfMetalSingle dlg;
    const PromptCase c{"Metal Reinforcement -- Single Type", "IDD_MODIFY_REINF_METAL_SINGLE", 1165,
                       "field_prompt_metal_single_n"};
    const auto [text, focus] = FractionRefused(dlg, c, "0.3");
    EXPECT_EQ(text, "0.37") << "n keeps what was typed, and the next key goes into it";
    EXPECT_EQ(focus, 1165);
  }
  {
    theApp.ResetProjectData();
    theApp.m_geometryMode = GEOMETRY_SIMPLIFIED;
    theApp.m_slopeHeight = 6.0;
    theApp.m_slopeAngle = 60.0;
    theApp.m_crestWidthA = 3.0;
    theApp.m_crestWidthB = 4.0;
    CSeeManualSimple dlg;
    dlg.m_typeDefined[0] = 1;
    const PromptCase c{"Manual Input of Height and Length", "IDD_SEE_MANUAL_SIMPLE", 2327,
                       "field_prompt_manual_type"};
    const auto [text, focus] = FractionRefused(dlg, c, "1.5");
    EXPECT_EQ(text, "1.57") << "Type # keeps what was typed, and the next key goes into it";
    EXPECT_EQ(focus, 2327);
  }
  {
    ThreeSoilGeneralSlope(theApp);
    CGlobalComplexDomUpDown dlg;
    const PromptCase c{"Search Domain for", "IDD_GLOBAL_COMPLEX_DOM_UP_DOWN", 1219, "field_prompt_top_down_ns"};
    const auto [text, focus] = FractionRefused(dlg, c, "1.4");
    EXPECT_EQ(text, "1.47") << "Ns keeps what was typed, and the next key goes into it";
    EXPECT_EQ(focus, 1219);
  }
  theApp.ResetProjectData();
}

}  // namespace
