// Dialog templates of the soils of the simplified and tiered geometry, the soil colours and the
// read-only soil tables. Positions and sizes in dialog units.
#include <string>

#include "DialogTemplate.h"
#include "res/SoilTableIds.h"

namespace {

// The soil input dialogs share one layout.
DialogTemplate SoilInputTemplate(UINT id, const char* name) {
  // Starts with no controls; the three soil blocks are appended first, and then the reduction
  // factors and buttons.
  DialogTemplate t{.id = id, .name = name, .cx = 300, .cy = 300, .caption = "Soil Data", .controls = {}};
  // What differs between the blocks: the heading bitmap and the control ids.
  struct Soil {
    const char* heading;
    int unitWeight, friction, cohesion, unitWeightLabel, cohesionLabel;
  };
  // Within a block the ids run friction, cohesion, unit weight, while the members list unit weight
  // first as on the screen. For the first soil these are 1093, 1094 and 1095, so mind the order
  // when editing.
  const Soil soils[3] = {{"#495", 1095, 1093, 1094, 1092, 1055},
                         {"#500", 1099, 1097, 1098, 1096, 1056},
                         {"#412", 1103, 1101, 1102, 1100, 1057}};
  for (int k = 0; k < 3; ++k) {
    const Soil& s = soils[k];
    // Blocks start at 7, 72 and 137. The last edit box ends at 137 + 46 + 12 = 195, which leaves
    // 10 units before the reduction factor heading at 205.
    const int top = 7 + 65 * k;
    t.controls.push_back({CtlKind::Bitmap, IDC_STATIC, s.heading, 7, top, 130, 13});
    t.controls.push_back({CtlKind::Static, IDC_STATIC, "Unit weight,", 20, top + 20, 60, 8});
    t.controls.push_back({CtlKind::Bitmap, IDC_STATIC, "#415", 112, top + 18, 9, 11});
    // Edit boxes are 12 high and sit 2 units above their 8-high labels, so both have their middle
    // on the same line, here top + 24.
    t.controls.push_back({CtlKind::Edit, s.unitWeight, "", 130, top + 18, 50, 12});
    // The unit labels for weight and cohesion carry ids of their own, so code can address them;
    // the one for the angle is a plain IDC_STATIC.
    t.controls.push_back({CtlKind::Static, s.unitWeightLabel, "[kN/m ³]", 186, top + 20, 50, 8});
    t.controls.push_back({CtlKind::Static, IDC_STATIC, "Internal angle of friction,", 20, top + 34, 90, 8});
    t.controls.push_back({CtlKind::Bitmap, IDC_STATIC, "#479", 112, top + 32, 9, 11});
    t.controls.push_back({CtlKind::Edit, s.friction, "", 130, top + 32, 50, 12});
    t.controls.push_back({CtlKind::Static, IDC_STATIC, "[degees]", 186, top + 34, 50, 8});
    t.controls.push_back({CtlKind::Static, IDC_STATIC, "Cohesion,  c", 20, top + 48, 90, 8});
    t.controls.push_back({CtlKind::Edit, s.cohesion, "", 130, top + 46, 50, 12});
    t.controls.push_back({CtlKind::Static, s.cohesionLabel, "[kPa]", 186, top + 48, 50, 8});
  }
  const ControlTemplate rest[] = {
      {CtlKind::Static, IDC_STATIC, "Reduction factors for:", 7, 205, 100, 8},
      {CtlKind::Static, IDC_STATIC, "Cohesion,", 20, 222, 40, 8},
      {CtlKind::Bitmap, IDC_STATIC, "#501", 62, 219, 40, 13},
      {CtlKind::Edit, 1110, "", 130, 220, 50, 12},
      {CtlKind::Static, IDC_STATIC, "Friction,", 20, 240, 40, 8},
      {CtlKind::Bitmap, IDC_STATIC, "#503", 62, 237, 40, 13},
      {CtlKind::Edit, 1111, "", 130, 238, 50, 12},
      {CtlKind::OwnerButton, 1213, "QUESTION", 190, 226, 20, 20},
      {CtlKind::PushButton, 1004, "&DEFAULT", 7, 275, 50, 15},
      {CtlKind::OwnerButton, 1058, "TRUNCATE", 65, 268, 47, 26},
      {CtlKind::DefPushButton, IDOK, "&OK", 180, 275, 50, 15},
      {CtlKind::PushButton, IDCANCEL, "&Cancel", 240, 275, 50, 15},
      {CtlKind::Static, 1154, name, 120, 258, 170, 8},
  };
  // Appended after the loop, so in the list these controls follow those of all three soils.
  t.controls.insert(t.controls.end(), std::begin(rest), std::end(rest));
  return t;
}

// Same layout under two resource ids. The control ids are identical too, so a change in
// SoilInputTemplate reaches both dialogs.
const DialogTemplate kModifySoilSimple = SoilInputTemplate(615, "IDD_MODIFY_SOIL_SIMPLE");
const DialogTemplate kModifySoilSemiComplex = SoilInputTemplate(689, "IDD_MODIFY_SOIL_SEMI_COMPLEX");

// Three rows at a pitch of 18 units, each with a label, a hidden frame and a button. The frames
// share IDC_STATIC, so an id cannot tell them apart, whereas the buttons 1041 to 1043 follow the
// order of the rows.
const DialogTemplate kSimpleSoilColors{
    .id = 614,
    .name = "IDD_SIMPLE_SOIL_COLORS",
    .cx = 240,
    .cy = 240,
    .caption = "Soil Colors",
    .controls =
        {
            {CtlKind::Static, IDC_STATIC, "Assigned Color", 70, 12, 80, 8, CS_CENTER},
            {CtlKind::Static, IDC_STATIC, "Reinforced soil", 7, 29, 60, 8},
            {CtlKind::Frame, IDC_STATIC, "", 70, 25, 80, 15, CS_HIDDEN},
            {CtlKind::PushButton, 1041, "Click to modify", 160, 25, 70, 15},
            {CtlKind::Static, IDC_STATIC, "Retained soil", 7, 47, 60, 8},
            {CtlKind::Frame, IDC_STATIC, "", 70, 43, 80, 15, CS_HIDDEN},
            {CtlKind::PushButton, 1042, "Click to modify", 160, 43, 70, 15},
            {CtlKind::Static, IDC_STATIC, "Foundation soil", 7, 65, 60, 8},
            {CtlKind::Frame, IDC_STATIC, "", 70, 61, 80, 15, CS_HIDDEN},
            {CtlKind::PushButton, 1043, "Click to modify", 160, 61, 70, 15},
            {CtlKind::Bitmap, IDC_STATIC, "#513", 20, 84, 200, 96},
            {CtlKind::PushButton, 1109, "Retrieve Saved Colors", 7, 188, 108, 15},
            {CtlKind::PushButton, 1108, "Save for New Projects", 125, 188, 108, 15},
            {CtlKind::PushButton, 1004, "&DEFAULT", 7, 212, 50, 15},
            {CtlKind::DefPushButton, IDOK, "&OK", 123, 212, 50, 15},
            {CtlKind::PushButton, IDCANCEL, "&Cancel", 183, 212, 50, 15},
            {CtlKind::Static, 1154, "IDD_SIMPLE_SOIL_COLORS", 7, 231, 150, 8},
        },
};

DialogTemplate SoilDataSimpleTemplate() {
  DialogTemplate t{.id = 626, .name = "IDD_SOIL_DATA_SIMPLE", .cx = 220, .cy = 223, .caption = "Soil Data", .controls = {}};
  // Encloses the three blocks: the last line of the third ends at 120 + 42 + 8 = 170, inside the
  // frame's lower edge at 177.
  t.controls.push_back({CtlKind::Frame, IDC_STATIC, "", 7, 7, 206, 170});
  const char* headings[3] = {"#495", "#500", "#412"};
  for (int k = 0; k < 3; ++k) {
    const int top = 12 + 54 * k;
    t.controls.push_back({CtlKind::Bitmap, IDC_STATIC, headings[k], 14, top, 130, 13});
    t.controls.push_back({CtlKind::Bitmap, IDC_STATIC, "#415", 24, top + 16, 9, 11});
    t.controls.push_back({CtlKind::Static, IDC_STATIC, "=", 38, top + 18, 8, 8});
    // Each soil takes three consecutive ids: friction at 1222 + 3k, cohesion at 1223 + 3k and unit
    // weight at 1224 + 3k. The third soil thus has 1228, 1229 and 1230. Code that fills in the
    // values must use the same rule.
    t.controls.push_back({CtlKind::Static, 1224 + 3 * k, "", 50, top + 18, 150, 8});
    t.controls.push_back({CtlKind::Bitmap, IDC_STATIC, "#479", 24, top + 28, 9, 11});
    t.controls.push_back({CtlKind::Static, IDC_STATIC, "=", 38, top + 30, 8, 8});
    t.controls.push_back({CtlKind::Static, 1222 + 3 * k, "", 50, top + 30, 150, 8});
    t.controls.push_back({CtlKind::Static, IDC_STATIC, "c  =", 24, top + 42, 20, 8});
    t.controls.push_back({CtlKind::Static, 1223 + 3 * k, "", 50, top + 42, 150, 8});
  }
  // The height of 18 leaves room for two lines at this width; the wider general tables give the
  // same sentence a height of 10.
  t.controls.push_back({CtlKind::Static, 1146,
                        "Reduction Factor for cohesion = 1.23 and Reduction Factor for friction = 3.45", 7, 181, 206,
                        18, CS_CENTER});
  t.controls.push_back({CtlKind::DefPushButton, IDOK, "&RETURN", 85, 203, 50, 15});
  t.controls.push_back({CtlKind::Static, 1154, "IDD_SOIL_DATA_SIMPLE", 140, 210, 78, 8});
  return t;
}

// One block of the general soil tables: headers and the rows of soils first .. last.
void SoilBlock(DialogTemplate& t, int left, int first, int last, int unitWeightLabel, int cohesionLabel,
               int (*unitWeightId)(int), int (*frictionId)(int), int (*cohesionId)(int)) {
  // Long blocks get tighter rows so that they fit the same dialog height. Ten rows at 17 make a
  // frame 40 + 170 = 210 high, and thirteen at 14 make one 222 high.
  const int rowStep = last - first + 1 > 10 ? 14 : 17;
  t.controls.push_back({CtlKind::Frame, IDC_STATIC, "", left, 7, 196, 40 + rowStep * (last - first + 1)});
  t.controls.push_back({CtlKind::Static, IDC_STATIC, "Soil\nnumber", left + 4, 12, 34, 18, CS_CENTER | CS_MULTILINE});
  t.controls.push_back({CtlKind::Bitmap, IDC_STATIC, "#415", left + 62, 11, 9, 11});
  // Left empty but given an id by the caller, as is the cohesion unit further down, while the unit
  // of the angle is fixed text.
  t.controls.push_back({CtlKind::Static, unitWeightLabel, "", left + 40, 25, 52, 8, CS_CENTER});
  t.controls.push_back({CtlKind::Bitmap, IDC_STATIC, "#479", left + 118, 11, 9, 11});
  t.controls.push_back({CtlKind::Static, IDC_STATIC, "[degrees]", left + 94, 25, 56, 8, CS_CENTER});
  t.controls.push_back({CtlKind::Static, IDC_STATIC, "c", left + 170, 12, 8, 8});
  t.controls.push_back({CtlKind::Static, cohesionLabel, "", left + 150, 25, 44, 8, CS_CENTER});
  for (int layer = first; layer <= last; ++layer) {
    // Counted from the block's own first soil, so soil 14 starts at the top of the right-hand
    // block, level with soil 1.
    const int y = 40 + rowStep * (layer - first);
    // The temporary string ends with this statement, so the entry relies on the control keeping
    // its own copy of the text.
    t.controls.push_back({CtlKind::Static, IDC_STATIC, std::to_string(layer).c_str(), left + 4, y, 34, 8, CS_CENTER});
    // The id functions turn a soil number into a control id, so they must give a distinct id for
    // each soil from first to last, and across blocks that share a dialog.
    t.controls.push_back({CtlKind::Static, unitWeightId(layer), "", left + 40, y, 52, 8, CS_CENTER});
    t.controls.push_back({CtlKind::Static, frictionId(layer), "", left + 94, y, 56, 8, CS_CENTER});
    t.controls.push_back({CtlKind::Static, cohesionId(layer), "", left + 150, y, 44, 8, CS_CENTER});
  }
}

// The 10-row general table; the project menu's and the reinforcement layout dialogs' differ only
// by their resource.
DialogTemplate SoilDataComplex10Template(UINT id, const char* name) {
  DialogTemplate t{.id = id, .name = name, .cx = 310, .cy = 270, .caption = "Soil Data", .controls = {}};
  // A block is 196 wide, so starting at 57 centres it in the 310 units of the dialog. It uses the
  // id functions of the 25-row table, so soils 1 to 10 have the same control ids in both. Its
  // frame ends at 217, just above the text at 222.
  SoilBlock(t, 57, 1, 10, 1097, 1098, SoilData25UnitWeightId, SoilData25FrictionId, SoilData25CohesionId);
  t.controls.push_back({CtlKind::Static, 1146,
                        "Reduction Factor for cohesion = 1.23 and Reduction Factor for friction = 3.45", 7, 222, 296,
                        10, CS_CENTER});
  t.controls.push_back({CtlKind::DefPushButton, IDOK, "&RETURN", 130, 243, 50, 15});
  t.controls.push_back({CtlKind::Static, 1154, name, 195, 250, 108, 8});
  return t;
}

// The 25-row general table, as the 10-row one.
DialogTemplate SoilDataComplex25Template(UINT id, const char* name, const char* caption) {
  DialogTemplate t{.id = id, .name = name, .cx = 420, .cy = 270, .caption = caption, .controls = {}};
  // Thirteen soils on the left and twelve on the right. The taller left frame ends at 7 + 222 =
  // 229, one unit above the text at 230, so another row would run into it.
  SoilBlock(t, 7, 1, 13, 1097, 1098, SoilData25UnitWeightId, SoilData25FrictionId, SoilData25CohesionId);
  // The second block needs unit label ids of its own, 1144 and 1145, because 1097 and 1098 are
  // already taken in this dialog.
  SoilBlock(t, 217, 14, 25, 1144, 1145, SoilData25UnitWeightId, SoilData25FrictionId, SoilData25CohesionId);
  t.controls.push_back({CtlKind::Static, 1146,
                        "Reduction Factor for cohesion = 1.23 and Reduction Factor for friction = 3.45", 7, 230, 406,
                        10, CS_CENTER});
  t.controls.push_back({CtlKind::DefPushButton, IDOK, "&RETURN", 185, 247, 50, 15});
  t.controls.push_back({CtlKind::Static, 1154, name, 300, 254, 113, 8});
  return t;
}

// Built by function calls during static initialization, and kept until the program ends because
// they are namespace-scope objects.
const DialogTemplate kSoilDataSimple = SoilDataSimpleTemplate();
const DialogTemplate kSoilDataComplex10 = SoilDataComplex10Template(678, "IDD_SOIL_DATA_COMPLEX10");
// The two 25-row dialogs have different captions, which is why that template function takes one
// and the 10-row function does not.
const DialogTemplate kSoilDataComplex25 = SoilDataComplex25Template(677, "IDD_SOIL_DATA_COMPLEX25", "Dialog");
const DialogTemplate kComplexSoilData10 = SoilDataComplex10Template(666, "IDD_COMPLEX_SOIL_DATA_10");
const DialogTemplate kComplexSoilData25 = SoilDataComplex25Template(667, "IDD_COMPLEX_SOIL_DATA_25", "Soil Data");

// The registrars must stay below the templates: objects at namespace scope in one source file are
// initialized in the order of their definitions, so a registrar placed higher would be handed a
// template not yet built. A new dialog needs both a template and a registrar.
DialogTemplateRegistrar kRegisterModifySoilSimple(kModifySoilSimple);
DialogTemplateRegistrar kRegisterModifySoilSemiComplex(kModifySoilSemiComplex);
DialogTemplateRegistrar kRegisterSimpleSoilColors(kSimpleSoilColors);
DialogTemplateRegistrar kRegisterSoilDataSimple(kSoilDataSimple);
DialogTemplateRegistrar kRegisterSoilDataComplex10(kSoilDataComplex10);
DialogTemplateRegistrar kRegisterSoilDataComplex25(kSoilDataComplex25);
DialogTemplateRegistrar kRegisterComplexSoilData10(kComplexSoilData10);
DialogTemplateRegistrar kRegisterComplexSoilData25(kComplexSoilData25);

}  // namespace
