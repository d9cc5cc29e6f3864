// Dialog template of the Top-Down run. Positions and sizes in dialog units.
#include "DialogTemplate.h"

// Lays out and registers the run window: a picture, a text line that starts empty and an OK
// button. Picture and line have their own numbers, 1303 and 1300, so code can reach them.
static const DialogTemplate kRunGlobalUpDown{
    .id = 767,
    .name = "IDD_RUN_GLOBAL_UP_DOWN",
    .cx = 450,
    .cy = 201,
    .caption = "Running ROTATIONAL ANALYSIS using UP-DOWN Method",
    .controls =
        {
            {CtlKind::DefPushButton, IDOK, "&OK", 200, 180, 50, 14},
            {CtlKind::Static, 1300, "", 7, 172, 437, 10},
            {CtlKind::Bitmap, 1303, "#446", 7, 7, 100, 60},
            {CtlKind::Static, 1154, "IDD_RUN_GLOBAL_UP_DOWN", 360, 188, 84, 8},
        },
};

static DialogTemplateRegistrar kRegisterRunGlobalUpDown(kRunGlobalUpDown);
