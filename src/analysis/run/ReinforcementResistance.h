// Available tensile resistance of the reinforcement layers, shared by the rotational and the
// translational runs: no more than the long-term strength of the layer, and near each end no
// more than the pull-out resistance the soil mobilises between that end and the point. The
// walks step 1 cm along a layer; everything is computed once per run, before the search.
//
// Frame: x from the toe into the slope, elevations relative to the toe. The runs differ in a few
// details of the point functions; those are the rules a run passes in.
#pragma once

class COmvikApp;

// Where the two runs read the slope differently.
struct ResistanceRules {
  // In front of a vertical face (also in front of the toe) the layer lies under the full height.
  bool verticalFaceFullHeight = false;
  // A strip's centre belongs to the grid interval closed on the left, among the points in use
  // (otherwise closed on the right, among all grid slots).
  bool stripIntervalClosedLeft = false;
  // Every walk first clears the strips' spreading zones.
  bool clearStripZonesPerWalk = false;
  // A point with no soil above it takes the stress mode of the first soil.
  bool firstSoilWhenNoneAbove = false;
  // A rear walk that takes no step returns 0 instead of the rear end.
  bool rearWalkWithoutStepGivesZero = false;
  // The single type's rear pull-out value is written into the per-layer table of the project.
  bool recordSingleTypeRearPullout = false;
  // The rear value is lowered below the long-term strength only with single or multiple types.
  bool rearCapOnlyWithReinforcement = false;
};

// The simplified slope as the run took it (face angle already capped at 89.99999 degrees).
struct ResistanceSlope {
  double height = 0.0;
  double faceAngle = 0.0;
  double crestWidthA = 0.0;
  double crestWidthB = 0.0;
  double backslopeAngle = 0.0;
  double toeSlopeAngle = 0.0;
};

// The four breakpoints of one layer (x from the toe, not mirrored).
struct LayerResistance {
  double x[4]{};
  double t[4]{};
  double frontStrength = 0.0;  // resistance at the front end before any capping
};

class ReinforcementResistance {
 public:
  ReinforcementResistance(COmvikApp& app, const ResistanceRules& rules);

  // The run's values the walks read: the slope, 1 + kv and the layer lengths (100 entries).
  void SetRun(const ResistanceSlope& slope, double verticalFactor, const double* layerLength);

  // Long-term resistance of reinforcement type t; 0 where a divisor is 0.
  double LongTermStrength(int type) const;

  // The breakpoints of layer i; also writes the two 11-point profiles and the breakpoints into
  // the application (m_reinfStrengthProfile, m_reinfStrengthProfile2, m_tavailX1 .. m_tavailT4).
  LayerResistance Compute(int layer);

  // Simplified geometry: height of the ground above the layer at x. Other geometries: 0, and
  // fills m_boundaryHeightAbove and the reduced strength of the soil at the point.
  double GroundAboveLayerPoint(int layer, double x);
  // Water head above the layer at x, m, never negative.
  double WaterHeadAtLayerPoint(int layer, double x);
  // Vertical stress of strip `strip` at the layer's level, for a layer whose front end is at
  // xFront; sets that strip's spreading zone.
  double StripLoadStress(int layer, int strip, double xFront);

  // Walks from the front (or rear) end, adding to m_pulloutAccumulator until it reaches tal or
  // passes the other end; returns the x reached.
  double FindFrontFullStrengthX(int layer, double xFront, double xRear, double tal, int type);
  double FindRearFullStrengthX(int layer, double xFront, double xRear, double tal, int type);
  // The 11-point tables: the rear part falling from tStart at xStart to xRear, the front part
  // rising from tFront at xFront to xEnd.
  void BuildRearStrengthProfile(int layer, double xFront, double xStart, double xRear,
                                double tStart, int type);
  void BuildFrontStrengthProfile(int layer, double xFront, double xEnd, double tFront, int type);

  // Working values, as the last call left them.
  double m_pulloutAccumulator = 0.0;
  double m_rearStrength = 0.0;
  double m_strengthProfile[11]{};   // rear part
  double m_strengthProfile2[11]{};  // front part
  double m_stripZoneLeft[3]{};
  double m_stripZoneRight[3]{};
  double m_boundaryHeightAbove[26]{};
  double m_pointSoilFrictionAngle = 0.0;
  double m_pointSoilCohesion = 0.0;

 private:
  bool Simplified() const;
  bool BelowToeLayer(int layer) const;
  void StripStresses(int layer, double xFront, double stress[3]);
  // Resistance at 11 stations from xStart to xEnd, rising (sign 1) or falling (-1) from tStart.
  void StrengthProfile(int layer, double xFront, double xStart, double xEnd, double tStart,
                       double sign, int type, double out[11]);
  // Resistance gained over the 1 cm step that ends at x.
  double PulloutIncrement(int layer, double x, int type, const double stripStress[3]);

  COmvikApp& m_app;
  ResistanceRules m_rules;
  ResistanceSlope m_slope;
  double m_verticalFactor = 1.0;
  const double* m_layerLength = nullptr;
};

// Strength reduction by the project's factors, each only when it differs from 1 by 0.001 or
// more: a friction angle in degrees, and a cohesion.
double ReducedFrictionAngle(const COmvikApp& app, double phi);
double ReducedCohesion(const COmvikApp& app, double c);
// The same reductions by a given factor (the Top-Down run has its own two).
double ReducedFrictionAngleBy(double phi, double factor);
double ReducedCohesionBy(double c, double factor);

// Height of the water level above a layer at elevation `elevation` (m relative to the toe) at x
// from the toe, in m, never negative: the phreatic surface of either geometry, or in the general
// geometry the piezometric head interpolated between the two lines that enclose the layer.
double WaterHeadAboveReinforcement(const COmvikApp& app, double elevation, double x);

// General geometry. The ground elevation (relative to the toe) at a strip's centre d from the
// toe, on the grid interval closed on the left (or on the right); false when d lies on none.
bool GeneralGroundAtStrip(const COmvikApp& app, double d, bool closedLeft, double& yg);
// The height of the top of every soil above a layer at elevation e at x from the toe (the slot
// after the last soil holds -10000000); returns the soil that holds the layer, -1 when none.
int GeneralSoilColumn(const COmvikApp& app, double e, double x, double heights[26]);

// The run-time surcharge zones of every run set-up (m_surchargeZoneStart, m_surchargeZoneEnd),
// measured from the toe: the crest, the backslope and beyond from the crest edge at
// `crestOffset` in the simplified geometry; the zones of the general geometry from the toe's
// grid point, absent (10000 to 10001) without load or when they start in front of the toe.
void SetRunSurchargeZones(COmvikApp& app, double crestOffset);
