// The message shown when a manual that the program opens with the desktop's viewer is not in the
// folder the program was started from.
#pragma once

#include "Wnd.h"

// Names the missing file and the folder it was looked for in, each on a line of its own so that
// the box wraps no word alone.
CString ManualMissingText(const CString& fileName, const CString& folder);
