// Radio groups under the wx backend: GTK shows one button of every group selected, but a group
// whose choice the project does not hold yet must show none; a real click still chooses. Push-like
// groups are toggle buttons that must keep to one pressed button per group.
#include <gtest/gtest.h>

#include "GuiTestSupport.h"
#include "UserInput.h"

#include <functional>
#include <map>
#include <vector>

#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "input/ModifyCrackSimple.h"
#include "menu/Start.h"
#include "WxBackend.h"

namespace {

// Each button as the screen shows it: in a new project (no geometry chosen, the material
// geosynthetic) and after a click on GENERAL.
struct Shown {
  int id;
  bool inNewProject, afterGeneral;
};
constexpr Shown kButtons[] = {
    {1015, false, false},  // SIMPLIFIED
    {1016, false, true},   // GENERAL
    {1017, false, false},  // TIERED
    {1130, true, true},    // GEOSYNTHETIC
    {1131, false, false},  // METALLIC
};
constexpr int kGeneral = 1016;

TEST(RadioGroupsUnderWx, NewProjectShowsOnlyTheChoicesItHoldsAndAClickShowsTheOneChosen) {
  theApp.ResetProjectData();
  ASSERT_EQ(theApp.m_geometryMode, GEOMETRY_NONE);
  ASSERT_EQ(theApp.m_reinforcementMaterial, MATERIAL_GEOSYNTHETIC);
  auto* menu = new CStart;
  ASSERT_TRUE(menu->Create(CStart::IDD));
  std::map<int, bool> before, after;
  auto read = [menu](std::map<int, bool>& into) {
    for (const Shown& b : kButtons) into[b.id] = platform::ShowsChecked(menu->GetDlgItem(b.id));
  };
  platform::CallLater(400, [&] {
    read(before);
    platform::SaveWindowScreenshot(menu, Shot("main_menu_new_project").c_str());
    platform::ClickAtScreen(platform::ScreenRectOf(menu->GetDlgItem(kGeneral)).CenterPoint());
    platform::CallLater(400, [&] {
      read(after);
      menu->DestroyWindow();
    });
  });
  platform::RunEventLoop();
  delete menu;

  for (const Shown& b : kButtons) {
    EXPECT_EQ(before[b.id], b.inNewProject) << b.id;
    EXPECT_EQ(after[b.id], b.afterGeneral) << b.id;
  }
  EXPECT_EQ(theApp.m_geometryMode, GEOMETRY_GENERAL);
  theApp.ResetProjectData();
}

// The tension crack's "No" (1216) and "Yes" (1217): real clicks and arrow keys, each step
// followed by what the screen shows and what the dialog read. A toggle button releases itself
// on a second click; a radio button must not, and the arrow keys wrap round the group.
TEST(RadioGroupsUnderWx, PushLikeButtonsKeepOnePressedAndTheDialogReadsIt) {
  theApp.ResetProjectData();
  theApp.m_hasTensionCrack = 0;
  CModifyCrackSimple dlg;
  constexpr int kNo = 1216, kYes = 1217;
  auto click = [&dlg](int id) {
    return [&dlg, id] { platform::ClickAtScreen(platform::ScreenRectOf(dlg.GetDlgItem(id)).CenterPoint()); };
  };
  auto key = [](const char* k) { return [k] { user::Keys(k); }; };
  struct Step {
    const char* what;
    std::function<void()> act;
    bool noPressed, yesPressed;
    int hasCrack;
  };
  const std::vector<Step> steps = {
      {"click Yes", click(kYes), false, true, 1},
      {"click Yes again", click(kYes), false, true, 1},
      {"Left", key("Left"), true, false, 0},
      {"Left wraps", key("Left"), false, true, 1},
      {"Down wraps", key("Down"), true, false, 0},
      {"click No again", click(kNo), true, false, 0},
      {"click Yes", click(kYes), false, true, 1},
  };
  struct Seen {
    bool no, yes;
    int hasCrack;
  };
  std::vector<Seen> seen;
  bool shot = false;
  std::function<void(size_t)> run = [&](size_t i) {
    if (i == steps.size()) {
      shot = platform::SaveWindowScreenshot(&dlg, Shot("push_like_radio_crack").c_str());
      dlg.RouteCommand(IDCANCEL);
      return;
    }
    steps[i].act();
    platform::CallLater(400, [&, i] {
      seen.push_back({platform::ShowsChecked(dlg.GetDlgItem(kNo)), platform::ShowsChecked(dlg.GetDlgItem(kYes)),
                      dlg.m_hasCrack});
      run(i + 1);
    });
  };
  platform::CallLater(500, [&] {
    EXPECT_FALSE(platform::ShowsChecked(dlg.GetDlgItem(kYes)));
    EXPECT_TRUE(platform::ShowsChecked(dlg.GetDlgItem(kNo)));
    run(0);
  });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  ASSERT_EQ(seen.size(), steps.size());
  for (size_t i = 0; i < steps.size(); ++i) {
    EXPECT_EQ(seen[i].no, steps[i].noPressed) << steps[i].what;
    EXPECT_EQ(seen[i].yes, steps[i].yesPressed) << steps[i].what;
    EXPECT_EQ(seen[i].hasCrack, steps[i].hasCrack) << steps[i].what;
  }
  EXPECT_TRUE(shot);
  theApp.ResetProjectData();
}

}  // namespace
