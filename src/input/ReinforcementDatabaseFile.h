// Reinforcement database files: 8-bit text (Windows-1252), CR LF line ends. Line 1 the version
// of the kind (3001 geosynthetic, 3002 metallic), line 2 the entry count (0 to 100), then per
// entry a name line (at most 38 characters) and a line of six numbers, each "%15.5f", in SI
// units. Older files have no version line, or five numbers (no RFa).
//
// The table in memory holds the numbers in display units, in the order of the dialogs' table
// columns 2 to 7 (file fields 5 and 6 swap places there).
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "CString.h"

enum class DatabaseKind { Geosynthetic, Metallic };

constexpr int DATABASE_VERSION_GEOSYNTHETIC = 3001;
constexpr int DATABASE_VERSION_METALLIC = 3002;
constexpr int DATABASE_MAX_ENTRIES = 100;
constexpr int DATABASE_NAME_MAX_CHARS = 38;
// A number must fit its 15 characters with 5 decimals.
constexpr double DATABASE_VALUE_MIN = -99999999.99999;
constexpr double DATABASE_VALUE_MAX = 999999999.99999;

struct DatabaseEntry {
  CString name;
  std::array<double, 6> value{};  // table columns 2 to 7, display units
};

struct DatabaseTable {
  int version = DATABASE_VERSION_GEOSYNTHETIC;
  std::vector<DatabaseEntry> entries;  // at most DATABASE_MAX_ENTRIES
};

int DatabaseVersion(DatabaseKind kind);
// Display factor of table column 2 + i in the unit system (1 in SI units).
double DatabaseDisplayFactor(DatabaseKind kind, int column, int unitSystem);

// The largest file a database can be: the version and count lines of at most 4 characters, and
// 100 entries of a name of 38 and a number line of at most 118, each line ended by CR LF.
constexpr std::size_t DATABASE_MAX_FILE_BYTES = 2 * (4 + 2) + DATABASE_MAX_ENTRIES * ((38 + 2) + (118 + 2));

enum class DatabaseReadStatus {
  Ok,
  CannotOpen,      // the file cannot be opened for reading, or is no regular file
  TooLarge,        // larger than any database can be
  NotADatabase,    // no entry count of 0 to 100 where one is due
  OtherKind,       // the file is a database of the other material
  TooManyEntries,  // a count above 100: not a database of ours
  Truncated,       // the file ends before all its entries
  NotANumber,      // a number field holds no number
  NameTooLong,     // a name of more than 38 characters
  ExtraLines,      // lines beyond the entries its count announces
};

struct DatabaseReadResult {
  DatabaseReadStatus status = DatabaseReadStatus::Ok;
  int line = 0;  // 1-based line of the fault
};

// Reads the whole file; `table` is replaced only when the file was read in full (Ok). A file
// holding nothing but blanks, or only its version line, is an empty database.
DatabaseReadResult ReadDatabaseFile(DatabaseKind kind, const CString& path, int unitSystem, DatabaseTable& table);
// The same for the bytes of a file.
DatabaseReadResult ParseDatabaseFile(DatabaseKind kind, std::string_view bytes, int unitSystem, DatabaseTable& table);

// What stands in the way of writing a table: a name too long, a name with characters the file
// cannot hold, or a number too wide for its field. `entry` is 0-based.
enum class DatabaseTableFault { None, NameTooLong, NameNotStorable, ValueTooWide };
struct DatabaseTableCheck {
  DatabaseTableFault fault = DatabaseTableFault::None;
  int entry = 0;
};
DatabaseTableCheck CheckDatabaseTable(DatabaseKind kind, const DatabaseTable& table, int unitSystem);

// The bytes of the file for a table.
std::string DatabaseFileBytes(DatabaseKind kind, const DatabaseTable& table, int unitSystem);
// Writes the table to a temporary file and renames it over `path`; false (the old file kept)
// when it cannot be written or the table cannot be stored. `error` (when given) receives the
// errno value of a write that failed, 0 otherwise.
bool WriteDatabaseFile(const CString& path, DatabaseKind kind, const DatabaseTable& table, int unitSystem,
                       int* error = nullptr);
// The one-entry table of a new file ("DummyLayer #1").
DatabaseTable NewDatabaseTable(DatabaseKind kind, int unitSystem);
// Whether a database file is named and can be opened.
bool DatabaseFileReadable(const CString& path);
// Writes a new file holding that entry; `table` receives it. False when it cannot be written.
bool CreateDatabaseFile(const CString& path, DatabaseKind kind, int unitSystem, DatabaseTable& table,
                        int* error = nullptr);
