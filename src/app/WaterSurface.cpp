/*
 * Stores the water data in the application object; storing a surface also sets the water option
 * and ends by rebuilding the common grid.
 */
#include "app/WaterSurface.h"

#include <algorithm>

#include "app/CommonGrid.h"
#include "app/OmvikApp.h"

CommonGridRule PhreaticGridRule(const COmvikApp& app) { return CommonGridRule{app.m_numProfileLayers, false, true}; }

void StoreWaterChoice(COmvikApp& app, int option, int lineCount) {
  app.m_waterOption = option;
  app.m_numPiezoLines = lineCount;
  app.m_phreaticDefined = option == WATER_NONE ? 0 : 1;
}

void StorePhreaticSurface(COmvikApp& app, const double* xs, const double* ys, int n) {
  n = std::clamp(n, 0, PHREATIC_STORED_POINTS);
  app.m_phreaticDefined = 1;
  app.m_waterOption = WATER_PHREATIC;
  // Without points the slots keep what they hold.
  for (int i = 0; n > 0 && i < PHREATIC_STORED_POINTS; ++i) {
    app.m_phreaticX[i] = xs[std::min(i, n - 1)];
    app.m_phreaticY[i] = ys[std::min(i, n - 1)];
  }
  app.m_phreaticPointCount = n;
  // Has to come last, because the grid takes in the phreatic abscissas stored just above.
  BuildCommonGrid(app, PhreaticGridRule(app));
}
