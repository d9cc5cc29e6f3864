/*
 * Gives help-note dialog 778 its caption and leaves the behaviour to the base class.
 */
#include "shell/NoteFs_Up_Down2.h"

CNoteFs_Up_Down2::CNoteFs_Up_Down2(CWnd* parent) : CHelpNoteDialog(IDD, Look{.caption = "NOTE"}, parent) {}
