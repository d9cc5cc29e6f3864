/*
 * Drives the opening screen of the program and checks how each way of leaving it sets
 * m_exitChoice, which stays 100 until the user decides. Scripts are queued before DoModal and act
 * while the screen is open; the choice is read from the screen object afterwards. The side buttons
 * for the disclaimer, the help and the web pages must leave both the screen and the choice as they
 * were.
 */
#include <gtest/gtest.h>

#include <functional>

#include "shell/FirstScreen.h"
#include "res/MakerInfo.h"
#include "app/OmvikApp.h"
#include "headless/Headless.h"

namespace {

constexpr int kAccept = 1116;
constexpr int kExit = 1117;
constexpr int kVersion = 1120;

// Ends each test with an empty queue, so a screen or nested dialog that failed to open makes the
// test fail.
class FirstScreenTest : public ::testing::Test {
 protected:
  void SetUp() override { headless::Reset(); }
  void TearDown() override { EXPECT_EQ(headless::Reset(), 0u) << "a queued script was never used"; }
};

TEST_F(FirstScreenTest, OpensUndecidedWithTheVersionAndAHiddenDisabledOk) {
  CFirstScreen screen;
  // Neither 0 (go on) nor 1 (exit), so an undecided screen can be told from both.
  EXPECT_EQ(screen.m_exitChoice, 100);
  headless::Expect("CFirstScreen", [&](headless::Driver& d) {
    EXPECT_EQ(d.Text(kVersion), theApp.m_programVersionText);
    EXPECT_FALSE(d.Visible(IDOK));
    EXPECT_FALSE(d.Enabled(IDOK));
    d.Enter();  // the default button is disabled: Enter decides nothing
    EXPECT_FALSE(d.Ended());
    EXPECT_EQ(screen.m_exitChoice, 100);
    d.Press(kAccept);
  });
  screen.DoModal();
}

TEST_F(FirstScreenTest, HowTheScreenEndsDecidesWhetherTheProgramGoesOn) {
  struct Case {
    const char* how;
    std::function<void(headless::Driver&)> act;
    int exitChoice;
  };
  // Only the acceptance box gives 0. Escape and the close box count as leaving the program, just
  // like the exit box.
  const Case cases[] = {
      {"acceptance box", [](headless::Driver& d) { d.Press(kAccept); }, 0},
      {"exit box", [](headless::Driver& d) { d.Press(kExit); }, 1},
      {"Escape", [](headless::Driver& d) { d.Escape(); }, 1},
      {"close box", [](headless::Driver& d) { d.Close(); }, 1},
  };
  for (const Case& c : cases) {
    CFirstScreen screen;
    headless::Expect("CFirstScreen", [&](headless::Driver& d) {
      c.act(d);
      // Checked inside the script, right after the action, so ticking a box must close the screen
      // without a further OK.
      EXPECT_TRUE(d.Ended()) << c.how << " closes the screen at once";
    });
    screen.DoModal();
    EXPECT_EQ(screen.m_exitChoice, c.exitChoice) << c.how;
  }
  EXPECT_EQ(FIRST_SCREEN_EXIT_CODE, 2018);
}

TEST_F(FirstScreenTest, DisclaimerHelpAndWebPagesLeaveItOpenAndUndecided) {
  CFirstScreen screen;
  headless::Expect("CFirstScreen", [&](headless::Driver& d) {
    // The disclaimer is modal and needs its answer queued before the button is pressed.
    headless::ExpectPress("CDisclaimer", IDOK);
    d.Press(1314);
    d.Press(1094);
    d.Press(2429);
    d.Press(2430);
    EXPECT_FALSE(d.Ended());
    EXPECT_EQ(screen.m_exitChoice, 100);
    // The screen has to be ended by a decision, or DoModal would have nothing to return on.
    d.Press(kAccept);
  });
  screen.DoModal();
  const headless::Record* help = headless::LastRecord(headless::Record::HELP);
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->who, CString("Working_with_Omvik.htm"));
  auto shell = headless::RecordsOf(headless::Record::SHELL);
  ASSERT_EQ(shell.size(), 2u);
  // Records keep the order of the presses: button 2429 opened the update page, then 2430 the home
  // page.
  EXPECT_EQ(shell[0].who, CString(MAKER_UPDATE_PAGE));
  EXPECT_EQ(shell[1].who, CString(MAKER_HOME_PAGE));
}

}  // namespace
