// The translational run driven without a dialog.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "TranslationalTestSlope.h"
#include "analysis/TranslationalRun.h"

namespace {

TEST(TranslationalRunProbe, Prints) {
  auto app = transtest::ReinforcedSlope(4, 5);
  COmvikApp& a = *app;
  const int done = RunTranslationalAnalysis(a, -1);
  printf("done=%d count=%d\n", done, a.m_dsWedgeCount);
  for (int i : {0, 1, 2, 3, 100})
    printf("layer %d fs=%g zeta=%g theta=%g it=%d a=(%g,%g) b=(%g,%g) c=(%g,%g)\n", i, a.m_dsLayerFs[i],
           a.m_dsLayerZeta[i], a.m_dsLayerTheta[i], a.m_dsLayerIterations[i], a.m_dsLayerXa[i],
           a.m_dsLayerYa[i], a.m_dsLayerXb[i], a.m_dsLayerYb[i], a.m_dsLayerXc[i], a.m_dsLayerYc[i]);
  printf("toe fs=%g\n", a.m_toeWedgeFs);
  int rejected = 0, stored = 0;
  for (int s = 0; s < std::min(a.m_dsWedgeCount, 119998); ++s) {
    if (a.m_dsWedgeFs[s] > 0.01) ++stored;
    if (a.m_dsWedgeFs[s] >= 1000000) ++rejected;
  }
  printf("stored=%d rejected=%d\n", stored, rejected);
}

}  // namespace
