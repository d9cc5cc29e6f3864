/*
 * Uses an empty Look, so dialog 734 gets no caption from here.
 */
#include "shell/SliceNotation.h"

CSliceNotation::CSliceNotation(CWnd* parent) : CHelpNoteDialog(IDD, Look{}, parent) {}
