// The results of one analysis and what was taken from them for printing go together: whatever
// throws the results away throws away the captures too, so no page prints a capture of results
// that no longer stand for the input.
#pragma once

#include "app/AppConstants.h"
#include "app/ArrayFill.h"

enum ResultsKind {
  RESULTS_ROTATIONAL,  // the rotational run, and the Top-Down run that takes its place
  RESULTS_TWO_PART,
  RESULTS_THREE_PART,
};

// The flag that says the kind's results stand for the current input. `Project` is the
// application object or the bare member groups an import fills.
template <typename Project>
int& AnalysisDoneFlag(Project& a, ResultsKind kind) {
  switch (kind) {
    case RESULTS_TWO_PART: return a.m_slidingAnalysisDone;
    case RESULTS_THREE_PART: return a.m_threePartAnalysisDone;
    case RESULTS_ROTATIONAL: break;
  }
  return a.m_rotationalAnalysisDone;
}

// Marks the kind's results as not done and drops their safety-map capture and, for the two-part
// results, the captured Kh_y values.
template <typename Project>
void DiscardResults(Project& a, ResultsKind kind) {
  AnalysisDoneFlag(a, kind) = 0;
  switch (kind) {
    case RESULTS_ROTATIONAL: a.m_rotationalSafetyMapReady = 0; break;
    case RESULTS_TWO_PART:
      a.m_slidingSafetyMapReady = 0;
      FillArray(a.m_khyCaptured, KHY_UNSET);
      break;
    case RESULTS_THREE_PART: a.m_threePartSafetyMapReady = 0; break;
  }
}

// Every kind at once: a new input, an import, a change of geometry or material.
template <typename Project>
void DiscardAllResults(Project& a) {
  for (ResultsKind kind : {RESULTS_ROTATIONAL, RESULTS_TWO_PART, RESULTS_THREE_PART}) DiscardResults(a, kind);
}
