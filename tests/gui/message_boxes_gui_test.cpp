// The real wx backend under Xvfb: numbered message boxes open, draw, take answers and close.
#include <gtest/gtest.h>

#include "GuiTestSupport.h"

#include <sys/stat.h>

#include <string>

#include "app/OmvikApp.h"
#include "messages/PoliceWarning.h"
#include "messages/Policing.h"
#include "WxBackend.h"

namespace {

TEST(MessageBoxesUnderWx, NumberedBoxShowsAndClosesWithEnter) {
  CPolicing box;
  box.SetError1110();
  std::string path = Shot("numbered_message_box");
  bool saved = false;
  platform::CallLater(400, [&] {
    saved = platform::SaveWindowScreenshot(&box, path.c_str());
    EXPECT_EQ(box.GetDlgItemTextStr(1039), CString("Error No.1110"));
    box.RouteEnter();
  });
  EXPECT_EQ(box.DoModal(), IDOK);
  EXPECT_TRUE(saved);
  EXPECT_TRUE(NonEmptyFile(path));
}

TEST(MessageBoxesUnderWx, TwoChoiceWarningTakesTheAnswerChosen) {
  CPoliceWarning1 box;
  box.m_result = 1;
  box.SetWarning1119(30.0, 28.0);
  std::string path = Shot("two_choice_warning");
  platform::CallLater(400, [&] {
    platform::SaveWindowScreenshot(&box, path.c_str());
    box.RouteButtonClick(IDOK);  // "Continue"
  });
  box.DoModal();
  EXPECT_EQ(box.m_result, 0);
  EXPECT_TRUE(NonEmptyFile(path));

  CPoliceWarning1 again;
  again.m_result = 1;
  again.SetWarning1119(30.0, 28.0);
  platform::CallLater(300, [&] { again.RouteEscape(); });
  again.DoModal();
  EXPECT_EQ(again.m_result, 1);  // Escape keeps "return to correct"
}

}  // namespace
