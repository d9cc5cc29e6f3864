// The real wx backend under Xvfb: numbered message boxes open, draw, take answers by real keys and
// clicks, and close.
#include <gtest/gtest.h>

#include "ByHand.h"
#include "GuiTestSupport.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <string>

#include "Archive.h"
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

TEST(MessageBoxesUnderWx, ABoxNamingALongPathFitsTheScreen) {
  // The longest name a folder takes, in a deep folder: one word of some 2,000 pixels.
  const CString path = CString("/home/someone/projects/slopes/2026/") + std::string(250, 'n').c_str() + ".QRDp";
  const CString text = CFileException(CFileException::accessDenied, EACCES, path).GetErrorMessage();
  const std::string display = user::Run("xdotool getdisplaygeometry");
  const int screenWidth = std::atoi(display.c_str());
  ASSERT_GT(screenWidth, 0);
  std::pair<int, int> place, size;
  std::atomic<bool> closed{false};
  detail::ByHand([&] {
    AfxMessageBox(text, MB_ICONEXCLAMATION);
    closed = true;
  }, [&] {
    const std::string window = WaitForWindow("^Omvik");
    if (window.empty()) return;
    place = WindowPosition(window);
    size = WindowSize(window);
    ShootWindow(window, "long_path_message_box");
    // A box without an owner window is not given the keyboard by itself.
    user::Run("xdotool windowactivate --sync " + window);
    Keys("Return");
    WaitFor([&] { return closed.load(); });
  });
  // The box, and so the close box at its top right corner, lies on the screen.
  EXPECT_GE(place.first, 0);
  EXPECT_LE(place.first + size.first, screenWidth) << "the box is " << size.first << " px wide";
  EXPECT_TRUE(closed);
}

}  // namespace
