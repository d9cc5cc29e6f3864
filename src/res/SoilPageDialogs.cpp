// Dialog templates of the soil-layer pages of the general geometry: the page of layer 1 and the
// page that layers 2 to 25 share. Positions and sizes in dialog units.
#include "DialogTemplate.h"

namespace {

// The controls both pages carry, in tab order: the soil fields, the colour, the point table,
// the description, the point modes, the read-out, the gridlines and TRUNCATE.
std::vector<ControlTemplate> CommonControls(const char* name) {
  // Labels with IDC_STATIC share one id, so code cannot look one of them up by id; a label that
  // must be reached at run time needs an id of its own, as the unit labels 1042 and 1045 have. The
  // `name` argument becomes the text of static 1154. Both pages take this list, so an edit here
  // changes layer 1 as well as layers 2 to 25.
  return {
      {CtlKind::Static, IDC_STATIC, "Unit weight,", 7, 9, 39, 8},
      {CtlKind::Bitmap, IDC_STATIC, "#415", 50, 11, 7, 9},
      {CtlKind::Static, 1042, "[kN/m ³]", 62, 9, 32, 8},
      {CtlKind::Edit, 1198, "", 96, 7, 40, 14},
      {CtlKind::Static, IDC_STATIC, "Design value of internal", 7, 25, 75, 8},
      {CtlKind::Static, IDC_STATIC, "angle of friction,", 7, 34, 53, 8},
      {CtlKind::Bitmap, IDC_STATIC, "#479", 64, 35, 6, 10},
      {CtlKind::Static, IDC_STATIC, "[deg]", 75, 34, 18, 8},
      {CtlKind::Edit, 1199, "", 96, 28, 40, 14},
      {CtlKind::Static, IDC_STATIC, "Design value of cohesion, c", 7, 45, 48, 16, CS_MULTILINE},
      {CtlKind::Static, 1045, "[kN/m ²]", 63, 52, 29, 8},
      {CtlKind::Edit, 1200, "", 96, 48, 40, 14},
      {CtlKind::Frame, IDC_STATIC, "", 7, 64, 89, 17, CS_HIDDEN},
      {CtlKind::PushButton, 1010, "Change Color", 12, 65, 50, 14},
      {CtlKind::Grid, 1003, "", 4, 84, 130, 155},
      {CtlKind::Static, IDC_STATIC, "Soil description:", 8, 255, 60, 8},
      {CtlKind::Edit, 1030, "", 7, 265, 200, 12},
      {CtlKind::OwnerButton, 1203, "POINT_A", 165, 7, 40, 15},
      {CtlKind::OwnerButton, 1204, "POINT_DEL", 205, 7, 40, 15},
      {CtlKind::OwnerButton, 1205, "POINT_M", 245, 7, 40, 15},
      {CtlKind::Frame, IDC_STATIC, "", 166, 28, 353, 209, CS_HIDDEN},
      {CtlKind::Static, 1178, "12345678", 276, 247, 56, 9},
      {CtlKind::Static, 1177, "12345678", 276, 258, 56, 9},
      {CtlKind::PushLikeCheck, 1086, "Gridlines", 350, 241, 47, 12},
      {CtlKind::OwnerButton, 1058, "TRUNCATE", 350, 256, 47, 25},
      {CtlKind::Static, 1154, name, 452, 242, 41, 9},
  };
}

// Page1 and Page2 both start from this template and then append their own controls to the copy
// they receive. The width of 526 leaves 7 units to the right of the large hidden frame: 166 + 353
// = 519.
DialogTemplate Page(UINT id, const char* name, const char* caption) {
  DialogTemplate t;
  t.id = id;
  t.name = name;
  t.cx = 526;
  t.cy = 284;
  t.caption = caption;
  t.style = DS_CHILD;
  t.controls = CommonControls(name);
  return t;
}

DialogTemplate Page1() {
  DialogTemplate t = Page(648, "IDD_PAGE1", "Layer #1");
  // The step buttons form one gap-free column: +6 to +1 start every 8 units from y 92 to 132 and
  // narrow by 2 each, the zoom buttons fill 140 to 173, and -1 to -6 run from 174 to 214 and widen
  // again. A taller or additional button means moving those below it.
  const std::vector<ControlTemplate> own = {
      {CtlKind::PushButton, 1065, "< Prev. point", 300, 7, 49, 15},
      {CtlKind::Static, 1063, "Point #123 is defined as the TOE.", 350, 10, 106, 8},
      {CtlKind::PushButton, 1064, "Next point >", 461, 7, 47, 15},
      {CtlKind::OwnerButton, 1016, "MOVE_U", 146, 55, 11, 11},
      {CtlKind::OwnerButton, 1013, "MOVE_L", 132, 67, 11, 11},
      {CtlKind::OwnerButton, 1017, "FIT_SCREEN", 146, 67, 11, 11},
      {CtlKind::OwnerButton, 1014, "MOVE_R", 159, 67, 11, 11},
      {CtlKind::OwnerButton, 1015, "MOVE_D", 146, 79, 11, 11},
      {CtlKind::PushButton, 1024, "(Fit to Screen)", 132, 44, 40, 9, CS_HIDDEN},
      {CtlKind::OwnerButton, 1018, "+6", 138, 92, 32, 7},
      {CtlKind::OwnerButton, 1019, "+5", 138, 100, 30, 7},
      {CtlKind::OwnerButton, 1020, "+4", 138, 108, 28, 7},
      {CtlKind::OwnerButton, 1021, "+3", 138, 116, 26, 7},
      {CtlKind::OwnerButton, 1022, "+2", 138, 124, 24, 7},
      {CtlKind::OwnerButton, 1023, "+1", 138, 132, 22, 7},
      {CtlKind::OwnerButton, 1180, "ZOOM_IN", 138, 140, 18, 16},
      {CtlKind::OwnerButton, 1181, "ZOOM_OUT", 138, 157, 17, 16},
      {CtlKind::OwnerButton, 1038, "-1", 138, 174, 22, 7},
      {CtlKind::OwnerButton, 1044, "-2", 138, 182, 24, 7},
      {CtlKind::OwnerButton, 1043, "-3", 138, 190, 26, 7},
      {CtlKind::OwnerButton, 1041, "-4", 138, 198, 28, 7},
      {CtlKind::OwnerButton, 1040, "-5", 138, 206, 30, 7},
      {CtlKind::OwnerButton, 1039, "-6", 138, 214, 32, 7},
      {CtlKind::Static, IDC_STATIC, "For numerical reasons, batter should be at least   0.1°", 165, 246, 101, 16,
       CS_MULTILINE},
      {CtlKind::PushButton, 1004, "Plot Template Slope", 407, 260, 86, 15},
  };
  // Appending at the end keeps the common controls first in the tab order, followed by these in
  // the order of `own`.
  t.controls.insert(t.controls.end(), own.begin(), own.end());
  return t;
}

DialogTemplate Page2() {
  DialogTemplate t = Page(651, "IDD_PAGE2", "Layer #2");
  // Hidden here but with the same id as the visible button of layer 1, so a lookup of 1004 finds a
  // control on either page.
  t.controls.push_back({CtlKind::PushButton, 1004, "Plot Template Slope", 407, 259, 86, 15, CS_HIDDEN});
  return t;
}

const DialogTemplate kPage1 = Page1();
const DialogTemplate kPage2 = Page2();
// Objects at namespace scope in one file are initialised from top to bottom, so both templates are
// complete when the registrars receive them. Between files that order is not fixed.
const DialogTemplateRegistrar kRegisterPage1(kPage1);
const DialogTemplateRegistrar kRegisterPage2(kPage2);

}  // namespace
