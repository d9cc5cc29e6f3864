#include "CaptionHelp.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {
std::set<std::string>& Names() {
  static std::set<std::string> names;
  return names;
}

constexpr int kSizePx = 16, kMarginPx = 2;
// The label that names a dialog's resource, hidden unless the settings ask for it.
constexpr int kResourceNameLabel = 1154;
}  // namespace

CaptionHelpRegistrar::CaptionHelpRegistrar(std::initializer_list<const char*> templateNames) {
  for (const char* n : templateNames) Names().insert(n);
}

bool HasCaptionHelp(const DialogTemplate& t) { return Names().count(t.name.Utf8()) != 0; }

CaptionHelpPlace PlaceCaptionHelpButton(const DialogTemplate& t, CSize size) {
  const int w = DluToPixelX(t.cx), h = DluToPixelY(t.cy);
  const int cx = std::max<int>(kSizePx, size.cx), cy = std::max<int>(kSizePx, size.cy);
  const int right = w - kMarginPx - cx, bottom = h - kMarginPx - cy;
  auto free = [&](const CRect& r) {
    for (const ControlTemplate& ctl : t.controls) {
      if ((ctl.style & CS_HIDDEN) || ctl.id == kResourceNameLabel) continue;
      const CRect cr(DluToPixelX(ctl.x), DluToPixelY(ctl.y), DluToPixelX(ctl.x + ctl.cx), DluToPixelY(ctl.y + ctl.cy));
      if (r.left < cr.right && cr.left < r.right && r.top < cr.bottom && cr.top < r.bottom) return false;
    }
    return true;
  };
  // Along the edges: the top from the right, the bottom from the right, then the right and the
  // left side from the top.
  std::vector<CPoint> candidates;
  constexpr int kStep = 2;
  for (int x = right; x >= kMarginPx; x -= kStep) candidates.emplace_back(x, kMarginPx);
  for (int x = right; x >= kMarginPx; x -= kStep) candidates.emplace_back(x, bottom);
  for (int y = kMarginPx; y <= bottom; y += kStep) candidates.emplace_back(right, y);
  for (int y = kMarginPx; y <= bottom; y += kStep) candidates.emplace_back(kMarginPx, y);
  for (const CPoint& p : candidates) {
    const CRect r(p.x, p.y, p.x + cx, p.y + cy);
    if (free(r)) return {r, p.x > w / 2, true};
  }
  return {CRect(right, kMarginPx, right + cx, kMarginPx + cy), true, false};
}
