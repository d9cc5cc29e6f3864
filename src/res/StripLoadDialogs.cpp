// Dialog templates of the two strip-load dialogs, which share one layout and differ in size,
// distance caption, pictures and resource name. Positions and sizes in dialog units.
#include "DialogTemplate.h"

namespace {

// Both dialogs get the same control ids, so code that works by id fits either of them. The three
// strips are columns 50 units apart with consecutive ids: strip 2 has width 1256, distance 1259,
// check box 1104, view text 1107, force 1268 and distributed load 1277. The check boxes are
// centred under the 44 unit wide fields: 142 + (44 - 14) / 2 = 157.
DialogTemplate StripLoadTemplate(UINT id, const char* name, int cx, const char* distanceCaption,
                                 const char* forcePicture, const char* pressurePicture) {
  // The pictures start at x 292, just right of the group boxes that end at 290, and stop 7 units
  // before the right edge. A width of 399 gives 100 units and 419 gives 120; a cx of 299 or less
  // would leave nothing.
  const int pictureWidth = cx - 7 - 292;
  // The pictures 1280 and 1279 take the same rectangle and neither is hidden in the template, so
  // which one is to be seen is not settled here. What depends on the width is measured from cx:
  // the long notes start at x 15 and are cx - 22 wide, which ends them at cx - 7, while OK and
  // Cancel keep their distance from the right edge. Buttons 1 and 2 have the values of IDOK and
  // IDCANCEL.
  DialogTemplate t{
      .id = id,
      .name = name,
      .cx = cx,
      .cy = 270,
      .caption = "Strip Loads",
      .controls =
          {
              {CtlKind::Static, IDC_STATIC, "Strip #1       Strip #2          Strip #3", 148, 7, 140, 8},
              {CtlKind::Static, IDC_STATIC, " Width,   b", 7, 22, 100, 8},
              {CtlKind::Static, 1042, "[ m ]  ", 110, 22, 30, 8},
              {CtlKind::Edit, 1255, "", 142, 20, 44, 12},
              {CtlKind::Edit, 1256, "", 192, 20, 44, 12},
              {CtlKind::Edit, 1257, "", 242, 20, 44, 12},
              {CtlKind::Static, IDC_STATIC, distanceCaption, 7, 38, 102, 8},
              {CtlKind::Static, 1045, "[ m ]  ", 110, 38, 30, 8},
              {CtlKind::Edit, 1258, "", 142, 36, 44, 12},
              {CtlKind::Edit, 1259, "", 192, 36, 44, 12},
              {CtlKind::Edit, 1260, "", 242, 36, 44, 12},
              {CtlKind::Static, IDC_STATIC,
               "For pullout calculations, this load should be considered :    Live Load ?", 7, 54, 280, 8},
              {CtlKind::CheckBox, 1103, "", 157, 63, 14, 12},
              {CtlKind::CheckBox, 1104, "", 207, 63, 14, 12},
              {CtlKind::CheckBox, 1105, "", 257, 63, 14, 12},
              {CtlKind::Static, IDC_STATIC, "This load veiwed as:", 7, 80, 100, 8},
              {CtlKind::Static, 1106, "Live Load", 142, 80, 44, 8, CS_CENTER},
              {CtlKind::Static, 1107, "Live Load", 192, 80, 44, 8, CS_CENTER},
              {CtlKind::Static, 1108, "Live Load", 242, 80, 44, 8, CS_CENTER},
              {CtlKind::GroupBox, IDC_STATIC, "", 4, 92, 286, 44},
              {CtlKind::GroupBox, IDC_STATIC, "", 4, 140, 286, 44},
              {CtlKind::RadioButton, 1265, "Load applied to footing", 10, 100, 110, 12, CS_GROUP | CS_PUSHLIKE},
              {CtlKind::RadioButton, 1266, "Uniform contact pressure", 10, 148, 110, 12, CS_PUSHLIKE},
              {CtlKind::Static, IDC_STATIC, "Force per unit length,   Pv", 10, 118, 98, 8},
              {CtlKind::Static, 1092, "[ kN/ m ]", 110, 118, 30, 8},
              {CtlKind::Edit, 1267, "", 142, 116, 44, 12},
              {CtlKind::Edit, 1268, "", 192, 116, 44, 12},
              {CtlKind::Edit, 1269, "", 242, 116, 44, 12},
              {CtlKind::Static, IDC_STATIC, "Distributed load,  Qv = Pv / b", 10, 166, 98, 8},
              {CtlKind::Static, 1055, "[ kPa ]  ", 110, 166, 30, 8},
              {CtlKind::Edit, 1276, "", 142, 164, 44, 12},
              {CtlKind::Edit, 1277, "", 192, 164, 44, 12},
              {CtlKind::Edit, 1278, "", 242, 164, 44, 12},
              {CtlKind::Static, IDC_STATIC, "Strip load and calculations of pullout resistance:", 7, 192, 250, 8},
              {CtlKind::Static, IDC_STATIC, "1. Ignored if Live Loads is considered.", 15, 201, 250, 8},
              {CtlKind::Static, IDC_STATIC,
               "2. Considered to increase normal stress at the reinforcement level using 2(v):1(h) ", 15, 210,
               cx - 22, 8},
              {CtlKind::Static, IDC_STATIC, "pyramid distribution if Dead Load is specified.", 23, 219, 250, 8},
              {CtlKind::Static, IDC_STATIC,
               "3. Loads may increase tensile force in reinforcement using slices in LE formulation.", 15, 228,
               cx - 22, 8},
              {CtlKind::Bitmap, 1280, forcePicture, 292, 7, pictureWidth, 178},
              {CtlKind::Bitmap, 1279, pressurePicture, 292, 7, pictureWidth, 178},
              {CtlKind::PushButton, 1004, "&DEFAULT", 7, 249, 50, 15},
              {CtlKind::OwnerButton, 1058, "TRUNCATE", 64, 242, 47, 26},
              {CtlKind::DefPushButton, 1, "&OK", cx - 119, 249, 50, 15},
              {CtlKind::PushButton, 2, "&Cancel", cx - 62, 249, 50, 15},
              {CtlKind::Static, 1154, name, 120, 253, 130, 8},
          },
  };
  return t;
}

// With cx 399, OK starts at 280 and Cancel at 337, ending 12 units before the edge.
const DialogTemplate kModifyStripSimple = StripLoadTemplate(620, "IDD_MODIFY_STRIP_SIMPLE", 399,
                                                            "Distance from slope edge,  d", "STRIP_SIMPLE_FORCE",
                                                            "STRIP_SIMPLE_PRESSURE");
// The additional 20 units of width go to the pictures alone; the input columns stay where they
// are, and OK and Cancel move right to 300 and 357.
const DialogTemplate kModifyStripComplex = StripLoadTemplate(670, "IDD_MODIFY_STRIP_COMPLEX", 419,
                                                             "Distance from Toe point,  d", "STRIP_GENERAL_FORCE",
                                                             "STRIP_GENERAL_PRESSURE");

// The registrars come after both templates because these are built by a function call at start-up,
// in the order of their definition.
DialogTemplateRegistrar kRegisterModifyStripSimple(kModifyStripSimple);
DialogTemplateRegistrar kRegisterModifyStripComplex(kModifyStripComplex);

}  // namespace
