/*
 * Finds the user's data home, appends the program's folder and creates it level by level. Failures
 * come back as false, and the message boxes are optional so that callers can run silently.
 */
#include "app/DataFolder.h"

#include <sys/stat.h>

#include "App.h"
#include "Wnd.h"

bool GetLocalAppDataPath(CString& path, bool showMessages) {
  path = platform::DataHome();
  if (!path.IsEmpty()) return true;
  if (showMessages) AfxMessageBox("Unable to get the location of local application data path.", MB_ICONERROR);
  return false;
}

bool EnsureDataDirectory(CString& path, bool showMessages) {
  CString home;
  if (!GetLocalAppDataPath(home, showMessages)) {
    // With messages on, a missing data home shows two boxes in turn, the first from
    // GetLocalAppDataPath.
    if (showMessages) AfxMessageBox("Unable to read application data path.", MB_ICONERROR);
    path.Empty();
    return false;
  }
  // Drops a trailing slash so that the joined path has no double one. A home of just "/" is kept.
  if (home.GetLength() > 1 && home[home.GetLength() - 1] == L'/') home = home.Left(home.GetLength() - 1);
  path = home + "/Tavin/Omvik+";
  if (CreateDirectoryPath(path)) return true;
  if (showMessages) AfxMessageBox("Error occurred and unable to create data directory.", MB_ICONERROR);
  return false;
}

bool CreateDirectoryPath(const CString& path) {
  CString folder = path;
  TrimTrailingWhitespace(folder);
  if (folder.IsEmpty()) return false;
  const wchar_t last = folder[folder.GetLength() - 1];
  if (last == L'/' || last == L'\\') folder = folder.Left(folder.GetLength() - 1);
  if (platform::DirectoryExists(folder)) return true;

  // Create every level in turn; a level that exists (or cannot be made) is passed over, and
  // only the end result counts. The empty prefix before a leading '/' is the root.
  for (int slash = folder.Find(L'/', 0);; slash = folder.Find(L'/', slash + 1)) {
    const CString level = slash < 0 ? folder : folder.Left(slash);
    // For "/a/b" the levels are the empty root, "/a" and "/a/b". The result of mkdir is ignored
    // because it also fails for a level that exists; the check at the end decides.
    if (!level.IsEmpty()) mkdir(level.Utf8().c_str(), 0777);
    if (slash < 0) break;
  }
  return platform::DirectoryExists(folder);
}

void TrimTrailingWhitespace(CString& text) {
  // Works on the string's own buffer, so the caller's text is changed in place.
  std::wstring& s = text.wstr();
  while (!s.empty() && (s.back() == L' ' || s.back() == L'\t' || s.back() == L'\r' || s.back() == L'\n')) s.pop_back();
}
