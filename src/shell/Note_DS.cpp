/*
 * Passes id 793 and the direct-sliding caption to the shared help-note dialog.
 */
#include "shell/Note_DS.h"

CNote_DS::CNote_DS(CWnd* parent) : CHelpNoteDialog(IDD, Look{.caption = "Note About to Direct Sliding"}, parent) {}
