// Dialog templates of the Top-Down tables and charts: the internal-stability table and its
// notation, the pullout details, the horizontal displacements, the Tmax and To chart, and the
// two dialogs of the tension-map classes; with the notation sketch and the displacement formula,
// drawn by code. Positions and sizes in dialog units.
#include <iterator>

#include "ButtonFaces.h"
#include "DialogTemplate.h"
#include "res/PictureSketch.h"

namespace {

// Builds seven dialog templates and two pictures drawn by code, and registers them all at
// start-up. Each builder returns a finished template by value, which a constant at the end keeps
// for its registrar. The pictures are tied to their dialogs by text alone: a bitmap control names
// #799 or #809, and a drawing function is registered under the same name. The two class dialogs
// share one table of swatch names and compute their rows in loops, so their control numbers and
// positions follow from the loop counter.
DialogTemplate TabulatedTemplate() {
  DialogTemplate t{.id = 780, .name = "IDD_RESULTS_TABULATED_UP_DOWN", .cx = 600, .cy = 345,
                   .caption = "Tabulated Results", .controls = {}};
  // The literals are split after \x9C on purpose: a hex escape takes in every hex digit that
  // follows, and the F of Factor is one, so joined they would read as \x9CF, too large for a char.
  // After \x9D a blank follows and no split is needed. The last note has three line breaks, so
  // four lines, in a height of 36, and ends at y = 323, one unit above the button at 324. A longer
  // text needs the button moved. Buttons 1094, 1095 and 1276 have the same numbers as in the
  // results window.
  const ControlTemplate controls[] = {
      {CtlKind::OwnerButton, 1043, "PRINT_TABLE", 560, 6, 12, 11},
      {CtlKind::OwnerButton, 1044, "EXCEL", 580, 6, 12, 11},
      {CtlKind::Grid, 2376, "", 7, 20, 586, 196},
      {CtlKind::PushButton, 1139, "N O T A T I O N", 7, 222, 80, 14},
      {CtlKind::PushButton, 1094, "Display Tmax and To for each layer", 95, 222, 130, 14},
      {CtlKind::PushButton, 1095, "Pullout details: min(Fs) Front / Rear", 233, 222, 130, 14},
      {CtlKind::PushButton, 1276, "Display Horizontal Displacements", 371, 222, 120, 14},
      {CtlKind::PushButton, 1124, "Open FHWA-HIF-17-004", 499, 222, 94, 14},
      {CtlKind::Static, IDC_STATIC,
       "*   LTDS =  Long-Term Design Strength = Tult / (RFid * RFd * RFcr * RFa) where Tult and RF are specified in "
       "Global Stability.",
       7, 243, 586, 8},
      {CtlKind::Static, IDC_STATIC,
       "** CoSt = Connection Strength = % of LTDS available at front-end as currently specified in input of "
       "Reinforcement in Global Stability.",
       7, 253, 586, 8},
      {CtlKind::Static, IDC_STATIC,
       "Fs-reinf. = \xE2\x80\x9C" "Factor of safety\xE2\x80\x9D on geosynthetic (reinforcement) strength considering "
       "the specified target Fs on soil strength and LTDS specified in Global Stability.",
       7, 263, 586, 8},
      {CtlKind::Static, IDC_STATIC,
       "Fs-conn. = \xE2\x80\x9C" "Factor of safety\xE2\x80\x9D on connection strength considering the strength "
       "specified in Global stability and the calculated connection load in Baseline Solution.",
       7, 273, 586, 8},
      {CtlKind::Static, IDC_STATIC,
       "Note:  The connection load To is calculated for the limit state, i.e., for the specified target Fs on soil "
       "strength.\nConnection loads under working conditions can be larger, for instance due to compaction next to "
       "the facing and the stiffness of the facing.\nThe connection strength provided should therefore not be "
       "reduced to the calculated To alone.\nIt is suggested that you read and understand the commentary in "
       "FHWA-HIF-17-004, Section 10.5, pp.105-108, including Fig 10-37.",
       7, 287, 520, 36, CS_MULTILINE},
      {CtlKind::DefPushButton, IDOK, "&RETURN", 543, 324, 50, 15},
      {CtlKind::Static, 1154, "IDD_RESULTS_TABULATED_UP_DOWN", 7, 332, 150, 8},
  };
  t.controls.assign(std::begin(controls), std::end(controls));
  return t;
}

DialogTemplate NotationTemplate() {
  DialogTemplate t{.id = 794, .name = "IDD_NOTATION_UP_DOWN", .cx = 340, .cy = 262, .caption = "NOTATION",
                   .controls = {}};
  // The eleven value fields start empty and get their text at run time by number. The numbers do
  // not run on: after 1146 come 1160, 1022 and 1023, so a loop that counts upwards would miss the
  // last three. Labels are set right and end at x = 255, three units before the values. Rows are
  // 11 apart, with 16 before a heading, as from 108 to 124. The picture's 150 by 172 matches the
  // size in which the sketch gives its coordinates, so both should change together.
  const ControlTemplate controls[] = {
      {CtlKind::Static, IDC_STATIC, "X  =  distance from the toe, measured along the reinforcement layer.", 7, 7, 326,
       8},
      {CtlKind::Static, IDC_STATIC, "To  =  connection load: the tension at the front end of the layer, at the face.",
       7, 17, 326, 8},
      {CtlKind::Static, IDC_STATIC, "Tr-o  =  pullout resistance at the rear end of the layer (input).", 7, 27, 326,
       8},
      {CtlKind::Static, IDC_STATIC, "Rv  =  vertical force between the stacked facing units at the layer.", 7, 37,
       326, 8},
      {CtlKind::Static, IDC_STATIC, "Rh  =  horizontal resistance between the stacked facing units at the layer.", 7,
       47, 326, 8},
      {CtlKind::Bitmap, IDC_STATIC, "#799", 7, 62, 150, 172},
      {CtlKind::Frame, IDC_STATIC, "", 165, 64, 168, 1},
      {CtlKind::Static, IDC_STATIC, "I N P U T   V A L U E S", 165, 68, 168, 8, CS_CENTER},
      {CtlKind::Frame, IDC_STATIC, "", 165, 79, 168, 1},
      {CtlKind::Static, IDC_STATIC, "Bulk unit weight =", 165, 86, 90, 8, CS_RIGHT},
      {CtlKind::Static, 1002, "", 258, 86, 75, 8},
      {CtlKind::Static, IDC_STATIC, "Depth of element = Wu =", 165, 97, 90, 8, CS_RIGHT},
      {CtlKind::Static, 1008, "", 258, 97, 75, 8},
      {CtlKind::Static, IDC_STATIC, "Element height = Hu =", 165, 108, 90, 8, CS_RIGHT},
      {CtlKind::Static, 1141, "", 258, 108, 75, 8},
      {CtlKind::Static, IDC_STATIC, "Between stacked units:", 165, 124, 168, 8},
      {CtlKind::Static, IDC_STATIC, "Adhesion,", 165, 135, 90, 8, CS_RIGHT},
      {CtlKind::Static, 1142, "", 258, 135, 75, 8},
      {CtlKind::Static, IDC_STATIC, "Friction,", 165, 146, 90, 8, CS_RIGHT},
      {CtlKind::Static, 1143, "", 258, 146, 75, 8},
      {CtlKind::Static, IDC_STATIC, "Adhesion,  Fs-", 165, 157, 90, 8, CS_RIGHT},
      {CtlKind::Static, 1144, "", 258, 157, 75, 8},
      {CtlKind::Static, IDC_STATIC, "Friction, Fs-", 165, 168, 90, 8, CS_RIGHT},
      {CtlKind::Static, 1145, "", 258, 168, 75, 8},
      {CtlKind::Static, IDC_STATIC, "Bottom unit on foundation:", 165, 184, 168, 8},
      {CtlKind::Static, IDC_STATIC, "Adhesion,", 165, 195, 90, 8, CS_RIGHT},
      {CtlKind::Static, 1146, "", 258, 195, 75, 8},
      {CtlKind::Static, IDC_STATIC, "Friction,", 165, 206, 90, 8, CS_RIGHT},
      {CtlKind::Static, 1160, "", 258, 206, 75, 8},
      {CtlKind::Static, IDC_STATIC, "Adhesion,  Fs-", 165, 217, 90, 8, CS_RIGHT},
      {CtlKind::Static, 1022, "", 258, 217, 75, 8},
      {CtlKind::Static, IDC_STATIC, "Friction, Fs-", 165, 228, 90, 8, CS_RIGHT},
      {CtlKind::Static, 1023, "", 258, 228, 75, 8},
      {CtlKind::DefPushButton, IDOK, "&RETURN", 283, 242, 50, 14},
      {CtlKind::Static, 1154, "IDD_NOTATION_UP_DOWN", 7, 248, 120, 8},
  };
  t.controls.assign(std::begin(controls), std::end(controls));
  return t;
}

DialogTemplate PulloutsTemplate() {
  DialogTemplate t{.id = 805, .name = "IDD_RESULTS_TABULATED_PULLOUTS", .cx = 440, .cy = 300,
                   .caption = "Pullout Details :  min(Fs) at Front and Rear", .controls = {}};
  // The grid and the two small buttons have the same numbers, 2376, 1043 and 1044, in the three
  // table dialogs, so code that works by number finds them in each.
  const ControlTemplate controls[] = {
      {CtlKind::OwnerButton, 1043, "PRINT_TABLE", 400, 6, 12, 11},
      {CtlKind::OwnerButton, 1044, "EXCEL", 420, 6, 12, 11},
      {CtlKind::Grid, 2376, "", 7, 20, 426, 242},
      {CtlKind::Static, IDC_STATIC, "All X values are measured from Toe", 7, 268, 200, 8},
      {CtlKind::DefPushButton, IDOK, "&RETURN", 383, 279, 50, 15},
      {CtlKind::Static, 1154, "IDD_RESULTS_TABULATED_PULLOUTS", 7, 286, 150, 8},
  };
  t.controls.assign(std::begin(controls), std::end(controls));
  return t;
}

DialogTemplate DisplacementTemplate() {
  DialogTemplate t{.id = 807, .name = "IDD_RESULTS_HORIZ_DISPLACEMENT", .cx = 500, .cy = 340,
                   .caption = "Estimated Horizontal Displacements at Face of Slope for Fs=1.0", .controls = {}};
  // Apart from the two closing buttons at the bottom, the controls end at x = 286 of 500, which
  // leaves the right part of the window free. The formula's control measures 150 by 34, the size
  // its drawing function works in.
  const ControlTemplate controls[] = {
      {CtlKind::OwnerButton, 1043, "PRINT_TABLE", 190, 6, 12, 11},
      {CtlKind::OwnerButton, 1044, "EXCEL", 210, 6, 12, 11},
      {CtlKind::Grid, 2376, "", 7, 20, 215, 190},
      {CtlKind::PushButton, 1277, "CALCULATE", 228, 40, 58, 16},
      {CtlKind::PushButton, 1004, "&DEFAULT", 228, 62, 58, 14},
      {CtlKind::Static, IDC_STATIC,
       "The estimate holds for the limit state: specified Fs = 1.0, i.e., full mobilisation of soil strength on "
       "rotational slip surfaces.",
       7, 216, 275, 16, CS_MULTILINE},
      {CtlKind::Static, IDC_STATIC, "d follows from the elongation of each layer:", 7, 236, 200, 8},
      {CtlKind::Bitmap, IDC_STATIC, "#809", 7, 246, 150, 34},
      {CtlKind::Static, IDC_STATIC, "where Ti is the force at segment i and L / n the segment length.", 160, 256, 115,
       16, CS_MULTILINE},
      {CtlKind::Static, IDC_STATIC,
       "d is due to the elongation of the reinforcement only; it does not reflect translational movement of the "
       "reinforced mass.  For that, a two-part wedge global stability analysis with an adequate global Fs (typically "
       "above 1.3) is recommended.",
       7, 284, 275, 26, CS_MULTILINE},
      {CtlKind::DefPushButton, IDOK, "&OK", 388, 320, 50, 14},
      {CtlKind::PushButton, IDCANCEL, "Cancel", 443, 320, 50, 14},
      {CtlKind::Static, 1154, "IDD_RESULTS_HORIZ_DISPLACEMENT", 7, 326, 150, 8},
  };
  t.controls.assign(std::begin(controls), std::end(controls));
  return t;
}

DialogTemplate TvsHTemplate() {
  DialogTemplate t{.id = 787, .name = "IDD_GLOBAL_UP_DOWN_T_VS_H", .cx = 430, .cy = 260,
                   .caption = "Tmax and To vs H", .controls = {}};
  // The chart is not a control: the template leaves the area above the button at y = 240 empty.
  const ControlTemplate controls[] = {
      {CtlKind::DefPushButton, IDOK, "RETURN", 373, 240, 50, 14},
      {CtlKind::Static, 1154, "IDD_GLOBAL_UP_DOWN_T_VS_H", 7, 246, 150, 8},
  };
  t.controls.assign(std::begin(controls), std::end(controls));
  return t;
}

// The index is the class number, and both class dialogs count on exactly ten names: one reads
// entry k - 1 for k from 10 to 1, the other 9 - k for k from 0 to 9.
const char* const kSwatches[10] = {"FS_CLASS_0", "FS_CLASS_1", "FS_CLASS_2", "FS_CLASS_3", "FS_CLASS_4",
                                   "FS_CLASS_5", "FS_CLASS_6", "FS_CLASS_7", "FS_CLASS_8", "FS_CLASS_9"};

DialogTemplate ModifyIncTemplate() {
  DialogTemplate t{.id = 770, .name = "IDD_MODIFY_INC_UP_DOWN", .cx = 230, .cy = 330,
                   .caption = "Required Tensile Resistance Increments", .controls = {}};
  t.controls.push_back({CtlKind::Static, 1002, "", 7, 9, 110, 8});
  t.controls.push_back({CtlKind::Static, IDC_STATIC, "Check (v)\n to Utilize:", 150, 7, 70, 18, CS_MULTILINE});
  // The smallest bound at the top, the largest at the bottom; class k lies between bound k + 1
  // and bound k, with its colour and its check beside it.
  const int top = 30, step = 21;
  for (int k = 10; k >= 0; --k) {
    const int y = top + (10 - k) * step;
    const char* label = k == 10 ? "Smallest value" : k == 0 ? "Largest value" : "To / From";
    t.controls.push_back({CtlKind::Static, IDC_STATIC, label, 7, y + 2, 55, 8});
    // Bounds 1 to 10 have the numbers 1047 to 1056, but bound 0 has 1057 and not 1046. Code that
    // reads or fills the edits needs the same exception.
    t.controls.push_back({CtlKind::Edit, k == 0 ? 1057 : 1046 + k, "", 65, y, 45, 12, CS_BORDER});
    // Eleven bounds enclose ten classes, so the last row has an edit but no swatch; without this
    // test k = 0 would read the table at -1.
    if (k > 0) {
      // At y + 11 the swatch sits between two bounds: for k = 10 it covers 41 to 51, between the
      // edits at 30 and 51, and shows class 9.
      t.controls.push_back({CtlKind::Bitmap, IDC_STATIC, kSwatches[k - 1], 120, y + 11, 25, 10});
      // The check of class c is 1060 + c, so 1060 to 1069, clear of the edits' numbers.
      t.controls.push_back({CtlKind::CheckBox, 1060 + k - 1, "", 160, y + 11, 12, 10});
    }
  }
  const ControlTemplate rest[] = {
      {CtlKind::Static, IDC_STATIC, "Lowest:", 7, 262, 30, 8},
      {CtlKind::Edit, 1151, "", 38, 260, 40, 12, CS_BORDER},
      {CtlKind::Static, IDC_STATIC, "Highest:", 84, 262, 30, 8},
      {CtlKind::Edit, 1152, "", 115, 260, 40, 12, CS_BORDER},
      {CtlKind::PushButton, 1153, "Implement", 163, 259, 60, 14},
      {CtlKind::PushButton, 1004, "&Default", 7, 281, 50, 14},
      {CtlKind::PushButton, 1094, "Select / Deselect all", 123, 281, 100, 14},
      {CtlKind::DefPushButton, IDOK, "&OK", 60, 302, 50, 14},
      {CtlKind::PushButton, IDCANCEL, "&Cancel", 120, 302, 50, 14},
      {CtlKind::Static, 1154, "IDD_MODIFY_INC_UP_DOWN", 7, 319, 150, 8},
  };
  // The fixed controls are appended; an assign, as in the other builders, would throw away the
  // rows made by the loop.
  t.controls.insert(t.controls.end(), std::begin(rest), std::end(rest));
  return t;
}

DialogTemplate ShowIncTemplate() {
  DialogTemplate t{.id = 783, .name = "IDD_SHOW_INC_UP_DOWN", .cx = 150, .cy = 290, .caption = "Tensile Resistance",
                   .controls = {}};
  t.controls.push_back({CtlKind::Static, 1002, "", 7, 9, 136, 8});
  // Value k is bound 10 - k: the smallest at the top; class 9 - k lies below it.
  const int top = 28, step = 21;
  // The loop counts upwards here, against the downward count of the dialog for changing the
  // bounds, yet both put the smallest bound at the top.
  for (int k = 0; k <= 10; ++k) {
    const int y = top + k * step;
    // The numbers rise down the window: 1082 at y = 28 is bound 10, and 1092 at y = 238 is bound
    // 0. Value and bound thus run in opposite order.
    t.controls.push_back({CtlKind::Static, 1082 + k, "", 20, y, 50, 8, CS_RIGHT});
    // Ten swatches go between eleven values. The test also keeps the index 9 - k from falling to
    // -1 in the last row.
    if (k < 10) t.controls.push_back({CtlKind::Bitmap, IDC_STATIC, kSwatches[9 - k], 80, y + 9, 25, 10});
  }
  t.controls.push_back({CtlKind::DefPushButton, IDOK, "&Close", 93, 266, 50, 14});
  t.controls.push_back({CtlKind::Static, 1154, "IDD_SHOW_INC_UP_DOWN", 7, 278, 80, 8});
  return t;
}

// A stack of facing units on the left, one reinforcement layer running from the face into the
// slope, the forces named in the notation and the distance X from the toe.
void DrawNotationSketch(CDC& dc, const CRect& r) {
  Sketch s(dc, r, 150, 172, RGB(255, 255, 255));
  const COLORREF soil = RGB(230, 214, 170), block = RGB(190, 190, 190), red = RGB(189, 0, 0), blue = RGB(0, 0, 200);
  // Coordinates are x, y pairs with y growing downwards: the ground is at 150, the top of the
  // slope at 20. The soil is filled first because the units, the layer and the arrows are drawn
  // over it.
  s.Fill({30, 150, 30, 20, 140, 20, 140, 150}, soil, soil);
  s.Fill({5, 150, 145, 150, 145, 162, 5, 162}, RGB(200, 180, 140), RGB(200, 180, 140));
  // Thirteen units, each 10 high, are stacked from the ground up: k = 0 covers 140 to 150 and k =
  // 12 covers 20 to 30, level with the top of the soil.
  for (int k = 0; k < 13; ++k) {
    const double y = 150 - 10 * (k + 1);
    s.Fill({18, y, 30, y, 30, y + 10, 18, y + 10}, block);
  }
  // The layer lies at y = 90, which is a joint between two units (150 - 6 x 10), so a change of
  // the unit height has to keep a joint there.
  s.Line({30, 90, 125, 90}, RGB(0, 128, 0), 3);
  s.Text(70, 80, "layer", 6, RGB(0, 128, 0), true, true);
  s.Arrow(28, 90, 8, 90, red);
  s.Text(2, 80, "To", 7, red);
  s.Arrow(127, 90, 145, 90, red);
  s.Text(128, 80, "Tr-o", 7, red);
  s.Arrow(24, 62, 24, 79, blue);
  s.Text(8, 58, "Rv", 7, blue);
  s.Arrow(34, 96, 20, 96, blue);
  s.Text(36, 97, "Rh", 7, blue);
  s.Line({18, 150, 18, 166}, RGB(0, 0, 0));
  // X is measured from x = 18, the outer face of the units where the toe mark stands, and not from
  // the soil edge at 30. The dotted line at x = 80 ties the end of the dimension to the layer
  // above it.
  s.Dimension(18, 120, 80, 120, RGB(0, 0, 0));
  s.Line({80, 92, 80, 124}, RGB(0, 0, 0), 1, PS_DOT);
  s.Text(45, 110, "X", 7, RGB(0, 0, 0), true, true);
  s.Text(8, 164, "Toe", 6);
  s.Text(40, 28, "reinforced soil", 6, RGB(0, 0, 0), true);
  s.Text(18, 6, "facing units", 6, RGB(0, 0, 0), true);
}

// d = (sum over the n segments of Ti x L / n) / J.
void DrawDisplacementFormula(CDC& dc, const CRect& r) {
  Sketch s(dc, r, 150, 34, RGB(222, 222, 222));
  s.Text(4, 10, "d  =", 11, RGB(0, 0, 0), true);
  s.Text(50, 0, "n", 7, RGB(0, 0, 0), false, true);
  s.Text(50, 5, "\xCE\xA3", 14, RGB(0, 0, 0), false, true);
  s.Text(50, 21, "i = 1", 7, RGB(0, 0, 0), false, true);
  s.Text(60, 4, "Ti \xC2\xB7 ( L / n )", 11, RGB(0, 0, 0), true);
  // The fraction bar runs from 35 to 140, so its middle is 87.5, and J is centred below it at 88.
  // A longer numerator means moving both.
  s.Line({35, 19, 140, 19});
  s.Text(88, 21, "J", 11, RGB(0, 0, 0), true, true);
}

// The swatch names must be ready before the last two builders run; they are literals in a table
// defined above.
const DialogTemplate kTabulated = TabulatedTemplate();
const DialogTemplate kNotation = NotationTemplate();
const DialogTemplate kPullouts = PulloutsTemplate();
const DialogTemplate kDisplacement = DisplacementTemplate();
const DialogTemplate kTvsH = TvsHTemplate();
const DialogTemplate kModifyInc = ModifyIncTemplate();
const DialogTemplate kShowInc = ShowIncTemplate();
const DialogTemplateRegistrar kRegisterTabulated(kTabulated);
const DialogTemplateRegistrar kRegisterNotation(kNotation);
const DialogTemplateRegistrar kRegisterPullouts(kPullouts);
const DialogTemplateRegistrar kRegisterDisplacement(kDisplacement);
const DialogTemplateRegistrar kRegisterTvsH(kTvsH);
const DialogTemplateRegistrar kRegisterModifyInc(kModifyInc);
const DialogTemplateRegistrar kRegisterShowInc(kShowInc);
// The function itself is handed over with the picture's name. A renamed picture needs the same new
// name in the bitmap control of its dialog.
const PictureRegistrar kSketch799("#799", DrawNotationSketch);
const PictureRegistrar kFormula809("#809", DrawDisplacementFormula);

}  // namespace
