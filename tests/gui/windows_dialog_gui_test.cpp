// The windows dialog (Window > Windows...) by real keys: it lists the program's open windows,
// closes the chosen one and brings another forward.
#include <gtest/gtest.h>

#include <string>

#include "UserInput.h"

namespace {

using namespace user;

// Window > Windows... from the frame's menu bar.
std::string OpenWindowsDialog(const std::string& frame) {
  ClickStatusBar(frame);
  Keys("alt+w");
  Keys("w");
  return WaitForWindow("^Windows$");
}

TEST(WindowsDialog, ClosesTheChosenWindowAndActivatesAnother) {
  const std::string scratch = ScratchFolder();
  Program omvik(scratch);
  const ProjectWindows w = StartNewProject();
  ASSERT_FALSE(w.menu.empty());
  ClickAt(w.menu, 10, 10);
  Keys("F1");  // the Main Menu's help: a third window
  ASSERT_FALSE(WaitForWindow("^Omvik\\+ Help").empty());

  // The list: the frame first, then the Main Menu and the help window in the order they opened.
  std::string dialog = OpenWindowsDialog(w.frame);
  ASSERT_FALSE(dialog.empty());
  Screenshot("windows_dialog");
  Keys("Down Down alt+c");
  EXPECT_TRUE(WaitUntilGone("^Windows$"));
  EXPECT_TRUE(WaitUntilGone("^Omvik\\+ Help")) << "Close Window left the help open";
  EXPECT_FALSE(FindWindow("^Main Menu$").empty());

  // The frame is active when the dialog opens; Activate on the Main Menu brings it forward.
  dialog = OpenWindowsDialog(w.frame);
  ASSERT_FALSE(dialog.empty());
  Keys("Down alt+a");
  EXPECT_TRUE(WaitUntilGone("^Windows$"));
  std::string active;
  WaitFor([&] { return (active = TitleOf(user::Run("xdotool getactivewindow"))) == "Main Menu"; });
  EXPECT_EQ(active, "Main Menu");

  // Close Window is disabled for the Main Menu, which stays for the whole project.
  dialog = OpenWindowsDialog(w.frame);
  ASSERT_FALSE(dialog.empty());
  Keys("Down alt+c");
  Pause(500);
  EXPECT_FALSE(FindWindow("^Windows$").empty()) << "Close Window acted on the Main Menu";
  Keys("Escape");
  EXPECT_TRUE(WaitUntilGone("^Windows$"));
  EXPECT_FALSE(FindWindow("^Main Menu$").empty());

  // OK (here Escape) leaves every window as it was.
  dialog = OpenWindowsDialog(w.frame);
  ASSERT_FALSE(dialog.empty());
  Keys("Escape");
  EXPECT_TRUE(WaitUntilGone("^Windows$"));
  EXPECT_FALSE(FindWindow("^Main Menu$").empty());
  EXPECT_NE(TitleOf(w.frame).find("Omvik"), std::string::npos);
}

// Close Window on the project's own entry (the frame, listed first) closes the project as File >
// Close does, and the program keeps running with its frame.
TEST(WindowsDialog, CloseWindowOnTheProjectClosesTheProjectAndKeepsTheProgram) {
  const std::string scratch = ScratchFolder();
  Program omvik(scratch);
  const ProjectWindows w = StartNewProject();
  ASSERT_FALSE(w.menu.empty());
  const std::string title = TitleOf(w.frame);
  EXPECT_NE(title.find("Omvik1"), std::string::npos) << title;
  ASSERT_FALSE(OpenWindowsDialog(w.frame).empty());
  Keys("alt+c");
  EXPECT_TRUE(WaitUntilGone("^Windows$"));
  EXPECT_TRUE(WaitUntilGone("^Main Menu$")) << "the project stayed open";
  Pause(500);
  EXPECT_FALSE(omvik.Exited(0)) << "Close Window ended the program";
  EXPECT_FALSE(FindWindow("^Omvik").empty()) << "the frame went";
  EXPECT_EQ(TitleOf(w.frame).find("Omvik1"), std::string::npos) << "the frame still names the project";
  Screenshot("windows_dialog_project_closed");
  // The program still answers: File > New opens a project again.
  FileMenu(w.frame, "n");
  EXPECT_FALSE(WaitForWindow("^Main Menu$").empty());
}

}  // namespace
