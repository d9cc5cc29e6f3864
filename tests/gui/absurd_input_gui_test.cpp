// A user types a value no analysis can use into the real program with real pointer and key
// events: a surcharge of 1e308 kPa in the simplified geometry is refused at OK with a message
// naming the bound, the dialog stays open, and a sound value typed over it is what the project
// keeps. Screenshots go to build/screenshots/absurd_*.png.
#include <gtest/gtest.h>
#include <unistd.h>

#include "Archive.h"
#include "UserInput.h"
#include "app/OmvikApp.h"
#include "app/ProjectFile.h"

namespace {

using namespace user;

TEST(AbsurdInputWalk, SimplifiedSurchargeOf1e308IsRefusedAtOk) {
  const std::string scratch = ScratchFolder();
  const std::string project = scratch + "/absurd.QRDp";
  Program omvik(scratch);
  const InputDataRoad road = OpenInputDataOfNewProject(1015);  // SIMPLIFIED
  ASSERT_FALSE(road.input.empty());

  Click(road.input, "IDD_MODIFY_INPUT_ANALYSIS", 1041);  // Slope Geometry and Surcharge
  const std::string geometry = WaitForWindow("^Slope Geometry");
  ASSERT_FALSE(geometry.empty());
  TypeInto(geometry, "IDD_MODIFY_GEOMETRY_SIMPLE", 1051, "1e308");  // Q1
  Click(geometry, "IDD_MODIFY_GEOMETRY_SIMPLE", IDOK);
  const std::string refusal = WaitForWindow("^Omvik\\+$");
  Screenshot("absurd_01_surcharge_refused");
  ASSERT_FALSE(refusal.empty()) << "OK took a surcharge of 1e308 kPa";
  Keys("Return");
  ASSERT_TRUE(WaitUntilGone("^Omvik\\+$"));
  EXPECT_FALSE(FindWindow("^Slope Geometry").empty()) << "the refused dialog closed";

  TypeInto(geometry, "IDD_MODIFY_GEOMETRY_SIMPLE", 1051, "20");
  Click(geometry, "IDD_MODIFY_GEOMETRY_SIMPLE", IDOK);
  ASSERT_TRUE(WaitUntilGone("^Slope Geometry")) << "OK refused a surcharge of 20 kPa";
  Keys("Escape");
  ASSERT_TRUE(WaitUntilGone("^Input Data Menu"));

  FileMenu(road.frame, "a");
  ChooseFile("^Save As$", project);
  // The save follows the chooser's closing: wait for the file to be there.
  ASSERT_TRUE(WaitForFileWritten(project));
  CFile file;
  ASSERT_TRUE(file.Open(CString(project), CFile::modeRead));
  CArchive ar(&file, CArchive::load);
  ReadProjectFile(ar, theApp).TakeOver();
  EXPECT_DOUBLE_EQ(theApp.m_surchargeLoad[0], 20.0);
}

}  // namespace
