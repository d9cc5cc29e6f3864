#include "app/SettingsFiles.h"
#include "App.h"


#include <cstdio>

#include "app/OmvikApp.h"

namespace {

// Code points of the bytes 0x80 to 0x9F; the five bytes the code page leaves undefined map to
// the control characters of the same value, as the system's own conversion does.
constexpr wchar_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char ByteOf(wchar_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  for (int i = 0; i < 32; ++i)
    if (kHigh[i] == c) return static_cast<char>(0x80 + i);
  return '?';
}

}  // namespace

std::string TextTo1252(const CString& text) {
  std::string out;
  out.reserve(static_cast<size_t>(text.GetLength()));
  for (wchar_t c : text.wstr()) out += ByteOf(c);
  return out;
}

CString TextFrom1252(std::string_view bytes) {
  std::wstring out;
  out.reserve(bytes.size());
  for (char ch : bytes) {
    auto b = static_cast<unsigned char>(ch);
    out += (b >= 0x80 && b < 0xA0) ? kHigh[b - 0x80] : static_cast<wchar_t>(b);
  }
  return CString(std::move(out));
}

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
  while (start < content.size()) {
    size_t end = content.find('\n', start);
    size_t next = end == std::string::npos ? content.size() : end + 1;
    if (end == std::string::npos) end = content.size();
    size_t len = end - start;
    if (len > 0 && content[end - 1] == '\r' && end != content.size()) --len;
    lines.push_back(TextFrom1252(std::string_view(content).substr(start, len)));
    start = next;
  }
  return true;
}

bool WriteSettingsLines(const CString& path, const std::vector<CString>& lines) {
  if (path.IsEmpty()) return false;
  std::string data;
  for (const CString& line : lines) {
    data += TextTo1252(line);
    data += '\n';
  }
  return platform::WriteFileReplacing(path, data);
}
