// Dialog templates of the three exclusion-zone dialogs (rotational, two-part and three-part
// wedges). Positions and sizes in dialog units.
#include "DialogTemplate.h"

namespace {

// The switch, the point table, the figure's view buttons and read-out, OK and Cancel: the same
// in the three dialogs, which differ in their copy button and resource name.
std::vector<ControlTemplate> ZoneControls(std::initializer_list<ControlTemplate> own) {
  // CS_GROUP on "No" opens the radio group that "Yes" joins, so the two must stay next to each
  // other in this order. The point count, 1102, is disabled: it shows a number that the user
  // cannot type.
  std::vector<ControlTemplate> c = {
      {CtlKind::DefPushButton, IDOK, "&OK", 436, 289, 50, 15},
      {CtlKind::PushButton, IDCANCEL, "&Cancel", 493, 289, 50, 15},
      {CtlKind::PushButton, 1004, "&DEFAULT", 7, 288, 50, 15},
      {CtlKind::Frame, IDC_STATIC, "", 7, 7, 144, 238},
      {CtlKind::Static, IDC_STATIC, "Utilize Exclusion Zone", 12, 21, 85, 8, CS_RIGHT},
      {CtlKind::RadioButton, 1103, "No", 107, 11, 30, 14, CS_GROUP | CS_PUSHLIKE},
      {CtlKind::RadioButton, 1104, "Yes", 107, 26, 30, 14, CS_PUSHLIKE},
      {CtlKind::Static, 1021, "Number of points:\n  (In table below)", 17, 44, 61, 16},
      {CtlKind::Edit, 1102, "", 84, 44, 34, 12, CS_DISABLED},
      {CtlKind::OwnerButton, 1203, "POINT_A", 35, 66, 40, 15},
      {CtlKind::Grid, 1003, "", 12, 84, 122, 141},
      {CtlKind::Bitmap, 1002, "#372", 15, 226, 9, 11},
      {CtlKind::Static, 1008, "Click on numeral to delete a point", 30, 230, 107, 8},
      {CtlKind::Frame, IDC_STATIC, "", 156, 7, 387, 238, CS_HIDDEN},
      {CtlKind::Static, 1178, "12345678", 243, 248, 70, 9},
      {CtlKind::Static, 1177, "12345678", 243, 259, 70, 9},
      {CtlKind::OwnerButton, 1181, "ZOOM_OUT", 176, 288, 17, 15},
      {CtlKind::OwnerButton, 1180, "ZOOM_IN", 194, 288, 18, 15},
      {CtlKind::OwnerButton, 1013, "MOVE_L", 175, 261, 11, 11},
      {CtlKind::OwnerButton, 1014, "MOVE_R", 202, 261, 11, 11},
      {CtlKind::OwnerButton, 1015, "MOVE_D", 189, 273, 11, 11},
      {CtlKind::OwnerButton, 1016, "MOVE_U", 189, 249, 11, 11},
      {CtlKind::OwnerButton, 1017, "FIT_SCREEN", 189, 261, 11, 11},
      {CtlKind::PushLikeCheck, 1086, "Gridlines", 319, 270, 47, 12},
      {CtlKind::OwnerButton, 1058, "TRUNCATE", 319, 284, 47, 26},
  };
  // The dialog's own controls go to the end, so the shared ones keep the same places in the list
  // in the three dialogs.
  c.insert(c.end(), own);
  return c;
}

// Takes the controls by value and moves them into the template, so the list built by ZoneControls
// is handed on without another copy. Size and caption are common to the three dialogs; id and name
// tell them apart.
DialogTemplate ZoneDialog(UINT id, const char* name, std::vector<ControlTemplate> controls) {
  DialogTemplate t;
  t.id = id;
  t.name = name;
  t.cx = 550;
  t.cy = 310;
  t.caption = "Exclusion Zone for Slip Surfaces";
  t.controls = std::move(controls);
  return t;
}

// The copy button lies in the strip between the table's frame, which ends at 7 + 238 = 245, and
// DEFAULT, which starts at 288.
const DialogTemplate kExclusionZoneGlobal = ZoneDialog(
    700, "IDD_EXCLUSION_ZONE_GLOBAL",
    ZoneControls({{CtlKind::PushButton, 1105, "Same zone as in 3-Part Wedge", 10, 255, 136, 14},
                  {CtlKind::Static, 1154, "IDD_EXCLUSION_ZONE_GLOBAL", 437, 273, 106, 9}}));

// No copy button here: the dialog's own list holds just the name label.
const DialogTemplate kExclusionZone2P =
    ZoneDialog(702, "IDD_EXCLUSION_ZONE_2P",
               ZoneControls({{CtlKind::Static, 1154, "IDD_EXCLUSION_ZONE_2P", 437, 273, 106, 9}}));

// The copy button has id 1106 here and 1105 in the rotational dialog, so the id alone tells the
// two directions of copying apart.
const DialogTemplate kExclusionZone3P = ZoneDialog(
    705, "IDD_EXCLUSION_ZONE_3P",
    ZoneControls({{CtlKind::PushButton, 1106, "Same zone as in Rotational Mode", 9, 249, 136, 14},
                  {CtlKind::Static, 1154, "IDD_EXCLUSION_ZONE_3P", 377, 262, 106, 9}}));

// The templates are computed by function calls at start-up, so the registrars must stay below them
// in the file to receive finished objects.
DialogTemplateRegistrar kRegisterGlobal(kExclusionZoneGlobal);
DialogTemplateRegistrar kRegister2P(kExclusionZone2P);
DialogTemplateRegistrar kRegister3P(kExclusionZone3P);

}  // namespace
