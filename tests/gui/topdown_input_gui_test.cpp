// The facing and Top-Down reinforcement dialogs in the real program, reached as a user reaches
// them: a general project opened with File > Open, the Baseline Solution of the Main Menu, the
// Input Data Menu's Reinforcement (multiple types, its types table and soil table; a single type)
// and its Facing Elements with the removal of facing; then a project of eleven soil layers for
// the soil table of 25 rows. The facing typed is read back from the project saved as it closes;
// each dialog's screenshot goes to build/screenshots/.
#include <gtest/gtest.h>

#include <string>

#include "GeneralProject.h"
#include "ProjectFiles.h"
#include "UserInput.h"

namespace {

using namespace user;

constexpr int kInputData = 1003, kBaseline = 1096;
constexpr int kReinforcement = 1125, kFacingCheck = 1022, kFacingButton = 1094;
constexpr int kSingle = 1011, kMultiple = 1012;
const char* const kLayoutTitle = "^Reinforcement Input of Top Down Method$";

// File > Open of `project`, the Baseline Solution and the Input Data Menu.
std::string OpenInputData(const std::string& frame, const std::string& project) {
  FileMenu(frame, "o");
  ChooseFile("^Open$", project);
  const std::string menu = WaitForWindow("^Main Menu$");
  if (menu.empty()) return "";
  Click(menu, "IDD_START", kBaseline);
  Click(menu, "IDD_START", kInputData);
  return WaitForWindow("^Input Data Menu -- General Geometry");
}

// Reinforcement > the choice `choice`, waiting for `title`.
std::string OpenReinforcement(const std::string& input, int choice, const char* title) {
  Click(input, "IDD_MODIFY_INPUT_ANALYSIS", kReinforcement);
  const std::string choose = WaitForWindow("^Reinforcement Types Choice");
  if (choose.empty()) return "";
  Click(choose, "IDD_MODIFY_REINFORCEMENT", choice);
  return WaitForWindow(title);
}

void CloseWith(const std::string& window, const char* templateName, int id, const char* title) {
  Click(window, templateName, id);
  EXPECT_TRUE(WaitUntilGone(title)) << title;
}

// "Click to view Soil data" of the layout dialog: the soil table `templateName`, shot and left
// with RETURN.
void ShootSoilTable(const std::string& layout, const char* templateName, const char* shot) {
  Click(layout, "IDD_REINF_COMPLEX_UP_DOWN", 1231);
  const std::string soils = WaitForWindow("^Soil Data$");
  ASSERT_FALSE(soils.empty());
  ShootWindow(soils, shot);
  CloseWith(soils, templateName, IDOK, "^Soil Data$");
}

// A reinforcement dialog cancelled leaves the choice that opened it open, on the choice from
// before; Escape closes it.
void CloseReinforcement(const std::string& window, const char* templateName, const char* title) {
  CloseWith(window, templateName, IDCANCEL, title);
  const std::string choice = WaitForWindow("^Reinforcement Types Choice");
  ASSERT_FALSE(choice.empty()) << "the cancelled type closed its choice";
  Keys("Escape");
  EXPECT_TRUE(WaitUntilGone("^Reinforcement Types Choice"));
}

TEST(TopDownInputUnderWx, FacingAndReinforcementDialogsOpenByPointerAndKeys) {
  const std::string scratch = ScratchFolder();
  const std::string three = scratch + "/three.QRDp", eleven = scratch + "/eleven.QRDp";
  WriteGeneralProject(three, 3);
  WriteGeneralProject(eleven, 11);
  Program omvik(scratch);
  const std::string frame = AcceptFirstScreen();
  ASSERT_FALSE(frame.empty());
  Keys("Escape");  // the splash window

  const std::string input = OpenInputData(frame, three);
  ASSERT_FALSE(input.empty());

  // Multiple types: the layout, its types table and its soil table.
  const std::string layout = OpenReinforcement(input, kMultiple, kLayoutTitle);
  ASSERT_FALSE(layout.empty());
  Click(layout, "IDD_REINF_COMPLEX_UP_DOWN", 2330);  // Click to add top layer
  ShootWindow(layout, "reinf_complex_up_down");
  Click(layout, "IDD_REINF_COMPLEX_UP_DOWN", 1094);
  const std::string types = WaitForWindow("^Reinforcement types Top Down Method$");
  ASSERT_FALSE(types.empty());
  ShootWindow(types, "reinf_types_up_down");
  CloseWith(types, "IDD_REINF_TYPES_UP_DOWN", IDCANCEL, "^Reinforcement types Top Down Method$");
  ShootSoilTable(layout, "IDD_COMPLEX_SOIL_DATA_10", "complex_soil_data_10");
  CloseReinforcement(layout, "IDD_REINF_COMPLEX_UP_DOWN", kLayoutTitle);

  // A single type.
  const char* singleTitle = "^Reinforcement Input of Top Down Method.*Single Type$";
  const std::string single = OpenReinforcement(input, kSingle, singleTitle);
  ASSERT_FALSE(single.empty());
  ShootWindow(single, "reinf_geo_single_up_down");
  CloseReinforcement(single, "IDD_REINF_GEO_SINGLE_UP_DOWN", singleTitle);

  // Facing Elements, from the toe to the crest's far end, and the removal of facing.
  Click(input, "IDD_MODIFY_INPUT_ANALYSIS", kFacingCheck);
  Click(input, "IDD_MODIFY_INPUT_ANALYSIS", kFacingButton);
  const std::string facing = WaitForWindow("^Facing Elements$");
  ASSERT_FALSE(facing.empty());
  TypeInto(facing, "IDD_FACING_ELEMENTS_UP_DOWN", 1049, "2");
  TypeInto(facing, "IDD_FACING_ELEMENTS_UP_DOWN", 1050, "5");
  TypeInto(facing, "IDD_FACING_ELEMENTS_UP_DOWN", 1028, "0.5");
  Click(facing, "IDD_FACING_ELEMENTS_UP_DOWN", 1024);  // leaving Hu redraws the figure
  ShootWindow(facing, "facing_updown");
  Click(facing, "IDD_FACING_ELEMENTS_UP_DOWN", 1155);
  const std::string removal = WaitForWindow("^Possible Removal of Facing Between Extreme Predefined Points$");
  ASSERT_FALSE(removal.empty());
  TypeInto(removal, "IDD_FACING_ELEMENT_EXCEPT", 1156, "3");
  Keys("Tab");
  ShootWindow(removal, "facing_except");
  CloseWith(removal, "IDD_FACING_ELEMENT_EXCEPT", IDCANCEL, "^Possible Removal of Facing");
  CloseWith(facing, "IDD_FACING_ELEMENTS_UP_DOWN", IDOK, "^Facing Elements$");
  Keys("Escape");  // leaves the Input Data Menu
  ASSERT_TRUE(WaitUntilGone("^Input Data Menu"));

  // The question whether to save the project as it closes is answered Yes: the facing typed is in
  // the file.
  FileMenu(frame, "c");
  Pause(1000);
  Keys("alt+y");
  ASSERT_TRUE(WaitUntilGone("^Main Menu$"));
  {
    const COmvikApp& saved = ReadProject(three);
    EXPECT_EQ(saved.m_facingUnitHeight, 0.5);
    EXPECT_EQ(saved.m_facingToPoint, 2) << "the first point of the facing";
    EXPECT_EQ(saved.m_facingPointCount, 5) << "the last point of the facing";
    EXPECT_EQ(saved.m_facingFromPoint, 3) << "the segments it covers";
  }

  // Eleven soil layers: the table of 25 rows.
  const std::string input11 = OpenInputData(frame, eleven);
  ASSERT_FALSE(input11.empty());
  const std::string layout11 = OpenReinforcement(input11, kMultiple, kLayoutTitle);
  ASSERT_FALSE(layout11.empty());
  ShootSoilTable(layout11, "IDD_COMPLEX_SOIL_DATA_25", "complex_soil_data_25");
  CloseReinforcement(layout11, "IDD_REINF_COMPLEX_UP_DOWN", kLayoutTitle);
}

}  // namespace
