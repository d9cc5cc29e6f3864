// A dialog of the toolkit opened right after the window that held the focus was destroyed: wx
// deletes a destroyed window at the next idle time, which comes inside the new dialog's own loop.
// A dialog made a child of the destroyed window would be deleted with it, the page set-up dialog
// on the stack included, and the program would abort.
#include <gtest/gtest.h>

#include <string>

#include "GuiTestSupport.h"
#include "ReportGuiSupport.h"
#include "UserInput.h"
#include "app/OmvikApp.h"
#include "menu/OmvikDoc.h"
#include "res/MainFrameIds.h"
#include "shell/MainFrame.h"
#include "shell/SplashWnd.h"

namespace {

using report_gui::When;

// The window the X window `id` is transient for, or "" when it is none.
std::string TransientFor(const std::string& id) {
  const std::string line = user::Run("xprop -id " + id + " WM_TRANSIENT_FOR");
  const size_t at = line.find("0x");
  return at == std::string::npos ? std::string() : std::to_string(std::stoul(line.substr(at), nullptr, 16));
}

bool Viewable(const std::string& id) {
  return user::Run("xwininfo -id " + id).find("Map State: IsViewable") != std::string::npos;
}

// Accepts the print selection the moment it opens: before the window manager has given it the
// keyboard, as on a busy machine, where the toolkit still names a control of it as the focus
// when it is already destroyed.
void AcceptSelectionAtOnce(int tries = 20000) {
  platform::CallLater(1, [tries] {
    CDialog* top = platform::TopModalDialog();
    if (top && top->ClassName() == CString("CPrintSelectSimple"))
      top->RouteButtonClick(IDOK);
    else if (tries > 0)
      AcceptSelectionAtOnce(tries - 1);
  });
}

}  // namespace

// File > Print: the print selection is accepted at once and the toolkit's print dialog follows.
// The print dialog belongs to a window on the screen, outlives the deletion of the selection
// dialog in its own loop (the timers' events bring idle time there), and closes by Escape with
// the program still running.
TEST(LiveParentUnderWx, PrintDialogOpenedRightAfterTheSelectionIsDestroyedOutlivesItsDeletion) {
  bool finished = false, closed = false, ownerOnScreen = false;
  std::string transientFor;
  CMainFrame* frame = report_gui::StartProgram();
  ASSERT_NE(frame, nullptr);
  platform::CallLater(800, [&] {
    CSplashWnd::HideSplashScreen();
    ASSERT_TRUE(frame->RouteFrameCommand(ID_FILE_NEW));
    report_gui::CoverPageProject("Live Parent Slope");
    AcceptSelectionAtOnce();
    report_gui::FileMenuItem(frame, "p");
    When([] { return !user::FindWindow("^Print$").empty(); }, [&] {
      transientFor = TransientFor(user::FindWindow("^Print$"));
      ownerOnScreen = !transientFor.empty() && Viewable(transientFor);
      platform::CallLater(800, [&] {
        user::Keys("Escape");
        When([] { return user::FindWindow("^Print$").empty(); }, [&] {
          closed = true;
          platform::CallLater(300, [&] {
            finished = true;
            report_gui::ExitProgram(frame);
          });
        });
      });
    });
  });
  platform::RunEventLoop();
  report_gui::EndProgram(frame);
  EXPECT_TRUE(finished);
  EXPECT_TRUE(closed) << "the print dialog stayed open";
  EXPECT_TRUE(ownerOnScreen) << "the print dialog belongs to window '" << transientFor << "', which is not on the screen";
}
