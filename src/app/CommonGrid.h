// The common abscissa grid of the general geometry, built from the upper boundaries of the first
// three soil layers as an import of a sibling program's file leaves them.
#pragma once

class COmvikApp;

// Builds m_gridX, m_gridPointCount, rows 0 to 2 of m_gridY and m_toeGridIndex from the boundary
// points of layers 0, 1 and 2 (m_layerPointCount, m_layerBoundaryX, m_layerBoundaryY) and the toe
// point m_toePointIndex of layer 0, then sets m_layerGeometryDefined and m_xGridBuilt to 1.
//
// The grid is the sorted union of the boundary abscissas, at most 100 of them; each boundary is
// interpolated linearly at every abscissa and held at its first or last point outside its range.
// Slots after the last abscissa get filler abscissas far to the right with the last elevations.
// Returns false, changing nothing, when the three boundaries hold no point at all.
bool BuildCommonGrid(COmvikApp& app);
