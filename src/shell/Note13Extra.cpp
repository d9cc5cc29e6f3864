/*
 * Supplies the template and caption; the base class does the rest.
 */
#include "shell/Note13Extra.h"

CNote13Extra::CNote13Extra(CWnd* parent)
    : CHelpNoteDialog(IDD, Look{.caption = "Omvik limit on Theta-exit was triggered"}, parent) {}
