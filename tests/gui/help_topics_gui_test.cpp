// Topics written for the dialogs read as HTML in the help window, and a topic without its file
// says so there.
#include <gtest/gtest.h>

#include "ByHand.h"
#include "GuiTestSupport.h"

#include <string>
#include <vector>

#include "App.h"
#include "shell/AboutDlg.h"
#include "WxBackend.h"

namespace {

using namespace user;

TEST(HelpTopicsUnderWx, NewTopicsReadAsHtmlAndAMissingTopicSaysSo) {
  CAboutDlg dlg;
  struct Shown {
    const char* topic;
    const char* heading;
    CString text;
    bool saved = false;
  };
  std::vector<Shown> shown = {{"Modify_Reinforcement.htm", "Choice of the reinforcement types", {}},
                              {"Note25_Direct_Sliding.htm", "Note 25: Xb on the rear boundary of the search", {}},
                              {"Metal_Ac_Calculator.htm", "Calculating Ac", {}},
                              {"No_Such_Topic.htm", "Topic not found", {}}};
  // One topic after the other, each given time to be laid out and painted before its picture.
  // The program opens each topic by its own call: the dialogs they belong to are not open here.
  const int rc = DoModalByHand(dlg, [&] {
    if (!WaitForDialog(dlg)) return;
    for (Shown& s : shown) {
      OnMain([&] { platform::ShowHelpTopic(s.topic); });
      Pause(400);
      s.text = OnMain([] { return platform::HelpWindowText(); });
      s.saved = OnMain([&] {
        return platform::SaveHelpWindowScreenshot(Shot((std::string("help_topic_") + s.topic).c_str()).c_str());
      });
    }
    ClickAt(FindWindow("^Omvik\\+ Help"), 100, 100);
    Keys("Escape");
    EXPECT_TRUE(WaitUntilGone("^Omvik\\+ Help")) << "Escape left the help open";
    ClickControl(dlg, IDOK);
  });
  EXPECT_EQ(rc, IDOK);
  for (const Shown& s : shown) {
    EXPECT_NE(s.text.Find(s.heading), -1) << s.topic << ": " << s.text.Utf8();
    EXPECT_EQ(s.text.Find("<"), -1) << s.topic;
    EXPECT_TRUE(s.saved) << s.topic;
  }
  EXPECT_NE(shown.back().text.Find("No_Such_Topic.htm"), -1) << "the missing topic is not named";
}

}  // namespace
