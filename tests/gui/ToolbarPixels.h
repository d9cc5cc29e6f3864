// Where the main frame's tool buttons stand, read from the screen: the toolkit's theme decides
// their widths and gaps, so a test finds them in a picture of the toolbar instead of trusting
// positions measured once.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "Pixels.h"
#include "UserInput.h"

namespace toolbar {

// The strip of the frame's client area that holds the toolbar.
constexpr int kTop = 30, kHeight = 24, kWidth = 420;

// The strip as the screen shows it, written to the screenshot `name`; returns its path.
inline std::string Strip(const std::string& frame, const std::string& name) {
  user::Pause(500);
  const std::string path = Shot(name.c_str());
  user::Run("import -window " + frame + " -crop " + std::to_string(kWidth) + "x" + std::to_string(kHeight) + "+0+" +
            std::to_string(kTop) + " +repage " + user::Quoted(path));
  return path;
}

inline int Distance(COLORREF a, COLORREF b) {
  return std::abs(GetRValue(a) - GetRValue(b)) + std::abs(GetGValue(a) - GetGValue(b)) +
         std::abs(GetBValue(a) - GetBValue(b));
}

// The centres of the tool buttons from left to right, in client pixels of the frame. A face is
// 16 pixels wide; the separators' thin lines and the gripper are not buttons, nor is the dock
// beyond the bar's end. The bar's background may run from one colour to another downwards: each
// row is compared with its own colour at the bar's left edge. The pointer is moved off the
// toolbar first, so no button is drawn raised.
inline std::vector<CPoint> Centres(const std::string& frame) {
  user::MoveTo(frame, 600, 300);
  const PixelImage img = pixels::Read(Strip(frame, "toolbar_find_buttons"));
  std::vector<CPoint> centres;
  if (img.width == 0) return centres;
  int runStart = -1;
  for (int x = 0; x <= img.width; ++x) {
    bool ink = false;
    for (int y = 0; x < img.width && y < img.height && !ink; ++y) ink = Distance(img.Get(x, y), img.Get(1, y)) > 60;
    if (ink && runStart < 0) runStart = x;
    if (!ink && runStart >= 0) {
      if (x - runStart >= 10 && x - runStart <= 26) centres.emplace_back((runStart + x) / 2, kTop + kHeight / 2);
      runStart = -1;
    }
  }
  return centres;
}

}  // namespace toolbar
