// Dialog templates of the DXF export and of the import of the sibling programs' data files.
// Positions and sizes in dialog units.
#include "DialogTemplate.h"

namespace {

// Describes two dialogs as plain data, the choice of elements for a .DXF file and the import of a
// data file, and hands them to registrars at start-up. Nothing is computed here: dialog code can
// reach the fields by their control ids, so an id must not change alone, while a position may. The
// ids do not follow the screen order: the check boxes run 1283, 1284, 1288, 1287, 1286, 1289, 1290
// from top to bottom. The two boxes 17 units high need CS_MULTILINE for their long captions.
const DialogTemplate kCreateDxfFile{
    .id = 684,
    .name = "IDD_CREATE_DXF_FILE",
    .cx = 465,
    .cy = 198,
    .caption = "Create .DXF File",
    .controls =
        {
            {CtlKind::DefPushButton, IDOK, "&OK", 348, 176, 50, 16},
            {CtlKind::PushButton, IDCANCEL, "&Cancel", 408, 176, 50, 16},
            {CtlKind::Static, IDC_STATIC,
             "Choose the elements to be saved in the\nDrawing Exchange Format (.DXF) file:", 9, 16, 164, 20,
             CS_CENTER | CS_SUNKEN},
            // The check boxes want their text on the left, with the box at the right edge.
            {CtlKind::CheckBox, 1283, "Soil Layers", 20, 47, 149, 11, CS_RIGHT},
            {CtlKind::CheckBox, 1284, "Reinforcement", 20, 62, 149, 11, CS_RIGHT},
            {CtlKind::CheckBox, 1288, "Critical Slip Surface Identified in\nRotational Stability Analysis", 20, 76, 149,
             17, CS_RIGHT | CS_MULTILINE},
            {CtlKind::CheckBox, 1287, "Critical 2-Part Wedge Identified in Translational Analysis", 20, 96, 149, 17,
             CS_RIGHT | CS_MULTILINE},
            {CtlKind::CheckBox, 1286, "Critical 3-Part Wedge Surface", 20, 116, 149, 11, CS_RIGHT | CS_MULTILINE},
            {CtlKind::CheckBox, 1289, "Tension Crack", 20, 130, 149, 11, CS_RIGHT},
            {CtlKind::CheckBox, 1290, "Water Surface(s)", 20, 145, 149, 11, CS_RIGHT},
            {CtlKind::PushButton, 1004, "&DEFAULT", 7, 176, 50, 15, CS_HIDDEN},
            {CtlKind::Static, 1154, "IDD_CREATE_DXF_FILE", 190, 183, 82, 8},
            {CtlKind::Frame, IDC_STATIC, "", 193, 16, 265, 155, CS_HIDDEN},
        },
};
// Must stay below the template: objects at namespace scope in one source file are initialized in
// the order of their definitions, so the template is complete when the registrar receives it.
const DialogTemplateRegistrar kRegisterCreateDxfFile(kCreateDxfFile);

// The toe fields, 1274 for X and 1275 for Y, stand in rows 18 units apart, and the labels beside
// them start two units lower so that the text lines up. The unit labels have ids of their own,
// 1042 and 1045, because IDC_STATIC is shared by the captions and cannot single one out.
const DialogTemplate kImportFromTesk{
    .id = 685,
    .name = "IDD_IMPORT_FROM_TESK",
    .cx = 284,
    .cy = 200,
    .caption = "Import data file created by Tesk / Varnoke",
    .controls =
        {
            {CtlKind::DefPushButton, IDOK, "&OK", 164, 176, 50, 16},
            {CtlKind::PushButton, IDCANCEL, "&Cancel", 224, 176, 50, 16},
            {CtlKind::Static, IDC_STATIC,
             "Import input data file created by Tesk/Varnoke. \n\nNote that only the information within the Input Data "
             "menu is replaced with this import; the search domains need to be specified.  ",
             12, 10, 260, 42},
            {CtlKind::Static, IDC_STATIC, "Enter the  Input  Data Menu to confirm or refine the transferred data.", 12,
             56, 260, 10},
            {CtlKind::GroupBox, IDC_STATIC, "", 12, 72, 260, 90},
            {CtlKind::Static, IDC_STATIC, "The following coordinates of the toe :", 22, 82, 200, 9},
            {CtlKind::Static, IDC_STATIC, "X value of TOE :", 22, 100, 90, 9, CS_RIGHT},
            {CtlKind::Edit, 1274, "", 118, 98, 60, 13, CS_BORDER},
            {CtlKind::Static, 1042, "[ m ]", 184, 100, 40, 9},
            {CtlKind::Static, IDC_STATIC, "Y value of TOE :", 22, 118, 90, 9, CS_RIGHT},
            {CtlKind::Edit, 1275, "", 118, 116, 60, 13, CS_BORDER},
            {CtlKind::Static, 1045, "[ m ]", 184, 118, 40, 9},
            {CtlKind::Static, IDC_STATIC,
             " Will translate the imported geometry to the desired coordinates in Omvik [ Tesk/Varnoke takes the toe "
             "at (0,0) ]",
             22, 136, 240, 20, CS_CENTER},
            {CtlKind::Static, 1154, "IDD_IMPORT_FROM_TESK", 12, 184, 100, 8},
        },
};
const DialogTemplateRegistrar kRegisterImportFromTesk(kImportFromTesk);

}  // namespace
