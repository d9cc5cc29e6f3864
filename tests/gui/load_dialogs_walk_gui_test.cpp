// A user enters a tension crack, seismic coefficients and a surcharge through the real program
// with real pointer and key events: File > New, the simplified geometry's crack and seismic
// dialogs from the Input Data Menu, then the general geometry's surcharge dialog with its strip
// loads and its crack dialog, where values typed left of the toe move to it with a message;
// Save As keeps what was typed. Screenshots go to
// build/screenshots/loads_*.png.
#include <gtest/gtest.h>

#include "Archive.h"
#include "UserInput.h"
#include "app/OmvikApp.h"
#include "app/ProjectFile.h"

namespace {

using namespace user;

TEST(LoadDialogsWalk, CrackSeismicAndSurchargeFromTheInputDataMenu) {
  const std::string scratch = ScratchFolder();
  const std::string project = scratch + "/loads.QRDp";
  Program omvik(scratch);
  const auto [frame, menu] = StartNewProject();
  ASSERT_FALSE(menu.empty());

  Click(menu, "IDD_START", 1015);  // SIMPLIFIED
  Click(menu, "IDD_START", 1003);  // Input Data
  std::string input = WaitForWindow("^Input Data Menu");
  ASSERT_FALSE(input.empty());

  Click(input, "IDD_MODIFY_INPUT_ANALYSIS", 1086);  // Tension Crack
  const std::string crack = WaitForWindow("^Tension Crack -- Simplified Geometry");
  ASSERT_FALSE(crack.empty());
  Click(crack, "IDD_MODIFY_CRACK_SIMPLE", 1217);  // Yes
  TypeInto(crack, "IDD_MODIFY_CRACK_SIMPLE", 1212, "1.5");
  TypeInto(crack, "IDD_MODIFY_CRACK_SIMPLE", 1001, "8");
  Keys("Return");  // Enter in X_tc goes back to D_tc
  Screenshot("loads_01_crack_simple");
  Click(crack, "IDD_MODIFY_CRACK_SIMPLE", IDOK);
  ASSERT_TRUE(WaitUntilGone("^Tension Crack")) << "OK refused the crack";

  Click(input, "IDD_MODIFY_INPUT_ANALYSIS", 1124);  // Seismic Parameters
  const std::string seismic = WaitForWindow("^Seismic Parameters");
  ASSERT_FALSE(seismic.empty());
  Click(seismic, "IDD_MODIFY_SEISMICITY", 1127);  // Yes
  TypeInto(seismic, "IDD_MODIFY_SEISMICITY", 1126, "0.2");
  Keys("Tab");
  // Both kv factors stay editable and are kept; the runs use the one of the chosen direction.
  Click(seismic, "IDD_MODIFY_SEISMICITY", 1113);  // + (down)
  TypeInto(seismic, "IDD_MODIFY_SEISMICITY", 1115, "0.3");
  TypeInto(seismic, "IDD_MODIFY_SEISMICITY", 1116, "0.4");
  Keys("Tab");
  Screenshot("loads_02_seismic");
  Click(seismic, "IDD_MODIFY_SEISMICITY", IDOK);
  ASSERT_TRUE(WaitUntilGone("^Seismic Parameters")) << "OK refused the seismic values";
  Keys("Escape");  // leave the Input Data Menu
  ASSERT_TRUE(WaitUntilGone("^Input Data Menu"));

  Click(menu, "IDD_START", 1016);  // GENERAL
  Click(menu, "IDD_START", 1003);
  // The simplified input does not carry over: a note says so first.
  const std::string note = WaitForWindow("^Conflict");
  ASSERT_FALSE(note.empty());
  Click(note, "IDD_POLICING", IDOK);
  ASSERT_TRUE(WaitUntilGone("^Conflict"));
  if (FindWindow("^Input Data Menu").empty()) Click(menu, "IDD_START", 1003);
  input = WaitForWindow("^Input Data Menu -- General");
  if (input.empty()) Screenshot("loads_failed_general_input");
  ASSERT_FALSE(input.empty());
  Click(input, "IDD_MODIFY_INPUT_ANALYSIS", 1099);  // Surcharge
  const std::string surcharge = WaitForWindow("^Surcharge$");
  ASSERT_FALSE(surcharge.empty());
  // The simplified project's zones lie left of the toe: the dialog moves them as it opens and
  // says so once, before anything is typed.
  const std::string moved = WaitForWindow("^Omvik\\+$");
  Screenshot("loads_03_stale_zones_moved");
  EXPECT_FALSE(moved.empty()) << "the zones kept from the simplified geometry were moved without a word";
  Keys("Return");
  EXPECT_TRUE(WaitUntilGone("^Omvik\\+$"));
  TypeInto(surcharge, "IDD_MODIFY_SURCHARGE_COMPLEX", 1051, "15");
  // A value typed in front of the toe moves to the toe when the field is left, and a message
  // says so: X1s, then X2e and X3s as a user who switched geometries types them.
  const auto typeLeftOfToe = [&](int id, const char* text, const char* shot) {
    TypeInto(surcharge, "IDD_MODIFY_SURCHARGE_COMPLEX", id, text);
    Keys("Tab");
    const std::string told = WaitForWindow("^Omvik\\+$");
    Screenshot(shot);
    EXPECT_FALSE(told.empty()) << "the value typed into " << id << " was moved without a word";
    Keys("Return");
    EXPECT_TRUE(WaitUntilGone("^Omvik\\+$"));
  };
  typeLeftOfToe(1101, "0", "loads_03a_start_moved_to_toe");
  TypeInto(surcharge, "IDD_MODIFY_SURCHARGE_COMPLEX", 1102, "1000");
  typeLeftOfToe(1104, "1", "loads_03b_end_moved_to_toe");
  typeLeftOfToe(1105, "2", "loads_03c_start_moved_to_toe");
  Click(surcharge, "IDD_MODIFY_SURCHARGE_COMPLEX", 1254);  // strip loads invoked
  Click(surcharge, "IDD_MODIFY_SURCHARGE_COMPLEX", 1253);  // View / Modify
  const std::string strips = WaitForWindow("^Strip Loads -- General Geometry");
  ASSERT_FALSE(strips.empty());
  Screenshot("loads_03_strips_from_surcharge");
  Keys("Escape");
  ASSERT_TRUE(WaitUntilGone("^Strip Loads"));
  Screenshot("loads_04_surcharge");
  Click(surcharge, "IDD_MODIFY_SURCHARGE_COMPLEX", IDOK);
  ASSERT_TRUE(WaitUntilGone("^Surcharge$")) << "OK refused the surcharge";

  Click(input, "IDD_MODIFY_INPUT_ANALYSIS", 1086);
  const std::string general = WaitForWindow("^Tension Crack -- General Geometry");
  ASSERT_FALSE(general.empty());
  Screenshot("loads_05_crack_general");
  Keys("Escape");  // Cancel: nothing changes
  ASSERT_TRUE(WaitUntilGone("^Tension Crack"));
  Keys("Escape");
  ASSERT_TRUE(WaitUntilGone("^Input Data Menu"));

  FileMenu(frame, "a");
  ChooseFile("^Save As$", project);
  // The save follows the chooser's closing: wait for the file to be there.
  ASSERT_TRUE(WaitForFileWritten(project));
  CFile file;
  ASSERT_TRUE(file.Open(CString(project), CFile::modeRead));
  CArchive ar(&file, CArchive::load);
  ReadProjectFile(ar, theApp).TakeOver();
  EXPECT_EQ(theApp.m_hasTensionCrack, 1);
  EXPECT_DOUBLE_EQ(theApp.m_crackDepth, 1.5);
  EXPECT_DOUBLE_EQ(theApp.m_crackMinDistance, 8.0);
  EXPECT_EQ(theApp.m_seismicChoice, SEISMIC_YES);
  EXPECT_DOUBLE_EQ(theApp.m_groundAcceleration, 0.2);
  EXPECT_EQ(theApp.m_kvDirection, KV_DOWN);
  EXPECT_DOUBLE_EQ(theApp.m_kvFactorDown, 0.3);
  EXPECT_DOUBLE_EQ(theApp.m_kvFactorUp, 0.4);
  EXPECT_DOUBLE_EQ(theApp.m_surchargeLoad[0], 15.0);
  EXPECT_DOUBLE_EQ(theApp.m_surchargeStartX[0], theApp.m_gridX[theApp.m_toeGridIndex]);
  EXPECT_DOUBLE_EQ(theApp.m_surchargeEndX[0], 1000.0);
  EXPECT_DOUBLE_EQ(theApp.m_surchargeEndX[1], theApp.m_gridX[theApp.m_toeGridIndex]);
  EXPECT_DOUBLE_EQ(theApp.m_surchargeStartX[2], theApp.m_gridX[theApp.m_toeGridIndex]);
  EXPECT_EQ(theApp.m_useStripLoads, 1);
}

}  // namespace
