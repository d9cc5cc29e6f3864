// The program started past its first screens, the toolbar's customisation dialog, drags across
// the screen and the program's end, as a user does them: shared by the toolbar tests.
#pragma once

#include <cstdlib>
#include <string>

#include "ToolbarPixels.h"
#include "UserInput.h"

namespace toolbar_user {

using toolbar::kHeight;
using toolbar::kTop;

// The customisation dialog, opened by a right click on the toolbar and Customize...
struct CustomizeDialog {
  std::string id;
  int width = 0, height = 0;
};
// Its controls stand at fixed places: the tick of the list's first row (rows follow each other
// 23 pixels apart), the picture of the selected button, the menus' box and Close.
constexpr int kFirstTickX = 21, kFirstRowY = 78, kRowHeight = 23;
constexpr int kPictureX = 280, kPictureY = 336, kPersonalX = 14, kPersonalY = 368, kCloseX = 432, kCloseY = 398;
inline CustomizeDialog OpenCustomize(const std::string& frame, const char* shot = nullptr) {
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
inline bool NewUserToolbarMine(const CustomizeDialog& dialog) {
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
inline bool ExitByMenu(const std::string& frame, user::Program& program) {
  user::ClickStatusBar(frame);
  user::Keys("alt+f");
  user::Keys("x");
  return program.Exited(user::kStateMs);
}

// Starts the program on `scratch`'s settings, past the first screen and the splash window.
inline std::string StartFrame() {
  using namespace user;
  const std::string frame = AcceptFirstScreen();
  if (frame.empty()) return frame;
  Keys("Escape");  // the splash window
  Pause(500);
  return frame;
}

// Drags with the left button between two points of the screen, in small steps.
inline void DragOnScreen(int x0, int y0, int x1, int y1) {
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

}  // namespace toolbar_user
