// The cover page's description: at most 6 lines of at most 70 characters, broken at the last
// blank from the 70th character back to the 40th (the blank dropped), else cut at 70.
#pragma once

#include <vector>

#include "CString.h"

std::vector<CString> WrapDescription(const CString& text);

// The company's city, state and zip as the cover page prints them on one line: "City, ST  12345",
// each separator only between two parts that are there; empty when all three are.
CString CityStateZipLine(const CString& city, const CString& state, const CString& zip);
