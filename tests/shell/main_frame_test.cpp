#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "shell/MainFrame.h"
#include "app/OmvikApp.h"
#include "App.h"
#include "headless/Headless.h"

TEST(MainFrameDeathTest, ExitBoxOfTheFirstScreenEndsTheProcessWith2018) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the leak check at exit replaces the exit status under the sanitizers";
#endif
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        headless::Reset();
        headless::ExpectPress("CFirstScreen", 1117);
        CMainFrame frame;
      },
      // A process status holds only the low 8 bits of the exit code: 2018 is seen as 226.
      ::testing::ExitedWithCode(FIRST_SCREEN_EXIT_CODE & 0xFF), "");
}

TEST(MainFrame, AcceptingTheFirstScreenBuildsTheFrameWithMenuToolbarAndStatusBar) {
  headless::Reset();
  headless::ExpectPress("CFirstScreen", 1116);
  auto* frame = new CMainFrame();
  ASSERT_TRUE(frame->LoadFrame(IDR_MAINFRAME, "Omvik"));
  EXPECT_EQ(frame->MenuId(), IDR_MAINFRAME);
  EXPECT_TRUE(frame->m_toolbarShown);
  ASSERT_EQ(frame->m_statusPanes.size(), 4u);
  EXPECT_EQ(frame->m_statusPanes[1], CString("CAP"));
  // View toggles show their state; help commands open their topics.
  frame->RouteFrameCommand(ID_VIEW_TOOLBAR);
  EXPECT_FALSE(frame->m_toolbarShown);
  EXPECT_EQ(frame->QueryCommand(ID_VIEW_TOOLBAR).m_checked, 0);
  frame->RouteFrameCommand(ID_WORKING_WITH_OMVIK);
  frame->RouteFrameCommand(ID_HELP_FINDER);
  auto help = headless::RecordsOf(headless::Record::HELP);
  ASSERT_EQ(help.size(), 2u);
  EXPECT_EQ(help[0].who, CString("Working_with_Omvik.htm"));
  EXPECT_EQ(help[1].who, CString("Structure_of_Help.htm"));
  // Commands without a handler yet stay disabled.
  EXPECT_FALSE(frame->QueryCommand(ID_FILE_NEW).m_enabled);
  delete frame;
  headless::Reset();
}

#include "Document.h"
#include "menu/OmvikDoc.h"
#include "shell/SplashWnd.h"
#include "shell/StartedProgramGuard.h"

class StartUp : public ::testing::Test {
  StartedProgramGuard m_started;
};

TEST_F(StartUp, FileNewOpensAProjectWithItsMenuAndExitClosesIt) {
  headless::Reset();
  headless::ExpectPress("CFirstScreen", 1116);
  ASSERT_TRUE(theApp.InitInstance());
  auto* frame = dynamic_cast<CMainFrame*>(theApp.m_pMainWnd);
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(frame->IsWindowVisible());
  EXPECT_EQ(frame->m_showCmd, SW_SHOWMAXIMIZED);
  // The first key or mouse press only closes the splash window.
  ASSERT_NE(g_splashWnd, nullptr);
  MSG press;
  press.message = MSG::LBUTTON_DOWN;
  EXPECT_TRUE(theApp.PreTranslateMessage(&press));
  EXPECT_EQ(g_splashWnd, nullptr);
  EXPECT_FALSE(theApp.PreTranslateMessage(&press));

  EXPECT_EQ(frame->MenuId(), IDR_MAINFRAME);
  EXPECT_TRUE(frame->QueryCommand(ID_FILE_NEW).m_enabled);
  EXPECT_FALSE(frame->QueryCommand(ID_FILE_SAVE).m_enabled);
  EXPECT_TRUE(frame->RouteFrameCommand(ID_FILE_NEW));
  ASSERT_NE(COmvikDoc::GetProjectDocument(), nullptr);
  EXPECT_EQ(frame->MenuId(), IDR_OMVIK_DOC);
  EXPECT_EQ(theApp.m_isProjectOpen, 1);
  EXPECT_FALSE(frame->QueryCommand(ID_FILE_NEW).m_enabled);  // one project at a time
  EXPECT_TRUE(frame->QueryCommand(ID_FILE_SAVE).m_enabled);

  // A modified project asks before the program ends; Cancel keeps everything running.
  MarkProjectModified();
  headless::ExpectMessageBox(IDCANCEL, "Save changes");
  frame->RouteFrameCommand(ID_APP_EXIT);
  EXPECT_TRUE(frame->IsCreated());
  EXPECT_NE(COmvikDoc::GetProjectDocument(), nullptr);
  headless::ExpectMessageBox(IDNO, "Save changes");
  frame->RouteFrameCommand(ID_APP_EXIT);
  EXPECT_FALSE(frame->IsCreated());
  EXPECT_EQ(COmvikDoc::GetProjectDocument(), nullptr);
  theApp.ExitInstance();
  theApp.m_pMainWnd = nullptr;
  delete frame;
  EXPECT_EQ(headless::Reset(), 0u);
}

#include "shell/DesktopRegistration.h"

TEST_F(StartUp, EveryStartRegistersTheFileTypeAndTheSwitchesEndWithoutAWindow) {
  headless::Reset();
  CString home = platform::DataHome();
  // A plain start writes the desktop entry and the MIME type.
  headless::ExpectPress("CFirstScreen", 1116);
  ASSERT_TRUE(theApp.InitInstance());
  EXPECT_TRUE(platform::FileExists(DesktopEntryPath(home)));
  EXPECT_TRUE(platform::FileExists(MimePackagePath(home)));
  auto* first = theApp.m_pMainWnd;
  theApp.ExitInstance();
  CSplashWnd::HideSplashScreen();

  // The switches show no window at all, the first screen included: no press is queued for it,
  // so a first screen would fail the test.
  theApp.m_pMainWnd = nullptr;
  struct Case { const char* arg; bool registered; };
  for (const Case& c : {Case{"/Automation", true}, Case{"-Embedding", true}, Case{"/Unregister", false},
                        Case{"/unregserver", false}}) {
    if (c.registered) RegisterProjectFileType(home, CString("/usr/bin/omvik"));
    theApp.m_commandLine = {CString(c.arg)};
    EXPECT_FALSE(theApp.InitInstance()) << c.arg;
    EXPECT_EQ(theApp.m_pMainWnd, nullptr) << c.arg;
    EXPECT_EQ(g_splashWnd, nullptr) << c.arg;
    EXPECT_EQ(platform::FileExists(DesktopEntryPath(home)), c.registered) << c.arg;
    EXPECT_EQ(headless::Reset(), 0u) << c.arg;
  }
  theApp.m_commandLine.clear();
  delete first;
  EXPECT_EQ(headless::Reset(), 0u);
}

TEST_F(StartUp, ExitWhileTheSplashShowsTakesTheSplashWithTheFrame) {
  headless::Reset();
  headless::ExpectPress("CFirstScreen", 1116);
  ASSERT_TRUE(theApp.InitInstance());
  auto* frame = dynamic_cast<CMainFrame*>(theApp.m_pMainWnd);
  ASSERT_NE(frame, nullptr);
  ASSERT_NE(g_splashWnd, nullptr);
  frame->RouteFrameCommand(ID_APP_EXIT);
  EXPECT_FALSE(frame->IsCreated());
  EXPECT_EQ(g_splashWnd, nullptr);  // destroyed with its owner, and deleted with its window
  theApp.ExitInstance();
  theApp.m_pMainWnd = nullptr;
  delete frame;
  EXPECT_EQ(headless::Reset(), 0u);
}

// The toolbar's pictures and the personalised menus come from the settings; a hand-edited list
// that is not a list of numbers reads as none, and a command used for the first time is kept.
TEST(MainFrame, ToolbarPicturesAndPersonalisedMenusComeFromTheSettings) {
  const std::string path = testing::TempDir() + "omvik-frame-settings.ini";
  std::remove(path.c_str());
  platform::SetProfilePath(CString(path.c_str()));
  theApp.WriteProfileInt("Menus", "RecentlyUsedFirst", 1);
  theApp.WriteProfileString("Menus", "Used", "57606");
  theApp.WriteProfileString("Toolbar", "Images", "0,1,3");  // a pair and a stray number
  theApp.WriteProfileString("Toolbar", "Buttons", "1,-2");
  headless::Reset();
  headless::ExpectPress("CFirstScreen", 1116);
  auto* frame = new CMainFrame();
  ASSERT_TRUE(frame->LoadFrame(IDR_MAINFRAME, "Omvik"));
  EXPECT_TRUE(frame->m_personalMenus);
  EXPECT_EQ(frame->m_usedCommands, (std::set<UINT>{57606}));
  EXPECT_EQ(frame->m_toolbarImages, (std::map<int, int>{{0, 1}}));
  EXPECT_TRUE(frame->m_toolbarLayout.empty());
  EXPECT_TRUE(frame->m_basicCommands.count(ID_FILE_NEW));
  EXPECT_FALSE(frame->m_basicCommands.count(ID_FILE_PRINT_SETUP));

  frame->RouteFrameCommand(ID_VIEW_TOOLBAR);
  EXPECT_EQ(theApp.GetProfileString("Menus", "Used"), CString("57606,59392"));
  delete frame;
  headless::Reset();
  platform::SetProfilePath(CString());
  std::remove(path.c_str());
}

// The user toolbars and where the bars stand come from the settings and go back to them: ids
// outside 59432 to 59441 and repeated ids are left out, a toolbar without a name gets one, and
// a second start reads what the first one wrote (the layout written when the frame closes).
TEST(MainFrame, UserToolbarsAndTheBarLayoutAreKeptInTheSettings) {
  const std::string path = testing::TempDir() + "omvik-user-toolbars.ini";
  std::remove(path.c_str());
  platform::SetProfilePath(CString(path.c_str()));
  theApp.WriteProfileString("Toolbar", "UserToolbars", "59433,59432,59433,59442,100");
  theApp.WriteProfileString("Toolbar", "Name59433", "Mine");
  theApp.WriteProfileString("Toolbar", "Buttons59433", "0,5");
  theApp.WriteProfileString("Toolbar", "Buttons59432", "x");  // not a list: no buttons
  theApp.WriteProfileString("Toolbar", "Layout", "name=bar59392;dir=4");
  auto start = [] {
    headless::Reset();
    headless::ExpectPress("CFirstScreen", 1116);
    auto* frame = new CMainFrame();
    EXPECT_TRUE(frame->LoadFrame(IDR_MAINFRAME, "Omvik"));
    return frame;
  };
  CMainFrame* frame = start();
  const std::vector<UserToolbar> read{{59433, "Mine", {0, 5}}, {59432, "Custom 1", {}}};
  EXPECT_EQ(frame->m_userToolbars, read);
  EXPECT_EQ(frame->m_barLayout, CString("name=bar59392;dir=4"));

  // What the customisation dialog does: one toolbar deleted, the other renamed and given a button.
  frame->m_userToolbars = {{59432, "Tools", {3}}};
  frame->OnToolbarsCustomized();
  frame->m_barLayout = "name=bar59432;dir=2";
  frame->OnClose();
  delete frame;

  frame = start();
  EXPECT_EQ(frame->m_userToolbars, (std::vector<UserToolbar>{{59432, "Tools", {3}}}));
  EXPECT_EQ(frame->m_barLayout, CString("name=bar59432;dir=2"));
  delete frame;
  headless::Reset();
  platform::SetProfilePath(CString());
  std::remove(path.c_str());
}
