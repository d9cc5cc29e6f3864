// The real wx backend under Xvfb: numbered message boxes open, draw, take answers by real keys and
// clicks, and close.
#include <gtest/gtest.h>

#include "ByHand.h"
#include "GuiTestSupport.h"

#include <string>

#include "app/OmvikApp.h"
#include "messages/PoliceWarning.h"
#include "messages/Policing.h"
#include "WxBackend.h"

namespace {

using namespace user;

TEST(MessageBoxesUnderWx, NumberedBoxShowsAndClosesWithEnter) {
  CPolicing box;
  box.SetError1110();
  std::string number;
  const int rc = DoModalByHand(box, [&] {
    const std::string window = WaitForWindow("^Conflict");
    if (window.empty()) return;
    number = TextOf(box, 1039);
    ShootWindow(window, "numbered_message_box");
    Keys("Return");
  });
  EXPECT_EQ(rc, IDOK);
  EXPECT_EQ(number, "Error No.1110");
}

TEST(MessageBoxesUnderWx, TwoChoiceWarningTakesTheAnswerChosen) {
  CPoliceWarning1 box;
  box.m_result = 1;
  box.SetWarning1119(30.0, 28.0);
  DoModalByHand(box, [&] {
    const std::string window = WaitForWindow("^Conflict");
    if (window.empty()) return;
    ShootWindow(window, "two_choice_warning");
    Click(window, "IDD_POLICE_WARNING1", IDOK);  // "Continue"
  });
  EXPECT_EQ(box.m_result, 0);

  CPoliceWarning1 again;
  again.m_result = 1;
  again.SetWarning1119(30.0, 28.0);
  DoModalByHand(again, [&] {
    if (WaitForWindow("^Conflict").empty()) return;
    Keys("Escape");
  });
  EXPECT_EQ(again.m_result, 1);  // Escape keeps "return to correct"
}

}  // namespace
