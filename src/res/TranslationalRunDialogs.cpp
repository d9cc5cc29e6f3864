// Dialog templates of the translational runs: the run dialog, the Kh_y run dialog and the table
// and plot of the captured Kh_y. Positions and sizes in dialog units.
#include "DialogTemplate.h"

namespace {

// The two literals join without a gap into one row of bars, the text of control 1097 in both run
// dialogs.
const char* const kProgressRow =
    "|||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||"
    "|||||||||||||||";

// The name goes in twice, as the template's name and as the text of label 1154, so the two cannot
// drift apart. pictureStyle reaches only bitmap 1303. The bitmap is centred: 175 + 100 + 175 =
// 450.
DialogTemplate RunTemplate(UINT id, const char* name, const char* caption, UINT pictureStyle) {
  // Designated initializers must follow the order in which DialogTemplate declares its members.
  return DialogTemplate{
      .id = id,
      .name = name,
      .cx = 450,
      .cy = 201,
      .caption = caption,
      .controls =
          {
              {CtlKind::DefPushButton, IDOK, "&OK", 200, 180, 50, 14},
              {CtlKind::Static, 1097, kProgressRow, 7, 7, 437, 10},
              {CtlKind::Bitmap, 1303, "#446", 175, 70, 100, 60, pictureStyle},
              {CtlKind::Static, 1154, name, 380, 188, 64, 8},
          },
  };
}

// Controls 1171 and 1166 start hidden, yet their room is kept: 1166 fills y 232 to 248, just above
// the notes at 252. The label of 1008 is an en dash written as its three UTF-8 bytes. That button,
// the edit and the "+" stand 2 units apart, so widening one means shifting those to its right.
const DialogTemplate kCapturedKhy{
    .id = 801,
    .name = "IDD_DS_CAPTURED_KHY",
    .cx = 590,
    .cy = 300,
    .caption = "Captured  Kh_y",
    .controls =
        {
            {CtlKind::OwnerButton, 1043, "PRINT_TABLE", 7, 5, 12, 11},
            {CtlKind::OwnerButton, 1044, "EXCEL", 25, 5, 12, 11},
            // Wide enough for a column that shows "No Convergence" whole at our font.
            {CtlKind::Grid, 1167, "", 7, 19, 100, 160},
            {CtlKind::Static, 1168, "Captured Kh_y at\nToe elevation: 0.123\nor Fs(static) < 1.0", 7, 183, 100, 26,
             CS_CENTER | CS_MULTILINE},
            {CtlKind::PushButton, 1164, "Toe Elevation", 150, 214, 60, 14},
            {CtlKind::PushButton, 1008, "\xE2\x80\x93", 218, 214, 14, 14},
            {CtlKind::Edit, 1054, "", 234, 214, 24, 14, CS_BORDER},
            {CtlKind::PushButton, 1003, "+", 260, 214, 14, 14},
            {CtlKind::Static, IDC_STATIC, "Kh_y =", 284, 217, 24, 8},
            {CtlKind::Static, 1165, "0.123", 310, 217, 100, 8},
            {CtlKind::Static, 1171, "Non covergence at this elevation.", 416, 217, 167, 8, CS_HIDDEN},
            {CtlKind::Static, 1166,
             "The current static or pseudostatic stability yields Fs<1.0.  Hence, the system is inherently unstable "
             "and yields acceleration is irrelevant.",
             150, 232, 433, 16, CS_HIDDEN | CS_MULTILINE},
            {CtlKind::Static, IDC_STATIC,
             "NOTES:  1.  Yield acceleration is useful in calculating Newmark seismic displacement.", 7, 252, 576, 8},
            {CtlKind::Static, IDC_STATIC, "2.", 35, 261, 8, 8},
            {CtlKind::Static, IDC_STATIC,
             "2-Part wedges considered are at the rear edge of each reinforcement layer.  Sliding at toe elevation, "
             "interfacing with the foundation, has the length of bottom reinforcement layer.",
             45, 261, 538, 16, CS_MULTILINE},
            {CtlKind::PushButton, 1169, "Use of Kh_y in assessing seismic displacement: Some references.", 7, 281, 250,
             14},
            {CtlKind::DefPushButton, IDOK, "RETURN", 533, 281, 50, 14},
            {CtlKind::Static, 1154, "IDD_DS_CAPTURED_KHY", 300, 284, 120, 8},
        },
};

// The registrar keeps the template's address: each template is an object of its own.
const DialogTemplate kRun = RunTemplate(722, "IDD_RUN_DIRECTSLID", "Running TRANSLATIONAL ANALYSIS", 0);
// Same layout as kRun, but bitmap 1303 starts hidden.
const DialogTemplate kKhyRun = RunTemplate(802, "IDD_RUN_DS_KHY", "Running: Computing Kh_y", CS_HIDDEN);
// Objects at namespace scope in one source file are initialized from top to bottom, so a registrar
// has to stand below its template. Placed above it, the registrar would be given the address of an
// object not yet built.
const DialogTemplateRegistrar kRegisterRun(kRun);
const DialogTemplateRegistrar kRegisterKhyRun(kKhyRun);
const DialogTemplateRegistrar kRegisterCapturedKhy(kCapturedKhy);

}  // namespace
