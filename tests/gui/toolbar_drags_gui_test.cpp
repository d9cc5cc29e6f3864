// Toolbars dragged by their grippers between the docks and the screen, by real input, and the
// program started again: each bar comes back where it was left, along its dock or on the screen.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "Bmp.h"
#include "Frame.h"

#include "ToolbarCustomize.h"
#include "ToolbarPixels.h"
#include "UserInput.h"

namespace {

using namespace toolbar_user;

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
