// What the fuzz targets share: the seed files a target writes on request, and a staging project
// with the defaults of a new project that the readers fill (no program, no windows).
#pragma once

#include <cstdlib>
#include <string>

#include "app/ProjectFile.h"

// With OMVIK_FUZZ_WRITE_SEEDS set to a folder, writes the target's seed files there and ends the
// process; otherwise returns.
inline void WriteSeedsWhenAsked(void (*write)(const std::string& folder)) {
  if (const char* seeds = std::getenv("OMVIK_FUZZ_WRITE_SEEDS")) {
    write(seeds);
    std::exit(0);
  }
}

inline ProjectMembers& StagingProject() {
  static ProjectMembers* project = [] {
    auto* p = new ProjectMembers;
    p->AppStateMembers::SetDefaults();
    p->AppSimplifiedMembers::SetDefaults();
    p->AppReinforcementMembers::SetDefaults();
    p->AppDomainMembers::SetDefaults();
    p->AppGeneralMembers::SetDefaults();
    p->AppResultMembers::SetDefaults();
    p->AppRerunMembers::SetDefaults();
    p->AppSettingsMembers::SetDefaults();
    return p;
  }();
  return *project;
}
