// The toolbar customised by real input (a right click on the toolbar, Customize..., a button
// unticked in the dialog) and the program started again: the toolbar comes back as arranged.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Bmp.h"
#include "Frame.h"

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

// The customisation dialog, opened by a right click on the toolbar and Customize..., with its
// size (its controls are found from its corners).
struct CustomizeDialog {
  std::string id;
  int width = 0, height = 0;
};
CustomizeDialog OpenCustomize(const std::string& frame, const char* shot = nullptr) {
  using namespace user;
  MoveTo(frame, 12, kTop + kHeight / 2);
  Pause(100);
  user::Run("xdotool click 3");
  Pause(500);
  if (shot) Screenshot(shot);
  Keys("Up Return");  // Customize..., the menu's last entry
  CustomizeDialog d;
  d.id = WaitForWindow("^Customize$");
  if (d.id.empty()) return d;
  const std::string size = user::Run("xdotool getwindowgeometry --shell " + d.id + " | sed -n 's/^\\(WIDTH\\|HEIGHT\\)=//p'");
  d.width = std::atoi(size.c_str());
  d.height = std::atoi(size.substr(size.find('\n') + 1).c_str());
  return d;
}

// File > Exit; true when the program ended.
bool ExitByMenu(const std::string& frame, user::Program& program) {
  user::ClickStatusBar(frame);
  user::Keys("alt+f");
  user::Keys("x");
  return program.Exited(10000);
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
    const CustomizeDialog dialog = OpenCustomize(frame, "toolbar_menu");
    ASSERT_FALSE(dialog.id.empty());
    ClickAt(dialog.id, 18, 49);  // the tick of "New", the list's first row
    Screenshot("toolbar_customize");
    ClickAt(dialog.id, dialog.width - 62, dialog.height - 24);  // OK
    ASSERT_TRUE(WaitUntilGone("^Customize$"));
    customised = Strip(frame, "toolbar_customised");
    ASSERT_TRUE(ExitByMenu(frame, program));
  }
  {
    Program program(scratch);
    const std::string frame = AcceptFirstScreen();
    ASSERT_FALSE(frame.empty());
    Keys("Escape");
    Pause(500);
    ClickStatusBar(frame);
    restarted = Strip(frame, "toolbar_restarted");
    EXPECT_TRUE(ExitByMenu(frame, program));
  }
  EXPECT_GT(DifferentPixels(before, customised), 50) << "the customisation changed nothing on the toolbar";
  EXPECT_EQ(DifferentPixels(customised, restarted), 0) << "the restarted program forgot the customisation";
}

namespace {

// True when the menu item reached by its mnemonic keys opened a window titled `title` (then closed
// by Escape); a personalised menu that hides the item opens nothing.
bool MenuItemOpens(const std::string& frame, const char* menu, const char* item, const std::string& title) {
  using namespace user;
  ClickStatusBar(frame);
  Keys(menu);
  Keys(item);
  Pause(500);
  const std::string opened = FindWindow(title);
  if (opened.empty()) {
    Keys("Escape");
    return false;
  }
  ClickAt(opened, 20, 20);
  Keys("Escape");
  EXPECT_TRUE(WaitUntilGone(title, 3000));
  return true;
}
constexpr const char* kHelp = "^Omvik\\+ Help";

// Pure red pixels in the first tool button's place on the toolbar.
long RedInFirstTool(const std::string& frame) {
  const std::vector<CPoint> tools = toolbar::Centres(frame);
  if (tools.empty()) return 0;
  const PixelImage strip = pixels::Read(toolbar::Strip(frame, "toolbar_user_image"));
  return pixels::Count(strip, RGB(255, 0, 0), CRect(tools[0].x - 10, 0, tools[0].x + 10, toolbar::kHeight));
}

}  // namespace

// UserImages.bmp in the current folder: its first image given to the New button in the
// customisation dialog, and the menus personalised there; after a restart both are kept, with the
// command used meanwhile.
TEST(ToolbarUnderWx, UserImageOnAButtonAndPersonalisedMenusAreKeptAfterARestart) {
  using namespace user;
  const std::string scratch = ScratchFolder();
  PixelImage strip;
  strip.Resize(2 * kUserImageWidth, kUserImageHeight, RGB(0, 0, 255));
  for (int x = 0; x < kUserImageWidth; ++x)
    for (int y = 0; y < kUserImageHeight; ++y) strip.Set(x, y, RGB(255, 0, 0));
  ASSERT_TRUE(platform::WriteBmpFile(strip, (scratch + "/UserImages.bmp").c_str()));
  char here[4096];
  ASSERT_NE(getcwd(here, sizeof here), nullptr);
  ASSERT_EQ(chdir(scratch.c_str()), 0);  // the program starts in this folder
  {
    Program program(scratch);
    const std::string frame = AcceptFirstScreen();
    ASSERT_FALSE(frame.empty());
    Keys("Escape");  // the splash window
    EXPECT_EQ(RedInFirstTool(frame), 0);
    EXPECT_TRUE(MenuItemOpens(frame, "alt+h", "w", kHelp)) << "the menus are full by default";

    const CustomizeDialog dialog = OpenCustomize(frame);
    ASSERT_FALSE(dialog.id.empty());
    ClickAt(dialog.id, 60, 47);  // "New", the list's first row
    ClickAt(dialog.id, dialog.width - 68, dialog.height - 92);  // its picture
    Pause(300);
    Keys("Down Return");  // User image 1
    ClickAt(dialog.id, 14, dialog.height - 68);  // Menus show recently used commands first
    Screenshot("toolbar_customize_picture");
    ClickAt(dialog.id, dialog.width - 62, dialog.height - 24);  // OK
    ASSERT_TRUE(WaitUntilGone("^Customize$"));
    EXPECT_GT(RedInFirstTool(frame), 100) << "the user image is not on the New button";

    // Access to Help is neither basic nor used: hidden until the full menu is asked for.
    EXPECT_FALSE(MenuItemOpens(frame, "alt+h", "c", kHelp));
    ClickStatusBar(frame);
    Keys("alt+h");
    Keys("f");  // Show Full Menu
    EXPECT_TRUE(MenuItemOpens(frame, "alt+h", "c", kHelp));
    ASSERT_TRUE(ExitByMenu(frame, program));
  }
  {
    Program program(scratch);
    const std::string frame = AcceptFirstScreen();
    ASSERT_FALSE(frame.empty());
    Keys("Escape");
    EXPECT_GT(RedInFirstTool(frame), 100) << "the restarted program forgot the button's picture";
    EXPECT_TRUE(MenuItemOpens(frame, "alt+h", "c", kHelp)) << "the used command is no longer in the menu";
    // Window > Windows... was never used.
    EXPECT_FALSE(MenuItemOpens(frame, "alt+w", "w", "^Windows$")) << "the menus are no longer personalised";
    EXPECT_TRUE(ExitByMenu(frame, program));
  }
  EXPECT_EQ(chdir(here), 0);
}
