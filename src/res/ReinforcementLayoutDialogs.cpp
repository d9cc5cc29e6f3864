// Dialog templates of the layout views of the reinforcement: the manual layout dialogs of several
// types (general and simplified geometry) and the views of a single type. The drawings take the
// right-hand part of the client area (fractions of the client size), the controls the rest.
// Positions and sizes in dialog units.
#include <vector>

#include "DialogTemplate.h"

namespace {

// Builds two families of layout dialogs from one list function each: manual input with a grid and
// entry fields, and a narrower view of a single type. Each function is called once for general and
// once for simplified geometry, and the results are stored in constant templates that the
// registrars at the end receive. The zoom, move, gridline and position controls have the same ids
// in both families, so code driving the drawing can address them alike.
std::vector<ControlTemplate> ManualControls(int soilDataId, const char* idLabel) {
  // Type n has its label at 1241 + n and its text at 1236 + n, so type 1 uses 1242 and 1237, and
  // type 5 uses 1246 and 1241. Both columns must keep the same y values to stay in line. Spacing
  // is labelled in cm but length in m, so the two fields cannot be read with one factor. Bitmaps
  // 1152 and 1153 share a rectangle and the second starts hidden; showing it means hiding the
  // first. The move buttons stand in the order left, right, up, down, but up is 1016 and down is
  // 1015.
  return {
      {CtlKind::Grid, 1027, "", 7, 6, 232, 146},
      {CtlKind::Bitmap, IDC_STATIC, "#372", 12, 155, 9, 11},
      {CtlKind::Static, IDC_STATIC, "Click on numeral to delete a reinforcement layer", 24, 157, 170, 8},
      {CtlKind::Bitmap, IDC_STATIC, "#371", 194, 155, 22, 12},
      {CtlKind::OwnerButton, 1213, "QUESTION", 220, 154, 16, 16},
      {CtlKind::Frame, IDC_STATIC, "", 7, 179, 235, 122},
      {CtlKind::PushButton, 2330, "Click to add top layer", 12, 184, 100, 14},
      {CtlKind::Static, IDC_STATIC, "Spacing =", 12, 205, 38, 8},
      {CtlKind::Edit, 1294, "", 52, 203, 36, 12, CS_BORDER},
      {CtlKind::Static, 2328, "[cm.]", 92, 205, 26, 8},
      {CtlKind::Static, IDC_STATIC, "Length =", 124, 205, 34, 8},
      {CtlKind::Edit, 2329, "", 160, 203, 36, 12, CS_BORDER},
      {CtlKind::Static, 2331, "[m.]", 200, 205, 26, 8},
      {CtlKind::Frame, IDC_STATIC, "", 7, 220, 124, 81},
      {CtlKind::Bitmap, 1152, "#523", 10, 223, 118, 26},
      {CtlKind::Bitmap, 1153, "#524", 10, 223, 118, 26, CS_HIDDEN},
      {CtlKind::Static, 1242, "Type #1", 12, 254, 34, 8},
      {CtlKind::Static, 1243, "Type #2", 12, 263, 34, 8},
      {CtlKind::Static, 1244, "Type #3", 12, 272, 34, 8},
      {CtlKind::Static, 1245, "Type #4", 12, 282, 34, 8},
      {CtlKind::Static, 1246, "Type #5", 12, 291, 34, 8},
      {CtlKind::Static, 1237, "", 72, 254, 58, 8},
      {CtlKind::Static, 1238, "", 72, 263, 58, 8},
      {CtlKind::Static, 1239, "", 72, 272, 58, 8},
      {CtlKind::Static, 1240, "", 72, 282, 58, 8},
      {CtlKind::Static, 1241, "", 72, 291, 58, 8},
      {CtlKind::Static, IDC_STATIC, "Type #", 136, 224, 56, 8},
      {CtlKind::Edit, 2327, "", 196, 222, 36, 12, CS_BORDER},
      {CtlKind::Static, IDC_STATIC, "% (of Tavail.) at front-end", 136, 238, 58, 16, CS_MULTILINE},
      {CtlKind::Edit, 2332, "", 196, 239, 36, 12, CS_BORDER},
      {CtlKind::Static, IDC_STATIC, "Pullout Resistance, Tr-o at rear-end", 136, 256, 58, 16, CS_MULTILINE},
      {CtlKind::Edit, 1110, "", 196, 256, 36, 12, CS_BORDER},
      {CtlKind::Static, 1111, "[kN/m.]", 196, 270, 40, 8},
      {CtlKind::PushButton, 1026, "Change Reinforcement Color", 136, 281, 100, 16},
      {CtlKind::Frame, IDC_STATIC, "", 250, 7, 318, 220, CS_HIDDEN},
      {CtlKind::OwnerButton, 1180, "ZOOM_IN", 252, 260, 17, 17},
      {CtlKind::OwnerButton, 1181, "ZOOM_OUT", 272, 260, 17, 17},
      {CtlKind::OwnerButton, 1017, "FIT_SCREEN", 294, 262, 13, 13},
      {CtlKind::OwnerButton, 1013, "MOVE_L", 312, 262, 13, 13},
      {CtlKind::OwnerButton, 1014, "MOVE_R", 328, 262, 13, 13},
      {CtlKind::OwnerButton, 1016, "MOVE_U", 344, 262, 13, 13},
      {CtlKind::OwnerButton, 1015, "MOVE_D", 360, 262, 13, 13},
      {CtlKind::CheckBox, 1086, "Gridlines", 378, 261, 46, 10},
      {CtlKind::Static, 1178, "", 252, 284, 62, 8},
      {CtlKind::Static, 1177, "", 316, 284, 62, 8},
      {CtlKind::PushButton, 1326, "Data for Layers Below Toe Elevation\n(max. 10)", 380, 278, 140, 24, CS_MULTILINE},
      {CtlKind::PushButton, soilDataId, "Click to view Soil data", 430, 257, 90, 16},
      {CtlKind::DefPushButton, IDOK, "&OK", 526, 257, 42, 16},
      {CtlKind::PushButton, IDCANCEL, "&Cancel", 526, 282, 42, 16},
      {CtlKind::Static, 1154, idLabel, 252, 296, 120, 8},
  };
}

// The soil data button gets id 1231 here, the id it also has in both single views.
const DialogTemplate kSeeManualComplex{
    .id = 642,
    .name = "IDD_SEE_MANUAL_COMPLEX",
    .cx = 575,
    .cy = 308,
    .caption = "Manual Input of Height and Length",
    .controls = ManualControls(1231, "IDD_SEE_MANUAL_COMPLEX"),
};

// Here the soil data button is 1025, so a handler shared by the two manual dialogs must answer to
// both ids.
const DialogTemplate kSeeManualSimple{
    .id = 624,
    .name = "IDD_SEE_MANUAL_SIMPLE",
    .cx = 575,
    .cy = 308,
    .caption = "Manual Input of Height and Length",
    .controls = ManualControls(1025, "IDD_SEE_MANUAL_SIMPLE"),
};

// Takes no id for the soil data button, because both geometries use 1231 in this family.
std::vector<ControlTemplate> SingleViewControls(const char* idLabel) {
  // The controls stay within x 7 to 135, which leaves the rest of the 560 units for the drawing; a
  // wider control would reach into it. The one button that closes the dialog is IDOK, captioned
  // "&RETURN", as there is nothing to discard. Id 1237 is a single text line at the top here,
  // whereas in the manual dialogs it is the first of five.
  return {
      {CtlKind::Static, 1237, "", 7, 10, 128, 8},
      {CtlKind::Bitmap, 1152, "#523", 7, 22, 128, 40},
      {CtlKind::Bitmap, 1153, "#524", 7, 22, 128, 40, CS_HIDDEN},
      {CtlKind::OwnerButton, 1180, "ZOOM_IN", 7, 76, 17, 17},
      {CtlKind::OwnerButton, 1181, "ZOOM_OUT", 27, 76, 17, 17},
      {CtlKind::OwnerButton, 1017, "FIT_SCREEN", 49, 78, 13, 13},
      {CtlKind::OwnerButton, 1013, "MOVE_L", 66, 78, 13, 13},
      {CtlKind::OwnerButton, 1014, "MOVE_R", 82, 78, 13, 13},
      {CtlKind::OwnerButton, 1016, "MOVE_U", 98, 78, 13, 13},
      {CtlKind::OwnerButton, 1015, "MOVE_D", 114, 78, 13, 13},
      {CtlKind::CheckBox, 1086, "Gridlines", 7, 100, 60, 10},
      {CtlKind::Static, 1178, "", 7, 116, 128, 8},
      {CtlKind::Static, 1177, "", 7, 127, 128, 8},
      {CtlKind::PushButton, 1231, "Click to view Soil data", 7, 146, 110, 16},
      {CtlKind::PushButton, 1026, "Change Reinforcement Color", 7, 168, 110, 16},
      {CtlKind::DefPushButton, IDOK, "&RETURN", 7, 286, 60, 16},
      {CtlKind::Static, 1154, idLabel, 7, 306, 120, 8},
  };
}

// Apart from id, name, caption and corner label it equals the general geometry view, so layout
// changes belong in the shared function.
const DialogTemplate kSeeSingleSimple{
    .id = 636,
    .name = "IDD_SEE_SINGLE_SIMPLE",
    .cx = 560,
    .cy = 320,
    .caption = "Single Input -- Simple Geometry",
    .controls = SingleViewControls("IDD_SEE_SINGLE_SIMPLE"),
};

const DialogTemplate kSeeSingleComplex{
    .id = 641,
    .name = "IDD_SEE_SINGLE_COMPLEX",
    .cx = 560,
    .cy = 320,
    .caption = "Single Reinforcement -- General Geometry",
    .controls = SingleViewControls("IDD_SEE_SINGLE_COMPLEX"),
};

// Runs after the templates above are initialized, since definitions in one source file are
// initialized in order.
const DialogTemplateRegistrar kRegisterManualComplex(kSeeManualComplex);
const DialogTemplateRegistrar kRegisterManualSimple(kSeeManualSimple);
const DialogTemplateRegistrar kRegisterSingleSimple(kSeeSingleSimple);
const DialogTemplateRegistrar kRegisterSingleComplex(kSeeSingleComplex);

}  // namespace
