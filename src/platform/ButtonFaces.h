// Faces of the owner-drawn buttons and small pictures, drawn by code (our own artwork).
#pragma once

#include "CString.h"
#include "DC.h"

// Draws the face named `name` (e.g. "ZOOM_IN", "MOVE_L", "TRUNCATE") into r. Unknown names
// draw their name as a label, so a missing face is visible rather than blank.
void DrawButtonFace(CDC& dc, const CString& name, const CRect& r, bool pressed, bool enabled);
bool HasButtonFace(const CString& name);

// Pictures the program draws itself (our own artwork), registered by name at static
// initialisation. A registered picture fills the whole rectangle of its control, without a bevel.
using PictureDrawer = void (*)(CDC& dc, const CRect& r);
struct PictureRegistrar {
  PictureRegistrar(const char* name, PictureDrawer draw);
};
