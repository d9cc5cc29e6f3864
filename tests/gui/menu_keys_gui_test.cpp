// The keyboard of the real program, by keys alone after start-up: the shortcuts that the main
// window's menus show (Ctrl+S, Alt+F, F10) work from the Main Menu right after one of its dialogs
// closed. Screenshots: build/screenshots/menu_keys_*.png.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "ProjectFiles.h"
#include "ResultProjects.h"
#include "UserInput.h"
#include "app/AppConstants.h"
#include "app/OmvikApp.h"

namespace {

using namespace user;

// How long a key is given to act; a key that went nowhere fails the test after this, not after
// the whole limit.
constexpr int kKeyActsMs = 20000;

// The pointer in the screen's bottom right corner, clear of every window: a pointer movement over
// the Main Menu would serve a pending re-run as a key does.
void PointerToCorner() {
  const std::string size = Run("xdotool getdisplaygeometry");
  const int width = std::atoi(size.c_str()), height = std::atoi(size.c_str() + size.find(' ') + 1);
  Run("xdotool mousemove " + std::to_string(width - 2) + " " + std::to_string(height - 2));
  Pause(200);
}

// The three-part project the walks open: a reinforced simplified slope searched on a mesh.
std::string WriteThreePartProject(const std::string& folder, const char* name) {
  result_projects::ThreePart();
  const std::string path = folder + "/" + name;
  SaveProject(path);
  return path;
}

// `keys` pressed where the keyboard is; true once the project file has been written anew.
bool KeysSave(const std::string& keys, const std::string& project) {
  const std::string before = FileStamp(project);
  Keys(keys);
  return WaitFor([&] {
    const std::string now = FileStamp(project);
    return !now.empty() && now != before;
  }, kKeyActsMs);
}

// Whether the window has the keyboard once the focus has come to rest.
bool HasKeyboard(const std::string& window) { return WaitForFocus(window, kFocusRestMs); }

// Ends the program by File > Exit from the Main Menu (the menu's last item); true when it ended.
bool ExitFromMainMenu(Program& omvik) {
  Keys("alt+f");
  Keys("Up");
  Keys("Return");
  return omvik.Exited(kStateMs);
}

TEST(MenuShortcuts, WorkFromTheMainMenuRightAfterOneOfItsDialogsClosed) {
  const std::string scratch = ScratchFolder();
  const std::string project = WriteThreePartProject(scratch, "shortcuts.QRDp");
  Program omvik(scratch);
  const ProjectWindows w = StartWithProject(project);
  ASSERT_FALSE(w.menu.empty());
  PointerToCorner();
  ASSERT_TRUE(HasKeyboard(w.menu)) << "the Main Menu does not have the keyboard";

  // A dialog of the Main Menu opened and closed by keys: the keyboard comes back to the Main Menu.
  Keys("alt+i");  // Input Data
  ASSERT_FALSE(WaitForWindow("^Input Data Menu").empty());
  Keys("Escape");
  ASSERT_TRUE(WaitUntilGone("^Input Data Menu"));
  EXPECT_TRUE(HasKeyboard(w.menu)) << "the keyboard did not come back to the Main Menu";
  ShootWindow(w.menu, "menu_keys_main_menu");

  EXPECT_TRUE(KeysSave("ctrl+s", project)) << "Ctrl+S in the Main Menu wrote nothing";
  EXPECT_TRUE(KeysSave("alt+f s", project)) << "Alt+F in the Main Menu opened no File menu";
  EXPECT_TRUE(KeysSave("F10 s", project)) << "F10 in the Main Menu opened no File menu";
  EXPECT_TRUE(HasKeyboard(w.menu));
  EXPECT_TRUE(ExitFromMainMenu(omvik)) << "File > Exit from the Main Menu did not end the program";
  theApp.ResetProjectData();
}

}  // namespace
