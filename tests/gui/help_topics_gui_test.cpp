// Topics written for the dialogs read as HTML in the help window, and a topic without its file
// says so there.
#include <gtest/gtest.h>

#include "GuiTestSupport.h"

#include <functional>
#include <string>
#include <vector>

#include "App.h"
#include "shell/AboutDlg.h"
#include "WxBackend.h"

namespace {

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
  std::function<void(size_t)> show = [&](size_t i) {
    if (i == shown.size()) {
      platform::CloseHelpWindow();
      dlg.RouteCommand(IDOK);
      return;
    }
    platform::ShowHelpTopic(shown[i].topic);
    platform::CallLater(400, [&, i] {
      shown[i].text = platform::HelpWindowText();
      shown[i].saved = platform::SaveHelpWindowScreenshot(Shot((std::string("help_topic_") + shown[i].topic).c_str()).c_str());
      show(i + 1);
    });
  };
  platform::CallLater(300, [&] { show(0); });
  dlg.DoModal();
  for (const Shown& s : shown) {
    EXPECT_NE(s.text.Find(s.heading), -1) << s.topic << ": " << s.text.Utf8();
    EXPECT_EQ(s.text.Find("<"), -1) << s.topic;
    EXPECT_TRUE(s.saved) << s.topic;
  }
  EXPECT_NE(shown.back().text.Find("No_Such_Topic.htm"), -1) << "the missing topic is not named";
}

}  // namespace
