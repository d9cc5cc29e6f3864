// The splash window under a real pointer: a click elsewhere in the program takes it away, and the
// frame it stood over then answers its menus.
#include <gtest/gtest.h>

#include <sstream>

#include "UserInput.h"

namespace {

using namespace user;

int VisibleProgramWindows() {
  std::istringstream ids(user::Run("xdotool search --onlyvisible --class omvik"));
  int n = 0;
  for (std::string line; std::getline(ids, line);) n += !line.empty();
  return n;
}

TEST(SplashUnderPointer, AClickOnTheFrameTakesItAwayAndTheMenusAnswer) {
  const std::string scratch = ScratchFolder();
  Program omvik(scratch);
  const std::string frame = AcceptFirstScreen();
  ASSERT_FALSE(frame.empty());
  const int withSplash = VisibleProgramWindows();

  ClickStatusBar(frame);
  WaitFor([&] { return VisibleProgramWindows() < withSplash; });
  EXPECT_EQ(VisibleProgramWindows(), withSplash - 1) << "the splash window is still shown";

  Keys("alt+f");
  Keys("n");
  EXPECT_FALSE(WaitForWindow("^Main Menu$").empty()) << "File > New did nothing";
}

// The first click, on the menu bar's File, only takes the splash window away: no menu opens, so Down
// and Return pressed next do not choose File > New. The menus answer the next click.
TEST(SplashUnderPointer, AClickOnTheMenuBarOnlyTakesItAway) {
  const std::string scratch = ScratchFolder();
  Program omvik(scratch);
  const std::string frame = AcceptFirstScreen();
  ASSERT_FALSE(frame.empty());
  const int withSplash = VisibleProgramWindows();

  ClickAt(frame, 18, 10);  // "File" on the menu bar
  Pause(500);
  EXPECT_EQ(VisibleProgramWindows(), withSplash - 1) << "the splash window is still shown";
  Screenshot("splash_click_menu_bar");
  Keys("Down Return");
  Pause(1500);
  EXPECT_TRUE(FindWindow("^Main Menu$").empty()) << "the click also opened the File menu";

  ClickAt(frame, 18, 10);
  Pause(300);
  Screenshot("splash_click_menu_bar_again");
  Keys("Down Return");
  EXPECT_FALSE(WaitForWindow("^Main Menu$").empty()) << "File > New did nothing";
}

}  // namespace
