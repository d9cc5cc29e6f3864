// Dialog templates of the print selection: simplified geometry, general geometry and Top-Down.
// Positions and sizes in dialog units.
#include "DialogTemplate.h"

namespace {

// Builds three variants of one print dialog as constant data during static initialization and
// hands each to a registrar object at the end. A template is a header plus an ordered control
// list, where each entry gives kind, id, text, x, y, width, height and optional flags. A choice
// that occurs in several variants keeps the same control id, so answers can be read by id
// whichever variant is open. A choice that a variant does not offer is either left out of the list
// or kept with CS_HIDDEN. This style value goes into all three headers, so a change here reaches
// each of them.
constexpr UINT kStyle = DS_MODALFRAME | DS_SYSMENU | DS_CENTER;

// The ids do not follow the order on screen: the ten check boxes run 1225 to 1228, then 1231,
// 1232, 1281, 1233, 1230, 1229. Code must therefore map a choice by id and not by its row. Rows
// are 11 units apart, from 60 to 60 + 9 * 11 = 159, so an inserted row means moving everything
// below it. CS_GROUP on 1225 closes the logo pair 1333/1334, and the one on 1004 closes the colour
// pair 1235/1236. Losing either flag would let a radio group run on into the controls that follow.
const DialogTemplate kPrintSelectSimple{
    .id = 680,
    .name = "IDD_PRINT_SELECT_SIMPLE",
    .cx = 300,
    .cy = 300,
    .caption = "Print Selection",
    .style = kStyle,
    .controls =
        {
            {CtlKind::Static, IDC_STATIC, "Select information to be printed :", 78, 20, 222, 8},
            {CtlKind::Static, IDC_STATIC, "Include LOGO :", 68, 36, 61, 9, CS_RIGHT},
            {CtlKind::RadioButton, 1333, "NO", 133, 34, 26, 11, CS_GROUP},
            {CtlKind::RadioButton, 1334, "YES", 162, 34, 30, 11},
            {CtlKind::CheckBox, 1225, "Cover page (Project Identification)", 35, 60, 222, 8, CS_GROUP},
            {CtlKind::CheckBox, 1226, "Input data (excluding reinforcement layout)", 35, 71, 222, 8},
            {CtlKind::CheckBox, 1227, "Drawing of specified geometry -- Complex/Simple Geometry", 35, 82, 222, 8},
            {CtlKind::CheckBox, 1228, "Distribution of available strength along each reinforcement ", 35, 93, 222, 8},
            {CtlKind::CheckBox, 1231, "Results of Rotational Stability Analysis", 35, 104, 222, 8},
            {CtlKind::CheckBox, 1232, "Results of Translational Analysis", 35, 115, 222, 8},
            {CtlKind::CheckBox, 1281, "Results of 3-Part Wedge Analysis", 35, 126, 222, 8},
            {CtlKind::CheckBox, 1233, "Critical results of Rotational and Translational Analyses", 35, 137, 222, 8},
            {CtlKind::CheckBox, 1230, "Reinforcement layout: Drawing", 35, 148, 222, 8},
            {CtlKind::CheckBox, 1229, "Reinforcement layout: Tabulated data + Quantities", 35, 159, 222, 8},
            {CtlKind::Static, IDC_STATIC, "Safety Maps", 78, 174, 196, 8},
            {CtlKind::PushButton, 1128, "How To?", 24, 185, 43, 30},
            {CtlKind::CheckBox, 1123, "Safety Map for rotational analysis mode", 78, 185, 196, 8},
            {CtlKind::CheckBox, 1126, "Safety Map for translational analysis mode", 78, 196, 196, 8},
            {CtlKind::CheckBox, 1127, "Safety Map for three part wedge analysis mode", 78, 207, 196, 8},
            {CtlKind::RadioButton, 1235, "Print / Print Preview in color", 39, 232, 222, 8, CS_GROUP},
            {CtlKind::RadioButton, 1236, "Print / Print Preview in black/white", 39, 245, 222, 8},
            {CtlKind::PushButton, 1004, "&DEFAULT", 7, 277, 50, 16, CS_GROUP},
            {CtlKind::DefPushButton, IDOK, "&OK", 243, 277, 50, 16},
            {CtlKind::PushButton, IDCANCEL, "&Cancel", 222, 2, 50, 16, CS_HIDDEN},
            {CtlKind::Static, 1154, "IDD_PRINT_SELECT_SIMPLE", 120, 285, 113, 8},
        },
};

// Differs from the simple variant in its choices by one entry, 1237, which details the drawing
// chosen with 1227. It is indented from 36 to 53 and narrowed from 222 to 205, so its right edge
// stays at 258 like the rows around it. The extra row is absorbed by starting at 53 instead of 60,
// and the last row then lands on 53 + 10 * 11 = 163. The "How To?" button spans 188 to 218,
// exactly the height of the three safety map boxes beside it, so these four move together.
const DialogTemplate kPrintSelectComplex{
    .id = 681,
    .name = "IDD_PRINT_SELECT_COMPLEX",
    .cx = 300,
    .cy = 300,
    .caption = "Print Selection",
    .style = kStyle,
    .controls =
        {
            {CtlKind::Static, IDC_STATIC, "Select information to be printed :", 84, 18, 108, 8},
            {CtlKind::Static, IDC_STATIC, "Include LOGO :", 68, 36, 61, 8, CS_RIGHT},
            {CtlKind::RadioButton, 1333, "NO", 133, 34, 26, 11, CS_GROUP},
            {CtlKind::RadioButton, 1334, "YES", 164, 34, 30, 11},
            {CtlKind::CheckBox, 1225, "Cover page (Project Identification)", 36, 53, 222, 8, CS_GROUP},
            {CtlKind::CheckBox, 1226, "Input data (excluding reinforcement layout)", 36, 64, 222, 8},
            {CtlKind::CheckBox, 1227, "Drawing of specified geometry -- Complex/Simple Geometry", 36, 75, 222, 8},
            {CtlKind::CheckBox, 1237, "Tabulated details of specified geometry", 53, 86, 205, 8},
            {CtlKind::CheckBox, 1228, "Distribution of available strength along each reinforcement ", 36, 97, 222, 8},
            {CtlKind::CheckBox, 1231, "Results of Rotational Stability Analysis", 36, 108, 222, 8},
            {CtlKind::CheckBox, 1232, "Results of Translational Analysis", 36, 119, 222, 8},
            {CtlKind::CheckBox, 1281, "Results of 3-Part Wedge Analysis", 36, 130, 222, 8},
            {CtlKind::CheckBox, 1233, "Critical results of Rotational and Translational Analyses", 36, 141, 222, 8},
            {CtlKind::CheckBox, 1230, "Reinforcement layout: Drawing", 36, 152, 222, 8},
            {CtlKind::CheckBox, 1229, "Reinforcement layout: Tabulated data + Quantities", 36, 163, 222, 8},
            {CtlKind::Static, IDC_STATIC, "Safety Maps", 113, 177, 41, 8},
            {CtlKind::PushButton, 1128, "How To?", 24, 188, 43, 30},
            {CtlKind::CheckBox, 1123, "Safety Map for rotational analysis mode", 80, 188, 180, 8},
            {CtlKind::CheckBox, 1126, "Safety Map for translational analysis mode", 80, 199, 180, 8},
            {CtlKind::CheckBox, 1127, "Safety Map for three part wedge analysis mode", 80, 210, 180, 8},
            {CtlKind::RadioButton, 1235, "Print / Print Preview  in color", 42, 233, 164, 8, CS_GROUP},
            {CtlKind::RadioButton, 1236, "Print / Print Preview in black/white", 42, 244, 164, 8},
            {CtlKind::PushButton, 1004, "&DEFAULT", 7, 278, 50, 15, CS_GROUP},
            {CtlKind::DefPushButton, IDOK, "&OK", 243, 278, 50, 15},
            {CtlKind::PushButton, IDCANCEL, "&Cancel", 222, 7, 50, 15, CS_HIDDEN},
            {CtlKind::Static, 1154, "IDD_PRINT_SELECT_COMPLEX", 103, 284, 107, 9},
        },
};

// This variant has no controls 1228, 1229, 1231, 1232, 1233, 1281, nor the colour pair 1235/1236,
// so code shared with the other two has to cope with their absence. The safety map block is
// different: its label, button and three boxes exist but are hidden, so a lookup by id still finds
// them and their state can still be read. New here are 1115 and the indented 1150, 1148 and 1147
// under the drawing choice 1230. The caption of 1002 is an en dash and not an ASCII hyphen, so the
// encoding of the source matters for it.
const DialogTemplate kPrintSelectUpDown{
    .id = 795,
    .name = "IDD_PRINT_SELECT_UP_DOWN",
    .cx = 300,
    .cy = 300,
    .caption = "Print Selection",
    .style = kStyle,
    .controls =
        {
            {CtlKind::Static, IDC_STATIC, "Select information to be printed :", 84, 18, 108, 8},
            {CtlKind::Static, IDC_STATIC, "Include LOGO :", 68, 36, 61, 8, CS_RIGHT},
            {CtlKind::RadioButton, 1333, "NO", 133, 34, 26, 11, CS_GROUP},
            {CtlKind::RadioButton, 1334, "YES", 164, 34, 30, 11},
            {CtlKind::CheckBox, 1225, "Cover page (Project Identification)", 36, 53, 222, 8, CS_GROUP},
            {CtlKind::CheckBox, 1226, "Input data (excluding reinforcement layout)", 36, 64, 222, 8},
            {CtlKind::CheckBox, 1227, "Drawing of specified geometry -- Complex/Simple Geometry", 36, 75, 222, 8},
            {CtlKind::CheckBox, 1237, "Tabulated details of specified geometry", 36, 86, 205, 8},
            {CtlKind::CheckBox, 1115, "Tabulated Results", 36, 97, 222, 8},
            {CtlKind::CheckBox, 1230, "Reinforcement layout: Drawing", 36, 108, 222, 8},
            {CtlKind::CheckBox, 1150, "Show All  T-req", 56, 119, 140, 8},
            {CtlKind::CheckBox, 1148, "Show Locus of Tmax", 56, 130, 222, 8},
            {CtlKind::CheckBox, 1147, "Show Tension Map", 56, 142, 222, 8},
            {CtlKind::Static, IDC_STATIC, "Safety Maps", 113, 177, 41, 8, CS_HIDDEN},
            {CtlKind::PushButton, 1128, "How To?", 24, 188, 43, 30, CS_HIDDEN},
            {CtlKind::CheckBox, 1123, "Safety Map for rotational analysis mode", 80, 188, 180, 8, CS_HIDDEN},
            {CtlKind::CheckBox, 1126, "Safety Map for translational analysis mode", 80, 199, 180, 8, CS_HIDDEN},
            {CtlKind::CheckBox, 1127, "Safety Map for three part wedge analysis mode", 80, 210, 180, 8, CS_HIDDEN},
            {CtlKind::PushButton, 1001, "+", 220, 119, 15, 12, CS_HIDDEN},
            {CtlKind::PushButton, 1002, "–", 238, 119, 15, 12, CS_HIDDEN},
            {CtlKind::PushButton, 1004, "&DEFAULT", 7, 278, 50, 15, CS_GROUP},
            {CtlKind::DefPushButton, IDOK, "&OK", 243, 278, 50, 15},
            {CtlKind::PushButton, IDCANCEL, "&Cancel", 222, 7, 50, 15, CS_HIDDEN},
            {CtlKind::Static, 1154, "IDD_PRINT_SELECT_UP_DOWN", 103, 284, 107, 9},
        },
};

// Objects in one source file are initialized in the order of their definitions, so each template
// and its control list are complete before its registrar runs. Keep the registrars below the
// templates. Nothing else refers to these objects by name; their constructors are the reason they
// exist.
const DialogTemplateRegistrar kRegisterSimple(kPrintSelectSimple);
const DialogTemplateRegistrar kRegisterComplex(kPrintSelectComplex);
// A further variant needs its own registrar line here. A template that is only defined would
// compile, but nothing in these lines would pass it on.
const DialogTemplateRegistrar kRegisterUpDown(kPrintSelectUpDown);

}  // namespace
