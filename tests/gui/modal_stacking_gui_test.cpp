// A modal window stays above every window of the program it blocks: clicks on the modeless Main
// Menu, on its free part or on one of its buttons, never raise it over the modal window, whether
// the modal window came from the Main Menu, over another modal one, or from the frame's Settings
// menu, is the toolkit's file chooser or a message box. Read from the window manager's client list in stacking order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "GuiTestSupport.h"
#include "UserInput.h"

namespace {

using namespace user;

struct Box {
  int x = 0, y = 0, w = 0, h = 0;
  bool Holds(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

Box Geometry(const std::string& window) {
  const std::string shell = Run("xdotool getwindowgeometry --shell " + window);
  auto value = [&](const char* key) {
    const size_t at = shell.find(key);
    return at == std::string::npos ? 0 : std::atoi(shell.c_str() + at + std::string(key).size());
  };
  return Box{value("X="), value("Y="), value("WIDTH="), value("HEIGHT=")};
}

// Whether `modal` stands above each of `blocked` in the stacking order.
bool Above(const std::string& modal, const std::vector<std::string>& blocked) {
  const std::vector<std::string> stack = StackingOrder();
  const auto top = std::find(stack.begin(), stack.end(), modal);
  if (top == stack.end()) return false;
  for (const std::string& b : blocked) {
    const auto at = std::find(stack.begin(), stack.end(), b);
    if (at == stack.end() || at > top) return false;
  }
  return true;
}

// Whether `modal` stays above `blocked` for as long as a loaded window manager may take to act
// on a click: one look that finds it below is enough.
bool StaysAbove(const std::string& modal, const std::vector<std::string>& blocked) {
  for (int waited = 0; waited < 3000; waited += 100) {
    if (!Above(modal, blocked)) return false;
    Pause(100);
  }
  return true;
}

// Clicks the Main Menu where `modal` does not cover it: a free corner of it, then its Input Data
// button when that shows.
void ClickMainMenuBeside(const std::string& menu, const std::string& modal) {
  const Box m = Geometry(menu), d = Geometry(modal);
  for (auto [x, y] : {std::pair{4, 4}, {m.w - 5, 4}, {4, m.h - 5}, {m.w - 5, m.h - 5}}) {
    if (d.Holds(m.x + x, m.y + y)) continue;
    ClickAt(menu, x, y);
    break;
  }
  const auto [bx, by] = CentreOf(Template("IDD_START"), 1003);  // Input Data
  if (!d.Holds(m.x + bx, m.y + by)) ClickAt(menu, bx, by);
}

// Clicks the Main Menu beside `modal`, takes the screenshot `shot` when one is named, and says
// whether `modal` stayed above every window of `blocked` (the Main Menu among them).
bool StaysAboveAfterClicks(const std::string& menu, const std::string& modal, const std::vector<std::string>& blocked,
                           const char* shot = nullptr) {
  ClickMainMenuBeside(menu, modal);
  if (shot) Screenshot(shot);
  return StaysAbove(modal, blocked);
}

}  // namespace

TEST(ModalStackingUnderWx, ModalWindowsStayAboveTheMainMenuAndTheFrameWhenTheMainMenuIsClicked) {
  const std::string scratch = ScratchFolder();
  Program program(scratch);
  const ProjectWindows w = StartNewProject();
  ASSERT_FALSE(w.menu.empty());

  // A dialog opened from the Main Menu, and one opened over it.
  Click(w.menu, "IDD_START", 1015);  // simplified geometry
  Click(w.menu, "IDD_START", 1003);  // Input Data
  const std::string input = WaitForWindow("^Input Data Menu");
  ASSERT_FALSE(input.empty());
  EXPECT_TRUE(StaysAboveAfterClicks(w.menu, input, {w.menu, w.frame}, "modal_stacking_input_data"))
      << "the Main Menu covered the Input Data Menu";
  Click(input, "IDD_MODIFY_INPUT_ANALYSIS", 1041);  // Slope Geometry
  const std::string geometry = WaitForWindow("^Slope Geometry");
  ASSERT_FALSE(geometry.empty());
  EXPECT_TRUE(StaysAboveAfterClicks(w.menu, geometry, {input, w.menu, w.frame}))
      << "the Main Menu covered Slope Geometry";
  TypeInto(geometry, "IDD_MODIFY_GEOMETRY_SIMPLE", 1043, "12");
  Click(geometry, "IDD_MODIFY_GEOMETRY_SIMPLE", IDOK);
  ASSERT_TRUE(WaitUntilGone("^Slope Geometry"));
  Keys("Escape");
  ASSERT_TRUE(WaitUntilGone("^Input Data Menu"));

  // A dialog opened from the frame's Settings menu.
  ClickStatusBar(w.frame);
  Keys("alt+s");
  Keys("u");
  const std::string units = WaitForWindow("^Setup Units$");
  ASSERT_FALSE(units.empty());
  EXPECT_TRUE(StaysAboveAfterClicks(w.menu, units, {w.menu, w.frame}, "modal_stacking_units"))
      << "the Main Menu covered Setup Units";
  Keys("Escape");
  ASSERT_TRUE(WaitUntilGone("^Setup Units$"));

  // The toolkit's file chooser of File > Save As, and the message that the project could not be
  // written where it was told to go.
  FileMenu(w.frame, "a");
  const std::string chooser = WaitForWindow("^Save As$");
  ASSERT_FALSE(chooser.empty());
  EXPECT_TRUE(StaysAboveAfterClicks(w.menu, chooser, {w.menu, w.frame}, "modal_stacking_file_chooser"))
      << "the Main Menu covered the file chooser";
  ChooseFile("^Save As$", "/proc/no_project_here.QRDp");
  const std::string message = WaitForWindow("^Omvik\\+$");
  if (message.empty()) Screenshot("modal_stacking_no_message");
  ASSERT_FALSE(message.empty());
  EXPECT_TRUE(StaysAboveAfterClicks(w.menu, message, {w.menu, w.frame}, "modal_stacking_message"))
      << "the Main Menu covered the message";
  Keys("Return");
  EXPECT_TRUE(WaitUntilGone("^Omvik\\+$"));
}
