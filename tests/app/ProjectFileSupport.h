// Test helpers for the project file and the document: bytes in and out of the application
// object, projects whose every stored member holds its own value, snapshots of the stored
// members by item number, and a fixture with a scratch folder and the document template.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <variant>
#include <vector>

#include "Archive.h"
#include "Document.h"
#include "app/ArrayFill.h"
#include "app/OmvikApp.h"
#include "menu/OmvikDoc.h"
#include "app/ProjectFile.h"
#include "headless/Headless.h"

namespace project_file_test {

using Bytes = std::vector<BYTE>;

inline Bytes SaveToBytes() {
  CMemFile file;
  CArchive ar(&file, CArchive::store);
  WriteProjectFile(ar, theApp);
  ar.Close();
  return file.Data();
}

inline ProjectFileImage ReadBytes(const Bytes& bytes, bool oldFormat = false) {
  CMemFile file(bytes.data(), bytes.size());
  CArchive ar(&file, CArchive::load);
  return oldFormat ? ReadOldProjectFile(ar, theApp) : ReadProjectFile(ar, theApp);
}

// The cause of the archive exception that reading `bytes` throws, or -1 when it reads.
inline int ReadFailure(const Bytes& bytes, bool oldFormat = false) {
  try {
    ReadBytes(bytes, oldFormat);
  } catch (const CArchiveException& e) {
    return e.m_cause;
  }
  return -1;
}

inline void PutInt(Bytes& bytes, size_t offset, int value) { std::memcpy(bytes.data() + offset, &value, 4); }
inline int GetInt(const Bytes& bytes, size_t offset) {
  int v;
  std::memcpy(&v, bytes.data() + offset, 4);
  return v;
}
inline double GetReal(const Bytes& bytes, size_t offset) {
  double v;
  std::memcpy(&v, bytes.data() + offset, 8);
  return v;
}

// Offsets of the 4-byte pattern of `value` in `bytes`.
inline std::vector<size_t> FindInt(const Bytes& bytes, int value) {
  std::vector<size_t> found;
  for (size_t i = 0; i + 4 <= bytes.size(); ++i)
    if (GetInt(bytes, i) == value) found.push_back(i);
  return found;
}

inline Bytes ReadFileBytes(const CString& path) {
  std::ifstream in(path.Utf8(), std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteFileBytes(const CString& path, const Bytes& bytes) {
  std::ofstream out(path.Utf8(), std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Writes what it visits, as the program's writer does; tests build files of their own with it.
class TestWriter : public ProjectItemVisitor {
 public:
  explicit TestWriter(CArchive& ar) : m_ar(ar) {}
  void Int(int& m) override { m_ar << m; }
  void Colour(COLORREF& m) override { m_ar << static_cast<UINT>(m); }
  void Real(double& m) override { m_ar << m; }
  void Text(CString& m) override { m_ar << m; }
  void RealCopied(double& m, double&) override { m_ar << m; }
  void TextCopied(CString& m, CString&) override { m_ar << m; }
  int FixedInt(int w) override { m_ar << w; return w; }
  double FixedReal(double w) override { m_ar << w; return w; }
  void FixedText() override { m_ar << CString(); }
  void Assign(int&, int) override {}

 private:
  CArchive& m_ar;
};

// Gives every visited member its own value, different from every default: integers from 1000,
// reals with a fraction, texts with their number (one of them longer than 254 characters and
// with characters beyond 8 bits).
class DistinctValues : public ProjectItemVisitor {
 public:
  void Int(int& m) override { m = 1000 + m_next++; }
  void Colour(COLORREF& m) override { m = static_cast<COLORREF>(0x00100000 + m_next++); }
  void Real(double& m) override { m = -5000.0 + 0.25 * m_next++; }
  void Text(CString& m) override {
    const int n = m_next++;
    m = ++m_texts == 20 ? CString(L"Long \u00E9\u20AC\U0001F600 ") + CString(L'L', 300) : CString::Formatted("v%d", n);
  }
  void RealCopied(double& m, double&) override { Real(m); }
  void TextCopied(CString& m, CString&) override { Text(m); }
  int FixedInt(int w) override { return w; }
  double FixedReal(double w) override { return w; }
  void FixedText() override {}
  void Assign(int&, int) override {}

 private:
  int m_next = 1;
  int m_texts = 0;
};

// The values an input dialog holds to a range, and that a file is therefore held to, get values
// of their own within it (MakeTablesLegal's tiered geometry uses the soils of the first three
// layers and keeps the simple soils aside).
inline void MakeRangesLegal(COmvikApp& a) {
  for (int k = 0; k < 3; ++k) {
    a.m_soilUnitWeight[k] = 17.5 + k;
    a.m_soilFrictionAngle[k] = 25.5 + k;
    a.m_soilCohesion[k] = 0.5 + k;
  }
  a.m_toeSlopeAngle = 12.5;
  a.m_reinforcedSoilFrictionAngle = 31.25;
  a.m_retainedSoilFrictionAngle = 32.25;
  a.m_foundationSoilFrictionAngle = 33.25;
  a.m_reinforcedSoilCohesion = 1.25;
  a.m_retainedSoilCohesion = 2.25;
  a.m_foundationSoilCohesion = 3.25;
  a.m_reinforcedSoilUnitWeight = 18.25;
  a.m_retainedSoilUnitWeight = 19.25;
  a.m_foundationSoilUnitWeight = 21.25;
  a.m_rfCohesion = 1.125;
  a.m_rfTanPhi = 1.375;
  a.m_groundAcceleration = 0.3125;
  a.m_khFactor = 0.625;
  a.m_kvFactorDown = 0.0625;
  a.m_kvFactorUp = 0.1875;
  a.m_waterUnitWeight = 9.75;
  for (int t = 0; t < 10; ++t) {
    a.m_tierHeight[t] = 2.0 + 0.25 * t;
    a.m_tierSlope[t] = 60.5 + t;
    a.m_tierTopOffset[t] = 1.25 + 0.125 * t;
    a.m_tierBackBottom[t] = 0.5 + 0.125 * t;
    a.m_tierBackTop[t] = 0.75 + 0.125 * t;
  }
  for (int z = 0; z < 3; ++z) a.m_surchargeInclination[z] = 10.5 + z;
}

// Counts, modes and indexes get legal values of their own (none of them the default), so the
// reader's table checks accept the project.
inline void MakeTablesLegal(COmvikApp& a) {
  a.m_geometryMode = GEOMETRY_TIERED;
  a.m_confirmedGeometryMode = GEOMETRY_GENERAL;
  a.m_dataGeometryMode = GEOMETRY_TIERED;
  a.m_reinforcementMaterial = MATERIAL_METALLIC;
  a.m_confirmedMaterial = MATERIAL_GEOSYNTHETIC;
  a.m_unitSystem = UNITS_ENGLISH;
  a.m_topDownMode = ANALYSIS_BASELINE_TOP_DOWN;
  a.m_designCode = DESIGN_CODE_NCMA;
  a.m_waterOption = WATER_PIEZOMETRIC;
  a.m_analysisStressMode = STRESS_MIXED;
  FillArray(a.m_soilStressMode, STRESS_TOTAL);
  a.m_stripLoadInput = STRIP_INPUT_CONTACT_PRESSURE;
  a.m_seismicChoice = SEISMIC_YES;
  a.m_kvDirection = KV_UP;
  a.m_reinforcementChoice = REINF_NONE;
  a.m_reinfSpacingMode = SPACING_FIXED;
  a.m_reinfLengthMode = LENGTH_PER_LAYER;
  a.m_circleExitMode = EXIT_OTHER_POINTS;
  a.m_topDownStartMode = START_OTHER_POINTS;
  a.m_globalMethod = METHOD_AASHTO_FHWA_BISHOP;
  a.m_displayPrecision = PRECISION_FINE;
  a.m_geometryInputKind = GEOMETRY_INPUT_SECTIONS;
  a.m_safetyMapMode = 2;
  a.m_quantityFaceOption = 1;
  a.m_facingType = 1;
  a.m_dsSlidingOption = 1;

  a.m_numPiezoLines = 17;
  a.m_simplePhreaticPointCount = 9;
  a.m_phreaticPointCount = 8;
  a.m_numReinfTypes = 4;
  a.m_numEquallySpacedReinf = 77;
  a.m_numReinfAboveToe = 66;
  a.m_manualAddType = 3;
  a.m_numReinfTableRows = 55;
  for (int i = 0; i < 100; ++i) a.m_reinfTableType[i] = 2 + i % 4;
  a.m_numBelowToeLayers = 7;
  for (int k = 0; k < 10; ++k) a.m_belowToeType[k] = 2 + k % 4;
  a.m_numReinfLayers = 90;
  a.m_hasLayersBelowToe = 1;
  for (int i = 0; i < 100; ++i) {
    a.m_reinfTypeIndex[i] = i % 5 == 1 ? 0 : i % 5;
    a.m_reinfTypeNumber[i] = i % 7 == 0 ? -1 : 2 + i % 4;
  }
  a.m_numTiers = 9;
  a.m_gridPointCount = 88;
  a.m_toeGridIndex = 44;
  a.m_sectionCount = 120;
  a.m_sectionToeIndex = 130;
  a.m_toePointIndex = 100;
  a.m_numSoilLayers = 23;
  a.m_numProfileLayers = 22;
  for (int l = 0; l < 25; ++l) a.m_layerPointCount[l] = 3 + 4 * l;
  a.m_numStartPoints = 48;
  a.m_numExitPoints = 47;
  for (int c = 0; c < 5; ++c) {
    a.m_exitClusterSize[c] = 10 + c;
    a.m_entryClusterSize[c] = 20 + c;
  }
  a.m_exitClusterPointCount = 49;
  a.m_entryClusterPointCount = 46;
  a.m_topDownPointsPerLayer = 150;
  for (int i = 0; i <= 100; ++i) a.m_dsTrialSegments[i] = i % 50 == 5 ? 50 : i % 50;
  a.m_wedge3MeshLeftNx = 2;
  a.m_wedge3MeshLeftNy = 3;
  a.m_wedge3MeshRightNx = 4;
  a.m_wedge3MeshRightNy = 5;
  a.m_wedge3LineLeftN = 19;
  a.m_wedge3LineRightN = 21;
  a.m_exclusionZoneGlobalPointCount = 3;
  a.m_exclusionZone2PPointCount = 4;
  a.m_exclusionZone3PPointCount = 10;
  a.m_facingFromPoint = 7;
  a.m_facingToPoint = 9;
  a.m_facingPointCount = 140;
  for (int k = 0; k < 9; ++k) {
    a.m_facingRemovalFrom[k] = 10 + k;
    a.m_facingRemovalTo[k] = 20 + k;
  }
}

// Every stored value of the application object, by item number.
struct StoredValue {
  int item;
  std::variant<int, double, std::wstring> value;
  bool operator==(const StoredValue&) const = default;
};

class Snapshot : public ProjectItemVisitor {
 public:
  int item = 0;
  std::vector<StoredValue> values;
  void Int(int& m) override { values.emplace_back(item, m); }
  void Colour(COLORREF& m) override { values.emplace_back(item, static_cast<int>(m)); }
  void Real(double& m) override { values.emplace_back(item, m); }
  void Text(CString& m) override { values.emplace_back(item, m.wstr()); }
  void RealCopied(double& m, double&) override { Real(m); }
  void TextCopied(CString& m, CString&) override { Text(m); }
  int FixedInt(int w) override { return w; }
  double FixedReal(double w) override { return w; }
  void FixedText() override {}
  void Assign(int&, int) override {}
};

inline std::vector<StoredValue> SnapshotItems(const std::vector<std::pair<int, int>>& ranges) {
  Snapshot s;
  for (const auto& [first, last] : ranges) {
    for (int item = first; item <= last; ++item) {
      s.item = item;
      VisitProjectItems(s, theApp, item, item);
    }
  }
  return s.values;
}

inline std::vector<StoredValue> SnapshotAllItems() { return SnapshotItems({{4, 298}}); }

// Reports the first items whose values differ.
inline ::testing::AssertionResult SameValues(const std::vector<StoredValue>& expected,
                                             const std::vector<StoredValue>& actual) {
  if (expected.size() != actual.size())
    return ::testing::AssertionFailure() << "value counts differ: " << expected.size() << " and " << actual.size();
  int shown = 0;
  ::testing::AssertionResult result = ::testing::AssertionSuccess();
  for (size_t i = 0; i < expected.size(); ++i) {
    if (expected[i] == actual[i]) continue;
    if (shown == 0) result = ::testing::AssertionFailure();
    if (++shown <= 5) result << "item " << expected[i].item << " (value " << i << ") differs; ";
  }
  return result;
}

// Every project test starts and ends with no document, the defaults in theApp and an empty
// message queue, in a scratch folder with the recent-file list loaded.
class ProjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::Reset();
    std::string pattern = (std::filesystem::temp_directory_path() / "omvik-project-XXXXXX").string();
    ASSERT_TRUE(mkdtemp(pattern.data()));
    m_folder = pattern;
    ResetTheApp();
    platform::LoadRecentFileList(6);
    m_template = CreateOmvikDocTemplate();
    // The tests install their own stand-ins; the program's wiring comes back afterwards.
    m_savedMainMenu = COmvikDoc::MainMenu();
    m_savedDialogs = COmvikDoc::DocumentDialogs();
    COmvikDoc::DocumentDialogs() = {};
    COmvikDoc::MainMenu() = {};
    COmvikDoc::MainMenu().create = [this] {
      ++m_menusCreated;
      return reinterpret_cast<CStart*>(&m_fakeMenu);
    };
    COmvikDoc::MainMenu().destroy = [this](CStart* menu) {
      EXPECT_EQ(menu, reinterpret_cast<CStart*>(&m_fakeMenu));
      ++m_menusDestroyed;
    };
  }
  void TearDown() override {
    m_template->CloseAllDocuments();
    m_template.reset();
    COmvikDoc::MainMenu() = m_savedMainMenu;
    COmvikDoc::DocumentDialogs() = m_savedDialogs;
    ResetTheApp();
    std::error_code ec;
    std::filesystem::remove_all(m_folder, ec);
    EXPECT_EQ(headless::Reset(), 0u) << "a queued answer was never used";
  }
  static void ResetTheApp() {
    theApp.ResetProjectData();
    theApp.m_isGermanText = 0;
    theApp.m_suppressReportBranding = 0;
    theApp.m_mainMenuDialog = nullptr;
    theApp.m_loadedFileVersion = 0;
  }
  // A project whose every stored member holds its own, legal value.
  static void FillDistinctProject() {
    DistinctValues distinct;
    VisitProjectItems(distinct, theApp, PROJECT_ITEM_FIRST_BODY, PROJECT_ITEM_LAST);
    MakeTablesLegal(theApp);
    MakeRangesLegal(theApp);
  }
  CString Path(const char* name) const { return CString(m_folder + "/" + name); }
  COmvikDoc* NewProject() { return static_cast<COmvikDoc*>(m_template->OnFileNew()); }
  COmvikDoc* Open(const CString& path) { return static_cast<COmvikDoc*>(m_template->OpenDocumentFile(path)); }
  // Queues the RETURN of the numbered box showing `label`.
  static void ExpectConfirmation(const char* label, const char* caption = nullptr) {
    headless::Expect("CPolicing", [label, caption](headless::Driver& d) {
      EXPECT_EQ(d.Text(1039), CString(label));
      if (caption) {
        EXPECT_EQ(d.Caption(), CString(caption));
      }
      d.Press(IDOK);
    });
  }

  std::string m_folder;
  std::unique_ptr<CDocTemplate> m_template;
  int m_menusCreated = 0;
  int m_menusDestroyed = 0;
  char m_fakeMenu = 0;
  COmvikDoc::MainMenuHooks m_savedMainMenu;
  COmvikDoc::Dialogs m_savedDialogs;
};

}  // namespace project_file_test
