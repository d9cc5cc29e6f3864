// How an edit field shows a number that a dialog writes into it.
#pragma once

#include "CString.h"

// Seven significant digits, so that a value converted between unit systems reads as typed
// ("9.144", not "9.14399970739261"); a value too large for that without an exponent shows in full.
// A field that still shows this text of its value keeps the value at its full precision.
CString FormatFieldText(double v);
