// The report view's context menu under the wx backend: a real right click on the print preview's
// pages.
#include <gtest/gtest.h>

#include <string>

#include "GuiTestSupport.h"
#include "ReportGuiSupport.h"
#include "app/OmvikApp.h"
#include "shell/MainFrame.h"
#include "shell/SplashWnd.h"
#include "wx/WxPrint.h"

namespace {

using report_gui::ClickButton;
using report_gui::FileMenuItem;
using report_gui::Keys;
using report_gui::When;

// The menu shows Cut, Copy and Paste, each disabled because the view handles none of them;
// Escape closes it and leaves the preview open.
TEST(ReportUnderWx, RightClickInThePreviewShowsTheViewsEditMenuDisabled) {
  bool finished = false, previewKept = false;
  CString shown, afterEscape = "not read";
  CMainFrame* frame = report_gui::StartProgram();
  ASSERT_NE(frame, nullptr);
  platform::CallLater(800, [&] {
    CSplashWnd::HideSplashScreen();
    ASSERT_TRUE(frame->RouteFrameCommand(ID_FILE_NEW));
    report_gui::CoverPageProject("Context Menu Slope");
    WhenOpen("CPrintSelectSimple", [](CDialog* dlg) { ClickButton(dlg, IDOK); });
    FileMenuItem(frame, "v");
    When([] { return platform::IsPrintPreviewOpen() && !platform::PrintPreviewCanvasScreenRect().IsRectEmpty(); }, [&] {
      const CPoint centre = platform::PrintPreviewCanvasScreenRect().CenterPoint();
      CommandOutput("xdotool mousemove " + std::to_string(centre.x) + " " + std::to_string(centre.y) + " click 3");
      When([] { return !platform::OpenContextMenuItems().IsEmpty(); }, [&] {
        shown = platform::OpenContextMenuItems();
        CommandOutput("import -window root '" + Shot("report_preview_context_menu") + "'");
        Keys("Escape");
        When([] { return platform::OpenContextMenuItems().IsEmpty(); }, [&] {
          afterEscape = platform::OpenContextMenuItems();
          previewKept = platform::IsPrintPreviewOpen();
          platform::ClosePrintPreview();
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
  EXPECT_EQ(shown.Utf8(), "Cu&t\tCtrl+X (disabled)\n&Copy\tCtrl+C (disabled)\n&Paste\tCtrl+V (disabled)\n");
  EXPECT_TRUE(afterEscape.IsEmpty());
  EXPECT_TRUE(previewKept);
}

}  // namespace
