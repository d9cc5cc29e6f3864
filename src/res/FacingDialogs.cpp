// Dialog templates of the facing elements: the two facing dialogs (simplified geometry; general
// geometry and the Top-Down method) and the removal of facing between predefined points. The
// facing dialogs draw their figure right of the fields (from 0.276 of the client width) and above
// the interface parameters. Positions and sizes in dialog units.
#include <string>
#include <vector>

#include "DialogTemplate.h"

namespace {

// The fields of the units, the two interfaces, the notes and the buttons.
std::vector<ControlTemplate> FacingControls(const char* idLabel, int interfacesTop) {
  // FacingUpDownTemplate counts on these fourteen controls and inserts its own fields right behind
  // them. The facing type caption and its two radio buttons are hidden but still take up three of
  // the places.
  std::vector<ControlTemplate> c = {
      {CtlKind::Static, IDC_STATIC, "Facing units:", 7, 8, 100, 8},
      {CtlKind::Static, IDC_STATIC, "Unit weight,  γu =", 7, 24, 68, 8},
      {CtlKind::Static, 1041, "[kN/m ³]", 76, 24, 34, 8},
      {CtlKind::Edit, 1023, "", 112, 22, 38, 12, CS_BORDER},
      {CtlKind::Static, IDC_STATIC, "Unit depth,  Wu =", 7, 40, 68, 8},
      {CtlKind::Static, 1042, "[m]", 76, 40, 34, 8},
      {CtlKind::Edit, 1024, "", 112, 38, 38, 12, CS_BORDER},
      {CtlKind::Static, 1044, "Unit height,  Hu =", 7, 56, 68, 8},
      {CtlKind::Static, 1043, "[m]", 76, 56, 34, 8},
      {CtlKind::Edit, 1028, "", 112, 54, 38, 12, CS_BORDER},
      {CtlKind::Static, IDC_STATIC, "Facing type:", 7, 72, 50, 8, CS_HIDDEN},
      {CtlKind::RadioButton, 1025, "Blocks", 7, 84, 40, 10, CS_GROUP | CS_HIDDEN},
      {CtlKind::RadioButton, 1026, "Panels", 50, 84, 40, 10, CS_HIDDEN},
      {CtlKind::OwnerButton, 1058, "TRUNCATE", 103, 70, 47, 26},
  };
  const int y = interfacesTop;
  struct Group {
    const char* heading;
    int left, first, unit, angleUnit, note;
    const char* names[4];
  };
  // One entry per interface: left edge, id of the first of four consecutive edits, ids of the two
  // unit labels and of the note button, and the four captions. The second group starts at 283, six
  // units past the end of the first at 7 + 270 = 277.
  const Group groups[2] = {
      {"Parameters signifying shear strength between stacked facing units:", 7, 1045, 1051, 1052, 1060,
       {"Cb-b =", "δb-b =", "Fs on Cb-b =", "Fs on δb-b ="}},
      {"Parameters signifying shear strength between facing unit and foundation:", 283, 1053, 1057, 1059, 1320,
       {"Cb-f =", "δb-f =", "Fs on Cb-f =", "Fs on δb-f ="}},
  };
  for (const Group& g : groups) {
    const int x = g.left;
    c.push_back({CtlKind::GroupBox, IDC_STATIC, g.heading, x, y, 270, 52});
    c.push_back({CtlKind::Static, IDC_STATIC, g.names[0], x + 6, y + 15, 40, 8, CS_RIGHT});
    // The edits take the ids first to first + 3 in the order of the captions: in the left group
    // 1045 for Cb-b, 1046 for δb-b, 1047 and 1048 for their Fs values. A fifth edit there would
    // collide with 1049, a point field of FacingUpDownTemplate.
    c.push_back({CtlKind::Edit, g.first, "", x + 48, y + 13, 38, 12, CS_BORDER});
    c.push_back({CtlKind::Static, g.unit, "[kPa]", x + 89, y + 15, 34, 8});
    c.push_back({CtlKind::Static, IDC_STATIC, g.names[1], x + 126, y + 15, 50, 8, CS_RIGHT});
    c.push_back({CtlKind::Edit, g.first + 1, "", x + 178, y + 13, 38, 12, CS_BORDER});
    c.push_back({CtlKind::Static, g.angleUnit, "[degees]", x + 219, y + 15, 34, 8});
    c.push_back({CtlKind::Static, IDC_STATIC, g.names[2], x + 2, y + 33, 44, 8, CS_RIGHT});
    c.push_back({CtlKind::Edit, g.first + 2, "", x + 48, y + 31, 38, 12, CS_BORDER});
    c.push_back({CtlKind::Static, IDC_STATIC, g.names[3], x + 122, y + 33, 54, 8, CS_RIGHT});
    c.push_back({CtlKind::Edit, g.first + 3, "", x + 178, y + 31, 38, 12, CS_BORDER});
    c.push_back({CtlKind::PushButton, g.note, "Read Note", x + 222, y + 30, 42, 14});
  }
  // Eight units below the group boxes, which are 52 high. With interfacesTop at 248 this row
  // starts at 308 and its buttons end at 323, which leaves 7 units to the dialog's height of 330.
  const int bottom = y + 60;
  c.push_back({CtlKind::Static, 1178, "", 7, bottom + 4, 80, 8});
  c.push_back({CtlKind::Static, 1177, "", 90, bottom + 4, 80, 8});
  c.push_back({CtlKind::Static, 1154, idLabel, 175, bottom + 4, 140, 8});
  c.push_back({CtlKind::PushButton, 1004, "&DEFAULT", 375, bottom, 50, 15});
  c.push_back({CtlKind::DefPushButton, IDOK, "OK", 440, bottom, 50, 15});
  c.push_back({CtlKind::PushButton, IDCANCEL, "Cancel", 503, bottom, 50, 15});
  return c;
}

// The resource name serves twice, as the template's name and as the text of label 1154. The
// interface groups start at 248 to clear the left column of the Top-Down dialog, whose last button
// ends at 188 + 30 = 218.
DialogTemplate FacingTemplate(UINT id, const char* name, const char* caption) {
  return DialogTemplate{.id = id, .name = name, .cx = 560, .cy = 330, .caption = caption,
                        .controls = FacingControls(name, 248)};
}

// Starts from the complete facing dialog and adds the point fields, so a change in FacingControls
// shows in both dialogs.
DialogTemplate FacingUpDownTemplate() {
  DialogTemplate t = FacingTemplate(774, "IDD_FACING_ELEMENTS_UP_DOWN", "Facing Elements");
  const std::vector<ControlTemplate> extent = {
      {CtlKind::CheckBox, 1107, "Show predefined points", 7, 104, 100, 10},
      {CtlKind::Static, IDC_STATIC, "Facing Elements are considered between the following extreme predefined points:",
       7, 122, 143, 26, CS_MULTILINE},
      {CtlKind::Static, IDC_STATIC, "From Point #", 20, 152, 60, 8},
      {CtlKind::Edit, 1049, "", 84, 150, 34, 12, CS_BORDER},
      {CtlKind::Static, IDC_STATIC, "to Point #", 20, 168, 60, 8},
      {CtlKind::Edit, 1050, "", 84, 166, 34, 12, CS_BORDER},
      {CtlKind::PushButton, 1155, "Click to remove facing along segments between the extreme predefined points", 7,
       188, 143, 30, CS_MULTILINE},
  };
  // The offset 14 is the length of the first list in FacingControls: it puts the point fields
  // behind the unit fields and before the first interface group. When that list grows or shrinks,
  // this number must change with it, or the block lands in the wrong place.
  t.controls.insert(t.controls.begin() + 14, extent.begin(), extent.end());
  return t;
}

DialogTemplate FacingExceptTemplate() {
  DialogTemplate t{.id = 799,
                   .name = "IDD_FACING_ELEMENT_EXCEPT",
                   .cx = 250,
                   .cy = 246,
                   .caption = "Possible Removal of Facing Elements Between Predefined Points",
                   .controls = {{CtlKind::Static, IDC_STATIC, "Maximum of 9 segments of facing removal :", 10, 8, 200,
                                 8}}};
  // Row k pairs between[k] with andIds[k]. The ids are tabled because they follow no single step:
  // the first three rows use two separate runs, 1156 to 1158 and 1159 to 1161, and from the fourth
  // row on the two fields alternate, 1162 with 1163, 1164 with 1165.
  const int between[9] = {1156, 1157, 1158, 1162, 1164, 1166, 1168, 1170, 1172};
  const int andIds[9] = {1159, 1160, 1161, 1163, 1165, 1167, 1169, 1171, 1173};
  for (int k = 0; k < 9; ++k) {
    // The ninth row, k = 8, starts at 152 and its fields end at 164, just above the text at 172. A
    // tenth row would start at 168 and run into that text.
    const int y = 24 + 16 * k;
    const std::string caption = "(" + std::to_string(k + 1) + ")   Between point #";
    t.controls.push_back({CtlKind::Static, IDC_STATIC, caption.c_str(), 14, y + 2, 80, 8});
    t.controls.push_back({CtlKind::Edit, between[k], "", 96, y, 34, 12, CS_BORDER});
    t.controls.push_back({CtlKind::Static, IDC_STATIC, "and point #", 140, y + 2, 44, 8});
    t.controls.push_back({CtlKind::Edit, andIds[k], "", 186, y, 34, 12, CS_BORDER});
  }
  const std::vector<ControlTemplate> rest = {
      {CtlKind::Static, IDC_STATIC, "Number 0 (zero) means no removal of facing.\nDEFAULT sets all values to zero.", 14,
       172, 222, 18, CS_MULTILINE},
      {CtlKind::PushButton, 1004, "&DEFAULT", 14, 200, 50, 15},
      {CtlKind::DefPushButton, IDOK, "OK", 122, 200, 50, 15},
      {CtlKind::PushButton, IDCANCEL, "Cancel", 186, 200, 50, 15},
      {CtlKind::Static, 1154, "IDD_FACING_ELEMENT_EXCEPT", 14, 226, 120, 8},
  };
  t.controls.insert(t.controls.end(), rest.begin(), rest.end());
  return t;
}

const DialogTemplate kFacingSimple =
    FacingTemplate(788, "IDD_FACING_ELEMENTS_SIMPLE", "Facing Elements – Simple Geometry");
const DialogTemplate kFacingUpDown = FacingUpDownTemplate();
const DialogTemplate kFacingExcept = FacingExceptTemplate();
// The registrars stand after the three templates, which are built by function calls at start-up,
// so that they receive finished objects.
const DialogTemplateRegistrar kRegisterFacingSimple(kFacingSimple);
const DialogTemplateRegistrar kRegisterFacingUpDown(kFacingUpDown);
const DialogTemplateRegistrar kRegisterFacingExcept(kFacingExcept);

}  // namespace
