// The "?" button that stands for the caption's help button: it finds a place in every dialog
// that carries it without covering a control.
#include <gtest/gtest.h>

#include "CaptionHelp.h"
#include "DialogTemplate.h"

namespace {

TEST(CaptionHelp, EveryDialogWithTheButtonHasACornerNoControlTakes) {
  int withButton = 0;
  for (const DialogTemplate* t : AllDialogTemplates()) {
    if (!HasCaptionHelp(*t)) continue;
    ++withButton;
    const CaptionHelpPlace place = PlaceCaptionHelpButton(*t);
    EXPECT_TRUE(place.clear) << t->name.Utf8() << ": every corner holds a control";
    EXPECT_GE(place.rect.left, 0) << t->name.Utf8();
    EXPECT_LE(place.rect.right, DluToPixelX(t->cx)) << t->name.Utf8();
  }
  // The Main Menu and the input dialogs carry it; a note box does not.
  EXPECT_GT(withButton, 50);
  EXPECT_TRUE(HasCaptionHelp(*FindDialogTemplate(CString("IDD_START"))));
  EXPECT_FALSE(HasCaptionHelp(*FindDialogTemplate(CString("IDD_NOTE13_EXTRA"))));
}

TEST(CaptionHelp, TakesTheNextFreeCorner) {
  DialogTemplate t;
  t.name = "TEST";
  t.cx = 100, t.cy = 60;
  const CaptionHelpPlace empty = PlaceCaptionHelpButton(t);
  EXPECT_TRUE(empty.clear);
  EXPECT_TRUE(empty.rightAnchored);
  EXPECT_EQ(empty.rect.top, 2);
  EXPECT_EQ(empty.rect.right, DluToPixelX(100) - 2);
  // A control across the whole top: the bottom right corner; across the right side too: top left.
  t.controls.push_back({CtlKind::Static, 1, "top", 0, 0, 100, 12, 0});
  EXPECT_GT(PlaceCaptionHelpButton(t).rect.top, 2);
  t.controls.push_back({CtlKind::Static, 2, "right", 80, 0, 20, 60, 0});
  const CaptionHelpPlace left = PlaceCaptionHelpButton(t);
  EXPECT_FALSE(left.rightAnchored);
  EXPECT_GT(left.rect.top, 2);  // the top left is under the top control: bottom left
  // A hidden control takes no room.
  t.controls.push_back({CtlKind::Static, 3, "all", 0, 0, 100, 60, CS_HIDDEN});
  EXPECT_TRUE(PlaceCaptionHelpButton(t).clear);
  t.controls.back().style = 0;
  EXPECT_FALSE(PlaceCaptionHelpButton(t).clear);
}

}  // namespace
