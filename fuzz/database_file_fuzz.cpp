// Fuzz target of the reinforcement database reader: every input is read as a geosynthetic and as
// a metallic file, in SI and in English units. A table the reader accepts holds at most 100
// entries of names of at most 38 characters, and once the writer accepts it, its file reads back
// with as many entries. Run by scripts/fuzz.
//
// With OMVIK_FUZZ_WRITE_SEEDS set to a folder, the target writes its seed files there (a new file
// of each kind, a file of two entries, and the older form without version line and RFa) and ends.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "app/AppConstants.h"
#include "input/ReinforcementDatabaseFile.h"

namespace {

void WriteSeed(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

void WriteSeeds(const std::string& folder) {
  for (DatabaseKind kind : {DatabaseKind::Geosynthetic, DatabaseKind::Metallic}) {
    const bool metallic = kind == DatabaseKind::Metallic;
    const std::string name = metallic ? "/new_METALLIC.TXT" : "/new_GEOSYNTHETIC.TXT";
    WriteSeed(folder + name, DatabaseFileBytes(kind, NewDatabaseTable(kind, UNITS_SI), UNITS_SI));
  }
  DatabaseTable two = NewDatabaseTable(DatabaseKind::Geosynthetic, UNITS_SI);
  two.entries.push_back({"Geo B", {120.5, 1.0, 1.3, 2.0, 1.0, 1.0}});
  const std::string bytes = DatabaseFileBytes(DatabaseKind::Geosynthetic, two, UNITS_SI);
  WriteSeed(folder + "/two_GEOSYNTHETIC.TXT", bytes);
  // The older form: no version line, five numbers to a line.
  WriteSeed(folder + "/old.TXT", "1\r\nGeo A\r\n" + std::string(75, ' ').replace(0, 15, "       50.00000") + "\r\n");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  WriteSeedsWhenAsked(WriteSeeds);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (DatabaseKind kind : {DatabaseKind::Geosynthetic, DatabaseKind::Metallic}) {
    for (int units : {UNITS_SI, UNITS_ENGLISH}) {
      DatabaseTable table;
      if (ParseDatabaseFile(kind, bytes, units, table).status != DatabaseReadStatus::Ok) continue;
      if (table.entries.size() > DATABASE_MAX_ENTRIES) std::abort();
      for (const DatabaseEntry& e : table.entries)
        if (e.name.GetLength() > DATABASE_NAME_MAX_CHARS) std::abort();
      if (CheckDatabaseTable(kind, table, units).fault != DatabaseTableFault::None) continue;
      DatabaseTable again;
      if (ParseDatabaseFile(kind, DatabaseFileBytes(kind, table, units), units, again).status != DatabaseReadStatus::Ok ||
          again.entries.size() != table.entries.size())
        std::abort();
    }
  }
  return 0;
}
