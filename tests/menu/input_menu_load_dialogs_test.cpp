// The program's own wiring of the seismic, tension-crack and surcharge buttons of the Input Data
// Menu: which dialog each opens in each geometry mode, the strip loads reached from the surcharge
// dialog, and RETURN refusing a stored zone that the toe has moved past.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MainMenuSupport.h"

namespace {

using namespace main_menu_test;

constexpr int kSurcharge = 1099, kCrack = 1086, kSeismic = 1124;

class InputMenuLoadDialogsTest : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    CModifyInputAnalysis::Dialogs() = m_savedInput;  // the program's wiring
  }
  // Shows the Input Data Menu and runs `script` in it.
  void ShowMenu(const std::function<void(headless::Driver&)>& script) {
    headless::Expect("CModifyInputAnalysis", [&](headless::Driver& d) {
      script(d);
      if (!d.Ended()) d.Escape();
    });
    CModifyInputAnalysis menu;
    menu.DoModal();
  }
};

TEST_F(InputMenuLoadDialogsTest, EachButtonOpensTheDialogOfItsGeometryMode) {
  struct Case {
    const char* what;
    void (*make)();
    const char* crack;
    bool surcharge;
  };
  const Case cases[] = {
      {"simplified", MakeSimplifiedProject, "CModifyCrackSimple", false},
      {"general", [] { MakeGeneralProject(); }, "CModifyCrackComplex", true},
      {"tiered",
       [] {
         MakeGeneralProject();
         theApp.m_geometryMode = GEOMETRY_TIERED;
       },
       "CModifyCrackComplex", true},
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
    ShowMenu([&](headless::Driver& d) {
      EXPECT_TRUE(d.Enabled(kSeismic));
      EXPECT_TRUE(d.Enabled(kCrack));
      EXPECT_EQ(d.Visible(kSurcharge), c.surcharge);
      record("CModifySeismicity");
      d.Press(kSeismic);
      record(c.crack);
      d.Press(kCrack);
      if (c.surcharge) {
        EXPECT_TRUE(d.Enabled(kSurcharge));
        headless::Expect("CModifySurchargeComplex", [&opened](headless::Driver& s) {
          opened.push_back("CModifySurchargeComplex");
          s.Press(1254);  // invoke the strip loads, then view them
          headless::Expect("CModifyStripComplex", [&opened](headless::Driver& strips) {
            opened.push_back("CModifyStripComplex");
            strips.Press(IDCANCEL);
          });
          s.Press(1253);
          s.Press(IDCANCEL);
        });
        d.Press(kSurcharge);
      }
    });
    std::vector<std::string> expected = {"CModifySeismicity", c.crack};
    if (c.surcharge) {
      expected.push_back("CModifySurchargeComplex");
      expected.push_back("CModifyStripComplex");
    }
    EXPECT_EQ(opened, expected);
    EXPECT_EQ(theApp.m_inputModified, 0) << "every dialog was cancelled";
    EXPECT_EQ(headless::Reset(), 0u);
  }
}

TEST_F(InputMenuLoadDialogsTest, ReturnRefusesAStoredZoneThatTheToeMovedPast) {
  MakeGeneralProject();  // toe at x = 10
  ShowMenu([](headless::Driver& d) {
    headless::Expect("CModifySurchargeComplex", [](headless::Driver& s) {
      s.Type(1051, "10");
      s.Type(1101, "12");
      s.Type(1102, "18");
      s.Press(IDOK);
      EXPECT_TRUE(s.Ended());
    });
    d.Press(kSurcharge);
  });
  EXPECT_EQ(theApp.m_surchargeStartX[0], 12.0);
  // The geometry changes: the toe moves to x = 15, past the stored zone.
  theApp.m_gridX[1] = 15.0;
  ShowMenu([](headless::Driver& d) {
    ExpectMessages();
    d.Press(IDOK);
    EXPECT_FALSE(d.Ended());
  });
  EXPECT_EQ(ShownMessages(), std::vector<std::string>{"Error No.1202"});
  EXPECT_NE(LastMessageText().find("( see load #1 )"), std::string::npos);
}

}  // namespace
