// Dialog templates of the show-again notices. Positions and sizes in dialog units.
#include "DialogTemplate.h"

// Before the logo bitmap is asked for.
static const DialogTemplate kShowNoshowLogo{
    .id = 601,
    .name = "IDD_SHOW_NOSHOW_LOGO",
    .cx = 330,
    .cy = 141,
    .caption = "IMPORTANT",
    .style = DS_MODALFRAME | DS_SYSMENU | DS_CENTER,
    .controls =
        {
            {CtlKind::DefPushButton, IDOK, "&OK", 130, 109, 70, 16},
            {CtlKind::Static, IDC_STATIC, "Bitmap file name input", 10, 7, 310, 9, CS_CENTER},
            {CtlKind::Static, IDC_STATIC, "The next dialog asks for a bitmap (.bmp) file, which is printed as a logo on the first page of the printout.", 10, 22, 310, 18},
            {CtlKind::Static, IDC_STATIC, "\"Save Logo for Future  Runs\" keeps it for later runs, as long as the file stays where it was.", 10, 45, 310, 18},
            {CtlKind::Static, IDC_STATIC, "Best size: 500 pixels wide and 100 pixels tall (7.5 inch x 1.5 inch or 19 cm x 3.8 cm). Bitmaps of other sizes are stretched to the space allotted.", 10, 68, 310, 18},
            {CtlKind::CheckBox, 1318, "Do NOT show this window in subsequent runs", 10, 93, 250, 10},
            {CtlKind::Static, 1154, "IDD_SHOW_NOSHOW_LOGO", 7, 129, 150, 8},
        },
};

// The interaction parameters were not looked at.
static const DialogTemplate kShowNoshowParam{
    .id = 623,
    .name = "IDD_SHOW_NOSHOW_PARAM",
    .cx = 300,
    .cy = 86,
    .caption = "IMPORTANT",
    .style = DS_MODALFRAME | DS_SYSMENU | DS_CENTER,
    .controls =
        {
            {CtlKind::DefPushButton, IDOK, "&OK", 115, 54, 70, 16},
            {CtlKind::Static, IDC_STATIC, "You did not check the Interaction Parameters Properties . . . . . . . . . . . . . ", 10, 13, 280, 18},
            {CtlKind::CheckBox, 1318, "Do NOT show this window in subsequent runs", 10, 38, 250, 10},
            {CtlKind::Static, 1154, "IDD_SHOW_NOSHOW_PARAM", 7, 74, 150, 8},
        },
};

// The DEFAULT search domain after a geometry change.
static const DialogTemplate kShowNoShowDsDefault{
    .id = 798,
    .name = "IDD_SHOW_NOSHOW_DS_DEFAULT",
    .cx = 300,
    .cy = 95,
    .caption = "IMPORTANT",
    .style = DS_MODALFRAME | DS_SYSMENU | DS_CENTER,
    .controls =
        {
            {CtlKind::DefPushButton, IDOK, "&OK", 115, 63, 70, 16},
            {CtlKind::Static, IDC_STATIC, "The geometry is new or has changed: press the DEFAULT button to get an initial search domain for the direct-sliding analysis, then adjust it as needed.", 10, 13, 280, 27},
            {CtlKind::CheckBox, 1318, "Do NOT show this window in subsequent runs", 10, 47, 250, 10},
            {CtlKind::Static, 1154, "IDD_SHOW_NOSHOW_DS_DEFAULT", 7, 83, 150, 8},
        },
};

// Top-Down results need a global stability check.
static const DialogTemplate kHelpEssentials{
    .id = 796,
    .name = "IDD_HELP_ESSENTIALS",
    .cx = 330,
    .cy = 98,
    .caption = "Essential",
    .style = DS_MODALFRAME | DS_SYSMENU | DS_CENTER,
    .controls =
        {
            {CtlKind::DefPushButton, IDOK, "&OK", 130, 66, 70, 16},
            {CtlKind::Static, IDC_STATIC, "Baseline (Top-Down) results used to select the strength of the reinforcement must be verified by a global stability analysis (Bishop and Spencer).", 10, 11, 310, 18},
            {CtlKind::Static, IDC_STATIC, "This is Stage II of the design procedure of the manual FHWA-HIF-17-004.", 10, 34, 310, 9},
            {CtlKind::CheckBox, 1318, "Do NOT show this window in subsequent runs", 10, 50, 250, 10},
            {CtlKind::Static, 1154, "IDD_HELP_ESSENTIALS", 7, 86, 150, 8},
        },
};
// Constructing the registrar is what makes the template known, so a new notice needs both a table
// and a line here. Everything in this file is private to it. If it were put in a static library,
// the linker would have no symbol to fetch it for and could leave the notices out.
static DialogTemplateRegistrar kRegisterShowNoshowLogo(kShowNoshowLogo);
// All four notices use id 1318 for the check box and 1154 for the name label. Code that remembers
// the user's choice therefore has to tell them apart by template, such as 601 or 623, and not by
// control id.
static DialogTemplateRegistrar kRegisterShowNoshowParam(kShowNoshowParam);
// The four layouts follow one pattern, counted from the height cy: the button starts at cy - 32,
// the check box 16 above it and the label at cy - 12. Here cy = 95 gives 63, 47 and 83. A longer
// text needs a larger cy, and these three controls move down with it.
static DialogTemplateRegistrar kRegisterShowNoShowDsDefault(kShowNoShowDsDefault);
// The message texts share IDC_STATIC, so they cannot be addressed one by one and stay as written
// in the tables. The button is centred by (cx - 70) / 2: 130 for the 330-wide boxes, 115 for the
// 300-wide ones.
static DialogTemplateRegistrar kRegisterHelpEssentials(kHelpEssentials);
