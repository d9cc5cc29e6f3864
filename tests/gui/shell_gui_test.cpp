// The program's start-up under the wx backend, driven by real keys and clicks: first screen,
// maximised main frame, splash window closed by a key, About box from the Help menu, File New
// with the Main Menu, and File Exit.
#include <gtest/gtest.h>

#include "ByHand.h"
#include "GuiTestSupport.h"

#include <string>

#include "Document.h"
#include "shell/MainFrame.h"
#include "menu/OmvikDoc.h"
#include "app/OmvikApp.h"
#include "shell/SplashWnd.h"
#include "menu/Start.h"
#include "WxBackend.h"

namespace {

using namespace user;

bool Save(CWnd* wnd, const char* name) {
  return OnMain([&] { return wnd && platform::SaveWindowScreenshot(wnd, Shot(name).c_str()); });
}

TEST(ShellUnderWx, StartUpShowsFirstScreenThenFrameSplashAndAbout) {
  bool started = false;
  std::string firstScreenClass, aboutClass, afterKey;
  bool frameVisible = false, splashShown = false, splashGone = false, projectOpen = false, projectMenu = false,
       mainMenuShown = false;
  detail::ByHand(
      [&] {
        started = theApp.InitInstance();
        if (started) platform::RunEventLoop();
      },
      [&] {
        if (WaitForWindow("^Omvik\\+$").empty()) return;
        firstScreenClass = TopDialogClass();
        EXPECT_TRUE(ShootTopDialog("first_screen"));
        ClickInTopDialog(1116);  // accept the disclaimer
        const std::string frameWindow = WaitForWindow("^Omvik$");
        if (frameWindow.empty()) return;
        auto* frame = OnMain([] { return dynamic_cast<CMainFrame*>(theApp.m_pMainWnd); });
        if (!frame) return;
        Pause(400);
        frameVisible = OnMain([&] { return frame->IsWindowVisible() != FALSE; });
        splashShown = OnMain([] { return g_splashWnd != nullptr; });
        EXPECT_TRUE(Save(frame, "main_frame"));
        EXPECT_TRUE(Save(OnMain([] { return static_cast<CWnd*>(g_splashWnd); }), "splash"));

        // A key press anywhere closes the splash window and goes no further.
        Keys("a");
        splashGone = WaitForValue([] { return g_splashWnd == nullptr; }, true);
        Pause(300);
        afterKey = TopDialogClass();

        Keys("alt+h");
        Keys("a");  // About Omvik+
        aboutClass = WaitForDialogOver(nullptr);
        EXPECT_TRUE(ShootTopDialog("about_box"));
        ClickInTopDialog(IDOK);
        EXPECT_TRUE(WaitForValue([] { return platform::TopModalDialog() == nullptr; }, true)) << "About stayed open";

        // File New opens a project; the frame then shows the project's menu, and the modeless
        // Main Menu over it.
        ClickStatusBar(frameWindow);
        Keys("alt+f");
        Keys("n");
        if (WaitForWindow("^Main Menu$").empty()) return;
        projectOpen = OnMain([] { return COmvikDoc::GetProjectDocument() != nullptr; });
        projectMenu = OnMain([&] { return frame->MenuId() == IDR_OMVIK_DOC; });
        mainMenuShown = OnMain([] { return theApp.m_mainMenuDialog && theApp.m_mainMenuDialog->IsWindowVisible(); });
        EXPECT_TRUE(Save(frame, "main_frame_project"));
        EXPECT_TRUE(Save(OnMain([] { return static_cast<CWnd*>(theApp.m_mainMenuDialog); }), "main_menu_after_file_new"));

        // File Exit ends the program (the new project is left unmodified: no question).
        OnMain([] {
          if (CDocument* doc = COmvikDoc::GetProjectDocument()) doc->SetModifiedFlag(FALSE);
        });
        ClickStatusBar(frameWindow);
        Keys("alt+f");
        Keys("Up");  // Exit, the menu's last item
        Keys("Return");
        EXPECT_TRUE(WaitUntilGone("^Omvik$")) << "Exit left the frame open";
      },
      [] {  // reached only when Exit failed: the windows go, so that the test ends
        if (theApp.m_mainMenuDialog) theApp.m_mainMenuDialog->DestroyWindow();
        if (theApp.m_pMainWnd) theApp.m_pMainWnd->DestroyWindow();
      });
  EXPECT_TRUE(started);
  EXPECT_EQ(firstScreenClass, "CFirstScreen");
  EXPECT_TRUE(frameVisible);
  EXPECT_TRUE(splashShown);
  EXPECT_TRUE(splashGone) << "a key left the splash window open";
  EXPECT_EQ(afterKey, "") << "the key that closed the splash window went on";
  EXPECT_EQ(aboutClass, "CAboutDlg");
  EXPECT_TRUE(projectOpen);
  EXPECT_TRUE(projectMenu);
  EXPECT_TRUE(mainMenuShown);
}

}  // namespace
