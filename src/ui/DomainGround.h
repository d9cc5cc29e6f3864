// The ground surface as the rotational search-domain dialogs read it, and the points of the
// extra clusters (exit clusters of the rotational search, entry clusters of the Top-Down search).
//
// Units are metres. The simplified ground is given from the toe (x into the slope, y up, the toe
// at the origin); the general ground is a copy of the common grid in absolute coordinates with
// five continuation points at the last elevation, so that an abscissa a little right of the last
// grid point still finds a segment.
//
// The cluster point table (m_clusterPointX / m_clusterPointY) is one table for both kinds of
// cluster and is not stored in the project file. It is derived data: each search-domain dialog
// rebuilds it from its own stored cluster definitions when it needs it (at opening, after the
// cluster dialog and at OK), so neither kind can be lost with a save and reload or taken for the
// other.
#pragma once

#include <algorithm>

class COmvikApp;

// The project's simplified slope with the face capped at 89.99999 degrees and A raised to
// 0.0001 m, into any record with these member names.
template <class Ground, class App>
void TakeCappedSlope(Ground& g, const App& app) {
  g.slopeHeight = app.m_slopeHeight;
  g.slopeAngle = std::min(app.m_slopeAngle, 89.99999);
  g.crestWidthA = std::max(app.m_crestWidthA, 0.0001);
  g.crestWidthB = app.m_crestWidthB;
  g.backslopeAngle = app.m_backslopeAngle;
  g.toeSlopeAngle = app.m_toeSlopeAngle;
}

struct SimplifiedDomainGround {
  double slopeHeight = 0;     // H
  double slopeAngle = 0;      // i, degrees, at most 89.99999
  double crestWidthA = 0;     // A, at least 0.0001
  double crestWidthB = 0;     // B
  double backslopeAngle = 0;  // beta, degrees
  double toeSlopeAngle = 0;   // alpha, degrees

  // The project's slope with the face capped at 89.99999 degrees and A raised to 0.0001 m.
  static SimplifiedDomainGround FromApp(const COmvikApp& app);

  // Ground elevation at x (from the toe).
  double ElevationAt(double x) const;
  // The same, with a face of 89.99999 degrees or more taken as vertical (elevation H over it);
  // used for the start points.
  double ElevationAtStart(double x) const;
  // The abscissa of the ground at elevation y: on the toe slope, the face or the backslope; 0
  // (the toe) for an elevation above the top of the backslope, and also for one below the toe
  // where the ground in front of the toe never goes down to it (a level or rising toe slope).
  double XAtElevation(double y) const;
};

struct GeneralDomainGround {
  static constexpr int kMaxPoints = 100;
  double x[155] = {};      // the grid abscissas, then five at the last abscissa + k + 1000
  double y[25][150] = {};  // each boundary, then five points at its last elevation; row 0 the ground
  int count = 1;           // grid points (1..100)
  int toe = 0;             // grid index of the toe
  int layers = 1;          // boundaries copied (1..25)

  // Copies the common grid of the project (m_gridPointCount, m_toeGridIndex, m_gridX, m_gridY,
  // m_numSoilLayers); counts are clipped to the tables.
  void Make(const COmvikApp& app);

  double ToeX() const { return x[toe]; }
  double ToeY() const { return y[0][toe]; }
  // Ground elevation at the absolute abscissa x, searched from the toe; the last point's
  // elevation where no segment holds x (at or left of the toe, or far beyond the grid).
  double ElevationAtStart(double x) const;
  // The same searched from the first grid point; the first point's elevation where none holds x.
  double ElevationAt(double x) const;
  // The abscissa on the first rising segment that holds elevation y; the first grid abscissa
  // where none does.
  double XAtElevation(double y) const;
};

// The five clusters of one kind, in cluster order: two limits each (abscissas for clusters 1, 3
// and 5, elevations for clusters 2 and 4), the "Considered" flag and the number of points.
struct ClusterDefinition {
  int used[5] = {};
  double first[5] = {}, second[5] = {};
  int size[5] = {};

  static ClusterDefinition Exit(const COmvikApp& app);   // m_exitCluster*: X3 X4 X7 X8 X11 X12 Y5 Y6 Y9 Y10
  static ClusterDefinition Entry(const COmvikApp& app);  // m_entryCluster*: X1 X2 Y11 Y12 X13 X14 ...
  static bool Vertical(int cluster) { return cluster == 1 || cluster == 3; }
};

// Appends the points of the considered clusters to x and y (51 entries each) from index 0 and
// returns how many were written. A cluster of n points spreads them evenly between its limits (a
// size outside 1..50 counts as 1 for the spacing); horizontal clusters take the elevation from
// `elevationAt`, vertical ones the abscissa from `xAtElevation`. Never writes beyond entry 50.
template <typename ElevationAt, typename XAtElevation>
int FillClusterPoints(const ClusterDefinition& def, ElevationAt elevationAt, XAtElevation xAtElevation, double* x,
                      double* y) {
  int j = 0;
  for (int k = 0; k < 5; ++k) {
    const int count = def.used[k] == 1 ? def.size[k] : 0;
    const int n = def.size[k] < 1 || def.size[k] > 50 ? 1 : def.size[k];
    const double step = n == 1 ? 0.0 : (def.second[k] - def.first[k]) / (n - 1);
    for (int p = 0; p < count && j < 51; ++p, ++j) {
      const double v = def.first[k] + p * step;
      if (ClusterDefinition::Vertical(k)) {
        y[j] = v;
        x[j] = xAtElevation(v);
      } else {
        x[j] = v;
        y[j] = elevationAt(v);
      }
    }
  }
  return j;
}

// The exit-cluster points of the project on its own ground (simplified: from the toe; general and
// tiered: absolute) into m_clusterPointX / m_clusterPointY; nothing while m_exitClusterPointCount
// is below 1.
void ComputeExitClusterTable(COmvikApp& app);
// The entry-cluster points of the Top-Down search (general ground, absolute) into the same table;
// nothing while m_entryClusterPointCount is below 1.
void ComputeEntryClusterTable(COmvikApp& app);

// The start abscissas of the Top-Down clusters, as the Top-Down picture lays them out: for each
// considered entry cluster its two ends a and b in display units (the limits, or the abscissas of
// the limit elevations, times f), its n points at a + k (b - a) / (n - 1) (one point at a when n
// is 1), each written to m_topDownStartX in metres from the toe (at most 50 entries).
struct TopDownClusterLayout {
  int points = 0;                   // entries written to m_topDownStartX
  double displayX[50] = {};         // the same points as absolute abscissas in display units
  bool anyCluster = false;          // at least one cluster considered
  double lastFrom = 0, lastTo = 0;  // a and b of the last considered cluster, display units
  double lowest = 0, highest = 0;   // the smallest and largest of all ends, display units
};
TopDownClusterLayout LayOutTopDownStartPoints(COmvikApp& app, const GeneralDomainGround& ground, double lengthFactor);
