// The import of the sibling programs' data files: the reader against files the test builder
// composes from the format's columns (round trips of random valid data, the format's edge cases,
// the files it refuses), the project the record makes, and the import dialog with its refusals,
// which leave the project and the Main Menu as they were.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "Archive.h"
#include "OvkFileBuilder.h"
#include "app/NumericHelpers.h"
#include "app/ProjectFile.h"
#include "menu/OmvikDoc.h"
#include "exchange/ImportFromTesk.h"
#include "exchange/OvkFile.h"
#include "menu/MainMenuSupport.h"

namespace {

using ovk_build::Data;
using ovk_build::Line;

// Reads bytes as a data file and checks the outcome; a negative line leaves the reported line
// unchecked. The 7 is the project's current number of reinforcement rows, which the reader falls
// back on when the file leaves its layer count blank. The checks are not fatal, so the record
// comes back even after a mismatch.
OvkRecord Parse(const std::string& bytes, OvkStatus want = OvkStatus::Ok, int line = -1) {
  OvkRecord r;
  const OvkReadResult result = ParseOvkFile(bytes, 7, r);
  EXPECT_EQ(result.status, want) << result.what;
  if (line >= 0) {
    EXPECT_EQ(result.line, line) << result.what;
  }
  return r;
}

// The lines of a file with line `index` (from 0) replaced.
std::string With(const Data& d, size_t index, const std::string& line) {
  std::vector<std::string> lines = ovk_build::Lines(d);
  lines.at(index) = line;
  std::string bytes;
  for (const auto& l : lines) bytes += l + "\r\n";
  return bytes;
}

double Single(double v) { return static_cast<double>(static_cast<float>(v)); }

TEST(OvkReader, ExampleFileIsReadWhole) {
  const OvkRecord r = Parse(ovk_build::Build(ovk_build::Example()));
  EXPECT_EQ(r.fileKind, 4);
  EXPECT_TRUE(r.si);
  EXPECT_EQ(r.soils[0].points.size(), 5u);
  EXPECT_EQ(r.soils[0].name, "Reinforced fill");
  EXPECT_EQ(r.geoTypes.size(), 2u);
  EXPECT_EQ(r.geoTypes[1].name, "Grid B");
  EXPECT_EQ(r.layers.size(), 3u);
  EXPECT_EQ(r.layers[2].coverage, Single(0.8));
  EXPECT_TRUE(r.hasTitle && r.hasIdentification && r.hasWater);
  EXPECT_EQ(r.title, "Wall at km 12");
  EXPECT_EQ(r.identification[4], "Wall behind the depot");
  EXPECT_EQ(r.phreatic[1][0], 30.0);
}

// Draws valid data, lets the builder write it and compares what the reader returns. The seed is
// fixed, so a failing round comes back on the next run with the same library.
TEST(OvkReader, RandomValidFilesRoundTrip) {
  std::mt19937 rng(31);
  // Draws whole thousandths, so a value has at most three decimals and rounding to three decimals
  // after the single precision pass leads back to it.
  auto milli = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo * 1000, hi * 1000)(rng) / 1000.0; };
  auto count = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  for (int round = 0; round < 60; ++round) {
    Data d;
    // Odd rounds write an SI file and even rounds an English one. The numbers are expected back as
    // written in both, because conversion is left to ApplyOvkRecord.
    d.header = round % 2 ? "4S" : "2E";
    for (auto& s : d.soils) {
      s = {milli(10, 25), milli(0, 45), milli(0, 99), "Soil " + std::to_string(count(0, 999)), {}};
      // Round 7 may draw up to 105 points, the most the reader takes; 106 are refused in a later
      // test. Round 9 does the same for layers, with a limit of 100.
      const int n = count(1, round == 7 ? 105 : 8);
      for (int j = 0; j < n; ++j) s.points.push_back({milli(-999, 9999), milli(-999, 9999)});
    }
    // Material 3 is left out because it has metallic types with other columns; the edge cases
    // below cover it.
    d.material = count(1, 2);
    d.types.resize(static_cast<size_t>(count(0, 5)));
    for (auto& t : d.types) {
      for (double& v : t.values) v = milli(0, 999);
      for (double& v : t.interaction) v = milli(0, 2);
      t.name = "T" + std::to_string(count(0, 99));
    }
    d.layers.resize(static_cast<size_t>(count(0, round == 9 ? 100 : 6)));
    // The type is drawn from 1 to 5 however many types the file declares, since the reader checks
    // it against that fixed range and not against the declared count.
    for (auto& l : d.layers) l = {milli(-5, 30), milli(0, 40), count(1, 5), count(0, 100), milli(0, 1)};
    d.seismic = count(0, 1);
    d.ao = milli(0, 1);
    for (double& v : d.surcharge) v = milli(-50, 500);
    d.stripSwitch = count(0, 3);
    for (auto& s : d.strips)
      for (double& v : s) v = milli(0, 500);
    d.ror = milli(0, 1);
    d.method = count(0, 1);

    const OvkRecord r = Parse(ovk_build::Build(d));
    EXPECT_EQ(r.si, round % 2 == 1);
    for (int b = 0; b < 3; ++b) {
      const auto& s = d.soils[b];
      // Unit weight and cohesion are rounded to three decimals after the single precision pass,
      // but the point coordinates below are not. The expected values must follow that difference,
      // field by field.
      EXPECT_EQ(r.soils[b].unitWeight, RoundToDecimals(Single(s.unitWeight), 3));
      EXPECT_EQ(r.soils[b].cohesion, RoundToDecimals(Single(s.cohesion), 3));
      EXPECT_EQ(r.soils[b].name, s.name);
      // Fatal, because the loop below indexes both lists by the same counter.
      ASSERT_EQ(r.soils[b].points.size(), s.points.size());
      for (size_t j = 0; j < s.points.size(); ++j) {
        EXPECT_EQ(r.soils[b].points[j].first, Single(s.points[j].first));
        EXPECT_EQ(r.soils[b].points[j].second, Single(s.points[j].second));
      }
    }
    ASSERT_EQ(r.geoTypes.size(), d.types.size());
    for (size_t t = 0; t < d.types.size(); ++t) {
      EXPECT_EQ(r.geoTypes[t].ultimateStrength, Single(d.types[t].values[0]));
      EXPECT_EQ(r.geoTypes[t].coverage, Single(d.types[t].values[4]));
      EXPECT_EQ(r.geoTypes[t].scaleEffect, RoundToDecimals(Single(d.types[t].interaction[3]), 3));
      EXPECT_EQ(r.geoTypes[t].name, d.types[t].name);
    }
    ASSERT_EQ(r.layers.size(), d.layers.size());
    for (size_t i = 0; i < d.layers.size(); ++i) {
      EXPECT_EQ(r.layers[i].length, Single(d.layers[i].length));
      EXPECT_EQ(r.layers[i].type, d.layers[i].type);
      EXPECT_EQ(r.layers[i].frontPercent, d.layers[i].percent);
    }
    EXPECT_EQ(r.surchargeEnd, RoundToDecimals(Single(d.surcharge[2]), 3));
    EXPECT_EQ(r.strips[2][3], RoundToDecimals(Single(d.strips[2][3]), 3));
    EXPECT_EQ(r.stripSwitch, d.stripSwitch);
    EXPECT_EQ(r.method, d.method);
    // The random data sets no tail, so the optional blocks must be reported as absent.
    EXPECT_FALSE(r.hasTitle || r.hasIdentification || r.hasWater);
  }
}

TEST(OvkReader, EdgeCasesOfTheFormat) {
  const Data base = ovk_build::Example();
  // Indices into the example's lines: one header, three soil lines, nine point lines and one
  // reinforcement line put the first type line at 1 + 3 + 9 + 1 = 14.
  const size_t soil1 = 1, geoLine = 1 + 3 + 9 + 1, tailStart = ovk_build::Lines(base).size() - base.tail.size();
  // Reads the example as a metallic file with one type whose columns 31 to 40 hold the given text.
  // The header stays at kind 4, since kind 3 with material 3 is refused. Lines are joined with a
  // bare line feed, so these cases also show that the reader does not need the carriage return.
  auto metallic = [&](const std::string& reciprocal) {
    Data d = base;
    d.material = 3;
    d.types.resize(1);
    std::vector<std::string> lines = ovk_build::Lines(d);
    lines[geoLine] = Line().Num(1, 10, 400).Num(11, 20, 50).Num(21, 30, 50).Put(31, 40, reciprocal).Num(41, 50, 1).Text();
    std::string bytes;
    for (const auto& l : lines) bytes += l + "\n";
    return Parse(bytes);
  };
  auto withTail = [&](std::vector<std::string> tail) {
    Data d = base;
    d.tail = std::move(tail);
    return Parse(ovk_build::Build(d));
  };
  // Puts the text into the unit weight columns unformatted, so that the reader sees exactly the
  // decimals of the case.
  auto soilField = [&](const std::string& field) {
    return Parse(With(base, soil1, Line().Int(1, 5, 5).Put(6, 15, field).Num(16, 25, 30).Num(26, 35, 0).Text()));
  };
  const struct {
    const char* name;
    std::function<void()> check;
  } cases[] = {
      {"4S", [&] { EXPECT_TRUE(Parse(With(base, 0, "4S")).si); }},
      {"4E 4s and '4 '", [&] {
         // SI needs a capital S in the second column; a small s, a blank or another letter means
         // English units.
         for (const char* h : {"4E", "4s", "4 "}) {
           const OvkRecord r = Parse(With(base, 0, h));
           EXPECT_FALSE(r.si) << h;
           EXPECT_EQ(r.fileKind, 4) << h;
         }
       }},
      {"blank kind", [&] { EXPECT_EQ(Parse(With(base, 0, " S")).fileKind, 1); }},
      {"name to column 70", [&] {
         // The name has 36 characters, one more than columns 36 to 70 can take, and the reader
         // keeps the first 29.
         const std::string name = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
         const OvkRecord r = Parse(With(base, soil1, Line().Int(1, 5, 5).Num(6, 15, 19).Num(16, 25, 30).Num(26, 35, 0).Put(36, 70, name, true).Text()));
         EXPECT_EQ(r.soils[0].name, name.substr(0, 29));
       }},
      {"line ending after column 40", [&] {
         const OvkRecord r = Parse(With(base, soil1, Line().Int(1, 5, 5).Num(6, 15, 19).Num(16, 25, 30).Num(26, 35, 0).Put(36, 40, "Sandy", true).Text()));
         EXPECT_EQ(r.soils[0].name, "Sandy");
       }},
      {"type line of 52 characters", [&] {
         // Blank columns 11 to 40 do not stop a type line from being read, and the two characters
         // in columns 51 and 52 must not turn up as its name.
         EXPECT_EQ(Parse(With(base, geoLine, Line().Num(1, 10, 60).Num(41, 50, 1).Put(51, 52, "XY").Text())).geoTypes[0].name, "");
       }},
      {"rounding", [&] {
         // Rounding works on the single precision value, which decides the halves. 3.2005 is held
         // as about 3.20050001 and goes up to 3.201, while 1.0005 is held as about 1.00049996 and
         // goes down to 1.0.
         const std::pair<const char*, double> rounded[] = {{"1.23449", 1.234}, {"3.2005", 3.201}, {"1.0005", 1.0}, {"-1.0", -1.0}};
         for (const auto& [text, value] : rounded) EXPECT_EQ(soilField(text).soils[0].unitWeight, value) << text;
       }},
      {"reciprocal of RFy", [&] {
         // The file holds the reciprocal of the factor, and the division is done in single
         // precision. Zero and negative entries are raised to 0.0001 first, giving about 10000
         // instead of a division by zero. A blank field gives 1 and leaves the other columns
         // alone.
         EXPECT_EQ(metallic("0.55").metalTypes[0].rfYield, static_cast<double>(1.0f / 0.55f));
         EXPECT_EQ(metallic("0").metalTypes[0].rfYield, static_cast<double>(1.0f / 0.0001f));
         EXPECT_EQ(metallic("-3").metalTypes[0].rfYield, static_cast<double>(1.0f / 0.0001f));
         EXPECT_EQ(metallic("").metalTypes[0].rfYield, 1.0);
         EXPECT_EQ(metallic("").metalTypes[0].yieldStrength, 400.0);
       }},
      {"no tail", [&] {
         const OvkRecord r = withTail({});
         EXPECT_FALSE(r.hasTitle || r.hasIdentification || r.hasWater);
       }},
      {"a 1985 block alone falls into the wrong slots", [&] {
         // The three optional blocks have slots in a fixed order, and a line that does not match
         // still uses up its slot. Here 1985 takes the title's slot, P-17 that of the
         // identification and b that of the water block, so nothing is recognised.
         const OvkRecord r = withTail({"1985", "P-17", "b", "County", "12+300", "Wall"});
         EXPECT_FALSE(r.hasTitle || r.hasIdentification || r.hasWater);
       }},
      {"an empty first slot", [&] {
         // The empty line fills the title's slot, so 1985 is met where it belongs. Of the 250
         // characters in the last identification line, 198 are kept.
         const OvkRecord r = withTail({"", "1985", "P-17", "b", "County", "12+300", std::string(250, 'd')});
         EXPECT_TRUE(r.hasIdentification);
         EXPECT_EQ(r.identification[0], "P-17");
         EXPECT_EQ(r.identification[4], std::string(198, 'd'));
       }},
      {"a last line without its line end keeps its characters", [&] {
         std::string bytes = ovk_build::Build(base);
         // Drops the final CR LF, so the last line ends with the file. Its closing digit must
         // survive, as must the last letter of the title below.
         bytes.resize(bytes.size() - 2);
         EXPECT_EQ(Parse(bytes).phreatic[1][1], 3.0);
         Data d = base;
         d.tail = {"1984", "Title"};
         bytes = ovk_build::Build(d);
         EXPECT_EQ(Parse(bytes.substr(0, bytes.size() - 2)).title, "Title");
       }},
      {"a long title", [&] { EXPECT_EQ(withTail({"1984", std::string(60, 't')}).title, std::string(39, 't')); }},
      {"lines are read whole", [&] {
         // The line is 250 characters long. Finding three layers afterwards shows that its excess
         // did not spill over into the lines that follow.
         EXPECT_EQ(Parse(With(base, soil1, Line().Int(1, 5, 5).Num(6, 15, 19).Num(16, 25, 30).Num(26, 35, 0).Put(36, 250, std::string(215, 'n'), true).Text())).layers.size(), 3u);
       }},
      {"a blank layer count keeps the project's", [&] {
         std::vector<std::string> lines = ovk_build::Lines(base);
         const size_t reinf = 1 + 3 + 9;
         // Columns 1 to 4 stay blank and the type count becomes 0. The two types take two lines
         // each, so those four lines go. That moves the three layers up to geoLine, and four
         // copies added after them make the seven rows that Parse announces.
         lines[reinf] = Line().Int(5, 8, 0).Int(9, 12, 1).Text();
         lines.erase(lines.begin() + static_cast<long>(geoLine), lines.begin() + static_cast<long>(geoLine) + 4);
         lines.insert(lines.begin() + static_cast<long>(geoLine) + 3, 4, Line().Num(1, 10, 1).Num(11, 20, 2).Int(21, 30, 1).Int(31, 40, 100).Num(41, 50, 1).Text());
         std::string bytes;
         for (const auto& l : lines) bytes += l + "\n";
         EXPECT_EQ(Parse(bytes).layers.size(), 7u);  // Parse passes 7 rows
       }},
  };
  (void)tailStart;
  // The trace puts the case's name into a failure message, which would otherwise point to the
  // shared helper.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.check();
  }
}

TEST(OvkReader, FilesThatCannotBeTakenAndTheLineThatSaysWhy) {
  const Data base = ovk_build::Example();
  const std::vector<std::string> lines = ovk_build::Lines(base);
  const size_t reinf = 1 + 3 + 9, firstLayer = reinf + 5, seismic = firstLayer + 3, orientation = seismic + 6;
  // Keeps the first lines whole, so the reader runs out between lines and not inside one.
  auto cut = [&](size_t count) {
    std::string bytes;
    for (size_t k = 0; k < count; ++k) bytes += lines[k] + "\r\n";
    return bytes;
  };
  const struct {
    const char* name;
    std::string bytes;
    // The status separates text that is no number from a number that does not fit: inf and nan
    // count as NotANumber, while 1e39 parses but exceeds single precision and gives NotFinite.
    OvkStatus status;
    // Counted from 1. For a file that ends too soon it is the last line present, so cutting before
    // index 27 reports 27 and an empty file reports 0.
    int line;
  } cases[] = {
      {"ends before the orientation line", cut(orientation), OvkStatus::Truncated, static_cast<int>(orientation)},
      {"empty", "", OvkStatus::Truncated, 0},
      {"no points", With(base, 1, Line().Int(1, 5, 0).Num(6, 15, 19).Num(16, 25, 30).Num(26, 35, 0).Text()), OvkStatus::CountOutside, 2},
      {"106 points", With(base, 2, Line().Int(1, 5, 106).Num(6, 15, 19).Num(16, 25, 30).Num(26, 35, 0).Text()), OvkStatus::CountOutside, 3},
      {"101 layers", With(base, reinf, Line().Int(1, 4, 101).Int(5, 8, 2).Int(9, 12, 1).Text()), OvkStatus::CountOutside, 14},
      {"-1 layers", With(base, reinf, Line().Int(1, 4, -1).Int(5, 8, 2).Int(9, 12, 1).Text()), OvkStatus::CountOutside, 14},
      {"6 types", With(base, reinf, Line().Int(1, 4, 3).Int(5, 8, 6).Int(9, 12, 1).Text()), OvkStatus::CountOutside, 14},
      {"type 6", With(base, firstLayer, Line().Num(1, 10, 1).Num(11, 20, 5).Int(21, 30, 6).Int(31, 40, 100).Num(41, 50, 1).Text()), OvkStatus::CountOutside, 19},
      {"type 0", With(base, firstLayer, Line().Num(1, 10, 1).Num(11, 20, 5).Int(21, 30, 0).Int(31, 40, 100).Num(41, 50, 1).Text()), OvkStatus::CountOutside, 19},
      {"blank friction angle", With(base, 1, Line().Int(1, 5, 5).Num(6, 15, 19).Num(26, 35, 0).Text()), OvkStatus::NotANumber, 2},
      {"blank point y", With(base, 5, Line().Num(1, 10, 3).Text()), OvkStatus::NotANumber, 6},
      {"inf as a coordinate", With(base, 5, Line().Num(1, 10, 3).Put(11, 20, "inf").Text()), OvkStatus::NotANumber, 6},
      {"nan as a coordinate", With(base, 5, Line().Put(1, 10, "nan").Num(11, 20, 3).Text()), OvkStatus::NotANumber, 6},
      {"a coordinate beyond single precision", With(base, 5, Line().Num(1, 10, 3).Put(11, 20, "1e39").Text()), OvkStatus::NotFinite, 6},
      {"blank layer length", With(base, firstLayer, Line().Num(1, 10, 1).Int(21, 30, 1).Int(31, 40, 100).Num(41, 50, 1).Text()), OvkStatus::NotANumber, 19},
      {"blank seismic choice", With(base, seismic, Line().Num(11, 20, 0.1).Text()), OvkStatus::NotANumber, 22},
      {"seismic choice 2", With(base, seismic, Line().Int(1, 10, 2).Num(11, 20, 0.1).Text()), OvkStatus::ChoiceOutside, 22},
      {"method 5", With(base, orientation, Line().Num(1, 10, 1).Int(11, 20, 5).Text()), OvkStatus::ChoiceOutside, 28},
      {"blank strip switch", With(base, seismic + 2, ""), OvkStatus::NotANumber, 24},
      {"water option 3", With(base, orientation + 10, "3"), OvkStatus::ChoiceOutside, 38},
      {"water block cut short", cut(lines.size() - 1), OvkStatus::Truncated, static_cast<int>(lines.size() - 1)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Parse(c.bytes, c.status, c.line);
  }
  // Material 3 is refused only together with file kind 3, and the line reported is the
  // reinforcement line, where the material stands.
  Data metal = base;
  metal.header = "3S";
  metal.material = 3;
  Parse(ovk_build::Build(metal), OvkStatus::MetallicKind3, 14);
  OvkRecord r;
  EXPECT_EQ(ReadOvkFile(CString("/nonexistent/wall.OVK"), 0, r).status, OvkStatus::CannotOpen);
}

// --- The project an import makes

class ImportedProject : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each group of members has its own SetDefaults, so the calls name the class they mean. A
    // group added to ProjectMembers needs a call here too.
    m_project.AppStateMembers::SetDefaults();
    m_project.AppSimplifiedMembers::SetDefaults();
    m_project.AppReinforcementMembers::SetDefaults();
    m_project.AppDomainMembers::SetDefaults();
    m_project.AppGeneralMembers::SetDefaults();
    m_project.AppResultMembers::SetDefaults();
    m_project.AppRerunMembers::SetDefaults();
    m_project.AppSettingsMembers::SetDefaults();
  }
  // Takes the data through builder, reader and ApplyOvkRecord in one go. The result refers to the
  // fixture's own project, so a second import in the same test would change what the first
  // reference shows.
  ProjectMembers& Import(const Data& d, double toeX = 10, double toeY = 5) {
    ApplyOvkRecord(Parse(ovk_build::Build(d)), toeX, toeY, m_project);
    return m_project;
  }
  ProjectMembers m_project;
};

TEST_F(ImportedProject, GeometryLandsOnTheToeWithItsFaceLeaningBack) {
  // Marks old results as present, so that the last check can show the import cleared them.
  m_project.m_rotationalAnalysisDone = m_project.m_canPrint = m_project.m_slidingSafetyMapReady = 1;
  const ProjectMembers& p = Import(ovk_build::Example());
  EXPECT_EQ(p.m_geometryMode, GEOMETRY_GENERAL);
  EXPECT_EQ(p.m_numSoilLayers, 3);
  EXPECT_EQ(p.m_toePointIndex, 2);
  EXPECT_EQ(p.m_layerBoundaryX[0][2], 10.0);  // the toe (0, 0)
  EXPECT_EQ(p.m_layerBoundaryY[0][2], 5.0);
  // The face leans back by 0.00174533 per unit of height: at height 6 the point moves about 0.0105
  // to the right of the toe.
  EXPECT_NEAR(p.m_layerBoundaryX[0][3], 10 + 6 * 0.00174533, 1e-12);
  EXPECT_EQ(p.m_layerBoundaryY[0][3], 11.0);
  // The example's ground has five points. The other slots up to 105 are filled with one point 1000
  // further right at the same height, so the surface runs on level.
  for (int j = 5; j < 105; ++j) {
    EXPECT_EQ(p.m_layerBoundaryX[0][j], p.m_layerBoundaryX[0][4] + 1000);
    EXPECT_EQ(p.m_layerBoundaryY[0][j], 11.0);
  }
  // Frame from the ground's height above the toe, h = 6.
  EXPECT_EQ(p.m_frameUpperY, 17.0);
  EXPECT_EQ(p.m_frameLowerY, -1.0);
  EXPECT_EQ(p.m_frameLeftX, -2.0);
  EXPECT_NEAR(p.m_frameRightX, 28.0, 1e-12);
  EXPECT_EQ(p.m_surchargeStartX[0], 12.0);
  // The phreatic points move with the toe.
  EXPECT_EQ(p.m_phreaticX[0], -10.0);
  // The second point's height 3 in the file plus the toe's 5.
  EXPECT_EQ(p.m_phreaticY[9], 8.0);
  EXPECT_EQ(p.m_waterOption, WATER_PHREATIC);
  EXPECT_EQ(p.m_projectDescription, CString("Wall behind the depot"));
  EXPECT_EQ(p.m_rotationalAnalysisDone + p.m_canPrint + p.m_slidingSafetyMapReady, 0);
}

TEST_F(ImportedProject, TypesLayersAndTheFlatFrame) {
  Data d = ovk_build::Example();
  // Level ground has no height to size a frame from, so the frame expected below reaches fixed
  // distances from the toe: 40 up, 20 down, 20 left and 80 right.
  d.soils[0].points = {{-10, 0}, {-5, 0}, {0, 0}, {20, 0}};
  d.layers.push_back({5.5, 6, 1, 100, 0.5});
  // Two empty lines pass over the title and identification slots. Both water points have X = 3,
  // which becomes 13 at the toe; the second is expected at 13.01, so that X keeps increasing.
  d.tail = {"", "", "1986", "1", Line().Num(1, 10, 3).Num(11, 20, 1).Text(), Line().Num(1, 10, 3).Num(11, 20, 2).Text()};
  const ProjectMembers& p = Import(d);
  EXPECT_EQ(p.m_frameUpperY, 45.0);
  EXPECT_EQ(p.m_frameLowerY, -15.0);
  EXPECT_EQ(p.m_frameLeftX, -10.0);
  EXPECT_NEAR(p.m_frameRightX, 90.0, 1e-12);
  // The last layer of type 1 sets its coverage ratio.
  EXPECT_EQ(p.m_geoCoverageRatio[0], Single(0.5));
  EXPECT_EQ(p.m_geoCoverageRatio[1], 1.0);
  // Types that the file does not declare are filled with a strength of 1 and a name of two spaces.
  for (int t = 2; t < 5; ++t) {
    EXPECT_EQ(p.m_geoUltimateStrength[t], 1.0);
    EXPECT_EQ(p.m_geoTypeName[t], CString("  "));
  }
  EXPECT_EQ(p.m_numReinfTableRows, 4);
  // The file numbers its types from 1 and the project from 0.
  EXPECT_EQ(p.m_reinfTypeIndex[3], 0);
  EXPECT_EQ(p.m_phreaticX[1], 13.01);
  EXPECT_EQ(p.m_phreaticPointCount, 2);
}

TEST_F(ImportedProject, EnglishFileIsConvertedToSi) {
  Data d = ovk_build::Example();
  // Only the header changes, so the same numbers are now read as English units and divided: the
  // point at 30 lands at 30 / 3.28084 = 9.144. The toe is zero here, which keeps it out of the
  // expected values.
  d.header = "4E";
  const ProjectMembers& p = Import(d, 0, 0);
  EXPECT_NEAR(p.m_soilUnitWeight[0], 19 / 6.365627, 1e-12);
  EXPECT_NEAR(p.m_soilCohesion[1], 5 / 20.8846, 1e-12);
  EXPECT_NEAR(p.m_layerBoundaryX[0][4], 30 / 3.28084, 1e-12);
  EXPECT_NEAR(p.m_geoUltimateStrength[1], 90 / 68.519, 1e-12);
  EXPECT_NEAR(p.m_reinfElevation[1], 2.5 / 3.28084, 1e-12);
}

// --- The dialog

class ImportDialog : public main_menu_test::ProjectFixture {
 protected:
  // The application is pointed at the open menu because the import updates it. The menu starts on
  // the simplified geometry, so a switch to general can be seen. The pattern is a writable array
  // because mkdtemp fills in its last characters.
  void SetUp() override {
    ProjectFixture::SetUp();
    char pattern[] = "/tmp/omvik-ovk-XXXXXX";
    m_dir = mkdtemp(pattern);
    OpenMenu();
    theApp.m_mainMenuDialog = m_menu.get();
    Menu().Press(main_menu_test::kSimplified);
  }
  void TearDown() override {
    // Cleared before the base class tears down, so the application does not keep a pointer to a
    // menu that is gone.
    theApp.m_mainMenuDialog = nullptr;
    ProjectFixture::TearDown();
    std::system(("rm -rf '" + m_dir + "'").c_str());
  }
  std::string Write(const std::string& bytes) {
    const std::string path = m_dir + "/wall.OVK";
    // The temporary stream closes at the end of the statement, so the file is complete before its
    // path is returned. Binary mode keeps the line ends as built.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  // The project as the bytes it would be saved as, which lets a test compare the whole of it at
  // once. The archive is closed first so that its buffer reaches the memory file.
  static std::vector<BYTE> Saved() {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    WriteProjectFile(ar, theApp);
    ar.Close();
    return file.Data();
  }
  // Runs the import with the toe typed in, choosing `path` (empty: cancel the file dialog).
  INT_PTR Run(const char* toeX, const char* toeY, const std::string& path, const std::function<void()>& then = {},
              bool endsHere = true) {
    // The dialogs are modal, so their answers are queued before the import starts. The script
    // presses OK and, if the dialog is still open or was meant to stay, cancels it so that the
    // call can return. An import that should have succeeded then returns something other than
    // IDOK.
    headless::Expect("CImportFromTesk", [=](headless::Driver& d) {
      d.Type(1274, toeX).Type(1275, toeY).Press(IDOK);
      if (!endsHere || !d.Ended()) {
        EXPECT_FALSE(d.Ended());
        d.Press(IDCANCEL);
      }
    });
    if (path.empty()) headless::ExpectFileDialogCancel();
    else headless::ExpectFileDialog(CString(path));
    // Queues what should appear after the file dialog, such as a message box.
    if (then) then();
    return COmvikDoc::DocumentDialogs().importFromTesk();
  }
  std::string m_dir;
};

TEST_F(ImportDialog, EnglishToeLandsInMetresAndTheMainMenuShowsGeneral) {
  theApp.m_unitSystem = UNITS_ENGLISH;
  // The toe is typed in the unit system of the project, not of the file: 32.8084 ft is 10 m,
  // although the file itself is in SI.
  EXPECT_EQ(Run("32.8084", "0", Write(ovk_build::Build(ovk_build::Example()))), IDOK);
  EXPECT_NEAR(theApp.m_layerBoundaryX[0][2], 10.0, 1e-12);
  EXPECT_EQ(Menu().Checked(main_menu_test::kGeneral), 1);
  EXPECT_EQ(Menu().Checked(main_menu_test::kSimplified), 0);
  EXPECT_EQ(Menu().Checked(main_menu_test::kGeosynthetic), 1);
  const auto asked = headless::RecordsOf(headless::Record::FILE_DIALOG);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].details.at("mode"), CString("open"));
  EXPECT_EQ(asked[0].details.at("defExt"), CString("OVK"));
  EXPECT_EQ(asked[0].details.at("fileName"), CString("*.OVK"));
}

TEST_F(ImportDialog, RefusedFilesLeaveTheProjectAndTheMainMenuAsTheyWere) {
  Data metal = ovk_build::Example();
  metal.header = "3S";
  metal.material = 3;
  const struct {
    const char* name;
    std::string bytes;  // empty: no file there
    // A part of the expected message. Null means that the CPolicing dialog is expected in place of
    // a message box. The coverage case stops at 0.0099 because 0.01 in single precision lies just
    // below 0.01.
    const char* message;
    // The usual toe, overridden by the two cases that place the slope too far out.
    const char* toeX = "10";
    const char* toeY = "5";
  } cases[] = {
      {"unreadable", "", "cannot be read"},
      {"cut short", ovk_build::Build(ovk_build::Example()).substr(0, 300), "the file ends"},
      {"metallic kind 3", ovk_build::Build(metal), nullptr},
      {"a type number outside the types", With(ovk_build::Example(), 18, Line().Num(1, 10, 1).Num(11, 20, 5).Int(21, 30, 9).Int(31, 40, 100).Num(41, 50, 1).Text()), "Line 19: the type number 9"},
      {"a blank friction angle", With(ovk_build::Example(), 1, Line().Int(1, 5, 5).Num(6, 15, 19).Text()), "Line 2: columns 16 to 25 (friction angle) hold no number"},
      {"a design method the project cannot hold", With(ovk_build::Example(), 27, Line().Num(1, 10, 1).Int(11, 20, 5).Text()), "Line 28: the design method 5"},
      // A value the dialogs refuse when typed is refused from the file too.
      {"a coverage ratio below 0.05", With(ovk_build::Example(), 18, Line().Num(1, 10, 1).Num(11, 20, 5).Int(21, 30, 5).Int(31, 40, 100).Num(41, 50, 0.01).Text()), "The coverage ratio of type 5 (0.0099"},
      // A toe that carries the slope beyond any usable coordinate, refused before anything changes.
      {"a toe far out in X", ovk_build::Build(ovk_build::Example()), "would reach beyond 10000 m", "1e308", "0"},
      {"a toe far down in Y", ovk_build::Build(ovk_build::Example()), "Nothing was changed.", "0", "-1e5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Taken anew for each case, so a change made by one refusal is not blamed on the next.
    const std::vector<BYTE> before = Saved();
    const std::string path = c.bytes.empty() ? m_dir + "/missing.OVK" : Write(c.bytes);
    // A refusal keeps the import dialog open, hence the false at the end: Run checks that and then
    // cancels.
    Run(c.toeX, c.toeY, path,
        [&] {
          if (c.message) headless::ExpectMessageBox(IDOK, c.message);
          else
            headless::Expect("CPolicing", [](headless::Driver& d) {
              EXPECT_EQ(d.Text(1039), CString("Error No.9988"));
              EXPECT_GE(d.Text(1040).Find(CString("This METALIC data cannot be used with Omvik+.")), 0);
              d.Press(IDOK);
            });
        },
        false);
    EXPECT_TRUE(Saved() == before);
    EXPECT_EQ(Menu().Checked(main_menu_test::kSimplified), 1);
    EXPECT_EQ(theApp.m_geometryMode, GEOMETRY_SIMPLIFIED);
  }
}

// The first OK stops at the message box and the second gets as far as the file dialog, so the two
// answers are queued in that order. Only X is typed; Y keeps the text the dialog opens with, which
// must pass as a number for the second OK to get through.
TEST_F(ImportDialog, ToeWithoutANumberStopsAtThePromptAndCancelKeepsTheDialog) {
  headless::Expect("CImportFromTesk", [](headless::Driver& d) {
    d.Type(1274, "ten").Press(IDOK);
    EXPECT_FALSE(d.Ended());
    d.Type(1274, "10").Press(IDOK);  // the file dialog, cancelled
    EXPECT_FALSE(d.Ended());
    d.Press(IDCANCEL);
  });
  headless::ExpectMessageBox(IDOK, "Enter a number.");
  headless::ExpectFileDialogCancel();
  CImportFromTesk dlg;
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(theApp.m_geometryMode, GEOMETRY_SIMPLIFIED);
}

}  // namespace
