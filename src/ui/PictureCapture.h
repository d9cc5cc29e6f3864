// Captures of the graphic results dialogs: the dialog's picture rendered off-screen at its client
// size and written as a 24-bit bitmap file, with the pointer read-out labels hidden meanwhile. A
// file that cannot be written is reported in a message; only a written file counts as captured.
#pragma once

#include "CString.h"

class CDialog;

// The read-out labels of the results dialogs, hidden while a picture is captured.
constexpr int CAPTURE_READOUT_X = 1178;
constexpr int CAPTURE_READOUT_Y = 1177;

// `name` in the folder `folder` (the settings folder for the report's captures).
CString CaptureFilePath(const CString& folder, const CString& name);

// Writes the picture of `dlg` to `path`; true when the file was written.
bool CaptureResultsPicture(CDialog& dlg, const CString& path);
