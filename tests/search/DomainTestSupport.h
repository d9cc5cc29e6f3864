// Shared pieces of the search-domain tests: a fixture that starts from a fresh project in SI
// units, the numbered boxes as a test answers them, a snapshot of everything a domain dialog may
// touch in the project (the stored project as file bytes, plus the members the file does not
// keep), and two small geometries.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Archive.h"
#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "app/ProjectFile.h"
#include "app/SlopeProfiles.h"
#include "headless/Headless.h"

namespace domain_test {

class FreshProject : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::Reset();
    theApp.ResetProjectData();
    theApp.m_isGermanText = 0;
    theApp.m_hideDialogIdLabel = 0;
    theApp.m_unitSystem = UNITS_SI;
  }
  void TearDown() override {
    EXPECT_EQ(headless::Reset(), 0u) << "a queued script was never used";
    theApp.ResetProjectData();
    theApp.m_unitSystem = UNITS_SI;
  }
};

// The next numbered box must show `label` ("Error No.1131"); it is closed with RETURN.
inline void ExpectNumbered(const char* label) {
  const CString want(label);
  headless::Expect("CPolicing", [want](headless::Driver& d) {
    EXPECT_EQ(d.Text(1039), want);
    d.Press(IDOK);
  });
}

// Labels of the numbered boxes shown so far.
inline std::vector<CString> MessagesShown() {
  std::vector<CString> out;
  for (const auto& r : headless::Records())
    if (r.kind == headless::Record::DIALOG && r.who == "CPolicing") {
      auto it = r.texts.find(1039);
      if (it != r.texts.end()) out.push_back(it->second);
    }
  return out;
}

// Everything of the project a domain dialog can write: the stored project (its file bytes) and
// the derived members the file does not keep.
struct ProjectSnapshot {
  std::vector<BYTE> file;
  std::vector<double> derived;

  static ProjectSnapshot Take() {
    ProjectSnapshot s;
    CMemFile mem;
    {
      CArchive ar(&mem, CArchive::store);
      WriteProjectFile(ar, theApp);
      ar.Close();
    }
    s.file = mem.Data();
    const COmvikApp& a = theApp;
    s.derived.assign(a.m_clusterPointX, a.m_clusterPointX + 51);
    s.derived.insert(s.derived.end(), a.m_clusterPointY, a.m_clusterPointY + 51);
    s.derived.insert(s.derived.end(), a.m_topDownStartX, a.m_topDownStartX + 50);
    s.derived.push_back(a.m_thetaExitLoopStart);
    s.derived.push_back(a.m_simpleProfileX[5]);
    s.derived.push_back(a.m_profileX[5]);
    return s;
  }
  bool operator==(const ProjectSnapshot& o) const { return file == o.file && derived == o.derived; }
};

// The project as its file holds it, and back.
inline std::vector<BYTE> SaveProject() {
  CMemFile mem;
  CArchive ar(&mem, CArchive::store);
  WriteProjectFile(ar, theApp);
  ar.Close();
  return mem.Data();
}

inline void LoadProject(const std::vector<BYTE>& bytes) {
  CMemFile mem(bytes.data(), bytes.size());
  CArchive ar(&mem, CArchive::load);
  ReadProjectFile(ar, theApp).TakeOver();
}

// A general geometry: ground points x 0, 10, 20, 40 at elevations 2, 2, 12, 12, the toe at grid
// point 1 (x 10, y 2); a second boundary at -5; the red frame from y -10 to 20, left edge x 0.
inline void GeneralSlope(COmvikApp& a) {
  a.m_geometryMode = a.m_dataGeometryMode = GEOMETRY_GENERAL;
  a.m_gridPointCount = 4;
  a.m_toeGridIndex = 1;
  a.m_numSoilLayers = a.m_numProfileLayers = 2;
  const double gx[4] = {0.0, 10.0, 20.0, 40.0};
  const double gy[4] = {2.0, 2.0, 12.0, 12.0};
  for (int i = 0; i < 4; ++i) {
    a.m_gridX[i] = gx[i];
    a.m_gridY[0][i] = gy[i];
    a.m_gridY[1][i] = -5.0;
  }
  for (int i = 4; i < 150; ++i) a.m_gridX[i] = 40.0 + 1000.0 + 10.0 * i;
  a.m_frameUpperY = 20.0;
  a.m_frameLowerY = -10.0;
  a.m_frameLeftX = 0.0;
  a.m_reinforcementChoice = REINF_NONE;
}

// A slope 10 m high at 45 degrees with a crest 30 m wide, one soil everywhere (c 5 kPa, phi 34
// degrees, 20 kN/m3), no water, loads or reinforcement.
inline void SimplifiedSlopeWithSoils(COmvikApp& a) {
  a.m_geometryMode = GEOMETRY_SIMPLIFIED;
  a.m_slopeHeight = 10.0;
  a.m_slopeAngle = 45.0;
  a.m_crestWidthA = 30.0;
  a.m_crestWidthB = 0.0;
  a.m_backslopeAngle = 0.0;
  a.m_toeSlopeAngle = 0.0;
  a.m_reinforcedSoilUnitWeight = a.m_retainedSoilUnitWeight = a.m_foundationSoilUnitWeight = 20.0;
  a.m_reinforcedSoilFrictionAngle = a.m_retainedSoilFrictionAngle = a.m_foundationSoilFrictionAngle = 34.0;
  a.m_reinforcedSoilCohesion = a.m_retainedSoilCohesion = a.m_foundationSoilCohesion = 5.0;
  a.m_reinforcementChoice = REINF_NONE;
  a.m_numReinfLayers = 0;
  a.m_waterOption = WATER_NONE;
  a.m_hasTensionCrack = 0;
  a.m_useStripLoads = 0;
  a.m_surchargeLoad[0] = a.m_surchargeLoad[1] = a.m_surchargeLoad[2] = 0.0;
  a.m_seismicChoice = SEISMIC_NO;
}

// A slope 10 m high at 45 degrees with a crest 20 m wide, level ground in front of the toe and no
// reinforcement (the three-part pictures and the single-wedge re-run).
inline void WideCrestSlope(COmvikApp& a) {
  a.m_geometryMode = GEOMETRY_SIMPLIFIED;
  a.m_slopeHeight = 10.0;
  a.m_slopeAngle = 45.0;
  a.m_crestWidthA = 20.0;
  a.m_reinforcementChoice = REINF_NONE;
}

}  // namespace domain_test
