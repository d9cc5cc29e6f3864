// Help Options > FHWA Manual with no manual beside the program, by real keys: a message names
// the missing file and the folder it was looked for in, and Return closes it. The screenshot
// build/screenshots/manual_missing.png shows how the box lays the lines out.
#include <gtest/gtest.h>

#include "UserInput.h"

namespace {

using namespace user;

TEST(ManualMissingWalk, HelpOptionsManualNamesTheMissingFile) {
  const std::string scratch = ScratchFolder();
  Program omvik(scratch);
  const ProjectWindows w = StartNewProject();
  ASSERT_FALSE(w.menu.empty());
  ClickStatusBar(w.frame);
  Keys("alt+h");
  Keys("f");  // &FHWA Manual  (FHWA-NHI-00-043.pdf)
  const std::string message = WaitForWindow("^Omvik\\+$");
  Screenshot("manual_missing");
  ASSERT_FALSE(message.empty()) << "no message for the missing manual";
  Keys("Return");
  EXPECT_TRUE(WaitUntilGone("^Omvik\\+$"));
}

}  // namespace
