// The Spencer solver and the translational runs against results recorded once from the build
// before the written iteration got its fallback: every solve that the written iteration ended
// before its limit keeps all its outputs to the last bit, over a table of planar and broken
// wedges and over every solve of whole two-part and three-part runs; the runs give the solver
// the same trials, keep those solves' stored factors of safety, and keep each level's critical
// results unless a solve the written iteration could not finish now gives a lower one.
//
// OMVIK_RECORD_SPENCER=1 writes the data file from the build at hand instead of comparing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "RecordedHash.h"
#include "SpencerTestWedge.h"
#include "TestPaths.h"
#include "TranslationalTestSlope.h"
#include "analysis/run/TranslationalRun.h"

namespace {

using recorded::Hash;
using spencertest::kDeg;
using spencertest::kHeight;
using spencertest::Solver;

std::string Format(const char* fmt, auto... args) {
  char buf[512];
  std::snprintf(buf, sizeof buf, fmt, args...);
  return buf;
}

// Every output; the runs keep no inclination of the interslice forces and do not ask for it.
std::uint64_t OutputHash(const SpencerOutput& o, bool inclination = true) {
  Hash h;
  for (double v : {o.fs, o.theta, o.forceImbalance, o.momentImbalance, o.fsChange}) h.Add(v);
  h.Add(o.iterations);
  h.Add(o.status);
  h.Add(o.fsHistory);
  for (const auto* t : {&o.E, &o.X, &o.thrustY, &o.normalStress}) h.Add(*t);
  if (inclination) h.Add(o.inclination);
  return h.h;
}

void AddTrial(Hash& h, const SpencerTrialInput& t) {
  for (int v : {t.surfaceCount, t.sliceCount, t.layerIndex}) h.Add(v);
  for (double v : {t.forceTolerance, t.momentTolerance, t.lastSliceExtraArea, t.waterThrustFirst,
                   t.waterThrustFirstY, t.waterThrustLast, t.waterThrustLastY, t.facingResistance,
                   t.crackWaterThrust, t.crackWaterDepth})
    h.Add(v);
  for (const auto* a : {&t.boundaryX, &t.boundaryBaseY, &t.boundaryGroundY, &t.slicePorePressure,
                        &t.sliceSurfaceWater, &t.sliceCohesion, &t.sliceFriction, &t.sliceUnitWeight,
                        &t.boundarySecondY, &t.boundarySecondUnitWeight})
    h.Add(*a);
}

// ---------------------------------------------------------------------------------------------
// The kernel over planar and broken wedges through steep and gentle faces, dry and with water.

struct Soil {
  double c, phi;
};
constexpr Soil kSoils[] = {{0.0, 30.0}, {5.0, 32.0}, {10.0, 25.0}, {20.0, 0.0}, {15.0, 35.0}};

std::vector<std::string> KernelLines() {
  std::vector<std::string> lines;
  int n = 0;
  auto line = [&](const SpencerOutput& o) {
    lines.push_back(Format("k %d %d %d %d %.17g %.17g %016llx", n++, o.fallback ? 1 : 0, o.status,
                           o.iterations, o.fs, o.theta,
                           static_cast<unsigned long long>(OutputHash(o))));
  };
  for (double face : {50.0, 70.0, 80.0, 89.0}) {
    for (const Soil& s : kSoils) {
      for (double u : {0.0, 10.0}) {
        for (double alpha = 30.0; alpha < face; alpha += 10.0) {
          Solver w(face);
          w.Wedge({{-kHeight / std::tan(alpha * kDeg), kHeight}, {0.0, 0.0}}, s.c, s.phi, u);
          line(w.Solve());
        }
        for (double level : {0.0, 2.0, 4.0})
          for (double behind : {3.0, 6.0})
            for (double upper : {45.0, 55.0, 65.0}) {
              Solver w(face);
              const double faceX = -level * w.slope.faceRun / kHeight;
              const double corner = faceX - behind;
              w.Wedge({{corner - (kHeight - level) / std::tan(upper * kDeg), kHeight},
                       {corner, level},
                       {faceX, level}},
                      s.c, s.phi, u);
              line(w.Solve());
            }
      }
    }
  }
  return lines;
}

// ---------------------------------------------------------------------------------------------
// Whole runs.

void Steep(COmvikApp& a) {
  transtest::ConfigureReinforcedSlope(a, 3, 8);
  a.m_slopeAngle = 80.0;
  a.m_reinforcedSoilCohesion = a.m_retainedSoilCohesion = a.m_foundationSoilCohesion = 10.0;
  a.m_reinforcedSoilFrictionAngle = a.m_retainedSoilFrictionAngle = 25.0;
  a.m_foundationSoilFrictionAngle = 25.0;
  for (int i = 0; i < 3; ++i) a.m_reinfFrontXSimple[i] = a.m_reinfElevation[i] / std::tan(80.0 * kDeg);
  a.m_seismicChoice = SEISMIC_YES;
  a.m_groundAcceleration = 0.2;
  a.m_khFactor = 0.5;
  BuildProfileSimplified(a);
  transtest::TwoPartDomain(a, 8);
}

void ThreePart(COmvikApp& a) {
  transtest::ConfigureReinforcedSlope(a, 2, 2);
  transtest::ThreePartLines(a, 6, 6);
  a.m_wedge3LineRightZetaStep = 5.0;
  a.m_wedge3LineLeftZetaStep = 5.0;
}

struct RunCase {
  const char* name;
  void (*configure)(COmvikApp&);
};
const RunCase kRuns[] = {
    {"reinforced45", [](COmvikApp& a) { transtest::ConfigureReinforcedSlope(a, 3, 8); }},
    {"steep80", Steep},
    {"tall70", [](COmvikApp& a) { transtest::ConfigureTallReinforcedSlope(a, 5); }},
    {"threepart", ThreePart},
};

// Every solve of a run, in order.
struct Trace {
  std::string flags;  // '1' where the written iteration ended at its limit
  std::vector<double> fs;
  std::vector<std::uint64_t> outputs;
  Hash inputs;
};

// One level's (or the three-part critical wedge's) results.
struct Level {
  int index;
  double fs;
  std::uint64_t tables;
  std::vector<double> along;  // the lowest factor of safety at each trial point
};

struct RunResult {
  Trace trace;
  std::vector<double> stored;
  std::vector<Level> levels;
};

RunResult RunProject(const RunCase& rc) {
  auto app = rottest::HomogeneousSlope();
  COmvikApp& a = *app;
  rc.configure(a);
  RunResult r;
  auto run = std::make_unique<TranslationalRun>(a);
  run->m_rerunLayer = -1;
  run->m_onSolve = [&](const SpencerTrialInput& t, const SpencerOutput& o) {
    r.trace.flags += o.fallback ? '1' : '0';
    r.trace.fs.push_back(o.fs);
    r.trace.outputs.push_back(OutputHash(o, false));
    AddTrial(r.trace.inputs, t);
  };
  run->TakeProjectValues();
  run->PrepareTranslationalRun();
  EXPECT_EQ(run->m_runCompleted, 1) << rc.name;
  if (a.m_translationalMode == TRANS_MODE_THREE_PART) {
    r.stored.assign(a.m_ds3WedgeFs, a.m_ds3WedgeFs + std::min(a.m_ds3WedgeCount, 119998));
    for (int p = 0; p < 36; ++p) {
      Hash h;
      for (double v : {a.m_ds3CaseXLeft[p], a.m_ds3CaseXRight[p], a.m_ds3CaseX1[p], a.m_ds3CaseX2[p],
                       a.m_ds3CaseYLeft[p], a.m_ds3CaseYRight[p], a.m_ds3CaseY1[p], a.m_ds3CaseY2[p]})
        h.Add(v);
      r.levels.push_back({p, a.m_ds3CaseFs[p], h.h, {}});
    }
    Hash h;
    h.Add(a.m_wedge3CriticalX);
    h.Add(a.m_wedge3CriticalY);
    for (double v : {a.m_ds3CritTheta, a.m_ds3CritForceImbalance, a.m_ds3CritMomentImbalance,
                     a.m_ds3CritFsChange})
      h.Add(v);
    h.Add(a.m_ds3CritIterations);
    for (const auto* t : {&a.m_ds3SliceX, &a.m_ds3SliceTopY, &a.m_ds3SliceBaseY}) h.Add(*t);
    for (const auto* t : {&a.m_ds3SliceNormalStress, &a.m_ds3SliceWaterPressure, &a.m_ds3SliceThrustY,
                          &a.m_ds3SliceE, &a.m_ds3SliceT, &a.m_ds3SliceUnitWeight})
      h.Add(*t);
    double lowest = FS_SEARCH_START;
    for (int p = 0; p < 36; ++p) lowest = std::min(lowest, a.m_ds3CaseFs[p]);
    r.levels.push_back({-1, lowest, h.h, {}});
    return r;
  }
  r.stored.assign(a.m_dsWedgeFs, a.m_dsWedgeFs + std::min(a.m_dsWedgeCount, 119998));
  for (int i : {0, 1, 2, 5, 9, 100}) {
    Hash h;
    for (double v : {a.m_dsLayerZeta[i], a.m_dsLayerTheta[i], a.m_dsLayerForceImbalance[i],
                     a.m_dsLayerMomentImbalance[i], a.m_dsLayerFsChange[i], a.m_dsLayerXa[i],
                     a.m_dsLayerXb[i], a.m_dsLayerXc[i], a.m_dsLayerYa[i], a.m_dsLayerYb[i],
                     a.m_dsLayerYc[i]})
      h.Add(v);
    h.Add(a.m_dsLayerIterations[i]);
    for (const auto* t : {&a.m_dsSliceNormalStress[i], &a.m_dsSliceWaterPressure[i], &a.m_dsSliceThrustY[i],
                          &a.m_dsSliceE[i], &a.m_dsSliceT[i], &a.m_dsSliceUnitWeight[i]})
      h.Add(*t);
    for (const auto* t : {&a.m_dsSliceX[i], &a.m_dsSliceTopY[i], &a.m_dsSliceBaseY[i]}) h.Add(*t);
    r.levels.push_back({i, a.m_dsLayerFs[i], h.h, {a.m_dsLayerFsAlong[i], a.m_dsLayerFsAlong[i] + 51}});
  }
  Hash h;
  for (const auto* t : {&a.m_toeWedgeNormalStress, &a.m_toeWedgeWaterPressure, &a.m_toeWedgeSliceX,
                        &a.m_toeWedgeSliceSpare, &a.m_toeWedgeSliceBaseY})
    h.Add(*t);
  for (double v : {a.m_toeWedgeX1, a.m_toeWedgeX2, a.m_toeWedgeX3, a.m_toeWedgeY1, a.m_toeWedgeY2,
                   a.m_toeWedgeY3, a.m_toeWedgeTheta})
    h.Add(v);
  r.levels.push_back({-1, a.m_toeWedgeFs, h.h, {}});
  return r;
}

// Hash of the entries of `values` where `flags` holds '0'.
template <class T>
std::uint64_t WrittenHash(const std::vector<T>& values, const std::string& flags) {
  Hash h;
  for (size_t i = 0; i < values.size() && i < flags.size(); ++i)
    if (flags[i] == '0') h.Add(values[i]);
  return h.h;
}

// A level's minimum came from a solve the written iteration did not finish when such a solve
// gave its factor of safety.
bool FromFallback(const Trace& t, double fs) {
  for (size_t i = 0; i < t.fs.size(); ++i)
    if (t.flags[i] == '1' && t.fs[i] == fs) return true;
  return false;
}

// The lines of one run as recorded: the solves (count, inputs, flags, outputs of the written
// iteration), the store, and a line per level with its factor of safety, tables and whether its
// minimum came from a solve the written iteration did not finish.
std::vector<std::string> RunLines(const RunCase& rc, const RunResult& r) {
  std::vector<std::string> lines;
  lines.push_back(Format("run %s %zu %016llx %016llx %016llx", rc.name, r.trace.flags.size(),
                         static_cast<unsigned long long>(r.trace.inputs.h),
                         static_cast<unsigned long long>(WrittenHash(r.trace.outputs, r.trace.flags)),
                         static_cast<unsigned long long>(WrittenHash(r.stored, r.trace.flags))));
  lines.push_back("flags " + r.trace.flags);
  for (const Level& l : r.levels) {
    lines.push_back(Format("level %s %d %.17g %016llx %d", rc.name, l.index, l.fs,
                           static_cast<unsigned long long>(l.tables), FromFallback(r.trace, l.fs) ? 1 : 0));
    std::string along = Format("along %s %d", rc.name, l.index);
    for (double v : l.along) along += Format(" %.17g %d", v, FromFallback(r.trace, v) ? 1 : 0);
    if (!l.along.empty()) lines.push_back(along);
  }
  return lines;
}

std::string DataPath() { return std::string(SourceDir()) + "/tests/analysis/data/spencer_recorded.txt"; }

std::vector<std::string> Recorded() {
  std::ifstream in(DataPath());
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') lines.push_back(line);
  return lines;
}

bool Recording() {
  const char* v = std::getenv("OMVIK_RECORD_SPENCER");
  return v && *v == '1';
}

TEST(SpencerRecorded, SolvesTheWrittenIterationFinishesKeepEveryOutput) {
  const std::vector<std::string> now = KernelLines();
  if (Recording()) return;
  std::vector<std::string> was;
  for (const std::string& l : Recorded())
    if (l.rfind("k ", 0) == 0) was.push_back(l);
  ASSERT_EQ(now.size(), was.size());
  int written = 0, differing = 0;
  for (size_t i = 0; i < now.size(); ++i) {
    int n, flag;
    if (std::sscanf(was[i].c_str(), "k %d %d", &n, &flag) != 2) FAIL() << was[i];
    if (flag == 1) continue;
    ++written;
    if (now[i] != was[i] && ++differing <= 10) ADD_FAILURE() << "now " << now[i] << "\nwas " << was[i];
  }
  EXPECT_EQ(differing, 0);
  EXPECT_GT(written, 500);
}

TEST(SpencerRecorded, WholeRunsKeepTheirTrialsAndEveryResultTheWrittenIterationGave) {
  std::vector<std::string> record;
  const std::vector<std::string> lines = Recorded();
  auto find = [&](const std::string& prefix) -> std::string {
    for (const std::string& l : lines)
      if (l.rfind(prefix, 0) == 0) return l;
    return {};
  };
  for (const RunCase& rc : kRuns) {
    SCOPED_TRACE(rc.name);
    const RunResult r = RunProject(rc);
    if (Recording()) {
      for (std::string& l : RunLines(rc, r)) record.push_back(std::move(l));
      continue;
    }
    // The recorded flags say which solves the written iteration finished.
    const std::string runLine = find(Format("run %s ", rc.name));
    ASSERT_FALSE(runLine.empty());
    size_t at = 0;
    for (size_t i = 0; i < lines.size(); ++i)
      if (lines[i] == runLine) at = i + 1;
    ASSERT_LT(at, lines.size());
    const std::string flags = lines[at].substr(6);
    ASSERT_EQ(r.trace.flags.size(), flags.size());
    for (size_t i = 0; i < flags.size(); ++i) {
      if (flags[i] == '0') {
        ASSERT_EQ(r.trace.flags[i], '0') << "solve " << i;
      }
    }
    EXPECT_EQ(Format("run %s %zu %016llx %016llx %016llx", rc.name, flags.size(),
                     static_cast<unsigned long long>(r.trace.inputs.h),
                     static_cast<unsigned long long>(WrittenHash(r.trace.outputs, flags)),
                     static_cast<unsigned long long>(WrittenHash(r.stored, flags))),
              runLine);
    for (const Level& l : r.levels) {
      SCOPED_TRACE(l.index);
      char name[64];
      int index, fromFallback;
      double fs;
      unsigned long long tables;
      const std::string was = find(Format("level %s %d ", rc.name, l.index));
      ASSERT_EQ(std::sscanf(was.c_str(), "level %63s %d %lg %llx %d", name, &index, &fs, &tables,
                            &fromFallback),
                5);
      // Only a solve the written iteration could not finish may now give a lower minimum.
      auto same = [&](double now, double was) {
        if (now == was) return true;
        EXPECT_LT(now, was);
        EXPECT_TRUE(FromFallback(r.trace, now)) << now;
        return false;
      };
      if (!l.along.empty()) {
        std::istringstream along(find(Format("along %s %d ", rc.name, l.index)));
        std::string word;
        along >> word >> word >> word;
        for (size_t p = 0; p < l.along.size(); ++p) {
          double v = 0.0;
          int flag = 0;
          ASSERT_TRUE(along >> v >> flag);
          SCOPED_TRACE(Format("point %zu", p));
          if (flag == 0) same(l.along[p], v);
        }
      }
      if (fromFallback == 1) continue;
      if (same(l.fs, fs)) {
        EXPECT_EQ(l.tables, tables);
      }
    }
  }
  if (Recording()) {
    std::vector<std::string> all = {
        "# Results of the Spencer solver and the translational runs recorded from the build before",
        "# the written iteration got its fallback. k: case, ended at the limit (1), status,",
        "# iterations, F, theta, outputs hash. run: name, solves, inputs hash, hash of the outputs and",
        "# of the stored factors of the solves with flag 0; flags: one per solve; level: name, level,",
        "# F, tables hash, minimum from a solve with flag 1."};
    for (std::string& l : KernelLines()) all.push_back(std::move(l));
    for (std::string& l : record) all.push_back(std::move(l));
    std::ofstream out(DataPath());
    for (const std::string& l : all) out << l << '\n';
  }
}

}  // namespace
