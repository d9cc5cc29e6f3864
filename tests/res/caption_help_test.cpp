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
    EXPECT_TRUE(place.clear) << t->name.Utf8() << ": no free place along the edges";
    EXPECT_GE(place.rect.left, 0) << t->name.Utf8();
    EXPECT_LE(place.rect.right, DluToPixelX(t->cx)) << t->name.Utf8();
  }
  // The Main Menu and the input dialogs carry it; a note box does not.
  EXPECT_GT(withButton, 50);
  EXPECT_TRUE(HasCaptionHelp(*FindDialogTemplate(CString("IDD_START"))));
  EXPECT_FALSE(HasCaptionHelp(*FindDialogTemplate(CString("IDD_NOTE13_EXTRA"))));
}

TEST(CaptionHelp, TakesTheFirstFreePlaceAlongTheEdges) {
  DialogTemplate t;
  t.name = "TEST";
  t.cx = 100, t.cy = 60;
  const CaptionHelpPlace empty = PlaceCaptionHelpButton(t);
  EXPECT_TRUE(empty.clear);
  EXPECT_TRUE(empty.rightAnchored);
  EXPECT_EQ(empty.rect.top, 2);
  EXPECT_EQ(empty.rect.right, DluToPixelX(100) - 2);
  // A control at the top right: the button moves left along the top, just clear of it.
  t.controls.push_back({CtlKind::Static, 1, "corner", 80, 0, 20, 12, 0});
  const CaptionHelpPlace beside = PlaceCaptionHelpButton(t);
  EXPECT_EQ(beside.rect.top, 2);
  EXPECT_LE(beside.rect.right, DluToPixelX(80));
  EXPECT_GT(beside.rect.right, DluToPixelX(80) - 3);
  // The whole top and the right side taken: the bottom, from the right.
  t.controls.push_back({CtlKind::Static, 2, "top", 0, 0, 100, 12, 0});
  t.controls.push_back({CtlKind::Static, 3, "right", 80, 0, 20, 60, 0});
  const CaptionHelpPlace bottom = PlaceCaptionHelpButton(t);
  EXPECT_GT(bottom.rect.top, 2);
  EXPECT_LE(bottom.rect.right, DluToPixelX(80));
  EXPECT_TRUE(bottom.rightAnchored);
  // A hidden control takes no room.
  t.controls.push_back({CtlKind::Static, 4, "all", 0, 0, 100, 60, CS_HIDDEN});
  EXPECT_TRUE(PlaceCaptionHelpButton(t).clear);
  t.controls.back().style = 0;
  EXPECT_FALSE(PlaceCaptionHelpButton(t).clear);
}

}  // namespace
