// The layer-count dialog of the general geometry and its small dialogs in the real program,
// reached as a user reaches them: a general project opened with File > Open, the Main Menu's
// Input Data, the Input Data Menu's Slope Geometry and the buttons of the layer dialog, then the
// two commands of the Settings menu. Each dialog's screenshot goes to build/screenshots/.
#include <gtest/gtest.h>

#include <string>

#include "GeneralProject.h"
#include "UserInput.h"

namespace {

using namespace user;

// Opens `button` of the layer dialog, waits for `title`, shoots it as `shot` and cancels it.
std::string OpenFromLayerDialog(const std::string& layers, int button, const char* title) {
  Click(layers, "IDD_NUM_OF_SOIL_LAYERS", button);
  return WaitForWindow(title);
}

void CancelAndWait(const std::string& window, const char* templateName, const char* title) {
  Click(window, templateName, IDCANCEL);
  EXPECT_TRUE(WaitUntilGone(title)) << title;
}

TEST(GeneralGeometryUnderWx, TheLayerDialogAndItsDialogsOpenByPointerAndKeys) {
  const std::string scratch = ScratchFolder();
  const std::string project = scratch + "/general.QRDp";
  WriteGeneralProject(project);
  Program omvik(scratch);
  const auto [frame, menu] = StartWithProject(project);
  ASSERT_FALSE(menu.empty());

  Click(menu, "IDD_START", 1003);  // Input Data
  const std::string input = WaitForWindow("^Input Data Menu -- General Geometry");
  ASSERT_FALSE(input.empty());
  Click(input, "IDD_MODIFY_INPUT_ANALYSIS", 1041);  // Slope Geometry
  const std::string layers = WaitForWindow("^Number of Soil Layers & Geometry$");
  ASSERT_FALSE(layers.empty());
  ShootWindow(layers, "layer_count");

  const std::string add = OpenFromLayerDialog(layers, 1371, "^Add Layers in Between$");
  ASSERT_FALSE(add.empty());
  TypeInto(add, "IDD_LAYERS_ADD", 1178, "2");
  TypeInto(add, "IDD_LAYERS_ADD", 1376, "2");
  ShootWindow(add, "layers_add");
  CancelAndWait(add, "IDD_LAYERS_ADD", "^Add Layers in Between$");

  const std::string remove = OpenFromLayerDialog(layers, 1372, "^Remove in Between Layers$");
  ASSERT_FALSE(remove.empty());
  Click(remove, "IDD_LAYERS_REMOVE", 1376);  // "Layer 2"
  ShootWindow(remove, "layers_remove");
  CancelAndWait(remove, "IDD_LAYERS_REMOVE", "^Remove in Between Layers$");

  const std::string colours = OpenFromLayerDialog(layers, 1040, "^Soil Colors$");
  ASSERT_FALSE(colours.empty());
  ShootWindow(colours, "soil_colours_general");
  CancelAndWait(colours, "IDD_MODIFY_SOIL_COLORS", "^Soil Colors$");

  const std::string factors = OpenFromLayerDialog(layers, 1107, "^Reduction factors to Soils");
  ASSERT_FALSE(factors.empty());
  ShootWindow(factors, "reduction_factors");
  // A factor below 0.01 is refused with its message.
  TypeInto(factors, "IDD_MODIFY_RF_RF_COMPLEX", 1110, "0.009");
  Click(factors, "IDD_MODIFY_RF_RF_COMPLEX", IDOK);
  const std::string refused = WaitForWindow("^Conflict");
  ASSERT_FALSE(refused.empty());
  Click(refused, "IDD_POLICING", IDOK);
  ASSERT_TRUE(WaitUntilGone("^Conflict"));
  CancelAndWait(factors, "IDD_MODIFY_RF_RF_COMPLEX", "^Reduction factors to Soils");

  const std::string frameDialog = OpenFromLayerDialog(layers, 1053, "^User Defined Coordinates$");
  ASSERT_FALSE(frameDialog.empty());
  ShootWindow(frameDialog, "pages_setting");
  CancelAndWait(frameDialog, "IDD_PAGES_SETTING", "^User Defined Coordinates$");

  Click(layers, "IDD_NUM_OF_SOIL_LAYERS", IDOK);
  ASSERT_TRUE(WaitUntilGone("^Number of Soil Layers"));
  Keys("Escape");  // leaves the Input Data Menu
  ASSERT_TRUE(WaitUntilGone("^Input Data Menu"));

  // The Settings menu of the frame: Set Graphic Scale and Setting of Soil Colors.
  for (auto [key, title, name] : {std::tuple{"g", "^User Defined Coordinates$", "IDD_PAGES_SETTING"},
                                  {"c", "^Soil Colors$", "IDD_MODIFY_SOIL_COLORS"}}) {
    ClickStatusBar(frame);
    Keys("alt+s");
    Keys(key);
    const std::string opened = WaitForWindow(title);
    ASSERT_FALSE(opened.empty()) << title;
    CancelAndWait(opened, name, title);
  }
}

}  // namespace
