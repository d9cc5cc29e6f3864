// The water dialogs reached as a user reaches them, with real pointer and key events only: the
// simplified geometry's water dialog from the Input Data Menu of a new project, and the general
// geometry's water choice, phreatic surface and piezometric lines from a project given on the
// command line. Screenshots: build/screenshots/water_*.png.
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

#include "Archive.h"
#include "Pixels.h"
#include "ProjectFiles.h"
#include "UserInput.h"
#include "app/CommonGrid.h"
#include "app/OmvikApp.h"
#include "app/ProjectFile.h"

namespace {

using namespace user;

constexpr int kInputData = 1003, kSimplified = 1015, kWater = 1085;

// Pixels of a point given as fractions of a dialog's client area.
std::pair<int, int> InClient(const char* templateName, double fx, double fy) {
  const DialogTemplate& t = Template(templateName);
  return {static_cast<int>(DluToPixelX(t.cx) * fx), static_cast<int>(DluToPixelY(t.cy) * fy)};
}

// A general slope of two layers (ground from (0,2) to the toe (10,2), up to the crest (20,12),
// level to 40; a second boundary level at -2), its grid built, two piezometric lines below the
// ground and a phreatic surface not in use; written as a project file.
void WriteGeneralProject(const std::string& path) {
  COmvikApp& a = theApp;
  a.ResetProjectData();
  a.m_geometryMode = a.m_dataGeometryMode = GEOMETRY_GENERAL;
  a.m_numSoilLayers = a.m_numProfileLayers = 2;
  a.m_numSoilLayersText = "TWO";
  const double gx[4] = {0, 10, 20, 40}, gy[4] = {2, 2, 12, 12};
  a.m_layerPointCount[0] = 4;
  for (int i = 0; i < 4; ++i) a.m_layerBoundaryX[0][i] = gx[i], a.m_layerBoundaryY[0][i] = gy[i];
  a.m_layerPointCount[1] = 2;
  a.m_layerBoundaryX[1][0] = 0, a.m_layerBoundaryY[1][0] = -2;
  a.m_layerBoundaryX[1][1] = 40, a.m_layerBoundaryY[1][1] = -2;
  for (int j = 0; j < 2; ++j)
    for (int i = a.m_layerPointCount[j]; i < 105; ++i)
      a.m_layerBoundaryX[j][i] = a.m_layerBoundaryX[j][a.m_layerPointCount[j] - 1] + i,
      a.m_layerBoundaryY[j][i] = a.m_layerBoundaryY[j][a.m_layerPointCount[j] - 1];
  a.m_toePointIndex = 1;
  a.m_frameUpperY = 20.0;
  a.m_frameLowerY = -10.0;
  a.m_frameLeftX = -5.0;
  a.m_layerGeometryDefined = 1;
  a.m_phreaticDefined = 0;
  a.m_waterOption = WATER_NONE;
  BuildCommonGrid(a, CommonGridRule{2, false, true});
  a.m_numPiezoLines = 2;
  for (int i = 0; i < 100; ++i) {
    a.m_piezoLineY[0][i] = 1.0;
    a.m_piezoLineY[1][i] = -1.0;
  }
  a.m_piezoLineHead[0] = 1.0;
  a.m_piezoLineHead[1] = 3.0;
  a.m_phreaticPointCount = 2;
  a.m_phreaticX[0] = 0.0, a.m_phreaticY[0] = 0.5;
  for (int i = 1; i < 10; ++i) a.m_phreaticX[i] = 40.0, a.m_phreaticY[i] = 6.0;
  for (int j = 0; j < 2; ++j) {
    a.m_soilUnitWeight[j] = 19.0;
    a.m_soilFrictionAngle[j] = 30.0;
    a.m_soilCohesion[j] = 5.0;
  }
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    WriteProjectFile(ar, a);
    ar.Close();
  }
  const auto bytes = file.Data();
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<std::streamsize>(bytes.size()));
}

TEST(WaterUnderWx, SimplifiedWaterDialogFromTheInputDataMenu) {
  const std::string scratch = ScratchFolder();
  Program omvik(scratch);
  const std::string frame = AcceptFirstScreen();
  ASSERT_FALSE(frame.empty());
  Keys("Escape");
  Keys("alt+f");
  Keys("n");
  const std::string menu = WaitForWindow("^Main Menu$");
  ASSERT_FALSE(menu.empty());
  Click(menu, "IDD_START", kSimplified);
  Click(menu, "IDD_START", kInputData);
  const std::string input = WaitForWindow("^Input Data Menu");
  ASSERT_FALSE(input.empty());

  Click(input, "IDD_MODIFY_INPUT_ANALYSIS", kWater);
  const std::string water = WaitForWindow("^Water Pressure -- Simplified Geometry$");
  ASSERT_FALSE(water.empty());
  // Water present (a new project has none), a point added by a click into the drawing, then the
  // unit weight typed over.
  Click(water, "IDD_MODIFY_WATER_SIMPLE", 1060);
  Click(water, "IDD_MODIFY_WATER_SIMPLE", 1203);
  const auto [x, y] = InClient("IDD_MODIFY_WATER_SIMPLE", 0.78, 0.3);
  ClickAt(water, x, y);
  TypeInto(water, "IDD_MODIFY_WATER_SIMPLE", 1250, "9.9");
  Click(water, "IDD_MODIFY_WATER_SIMPLE", 1086);  // gridlines
  MoveTo(water, x - 40, y + 30);                   // the read-out under the pointer
  Pause(500);
  Screenshot("water_simple");
  Click(water, "IDD_MODIFY_WATER_SIMPLE", IDOK);
  EXPECT_TRUE(WaitUntilGone("^Water Pressure -- Simplified Geometry$")) << "OK refused the water input";

  // The phreatic line, drawn 3 pixels wide in blue.
  EXPECT_GT(pixels::Count(pixels::Read(Shot("water_simple")), RGB(0, 0, 255)), 300) << "no phreatic line";

  // Opened again and left by Escape, it changes nothing.
  Click(input, "IDD_MODIFY_INPUT_ANALYSIS", kWater);
  const std::string again = WaitForWindow("^Water Pressure -- Simplified Geometry$");
  ASSERT_FALSE(again.empty());
  Keys("Escape");
  EXPECT_TRUE(WaitUntilGone("^Water Pressure -- Simplified Geometry$"));
  Keys("Escape");
  ASSERT_TRUE(WaitUntilGone("^Input Data Menu"));

  // The project saved holds what OK took: water, the new project's four points and the one added,
  // and the unit weight typed.
  const std::string project = scratch + "/water.QRDp";
  FileMenu(frame, "a");
  ChooseFile("^Save As$", project);
  ASSERT_TRUE(WaitForFileWritten(project));
  const COmvikApp& a = ReadProject(project);
  EXPECT_EQ(a.m_waterOption, WATER_PHREATIC);
  EXPECT_EQ(a.m_simplePhreaticPointCount, 5);
  EXPECT_DOUBLE_EQ(a.m_waterUnitWeight, 9.9);
}

TEST(WaterUnderWx, GeneralWaterChoicePhreaticSurfaceAndPiezometricLines) {
  const std::string scratch = ScratchFolder();
  const std::string project = scratch + "/general.QRDp";
  WriteGeneralProject(project);
  Program omvik(scratch, {project});
  Click(WaitForWindow("^Omvik\\+$"), "IDD_FIRST_SCREEN", 1116);
  const std::string frame = WaitForWindow("^general.QRDp - Omvik$");
  ASSERT_FALSE(frame.empty());
  Keys("Escape");
  const std::string menu = WaitForWindow("^Main Menu$");
  ASSERT_FALSE(menu.empty()) << "the project named on the command line did not open";
  // A splash window that came after the Escape takes the next click and only goes: this click
  // beside it, on the frame's status bar, is the one it takes.
  ClickStatusBar(frame);
  Click(menu, "IDD_START", kInputData);
  const std::string input = WaitForWindow("^Input Data Menu");
  if (input.empty()) Screenshot("water_failed_input_data");
  ASSERT_FALSE(input.empty());

  Click(input, "IDD_MODIFY_INPUT_ANALYSIS", kWater);
  const std::string choice = WaitForWindow("^Water Pressure - General Geometry$");
  ASSERT_FALSE(choice.empty());
  Click(choice, "IDD_MODIFY_WATER_COMPLEX_INTERM", 1137);
  TypeInto(choice, "IDD_MODIFY_WATER_COMPLEX_INTERM", 1140, "3");
  Screenshot("water_general_choice");

  // The phreatic surface: its option opens it at once; a third point by a click.
  Click(choice, "IDD_MODIFY_WATER_COMPLEX_INTERM", 1136);
  const std::string phreatic = WaitForWindow("^Water Pressure -- General Geometry$");
  ASSERT_FALSE(phreatic.empty());
  Click(phreatic, "IDD_MODIFY_WATER_QUICK", 1107);  // show predefined points
  Click(phreatic, "IDD_MODIFY_WATER_QUICK", 1203);
  const auto [x, y] = InClient("IDD_MODIFY_WATER_QUICK", 0.62, 0.45);
  ClickAt(phreatic, x, y);
  Pause(500);
  Screenshot("water_phreatic_general");
  Click(phreatic, "IDD_MODIFY_WATER_QUICK", IDOK);
  ASSERT_TRUE(WaitUntilGone("^Water Pressure -- General Geometry$")) << "OK refused the phreatic surface";

  // The piezometric lines, three of them.
  Click(choice, "IDD_MODIFY_WATER_COMPLEX_INTERM", 1137);
  TypeInto(choice, "IDD_MODIFY_WATER_COMPLEX_INTERM", 1140, "3");
  Click(choice, "IDD_MODIFY_WATER_COMPLEX_INTERM", 1141);
  const std::string lines = WaitForWindow("Water Pressure -- Piezometric Lines$");
  ASSERT_FALSE(lines.empty());
  Click(lines, "IDD_MODIFY_WATER_COMPLEX_PIEZO", 1004);  // DEFAULT: level lines below the toe
  Pause(500);
  Screenshot("water_piezometric");
  Click(lines, "IDD_MODIFY_WATER_COMPLEX_PIEZO", IDOK);
  ASSERT_TRUE(WaitUntilGone("Water Pressure -- Piezometric Lines$")) << "OK refused the lines";
  Click(choice, "IDD_MODIFY_WATER_COMPLEX_INTERM", IDOK);
  ASSERT_TRUE(WaitUntilGone("^Water Pressure - General Geometry$")) << "OK refused the water choice";
  Keys("Escape");
  ASSERT_TRUE(WaitUntilGone("^Input Data Menu"));

  // File > Save writes the project back where it came from.
  ASSERT_TRUE(SaveByFileMenu(frame, project));
  const COmvikApp& a = ReadProject(project);
  EXPECT_EQ(a.m_waterOption, WATER_PIEZOMETRIC);
  EXPECT_EQ(a.m_numPiezoLines, 3);
  EXPECT_EQ(a.m_phreaticPointCount, 3);
  EXPECT_EQ(a.m_piezoLineY[2][0], 2.0 - 3.0 - 2.0);  // DEFAULT's third line: 5 m below the toe
}

}  // namespace
