// The program's per-user folder for its small settings files and the safety-map captures:
// "Tavin/Omvik+" inside the user's data home (XDG_DATA_HOME, else ~/.local/share).
#pragma once

#include "CString.h"

// Writes the user's data home into `path` and returns true. When the user has none, empties
// `path`, shows "Unable to get the location of local application data path." (unless
// `showMessages` is false) and returns false.
bool GetLocalAppDataPath(CString& path, bool showMessages = true);

// Writes the program's folder path into `path` and creates the folder (with any missing
// parent) when it does not exist. Returns false when the folder cannot be had: `path` is then
// empty if the user has no data home, else the folder's path, which later reads and writes of
// settings files simply fail on. Each failure shows its error box unless `showMessages` is false.
bool EnsureDataDirectory(CString& path, bool showMessages = true);

// True when `path`, without trailing white space and one trailing separator, names an existing
// folder at the end; creates each missing level on the way.
bool CreateDirectoryPath(const CString& path);

// Removes trailing blanks, tabs, carriage returns and line feeds.
void TrimTrailingWhitespace(CString& text);
