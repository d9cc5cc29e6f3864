// Dialog templates of the numbered message box, its three-field variant and the two
// two-choice warning boxes. Positions and sizes in dialog units.
#include "DialogTemplate.h"

// Lays out four boxes that report a conflict in the user's data, two with only a way back and two
// that also let the user continue. The number field is 1039 in each, while the message fields
// differ: 1040 in two boxes, several ids in the others. Code that fills a box must therefore know
// which template it opened. The registrars at the end of the file make the templates known at
// start-up.
static const DialogTemplate kPolicing{
    .id = 598,
    .name = "IDD_POLICING",
    .cx = 300,
    .cy = 125,
    .caption = "Conflict . . . . . . . . ",
    .controls =
        {
            {CtlKind::DefPushButton, IDOK, "&RETURN", 120, 101, 59, 17},
            {CtlKind::Static, 1039, "Error #123456", 7, 108, 89, 10},
            {CtlKind::Static, 1040, "What is wrong", 11, 9, 278, 85, CS_CENTER},
            {CtlKind::Static, 1154, "IDD_POLICING", 233, 108, 60, 10},
        },
};

// IDOK belongs to "Continue" here, whereas in the one-button boxes it means return. "Return to
// Correct" is the default button, so Enter goes back to the data; its id 1059 is not a standard
// one and needs handling of its own.
static const DialogTemplate kPoliceWarning1{
    .id = 606,
    .name = "IDD_POLICE_WARNING1",
    .cx = 375,
    .cy = 127,
    .caption = "Conflict . . . .",
    .controls =
        {
            {CtlKind::DefPushButton, 1059, "Return to Correct", 190, 104, 88, 17},
            {CtlKind::PushButton, IDOK, "Continue", 98, 104, 88, 17},
            {CtlKind::Static, 1039, "Error #123456", 0, 110, 89, 8, CS_CENTER},
            {CtlKind::Static, 1040, "What is wrong", 9, 23, 359, 56, CS_CENTER},
            {CtlKind::Static, 1154, "IDD_POLICE_WARNING1", 142, 91, 113, 8},
        },
};

// The ten lines start with the texts of the only message this box carries.
static const DialogTemplate kPoliceWarning2{
    .id = 790,
    .name = "IDD_POLICE_WARNING2",
    .cx = 375,
    .cy = 195,
    .caption = "Conflict . . . .",
    .controls =
        {
            {CtlKind::DefPushButton, 1059, "Return to Modify", 189, 171, 88, 17},
            {CtlKind::PushButton, IDOK, "Continue", 97, 171, 88, 17},
            {CtlKind::Static, 1039, "Error #123456", 0, 180, 89, 8, CS_CENTER},
            {CtlKind::Static, 1117, "Your data invokes interblocks strength and connection strength values that are greater than zero.  ", 7, 7, 365, 8},
            {CtlKind::Static, 1118, "Consideration of interblocks strength simultaneously with frictionally-derived connection strength might not ", 7, 17, 365, 8},
            {CtlKind::Static, 1002, "be physically feasible as both are associated with resistance developing along similar interfaces.  ", 7, 27, 365, 8},
            {CtlKind::Static, 1003, "That is, strength between two stacked blocks or block-geosynthetic, Rh, occurs along one common interface.  ", 7, 37, 365, 8},
            {CtlKind::Static, 1009, "However, strength of frictional connection is associated with pullout of geosyntheic layer that is ", 7, 47, 365, 8},
            {CtlKind::Static, 1004, "‘sandwiched’ between two stacked facing units and therefore, its strength is derived by overcoming ", 7, 57, 365, 8},
            {CtlKind::Static, 1005, "resistance along two interfaces.  Roughly, this value can be as much as twice Rh.  Specifying combined ", 7, 67, 365, 8},
            {CtlKind::Static, 1006, "strengths should be carefully considered as it depends on the connection system used.", 7, 77, 365, 8},
            {CtlKind::Static, 1007, "Note that Omvik+ is not using hinge height method in calculating frictional connection strength but ", 7, 87, 365, 8},
            {CtlKind::Static, 1010, "rather considers the weight fo stacked facing units above a given elevation – see Help in Facing.", 7, 97, 365, 8},
            {CtlKind::Static, 1154, "IDD_POLICE_WARNING2", 131, 157, 113, 8},
        },
};

// The message is split over fields 1000, 1001 and 1002, each 24 high and stacked without gaps at
// 10, 34 and 58. There is no 1040, so code written for kPolicing's single message field does not
// fit this box.
static const DialogTemplate kPolicing2Lines{
    .id = 749,
    .name = "IDD_POLICING_2LINES",
    .cx = 300,
    .cy = 150,
    .caption = "Conflict . . . . . . . . ",
    .controls =
        {
            {CtlKind::DefPushButton, IDOK, "&RETURN", 120, 126, 59, 17},
            {CtlKind::Static, 1039, "Error #123456", 7, 134, 89, 10},
            {CtlKind::Static, 1000, "First text field", 11, 10, 278, 24},
            {CtlKind::Static, 1001, "Second text field", 11, 34, 278, 24},
            {CtlKind::Static, 1002, "Third text field", 11, 58, 278, 24},
            {CtlKind::Static, 1154, "IDD_POLICING_2LINES", 107, 108, 85, 10},
        },
};

// Each registrar must stay below its table, since objects in one source file are constructed in
// the order they are written.
static DialogTemplateRegistrar kRegisterPolicing(kPolicing);
static DialogTemplateRegistrar kRegisterPoliceWarning1(kPoliceWarning1);
// The ten text lines of this box lie 10 units apart, from 7 to 97, but their ids do not run in
// order: the fifth, at 47, is 1009 and the sixth is 1004. Address a line by its listed id, never
// by counting up.
static DialogTemplateRegistrar kRegisterPoliceWarning2(kPoliceWarning2);
// Id 1002 is the third field here and also the third line of kPoliceWarning2, so it identifies a
// control only together with its template.
static DialogTemplateRegistrar kRegisterPolicing2Lines(kPolicing2Lines);
