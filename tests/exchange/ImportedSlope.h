// The sibling program's slope with its water table (tests/exchange/fixtures/slope_with_water.OVK),
// imported as File > Import brings it in, and its water moved as the water dialog stores it: the
// project of the tests that look at a section whose water reaches past the ground's end.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "TestPaths.h"
#include "app/OmvikApp.h"
#include "app/WaterSurface.h"
#include "exchange/OvkFile.h"

namespace imported_slope {

// The file imported into a fresh project with the toe at (toeX, toeY) metres.
inline void Import(double toeX, double toeY) {
  theApp.ResetProjectData();
  OvkRecord record;
  const std::string file = std::string(SourceDir()) + "/tests/exchange/fixtures/slope_with_water.OVK";
  ASSERT_EQ(ReadOvkFile(CString(file.c_str()), theApp.m_numReinfTableRows, record).status, OvkStatus::Ok);
  ApplyOvkRecord(record, toeX, toeY, theApp);
}

// The phreatic surface with its last point moved to (x, y) metres.
inline void MoveLastWaterPoint(double x, double y) {
  const int n = theApp.m_phreaticPointCount;
  ASSERT_GE(n, 1);
  double xs[10], ys[10];
  std::copy_n(theApp.m_phreaticX, 10, xs);
  std::copy_n(theApp.m_phreaticY, 10, ys);
  xs[n - 1] = x, ys[n - 1] = y;
  StorePhreaticSurface(theApp, xs, ys, n);
}

}  // namespace imported_slope
