// Personalised menus (what a menu keeps of its items) and the user images of the toolbar read
// from a bitmap file.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>

#include "Bmp.h"
#include "Frame.h"

namespace {

using Item = MenuItem;

// The ids and kinds of a menu, written out: "1 - 2 [3 4] F" (a separator "-", a pop-up in brackets,
// the full-menu entry "F", the recent-file list "R").
std::string Shape(const std::vector<MenuItem>& items) {
  std::string out;
  for (const MenuItem& it : items) {
    if (!out.empty()) out += ' ';
    switch (it.kind) {
      case MenuItem::SEPARATOR: out += '-'; break;
      case MenuItem::RECENT_FILES: out += 'R'; break;
      case MenuItem::POPUP: out += '[' + Shape(it.items) + ']'; break;
      case MenuItem::COMMAND: out += it.id == ID_SHOW_FULL_MENU ? std::string("F") : std::to_string(it.id); break;
    }
  }
  return out;
}

TEST(PersonalisedMenu, KeepsBasicAndUsedCommandsWithSeparatorsOnlyBetweenKeptItems) {
  // 1 2 - 3 - R - 4, with a pop-up [5 - 6] between 3 and the list.
  const std::vector<MenuItem> menu{Item::Command("a", 1), Item::Command("b", 2), Item::Separator(),
                                   Item::Command("c", 3), Item::Popup("p", {Item::Command("d", 5), Item::Separator(), Item::Command("e", 6)}),
                                   Item::Separator(),     Item::RecentFiles("r", 100), Item::Separator(),
                                   Item::Command("x", 4)};
  struct Case {
    std::set<UINT> basic, used;
    std::string shape;
  } cases[] = {
      // Everything basic or used: the menu as it stands, no full-menu entry.
      {{1, 2, 3, 4, 5, 6}, {}, "1 2 - 3 [5 - 6] - R - 4"},
      {{1, 2, 3}, {4, 5, 6}, "1 2 - 3 [5 - 6] - R - 4"},
      // Left out: no doubled, leading or trailing separator; the full-menu entry last.
      {{4}, {}, "R - 4 - F"},
      {{1}, {6}, "1 - [6] - R - F"},
      {{}, {}, "R - F"},
  };
  for (const Case& c : cases) EXPECT_EQ(Shape(PersonalisedMenu(menu, c.basic, c.used)), c.shape) << c.shape;
  EXPECT_EQ(Shape(PersonalisedMenu({Item::Command("a", 1)}, {}, {})), "F") << "a menu left empty";
}

const MenuTemplate kFileMenu{9001, {Item::Popup("&File", {Item::Command("&New", 57600), Item::Command("P&rint Setup...", 57606),
                                                        Item::Command("A&ccess to Help", 57667)})}};
const MenuTemplateRegistrar kFileMenuReg(kFileMenu);

TEST(PersonalisedMenu, FrameShowsTheFullMenuUntilTheNextCommandAndRemembersUsedOnes) {
  const MenuTemplate& t = kFileMenu;
  CFrameWnd frame;
  frame.SetMenuTemplate(t.id);
  frame.OnCommandId(57606, [] {});  // Print Setup: neither basic nor used
  frame.m_basicCommands = {57600};
  EXPECT_EQ(Shape(frame.ShownMenu()[0].items), Shape(t.popups[0].items)) << "off: the full menu";

  frame.m_personalMenus = true;
  auto file = [&] { return Shape(frame.ShownMenu()[0].items); };
  EXPECT_EQ(file().find("57606"), std::string::npos);
  EXPECT_TRUE(frame.RouteFrameCommand(ID_SHOW_FULL_MENU));
  EXPECT_EQ(file(), Shape(t.popups[0].items));
  frame.m_menuStale = false;
  EXPECT_TRUE(frame.RouteFrameCommand(57606));
  EXPECT_TRUE(frame.m_menuStale);
  EXPECT_EQ(frame.m_usedCommands, std::set<UINT>{57606});
  EXPECT_NE(file().find("57606"), std::string::npos) << "a used command stays in the menu";
  EXPECT_EQ(file(), "57600 57606 - F") << "the full menu lasts until the next command only";
}

class UserImages : public ::testing::Test {
 protected:
  std::string path = ::testing::TempDir() + "user_images_" + std::to_string(getpid()) + ".bmp";
  void TearDown() override { std::remove(path.c_str()); }
  // A strip of `count` images, image i filled with colour RGB(i, 100, 200), padded with zero bytes
  // to `fileSize` when that is larger.
  void Write(int count, int height, size_t fileSize = 0) {
    PixelImage strip;
    strip.Resize(count * kUserImageWidth, height);
    for (int x = 0; x < strip.width; ++x)
      for (int y = 0; y < height; ++y) strip.Set(x, y, RGB(x / kUserImageWidth, 100, 200));
    std::vector<std::uint8_t> bytes = platform::EncodeBmp(strip);
    if (fileSize > bytes.size()) bytes.resize(fileSize, 0);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
};

TEST_F(UserImages, AStripIsCutIntoButtonSizedImagesUpToTheSizeLimit) {
  Write(3, 20, 819200);
  std::vector<PixelImage> images;
  ASSERT_TRUE(LoadUserImages(path.c_str(), 819200, images));
  ASSERT_EQ(images.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(images[static_cast<size_t>(i)].width, kUserImageWidth);
    EXPECT_EQ(images[static_cast<size_t>(i)].height, kUserImageHeight);
    EXPECT_EQ(images[static_cast<size_t>(i)].Get(kUserImageWidth - 1, kUserImageHeight - 1), RGB(i, 100, 200));
  }
}

TEST_F(UserImages, ALargerMissingOrUnreadableFileGivesNoneAndKeepsWhatWasHeld) {
  std::vector<PixelImage> images(1);
  Write(3, 15, 819201);
  EXPECT_FALSE(LoadUserImages(path.c_str(), 819200, images)) << "one byte over the limit";
  Write(1, 14);
  EXPECT_FALSE(LoadUserImages(path.c_str(), 819200, images)) << "lower than an image";
  std::ofstream(path, std::ios::binary) << "BM not a bitmap";
  EXPECT_FALSE(LoadUserImages(path.c_str(), 819200, images));
  std::remove(path.c_str());
  EXPECT_FALSE(LoadUserImages(path.c_str(), 819200, images));
  EXPECT_EQ(images.size(), 1u);
}

}  // namespace

// A frame that goes while still created, destroyed or only deleted, takes its pop-ups with it:
// left alive, they would point at a freed owner and never be deleted.
TEST(PopupWindow, GoesWithItsOwnerFrameWhetherTheFrameIsDestroyedOrOnlyDeleted) {
  struct Popup : CPopupWnd {
    bool* gone = nullptr;
    void PostNcDestroy() override {
      *gone = true;
      delete this;
    }
  };
  for (bool destroyFirst : {true, false}) {
    auto* frame = new CFrameWnd;
    ASSERT_TRUE(frame->LoadFrame(0, "Owner"));
    bool gone = false;
    auto* popup = new Popup;
    popup->gone = &gone;
    ASSERT_TRUE(popup->CreatePopup(CRect(0, 0, 10, 10), frame));
    if (destroyFirst) frame->DestroyWindow();
    delete frame;
    EXPECT_TRUE(gone) << (destroyFirst ? "destroyed" : "deleted");
  }
}
