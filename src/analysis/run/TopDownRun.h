// The Top-Down run: prepares the kernel input and the pullout resistance along every layer, then
// searches, layer by layer from the top down, the tensile force each segment of a layer must
// carry so that every trial circle exiting just above the next lower layer reaches the target
// factor of safety. It leaves the forces, pullout resistances, facing forces and largest-force
// circles in the application object and derives the per-layer results from them.
//
// Frame. Lengths in m from the toe: x into the slope, y up. The kernel receives x and y negated.
//
// The run is synchronous and cannot be cancelled. The caller may ask to be called back with the
// progress text and regularly (at least every 100 ms) while circles are evaluated, to keep a
// window painted. It runs without any dialog (tests, benchmarks); the run dialog only starts it.
#pragma once

#include <functional>
#include <memory>

#include "CString.h"
#include "analysis/run/TopDownPullout.h"

class COmvikApp;

class TopDownRun {
 public:
  explicit TopDownRun(COmvikApp& app);
  ~TopDownRun();
  TopDownRun(const TopDownRun&) = delete;
  TopDownRun& operator=(const TopDownRun&) = delete;

  // What the run dialog takes when it opens: unit factors and the layer lengths.
  void TakeProjectValues();
  // The whole analysis: driver, then the search; derives the per-layer results when every layer
  // was solved. An infeasible layer ends the run with m_runCompleted 0 and m_failedLayer set.
  void RunTopDownAnalysis();

  // Ground elevation of the general geometry at an absolute abscissa of the common grid.
  double GroundElevationAt(double x) const;

  // Progress text after each entry point; a repaint at least every 100 ms while the search works.
  std::function<void(const CString&)> m_onProgress;
  std::function<void()> m_onPump;

  COmvikApp& m_app;
  // 1 when every layer was solved and no circle was dropped.
  int m_runCompleted = 0;
  // Why the run did not start (a value no run can use), or empty.
  CString m_refusal;
  // Circles whose values overflowed: the search has no result when it met any.
  long m_droppedTrials = 0;
  // The layer (0-based) whose force was not feasible, -1 when none: the caller tells the user.
  int m_failedLayer = -1;
  // Kernel calls of the last search.
  long m_kernelEvaluations = 0;

  // Display values.
  int m_unitSystem = 0;
  double m_lengthFactor = 1.0, m_pressureFactor = 1.0, m_lineLoadFactor = 1.0, m_forceFactor = 1.0;
  // Working copy of the reinforcement length of every layer.
  double m_layerLength[100]{};
  // Entry range (X1 + 0.001 .. X2) and exit range of the search.
  double m_startFrom = 0.0, m_startTo = 0.0, m_exitFrom = 0.0, m_exitTo = 0.0;
  CString m_progressText;

  // The run's layers (those below the toe appended) and their pullout resistance.
  TopDownLayers m_layers;
  TopDownPullout m_pullout;

 private:
  struct Work;
  std::unique_ptr<Work> m_work;
};

// Runs the whole Top-Down analysis of the application's project without a dialog. Returns true
// when every layer was solved.
bool RunTopDownAnalysis(COmvikApp& app, const std::function<void(const CString&)>& onProgress = {},
                        const std::function<void()>& onPump = {});
