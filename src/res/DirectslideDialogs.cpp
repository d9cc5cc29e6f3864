// Dialog templates of the translational search domain: the direct-sliding search domains of the
// simplified (708) and the general geometry (710), the tabulated input of X1, X2 and N (713),
// the advanced search options, and the re-run of one surface (756 general, 757 simplified).
// Positions and sizes in dialog units.
#include <vector>

#include "DialogTemplate.h"
#include "res/ExcludingGridsIds.h"

namespace {

// The domain dialogs: 550 x 340 units, the picture in the right part (the dialogs paint into
// fractions 0.3 to 0.985 of the width and 0.03 to 0.77 of the height), its buttons below it.
std::vector<ControlTemplate> DomainControls(bool general) {
  // Builds the list both domain dialogs share; `general` changes only some wording, the name shown
  // in control 1154 and one extra button. The ids are written as plain numbers, so those that
  // ControlIds.h names, such as 1013 to 1017 for moving and fitting the picture, must be changed
  // in both places. Apart from IDC_STATIC, an id may occur once in a dialog.
  std::vector<ControlTemplate> c{
      {CtlKind::Static, IDC_STATIC, "Select Interface for Translational (Direct Sliding) Analysis:", 6, 5, 154, 18},
      {CtlKind::Static, IDC_STATIC, "Reinforcement", 6, 27, 54, 8, CS_CENTER},
      {CtlKind::Grid, 1133, "", 8, 37, 50, 168},
      {CtlKind::Static, IDC_STATIC, "Click to\nselect layer", 8, 208, 50, 18, CS_CENTER},
      {CtlKind::Static, IDC_STATIC, general ? "At toe elevation" : "Foundation", 64, 27, 96, 8, CS_CENTER},
      {CtlKind::PushButton, 1285, "&Toe", 92, 37, 40, 14},
      {CtlKind::Static, 1290, "", 64, 56, 96, 34, CS_CENTER},
      {CtlKind::Static, IDC_STATIC, "From X1:", 64, 97, 34, 8},
      {CtlKind::Edit, 1286, "", 98, 95, 36, 12},
      {CtlKind::Static, 1197, "m.", 136, 97, 10, 8},
      {CtlKind::OwnerButton, 1288, "ONOFF", 148, 95, 12, 12},
      {CtlKind::Static, IDC_STATIC, "To  X2:", 64, 113, 34, 8},
      {CtlKind::Edit, 1287, "", 98, 111, 36, 12},
      {CtlKind::Static, 1206, "m.", 136, 113, 10, 8},
      {CtlKind::OwnerButton, 1289, "ONOFF", 148, 111, 12, 12},
      {CtlKind::Static, IDC_STATIC,
       general ? "Divided into N     segments, where N=" : "Divided into N    segments, where N=", 64, 128, 70, 18},
      {CtlKind::Edit, 1291, "", 136, 131, 24, 12},
      {CtlKind::OwnerButton, 1213, "QUESTION", 64, 152, 14, 14},
      {CtlKind::PushButton, 1079, "Tabulated input of data for X1, X2 and N", 64, 170, 96, 22, CS_MULTILINE},
      {CtlKind::Static, 1280, "Option 1+2", 64, 197, 96, 8, CS_CENTER},
      {CtlKind::PushButton, 1172, "Excluding Layers from Search", 64, 206, 96, 14},
  };
  // Fills the gap between the button above, which ends at 206 + 14 = 220, and the check box at
  // 246. The simplified dialog leaves the gap empty, so nothing below has to move. Adding it
  // between the two lists also keeps it next to its neighbours in the control order.
  if (general) c.push_back({CtlKind::PushButton, 1140, "Notes related to direct sliding", 64, 224, 96, 14});
  // The hidden frame 1194 marks the picture area and has to agree with the painted fractions: 165
  // / 550 = 0.3 and (165 + 377) / 550 = 0.985 across, 10 / 340 = 0.03 and (10 + 252) / 340 = 0.77
  // down. If the dialog size or the frame changes, the fractions change with it. The picture
  // buttons start at 268, just below the frame's end at 262.
  const std::vector<ControlTemplate> rest{
      {CtlKind::CheckBox, 1150, "Display all specified wedges", 8, 246, 150, 10},
      {CtlKind::PushButton, 1101, "Exclusion Zone", 8, 262, 70, 14},
      {CtlKind::Frame, 1194, "", 165, 10, 377, 252, CS_HIDDEN},
      {CtlKind::OwnerButton, 1016, "MOVE_U", 192, 268, 11, 11},
      {CtlKind::OwnerButton, 1013, "MOVE_L", 179, 280, 11, 11},
      {CtlKind::OwnerButton, 1017, "FIT_SCREEN", 192, 280, 11, 11},
      {CtlKind::OwnerButton, 1014, "MOVE_R", 205, 280, 11, 11},
      {CtlKind::OwnerButton, 1015, "MOVE_D", 192, 292, 11, 11},
      {CtlKind::OwnerButton, 1181, "ZOOM_OUT", 181, 306, 17, 15},
      {CtlKind::OwnerButton, 1180, "ZOOM_IN", 200, 306, 18, 15},
      {CtlKind::Static, 1178, "12345678", 230, 270, 75, 8},
      {CtlKind::Static, 1177, "12345678", 230, 282, 75, 8},
      {CtlKind::PushLikeCheck, 1086, "Gridlines", 230, 296, 47, 12},
      {CtlKind::OwnerButton, 1058, "TRUNCATE", 284, 292, 47, 26},
      {CtlKind::PushButton, 1004, "&DEFAULT", 8, 318, 50, 15},
      {CtlKind::Static, 1154, general ? "IDD_DIRECTSLIDE_COMPLEX_DOMAIN" : "IDD_DIRECTSLIDE_SIMPLE_DOMAIN", 300, 324,
       126, 8},
      {CtlKind::DefPushButton, IDOK, "&OK", 432, 318, 50, 15},
      {CtlKind::PushButton, IDCANCEL, "&Cancel", 490, 318, 50, 15},
  };
  // The order of the finished list is the common inputs, the optional notes button, then the
  // picture controls and the closing buttons.
  c.insert(c.end(), rest.begin(), rest.end());
  return c;
}

// The name is repeated as the text of control 1154 inside DomainControls, so a renamed template
// needs both changed. The same holds for the other templates here.
const DialogTemplate kDirectslideSimpleDomain{
    .id = 708,
    .name = "IDD_DIRECTSLIDE_SIMPLE_DOMAIN",
    .cx = 550,
    .cy = 340,
    .caption = "Search Domain for  TRANSLATIONAL ANALYSIS -- Simplified Geometry",
    .controls = DomainControls(false),
};

// Same size as the simplified dialog, which the shared control positions depend on.
const DialogTemplate kDirectslideComplexDomain{
    .id = 710,
    .name = "IDD_DIRECTSLIDE_COMPLEX_DOMAIN",
    .cx = 550,
    .cy = 340,
    .caption = "Search Domain for  TRANSLATIONAL ANALYSIS -- General Geometry",
    .controls = DomainControls(true),
};

// The foundation values stand in the group box on top, under the same ids 1286, 1287 and 1291 that
// hold X1, X2 and N in the domain and re-run dialogs. The grid 1080 takes the space below, and
// button 1082 with field 1083 offers one N for all. The control list is written out here because
// no second dialog shares it.
const DialogTemplate kKerrowInput{
    .id = 713,
    .name = "IDD_KERROW_INPUT",
    .cx = 400,
    .cy = 300,
    .caption = "Manual change of  X1,  X2  and  N",
    .controls =
        {
            {CtlKind::GroupBox, IDC_STATIC, "", 8, 4, 384, 34},
            {CtlKind::Static, 1120, "Input data for Foundation level search:", 14, 12, 150, 8},
            {CtlKind::Static, IDC_STATIC, "From X1:", 14, 23, 30, 8},
            {CtlKind::Edit, 1286, "", 44, 21, 44, 12},
            {CtlKind::Static, IDC_STATIC, "To  X2:", 96, 23, 28, 8},
            {CtlKind::Edit, 1287, "", 124, 21, 44, 12},
            {CtlKind::Static, IDC_STATIC, "Divided into N segments, where N =", 178, 23, 124, 8},
            {CtlKind::Edit, 1291, "", 304, 21, 30, 12},
            {CtlKind::Grid, 1080, "", 8, 44, 343, 178},
            {CtlKind::PushButton, 1082, "Click to set all  \" N \"  to :", 8, 230, 110, 14},
            {CtlKind::Edit, 1083, "", 122, 231, 30, 12},
            {CtlKind::Static, 1154, "IDD_KERROW_INPUT", 8, 284, 90, 8},
            {CtlKind::DefPushButton, IDOK, "&OK", 284, 278, 50, 15},
            {CtlKind::PushButton, IDCANCEL, "Cancel", 342, 278, 50, 15},
        },
};

// Only the first radio button carries CS_GROUP, which opens the group of four. Their ids are not
// consecutive: 1274 and 1275 belong to the two push buttons that check and un-check all layers, so
// the range 1273 to 1278 does not consist of radio buttons alone. By the label above the boxes, a
// checked layer is one along which sliding is computed, although the template's name speaks of
// excluding.
std::vector<ControlTemplate> ExcludingGridsControls() {
  std::vector<ControlTemplate> c{
      {CtlKind::GroupBox, IDC_STATIC, "Please chose from :", 6, 4, 150, 62},
      {CtlKind::RadioButton, 1273, "Option 1", 14, 16, 120, 10, CS_GROUP},
      {CtlKind::RadioButton, 1276, "Option 2", 14, 28, 120, 10},
      {CtlKind::RadioButton, 1277, "Options 1 and 2", 14, 40, 120, 10},
      {CtlKind::RadioButton, 1278, "None of the above", 14, 52, 120, 10},
      {CtlKind::Static, IDC_STATIC, "Option 1", 6, 74, 32, 8},
      {CtlKind::Bitmap, IDC_STATIC, "#371", 40, 73, 14, 10},
      {CtlKind::Static, IDC_STATIC,
       " Direct sliding is computed only along the full length of each layer \n(i.e., x1=x2=rear-end of "
       "reinforcement)",
       58, 72, 250, 18},
      {CtlKind::Static, IDC_STATIC, "Option 2", 6, 96, 32, 8},
      {CtlKind::Bitmap, IDC_STATIC, "#371", 40, 95, 14, 10},
      {CtlKind::Static, IDC_STATIC, "Check layers along which you wish to compute sliding:", 58, 96, 250, 8},
      {CtlKind::Bitmap, IDC_STATIC, "EXCLUDING_WALL", 316, 4, 98, 86},
      {CtlKind::PushButton, 1274, "Click to check ALL", 6, 116, 52, 24, CS_MULTILINE},
      {CtlKind::PushButton, 1275, "Click to Un-check ALL", 6, 146, 52, 24, CS_MULTILINE},
  };
  // Five columns of twenty boxes; the ids do not follow the layer numbers.
  for (int layer = 1; layer <= 100; ++layer) {
    // Counts down each column first. Layer 20 is column 0, row 19, at (66, 321); layer 21 starts
    // column 1 at (136, 112); layer 100 ends at (346, 321). That box reaches x = 398 and y = 331,
    // inside the width of 420 and above the buttons at 340. A sixth column would start at 416 and
    // not fit.
    const int column = (layer - 1) / 20, row = (layer - 1) % 20;
    // ExcludingGridsLayerBoxId supplies the id, so code that needs the box of a layer must ask it
    // rather than add the layer number to a first id. The second blank in the label of layers 1 to
    // 9 makes up for the missing digit.
    c.push_back({CtlKind::CheckBox, ExcludingGridsLayerBoxId(layer), CString::Formatted(layer < 10 ? "Layer  %d" : "Layer %d", layer),
                 66 + column * 70, 112 + row * 11, 52, 10});
  }
  // Appended after the boxes, so the closing buttons come last in the control order, as in the
  // other dialogs of this group.
  const std::vector<ControlTemplate> rest{
      {CtlKind::PushButton, 1004, "&DEFAULT", 6, 340, 50, 15},
      {CtlKind::Static, 1154, "IDD_EXCLUDING_GRIDS", 140, 346, 100, 8},
      {CtlKind::DefPushButton, IDOK, "&OK", 306, 340, 50, 15},
      {CtlKind::PushButton, IDCANCEL, "&Cancel", 364, 340, 50, 15},
  };
  c.insert(c.end(), rest.begin(), rest.end());
  return c;
}

// The height of 362 follows from the twenty rows of boxes and the button row, which ends at 340 +
// 15 = 355.
const DialogTemplate kExcludingGrids{
    .id = 897,
    .name = "IDD_EXCLUDING_GRIDS",
    .cx = 420,
    .cy = 362,
    .caption = "Advanced 2-Part Wedges Search in Direct Sliding",
    .controls = ExcludingGridsControls(),
};

// The re-run of one surface: 480 x 310 units, the inputs on the left, the figure at fractions
// 0.233 to 0.982 of the width and 0.018 to 0.75 of the height.
std::vector<ControlTemplate> RerunControls(bool general) {
  // Both re-run dialogs get the same controls; `general` decides only the template name shown in
  // control 1154. The ids for the interface text, X1, X2, N, the two on/off buttons and the unit
  // labels are those of the domain dialogs, while 1114, 1115 and 1118 add the first angle, the
  // last angle and the step in degrees. The hidden frame matches the figure's fractions: 112 / 480
  // = 0.233 and (112 + 359) / 480 = 0.981 across, and it ends at (6 + 227) / 310 = 0.75 of the
  // height.
  return {
      {CtlKind::Bitmap, IDC_STATIC, "#542", 6, 4, 100, 22},
      {CtlKind::GroupBox, IDC_STATIC, "", 4, 28, 104, 196},
      {CtlKind::Static, 1290, "Data input for :\nReinf.Layer #199 with Reinf. Soil\nInterface", 8, 36, 96, 34,
       CS_CENTER},
      // Two units left of the other labels: our font's "From X1:" fills the 30 units to its field.
      {CtlKind::Static, IDC_STATIC, "From X1:", 6, 78, 30, 8},
      {CtlKind::Edit, 1286, "", 38, 76, 40, 12},
      {CtlKind::OwnerButton, 1288, "ONOFF", 80, 76, 12, 12},
      {CtlKind::Static, 1197, "mft", 94, 78, 12, 8},
      {CtlKind::Static, IDC_STATIC, "To  X2:", 8, 94, 30, 8},
      {CtlKind::Edit, 1287, "", 38, 92, 40, 12},
      {CtlKind::OwnerButton, 1289, "ONOFF", 80, 92, 12, 12},
      {CtlKind::Static, 1206, "mft", 94, 94, 12, 8},
      {CtlKind::Static, IDC_STATIC, "Divided into N segments, where", 8, 110, 98, 8},
      {CtlKind::Static, IDC_STATIC, "N =", 22, 124, 14, 8},
      {CtlKind::Edit, 1291, "", 38, 122, 40, 12},
      {CtlKind::Static, IDC_STATIC, "The following in [deg.]", 8, 144, 96, 8},
      {CtlKind::Static, IDC_STATIC, "From", 8, 160, 20, 8},
      {CtlKind::Bitmap, IDC_STATIC, "#548", 28, 157, 14, 13},
      {CtlKind::Edit, 1114, "", 48, 158, 40, 12},
      {CtlKind::Static, IDC_STATIC, "To", 8, 176, 20, 8},
      {CtlKind::Bitmap, IDC_STATIC, "#549", 28, 173, 14, 13},
      {CtlKind::Edit, 1115, "", 48, 174, 40, 12},
      {CtlKind::Static, IDC_STATIC, "by increments of", 8, 192, 60, 8},
      {CtlKind::Bitmap, IDC_STATIC, "#403", 12, 204, 16, 13},
      {CtlKind::Static, IDC_STATIC, "=", 32, 207, 8, 8},
      {CtlKind::Edit, 1118, "", 48, 205, 40, 12},
      {CtlKind::Frame, 1194, "", 112, 6, 359, 227, CS_HIDDEN},
      {CtlKind::Bitmap, IDC_STATIC, "TWO_PART_WEDGE", 114, 238, 110, 62},
      {CtlKind::OwnerButton, 1016, "MOVE_U", 250, 240, 11, 11},
      {CtlKind::OwnerButton, 1013, "MOVE_L", 237, 252, 11, 11},
      {CtlKind::OwnerButton, 1017, "FIT_SCREEN", 250, 252, 11, 11},
      {CtlKind::OwnerButton, 1014, "MOVE_R", 263, 252, 11, 11},
      {CtlKind::OwnerButton, 1015, "MOVE_D", 250, 264, 11, 11},
      {CtlKind::OwnerButton, 1181, "ZOOM_OUT", 239, 278, 17, 15},
      {CtlKind::OwnerButton, 1180, "ZOOM_IN", 258, 278, 18, 15},
      {CtlKind::Static, 1178, "12345678", 286, 242, 75, 8},
      {CtlKind::Static, 1177, "12345678", 286, 254, 75, 8},
      {CtlKind::PushLikeCheck, 1086, "Gridlines", 286, 268, 47, 12},
      {CtlKind::OwnerButton, 1058, "TRUNCATE", 340, 264, 47, 26},
      {CtlKind::PushButton, 1004, "&DEFAULT", 8, 288, 50, 15},
      {CtlKind::Static, 1154, general ? "IDD_RERUN_DIRECTSLIDE_COMPLEX" : "IDD_RERUN_DIRECTSLIDE_SIMPLE", 286, 296,
       80, 8},
      {CtlKind::DefPushButton, IDOK, "&OK", 372, 288, 48, 15},
      {CtlKind::PushButton, IDCANCEL, "&Cancel", 424, 288, 48, 15},
  };
}

// Differs from the simplified re-run only in its id, its name and the name shown in control 1154;
// a layout change in RerunControls reaches both.
const DialogTemplate kRerunDirectslideComplex{
    .id = 756,
    .name = "IDD_RERUN_DIRECTSLIDE_COMPLEX",
    .cx = 480,
    .cy = 310,
    .caption = "Rerun of ....",
    .controls = RerunControls(true),
};

// The caption is the same unfinished phrase in both re-run dialogs, so it does not tell them
// apart; the id and the name do.
const DialogTemplate kRerunDirectslideSimple{
    .id = 757,
    .name = "IDD_RERUN_DIRECTSLIDE_SIMPLE",
    .cx = 480,
    .cy = 310,
    .caption = "Rerun of ....",
    .controls = RerunControls(false),
};

// Objects of one file are constructed from top to bottom, so the registrars must stay below the
// templates they receive; placed above, they would be handed a template not yet built. Everything
// here is local to the file, so no other file can reach a template by its variable name. A new
// dialog therefore needs its own registrar line as well as its template.
const DialogTemplateRegistrar kRegisterDirectslideSimpleDomain(kDirectslideSimpleDomain);
const DialogTemplateRegistrar kRegisterDirectslideComplexDomain(kDirectslideComplexDomain);
const DialogTemplateRegistrar kRegisterKerrowInput(kKerrowInput);
const DialogTemplateRegistrar kRegisterExcludingGrids(kExcludingGrids);
const DialogTemplateRegistrar kRegisterRerunDirectslideComplex(kRerunDirectslideComplex);
const DialogTemplateRegistrar kRegisterRerunDirectslideSimple(kRerunDirectslideSimple);

}  // namespace
