/*
 * A plain note that sets nothing but its template and caption.
 */
#include "shell/NoteFs_Up_Down.h"

CNoteFs_Up_Down::CNoteFs_Up_Down(CWnd* parent) : CHelpNoteDialog(IDD, Look{.caption = "NOTE"}, parent) {}
