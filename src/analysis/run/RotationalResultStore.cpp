/*
 * Gathers the outcome of a circular slip search and publishes it in the application object.
 * StartRun clears the published results, StartSearch resets the trial lists and the private
 * running minima, and RecordCircle, RecordStatus and RecordEntryPlace then take in one trial at a
 * time. Trials and the ten lowest go straight into the application's arrays, while the critical
 * circle and the per-point minima stay in private buffers until FinishSearch copies them out.
 * FinishSearch writes just the used part of the slice, layer and point tables, so it relies on
 * StartRun having cleared the rest.
 */
#include "analysis/run/RotationalResultStore.h"

#include <algorithm>

#include "analysis/kernel/RotationalKernel.h"
#include "app/ArrayFill.h"
#include "app/OmvikApp.h"

struct RotationalResultStore::PointBest {
  // FS_NO_RESULT marks a row without an accepted circle; any lower factor replaces it. The status
  // is kept apart from the factor, so a row can hold both a lowest circle and the status of a
  // rejected one.
  double fs = FS_NO_RESULT;
  int status = 0;
  double xc = 0.0, yc = 0.0, radius = 0.0;
  double xUp = 0.0, yUp = 0.0, xDown = 0.0, yDown = 0.0;
  double theta = 0.0;
};

// The running critical circle, with what the application keeps of it.
struct RotationalResultStore::Critical {
  double fs = FS_NO_RESULT;
  double xc = 0.0, yc = 0.0, radius = 0.0;
  double xUp = 0.0, yUp = 0.0, xDown = 0.0, yDown = 0.0;
  int iterations = 0;
  double soilMoment = 0.0, drivingMoment = 0.0, reinfMoment = 0.0;
  double reinfMomentResisting = 0.0, reinfMomentDriving = 0.0;
  int sliceCount = 0;
  int layerCount = 0;
  double pondingUpper = 0.0, pondingLower = 0.0;
  // The slots up to sliceCount or layerCount belong to the current circle. Later ones may still
  // hold values of an earlier critical circle with more slices, so read them by count.
  double stressX[130]{}, boundaryX[130]{}, boundaryTopY[130]{}, pore[130]{};
  double xMid[130]{}, yMid[130]{}, alpha[130]{}, width[130]{}, weight[130]{};
  double surcharge[130]{}, waterForce[130]{}, seismic[130]{}, normal[130]{}, shear[130]{};
  double ponding[130]{};
  int soil[130]{};
  double layerT[130]{}, layerTheta[130]{};
  int layerSlice[130]{};
};

int RotationalTrialsNotStored(const COmvikApp& app) {
  // Index 119997 is the last that is stored, so a counter of 120000 means three circles were left
  // out: 119998, 119999 and 120000.
  return std::max(0, app.m_rotTrialCount - (ROT_TRIAL_STORE_LIMIT - 1));
}

RotationalResultStore::RotationalResultStore(COmvikApp& app)
    : m_app(app),
      m_entry(new PointBest[ROT_POINT_TABLE_SIZE]),
      m_exit(new PointBest[ROT_POINT_TABLE_SIZE]),
      m_critical(new Critical) {}

// Defined here because the unique_ptr members need the complete PointBest and Critical types to
// delete them, and the header only declares these.
RotationalResultStore::~RotationalResultStore() = default;

void RotationalResultStore::StartRun() {
  COmvikApp& a = m_app;
  a.m_rotCritFs = FS_NO_RESULT;
  a.m_rotCritStatus = 0;
  a.m_rotCritXc = a.m_rotCritYc = a.m_rotCritRadius = 0.0;
  a.m_rotCritXUp = a.m_rotCritYUp = a.m_rotCritXDown = a.m_rotCritYDown = 0.0;
  a.m_rotCritTheta = 0.0;
  a.m_rotCritIterations = 0;
  a.m_rotCritSoilMoment = a.m_rotCritDrivingMoment = a.m_rotCritReinfMoment = 0.0;
  a.m_rotCritReinfMomentResisting = a.m_rotCritReinfMomentDriving = 0.0;
  a.m_rotCritPondingRight = a.m_rotCritPondingLeft = 0.0;
  a.m_rotCritSliceCount = 0;

  // A point row with no accepted circle must read as FS_NO_RESULT, not as a factor of 0.
  FillArray(a.m_rotEntryFs, FS_NO_RESULT);
  FillArray(a.m_rotExitFs, FS_NO_RESULT);
  for (auto* t : {a.m_rotEntryStatus, a.m_rotExitStatus}) std::fill(t, t + ROT_POINT_TABLE_SIZE, 0);
  for (auto* t : {a.m_rotEntryXc, a.m_rotEntryYc, a.m_rotEntryRadius, a.m_rotEntryXUp,
                  a.m_rotEntryYUp, a.m_rotEntryXDown, a.m_rotEntryYDown, a.m_rotEntryTheta,
                  a.m_rotExitXc, a.m_rotExitYc, a.m_rotExitRadius, a.m_rotExitXUp, a.m_rotExitYUp,
                  a.m_rotExitXDown, a.m_rotExitYDown, a.m_rotExitTheta})
    std::fill(t, t + ROT_POINT_TABLE_SIZE, 0.0);

  for (auto* t : {a.m_rotCritSliceSpareA,
                  a.m_rotCritShearStressFull,
                  a.m_rotCritStressX,
                  a.m_rotCritSliceBoundaryX,
                  a.m_rotCritSliceBoundaryTopY,
                  a.m_rotCritSliceSpareB,
                  a.m_rotCritShearStress,
                  a.m_rotSliceXMid,
                  a.m_rotSliceYMid,
                  a.m_rotSliceAlpha,
                  a.m_rotSliceWidth,
                  a.m_rotSliceWeight,
                  a.m_rotSliceSurcharge,
                  a.m_rotSliceWaterForce,
                  a.m_rotSliceSeismic,
                  a.m_rotLayerT,
                  a.m_rotLayerTheta,
                  a.m_rotSliceNormalForce,
                  a.m_rotSliceShearForce,
                  a.m_rotSlicePonding})
    std::fill(t, t + 130, 0.0);
  FillArray(a.m_rotSliceSoil, 0);
  FillArray(a.m_rotLayerSlice, 0);
}

void RotationalResultStore::StartSearch() {
  COmvikApp& a = m_app;
  for (auto* t :
       {a.m_rotTrialXUp, a.m_rotTrialYUp, a.m_rotTrialXDown, a.m_rotTrialYDown, a.m_rotTrialTheta,
        a.m_rotTrialXc, a.m_rotTrialYc, a.m_rotTrialRadius, a.m_rotTrialFs, a.m_rotTrialFsMap})
    std::fill(t, t + TRIAL_STORE_SIZE, 0.0);
  for (int k = 0; k < 10; ++k) {
    // Rising start values make the list strictly ascending from the beginning, the order that
    // InsertTenLowest keeps.
    a.m_rotBestFs[k] = FS_BEST_INIT + k;
    a.m_rotBestXUp[k] = a.m_rotBestYUp[k] = a.m_rotBestXDown[k] = a.m_rotBestYDown[k] = 0.0;
    a.m_rotBestTheta[k] = a.m_rotBestXc[k] = a.m_rotBestYc[k] = a.m_rotBestRadius[k] = 0.0;
  }
  m_counter = ROT_TRIAL_COUNTER_START;
  *m_critical = Critical{};
  for (int i = 0; i < ROT_POINT_TABLE_SIZE; ++i) {
    m_entry[i] = PointBest{};
    m_exit[i] = PointBest{};
  }
}

// Finds the first row whose factor is above fs and whose predecessor is below it, then moves the
// rows from there down by one. With 1.2, 1.5, 1.9 at the top, 1.4 lands in row 1 and the old tenth
// drops out; another 1.5 finds no row, since its predecessor is equal rather than lower. A factor
// that is not a number fails each comparison and is left out too.
void RotationalResultStore::InsertTenLowest(double fs, double xUp, double yUp, double xDown,
                                            double yDown, double theta, double xc, double yc,
                                            double radius) {
  COmvikApp& a = m_app;
  int row = -1;
  for (int k = 0; k < 10; ++k) {
    if (a.m_rotBestFs[k] > fs && (k == 0 || a.m_rotBestFs[k - 1] < fs)) {
      row = k;
      break;
    }
  }
  if (row < 0) return;  // not lower than the tenth, or equal to a factor already listed
  // All these arrays shift together so that a row keeps describing one circle. Source and
  // destination overlap, so the copy runs from the end; for row 9 the range is empty and the tenth
  // is simply overwritten.
  for (double* t :
       {a.m_rotBestFs, a.m_rotBestXUp, a.m_rotBestYUp, a.m_rotBestXDown, a.m_rotBestYDown,
        a.m_rotBestTheta, a.m_rotBestXc, a.m_rotBestYc, a.m_rotBestRadius})
    std::copy_backward(t + row, t + 9, t + 10);
  a.m_rotBestFs[row] = fs;
  a.m_rotBestXUp[row] = xUp;
  a.m_rotBestYUp[row] = yUp;
  a.m_rotBestXDown[row] = xDown;
  a.m_rotBestYDown[row] = yDown;
  a.m_rotBestTheta[row] = theta;
  a.m_rotBestXc[row] = xc;
  a.m_rotBestYc[row] = yc;
  a.m_rotBestRadius[row] = radius;
}

// The comparison is strict: on a tie the circle recorded first stays critical. The answer holds
// only until the next RecordCircle, so ask it right before recording.
bool RotationalResultStore::KeepsTablesOf(double fs) const { return fs < m_critical->fs; }

// Files one circle in the trial store, the ten lowest, the critical circle and the rows of its two
// end points, as far as it qualifies. When KeepsTablesOf is true for out.fs, the slice and layer
// tables in out must already be filled, because they are copied here.
void RotationalResultStore::RecordCircle(int entry, int exit, double theta, double xc, double yc,
                                         double radius, const RotationalKernelOutput& out,
                                         int layerCount) {
  COmvikApp& a = m_app;
  const double fs = out.fs;
  ++m_counter;
  if (m_counter < ROT_TRIAL_STORE_LIMIT) {
    const int i = m_counter;
    a.m_rotTrialXUp[i] = out.xUp;
    a.m_rotTrialYUp[i] = out.yUp;
    a.m_rotTrialXDown[i] = out.xDown;
    a.m_rotTrialYDown[i] = out.yDown;
    a.m_rotTrialTheta[i] = theta;
    a.m_rotTrialXc[i] = xc;
    a.m_rotTrialYc[i] = yc;
    a.m_rotTrialRadius[i] = radius;
    a.m_rotTrialFs[i] = fs;
    a.m_rotTrialFsMap[i] = fs;
  }

  InsertTenLowest(fs, out.xUp, out.yUp, out.xDown, out.yDown, theta, xc, yc, radius);

  Critical& c = *m_critical;
  if (KeepsTablesOf(fs)) {
    c.fs = fs;
    c.xc = xc;
    c.yc = yc;
    c.radius = radius;
    c.xUp = out.xUp;
    c.yUp = out.yUp;
    c.xDown = out.xDown;
    c.yDown = out.yDown;
    c.iterations = out.iterations;
    c.soilMoment = out.soilMoment;
    c.drivingMoment = out.drivingMoment;
    c.reinfMoment = out.reinfMoment;
    c.reinfMomentResisting = out.reinfMomentResisting;
    c.reinfMomentDriving = out.reinfMomentDriving;
    c.pondingUpper = out.pondingUpper;
    c.pondingLower = out.pondingLower;
    const int n = std::clamp(out.sliceCount, 0, 130);
    c.sliceCount = n;
    auto copy = [n](const auto* from, auto* to) { std::copy(from, from + n, to); };
    copy(out.sliceStressX, c.stressX);
    copy(out.sliceBoundaryX, c.boundaryX);
    copy(out.sliceBoundaryTopY, c.boundaryTopY);
    copy(out.slicePorePressure, c.pore);
    copy(out.sliceXMid, c.xMid);
    copy(out.sliceYMid, c.yMid);
    copy(out.sliceSoil, c.soil);
    copy(out.sliceAlpha, c.alpha);
    copy(out.sliceWidth, c.width);
    copy(out.sliceWeight, c.weight);
    copy(out.sliceSurcharge, c.surcharge);
    copy(out.sliceWaterForce, c.waterForce);
    copy(out.sliceSeismic, c.seismic);
    copy(out.sliceNormalForce, c.normal);
    copy(out.sliceShearForce, c.shear);
    copy(out.slicePonding, c.ponding);
    const int l = std::clamp(layerCount, 0, 100);
    c.layerCount = l;
    std::copy(out.layerForce, out.layerForce + l, c.layerT);
    std::copy(out.layerTheta, out.layerTheta + l, c.layerTheta);
    std::copy(out.layerSlice, out.layerSlice + l, c.layerSlice);
  }

  // An index outside the table only skips that point's row; the circle has already been counted
  // and compared above.
  const bool entryOk = entry >= 0 && entry < ROT_POINT_TABLE_SIZE;
  const bool exitOk = exit >= 0 && exit < ROT_POINT_TABLE_SIZE;
  // Entry and exit rows are judged separately, so a circle can be the lowest of its exit point but
  // not of its entry point. The status of the row is left as it was.
  for (PointBest* p : {entryOk ? &m_entry[entry] : nullptr, exitOk ? &m_exit[exit] : nullptr}) {
    if (p && fs < p->fs) {
      p->fs = fs;
      p->xc = xc;
      p->yc = yc;
      p->radius = radius;
      p->xUp = out.xUp;
      p->yUp = out.yUp;
      p->xDown = out.xDown;
      p->yDown = out.yDown;
      p->theta = theta;
    }
  }
}

void RotationalResultStore::RecordStatus(int entry, int exit, int status) {
  if (entry >= 0 && entry < ROT_POINT_TABLE_SIZE) m_entry[entry].status = status;
  if (exit >= 0 && exit < ROT_POINT_TABLE_SIZE) m_exit[exit].status = status;
}

void RotationalResultStore::RecordEntryPlace(int entry, double x, double y) {
  // Once a row holds an accepted circle, its upper end belongs to that circle and must not be
  // replaced by the ground point.
  if (entry < 0 || entry >= ROT_POINT_TABLE_SIZE || m_entry[entry].fs < FS_NO_RESULT) return;
  m_entry[entry].xUp = x;
  m_entry[entry].yUp = y;
}

void RotationalResultStore::FinishSearch(int entryCount, int exitCount) {
  COmvikApp& a = m_app;
  // The starting offset of 3 is included: after one recorded circle this is 4, also the index
  // where that circle lies.
  a.m_rotTrialCount = m_counter;

  const Critical& c = *m_critical;
  a.m_rotCritFs = c.fs;
  a.m_rotCritXc = c.xc;
  a.m_rotCritYc = c.yc;
  a.m_rotCritRadius = c.radius;
  a.m_rotCritXUp = c.xUp;
  a.m_rotCritYUp = c.yUp;
  a.m_rotCritXDown = c.xDown;
  a.m_rotCritYDown = c.yDown;
  a.m_rotCritIterations = c.iterations;
  a.m_rotCritSoilMoment = c.soilMoment;
  a.m_rotCritDrivingMoment = c.drivingMoment;
  a.m_rotCritReinfMoment = c.reinfMoment;
  a.m_rotCritReinfMomentResisting = c.reinfMomentResisting;
  a.m_rotCritReinfMomentDriving = c.reinfMomentDriving;
  a.m_rotCritPondingRight = c.pondingUpper;
  a.m_rotCritPondingLeft = c.pondingLower;
  const int n = c.sliceCount;
  a.m_rotCritSliceCount = n;
  auto copy = [](const auto* from, int count, auto* to) {
    std::copy(from, from + std::clamp(count, 0, 130), to);
  };
  copy(c.stressX, n, a.m_rotCritStressX);
  copy(c.boundaryX, n, a.m_rotCritSliceBoundaryX);
  copy(c.boundaryTopY, n, a.m_rotCritSliceBoundaryTopY);
  // The pore pressures are drawn for all slices but the last; all of them are kept beside.
  copy(c.pore, std::max(n - 1, 0), a.m_rotCritShearStress);
  // Both arrays named for shear stress receive pore pressures. With 30 slices the one above gets
  // 29 values and this one 30.
  copy(c.pore, n, a.m_rotCritShearStressFull);
  copy(c.xMid, n, a.m_rotSliceXMid);
  copy(c.yMid, n, a.m_rotSliceYMid);
  copy(c.soil, n, a.m_rotSliceSoil);
  copy(c.alpha, n, a.m_rotSliceAlpha);
  copy(c.width, n, a.m_rotSliceWidth);
  copy(c.weight, n, a.m_rotSliceWeight);
  copy(c.surcharge, n, a.m_rotSliceSurcharge);
  copy(c.waterForce, n, a.m_rotSliceWaterForce);
  copy(c.seismic, n, a.m_rotSliceSeismic);
  copy(c.normal, n, a.m_rotSliceNormalForce);
  copy(c.shear, n, a.m_rotSliceShearForce);
  copy(c.ponding, n, a.m_rotSlicePonding);
  copy(c.layerT, c.layerCount, a.m_rotLayerT);
  copy(c.layerTheta, c.layerCount, a.m_rotLayerTheta);
  copy(c.layerSlice, c.layerCount, a.m_rotLayerSlice);

  // Spreads the row structure over the application's parallel arrays. The parameters are mostly
  // plain double pointers, so two swapped at a call would still compile; keep both calls in this
  // order.
  auto writePoints = [](const PointBest* from, int count, double* fs, int* status, double* xc,
                        double* yc, double* radius, double* xUp, double* yUp, double* xDown,
                        double* yDown, double* theta) {
    for (int i = 0; i < count; ++i) {
      fs[i] = from[i].fs;
      status[i] = from[i].status;
      xc[i] = from[i].xc;
      yc[i] = from[i].yc;
      radius[i] = from[i].radius;
      xUp[i] = from[i].xUp;
      yUp[i] = from[i].yUp;
      xDown[i] = from[i].xDown;
      yDown[i] = from[i].yDown;
      theta[i] = from[i].theta;
    }
  };
  writePoints(m_entry.get(), std::clamp(entryCount, 0, ROT_POINT_TABLE_SIZE), a.m_rotEntryFs,
              a.m_rotEntryStatus, a.m_rotEntryXc, a.m_rotEntryYc, a.m_rotEntryRadius,
              a.m_rotEntryXUp, a.m_rotEntryYUp, a.m_rotEntryXDown, a.m_rotEntryYDown,
              a.m_rotEntryTheta);
  writePoints(m_exit.get(), std::clamp(exitCount, 0, ROT_POINT_TABLE_SIZE), a.m_rotExitFs,
              a.m_rotExitStatus, a.m_rotExitXc, a.m_rotExitYc, a.m_rotExitRadius, a.m_rotExitXUp,
              a.m_rotExitYUp, a.m_rotExitXDown, a.m_rotExitYDown, a.m_rotExitTheta);
}
