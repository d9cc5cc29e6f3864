#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <unistd.h>

#include "app/OmvikApp.h"
#include "headless/Headless.h"

namespace {

// The text language and the report-branding switch outlive a reset of the project data, as they
// do in the program; set by one test, they would change the captions and pages of every later
// test in the same process. Each test ends with the switches it found.
class SessionSwitchesRestorer : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    m_germanText = theApp.m_isGermanText;
    m_suppressReportBranding = theApp.m_suppressReportBranding;
  }
  void OnTestEnd(const ::testing::TestInfo&) override {
    theApp.m_isGermanText = m_germanText;
    theApp.m_suppressReportBranding = m_suppressReportBranding;
  }
  int m_germanText = 0;
  int m_suppressReportBranding = 0;
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Tests never touch the user's own settings and data folders.
  char tmpl[] = "/tmp/omvik-tests-XXXXXX";
  if (const char* dir = mkdtemp(tmpl)) {
    setenv("XDG_DATA_HOME", (std::string(dir) + "/data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (std::string(dir) + "/config").c_str(), 1);
  }
  headless::Install();
  CreateTheApp();
  ::testing::UnitTest::GetInstance()->listeners().Append(new SessionSwitchesRestorer);
  return RUN_ALL_TESTS();
}
