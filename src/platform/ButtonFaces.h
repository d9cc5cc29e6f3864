// Faces of the owner-drawn buttons and small pictures, drawn by code (our own artwork).
#pragma once

#include "CString.h"
#include "DC.h"

// Draws the face named `name` (e.g. "ZOOM_IN", "MOVE_L", "TRUNCATE") into r. Unknown names
// draw their name as a label, so a missing face is visible rather than blank.
void DrawButtonFace(CDC& dc, const CString& name, const CRect& r, bool pressed, bool enabled);
bool HasButtonFace(const CString& name);
