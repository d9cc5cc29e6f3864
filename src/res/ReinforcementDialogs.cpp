// Dialog templates of the reinforcement input: the choice, the single-type and multiple-type
// dialogs of both materials, the lengths, quantities, colours and below-toe dialogs.
// Positions and sizes in dialog units.
#include "DialogTemplate.h"

namespace {

// Defines the reinforcement input dialogs as constant templates and registers them at the end. The
// single-type and multiple-type dialogs each exist for two materials, so their control lists come
// from two shared functions that take the texts that differ. The metal versions need one more
// button, and small functions append it before the result is stored as a constant. The other
// dialogs are written out directly. Control ids are unique within a dialog but not across them, so
// an id has a meaning only together with its dialog.
const DialogTemplate kModifyReinforcement{
    .id = 618,
    .name = "IDD_MODIFY_REINFORCEMENT",
    .cx = 250,
    .cy = 142,
    .caption = "Reinforcement Choice :  Single / Multiple",
    .controls =
        {
            {CtlKind::RadioButton, 1011, "Single Type of\nReinforcement", 70, 14, 120, 24, CS_GROUP | CS_MULTILINE},
            {CtlKind::RadioButton, 1012, "Multiple Types of\nReinforcements", 70, 46, 120, 24, CS_MULTILINE},
            {CtlKind::RadioButton, 1014, "NO REINFORCEMENT USED", 70, 82, 130, 12},
            {CtlKind::Bitmap, 1015, "#541", 22, 17, 40, 18, CS_HIDDEN},
            {CtlKind::Bitmap, 1013, "#540", 22, 49, 40, 18, CS_HIDDEN},
            {CtlKind::Bitmap, 1016, "#541", 22, 79, 40, 18, CS_HIDDEN},
            {CtlKind::DefPushButton, IDOK, "&OK", 100, 112, 50, 16},
            {CtlKind::Static, 1154, "IDD_MODIFY_REINFORCEMENT", 160, 132, 88, 8},
        },
};

// Controls shared by the two single-type dialogs; `material` names the first layer in the label of
// field 1139, `spacing` is the caption of radio 1136.
std::vector<ControlTemplate> SingleTypeControls(const char* elevationLabel, const char* spacingLabel,
                                                const char* viewCaption, const char* interactionCaption,
                                                const char* idLabel) {
  // The arguments land in fixed places: elevationLabel beside edit 1139, spacingLabel on radio
  // 1136, viewCaption on 1166, interactionCaption on 1096 and idLabel on 1154. The radio pairs
  // 1135/1136, 1159/1160 and 1329/1330 are separated by CS_GROUP on the first of each, so a new
  // radio button must go inside the right run. The option buttons sit level with their fields:
  // 1135 with 1165, 1136 with 1138, 1159 with 1158 and 1160 with the Modify button 1029. No field
  // is disabled here, so any link between a radio button and its field has to be made by the
  // dialog code.
  return {
      {CtlKind::Static, IDC_STATIC, "Type of reinforcement  #1 :", 7, 6, 200, 8},
      {CtlKind::Grid, 1003, "", 7, 16, 352, 110},
      {CtlKind::OwnerButton, 1161, "DATABASE", 366, 52, 56, 30},
      {CtlKind::Static, IDC_STATIC, "% of  Tavailable  at front-end", 7, 138, 186, 8},
      {CtlKind::Edit, 1295, "", 198, 136, 44, 12, CS_BORDER},
      {CtlKind::OwnerButton, 1213, "QUESTION", 248, 134, 16, 16},
      {CtlKind::Static, IDC_STATIC, "Pullout resistance at back-end (X=L), Tr-o", 7, 154, 186, 8},
      {CtlKind::Edit, 1112, "", 198, 152, 44, 12, CS_BORDER},
      {CtlKind::Static, 1111, "[kN/m.]", 246, 154, 40, 8},
      {CtlKind::RadioButton, 1135, "  Number of equally spaced reinforcement layers,  n", 7, 170, 188, 10, CS_GROUP},
      {CtlKind::RadioButton, 1136, spacingLabel, 7, 184, 188, 10},
      {CtlKind::Edit, 1165, "", 198, 169, 44, 12, CS_BORDER},
      {CtlKind::Edit, 1138, "", 198, 183, 44, 12, CS_BORDER},
      {CtlKind::Static, 1042, "[m]", 246, 185, 30, 8},
      {CtlKind::Static, 1121, "Total number of reinforcement layers at or above Toe, n", 7, 200, 188, 8},
      {CtlKind::Edit, 1066, "", 198, 198, 44, 12, CS_BORDER},
      {CtlKind::Static, IDC_STATIC, elevationLabel, 7, 214, 188, 18, CS_MULTILINE},
      {CtlKind::Edit, 1139, "", 198, 214, 44, 12, CS_BORDER},
      {CtlKind::Static, 1045, "[m]", 246, 216, 30, 8},
      {CtlKind::RadioButton, 1159, "  Uniform length of reinforcement", 7, 238, 188, 10, CS_GROUP},
      {CtlKind::RadioButton, 1160, "  User specified length of each layer", 7, 252, 188, 10},
      {CtlKind::Edit, 1158, "", 198, 237, 44, 12, CS_BORDER},
      {CtlKind::Static, 1047, "[m]", 246, 239, 30, 8},
      {CtlKind::PushButton, 1029, "Modify", 198, 251, 44, 13},
      {CtlKind::Static, IDC_STATIC, "Layers below Toe elevation (max. 10) :", 7, 272, 130, 8},
      {CtlKind::RadioButton, 1329, "No", 140, 271, 28, 10, CS_GROUP},
      {CtlKind::RadioButton, 1330, "Yes", 172, 271, 28, 10},
      {CtlKind::PushButton, 1326, "Data for Layers Below Toe Elevation\n(max. 10)", 206, 266, 130, 22, CS_MULTILINE},
      {CtlKind::OwnerButton, 1058, "TRUNCATE", 296, 136, 46, 27},
      {CtlKind::PushButton, 1166, viewCaption, 296, 170, 126, 24, CS_MULTILINE},
      {CtlKind::PushButton, 1096, interactionCaption, 296, 200, 126, 16},
      {CtlKind::PushButton, 1119, "Reinforcement Quantities", 296, 220, 126, 16},
      {CtlKind::DefPushButton, IDOK, "&OK", 120, 300, 54, 16},
      {CtlKind::PushButton, IDCANCEL, "&Cancel", 182, 300, 54, 16},
      {CtlKind::PushButton, 1004, "&DEFAULT", 244, 300, 54, 16},
      {CtlKind::Static, 1154, idLabel, 330, 310, 96, 8},
  };
}

// Uses the shared list unchanged. Its two button captions have no "&", so unlike the metal version
// they define no keyboard mnemonic.
const DialogTemplate kReinfGeoSingle{
    .id = 634,
    .name = "IDD_MODIFY_REINF_GEO_SINGLE",
    .cx = 430,
    .cy = 322,
    .caption = "Geosynthetic Reinforcement -- Single Type",
    .controls = SingleTypeControls(
        "Elevation of first geosynthetic layer at or above Toe.  (measured relative to Toe)   [i.e.,  D]",
        "  Fixed spacing between layers", "Slope and Reinforcement configuration", "Interaction Parameters",
        "IDD_MODIFY_REINF_GEO_SINGLE"),
};

// A function is used because the shared list must be extended before the template becomes const.
// The size equals that of the geosynthetic dialog, so the extra button has to fit into space the
// shared list leaves free.
DialogTemplate MetalSingle() {
  DialogTemplate t{
      .id = 656,
      .name = "IDD_MODIFY_REINF_METAL_SINGLE",
      .cx = 430,
      .cy = 322,
      .caption = "Metal Reinforcement -- Single Type",
      .controls = SingleTypeControls(
          "Elevation of first metal mat layer at or above Toe.  (measured relative to Toe)   [i.e.,  D]",
          "  Fixed vertical spacing between layers,  Sv", "&Slope and Reinforcement configuration",
          "&Interaction Parameters", "IDD_MODIFY_REINF_METAL_SINGLE"),
  };
  // The button continues the right-hand column at x 296 with width 126. The quantities button
  // above ends at 220 + 16 = 236 and this one starts at 240. It ends at 260, clear of button 1326,
  // which starts at 266 and reaches x 336. Changes to the shared layout have to keep this gap.
  // Being appended, the button comes after the label 1154 in the list, not next to its visual
  // neighbours.
  t.controls.push_back({CtlKind::PushButton, 1163, "Design Cross-Section Area of &Each Mat,  Ac", 296, 240, 126, 20,
                        CS_MULTILINE});
  return t;
}
// The result is kept in a named object that lasts as long as the program, so the registrar below
// is given that and not a temporary.
const DialogTemplate kReinfMetalSingle = MetalSingle();

// Shared by the two multiple-type dialogs, where idLabel is the one text that varies; the
// materials differ further only through what the callers add.
std::vector<ControlTemplate> MultiTypeControls(const char* idLabel) {
  // The five DATABASE buttons do not have consecutive ids: the first is 1161 and the others are
  // 1168 to 1171. Computing an id as 1161 + row fails from the second row on, and 1167 + row gives
  // the configuration button 1167 for the first row, so a table of ids is needed. The layer count
  // 1164 is created disabled, so the user cannot type into it and the program has to fill it. The
  // pair 1329/1330 is present as in the single-type dialogs, but the button 1326 for the layer
  // data is not.
  return {
      {CtlKind::Static, IDC_STATIC, "Types of reinforcement :", 7, 6, 200, 8},
      {CtlKind::Grid, 1003, "", 7, 16, 352, 140},
      {CtlKind::OwnerButton, 1161, "DATABASE", 366, 74, 56, 11},
      {CtlKind::OwnerButton, 1168, "DATABASE", 366, 86, 56, 11},
      {CtlKind::OwnerButton, 1169, "DATABASE", 366, 97, 56, 11},
      {CtlKind::OwnerButton, 1170, "DATABASE", 366, 109, 56, 11},
      {CtlKind::OwnerButton, 1171, "DATABASE", 366, 121, 56, 11},
      {CtlKind::Bitmap, IDC_STATIC, "#372", 12, 159, 9, 11},
      {CtlKind::Static, IDC_STATIC, "Click on numeral to delete reinforcement type", 24, 161, 200, 8},
      {CtlKind::Static, IDC_STATIC, "Total number of reinforcement layers at or above Toe,  n", 7, 180, 190, 8},
      {CtlKind::Edit, 1164, "", 198, 178, 40, 12, CS_BORDER | CS_DISABLED},
      {CtlKind::PushButton, 1167, "Modify configuration\n(elevation, length, type)", 250, 174, 120, 24,
       CS_MULTILINE},
      {CtlKind::Static, IDC_STATIC, "Layers below Toe elevation (max. 10) :", 7, 204, 130, 8},
      {CtlKind::RadioButton, 1329, "No", 140, 203, 28, 10, CS_GROUP},
      {CtlKind::RadioButton, 1330, "Yes", 172, 203, 28, 10},
      {CtlKind::PushButton, 1096, "Interaction Parameters", 7, 222, 120, 16},
      {CtlKind::PushButton, 1119, "Reinforcement Quantities", 134, 222, 120, 16},
      {CtlKind::DefPushButton, IDOK, "&OK", 120, 252, 54, 16},
      {CtlKind::PushButton, IDCANCEL, "&Cancel", 182, 252, 54, 16},
      {CtlKind::PushButton, 1004, "&DEFAULT", 244, 252, 54, 16},
      {CtlKind::Static, 1154, idLabel, 326, 262, 100, 8},
  };
}

// Takes the shared list as it is, so there is no button 1163 to look up in this dialog.
const DialogTemplate kReinfGeoMulti{
    .id = 621,
    .name = "IDD_MODIFY_REINF_GEO_MULTI",
    .cx = 430,
    .cy = 274,
    .caption = "Geosynthetic Reinforcement -- Multi Type",
    .controls = MultiTypeControls("IDD_MODIFY_REINF_GEO_MULTI"),
};

// Works like MetalSingle: build from the shared list, append one button, return by value.
DialogTemplate MetalMulti() {
  DialogTemplate t{
      .id = 658,
      .name = "IDD_MODIFY_REINF_METAL_MULTI",
      .cx = 430,
      .cy = 274,
      .caption = "Metal Reinforcement -- Multiple Types",
      .controls = MultiTypeControls("IDD_MODIFY_REINF_METAL_MULTI"),
  };
  // Extends the bottom row of buttons: the quantities button ends at 134 + 120 = 254, a gap of 7
  // gives 261, and a width of 160 ends at 421, inside the dialog width of 430. The id 1163 is the
  // same as in the single-type metal dialog, so both can share a handler for it.
  t.controls.push_back({CtlKind::PushButton, 1163, "Design Cross-Section Area of Each Mat,  Ac", 261, 222, 160, 16});
  return t;
}
// Defined after the function it calls and before its registrar, and both orders are needed.
const DialogTemplate kReinfMetalMulti = MetalMulti();

// The three buttons fill the width of the grid: 7 to 59, 68 to 120 and 129 to 183, where 183 is
// also the grid's right edge at 7 + 176. A wider grid means placing them anew.
const DialogTemplate kSimpleLengthInput{
    .id = 638,
    .name = "IDD_MODIFY_SIMPLE_LENGTH_INPUT",
    .cx = 190,
    .cy = 232,
    .caption = "Manual Input of Lengths",
    .controls =
        {
            {CtlKind::Grid, 1030, "", 7, 7, 176, 190},
            {CtlKind::DefPushButton, IDOK, "&OK", 7, 204, 52, 16},
            {CtlKind::PushButton, IDCANCEL, "&Cancel", 68, 204, 52, 16},
            {CtlKind::PushButton, 1004, "&DEFAULT", 129, 204, 54, 16},
            {CtlKind::Static, 1154, "IDD_MODIFY_SIMPLE_LENGTH_INPUT", 7, 223, 176, 8},
        },
};

// The formula is plain label text and nothing is computed here. By it, L = 5, Lsv = 0.5 and Lre =
// 1 give a total of 6.5. The one value that can be entered is Lre in edit 1122. Ids 1120 and 1121
// are radio buttons in this dialog, while 1121 is a label in the single-type dialogs.
const DialogTemplate kQuantitiesChange{
    .id = 631,
    .name = "IDD_QUANTITIES_CHANGE",
    .cx = 330,
    .cy = 226,
    .caption = "Reinforcement Quantities",
    .controls =
        {
            {CtlKind::RadioButton, 1120, "Reinforcement terminates at face", 14, 12, 160, 10, CS_GROUP},
            {CtlKind::RadioButton, 1121, "Reinforcement wrapped around the face", 14, 26, 160, 10},
            {CtlKind::Static, IDC_STATIC, "L total = L + Lsv + Lre", 14, 46, 160, 8},
            {CtlKind::Static, IDC_STATIC, "L = Embedded length in calculations (as specified by the user)", 14, 60, 180,
             16, CS_MULTILINE},
            {CtlKind::Static, IDC_STATIC, "Lsv = Vertical distance between layers", 14, 80, 180, 8},
            {CtlKind::Static, IDC_STATIC, "Lre = Re-embedment length", 14, 94, 100, 8},
            {CtlKind::Edit, 1122, "", 118, 92, 44, 12, CS_BORDER},
            {CtlKind::Static, 1042, "[m]", 166, 94, 24, 8},
            {CtlKind::Bitmap, IDC_STATIC, "#490", 200, 10, 122, 110},
            {CtlKind::Static, IDC_STATIC,
             "Lsv is the vertical distance between adjacent layers; such representation could be grossly inaccurate "
             "for some cases.  For these cases the user should readjust the calculated quantities, accordingly.",
             14, 130, 304, 28, CS_MULTILINE},
            {CtlKind::DefPushButton, IDOK, "&OK", 104, 190, 54, 16},
            {CtlKind::PushButton, IDCANCEL, "&Cancel", 170, 190, 54, 16},
            {CtlKind::Static, 1154, "IDD_QUANTITIES_CHANGE", 236, 212, 90, 8},
        },
};

// The ids are consecutive, so type n has button 1040 + n: type 1 is 1041 and type 5 is 1045. Keep
// them so if code derives the type from the id. In the single-type dialogs 1042 and 1045 are the
// "[m]" labels, so code that sets unit texts by id would overwrite button captions if it ran on
// this dialog.
const DialogTemplate kReinfColors{
    .id = 627,
    .name = "IDD_MODIFY_REINF_COLORS",
    .cx = 300,
    .cy = 200,
    .caption = "Reinforcement Colors",
    .controls =
        {
            {CtlKind::PushButton, 1041, "Click to modify Reinforcement # 1", 14, 23, 150, 14},
            {CtlKind::PushButton, 1042, "Click to modify Reinforcement # 2", 14, 47, 150, 14},
            {CtlKind::PushButton, 1043, "Click to modify Reinforcement # 3", 14, 71, 150, 14},
            {CtlKind::PushButton, 1044, "Click to modify Reinforcement # 4", 14, 95, 150, 14},
            {CtlKind::PushButton, 1045, "Click to modify Reinforcement # 5", 14, 119, 150, 14},
            {CtlKind::DefPushButton, IDOK, "OK", 60, 174, 54, 16},
            {CtlKind::PushButton, IDCANCEL, "Cancel", 122, 174, 54, 16},
            {CtlKind::PushButton, 1004, "&DEFAULT", 184, 174, 54, 16},
            {CtlKind::Static, 1154, "IDD_MODIFY_REINF_COLORS", 196, 190, 100, 8},
        },
};

// The count 1332 is created disabled, so it shows a number and takes no typing. There is no
// "&DEFAULT" button 1004 here, unlike in the dialogs for types, lengths and colours.
const DialogTemplate kBelowToe{
    .id = 629,
    .name = "IDD_MODIFY_BELOW_TOE",
    .cx = 380,
    .cy = 250,
    .caption = "Input of Layers Below Toe Elevation",
    .controls =
        {
            {CtlKind::Grid, 1027, "", 7, 7, 366, 160},
            {CtlKind::Bitmap, IDC_STATIC, "#372", 12, 170, 9, 11},
            {CtlKind::Static, IDC_STATIC, "Click on numeral to delete reinforcement layer", 24, 172, 180, 8},
            {CtlKind::Static, IDC_STATIC, "Total number of reinf. layers below Toe,  n", 7, 192, 150, 8},
            {CtlKind::Edit, 1332, "", 160, 190, 30, 12, CS_BORDER | CS_DISABLED},
            {CtlKind::Bitmap, IDC_STATIC, "#371", 270, 172, 30, 14},
            {CtlKind::OwnerButton, 1213, "QUESTION", 304, 170, 16, 16},
            {CtlKind::DefPushButton, IDOK, "&OK", 130, 222, 54, 16},
            {CtlKind::PushButton, IDCANCEL, "&Cancel", 196, 222, 54, 16},
            {CtlKind::Static, 1154, "IDD_MODIFY_BELOW_TOE", 280, 238, 96, 8},
        },
};

// Initialization follows the order of definition, so the templates above, including those built by
// functions, are complete when these constructors run.
const DialogTemplateRegistrar kRegisterChoice(kModifyReinforcement);
const DialogTemplateRegistrar kRegisterGeoSingle(kReinfGeoSingle);
// Passes the stored constant and not a call to MetalSingle(), whose temporary result would be gone
// at the end of this declaration.
const DialogTemplateRegistrar kRegisterMetalSingle(kReinfMetalSingle);
const DialogTemplateRegistrar kRegisterGeoMulti(kReinfGeoMulti);
const DialogTemplateRegistrar kRegisterMetalMulti(kReinfMetalMulti);
const DialogTemplateRegistrar kRegisterLengths(kSimpleLengthInput);
const DialogTemplateRegistrar kRegisterQuantities(kQuantitiesChange);
const DialogTemplateRegistrar kRegisterColors(kReinfColors);
// A new dialog needs both a template above and a registrar in this block.
const DialogTemplateRegistrar kRegisterBelowToe(kBelowToe);

}  // namespace
