#include "CaptionHelp.h"

#include <set>
#include <string>

namespace {
std::set<std::string>& Names() {
  static std::set<std::string> names;
  return names;
}

constexpr int kSizePx = 16, kMarginPx = 2;
}  // namespace

CaptionHelpRegistrar::CaptionHelpRegistrar(std::initializer_list<const char*> templateNames) {
  for (const char* n : templateNames) Names().insert(n);
}

bool HasCaptionHelp(const DialogTemplate& t) { return Names().count(t.name.Utf8()) != 0; }

CaptionHelpPlace PlaceCaptionHelpButton(const DialogTemplate& t) {
  const int w = DluToPixelX(t.cx), h = DluToPixelY(t.cy);
  const int right = w - kMarginPx - kSizePx, bottom = h - kMarginPx - kSizePx;
  const struct {
    int x, y;
    bool rightAnchored;
  } corners[] = {{right, kMarginPx, true}, {right, bottom, true}, {kMarginPx, kMarginPx, false}, {kMarginPx, bottom, false}};
  for (const auto& c : corners) {
    const CRect r(c.x, c.y, c.x + kSizePx, c.y + kSizePx);
    bool free = true;
    for (const ControlTemplate& ctl : t.controls) {
      if (ctl.style & CS_HIDDEN) continue;
      const CRect cr(DluToPixelX(ctl.x), DluToPixelY(ctl.y), DluToPixelX(ctl.x + ctl.cx), DluToPixelY(ctl.y + ctl.cy));
      if (r.left < cr.right && cr.left < r.right && r.top < cr.bottom && cr.top < r.bottom) {
        free = false;
        break;
      }
    }
    if (free) return {r, c.rightAnchored, true};
  }
  return {CRect(right, kMarginPx, right + kSizePx, kMarginPx + kSizePx), true, false};
}
