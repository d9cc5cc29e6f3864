// Where the main frame's tool buttons stand, read from the screen: the toolkit's theme decides
// their widths and gaps, so a test finds them in a picture of the toolbar instead of trusting
// positions measured once.
#pragma once

#include <algorithm>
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


// Where the bars stand on the whole screen: docked at a side of the frame, found by the ink of
// their gripper and faces between the frame's edge and the client pane's border, or floating in
// a window of their own, found by its title.
namespace screen {

// The client area of a window on the screen, as X gives it (decorations left out); empty when the
// window is not shown.
inline CRect ClientRect(const std::string& window) {
  const std::string info = user::Run("xwininfo -id " + window);
  if (info.find("IsViewable") == std::string::npos) return CRect();
  auto value = [&](const char* key) {
    const size_t at = info.find(key);
    return at == std::string::npos ? 0 : std::atoi(info.c_str() + at + std::string(key).size());
  };
  const int x = value("Absolute upper-left X:"), y = value("Absolute upper-left Y:");
  return CRect(x, y, x + value("Width:"), y + value("Height:"));
}

// The colours the frame's surroundings of the bars are drawn in (the default style).
const COLORREF kDock = RGB(233, 236, 250), kPaneBorder = RGB(165, 165, 163), kMenuRule = RGB(222, 221, 220),
              kGripDot = RGB(132, 132, 130);
inline bool Ink(COLORREF c) { return Distance(c, kDock) > 120; }
inline bool Near(COLORREF a, COLORREF b, int tolerance) { return Distance(a, b) <= tolerance; }

// The frame's docks on the screen: each side's strip between the frame's edge (below the menu bar,
// above the status bar) and the client pane's border.
struct Docks {
  CRect frame, pane;
  int menuBottom = 0, statusTop = 0;
  CRect Side(int side) const {
    switch (side) {
      case 1: return CRect(frame.left, menuBottom, frame.right, pane.top);
      case 2: return CRect(pane.right + 1, pane.top, frame.right, pane.bottom);
      case 3: return CRect(frame.left, pane.bottom + 1, frame.right, statusTop);
      default: return CRect(frame.left, pane.top, pane.left, pane.bottom);
    }
  }
  // How deep the dock reaches into the frame, across its bars.
  int Depth(int side) const {
    const CRect r = Side(side);
    return side == 1 || side == 3 ? r.Height() : r.Width();
  }
};

// Reads the docks from `img`, scanning along a row and a column of the client pane that no
// floating window in `covered` lies over; false when the pane's border was not found.
inline bool ReadDocks(const PixelImage& img, const CRect& frame, const std::vector<CRect>& covered, Docks& d) {
  d.frame = frame;
  auto clearRow = [&](int y) {
    return std::none_of(covered.begin(), covered.end(), [&](const CRect& r) { return y >= r.top - 30 && y < r.bottom + 4; });
  };
  auto clearColumn = [&](int x) {
    return std::none_of(covered.begin(), covered.end(), [&](const CRect& r) { return x >= r.left - 4 && x < r.right + 4; });
  };
  int row = -1, column = -1;
  for (int k : {50, 40, 60, 30, 70, 20, 80, 90, 10}) {
    if (row < 0 && clearRow(frame.top + frame.Height() * k / 100)) row = frame.top + frame.Height() * k / 100;
    if (column < 0 && clearColumn(frame.left + frame.Width() * k / 100)) column = frame.left + frame.Width() * k / 100;
  }
  if (row < 0 || column < 0 || frame.right > img.width || frame.bottom > img.height) return false;
  auto scan = [&](int x, int y, int dx, int dy) {
    for (; x >= frame.left && x < frame.right && y >= frame.top && y < frame.bottom; x += dx, y += dy)
      if (Near(img.Get(x, y), kPaneBorder, 12)) return dx ? x : y;
    return -1;
  };
  d.pane = CRect(scan(column, row, -1, 0), scan(column, row, 0, -1), scan(column, row, 1, 0), scan(column, row, 0, 1));
  d.menuBottom = -1;
  for (int y = frame.top; y < d.pane.top && d.menuBottom < 0; ++y)
    if (Near(img.Get(column, y), kMenuRule, 6)) d.menuBottom = y + 1;
  // The status bar ends the bottom dock: it is neither the dock's ground nor a bar's border.
  d.statusTop = frame.bottom;
  while (d.statusTop - 1 > d.pane.bottom && !Near(img.Get(column, d.statusTop - 1), kDock, 6) &&
         !Near(img.Get(column, d.statusTop - 1), kPaneBorder, 12))
    --d.statusTop;
  return d.pane.left >= 0 && d.pane.top >= 0 && d.pane.right >= 0 && d.pane.bottom >= 0 && d.menuBottom >= 0;
}

// The ink of one bar in a dock or a window: its extent, the length along the bar it covers
// (its gripper and faces) and how many separate marks it makes along the bar (gripper, buttons,
// separators, the end button).
struct Bar {
  CRect ink;
  bool across = true;  // lies from left to right
  int marks = 0;
  CPoint Grip() const {
    return across ? CPoint(ink.left + 1, (ink.top + ink.bottom) / 2) : CPoint((ink.left + ink.right) / 2, ink.top + 1);
  }
  int Length() const { return across ? ink.Width() : ink.Height(); }
};

// The bars whose ink lies in `area` of `img`, laid along `across` (true: left to right). Marks
// closer than 24 pixels along the bar belong to one bar; rows of bars next to each other stay
// apart.
inline std::vector<Bar> BarsIn(const PixelImage& img, CRect area, bool across, const std::vector<CRect>& covered = {}) {
  std::vector<Bar> bars;
  if (area.IsRectEmpty()) return bars;
  area = pixels::Clip(img, area);
  const int w = area.Width(), h = area.Height();
  if (w <= 0 || h <= 0) return bars;
  std::vector<char> ink(static_cast<size_t>(w) * h, 0), reach(static_cast<size_t>(w) * h, 0);
  auto at = [&](int x, int y) { return static_cast<size_t>(y) * w + x; };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const CPoint p(area.left + x, area.top + y);
      const bool hidden = std::any_of(covered.begin(), covered.end(), [&](const CRect& r) {
        return p.x >= r.left - 4 && p.x < r.right + 4 && p.y >= r.top - 30 && p.y < r.bottom + 4;
      });
      ink[at(x, y)] = !hidden && Ink(img.Get(p.x, p.y));
    }
  // Lines along the bar (its border, the dock's) are no marks, and would join rows of bars.
  for (int line = 0; line < (across ? h : w); ++line) {
    const int length = across ? w : h;
    for (int k = 0; k < length;) {
      int run = 0;
      while (k + run < length && ink[across ? at(k + run, line) : at(line, k + run)]) ++run;
      if (run >= 30)
        for (int j = k; j < k + run; ++j) ink[across ? at(j, line) : at(line, j)] = 0;
      k += std::max(run, 1);
    }
  }
  constexpr int kGap = 12;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (!ink[at(x, y)]) continue;
      for (int k = -kGap; k <= kGap; ++k) {
        const int xx = across ? x + k : x, yy = across ? y : y + k;
        if (xx >= 0 && xx < w && yy >= 0 && yy < h) reach[at(xx, yy)] = 1;
      }
    }
  std::vector<int> stack;
  for (int start = 0; start < w * h; ++start) {
    if (!reach[static_cast<size_t>(start)]) continue;
    CRect box(w, h, -1, -1);
    std::vector<char> along(static_cast<size_t>(across ? w : h), 0);
    stack.assign(1, start);
    reach[static_cast<size_t>(start)] = 0;
    while (!stack.empty()) {
      const int i = stack.back();
      stack.pop_back();
      const int x = i % w, y = i / w;
      if (ink[static_cast<size_t>(i)]) {
        box = CRect(std::min<int>(box.left, x), std::min<int>(box.top, y), std::max<int>(box.right, x + 1),
                    std::max<int>(box.bottom, y + 1));
        along[static_cast<size_t>(across ? x : y)] = 1;
      }
      const int next[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
      for (const auto& n : next)
        if (n[0] >= 0 && n[0] < w && n[1] >= 0 && n[1] < h && reach[at(n[0], n[1])]) {
          reach[at(n[0], n[1])] = 0;
          stack.push_back(static_cast<int>(at(n[0], n[1])));
        }
    }
    if (box.right < 0) continue;
    Bar bar;
    bar.ink = CRect(area.left + box.left, area.top + box.top, area.left + box.right, area.top + box.bottom);
    bar.across = across;
    const int thickness = across ? bar.ink.Height() : bar.ink.Width();
    if (thickness <= 3 || bar.Length() < 10) continue;
    // Bars side by side in one row touch: each begins at its gripper, a line of three dots.
    const int from = across ? box.left : box.top, to = across ? box.right : box.bottom;
    std::vector<int> starts;
    for (int k = from; k < to; ++k) {
      bool grip = false;
      for (int c = across ? box.top : box.left; c + 8 < (across ? box.bottom : box.right) && !grip; ++c) {
        auto near = [&](int step, COLORREF colour) {
          const int x = area.left + (across ? k : c + step), y = area.top + (across ? c + step : k);
          return Near(img.Get(x, y), colour, 24);
        };
        // Dark dots 4 pixels apart, a highlight between each two.
        grip = near(0, kGripDot) && near(4, kGripDot) && near(8, kGripDot) && near(2, RGB(255, 255, 255)) &&
               near(6, RGB(255, 255, 255));
      }
      if (grip && (starts.empty() || k > starts.back() + 3)) starts.push_back(k);
    }
    if (starts.empty() || starts.front() > from + 3) starts.insert(starts.begin(), from);
    starts.push_back(to);
    for (size_t i = 0; i + 1 < starts.size(); ++i) {
      Bar part = bar;
      int first = -1, last = -1;
      for (int k = starts[i]; k < starts[i + 1]; ++k) {
        if (!along[static_cast<size_t>(k)]) continue;
        if (first < 0) first = k;
        last = k;
        part.marks += k == starts[i] || !along[static_cast<size_t>(k - 1)];
      }
      if (first < 0) continue;
      if (across) part.ink.left = area.left + first, part.ink.right = area.left + last + 1;
      else part.ink.top = area.top + first, part.ink.bottom = area.top + last + 1;
      if (part.Length() >= 10) bars.push_back(part);
    }
  }
  return bars;
}

}  // namespace screen

}  // namespace toolbar
