// The soil-colour settings files: one colour a line, written as its decimal number.
#pragma once

#include "AfxTypes.h"

// Writes `count` colours into the settings file `fileName`; false when the file was not written.
bool WriteSoilColourLines(const char* fileName, const COLORREF* colours, int count);
