/*
 * Gives help-note dialog 646 a white background and its caption.
 */
#include "shell/TipGeometry.h"

CTipGeometry::CTipGeometry(CWnd* parent)
    : CHelpNoteDialog(IDD, Look{.background = RGB(255, 255, 255), .caption = "How to facilitate input of geometry"},
                      parent) {}
