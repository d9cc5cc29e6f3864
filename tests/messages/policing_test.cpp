/*
 * Checks the text of numbered message boxes and how these boxes behave on screen. Tables pair a
 * setter with the exact label and text it must leave in m_number and m_message; three loops run
 * them without opening a box. The remaining tests mostly queue a headless script, call DoModal and
 * read the result code, the last dialog record or values captured by the script. Unit system,
 * language and label switch are globals in theApp, so a test sets them before it makes or shows a
 * box. The last tests cover a second box class, which spreads its text over three fields.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "messages/Policing.h"
#include "headless/Headless.h"

namespace {

// Every box reads the unit system, the text language and the label switch of the
// application; each test starts from SI, English text and a hidden label, and restores them.
class PolicingTest : public ::testing::Test {
 protected:
  // Clears the headless state first, then saves the three globals, and only then overwrites them.
  // Saving after the overwrite would make TearDown restore the test's values instead of the
  // earlier ones.
  void SetUp() override {
    headless::Reset();
    m_units = theApp.m_unitSystem;
    m_german = theApp.m_isGermanText;
    m_hide = theApp.m_hideDialogIdLabel;
    // The tables rely on this start: rows with "meter" or "m." in their text hold for SI only, and
    // the captions expected by default are the English ones.
    theApp.m_unitSystem = UNITS_SI;
    theApp.m_isGermanText = 0;
    // With 1 the control that shows the resource name is hidden;
    // ResourceNameStaysVisibleWhenNotHidden sets 0 to see the other branch.
    theApp.m_hideDialogIdLabel = 1;
  }
  // Runs after a failed assertion too, so a test may change the globals and return early without
  // affecting the tests that follow.
  void TearDown() override {
    theApp.m_unitSystem = m_units;
    theApp.m_isGermanText = m_german;
    theApp.m_hideDialogIdLabel = m_hide;
    // The return value counts the scripts still queued. A test that queues a script for a box and
    // never shows that box fails here, even if its own checks passed.
    EXPECT_EQ(headless::Reset(), 0u) << "a queued script was never used";
  }
  // Hold the values found in theApp at the start of a test; they are meaningful only between SetUp
  // and TearDown.
  int m_units = 0, m_german = 0, m_hide = 0;
};

// One row for a setter that takes no arguments. Since the text is constant, plain string literals
// are enough for the expected values.
struct FixedCase {
  // Used for the failure trace. The label alone would not identify a row: SetError1180TopDown in
  // this table and SetError1180ZeroLength among the value cases both give "Error No.1180".
  const char* setter;
  // A member pointer fits here because the setters in this table share one signature. It is called
  // on a fresh box as (box.*c.set)().
  void (CPolicing::*set)();
  const char* label;
  // Compared character for character, so leading line breaks, double spaces and the spelling are
  // part of what is expected. A change to a message has to be made in the table as well.
  const char* text;
};

// Messages without arguments and without unit fragments.
const FixedCase kFixedCases[] = {
    {"SetConfirmation100", &CPolicing::SetConfirmation100, "Confirmation No.100",
     "\nAll information boxes are turned ON."},
    {"SetConfirmation101", &CPolicing::SetConfirmation101, "Confirmation No.101",
     "\nAll information boxes are turned OFF."},
    {"SetConfirmation102", &CPolicing::SetConfirmation102, "Confirmation No.102",
     "\nYou have opened an old file of Omvik(3.0). Use the function of \"Save As\" and specify a desired location and file name."},
    {"SetConfirmation103", &CPolicing::SetConfirmation103, "Confirmation No.103",
     "\nYou have just converted a file from Omvik(3.0) to a file for Omvik+ \n(in the same directory). "},
    {"SetConfirmation110", &CPolicing::SetConfirmation110, "Confirmation No.110",
     "\n\"Geometry\" button must be checked first.\nPlease correct."},
    {"SetError1112", &CPolicing::SetError1112, "Error No.1112",
     "\nAngle of slope should not be less than 10° .\nPlease correct."},
    {"SetError1113", &CPolicing::SetError1113, "Error No.1113",
     "\nAngle of slope should not exceed 90° (i.e., vertical slope).\nPlease correct."},
    {"SetError1115", &CPolicing::SetError1115, "Error No.1115",
     "\nBackslope at crest should not be negative.\nPlease correct."},
    {"SetError1116", &CPolicing::SetError1116, "Error No.1116",
     "\nBackslope should not exceed 90°.\nPlease correct."},
    {"SetError1117", &CPolicing::SetError1117, "Error No.1117",
     "\nLoad should not be negative.  Compressive (positive) surcharge is downwards.\nPlease correct."},
    {"SetError1118", &CPolicing::SetError1118, "Error No.1118",
     "\nSloping toe angle should not exceed 90°, nor be more negative than -30°\nPlease correct."},
    {"SetError1121", &CPolicing::SetError1121, "Error No.1121",
     "\nWidth should be greater than zero.\nPlease correct."},
    {"SetError1122", &CPolicing::SetError1122, "Error No.1122",
     "\nValue of surcharge load should be positive (compressive).\nPlease correct."},
    {"SetError1123", &CPolicing::SetError1123, "Error No.1123",
     "\nUnit depth should be greater than zero.\nPlease correct."},
    {"SetError1124", &CPolicing::SetError1124, "Error No.1124",
     "\nDistance should be greater than zero.\nPlease correct."},
    {"SetError1125", &CPolicing::SetError1125, "Error No.1125",
     "\nUnit height should be greater than zero.\nPlease correct."},
    {"SetError1127", &CPolicing::SetError1127, "Error No.1127",
     "\nFactor of Safety should be greater than 1.0.\nPlease correct."},
    {"SetError1128", &CPolicing::SetError1128, "Error No.1128",
     "\nAdhesion should not be negative.\nPlease correct."},
    {"SetError1129", &CPolicing::SetError1129, "Error No.1129",
     "\nFriction angle should not exceed the limits of 0.0 and 90.0 degrees.\nPlease correct."},
    {"SetError1130", &CPolicing::SetError1130, "Error No.1130",
     "\nValues of ROR should be between 0.0 and 1.0.\nPlease correct."},
    {"SetError1131", &CPolicing::SetError1131, "Error No.1131",
     "\nX at the Start should be to the left of X at the End.\nPlease correct."},
    {"SetError1132", &CPolicing::SetError1132, "Error No.1132",
     "\nX at the Start should be to the left of X at the End.\nPlease correct."},
    {"SetError1133", &CPolicing::SetError1133, "Error No.1133",
     "\nX1 and X4 cannot define feasible circles.\nPlease modify X."},
    {"SetError1134", &CPolicing::SetError1134, "Error No.1134",
     "\nSince \"Other\" choise was selected in the lower part it seem that\nno check marks were applied (under \"Considered\").\nAt least one should be checked."},
    {"SetError1135", &CPolicing::SetError1135, "Error No.1135",
     "\nValue of Fs-phi should be larger than 1.0.\nPlease correct."},
    {"SetError1136", &CPolicing::SetError1136, "Error No.1136",
     "\nValue of Fs-cohesion should be larger than 1.0.\nPlease correct."},
    {"SetError1137", &CPolicing::SetError1137, "Error No.1137",
     "The values of reduction factors RF_coh. and RF_tan(phi), input in Geometry, are set to 1.0 in this routine.  This option is being replaced by the specified target values Fs-c and Fs-phi in the top-down procedure only."},
    {"SetError1139", &CPolicing::SetError1139, "Error No.1139",
     "\nNumber of START points (between X1 and X2), Ns, is limited between 1 and 50.\nPlease correct."},
    {"SetError1141", &CPolicing::SetError1141, "Error No.1141",
     "\nThe values in the table are incomplete   or \ntwo values of \"X\" are at the same location.\nPlease correct."},
    {"SetError1143", &CPolicing::SetError1143, "Error No.1143",
     "\nThe values in the table are incomplete.\nPlease correct."},
    {"SetError1145", &CPolicing::SetError1145, "Error No.1145",
     "\nNumber of segments each reinforcement layer is divided into \nshould be between 10 - 200.\nPlease correct."},
    {"SetError1147", &CPolicing::SetError1147, "Error No.1147",
     "\nThere is some inconsistency with the point number assigned to facing elements.  Please visit the facing elements window including the exception points.\nPlease correct."},
    {"SetError1148", &CPolicing::SetError1148, "Error No.1148",
     "\nPoint number assigned is not legitimate. Larger number required.\nPlease correct."},
    {"SetError1149", &CPolicing::SetError1149, "Error No.1149",
     "\nPoint number assigned is not legitimate. Smaller number required.\nPlease correct."},
    {"SetError1150", &CPolicing::SetError1150, "Error No.1150",
     "\nPhi should not be negative.\nPlease correct."},
    {"SetError1151", &CPolicing::SetError1151, "Error No.1151",
     "\nInternal angle of friction should not exceed 60°.\nPlease correct."},
    {"SetError1152", &CPolicing::SetError1152, "Error No.1152",
     "\nCohesion should not be negative.\nPlease correct."},
    {"SetError1155", &CPolicing::SetError1155, "Error No.1155",
     "\nReduction Factor for cohesion is limited between 0.1 and 50.0\nPlease correct."},
    {"SetError1156", &CPolicing::SetError1156, "Error No.1156",
     "\nReduction Factor for tan(phi) is limited between 0.1 and 50.0\nPlease correct."},
    {"SetError1157", &CPolicing::SetError1157, "Error No.1157",
     "When both Phi and C of soil equal zero, water is defined....\nOmvik+ is not intended to analyze the stability of slopes comprised of water\nPlease check new values."},
    {"SetError1158", &CPolicing::SetError1158, "Error No.1158",
     "\nThe starting point of facing elements cannot be smaller than Toe point.\nFacing should be to the right of Toe.\nPlease correct."},
    {"SetError1160", &CPolicing::SetError1160, "Error No.1160",
     "Top-Down method is limted to Geosynthetic reinforcement\n\nPlease correct."},
    {"SetError1161", &CPolicing::SetError1161, "Error No.1161",
     "\nThe multiplier of Ao is limited between 0.0 and 2.0.\nPlease correct."},
    {"SetError1162", &CPolicing::SetError1162, "Error No.1162",
     "\n\"Kh\" should not be negative.\nPlease correct."},
    {"SetError1163", &CPolicing::SetError1163, "Error No.1163",
     "\n\"Kv\" should not be negative.\nPlease correct."},
    {"SetError1164", &CPolicing::SetError1164, "Error No.1164",
     "\n\"Kv\" should be smaller than 1.0.\nPlease correct."},
    {"SetError1165", &CPolicing::SetError1165, "Error No.1165",
     "\nAASHTO/FHWA-Bishop stability analysis is not applicable with facing elements.\nIf you specified this option in Global Stability, it is being changed to Comprehensive Bishop.\nPlease be aware."},
    {"SetError1166", &CPolicing::SetError1166, "Error No.1166",
     "AASHTO/FHWA-Bishop stability analysis is not applicable with facing elements\nIf you specified this option in Global Stability, it's being changed to Comprehensive Bishop.\nNOTE: AASHTO/FHWA stability is not applicable in Top-Down method.\n\nPlease be aware."},
    {"SetError1171", &CPolicing::SetError1171, "Error No.1171",
     "\nEach reinforcement type must have a designated name.\nNon-existing types were assigned to layers of reinforcement.\nClick on \"Modify Configuration\" button to correct."},
    {"SetError1172", &CPolicing::SetError1172, "Error No.1172",
     "\nSome of the reinforcement layers possess zero strength.  Omvik+ will consider sliding along these layers.  In effect, potential 'seams' of weakness are represented."},
    {"SetError1176", &CPolicing::SetError1176, "Error No.1176",
     "Pullout strength cannot be negative.  Pullout should be zero or greater.\n\nPlease correct."},
    {"SetError1177", &CPolicing::SetError1177, "Error No.1177",
     "The file '*_METALLIC.TXT' cannot be found or read.  You may locate or create it now: after RETURN, click on either button \"Locate File\" or \"Create File\"."},
    {"SetError1178", &CPolicing::SetError1178, "Error No.1178",
     "The file '*_GEOSYNTHETIC.TXT' cannot be found or read.  You may locate or create it now: after RETURN, click on either button \"Locate File\" or \"Create File\"."},
    {"SetError1179", &CPolicing::SetError1179, "Error No.1179",
     "Cannot run Top-Down method with \"No reinforcement\", click on \"Input Data\" and then \"Reinforcement\" and then \"Single type of reinforcement\" or \"Multiple type of Reinforcement\"."},
    {"SetError1180TopDown", &CPolicing::SetError1180TopDown, "Error No.1180",
     "Cannot run Top-Down method with reinforcement under Toe.\n\nPlease correct."},
    {"SetError1186", &CPolicing::SetError1186, "Error No.1186",
     "\nThere are NO assigned reinforcements.\nYou need to specify at least one type of reinforcemnt."},
    {"SetError1187", &CPolicing::SetError1187, "Error No.1187",
     "\nEither select Type of Reinforcement Selection\nor \"No Reinforcement Used.\""},
    {"SetError1188", &CPolicing::SetError1188, "Error No.1188",
     "\nNumber of reinforcement layers should be at least 1 or maximum 100.\nPlease correct."},
    {"SetError1189", &CPolicing::SetError1189, "Error No.1189",
     "\nNumber of reinforcement layers below toe be at least 1 or maximum 10.\nPlease correct."},
    {"SetError1190", &CPolicing::SetError1190, "Error No.1190",
     "\nReinforcement type was not selected.\nPlease click on \"Input Data\" then click on \"Reinforcement.\""},
    {"SetError1197", &CPolicing::SetError1197, "Error No.1197",
     "\nCrack should not develop before the toe (away from the slope).\n\nPlease correct."},
    {"SetError1198", &CPolicing::SetError1198, "Error No.1198",
     "\nThis routine can run in General geometry only\n\nPlease correct."},
    {"SetError1199", &CPolicing::SetError1199, "Error No.1199",
     "\nThe ratio of: Height of water in crack relative to Depth of crack\n(D_wt / D_tc) should be between 0 and 1.0\n\nPlease correct."},
    {"SetError1203", &CPolicing::SetError1203, "Error No.1203",
     "\nOmega is limited to values between -90 and +90 degrees.\n\nPlease correct."},
    {"SetError1204", &CPolicing::SetError1204, "Error No.1204",
     "Tensile modulus of Geosynthetics cannot be ZERO.\n\nPlease correct."},
    {"SetError1211", &CPolicing::SetError1211, "Error No.1211",
     "\nStarting point X1 are outside the slope.\n\n(Hint: Click on Default)"},
    {"SetError1212", &CPolicing::SetError1212, "Error No.1212",
     "\nEnding point X2 is away from the reinforcement.\n\n(Hint: Click on Default)"},
    {"SetError1213", &CPolicing::SetError1213, "Error No.1213",
     "\nThe starting point X1 for the foundation is away from slope.\n\n(Hint: Click on Default)"},
    {"SetError1214", &CPolicing::SetError1214, "Error No.1214",
     "\nThe ending point X2 for the foundation is away from\n the reinforced soil zone.\n(Hint: Click on Default)"},
    {"SetError1215", &CPolicing::SetError1215, "Error No.1215",
     "\nX1 should be smaller than X2.\n\nPlease correct."},
    {"SetError1217", &CPolicing::SetError1217, "Error No.1217",
     "Zeta1 should be larger than Zeta2, and both are limited between 90 and 10 degrees, respectively.\n\nPlease correct."},
    {"SetError1218", &CPolicing::SetError1218, "Error No.1218",
     "\nZeta1 and Zeta2 are limited to: 10 <= Zeta < 90 degrees,\nand delta(Zeta) should be greater than zero.\n\nPlease correct."},
    {"SetError1221", &CPolicing::SetError1221, "Error No.1221",
     "\nFor numerical reasons angle between two consecutive points \nshould be smaller than 89.9°.\n\nPlease correct."},
    {"SetError1308", &CPolicing::SetError1308, "Error No.1308",
     "\nEach time you enter this dialog you may add a maximum of 5 layers.\nA minimum of 1 added layer is required.\n\nPlease correct."},
    {"SetError2000", &CPolicing::SetError2000, "Error No.2000",
     "\nLength of re-embedment should not be negative.\nPlease correct."},
    {"SetError2002", &CPolicing::SetError2002, "Error No.2002",
     "\n\nClick on numeral (left edge of table) to chose the substituting data."},
    {"SetError2201", &CPolicing::SetError2201, "Error No.2201",
     "\nPlease fill in the type number to which Ac should be transfered.\nIf you do not wish to transfer Ac, just click on \"RETURN\"."},
    {"SetError2202", &CPolicing::SetError2202, "Error No.2202",
     "\nType number, to which Ac should be transfered, cannot be greater than 5.\nPlease use numbers 1 or 2 or 3 or 4 or 5."},
    {"SetError2210", &CPolicing::SetError2210, "Error No.2210",
     "\nThe starting point X1 (at toe elevation) is away from the TOE.\n(Hint: Click on Default)"},
    {"SetError2211", &CPolicing::SetError2211, "Error No.2211",
     "\n2-part wedge analysis cannot be invoked without reinforcement.\nUse the 3-part wedge option instead."},
    {"SetError2214", &CPolicing::SetError2214, "Error No.2214",
     "\nThe starting point X1 for the foundation is away from the slope.\n(Hint: Click on Default)"},
    {"SetError2215", &CPolicing::SetError2215, "Error No.2215",
     "\nThe ending point X2 for the foundation is away from\n the reinforced soil zone.\n(Hint: Click on Default)\nPlease correct."},
    {"SetError22172", &CPolicing::SetError22172, "Error No.22172",
     "\nN is limited to 0 through 50.\n\nPlease correct."},
    {"SetError2221", &CPolicing::SetError2221, "Error No.2221",
     "\nNumber of horizontal points is limited to 5.\n\nPlease correct."},
    {"SetError2222", &CPolicing::SetError2222, "Error No.2222",
     "\nNumber of points should be at least 1.\n\nPlease correct."},
    {"SetError2223", &CPolicing::SetError2223, "Error No.2223",
     "\nThe RIGHT search domain should not overlap the LEFT search domain nor should it be on its left.\nPlease correct."},
    {"SetWarning2224", &CPolicing::SetWarning2224, "Warning No.2224",
     "Some specified grid points MAY define inadmissible slip surfaces.  The search domain is stored: open it again and click on \"Display all specified wedges\" to see the potentially inadmissible points.\nOmvik+ skips inadmissible surfaces when conducting computations."},
    {"SetError2225", &CPolicing::SetError2225, "Error No.2225",
     "\nAngle Zeta (Left) should be smaller than 90 degrees or\ngreater than -45 degrees.\nPlease correct."},
    {"SetError2226", &CPolicing::SetError2226, "Error No.2226",
     "\nAngle Zeta (Right) should be smaller than 90 degrees or\ngreater than 1 degree.\nPlease correct."},
    {"SetError2227", &CPolicing::SetError2227, "Error No.2227",
     "\nNumber of vertical points is limited to 4.\n\nPlease correct."},
    {"SetError2228", &CPolicing::SetError2228, "Error No.2228",
     "\nNumber of horizontal points is limited to 20.\n\nPlease correct."},
    {"SetError2229", &CPolicing::SetError2229, "Error No.2229",
     "\nMiddle part of the 3-Part wedge is outside the slope.\nCannot run such a case....\nPlease correct."},
    {"SetError2236", &CPolicing::SetError2236, "Error No.2236",
     "\nLeft angle Zeta -- is NOT admissible.\n\nPlease correct."},
    {"SetError2237", &CPolicing::SetError2237, "Error No.2237",
     "\nRight angle Zeta -- should be greater than 1 degree.\n\nPlease correct."},
    {"SetError2238", &CPolicing::SetError2238, "Error No.2238",
     "\nAngle Zeta -- should be smaller than 90 degrees.\n\nPlease correct."},
    {"SetError2500", &CPolicing::SetError2500, "Error No.2500",
     "\nMinimum allowable Theta should be smaller than Maximum allowable Theta.\n\nPlease correct."},
    {"SetError2501", &CPolicing::SetError2501, "Error No.2501",
     "\nMinimum allowable Theta should not be smaller -89 degrees.\n\nPlease correct."},
    {"SetError2502", &CPolicing::SetError2502, "Error No.2502",
     "\nMaximum allowable Theta should not exceed 80 degrees.\n(which is almost perpendicular down)\n\nPlease correct."},
    {"SetError2606", &CPolicing::SetError2606, "Error No.2606",
     "\nIn reinforcement below the toe you specified reinforcement types that do not exist.\nPlease correct."},
    {"SetError2621", &CPolicing::SetError2621, "Error No.2621",
     "\nNo check marks were applied (under \"Considered\").\nAt least one should be checked."},
    {"SetError2622", &CPolicing::SetError2622, "Error No.2622",
     "\nTotal number of exit points is limited to 50.\nPlease correct."},
    {"SetError2627", &CPolicing::SetError2627, "Error No.2627",
     "\nRerun reinforcement Layer #1. Layer #1 was placed at the foundation interface and therefore, the reinforced soil and foundation soil do not have a common interface."},
    {"SetError2686", &CPolicing::SetError2686, "Error No.2686",
     "Reinforcement (or No Reinforcement) must be specified.\nPlease click on \"Reinforcement\" and then click on one of the reinforcement options.\nPlease correct."},
    {"SetError3002", &CPolicing::SetError3002, "Error No.3002",
     "\nReinforcement length should be greater than zero.\nPlease correct."},
    {"SetWarning3300", &CPolicing::SetWarning3300, "Warning No.3300",
     "In drawing the safety map, Omvik+ considers up to 120,000 slip surfaces.  Your specified search exceeds this limit.  Hence, only the first analyzed 120,000 surfaces are used to construct the safety map."},
    {"SetError9988", &CPolicing::SetError9988, "Error No.9988",
     "\nThis METALIC data cannot be used with Omvik+."},
};

// Covers only what the setters store. Where the two strings end up on screen is checked by the
// tests further down that call DoModal.
TEST_F(PolicingTest, EachFixedMessageHasItsLabelAndText) {
  for (const auto& c : kFixedCases) {
    SCOPED_TRACE(c.setter);
    // A new box for each row, so a setter that left one of its strings untouched would show up as
    // an empty string and not as the text of the previous row.
    CPolicing box;
    (box.*c.set)();
    // The label carries its own kind of message: "Confirmation No.", "Error No." or "Warning No.".
    // It follows the setter, so the SetWarning2224 row expects "Warning No.2224".
    EXPECT_EQ(box.m_number, CString(c.label));
    EXPECT_EQ(box.m_message, CString(c.text));
  }
}

// One row for a setter without arguments whose text depends on the unit system. Both texts belong
// to the same label, so the label is checked under each system.
struct UnitCase {
  const char* setter;
  void (CPolicing::*set)();
  const char* label;
  // The text expected under UNITS_SI; the next field holds the one under UNITS_ENGLISH. The
  // sentences around the figures are the same in both, only the limit and its unit change.
  const char* si;
  const char* english;
};

const UnitCase kUnitCases[] = {
    {"SetError1110", &CPolicing::SetError1110, "Error No.1110",
     "\nHeight of slope should not be less than  1.0 meter.\nPlease correct.",
     "\nHeight of slope should not be less than  3.0 feet.\nPlease correct."},
    {"SetError1111", &CPolicing::SetError1111, "Error No.1111",
     "\nHeight of slope should not exceed  50.0 meter.\nAlternatively, use General Geometry where height is not restricted.",
     "\nHeight of slope should not exceed  150.0 feet.\nAlternatively, use General Geometry where height is not restricted."},
    {"SetError1142", &CPolicing::SetError1142, "Error No.1142",
     "\nUnit weight of water is restricted to values between  5 and 15 kN/m ³.\nPlease correct.",
     "\nUnit weight of water is restricted to values between  32 and 95 lb/ft ³.\nPlease correct."},
    {"SetError1153", &CPolicing::SetError1153, "Error No.1153",
     "\nUnit weight should be greater than 0.1 kN/m ³\nPlease correct.",
     "\nUnit weight should be greater than 0.63 lb/ft ³\nPlease correct."},
};

// The unit system is read when the box is made: switching it between two messages changes the
// fragment of the next one without anything else happening.
TEST_F(PolicingTest, UnitFragmentsFollowTheUnitSystemOfEachNewBox) {
  // Within a row the order is SI and then English, and the next row goes back to SI. The switch is
  // thus exercised in both directions over the loop.
  for (const auto& c : kUnitCases) {
    SCOPED_TRACE(c.setter);
    theApp.m_unitSystem = UNITS_SI;
    // Made after the unit system is set, and it has to stay that way: a box constructed before the
    // assignment could carry the fragments of the previous system.
    CPolicing si;
    (si.*c.set)();
    EXPECT_EQ(si.m_number, CString(c.label));
    EXPECT_EQ(si.m_message, CString(c.si));

    // The box called si still exists at this point. Its strings have been checked already, so the
    // switch can only matter for the box made next.
    theApp.m_unitSystem = UNITS_ENGLISH;
    CPolicing english;
    (english.*c.set)();
    EXPECT_EQ(english.m_number, CString(c.label));
    EXPECT_EQ(english.m_message, CString(c.english));
  }
}

// One row for a setter with arguments. The same setter may take several rows, one for each branch
// of its text, for example SetError1114 with 1 for length A and with 2 for length B.
struct ValueCase {
  const char* setter;
  // Unit system to set before the box is made. It makes a difference only for messages with a
  // length or height in them; the other rows simply use SI.
  int units;
  // A function object is used here and not a member pointer, because the setters differ in the
  // number and types of their arguments. The lambda binds the arguments and leaves the box as the
  // only parameter.
  std::function<void(CPolicing&)> set;
  const char* label;
  // Owns its characters, unlike the label, because some rows join two parts at run time. A plain
  // pointer into such a joined string would dangle as soon as ValueCases returned.
  std::string text;
};

// Common start of the SetError1154 texts. It ends with a line break, so the sentence that names
// the soil begins a new line. For code 4 no such sentence follows and this constant is the whole
// expected text.
const char* const kSoilWater =
    "When both Phi and C of soil equal zero, water is defined....\n"
    "Omvik+ is not intended to analyze the stability of slopes comprised of water\n";
// Common start of the SetError1303 texts. What follows it names the property and the layer, or is
// a single point when the code selects no property.
const char* const kSoilRanges =
    "Soil propeerties are out of range:\n\nUnit weight of soil shoul be larger than 0.1.\n\n"
    "Angle of friction should not be negative nor exceed 70 degrees.\n\n"
    "Cohesion should not be negative.\n";

// Watch how a row counts layers, because the setters differ. SetError2206, 2216, 22170 and 22171
// take an index from zero, so 0 is shown as layer #1 and 4 as layer #5, and 100 selects the
// wording for an interface. SetError2212Start, SetError2608 and SetError2605 print the number they
// are given. SetError1307 takes 2 and speaks of Layer #3 above Layer #2, whereas SetError1305
// takes 3 for the same pair.
std::vector<ValueCase> ValueCases() {
  // Short names keep the rows readable. Two kinds of length occur: SetError1168 prints 21.33 as
  // 21.33 ft, so its caller passes display units, while SetError1196 takes metres and prints 4.2
  // as 13.78 ft (4.2 / 0.3048 = 13.7795). Passing the wrong kind would give a wrong figure under
  // English units only, so the rows with EN are the ones that tell them apart.
  const int SI = UNITS_SI, EN = UNITS_ENGLISH;
  // Copied into std::string so that the rows can append to them with +; two character pointers or
  // literals cannot be added.
  const std::string water = kSoilWater, ranges = kSoilRanges;
  // Some arguments pack two values. In SetError1303 the hundreds choose the property and the rest
  // is the layer: 103 is unit weight of layer 3, 205 friction angle of layer 5, 312 cohesion of
  // layer 12. In SetError2220 the thousands choose the point and the rest counts from zero: 1004
  // is X1 of layer 5, 2004 is X2 of layer 5. In SetError1181 the second argument decides whether
  // the layer is named: (7, 1) adds "See layer number 7", (7, 0) leaves it out.
  return {
      {"SetError1114", SI, [](CPolicing& b) { b.SetError1114(1); }, "Error No.1114",
       "\nHorizontal length, A, should not be negative.\nPlease correct."},
      {"SetError1114", SI, [](CPolicing& b) { b.SetError1114(2); }, "Error No.1114",
       "\nHorizontal length, B, should not be negative.\nPlease correct."},
      // The fragment brings its own spaces: two on each side of "#2".
      {"SetError1126", SI, [](CPolicing& b) { b.SetError1126(2); }, "Error No.1126",
       "The input values of strip footing  #2  do not correspond to the given slope geometry.  "
       "That is, part of its base is in the air (to the left of the top of the slope).\nPlease correct."},
      {"SetError1138", SI, [](CPolicing& b) { b.SetError1138(4); }, "Error No.1138",
       "\nFacing between points 4 and 5 is not feasible.\nPlease correct."},
      {"SetError1140", SI, [](CPolicing& b) { b.SetError1140(3, 2); }, "Error No.1140",
       "\nPiezometric lines should not intersect.  Point #3 in piezometric line #2 is above same "
       "point on piezometric line #1.\nPlease correct."},
      // Two points after "soil".
      {"SetError1144", SI, [](CPolicing& b) { b.SetError1144(6, 1); }, "Error No.1144",
       "\nPiezometric lines should NOT extent above soil surface.\nPoint #6 of piezometric line #1 "
       "is above soil..\nPlease correct."},
      {"SetError1154", SI, [](CPolicing& b) { b.SetError1154(1); }, "Error No.1154",
       water + "Please check and correct Reinforced soil."},
      {"SetError1154", SI, [](CPolicing& b) { b.SetError1154(2); }, "Error No.1154",
       water + "Please check and correct Retained soil."},
      {"SetError1154", SI, [](CPolicing& b) { b.SetError1154(3); }, "Error No.1154",
       water + "Please check and correct Foundation soil."},
      {"SetError1154", SI, [](CPolicing& b) { b.SetError1154(4); }, "Error No.1154", kSoilWater},
      // Heights in display units are only labelled, never converted.
      {"SetError1168", SI, [](CPolicing& b) { b.SetError1168(6.5); }, "Error No.1168",
       "Spacing between layers cannot be larger than \"H\".\n( Height of slope H = 6.50 m.)\nPlease correct"},
      {"SetError1168", EN, [](CPolicing& b) { b.SetError1168(21.33); }, "Error No.1168",
       "Spacing between layers cannot be larger than \"H\".\n( Height of slope H = 21.33 ft.)\nPlease correct"},
      {"SetError1169", SI, [](CPolicing& b) { b.SetError1169(6.5); }, "Error No.1169",
       "Reinforcement layer cannot be higher than \"H\".( Height of slope H = 6.50 m.)\n"
       "Click on \"Slope and Reinforcement Configuration\" and correct"},
      {"SetError1170", EN, [](CPolicing& b) { b.SetError1170(20); }, "Error No.1170",
       "Reinforcement layer cannot be higher than \"H\".( Height of slope H = 20.00 ft.)\n"
       "Click on \"Modify Configuration\" and correct"},
      {"SetError1173", SI, [](CPolicing& b) { b.SetError1173(6.5); }, "Error No.1173",
       "Reinforcement layer cannot be higher than \"H\".( Height of slope H = 6.50 m.)\n"
       "See figure on right and correct."},
      {"SetError1174", EN, [](CPolicing& b) { b.SetError1174(6.5); }, "Error No.1174",
       "D-bottom cannot be larger than height of slope.\n( Height of slope H = 6.50 ft.)\nPlease correct"},
      {"SetError11791", SI, [](CPolicing& b) { b.SetError11791(1, "Geogrid UX 1500"); }, "Error No.11791",
       "\nStrength cannot be negative\n( See Geogrid UX 1500 )\nPlease correct."},
      {"SetError11791", SI, [](CPolicing& b) { b.SetError11791(2, "G"); }, "Error No.11791",
       "\nRFid should not be smaller than 1.0\n( See G )\nPlease correct."},
      {"SetError11791", SI, [](CPolicing& b) { b.SetError11791(6, "G"); }, "Error No.11791",
       "\nRc should not be smaller than 0.05\n( See G )\nPlease correct."},
      {"SetError11791", SI, [](CPolicing& b) { b.SetError11791(7, "G"); }, "Error No.11791",
       "\n( See G )\nPlease correct."},
      {"SetError11792", SI, [](CPolicing& b) { b.SetError11792(3, "Strip 50"); }, "Error No.11792",
       "\n\"b\" should not be negative\n( See Strip 50 )\nPlease correct."},
      {"SetError11792", SI, [](CPolicing& b) { b.SetError11792(4, "S"); }, "Error No.11792",
       "\nRFy should not be smaller than 1.0\n( See S )\nPlease correct."},
      {"SetError11792", SI, [](CPolicing& b) { b.SetError11792(0, "S"); }, "Error No.11792",
       "\n( See S )\nPlease correct."},
      {"SetError1180ZeroLength", SI, [](CPolicing& b) { b.SetError1180ZeroLength(1); }, "Error No.1180",
       "\nLength of at least one layer is ZERO.\nPlease correct."},
      {"SetError1180ZeroLength", SI, [](CPolicing& b) { b.SetError1180ZeroLength(4); }, "Error No.1180",
       "\nLengths of 4 layers are ZERO.\nPlease correct."},
      {"SetError1181", SI, [](CPolicing& b) { b.SetError1181(7, 1); }, "Error No.1181",
       "\nSeveral reinforcement layers are at the same elevation.\n(See layer number 7 ).\nPlease be aware."},
      {"SetError1181", SI, [](CPolicing& b) { b.SetError1181(7, 0); }, "Error No.1181",
       "\nSeveral reinforcement layers are at the same elevation.\nPlease be aware."},
      {"SetError1182", SI, [](CPolicing& b) { b.SetError1182(5, 1); }, "Error No.1182",
       "\nLength of at least one layer is ZERO.\n( See layer number 5 ).\nPlease correct"},
      {"SetError1182", SI, [](CPolicing& b) { b.SetError1182(5, 3); }, "Error No.1182",
       "\nLength of 3 layers is ZERO.\n( See layer number 5 ).\nPlease correct"},
      {"SetError1183", SI, [](CPolicing& b) { b.SetError1183(2, 1); }, "Error No.1183",
       "\n\"Reinforcement type number\" can be only: 1, 2, 3, 4 or 5.\n(See layer number 2 ).\nPlease Correct."},
      {"SetError1184", SI, [](CPolicing& b) { b.SetError1184(3, 1); }, "Error No.1184",
       "\n\"Percent of Tavailable at front-end\" cannot be negative\nnor greater than 100.\n"
       "(See layer number 3 ).\nPlease correct."},
      {"SetError1185", SI, [](CPolicing& b) { b.SetError1185(4, 1); }, "Error No.1185",
       "\nSome of the layers are in the air...\n(See layer # 4 ).\nPlease correct."},
      {"SetError1185", SI, [](CPolicing& b) { b.SetError1185(4, 2); }, "Error No.1185",
       "\nSome of the layers are in the air...\nPlease correct."},
      {"SetError1191", SI, [](CPolicing& b) { b.SetError1191(8, 1); }, "Error No.1191",
       "\nReinforcement type  # 2, 3, 4, 5 are not applicable.\n(See layer number 8 ).\nPlease correct."},
      {"SetError1192", SI, [](CPolicing& b) { b.SetError1192(8, 1); }, "Error No.1192",
       "\nReinforcement type  # 3, 4, 5 are not applicable.\n(See layer number 8 ).\nPlease correct."},
      {"SetError1193", SI, [](CPolicing& b) { b.SetError1193(8, 0); }, "Error No.1193",
       "\nReinforcement type  # 4, 5 are not applicable.\nPlease correct."},
      {"SetError1194", SI, [](CPolicing& b) { b.SetError1194(8, 1); }, "Error No.1194",
       "\nReinforcement type  # 5 is not applicable.\n(See layer number 8 ).\nPlease correct."},
      // Lengths given in metres are converted for English units: 10 m = 32.8084 ft.
      {"SetError1195", SI, [](CPolicing& b) { b.SetError1195(10); }, "Error No.1195",
       "Depth of crack should not exceed the height of slope.\n( Height = 10.00 m.)\nPlease correct."},
      {"SetError1195", EN, [](CPolicing& b) { b.SetError1195(10); }, "Error No.1195",
       "Depth of crack should not exceed the height of slope.\n( Height = 32.81 ft.)\nPlease correct."},
      {"SetError1196", SI, [](CPolicing& b) { b.SetError1196(4.2); }, "Error No.1196",
       "Crack is restricted to  X larger than the corner defined by the slope and crest.\n"
       "( Distance > 4.20 m.)\nPlease correct."},
      {"SetError1196", EN, [](CPolicing& b) { b.SetError1196(4.2); }, "Error No.1196",
       "Crack is restricted to  X larger than the corner defined by the slope and crest.\n"
       "( Distance > 13.78 ft.)\nPlease correct."},
      {"SetError1202", SI, [](CPolicing& b) { b.SetError1202(2); }, "Error No.1202",
       "Distributed load should not be specified to the left of the toe (away from the slope).\n"
       "( see load #2 )\nPlease correct."},
      {"SetError1280", SI, [](CPolicing& b) { b.SetError1280(12); }, "Error No.1280",
       "1. The required reinforcement force needed to produce the Fs specified may not be feasible."
       "  Lengthen and/or add reinforcement layers above layer #12.\n"
       "2. Alternatively there could be numerical difficulties due to geometry.  Try changing X1 and/or X2."},
      {"SetError1301", SI, [](CPolicing& b) { b.SetError1301(3, 2); }, "Error No.1301",
       "Point number 3 defining the upper boundary of soil layer number 2 is above the upper boundary "
       "of soil layer number 1.\nAt most it can coincide with the boundary of the soil layer above "
       "thus defining zero thickness of the soil layer above."},
      {"SetError1302", SI, [](CPolicing& b) { b.SetError1302(4); }, "Error No.1302",
       "\nWhen both Phi and C of soil equal zero, water is defined....\nOmvik+ is not intended to "
       "analyze the stability of slopes comprised of water\nPlease check layer number 4."},
      {"SetError1303", SI, [](CPolicing& b) { b.SetError1303(103); }, "Error No.1303",
       ranges + "Please check unit weight for layer number 3."},
      {"SetError1303", SI, [](CPolicing& b) { b.SetError1303(205); }, "Error No.1303",
       ranges + "Please check friction angle for layer number 5."},
      {"SetError1303", SI, [](CPolicing& b) { b.SetError1303(312); }, "Error No.1303",
       ranges + "Please check cohesion for layer number 12."},
      // No property: a line break and a single point end the text.
      {"SetError1303", SI, [](CPolicing& b) { b.SetError1303(400); }, "Error No.1303", ranges + "."},
      {"SetError1304", SI, [](CPolicing& b) { b.SetError1304(137); }, "Error No.1304",
       "Omvik+ limit of 100 sets of different (x,y) coordinates was exceeded.\nPlease reduce the "
       "number of points that describe the soil layers.\n\n(Your input specifies 137 sets)."},
      {"SetError1305", SI, [](CPolicing& b) { b.SetError1305(12.5, 3.25, 3); }, "Error No.1305",
       "The point of X = 12.50 and Y = 3.25 of the upper boundary layer # 3\nis above the upper "
       "boundary of layer # 2\nAt most it can coincide (i.e., render layer # 2 with zero thickness)."},
      {"SetError1306", SI, [](CPolicing& b) { b.SetError1306(7.3, 6.5); }, "Error No.1306",
       "The Y value entered is 7.30.\nThe largest acceptable value is Y = 6.50.\nIf the largest "
       "acceptable value is entered, the upper boundary of the current layer will coincide with the "
       "upper boundary of the layer above thus rendering zero thickness at the corresponding X value."},
      {"SetError1307", SI, [](CPolicing& b) { b.SetError1307(2, 4.75); }, "Error No.1307",
       "The specified Y-value of Layer #3 is above Layer #2.  Such value cannot define consistently "
       "the boundary between layers.\nFor the selected X-value, Omvik+ sets Y(3) = Y(2) = 4.75"},
      {"SetError1309", SI, [](CPolicing& b) { b.SetError1309(3); }, "Error No.1309",
       "\nSpecified \"Existing\" number of layers is 3.\nAdded layers must be specified between "
       "existing layers.\nPlease correct."},
      {"SetError2011", SI, [](CPolicing& b) { b.SetError2011(4); }, "Error No.2011",
       "\nT-ultimate for data line #4 should be greater than zero.\nPlease correct."},
      {"SetError2012", SI, [](CPolicing& b) { b.SetError2012(4); }, "Error No.2012",
       "\nRFid, strength reduction factor for installation damage, for data line #4 should not be "
       "smaller than 1.0.\nPlease correct."},
      {"SetError2013", SI, [](CPolicing& b) { b.SetError2013(4); }, "Error No.2013",
       "\nRFd, strength reduction factor for durability, for data line #4 should not be smaller "
       "than 1.0.\nPlease correct."},
      {"SetError2014", SI, [](CPolicing& b) { b.SetError2014(4); }, "Error No.2014",
       "\nRFc, strength reduction factor for creep, for data line #4 should not be smaller than "
       "1.0.\nPlease correct."},
      {"SetError2015", SI, [](CPolicing& b) { b.SetError2015(4); }, "Error No.2015",
       "\nRFa, additional strength reduction factor, for data line #4 should not be smaller than "
       "1.0.\nPlease correct."},
      {"SetError2016", SI, [](CPolicing& b) { b.SetError2016(4); }, "Error No.2016",
       "\nRc, coverage ratio, for data line #4 should not be greater than 1.0 nor smaller or equal "
       "to zero.\nPlease correct."},
      {"SetError2111", SI, [](CPolicing& b) { b.SetError2111(4); }, "Error No.2111",
       "\nFy, Yield strength of steel, for data line #4 should be greater than zero.\nPlease correct."},
      {"SetError2112", SI, [](CPolicing& b) { b.SetError2112(4); }, "Error No.2112",
       "\nAc, design Cross-Section area of each mat, for data line #4 should be greater than "
       "zero.\nPlease correct."},
      {"SetError2113", SI, [](CPolicing& b) { b.SetError2113(4); }, "Error No.2113",
       "\n'b', gross width of mat, for data line #4 should be greater than zero.\nPlease correct."},
      {"SetError2114", SI, [](CPolicing& b) { b.SetError2114(4); }, "Error No.2114",
       "\nRFy, strength reduction factor of steel, for data line #4 should not be smaller than "
       "1.0.\nPlease correct."},
      // Index 0 is layer #1; index 100 names the interface.
      {"SetError2206", SI, [](CPolicing& b) { b.SetError2206(0); }, "Error No.2206",
       "X1 should be smaller than X2.  (See layer #1).\n(Hint: Click on Default)\nPlease correct."},
      {"SetError2206", SI, [](CPolicing& b) { b.SetError2206(100); }, "Error No.2206",
       "X1 should be smaller than X2.  (See for toe elevation interface).\n(Hint: Click on Default)\n"
       "Please correct."},
      {"SetError2212Start", SI, [](CPolicing& b) { b.SetError2212Start(6); }, "Error No.2212",
       "Some starting points X1 are outside the slope.\n(e.g., reinforcement layer #6).\n"
       "(Hint: Click on Default)"},
      {"SetError2212End", SI, [](CPolicing& b) { b.SetError2212End(6); }, "Error No.2212",
       "Some ending points X2 are outside the slope.\n(e.g., reinforcement layer #6).\n"
       "(Hint: Click on Default)"},
      {"SetError2216", SI, [](CPolicing& b) { b.SetError2216(4); }, "Error No.2216",
       "X1 should be smaller than X2.  (See layer #5).\n(Hint: Click on Default)\nPlease correct."},
      {"SetError2216", SI, [](CPolicing& b) { b.SetError2216(100); }, "Error No.2216",
       "X1 should be smaller than X2.  (See for foundation soil interface).\n(Hint: Click on "
       "Default)\nPlease correct."},
      {"SetError22170", SI, [](CPolicing& b) { b.SetError22170(2); }, "Error No.22170",
       "N is limited to 0 through 50.\n(Check for layer #3).\n(Hint: Click on Default)\nPlease correct."},
      {"SetError22170", SI, [](CPolicing& b) { b.SetError22170(100); }, "Error No.22170",
       "N is limited to 0 through 50.\n(Check for foundation soil interface).\n(Hint: Click on "
       "Default)\nPlease correct."},
      {"SetError22171", SI, [](CPolicing& b) { b.SetError22171(0); }, "Error No.22171",
       "N is limited to 0 through 50.\n(Check for layer #1).\n(Hint: Click on Default)\nPlease correct."},
      {"SetError22171", SI, [](CPolicing& b) { b.SetError22171(100); }, "Error No.22171",
       "N is limited to 0 through 50.\n(Check for toe elevation interface).\n(Hint: Click on "
       "Default)\nPlease correct."},
      {"SetError2220", SI, [](CPolicing& b) { b.SetError2220(1004); }, "Error No.2220",
       "\nPoint X1 of layer 5 is within the crack zone.\nOmvik+ cannot evaluate this case.\nPlease correct."},
      {"SetError2220", SI, [](CPolicing& b) { b.SetError2220(2004); }, "Error No.2220",
       "\nPoint X2 of layer 5 is within the crack zone.\nOmvik+ cannot evaluate this case.\nPlease correct."},
      {"SetError2230", SI, [](CPolicing& b) { b.SetError2230(0); }, "Error No.2230",
       "Number of tiers should be greater than 1.\n\nPlease correct."},
      {"SetError2230", SI, [](CPolicing& b) { b.SetError2230(-3); }, "Error No.2230",
       "Number of tiers should be greater than 1.\n\nPlease correct."},
      {"SetError2230", SI, [](CPolicing& b) { b.SetError2230(11); }, "Error No.2230",
       "Number of tiers should be smaller than 10.\n\nPlease correct."},
      {"SetError2231", SI, [](CPolicing& b) { b.SetError2231(2); }, "Error No.2231",
       "Distance of back of slope, at top of tier, should not be smaller than at bottom of tier.  "
       "See tier #2.\nPlease correct."},
      {"SetError2232", SI, [](CPolicing& b) { b.SetError2232(3); }, "Error No.2232",
       "Over-hanging of back of slope should not occure.  See top of tier #3.\nPlease correct."},
      {"SetError2601", SI, [](CPolicing& b) { b.SetError2601(1); }, "Error No.2601",
       "\nWhen switching from Simplified Geometry, to either General or Tiered, all relevant data "
       "must be redefined (i.e., Geometry, Reinforcement and other input.)."},
      {"SetError2601", SI, [](CPolicing& b) { b.SetError2601(2); }, "Error No.2601",
       "\nWhen switching from General Geometry, to either Tiered or Simplified geometry, all relevant "
       "data must be redefined (i.e., Geometry, Reinforcement and other input.)."},
      {"SetError2601", SI, [](CPolicing& b) { b.SetError2601(3); }, "Error No.2601",
       "\nWhen switching from Tiered Geometry, to either Simplified or General geometry, all relevant "
       "data must be redefined (i.e., Geometry, Reinforcement and other input.)."},
      {"SetError2604", SI, [](CPolicing& b) { b.SetError2604(1); }, "Error No.2604",
       "The number of points describing the soil strata exceeded 100 The program may crash.\n\nPlease correct."},
      {"SetError2604", SI, [](CPolicing& b) { b.SetError2604(2); }, "Error No.2604",
       "The number of points describing the soil strata and phreatic surface exceeded 100 The "
       "program may crash.\n\nPlease correct."},
      {"SetError2605", SI, [](CPolicing& b) { b.SetError2605(104); }, "Error No.2605",
       "Omvik+ is limited to 100 reinforcement layers.  Your specified total number of "
       "reinforcement layers is 104.\nPlease correct."},
      {"SetError26070", SI, [](CPolicing& b) { b.SetError26070(5, 12.3, 14.75, 8.6); }, "Error No.26070",
       "Oops... it seems that a section of reinforcement layer # 5 is not embedded.  Even Omvik+ "
       "cannot solve this situation...\n(Layer exits the soil at X2 = 12.30; its rear-end is at "
       "Xe = 14.75\n==> Xe > X2 ;  maximum feasible length of this layer, L = 8.60)\nPlease correct."},
      {"SetError26071", SI, [](CPolicing& b) { b.SetError26071(5); }, "Error No.26071",
       "Oops... it seems that a section of reinforcement layer # 5 is not embedded.  Even Omvik+ "
       "cannot solve this situation...\nClick on 'CANCEL'  and then correct."},
      {"SetError2608", SI, [](CPolicing& b) { b.SetError2608(9); }, "Error No.2608",
       "\nSome layers extend above H.\n( See layer # 9 )\nPlease correct."},
      {"SetError2610", SI, [](CPolicing& b) { b.SetError2610(6.5); }, "Error No.2610",
       "Reinforcement layer cannot be higher than \"H\".Height of slope H = 6.50 m.)\nPlease correct."},
      {"SetError2610", EN, [](CPolicing& b) { b.SetError2610(21.33); }, "Error No.2610",
       "Reinforcement layer cannot be higher than \"H\".Height of slope H = 21.33 ft.)\nPlease correct."},
      {"SetError3001", SI, [](CPolicing& b) { b.SetError3001(5); }, "Error No.3001",
       "\nType number should not be smaller than 1 nor exceed 5.\nPlease correct."},
      {"SetError3301", SI, [](CPolicing& b) { b.SetError3301(154000); }, "Error No.3301",
       "In search for the critical slip surface, Omvik+ considers up to 120,000 circles.  \n"
       "Your specified search requires 154000 circles.\nReduce the number of entry and/or exit points."},
  };
}

// Goes through the messages that are put together from arguments. Like the other table tests it
// opens no box and reads the two members directly.
TEST_F(PolicingTest, EachMessageWithValuesComposesItsText) {
  // The vector is a temporary, but the range-based for keeps it alive until the loop ends, so the
  // reference c stays valid in each pass.
  for (const auto& c : ValueCases()) {
    // Several rows share a setter name, so the trace narrows a failure down to the setter; the
    // compared texts then show which row it was.
    SCOPED_TRACE(c.setter);
    // Assigned for each row before the box is made, so a row with EN does not leak its unit system
    // into the next one.
    theApp.m_unitSystem = c.units;
    CPolicing box;
    c.set(box);
    EXPECT_EQ(box.m_number, CString(c.label));
    EXPECT_EQ(box.m_message, CString(c.text));
  }
}

// A setter replaces both strings of an earlier one.
TEST_F(PolicingTest, LaterSetterOverwritesLabelAndText) {
  // One box is used twice on purpose, in contrast to the table tests, which take a fresh box for
  // each setter.
  CPolicing box;
  box.SetError2011(3);
  // The second text is shorter than the first and ends differently. If a setter appended, or
  // copied over only part of the old text, the remains of SetError2011 would be left in the
  // message.
  box.SetError9988();
  EXPECT_EQ(box.m_number, CString("Error No.9988"));
  EXPECT_EQ(box.m_message, CString("\nThis METALIC data cannot be used with Omvik+."));
}

// A long type designation is shown whole: texts grow as long as their parts need.
TEST_F(PolicingTest, LongTypeDesignationIsNotCut) {
  // This constructor repeats one character, giving a name of 600 letters. That is far longer than
  // the names in the table rows, so a fixed-size buffer for the composed text would be noticed.
  CString name(L'x', 600);
  CPolicing box;
  box.SetError11791(1, name);
  // The expected text is built around the same name, so a single lost character at the end of the
  // name, or a missing tail after it, makes the comparison fail.
  EXPECT_EQ(box.m_message, "\nStrength cannot be negative\n( See " + name + " )\nPlease correct.");
}

// --- The box on screen ------------------------------------------------------------------------

TEST_F(PolicingTest, ShowsLabelAndTextAndHidesTheResourceName) {
  // Queued before DoModal, because the modal loop returns only once something ends the box, and
  // here the script's press on IDOK does that.
  headless::ExpectPress("CPolicing", IDOK);
  CPolicing box;
  // The fixture's SI setting decides the text expected below, with its limit given as 1.0 meter.
  box.SetError1110();
  EXPECT_EQ(box.DoModal(), IDOK);

  // The box has closed by now. The record keeps what it showed, so the checks do not need a script
  // of their own.
  const headless::Record* r = headless::LastRecord(headless::Record::DIALOG);
  // Asserted and not merely expected, since the lines below dereference r and would crash on a
  // null record.
  ASSERT_NE(r, nullptr);
  // The record gives the class name even when a script was queued under the resource name, as the
  // next test does with "IDD_POLICING".
  EXPECT_EQ(r->who, CString("CPolicing"));
  EXPECT_EQ(r->caption, CString("Conflict . . . "));
  // Control 1039 receives m_number and control 1040 receives m_message. The ids are the same in
  // the warning box CPoliceWarning1.
  EXPECT_EQ(r->texts.at(1039), CString("Error No.1110"));
  EXPECT_EQ(r->texts.at(1040), CString("\nHeight of slope should not be less than  1.0 meter.\nPlease correct."));
  // Hidden because SetUp put 1 into m_hideDialogIdLabel.
  EXPECT_FALSE(r->visible.at(1154));
}

TEST_F(PolicingTest, ResourceNameStaysVisibleWhenNotHidden) {
  // No need to set it back at the end: TearDown restores the value that SetUp saved.
  theApp.m_hideDialogIdLabel = 0;
  // Names the dialog by its resource and not by its class, so this test also relies on the script
  // queue accepting either name.
  headless::ExpectPress("IDD_POLICING", IDOK);
  CPolicing box;
  box.DoModal();
  const headless::Record* r = headless::LastRecord(headless::Record::DIALOG);
  ASSERT_NE(r, nullptr);
  EXPECT_TRUE(r->visible.at(1154));
  // The text must be that of the resource and not of the class, because this label tells which
  // dialog template is on screen.
  EXPECT_EQ(r->texts.at(1154), CString("IDD_POLICING"));
}

// A box without a setter shows two empty labels under the default caption.
TEST_F(PolicingTest, BoxWithoutSetterShowsEmptyLabels) {
  // No setter is called in this test, so what appears in the two labels comes from the state the
  // constructor left.
  headless::ExpectPress("CPolicing", IDOK);
  CPolicing box;
  box.DoModal();
  const headless::Record* r = headless::LastRecord(headless::Record::DIALOG);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->caption, CString("Conflict . . . "));
  // An empty string and not a missing entry: at() would throw if control 1039 had not been
  // recorded at all. Any placeholder text from the resource must therefore have been replaced.
  EXPECT_EQ(r->texts.at(1039), CString());
  EXPECT_EQ(r->texts.at(1040), CString());
}

TEST_F(PolicingTest, CaptionFollowsTitleCodeInEnglishAndIsOneTextInGerman) {
  // Codes on both sides of a special value are included: 50 is the note, while 51 falls back to
  // the default caption, as do 0 and -1. Two codes share the "B E W A R E" caption and two share
  // the one about the slip surface limit, so the codes cannot be told apart by the caption.
  struct { int code; const char* english; } cases[] = {
      {0, "Conflict . . . "},
      {50, " N O T E"},
      {77, "B E W A R E"},
      {1110, "B E W A R E"},
      {3300, "120,000 Slip Surfaces Limit."},
      {3301, "120,000 Slip Surfaces Limit."},
      {51, "Conflict . . . "},
      {-1, "Conflict . . . "},
  };
  for (const auto& c : cases) {
    // Runs each code in both languages. In German the expected caption does not change with the
    // code, which shows that the language is decided first.
    for (int german = 0; german <= 1; ++german) {
      SCOPED_TRACE(::testing::Message() << "code " << c.code << " german " << german);
      theApp.m_isGermanText = german;
      CString caption;
      // The caption is read while the box is open and stored in a local variable. The script runs
      // within the DoModal call below, so the reference it captured is still valid.
      headless::Expect("CPolicing", [&](headless::Driver& d) {
        caption = d.Caption();
        d.Press(IDOK);
      });
      CPolicing box;
      // Set before DoModal, as the caption is read by the script while the box is already on
      // screen. A code assigned after the call would come too late.
      box.m_titleCode = c.code;
      // The same message is used for each code, so a change of caption can come only from the
      // title code or the language and not from the setter.
      box.SetConfirmation102();
      box.DoModal();
      // This German caption ends in a space after the third point, whereas the warning boxes
      // expect a fourth point there. The two literals must not be merged into one constant.
      EXPECT_EQ(caption, CString(german ? "Konflikt . . . " : c.english));
    }
  }
}

// RETURN, Enter, Escape and the close box all end the box; only the result code differs, and
// no caller reads it.
TEST_F(PolicingTest, AnyWayOutEndsTheBox) {
  // Four ways out, two results: the button and Enter give IDOK, Escape and the close box give
  // IDCANCEL. Here Enter acts as IDOK, unlike in the warning boxes, where it presses button 1059.
  struct { const char* how; std::function<void(headless::Driver&)> act; int result; } ways[] = {
      {"RETURN", [](headless::Driver& d) { d.Press(IDOK); }, IDOK},
      {"Enter", [](headless::Driver& d) { d.Enter(); }, IDOK},
      {"Escape", [](headless::Driver& d) { d.Escape(); }, IDCANCEL},
      {"close box", [](headless::Driver& d) { d.Close(); }, IDCANCEL},
  };
  for (const auto& w : ways) {
    SCOPED_TRACE(w.how);
    // The script is just the single action under test. If that action did not end the box, DoModal
    // would have no further step in this script to close it.
    headless::Expect("CPolicing", w.act);
    CPolicing box;
    box.SetError1112();
    EXPECT_EQ(box.DoModal(), w.result);
    // The strings belong to the box object and not to the window, so they can still be read after
    // the box has closed, whichever way it was left.
    EXPECT_EQ(box.m_number, CString("Error No.1112"));
  }
}

// Yellow text on dark blue (blue 153) for the dialog's statics; black on dark blue for the
// dialog itself; the button keeps the system colours.
TEST_F(PolicingTest, DarkBlueBoxWithYellowText) {
  // The colours are queried from inside the script, because the dialog and its controls exist as
  // windows only while DoModal is running.
  headless::Expect("CPolicing", [](headless::Driver& d) {
    CDialog& dlg = d.Dialog();
    // Passing no control asks for the dialog's own background. Its text colour is black, and only
    // the statics get yellow.
    CDialog::CtlColors back = dlg.QueryCtlColors(nullptr);
    // The flag tells whether the dialog supplied colours of its own. It is checked beside the
    // values, since black text alone could also be a default.
    EXPECT_TRUE(back.custom);
    EXPECT_EQ(back.text, RGB(0, 0, 0));
    EXPECT_EQ(back.back, RGB(0, 0, 153));
    // Covers the number, the message and the resource name. The last one is hidden under the
    // fixture's settings and must still answer with the box's colours, as it can be shown by
    // switching the label on.
    for (int id : {1039, 1040, 1154}) {
      CDialog::CtlColors s = dlg.QueryCtlColors(dlg.FindControl(id));
      // The id is added to the failure text because the loop runs the same three checks for each
      // control.
      EXPECT_TRUE(s.custom) << id;
      EXPECT_EQ(s.text, RGB(255, 255, 0)) << id;
      EXPECT_EQ(s.back, RGB(0, 0, 153)) << id;
    }
    EXPECT_FALSE(dlg.QueryCtlColors(dlg.FindControl(IDOK)).custom);
    d.Press(IDOK);
  });
  // No setter is needed: the colours do not depend on a message, and the empty labels are coloured
  // as well.
  CPolicing box;
  box.DoModal();
}

// --- The three-field box ----------------------------------------------------------------------

TEST_F(PolicingTest, ThreeFieldErrorLeavesTheThirdFieldEmpty) {
  // This box is queued under its own class name; a script for "CPolicing" is meant for the one
  // with a single message field.
  headless::ExpectPress("CPolicing_2Lines", IDOK);
  CPolicing_2Lines box;
  // Fills the number and two of the three text fields. The next test uses SetNote2629, which has
  // the same number but fills all three and labels itself "NOTE No.".
  box.SetError2629();
  box.DoModal();
  const headless::Record* r = headless::LastRecord(headless::Record::DIALOG);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->caption, CString("Conflict . . . "));
  EXPECT_EQ(r->texts.at(1039), CString("Error No.2629"));
  // The text breaks in the middle of a sentence: field 1000 ends with "with the " and field 1001
  // goes on with "foundation.". The trailing space belongs to the expected text, and the two
  // fields have to be changed together.
  EXPECT_EQ(r->texts.at(1000),
            CString("Layer #1 interfaces with the foundation soil.  The given Cds is limited to the "
                    "interface between the reinforced soil and the reinforcement.  In case Layer #1 is "
                    "placed directly over the foundation, Omvik uses Cds=1.0 for the common interface "
                    "with the "));
  EXPECT_EQ(r->texts.at(1001),
            CString("foundation.  Hence, the full strength of the foundation soil is utilized along the "
                    "reinforcement interface when assessing direct sliding."));
  EXPECT_EQ(r->texts.at(1002), CString());  // the resource's placeholder is gone
  // The label switch applies to this class too: with the fixture's 1 in m_hideDialogIdLabel the
  // resource name is hidden, as in the single-field box.
  EXPECT_FALSE(r->visible.at(1154));
}

TEST_F(PolicingTest, ThreeFieldNoteIsCaptionedNoteInEnglishOnly) {
  // Only the caption differs between the two passes. The number and the three paragraphs are
  // expected in English both times, since the checks below do not look at the language.
  for (int german = 0; german <= 1; ++german) {
    SCOPED_TRACE(german);
    theApp.m_isGermanText = german;
    headless::ExpectPress("CPolicing_2Lines", IDOK);
    CPolicing_2Lines box;
    // The setter supplies the texts and the title code supplies the caption, so the caller has to
    // set both. The test before this one leaves the code alone and gets the default caption.
    box.m_titleCode = TITLE_NOTE;
    box.SetNote2629();
    box.DoModal();
    const headless::Record* r = headless::LastRecord(headless::Record::DIALOG);
    ASSERT_NE(r, nullptr);
    // The English caption starts with a space, and the German one is the general caption that
    // CPolicing shows for any of the codes tested above.
    EXPECT_EQ(r->caption, CString(german ? "Konflikt . . . " : " N O T E"));
    EXPECT_EQ(r->texts.at(1039), CString("NOTE No.2629"));
    EXPECT_EQ(r->texts.at(1000),
              CString("Omvik will capture the safety map for inclusion in its report.  However, this "
                      "capture may not be ideal."));
    EXPECT_EQ(r->texts.at(1001),
              CString("Please note:  For customized figure capturing you can use the screenshot tool that "
                      "comes with your desktop. Upon capturing the desired portion of the screen, you may "
                      "save it and further process the figure using nearly any graphic program."));
    // The third field is in use here, in contrast to SetError2629, so this also shows that the
    // field is not simply cleared whenever the box opens. Its text ends with a space that counts
    // in the comparison.
    EXPECT_EQ(r->texts.at(1002),
              CString("You may then include this figure in your report regardless of Omvik’s report.  If "
                      "you convert Omvik’s report to PDF, you can add your customized figure(s) to that "
                      "report using software such as Adobe Acrobat.  This process is independent of Omvik. "));
  }
}

TEST_F(PolicingTest, ThreeFieldBoxHasTheSameColours) {
  headless::Expect("CPolicing_2Lines", [](headless::Driver& d) {
    CDialog& dlg = d.Dialog();
    // Checks only the background of the dialog; its text colour is left to the test of the
    // single-field box.
    EXPECT_EQ(dlg.QueryCtlColors(nullptr).back, RGB(0, 0, 153));
    // Control 1001 is the middle text field and stands in for the other two, which this test does
    // not query.
    CDialog::CtlColors s = dlg.QueryCtlColors(dlg.FindControl(1001));
    EXPECT_EQ(s.text, RGB(255, 255, 0));
    EXPECT_EQ(s.back, RGB(0, 0, 153));
    EXPECT_FALSE(dlg.QueryCtlColors(dlg.FindControl(IDOK)).custom);
    // Leaves by Escape and not by the button, so the same run also shows that this class reports
    // IDCANCEL from DoModal.
    d.Escape();
  });
  CPolicing_2Lines box;
  box.SetError2629();
  EXPECT_EQ(box.DoModal(), IDCANCEL);
}

}  // namespace
