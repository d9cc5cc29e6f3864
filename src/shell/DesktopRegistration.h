// Registration of the project file type with the desktop: a desktop entry for the program and
// a MIME type for "*.QRDp" files in the user's data folder, so that project files open with
// the program. Written at every start; removed by the unregister switch.
#pragma once

#include "CString.h"

// The files written, under `dataHome` (the XDG data folder).
CString DesktopEntryPath(const CString& dataHome);
CString MimePackagePath(const CString& dataHome);

// Writes both files for the program at `exePath`; false when a file cannot be written.
bool RegisterProjectFileType(const CString& dataHome, const CString& exePath);
// Removes both files; false when one exists and cannot be removed.
bool UnregisterProjectFileType(const CString& dataHome);
