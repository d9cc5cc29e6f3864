/*
 * Writes and reads project files by sending one of two visitors through the item lists. The writer
 * puts each visited value straight into the archive, while the reader stages it in a
 * ProjectFileImage under the address of its member. CheckTables then tests the staged counts,
 * modes and indices, and the caller applies the image with TakeOver. Because members are held by
 * address, the object read for must stay in place until then. The templates serve COmvikApp and
 * ProjectMembers alike, and the plain functions near the end choose between the two.
 */
#include "app/ProjectFile.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <utility>

#include "Archive.h"
#include "app/AppConstants.h"
#include "app/OmvikApp.h"

namespace {

// Stores the visited value and leaves the member as it is. Reals and RealPairs are not overridden,
// so the base class splits them into single Real calls, giving the same order of values that
// ArchiveReader takes in blocks.
class ArchiveWriter final : public ProjectItemVisitor {
 public:
  explicit ArchiveWriter(CArchive& ar) : m_ar(ar) {}
  void Int(int& member) override { m_ar << member; }
  // The type in the cast decides how many bytes are written, so it must stay the same as the one
  // ArchiveReader::Colour extracts.
  void Colour(COLORREF& member) override { m_ar << static_cast<UINT>(member); }
  void Real(double& member) override { m_ar << member; }
  void Text(CString& member) override { m_ar << member; }
  // The working copy is not stored. A read fills both members from this one value, so writing the
  // copy too would shift the items after it.
  void RealCopied(double& member, double&) override { m_ar << member; }
  void TextCopied(CString& member, CString&) override { m_ar << member; }
  int FixedInt(int written) override {
    m_ar << written;
    return written;
  }
  double FixedReal(double written) override {
    m_ar << written;
    return written;
  }
  void FixedText() override { m_ar << CString(); }
  // An assigned value has no place in the file, so nothing may be written here.
  void Assign(int&, int) override {}

 private:
  CArchive& m_ar;
};

// Reads each value and stages it for its member; nothing of the application object changes.
class ArchiveReader final : public ProjectItemVisitor {
 public:
  ArchiveReader(CArchive& ar, ProjectFileImage& image) : m_ar(ar), m_image(image) {}
  void Int(int& member) override { m_image.Stage(member, Get<int>()); }
  void Colour(COLORREF& member) override { m_image.Stage(member, static_cast<COLORREF>(Get<UINT>())); }
  void Real(double& member) override { m_image.Stage(member, Get<double>()); }
  // Reads in blocks of at most 256 reals, so a count of 300 takes two passes, of 256 and 44. The
  // second pass starts at first + 256 * step, and every pass is staged as a run of its own.
  void Reals(double* first, size_t count, std::ptrdiff_t step) override {
    double values[256];
    for (size_t done = 0; done < count;) {
      const size_t n = std::min<size_t>(count - done, std::size(values));
      ReadReals(values, n);
      m_image.StageReals(first + static_cast<std::ptrdiff_t>(done) * step, n, step, values);
      done += n;
    }
  }
  // The 256-real buffer holds 128 points. They lie in the file as x, y, x, y and are split here,
  // so that the x and the y values can be staged as two runs with step 1. A layer boundary of 105
  // points takes one pass of 210 reals.
  void RealPairs(double* x, double* y, size_t count) override {
    double values[256], xs[128], ys[128];
    for (size_t done = 0; done < count;) {
      const size_t n = std::min<size_t>(count - done, std::size(xs));
      ReadReals(values, 2 * n);
      for (size_t k = 0; k < n; ++k) {
        xs[k] = values[2 * k];
        ys[k] = values[2 * k + 1];
      }
      m_image.StageReals(x + done, n, 1, xs);
      m_image.StageReals(y + done, n, 1, ys);
      done += n;
    }
  }
  void Text(CString& member) override { m_image.Stage(member, Get<CString>()); }
  // The file holds one value for the two members, so it is extracted once and staged twice. A
  // second extraction would take the value of the next item.
  void RealCopied(double& member, double& copy) override {
    const double value = Get<double>();
    m_image.Stage(member, value);
    m_image.Stage(copy, value);
  }
  void TextCopied(CString& member, CString& copy) override {
    CString value = Get<CString>();
    m_image.Stage(member, value);
    m_image.Stage(copy, std::move(value));
  }
  // The argument matters to the writer alone. The value must still be extracted to bring the
  // archive to the next item, and ReadOld uses the result as the format version.
  int FixedInt(int) override { return Get<int>(); }
  double FixedReal(double) override { return Get<double>(); }
  void FixedText() override { Get<CString>(); }
  void Assign(int& member, int value) override { m_image.Stage(member, value); }

 private:
  template <typename T>
  T Get() {
    T value{};
    m_ar >> value;
    return value;
  }

  // Takes the reals as raw bytes, which is why they must lie in the file just as they do in
  // memory. The callers pass at most 256 values, or 2048 bytes. Read reports a short file by its
  // return value and not by an exception, so the count is compared here.
  void ReadReals(double* values, size_t count) {
    const UINT bytes = static_cast<UINT>(count * sizeof(double));  // the file's byte order
    if (m_ar.Read(values, bytes) != bytes) throw CArchiveException(CArchiveException::endOfFile, m_ar.m_strFileName);
  }

  CArchive& m_ar;
  ProjectFileImage& m_image;
};

[[noreturn]] void RefuseTable() { throw CArchiveException(CArchiveException::badIndex); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// ProjectFileImage

// Room for a whole current-format file, so that reading does not grow the tables.
ProjectFileImage::ProjectFileImage() {
  m_ints.reserve(1200);
  m_colours.reserve(32);
  m_texts.reserve(340);
}

// Clearing a vector keeps its capacity, so the next file needs little new room. The index has to
// go along with m_ints, or ValueOf would go on answering from the file before.
void ProjectFileImage::Clear() {
  m_ints.clear();
  m_intIndex.clear();
  m_colours.clear();
  m_realRuns.clear();
  m_realValues.clear();
  m_texts.clear();
}

// Values are appended even if the member was staged before, and their order decides which one
// wins. The index is dropped because it no longer matches; ValueOf sorts a new one, so it is
// cheaper to stage everything first and ask afterwards.
void ProjectFileImage::Stage(int& member, int value) {
  m_ints.emplace_back(&member, value);
  m_intIndex.clear();
}

void ProjectFileImage::Stage(COLORREF& member, COLORREF value) { m_colours.emplace_back(&member, value); }

// Appends the value, then tries to extend the last run by this member. The second member of a run
// fixes its step, and later ones must land exactly step * count after the first. For a column with
// step 150, the offsets 150 and 300 extend the run to three members, while an offset of 301 would
// start a new run.
void ProjectFileImage::Stage(double& member, double value) {
  m_realValues.push_back(value);
  if (!m_realRuns.empty()) {
    RealRun& run = m_realRuns.back();
    const std::ptrdiff_t step = &member - run.first;
    if (run.count == 1 && step > 0) run.step = step;
    if (step > 0 && step == run.step * static_cast<std::ptrdiff_t>(run.count)) {
      ++run.count;
      return;
    }
  }
  m_realRuns.push_back({&member, 1, 1});
}

// Adds a run without trying to join it to the last one. Runs and values must be appended together,
// since a value is found only by adding up the counts of the runs before it.
void ProjectFileImage::StageReals(double* first, size_t count, std::ptrdiff_t step, const double* values) {
  m_realRuns.push_back({first, step, count});
  m_realValues.insert(m_realValues.end(), values, values + count);
}

void ProjectFileImage::Stage(CString& member, CString value) { m_texts.emplace_back(&member, std::move(value)); }

// Searches every run and lets a later match replace an earlier one, as TakeOver does. A member 300
// elements after the start of a run with step 150 gives k = 300, which divides evenly to position
// 2 and is a hit if the run has more than two members. A member before the start gives a negative
// position and is passed over.
double ProjectFileImage::ValueOf(const double& member) const {
  // Members of different arrays are compared as addresses, never subtracted as pointers.
  const auto at = reinterpret_cast<std::uintptr_t>(&member);
  double value = member;
  size_t offset = 0;
  for (const RealRun& run : m_realRuns) {
    const auto first = reinterpret_cast<std::uintptr_t>(run.first);
    const std::ptrdiff_t bytes = static_cast<std::ptrdiff_t>(at - first);
    if (bytes % static_cast<std::ptrdiff_t>(sizeof(double)) == 0 && run.step != 0) {
      const std::ptrdiff_t k = bytes / static_cast<std::ptrdiff_t>(sizeof(double));
      if (k % run.step == 0 && k / run.step >= 0 && static_cast<size_t>(k / run.step) < run.count)
        value = m_realValues[offset + static_cast<size_t>(k / run.step)];
    }
    // The offset moves on after runs that do not match as well, because the values of all runs
    // share one list.
    offset += run.count;
  }
  return value;
}

// Looks the member up by address in a sorted copy of m_ints that is built on the first call after
// staging. If A is staged as 3, B as 5 and A again as 7, with A at the lower address, the index
// reads A3, A7, B5. The search stops just after the last A, and the entry before that point gives
// 7.
int ProjectFileImage::ValueOf(const int& member) const {
  if (m_intIndex.empty() && !m_ints.empty()) {
    m_intIndex.assign(m_ints.begin(), m_ints.end());
    // Stable, so that the last value staged for a member stays last among its equals.
    std::stable_sort(m_intIndex.begin(), m_intIndex.end(),
                     [](const auto& a, const auto& b) { return std::less<const int*>()(a.first, b.first); });
  }
  auto after = std::upper_bound(m_intIndex.begin(), m_intIndex.end(), &member,
                                [](const int* m, const auto& entry) { return std::less<const int*>()(m, entry.first); });
  // The first test covers an empty index and an address below all staged ones, where there is no
  // entry before `after` to look at.
  if (after == m_intIndex.begin() || std::prev(after)->first != &member) return member;
  return std::prev(after)->second;
}

// Goes through each list in the order of staging, so the last value for a member is the one that
// stays. One iterator runs through the real values across all runs, which works because both lists
// were filled in step. The image itself is not changed and could be applied again.
void ProjectFileImage::TakeOver() const {
  for (const auto& [member, value] : m_ints) *member = value;
  for (const auto& [member, value] : m_colours) *member = value;
  auto value = m_realValues.begin();
  for (const RealRun& run : m_realRuns)
    for (size_t k = 0; k < run.count; ++k) run.first[static_cast<std::ptrdiff_t>(k) * run.step] = *value++;
  for (const auto& [member, value] : m_texts) *member = value;
}

// ---------------------------------------------------------------------------------------------
// Tables

namespace {

// Tests the values as they would stand after TakeOver: a member that the file did not supply is
// tested with its present value. The first value out of range throws, and the members of `a` are
// never changed here.
template <class Project>
void CheckTables(const ProjectFileImage& image, const Project& a) {
  // Returns the tested value, so a count can be used as a loop limit or factor only after it has
  // passed.
  auto within = [&](const int& member, int lo, int hi) {
    const int value = image.ValueOf(member);
    if (value < lo || value > hi) RefuseTable();
    return value;
  };
  auto allWithin = [&](const auto& array, int lo, int hi) {
    for (const int& entry : array) within(entry, lo, hi);
  };

  // Modes select branches and label tables.
  within(a.m_geometryMode, GEOMETRY_NONE, GEOMETRY_TIERED);
  within(a.m_confirmedGeometryMode, GEOMETRY_NONE, GEOMETRY_TIERED);
  within(a.m_dataGeometryMode, GEOMETRY_NONE, GEOMETRY_TIERED);
  within(a.m_reinforcementMaterial, MATERIAL_GEOSYNTHETIC, MATERIAL_METALLIC);
  within(a.m_confirmedMaterial, -1, MATERIAL_METALLIC);
  within(a.m_unitSystem, UNITS_SI, UNITS_ENGLISH);
  within(a.m_topDownMode, ANALYSIS_GLOBAL_STABILITY, ANALYSIS_BASELINE_TOP_DOWN);
  within(a.m_designCode, DESIGN_CODE_FHWA, DESIGN_CODE_NCMA);
  within(a.m_waterOption, WATER_NONE, WATER_PIEZOMETRIC);
  within(a.m_analysisStressMode, STRESS_EFFECTIVE, STRESS_MIXED);
  allWithin(a.m_soilStressMode, STRESS_EFFECTIVE, STRESS_TOTAL);
  within(a.m_stripLoadInput, STRIP_INPUT_FOOTING_LOAD, STRIP_INPUT_CONTACT_PRESSURE);
  within(a.m_seismicChoice, SEISMIC_YES, SEISMIC_NO);
  within(a.m_kvDirection, KV_DOWN, KV_UP);
  within(a.m_reinforcementChoice, REINF_NOT_CHOSEN, REINF_NONE);
  within(a.m_reinfSpacingMode, SPACING_EQUAL_COUNT, SPACING_FIXED);
  within(a.m_reinfLengthMode, LENGTH_UNIFORM, LENGTH_PER_LAYER);
  within(a.m_circleExitMode, EXIT_RANGE_X, EXIT_OTHER_POINTS);
  within(a.m_topDownStartMode, START_RANGE_X1_X2, START_OTHER_POINTS);
  within(a.m_globalMethod, METHOD_AASHTO_FHWA_BISHOP, METHOD_COMPREHENSIVE_BISHOP);
  within(a.m_displayPrecision, PRECISION_COARSE, PRECISION_FINE);
  within(a.m_geometryInputKind, GEOMETRY_INPUT_POINTS, GEOMETRY_INPUT_SECTIONS);
  within(a.m_safetyMapMode, 0, 2);
  within(a.m_quantityFaceOption, 0, 1);
  within(a.m_facingType, 0, 1);
  within(a.m_dsSlidingOption, 0, 3);

  // Water.
  within(a.m_numPiezoLines, 0, 20);
  within(a.m_simplePhreaticPointCount, 0, 10);
  within(a.m_phreaticPointCount, 0, 10);

  // Reinforcement: counts of the layer tables, the layout and the type numbers they index by.
  within(a.m_numReinfTypes, 0, 5);
  within(a.m_numEquallySpacedReinf, 0, 100);
  within(a.m_numReinfAboveToe, 0, 100);
  within(a.m_manualAddType, 1, 5);
  // The count is tested before the loop that uses it, otherwise a wild count would run past the
  // table. Rows beyond the count are not tested.
  const int tableRows = within(a.m_numReinfTableRows, 0, 100);
  for (int i = 0; i < tableRows; ++i) within(a.m_reinfTableType[i], 1, 5);
  const int belowToe = within(a.m_numBelowToeLayers, 0, 10);
  for (int k = 0; k < belowToe; ++k) within(a.m_belowToeType[k], 1, 5);
  // The two groups of layers share the layer tables, so their sum is limited too: 95 layers above
  // the toe and 10 below pass singly, but make 105 and are refused. The layers below the toe count
  // only while m_hasLayersBelowToe is 1.
  const int aboveToe = within(a.m_numReinfLayers, 0, 100);
  const int layers = aboveToe + (image.ValueOf(a.m_hasLayersBelowToe) == 1 ? belowToe : 0);
  if (layers > 100) RefuseTable();
  for (int i = 0; i < layers; ++i) {
    // The index counts the five types from 0 and the number counts them from 1. A number of -1 is
    // let through as well.
    within(a.m_reinfTypeIndex[i], 0, 4);
    if (image.ValueOf(a.m_reinfTypeNumber[i]) != -1) within(a.m_reinfTypeNumber[i], 1, 5);
  }

  // General geometry: tiers, the common grid, sections and layer boundaries.
  within(a.m_numTiers, 0, 10);
  within(a.m_gridPointCount, 0, 100);
  within(a.m_toeGridIndex, 0, 99);
  within(a.m_sectionCount, 0, 150);
  within(a.m_sectionToeIndex, 0, 149);
  within(a.m_toePointIndex, 0, 104);
  within(a.m_numSoilLayers, 0, 25);
  within(a.m_numProfileLayers, 0, 25);
  allWithin(a.m_layerPointCount, 0, 105);

  // Search domains: point counts of the result tables per start and exit point, the clusters,
  // the direct-sliding segments and the three-part cases.
  within(a.m_numStartPoints, 0, 50);
  within(a.m_numExitPoints, 0, 50);
  allWithin(a.m_exitClusterSize, 0, 50);
  allWithin(a.m_entryClusterSize, 0, 50);
  within(a.m_exitClusterPointCount, 0, 50);
  within(a.m_entryClusterPointCount, 0, 50);
  within(a.m_topDownPointsPerLayer, 0, 201);
  allWithin(a.m_dsTrialSegments, 0, 50);
  constexpr int kThreePartCases = 400;
  // Limits the product of the four counts, not just each of them: 4 * 5 * 4 * 5 = 400 passes, 5 *
  // 5 * 4 * 5 = 500 does not. With each factor at most 400 the product can reach 25,600,000,000,
  // too much for a 32-bit int, hence the wide type.
  const long long mesh = static_cast<long long>(within(a.m_wedge3MeshLeftNx, 0, kThreePartCases)) *
                         within(a.m_wedge3MeshLeftNy, 0, kThreePartCases) *
                         within(a.m_wedge3MeshRightNx, 0, kThreePartCases) *
                         within(a.m_wedge3MeshRightNy, 0, kThreePartCases);
  const long long lines = static_cast<long long>(within(a.m_wedge3LineLeftN, 0, kThreePartCases)) *
                          within(a.m_wedge3LineRightN, 0, kThreePartCases);
  if (mesh > kThreePartCases || lines > kThreePartCases) RefuseTable();

  // Exclusion polygons.
  within(a.m_exclusionZoneGlobalPointCount, 0, 10);
  within(a.m_exclusionZone2PPointCount, 0, 10);
  within(a.m_exclusionZone3PPointCount, 0, 10);

  // Facing: point numbers on the common grid, and the number of segments between the first and
  // the last point (not positive when the last lies at or left of the first: no facing).
  within(a.m_facingFromPoint, -150, 150);
  within(a.m_facingToPoint, 0, 150);
  within(a.m_facingPointCount, 0, 150);
  allWithin(a.m_facingRemovalFrom, -1, 150);
  allWithin(a.m_facingRemovalTo, -1, 150);
}

// Writes the three head items by hand and leaves the rest to the item list. The conditional items
// 296 to 298 are included, as the version written tells a reader to expect them.
template <class Project>
void Write(CArchive& ar, Project& app) {
  ArchiveWriter writer(ar);
  ar << PROJECT_FILE_VERSION;
  ar << app.m_programVersionText;
  ar << CString();  // item 3, reserved
  VisitProjectItems(writer, app, PROJECT_ITEM_FIRST_BODY, PROJECT_ITEM_LAST);
}

template <class Project>
void Read(CArchive& ar, Project& app, ProjectFileImage& image) {
  image.Clear();
  ArchiveReader reader(ar, image);
  int version = 0;
  ar >> version;
  // A later version is read as this one; content that then does not fit is refused by the
  // checks below as any malformed file is.
  image.Stage(app.m_loadedFileVersion, version);
  // Files of version 1 go straight from the version to the reserved text. The same holds for the
  // later conditions: what an older file lacks is not staged, so the member keeps its present
  // value.
  if (version >= 2) reader.Text(app.m_savedByVersionText);
  reader.FixedText();
  VisitProjectItems(reader, app, PROJECT_ITEM_FIRST_BODY, PROJECT_ITEM_LAST_UNCONDITIONAL);
  if (version >= 6) VisitProjectItems(reader, app, 296, 297);
  if (version >= 7) VisitProjectItems(reader, app, 298, 298);
  // Comes last because some rules combine several items, such as the layer counts of items 108,
  // 116 and 211.
  CheckTables(image, app);
}

template <class Project>
void ReadOld(CArchive& ar, Project& app, ProjectFileImage& image) {
  image.Clear();
  ArchiveReader reader(ar, image);
  // The argument is ignored when reading; the result is the version found in the file, which
  // decides which segments follow.
  const int oldVersion = reader.FixedInt(0);
  VisitOldFormatSegments(reader, app, oldVersion);
  CheckTables(image, app);
}

// Gives the reads that fill a caller's image a form that returns a new one. If `read` throws, the
// local image is destroyed and the caller receives nothing to apply.
template <class Project>
ProjectFileImage Staged(void (*read)(CArchive&, Project&, ProjectFileImage&), CArchive& ar, Project& app) {
  ProjectFileImage image;
  read(ar, app, image);
  return image;
}

}  // namespace

void CheckProjectTables(const ProjectFileImage& image, const COmvikApp& app) { CheckTables(image, app); }
void CheckProjectTables(const ProjectFileImage& image, const ProjectMembers& project) { CheckTables(image, project); }
void WriteProjectFile(CArchive& ar, COmvikApp& app) { Write(ar, app); }
void WriteProjectFile(CArchive& ar, ProjectMembers& project) { Write(ar, project); }
ProjectFileImage ReadProjectFile(CArchive& ar, COmvikApp& app) { return Staged(Read<COmvikApp>, ar, app); }
ProjectFileImage ReadProjectFile(CArchive& ar, ProjectMembers& project) { return Staged(Read<ProjectMembers>, ar, project); }
ProjectFileImage ReadOldProjectFile(CArchive& ar, COmvikApp& app) { return Staged(ReadOld<COmvikApp>, ar, app); }
ProjectFileImage ReadOldProjectFile(CArchive& ar, ProjectMembers& project) {
  return Staged(ReadOld<ProjectMembers>, ar, project);
}
// When this throws, the image may already hold part of the file, so it must not be taken over. The
// next read into it clears it first.
void ReadProjectFile(CArchive& ar, ProjectMembers& project, ProjectFileImage& image) { Read(ar, project, image); }
void ReadOldProjectFile(CArchive& ar, ProjectMembers& project, ProjectFileImage& image) {
  ReadOld(ar, project, image);
}

namespace {
// Each cast picks one base class, so its assignment copies just that group and leaves anything
// else in the target alone. A new member group has to be added to this list, or it will be missing
// when a project is put back.
template <class From, class To>
void CopyMemberGroups(const From& from, To& to) {
  static_cast<AppStateMembers&>(to) = static_cast<const AppStateMembers&>(from);
  static_cast<AppSimplifiedMembers&>(to) = static_cast<const AppSimplifiedMembers&>(from);
  static_cast<AppReinforcementMembers&>(to) = static_cast<const AppReinforcementMembers&>(from);
  static_cast<AppDomainMembers&>(to) = static_cast<const AppDomainMembers&>(from);
  static_cast<AppGeneralMembers&>(to) = static_cast<const AppGeneralMembers&>(from);
  static_cast<AppResultMembers&>(to) = static_cast<const AppResultMembers&>(from);
  static_cast<AppRerunMembers&>(to) = static_cast<const AppRerunMembers&>(from);
  static_cast<AppSettingsMembers&>(to) = static_cast<const AppSettingsMembers&>(from);
}
}  // namespace

void CopyProjectMembers(const COmvikApp& app, ProjectMembers& project) { CopyMemberGroups(app, project); }
void CopyProjectMembers(const ProjectMembers& project, COmvikApp& app) { CopyMemberGroups(project, app); }
