/*
 * Keeps painter functions by resource id, runs one on the first lookup of its id and reuses that
 * picture afterwards.
 */
#include "CursorPictures.h"

#include <map>
#include <memory>

namespace {
std::map<int, CursorPainter>& Painters() {
  // Local to the function, so even a registrar constructed during static initialisation finds the
  // map built.
  static std::map<int, CursorPainter> painters;
  return painters;
}
}  // namespace

CursorRegistrar::CursorRegistrar(int resourceId, CursorPainter paint) { Painters()[resourceId] = paint; }

const CursorPicture* FindCursorPicture(int resourceId) {
  static std::map<int, std::unique_ptr<CursorPicture>> painted;
  auto& slot = painted[resourceId];
  if (!slot) {
    auto it = Painters().find(resourceId);
    if (it == Painters().end()) return nullptr;
    slot = std::make_unique<CursorPicture>(it->second());
  }
  return slot.get();
}
