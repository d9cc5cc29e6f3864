// Fuzz target of the project-file readers: every input is read as a current-format file and as
// an old-format file into the project members alone (no program, no windows), as a staged image
// that is never taken over. Run by scripts/fuzz.
//
// With OMVIK_FUZZ_WRITE_SEEDS set to a folder, the target writes its seed files there (a new
// project in the current format, and the same project as a version 5 file) and ends.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "Archive.h"
#include "FuzzSupport.h"
#include "app/ProjectFile.h"

namespace {

// The project the inputs are read for, with the defaults of a new project.
ProjectMembers& Project() {
  static ProjectMembers& project = [] () -> ProjectMembers& {
    ProjectMembers& p = StagingProject();
    p.m_programVersionText = "Omvik+:  Update #0.175 ";
    return p;
  }();
  return project;
}

void WriteSeed(const std::string& path, const std::vector<BYTE>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void WriteSeeds(const std::string& folder) {
  CMemFile file;
  CArchive ar(&file, CArchive::store);
  WriteProjectFile(ar, Project());
  ar.Close();
  std::vector<BYTE> project = file.Data();
  WriteSeed(folder + "/new-project.QRDp", project);
  // Version 5: without the excluding-layers options and the stiffness values.
  project.resize(project.size() - (4 + 100 * 4 + 100 * 8));
  const int version = 5;
  std::memcpy(project.data(), &version, sizeof version);
  WriteSeed(folder + "/version-5.QRDp", project);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Project();
  WriteSeedsWhenAsked(WriteSeeds);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  for (bool oldFormat : {false, true}) {
    CMemFile file(data, size);
    CArchive ar(&file, CArchive::load);
    try {
      const ProjectFileImage image = oldFormat ? ReadOldProjectFile(ar, Project()) : ReadProjectFile(ar, Project());
      (void)image.Count();
    } catch (const CException&) {
      // A file the reader refuses: the expected outcome for most inputs.
    }
  }
  return 0;
}
