// The soil-colour settings files: one colour a line, written as its decimal number.
#pragma once

#include "AfxTypes.h"

// Writes `count` colours into the settings file `fileName`; false when the file was not written.
bool WriteSoilColourLines(const char* fileName, const COLORREF* colours, int count, int* error = nullptr);
// The message of a colour file that could not be saved, with the reason.
void ShowSoilColoursNotSaved(const char* fileName, int error);
