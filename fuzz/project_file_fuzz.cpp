// Fuzz target of the project-file readers: each input is a file read as a current-format or as an
// old-format file into the project members alone (no program, no windows), as a staged image
// that is never taken over. Run by scripts/fuzz.
//
// A project file holds every item whatever the project (some 160 kB), and the readers check its
// counts and modes only once all of it is read; mutating whole files would spend the fuzzer's
// time copying and mutating the bulk of arrays that the checks never look at. So an input is a
// file described by its edits of a new project's file:
//   byte 0        bit 0: read as an old-format file, else as a current-format one
//   bytes 1 to 3  the file's length (little-endian), shorter or longer than the new project's
//                 (added bytes are zero, at most 64 kB of them)
//   then edits    3 bytes offset (taken modulo the length), 1 byte count, that many bytes,
//                 written at the offset and cut at the file's end
//
// With OMVIK_FUZZ_WRITE_SEEDS set to a folder, the target writes its seed files there (a new
// project in the current format, and the same project as a version 5 file, each for both
// readers) and ends.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <sanitizer/asan_interface.h>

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

// The file of that project, which the inputs edit.
const std::vector<BYTE>& NewProjectFile() {
  static const std::vector<BYTE> bytes = [] {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    WriteProjectFile(ar, Project());
    ar.Close();
    return file.Data();
  }();
  return bytes;
}

// Bytes a file may have beyond the new project's: past its end the readers only ever meet zeros.
constexpr std::size_t kMaxAddedBytes = 1 << 16;

void AppendLength(std::string& input, std::size_t length) {
  for (int i = 0; i < 3; ++i) input += static_cast<char>((length >> (8 * i)) & 0xFF);
}

void WriteSeeds(const std::string& folder) {
  const std::size_t full = NewProjectFile().size();
  // Version 5: without the excluding-layers options and the stiffness values.
  const std::size_t version5 = full - (4 + 100 * 4 + 100 * 8);
  for (char oldFormat : {'\0', '\1'}) {
    std::string current(1, oldFormat);
    AppendLength(current, full);
    std::string older(1, oldFormat);
    AppendLength(older, version5);
    older += std::string("\0\0\0\4\5\0\0\0", 8);  // at offset 0, 4 bytes: the version
    const std::string prefix = folder + (oldFormat ? "/old-reader-" : "/");
    std::ofstream(prefix + "new-project.edits", std::ios::binary) << current;
    std::ofstream(prefix + "version-5.edits", std::ios::binary) << older;
  }
}

// The files the inputs describe are edited in place: a new project's file followed by the zeros a
// longer file may add, and each input's edits are undone once it has been read.
class EditedFile {
 public:
  EditedFile() : m_pristine(NewProjectFile()) {
    m_pristine.resize(m_pristine.size() + kMaxAddedBytes, 0);
    m_bytes = m_pristine;
  }

  // The file that `data` describes: its bytes stay valid until Undo.
  std::pair<const BYTE*, std::size_t> Apply(const std::uint8_t* data, std::size_t size) {
    const std::size_t base = NewProjectFile().size();
    const std::size_t length =
        size >= 4 ? std::min<std::size_t>(data[1] | data[2] << 8 | data[3] << 16, m_pristine.size()) : base;
    for (std::size_t at = 4; at + 4 <= size && length > 0;) {
      const std::size_t offset = (data[at] | data[at + 1] << 8 | data[at + 2] << 16) % length;
      const std::size_t count = std::min<std::size_t>({data[at + 3], size - (at + 4), length - offset});
      std::memcpy(m_bytes.data() + offset, data + at + 4, count);
      m_edits.emplace_back(offset, count);
      at += 4 + data[at + 3];
    }
    // A read past the file's end is caught as it would be in a buffer of the file's own length.
    m_poisoned = m_bytes.size() - length;
    ASAN_POISON_MEMORY_REGION(m_bytes.data() + length, m_poisoned);
    return {m_bytes.data(), length};
  }

  void Undo() {
    ASAN_UNPOISON_MEMORY_REGION(m_bytes.data() + (m_bytes.size() - m_poisoned), m_poisoned);
    for (const auto& [offset, count] : m_edits)
      std::memcpy(m_bytes.data() + offset, m_pristine.data() + offset, count);
    m_edits.clear();
  }

 private:
  std::vector<BYTE> m_pristine;
  std::vector<BYTE> m_bytes;
  std::vector<std::pair<std::size_t, std::size_t>> m_edits;
  std::size_t m_poisoned = 0;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  NewProjectFile();
  WriteSeedsWhenAsked(WriteSeeds);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // One file and one image serve every input, so that an input costs its reading alone.
  static EditedFile file;
  static ProjectFileImage image;
  const auto [bytes, length] = file.Apply(data, size);
  const bool oldFormat = size > 0 && (data[0] & 1) != 0;
  CMemFile memory(bytes, length);
  CArchive ar(&memory, CArchive::load);
  try {
    if (oldFormat)
      ReadOldProjectFile(ar, Project(), image);
    else
      ReadProjectFile(ar, Project(), image);
  } catch (const CException&) {
    // A file the reader refuses: the expected outcome for many inputs.
  }
  file.Undo();
  // What an input allocates it also frees, or libFuzzer reruns it to look for a leak.
  image.Clear();
  return 0;
}
