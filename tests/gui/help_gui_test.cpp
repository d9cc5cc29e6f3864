// The help window under the wx backend: a topic opened from a modal dialog (as F1 does) reads as
// HTML, not as its source, and a click on one of its links opens the other topic.
#include <gtest/gtest.h>

#include "GuiTestSupport.h"

#include <string>

#include "App.h"
#include "shell/AboutDlg.h"
#include "WxBackend.h"

namespace {

bool EndsWith(const CString& s, const char* tail) {
  const std::string text = s.Utf8(), t = tail;
  return text.size() >= t.size() && text.compare(text.size() - t.size(), t.size(), t) == 0;
}

TEST(HelpUnderWx, TopicReadsAsHtmlAndALinkOpensTheLinkedTopic) {
  CAboutDlg dlg;
  CString firstPage, firstText, secondPage, secondText;
  CRect link;
  bool saved = false;
  platform::CallLater(300, [&] {
    platform::ShowHelpTopic("Bishop.htm");
    platform::CallLater(500, [&] {
      firstPage = platform::HelpWindowPage();
      firstText = platform::HelpWindowText();
      link = platform::HelpLinkScreenRect("Structure_of_Help.htm");
      platform::ClickAtScreen(link.CenterPoint());
      platform::CallLater(500, [&] {
        secondPage = platform::HelpWindowPage();
        secondText = platform::HelpWindowText();
        saved = platform::SaveHelpWindowScreenshot(Shot("help_contents").c_str());
        platform::CloseHelpWindow();
        dlg.RouteCommand(IDOK);
      });
    });
  });
  dlg.DoModal();

  EXPECT_TRUE(EndsWith(firstPage, "/Bishop.htm")) << firstPage.Utf8();
  EXPECT_NE(firstText.Find("Moments of the critical circle"), -1) << firstText.Utf8();
  EXPECT_EQ(firstText.Find("<"), -1) << firstText.Utf8();
  EXPECT_FALSE(link.IsRectEmpty());
  EXPECT_TRUE(EndsWith(secondPage, "/Structure_of_Help.htm")) << secondPage.Utf8();
  EXPECT_NE(secondText.Find("Getting started"), -1) << secondText.Utf8();
  EXPECT_EQ(secondText.Find("<"), -1) << secondText.Utf8();
  EXPECT_TRUE(saved);
}

}  // namespace
