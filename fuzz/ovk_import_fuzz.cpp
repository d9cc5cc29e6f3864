// Fuzz target of the reader of the sibling programs' data files: every input is read as such a
// file, and a record the reader accepts is applied to a staging project (no program, no windows),
// which must then hold only counts and indices within its tables. Run by scripts/fuzz.
//
// With OMVIK_FUZZ_WRITE_SEEDS set to a folder, the target writes its seed files there (the test
// builder's example file, a metallic one, one in English units without a tail) and ends.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "../tests/exchange/OvkFileBuilder.h"
#include "app/AppConstants.h"
#include "app/ProjectFile.h"
#include "exchange/OvkFile.h"

namespace {

void WriteSeeds(const std::string& folder) {
  ovk_build::Data d = ovk_build::Example();
  std::ofstream(folder + "/example.OVK", std::ios::binary) << ovk_build::Build(d);
  d.material = 3;
  d.types.resize(1);
  std::ofstream(folder + "/metallic.OVK", std::ios::binary) << ovk_build::Build(d);
  d = ovk_build::Example();
  d.header = "1E";
  d.tail.clear();
  std::ofstream(folder + "/english.OVK", std::ios::binary) << ovk_build::Build(d);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  StagingProject();
  WriteSeedsWhenAsked(WriteSeeds);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  ProjectMembers& p = StagingProject();
  OvkRecord record;
  if (ParseOvkFile(bytes, p.m_numReinfTableRows, record).status != OvkStatus::Ok) return 0;
  ApplyOvkRecord(record, 100.0, 100.0, p);
  if (p.m_numReinfTableRows < 0 || p.m_numReinfTableRows > 100) std::abort();
  for (int b = 0; b < 3; ++b)
    if (p.m_layerPointCount[b] < 1 || p.m_layerPointCount[b] > 105) std::abort();
  for (int i = 0; i < p.m_numReinfTableRows; ++i)
    if (p.m_reinfTypeIndex[i] < 0 || p.m_reinfTypeIndex[i] > 4) std::abort();
  if (p.m_waterOption < WATER_NONE || p.m_waterOption > WATER_PIEZOMETRIC) std::abort();
  return 0;
}
