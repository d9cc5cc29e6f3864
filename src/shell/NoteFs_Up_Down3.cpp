/*
 * Sets up help-note dialog 779 by passing its id and caption to the base.
 */
#include "shell/NoteFs_Up_Down3.h"

CNoteFs_Up_Down3::CNoteFs_Up_Down3(CWnd* parent) : CHelpNoteDialog(IDD, Look{.caption = "NOTE"}, parent) {}
