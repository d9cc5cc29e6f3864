// Radio groups under the wx backend: GTK shows one button of every group selected, but a group
// whose choice the project does not hold yet must show none; a real click still chooses.
#include <gtest/gtest.h>

#include "GuiTestSupport.h"

#include <map>

#include "app/AppConstants.h"
#include "app/OmvikApp.h"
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

}  // namespace
