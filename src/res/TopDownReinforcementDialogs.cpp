// Dialog templates of the reinforcement input of the Top-Down method: the layout of several types
// (its figure from 0.44 of the client width, down to 0.74 of its height), the single type (its
// figure from 0.3 of the width, down to 0.83 of the height) and the table of the types. Positions
// and sizes in dialog units.
#include "DialogTemplate.h"

namespace {

// Lays out three input dialogs and registers each one as the program starts. Every template is a
// constant whose control list gives kind, number, text, position and size. It then goes to a
// registrar object defined after all three, so the templates are complete when the registrars read
// them. Code can address a control only by its own number, and numbers are unique only within one
// dialog: 1111 is a unit label in both input layouts. In the first layout the controls end at x =
// 242, left of the figure at 0.44 x 575 = 253, and the zoom row at y = 258 lies below 0.74 x 308 =
// 228.
const DialogTemplate kReinfComplexUpDown{
    .id = 772,
    .name = "IDD_REINF_COMPLEX_UP_DOWN",
    .cx = 575,
    .cy = 308,
    .caption = "Reinforcement Input of Top Down Method",
    .controls =
        {
            {CtlKind::Grid, 1027, "", 7, 6, 232, 146},
            {CtlKind::Bitmap, IDC_STATIC, "#372", 12, 155, 9, 11},
            {CtlKind::Static, IDC_STATIC, "Click on numeral to delete a reinforcement layer", 24, 157, 200, 8},
            {CtlKind::Frame, IDC_STATIC, "", 7, 174, 235, 66},
            {CtlKind::PushButton, 2330, "Click to add top layer", 12, 179, 100, 14},
            {CtlKind::Static, IDC_STATIC, "Spacing =", 12, 200, 38, 8},
            {CtlKind::Edit, 1294, "", 52, 198, 36, 12, CS_BORDER},
            {CtlKind::Static, 2328, "[cm.]", 92, 200, 26, 8},
            {CtlKind::Static, IDC_STATIC, "Length =", 124, 200, 34, 8},
            {CtlKind::Edit, 2329, "", 160, 198, 36, 12, CS_BORDER},
            {CtlKind::Static, 2331, "[m.]", 200, 200, 26, 8},
            {CtlKind::Static, IDC_STATIC, "Type # =", 12, 220, 38, 8},
            {CtlKind::Edit, 2327, "", 52, 218, 36, 12, CS_BORDER},
            {CtlKind::Static, IDC_STATIC, "Tr-o at rear-end =", 94, 220, 64, 8},
            {CtlKind::Edit, 1110, "", 160, 218, 36, 12, CS_BORDER},
            {CtlKind::Static, 1111, "[kN/m.]", 200, 220, 40, 8},
            {CtlKind::PushButton, 1094, "Reinforcement Types and Coverage Ratio, Rc", 7, 246, 235, 15},
            {CtlKind::PushButton, 1096, "Interaction Parameters", 7, 265, 115, 15},
            {CtlKind::PushButton, 1026, "Change Reinforcement Color", 127, 265, 115, 15},
            {CtlKind::PushButton, 1231, "Click to view Soil data", 7, 284, 115, 15},
            {CtlKind::OwnerButton, 1180, "ZOOM_IN", 256, 258, 17, 17},
            {CtlKind::OwnerButton, 1181, "ZOOM_OUT", 276, 258, 17, 17},
            {CtlKind::OwnerButton, 1017, "FIT_SCREEN", 298, 260, 13, 13},
            {CtlKind::OwnerButton, 1013, "MOVE_L", 316, 260, 13, 13},
            {CtlKind::OwnerButton, 1014, "MOVE_R", 332, 260, 13, 13},
            {CtlKind::OwnerButton, 1016, "MOVE_U", 348, 260, 13, 13},
            {CtlKind::OwnerButton, 1015, "MOVE_D", 364, 260, 13, 13},
            {CtlKind::Static, 1178, "", 256, 282, 70, 8},
            {CtlKind::Static, 1177, "", 330, 282, 70, 8},
            {CtlKind::DefPushButton, IDOK, "&OK", 518, 258, 50, 15},
            {CtlKind::PushButton, IDCANCEL, "&Cancel", 518, 280, 50, 15},
            {CtlKind::Static, 1154, "IDD_REINF_COMPLEX_UP_DOWN", 256, 296, 130, 8},
        },
};

// The order of the controls matters here, not just their positions. CS_GROUP opens a radio group
// that runs until the next control carrying it, so the two radio buttons of a pair must stand next
// to each other in the list. That is why edit 1165, placed at y = 26 between the buttons at 14 and
// 42, is listed after both and opens the next group itself; edit 1158 does the same for the length
// choice. Button 1326 starts hidden and has to be shown at run time. The group boxes end at x =
// 195, just short of the figure at 0.3 x 660 = 198.
const DialogTemplate kReinfGeoSingleUpDown{
    .id = 773,
    .name = "IDD_REINF_GEO_SINGLE_UP_DOWN",
    .cx = 660,
    .cy = 330,
    .caption = "Reinforcement Input of Top Down Method",
    .controls =
        {
            {CtlKind::GroupBox, IDC_STATIC, "How many:", 7, 4, 188, 72},
            {CtlKind::RadioButton, 1135, "Number of equally spaced reinforcement layers,  n", 12, 14, 180, 10, CS_GROUP},
            {CtlKind::RadioButton, 1136, "Fixed spacing between layers,  Sv", 12, 42, 180, 10},
            {CtlKind::Edit, 1165, "", 140, 26, 36, 12, CS_BORDER | CS_GROUP},
            {CtlKind::Edit, 1138, "", 140, 56, 36, 12, CS_BORDER},
            {CtlKind::Static, 1042, "[m]", 178, 58, 12, 8},
            {CtlKind::Static, IDC_STATIC, "Elevation of the first layer above the toe,  D", 7, 82, 128, 16, CS_MULTILINE},
            {CtlKind::Edit, 1139, "", 140, 84, 36, 12, CS_BORDER},
            {CtlKind::Static, 1045, "[m]", 178, 86, 12, 8},
            {CtlKind::Static, 1121, "Total number of reinforcement layers at or above Toe, n", 7, 102, 128, 16,
             CS_MULTILINE},
            {CtlKind::Edit, 1066, "", 140, 104, 36, 12, CS_BORDER},
            {CtlKind::GroupBox, IDC_STATIC, "How long:", 7, 122, 188, 70},
            {CtlKind::RadioButton, 1159, "Uniform length of reinforcement", 12, 132, 180, 10, CS_GROUP},
            {CtlKind::RadioButton, 1160, "User specified length of each layer", 12, 160, 180, 10},
            {CtlKind::Edit, 1158, "", 140, 144, 36, 12, CS_BORDER | CS_GROUP},
            {CtlKind::Static, 1047, "[m]", 178, 146, 12, 8},
            {CtlKind::PushButton, 1029, "Modify", 140, 173, 36, 14},
            {CtlKind::Static, IDC_STATIC, "Pullout resistance at rear-end,  Tr-o", 7, 198, 128, 16, CS_MULTILINE},
            {CtlKind::Edit, 1112, "", 140, 200, 36, 12, CS_BORDER},
            {CtlKind::Static, 1111, "[kN/m.]", 140, 214, 40, 8},
            {CtlKind::Static, IDC_STATIC, "Layers below the toe:", 7, 228, 80, 8},
            {CtlKind::RadioButton, 1329, "No", 90, 227, 30, 10, CS_GROUP},
            {CtlKind::RadioButton, 1330, "Yes", 124, 227, 30, 10},
            {CtlKind::PushButton, 1326, "Data for Layers Below Toe Elevation\n(max. 10)", 60, 296, 110, 22,
             CS_MULTILINE | CS_HIDDEN},
            {CtlKind::Static, IDC_STATIC, "Designated name:", 7, 244, 64, 8},
            {CtlKind::Edit, 1281, "", 72, 242, 120, 12, CS_BORDER},
            {CtlKind::Static, IDC_STATIC, "Coverage ratio,  Rc =", 7, 262, 128, 8},
            {CtlKind::Edit, 1161, "", 140, 260, 36, 12, CS_BORDER},
            {CtlKind::PushButton, 1096, "Interaction Parameters", 7, 280, 104, 15},
            {CtlKind::OwnerButton, 1058, "TRUNCATE", 145, 278, 47, 26},
            {CtlKind::PushButton, 1004, "&DEFAULT", 7, 302, 50, 15},
            {CtlKind::DefPushButton, IDOK, "&OK", 540, 306, 50, 15},
            {CtlKind::PushButton, IDCANCEL, "&Cancel", 603, 306, 50, 15},
            {CtlKind::Static, 1154, "IDD_REINF_GEO_SINGLE_UP_DOWN", 64, 312, 130, 8},
        },
};

// This dialog has no figure, so the grid takes the full width: 7 + 216 = 223 leaves the same
// margin of 7 on the right as on the left, and Cancel ends at 173 + 50 = 223 too. A change of cx
// therefore means moving both. The picture #372 and the sentence about deleting a layer repeat
// those of the layout for several types, so a new wording has to be made in both places.
const DialogTemplate kReinfTypesUpDown{
    .id = 781,
    .name = "IDD_REINF_TYPES_UP_DOWN",
    .cx = 230,
    .cy = 150,
    .caption = "Reinforcement types Top Down Method",
    .controls =
        {
            {CtlKind::Grid, 1028, "", 7, 7, 216, 96},
            {CtlKind::Bitmap, IDC_STATIC, "#372", 12, 106, 9, 11},
            {CtlKind::Static, IDC_STATIC, "Click on numeral to delete a reinforcement layer", 24, 108, 196, 8},
            {CtlKind::DefPushButton, IDOK, "OK", 112, 126, 50, 15},
            {CtlKind::PushButton, IDCANCEL, "Cancel", 173, 126, 50, 15},
            {CtlKind::Static, 1154, "IDD_REINF_TYPES_UP_DOWN", 7, 134, 100, 8},
        },
};

// Objects at namespace scope in one source file are initialised from top to bottom, so the
// registrars must stay below the templates they take. The templates are constants that live until
// the program ends, so a reference to one stays valid. A template without its registrar would
// still compile but would not be registered from here.
const DialogTemplateRegistrar kRegisterReinfComplexUpDown(kReinfComplexUpDown);
const DialogTemplateRegistrar kRegisterReinfGeoSingleUpDown(kReinfGeoSingleUpDown);
const DialogTemplateRegistrar kRegisterReinfTypesUpDown(kReinfTypesUpDown);

}  // namespace
