// Project files a GUI test writes for the program to open, and the files the program saved read
// back: through the program's own writer and reader, out of and into the application object.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "Archive.h"
#include "app/CommonGrid.h"
#include "app/OmvikApp.h"
#include "app/ProjectFile.h"

inline void SaveProject(const std::string& path) {
  CFile file;
  ASSERT_TRUE(file.Open(CString(path), CFile::modeCreate | CFile::modeWrite)) << path;
  CArchive ar(&file, CArchive::store);
  WriteProjectFile(ar, theApp);
  ar.Close();
}

inline COmvikApp& ReadProject(const std::string& path) {
  CFile file;
  EXPECT_TRUE(file.Open(CString(path), CFile::modeRead)) << path;
  CArchive ar(&file, CArchive::load);
  ReadProjectFile(ar, theApp).TakeOver();
  return theApp;
}

// A new project of the general geometry with three soils inside the default red frame: the
// ground level at 110 to the toe at x 90, up to 128 at x 115 and level to x 170; the common grid
// built from the boundaries.
inline void ThreeSoilGeneralSlope(COmvikApp& a) {
  a.ResetProjectData();
  a.m_geometryMode = a.m_dataGeometryMode = GEOMETRY_GENERAL;
  a.m_numSoilLayers = a.m_numProfileLayers = 3;
  a.m_numSoilLayersText = "THREE";
  const double boundaries[3][4][2] = {{{70, 110}, {90, 110}, {115, 128}, {170, 128}},
                                      {{70, 106}, {95, 106}, {125, 120}, {170, 120}},
                                      {{70, 102}, {110, 102}, {140, 108}, {170, 108}}};
  for (int j = 0; j < 3; ++j) {
    a.m_layerPointCount[j] = 4;
    for (int i = 0; i < 105; ++i) {
      const int k = i < 4 ? i : 3;
      a.m_layerBoundaryX[j][i] = boundaries[j][k][0] + (i < 4 ? 0 : i);
      a.m_layerBoundaryY[j][i] = boundaries[j][k][1];
    }
  }
  a.m_toePointIndex = 1;
  a.m_layerGeometryDefined = 1;
  a.m_phreaticDefined = 0;
  BuildCommonGrid(a, CommonGridRule{3});
}
