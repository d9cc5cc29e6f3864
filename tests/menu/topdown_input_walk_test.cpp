// The Top-Down input as the program's own wiring opens it: from the Main Menu of a general slope,
// the Baseline Solution, the Input Data Menu, multiple reinforcement types with three layers of two
// types, facing with a removal segment; RETURN passes the pre-run checks, the Top-Down domain
// accepts, and the project file keeps what was entered.
#include <gtest/gtest.h>

#include <vector>

#include "Archive.h"
#include "Grid.h"
#include "app/FacingExtent.h"
#include "app/ProjectFile.h"
#include "menu/MainMenuSupport.h"
#include "search/DomainCompanions.h"

namespace {

using namespace main_menu_test;

constexpr int kReinforcement = 1125, kMultiple = 1012, kFacingCheck = 1022, kFacingButton = 1094;

std::vector<BYTE> ProjectBytes() {
  CMemFile mem;
  CArchive ar(&mem, CArchive::store);
  WriteProjectFile(ar, theApp);
  ar.Close();
  return mem.Data();
}

class TopDownInputWalkTest : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    CStart::Dialogs() = m_savedStart;
    CModifyInputAnalysis::Dialogs() = m_savedInput;
    m_fakes.Install();  // stand-ins for the runs and results only
    CStart::Dialogs().globalComplexDomUpDown = m_savedStart.globalComplexDomUpDown;
    MakeGeneralProject();
    COmvikApp& a = theApp;
    a.m_reinforcementChoice = REINF_NOT_CHOSEN;
    a.m_frameUpperY = 20;
    a.m_frameLowerY = -10;
    a.m_frameLeftX = 0;
    SetFacingExtent(a, FacingExtent{1, 2, 1});  // as a new project has it
  }
  FakeAnalysisDialogs m_fakes;
};

TEST_F(TopDownInputWalkTest, BaselineLayoutFacingAndDomainThroughTheProgramsOwnDialogs) {
  OpenMenu();
  Menu().Press(kBaseline);
  ASSERT_EQ(theApp.m_topDownMode, 1);

  headless::Expect("CModifyInputAnalysis", [](headless::Driver& d) {
    d.Press(kReinforcement);
    d.Press(kFacingCheck);
    EXPECT_TRUE(d.Enabled(kFacingButton));
    d.Press(kFacingButton);
    d.Press(IDOK);
  });
  headless::Expect("CModifyReinforcement", [](headless::Driver& d) {
    EXPECT_TRUE(d.Enabled(kMultiple));
    d.Press(kMultiple);
  });
  headless::Expect("CReinfComplex_Up_Down", [](headless::Driver& d) {
    d.Press(1094);  // the types
    // A new project's ten rows deleted by their numerals, three layers added 2 m apart.
    CFpspread1* grid = GridOf(d.Dialog(), 1027);
    for (int k = 0; k < 10; ++k) grid->UserClickCell(0, 1);
    d.Type(1294, "200");
    d.Type(2329, "6");
    d.Type(2327, "1");
    for (int k = 0; k < 3; ++k) d.Press(2330);
    ASSERT_TRUE(grid->UserEditCell(3, 2, "2"));
    d.Press(IDOK);
    EXPECT_TRUE(d.Ended());
  });
  headless::Expect("CReinfTypes_Up_Down", [](headless::Driver& d) {
    CFpspread1* grid = GridOf(d.Dialog(), 1028);
    ASSERT_TRUE(grid->UserEditCell(1, 1, "Strong"));
    ASSERT_TRUE(grid->UserEditCell(2, 1, "1"));
    ASSERT_TRUE(grid->UserEditCell(1, 2, "Weak"));
    ASSERT_TRUE(grid->UserEditCell(2, 2, "0.8"));
    d.Press(IDOK);
  });
  headless::Expect("CFacingElements_UpDown", [](headless::Driver& d) {
    d.Type(1049, "2");  // the toe
    d.Type(1050, "5");  // one point beyond the last one
    d.Press(1155);
    d.Press(IDOK);
    EXPECT_TRUE(d.Ended());
  });
  headless::Expect("CFacingElementExcept", [](headless::Driver& d) {
    d.Type(1156, "3");
    d.Focus(1159);
    EXPECT_EQ(d.Text(1159), CString("4"));
    d.Press(IDOK);
  });
  Menu().Press(kInputData);
  EXPECT_TRUE(ShownMessages().empty()) << "RETURN passes the pre-run checks";

  const COmvikApp& a = theApp;
  EXPECT_EQ(a.m_reinforcementChoice, REINF_MULTIPLE_TYPES);
  EXPECT_EQ(a.m_numReinfTableRows, 3);
  EXPECT_EQ(a.m_numReinfLayers, 3);
  EXPECT_EQ(a.m_reinfTableType[1], 2);
  EXPECT_EQ(a.m_geoTypeName[1], CString("Weak"));
  EXPECT_EQ(a.m_numReinfTypes, 2);
  EXPECT_DOUBLE_EQ(a.m_reinfElevation[2], 6.0);
  EXPECT_DOUBLE_EQ(a.m_reinfFrontX[2], 6.0);
  EXPECT_EQ(a.m_facingOn, 1);
  const FacingExtent e = GetFacingExtent(a);
  EXPECT_EQ(e.firstPoint, 2);
  EXPECT_EQ(e.lastPoint, 5);
  EXPECT_EQ(e.segmentCount, 3);
  EXPECT_EQ(a.m_facingRemovalFrom[0], 2);
  EXPECT_EQ(a.m_facingRemovalTo[0], 3);

  headless::ExpectPress("CGlobalComplexDomUpDown", IDOK);
  Menu().Press(kTdDomain);
  EXPECT_TRUE(ShownMessages().empty());
  EXPECT_TRUE(Menu().Enabled(kTdRun)) << "the Top-Down domain accepted";

  // The project file keeps all of it, the extent as items 285 to 287.
  const std::vector<BYTE> saved = ProjectBytes();
  const FacingExtent entered = GetFacingExtent(theApp);
  theApp.ResetProjectData();
  CMemFile mem(saved.data(), saved.size());
  CArchive ar(&mem, CArchive::load);
  ReadProjectFile(ar, theApp).TakeOver();
  EXPECT_EQ(ProjectBytes(), saved);
  EXPECT_EQ(theApp.m_facingToPoint, entered.firstPoint);
  EXPECT_EQ(theApp.m_facingPointCount, entered.lastPoint);
  EXPECT_EQ(theApp.m_facingFromPoint, entered.segmentCount);
  EXPECT_EQ(theApp.m_geoTypeName[1], CString("Weak"));
  EXPECT_EQ(theApp.m_facingRemovalTo[0], 3);
}

TEST_F(TopDownInputWalkTest, TheSingleTypeAndTheDomainsFacingButtonOpenTheirDialogs) {
  OpenMenu();
  Menu().Press(kBaseline);
  headless::Expect("CModifyInputAnalysis", [](headless::Driver& d) {
    d.Press(kReinforcement);
    d.Escape();
  });
  headless::Expect("CModifyReinforcement", [](headless::Driver& d) {
    headless::ExpectPress("CReinfGeoSingle_UpDown", IDCANCEL);
    d.Press(1011);
    // The single type takes effect only when its dialog is confirmed.
    EXPECT_FALSE(d.Ended());
    d.Close();
  });
  Menu().Press(kInputData);
  EXPECT_EQ(theApp.m_reinforcementChoice, REINF_NOT_CHOSEN);

  ASSERT_TRUE(SearchDomainCompanions::Get().facingElementsUpDown);
  headless::Expect("CFacingElements_UpDown", [](headless::Driver& d) {
    auto& facing = static_cast<CDialog&>(d.Dialog());
    EXPECT_TRUE(facing.IsModal());
    d.Press(IDCANCEL);
  });
  SearchDomainCompanions::Get().facingElementsUpDown(0.75, 1.0, -2.0);
}

}  // namespace
