/*
 * Reads, checks and writes reinforcement databases as text with fixed-width numbers. Reading goes
 * from the file's bytes through line splitting and field parsing into a fresh table, which
 * replaces the caller's only at the end. Writing checks the table first, then formats it and
 * replaces the file. Files hold SI values and tables display values, so reading multiplies by
 * DatabaseDisplayFactor while checking and writing divide by it; both directions need the same
 * unit system.
 */
#include "input/ReinforcementDatabaseFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "Archive.h"
#include "Files.h"
#include "app/AppConstants.h"

namespace {

// Table column index (0 = column 2) of each file field.
constexpr int kTableIndexOfField[6] = {0, 1, 2, 3, 5, 4};

// A decimal integer as the reader takes a count: leading blanks skipped; none when no digit
// follows them. Values beyond eight digits keep their sign and stay out of any count's range.
std::optional<int> ParseLeadingInt(const std::string& line) {
  size_t i = 0;
  while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
  bool negative = false;
  if (i < line.size() && (line[i] == '-' || line[i] == '+')) negative = line[i++] == '-';
  long long v = 0;
  bool any = false;
  while (i < line.size() && line[i] >= '0' && line[i] <= '9') {
    any = true;
    // Digits are dropped once v reaches 100000000, so it never exceeds 999999999 and fits an int:
    // 12345678901 gives 123456789.
    if (v < 100000000) v = v * 10 + (line[i] - '0');
    ++i;
  }
  // Text after the digits is ignored, so "12 types" reads as 12.
  if (!any) return std::nullopt;
  return static_cast<int>(negative ? -v : v);
}

// An empty string counts as blank too, which the test for a missing sixth field relies on.
bool IsBlank(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
}

// A number field read as "%f" reads it: leading blanks skipped, into single precision.
bool ParseField(const std::string& text, double* value) {
  const char* p = text.c_str();
  const char* end = p + text.size();
  while (p < end && (*p == ' ' || *p == '\t')) ++p;
  // from_chars does not accept a leading plus sign, so it is skipped here.
  if (p < end && *p == '+') ++p;
  float v = 0.0f;
  auto res = std::from_chars(p, end, v, std::chars_format::general);
  // from_chars also accepts "inf" and "nan", which the finite test turns away; a number too large
  // for a float, such as 1e40, fails through the error code.
  if (res.ec != std::errc() || !std::isfinite(v)) return false;
  *value = static_cast<double>(v);
  return true;
}

std::vector<std::string> SplitLines(std::string_view bytes) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    std::string line(bytes.substr(start, end - start));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    // Stepping past the line feed means that a final line end adds no empty line: "a\r\nb\r\n"
    // gives two lines.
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
  std::string bytes;
  switch (platform::ReadRegularFile(path, DATABASE_MAX_FILE_BYTES, bytes)) {
    case platform::FileRead::Ok: return ParseDatabaseFile(kind, bytes, unitSystem, table);
    case platform::FileRead::Missing: result.status = DatabaseReadStatus::CannotOpen; break;
    case platform::FileRead::TooLarge: result.status = DatabaseReadStatus::TooLarge; break;
  }
  return result;
}

DatabaseReadResult ParseDatabaseFile(DatabaseKind kind, std::string_view bytes, int unitSystem, DatabaseTable& table) {
  DatabaseReadResult result;
  auto fail = [&result](DatabaseReadStatus status, size_t line) {
    result.status = status;
    result.line = static_cast<int>(line);
    return result;
  };
  const int version = DatabaseVersion(kind);
  // A file with nothing in it is an empty database: writing over it loses nothing.
  if (IsBlank(bytes)) {
    table = DatabaseTable{};
    table.version = version;
    return result;
  }
  const std::vector<std::string> lines = SplitLines(bytes);
  const int otherVersion =
      kind == DatabaseKind::Metallic ? DATABASE_VERSION_GEOSYNTHETIC : DATABASE_VERSION_METALLIC;
  size_t next = 0;
  // The bytes are not blank at this point, so there is at least one line to read.
  const std::optional<int> first = ParseLeadingInt(lines[next++]);
  // Without a version line the first number is already the count, as in the older files.
  std::optional<int> count = first;
  if (first == version) {
    // So is a file of its version line alone.
    const bool endsHere = std::all_of(lines.begin() + 1, lines.end(), [](const std::string& l) { return IsBlank(l); });
    // If the file does not end here, a second line exists, so the index is valid; a blank second
    // line gives no count and is refused below.
    count = endsHere ? 0 : ParseLeadingInt(lines[next++]);
  } else if (first == otherVersion) {
    return fail(DatabaseReadStatus::OtherKind, 1);
  }
  // Anything but a count here means the file is something else, which a save would destroy.
  if (!count || *count < 0) return fail(DatabaseReadStatus::NotADatabase, next);
  if (*count > DATABASE_MAX_ENTRIES) return fail(DatabaseReadStatus::TooManyEntries, next);
  DatabaseTable fresh;
  fresh.version = version;
  for (int i = 0; i < *count; ++i) {
    // An entry needs both its lines. The fault is placed one past the last line, where the missing
    // text would start.
    if (next >= lines.size() || next + 1 >= lines.size()) return fail(DatabaseReadStatus::Truncated, lines.size() + 1);
    DatabaseEntry entry;
    entry.name = platform::FromWindows1252(lines[next]);
    if (entry.name.GetLength() > DATABASE_NAME_MAX_CHARS) return fail(DatabaseReadStatus::NameTooLong, next + 1);
    const std::string& numbers = lines[next + 1];
    for (int field = 0; field < 6; ++field) {
      // Fields are cut by position, because full-width numbers touch without a blank between them.
      // Field 2 starts at character 30; a line that ends earlier gives empty text, which is an
      // error except in the sixth field.
      const size_t at = static_cast<size_t>(field) * 15;
      const std::string text = at < numbers.size() ? numbers.substr(at, 15) : std::string();
      double value = 1.0;  // an empty sixth field: the older form without RFa
      if (!(field == 5 && IsBlank(text)) && !ParseField(text, &value))
        return fail(DatabaseReadStatus::NotANumber, next + 2);
      // The last two fields trade places: the fifth goes to index 5, the coverage ratio, and the
      // sixth to index 4, RFa.
      const int column = kTableIndexOfField[field];
      entry.value[column] = value * DatabaseDisplayFactor(kind, column, unitSystem);
    }
    fresh.entries.push_back(std::move(entry));
    next += 2;
  }
  for (size_t extra = next; extra < lines.size(); ++extra)
    if (!IsBlank(lines[extra])) return fail(DatabaseReadStatus::ExtraLines, extra + 1);
  // Reached only after every entry and any trailing lines have passed, so a failed read leaves the
  // caller's table as it was.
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
    // A name must survive the conversion to Windows-1252 and back unchanged. A line break inside
    // it would split the name line and shift everything after it.
    if (platform::FromWindows1252(platform::ToWindows1252(e.name)) != e.name || e.name.Find(L'\n') >= 0 || e.name.Find(L'\r') >= 0) {
      check.fault = DatabaseTableFault::NameNotStorable;
      return check;
    }
    for (int c = 0; c < 6; ++c) {
      const double v = e.value[c] / DatabaseDisplayFactor(kind, c, unitSystem);
      // Tested in the file's SI units, since that is what gets written. The negated form also
      // catches NaN, for which both comparisons are false.
      if (!(v >= DATABASE_VALUE_MIN && v <= DATABASE_VALUE_MAX)) {
        check.fault = DatabaseTableFault::ValueTooWide;
        return check;
      }
    }
  }
  // The loop left the last checked index here; without a fault it goes back to 0.
  check.entry = 0;
  return check;
}

std::string DatabaseFileBytes(DatabaseKind kind, const DatabaseTable& table, int unitSystem) {
  // Entries beyond the limit are left out, and the announced count matches the entries written.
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

bool WriteDatabaseFile(const CString& path, DatabaseKind kind, const DatabaseTable& table, int unitSystem, int* error) {
  if (error) *error = 0;
  if (path.IsEmpty()) {
    if (error) *error = ENOENT;
    return false;
  }
  // On this path the error stays 0, which lets a caller tell a table that cannot be stored from a
  // failed write.
  if (CheckDatabaseTable(kind, table, unitSystem).fault != DatabaseTableFault::None) return false;
  return platform::WriteFileReplacing(path, DatabaseFileBytes(kind, table, unitSystem), error);
}

DatabaseTable NewDatabaseTable(DatabaseKind kind, int unitSystem) {
  DatabaseTable table;
  table.version = DatabaseVersion(kind);
  DatabaseEntry e;
  e.name = "DummyLayer #1";
  const bool english = unitSystem == UNITS_ENGLISH;
  // These are display values in the table's column order, so the English 68000 is divided by the
  // display factor when the file is written.
  if (kind == DatabaseKind::Geosynthetic) e.value = {english ? 68000.0 : 1000.0, 1.2, 1.1, 1.67, 1.0, 1.0};
  else if (english) e.value = {65.26, 0.155, 17.72, 2.08, 1.0, 0.45};
  else e.value = {450.0, 100.0, 450.0, 2.08, 1.0, 0.45};
  table.entries.push_back(e);
  return table;
}

bool CreateDatabaseFile(const CString& path, DatabaseKind kind, int unitSystem, DatabaseTable& table, int* error) {
  DatabaseTable fresh = NewDatabaseTable(kind, unitSystem);
  // The caller's table is replaced only once the file has been written.
  if (!WriteDatabaseFile(path, kind, fresh, unitSystem, error)) return false;
  table = std::move(fresh);
  return true;
}

// Opens the file and closes it at once; the contents are not parsed, so a readable file may still
// be no database.
bool DatabaseFileReadable(const CString& path) {
  const int fd = platform::OpenRegularFile(path, O_RDONLY);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}
