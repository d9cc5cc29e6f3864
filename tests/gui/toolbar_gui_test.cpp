// The toolbar customised by real input (a right click on the toolbar, Customize..., a button
// unticked in the dialog) and the program started again: the toolbar comes back as arranged.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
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

// The customisation dialog, opened by a right click on the toolbar and Customize...
struct CustomizeDialog {
  std::string id;
  int width = 0, height = 0;
};
// Its controls stand at fixed places: the tick of the list's first row (rows follow each other
// 23 pixels apart), the picture of the selected button, the menus' box and Close.
constexpr int kFirstTickX = 21, kFirstRowY = 78, kRowHeight = 23;
constexpr int kPictureX = 280, kPictureY = 336, kPersonalX = 14, kPersonalY = 368, kCloseX = 432, kCloseY = 398;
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

// In the open Customize dialog: New..., named "Mine", with the New and Open buttons ticked; true
// once the name box has gone.
bool NewUserToolbarMine(const CustomizeDialog& dialog) {
  using namespace user;
  ClickAt(dialog.id, 283, 20);  // New...
  if (WaitForWindow("^New Toolbar$").empty()) return false;
  Keys("ctrl+a");
  Type("Mine");
  Keys("Return");
  if (!WaitUntilGone("^New Toolbar$")) return false;
  ClickAt(dialog.id, kFirstTickX, kFirstRowY);               // New
  ClickAt(dialog.id, kFirstTickX, kFirstRowY + kRowHeight);  // Open
  return true;
}

// File > Exit; true when the program ended.
bool ExitByMenu(const std::string& frame, user::Program& program) {
  user::ClickStatusBar(frame);
  user::Keys("alt+f");
  user::Keys("x");
  return program.Exited(user::kStateMs);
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
    ClickAt(dialog.id, kFirstTickX, kFirstRowY);  // the tick of "New", the list's first row
    Screenshot("toolbar_customize");
    ClickAt(dialog.id, kCloseX, kCloseY);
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
  EXPECT_TRUE(WaitUntilGone(title));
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
    ClickAt(dialog.id, 80, kFirstRowY);  // "New", the list's first row
    ClickAt(dialog.id, kPictureX, kPictureY);
    Pause(300);
    Keys("Down Return");  // User image 1
    ClickAt(dialog.id, kPersonalX, kPersonalY);  // Menus show recently used commands first
    Screenshot("toolbar_customize_picture");
    ClickAt(dialog.id, kCloseX, kCloseY);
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

namespace {

// Starts the program on `scratch`'s settings, past the first screen and the splash window.
std::string StartFrame() {
  using namespace user;
  const std::string frame = AcceptFirstScreen();
  if (frame.empty()) return frame;
  Keys("Escape");  // the splash window
  Pause(500);
  return frame;
}

// Drags with the left button from one point of `window` to another, in small steps, as a hand does.
void Drag(const std::string& window, int x0, int y0, int x1, int y1) {
  using namespace user;
  MoveTo(window, x0, y0);
  Pause(200);
  user::Run("xdotool mousedown 1");
  for (int step = 1; step <= 10; ++step) {
    MoveTo(window, x0 + (x1 - x0) * step / 10, y0 + (y1 - y0) * step / 10);
    Pause(80);
  }
  Pause(300);
  user::Run("xdotool mouseup 1");
  Pause(800);
}

// Drags with the left button between two points of the screen, in small steps.
void DragOnScreen(int x0, int y0, int x1, int y1) {
  using namespace user;
  user::Run("xdotool mousemove " + std::to_string(x0) + " " + std::to_string(y0));
  Pause(200);
  user::Run("xdotool mousedown 1");
  for (int step = 1; step <= 10; ++step) {
    user::Run("xdotool mousemove " + std::to_string(x0 + (x1 - x0) * step / 10) + " " +
              std::to_string(y0 + (y1 - y0) * step / 10));
    Pause(80);
  }
  Pause(300);
  user::Run("xdotool mouseup 1");
  Pause(800);
}

// Ink of tool faces in the frame's left margin, below the menu bar, where a toolbar docked on
// the left side stands (the client area's border line at its very edge left out).
long InkOnTheLeft(const std::string& frame, const char* shot) {
  user::Pause(500);
  const std::string path = Shot(shot);
  user::Run("import -window " + frame + " -crop 40x400+0+" + std::to_string(toolbar::kTop + 30) + " +repage " +
            user::Quoted(path));
  const PixelImage img = pixels::Read(path);
  long ink = 0;
  for (int y = 0; y < img.height; ++y)
    for (int x = 3; x < 30 && x < img.width; ++x) ink += toolbar::Distance(img.Get(x, y), img.Get(img.width - 1, y)) > 200;
  return ink;
}

}  // namespace

// The Standard toolbar dragged by its gripper to the frame's left side docks there and stays
// there after a restart; dragged from there into the middle of the screen it floats in a window
// of its own, also after the next restart.
TEST(ToolbarUnderWx, ToolbarDockedLeftAndFloatedIsKeptAfterARestart) {
  using namespace user;
  const std::string scratch = ScratchFolder();
  {
    Program program(scratch);
    const std::string frame = StartFrame();
    ASSERT_FALSE(frame.empty());
    EXPECT_EQ(InkOnTheLeft(frame, "docking_left_before"), 0);
    Drag(frame, 3, kTop + kHeight / 2, 1, 400);  // the gripper at the bar's left end
    Screenshot("docking_left");
    EXPECT_GT(InkOnTheLeft(frame, "docking_left_docked"), 100) << "the toolbar did not dock on the left";
    ASSERT_TRUE(ExitByMenu(frame, program));
  }
  {
    Program program(scratch);
    const std::string frame = StartFrame();
    ASSERT_FALSE(frame.empty());
    EXPECT_GT(InkOnTheLeft(frame, "docking_left_restarted"), 100) << "the restarted program forgot the left side";
    for (const CPoint& tool : toolbar::Centres(frame)) EXPECT_LT(tool.x, 40) << "the toolbar still shows at the top";
    Drag(frame, 12, kTop - 2, 600, 400);  // the gripper at the docked bar's top
    const std::string floating = WaitForWindow("^Standard$");
    EXPECT_FALSE(floating.empty()) << "the toolbar did not float";
    // Let go, it lies across, its caption readable.
    EXPECT_TRUE(WaitFor([&] {
      const auto [width, height] = WindowSize(floating);
      return width > 3 * height && width >= 200;
    })) << "the floating toolbar stayed upright: " << WindowSize(floating).first << " x " << WindowSize(floating).second;
    Screenshot("docking_floating");
    ASSERT_TRUE(ExitByMenu(frame, program));
  }
  {
    Program program(scratch);
    const std::string frame = StartFrame();
    ASSERT_FALSE(frame.empty());
    const std::string floating = WaitForWindow("^Standard$");
    EXPECT_FALSE(floating.empty()) << "the restarted program forgot the floating toolbar";
    Screenshot("docking_floating_restarted");
    const std::vector<std::string> stack = StackingOrder();
    const auto above = std::find(stack.begin(), stack.end(), floating), below = std::find(stack.begin(), stack.end(), frame);
    EXPECT_TRUE(above != stack.end() && below != stack.end() && above > below) << "the floating toolbar is hidden under the frame";
    EXPECT_TRUE(ExitByMenu(frame, program));
  }
}

// A user toolbar made in the customisation dialog (New...), given the New and Open buttons,
// shows under the Standard toolbar and comes back after a restart; Delete takes it away.
TEST(ToolbarUnderWx, UserToolbarWithButtonsIsKeptAfterARestartAndDeleted) {
  using namespace user;
  const std::string scratch = ScratchFolder();
  const int secondRow = kTop + kHeight + 2;
  auto secondRowStrip = [&](const std::string& frame, const std::string& name) {
    Pause(500);
    const std::string path = Shot(name.c_str());
    user::Run("import -window " + frame + " -crop " + std::to_string(toolbar::kWidth) + "x" + std::to_string(kHeight) +
              "+0+" + std::to_string(secondRow) + " +repage " + user::Quoted(path));
    return path;
  };
  std::string before, made, restarted, deleted;
  {
    Program program(scratch);
    const std::string frame = StartFrame();
    ASSERT_FALSE(frame.empty());
    MoveTo(frame, 600, 300);
    before = secondRowStrip(frame, "user_toolbar_before");
    const CustomizeDialog dialog = OpenCustomize(frame);
    ASSERT_FALSE(dialog.id.empty());
    ASSERT_TRUE(NewUserToolbarMine(dialog));
    Screenshot("user_toolbar_customize");
    ClickAt(dialog.id, kCloseX, kCloseY);
    ASSERT_TRUE(WaitUntilGone("^Customize$"));
    MoveTo(frame, 600, 300);
    made = secondRowStrip(frame, "user_toolbar_made");
    Screenshot("user_toolbar_frame");
    ASSERT_TRUE(ExitByMenu(frame, program));
  }
  {
    Program program(scratch);
    const std::string frame = StartFrame();
    ASSERT_FALSE(frame.empty());
    MoveTo(frame, 600, 300);
    restarted = secondRowStrip(frame, "user_toolbar_restarted");
    // The toolbar menu lists it after Standard, ticked: its entry hides it and shows it again.
    for (const char* shot : {"user_toolbar_hidden_by_menu", "user_toolbar_shown_by_menu"}) {
      MoveTo(frame, 12, kTop + kHeight / 2);
      Pause(100);
      user::Run("xdotool click 3");
      Pause(500);
      Keys("Down Down Return");
      MoveTo(frame, 600, 300);
      const std::string strip = secondRowStrip(frame, shot);
      EXPECT_EQ(DifferentPixels(strip, shot == std::string("user_toolbar_hidden_by_menu") ? before : made), 0) << shot;
    }
    // Chosen in the dialog's toolbar list and deleted, it goes.
    const CustomizeDialog dialog = OpenCustomize(frame);
    ASSERT_FALSE(dialog.id.empty());
    ClickAt(dialog.id, 155, 20);  // the toolbar list
    Pause(300);
    Keys("Down Return");  // Mine
    ClickAt(dialog.id, 437, 20);  // Delete
    ClickAt(dialog.id, kCloseX, kCloseY);
    ASSERT_TRUE(WaitUntilGone("^Customize$"));
    MoveTo(frame, 600, 300);
    deleted = secondRowStrip(frame, "user_toolbar_deleted");
    EXPECT_TRUE(ExitByMenu(frame, program));
  }
  EXPECT_GT(DifferentPixels(before, made), 100) << "no user toolbar shows under the Standard toolbar";
  EXPECT_EQ(DifferentPixels(made, restarted), 0) << "the restarted program forgot the user toolbar";
  EXPECT_EQ(DifferentPixels(before, deleted), 0) << "the deleted user toolbar still shows";
}

// With a project open, a right click on the toolbar's free part, and one on a disabled button,
// opens the toolbar menu; its Customize... opens the dialog, which leaves the frame and the Main
// Menu usable while it is open.
TEST(ToolbarUnderWx, ToolbarMenuOpensAnywhereOnTheBarWithAProjectOpen) {
  using namespace user;
  const std::string scratch = ScratchFolder();
  Program program(scratch);
  const ProjectWindows w = StartNewProject();
  ASSERT_FALSE(w.menu.empty());
  const std::vector<CPoint> tools = toolbar::Centres(w.frame);
  ASSERT_FALSE(tools.empty());
  ASSERT_GE(tools.size(), 5u);
  // The gap of the separator after Save, the dock's free part right of the bar, and New, disabled
  // while a project is open.
  const CPoint separator((tools[3].x + tools[4].x) / 2, kTop + kHeight / 2);
  for (const CPoint& at : {separator, CPoint(tools.back().x + 60, kTop + kHeight / 2), tools.front()}) {
    MoveTo(w.frame, at.x, at.y);
    Pause(200);
    user::Run("xdotool click 3");
    Pause(500);
    Screenshot("toolbar_menu_project_open");
    Keys("Up Return");  // Customize...
    const std::string dialog = WaitForWindow("^Customize$");
    ASSERT_FALSE(dialog.empty()) << "no toolbar menu at " << at.x << "," << at.y;
    ClickAt(dialog, kCloseX, kCloseY);
    ASSERT_TRUE(WaitUntilGone("^Customize$"));
  }
  // Non-modal: the Main Menu takes F1 and the frame its menus while the dialog is open.
  MoveTo(w.frame, tools.back().x + 60, kTop + kHeight / 2);
  user::Run("xdotool click 3");
  Pause(500);
  Keys("Up Return");
  ASSERT_FALSE(WaitForWindow("^Customize$").empty());
  ClickAt(w.menu, 10, 10);
  Keys("F1");
  EXPECT_FALSE(WaitForWindow("^Omvik\\+ Help").empty()) << "the Main Menu did not answer while Customize was open";
  ClickStatusBar(w.frame);
  Keys("alt+w");
  Keys("w");
  EXPECT_FALSE(WaitForWindow("^Windows$").empty()) << "the frame's menu did not answer while Customize was open";
  Keys("Escape");
  EXPECT_FALSE(FindWindow("^Customize$").empty());
}

// Where the Standard toolbar stands after the program ended: the side it docks at (1 top,
// 2 right, 3 bottom, 4 left) as the stored layout gives it, or 0 when it floats.
int StoredDockSide(const std::string& scratch) {
  const std::string pane = user::Run("grep -rho 'name=bar59392;[^|]*' " + user::Quoted(scratch + "/config") + " | head -n 1");
  const auto field = [&](const char* key) {
    const size_t at = pane.find(key);
    return at == std::string::npos ? -1 : std::atoi(pane.c_str() + at + std::strlen(key));
  };
  const int state = field(";state="), dir = field(";dir=");
  if (state < 0 || dir < 0) return -1;
  return (state & 1) != 0 ? 0 : dir;  // the state's lowest bit: floating
}

// The Standard toolbar dragged by its gripper with the pointer released a few pixels from an
// edge of the frame docks at that edge, on each of the four sides; dropped with most of it beyond
// the screen's edge, a floating bar is brought wholly onto the screen.
TEST(ToolbarUnderWx, ToolbarDroppedNearAnEdgeDocksThereAndAFloatingBarStaysOnTheScreen) {
  using namespace user;
  struct Case {
    const char* name;
    int side;
  } cases[] = {{"right", 2}, {"bottom", 3}, {"left", 4}, {"top", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string scratch = ScratchFolder();
    Program program(scratch);
    const std::string frame = StartFrame();
    ASSERT_FALSE(frame.empty());
    const auto [width, height] = WindowSize(frame);
    switch (c.side) {
      case 2: Drag(frame, 3, kTop + kHeight / 2, width - 3, 400); break;
      case 3: Drag(frame, 3, kTop + kHeight / 2, 600, height - 12); break;
      case 4: Drag(frame, 3, kTop + kHeight / 2, 2, 400); break;
      default: {
        // Floated first, then taken by its caption to just under the frame's menu bar.
        Drag(frame, 3, kTop + kHeight / 2, 500, 500);
        const std::string floating = WaitForWindow("^Standard$");
        ASSERT_FALSE(floating.empty()) << "the toolbar did not float";
        Pause(500);
        const auto [barX, barY] = WindowPosition(floating);
        // Where the docked bar's top row stood, as the screen counts it.
        MoveTo(frame, 600, kTop + 2);
        const std::string at = user::Run("xdotool getmouselocation --shell");
        const int tx = std::atoi(at.c_str() + at.find("X=") + 2), ty = std::atoi(at.c_str() + at.find("Y=") + 2);
        DragOnScreen(barX + 40, barY + 6, tx, ty);
        break;
      }
    }
    Screenshot((std::string("docking_edge_") + c.name).c_str());
    ASSERT_TRUE(ExitByMenu(frame, program));
    EXPECT_EQ(StoredDockSide(scratch), c.side) << "dropped at the " << c.name << " edge";
  }

  // Dropped with the gripper 150 pixels from the screen's right edge, far from every edge of the
  // frame's client area, the bar floats and comes wholly onto the screen.
  const std::string scratch = ScratchFolder();
  Program program(scratch);
  const std::string frame = StartFrame();
  ASSERT_FALSE(frame.empty());
  const auto [width, height] = WindowSize(frame);
  Drag(frame, 3, kTop + kHeight / 2, width - 150, height / 2);
  const std::string floating = WaitForWindow("^Standard$");
  ASSERT_FALSE(floating.empty()) << "the toolbar did not float";
  Pause(500);
  Screenshot("docking_floating_on_screen");
  const int x = WindowPosition(floating).first;
  const auto [fw, fh] = WindowSize(floating);
  const int screen = std::atoi(user::Run("xdotool getdisplaygeometry").c_str());
  EXPECT_GE(x, 0);
  EXPECT_LE(x + fw, screen) << "the floating bar runs off the screen";
  EXPECT_GT(fw, 3 * fh) << "the floating bar does not lie across";
  EXPECT_TRUE(ExitByMenu(frame, program));
}

// The visual style stored in the settings colours the toolbar: the Office 2007 black style (216)
// and the Office 2003 style (208) draw its background differently, and the stored id stays.
TEST(ToolbarUnderWx, ToolbarTakesTheStoredVisualStyle) {
  using namespace user;
  std::vector<COLORREF> backgrounds;
  for (const char* look : {"216", "208"}) {
    const std::string scratch = ScratchFolder();
    user::Run("mkdir -p " + Quoted(scratch + "/config/omvik"));
    user::Run("printf '[Settings]\\nApplicationLook=" + std::string(look) + "\\n' > " + Quoted(scratch + "/config/omvik/settings.ini"));
    {
      Program program(scratch);
      const std::string frame = StartFrame();
      ASSERT_FALSE(frame.empty());
      MoveTo(frame, 600, 300);
      const PixelImage strip = pixels::Read(toolbar::Strip(frame, std::string("toolbar_look_") + look));
      ASSERT_GT(strip.height, 20);
      backgrounds.push_back(strip.Get(1, 20));
      EXPECT_TRUE(ExitByMenu(frame, program));
    }
    EXPECT_NE(user::Run("grep -c '^ApplicationLook=" + std::string(look) + "$' " + Quoted(scratch + "/config/omvik/settings.ini")), "0");
  }
  ASSERT_EQ(backgrounds.size(), 2u);
  EXPECT_GT(toolbar::Distance(backgrounds[0], backgrounds[1]), 30) << "both styles draw the toolbar alike";
}

namespace {

using toolbar::screen::Bar;
using toolbar::screen::Docks;

// Where a toolbar stands: docked at a side (1 top, 2 right, 3 bottom, 4 left, as the stored layout
// counts them) or floating (0); -1 when it is nowhere to be seen.
struct BarPlace {
  int place = -1;
  Bar bar;
  std::string window;  // the floating bar's window
  CRect client;        // and its client area on the screen
};

// What the screen shows of the frame's two toolbars, Standard and the user toolbar "Mine": each
// bar's place, and what is wrong with it (a docked bar not along its dock or without buttons, a
// dock deeper than its bars, a floating bar upright or empty), empty when all is well.
struct BarsOnScreen {
  Docks docks;
  BarPlace standard, mine;
  std::string fault;
  const BarPlace& Of(const std::string& name) const { return name == "Standard" ? standard : mine; }
};
// A docked Standard toolbar is longer than this; the user toolbar, with two buttons, shorter.
constexpr int kStandardLength = 150;

std::string Describe(const Bar& bar) {
  return "(" + std::to_string(bar.ink.left) + "," + std::to_string(bar.ink.top) + " " + std::to_string(bar.ink.Width()) +
         "x" + std::to_string(bar.ink.Height()) + ", " + std::to_string(bar.marks) + " marks)";
}

BarsOnScreen LookAtBars(const std::string& frame, const char* shot) {
  BarsOnScreen seen;
  std::vector<CRect> floating;
  for (BarPlace* b : {&seen.standard, &seen.mine}) {
    b->window = user::FindWindow(b == &seen.standard ? "^Standard$" : "^Mine$");
    if (b->window.empty()) continue;
    b->client = toolbar::screen::ClientRect(b->window);
    if (b->client.IsRectEmpty()) continue;
    b->place = 0;
    floating.push_back(b->client);
  }
  user::Screenshot(shot);
  const PixelImage img = pixels::Read(Shot(shot));
  if (!toolbar::screen::ReadDocks(img, toolbar::screen::ClientRect(frame), floating, seen.docks)) {
    seen.fault = "the frame's docks were not found";
    return seen;
  }
  auto fault = [&](const std::string& what) {
    if (seen.fault.empty()) seen.fault = what;
  };
  for (int side = 1; side <= 4; ++side) {
    const std::vector<Bar> bars = toolbar::screen::BarsIn(img, seen.docks.Side(side), side == 1 || side == 3, floating);
    for (const Bar& bar : bars) {
      BarPlace& b = bar.Length() > kStandardLength ? seen.standard : seen.mine;
      const std::string name = &b == &seen.standard ? "Standard" : "Mine";
      if (b.place >= 0)
        fault(name + " shows twice: at side " + std::to_string(b.place) + " " + Describe(b.bar) + " and at side " +
              std::to_string(side) + " " + Describe(bar));
      b.place = side;
      b.bar = bar;
      if (bar.marks < 3) fault(name + " docked at side " + std::to_string(side) + " shows no buttons");
    }
    // Each bar of the dock lies along it: the dock is no deeper than a bar across, row by row.
    const int depth = seen.docks.Depth(side);
    if (depth > 36 * std::max<int>(1, static_cast<int>(bars.size())))
      fault("the dock at side " + std::to_string(side) + " is " + std::to_string(depth) + " px deep for " +
            std::to_string(bars.size()) + " bar(s)");
  }
  for (BarPlace* b : {&seen.standard, &seen.mine}) {
    if (b->place != 0) continue;
    const std::string name = b == &seen.standard ? "Standard" : "Mine";
    const std::vector<Bar> bars = toolbar::screen::BarsIn(img, b->client, true);
    if (b->client.Width() <= b->client.Height()) fault("floating " + name + " stands upright");
    // Its ink is the longest run of marks in the window.
    const auto longest = std::max_element(bars.begin(), bars.end(), [](const Bar& a, const Bar& c) { return a.Length() < c.Length(); });
    if (longest == bars.end() || longest->marks < 3)
      fault("floating " + name + " shows no buttons" + (longest == bars.end() ? std::string() : ": " + Describe(*longest)));
    else b->bar = *longest;
  }
  return seen;
}

// Where a drag takes a bar's gripper, on the screen.
enum class To { Right, Bottom, Left, Middle, UnderMenu, BelowMenu, Up17, Down17, TitleBar };
CPoint TargetOf(To to, const BarsOnScreen& seen, const CPoint& grip, int name) {
  const Docks& d = seen.docks;
  const int cx = (d.frame.left + d.frame.right) / 2, cy = (d.frame.top + d.frame.bottom) / 2;
  switch (to) {
    case To::Right: return CPoint(d.frame.right - 3, cy + 60 * name);
    case To::Bottom: return CPoint(cx - 200 + 150 * name, d.statusTop - 3);
    case To::Left: return CPoint(d.frame.left + 2, cy + 60 * name);
    case To::Middle: return CPoint(cx - 250 + 300 * name, cy + 100 * name);
    case To::UnderMenu: return CPoint(grip.x, d.menuBottom + 3);
    case To::BelowMenu: return CPoint(grip.x, d.menuBottom + 40);
    case To::Up17: return CPoint(grip.x, grip.y - 17);
    case To::Down17: return CPoint(grip.x, grip.y + 17);
    default: return CPoint(grip.x, d.frame.top - 10);
  }
}

// The bar's gripper: at the left end of a floating bar's window, at the start of a docked one.
CPoint GripOf(const BarPlace& b) {
  if (b.place == 0) return CPoint(b.client.left + 4, (b.client.top + b.client.bottom) / 2);
  return b.bar.Grip();
}

// Waits until the screen shows the bar at one of the places `expected` with nothing wrong; the
// last look either way.
BarsOnScreen WaitForBar(const std::string& frame, const std::string& name, std::vector<int> expected, const char* shot) {
  BarsOnScreen seen;
  user::WaitFor([&] {
    seen = LookAtBars(frame, shot);
    return seen.fault.empty() && std::count(expected.begin(), expected.end(), seen.Of(name).place) > 0;
  }, user::kFocusMs, 200);
  return seen;
}

}  // namespace

// Standard and a user toolbar dragged by their grippers, in one program, between the four docks,
// the middle of the screen, just under the menu bar and over the title bar, the floating bar then
// nudged 17 px into the top dock: the program lives on, each drop docks the bar once where it was
// let go, a docked bar lies along its dock with its buttons, a floating one lies across. After a
// restart both stand where they were left, a floating bar on the screen below the menu bar and
// above the frame, also when its stored place lies off the screen; a floating user toolbar's close
// box hides it.
TEST(ToolbarUnderWx, ToolbarsDraggedBetweenEveryDockAndFloatingKeepTheirPlaceAndButtons) {
  using namespace user;
  const std::string scratch = ScratchFolder();
  struct Step {
    const char* bar;
    To to;
    std::vector<int> places;  // where the bar may end up (0: floating)
  };
  const Step steps[] = {
      // Standard around the docks and floated, let go under the menu bar, then nudged into the top.
      {"Standard", To::Right, {2}},  {"Standard", To::Bottom, {3}},   {"Standard", To::Left, {4}},
      {"Standard", To::Middle, {0}}, {"Standard", To::BelowMenu, {0}}, {"Standard", To::Up17, {1}},
      // The user toolbar floated, then the same with it while Standard sits in the top dock.
      {"Mine", To::Middle, {0}},     {"Mine", To::BelowMenu, {0}},     {"Mine", To::Up17, {1}},
      {"Mine", To::Right, {2}},      {"Standard", To::Right, {2}},     {"Standard", To::Middle, {0}},
      // Up to the title bar, then 17 px down onto the menu bar.
      {"Standard", To::TitleBar, {0}}, {"Standard", To::Down17, {1}}, {"Mine", To::Middle, {0}},
      {"Mine", To::TitleBar, {0}},   {"Mine", To::Down17, {1}},        {"Standard", To::Bottom, {3}},
      {"Mine", To::Left, {4}},       {"Standard", To::Middle, {0}},    {"Standard", To::UnderMenu, {1}},
      {"Mine", To::Bottom, {3}},     {"Standard", To::Left, {4}},      {"Mine", To::Middle, {0}},
  };
  BarsOnScreen before;
  {
    Program program(scratch);
    const std::string frame = StartFrame();
    ASSERT_FALSE(frame.empty());
    // The user toolbar "Mine" with the New and Open buttons.
    const CustomizeDialog dialog = OpenCustomize(frame);
    ASSERT_FALSE(dialog.id.empty());
    ASSERT_TRUE(NewUserToolbarMine(dialog));
    ClickAt(dialog.id, kCloseX, kCloseY);
    ASSERT_TRUE(WaitUntilGone("^Customize$"));
    MoveTo(frame, 600, 300);
    BarsOnScreen seen = WaitForBar(frame, "Mine", {1}, "drags_start");
    ASSERT_EQ(seen.fault, "");
    ASSERT_EQ(seen.standard.place, 1);
    ASSERT_EQ(seen.mine.place, 1);
    int n = 0;
    for (const Step& step : steps) {
      ++n;
      SCOPED_TRACE(testing::Message() << "drag " << n << ": " << step.bar);
      const CPoint grip = GripOf(seen.Of(step.bar));
      const CPoint to = TargetOf(step.to, seen, grip, step.bar == std::string("Mine"));
      DragOnScreen(grip.x, grip.y, to.x, to.y);
      ASSERT_FALSE(program.Exited(0)) << "the program ended at drag " << n;
      const std::string shot = "drags_" + std::to_string(n);
      seen = WaitForBar(frame, step.bar, step.places, shot.c_str());
      EXPECT_EQ(seen.fault, "") << "after drag " << n;
      EXPECT_NE(std::count(step.places.begin(), step.places.end(), seen.Of(step.bar).place), 0)
          << step.bar << " stands at " << seen.Of(step.bar).place << " after drag " << n;
      ASSERT_NE(seen.Of(step.bar).place, -1) << step.bar << " is gone after drag " << n;
    }
    std::printf("[ drags ] %d drags, the program lived through all of them\n", n);
    MoveTo(frame, 600, 300);
    before = LookAtBars(frame, "drags_before_restart");
    ASSERT_TRUE(ExitByMenu(frame, program));
  }
  // The user toolbar floats; its stored place is moved off the screen beyond its top-right corner, over
  // where the menu bar stands, as a layout left by another screen would put it.
  ASSERT_EQ(before.mine.place, 0);
  const std::string settings = Quoted(scratch + "/config/omvik/settings.ini");
  user::Run("sed -i -E 's/(name=bar5943[0-9];[^|]*;floatx=)-?[0-9]+;floaty=-?[0-9]+/\\15000;floaty=-300/' " + settings);
  ASSERT_NE(user::Run("grep -c 'floatx=5000;floaty=-300' " + settings), "0");
  Program program(scratch);
  const std::string frame = StartFrame();
  ASSERT_FALSE(frame.empty());
  BarsOnScreen after = WaitForBar(frame, "Mine", {before.mine.place}, "drags_restarted");
  EXPECT_EQ(after.fault, "");
  for (const char* name : {"Standard", "Mine"}) {
    SCOPED_TRACE(name);
    const BarPlace &was = before.Of(name), &is = after.Of(name);
    EXPECT_EQ(is.place, was.place) << "the restarted program moved the bar";
    EXPECT_EQ(is.bar.across, was.bar.across);
    EXPECT_NEAR(is.bar.Length(), was.bar.Length(), 4) << "the bar's buttons changed";
    if (is.place != 0) continue;
    // A floating bar lies on the screen, below the menu bar and above the frame.
    const int screenWidth = std::atoi(user::Run("xdotool getdisplaygeometry").c_str());
    const auto [x, y] = WindowPosition(is.window);
    EXPECT_GE(x, 0);
    EXPECT_GE(y, 0);
    EXPECT_LE(is.client.right, screenWidth);
    EXPECT_GE(is.client.top, after.docks.menuBottom) << "the floating bar lies over the menu bar";
    const std::vector<std::string> stack = StackingOrder();
    const auto above = std::find(stack.begin(), stack.end(), is.window), below = std::find(stack.begin(), stack.end(), frame);
    EXPECT_TRUE(above != stack.end() && below != stack.end() && above > below) << "the floating bar lies under the frame";
  }
  // The floating user toolbar's close box hides it; its entry in the toolbar menu shows it again.
  // The box stands at the right end of the caption the floating window draws over the bar.
  ASSERT_EQ(after.mine.place, 0);
  user::Run("xdotool mousemove " + std::to_string(after.mine.client.right - 11) + " " +
            std::to_string(after.mine.client.top + 10) + " click 1");
  EXPECT_TRUE(WaitUntilGone("^Mine$", kFocusMs)) << "the user toolbar's close box did nothing";
  const CPoint onStandard = GripOf(after.standard) + (after.standard.bar.across ? CPoint(30, 0) : CPoint(0, 30));
  user::Run("xdotool mousemove " + std::to_string(onStandard.x) + " " + std::to_string(onStandard.y));
  Pause(100);
  user::Run("xdotool click 3");
  Pause(500);
  Keys("Down Down Return");
  EXPECT_FALSE(WaitForWindow("^Mine$").empty()) << "the toolbar menu did not show the user toolbar again";
  EXPECT_TRUE(ExitByMenu(frame, program));
}
