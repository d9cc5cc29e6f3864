// Dialog template of the rotational run. Positions and sizes in dialog units.
#include "DialogTemplate.h"

// Describes the dialog of the rotational run and hands it to a registrar object; its bitmap
// control names "#446", the key under which the drawing routine of the waiting picture is
// registered.
static const DialogTemplate kRunGlobal{
    .id = 721,
    .name = "IDD_RUN_GLOBAL",
    .cx = 451,
    .cy = 201,
    .caption = "Running ROTATIONAL ANALYSIS",
    .controls =
        {
            {CtlKind::DefPushButton, IDOK, "&OK", 200, 180, 50, 14},
            {CtlKind::Static, 1300,
             "|||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||"
             "|||||||||||||||",
             7, 7, 437, 10},
            {CtlKind::Bitmap, 1303, "#446", 175, 70, 100, 60},
            {CtlKind::Static, 1154, "IDD_RUN_GLOBAL", 380, 188, 64, 8},
        },
};

// Defined after the template so that the template is initialised first.
static DialogTemplateRegistrar kRegisterRunGlobal(kRunGlobal);
