// The message pane of the main frame's status bar: its text while nothing is pointed at, and the
// prompts it shows while the pointer rests on a menu item or tool button of these commands.
#pragma once

#include <map>

#include "AfxTypes.h"
#include "CString.h"

extern const char* const kIdleMessage;
const std::map<UINT, CString>& CommandPrompts();
