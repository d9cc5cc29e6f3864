// The message catalogue, first half: confirmations and the errors numbered below 2000.
// Fragments stand as the catalogue joins them; values go in with "%d" or "%.2f".
#include "messages/Policing.h"

// The setters of this catalogue test nothing and do not show the box: they store a label and a
// text. The limits named in the texts are words only, so whoever changes a check has to change the
// wording here too.
void CPolicing::SetConfirmation100() {
  Store("Confirmation No.100",
        "\n"
        "All information boxes are turned ON.");
}

void CPolicing::SetConfirmation101() {
  Store("Confirmation No.101",
        "\n"
        "All information boxes are turned OFF.");
}

void CPolicing::SetConfirmation102() {
  Store("Confirmation No.102",
        "\n"
        "You have opened an old file of Omvik(3.0). Use the function of \"Save As\" and specify a desired location and file name.");
}

// The text speaks of the conversion as done, so it belongs after the new file has been written,
// not before.
void CPolicing::SetConfirmation103() {
  Store("Confirmation No.103",
        "\n"
        "You have just converted a file from Omvik(3.0) to a file for Omvik+ \n(in the same directory). ");
}

// No setter here touches m_titleCode. Despite the label "Confirmation", the English caption stays
// "Conflict . . . " unless the caller sets another code.
void CPolicing::SetConfirmation110() {
  Store("Confirmation No.110",
        "\n\"Geometry\" button must be checked first."
        "\nPlease correct.");
}

// The compiler joins neighbouring literals before any + is applied, so the first + already has the
// CString from UnitText on its right. Joining two plain literals with + would not compile.
void CPolicing::SetError1110() {
  Store("Error No.1110",
        "\n"
        "Height of slope should not be less than " + UnitText(" 1.0 meter.", " 3.0 feet.") +
        "\nPlease correct.");
}

// The two limits are separate round figures, 50.0 m and 150.0 ft, not exact conversions of each
// other; changing one leaves the other as it was.
void CPolicing::SetError1111() {
  Store("Error No.1111",
        "\n"
        "Height of slope should not exceed " + UnitText(" 50.0 meter.", " 150.0 feet.") +
        "\nAlternatively, use General Geometry where height is not restricted.");
}

void CPolicing::SetError1112() {
  Store("Error No.1112",
        "\n"
        "Angle of slope should not be less than 10° ."
        "\nPlease correct.");
}

void CPolicing::SetError1113() {
  Store("Error No.1113",
        "\n"
        "Angle of slope should not exceed 90° (i.e., vertical slope)."
        "\nPlease correct.");
}

// 1 names length A; any other value names B, so there is no wording for an unknown code.
void CPolicing::SetError1114(int which) {
  CString text = "\n";
  text += which == 1 ? "Horizontal length, A, should not be negative."
                     : "Horizontal length, B, should not be negative.";
  text += "\nPlease correct.";
  Store("Error No.1114", text);
}

void CPolicing::SetError1115() {
  Store("Error No.1115",
        "\n"
        "Backslope at crest should not be negative."
        "\nPlease correct.");
}

void CPolicing::SetError1116() {
  Store("Error No.1116",
        "\n"
        "Backslope should not exceed 90°."
        "\nPlease correct.");
}

void CPolicing::SetError1117() {
  Store("Error No.1117",
        "\n"
        "Load should not be negative.  Compressive (positive) surcharge is downwards."
        "\nPlease correct.");
}

void CPolicing::SetError1118() {
  Store("Error No.1118",
        "\n"
        "Sloping toe angle should not exceed 90°, nor be more negative than -30°"
        "\nPlease correct.");
}

void CPolicing::SetError1121() {
  Store("Error No.1121",
        "\n"
        "Width should be greater than zero."
        "\nPlease correct.");
}

void CPolicing::SetError1122() {
  Store("Error No.1122",
        "\n"
        "Value of surcharge load should be positive (compressive)."
        "\nPlease correct.");
}

void CPolicing::SetError1123() {
  Store("Error No.1123",
        "\n"
        "Unit depth should be greater than zero."
        "\nPlease correct.");
}

void CPolicing::SetError1124() {
  Store("Error No.1124",
        "\n"
        "Distance should be greater than zero."
        "\nPlease correct.");
}

void CPolicing::SetError1125() {
  Store("Error No.1125",
        "\n"
        "Unit height should be greater than zero."
        "\nPlease correct.");
}

// Only 1, 2 and 3 add a footing number. Any other value leaves it out, and the sentence then
// speaks of the strip footing without saying which.
void CPolicing::SetError1126(int footing) {
  CString text = "The input values of strip footing ";
  if (footing == 1) text += " #1 ";
  else if (footing == 2) text += " #2 ";
  else if (footing == 3) text += " #3 ";
  text += " do not correspond to the given slope geometry.  "
          "That is, part of its base is in the air (to the left of the top of the slope)."
          "\nPlease correct.";
  Store("Error No.1126", text);
}

// By this wording exactly 1.0 is refused, as it is for Fs-phi in SetError1135 and Fs-cohesion in
// SetError1136.
void CPolicing::SetError1127() {
  Store("Error No.1127",
        "\n"
        "Factor of Safety should be greater than 1.0."
        "\nPlease correct.");
}

void CPolicing::SetError1128() {
  Store("Error No.1128",
        "\n"
        "Adhesion should not be negative."
        "\nPlease correct.");
}

// The range of 0 to 90 degrees is wider than the 60° of SetError1151 and the 70 degrees of
// SetError1303, so the setter has to match the check that failed.
void CPolicing::SetError1129() {
  Store("Error No.1129",
        "\n"
        "Friction angle should not exceed the limits of 0.0 and 90.0 degrees."
        "\nPlease correct.");
}

void CPolicing::SetError1130() {
  Store("Error No.1130",
        "\n"
        "Values of ROR should be between 0.0 and 1.0."
        "\nPlease correct.");
}

// The same words as in SetError1132, so the number in the label is all that tells the two apart.
void CPolicing::SetError1131() {
  Store("Error No.1131",
        "\n"
        "X at the Start should be to the left of X at the End."
        "\nPlease correct.");
}

void CPolicing::SetError1132() {
  Store("Error No.1132",
        "\n"
        "X at the Start should be to the left of X at the End."
        "\nPlease correct.");
}

void CPolicing::SetError1133() {
  Store("Error No.1133",
        "\n"
        "X1 and X4 cannot define feasible circles."
        "\nPlease modify X.");
}

void CPolicing::SetError1134() {
  Store("Error No.1134",
        "\n"
        "Since \"Other\" choise was selected in the lower part it seem that\nno check marks were applied (under \"Considered\")."
        "\nAt least one should be checked.");
}

void CPolicing::SetError1135() {
  Store("Error No.1135",
        "\n"
        "Value of Fs-phi should be larger than 1.0."
        "\nPlease correct.");
}

void CPolicing::SetError1136() {
  Store("Error No.1136",
        "\n"
        "Value of Fs-cohesion should be larger than 1.0."
        "\nPlease correct.");
}

// The setter itself changes no factor: the text reports a reset to 1.0 that has to be made
// elsewhere.
void CPolicing::SetError1137() {
  Store("Error No.1137",
        "The values of reduction factors RF_coh. and RF_tan(phi), input in Geometry, are "
        "set to 1.0 in this routine.  This option is being replaced by the specified target "
        "values Fs-c and Fs-phi in the top-down procedure only.");
}

// A facing element is named by its two end points, and the second is taken to be the next one:
// point 4 gives "Facing between points 4 and 5". The caller passes the lower number.
void CPolicing::SetError1138(int point) {
  Store("Error No.1138",
        "\n"
        "Facing between points " + FormatInt(point) +
        " and " + FormatInt(point + 1) +
        " is not feasible"
        ".\nPlease correct.");
}

void CPolicing::SetError1139() {
  Store("Error No.1139",
        "\n"
        "Number of START points (between X1 and X2), Ns, is limited between 1 and 50."
        "\nPlease correct.");
}

void CPolicing::SetError1140(int point, int line) {
  Store("Error No.1140",
        "\n"
        "Piezometric lines should not intersect.  Point #" + FormatInt(point) +
        " in piezometric line #" + FormatInt(line) +
        " is above same point on piezometric line #" + FormatInt(line - 1) +
        ".\nPlease correct.");
}

void CPolicing::SetError1141() {
  Store("Error No.1141",
        "\n"
        "The values in the table are incomplete   or \ntwo values of \"X\" are at the same location."
        "\nPlease correct.");
}

// The bounds are one pair in two units: 5 and 15 kN/m³ are about 31.8 and 95.5 lb/ft³, written as
// 32 and 95. A new range needs both strings changed.
void CPolicing::SetError1142() {
  Store("Error No.1142",
        "\n"
        "Unit weight of water is restricted to values between " + UnitText(" 5 and 15 kN/m ³.", " 32 and 95 lb/ft ³.") +
        "\nPlease correct.");
}

void CPolicing::SetError1143() {
  Store("Error No.1143",
        "\n"
        "The values in the table are incomplete."
        "\nPlease correct.");
}

void CPolicing::SetError1144(int point, int line) {
  Store("Error No.1144",
        "\n"
        "Piezometric lines should NOT extent above soil surface.\nPoint #" + FormatInt(point) +
        " of piezometric line #" + FormatInt(line) +
        " is above soil."
        ".\nPlease correct.");
}

void CPolicing::SetError1145() {
  Store("Error No.1145",
        "\n"
        "Number of segments each reinforcement layer is divided into \nshould be between 10 - 200."
        "\nPlease correct.");
}

void CPolicing::SetError1147() {
  Store("Error No.1147",
        "\n"
        "There is some inconsistency with the point number assigned to facing elements.  Please visit the facing elements window including the exception points."
        "\nPlease correct.");
}

// This message asks for a larger number and SetError1149 for a smaller one. The texts are
// otherwise alike, so the choice depends on which side of the allowed range the point number lies.
void CPolicing::SetError1148() {
  Store("Error No.1148",
        "\n"
        "Point number assigned is not legitimate. Larger number required."
        "\nPlease correct.");
}

void CPolicing::SetError1149() {
  Store("Error No.1149",
        "\n"
        "Point number assigned is not legitimate. Smaller number required."
        "\nPlease correct.");
}

// Zero itself is allowed by this wording; zero phi together with zero cohesion is the subject of
// SetError1154.
void CPolicing::SetError1150() {
  Store("Error No.1150",
        "\n"
        "Phi should not be negative."
        "\nPlease correct.");
}

void CPolicing::SetError1151() {
  Store("Error No.1151",
        "\n"
        "Internal angle of friction should not exceed 60°."
        "\nPlease correct.");
}

void CPolicing::SetError1152() {
  Store("Error No.1152",
        "\n"
        "Cohesion should not be negative."
        "\nPlease correct.");
}

// Here UnitText chooses between two whole sentences, so a change of wording has to be made twice.
void CPolicing::SetError1153() {
  Store("Error No.1153",
        "\n" + UnitText("Unit weight should be greater than 0.1 kN/m ³", "Unit weight should be greater than 0.63 lb/ft ³") +
        "\nPlease correct.");
}

// 1, 2 and 3 name the soil to check. Any other value adds no name, and the message ends with the
// general explanation. CPoliceWarning1::SetWarning1234 differs: there any value but 1 and 2 means
// the foundation soil.
void CPolicing::SetError1154(int soil) {
  CString text =
      "When both Phi and C of soil equal zero, water is defined....\n"
      "Omvik+ is not intended to analyze the stability of slopes comprised of water\n";
  if (soil == 1) text += "Please check and correct Reinforced soil.";
  else if (soil == 2) text += "Please check and correct Retained soil.";
  else if (soil == 3) text += "Please check and correct Foundation soil.";
  Store("Error No.1154", text);
}

void CPolicing::SetError1155() {
  Store("Error No.1155",
        "\n"
        "Reduction Factor for cohesion is limited between 0.1 and 50.0"
        "\nPlease correct.");
}

void CPolicing::SetError1156() {
  Store("Error No.1156",
        "\n"
        "Reduction Factor for tan(phi) is limited between 0.1 and 50.0"
        "\nPlease correct.");
}

void CPolicing::SetError1157() {
  Store("Error No.1157",
        "When both Phi and C of soil equal zero, water is defined....\n"
        "Omvik+ is not intended to analyze the stability of slopes comprised of water\n"
        "Please check new values.");
}

void CPolicing::SetError1158() {
  Store("Error No.1158",
        "\n"
        "The starting point of facing elements cannot be smaller than Toe point.\nFacing should be to the right of Toe."
        "\nPlease correct.");
}

void CPolicing::SetError1160() {
  Store("Error No.1160",
        "Top-Down method is limted to Geosynthetic reinforcement"
        "\n\nPlease correct.");
}

void CPolicing::SetError1161() {
  Store("Error No.1161",
        "\n"
        "The multiplier of Ao is limited between 0.0 and 2.0."
        "\nPlease correct.");
}

void CPolicing::SetError1162() {
  Store("Error No.1162",
        "\n"
        "\"Kh\" should not be negative."
        "\nPlease correct.");
}

void CPolicing::SetError1163() {
  Store("Error No.1163",
        "\n"
        "\"Kv\" should not be negative."
        "\nPlease correct.");
}

void CPolicing::SetError1164() {
  Store("Error No.1164",
        "\n"
        "\"Kv\" should be smaller than 1.0."
        "\nPlease correct.");
}

// The text announces a switch to Comprehensive Bishop, but the setter does not make it: showing
// this message alone leaves the analysis option unchanged.
void CPolicing::SetError1165() {
  Store("Error No.1165",
        "\n"
        "AASHTO/FHWA-Bishop stability analysis is not applicable with facing elements.\n"
        "If you specified this option in Global Stability, it is being changed to Comprehensive Bishop."
        "\nPlease be aware.");
}

// Says the same as SetError1165 with one more note, on the Top-Down method, so a change to the
// shared sentences has to be made in both.
void CPolicing::SetError1166() {
  Store("Error No.1166",
        "AASHTO/FHWA-Bishop stability analysis is not applicable with facing elements\n"
        "If you specified this option in Global Stability, it's being changed to Comprehensive Bishop.\n"
        "NOTE: AASHTO/FHWA stability is not applicable in Top-Down method.\n"
        "\nPlease be aware.");
}

// The height is printed as passed, and only the unit after it follows the unit system: 6 gives
// "6.00 m." or "6.00 ft.". The caller has to pass it in the displayed unit, unlike in
// SetError1195, which converts from metres.
void CPolicing::SetError1168(double height) {
  Store("Error No.1168",
        "Spacing between layers cannot be larger than \"H\".\n"
        "( Height of slope H = " + FormatReal(height) + UnitText(" m.)\n", " ft.)\n") +
        "Please correct");
}

// This message, SetError1170 and SetError1173 report the same condition and differ in the last
// line, which tells the user where to correct it: one of two buttons, or the figure on the right.
// Choose the one that fits the dialog the user has open.
void CPolicing::SetError1169(double height) {
  Store("Error No.1169",
        "Reinforcement layer cannot be higher than \"H\"."
        "( Height of slope H = " + FormatReal(height) + UnitText(" m.)\n", " ft.)\n") +
        "Click on \"Slope and Reinforcement Configuration\" and correct");
}

void CPolicing::SetError1170(double height) {
  Store("Error No.1170",
        "Reinforcement layer cannot be higher than \"H\"."
        "( Height of slope H = " + FormatReal(height) + UnitText(" m.)\n", " ft.)\n") +
        "Click on \"Modify Configuration\" and correct");
}

void CPolicing::SetError1171() {
  Store("Error No.1171",
        "\nEach reinforcement type must have a designated name.\n"
        "Non-existing types were assigned to layers of reinforcement.\n"
        "Click on \"Modify Configuration\" button to correct.");
}

// Asks for no correction: layers of zero strength stay in the analysis, as planes along which
// sliding is considered.
void CPolicing::SetError1172() {
  Store("Error No.1172",
        "\n"
        "Some of the reinforcement layers possess zero strength.  Omvik+ will consider "
        "sliding along these layers.  In effect, potential 'seams' of weakness are represented.");
}

void CPolicing::SetError1173(double height) {
  Store("Error No.1173",
        "Reinforcement layer cannot be higher than \"H\"."
        "( Height of slope H = " + FormatReal(height) + UnitText(" m.)\n", " ft.)\n") +
        "See figure on right and correct.");
}

void CPolicing::SetError1174(double height) {
  Store("Error No.1174",
        "D-bottom cannot be larger than height of slope.\n"
        "( Height of slope H = " + FormatReal(height) + UnitText(" m.)\n", " ft.)\n") +
        "Please correct");
}

void CPolicing::SetError1176() {
  Store("Error No.1176",
        "Pullout strength cannot be negative.  Pullout should be zero or greater."
        "\n\nPlease correct.");
}

// The asterisk is printed as it stands, so the user sees the pattern of the name and not the path
// of one particular file.
void CPolicing::SetError1177() {
  Store("Error No.1177",
        "The file '*_METALLIC.TXT' cannot be found or read.  "
        "You may locate or create it now: after RETURN, "
        "click on either button \"Locate File\" or \"Create File\".");
}

void CPolicing::SetError1178() {
  Store("Error No.1178",
        "The file '*_GEOSYNTHETIC.TXT' cannot be found or read.  "
        "You may locate or create it now: after RETURN, "
        "click on either button \"Locate File\" or \"Create File\".");
}

void CPolicing::SetError1179() {
  Store("Error No.1179",
        "Cannot run Top-Down method with \"No reinforcement\", click on \"Input Data\" and then "
        "\"Reinforcement\" and then \"Single type of reinforcement\" or \"Multiple type of Reinforcement\".");
}

// The rule counts from 1 and the table from 0: rule 3 takes kRuleLines[2], the RFd line.
void CPolicing::SetError11791(int rule, const CString& typeName) {
  static const char* const kRuleLines[] = {
      "Strength cannot be negative\n",         "RFid should not be smaller than 1.0\n",
      "RFd should not be smaller than 1.0\n",  "RFc should not be smaller than 1.0\n",
      "RFa should not be smaller than 1.0\n",  "Rc should not be smaller than 0.05\n",
  };
  CString text = "\n";
  // A rule outside 1 to 6 leaves the line out, and the message still names the type. The 6 is the
  // number of entries in the table, so a new entry needs this bound raised as well.
  if (rule >= 1 && rule <= 6) text += kRuleLines[rule - 1];
  text += "( See " + typeName + " )\nPlease correct.";
  Store("Error No.11791", text);
}

// Rules 1, 5 and 6 read as in SetError11791, but 2, 3 and 4 mean Ac, b and RFy instead of RFid,
// RFd and RFc. A rule number therefore holds only for the setter it was chosen for.
void CPolicing::SetError11792(int rule, const CString& typeName) {
  static const char* const kRuleLines[] = {
      "Strength cannot be negative\n",         "Ac should not be negative\n",
      "\"b\" should not be negative\n",        "RFy should not be smaller than 1.0\n",
      "RFa should not be smaller than 1.0\n",  "Rc should not be smaller than 0.05\n",
  };
  CString text = "\n";
  if (rule >= 1 && rule <= 6) text += kRuleLines[rule - 1];
  text += "( See " + typeName + " )\nPlease correct.";
  Store("Error No.11792", text);
}

// Shares the label 1180 with SetError1180ZeroLength, so the number alone does not identify the
// message; the text does.
void CPolicing::SetError1180TopDown() {
  Store("Error No.1180",
        "Cannot run Top-Down method with reinforcement under Toe."
        "\n\nPlease correct.");
}

// Only a count of 1 takes the singular wording. Other counts are printed as they are, 0 included,
// so call it when at least one layer has no length. A count of 2 gives "Lengths of 2 layers are
// ZERO."
void CPolicing::SetError1180ZeroLength(int count) {
  CString text = "\n";
  if (count == 1) text += "Length of at least one layer is ZERO.";
  else text += "Lengths of " + FormatInt(count) + " layers are ZERO.";
  text += "\nPlease correct.";
  Store("Error No.1180", text);
}

// The show argument decides whether the layer is named: 1 adds the line, and any other value
// leaves it out, so that layer is ignored. The same switch works in SetError1183 to SetError1185
// and in SetError1191 to SetError1194.
void CPolicing::SetError1181(int layer, int show) {
  CString text = "\nSeveral reinforcement layers are at the same elevation.";
  if (show == 1) text += "\n(See layer number " + FormatInt(layer) + " ).";
  text += "\nPlease be aware.";
  Store("Error No.1181", text);
}

// The second argument is a count here, not the show switch of the neighbouring setters, and the
// layer line is printed in either case. SetError1182(4, 1) speaks of "at least one layer" and
// points to layer number 4.
void CPolicing::SetError1182(int layer, int count) {
  CString text;
  if (count == 1) text = "\nLength of at least one layer is ZERO.";
  else text = "\nLength of " + FormatInt(count) + " layers is ZERO.";
  text += "\n( See layer number " + FormatInt(layer) + " )."
          "\nPlease correct";
  Store("Error No.1182", text);
}

// These five numbers are the full range of types; SetError1191 to SetError1194 rule out the upper
// part of it when fewer types apply.
void CPolicing::SetError1183(int layer, int show) {
  CString text = "\n\"Reinforcement type number\" can be only: 1, 2, 3, 4 or 5.";
  if (show == 1) text += "\n(See layer number " + FormatInt(layer) + " ).";
  text += "\nPlease Correct.";
  Store("Error No.1183", text);
}

void CPolicing::SetError1184(int layer, int show) {
  CString text = "\n\"Percent of Tavailable at front-end\" cannot be negative\nnor greater than 100.";
  if (show == 1) text += "\n(See layer number " + FormatInt(layer) + " ).";
  text += "\nPlease correct.";
  Store("Error No.1184", text);
}

void CPolicing::SetError1185(int layer, int show) {
  CString text = "\nSome of the layers are in the air...";
  if (show == 1) text += "\n(See layer # " + FormatInt(layer) + " ).";
  text += "\nPlease correct.";
  Store("Error No.1185", text);
}

void CPolicing::SetError1186() {
  Store("Error No.1186",
        "\nThere are NO assigned reinforcements.\n"
        "You need to specify at least one type of reinforcemnt.");
}

// Three messages deal with reinforcement input that is not there: SetError1186 when no type is
// assigned, this one when neither a type selection nor "No Reinforcement Used" is chosen, and
// SetError1190, which sends the user back to "Input Data".
void CPolicing::SetError1187() {
  Store("Error No.1187",
        "\n"
        "Either select Type of Reinforcement Selection\nor \"No Reinforcement Used.\"");
}

void CPolicing::SetError1188() {
  Store("Error No.1188",
        "\nNumber of reinforcement layers should be at least 1 or maximum 100."
        "\nPlease correct.");
}

void CPolicing::SetError1189() {
  Store("Error No.1189",
        "\nNumber of reinforcement layers below toe be at least 1 or maximum 10."
        "\nPlease correct.");
}

void CPolicing::SetError1190() {
  Store("Error No.1190",
        "\n"
        "Reinforcement type was not selected.\nPlease click on \"Input Data\" then click on \"Reinforcement.\"");
}

// The last digit of the error number is the highest type that still applies: 1191 leaves type 1
// only, 1192 types up to 2, 1193 up to 3 and 1194 up to 4. With three types in use, a layer of
// type 4 calls for SetError1193.
void CPolicing::SetError1191(int layer, int show) {
  CString text = "\nReinforcement type  # 2, 3, 4, 5 are not applicable.";
  if (show == 1) text += "\n(See layer number " + FormatInt(layer) + " ).";
  text += "\nPlease correct.";
  Store("Error No.1191", text);
}

void CPolicing::SetError1192(int layer, int show) {
  CString text = "\nReinforcement type  # 3, 4, 5 are not applicable.";
  if (show == 1) text += "\n(See layer number " + FormatInt(layer) + " ).";
  text += "\nPlease correct.";
  Store("Error No.1192", text);
}

void CPolicing::SetError1193(int layer, int show) {
  CString text = "\nReinforcement type  # 4, 5 are not applicable.";
  if (show == 1) text += "\n(See layer number " + FormatInt(layer) + " ).";
  text += "\nPlease correct.";
  Store("Error No.1193", text);
}

void CPolicing::SetError1194(int layer, int show) {
  CString text = "\nReinforcement type  # 5 is not applicable.";
  if (show == 1) text += "\n(See layer number " + FormatInt(layer) + " ).";
  text += "\nPlease correct.";
  Store("Error No.1194", text);
}

// The height has to be passed in metres, as m_lengthFactor turns it into the displayed unit: 10 is
// shown as "10.00 m." or as "32.81 ft.". A height already in feet would be converted twice.
void CPolicing::SetError1195(double height) {
  Store("Error No.1195",
        "Depth of crack should not exceed the height of slope.\n"
        "( Height = " + FormatReal(height * m_lengthFactor) + UnitText(" m.)", " ft.)") +
        "\nPlease correct.");
}

// Takes metres as well. The factor used is the one read when the box was constructed, so the unit
// system has to be settled before that.
void CPolicing::SetError1196(double distance) {
  Store("Error No.1196",
        "Crack is restricted to  X larger than the corner defined by the slope and crest.\n"
        "( Distance > " + FormatReal(distance * m_lengthFactor) + UnitText(" m.)", " ft.)") +
        "\nPlease correct.");
}

void CPolicing::SetError1197() {
  Store("Error No.1197",
        "\n"
        "Crack should not develop before the toe (away from the slope).\n"
        "\nPlease correct.");
}

void CPolicing::SetError1198() {
  Store("Error No.1198",
        "\n"
        "This routine can run in General geometry only\n"
        "\nPlease correct.");
}

void CPolicing::SetError1199() {
  Store("Error No.1199",
        "\n"
        "The ratio of: Height of water in crack relative to Depth of crack\n(D_wt / D_tc) should be between 0 and 1.0\n"
        "\nPlease correct.");
}

// The load number is printed unchanged, so an index counted from 0 has to be raised by one before
// the call.
void CPolicing::SetError1202(int load) {
  Store("Error No.1202",
        "Distributed load should not be specified to the left of the toe (away from the slope).\n"
        "( see load #" + FormatInt(load) +
        " )\nPlease correct.");
}

void CPolicing::SetError1203() {
  Store("Error No.1203",
        "\n"
        "Omega is limited to values between -90 and +90 degrees.\n"
        "\nPlease correct.");
}

void CPolicing::SetError1204() {
  Store("Error No.1204",
        "Tensile modulus of Geosynthetics cannot be ZERO.\n"
        "\nPlease correct.");
}

// SetError1211 and SetError1212 speak of X1 and X2 in general, SetError1213 and SetError1214 of X1
// and X2 for the foundation. All four close with the hint to use Default instead of "Please
// correct."
void CPolicing::SetError1211() {
  Store("Error No.1211",
        "\n"
        "Starting point X1 are outside the slope.\n"
        "\n(Hint: Click on Default)");
}

void CPolicing::SetError1212() {
  Store("Error No.1212",
        "\n"
        "Ending point X2 is away from the reinforcement.\n"
        "\n(Hint: Click on Default)");
}

void CPolicing::SetError1213() {
  Store("Error No.1213",
        "\n"
        "The starting point X1 for the foundation is away from slope.\n"
        "\n(Hint: Click on Default)");
}

void CPolicing::SetError1214() {
  Store("Error No.1214",
        "\n"
        "The ending point X2 for the foundation is away from\n the reinforced soil zone."
        "\n(Hint: Click on Default)");
}

void CPolicing::SetError1215() {
  Store("Error No.1215",
        "\n"
        "X1 should be smaller than X2.\n"
        "\nPlease correct.");
}

void CPolicing::SetError1217() {
  Store("Error No.1217",
        "Zeta1 should be larger than Zeta2, and both are limited between 90 and 10 degrees, respectively."
        "\n"
        "\nPlease correct.");
}

void CPolicing::SetError1218() {
  Store("Error No.1218",
        "\nZeta1 and Zeta2 are limited to: 10 <= Zeta < 90 degrees,"
        "\nand delta(Zeta) should be greater than zero.\n"
        "\nPlease correct.");
}

void CPolicing::SetError1221() {
  Store("Error No.1221",
        "\nFor numerical reasons angle between two consecutive points "
        "\nshould be smaller than 89.9°.\n"
        "\nPlease correct.");
}

// The layer passed is the one above which reinforcement should be lengthened or added, not the one
// to change.
void CPolicing::SetError1280(int layer) {
  Store("Error No.1280",
        "1. The required reinforcement force needed to produce the Fs specified may not be feasible."
        "  Lengthen and/or add reinforcement layers above layer #" + FormatInt(layer) +
        "."
        "\n2. Alternatively there could be numerical difficulties due to geometry.  Try changing X1 and/or X2.");
}

// Layers count downwards, so layer - 1 is the one above. Point 4 of layer 3 is reported as lying
// above the boundary of layer 2. The layer has to be 2 or more, or the text would name a layer 0.
void CPolicing::SetError1301(int point, int layer) {
  Store("Error No.1301",
        "Point number " + FormatInt(point) +
        " defining the upper boundary of soil layer number " + FormatInt(layer) +
        " is above the upper boundary of soil layer number " + FormatInt(layer - 1) +
        ".\nAt most it can coincide with the boundary of the soil layer above thus defining zero thickness "
        "of the soil layer above.");
}

void CPolicing::SetError1302(int layer) {
  Store("Error No.1302",
        "\nWhen both Phi and C of soil equal zero, water is defined....\n"
        "Omvik+ is not intended to analyze the stability of slopes comprised of water"
        "\nPlease check layer number " + FormatInt(layer) +
        ".");
}

// 203 fails the first test below, passes the second and asks to check the friction angle of layer
// 3. The layer has to stay within 1 to 99: unit weight of layer 100 would arrive as 200 and be
// read as the friction angle of layer 0. Codes from 400 on name no property.
void CPolicing::SetError1303(int code) {
  CString text =
      "Soil propeerties are out of range:\n"
      "\nUnit weight of soil shoul be larger than 0.1.\n"
      "\nAngle of friction should not be negative nor exceed 70 degrees.\n"
      "\nCohesion should not be negative.\n";
  // The hundreds name the property, the rest is the layer number.
  if (code < 200) text += "Please check unit weight for layer number " + FormatInt(code - 100);
  else if (code < 300) text += "Please check friction angle for layer number " + FormatInt(code - 200);
  else if (code < 400) text += "Please check cohesion for layer number " + FormatInt(code - 300);
  text += ".";
  Store("Error No.1303", text);
}

// Pass the total found in the input, not the excess over the limit: with 120 sets the last line
// says 120.
void CPolicing::SetError1304(int sets) {
  Store("Error No.1304",
        "Omvik+ limit of 100 sets of different (x,y) coordinates was exceeded.\n"
        "Please reduce the number of points that describe the soil layers."
        "\n\n(Your input specifies " + FormatInt(sets) +
        " sets).");
}

// The same condition as in SetError1301, with the point given by its coordinates instead of its
// number. Here too the layer has to be at least 2. X and Y are printed as passed, with two
// decimals and without a unit, so 12.5 appears as "12.50".
void CPolicing::SetError1305(double x, double y, int layer) {
  Store("Error No.1305",
        "The point of X = " + FormatReal(x) +
        " and Y = " + FormatReal(y) +
        " of the upper boundary layer # " + FormatInt(layer) +
        "\nis above the upper boundary of layer # " + FormatInt(layer - 1) +
        "\nAt most it can coincide (i.e., render layer # " + FormatInt(layer - 1) +
        " with zero thickness).");
}

// The largest value is itself acceptable. Both values are rounded to two decimals, so an entry of
// 5.001 against a limit of 5 appears as 5.00 in both places.
void CPolicing::SetError1306(double yEntered, double yMax) {
  Store("Error No.1306",
        "The Y value entered is " + FormatReal(yEntered) +
        ".\nThe largest acceptable value is Y = " + FormatReal(yMax) +
        ".\nIf the largest acceptable value is entered, the upper boundary of the current layer will coincide "
        "with the upper boundary of the layer above thus rendering zero thickness at the corresponding X value.");
}

// Here index is the number of the layer above and index + 1 that of the layer being set: index 2
// with y 7.5 says that Layer #3 is above Layer #2 and ends with "Y(3) = Y(2) = 7.50". The setter
// only prints y, so the caller has to store that value in the layer.
void CPolicing::SetError1307(int index, double y) {
  Store("Error No.1307",
        "The specified Y-value of Layer #" + FormatInt(index + 1) +
        " is above Layer #" + FormatInt(index) +
        ".  Such value cannot define consistently the boundary between layers.\nFor the selected X-value, Omvik+ sets Y(" + FormatInt(index + 1) +
        ") = Y(" + FormatInt(index) +
        ") = " + FormatReal(y));
}

void CPolicing::SetError1308() {
  Store("Error No.1308",
        "\n"
        "Each time you enter this dialog you may add a maximum of 5 layers.\nA minimum of 1 added layer is required.\n"
        "\nPlease correct.");
}

// Only the number of existing layers is printed, not the rejected position, so the user has to
// compare the entry with it.
void CPolicing::SetError1309(int existing) {
  Store("Error No.1309",
        "\nSpecified \"Existing\" number of layers is " + FormatInt(existing) +
        ".\nAdded layers must be specified between existing layers."
        "\nPlease correct.");
}
