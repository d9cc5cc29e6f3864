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

}  // namespace
