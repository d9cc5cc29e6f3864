// The toolbar customised by real input (a right click on the toolbar, Customize..., a button
// unticked in the dialog) and the program started again: the toolbar comes back as arranged.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "ToolbarPixels.h"
#include "UserInput.h"

namespace {

using toolbar::kTop;
using toolbar::kHeight;
using toolbar::Strip;

// How many pixels two images of the same size differ in.
long DifferentPixels(const std::string& a, const std::string& b) {
  return std::atol(CommandOutput("compare -metric AE " + user::Quoted(a) + " " + user::Quoted(b) + " null: 2>&1").c_str());
}

}  // namespace

TEST(ToolbarUnderWx, CustomizedToolbarIsKeptAfterARestart) {
  using namespace user;
  const std::string scratch = ScratchFolder();
  std::string before, customised, restarted;
  {
    Program program(scratch);
    const std::string frame = AcceptFirstScreen();
    ASSERT_FALSE(frame.empty());
    Keys("Escape");  // the splash window
    Pause(500);
    ClickStatusBar(frame);
    before = Strip(frame, "toolbar_before");
    MoveTo(frame, 12, kTop + kHeight / 2);
    Pause(100);
    user::Run("xdotool click 3");
    Pause(500);
    Screenshot("toolbar_menu");
    Keys("Up Return");  // Customize..., the menu's last entry
    const std::string dialog = WaitForWindow("^Customize$");
    ASSERT_FALSE(dialog.empty());
    ClickAt(dialog, 18, 49);  // the tick of "New", the list's first row
    Screenshot("toolbar_customize");
    const std::string size = user::Run("xdotool getwindowgeometry --shell " + dialog + " | sed -n 's/^\\(WIDTH\\|HEIGHT\\)=//p'");
    const int width = std::atoi(size.c_str()), height = std::atoi(size.substr(size.find('\n') + 1).c_str());
    ClickAt(dialog, width - 62, height - 24);  // OK
    ASSERT_TRUE(WaitUntilGone("^Customize$"));
    customised = Strip(frame, "toolbar_customised");
    ClickStatusBar(frame);
    Keys("alt+f");
    Keys("x");
    ASSERT_TRUE(program.Exited(10000));
  }
  {
    Program program(scratch);
    const std::string frame = AcceptFirstScreen();
    ASSERT_FALSE(frame.empty());
    Keys("Escape");
    Pause(500);
    ClickStatusBar(frame);
    restarted = Strip(frame, "toolbar_restarted");
    ClickStatusBar(frame);
    Keys("alt+f");
    Keys("x");
    EXPECT_TRUE(program.Exited(10000));
  }
  EXPECT_GT(DifferentPixels(before, customised), 50) << "the customisation changed nothing on the toolbar";
  EXPECT_EQ(DifferentPixels(customised, restarted), 0) << "the restarted program forgot the customisation";
}
