// Shared pieces of the rotational results tests: a fixture whose result store is filled by a real
// run of a small simplified slope, the results dialog opened with a script, and readers of the
// recorded picture.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "Grid.h"
#include "analysis/run/RotationalRun.h"
#include "analysis/RotationalTestSlope.h"
#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "app/SlopeProfiles.h"
#include "headless/Headless.h"
#include "results/ResultsGlobal.h"

namespace results_test {

// A 10 m slope at 45 degrees in one soil, searched from five start points between 12 and 20 m
// and three exit points between -2 and 0 m, without reinforcement.
inline void ConfigureSmallSearch(COmvikApp& a) {
  rottest::ConfigureHomogeneousSlope(a);
  a.m_circleStartFrom = 12.0;
  a.m_circleStartTo = 20.0;
  a.m_numStartPoints = 5;
  a.m_circleExitFrom = -2.0;
  a.m_circleExitTo = 0.0;
  a.m_numExitPoints = 3;
  a.m_thetaExitLoopStart = 51.0;
  a.m_useThetaExitMin = 1;
  a.m_thetaExitMin = 20.0;
  BuildProfileSimplified(a);
}

class ResultsAfterRun : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::Reset();
    theApp.ResetProjectData();
    theApp.m_isGermanText = 0;
    theApp.m_hideDialogIdLabel = 0;
    theApp.m_unitSystem = UNITS_SI;
    ConfigureSmallSearch(theApp);
    ASSERT_TRUE(RunRotationalAnalysis(theApp));
  }
  void TearDown() override {
    EXPECT_EQ(headless::Reset(), 0u) << "a queued script was never used";
    theApp.ResetProjectData();
  }
};

// Opens the results dialog; `body` drives it, and Escape closes it when the body left it open.
// `atOpening` queues what the dialog shows while it opens.
inline INT_PTR OpenResults(const std::function<void(headless::Driver&, CResultsGlobal&)>& body,
                           const std::function<void()>& atOpening = {}) {
  CResultsGlobal dlg;
  headless::Expect("CResultsGlobal", [&](headless::Driver& d) {
    body(d, dlg);
    if (!d.Ended()) d.Escape();
  });
  if (atOpening) atOpening();
  return dlg.DoModal();
}

// The safety-map settings confirmed with `maxFs` as the upper value of mode 0.
inline void ExpectSafetyMapSettings(double maxFs) {
  headless::Expect("CSafetyMap", [maxFs](headless::Driver& d) {
    d.Press(1350);
    d.Type(1349, CString::Formatted("%g", maxFs));
    d.Press(IDOK);
  });
}

// Line segments drawn with a pen of `colour` and `width`, single lines and the segments of
// polylines alike, each as a two-point line.
inline std::vector<DrawOp> LinesWithPen(const RecordingSurface& rec, COLORREF colour, int width) {
  std::vector<DrawOp> out;
  for (const DrawOp& op : rec.ops) {
    if (op.pen.m_color != colour || op.pen.m_width != width) continue;
    if (op.kind == DrawOp::LINE) out.push_back(op);
    if (op.kind != DrawOp::POLYLINE) continue;
    for (size_t i = 1; i < op.pts.size(); ++i) {
      DrawOp segment = op;
      segment.kind = DrawOp::LINE;
      segment.pts = {op.pts[i - 1], op.pts[i]};
      out.push_back(segment);
    }
  }
  return out;
}

// The ten palette colours as the results show them, class 0 (lowest) first.
inline const COLORREF kPalette[10] = {RGB(255, 0, 0),  RGB(255, 170, 0), RGB(255, 212, 0), RGB(255, 255, 0),
                                      RGB(212, 255, 0), RGB(0, 212, 84),  RGB(0, 255, 169), RGB(0, 255, 255),
                                      RGB(0, 169, 255), RGB(0, 0, 255)};

// The grid bound to control `id` of an open dialog.
inline CFpspread1& Grid(headless::Driver& d, int id) {
  CFpspread1* g = GridOf(d.Dialog(), id);
  if (!g) throw std::runtime_error("no grid");
  return *g;
}

}  // namespace results_test
