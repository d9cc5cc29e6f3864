/*
 * Opens the change dialog that fits a chosen layer or soil and, once it is confirmed, clears the
 * done flags of the analyses other than the caller's. A reinforcement change is also written to
 * the project tables, while the soil path here only clears flags. MidRunRerunRequest separately
 * maps a caller and kind of change to the matching flag in the project.
 */
#include "results/MidRunChange.h"

#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "results/ChangeGeoMidRun.h"
#include "results/ChangeMetalMidRun.h"
#include "results/ChangeSoilMidRun.h"

namespace {

// The results of the other analyses no longer belong to the project.
void OtherAnalysesNotDone(COmvikApp& a, int caller) {
  // The caller's own flag is left alone; a caller matching none of the three constants clears them
  // all.
  if (caller != MIDRUN_CALLER_ROTATIONAL) a.m_rotationalAnalysisDone = 0;
  if (caller != MIDRUN_CALLER_TWO_PART) a.m_slidingAnalysisDone = 0;
  if (caller != MIDRUN_CALLER_THREE_PART) a.m_threePartAnalysisDone = 0;
}

}  // namespace

// A valid layer takes precedence: the soil is looked at only when the layer is outside 0 to 99,
// and cancelling the layer dialog does not lead on to the soil.
bool ChangeBetweenRuns(COmvikApp& a, int caller, int layer, int soil, double lengthFactor, double* dialogLengths) {
  if (layer >= 0 && layer < 100) {
    int accepted = 0, type = 0;
    double length = 0.0;
    // Works on the common base of both dialogs and copies the answers out, because each dialog
    // object ends with its branch.
    auto run = [&](CChangeReinfMidRun& change) {
      change.m_callerAnalysis = caller;
      change.m_layerIndex = layer;
      change.DoModal();
      accepted = change.m_confirmed;
      type = change.m_newType;
      length = change.m_newLength;
    };
    if (a.m_reinforcementMaterial == MATERIAL_METALLIC) {
      CChangeMetalMidRun change;
      run(change);
    } else {
      CChangeGeoMidRun change;
      run(change);
    }
    if (accepted != 1) return false;
    OtherAnalysesNotDone(a, caller);
    // The dialog's length is in display units: 16.4 with a factor of 3.28 is stored as 5.0.
    const double stored = length / lengthFactor;
    a.m_reinfTableLength[layer] = stored;
    a.m_reinfTableType[layer] = type;
    if (a.m_reinforcementChoice == REINF_SINGLE_TYPE && a.m_reinfLengthMode == LENGTH_PER_LAYER)
      a.m_reinfUserLength[layer] = stored;
    dialogLengths[layer] = stored;
    a.m_reinfLength[layer] = stored;
    // Types count from 1 and the index from 0, so type 3 gives index 2.
    a.m_reinfTypeIndex[layer] = type - 1;
    return true;
  }
  if (soil < 0) return false;
  CChangeSoilMidRun change;
  change.m_callerAnalysis = caller;
  change.m_soilIndex = soil;
  change.DoModal();
  if (change.m_confirmed != 1) return false;
  OtherAnalysesNotDone(a, caller);
  return true;
}

int* MidRunRerunRequest(COmvikApp& app, int caller, bool soil) {
  switch (caller) {
    case MIDRUN_CALLER_ROTATIONAL: return soil ? &app.m_rerunRotSoil : &app.m_rerunRotReinf;
    case MIDRUN_CALLER_TWO_PART: return soil ? &app.m_rerunDsSoil : &app.m_rerunDsReinf;
    case MIDRUN_CALLER_THREE_PART: return soil ? &app.m_rerunDs3Soil : &app.m_rerunDs3Reinf;
    default: return nullptr;
  }
}
