// The cover page's description: at most 6 lines of at most 70 characters, broken at the last
// blank from the 70th character back to the 40th (the blank dropped), else cut at 70.
#pragma once

#include <vector>

#include "CString.h"

std::vector<CString> WrapDescription(const CString& text);
