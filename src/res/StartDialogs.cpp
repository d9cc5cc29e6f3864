// Dialog templates of the Main Menu, the Input Data Menu, the geometry-mismatch box, the
// geometry-input tip and the test dialog. Positions and sizes in dialog units.
#include "DialogTemplate.h"

// The Main Menu: modeless, with a caption but no system menu.
static const DialogTemplate kStart{
    .id = 590,
    .name = "IDD_START",
    .cx = 597,
    .cy = 291,
    .caption = "Main Menu",
    .style = DS_MODALFRAME,
    .x = 50,
    .y = 80,
    .controls =
        {
            {CtlKind::GroupBox, 1122, "Geometry", 6, 4, 206, 62},
            {CtlKind::RadioButton, 1015, "&SIMPLIFIED", 14, 16, 70, 14, CS_GROUP | CS_PUSHLIKE},
            {CtlKind::RadioButton, 1016, "&GENERAL", 134, 46, 70, 14, CS_PUSHLIKE},
            {CtlKind::RadioButton, 1017, "&TIERED", 74, 31, 70, 14, CS_PUSHLIKE},
            {CtlKind::GroupBox, 1123, "Reinforcing Material", 218, 4, 130, 62},
            {CtlKind::RadioButton, 1130, "&GEOSYNTHETIC", 228, 18, 110, 14, CS_GROUP | CS_PUSHLIKE},
            {CtlKind::RadioButton, 1131, "&METALLIC", 228, 40, 110, 14, CS_PUSHLIKE},
            {CtlKind::Static, 1121, "Project Identification", 356, 8, 84, 9},
            {CtlKind::OwnerButton, 1420, "ID", 370, 20, 50, 40},
            {CtlKind::PushButton, 1094, "Working with Omvik+", 448, 20, 140, 18},
            {CtlKind::Static, 1120, "Update #1234", 448, 42, 90, 8, CS_HIDDEN},
            {CtlKind::RadioButton, 1000, "English", 448, 52, 50, 10, CS_GROUP | CS_HIDDEN},
            {CtlKind::RadioButton, 1001, "German", 500, 52, 50, 10, CS_HIDDEN},
            {CtlKind::PushButton, 1003, "&Input Data", 6, 72, 585, 18},
            {CtlKind::GroupBox, IDC_STATIC, "Rotational Failure Mode: Bishop Analysis", 6, 96, 290, 180},
            {CtlKind::RadioButton, 1095, "Global Stability", 16, 108, 100, 10, CS_GROUP},
            {CtlKind::RadioButton, 1096, "Baseline Solution", 154, 108, 100, 10},
            {CtlKind::PushButton, 1282, "Define search domain for\nGlobal Stability", 16, 122, 130, 36, CS_MULTILINE},
            {CtlKind::PushButton, 1283, "R&UN", 16, 162, 130, 18},
            {CtlKind::PushButton, 1284, "&VIEW RESULTS", 16, 184, 130, 18},
            {CtlKind::PushButton, 1288, "Define search domain for\nbaseline solution to determine\nTmax and To", 154, 122, 134, 36, CS_MULTILINE},
            {CtlKind::PushButton, 1289, "R&UN", 154, 162, 134, 18},
            {CtlKind::PushButton, 1290, "&VIEW RESULTS", 154, 184, 134, 18},
            {CtlKind::GroupBox, IDC_STATIC, "Translational Failure Mode: Spencer Analysis", 302, 96, 289, 180},
            // The pending re-run mark moves into either group box: made after both, it stands on
            // top of them (a box made later paints over what lies under it).
            {CtlKind::Bitmap, 1303, "#447", 90, 214, 120, 50, CS_HIDDEN},
            {CtlKind::PushButton, 1285, "Define search domain for\nTRANS&LATIONAL FAILURE MODE\n(Direct Sliding)", 312, 110, 130, 36, CS_MULTILINE},
            {CtlKind::PushButton, 1286, "RU&N", 312, 150, 130, 18},
            {CtlKind::PushButton, 1287, "VIE&W RESULTS", 312, 172, 130, 18},
            {CtlKind::Static, 1338, "Define search domain for \nTHREE-PART WEDGE MODE using:", 450, 108, 134, 18},
            {CtlKind::PushButton, 1255, "Points on\na Mesh", 450, 130, 64, 24, CS_MULTILINE},
            {CtlKind::PushButton, 1098, "Points Along\na line", 520, 130, 64, 24, CS_MULTILINE},
            {CtlKind::Bitmap, 1099, "#423", 472, 156, 20, 10, CS_HIDDEN},
            {CtlKind::Bitmap, 1100, "#423", 542, 156, 20, 10, CS_HIDDEN},
            {CtlKind::PushButton, 1256, "&RUN", 450, 170, 134, 18},
            {CtlKind::PushButton, 1257, "VIEW R&ESULTS", 450, 192, 134, 18},
            {CtlKind::RadioButton, 1101, "FHWA", 312, 230, 50, 10, CS_GROUP | CS_HIDDEN},
            {CtlKind::RadioButton, 1102, "NCMA", 364, 230, 50, 10, CS_HIDDEN},
            {CtlKind::PushButton, 1119, "Show Test", 450, 230, 60, 14, CS_HIDDEN},
            {CtlKind::Static, 1154, "IDD_START", 6, 280, 80, 8},
        },
};

// The Input Data Menu; its caption is replaced by the geometry mode when it opens.
static const DialogTemplate kModifyInputAnalysis{
    .id = 599,
    .name = "IDD_MODIFY_INPUT_ANALYSIS",
    .cx = 299,
    .cy = 285,
    .caption = "Input Data Menu -- Analysis -- Simple/Complex",
    .style = DS_MODALFRAME | DS_SYSMENU | DS_CENTER,
    .controls =
        {
            {CtlKind::DefPushButton, IDOK, "&RETURN", 110, 252, 80, 18},
            {CtlKind::PushButton, 1017, "Select &Units:   Metric (SI)  or  English", 20, 10, 259, 18},
            {CtlKind::PushButton, 1020, "General &Information", 20, 34, 259, 18},
            {CtlKind::PushButton, 1041, "Slope &Geometry and Surcharge", 20, 58, 259, 18},
            {CtlKind::PushButton, 1099, "&Surcharge", 20, 82, 259, 18},
            {CtlKind::PushButton, 1085, "&Water Pressure", 20, 106, 259, 18},
            {CtlKind::PushButton, 1086, "Tension &Crack", 20, 130, 259, 18},
            {CtlKind::PushButton, 1087, "Soil &Data", 20, 154, 259, 18},
            {CtlKind::PushButton, 1124, "Seismic &Parameters", 20, 178, 259, 18},
            {CtlKind::PushButton, 1125, "Rein&forcement", 20, 202, 259, 18},
            {CtlKind::CheckBox, 1022, "Facing Elements", 20, 229, 80, 12},
            {CtlKind::PushButton, 1094, "Facing Elements", 110, 227, 169, 16},
            {CtlKind::Static, 1154, "IDD_MODIFY_INPUT_ANALYSIS", 4, 276, 150, 8},
        },
};

// The geometry-mismatch box: the upper 70 % of the client area is the drawing.
static const DialogTemplate kPoliceGeometry{
    .id = 619,
    .name = "IDD_POLICE_GEOMETRY",
    .cx = 470,
    .cy = 280,
    .caption = "Geometry Mismatch",
    .style = DS_MODALFRAME | DS_SYSMENU | DS_CENTER,
    .controls =
        {
            {CtlKind::DefPushButton, IDOK, "&RETURN", 200, 244, 70, 16},
            {CtlKind::Static, 1039, "Error #123456", 7, 248, 90, 10},
            {CtlKind::Static, 1040, "What is wrong", 90, 202, 289, 32, CS_CENTER},
            {CtlKind::Static, 1178, "12345678", 7, 204, 76, 8},
            {CtlKind::Static, 1177, "12345678", 7, 214, 76, 8},
            {CtlKind::OwnerButton, 1180, "ZOOM_IN", 300, 242, 20, 18},
            {CtlKind::OwnerButton, 1181, "ZOOM_OUT", 322, 242, 20, 18},
            {CtlKind::OwnerButton, 1017, "FIT_SCREEN", 344, 242, 20, 18},
            {CtlKind::OwnerButton, 1013, "MOVE_L", 366, 242, 20, 18},
            {CtlKind::OwnerButton, 1014, "MOVE_R", 388, 242, 20, 18},
            {CtlKind::OwnerButton, 1016, "MOVE_U", 410, 242, 20, 18},
            {CtlKind::OwnerButton, 1015, "MOVE_D", 432, 242, 20, 18},
            {CtlKind::Static, 1154, "IDD_POLICE_GEOMETRY", 7, 270, 150, 8},
        },
};

// How to enter a general geometry layer by layer.
static const DialogTemplate kTipGeometry{
    .id = 646,
    .name = "IDD_TIP_GEOMETRY",
    .cx = 380,
    .cy = 270,
    .caption = "How to facilitate input of geometry",
    .style = DS_MODALFRAME | DS_SYSMENU | DS_CENTER,
    .controls =
        {
            {CtlKind::DefPushButton, IDOK, "&RETURN", 155, 244, 70, 16},
            {CtlKind::Static, IDC_STATIC, "1.", 10, 10, 10, 9},
            {CtlKind::Static, IDC_STATIC, "Start with selecting \"Number of soil layers\" as ONE.", 24, 10, 346, 9},
            {CtlKind::Static, IDC_STATIC, "2.", 10, 26, 10, 9},
            {CtlKind::Static, IDC_STATIC, "Click on \"Define Geometry of Layers\" and input the geometry of the upper boundary of layer number 1 (this is also the soil surface).", 24, 26, 346, 18},
            {CtlKind::Static, IDC_STATIC, "3.", 10, 50, 10, 9},
            {CtlKind::Static, IDC_STATIC, "Exit and change the \"Number of soil layers\" as TWO.", 24, 50, 346, 9},
            {CtlKind::Static, IDC_STATIC, "4.", 10, 66, 10, 9},
            {CtlKind::Static, IDC_STATIC, "Click on \"Define Geometry of Layers\" and input the upper boundary of the second soil layer.  Note that if this boundary coincides with the boundary of layer ONE, the thickness of Layer ONE then is zero meaning it plays no role in stability analysis \n(e.g., it can be used to define a layer of finite length).", 24, 66, 346, 36},
            {CtlKind::Static, IDC_STATIC, "5.", 10, 108, 10, 9},
            {CtlKind::Static, IDC_STATIC, "Exit and change the \"Number of soil layers\" as THREE.  Repeat the process until all layers are properly specified.", 24, 108, 346, 18},
            {CtlKind::Static, IDC_STATIC, "6.", 10, 132, 10, 9},
            {CtlKind::Static, IDC_STATIC, "The Quick mode describing the strata is fastest way of inputting data.  The process in 1-5 is quite intuitive especially when the \"Quick mode\" is selected.", 24, 132, 346, 18},
            {CtlKind::Static, IDC_STATIC, "7.", 10, 156, 10, 9},
            {CtlKind::Static, IDC_STATIC, "The option \"Add Layers\" is useful for adding a layer between two existing layers when modifying existing data.", 24, 156, 346, 18},
            {CtlKind::Static, 1154, "IDD_TIP_GEOMETRY", 7, 258, 150, 8},
        },
};

// The empty test dialog behind the hidden "Show Test" button.
static const DialogTemplate kTest{
    .id = 791,
    .name = "IDD_TEST",
    .cx = 134,
    .cy = 183,
    .caption = "Dialog",
    .style = DS_MODALFRAME | DS_SYSMENU | DS_CENTER,
    .controls =
        {
            {CtlKind::DefPushButton, IDOK, "OK", 77, 162, 50, 14},
            {CtlKind::PushButton, IDCANCEL, "Cancel", 7, 162, 50, 14},
            {CtlKind::Bitmap, IDC_STATIC, "#357", 7, 7, 120, 96},
            {CtlKind::PushButton, 1094, "Button1", 7, 112, 50, 14},
            {CtlKind::Static, IDC_STATIC, "using: MS Shell Dlg(8)", 7, 134, 120, 8},
        },
};

// The Main Menu is the only template here with a fixed position (50, 80) instead of DS_CENTER.
// CS_GROUP stands on the first radio button of each set, so 1015, 1016 and 1017 exclude one
// another without touching 1130 and 1131; a button added to a set must stay before the next
// CS_GROUP. The two "#423" marks are centred below their buttons: 450 + (64 - 20) / 2 = 472 and
// 520 + 22 = 542. The texts "#423", "#447" and "ID" are also the names under which
// StartPictures.cpp registers its drawings, so both places must change together.
static DialogTemplateRegistrar kRegisterStart(kStart);
// The nine full-width buttons start every 24 units, from y 10 to 10 + 8 * 24 = 202. A tenth would
// start at 226 and run into the facing row at 227, so that row, the RETURN button and the height
// of 285 would have to move with it. In the facing row the check box 1022 and the push button 1094
// have the same text, so only the id tells them apart; both are centred on y 235. Ids hold only
// within one dialog: 1017 is the units button here, a geometry choice in the Main Menu and
// FIT_SCREEN in the mismatch box.
static DialogTemplateRegistrar kRegisterModifyInputAnalysis(kModifyInputAnalysis);
// The drawing takes 70 % of the height, 0.7 * 280 = 196 units, and the topmost control starts at
// 202; moving a control higher, or making the box lower without moving the controls, would put
// them into the picture. The message 1040 is 32 units high, which is four lines, since a dialog
// unit is an eighth of the character height. The message and RETURN are both centred on about x
// 235, half the width. The seven view buttons start every 22 units from x 300, and the last ends
// at 452, so there is no room for another of that size at the right.
static DialogTemplateRegistrar kRegisterPoliceGeometry(kPoliceGeometry);
// Each step is a pair of statics, the number at x 10 and the text at x 24, placed by hand. The
// height of a text decides how many lines can show: 9 units for one line, 18 for two and 36 for
// the four of step 4. A longer text therefore needs a greater height, and the pairs after it must
// move down by the same amount, with 6 or 7 units left between steps. The last step ends at 156 +
// 18 = 174 and RETURN starts at 244, so about 70 units are free for that.
static DialogTemplateRegistrar kRegisterTipGeometry(kTipGeometry);
// The test dialog is the only one of the five with an IDCANCEL button and the only one without the
// static 1154 that holds the resource name, so code that expects that control in each dialog does
// not find it here. Its picture "#357" is drawn by DrawTestPicture, which fills the whole 120 by
// 96 rectangle and scales its text to a fifth of the height, with a lower limit of 10. Button 1094
// shares its id with buttons of the Main Menu and the Input Data Menu, so a handler for that id
// has to belong to one dialog.
static DialogTemplateRegistrar kRegisterTest(kTest);
