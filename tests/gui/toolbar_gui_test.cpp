// The toolbar customised by real input (a right click on the toolbar, Customize..., a button
// unticked in the dialog) and the program started again: the toolbar comes back as arranged.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "Bmp.h"
#include "Frame.h"

#include "ToolbarCustomize.h"
#include "ToolbarPixels.h"
#include "UserInput.h"

namespace {

using namespace toolbar_user;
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

// Whether the window manager stacks `upper` above `lower`.
bool StackedAbove(const std::string& upper, const std::string& lower) {
  const std::vector<std::string> stack = user::StackingOrder();
  const auto u = std::find(stack.begin(), stack.end(), upper), l = std::find(stack.begin(), stack.end(), lower);
  return u != stack.end() && l != stack.end() && u > l;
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
    EXPECT_TRUE(StackedAbove(floating, frame)) << "the floating toolbar is hidden under the frame";
    // A click on the frame's menu bar beside its menus, one on its empty client area, and one on
    // the Main Menu leave the bar above each of them.
    const auto [width, height] = WindowSize(frame);
    ClickAt(frame, width - 60, 10);
    Pause(300);
    EXPECT_TRUE(StackedAbove(floating, frame)) << "a click on the menu bar put the floating toolbar under the frame";
    ClickAt(frame, 200, height - 120);
    Pause(300);
    EXPECT_TRUE(StackedAbove(floating, frame)) << "a click on the frame put the floating toolbar under it";
    Screenshot("docking_floating_restarted_clicked");
    FileMenu(frame, "n");
    const std::string menu = WaitForWindow("^Main Menu$");
    ASSERT_FALSE(menu.empty());
    ClickAt(menu, 10, 10);
    Pause(300);
    EXPECT_TRUE(StackedAbove(floating, menu)) << "a click on the Main Menu put the floating toolbar under it";
    Screenshot("docking_floating_over_main_menu");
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

// The processor time the process has used so far (user and system), in seconds, as the system
// counts it; negative when it cannot be read.
double ProcessorSeconds(pid_t pid) {
  const std::string stat = user::ReadAll("/proc/" + std::to_string(pid) + "/stat");
  // The fields after the command name, which closes with the line's last ')': state is field 3,
  // utime field 14, stime field 15.
  const size_t close = stat.rfind(')');
  if (close == std::string::npos) return -1;
  std::istringstream fields(stat.substr(close + 1));
  std::string field;
  long ticks = 0;
  for (int k = 3; k <= 15 && fields >> field; ++k)
    if (k >= 14) ticks += std::atol(field.c_str());
  return static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The share of one core the program uses while nothing is done to it for 10 s.
double ShareOfACoreAtRest(pid_t pid) {
  const double before = ProcessorSeconds(pid);
  user::Pause(10000);
  const double after = ProcessorSeconds(pid);
  const double share = before < 0 || after < 0 ? 1.0 : (after - before) / 10.0;
  std::printf("[ at rest ] %.3f of a core\n", share);
  return share;
}

}  // namespace

// Left alone with a project open and the Standard toolbar floating, the program uses next to no
// processor time, and again once that bar was dragged back and dropped into a dock.
TEST(ToolbarUnderWx, ProgramAtRestUsesNoProcessorTime) {
  using namespace user;
  const std::string scratch = ScratchFolder();
  Program program(scratch);
  const ProjectWindows w = StartNewProject();
  ASSERT_FALSE(w.menu.empty());
  const auto [width, height] = WindowSize(w.frame);
  Drag(w.frame, 3, kTop + kHeight / 2, width - 300, height - 200);
  const std::string floating = WaitForWindow("^Standard$");
  ASSERT_FALSE(floating.empty()) << "the toolbar did not float";
  Screenshot("rest_floating");
  EXPECT_LT(ShareOfACoreAtRest(program.Pid()), 0.02) << "at rest with a floating toolbar";

  const CRect bar = toolbar::screen::ClientRect(floating), frame = toolbar::screen::ClientRect(w.frame);
  DragOnScreen(bar.left + 4, (bar.top + bar.bottom) / 2, frame.left + 2, (frame.top + frame.bottom) / 2);
  EXPECT_TRUE(WaitUntilGone("^Standard$", kFocusMs)) << "the toolbar did not dock at the left";
  Screenshot("rest_docked");
  EXPECT_LT(ShareOfACoreAtRest(program.Pid()), 0.02) << "at rest after a drag and a drop";
}

// The customisation dialog takes the keyboard as it opens from the toolbar menu, and again when
// the name box of its New... closes: Escape closes it both times, with no click on it.
TEST(ToolbarUnderWx, CustomizeDialogTakesTheKeyboard) {
  using namespace user;
  const std::string scratch = ScratchFolder();
  Program program(scratch);
  const std::string frame = StartFrame();
  ASSERT_FALSE(frame.empty());
  CustomizeDialog dialog = OpenCustomize(frame);
  ASSERT_FALSE(dialog.id.empty());
  EXPECT_TRUE(WaitForFocus(dialog.id, kFocusMs)) << "Customize did not take the keyboard as it opened";
  Keys("Escape");
  EXPECT_TRUE(WaitUntilGone("^Customize$", kFocusMs)) << "Escape did not reach Customize";
  ASSERT_TRUE(WaitUntilGone("^Customize$"));

  dialog = OpenCustomize(frame);
  ASSERT_FALSE(dialog.id.empty());
  ASSERT_TRUE(WaitForFocus(dialog.id, kFocusMs));
  Keys("alt+n");  // New...
  ASSERT_FALSE(WaitForWindow("^New Toolbar$").empty()) << "Alt+N did not press New...";
  Keys("Escape");
  ASSERT_TRUE(WaitUntilGone("^New Toolbar$"));
  EXPECT_TRUE(WaitForFocus(dialog.id, kFocusMs)) << "the keyboard did not come back to Customize";
  Keys("Escape");
  EXPECT_TRUE(WaitUntilGone("^Customize$", kFocusMs)) << "Escape did not reach Customize after New...";
}
