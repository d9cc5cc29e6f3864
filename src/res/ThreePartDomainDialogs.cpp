// Dialog templates of the three-part wedge search domain: the four domain dialogs (simplified or
// general geometry, points on a mesh or along a line) and the re-run of a single wedge.
// Positions and sizes in dialog units.
#include "DialogTemplate.h"

namespace {

// The mesh and the lines dialog of one geometry share a caption, so the title bar does not tell
// them apart; the resource name in static 1154 does.
const char* const kCaptionGeneral = "Search Domain for  3-PART WEDGE FAILURE -- General Geometry";
const char* const kCaptionSimple = "Search Domain for  3-PART WEDGE FAILURE -- Simple Geometry";

// One zone: its heading, the start and end corners with their pick buttons, the units, the Zeta
// range and the number of points.
#define ZONE(y, title, S, xs, ys, xe, ye, pickS, pickE, unitX, unitY, from, to, step, n, question, nLabel)          \
  {CtlKind::Static, IDC_STATIC, title, 6, y, 150, 8}, {CtlKind::Static, IDC_STATIC, "X" S "s=", 8, y + 14, 20, 8},  \
      {CtlKind::Edit, xs, "", 28, y + 12, 40, 12}, {CtlKind::Static, IDC_STATIC, "Y" S "s=", 72, y + 14, 20, 8},     \
      {CtlKind::Edit, ys, "", 92, y + 12, 40, 12}, {CtlKind::OwnerButton, pickS, "ONOFF", 137, y + 12, 13, 12},      \
      {CtlKind::Static, IDC_STATIC, "X" S "e=", 8, y + 28, 20, 8}, {CtlKind::Edit, xe, "", 28, y + 26, 40, 12},      \
      {CtlKind::Static, IDC_STATIC, "Y" S "e=", 72, y + 28, 20, 8}, {CtlKind::Edit, ye, "", 92, y + 26, 40, 12},     \
      {CtlKind::OwnerButton, pickE, "ONOFF", 137, y + 26, 13, 12},                                                  \
      {CtlKind::Static, unitX, "m.", 28, y + 40, 40, 8, CS_CENTER},                                                 \
      {CtlKind::Static, unitY, "m.", 92, y + 40, 40, 8, CS_CENTER},                                                 \
      {CtlKind::Static, IDC_STATIC, S[0] == 'L' ? "Left: from" : "Right: from", 8, y + 53, 40, 8},                  \
      {CtlKind::Edit, from, "", 48, y + 51, 30, 12}, {CtlKind::Static, IDC_STATIC, "to", 82, y + 53, 10, 8},         \
      {CtlKind::Edit, to, "", 94, y + 51, 30, 12},                                                                  \
      {CtlKind::Static, IDC_STATIC, "by increments of", 8, y + 67, 60, 8},                                          \
      {CtlKind::Edit, step, "", 70, y + 65, 30, 12}, {CtlKind::Static, IDC_STATIC, "[deg.]", 104, y + 67, 24, 8},    \
      {CtlKind::Static, IDC_STATIC, nLabel, 8, y + 82, 96, 8}, {CtlKind::Edit, n, "", 106, y + 80, 26, 12},          \
      {CtlKind::OwnerButton, question, "QUESTION", 137, y + 79, 14, 14}

// The trailing comma belongs to the rows: DOMAIN_DIALOG writes none after `leftRows` and
// `rightRows`, so that they can also be empty. S must be a string literal, since it is joined to
// its neighbours: "L" gives "mL=". The y is that of the zone above; the row follows the zone's
// count field, which ends at y + 92. For y 4 the field covers 98 to 110, clear of the second zone
// at 128, and for y 128 it covers 222 to 234, clear of the check box at 258.
#define MESH_ROWS(y, S, m)                                                                          \
  {CtlKind::Static, IDC_STATIC, "# of vertical points,  m" S "=", 8, y + 96, 96, 8},                 \
      {CtlKind::Edit, m, "", 106, y + 94, 26, 12},

// Below the zones: the check box of the trial wedges, the exclusion zone, the picture and its
// buttons, DEFAULT, OK and Cancel.
#define COMMON_CONTROLS(name)                                                                 \
  {CtlKind::CheckBox, 1150, "Display all specified wedges", 8, 258, 130, 10},                 \
      {CtlKind::PushButton, 1101, "Exclusion Zone", 8, 274, 65, 14},                          \
      {CtlKind::Frame, 1194, "", 159, 7, 374, 243, CS_HIDDEN},                                \
      {CtlKind::OwnerButton, 1016, "MOVE_U", 176, 254, 11, 11},                               \
      {CtlKind::OwnerButton, 1013, "MOVE_L", 163, 266, 11, 11},                               \
      {CtlKind::OwnerButton, 1017, "FIT_SCREEN", 176, 266, 11, 11},                           \
      {CtlKind::OwnerButton, 1014, "MOVE_R", 189, 266, 11, 11},                               \
      {CtlKind::OwnerButton, 1015, "MOVE_D", 176, 278, 11, 11},                               \
      {CtlKind::OwnerButton, 1181, "ZOOM_OUT", 165, 293, 17, 15},                             \
      {CtlKind::OwnerButton, 1180, "ZOOM_IN", 184, 293, 18, 15},                              \
      {CtlKind::Static, 1178, "", 215, 256, 75, 8},                                           \
      {CtlKind::Static, 1177, "", 215, 268, 75, 8},                                           \
      {CtlKind::PushLikeCheck, 1086, "Gridlines", 215, 282, 47, 12},                          \
      {CtlKind::OwnerButton, 1058, "TRUNCATE", 268, 282, 47, 26},                             \
      {CtlKind::PushButton, 1004, "&DEFAULT", 8, 298, 50, 15},                                \
      {CtlKind::Static, 1154, name, 322, 304, 95, 8},                                         \
      {CtlKind::DefPushButton, IDOK, "&OK", 423, 298, 50, 15},                                \
      {CtlKind::PushButton, IDCANCEL, "&Cancel", 481, 298, 50, 15}

// One domain dialog; the lines dialogs name their counts differently and have no rows.
#define DOMAIN_DIALOG(ident, number, idName, captionText, leftCount, rightCount, leftRows, rightRows)               \
  const DialogTemplate ident{                                                                                        \
      .id = number,                                                                                                  \
      .name = idName,                                                                                                \
      .cx = 540,                                                                                                     \
      .cy = 320,                                                                                                     \
      .caption = captionText,                                                                                        \
      .controls = {                                                                                                  \
          ZONE(4, "Passive and Central Wedge Intersection:", "L", 1258, 1261, 1259, 1262, 1271, 1270, 1197, 1206,    \
               1273, 1274, 1275, 1260, 1213, leftCount),                                                             \
          leftRows                                                                                                   \
          ZONE(128, "Active and Central Wedge Intersection:", "R", 1264, 1267, 1265, 1268, 1290, 1292, 1198, 1207,   \
               1276, 1277, 1278, 1266, 1238, rightCount),                                                            \
          rightRows                                                                                                  \
          COMMON_CONTROLS(idName),                                                                                   \
      },                                                                                                             \
  }

// The y values 4 and 128 repeat those that DOMAIN_DIALOG gives to its two ZONE calls, so a zone
// moved there must be moved here too. MESH_ROWS expands to text full of commas; that works because
// its own parentheses hold the argument together and DOMAIN_DIALOG places the result straight into
// the list. Handing it on to a further macro would split it at those commas. The mesh dialogs have
// two counts for each side: horizontal 1260 and vertical 1263 at the left, 1266 and 1269 at the
// right.
#define MESH_DIALOG(ident, number, idName, captionText)                                                          \
  DOMAIN_DIALOG(ident, number, idName, captionText, "# of horizontal points,  nL=", "# of horizontal points,  nR=", \
                MESH_ROWS(4, "L", 1263), MESH_ROWS(128, "R", 1269))
// The two last arguments are left empty on purpose, which the preprocessor allows, and the commas
// before them must stay because DOMAIN_DIALOG takes eight arguments. The count fields keep the ids
// 1260 and 1266, but 1263 and 1269 do not exist in these dialogs, so shared code must not rely on
// them. The second zone still starts at y 128, which leaves the place of the missing row blank.
#define LINES_DIALOG(ident, number, idName, captionText)                                                             \
  DOMAIN_DIALOG(ident, number, idName, captionText, "Divided into  \"nL\" points", "Divided into  \"nR\" points", , )

// Each of these four lines defines a complete DialogTemplate constant under the name given first,
// so a search for that name leads here and not to a written-out control list. The numbers must
// differ from one another, as the idName also should, since it serves as template name and as text
// of static 1154.
MESH_DIALOG(k3PartSimpleMesh, 715, "IDD_3PART_SIMPLE_MESH", kCaptionSimple);
LINES_DIALOG(k3PartSimpleLines, 716, "IDD_3PART_SIMPLE_LINES", kCaptionSimple);
// The general geometry differs from the simple one in number, name and caption only; the controls
// and their ids come from the same macros, so a change to a zone reaches all four dialogs.
MESH_DIALOG(k3PartComplexMesh, 717, "IDD_3PART_COMPLEX_MESH", kCaptionGeneral);
LINES_DIALOG(k3PartComplexLines, 718, "IDD_3PART_COMPLEX_LINES", kCaptionGeneral);

#undef MESH_DIALOG
#undef LINES_DIALOG
#undef DOMAIN_DIALOG
#undef COMMON_CONTROLS
#undef MESH_ROWS
#undef ZONE

// This dialog holds one left and one right point with one angle each, where the domain dialogs
// hold ranges, and it is written out without the macros, so changes to those do not reach it. The
// view buttons, read-outs and gridlines keep the ids used there, but other ids change their role:
// 1290 is the Y-Right field here and a pick button there. The ids do not follow the layout either:
// X-Left is 1286 and Y-Left 1291, X-Right 1287 and Y-Right 1290, the left angle 1115 and the right
// one 1114.
const DialogTemplate kRerunDirectSlide3Part{
    .id = 755,
    .name = "IDD_RERUN_DIRECTSLIDE_3PART",
    .cx = 480,
    .cy = 310,
    .caption = "Rerun of Single 3 Part Wedge",
    .controls =
        {
            {CtlKind::Frame, IDC_STATIC, "", 4, 12, 96, 220},
            {CtlKind::Bitmap, IDC_STATIC, "#542", 10, 6, 77, 17},
            {CtlKind::Static, IDC_STATIC, "-----------------------------", 7, 26, 78, 9},
            {CtlKind::Static, IDC_STATIC, "X-Left         Y-Left:", 15, 40, 61, 8},
            {CtlKind::Static, 1206, "", 83, 40, 10, 8},
            {CtlKind::Edit, 1286, "", 14, 51, 35, 15},
            {CtlKind::Edit, 1291, "", 52, 51, 35, 15},
            {CtlKind::OwnerButton, 1288, "ONOFF", 41, 70, 19, 13},
            {CtlKind::Static, IDC_STATIC, "-----------------------------", 13, 85, 78, 8},
            {CtlKind::Static, IDC_STATIC, "X-Right      Y-Right:", 15, 95, 62, 8},
            {CtlKind::Static, 1197, "", 83, 95, 10, 8},
            {CtlKind::Edit, 1287, "", 14, 108, 35, 15},
            {CtlKind::Edit, 1290, "", 52, 108, 35, 15},
            {CtlKind::OwnerButton, 1289, "ONOFF", 41, 127, 19, 13},
            {CtlKind::Static, IDC_STATIC, "-----------------------------", 13, 141, 78, 8},
            {CtlKind::Static, IDC_STATIC, "The following in [deg.]", 14, 156, 77, 8},
            {CtlKind::Bitmap, IDC_STATIC, "#547", 12, 172, 11, 10},
            {CtlKind::Static, IDC_STATIC, "Left =", 23, 173, 23, 8},
            {CtlKind::Edit, 1115, "", 51, 170, 35, 15},
            {CtlKind::Bitmap, IDC_STATIC, "#547", 12, 195, 9, 10},
            {CtlKind::Static, IDC_STATIC, "Right =", 23, 196, 23, 8},
            {CtlKind::Edit, 1114, "", 51, 193, 35, 15},
            {CtlKind::Bitmap, IDC_STATIC, "#362", 0, 236, 133, 74},
            {CtlKind::Frame, 1194, "", 109, 5, 364, 229, CS_HIDDEN},
            {CtlKind::Static, 1178, "", 225, 243, 70, 8},
            {CtlKind::Static, 1177, "", 225, 253, 70, 8},
            {CtlKind::OwnerButton, 1016, "MOVE_U", 167, 251, 11, 11},
            {CtlKind::OwnerButton, 1013, "MOVE_L", 153, 263, 11, 11},
            {CtlKind::OwnerButton, 1017, "FIT_SCREEN", 167, 263, 11, 11},
            {CtlKind::OwnerButton, 1014, "MOVE_R", 181, 263, 11, 11},
            {CtlKind::OwnerButton, 1015, "MOVE_D", 167, 275, 11, 11},
            {CtlKind::OwnerButton, 1181, "ZOOM_OUT", 155, 289, 17, 15},
            {CtlKind::OwnerButton, 1180, "ZOOM_IN", 173, 289, 18, 15},
            {CtlKind::PushLikeCheck, 1086, "Gridlines", 225, 269, 47, 12},
            {CtlKind::OwnerButton, 1058, "TRUNCATE", 225, 284, 47, 26},
            {CtlKind::Static, 1154, "IDD_RERUN_DIRECTSLIDE_3PART", 361, 275, 114, 8},
            {CtlKind::DefPushButton, IDOK, "&OK", 363, 289, 50, 15},
            {CtlKind::PushButton, IDCANCEL, "&Cancel", 423, 289, 50, 15},
        },
};

// A template defined above takes effect through its registrar, so a new dialog needs a line here
// as well as its definition. The macros are already undefined at this point, but the constants
// they produced remain.
const DialogTemplateRegistrar kRegister3PartSimpleMesh(k3PartSimpleMesh);
const DialogTemplateRegistrar kRegister3PartSimpleLines(k3PartSimpleLines);
const DialogTemplateRegistrar kRegister3PartComplexMesh(k3PartComplexMesh);
const DialogTemplateRegistrar kRegister3PartComplexLines(k3PartComplexLines);
// The re-run template is registered in the same way as the four domain dialogs, although it is
// laid out by hand and has its own size of 480 by 310.
const DialogTemplateRegistrar kRegisterRerunDirectSlide3Part(kRerunDirectSlide3Part);

}  // namespace
