// The common abscissa grid of the general geometry: the sorted distinct abscissas of the layer
// boundaries (and of the phreatic surface while it is defined), with every boundary's elevation
// at each of them. Every drawing and analysis of the general geometry reads it.
#pragma once

class COmvikApp;

constexpr int MAX_GRID_ABSCISSAS = 100;
constexpr int GRID_SLOTS = 150;
constexpr double GRID_SEARCH_LIMIT = 10000000.0;

struct CommonGridRule {
  // Boundaries 0 .. layers - 1 enter the grid.
  int layers = 1;
  // A committed layer without points counts as one point: its stored count becomes 1.
  bool zeroCountIsOne = false;
  // The phreatic abscissas enter while m_phreaticDefined is 1 (not in the grid of an import).
  bool withPhreatic = true;
};

// The number of distinct abscissas the rule would take, without the limit of 100 and without
// changing anything; a caller refuses more than MAX_GRID_ABSCISSAS with Error 1304.
int CountCommonGridAbscissas(const COmvikApp& app, const CommonGridRule& rule);

// Rebuilds m_gridX, m_gridY, m_gridPointCount, m_gridPhreaticY and m_toeGridIndex from the
// committed boundaries (and the phreatic points while m_phreaticDefined is 1). Only the first 100
// abscissas enter; the slots after the last one hold filler abscissas far to the right with every
// row level with its last value. The stored piezometric lines, held per grid point, are
// interpolated onto the new abscissas. Returns the number of distinct abscissas found, which can
// exceed 100; with none at all the grid is left as it was and 0 is returned.
int BuildCommonGrid(COmvikApp& app, const CommonGridRule& rule);

// Interpolates the stored piezometric lines, held at the abscissas `oldX` (`oldCount` of them),
// onto the current grid, with the lines moved by (shiftX, shiftY) metres on the way.
void ReinterpolatePiezometricLines(COmvikApp& app, const double* oldX, int oldCount, double shiftX = 0.0,
                                   double shiftY = 0.0);

// The grid of the three boundaries an import of a sibling program's file leaves; sets
// m_layerGeometryDefined and m_xGridBuilt. Returns false, changing nothing, when the three
// boundaries hold no point at all.
bool BuildCommonGrid(COmvikApp& app);
