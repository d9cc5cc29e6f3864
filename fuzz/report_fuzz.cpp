// Fuzz target of the report: every input is opened as a current-format project file is (read
// whole, checked, taken over) and its report is printed headless onto the recording DC with every
// section chosen. A file holds no results, so the pages are those a project has before any run
// (input data, geometry, drawings, layout and strength tables). A crash, undefined behaviour or a
// page that shows a number that is not finite ("nan", "inf") stops the run. Run by scripts/fuzz.
//
// With OMVIK_FUZZ_WRITE_SEEDS set to a folder, the target writes its seed files there (new
// simplified, general and Top-Down projects, reinforced) and ends.
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "Archive.h"
#include "FuzzSupport.h"
#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "app/ProjectFile.h"
#include "headless/Headless.h"
#include "report/FixtureReportView.h"

namespace {

std::vector<BYTE> ProjectBytes() {
  CMemFile file;
  CArchive ar(&file, CArchive::store);
  WriteProjectFile(ar, theApp);
  ar.Close();
  return file.Data();
}

// The file of a new project: read before every input, so that nothing of an earlier input stays
// in the members a shorter file does not hold.
const std::vector<BYTE>& NewProjectFile() {
  static const std::vector<BYTE> bytes = ProjectBytes();
  return bytes;
}

void WriteSeeds(const std::string& folder) {
  auto write = [&](const char* name) {
    const std::vector<BYTE> bytes = ProjectBytes();
    std::ofstream(folder + "/" + name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  };
  theApp.m_reinforcementChoice = REINF_SINGLE_TYPE;
  theApp.m_numReinfLayers = 3;
  for (int i = 0; i < 3; ++i) theApp.m_reinfElevation[i] = 0.5 * (i + 1);
  theApp.m_geometryMode = GEOMETRY_SIMPLIFIED;
  write("simplified.QRDp");
  theApp.m_geometryMode = GEOMETRY_GENERAL;
  write("general.QRDp");
  theApp.m_topDownMode = ANALYSIS_BASELINE_TOP_DOWN;
  write("top-down.QRDp");
}

bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

// Whether `text` shows "nan" or "inf" as a word of its own, as printf writes them.
bool ShowsNonFinite(const std::string& text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const char* word : {"nan", "inf"}) {
    for (std::size_t at = lower.find(word); at != std::string::npos; at = lower.find(word, at + 1)) {
      const std::size_t end = at + 3;
      const bool alone = (at == 0 || !IsLetter(lower[at - 1])) &&
                         (end == lower.size() || !IsLetter(lower[end]) || lower.compare(end, 5, "inity") == 0);
      if (alone) return true;
    }
  }
  return false;
}

bool Read(const std::uint8_t* data, std::size_t size) {
  CMemFile file(data, size);
  CArchive ar(&file, CArchive::load);
  try {
    ReadProjectFile(ar, theApp).TakeOver();
    return true;
  } catch (const CException&) {
    return false;  // a file the reader refuses opens nothing
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Nothing of the user's own settings and data folders is read or written.
  char folder[] = "/tmp/omvik-report-fuzz-XXXXXX";
  if (const char* dir = mkdtemp(folder)) {
    setenv("XDG_DATA_HOME", (std::string(dir) + "/data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (std::string(dir) + "/config").c_str(), 1);
  }
  headless::Install();
  CreateTheApp();
  theApp.ResetProjectData();
  NewProjectFile();
  WriteSeedsWhenAsked(WriteSeeds);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<BYTE>& fresh = NewProjectFile();
  if (!Read(fresh.data(), fresh.size())) std::abort();
  if (!Read(data, size)) return 0;
  for (int& section : theApp.m_printSection) section = 1;
  theApp.m_printTopDownTable = 1;

  headless::Reset();
  headless::ExpectPrintDialog();
  {
    report_test::CFixtureReportView view;
    view.OnFilePrint();
  }
  for (const headless::Record& job : headless::RecordsOf(headless::Record::PRINT_JOB)) {
    for (std::size_t page = 0; page < job.pages.size(); ++page) {
      std::string before;  // the text drawn before, which names the value
      for (const DrawOp& op : job.pages[page].ops) {
        if (op.kind != DrawOp::TEXT) continue;
        const std::string text = op.text.Utf8();
        if (ShowsNonFinite(text)) {
          std::fprintf(stderr, "page %zu shows \"%s\" after \"%s\"\n", page + 1, text.c_str(), before.c_str());
          std::abort();
        }
        before = text;
      }
    }
  }
  headless::Reset();
  return 0;
}
