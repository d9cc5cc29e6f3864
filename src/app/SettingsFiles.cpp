/*
 * Turns small settings files into lines and back, and picks a number out of a line. Text is
 * converted from Windows-1252 on reading and to it on writing. An empty path, as SettingsFilePath
 * gives without a settings folder, makes both directions fail before touching the disk.
 */
#include "app/SettingsFiles.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>

#include "App.h"
#include "Archive.h"
#include "app/OmvikApp.h"

CString SettingsFilePath(const char* name) {
  if (theApp.m_settingsDirectory.IsEmpty()) return CString();
  return theApp.m_settingsDirectory + "/" + name;
}

bool ReadSettingsLines(const CString& path, std::vector<CString>& lines) {
  lines.clear();
  if (path.IsEmpty()) return false;
  // A settings file holds a few short lines; a larger file is not one of ours.
  constexpr size_t kMaxBytes = 1 << 20;
  std::string content;
  if (platform::ReadRegularFile(path, kMaxBytes, content) != platform::FileRead::Ok) return false;
  size_t start = 0;
  // A final line feed adds no empty line: "12\r\n\r\n7" gives "12", "" and "7", with or without
  // one after the 7.
  while (start < content.size()) {
    size_t end = content.find('\n', start);
    size_t next = end == std::string::npos ? content.size() : end + 1;
    if (end == std::string::npos) end = content.size();
    size_t len = end - start;
    if (len > 0 && content[end - 1] == '\r' && end != content.size()) --len;
    lines.push_back(platform::FromWindows1252(std::string_view(content).substr(start, len)));
    start = next;
  }
  return true;
}

bool WriteSettingsLines(const CString& path, const std::vector<CString>& lines, int* error) {
  if (path.IsEmpty()) {
    if (error) *error = ENOENT;  // no settings folder
    return false;
  }
  std::string data;
  for (const CString& line : lines) {
    data += platform::ToWindows1252(line);
    data += '\n';
  }
  return platform::WriteFileReplacing(path, data, error);
}

bool ScanLeadingInteger(const CString& line, int* value) {
  const std::string text = line.Utf8();
  const char* p = text.c_str();
  while (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n' || *p == '\v' || *p == '\f') ++p;
  // strtoll sets errno only on failure, so an old ERANGE would reject a good number.
  errno = 0;
  char* end = nullptr;
  const long long v = std::strtoll(p, &end, 10);
  // 3000000000 fits a long long but not an int, so it fails here and leaves the caller's value
  // untouched.
  if (end == p || errno == ERANGE || v < INT_MIN || v > INT_MAX) return false;
  *value = static_cast<int>(v);
  return true;
}
