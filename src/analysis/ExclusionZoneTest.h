// Whether a straight segment crosses the exclusion polygon of the wedges: the one test the runs
// and the search-domain drawings share, so that a wedge line the drawing shows is one the run
// may try.
//
// Coordinates are metres in the frame of the polygon (from the toe). Edge e joins vertex e to
// vertex e + 1 for e below the point count, the last edge closing back to vertex 0, so a polygon
// of ten points is closed too. Nearly level or vertical differences are replaced by 0.00001
// (the end raised by as much) before the two lines are intersected; a crossing is an
// intersection within the bounding boxes of both, bounds included.
#pragma once

class COmvikApp;

// 1 when the segment crosses no edge of the polygon of `count` points (0 or fewer: no polygon),
// 0 at the first crossing. At most 10 points are read.
int SegmentAvoidsPolygon(double x1, double y1, double x2, double y2, int count, const double* px, const double* py);

// The two-part polygon (m_exclusionZone2PPointCount, m_exclusionZone2PX/Y); `kind` names the
// caller's segment (0 base, 2 upper part) and changes nothing. The zone's "used" switch is the
// caller's to test.
int SegmentAvoidsExclusionZone2P(const COmvikApp& app, double x1, double y1, double x2, double y2, int kind);
