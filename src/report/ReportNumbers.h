// How the report prints a number into a column.
#pragma once

#include "CString.h"

// `value` as `format` prints it (one conversion of a double, such as "%.2f", with any text
// around it), unless it cannot stand in a column: a value that is not a finite number, or whose
// digits run past `maxDigits` characters, prints as "N/A". A value that rounds to zero prints
// without a minus sign ("0.00", not "-0.00").
CString ReportNumber(const char* format, double value, int maxDigits = 10);
