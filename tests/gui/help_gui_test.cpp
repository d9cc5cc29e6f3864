// The help window under the wx backend: a topic opened over a modal dialog reads as HTML, not as
// its source, a real click on one of its links opens the other topic, and a click on OK closes
// the dialog under it.
#include <gtest/gtest.h>

#include "ByHand.h"
#include "GuiTestSupport.h"

#include <string>

#include "App.h"
#include "shell/AboutDlg.h"
#include "WxBackend.h"

namespace {

using namespace user;

bool EndsWith(const CString& s, const char* tail) {
  const std::string text = s.Utf8(), t = tail;
  return text.size() >= t.size() && text.compare(text.size() - t.size(), t.size(), t) == 0;
}

TEST(HelpUnderWx, TopicReadsAsHtmlAndALinkOpensTheLinkedTopic) {
  CAboutDlg dlg;
  CString firstPage, firstText, secondPage, secondText;
  CRect link;
  const int rc = DoModalByHand(dlg, [&] {
    if (!WaitForDialog(dlg)) return;
    // The topic a dialog's F1 would open for a rotational analysis: no key of this dialog leads
    // to it, so the program's own call opens it.
    OnMain([] { platform::ShowHelpTopic("Bishop.htm"); });
    Pause(600);
    firstPage = OnMain([] { return platform::HelpWindowPage(); });
    firstText = OnMain([] { return platform::HelpWindowText(); });
    link = OnMain([] { return platform::HelpLinkScreenRect("Structure_of_Help.htm"); });
    ClickScreenRect(link);
    Pause(600);
    secondPage = OnMain([] { return platform::HelpWindowPage(); });
    secondText = OnMain([] { return platform::HelpWindowText(); });
    EXPECT_TRUE(OnMain([] { return platform::SaveHelpWindowScreenshot(Shot("help_contents").c_str()); }));
    // A modal dialog without a parent window, as this one is here, is modal for the whole program
    // to the window manager: it keeps the focus from the help beside it, so no key reaches the
    // help. Closing it by Escape and its close box beside dialogs of the real program is driven
    // in help_modes_gui_test.
    OnMain([] { platform::CloseHelpWindow(); });
    ClickControl(dlg, IDOK);
  });

  EXPECT_EQ(rc, IDOK);
  EXPECT_TRUE(EndsWith(firstPage, "/Bishop.htm")) << firstPage.Utf8();
  EXPECT_NE(firstText.Find("Moments of the critical circle"), -1) << firstText.Utf8();
  EXPECT_EQ(firstText.Find("<"), -1) << firstText.Utf8();
  EXPECT_FALSE(link.IsRectEmpty());
  EXPECT_TRUE(EndsWith(secondPage, "/Structure_of_Help.htm")) << secondPage.Utf8();
  EXPECT_NE(secondText.Find("Getting started"), -1) << secondText.Utf8();
  EXPECT_EQ(secondText.Find("<"), -1) << secondText.Utf8();
}

}  // namespace
