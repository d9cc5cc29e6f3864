// A stand-in for the sheet of soil-layer pages that the layer-count dialog opens: it loads the
// working copies as the first page does, lets the test edit boundaries as the pages would, and on
// OK writes the soils of the pages it "showed" into the pending block.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "CString.h"
#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "input/NumOfSoilLayers.h"

namespace general_test {

struct Point {
  double x, y;  // display units
};

struct SheetLayer {
  std::vector<Point> boundary;  // empty: the page leaves the working copy as loaded
  bool noPoints = false;        // the page's count reads 0 (a count of 0 from a project file)
  double unitWeight = 20, friction = 30, cohesion = 5;  // SI, as a page's OK writes them
  CString name;
};

class StandInSheet {
 public:
  StandInSheet() : m_saved(CNumOfSoilLayers::SheetDialogs()) {
    CNumOfSoilLayers::SheetDialogs().modifySoils = [this](const CString& caption) { return Show(caption); };
  }
  ~StandInSheet() { CNumOfSoilLayers::SheetDialogs() = m_saved; }
  StandInSheet(const StandInSheet&) = delete;
  StandInSheet& operator=(const StandInSheet&) = delete;

  std::vector<SheetLayer> layers;  // layer 1 first
  std::vector<int> shownPages;     // 1-based; empty: every page of the count
  int toeIndex = 0;
  INT_PTR result = IDOK;
  std::vector<CString> captions;
  int pagesAtOpening = 0;  // the count the sheet found, as it adds its pages

 private:
  INT_PTR Show(const CString& caption) {
    COmvikApp& a = theApp;
    captions.push_back(caption);
    pagesAtOpening = a.m_numSoilLayers;
    a.m_pendingSoilWarning = 0;
    // The first page's initialisation: all 25 working copies, the window, the zoom and the toe.
    const double f = a.m_unitSystem == UNITS_ENGLISH ? LENGTH_FACTOR_ENGLISH : 1.0;
    for (int j = 0; j < 25; ++j) {
      const int n = a.m_layerPointCount[j];
      a.m_layerPointCountEdit[j] = n;
      for (int k = 0; k < 105; ++k) {
        const int from = std::clamp(k, 0, std::max(n - 1, 0));
        a.m_layerBoundaryXEdit[j][k] = a.m_layerBoundaryX[j][from] * f;
        a.m_layerBoundaryYEdit[j][k] = a.m_layerBoundaryY[j][from] * f;
      }
    }
    a.m_pageViewTop = a.m_frameUpperY;
    a.m_pageViewBottom = a.m_frameLowerY;
    a.m_pageViewX = a.m_frameLeftX;
    a.m_soilPageZoom = 1.0;
    a.m_pageToeIndex = a.m_toePointIndex;
    // The pages edit the boundaries at once, whatever closes the sheet.
    for (size_t j = 0; j < layers.size(); ++j) {
      if (layers[j].noPoints) a.m_layerPointCountEdit[j] = 0;
      const auto& pts = layers[j].boundary;
      if (pts.empty()) continue;
      a.m_layerPointCountEdit[j] = static_cast<int>(pts.size());
      for (size_t k = 0; k < pts.size(); ++k) {
        a.m_layerBoundaryXEdit[j][k] = pts[k].x;
        a.m_layerBoundaryYEdit[j][k] = pts[k].y;
      }
    }
    a.m_pageToeIndex = toeIndex;
    if (result != IDOK) return result;
    for (int page = 1; page <= a.m_numSoilLayers && page <= static_cast<int>(layers.size()); ++page) {
      if (!shownPages.empty() && std::find(shownPages.begin(), shownPages.end(), page) == shownPages.end()) continue;
      const SheetLayer& l = layers[static_cast<size_t>(page - 1)];
      a.m_pageSoilUnitWeight[page - 1] = l.unitWeight;
      a.m_pageSoilPhi[page - 1] = l.friction;
      a.m_pageSoilCohesion[page - 1] = l.cohesion;
      a.m_pageSoilName[page - 1] = l.name;
      a.m_pendingSoilWarning = 0;
    }
    return IDOK;
  }

  CNumOfSoilLayers::Dialogs m_saved;
};

}  // namespace general_test
