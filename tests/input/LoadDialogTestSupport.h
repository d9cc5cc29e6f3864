// Shared pieces of the seismic, mixed-analysis, tension-crack and surcharge dialog tests: a fresh
// project with an open document (the dialogs mark it modified), a small general geometry on the
// common grid, and the numbered boxes as a test answers them.
#pragma once

#include <memory>

#include "GeometryTestSupport.h"
#include "menu/OmvikDoc.h"

namespace load_test {

using geometry_test::ExpectNumbered;
using geometry_test::ExpectWarning;
using geometry_test::HelpShown;
using geometry_test::MessagesShown;

class OpenProject : public geometry_test::FreshProject {
 protected:
  void SetUp() override {
    geometry_test::FreshProject::SetUp();
    m_doc = std::make_unique<COmvikDoc>();
    ASSERT_TRUE(m_doc->OnNewDocument());
    m_doc->SetModifiedFlag(FALSE);
  }
  void TearDown() override {
    m_doc.reset();
    geometry_test::FreshProject::TearDown();
  }
  bool Modified() const { return m_doc->IsModified() != FALSE; }

  std::unique_ptr<COmvikDoc> m_doc;
};

// The general geometry of the drawings and checks: the ground runs level at 0 from x = 0 to the
// toe at x = 10, rises to the crest at (20, 10) and runs level to x = 40; a second boundary
// lies level at -5. The red frame spans elevations -10 to 20 from x = -5.
inline void MakeGeneralGrid(int mode = GEOMETRY_GENERAL) {
  COmvikApp& a = theApp;
  a.m_geometryMode = mode;
  a.m_numSoilLayers = 2;
  a.m_gridPointCount = 4;
  const double x[4] = {0, 10, 20, 40};
  const double ground[4] = {0, 0, 10, 10};
  for (int i = 0; i < 4; ++i) {
    a.m_gridX[i] = x[i];
    a.m_gridY[0][i] = ground[i];
    a.m_gridY[1][i] = -5.0;
  }
  a.m_toeGridIndex = 1;
  a.m_xGridBuilt = 1;
  a.m_frameUpperY = 20.0;
  a.m_frameLowerY = -10.0;
  a.m_frameLeftX = -5.0;
  a.m_generalViewZoom = 1.0;
  a.m_generalViewShiftX = 0.0;
  a.m_generalViewShiftY = 0.0;
  a.m_waterOption = WATER_NONE;
  a.m_useStripLoads = 0;
  for (int z = 0; z < 3; ++z) a.m_surchargeLoad[z] = 0.0;
}

}  // namespace load_test
