// A general-geometry project written to a file for the GUI tests that open one with File > Open:
// `layers` soil layers inside the default red frame, the common grid built from their boundaries.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "Archive.h"
#include "app/CommonGrid.h"
#include "app/OmvikApp.h"
#include "app/ProjectFile.h"

namespace user {

// The project in the application object, written to `path` as File > Save writes it.
inline void WriteTheProject(const std::string& path) {
  CFile file;
  ASSERT_TRUE(file.Open(CString(path), CFile::modeCreate | CFile::modeWrite));
  CArchive ar(&file, CArchive::store);
  WriteProjectFile(ar, theApp);
  ar.Close();
  file.Close();
}

// The ground rises from 110 m (x 70 to 90) to 128 m (x 115 to 170); the second and third
// boundaries follow below it, and every further one lies level, 3 m below the one above.
inline void WriteGeneralProject(const std::string& path, int layers = 3) {
  COmvikApp& a = theApp;
  a.ResetProjectData();
  a.m_geometryMode = GEOMETRY_GENERAL;
  a.m_dataGeometryMode = GEOMETRY_GENERAL;
  a.m_numSoilLayers = a.m_numProfileLayers = layers;
  const char* const words[12] = {"ONE", "TWO",   "THREE", "FOUR", "FIVE",   "SIX",
                                 "SEVEN", "EIGHT", "NINE", "TEN", "ELEVEN", "TWELVE"};
  a.m_numSoilLayersText = words[layers - 1];
  const double upper[3][4][2] = {{{70, 110}, {90, 110}, {115, 128}, {170, 128}},
                                 {{70, 106}, {95, 106}, {125, 120}, {170, 120}},
                                 {{70, 102}, {110, 102}, {140, 108}, {170, 108}}};
  for (int j = 0; j < layers; ++j) {
    a.m_layerPointCount[j] = 4;
    for (int i = 0; i < 105; ++i) {
      const int k = i < 4 ? i : 3;
      const double level = 102.0 - 3.0 * (j - 2);
      a.m_layerBoundaryX[j][i] = (j < 3 ? upper[j][k][0] : upper[0][k][0]) + (i < 4 ? 0 : i);
      a.m_layerBoundaryY[j][i] = j < 3 ? upper[j][k][1] : level;
    }
    a.m_soilName[j] = j == 0 ? "Fill" : j == 1 ? "Silty clay" : "Dense sand";
  }
  a.m_toePointIndex = 1;
  a.m_layerGeometryDefined = 1;
  a.m_phreaticDefined = 0;
  BuildCommonGrid(a, CommonGridRule{layers});
  WriteTheProject(path);
}

}  // namespace user
