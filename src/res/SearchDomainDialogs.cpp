// Dialog templates of the rotational search domain: the simplified-slope, general-geometry and
// Top-Down domain dialogs, the numbers of points, the two cluster dialogs and the ROR note.
// Positions and sizes in dialog units.
#include "DialogTemplate.h"

namespace {

// The picture area and its buttons, shared by the three domain dialogs (550 x 340 units; the
// picture takes the frame fractions of the client area the dialogs paint into).
#define DOMAIN_VIEW_CONTROLS                                                          \
  {CtlKind::OwnerButton, 1016, "MOVE_U", 166, 262, 11, 11},                           \
      {CtlKind::OwnerButton, 1013, "MOVE_L", 153, 274, 11, 11},                       \
      {CtlKind::OwnerButton, 1017, "FIT_SCREEN", 166, 274, 11, 11},                   \
      {CtlKind::OwnerButton, 1014, "MOVE_R", 179, 274, 11, 11},                       \
      {CtlKind::OwnerButton, 1015, "MOVE_D", 166, 286, 11, 11},                       \
      {CtlKind::OwnerButton, 1181, "ZOOM_OUT", 155, 302, 17, 15},                     \
      {CtlKind::OwnerButton, 1180, "ZOOM_IN", 174, 302, 18, 15},                      \
      {CtlKind::Static, 1178, "12345678", 205, 265, 75, 8},                           \
      {CtlKind::Static, 1177, "12345678", 205, 277, 75, 8},                           \
      {CtlKind::PushLikeCheck, 1086, "Gridlines", 205, 292, 47, 12},                  \
      {CtlKind::OwnerButton, 1058, "TRUNCATE", 258, 292, 47, 26}

// Each limit field pairs with the ONOFF button whose id is 4 higher: X1 is 1188 with 1192, X4 is
// 1187 with 1191. The ids don't follow screen order, since the start pair 1188/1189 sits above the
// exit pair 1186/1187, and the radio button 1347 comes before 1346. The X3 and X4 labels have ids
// of their own (1122, 1123) and can be addressed singly, while the X1 and X2 labels share
// IDC_STATIC. CS_GROUP on 1347 and 1144 keeps the exit choice and the method choice apart. The
// hidden frame 1194 ends at y = 10 + 242 = 252, above the view buttons that start at 262.
const DialogTemplate kGlobalSimpleDomain{
    .id = 695,
    .name = "IDD_GLOBAL_SIMPLE_DOMAIN",
    .cx = 550,
    .cy = 340,
    .caption = "Search Domain for  ROTATIONAL ANALYSIS -- Simplified Slope",
    .controls =
        {
            {CtlKind::Static, IDC_STATIC,
             "Search of critical circles is limited to user's defined range of entry and exit points.  Input only "
             "the range of x  (program will calculate the corresponding  y) :",
             6, 5, 136, 34},
            {CtlKind::GroupBox, IDC_STATIC, "Circles Start points (upper part)", 4, 42, 140, 46},
            {CtlKind::Static, IDC_STATIC, "From X1 value =", 9, 56, 55, 8},
            {CtlKind::Edit, 1188, "", 66, 54, 52, 12},
            {CtlKind::OwnerButton, 1192, "ONOFF", 122, 54, 13, 12},
            {CtlKind::Static, IDC_STATIC, "to  X2 value =", 9, 72, 55, 8},
            {CtlKind::Edit, 1189, "", 66, 70, 52, 12},
            {CtlKind::OwnerButton, 1193, "ONOFF", 122, 70, 13, 12},
            {CtlKind::GroupBox, IDC_STATIC, "Circles Exit points (lower part)", 4, 92, 140, 72},
            {CtlKind::RadioButton, 1347, "X3 to X4", 9, 104, 42, 10, CS_GROUP},
            {CtlKind::RadioButton, 1346, "Y3 to Y4", 53, 104, 42, 10},
            {CtlKind::RadioButton, 1348, "Other...", 97, 104, 42, 10},
            {CtlKind::Static, 1122, "From X3 value =", 9, 120, 55, 8},
            {CtlKind::Edit, 1186, "", 66, 118, 52, 12},
            {CtlKind::OwnerButton, 1190, "ONOFF", 122, 118, 13, 12},
            {CtlKind::Static, 1123, "to  X4 value =", 9, 136, 55, 8},
            {CtlKind::Edit, 1187, "", 66, 134, 52, 12},
            {CtlKind::OwnerButton, 1191, "ONOFF", 122, 134, 13, 12},
            {CtlKind::Static, 1206, "(  All  X  values are in [ft]  )", 9, 151, 130, 8, CS_CENTER},
            {CtlKind::Static, IDC_STATIC, "Method of Stability Analysis :", 6, 170, 120, 8},
            {CtlKind::RadioButton, 1144, "&AASHTO/FHWA - Bishop", 9, 181, 120, 10, CS_GROUP},
            {CtlKind::RadioButton, 1145, "Comprehensive &Bishop", 9, 193, 120, 10},
            {CtlKind::PushButton, 1316, "ROR = 0.99", 9, 207, 62, 14},
            {CtlKind::OwnerButton, 1238, "QUESTION", 75, 207, 14, 14},
            {CtlKind::PushButton, 1218, "Select \"&N\"", 9, 226, 62, 14},
            {CtlKind::PushButton, 1101, "Exclusion Zone", 75, 226, 65, 14},
            {CtlKind::PushButton, 1129, "Click to fit all......", 9, 244, 131, 14},
            {CtlKind::CheckBox, 1147, "Display all specified circles", 9, 266, 120, 10},
            {CtlKind::Frame, 1194, "", 148, 10, 391, 242, CS_HIDDEN},
            DOMAIN_VIEW_CONTROLS,
            {CtlKind::PushButton, 1004, "&DEFAULT", 9, 318, 50, 15},
            {CtlKind::Static, 1154, "IDD_GLOBAL_SIMPLE_DOMAIN", 315, 324, 110, 8},
            {CtlKind::DefPushButton, IDOK, "&OK", 432, 318, 50, 15},
            {CtlKind::PushButton, IDCANCEL, "&Cancel", 490, 318, 50, 15},
        },
};

// Uses the same control ids as the simplified-slope template, so one set of id-based code can
// address both, with one exception: the button 1129, "Click to fit all......", doesn't exist here,
// and a lookup of that id finds no control. The hidden frame 1194 also differs a little, running
// from x = 152 to 542 and from y = 10 to 253 instead of 148 to 539 and 10 to 252. Anything placed
// relative to the frame should therefore read its rectangle from the dialog in use. A change to
// the left-hand column has to be made in both templates to keep them alike.
const DialogTemplate kGlobalComplexDomain{
    .id = 707,
    .name = "IDD_GLOBAL_COMPLEX_DOMAIN",
    .cx = 550,
    .cy = 340,
    .caption = "Search Domain for  ROTATIONAL ANALYSIS -- General Geometry",
    .controls =
        {
            {CtlKind::Static, IDC_STATIC,
             "Search of critical circles is limited to user's defined range of entry and exit points.  Input only "
             "the range of x  (program will calculate the corresponding  y) :",
             6, 5, 136, 34},
            {CtlKind::GroupBox, IDC_STATIC, "Circles Start points (upper part)", 4, 42, 140, 46},
            {CtlKind::Static, IDC_STATIC, "From X1 value =", 9, 56, 55, 8},
            {CtlKind::Edit, 1188, "", 66, 54, 52, 12},
            {CtlKind::OwnerButton, 1192, "ONOFF", 122, 54, 13, 12},
            {CtlKind::Static, IDC_STATIC, "to  X2 value =", 9, 72, 55, 8},
            {CtlKind::Edit, 1189, "", 66, 70, 52, 12},
            {CtlKind::OwnerButton, 1193, "ONOFF", 122, 70, 13, 12},
            {CtlKind::GroupBox, IDC_STATIC, "Circles Exit points (lower part)", 4, 92, 140, 72},
            {CtlKind::RadioButton, 1347, "X3 to X4", 9, 104, 42, 10, CS_GROUP},
            {CtlKind::RadioButton, 1346, "Y3 to Y4", 53, 104, 42, 10},
            {CtlKind::RadioButton, 1348, "Other...", 97, 104, 42, 10},
            {CtlKind::Static, 1122, "From X3 value =", 9, 120, 55, 8},
            {CtlKind::Edit, 1186, "", 66, 118, 52, 12},
            {CtlKind::OwnerButton, 1190, "ONOFF", 122, 118, 13, 12},
            {CtlKind::Static, 1123, "to  X4 value =", 9, 136, 55, 8},
            {CtlKind::Edit, 1187, "", 66, 134, 52, 12},
            {CtlKind::OwnerButton, 1191, "ONOFF", 122, 134, 13, 12},
            {CtlKind::Static, 1206, "(  All  X  values are in [ft]  )", 9, 151, 130, 8, CS_CENTER},
            {CtlKind::Static, IDC_STATIC, "Method of Stability Analysis :", 6, 170, 120, 8},
            {CtlKind::RadioButton, 1144, "&AASHTO/FHWA - Bishop", 9, 181, 120, 10, CS_GROUP},
            {CtlKind::RadioButton, 1145, "Comprehensive &Bishop", 9, 193, 120, 10},
            {CtlKind::PushButton, 1316, "ROR = 0.99", 9, 207, 62, 14},
            {CtlKind::OwnerButton, 1238, "QUESTION", 75, 207, 14, 14},
            {CtlKind::PushButton, 1218, "Select \"&N\"", 9, 226, 62, 14},
            {CtlKind::PushButton, 1101, "Exclusion Zone", 75, 226, 65, 14},
            {CtlKind::CheckBox, 1147, "Display all specified circles", 9, 266, 120, 10},
            {CtlKind::Frame, 1194, "", 152, 10, 390, 243, CS_HIDDEN},
            DOMAIN_VIEW_CONTROLS,
            {CtlKind::PushButton, 1004, "&DEFAULT", 9, 318, 50, 15},
            {CtlKind::Static, 1154, "IDD_GLOBAL_COMPLEX_DOMAIN", 315, 324, 110, 8},
            {CtlKind::DefPushButton, IDOK, "&OK", 432, 318, 50, 15},
            {CtlKind::PushButton, IDCANCEL, "&Cancel", 490, 318, 50, 15},
        },
};

// Ids reused from the other two domain dialogs change meaning here: 1346 is "Other..." instead of
// "Y3 to Y4", and 1348 is absent, so a handler must know which dialog it serves before it
// interprets the radio buttons. There are no exit-point fields, and the method and ROR = 0.0 are
// plain labels, not choices. The controls 1006 and 1101 exist but are hidden, so id lookups still
// find them. Edit 1006 covers y 142 to 154 and "Read Note" starts at 153, so showing it would need
// a new layout. The name label starts at 305, where TRUNCATE ends (258 + 47).
const DialogTemplate kGlobalComplexDomUpDown{
    .id = 769,
    .name = "IDD_GLOBAL_COMPLEX_DOM_UP_DOWN",
    .cx = 550,
    .cy = 340,
    .caption = "Search Domain for  ROTATIONAL ANALYSIS – Top-Down Method",
    .controls =
        {
            {CtlKind::Static, IDC_STATIC,
             "Search of critical circles is limited to user's defined range of entry points.  Input only the range "
             "of x  ( program will calculate the corresponding  y ) :",
             6, 5, 136, 34},
            {CtlKind::GroupBox, IDC_STATIC, "Circles Start points (upper part)", 4, 40, 140, 80},
            {CtlKind::RadioButton, 1347, "X1 to X2", 9, 52, 50, 10, CS_GROUP},
            {CtlKind::RadioButton, 1346, "Other...", 70, 52, 50, 10},
            {CtlKind::Static, 1120, "From X1 value =", 9, 68, 55, 8},
            {CtlKind::Edit, 1188, "", 66, 66, 52, 12},
            {CtlKind::OwnerButton, 1192, "ONOFF", 122, 66, 13, 12},
            {CtlKind::Static, 1121, "to  X2 value =", 9, 84, 55, 8},
            {CtlKind::Edit, 1189, "", 66, 82, 52, 12},
            {CtlKind::OwnerButton, 1193, "ONOFF", 122, 82, 13, 12},
            {CtlKind::Static, 1080, "Number of START points (between X1 and X2) ,  Ns:", 9, 98, 100, 18},
            {CtlKind::Edit, 1219, "", 110, 100, 28, 12},
            {CtlKind::Static, 1206, "(  All  X  values are in [ft]  )", 9, 123, 130, 8, CS_CENTER},
            {CtlKind::GroupBox, IDC_STATIC, "Targeted Fs on strength of soils:", 4, 134, 140, 46},
            {CtlKind::Static, IDC_STATIC, "Friction  Fs-phi:", 9, 148, 66, 8},
            {CtlKind::Edit, 1050, "", 76, 146, 28, 12},
            {CtlKind::Static, IDC_STATIC, "Cohes. Fs-cohesion:", 9, 164, 66, 8},
            {CtlKind::Edit, 1051, "", 76, 162, 28, 12},
            {CtlKind::PushButton, 1319, "Read Note", 107, 153, 38, 14},
            {CtlKind::Static, IDC_STATIC, "Targeted FS", 110, 134, 30, 8, CS_HIDDEN},
            {CtlKind::Edit, 1006, "", 110, 142, 30, 12, CS_HIDDEN},
            {CtlKind::Static, IDC_STATIC, "Consideration of facing units should be carefully  considered:", 6, 184,
             136, 16},
            {CtlKind::CheckBox, 1022, "Facing Elements", 9, 202, 66, 10},
            {CtlKind::PushButton, 1021, "Modify Facing Elements", 76, 198, 66, 20, CS_MULTILINE},
            {CtlKind::Static, IDC_STATIC, "Method of Stability Analysis :", 6, 220, 120, 8},
            {CtlKind::Static, IDC_STATIC, "Comprehensive Bishop   ROR = 0.0", 12, 230, 128, 8},
            {CtlKind::Static, IDC_STATIC, "Each reinforcement layer is divided into:", 6, 242, 140, 8},
            {CtlKind::Edit, 1081, "", 9, 254, 30, 12},
            {CtlKind::Static, IDC_STATIC, "segments.  Values should be between 10 - 200", 42, 253, 104, 18},
            {CtlKind::PushButton, 1101, "Exclusion Zone", 75, 280, 65, 14, CS_HIDDEN},
            {CtlKind::Frame, 1194, "", 152, 10, 389, 236, CS_HIDDEN},
            DOMAIN_VIEW_CONTROLS,
            {CtlKind::PushButton, 1004, "&DEFAULT", 9, 318, 50, 15},
            {CtlKind::Static, 1154, "IDD_GLOBAL_COMPLEX_DOM_UP_DOWN", 305, 324, 122, 8},
            {CtlKind::DefPushButton, IDOK, "&OK", 432, 318, 50, 15},
            {CtlKind::PushButton, IDCANCEL, "&Cancel", 490, 318, 50, 15},
        },
};

#undef DOMAIN_VIEW_CONTROLS

// Ns uses the same id, 1219, as the field embedded in the Top-Down dialog, while Ne (1220) appears
// only here among these templates. Ids are thus unique within one dialog, not across them, and a
// control must be looked up through its own dialog window. The limit of 1 to 50 is only label
// text; the entries for the two edits carry no range, so the template itself rejects nothing. The
// question button is centred between the two rows: they span y 12 to 42, middle 27, and the button
// runs from 20 to 34.
const DialogTemplate kSelectNumber{
    .id = 696,
    .name = "IDD_SELECT_NUMBER",
    .cx = 250,
    .cy = 112,
    .caption = "Select Number of Points Defining Search Domain ",
    .controls =
        {
            {CtlKind::Static, IDC_STATIC, "Number of START points (between X1 and X2) ,  Ns:", 10, 14, 170, 8},
            {CtlKind::Edit, 1219, "", 186, 12, 36, 12},
            {CtlKind::Static, IDC_STATIC, "Number of EXIT points (between X3 and X4) ,  Ne:", 10, 32, 170, 8},
            {CtlKind::Edit, 1220, "", 186, 30, 36, 12},
            {CtlKind::Static, IDC_STATIC, "Values should be between 1 - 50", 10, 52, 150, 8},
            {CtlKind::OwnerButton, 1213, "QUESTION", 226, 20, 14, 14},
            {CtlKind::PushButton, 1004, "&DEFAULT", 10, 88, 50, 15},
            {CtlKind::Static, 1154, "IDD_SELECT_NUMBER", 10, 70, 90, 8},
            {CtlKind::DefPushButton, IDOK, "&OK", 132, 88, 50, 15},
            {CtlKind::PushButton, IDCANCEL, "&Cancel", 190, 88, 50, 15},
        },
};

// Five rows of one cluster each, 24 units apart. The limit fields are numbered in sequence: row k
// holds 1356 + 2(k - 1) and the next id, so row 3 has 1360 and 1361. The check boxes and counts
// break the sequence, because 1371 is the count of row 5 and not the check box of row 2; stepping
// from 1370 by one would hit that edit, so these ids need a table. Odd rows take X and even rows
// Y, which decides how a pair of limits must be read. The total of 50 spans all rows and is stated
// only as text.
const DialogTemplate kOtherPoints{
    .id = 698,
    .name = "IDD_OTHER_POINTS",
    .cx = 316,
    .cy = 228,
    .caption = "Multiple clusters of exit points",
    .controls =
        {
            {CtlKind::Static, IDC_STATIC, "Considered", 6, 10, 40, 8},
            {CtlKind::CheckBox, 1370, "#1", 10, 28, 28, 10},
            {CtlKind::Static, IDC_STATIC, "X3   =", 46, 29, 24, 8},
            {CtlKind::Edit, 1356, "", 72, 27, 52, 12},
            {CtlKind::Static, IDC_STATIC, "X4   =", 134, 29, 24, 8},
            {CtlKind::Edit, 1357, "", 160, 27, 52, 12},
            {CtlKind::Static, IDC_STATIC, "Ne (3-4) =", 222, 29, 46, 8},
            {CtlKind::Edit, 1366, "", 270, 27, 30, 12},
            {CtlKind::CheckBox, 1372, "#2", 10, 52, 28, 10},
            {CtlKind::Static, IDC_STATIC, "Y5   =", 46, 53, 24, 8},
            {CtlKind::Edit, 1358, "", 72, 51, 52, 12},
            {CtlKind::Static, IDC_STATIC, "Y6   =", 134, 53, 24, 8},
            {CtlKind::Edit, 1359, "", 160, 51, 52, 12},
            {CtlKind::Static, IDC_STATIC, "Ne (5-6) =", 222, 53, 46, 8},
            {CtlKind::Edit, 1367, "", 270, 51, 30, 12},
            {CtlKind::CheckBox, 1373, "#3", 10, 76, 28, 10},
            {CtlKind::Static, IDC_STATIC, "X7   =", 46, 77, 24, 8},
            {CtlKind::Edit, 1360, "", 72, 75, 52, 12},
            {CtlKind::Static, IDC_STATIC, "X8   =", 134, 77, 24, 8},
            {CtlKind::Edit, 1361, "", 160, 75, 52, 12},
            {CtlKind::Static, IDC_STATIC, "Ne (7-8) =", 222, 77, 46, 8},
            {CtlKind::Edit, 1368, "", 270, 75, 30, 12},
            {CtlKind::CheckBox, 1374, "#4", 10, 100, 28, 10},
            {CtlKind::Static, IDC_STATIC, "Y9   =", 46, 101, 24, 8},
            {CtlKind::Edit, 1362, "", 72, 99, 52, 12},
            {CtlKind::Static, IDC_STATIC, "Y10 =", 134, 101, 24, 8},
            {CtlKind::Edit, 1363, "", 160, 99, 52, 12},
            {CtlKind::Static, IDC_STATIC, "Ne (9-10) =", 222, 101, 46, 8},
            {CtlKind::Edit, 1369, "", 270, 99, 30, 12},
            {CtlKind::CheckBox, 1375, "#5", 10, 124, 28, 10},
            {CtlKind::Static, IDC_STATIC, "X11 =", 46, 125, 24, 8},
            {CtlKind::Edit, 1364, "", 72, 123, 52, 12},
            {CtlKind::Static, IDC_STATIC, "X12 =", 134, 125, 24, 8},
            {CtlKind::Edit, 1365, "", 160, 123, 52, 12},
            {CtlKind::Static, IDC_STATIC, "Ne (11-12) =", 222, 125, 46, 8},
            {CtlKind::Edit, 1371, "", 270, 123, 30, 12},
            {CtlKind::Static, IDC_STATIC,
             "Clusters #1, #3 and #5 run between two values of X on the ground surface, clusters #2 and #4 between "
             "two elevations Y.  Ne i = Number of exit points in cluster i; together at most 50.",
             10, 146, 296, 26},
            {CtlKind::Static, 1154, "IDD_OTHER_POINTS", 10, 186, 90, 8},
            {CtlKind::DefPushButton, IDOK, "&OK", 198, 203, 50, 15},
            {CtlKind::PushButton, IDCANCEL, "&Cancel", 256, 203, 50, 15},
        },
};

// Has the row layout of the exit-point dialog but other ids. Limits run in sequence, row k holding
// 1061 + 2(k - 1) and the next id, so row 4 has 1067 and 1068. Check boxes follow no order (1075,
// 1375, 1077, 1076, 1078), nor do the counts. Ids 1375 and 1371 belong to row 2 here but to row 5
// in the exit-point dialog, so an id table can't be shared. The bitmap names "#784" and "#785"
// must match the keys of the registered pictures; their 90 x 44 size has the proportions of the
// drawing canvas, which is scaled evenly and centred.
const DialogTemplate kUpDownOtherPoints{
    .id = 786,
    .name = "IDD_UP_DOWN_OTHER_POINTS",
    .cx = 316,
    .cy = 228,
    .caption = "Multiple clusters of entry points",
    .controls =
        {
            {CtlKind::Static, IDC_STATIC, "Considered", 6, 10, 40, 8},
            {CtlKind::CheckBox, 1075, "#1", 10, 28, 28, 10},
            {CtlKind::Static, IDC_STATIC, "X1   =", 46, 29, 24, 8},
            {CtlKind::Edit, 1061, "", 72, 27, 52, 12},
            {CtlKind::Static, IDC_STATIC, "X2   =", 134, 29, 24, 8},
            {CtlKind::Edit, 1062, "", 160, 27, 52, 12},
            {CtlKind::Static, IDC_STATIC, "Ne (1  -2  ) =", 222, 29, 46, 8},
            {CtlKind::Edit, 1071, "", 270, 27, 30, 12},
            {CtlKind::CheckBox, 1375, "#2", 10, 52, 28, 10},
            {CtlKind::Static, IDC_STATIC, "Y11 =", 46, 53, 24, 8},
            {CtlKind::Edit, 1063, "", 72, 51, 52, 12},
            {CtlKind::Static, IDC_STATIC, "Y12 =", 134, 53, 24, 8},
            {CtlKind::Edit, 1064, "", 160, 51, 52, 12},
            {CtlKind::Static, IDC_STATIC, "Ne (11-12) =", 222, 53, 46, 8},
            {CtlKind::Edit, 1371, "", 270, 51, 30, 12},
            {CtlKind::CheckBox, 1077, "#3", 10, 76, 28, 10},
            {CtlKind::Static, IDC_STATIC, "X13 =", 46, 77, 24, 8},
            {CtlKind::Edit, 1065, "", 72, 75, 52, 12},
            {CtlKind::Static, IDC_STATIC, "X14 =", 134, 77, 24, 8},
            {CtlKind::Edit, 1066, "", 160, 75, 52, 12},
            {CtlKind::Static, IDC_STATIC, "Ne (13-14) =", 222, 77, 46, 8},
            {CtlKind::Edit, 1073, "", 270, 75, 30, 12},
            {CtlKind::CheckBox, 1076, "#4", 10, 100, 28, 10},
            {CtlKind::Static, IDC_STATIC, "Y15 =", 46, 101, 24, 8},
            {CtlKind::Edit, 1067, "", 72, 99, 52, 12},
            {CtlKind::Static, IDC_STATIC, "Y16=", 134, 101, 24, 8},
            {CtlKind::Edit, 1068, "", 160, 99, 52, 12},
            {CtlKind::Static, IDC_STATIC, "Ne (15-16) =", 222, 101, 46, 8},
            {CtlKind::Edit, 1074, "", 270, 99, 30, 12},
            {CtlKind::CheckBox, 1078, "#5", 10, 124, 28, 10},
            {CtlKind::Static, IDC_STATIC, "X17 =", 46, 125, 24, 8},
            {CtlKind::Edit, 1069, "", 72, 123, 52, 12},
            {CtlKind::Static, IDC_STATIC, "X18=", 134, 125, 24, 8},
            {CtlKind::Edit, 1070, "", 160, 123, 52, 12},
            {CtlKind::Static, IDC_STATIC, "Ne (17-18) =", 222, 125, 46, 8},
            {CtlKind::Edit, 1079, "", 270, 123, 30, 12},
            {CtlKind::Bitmap, IDC_STATIC, "#784", 10, 146, 90, 44},
            {CtlKind::Bitmap, IDC_STATIC, "#785", 106, 146, 90, 44},
            {CtlKind::Static, IDC_STATIC, "Ns i = Number of entry points in cluster i.", 204, 150, 102, 18},
            {CtlKind::OwnerButton, 1058, "TRUNCATE", 10, 196, 47, 26},
            {CtlKind::Static, 1154, "IDD_UP_DOWN_OTHER_POINTS", 64, 210, 110, 8},
            {CtlKind::DefPushButton, IDOK, "&OK", 198, 203, 50, 15},
            {CtlKind::PushButton, IDCANCEL, "&Cancel", 256, 203, 50, 15},
        },
};

// The assigned value in 1317 is disabled, so the user can't type into it, though the program can
// still set its text; only 1318 takes a new value. The note area 1319 has no text in the template
// and stays blank unless the text is set by id. That same id is the "Read Note" push button in the
// Top-Down dialog, so a message for 1319 means different things in the two. The label 1154 repeats
// the template name, as in the other templates here, and a rename has to change both strings.
const DialogTemplate kRorChange{
    .id = 699,
    .name = "IDD_ROR_CHANGE",
    .cx = 260,
    .cy = 124,
    .caption = "NOTE",
    .controls =
        {
            {CtlKind::Static, 1319, "", 10, 8, 240, 40},
            {CtlKind::Static, IDC_STATIC, "NOTE :     Assigned  ROR = ", 10, 58, 100, 8},
            {CtlKind::Edit, 1317, "", 114, 56, 40, 12, CS_DISABLED},
            {CtlKind::Static, IDC_STATIC, "New    ROR = ", 10, 76, 100, 8},
            {CtlKind::Edit, 1318, "", 114, 74, 40, 12},
            {CtlKind::Static, 1154, "IDD_ROR_CHANGE", 10, 104, 80, 8},
            {CtlKind::DefPushButton, IDOK, "&OK", 142, 100, 50, 15},
            {CtlKind::PushButton, IDCANCEL, "&Cancel", 200, 100, 50, 15},
        },
};

// Objects in one source file are initialised in the order of their definitions, so the registrars
// stand below the templates: each constructor then receives a template whose control list is
// already built.
const DialogTemplateRegistrar kRegisterGlobalSimpleDomain(kGlobalSimpleDomain);
// This template and the simplified-slope one share nearly all control ids, so only the template id
// (707 against 695) and the name tell them apart. Both must stay distinct from those of the other
// templates.
const DialogTemplateRegistrar kRegisterGlobalComplexDomain(kGlobalComplexDomain);
// The template has internal linkage and can't be named from another source file, so this object is
// what passes it on. A new template in this file needs a line of its own here.
const DialogTemplateRegistrar kRegisterGlobalComplexDomUpDown(kGlobalComplexDomUpDown);
// Nothing refers to this variable by name; its constructor call is its whole purpose. Deleting it
// as unused would still compile, but the template would no longer be handed over.
const DialogTemplateRegistrar kRegisterSelectNumber(kSelectNumber);
// If this source were built into a static library, a linker could leave out the whole object file
// when no symbol in it is referenced, and these constructors would then not run.
const DialogTemplateRegistrar kRegisterOtherPoints(kOtherPoints);
// The pictures this dialog names are registered from another source file, and the initialisation
// order between source files is not fixed. Matching names to pictures should therefore wait until
// start-up is complete.
const DialogTemplateRegistrar kRegisterUpDownOtherPoints(kUpDownOtherPoints);
// Destruction runs in reverse order of construction, so the registrars go before the templates
// they were given, and a template outlives its registrar.
const DialogTemplateRegistrar kRegisterRorChange(kRorChange);

}  // namespace
