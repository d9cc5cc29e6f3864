/*
 * Opens help-note dialog 720 with the Terminology caption through the base constructor.
 */
#include "shell/Question3PartLines.h"

CQuestion3PartLines::CQuestion3PartLines(CWnd* parent)
    : CHelpNoteDialog(IDD, Look{.caption = "Terminology"}, parent) {}
