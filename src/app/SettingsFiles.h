// The small text files that keep user choices for future projects in the per-user data folder
// ("UNI_VER.TXT", "COMPANY.INF", "DES_NAME.INF", "CoLogoOV.INF", ...): one value a line, 8-bit
// text in Windows-1252, each line ended by a line feed.
#pragma once

#include <vector>

#include "CString.h"

// The file `name` in theApp.m_settingsDirectory; empty when the program has no data folder, so
// that nothing is read from or written to another place.
CString SettingsFilePath(const char* name);

// Reads every line of the file without its line end (a line feed, or a carriage return and a
// line feed). False, with `lines` empty, when the file cannot be opened, is no regular file or
// holds more than a settings file can (1 MiB).
bool ReadSettingsLines(const CString& path, std::vector<CString>& lines);

// Replaces the file with the given lines, each followed by a line feed. The text goes to a
// temporary file first and is renamed over the old one, so a failed write leaves the old file;
// `error` (when given) then receives its errno value.
bool WriteSettingsLines(const CString& path, const std::vector<CString>& lines, int* error = nullptr);

// The decimal integer at the start of a line, after any blanks, as "%d" reads it: false when the
// line starts with no number or the number lies outside the range of an int.
bool ScanLeadingInteger(const CString& line, int* value);
