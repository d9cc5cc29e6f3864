// The help window under the wx backend: a topic opened over a modal dialog reads as HTML, not as
// its source, a real click on one of its links opens the other topic, Escape closes it beside a
// dialog without a parent window, and a click on OK closes the dialog.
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
  CString firstPage, firstText, secondPage, secondText, helpAfterEscape;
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
    ClickAt(FindWindow("^Omvik\\+ Help"), 100, 100);  // on its text, clear of the links
    Keys("Escape");
    helpAfterEscape = WaitForValue([] { return platform::HelpWindowPage(); }, CString());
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
  EXPECT_TRUE(helpAfterEscape.IsEmpty()) << "Escape left the help open at " << helpAfterEscape.Utf8();
}

}  // namespace

namespace {

// The first screen comes before the main window, so no window is its parent: help opened from it
// still takes the keys, and Escape closes the help alone.
TEST(HelpUnderWx, HelpFromTheFirstScreenClosesByEscape) {
  const std::string scratch = user::ScratchFolder();
  user::Program omvik(scratch);
  const std::string first = user::WaitForWindow("^Omvik\\+$");
  ASSERT_FALSE(first.empty());
  user::Click(first, "IDD_FIRST_SCREEN", 1094);  // Working with Omvik+
  const std::string help = user::WaitForWindow("^Omvik\\+ Help");
  ASSERT_FALSE(help.empty());
  user::ClickAt(help, 100, 100);
  user::Keys("Escape");
  user::Screenshot("help_from_first_screen");
  EXPECT_TRUE(user::WaitUntilGone("^Omvik\\+ Help")) << "Escape left the help open";
  EXPECT_FALSE(user::FindWindow("^Omvik\\+$").empty()) << "Escape in the help closed the first screen";
}

}  // namespace
