// The program's start-up under the wx backend: first screen, maximised main frame, splash
// window closed by a key, About box, File New with the Main Menu.
#include <gtest/gtest.h>

#include "GuiTestSupport.h"

#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "Document.h"
#include "shell/MainFrame.h"
#include "app/OmvikDoc.h"
#include "app/OmvikApp.h"
#include "shell/SplashWnd.h"
#include "menu/Start.h"
#include "WxBackend.h"

namespace {

TEST(ShellUnderWx, StartUpShowsFirstScreenThenFrameSplashAndAbout) {
  CString firstScreenClass, aboutClass;
  bool firstSaved = false, frameSaved = false, splashSaved = false, aboutSaved = false, projectSaved = false,
       menuSaved = false;
  platform::CallLater(500, [&] {
    CDialog* first = platform::TopModalDialog();
    ASSERT_NE(first, nullptr);
    firstScreenClass = first->ClassName();
    firstSaved = platform::SaveWindowScreenshot(first, Shot("first_screen").c_str());
    first->RouteButtonClick(1116);  // accept the disclaimer
  });
  ASSERT_TRUE(theApp.InitInstance());
  EXPECT_EQ(firstScreenClass, CString("CFirstScreen"));
  auto* frame = dynamic_cast<CMainFrame*>(theApp.m_pMainWnd);
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(frame->IsWindowVisible());
  ASSERT_NE(g_splashWnd, nullptr);

  platform::CallLater(700, [&] {
    frameSaved = platform::SaveWindowScreenshot(frame, Shot("main_frame").c_str());
    splashSaved = platform::SaveWindowScreenshot(g_splashWnd, Shot("splash").c_str());
    // A key press anywhere closes the splash window and goes no further.
    platform::SimulateKeyPress(frame, 'A');
    EXPECT_EQ(g_splashWnd, nullptr);
    platform::CallLater(500, [&] {
      CDialog* about = platform::TopModalDialog();
      ASSERT_NE(about, nullptr);
      aboutClass = about->ClassName();
      aboutSaved = platform::SaveWindowScreenshot(about, Shot("about_box").c_str());
      about->RouteCommand(IDOK);
    });
    EXPECT_TRUE(frame->RouteFrameCommand(ID_APP_ABOUT));
    // File New opens a project; the frame then shows the project's menu.
    EXPECT_TRUE(frame->QueryCommand(ID_FILE_NEW).m_enabled);
    EXPECT_TRUE(frame->RouteFrameCommand(ID_FILE_NEW));
    EXPECT_NE(COmvikDoc::GetProjectDocument(), nullptr);
    EXPECT_EQ(frame->MenuId(), IDR_OMVIK_DOC);
    // ... and the modeless Main Menu over it.
    ASSERT_NE(theApp.m_mainMenuDialog, nullptr);
    EXPECT_TRUE(theApp.m_mainMenuDialog->IsWindowVisible());
    platform::CallLater(300, [&] {
      projectSaved = platform::SaveWindowScreenshot(frame, Shot("main_frame_project").c_str());
      if (theApp.m_mainMenuDialog)
        menuSaved = platform::SaveWindowScreenshot(theApp.m_mainMenuDialog, Shot("main_menu_after_file_new").c_str());
      if (CDocument* doc = COmvikDoc::GetProjectDocument()) doc->SetModifiedFlag(FALSE);
      frame->RouteFrameCommand(ID_APP_EXIT);
    });
  });
  platform::RunEventLoop();
  EXPECT_TRUE(firstSaved);
  EXPECT_TRUE(frameSaved);
  EXPECT_TRUE(splashSaved);
  EXPECT_TRUE(aboutSaved);
  EXPECT_TRUE(projectSaved);
  EXPECT_TRUE(menuSaved);
  EXPECT_EQ(aboutClass, CString("CAboutDlg"));
}

}  // namespace
