/*
 * Gives help-note dialog 762 a grey background and its caption.
 */
#include "shell/SliceDetails.h"

CSliceDetails::CSliceDetails(CWnd* parent)
    : CHelpNoteDialog(IDD, Look{.background = RGB(192, 192, 192), .caption = "Slice Details"}, parent) {}
