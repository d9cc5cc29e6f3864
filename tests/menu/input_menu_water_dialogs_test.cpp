// The program's own wiring of the water button of the Input Data Menu: the simplified geometry
// opens its water dialog, the general and the tiered geometry the water choice, from which the
// phreatic surface and the piezometric lines open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MainMenuSupport.h"

namespace {

using namespace main_menu_test;

constexpr int kWater = 1085;

class InputMenuWaterDialogsTest : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    CModifyInputAnalysis::Dialogs() = m_savedInput;  // the program's wiring
  }
};

TEST_F(InputMenuWaterDialogsTest, WaterButtonOpensTheDialogsOfEachGeometryMode) {
  struct Case {
    const char* what;
    void (*make)();
    bool general;
  };
  const Case cases[] = {
      {"simplified", MakeSimplifiedProject, false},
      {"general", [] { MakeGeneralProject(); }, true},
      {"tiered",
       [] {
         MakeGeneralProject();
         theApp.m_geometryMode = GEOMETRY_TIERED;
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    theApp.ResetProjectData();
    c.make();
    std::vector<std::string> opened;
    auto record = [&opened](const char* who) {
      headless::Expect(who, [&opened, who](headless::Driver& d) {
        opened.push_back(who);
        d.Press(IDCANCEL);
      });
    };
    headless::Expect("CModifyInputAnalysis", [&](headless::Driver& menu) {
      EXPECT_TRUE(menu.Enabled(kWater));
      if (c.general) {
        headless::Expect("CModifyWaterComplexInterm", [&](headless::Driver& choice) {
          opened.push_back("CModifyWaterComplexInterm");
          record("CModifyWaterQuick");
          choice.Press(1136);
          choice.Press(1137);
          record("CModifyWaterComplexPiezo");
          choice.Press(1141);
          choice.Press(IDCANCEL);
        });
      } else {
        record("CModifyWaterSimple");
      }
      menu.Press(kWater);
      menu.Escape();
    });
    CModifyInputAnalysis menu;
    menu.DoModal();
    const std::vector<std::string> expected =
        c.general ? std::vector<std::string>{"CModifyWaterComplexInterm", "CModifyWaterQuick", "CModifyWaterComplexPiezo"}
                  : std::vector<std::string>{"CModifyWaterSimple"};
    EXPECT_EQ(opened, expected);
    EXPECT_EQ(headless::Reset(), 0u);
  }
}

}  // namespace
