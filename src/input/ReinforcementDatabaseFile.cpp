#include "input/ReinforcementDatabaseFile.h"
#include "App.h"
#include "Archive.h"


#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "app/AppConstants.h"
#include "input/ReinforcementLayout.h"

namespace {

// Table column index (0 = column 2) of each file field.
constexpr int kTableIndexOfField[6] = {0, 1, 2, 3, 5, 4};

// A decimal integer as the reader takes a count: leading blanks skipped, 0 when none.
int ParseLeadingInt(const std::string& line) {
  size_t i = 0;
  while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
  bool negative = false;
  if (i < line.size() && (line[i] == '-' || line[i] == '+')) negative = line[i++] == '-';
  long long v = 0;
  bool any = false;
  while (i < line.size() && line[i] >= '0' && line[i] <= '9') {
    any = true;
    if (v < 100000000) v = v * 10 + (line[i] - '0');
    ++i;
  }
  if (!any) return 0;
  return static_cast<int>(negative ? -v : v);
}

bool IsBlank(const std::string& s) {
  for (char c : s)
    if (c != ' ' && c != '\t') return false;
  return true;
}

// A number field read as "%f" reads it: leading blanks skipped, into single precision.
bool ParseField(const std::string& text, double* value) {
  const char* p = text.c_str();
  const char* end = p + text.size();
  while (p < end && (*p == ' ' || *p == '\t')) ++p;
  if (p < end && *p == '+') ++p;
  float v = 0.0f;
  auto res = std::from_chars(p, end, v, std::chars_format::general);
  if (res.ec != std::errc() || !std::isfinite(v)) return false;
  *value = static_cast<double>(v);
  return true;
}

std::vector<std::string> SplitLines(const std::string& bytes) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    std::string line = bytes.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

}  // namespace

int DatabaseVersion(DatabaseKind kind) {
  return kind == DatabaseKind::Metallic ? DATABASE_VERSION_METALLIC : DATABASE_VERSION_GEOSYNTHETIC;
}

double DatabaseDisplayFactor(DatabaseKind kind, int column, int unitSystem) {
  if (unitSystem != UNITS_ENGLISH) return 1.0;
  if (kind == DatabaseKind::Geosynthetic) return column == 0 ? LINE_FORCE_FACTOR_ENGLISH : 1.0;
  switch (column) {
    case 0: return METAL_STRENGTH_FACTOR_ENGLISH;
    case 1: return METAL_AREA_FACTOR_ENGLISH;
    case 2: return METAL_DIMENSION_FACTOR_ENGLISH;
    default: return 1.0;
  }
}

DatabaseReadResult ReadDatabaseFile(DatabaseKind kind, const CString& path, int unitSystem, DatabaseTable& table) {
  DatabaseReadResult result;
  std::ifstream in(path.Utf8(), std::ios::binary);
  if (path.IsEmpty() || !in) {
    result.status = DatabaseReadStatus::CannotOpen;
    return result;
  }
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::vector<std::string> lines = SplitLines(bytes);
  auto lineAt = [&lines](size_t i) { return i < lines.size() ? lines[i] : std::string(); };

  const int version = DatabaseVersion(kind);
  const int otherVersion =
      kind == DatabaseKind::Metallic ? DATABASE_VERSION_GEOSYNTHETIC : DATABASE_VERSION_METALLIC;
  size_t next = 0;
  int first = ParseLeadingInt(lineAt(next++));
  int count;
  if (first == version) {
    count = ParseLeadingInt(lineAt(next++));
  } else if (first == otherVersion) {
    result.status = DatabaseReadStatus::OtherKind;
    result.line = 1;
    return result;
  } else {
    count = first;
  }
  if (count > DATABASE_MAX_ENTRIES) {
    result.status = DatabaseReadStatus::TooManyEntries;
    result.line = static_cast<int>(next);
    return result;
  }
  DatabaseTable fresh;
  fresh.version = version;
  for (int i = 0; i < count; ++i) {
    if (next >= lines.size() || next + 1 >= lines.size()) {
      result.status = DatabaseReadStatus::Truncated;
      result.line = static_cast<int>(lines.size()) + 1;
      return result;
    }
    DatabaseEntry entry;
    entry.name = platform::FromWindows1252(lines[next]);
    if (entry.name.GetLength() > DATABASE_NAME_MAX_CHARS) {
      result.status = DatabaseReadStatus::NameTooLong;
      result.line = static_cast<int>(next) + 1;
      return result;
    }
    const std::string& numbers = lines[next + 1];
    for (int field = 0; field < 6; ++field) {
      const size_t at = static_cast<size_t>(field) * 15;
      const std::string text = at < numbers.size() ? numbers.substr(at, 15) : std::string();
      double value = 1.0;  // an empty sixth field: the older form without RFa
      if (!(field == 5 && IsBlank(text)) && !ParseField(text, &value)) {
        result.status = DatabaseReadStatus::NotANumber;
        result.line = static_cast<int>(next) + 2;
        return result;
      }
      const int column = kTableIndexOfField[field];
      entry.value[column] = value * DatabaseDisplayFactor(kind, column, unitSystem);
    }
    fresh.entries.push_back(std::move(entry));
    next += 2;
  }
  table = std::move(fresh);
  return result;
}

DatabaseTableCheck CheckDatabaseTable(DatabaseKind kind, const DatabaseTable& table, int unitSystem) {
  DatabaseTableCheck check;
  for (size_t i = 0; i < table.entries.size() && i < DATABASE_MAX_ENTRIES; ++i) {
    const DatabaseEntry& e = table.entries[i];
    check.entry = static_cast<int>(i);
    if (e.name.GetLength() > DATABASE_NAME_MAX_CHARS) {
      check.fault = DatabaseTableFault::NameTooLong;
      return check;
    }
    if (platform::FromWindows1252(platform::ToWindows1252(e.name)) != e.name || e.name.Find(L'\n') >= 0 || e.name.Find(L'\r') >= 0) {
      check.fault = DatabaseTableFault::NameNotStorable;
      return check;
    }
    for (int c = 0; c < 6; ++c) {
      const double v = e.value[c] / DatabaseDisplayFactor(kind, c, unitSystem);
      if (!(v >= DATABASE_VALUE_MIN && v <= DATABASE_VALUE_MAX)) {
        check.fault = DatabaseTableFault::ValueTooWide;
        return check;
      }
    }
  }
  check.entry = 0;
  return check;
}

std::string DatabaseFileBytes(DatabaseKind kind, const DatabaseTable& table, int unitSystem) {
  const size_t count = std::min<size_t>(table.entries.size(), DATABASE_MAX_ENTRIES);
  std::string out = CString::Formatted("%d\r\n%d\r\n", DatabaseVersion(kind), static_cast<int>(count)).Utf8();
  for (size_t i = 0; i < count; ++i) {
    const DatabaseEntry& e = table.entries[i];
    out += platform::ToWindows1252(e.name);
    out += "\r\n";
    for (int field = 0; field < 6; ++field) {
      const int column = kTableIndexOfField[field];
      out += CString::Formatted("%15.5f", e.value[column] / DatabaseDisplayFactor(kind, column, unitSystem)).Utf8();
    }
    out += "\r\n";
  }
  return out;
}

bool WriteDatabaseFile(const CString& path, DatabaseKind kind, const DatabaseTable& table, int unitSystem) {
  if (path.IsEmpty()) return false;
  if (CheckDatabaseTable(kind, table, unitSystem).fault != DatabaseTableFault::None) return false;
  return platform::WriteFileReplacing(path, DatabaseFileBytes(kind, table, unitSystem));
}

DatabaseTable NewDatabaseTable(DatabaseKind kind, int unitSystem) {
  DatabaseTable table;
  table.version = DatabaseVersion(kind);
  DatabaseEntry e;
  e.name = "DummyLayer #1";
  const bool english = unitSystem == UNITS_ENGLISH;
  if (kind == DatabaseKind::Geosynthetic) e.value = {english ? 68000.0 : 1000.0, 1.2, 1.1, 1.67, 1.0, 1.0};
  else if (english) e.value = {65.26, 0.155, 17.72, 2.08, 1.0, 0.45};
  else e.value = {450.0, 100.0, 450.0, 2.08, 1.0, 0.45};
  table.entries.push_back(e);
  return table;
}

bool CreateDatabaseFile(const CString& path, DatabaseKind kind, int unitSystem, DatabaseTable& table) {
  DatabaseTable fresh = NewDatabaseTable(kind, unitSystem);
  if (!WriteDatabaseFile(path, kind, fresh, unitSystem)) return false;
  table = std::move(fresh);
  return true;
}

bool DatabaseFileReadable(const CString& path) {
  if (path.IsEmpty()) return false;
  std::ifstream probe(path.Utf8(), std::ios::binary);
  return static_cast<bool>(probe);
}
