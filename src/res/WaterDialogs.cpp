// Dialog templates of the water input: the phreatic surface of the simplified and of the general
// geometry (one layout: point table, unit weight and kind of analysis on the left, the drawing on
// the right), the water choice of the general geometry and its piezometric lines. Positions and
// sizes in dialog units.
#include <vector>

#include "DialogTemplate.h"

namespace {

// The controls the two phreatic dialogs share. `general` adds the predefined-points check box
// and hides the water-present radios, which the general dialog keeps at "Yes".
std::vector<ControlTemplate> PhreaticControls(bool general, const char* idLabel) {
  // Covers the two water-present labels and both radios. Hiding them instead of leaving them out
  // keeps ids 1062 and 1060 in the control list of the general dialog too.
  const UINT presentStyle = general ? CS_HIDDEN : 0;
  // Coordinates are absolute, so the place of an entry in the list does not move it on screen. The
  // order still matters for the radios: CS_GROUP stands on the first of each set (1062, 1251) and
  // the others follow directly without it, so a new radio belongs right behind its set. The
  // analysis radios are 11 units apart (243, 254, 265) and end at 276, inside the group box that
  // closes at 278. The hidden frame differs by one unit in y between the two dialogs; label 1154
  // shows idLabel.
  std::vector<ControlTemplate> c = {
      {CtlKind::Static, IDC_STATIC, "Water is present", 7, 8, 90, 8, presentStyle},
      {CtlKind::Static, IDC_STATIC, "Phreatic surface is given", 7, 21, 90, 8, presentStyle},
      {CtlKind::RadioButton, 1062, "No", 100, 6, 40, 11, CS_GROUP | presentStyle},
      {CtlKind::RadioButton, 1060, "Yes", 100, 19, 40, 11, presentStyle},
      {CtlKind::Static, 1021, "Number of points:\n  (In table below)", 7, 36, 66, 17, CS_MULTILINE},
      {CtlKind::Edit, 1020, "", 76, 38, 22, 12, CS_BORDER | CS_DISABLED},
      {CtlKind::OwnerButton, 1203, "POINT_A", 108, 34, 30, 19},
      {CtlKind::Grid, 1003, "", 7, 55, 118, 154},
      {CtlKind::Bitmap, 1002, "#372", 10, 211, 9, 11},
      {CtlKind::Static, 1008, "Click on numeral to delete a point", 22, 213, 118, 8},
      {CtlKind::Static, 1122, "Unit weight of water", 7, 226, 70, 8},
      {CtlKind::Edit, 1250, "", 78, 224, 34, 12, CS_BORDER},
      {CtlKind::Static, 1092, "[kN/m ³]", 114, 226, 30, 8},
      {CtlKind::GroupBox, IDC_STATIC, "", 4, 237, 140, 41},
      {CtlKind::RadioButton, 1251, "Effective Stress Analysis", 9, 243, 110, 11, CS_GROUP},
      {CtlKind::RadioButton, 1252, "Total Stress Analysis", 9, 254, 110, 11},
      {CtlKind::RadioButton, 1253, "Mixed Analysis", 9, 265, 70, 11},
      {CtlKind::PushButton, 1038, "&Modify", 88, 263, 50, 13},
      {CtlKind::Frame, IDC_STATIC, "", 146, general ? 7 : 6, 347, 228, CS_HIDDEN},
      {CtlKind::OwnerButton, 1180, "ZOOM_IN", 150, 246, 17, 17},
      {CtlKind::OwnerButton, 1181, "ZOOM_OUT", 170, 246, 17, 17},
      {CtlKind::OwnerButton, 1017, "FIT_SCREEN", 192, 248, 13, 13},
      {CtlKind::OwnerButton, 1013, "MOVE_L", 209, 248, 13, 13},
      {CtlKind::OwnerButton, 1014, "MOVE_R", 225, 248, 13, 13},
      {CtlKind::OwnerButton, 1016, "MOVE_U", 241, 248, 13, 13},
      {CtlKind::OwnerButton, 1015, "MOVE_D", 257, 248, 13, 13},
      {CtlKind::CheckBox, 1086, "Gridlines", 278, 244, 50, 10},
      {CtlKind::Static, 1178, "", 150, 268, 70, 8},
      {CtlKind::Static, 1177, "", 224, 268, 70, 8},
      {CtlKind::OwnerButton, 1058, "TRUNCATE", 376, 242, 46, 26},
      {CtlKind::PushButton, 1004, "&DEFAULT", 7, 280, 50, 15},
      {CtlKind::DefPushButton, IDOK, "&OK", 384, 280, 50, 15},
      {CtlKind::PushButton, IDCANCEL, "&Cancel", 442, 280, 50, 15},
      {CtlKind::Static, 1154, idLabel, 150, 284, 140, 8},
  };
  // Fits the gap under "Gridlines", which ends at y 254, and left of button 1058: 278 + 90 = 368,
  // against 376. Being appended, it comes last in the list, after label 1154. The simplified
  // dialog has no control 1107, so shared handling must not count on it.
  if (general) c.push_back({CtlKind::CheckBox, 1107, "Show predefined points", 278, 257, 90, 10});
  // Returned by value, so each phreatic template holds a list of its own and a change to one does
  // not reach the other.
  return c;
}

// With false the four water-present controls stay visible and check box 1107 is left out. The name
// is written twice, in .name and as the argument that becomes label 1154; change both together.
const DialogTemplate kModifyWaterSimple{
    .id = 607,
    .name = "IDD_MODIFY_WATER_SIMPLE",
    .cx = 500,
    .cy = 300,
    .caption = "Water Pressure -- Simplified Geometry",
    .controls = PhreaticControls(false, "IDD_MODIFY_WATER_SIMPLE"),
};

// Same size as the simplified dialog, since the shared list is laid out for 500 x 300: Cancel ends
// at x 492 and the button row at y 295. A different size here would need coordinates of its own in
// PhreaticControls.
const DialogTemplate kModifyWaterQuick{
    .id = 674,
    .name = "IDD_MODIFY_WATER_QUICK",
    .cx = 500,
    .cy = 300,
    .caption = "Water Pressure -- General Geometry",
    .controls = PhreaticControls(true, "IDD_MODIFY_WATER_QUICK"),
};

// One choice of three: 1062 opens the radio group and 1136 and 1137 follow it in the list, with
// nothing between them. The buttons that lead on from a choice stand beside it, 1035 by the
// phreatic surface and 1141 by the piezometric lines. Edit 1140 carries CS_NUMBER, but the maximum
// of 20 is only label text in this template, so a new limit means changing that text as well.
const DialogTemplate kModifyWaterComplexInterm{
    .id = 671,
    .name = "IDD_MODIFY_WATER_COMPLEX_INTERM",
    .cx = 290,
    .cy = 176,
    .caption = "Water Pressure",
    .controls =
        {
            {CtlKind::GroupBox, IDC_STATIC, "", 7, 4, 276, 140},
            {CtlKind::RadioButton, 1062, "Water is NOT present", 16, 16, 150, 11, CS_GROUP},
            {CtlKind::RadioButton, 1136, "Phreatic surface is used", 16, 44, 150, 11},
            {CtlKind::RadioButton, 1137, "Piezometric head contours are used", 16, 86, 160, 11},
            {CtlKind::Bitmap, 1138, "#540", 130, 60, 22, 12},
            {CtlKind::PushButton, 1035, "&Modify", 156, 58, 60, 15},
            {CtlKind::Static, 1120, "Number of contour lines : \n (Maximum  20)", 28, 106, 96, 17, CS_MULTILINE},
            {CtlKind::Edit, 1140, "", 126, 108, 24, 12, CS_BORDER | CS_NUMBER},
            {CtlKind::Bitmap, 1139, "#540", 154, 109, 22, 12},
            {CtlKind::PushButton, 1141, "Modify Piezometric Lines", 180, 106, 96, 16},
            {CtlKind::PushButton, 1004, "&DEFAULT", 7, 154, 50, 15},
            {CtlKind::DefPushButton, IDOK, "&OK", 176, 154, 50, 15},
            {CtlKind::PushButton, IDCANCEL, "&Cancel", 233, 154, 50, 15},
            {CtlKind::Static, 1154, "IDD_MODIFY_WATER_COMPLEX_INTERM", 62, 158, 110, 8},
        },
};

// Reuses the ids of the phreatic dialogs for the same roles, such as 1250 for the unit weight,
// 1251 to 1253 for the kind of analysis and 1180 and 1181 for zooming, but the positions are its
// own. Instead of grid 1003 it has two grids: 1036 for the points and 1037 for the head values.
// The four move buttons surround FIT_SCREEN at (255, 256), so the five have to be shifted
// together.
const DialogTemplate kModifyWaterComplexPiezo{
    .id = 675,
    .name = "IDD_MODIFY_WATER_COMPLEX_PIEZO",
    .cx = 510,
    .cy = 306,
    .caption = " Water Pressure -- Piezometric Lines",
    .controls =
        {
            {CtlKind::Frame, IDC_STATIC, "", 7, 7, 139, 215},
            {CtlKind::Static, 1021, "Number of points:\n(Predefined internally by Geometry)", 11, 9, 78, 26,
             CS_MULTILINE},
            {CtlKind::Edit, 1020, "", 91, 13, 24, 12, CS_BORDER | CS_DISABLED},
            {CtlKind::Grid, 1036, "", 13, 40, 129, 132},
            {CtlKind::Static, 1122, "Unit weight of water", 11, 180, 66, 8},
            {CtlKind::Static, 1092, "[kN/m ³]", 79, 180, 28, 8},
            {CtlKind::Edit, 1250, "", 109, 178, 34, 12, CS_BORDER},
            {CtlKind::CheckBox, 1107, "Show predefined points", 25, 201, 100, 10},
            {CtlKind::Static, IDC_STATIC, "Values for piezometric head contours:", 14, 225, 140, 8},
            {CtlKind::Grid, 1037, "", 7, 236, 225, 44},
            {CtlKind::Frame, IDC_STATIC, "", 149, 7, 354, 224, CS_HIDDEN},
            {CtlKind::OwnerButton, 1016, "MOVE_U", 255, 244, 13, 13},
            {CtlKind::OwnerButton, 1013, "MOVE_L", 241, 256, 13, 13},
            {CtlKind::OwnerButton, 1017, "FIT_SCREEN", 255, 256, 13, 13},
            {CtlKind::OwnerButton, 1014, "MOVE_R", 268, 256, 13, 13},
            {CtlKind::OwnerButton, 1015, "MOVE_D", 255, 268, 13, 13},
            {CtlKind::OwnerButton, 1181, "ZOOM_OUT", 242, 283, 17, 17},
            {CtlKind::OwnerButton, 1180, "ZOOM_IN", 260, 283, 17, 17},
            {CtlKind::Static, 1178, "", 287, 236, 70, 8},
            {CtlKind::Static, 1177, "", 287, 247, 70, 8},
            {CtlKind::CheckBox, 1086, "Gridlines", 303, 266, 50, 10},
            {CtlKind::OwnerButton, 1058, "TRUNCATE", 303, 278, 46, 26},
            {CtlKind::GroupBox, IDC_STATIC, "", 360, 239, 143, 39},
            {CtlKind::RadioButton, 1251, "Effective Stress Analysis", 365, 245, 100, 10, CS_GROUP},
            {CtlKind::RadioButton, 1252, "Total Stress Analysis", 365, 255, 100, 10},
            {CtlKind::RadioButton, 1253, "Mixed Analysis", 365, 265, 80, 10},
            {CtlKind::PushButton, 1038, "&Modify", 468, 263, 32, 13},
            {CtlKind::Static, 1154, "IDD_MODIFY_WATER_COMPLEX_PIEZO", 359, 215, 140, 8},
            {CtlKind::PushButton, 1004, "&DEFAULT", 7, 284, 50, 15},
            {CtlKind::DefPushButton, IDOK, "&OK", 361, 284, 50, 15},
            {CtlKind::PushButton, IDCANCEL, "&Cancel", 453, 284, 50, 15},
        },
};

// The registrars stand after all four templates because initialization runs from top to bottom.
// The two phreatic templates get their lists from a function call at start-up, so they are
// complete only once their definitions have been passed. A new dialog needs both a template above
// and a registrar here.
const DialogTemplateRegistrar kRegisterWaterSimple(kModifyWaterSimple);
const DialogTemplateRegistrar kRegisterWaterQuick(kModifyWaterQuick);
const DialogTemplateRegistrar kRegisterWaterComplexInterm(kModifyWaterComplexInterm);
const DialogTemplateRegistrar kRegisterWaterComplexPiezo(kModifyWaterComplexPiezo);

}  // namespace
