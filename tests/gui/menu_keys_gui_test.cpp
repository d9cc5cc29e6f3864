// The keyboard of the real program, by keys alone after start-up: the shortcuts that the main
// window's menus show (Ctrl+S, Ctrl+P, Alt+F, F10) work from the Main Menu right after one of its
// dialogs closed, and when a message or a dialog closes the keyboard goes back to the window that
// opened it: after the interaction-parameters notice, after Warning 2224, after OK in the re-run
// of a single three-part wedge, whose pending re-run a key then starts. A button's underlined letter
// presses it from every control, a grid cell being edited included. Screenshots:
// build/screenshots/menu_keys_*.png.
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

// The fixture of the focus walk: no reinforcement choice made yet, so that Space chooses a single
// type, and a corner of the left mesh above the ground, which Warning 2224 names at OK.
std::string WriteFocusWalkProject(const std::string& folder) {
  result_projects::ThreePart();
  theApp.m_reinforcementChoice = REINF_NOT_CHOSEN;
  theApp.m_wedge3MeshLeftYs = 1.0;
  const std::string path = folder + "/focus.QRDp";
  SaveProject(path);
  return path;
}

// Continue on every two-choice warning that shows until the window titled `titleRegex` has gone:
// Tab leaves "Return to Correct", which has the focus, for Continue. True when the window went.
bool ContinueWarningsByKeysUntilGone(const std::string& titleRegex) {
  return WaitFor([&] {
    if (FindWindow(titleRegex).empty()) return true;
    const std::string box = FindWindow("^Conflict");
    if (!box.empty()) {
      Settle(box);
      Keys("Tab");
      Keys("space");
      WaitFor([&] { return FindWindow("^Conflict") != box; }, kKeyActsMs);
    }
    return false;
  }, kKeyActsMs);
}

// Presses the OK button of a dialog whose first field has the focus: Shift+Tab walks round to the
// last two buttons, Cancel and OK (the domain dialogs act on OK only while it has the focus).
void OkFromFirstField() {
  Keys("shift+Tab");
  Keys("shift+Tab");
  Keys("space");
}

TEST(FocusAfterMessages, GoesBackToTheWindowThatOpenedThemSoThatKeysWorkThere) {
  const std::string scratch = ScratchFolder();
  const std::string project = WriteFocusWalkProject(scratch);
  Program omvik(scratch);
  const ProjectWindows w = StartWithProject(project);
  ASSERT_FALSE(w.menu.empty());
  PointerToCorner();
  ASSERT_TRUE(HasKeyboard(w.menu)) << "the Main Menu does not have the keyboard";

  // The interaction-parameters notice, at OK of the single type: it, the type and the choice close
  // one after the other, and the keyboard is back in the Input Data Menu.
  Keys("alt+i");
  const std::string input = WaitForWindow("^Input Data Menu");
  ASSERT_FALSE(input.empty());
  Keys("alt+f");  // Reinforcement
  ASSERT_FALSE(WaitForWindow("^Reinforcement").empty());
  Keys("space");  // Single Type
  const std::string single = WaitForWindow("^Geosynthetic Reinforcement -- Single Type");
  ASSERT_FALSE(single.empty());
  // The grid of types has the focus, on the type's name. Alt+O reaches OK from there as from any
  // control, while a name typed into the cell is still being edited too, and OK keeps that name.
  ASSERT_TRUE(HasKeyboard(single));
  Type("GEO-K");
  Screenshot("menu_keys_grid_editing");
  Keys("alt+o");
  ASSERT_FALSE(WaitForWindow("^IMPORTANT$", kKeyActsMs).empty()) << "no interaction-parameters notice";
  Keys("Return");
  ASSERT_TRUE(WaitUntilGone("^IMPORTANT$"));
  ASSERT_TRUE(WaitUntilGone("^Geosynthetic Reinforcement"));
  ASSERT_TRUE(WaitUntilGone("^Reinforcement"));
  EXPECT_TRUE(HasKeyboard(input)) << "after the notice the Input Data Menu does not have the keyboard";
  Keys("alt+r");  // the Input Data Menu's own RETURN
  EXPECT_TRUE(ContinueWarningsByKeysUntilGone("^Input Data Menu")) << "Alt+R did not reach the Input Data Menu";
  ASSERT_TRUE(HasKeyboard(w.menu));

  // Warning 2224 at OK of the mesh, which then closes: the keyboard is back in the Main Menu, where
  // Ctrl+S saves. "Points on a Mesh" has no underlined letter: Tab walks to it from Input Data, which
  // Alt+I left with the focus, past the two other domain buttons (RUN and VIEW RESULTS wait for
  // their domains).
  Keys("Tab");
  Keys("Tab");
  Keys("Tab");
  ShootWindow(w.menu, "menu_keys_mesh_button");
  Keys("space");
  const std::string mesh = WaitForWindow("^Search Domain for  3-PART WEDGE FAILURE");
  ASSERT_FALSE(mesh.empty());
  OkFromFirstField();
  const std::string warning = WaitForWindow("^Conflict");
  ASSERT_FALSE(warning.empty()) << "no Warning 2224";
  Screenshot("menu_keys_warning_2224");
  Keys("Return");
  ASSERT_TRUE(WaitUntilGone("^Search Domain for  3-PART"));
  Screenshot("menu_keys_after_2224");
  EXPECT_TRUE(HasKeyboard(w.menu)) << "after Warning 2224 the Main Menu does not have the keyboard";
  EXPECT_TRUE(KeysSave("ctrl+s", project)) << "Ctrl+S after Warning 2224 wrote nothing";
  EXPECT_EQ(ReadProject(project).m_geoTypeName[0], CString("GEO-K")) << "OK by Alt+O lost the name being typed";

  // RUN by its underlined letter (the panel's RUN underlines N, the rotational one R), then the
  // re-run of a single wedge from the results: after its OK the results close and the keyboard is
  // back in the Main Menu, where a key starts the pending re-run.
  Keys("alt+n");
  const std::string results = WaitForWindow("^Results 3-Part Wedge Analysis$");
  ASSERT_FALSE(results.empty()) << "RUN opened no results";
  Keys("alt+e");  // Re Run Single 3-Part Wedge
  ASSERT_FALSE(WaitForWindow("^Rerun of Single 3-Part Wedge", kKeyActsMs).empty());
  OkFromFirstField();
  Screenshot("menu_keys_rerun_ok");
  ASSERT_TRUE(WaitUntilGone("^Rerun of Single 3-Part Wedge"));
  ASSERT_TRUE(WaitUntilGone("^Results 3-Part Wedge Analysis$"));
  EXPECT_TRUE(HasKeyboard(w.menu)) << "after the re-run's OK the Main Menu does not have the keyboard";
  Screenshot("menu_keys_rerun_pending");
  Keys("space");
  const std::string rerun = WaitForWindow("^Results 3-Part Wedge Analysis$", kKeyActsMs);
  EXPECT_FALSE(rerun.empty()) << "a key in the Main Menu did not start the pending re-run";
  if (!rerun.empty()) {
    Keys("alt+o");
    ASSERT_TRUE(WaitUntilGone("^Results 3-Part Wedge Analysis$"));
  }

  // With results, Ctrl+P in the Main Menu opens the print selection.
  EXPECT_TRUE(HasKeyboard(w.menu));
  Keys("ctrl+p");
  const std::string print = WaitForWindow("^Print Selection", kKeyActsMs);
  EXPECT_FALSE(print.empty()) << "Ctrl+P in the Main Menu opened no print selection";
  if (!print.empty()) {
    Keys("Escape");
    EXPECT_TRUE(WaitUntilGone("^Print Selection"));
    // The print path goes on to the toolkit's print dialog, which Escape cancels too.
    if (!WaitForWindow("^Print$", kKeyActsMs).empty()) {
      Keys("Escape");
      EXPECT_TRUE(WaitUntilGone("^Print$"));
    }
    EXPECT_TRUE(HasKeyboard(w.menu)) << "after printing the Main Menu does not have the keyboard, "
                                     << TitleOf(FocusedWindow()) << " has it";
  }
  EXPECT_TRUE(KeysSave("ctrl+s", project));  // the re-run's input changed the project
  EXPECT_TRUE(ExitFromMainMenu(omvik));
  theApp.ResetProjectData();
}

}  // namespace
