// The required-tensile-resistance search of the Top-Down run. For every layer from the top down
// it tries circles that enter the ground at each entry point and leave the face just above the
// next lower layer, and for each circle raises or lowers the force in the layers it cuts until
// the circle's factor of safety reaches the target. The largest force each segment of a layer
// needed is recorded, capped by the pullout resistance behind the cut.
//
// Frame: x from the toe into the slope, y up; the kernel call receives x and y negated.
#pragma once

#include <chrono>
#include <functional>
#include <vector>

#include "CString.h"

class COmvikApp;
struct TopDownLayers;

// What changes from one kernel call to the next (kernel frame: x and y negated).
struct TopDownTrialInputs {
  double centreX = 0.0, centreY = 0.0;
  double passPointX = 0.0, passPointY = 0.0;
  double crackWaterThrust = 0.0, crackWaterDepth = 0.0;
  double facingMomentA = 0.0, facingMomentB = 0.0;
  int reinfCount = 0;
  const double* force = nullptr;  // per layer: the same force at its four points
};

// What the search reads back: the factor of safety, the status and the exit x (toe frame).
struct TopDownTrialOutcome {
  double fs = 0.0;
  int status = 0;
  double exitX = 0.0;
  bool overflowed = false;  // the values overflowed: the factor of safety means nothing
};

using TopDownKernelCall = std::function<TopDownTrialOutcome(const TopDownTrialInputs&)>;

class TopDownSearch {
 public:
  // layers: the run's layers; kernelY: their elevations as handed to the kernel, in the toe
  // frame (positive up) after the shifts at the toe.
  TopDownSearch(COmvikApp& app, const TopDownLayers& layers, const double* kernelY,
                TopDownKernelCall kernel);

  // The run's values the search reads.
  double m_startFrom = 0.0, m_startTo = 0.0;
  double m_verticalFactor = 1.0;
  double m_seismicAcceleration = 0.0;  // kh of the facing: ground acceleration x factor
  std::function<void(const CString&)> m_onProgress;
  std::function<void()> m_onPump;

  // The search. Returns the failed layer (0-based) or -1 when every layer was solved.
  int RunTopDownSearch();

  // The circle through the entry point on the ground and the exit point above layer u - 1 whose
  // centre lies on the ray from the exit point at `angle` degrees from the vertical.
  void TopDownTrialCircle(double xEntry, double xExit, double angle, int layer);

  double m_circleXc = 0.0, m_circleYc = 0.0, m_circleRadius = 0.0;
  double m_circleEntryY = 0.0, m_circleExitY = 0.0;

  int m_runCompleted = 0;
  long m_kernelEvaluations = 0;
  // Circles whose values overflowed; a search that met any has no result.
  long m_droppedCircles = 0;
  CString m_progressText;
  // The angles tried for one entry point (kept by tests only when asked for).
  std::vector<double>* m_anglesTried = nullptr;

  // Exit point of the circles of layer u (toe frame).
  double ExitX(int layer) const;
  double ExitY(int layer) const;

 private:
  struct Record {
    double force = 0.0, entryX = 0.0, exitX = 0.0, entryY = 0.0, exitY = 0.0;
    double xc = 0.0, yc = 0.0, radius = 0.0;
    int segment = 0;
  };
  Record& Rec(int layer, int s) { return m_records[layer * 201 + s]; }
  void WriteRecord(int layer, int s, double force, double xEntry, double xExit, int segment);
  // One circle of layer u; false when the required force is not feasible.
  bool TrialCircle(int u, double xEntry, double xExit, double angle);
  void FacingSegments();
  void FacingQuantities(int u);
  double FacingTerm(int u) const;
  double GroundY(double x) const;
  void Pump();

  COmvikApp& m_app;
  const TopDownLayers& m_layers;
  const double* m_kernelY;
  TopDownKernelCall m_kernel;
  int m_points = 0;
  int m_searched = 0;  // N
  double m_target = 0.0;
  double m_force[100]{};
  double m_cutX[100]{};
  int m_cutSegment[100]{};
  int m_rearLimited[101]{};
  std::vector<Record> m_records;
  // Facing: first and last grid segment per layer and the height above the first.
  int m_segStart[101]{};
  int m_segEnd[101]{};
  double m_heightAbove[101]{};
  double m_facingRh = 0.0;
  std::chrono::steady_clock::time_point m_lastPump;
  int m_pumpCountdown = 0;
};
