// Dialog templates of the rotational results: the results dialog and its menu, the re-run
// dialog, the changes between runs, the moments of the critical circle, the safety-map settings
// and increments, and the four result tables. Positions and sizes in dialog units.
#include <string>
#include <utility>
#include <vector>

#include "DialogTemplate.h"
#include "Frame.h"

namespace {

// Used for the results dialog alone. The other builders leave .style out, so their dialogs keep
// whatever default DialogTemplate gives that member; changing this constant does not affect them.
constexpr UINT kMaximised = DS_MODALFRAME | DS_SYSMENU | DS_RESIZABLE | DS_MAXIMIZE;

// Builds the template in two steps: the fixed controls come from a table that is copied in whole,
// then the hidden frames, whose positions follow a formula or stand apart, are appended behind
// them.
DialogTemplate ResultsGlobalTemplate() {
  // The menu is tied to the dialog by number alone: .menu must equal the id that Menu597 sets, so
  // the two change together. Designated initialisers have to follow the order in which the members
  // are declared, so a new one cannot be put just anywhere in this list.
  DialogTemplate t{.id = 597, .name = "IDD_RESULTS_GLOBAL", .cx = 526, .cy = 393,
                   .caption = "Results of Bishop Analysis", .style = kMaximised, .controls = {}, .menu = 597};
  // A row reads kind, id, text, left, top, width, height and, where needed, style flags; a row
  // without flags leaves that last member at its default. Ids need to be distinct only inside one
  // dialog: 1003 is the "+" button here but a grid in ChangeReinfTemplate, and 1058 is a text here
  // but a button there. Rows with IDC_STATIC share one id and cannot be told apart by it.
  const ControlTemplate controls[] = {
      {CtlKind::Static, 1178, "x=12345678", 113, 167, 58, 8},
      {CtlKind::Static, 1177, "y=12345678", 113, 180, 58, 8},
      {CtlKind::DefPushButton, IDOK, "&OK", 194, 7, 50, 18},
      {CtlKind::Static, 1210, "Minimum factor of safety =  4321.23456", 199, 28, 135, 8},
      {CtlKind::Static, 1221, "Radius = 1.23456789", 199, 41, 135, 8},
      {CtlKind::CheckBox, 1086, "Gridlines", 114, 220, 47, 12},
      {CtlKind::Frame, IDC_STATIC, "", 193, 55, 182, 42, CS_HIDDEN},
      {CtlKind::Static, 1154, "IDD_RESULTS_GLOBAL", 7, 378, 93, 8},
      {CtlKind::PushButton, 1301, "Rerun...\n..\nabcd\ntheta", 115, 74, 61, 35, CS_MULTILINE},
      {CtlKind::PushButton, 1343, "Tabulated Last 10 Critical Circles", 111, 270, 61, 26, CS_MULTILINE | CS_HIDDEN},
      {CtlKind::OwnerButton, 1181, "ZOOM_OUT", 120, 148, 17, 15},
      {CtlKind::OwnerButton, 1180, "ZOOM_IN", 138, 148, 18, 15},
      {CtlKind::OwnerButton, 1013, "MOVE_L", 118, 123, 11, 11},
      {CtlKind::OwnerButton, 1014, "MOVE_R", 146, 123, 11, 11},
      {CtlKind::OwnerButton, 1015, "MOVE_D", 132, 135, 11, 11},
      {CtlKind::OwnerButton, 1016, "MOVE_U", 132, 111, 11, 11},
      {CtlKind::OwnerButton, 1017, "FIT_SCREEN", 132, 123, 11, 11},
      {CtlKind::Static, 1066, "Right-click to change Type or Length of reinf. or soil parameters.", 113, 239, 91, 27,
       CS_CENTER},
      {CtlKind::Frame, IDC_STATIC, "", 0, 0, 499, 1},
      {CtlKind::CheckBox, 1131, "Show Scale", 114, 207, 47, 12},
      {CtlKind::DefPushButton, 1009, "R E F R E S H", 7, 7, 180, 19},
      {CtlKind::Frame, IDC_STATIC, "", 14, 50, 22, 14, CS_HIDDEN},
      {CtlKind::Static, IDC_STATIC, "Display available distribution of tensile resistance ", 7, 26, 177, 8},
      {CtlKind::Static, IDC_STATIC, "for Layer:", 7, 36, 33, 8},
      {CtlKind::Edit, 1054, "", 51, 37, 27, 14, CS_BORDER},
      {CtlKind::Static, 1058, "(Max 99 layers)", 82, 38, 59, 8},
      {CtlKind::PushButton, 1003, "+", 56, 56, 19, 14},
      {CtlKind::PushButton, 1008, "\xE2\x80\x93", 79, 56, 19, 14},
  };
  // The table is local and ends with this function, so its rows are copied into the template.
  // assign replaces the whole content of the vector, so it has to run before the frames below are
  // appended; after them it would wipe them out.
  t.controls.assign(std::begin(controls), std::end(controls));
  // Ten frames in one column, 18 units apart and 13 high, which leaves 5 units between them: k = 0
  // starts at 84, k = 1 at 102, and k = 9 at 246 and ends at 259.
  for (int k = 0; k < 10; ++k) t.controls.push_back({CtlKind::Frame, IDC_STATIC, "", 30, 84 + 18 * k, 21, 13, CS_HIDDEN});
  t.controls.push_back({CtlKind::Frame, IDC_STATIC, "", 57, 251, 24, 8, CS_HIDDEN});
  // This frame spans 74 to 81 vertically and so ends 3 units above the first frame of the column,
  // which starts at 84. Moving that column up means moving this one too.
  t.controls.push_back({CtlKind::Frame, IDC_STATIC, "", 32, 74, 75, 7, CS_HIDDEN});
  return t;
}

// These three names let Menu597 nest its items without the class prefix. They stand above
// kMenu597, whose initialiser runs Menu597 and calls through them while the program starts.
const auto Command = MenuItem::Command;
const auto Separator = MenuItem::Separator;
const auto Popup = MenuItem::Popup;

// The ampersand marks the access letter of an entry. Within a popup the letters differ, for
// example b, F, M, c, 1 and A under RESULTS and S, E, W, A, h and M under DISPLAY, so a new entry
// needs a letter that is still free in its popup.
MenuTemplate Menu597() {
  MenuTemplate t;
  t.id = 597;
  // The nesting of the braces is the structure of the menu: the outer list gives the popups from
  // left to right, each inner list its entries from top to bottom. The command numbers are all
  // different but do not follow the order of the entries (32814 stands before 32780), so a
  // position cannot be worked out from a number.
  t.popups = {
      Popup("&RESULTS", {Command("Ta&bulated Results", 32773), Separator(), Command("&Fs Distribution", 32814),
                         Separator(), Command("&Moments of Critical Circle", 32816), Separator(),
                         Command("Sli&ce Information", 32780), Separator(), Command("&10 Most Critical Circles", 32818),
                         Command("Sample of &Analyzed Circles", 32820)}),
      Popup("&DISPLAY", {Command("&Slices", 32785), Command("&Effective norma lstress", 32787),
                         Command("&Water Pressure", 32789), Separator(), Command("&All of the Above", 32793),
                         Separator(), Command("S&hear Stress", 32825), Separator(),
                         Command("Display Safety &Map", 32784)}),
      Popup("&PLOT / PRINT", {Command("&Capture Screen as Bitmap File", 32796), Separator(),
                              Command("How to Print Rep&ort", 32798)}),
      Popup("CAPTURE SAFETY MAP", {Command("Capture Safety Map for Printout", 32800)}),
  };
  return t;
}

// The edit ids do not run in the order of the X values: X1 and X2 are 1188 and 1189, while X3 and
// X4 are 1186 and 1187. Code that loops over 1186 to 1189 therefore meets the exit points before
// the start points.
DialogTemplate ReRunGlobalTemplate() {
  DialogTemplate t{.id = 726, .name = "IDD_RERUN_GLOBAL", .cx = 300, .cy = 300,
                   .caption = "Re-run ROTATIONAL ANALYSIS", .controls = {}};
  // The four group boxes are stacked with gaps of 5 units (7 to 57, 62 to 112, 117 to 151, 156 to
  // 190), and an edit starts 2 units above its label so that their texts line up. The minimum
  // angle, 1191, starts disabled and its question button, 1239, starts hidden, unlike their
  // counterparts 1190 and 1213 for the maximum. The unit texts have ids of their own, so each can
  // be changed separately.
  const ControlTemplate controls[] = {
      {CtlKind::GroupBox, IDC_STATIC, "Circles Start points (upper part)", 7, 7, 286, 50},
      {CtlKind::Static, IDC_STATIC, "From X1 value =", 20, 22, 70, 8},
      {CtlKind::Edit, 1188, "", 95, 20, 60, 12, CS_BORDER},
      {CtlKind::Static, 1042, "[ m/ft ]", 160, 22, 40, 8},
      {CtlKind::Static, IDC_STATIC, "to  X2 value =", 20, 38, 70, 8},
      {CtlKind::Edit, 1189, "", 95, 36, 60, 12, CS_BORDER},
      {CtlKind::Static, 1047, "[ m/ft ]", 160, 38, 40, 8},
      {CtlKind::GroupBox, IDC_STATIC, "Circles Exit points (lower part)", 7, 62, 286, 50},
      {CtlKind::Static, IDC_STATIC, "From X3 value =", 20, 77, 70, 8},
      {CtlKind::Edit, 1186, "", 95, 75, 60, 12, CS_BORDER},
      {CtlKind::Static, 1048, "[ m/ft ]", 160, 77, 40, 8},
      {CtlKind::Static, IDC_STATIC, "to  X4 value =", 20, 93, 70, 8},
      {CtlKind::Edit, 1187, "", 95, 91, 60, 12, CS_BORDER},
      {CtlKind::Static, 1045, "[ m/ft ]", 160, 93, 40, 8},
      {CtlKind::GroupBox, IDC_STATIC, "Theta Exit angle (lower point)", 7, 117, 286, 34},
      {CtlKind::Static, IDC_STATIC, "Maximum allowable", 20, 132, 70, 8},
      {CtlKind::Edit, 1190, "", 95, 130, 60, 12, CS_BORDER},
      {CtlKind::Static, IDC_STATIC, "degrees", 160, 132, 40, 8},
      {CtlKind::OwnerButton, 1213, "QUESTION", 240, 127, 18, 18},
      {CtlKind::GroupBox, IDC_STATIC, "Theta Exit angle (lower point)", 7, 156, 286, 34},
      {CtlKind::Static, IDC_STATIC, "Minimum allowable", 20, 171, 70, 8},
      {CtlKind::Edit, 1191, "", 95, 169, 60, 12, CS_BORDER | CS_DISABLED},
      {CtlKind::Static, IDC_STATIC, "degrees", 160, 171, 40, 8},
      {CtlKind::OwnerButton, 1239, "QUESTION", 240, 166, 18, 18, CS_HIDDEN},
      {CtlKind::Static, IDC_STATIC,
       "Press this button to define desired surface that replicates specific circular trace or zone.", 7, 200, 180,
       26, CS_MULTILINE},
      {CtlKind::PushButton, 1383, "Turn on all search parameters", 190, 203, 103, 18},
      {CtlKind::PushButton, 1004, "&DEFAULT", 7, 270, 50, 15},
      {CtlKind::DefPushButton, IDOK, "&OK", 183, 270, 50, 15},
      {CtlKind::PushButton, IDCANCEL, "&Cancel", 243, 270, 50, 15},
      {CtlKind::Static, 1154, "IDD_RERUN_GLOBAL", 7, 289, 150, 8},
  };
  t.controls.assign(std::begin(controls), std::end(controls));
  return t;
}

// One layout serves two dialogs, which differ in id and name only, so any change to a control here
// reaches both. The name is used twice, as the template's name and as the text of control 1154.
// Both callers pass string literals, which live as long as the program.
DialogTemplate ChangeReinfTemplate(UINT id, const char* name) {
  DialogTemplate t{.id = id, .name = name, .cx = 360, .cy = 250,
                   .caption = "Replacing Reinforcement Type and / or Length", .controls = {}};
  // The texts 1063 and 1064 start empty, and nothing in this template tells what they ask for;
  // each belongs to the edit on its own line, 2327 and 2329. The metre unit stands beside the
  // second edit only.
  const ControlTemplate controls[] = {
      {CtlKind::Static, 1063, "", 7, 10, 270, 8},
      {CtlKind::Edit, 2327, "", 285, 8, 40, 12, CS_BORDER},
      {CtlKind::Static, 1064, "", 7, 28, 270, 8},
      {CtlKind::Edit, 2329, "", 285, 26, 40, 12, CS_BORDER},
      {CtlKind::Static, 1065, "[ m.]", 329, 28, 25, 8},
      {CtlKind::OwnerButton, 1058, "TRUNCATE", 285, 42, 47, 26},
      {CtlKind::Static, 1120,
       "The INPUT data will not preserve your changes since the automatic single length is the choice.", 7, 48,
       270, 16, CS_MULTILINE},
      {CtlKind::Grid, 1003, "", 7, 74, 346, 140},
      {CtlKind::DefPushButton, IDOK, "&OK", 243, 225, 50, 15},
      {CtlKind::PushButton, IDCANCEL, "&Cancel", 303, 225, 50, 15},
      {CtlKind::Static, 1154, name, 7, 238, 150, 8},
  };
  t.controls.assign(std::begin(controls), std::end(controls));
  return t;
}

// The three parameter rows share the same columns: name, present value, unit, replacement, unit.
// The id of a replacement edit is one less than that of the present value beside it: 1071 and
// 1072, 1073 and 1074, 1075 and 1076.
DialogTemplate ChangeSoilTemplate() {
  DialogTemplate t{.id = 743, .name = "IDD_CHANGE_SOIL_MID_RUN", .cx = 320, .cy = 170,
                   .caption = "Replacing Soil Parameters", .controls = {}};
  // The units of weight and cohesion have their own ids and can be rewritten one by one, while the
  // degrees texts share IDC_STATIC. In the escaped unit text the closing bracket also ends the
  // last escape: a hex escape takes in as many hex digits as follow, so a digit or a letter from a
  // to f placed there would be swallowed by it.
  const ControlTemplate controls[] = {
      {CtlKind::Static, 1068, "", 7, 10, 306, 8},
      {CtlKind::Static, IDC_STATIC, "Replace with:", 200, 26, 60, 8},
      {CtlKind::Static, IDC_STATIC, "Unit weight,", 7, 42, 70, 8},
      {CtlKind::Static, 1072, "", 80, 42, 60, 8},
      {CtlKind::Static, 1092, "[kN/m \xC2\xB3]", 142, 42, 45, 8},
      {CtlKind::Edit, 1071, "", 200, 40, 55, 12, CS_BORDER},
      {CtlKind::Static, 1096, "[kN/m \xC2\xB3]", 260, 42, 45, 8},
      {CtlKind::Static, IDC_STATIC, "Friction angle,", 7, 60, 70, 8},
      {CtlKind::Static, 1074, "", 80, 60, 60, 8},
      {CtlKind::Static, IDC_STATIC, "[degrees]", 142, 60, 45, 8},
      {CtlKind::Edit, 1073, "", 200, 58, 55, 12, CS_BORDER},
      {CtlKind::Static, IDC_STATIC, "[degrees]", 260, 60, 45, 8},
      {CtlKind::Static, IDC_STATIC, "Cohesion,", 7, 78, 70, 8},
      {CtlKind::Static, 1076, "", 80, 78, 60, 8},
      {CtlKind::Static, 1055, "[kPa]", 142, 78, 45, 8},
      {CtlKind::Edit, 1075, "", 200, 76, 55, 12, CS_BORDER},
      {CtlKind::Static, 1056, "[kPa]", 260, 78, 45, 8},
      {CtlKind::Static, 1112, "", 7, 100, 306, 16, CS_MULTILINE},
      {CtlKind::DefPushButton, IDOK, "&OK", 203, 140, 50, 15},
      {CtlKind::PushButton, IDCANCEL, "&Cancel", 263, 140, 50, 15},
      {CtlKind::Static, 1154, "IDD_CHANGE_SOIL_MID_RUN", 7, 158, 150, 8},
  };
  t.controls.assign(std::begin(controls), std::end(controls));
  return t;
}

// Two variants come from one builder. The controls are appended one at a time instead of being
// copied from a table, because the comprehensive variant has one row more and everything under the
// rows moves down with it. The texts state formulas, but nothing is calculated here.
DialogTemplate MomentTemplate(UINT id, const char* name, bool comprehensive) {
  // The comprehensive dialog is 20 units taller, which takes up its extra row of 16 units and
  // leaves 4 to spare above the bottom controls.
  DialogTemplate t{.id = id, .name = name, .cx = 320, .cy = comprehensive ? 250 : 230,
                   .caption = "Driving / Resisting moments for critical circle", .controls = {}};
  t.controls.push_back({CtlKind::Static, IDC_STATIC, comprehensive ? "Comprehensive Bishop" : "AASHTO - Bishop", 7, 7,
                        306, 10, CS_CENTER});
  // The two formulas explain the different rows below. With R = 1000, Tr = 200, D = 900 and Td =
  // 100, the comprehensive form gives 1200 / 800 = 1.5, whereas adding the reinforcement to the
  // resisting side alone gives 1200 / 900 = 1.33. Only the comprehensive form needs a value for
  // the driving side.
  t.controls.push_back({CtlKind::Static, IDC_STATIC,
                        comprehensive ? "Fs = (R + Tr) / (D - Td)" : "Fs = (Mr soil + Mr reinforcement) / Md", 7, 20,
                        306, 10, CS_CENTER});
  t.controls.push_back({CtlKind::Static, 1221, "", 7, 34, 306, 10, CS_CENTER});
  int y = 52;
  // Appends a label and an empty value text on one line, then moves y on by 16. Since y is
  // captured by reference, the order of the calls is the order on screen, and what follows the
  // last call can be placed from the y that is left.
  auto row = [&](const char* label, int ctl) {
    t.controls.push_back({CtlKind::Static, IDC_STATIC, label, 20, y, 140, 8});
    t.controls.push_back({CtlKind::Static, ctl, "", 165, y, 140, 8});
    y += 16;
  };
  row("Soil resisting moment,", 1219);
  // The reinforcement value has a different id in each variant: 1223 in the comprehensive dialog,
  // 1220 in the other. Code that fills either dialog has to pick the matching id, as the other one
  // does not exist there.
  if (comprehensive) {
    row("Reinforcement term, resisting side", 1223);
  } else {
    row("Reinforcement resisting moment,", 1220);
  }
  row("Total driving moment,", 1218);
  // This is the extra row of the comprehensive dialog, so 1222 is missing from the other one. It
  // pushes the slice count from 100 down to 116 and the ROR row from 116 down to 132.
  if (comprehensive) row("Reinforcement term, driving side", 1222);
  row("Number of slices :", 1224);
  row("ROR =", 1133);
  // After the last row y is 132 with five rows and 148 with six, so this line starts at 136 or
  // 152. The iteration count follows 16 units further down.
  t.controls.push_back({CtlKind::Static, IDC_STATIC,
                        "Convergence criterion:  Difference between two subsequent computed Fs < 0.001", 20, y + 4,
                        290, 8});
  t.controls.push_back({CtlKind::Static, IDC_STATIC, "Number of iterations needed to achieve convergence:", 20, y + 20,
                        200, 8});
  // Disabled, so the count can be shown here but not typed over. It starts 2 units above its label
  // to bring the two texts level.
  t.controls.push_back({CtlKind::Edit, 1354, "", 225, y + 18, 40, 12, CS_BORDER | CS_DISABLED});
  // Placed from the bottom edge and not from y, so it does not move with the rows. In the
  // comprehensive dialog it starts at 222, clear of the iteration edit that ends at 178; in the
  // other at 202, against 162. Further rows therefore need a larger cy as well.
  t.controls.push_back({CtlKind::DefPushButton, IDOK, "&RETURN", 135, t.cy - 28, 50, 15});
  t.controls.push_back({CtlKind::Static, 1154, name, 7, t.cy - 10, 160, 8});
  return t;
}

// The three radio buttons stand next to each other in the table and only the first carries
// CS_GROUP, the mark that starts a group. A control with that flag put between them would split
// the choice in two.
DialogTemplate SafetyMapTemplate() {
  DialogTemplate t{.id = 735, .name = "IDD_SAFETY_MAP", .cx = 350, .cy = 250,
                   .caption = "Range of Safety Factors Plotted on Safety Map", .controls = {}};
  // The introduction is one running text cut into three controls in the middle of its sentences,
  // so rewording it means dividing it again by width. Adjacent string literals without a comma
  // join into one text; a comma added between them would shift the fields of the row. For the
  // first two choices the left edit (1348, 1352) is disabled and the right one (1349, 1353) is
  // open to input.
  const ControlTemplate controls[] = {
      {CtlKind::Static, IDC_STATIC,
       "The safety map helps in visualizing the distribution of safety factors within the mass thus widening the "
       "perspective from being limited to a single critical result.  The larger the number of specified slip ",
       7, 7, 336, 18, CS_MULTILINE},
      {CtlKind::Static, IDC_STATIC,
       "surfaces, the more continuous the resulted map.  However, for practical reasons, the maximum number of "
       "specified surfaces is quite limited.  If this limit is reached, the \"Safety Map\" then can be ",
       7, 25, 336, 18, CS_MULTILINE},
      {CtlKind::Static, IDC_STATIC, "used to view whether the identified critical surface is well within the "
                                    "specified search domain.", 7, 43, 336, 9},
      {CtlKind::RadioButton, 1350, "The safety map will show values from", 7, 62, 140, 10, CS_GROUP},
      {CtlKind::RadioButton, 1351, "The safety map will show values from", 7, 82, 140, 10},
      {CtlKind::RadioButton, 1045, "Set your own (up to 10) increments", 7, 102, 140, 10},
      {CtlKind::Edit, 1348, "", 150, 61, 40, 12, CS_BORDER | CS_DISABLED},
      {CtlKind::Static, IDC_STATIC, "to maximum safety factor of =", 195, 62, 100, 8},
      {CtlKind::Edit, 1349, "", 298, 61, 40, 12, CS_BORDER},
      {CtlKind::Edit, 1352, "", 150, 81, 40, 12, CS_BORDER | CS_DISABLED},
      {CtlKind::Static, IDC_STATIC, "increasing in 10 increments of", 195, 82, 100, 8},
      {CtlKind::Edit, 1353, "", 298, 81, 40, 12, CS_BORDER},
      {CtlKind::PushButton, 1046, "Modify increments", 150, 100, 80, 14},
      {CtlKind::GroupBox, IDC_STATIC, "NOTE :", 7, 122, 336, 36},
      {CtlKind::Static, IDC_STATIC,
       "Specified large maximum may decrease the sensitivity of the displayed map.  Small maximum value may result in "
       "a display of a narrow range of values on the map.  Either case may not be instructive.",
       14, 133, 322, 20, CS_MULTILINE},
      {CtlKind::Static, IDC_STATIC,
       "The concept of the safety map follows a journal paper of 2001 on spatial distributions of safety factors in",
       7, 166, 336, 8},
      {CtlKind::Static, IDC_STATIC, "slopes, where each analysed surface is coloured by its factor of safety.", 7, 176,
       336, 8},
      {CtlKind::PushButton, 1004, "&DEFAULT", 7, 220, 50, 15},
      {CtlKind::DefPushButton, IDOK, "&OK", 233, 220, 50, 15},
      {CtlKind::PushButton, IDCANCEL, "&Cancel", 293, 220, 50, 15},
      {CtlKind::Static, 1154, "IDD_SAFETY_MAP", 7, 239, 150, 8},
  };
  t.controls.assign(std::begin(controls), std::end(controls));
  return t;
}

// Ten classes need eleven bounds, so the loop lays out eleven edits but only ten swatches and
// checks. The buttons are appended after it.
DialogTemplate ModifyIncrementsTemplate() {
  DialogTemplate t{.id = 736, .name = "IDD_MODIFY_INCREMENTS", .cx = 230, .cy = 300,
                   .caption = "Safety Map Increments", .controls = {}};
  t.controls.push_back({CtlKind::Static, IDC_STATIC, "Check (v)\n to Utilize:", 150, 7, 70, 18, CS_MULTILINE});
  // From the largest bound at the top to the smallest at the bottom; class k lies between
  // bound k and bound k + 1, with its colour and its check beside it.
  const int top = 30, step = 21;
  // Counting down puts the highest bound on top while k stays the number of the bound: k = 10
  // gives y = 30, k = 9 gives 51 and k = 0 gives 240.
  for (int k = 10; k >= 0; --k) {
    const int y = top + (10 - k) * step;
    const char* label = k == 10 ? "Largest value" : k == 0 ? "Smallest value" : "To / From";
    t.controls.push_back({CtlKind::Static, IDC_STATIC, label, 7, y + 2, 55, 8});
    // Bounds 1 to 10 have the ids 1047 to 1056, but bound 0 has 1057 and not the 1046 that the
    // formula would give. Code that reads the bounds in a loop has to treat bound 0 in the same
    // special way.
    t.controls.push_back({CtlKind::Edit, k == 0 ? 1057 : 1046 + k, "", 65, y, 45, 12, CS_BORDER});
    // The smallest bound has no class under it. The test also keeps c from becoming -1, which
    // would read in front of the swatch table.
    if (k > 0) {
      const int c = k - 1;
      // The index is the class number, and the entries must match the names under which
      // ResultsPictures.cpp registers the swatches, where FS_CLASS_3 is drawn with the colour of
      // class 3. Changing the order here would put wrong colours beside the bounds.
      static const char* swatches[10] = {"FS_CLASS_0", "FS_CLASS_1", "FS_CLASS_2", "FS_CLASS_3", "FS_CLASS_4",
                                         "FS_CLASS_5", "FS_CLASS_6", "FS_CLASS_7", "FS_CLASS_8", "FS_CLASS_9"};
      // An offset of 11 puts the swatch about halfway between two bounds: class 9 lies from 41 to
      // 51, between the middles of the edits of bound 10 (36) and bound 9 (57).
      t.controls.push_back({CtlKind::Bitmap, IDC_STATIC, swatches[c], 120, y + 11, 25, 10});
      // The checks run from 1060 for class 0 to 1069 for class 9, so id minus 1060 is the class
      // number. As the loop runs downwards, 1069 is the first to be appended and the topmost on
      // screen.
      t.controls.push_back({CtlKind::CheckBox, 1060 + c, "", 160, y + 11, 12, 10});
    }
  }
  const ControlTemplate rest[] = {
      {CtlKind::PushButton, 1094, "Select / Deselect all", 120, 265, 100, 14},
      {CtlKind::PushButton, 1004, "&Default", 7, 265, 50, 14},
      {CtlKind::DefPushButton, IDOK, "&OK", 60, 282, 50, 14},
      {CtlKind::PushButton, IDCANCEL, "&Cancel", 120, 282, 50, 14},
      {CtlKind::Static, 1154, "IDD_MODIFY_INCREMENTS", 7, 250, 150, 8},
  };
  // Inserted at the end, because the vector already holds the bounds, swatches and checks; the
  // assign used by the other builders would throw them away.
  t.controls.insert(t.controls.end(), std::begin(rest), std::end(rest));
  return t;
}

// Three texts start hidden: 1121 and 1123, the second lines for ponding water on the left and
// right, and 1023, the sum of moments. Their places are kept free in the layout, so showing them
// moves nothing else.
DialogTemplate Slices1Template() {
  DialogTemplate t{.id = 730, .name = "IDD_RESULTS_GLOBAL_SLICES1", .cx = 530, .cy = 330,
                   .caption = "Slice Information", .controls = {}};
  // For owner-drawn buttons the text is the name of a picture and not a caption: PRINT_TABLE and
  // EXCEL are registered in ResultsPictures.cpp. A misspelt name would still compile.
  const ControlTemplate controls[] = {
      {CtlKind::OwnerButton, 2384, "PRINT_TABLE", 240, 3, 12, 11},
      {CtlKind::OwnerButton, 2383, "EXCEL", 262, 3, 12, 11},
      {CtlKind::Grid, 1042, "", 7, 17, 516, 190},
      {CtlKind::Static, IDC_STATIC, "PONDING WATER :", 7, 214, 80, 8},
      {CtlKind::Static, IDC_STATIC, "Left side (between X3 and X4) :", 20, 225, 150, 8},
      {CtlKind::Static, 1120, "", 20, 235, 220, 8},
      {CtlKind::Static, 1121, "", 20, 245, 220, 8, CS_HIDDEN},
      {CtlKind::Static, IDC_STATIC, "Right side (between X1 and X2) :", 260, 225, 150, 8},
      {CtlKind::Static, 1122, "", 260, 235, 220, 8},
      {CtlKind::Static, 1123, "", 260, 245, 220, 8, CS_HIDDEN},
      {CtlKind::Static, 1338, "", 7, 258, 300, 8},
      {CtlKind::Static, 1021, "", 7, 270, 300, 8},
      {CtlKind::Static, 1022, "", 7, 280, 300, 8},
      {CtlKind::Static, 1023, "Summation of moments = 123456.78 ", 7, 290, 300, 8, CS_HIDDEN},
      {CtlKind::Static, IDC_STATIC, "Bishop's analysis always satisfies moment equilibrium.", 315, 258, 208, 8},
      {CtlKind::Static, IDC_STATIC, "Convergence criterion:  Difference between two subsequent computed Fs < 0.001",
       315, 270, 208, 18, CS_MULTILINE},
      {CtlKind::Static, IDC_STATIC, "Number of iterations needed to achieve convergence:", 315, 291, 175, 8},
      {CtlKind::Edit, 1354, "", 492, 289, 31, 12, CS_BORDER | CS_DISABLED},
      {CtlKind::PushButton, 1124, "More Tabulated Details", 7, 306, 100, 18},
      {CtlKind::PushButton, 1125, "Show\nNotation", 115, 303, 50, 24, CS_MULTILINE},
      {CtlKind::DefPushButton, IDOK, "&RETURN", 473, 309, 50, 15},
      {CtlKind::Static, 1154, "IDD_RESULTS_GLOBAL_SLICES1", 180, 316, 150, 8},
  };
  t.controls.assign(std::begin(controls), std::end(controls));
  return t;
}

// The print and spreadsheet buttons keep the ids 2384 and 2383 of the first slice dialog, but the
// notation button does not: it is 1120 here and 1125 there, where 1120 is a ponding text. A
// handler shared by both has to allow for that.
DialogTemplate Slices2Template() {
  DialogTemplate t{.id = 732, .name = "IDD_RESULTS_GLOBAL_SLICES2", .cx = 250, .cy = 300,
                   .caption = "Reinforcement Information", .controls = {}};
  const ControlTemplate controls[] = {
      {CtlKind::OwnerButton, 2384, "PRINT_TABLE", 100, 3, 12, 11},
      {CtlKind::OwnerButton, 2383, "EXCEL", 122, 3, 12, 11},
      {CtlKind::Grid, 1092, "", 7, 17, 236, 240},
      {CtlKind::PushButton, 1120, "Show\nNotation", 7, 264, 50, 24, CS_MULTILINE},
      {CtlKind::DefPushButton, IDOK, "&RETURN", 193, 270, 50, 15},
      {CtlKind::Static, 1154, "IDD_RESULTS_GLOBAL_SLICES2", 65, 289, 150, 8},
  };
  t.controls.assign(std::begin(controls), std::end(controls));
  return t;
}

// The grid has the id 2376, which is also that of the upper grid in TabulatedTemplate, but its
// print and spreadsheet buttons are 2384 and 2383 here and 1043 and 1044 there.
DialogTemplate TableLast10Template() {
  DialogTemplate t{.id = 738, .name = "IDD_RESULTS_GLOBAL_TABLE_LAST_10", .cx = 450, .cy = 220,
                   .caption = "Tabulated -- Last 10 Critical Circles", .controls = {}};
  const ControlTemplate controls[] = {
      {CtlKind::DefPushButton, IDOK, "&RETURN", 393, 198, 50, 15},
      {CtlKind::Grid, 2376, "", 25, 29, 399, 150},
      {CtlKind::OwnerButton, 2384, "PRINT_TABLE", 257, 9, 12, 11},
      {CtlKind::OwnerButton, 2383, "EXCEL", 279, 9, 12, 11},
      {CtlKind::Static, 1154, "IDD_RESULTS_GLOBAL_TABLE_LAST_10", 191, 204, 181, 9},
  };
  t.controls.assign(std::begin(controls), std::end(controls));
  return t;
}

DialogTemplate TabulatedTemplate() {
  // Alone among these templates it names its font face; the others keep the default. The member
  // has to stand between .caption and .controls to respect the declaration order.
  DialogTemplate t{.id = 724, .name = "IDD_RESULTS_TABULATED_GLOBAL", .cx = 527, .cy = 364,
                   .caption = "Tabulated Results", .fontFace = "Microsoft Sans Serif", .controls = {}};
  // Two tables with a pair of buttons each: 1043 prints and 1044 exports for the upper grid 2376,
  // while 2386 and 2385 belong to the lower grid 2377. In the first pair the print button has the
  // lower id, in the second the higher. The pictures #374 to #376 are the notation figures of
  // ResultsPictures.cpp, and the two question buttons lie over the upper left part of the second
  // and third.
  const ControlTemplate controls[] = {
      {CtlKind::DefPushButton, IDOK, "&RETURN", 470, 342, 50, 15},
      {CtlKind::Static, IDC_STATIC, "Data for circles, starting point - Upper part", 89, 5, 154, 8},
      {CtlKind::Grid, 2376, "", 8, 17, 512, 107},
      {CtlKind::OwnerButton, 1043, "PRINT_TABLE", 257, 3, 12, 11},
      {CtlKind::OwnerButton, 1044, "EXCEL", 279, 3, 12, 11},
      {CtlKind::Static, IDC_STATIC, "Data for circles, ending point - Lower part", 91, 130, 149, 8},
      {CtlKind::Grid, 2377, "", 8, 143, 512, 107},
      {CtlKind::OwnerButton, 2386, "PRINT_TABLE", 257, 128, 12, 11},
      {CtlKind::OwnerButton, 2385, "EXCEL", 279, 128, 12, 11},
      {CtlKind::Static, IDC_STATIC, "Notation:", 7, 273, 40, 8},
      {CtlKind::Bitmap, IDC_STATIC, "#374", 7, 281, 139, 74},
      {CtlKind::Bitmap, IDC_STATIC, "#375", 162, 281, 139, 74},
      {CtlKind::Bitmap, IDC_STATIC, "#376", 317, 281, 139, 74},
      {CtlKind::OwnerButton, 1238, "QUESTION", 172, 292, 22, 22},
      {CtlKind::OwnerButton, 1239, "QUESTION", 328, 292, 22, 22},
      {CtlKind::Static, 1154, "IDD_RESULTS_TABULATED_GLOBAL", 376, 3, 144, 8},
  };
  t.controls.assign(std::begin(controls), std::end(controls));
  return t;
}

// Objects at namespace scope in one file are initialised from top to bottom, so the templates have
// to stand above the registrars that receive them. They last until the program ends, unlike the
// locals they are built from.
const DialogTemplate kResultsGlobal = ResultsGlobalTemplate();
const DialogTemplate kReRunGlobal = ReRunGlobalTemplate();
const DialogTemplate kChangeGeo = ChangeReinfTemplate(740, "IDD_CHANGE_GEO_MID_RUN");
const DialogTemplate kChangeMetal = ChangeReinfTemplate(741, "IDD_CHANGE_METAL_MID_RUN");
const DialogTemplate kChangeSoil = ChangeSoilTemplate();
// The flag has to agree with the name: false gives the five-row AASHTO layout, true the six-row
// comprehensive one. A mix-up would compile and show the wrong formula.
const DialogTemplate kMomentAashto = MomentTemplate(728, "IDD_MOMENT_CRITICAL_AASHTO", false);
const DialogTemplate kMomentCompreh = MomentTemplate(729, "IDD_MOMENT_CRITICAL_COMPREH", true);
const DialogTemplate kSafetyMap = SafetyMapTemplate();
const DialogTemplate kModifyIncrements = ModifyIncrementsTemplate();
const DialogTemplate kSlices1 = Slices1Template();
const DialogTemplate kSlices2 = Slices2Template();
const DialogTemplate kTableLast10 = TableLast10Template();
const DialogTemplate kTabulated = TabulatedTemplate();

// Registration happens through the constructors, so these objects are not mentioned again although
// they are needed. A new dialog takes a template constant and a registrar. The order of
// initialisation between source files is not fixed, so start-up code elsewhere cannot count on
// these entries. In a static library a file that nothing refers to is normally left out by the
// linker, and its registrations with it.
DialogTemplateRegistrar kRegisterResultsGlobal(kResultsGlobal);
DialogTemplateRegistrar kRegisterReRunGlobal(kReRunGlobal);
DialogTemplateRegistrar kRegisterChangeGeo(kChangeGeo);
DialogTemplateRegistrar kRegisterChangeMetal(kChangeMetal);
DialogTemplateRegistrar kRegisterChangeSoil(kChangeSoil);
DialogTemplateRegistrar kRegisterMomentAashto(kMomentAashto);
DialogTemplateRegistrar kRegisterMomentCompreh(kMomentCompreh);
DialogTemplateRegistrar kRegisterSafetyMap(kSafetyMap);
DialogTemplateRegistrar kRegisterModifyIncrements(kModifyIncrements);
DialogTemplateRegistrar kRegisterSlices1(kSlices1);
DialogTemplateRegistrar kRegisterSlices2(kSlices2);
DialogTemplateRegistrar kRegisterTableLast10(kTableLast10);
DialogTemplateRegistrar kRegisterTabulated(kTabulated);
const MenuTemplate kMenu597 = Menu597();
// The menu goes through a registrar type of its own, apart from the dialogs, so the number 597 can
// serve as a dialog id and a menu id at once.
const MenuTemplateRegistrar kRegisterMenu597(kMenu597);

}  // namespace
