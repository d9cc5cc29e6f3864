/*
 * Keeps the process-wide application pointer and pointer shape, stores settings as sectioned
 * key=value text, finds the program's folders, and passes help and desktop requests to the
 * backend. Nothing of the profile is cached: each getter parses the whole file again, and each
 * write parses it, changes one entry and saves everything. A path given to SetProfilePath
 * therefore takes effect at the next call.
 */
#include "App.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <limits>
#include <sstream>

#include "Backend.h"

namespace {
// Not owned: the constructor sets it and the destructor clears it.
CWinAppEx* g_app = nullptr;
CString g_profilePath;
CString g_helpFolder;

using Profile = std::map<std::wstring, std::map<std::wstring, std::wstring>>;

// Builds the map line by line; if no bytes were read the profile is simply empty and getters fall
// back to their defaults. A repeated key keeps its last value.
Profile LoadProfile() {
  Profile p;
  std::string bytes;
  platform::ReadRegularFile(platform::ProfilePath(), std::numeric_limits<size_t>::max(), bytes);
  std::istringstream in(bytes);
  std::string line;
  // Entries that come before the first header are filed under the empty section name.
  std::wstring section;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    if (line.front() == '[' && line.back() == ']') {
      section = CString::FromUtf8(line.substr(1, line.size() - 2));
      continue;
    }
    auto eq = line.find('=');
    // Lines without '=' are skipped, so they are gone from the file after the next save.
    if (eq == std::string::npos) continue;
    // Splits at the first '=' only, so "a=b=c" is key "a" with value "b=c". Spaces are not trimmed
    // and become part of the key or value.
    p[section][CString::FromUtf8(line.substr(0, eq))] = CString::FromUtf8(line.substr(eq + 1));
  }
  return p;
}

bool SaveProfile(const Profile& p) {
  CString path = platform::ProfilePath();
  if (path.IsEmpty()) return false;
  // A bare file name, or a file directly under the root, has no folder to create.
  int slash = path.ReverseFind(L'/');
  if (slash > 0) platform::EnsureDirectory(path.Left(slash));
  std::ostringstream out;
  for (const auto& [sec, entries] : p) {
    out << '[' << CString::ToUtf8(sec) << "]\n";
    for (const auto& [k, v] : entries) {
      // Values are single-line: line breaks would split the entry on reading.
      std::wstring clean = v;
      for (auto& c : clean)
        if (c == L'\n' || c == L'\r') c = L' ';
      out << CString::ToUtf8(k) << '=' << CString::ToUtf8(clean) << '\n';
    }
  }
  return platform::WriteFileReplacing(path, out.str());
}
}  // namespace

CWinAppEx::CWinAppEx() {
  // The first instance constructed stays registered; a later one does not replace it.
  if (!g_app) g_app = this;
}

CWinAppEx::~CWinAppEx() {
  if (g_app == this) g_app = nullptr;
}

CWinAppEx* AfxGetApp() { return g_app; }

namespace {
HCURSOR g_cursor = IDC_ARROW;
}

// Returns the previous shape so a caller can put it back after a temporary change.
HCURSOR SetCursor(HCURSOR cursor) {
  HCURSOR old = g_cursor;
  g_cursor = cursor;
  GetBackend().SetCursorShape(cursor);
  return old;
}

HCURSOR platform::CurrentCursor() { return g_cursor; }

CSize platform::ScreenSize() { return GetBackend().ScreenSize(); }

void CWinAppEx::SetRegistryKey(const CString& key) { m_pszRegistryKey = key; }

int CWinAppEx::GetProfileInt(const CString& section, const CString& entry, int defaultValue) {
  Profile p = LoadProfile();
  auto s = p.find(section.wstr());
  if (s == p.end()) return defaultValue;
  auto e = s->second.find(entry.wstr());
  if (e == s->second.end()) return defaultValue;
  int v = defaultValue;
  std::wistringstream is(e->second);
  // Text that does not start with a number, or one too large for int, gives the default; trailing
  // text is ignored, so "12abc" reads as 12.
  if (!(is >> v)) return defaultValue;
  return v;
}

BOOL CWinAppEx::WriteProfileInt(const CString& section, const CString& entry, int value) {
  return WriteProfileString(section, entry, CString::Formatted("%d", value));
}

CString CWinAppEx::GetProfileString(const CString& section, const CString& entry, const CString& defaultValue) {
  Profile p = LoadProfile();
  auto s = p.find(section.wstr());
  if (s == p.end()) return defaultValue;
  auto e = s->second.find(entry.wstr());
  // The default stands in only for a missing entry; one stored with an empty value returns empty.
  if (e == s->second.end()) return defaultValue;
  return CString(e->second);
}

BOOL CWinAppEx::WriteProfileString(const CString& section, const CString& entry, const CString& value) {
  Profile p = LoadProfile();
  // Indexing creates the section and the entry when they do not exist yet.
  p[section.wstr()][entry.wstr()] = value.wstr();
  return SaveProfile(p) ? TRUE : FALSE;
}

namespace platform {

static CString EnvOr(const char* var, const char* homeSuffix) {
  const char* v = std::getenv(var);
  // Only an absolute path is accepted; an unset, empty or relative value falls back to HOME plus
  // the suffix.
  if (v && *v == '/') return CString(v);
  const char* home = std::getenv("HOME");
  if (!home || !*home) return CString();
  return CString(home) + homeSuffix;
}

CString ConfigHome() { return EnvOr("XDG_CONFIG_HOME", "/.config"); }
CString DataHome() { return EnvOr("XDG_DATA_HOME", "/.local/share"); }

CString CurrentDirectory() {
  char buf[4096];
  if (!getcwd(buf, sizeof buf)) return CString();
  return CString(buf);
}

CString ExecutablePath() {
  char exe[4096];
  ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
  if (n <= 0) return CString();
  // readlink does not terminate the text, which is why one byte of the buffer was held back above.
  exe[n] = '\0';
  return CString(exe);
}

CString ProfilePath() {
  if (!g_profilePath.IsEmpty()) return g_profilePath;
  CString home = ConfigHome();
  if (home.IsEmpty()) return CString();
  return home + "/omvik/settings.ini";
}

void SetProfilePath(const CString& path) { g_profilePath = path; }

CString HelpFolder() {
  if (!g_helpFolder.IsEmpty()) return g_helpFolder;
  char exe[4096];
  ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
  if (n > 0) {
    exe[n] = '\0';
    CString dir(exe);
    dir = dir.Left(dir.ReverseFind(L'/'));
    // Tried from the nearest outwards: for a program in /opt/app/bin these are /opt/app/bin/help,
    // /opt/app/help and /opt/help. If none exists, the result is "help" relative to the working
    // directory.
    for (const char* rel : {"/help", "/../help", "/../../help"}) {
      if (DirectoryExists(dir + rel)) return dir + rel;
    }
  }
  return CString("help");
}

void SetHelpFolder(const CString& folder) { g_helpFolder = folder; }

void ShowHelpTopic(const CString& topic) { GetBackend().ShowHelpTopic(topic); }

void EnterHelpMode() { GetBackend().EnterHelpMode(); }

bool OpenWithDesktop(const CString& target) { return GetBackend().ShellOpen(target); }

}  // namespace platform
