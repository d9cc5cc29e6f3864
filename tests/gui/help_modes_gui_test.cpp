// Help under a real pointer and keyboard, driven from outside the program: the help window beside
// modal dialogs (closed by Escape and by its close box, scrolled, its links followed, while the
// dialogs stay open), F1 and help mode in the main frame, and the "?" button of a dialog.
#include <gtest/gtest.h>

#include <string>

#include "CaptionHelp.h"
#include "ToolbarPixels.h"
#include "UserInput.h"

namespace {

using namespace user;

constexpr const char* kHelp = "^Omvik\\+ Help";

// The help window's picture as the screen shows it.
PixelImage HelpPicture(const std::string& help, const char* name) {
  ShootWindow(help, name);
  PixelImage image;
  EXPECT_TRUE(platform::ReadPng(Shot(name).c_str(), image));
  return image;
}

// The first pixel of a link's colour (pure blue) in the picture; (-1, -1) when none.
CPoint FirstLinkPixel(const PixelImage& image) {
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      if (image.Get(x, y) == RGB(0, 0, 255)) return CPoint(x, y);
  return CPoint(-1, -1);
}

// A new simplified project with its Slope Geometry dialog open over the Input Data Menu (two
// modal dialogs).
struct TwoModals {
  std::string frame, input, geometry;
};
// The help window is made first, from the Input Data Menu, and stays open.
TwoModals OpenSlopeGeometry() {
  TwoModals w;
  const InputDataRoad road = OpenInputDataOfNewProject(1015);
  w.frame = road.frame;
  w.input = road.input;
  if (w.input.empty()) return w;
  Keys("F1");
  const std::string help = WaitForWindow(kHelp);
  EXPECT_NE(TitleOf(help).find("Input Data Menu"), std::string::npos) << TitleOf(help);
  ClickAt(w.input, 10, 10);
  Click(w.input, "IDD_MODIFY_INPUT_ANALYSIS", 1041);
  w.geometry = WaitForWindow("^Slope Geometry");
  return w;
}

TEST(HelpBesideModalDialogs, ClosesByEscapeAndCloseBoxScrollsAndFollowsLinksWhileTheDialogsStayOpen) {
  const std::string scratch = ScratchFolder();
  Program omvik(scratch);
  const TwoModals w = OpenSlopeGeometry();
  ASSERT_FALSE(w.geometry.empty());

  // F1 in the dialog: its topic, beside it, where a modal dialog opened after the help window
  // was made leaves it usable; Escape in the help closes the help alone.
  Keys("F1");
  std::string help = WaitForWindow(kHelp);
  ASSERT_FALSE(help.empty());
  EXPECT_NE(TitleOf(help).find("simplified"), std::string::npos) << TitleOf(help);
  Screenshot("help_beside_modal");
  // The help window opened for the Input Data Menu moved off the geometry dialog, which would
  // otherwise lie under it.
  {
    const auto [hx, hy] = WindowPosition(help);
    const auto [hw, hh] = WindowSize(help);
    const auto [gx, gy] = WindowPosition(w.geometry);
    const auto [gw, gh] = WindowSize(w.geometry);
    const bool apart = hx >= gx + gw || gx >= hx + hw || hy >= gy + gh || gy >= hy + hh;
    EXPECT_TRUE(apart) << "help at " << hx << "," << hy << " " << hw << "x" << hh << " over the dialog at " << gx << ","
                       << gy << " " << gw << "x" << gh;
  }
  ClickAt(help, 200, 200);
  Keys("Escape");
  EXPECT_TRUE(WaitUntilGone(kHelp)) << "Escape left the help open";
  EXPECT_FALSE(FindWindow("^Slope Geometry").empty()) << "Escape in the help closed the dialog";

  // Again, closed by its close box.
  ClickAt(w.geometry, 20, 20);
  Keys("F1");
  help = WaitForWindow(kHelp);
  ASSERT_FALSE(help.empty());
  ClickCloseBox(help);
  EXPECT_TRUE(WaitUntilGone(kHelp)) << "the close box left the help open";
  EXPECT_FALSE(FindWindow("^Slope Geometry").empty());

  // Again: made small, scrolled by the wheel, and a link followed.
  ClickAt(w.geometry, 20, 20);
  Keys("F1");
  help = WaitForWindow(kHelp);
  ASSERT_FALSE(help.empty());
  ResizeWindow(help, 300, 120);
  const PixelImage before = HelpPicture(help, "help_scroll_before");
  MoveTo(help, 150, 60);
  for (int i = 0; i < 3; ++i) user::Run("xdotool click 5");
  const PixelImage after = HelpPicture(help, "help_scroll_after");
  EXPECT_FALSE(before.bgr == after.bgr) << "the wheel did not scroll the help";

  ResizeWindow(help, 700, 560);
  const CPoint link = FirstLinkPixel(HelpPicture(help, "help_link"));
  ASSERT_GE(link.x, 0) << "no link on the page";
  ClickAt(help, link.x + 2, link.y + 1);
  const std::string followed = TitleMatching(help, "contents");
  EXPECT_NE(followed.find("contents"), std::string::npos) << followed;
  EXPECT_FALSE(FindWindow("^Slope Geometry").empty());

  // The dialogs still answer: Cancel closes the geometry, the menu stays.
  ClickAt(w.geometry, 20, 20);
  Click(w.geometry, "IDD_MODIFY_GEOMETRY_SIMPLE", IDCANCEL);
  EXPECT_TRUE(WaitUntilGone("^Slope Geometry"));
  EXPECT_FALSE(FindWindow("^Input Data Menu").empty());
}

}  // namespace

namespace {

// The toolbar's About and help buttons among its eleven tools.
constexpr size_t kAboutTool = 8, kHelpTool = 9;

std::string HelpTitle() { return TitleOf(WaitForWindow(kHelp)); }

void CloseHelp() {
  ClickAt(FindWindow(kHelp), 100, 100);
  Keys("Escape");
  EXPECT_TRUE(WaitUntilGone(kHelp));
}

// The "?" button that stands for a dialog's caption help button.
void ClickCaptionHelp(const std::string& window, const char* templateName) {
  const CRect r = PlaceCaptionHelpButton(Template(templateName)).rect;
  ClickAt(window, r.CenterPoint().x, r.CenterPoint().y);
}

TEST(HelpInTheMainFrame, F1OpensTheContentsAndHelpModeAsksTheClickedItem) {
  const std::string scratch = ScratchFolder();
  Program omvik(scratch);
  const std::string frame = AcceptFirstScreen();
  ASSERT_FALSE(frame.empty());
  Keys("Escape");  // the splash window
  const std::vector<CPoint> tools = toolbar::Centres(frame);
  ASSERT_EQ(tools.size(), 11u);
  auto clickTool = [&](size_t index) { ClickAt(frame, tools[index].x, tools[index].y); };

  ClickStatusBar(frame);
  Keys("F1");
  EXPECT_NE(HelpTitle().find("contents"), std::string::npos);
  CloseHelp();

  // Shift+F1, then the About tool: its help, not the About box.
  ClickStatusBar(frame);
  Keys("shift+F1");
  clickTool(kAboutTool);
  EXPECT_NE(HelpTitle().find("contents"), std::string::npos);
  EXPECT_TRUE(FindWindow("^About Omvik").empty()) << "help mode ran the command";
  CloseHelp();

  // Escape leaves the mode: the same tool runs its command.
  ClickStatusBar(frame);
  Keys("shift+F1");
  Keys("Escape");
  clickTool(kAboutTool);
  const std::string about = WaitForWindow("^About Omvik");
  EXPECT_FALSE(about.empty()) << "Escape did not leave help mode";
  EXPECT_TRUE(FindWindow(kHelp).empty());
  Keys("Escape");
  ASSERT_TRUE(WaitUntilGone("^About Omvik"));

  // The toolbar's "?", then a menu item: the frame's help, not the item's command.
  clickTool(kHelpTool);
  Keys("alt+h");
  Keys("w");
  const std::string title = HelpTitle();
  EXPECT_NE(title.find("contents"), std::string::npos) << title;
  CloseHelp();

  // The toolbar's "?", then a click on the Main Menu: the Main Menu's own topic.
  FileMenu(frame, "n");
  const std::string menu = WaitForWindow("^Main Menu$");
  ASSERT_FALSE(menu.empty());
  clickTool(kHelpTool);
  Click(menu, "IDD_START", 1003);  // Input Data
  EXPECT_NE(HelpTitle().find("Main Menu"), std::string::npos);
  EXPECT_TRUE(FindWindow("^Input Data Menu").empty()) << "help mode pressed the button";
}

TEST(CaptionHelpButton, EntersHelpModeAndAClickOnAControlOpensItsDialogsTopic) {
  const std::string scratch = ScratchFolder();
  Program omvik(scratch);
  const ProjectWindows w = StartNewProject();
  ASSERT_FALSE(w.menu.empty());

  // The modeless Main Menu: "?" then a button opens the Main Menu's topic and presses nothing.
  ClickCaptionHelp(w.menu, "IDD_START");
  Click(w.menu, "IDD_START", 1003);
  EXPECT_NE(HelpTitle().find("Main Menu"), std::string::npos);
  EXPECT_TRUE(FindWindow("^Input Data Menu").empty()) << "help mode pressed the button";
  CloseHelp();
  Screenshot("caption_help_main_menu");

  // A modal dialog: "?" then a field opens the dialog's topic; F1 keeps working.
  Click(w.menu, "IDD_START", 1015);  // simplified geometry
  Click(w.menu, "IDD_START", 1003);
  const std::string input = WaitForWindow("^Input Data Menu");
  ASSERT_FALSE(input.empty());
  Click(input, "IDD_MODIFY_INPUT_ANALYSIS", 1041);
  const std::string geometry = WaitForWindow("^Slope Geometry");
  ASSERT_FALSE(geometry.empty());
  ClickCaptionHelp(geometry, "IDD_MODIFY_GEOMETRY_SIMPLE");
  Click(geometry, "IDD_MODIFY_GEOMETRY_SIMPLE", 1043);
  EXPECT_NE(HelpTitle().find("Slope geometry"), std::string::npos);
  CloseHelp();
  ClickAt(geometry, 20, 20);
  Keys("F1");
  EXPECT_NE(HelpTitle().find("Slope geometry"), std::string::npos);
  CloseHelp();

  // Escape leaves help mode without closing the dialog.
  ClickAt(geometry, 20, 20);
  ClickCaptionHelp(geometry, "IDD_MODIFY_GEOMETRY_SIMPLE");
  Keys("Escape");
  EXPECT_FALSE(FindWindow("^Slope Geometry").empty()) << "Escape in help mode closed the dialog";
  Click(geometry, "IDD_MODIFY_GEOMETRY_SIMPLE", IDCANCEL);
  EXPECT_TRUE(WaitUntilGone("^Slope Geometry")) << "the click after help mode did not reach Cancel";
  EXPECT_TRUE(FindWindow(kHelp).empty());
}

}  // namespace
