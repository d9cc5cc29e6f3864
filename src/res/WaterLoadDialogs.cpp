// Dialog templates of the seismic, mixed-analysis, tension-crack and general surcharge dialogs.
// The graphic dialogs keep their drawing in the right-hand part of the client area (fractions of
// the client size), the fields on the left. Positions and sizes in dialog units.
#include <string>
#include <vector>

#include "DialogTemplate.h"

namespace {

// ---------------------------------------------------------------------------------------------
// Seismic parameters

const DialogTemplate kModifySeismicity{
    .id = 617,
    .name = "IDD_MODIFY_SEISMICITY",
    .cx = 300,
    .cy = 300,
    .caption = "Seismic Parameters",
    .controls =
        {
            {CtlKind::GroupBox, IDC_STATIC, "", 7, 4, 286, 268},
            {CtlKind::Static, IDC_STATIC, "Ground\nacceleration :", 16, 14, 60, 18, CS_MULTILINE},
            {CtlKind::RadioButton, 1127, "Yes", 84, 17, 34, 12, CS_GROUP},
            {CtlKind::RadioButton, 1128, "No", 124, 17, 34, 12},
            {CtlKind::Static, 1123, "Horizontal ground acceleration coefficient,   Ao =", 16, 42, 186, 8},
            {CtlKind::Edit, 1126, "", 206, 40, 50, 12, CS_BORDER},
            {CtlKind::Static, 1121, "Omvik is using in computations the design seismic horizontal acceleration ", 16,
             60, 272, 8},
            {CtlKind::Static, 1120, "", 16, 72, 120, 8},
            {CtlKind::Static, IDC_STATIC, "(press F1 for explanation)", 140, 72, 110, 8},
            {CtlKind::Static, 1338, "Kh = Am =", 16, 88, 40, 8},
            {CtlKind::Edit, 1134, "", 58, 86, 44, 12, CS_BORDER},
            {CtlKind::Static, 1125, "", 106, 88, 120, 8},
            {CtlKind::Static, 1122, "Vertical ground acceleration coefficient, kv", 16, 108, 200, 8},
            {CtlKind::RadioButton, 1113, "+ (down)      kv =", 22, 121, 84, 12, CS_GROUP},
            {CtlKind::RadioButton, 1114, "--  (up)         kv =", 22, 137, 84, 12},
            {CtlKind::Bitmap, IDC_STATIC, "#445", 33, 142, 8, 2},
            {CtlKind::Edit, 1115, "", 110, 121, 44, 12, CS_BORDER},
            {CtlKind::Edit, 1116, "", 110, 137, 44, 12, CS_BORDER},
            {CtlKind::Static, 1117, "", 160, 123, 110, 8},
            {CtlKind::Static, 1118, "", 160, 139, 110, 8},
            {CtlKind::Frame, IDC_STATIC, "", 16, 158, 268, 1},
            {CtlKind::Static, 1021,
             "In case of ponding water (such as in reservoirs or water-front structures), should the seismic "
             "coefficient be applied also to the water surface surcharge?",
             16, 164, 268, 26, CS_MULTILINE},
            {CtlKind::RadioButton, 1382, "NO", 84, 192, 34, 12, CS_GROUP},
            {CtlKind::RadioButton, 1383, "YES", 124, 192, 34, 12},
            {CtlKind::Frame, IDC_STATIC, "", 16, 210, 268, 1},
            {CtlKind::Static, IDC_STATIC,
             "NOTE:  Seismic coefficient is not applied to surcharge loads.  If deemed necessary, you can adjust Q "
             "and omega (see surcharge in General Geometry Mode) to reflect the effects of horizontal acceleration.",
             16, 216, 268, 50, CS_MULTILINE},
            {CtlKind::PushButton, 1004, "&DEFAULT", 7, 278, 50, 15},
            {CtlKind::DefPushButton, IDOK, "&OK", 187, 278, 50, 15},
            {CtlKind::PushButton, IDCANCEL, "&Cancel", 243, 278, 50, 15},
            {CtlKind::Static, 1154, "IDD_MODIFY_SEISMICITY", 64, 282, 116, 8},
        },
};

// ---------------------------------------------------------------------------------------------
// Mixed analysis

const char* const kMixEffective =
    "Effective Analysis: Reflects DRAINED shear conditions.  Uses effective stresses to calculate the shear "
    "strength along the slip surface and hence, computes the respective porewater pressures.  Specify DRAINED "
    "shear strength parameters.";
// Shown by both mixed-analysis dialogs in boxes of different shape, 320 x 26 and 486 x 17 units,
// so a longer text must be checked in both. The space that ends the first literal keeps the words
// apart where the pieces join.
const char* const kMixTotal =
    "Total Analysis: Reflects UNDRAINED shear conditions.  Uses total stresses to calculate the shear strength "
    "along the slip surface and hence, ignores porewater pressures.  Specify UNDRAINED shear strength parameters.";

// Three soil columns 70 units apart, with the radios at x 131, 201 and 271 under headings centred
// on 136, 206 and 276. In each column the effective radio has the higher, even id and the total
// radio the odd one below it: 1212 and 1211 for the reinforced soil. CS_GROUP on each upper radio
// starts a new pair, so the three choices are independent. The closing paragraph is cut into two
// boxes that meet at y 158 and have to be read as one.
const DialogTemplate kModifyWaterMixSimple{
    .id = 625,
    .name = "IDD_MODIFY_WATER_MIX_SIMPLE",
    .cx = 334,
    .cy = 228,
    .caption = "Mixed Analysis",
    .controls =
        {
            {CtlKind::GroupBox, IDC_STATIC, "", 7, 4, 320, 66},
            {CtlKind::Static, IDC_STATIC, "Soil -->", 16, 16, 70, 8},
            {CtlKind::Static, IDC_STATIC, "Reinforced", 106, 16, 60, 8, CS_CENTER},
            {CtlKind::Static, IDC_STATIC, "Retained", 176, 16, 60, 8, CS_CENTER},
            {CtlKind::Static, IDC_STATIC, "Foundation", 246, 16, 60, 8, CS_CENTER},
            {CtlKind::Frame, IDC_STATIC, "", 12, 28, 308, 1},
            {CtlKind::Static, IDC_STATIC, "Effective Analysis", 16, 36, 80, 8},
            {CtlKind::Static, IDC_STATIC, "Total Analysis", 16, 53, 80, 8},
            {CtlKind::RadioButton, 1212, "", 131, 35, 12, 10, CS_GROUP},
            {CtlKind::RadioButton, 1211, "", 131, 52, 12, 10},
            {CtlKind::RadioButton, 1214, "", 201, 35, 12, 10, CS_GROUP},
            {CtlKind::RadioButton, 1213, "", 201, 52, 12, 10},
            {CtlKind::RadioButton, 1216, "", 271, 35, 12, 10, CS_GROUP},
            {CtlKind::RadioButton, 1215, "", 271, 52, 12, 10},
            {CtlKind::Static, IDC_STATIC, kMixEffective, 7, 78, 320, 26, CS_MULTILINE},
            {CtlKind::Static, IDC_STATIC, kMixTotal, 7, 108, 320, 26, CS_MULTILINE},
            {CtlKind::Static, IDC_STATIC,
             "Selecting Effective or Total Analysis for specific soil layer will use effective or total stresses "
             "in calculating the shear strength along the slip surface within this layer.   Mixed analysis can be ",
             7, 140, 320, 18, CS_MULTILINE},
            {CtlKind::Static, IDC_STATIC,
             "useful when soil layers having large differences in permeability compose the problem.  Only "
             "designers with vast experience in slope stability analysis should use the option of Mixed "
             "Analysis.  Judgment is needed when using this option. ",
             7, 158, 320, 26, CS_MULTILINE},
            {CtlKind::PushButton, 1004, "&DEFAULT", 7, 206, 50, 15},
            {CtlKind::DefPushButton, IDOK, "&OK", 221, 206, 50, 15},
            {CtlKind::PushButton, IDCANCEL, "&Cancel", 277, 206, 50, 15},
            {CtlKind::Static, 1154, "IDD_MODIFY_WATER_MIX_SIMPLE", 64, 210, 140, 8},
        },
};

// One column per soil layer: its number, then the pair (effective above total), each pair a group
// of its own; only the first layer's pair is enabled in the resource.
std::vector<ControlTemplate> MixComplexControls() {
  // The fixed part: frame, heading line and the two row labels. The labels at y 31 and 45 belong
  // to the radio rows the loop puts at 30 and 44, so rows and labels move together.
  std::vector<ControlTemplate> c = {
      {CtlKind::GroupBox, IDC_STATIC, "", 7, 4, 486, 56},
      {CtlKind::Static, IDC_STATIC, "Soil Layer #", 12, 14, 64, 8},
      {CtlKind::Frame, IDC_STATIC, "", 10, 25, 480, 1},
      {CtlKind::Static, IDC_STATIC, "Effective Analysis", 12, 31, 66, 8},
      {CtlKind::Static, IDC_STATIC, "Total Analysis", 12, 45, 66, 8},
  };
  // Adds three controls per layer for 25 layers, 75 in all. The last column starts at x 464 and
  // its number ends at 478, still inside the rule that ends at 490; a 26th would end at 494 and
  // run past the group box.
  for (int k = 1; k <= 25; ++k) {
    // Columns are 16 units apart: layer 1 at 80, layer 2 at 96. The number is 14 wide, which
    // leaves 2 units between neighbours.
    const int x = 80 + 16 * (k - 1);
    // The ids change pattern after layer 10. Up to there the effective radio has the higher id of
    // its pair: layer 1 has 1212 over 1211, layer 10 has 1230 over 1229. From layer 11 on it has
    // the lower one: 1231 over 1232, up to 1259 over 1260 for layer 25.
    const int upper = k <= 10 ? 1212 + 2 * (k - 1) : 1231 + 2 * (k - 11);
    // Together with the line above this uses each id from 1211 to 1260 exactly once. Code that
    // turns an id back into a layer and a kind of analysis has to make the same switch between
    // 1230 and 1231; testing for an even id alone would swap the two kinds from layer 11 on.
    const int lower = k <= 10 ? 1211 + 2 * (k - 1) : 1232 + 2 * (k - 11);
    // Applies to the two radios only; the layer number above them is not disabled.
    const UINT off = k == 1 ? 0u : CS_DISABLED;
    // The string made by to_string lives until the end of this statement, so the pointer from
    // c_str() must not be used after push_back returns.
    c.push_back({CtlKind::Static, IDC_STATIC, std::to_string(k).c_str(), x, 14, 14, 8, CS_CENTER});
    // CS_GROUP opens the pair and has to stay on the radio that is pushed first. Layer 2, for
    // example, gets CS_GROUP | CS_DISABLED here and plain CS_DISABLED below. The offset of 2
    // centres the 11-unit radio under the 14-unit number, to within half a unit.
    c.push_back({CtlKind::RadioButton, upper, "", x + 2, 30, 11, 10, CS_GROUP | off});
    // Without CS_GROUP this radio joins the pair opened just above. With it, each radio would be a
    // group by itself and the two would no longer exclude each other.
    c.push_back({CtlKind::RadioButton, lower, "", x + 2, 44, 11, 10, off});
  }
  // One paragraph is spread over three single-line boxes 9 units apart (108, 117, 126), cut in
  // mid-sentence. Rewording it means choosing the cuts again so that each piece still fits 486
  // units.
  const std::vector<ControlTemplate> rest = {
      {CtlKind::Static, IDC_STATIC, kMixEffective, 7, 66, 486, 17, CS_MULTILINE},
      {CtlKind::Static, IDC_STATIC, kMixTotal, 7, 86, 486, 17, CS_MULTILINE},
      {CtlKind::Static, IDC_STATIC,
       "Selecting Effective or Total Analysis for specific soil layer will use effective or total stresses in "
       "calculating the shear strength along the slip surface ",
       7, 108, 486, 8},
      {CtlKind::Static, IDC_STATIC,
       "within this layer.   Mixed analysis can be useful when soil layers having large differences in "
       "permeability compose the problem.  Only designers ",
       7, 117, 486, 8},
      {CtlKind::Static, IDC_STATIC,
       "with vast experience in slope stability analysis should use the option of Mixed Analysis.  Judgment is "
       "needed when using this option. ",
       7, 126, 486, 8},
      {CtlKind::PushButton, 1004, "&DEFAULT", 7, 178, 50, 15},
      {CtlKind::DefPushButton, IDOK, "&OK", 387, 178, 50, 15},
      {CtlKind::PushButton, IDCANCEL, "&Cancel", 443, 178, 50, 15},
      {CtlKind::Static, 1154, "IDD_MODIFY_WATER_MIX_COMPLEX", 64, 182, 150, 8},
  };
  // Puts the explanations and buttons behind the columns, so the list runs 5 fixed controls, 75
  // for the layers and 9 here, 89 in all.
  c.insert(c.end(), rest.begin(), rest.end());
  return c;
}

// The list is built by the call while this object is initialized, so it is filled before the
// registrar at the end of the file runs.
const DialogTemplate kModifyWaterMixComplex{
    .id = 630,
    .name = "IDD_MODIFY_WATER_MIX_COMPLEX",
    .cx = 500,
    .cy = 200,
    .caption = "Mixed Analysis",
    .controls = MixComplexControls(),
};

// ---------------------------------------------------------------------------------------------
// Tension crack

// Where the two crack dialogs place a control; they share ids, texts and roles.
struct CrackPlaces {
  // The values are positions in dialog units: a name ending in Y is a top edge, one in Cy a
  // height. ratioY holds the three lines of a single sentence, 1339 to 1341. ratioEditY is
  // separate because the edit does not keep a fixed distance from the last line: 97 against 100 in
  // the simple dialog, 92 against 96 in the general one.
  int noCrackY, crackFrameY, crackFrameCy, waterLabelY, waterY, ratioY[3], ratioEditY;
  // depthY and distanceY are the tops of the edits; CrackControls sets the symbol and unit beside
  // them 2 units lower.
  int depthFrameY, depthFrameCy, depthLabelY, depthY, distanceLabelY, distanceY;
  // Goes into a multi-line box of 116 x 18 units, the same in both dialogs, so a new text has to
  // fit that.
  const char* distanceText;
  const char* sketch;
  // The sketch always starts at x 27, so only its top and size are given. areaCy is the height of
  // the hidden frame, which starts at y 7: 215 makes it end at 222.
  int sketchY, sketchCx, sketchCy, areaCy;
  // okY is the row of all three buttons, DEFAULT, OK and Cancel. Cancel has no x of its own; it is
  // derived from okX. readoutY is the first read-out line, and the second follows 11 units lower.
  int defaultX, okX, okY, truncateX, truncateY, gridlinesX, gridlinesY, readoutX, readoutY, idLabelX, idLabelY;
  // moveX and moveY are the corner of the whole block of move buttons, not of one button: MOVE_L
  // touches its left edge and MOVE_U its top. The block takes 39 x 35 units. zoomX is the left one
  // of the zoom pair.
  int zoomX, zoomY, moveX, moveY;
  // Shown in label 1154; keep it equal to the .name of the template that uses these places.
  const char* name;
};

// Builds the list for either dialog. Positions that differ come from p, those that agree are
// written here, and general decides on the predefined-points button and the gap before Cancel. p
// is read only during the call.
std::vector<ControlTemplate> CrackControls(const CrackPlaces& p, bool general) {
  // An 8-unit label beside a 12-unit edit is set 2 units lower, which centres it: (12 - 8) / 2 =
  // 2. The move buttons are offsets from one corner: with moveX 248 and moveY 234, MOVE_U is at
  // (262, 234), MOVE_L at (248, 245), FIT_SCREEN at (262, 245), MOVE_R at (276, 245) and MOVE_D at
  // (262, 258). Each No button carries CS_GROUP and its Yes follows at once, which keeps the crack
  // choice (1216, 1217) apart from the water choice (1218, 1219).
  std::vector<ControlTemplate> c = {
      {CtlKind::Static, IDC_STATIC, "Potential for tension crack exist:", 15, 7, 116, 8},
      {CtlKind::RadioButton, 1216, "No", 32, p.noCrackY, 30, 16, CS_GROUP | CS_PUSHLIKE},
      {CtlKind::RadioButton, 1217, "Yes", 66, p.noCrackY, 30, 16, CS_PUSHLIKE},
      {CtlKind::GroupBox, IDC_STATIC, "", 7, p.crackFrameY, 125, p.crackFrameCy},
      {CtlKind::Static, 1338, " Water present in crack :", 21, p.waterLabelY, 100, 8},
      {CtlKind::RadioButton, 1218, "No", 32, p.waterY, 30, 16, CS_GROUP | CS_PUSHLIKE},
      {CtlKind::RadioButton, 1219, "Yes", 66, p.waterY, 30, 16, CS_PUSHLIKE},
      {CtlKind::Static, 1339, "Height of water, measured from ", 12, p.ratioY[0], 118, 8},
      {CtlKind::Static, 1340, "bottom of crack, relative to depth of ", 12, p.ratioY[1], 118, 8},
      {CtlKind::Static, 1341, "crack,  D_wt / D_tc", 13, p.ratioY[2], 70, 8},
      {CtlKind::Edit, 1337, "", 86, p.ratioEditY, 40, 12, CS_BORDER},
      {CtlKind::GroupBox, IDC_STATIC, "", 7, p.depthFrameY, 125, p.depthFrameCy},
      {CtlKind::Static, 1120, "Depth of potential tension crack", 12, p.depthLabelY, 116, 8},
      {CtlKind::Static, 1121, "D_tc", 34, p.depthY + 2, 22, 8},
      {CtlKind::Static, 1047, "[ m]   ", 58, p.depthY + 2, 24, 8},
      {CtlKind::Edit, 1212, "", 85, p.depthY, 40, 12, CS_BORDER},
      {CtlKind::Static, 1122, p.distanceText, 12, p.distanceLabelY, 116, 18, CS_MULTILINE},
      {CtlKind::Static, 1123, "X_tc", 34, p.distanceY + 2, 22, 8},
      {CtlKind::Static, 1048, "[ m]   ", 58, p.distanceY + 2, 24, 8},
      {CtlKind::Edit, 1001, "", 84, p.distanceY, 40, 12, CS_BORDER},
      {CtlKind::Bitmap, IDC_STATIC, p.sketch, 27, p.sketchY, p.sketchCx, p.sketchCy},
      {CtlKind::Frame, IDC_STATIC, "", 136, 7, 357, p.areaCy, CS_HIDDEN},
      {CtlKind::OwnerButton, 1181, "ZOOM_OUT", p.zoomX, p.zoomY, 17, 15},
      {CtlKind::OwnerButton, 1180, "ZOOM_IN", p.zoomX + 18, p.zoomY, 17, 15},
      {CtlKind::OwnerButton, 1013, "MOVE_L", p.moveX, p.moveY + 11, 11, 11},
      {CtlKind::OwnerButton, 1014, "MOVE_R", p.moveX + 28, p.moveY + 11, 11, 11},
      {CtlKind::OwnerButton, 1015, "MOVE_D", p.moveX + 14, p.moveY + 24, 11, 11},
      {CtlKind::OwnerButton, 1016, "MOVE_U", p.moveX + 14, p.moveY, 11, 11},
      {CtlKind::OwnerButton, 1017, "FIT_SCREEN", p.moveX + 14, p.moveY + 11, 11, 11},
      {CtlKind::Static, 1178, "12345678", p.readoutX, p.readoutY, 80, 8},
      {CtlKind::Static, 1177, "12345678", p.readoutX, p.readoutY + 11, 80, 8},
      {CtlKind::PushLikeCheck, 1086, "Gridlines", p.gridlinesX, p.gridlinesY, 47, 12, CS_CENTER},
  };
  // The position is fixed here because only the general dialog has this button. It lies between
  // the zoom pair, which ends at x 187 there, and TRUNCATE at 321. In the simple layout the same
  // place is taken by DEFAULT, from 152 to 202, and by the zoom buttons from 214 on.
  if (general) c.push_back({CtlKind::PushLikeCheck, 1107, "Show predefined points", 191, 277, 104, 16, CS_CENTER});
  // The gap before Cancel depends on the dialog so that both end near the right margin: 386 + 56 =
  // 442 in the simple one, 389 + 54 = 443 in the general one. With a width of 50 they end at 492
  // and 493 of 500.
  const std::vector<ControlTemplate> rest = {
      {CtlKind::OwnerButton, 1058, "TRUNCATE", p.truncateX, p.truncateY, 45, 25},
      {CtlKind::PushButton, 1004, "&DEFAULT", p.defaultX, p.okY, 50, 15},
      {CtlKind::DefPushButton, IDOK, "&OK", p.okX, p.okY, 50, 15},
      {CtlKind::PushButton, IDCANCEL, "&Cancel", p.okX + (general ? 54 : 56), p.okY, 50, 15},
      {CtlKind::Static, 1154, p.name, p.idLabelX, p.idLabelY, 106, 8},
  };
  // Done after the optional button, so the list closes with the same five controls in both
  // dialogs.
  c.insert(c.end(), rest.begin(), rest.end());
  return c;
}

// The depth frame reaches down to 124 + 169 = 293, past the button row at 279, so DEFAULT cannot
// stand at the left margin; x 152 puts it right of the frame, which ends at 132. The sketch, from
// 224 to 278, lies inside that frame. Keep the fields in declaration order; one left out would
// silently become 0 and put its control at the edge.
const CrackPlaces kCrackSimplePlaces{
    .noCrackY = 20, .crackFrameY = 44, .crackFrameCy = 75, .waterLabelY = 48, .waterY = 58,
    .ratioY = {76, 87, 100}, .ratioEditY = 97, .depthFrameY = 124, .depthFrameCy = 169, .depthLabelY = 135,
    .depthY = 148, .distanceLabelY = 167, .distanceY = 188,
    .distanceText = "Minimum distance of the beginning of the potential crack from the toe",
    .sketch = "CRACK_SIMPLE_SKETCH", .sketchY = 224, .sketchCx = 91, .sketchCy = 54, .areaCy = 215,
    .defaultX = 152, .okX = 386, .okY = 279, .truncateX = 319, .truncateY = 275, .gridlinesX = 319,
    .gridlinesY = 261, .readoutX = 315, .readoutY = 229, .idLabelX = 386, .idLabelY = 266,
    .zoomX = 214, .zoomY = 276, .moveX = 248, .moveY = 234, .name = "IDD_MODIFY_CRACK_SIMPLE"};

// Here the depth frame ends at 130 + 143 = 273, above the button row at 278, so DEFAULT can use
// the left margin. That in turn leaves room for the zoom pair at 152 and the predefined-points
// button at 191. Moving DEFAULT or lengthening the frame upsets this arrangement.
const CrackPlaces kCrackComplexPlaces{
    .noCrackY = 18, .crackFrameY = 38, .crackFrameCy = 84, .waterLabelY = 41, .waterY = 52,
    .ratioY = {72, 82, 96}, .ratioEditY = 92, .depthFrameY = 130, .depthFrameCy = 143, .depthLabelY = 133,
    .depthY = 147, .distanceLabelY = 166, .distanceY = 189,
    .distanceText = "Potential crack starts at a horizontal distance from the toe :",
    .sketch = "CRACK_GENERAL_SKETCH", .sketchY = 211, .sketchCx = 93, .sketchCy = 55, .areaCy = 217,
    .defaultX = 7, .okX = 389, .okY = 278, .truncateX = 321, .truncateY = 274, .gridlinesX = 321,
    .gridlinesY = 253, .readoutX = 229, .readoutY = 231, .idLabelX = 387, .idLabelY = 262,
    .zoomX = 152, .zoomY = 279, .moveX = 148, .moveY = 236, .name = "IDD_MODIFY_CRACK_COMPLEX"};

// The places and the flag belong together: the simple places go with false, since they leave no
// room for button 1107.
const DialogTemplate kModifyCrackSimple{
    .id = 613,
    .name = "IDD_MODIFY_CRACK_SIMPLE",
    .cx = 500,
    .cy = 300,
    .caption = "Tension Crack -- Simple Geometry",
    .controls = CrackControls(kCrackSimplePlaces, false),
};

// Passing true adds button 1107 and narrows the gap before Cancel, both matched to
// kCrackComplexPlaces.
const DialogTemplate kModifyCrackComplex{
    .id = 668,
    .name = "IDD_MODIFY_CRACK_COMPLEX",
    .cx = 500,
    .cy = 300,
    .caption = "Tension Crack -- General Geometry",
    .controls = CrackControls(kCrackComplexPlaces, true),
};

// ---------------------------------------------------------------------------------------------
// Surcharge, general geometry

// The three zones share one layout, each 69 (or 70) units below the one before.
std::vector<ControlTemplate> SurchargeControls() {
  // One row of the table below: the texts, the tops of the rows and the control ids of a zone.
  struct Zone {
    const char *title, *start, *end;
    // frameY is the top of the group box, the other four are the tops of the edits; the loop
    // derives the label positions from them.
    int frameY, loadY, startY, endY, omegaY;
    // Ids of the edits and of their unit labels in turn, with the inclination edit last. All are
    // plain int and filled by position, so two swapped values would still compile and exchange the
    // roles of two controls.
    int load, loadUnit, startId, startUnit, endId, endUnit, omega;
  };
  // Written out, not computed, because neither ids nor rows follow a formula. The inclination
  // edits are 1381, 1383 and 1384, and the unit labels jump from 1097 and 1098 to 1144. The frames
  // are 70 apart (7, 77, 147), while the start rows are at 33, 102 and 170.
  const Zone zones[3] = {
      {"Surcharge load,  Q1", "Starting at  X1s", "Ending at  X1e", 7, 19, 33, 47, 61, 1051, 1055, 1101, 1097, 1102,
       1098, 1381},
      {"Surcharge load,  Q2", "Starting at  X2s", "Ending at  X2e", 77, 88, 102, 116, 130, 1052, 1056, 1103, 1144,
       1104, 1145, 1383},
      {"Surcharge load,  Q3", "Starting at  X3s", "Ending at  X3e", 147, 157, 170, 185, 199, 1053, 1057, 1105, 1146,
       1106, 1147, 1384},
  };
  std::vector<ControlTemplate> c;
  // Each pass adds the 14 controls of one zone, 42 in all, in the order Q1, Q2, Q3.
  for (const Zone& z : zones) {
    // The offsets centre things in the 12-unit edit row: 2 for 8-unit text, 1 for the 10-unit
    // omega bitmap. A frame is 68 high; for Q1 it runs from 7 to 75, the last edit ends at 61 + 12
    // = 73, and the next frame begins at 77. A further row would need the zones moved apart.
    const std::vector<ControlTemplate> zone = {
        {CtlKind::GroupBox, IDC_STATIC, "", 7, z.frameY, 133, 68},
        {CtlKind::Static, IDC_STATIC, z.title, 14, z.frameY + 3, 100, 8},
        {CtlKind::Static, IDC_STATIC, "Surcharge", 14, z.loadY + 2, 40, 8},
        {CtlKind::Static, z.loadUnit, "[ kPa ]", 58, z.loadY + 2, 35, 8},
        {CtlKind::Edit, z.load, "", 95, z.loadY, 41, 12, CS_BORDER},
        {CtlKind::Static, IDC_STATIC, z.start, 14, z.startY + 2, 56, 8},
        {CtlKind::Static, z.startUnit, "[ m ]", 72, z.startY + 2, 21, 8},
        {CtlKind::Edit, z.startId, "", 95, z.startY, 41, 12, CS_BORDER},
        {CtlKind::Static, IDC_STATIC, z.end, 14, z.endY + 2, 56, 8},
        {CtlKind::Static, z.endUnit, "[ m ]", 72, z.endY + 2, 21, 8},
        {CtlKind::Edit, z.endId, "", 95, z.endY, 41, 12, CS_BORDER},
        {CtlKind::Static, IDC_STATIC, "Surcharge inclination, ", 14, z.omegaY + 2, 74, 8},
        {CtlKind::Bitmap, IDC_STATIC, "OMEGA_DEGREE", 88, z.omegaY + 1, 14, 10},
        {CtlKind::Edit, z.omega, "", 106, z.omegaY, 30, 12, CS_BORDER},
    };
    c.insert(c.end(), zone.begin(), zone.end());
  }
  // The space under the picture is tight. The two long notes end at x 205, before the read-outs at
  // 211, and the last one ends at y 239, one unit above MOVE_U at 240. The Q3 frame closes at 215,
  // where the first note begins. Id 1253 is a push button here but a radio in the water dialogs:
  // ids have a meaning only within their own dialog.
  const std::vector<ControlTemplate> rest = {
      // The notes run on under the picture, clear of the read-outs and the move buttons: at 128
      // units our font wraps them and their second lines are lost.
      {CtlKind::Static, IDC_STATIC, "Surcharge loads Q1, Q2, Q3:", 15, 215, 125, 8},
      {CtlKind::Static, IDC_STATIC, "1. May affect tensile load in reinforcement.", 15, 223, 190, 8},
      {CtlKind::Static, IDC_STATIC, "2. Ignored in calculation pullout resistance.", 15, 231, 190, 8},
      {CtlKind::Bitmap, IDC_STATIC, "OMEGA_SIGN", 66, 243, 52, 34},
      {CtlKind::Frame, IDC_STATIC, "", 146, 7, 347, 208, CS_HIDDEN},
      {CtlKind::Static, 1178, "12345678", 211, 229, 80, 8},
      {CtlKind::Static, 1177, "12345678", 211, 243, 80, 8},
      {CtlKind::OwnerButton, 1181, "ZOOM_OUT", 150, 279, 17, 15},
      {CtlKind::OwnerButton, 1180, "ZOOM_IN", 168, 279, 17, 15},
      {CtlKind::OwnerButton, 1013, "MOVE_L", 148, 251, 11, 11},
      {CtlKind::OwnerButton, 1014, "MOVE_R", 176, 251, 11, 11},
      {CtlKind::OwnerButton, 1015, "MOVE_D", 162, 264, 11, 11},
      {CtlKind::OwnerButton, 1016, "MOVE_U", 162, 240, 11, 11},
      {CtlKind::OwnerButton, 1017, "FIT_SCREEN", 162, 251, 11, 11},
      {CtlKind::PushLikeCheck, 1086, "Gridlines", 300, 250, 47, 12, CS_CENTER},
      {CtlKind::OwnerButton, 1058, "TRUNCATE", 299, 274, 47, 26},
      {CtlKind::PushLikeCheck, 1107, "Show predefined points", 193, 277, 98, 16, CS_CENTER},
      {CtlKind::GroupBox, IDC_STATIC, "", 360, 223, 133, 38},
      {CtlKind::PushButton, 1253, "View / Modify", 368, 230, 53, 15},
      {CtlKind::CheckBox, 1254, "Strip load, Pv", 428, 233, 58, 11},
      {CtlKind::Static, 1270, "Strip loads are invoked", 368, 249, 117, 9, CS_CENTER},
      {CtlKind::Static, 1154, "IDD_MODIFY_SURCHARGE_COMPLEX", 369, 266, 124, 9},
      {CtlKind::PushButton, 1004, "&DEFAULT", 7, 278, 50, 15},
      {CtlKind::DefPushButton, IDOK, "&OK", 387, 278, 50, 15},
      {CtlKind::PushButton, IDCANCEL, "&Cancel", 443, 278, 50, 15},
  };
  // The common controls follow the zones, so the list starts with the Q1 frame and ends with
  // Cancel.
  c.insert(c.end(), rest.begin(), rest.end());
  return c;
}

// 500 x 300 like the crack dialogs; the coordinates in SurchargeControls assume it, with Cancel
// ending at x 493 and y 293.
const DialogTemplate kModifySurchargeComplex{
    .id = 669,
    .name = "IDD_MODIFY_SURCHARGE_COMPLEX",
    .cx = 500,
    .cy = 300,
    .caption = "Surcharge",
    .controls = SurchargeControls(),
};

// The registrars come last because objects in a source file are initialized in the order of their
// definitions; by now the templates above, including those whose lists come from a function, are
// complete. Objects are destroyed in reverse order, so the registrars also go before the templates
// they were given. A new template needs its own line here, below its definition.
DialogTemplateRegistrar kRegisterModifySeismicity(kModifySeismicity);
DialogTemplateRegistrar kRegisterModifyWaterMixSimple(kModifyWaterMixSimple);
DialogTemplateRegistrar kRegisterModifyWaterMixComplex(kModifyWaterMixComplex);
DialogTemplateRegistrar kRegisterModifyCrackSimple(kModifyCrackSimple);
DialogTemplateRegistrar kRegisterModifyCrackComplex(kModifyCrackComplex);
DialogTemplateRegistrar kRegisterModifySurchargeComplex(kModifySurchargeComplex);

}  // namespace
