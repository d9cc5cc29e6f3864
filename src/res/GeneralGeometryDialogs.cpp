// Dialog templates of the general geometry's layer dialogs: the number of soil layers, adding and
// removing layers, the layer colours, the reduction factors of the soil strength and the
// user-defined drawing coordinates. Positions and sizes in dialog units.
#include <string>

#include "ButtonFaces.h"
#include "DC.h"
#include "DialogTemplate.h"

namespace {

// Builds the layer dialogs as data, in two ways: dialogs with fixed controls are written out as
// lists, while those with repeated rows or boxes are put together by functions that compute ids
// and positions in a loop and then append the notes and buttons. The finished templates go to
// registrars, and DrawRedFrameSketch is registered under the name by which the coordinates dialog
// refers to its picture. An id counts only within its own dialog: 1110 is an edit in the
// reduction-factor dialog and a push button in the coordinates dialog.
const DialogTemplate kNumOfSoilLayers{
    .id = 644,
    .name = "IDD_NUM_OF_SOIL_LAYERS",
    .cx = 300,
    .cy = 174,
    .caption = "Number of Soil Layers & Geometry",
    .controls =
        {
            {CtlKind::Static, IDC_STATIC, "Number of soil layers:", 10, 14, 78, 8},
            {CtlKind::ComboBox, 1025, "", 90, 11, 84, 150},
            {CtlKind::PushButton, 1371, "Add\nLayers", 184, 7, 48, 22, CS_MULTILINE},
            {CtlKind::PushButton, 1372, "Remove Layers", 238, 7, 55, 22, CS_MULTILINE},
            {CtlKind::GroupBox, IDC_STATIC, "Sensitivity of mouse to capture coordinates is set to the nearest :", 7, 36,
             286, 30},
            {CtlKind::RadioButton, 1026, "  0.5 m", 24, 49, 60, 10, CS_GROUP},
            {CtlKind::RadioButton, 1027, "  0.1 m", 114, 49, 60, 10},
            {CtlKind::RadioButton, 1028, "  0.01 m", 204, 49, 60, 10},
            {CtlKind::Static, IDC_STATIC, "Ease of input describing strata:", 10, 74, 110, 8, CS_HIDDEN},
            {CtlKind::RadioButton, 1321, "  Quick", 124, 74, 50, 10, CS_GROUP | CS_HIDDEN},
            {CtlKind::RadioButton, 1322, "  Elaborate", 178, 74, 60, 10, CS_HIDDEN},
            {CtlKind::PushButton, 1325, "Quick to Elaborate", 242, 72, 50, 14, CS_HIDDEN},
            {CtlKind::OwnerButton, 1213, "QUESTION", 274, 90, 16, 16, CS_HIDDEN},
            {CtlKind::PushButton, 1100, "Define Geometry of Layers", 7, 74, 140, 22},
            {CtlKind::PushButton, 1053, "Set Graphic Scale", 153, 74, 140, 22},
            {CtlKind::PushButton, 1040, "Set Soil Colors", 7, 102, 140, 16},
            {CtlKind::PushButton, 1107, "Reduction Factors:  Cohesion and Friction", 153, 102, 140, 16},
            {CtlKind::PushButton, 1238, "TIP :    How to facilitate input of geometry ?", 7, 126, 286, 16},
            {CtlKind::DefPushButton, IDOK, "OK", 176, 152, 55, 15},
            {CtlKind::PushButton, IDCANCEL, "Cancel", 238, 152, 55, 15},
            {CtlKind::Static, 1154, "IDD_NUM_OF_SOIL_LAYERS", 7, 156, 120, 8},
        },
};

// The list runs from the count field through five rows to the notes and buttons. The five rows
// match the limit of five layers at a time given in the text; a higher limit needs more rows, more
// label ids and more room, since the notes start at 132.
DialogTemplate LayersAddTemplate() {
  DialogTemplate t{.id = 653, .name = "IDD_LAYERS_ADD", .cx = 300, .cy = 214, .caption = "Add Layers in Between",
                   .controls = {}};
  t.controls = {
      {CtlKind::Static, IDC_STATIC, "Number of layers to be added :  ", 10, 12, 110, 8},
      {CtlKind::Edit, 1178, "", 122, 10, 24, 12, CS_NUMBER},
      {CtlKind::Static, IDC_STATIC, "(Maximum is limited to 5 layers at a time)", 152, 12, 142, 8},
  };
  // Tabled because the fifth id, 1021, breaks the run of the others.
  const int rowLabel[5] = {1120, 1121, 1122, 1123, 1021};
  for (int row = 0; row < 5; ++row) {
    const int y = 34 + 18 * row;
    t.controls.push_back({CtlKind::Static, rowLabel[row], "Insert a layer between EXISTING layers  ", 10, y + 2, 146, 8});
    // Two ids per row, even for the left field and odd for the right: row 0 has 1374 and 1375, row
    // 4 has 1382 and 1383.
    t.controls.push_back({CtlKind::Edit, 1374 + 2 * row, "", 158, y, 24, 12, CS_NUMBER});
    t.controls.push_back({CtlKind::Static, 1023 + row, "and", 188, y + 2, 16, 8});
    // Disabled in the template: the user types the first number of the pair, and this field takes
    // no input unless the dialog enables it.
    t.controls.push_back({CtlKind::Edit, 1375 + 2 * row, "", 206, y, 24, 12, CS_DISABLED});
  }
  const ControlTemplate rest[] = {
      {CtlKind::Static, IDC_STATIC, "1.", 10, 132, 10, 8},
      {CtlKind::Static, IDC_STATIC,
       "Layers will be renumbered by Omvik according to your specified insertion to produce layers numbering that "
       "is sequential.",
       22, 132, 270, 16},
      {CtlKind::Static, IDC_STATIC, "2.", 10, 152, 10, 8},
      {CtlKind::Static, IDC_STATIC,
       "The top boundary of each added layer coincides with the top boundary of the respective layer above.  Once "
       "in the geometry dialog, you may readjust all boundaries to the desired position.",
       22, 152, 270, 24},
      {CtlKind::DefPushButton, IDOK, "OK", 176, 192, 55, 15},
      {CtlKind::PushButton, IDCANCEL, "Cancel", 238, 192, 55, 15},
      {CtlKind::Static, 1154, "IDD_LAYERS_ADD", 10, 196, 100, 8},
  };
  t.controls.insert(t.controls.end(), std::begin(rest), std::end(rest));
  return t;
}

// Offers layers 2 to 25 and has no box for layer 1, so the first layer cannot be picked for
// removal here.
DialogTemplate LayersRemoveTemplate() {
  DialogTemplate t{.id = 654, .name = "IDD_LAYERS_REMOVE", .cx = 300, .cy = 186, .caption = "Remove in Between Layers",
                   .controls = {}};
  t.controls.push_back({CtlKind::Static, IDC_STATIC, "Remove soil layers :  ", 10, 8, 100, 8});
  // "Layer 2" to "Layer 25" in four columns of six.
  for (int layer = 2; layer <= 25; ++layer) {
    // Counts the boxes from 0, so that k / 6 is the column and k % 6 the row. Layer 9 gives k = 7,
    // column 1, row 1: x = 14 + 72 = 86, y = 22 + 14 = 36. Layer 25 gives column 3, row 5, and its
    // box ends at 230 + 60 = 290, inside the width of 300.
    const int k = layer - 2;
    // The id uses the layer number itself, not k: 1376 for layer 2 up to 1399 for layer 25, so the
    // layer is id - 1374.
    t.controls.push_back({CtlKind::CheckBox, 1374 + layer, "Layer " + std::to_string(layer), 14 + 72 * (k / 6),
                          22 + 14 * (k % 6), 60, 10});
  }
  const ControlTemplate rest[] = {
      {CtlKind::Static, IDC_STATIC, "1.", 10, 114, 10, 8},
      {CtlKind::Static, IDC_STATIC,
       "Layers will be renumbered by Omvik according to your specified removal to produce layers numbering that is "
       "sequential.",
       22, 114, 270, 16},
      {CtlKind::Static, IDC_STATIC, "2.", 10, 134, 10, 8},
      {CtlKind::Static, IDC_STATIC,
       "Once in the geometry dialog, you may readjust all boundaries of the existing layers to the desired position.",
       22, 134, 270, 16},
      {CtlKind::DefPushButton, IDOK, "OK", 176, 164, 55, 15},
      {CtlKind::PushButton, IDCANCEL, "Cancel", 238, 164, 55, 15},
      {CtlKind::Static, 1154, "IDD_LAYERS_REMOVE", 10, 168, 100, 8},
  };
  t.controls.insert(t.controls.end(), std::begin(rest), std::end(rest));
  return t;
}

// Each layer's button lies under its swatch, which the dialog paints at fractions of its client
// size: columns from 0.05, 0.38 and 0.71 of the width, 0.2 wide; rows from 0.1 of the height in
// steps of 0.072.
DialogTemplate SoilColorsTemplate() {
  // Named constants because the loop needs them too: the buttons are placed at fractions of this
  // size and so keep their place under the swatches when the size changes. The fractions must
  // agree with the painting code.
  constexpr int cx = 440, cy = 410;
  DialogTemplate t{.id = 637, .name = "IDD_MODIFY_SOIL_COLORS", .cx = cx, .cy = cy, .caption = "Soil Colors",
                   .controls = {}};
  const double left[3] = {0.05, 0.38, 0.71};
  for (int layer = 1; layer <= 25; ++layer) {
    // Ten layers to a column: 1 to 10, 11 to 20, and 21 to 25 in a half-filled third column.
    const int column = (layer - 1) / 10, row = (layer - 1) % 10;
    const bool first = row == 0;
    const std::string text = std::string(first ? "Click to modify Soil # " : "Click to modify soil # ") + std::to_string(layer);
    // Id 1051 is skipped: layer 10 has 1050, layer 11 has 1052 and layer 25 has 1066. Going back
    // from id to layer needs the same two cases.
    const int id = layer <= 10 ? 1040 + layer : 1041 + layer;
    const int x = static_cast<int>(left[column] * cx);
    // The 16 units bring the button from the top of its row to below the swatch. Row 1 gives 0.172
    // * 410 = 70.52, cut to 70, plus 16 = 86. Row 9 gives 322, so the last button of a full column
    // ends at 334, above the buttons at 360.
    const int y = static_cast<int>((0.1 + 0.072 * row) * cy) + 16;
    t.controls.push_back({CtlKind::PushButton, id, text, x, y, static_cast<int>(0.2 * cx), 12});
  }
  const ControlTemplate rest[] = {
      {CtlKind::PushButton, 1109, "Retrieve Saved Colors", 22, 360, 100, 15},
      {CtlKind::PushButton, 1108, "Save for New Projects", 130, 360, 100, 15},
      {CtlKind::PushButton, 1004, "&DEFAULT", 238, 360, 60, 15},
      {CtlKind::DefPushButton, IDOK, "OK", 310, 386, 55, 15},
      {CtlKind::PushButton, IDCANCEL, "Cancel", 372, 386, 55, 15},
      {CtlKind::Static, 1154, "IDD_MODIFY_SOIL_COLORS", 22, 390, 120, 8},
  };
  t.controls.insert(t.controls.end(), std::begin(rest), std::end(rest));
  return t;
}

// Two rows of caption, symbol picture and edit, aligned on their middle and not their top: the
// pictures, 13 high, start one unit above the edits and three above the captions.
const DialogTemplate kModifyRfRfComplex{
    .id = 655,
    .name = "IDD_MODIFY_RF_RF_COMPLEX",
    .cx = 230,
    .cy = 100,
    .caption = "Reduction factors to Soils' Cohesion and Friction",
    .controls =
        {
            {CtlKind::Static, IDC_STATIC, "Reduction factors for:", 10, 10, 100, 8},
            {CtlKind::Static, IDC_STATIC, "Cohesion,", 20, 29, 40, 8},
            {CtlKind::Bitmap, IDC_STATIC, "#501", 62, 26, 40, 13},
            {CtlKind::Edit, 1110, "", 110, 27, 50, 12},
            {CtlKind::Static, IDC_STATIC, "Friction,", 20, 49, 40, 8},
            {CtlKind::Bitmap, IDC_STATIC, "#503", 62, 46, 40, 13},
            {CtlKind::Edit, 1111, "", 110, 47, 50, 12},
            {CtlKind::OwnerButton, 1213, "QUESTION", 176, 34, 20, 20},
            {CtlKind::PushButton, 1004, "&DEFAULT", 10, 77, 50, 15},
            {CtlKind::DefPushButton, IDOK, "OK", 112, 77, 50, 15},
            {CtlKind::PushButton, IDCANCEL, "Cancel", 170, 77, 50, 15},
            {CtlKind::Static, 1154, "IDD_MODIFY_RF_RF_COMPLEX", 10, 64, 120, 8},
        },
};

// The small picture of the "Define Coordinates" box: soil layers under a red frame.
void DrawRedFrameSketch(CDC& dc, const CRect& r) {
  // Covers the whole picture first; what the layers leave free above the top one keeps this
  // colour.
  dc.FillSolidRect(r, RGB(166, 202, 240));
  const int w = r.Width(), h = r.Height();
  const COLORREF soils[3] = {RGB(183, 255, 255), RGB(255, 193, 255), RGB(164, 255, 209)};
  // Height of each layer's top at the left edge, at one third and at two thirds of the width, as
  // fractions measured downwards, so a smaller number is higher. For h = 100 the first layer runs
  // 55, 45, 30 and rises to the right.
  const double levels[3][3] = {{0.55, 0.45, 0.3}, {0.7, 0.65, 0.55}, {0.85, 0.82, 0.78}};
  CPen ink(PS_SOLID, 1, RGB(0, 0, 0));
  CPen* oldPen = dc.SelectObject(&ink);
  // Paints from the top layer down. Each polygon reaches the bottom of the picture and the next
  // one covers its lower part, which leaves bands; in the reverse order the first layer would hide
  // the other two.
  for (int k = 0; k < 3; ++k) {
    // The third height is used twice, so the top is flat over the last third. The - 1 keeps the
    // edge inside the picture, since the right side of a CRect is exclusive.
    const CPoint pts[6] = {{r.left, r.bottom},
                           {r.left, r.top + static_cast<int>(levels[k][0] * h)},
                           {r.left + w / 3, r.top + static_cast<int>(levels[k][1] * h)},
                           {r.left + 2 * w / 3, r.top + static_cast<int>(levels[k][2] * h)},
                           {r.right - 1, r.top + static_cast<int>(levels[k][2] * h)},
                           {r.right - 1, r.bottom}};
    CBrush fill(soils[k]);
    CBrush* oldBrush = dc.SelectObject(&fill);
    dc.Polygon(pts, 6);
    // Takes the brush out of the device context before it is destroyed at the end of the pass; a
    // GDI object must not be deleted while selected.
    dc.SelectObject(oldBrush);
  }
  CPen red(PS_SOLID, 2, RGB(255, 0, 0));
  // The returned pen is ink, not the caller's; oldPen already holds the one to put back.
  dc.SelectObject(&red);
  // The first corner is repeated as the fifth because Polyline does not close the figure. It does
  // not fill it either, so the layers stay visible inside the frame.
  const CPoint frame[5] = {{r.left + w / 8, r.top + h / 6},
                           {r.right - w / 8, r.top + h / 6},
                           {r.right - w / 8, r.bottom - h / 8},
                           {r.left + w / 8, r.bottom - h / 8},
                           {r.left + w / 8, r.top + h / 6}};
  dc.Polyline(frame, 5);
  // Puts back the caller's pen before ink and red are destroyed on return.
  dc.SelectObject(oldPen);
}

// The picture fills the right part from 0.3 of the width; the fields stand left of it.
const DialogTemplate kPagesSetting{
    .id = 647,
    .name = "IDD_PAGES_SETTING",
    .cx = 500,
    .cy = 280,
    .caption = "User Defined Coordinates",
    .controls =
        {
            {CtlKind::Static, IDC_STATIC, "\"Red Frame\" defines the zones relevant to the problem.", 7, 6, 140, 16},
            {CtlKind::Static, IDC_STATIC, "Proportion of red frame is kept as 3 : 5", 7, 25, 140, 8},
            {CtlKind::GroupBox, IDC_STATIC, "Define Coordinates", 5, 37, 142, 102},
            {CtlKind::Static, IDC_STATIC, "Upper Y:", 42, 50, 30, 8},
            {CtlKind::Edit, 1054, "", 74, 48, 36, 12},
            {CtlKind::Static, IDC_STATIC, "Left X:", 10, 66, 30, 8},
            {CtlKind::Edit, 1056, "", 10, 76, 34, 12},
            {CtlKind::Bitmap, IDC_STATIC, "RED_FRAME_SKETCH", 48, 64, 56, 42},
            {CtlKind::Static, IDC_STATIC, "Right X:", 108, 66, 30, 8},
            {CtlKind::Edit, 1057, "", 108, 76, 34, 12, CS_DISABLED},
            {CtlKind::Static, IDC_STATIC, "Lower Y:", 42, 114, 30, 8},
            {CtlKind::Edit, 1055, "", 74, 112, 36, 12},
            {CtlKind::OwnerButton, 1016, "MOVE_U", 70, 143, 11, 11},
            {CtlKind::OwnerButton, 1013, "MOVE_L", 58, 154, 11, 11},
            {CtlKind::OwnerButton, 1014, "MOVE_R", 82, 154, 11, 11},
            {CtlKind::OwnerButton, 1015, "MOVE_D", 70, 165, 11, 11},
            {CtlKind::Static, IDC_STATIC, "All soil layers should be moved vertically\n(+ is up, - is down):", 7, 181,
             98, 26},
            {CtlKind::Edit, 1060, "", 108, 187, 24, 12},
            // Narrow enough to end before the picture, which starts at 150: it holds the unit the
            // dialog writes into it ("[m]" or "[ft]"), not the wider placeholder.
            {CtlKind::Static, 1042, "[ft]", 134, 189, 15, 8},
            {CtlKind::Static, IDC_STATIC, "All soil layers should be moved horizontally\n(+ is right, - is left):", 7,
             210, 98, 26},
            {CtlKind::Edit, 1061, "", 108, 216, 24, 12},
            {CtlKind::PushButton, 1110, "Retrieve Saved Settings", 7, 242, 138, 14},
            {CtlKind::PushButton, 1111, "Save Current Settings", 7, 260, 138, 14},
            {CtlKind::Static, IDC_STATIC,
             "Press mouse inside red frame and drag it or press outside frame and drag soils up/down.", 155, 6, 340, 8},
            {CtlKind::Static, 1178, "", 160, 246, 70, 9},
            {CtlKind::Static, 1177, "", 160, 258, 70, 9},
            {CtlKind::Static, 1154, "IDD_PAGES_SETTING", 240, 262, 90, 8},
            {CtlKind::DefPushButton, IDOK, "&OK", 376, 258, 55, 15},
            {CtlKind::PushButton, IDCANCEL, "&Cancel", 438, 258, 55, 15},
        },
};

// These run the building functions at start-up. Objects at namespace scope in one source file are
// initialized in the order of definition, so they must stay above the registrars that take them.
const DialogTemplate kLayersAdd = LayersAddTemplate();
const DialogTemplate kLayersRemove = LayersRemoveTemplate();
const DialogTemplate kModifySoilColors = SoilColorsTemplate();

DialogTemplateRegistrar kRegisterNumOfSoilLayers(kNumOfSoilLayers);
DialogTemplateRegistrar kRegisterLayersAdd(kLayersAdd);
DialogTemplateRegistrar kRegisterLayersRemove(kLayersRemove);
DialogTemplateRegistrar kRegisterModifySoilColors(kModifySoilColors);
DialogTemplateRegistrar kRegisterModifyRfRfComplex(kModifyRfRfComplex);
DialogTemplateRegistrar kRegisterPagesSetting(kPagesSetting);
// The Bitmap control in kPagesSetting carries the same name, so the two must be changed together.
PictureRegistrar kRedFrameSketch("RED_FRAME_SKETCH", DrawRedFrameSketch);

}  // namespace
