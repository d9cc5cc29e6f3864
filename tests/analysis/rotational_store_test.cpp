// The rotational result store, fed with kernel results made up here.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "analysis/kernel/RotationalKernel.h"
#include "analysis/run/RotationalResultStore.h"
#include "app/OmvikApp.h"
#include "headless/Headless.h"

namespace {

// Feeds the store invented kernel results and reads back what it leaves in the app: the trial
// tables, the ten lowest factors, the critical circle, and the lowest circle and last failure of
// each entry and exit point. Every test starts with a fresh app and a store whose run and search
// have been started. Circles go in through Record and failures through RecordStatus, then
// FinishSearch gets the numbers of entry and exit points before the results are checked. The tags
// make it possible to tell which circle a stored value came from, even when two circles have the
// same factor.
class RotationalStore : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::Reset();
    app = std::make_unique<COmvikApp>();
    store = std::make_unique<RotationalResultStore>(*app);
    out = std::make_unique<RotationalKernelOutput>();
    store->StartRun();
    store->StartSearch();
  }

  // A kernel result with factor of safety fs whose ends and slices are tagged with `tag`.
  const RotationalKernelOutput& Result(double fs, double tag, int slices = 3) {
    // One buffer serves every call, so the next Result overwrites the previous one, and slices
    // beyond the new count still hold the older circle's values.
    RotationalKernelOutput& o = *out;
    o.fs = fs;
    o.status = 0;
    o.xUp = tag;
    o.yUp = tag + 0.1;
    o.xDown = tag + 0.2;
    o.yDown = tag + 0.3;
    o.iterations = 5;
    o.drivingMoment = tag * 10.0;
    o.sliceCount = slices;
    for (int i = 0; i < slices; ++i) {
      o.sliceWidth[i] = tag;
      o.slicePorePressure[i] = tag + i;
    }
    o.layerForce[0] = tag;
    o.layerSlice[0] = 2;
    return o;
  }
  void Record(int entry, int exit, double fs, double tag, int slices = 3) {
    store->RecordCircle(entry, exit, 45.0, tag, tag, tag, Result(fs, tag, slices), 1);
  }

  // The store is built on a reference to the app, so the app is declared first and destroyed after
  // it.
  std::unique_ptr<COmvikApp> app;
  std::unique_ptr<RotationalResultStore> store;
  std::unique_ptr<RotationalKernelOutput> out;
};

TEST_F(RotationalStore, CountingStartsAtThreeAndTheFirstCircleGoesToIndexFour) {
  EXPECT_EQ(store->Counter(), 3);
  Record(0, 0, 1.5, 7.0);
  Record(0, 0, 1.6, 8.0);
  store->FinishSearch(1, 1);
  // Two circles after the start value 3 give 5, which is also the index of the last one stored.
  EXPECT_EQ(app->m_rotTrialCount, 5);
  EXPECT_DOUBLE_EQ(app->m_rotTrialFs[3], 0.0);
  EXPECT_DOUBLE_EQ(app->m_rotTrialFs[4], 1.5);
  EXPECT_DOUBLE_EQ(app->m_rotTrialFsMap[4], 1.5);
  EXPECT_DOUBLE_EQ(app->m_rotTrialXUp[4], 7.0);
  EXPECT_DOUBLE_EQ(app->m_rotTrialTheta[4], 45.0);
  EXPECT_DOUBLE_EQ(app->m_rotTrialFs[5], 1.6);
  EXPECT_EQ(RotationalTrialsNotStored(*app), 0);
}

TEST_F(RotationalStore, TenLowestStayAscendingAndAnEqualFactorDoesNotEnter) {
  const std::vector<double> fs = {2.0, 1.2, 3.5, 1.2, 0.9, 2.4, 1.7, 5.0, 4.1, 2.9, 1.1, 6.0, 0.95};
  for (size_t i = 0; i < fs.size(); ++i) Record(0, 0, fs[i], 100.0 + i);
  store->FinishSearch(1, 1);
  // The twelve distinct factors compete for ten rows, so 5.0 and 6.0 are missing. Had the second
  // 1.2 entered as well, 4.1 would have been pushed out.
  const double expected[10] = {0.9, 0.95, 1.1, 1.2, 1.7, 2.0, 2.4, 2.9, 3.5, 4.1};
  for (int k = 0; k < 10; ++k) EXPECT_DOUBLE_EQ(app->m_rotBestFs[k], expected[k]) << k;
  // The factor 1.2 came twice: the first one (tag 101) is listed, the second (103) is not.
  EXPECT_DOUBLE_EQ(app->m_rotBestXUp[3], 101.0);
  EXPECT_DOUBLE_EQ(app->m_rotBestXc[0], 104.0);
}

TEST_F(RotationalStore, EmptyRowsOfTheTenLowestCarryTheirMarkersDown) {
  for (int k = 0; k < 10; ++k) EXPECT_DOUBLE_EQ(app->m_rotBestFs[k], FS_BEST_INIT + k);
  Record(0, 0, 1.3, 1.0);
  store->FinishSearch(1, 1);
  EXPECT_DOUBLE_EQ(app->m_rotBestFs[0], 1.3);
  // The new circle moves each marker down one row: row 1 now holds the marker of row 0, and the
  // one of row 9 drops out.
  for (int k = 1; k < 10; ++k) EXPECT_DOUBLE_EQ(app->m_rotBestFs[k], FS_BEST_INIT + (k - 1));
  EXPECT_DOUBLE_EQ(app->m_rotBestXUp[1], 0.0);
}

TEST_F(RotationalStore, CriticalCircleIsReplacedOnlyByAStrictlyLowerFactor) {
  Record(0, 0, 1.4, 1.0, 4);
  Record(0, 1, 1.2, 2.0, 3);
  Record(1, 0, 1.2, 3.0, 5);  // equal: the first stays
  Record(1, 1, 1.3, 4.0, 6);
  store->FinishSearch(2, 2);
  EXPECT_DOUBLE_EQ(app->m_rotCritFs, 1.2);
  EXPECT_DOUBLE_EQ(app->m_rotCritXUp, 2.0);
  EXPECT_DOUBLE_EQ(app->m_rotCritDrivingMoment, 20.0);
  EXPECT_EQ(app->m_rotCritSliceCount, 3);
  EXPECT_EQ(app->m_rotCritIterations, 5);
  EXPECT_DOUBLE_EQ(app->m_rotSliceWidth[2], 2.0);
  // The four-slice circle recorded first had width 1.0 here. The critical circle has only three
  // slices, so nothing of the earlier one may remain.
  EXPECT_DOUBLE_EQ(app->m_rotSliceWidth[3], 0.0);
  // All but the last pore pressure are drawn; all of them are kept beside.
  EXPECT_DOUBLE_EQ(app->m_rotCritShearStress[1], 3.0);
  EXPECT_DOUBLE_EQ(app->m_rotCritShearStress[2], 0.0);
  EXPECT_DOUBLE_EQ(app->m_rotCritShearStressFull[2], 4.0);
  EXPECT_DOUBLE_EQ(app->m_rotLayerT[0], 2.0);
  EXPECT_EQ(app->m_rotLayerSlice[0], 2);
}

TEST_F(RotationalStore, EachEntryAndExitPointKeepsItsLowestCircleAndLastFailure) {
  Record(0, 0, 1.5, 1.0);
  Record(0, 1, 1.3, 2.0);
  Record(1, 0, 1.1, 3.0);
  Record(1, 1, 1.4, 4.0);
  store->RecordStatus(1, 1, 40);
  store->RecordStatus(1, 1, 50);
  store->RecordStatus(2, 0, 20);
  store->FinishSearch(3, 2);
  EXPECT_DOUBLE_EQ(app->m_rotEntryFs[0], 1.3);
  EXPECT_DOUBLE_EQ(app->m_rotEntryXUp[0], 2.0);
  EXPECT_DOUBLE_EQ(app->m_rotEntryFs[1], 1.1);
  EXPECT_DOUBLE_EQ(app->m_rotEntryXc[1], 3.0);
  EXPECT_DOUBLE_EQ(app->m_rotEntryTheta[1], 45.0);
  EXPECT_DOUBLE_EQ(app->m_rotExitFs[0], 1.1);
  EXPECT_DOUBLE_EQ(app->m_rotExitFs[1], 1.3);
  // An entry point whose circles all failed: no result, and the last failure.
  EXPECT_DOUBLE_EQ(app->m_rotEntryFs[2], FS_NO_RESULT);
  EXPECT_EQ(app->m_rotEntryStatus[2], 20);
  // This entry point also has an accepted circle of 1.1: a failure status is kept beside the
  // factor, and 50 replaces the earlier 40.
  EXPECT_EQ(app->m_rotEntryStatus[1], 50);
  EXPECT_EQ(app->m_rotExitStatus[1], 50);
  EXPECT_EQ(app->m_rotExitStatus[0], 20);
  EXPECT_EQ(app->m_rotEntryStatus[0], 0);
}

TEST_F(RotationalStore, RowsBeyondTheSearchKeepTheirStartValues) {
  app->m_rotEntryFs[5] = 7.0;  // left over from an earlier run
  // SetUp has already started a run, so this second start has to clear the value planted above.
  store->StartRun();
  store->StartSearch();
  Record(0, 0, 1.5, 1.0);
  store->FinishSearch(1, 1);
  EXPECT_DOUBLE_EQ(app->m_rotEntryFs[5], FS_NO_RESULT);
  EXPECT_DOUBLE_EQ(app->m_rotExitFs[1], FS_NO_RESULT);
}

TEST_F(RotationalStore, ARunWithoutAcceptedCircleHasNoCriticalCircle) {
  store->RecordStatus(0, 0, 20);
  store->FinishSearch(1, 1);
  // A failed circle does not advance the counter, which stays at its start value 3.
  EXPECT_EQ(app->m_rotTrialCount, 3);
  EXPECT_DOUBLE_EQ(app->m_rotCritFs, FS_NO_RESULT);
  EXPECT_EQ(app->m_rotCritSliceCount, 0);
  EXPECT_DOUBLE_EQ(app->m_rotEntryFs[0], FS_NO_RESULT);
  EXPECT_DOUBLE_EQ(app->m_rotBestFs[0], FS_BEST_INIT);
}

TEST_F(RotationalStore, CirclesBeyondTheStoreAreCountedNotStoredAndStillCompete) {
  // 119,995 circles fill the store; the last one (counter 119,998) is not stored.
  const int stored = ROT_TRIAL_STORE_LIMIT - 1 - ROT_TRIAL_COUNTER_START;
  // The factors rise in steps of 1e-6 from 2.0 to about 2.12, so each slot can be told apart and
  // all stay above the later circles.
  for (int i = 0; i < stored; ++i) Record(0, 0, 2.0 + i * 1e-6, 1.0);
  Record(0, 0, 1.5, 9.0);
  EXPECT_EQ(store->Counter(), ROT_TRIAL_STORE_LIMIT);
  // And many more: counted, never written, yet the lowest of them becomes critical.
  for (int i = 0; i < 5000; ++i) Record(0, 1, 1.9, 3.0);
  Record(0, 1, 0.8, 11.0);
  store->FinishSearch(1, 2);
  EXPECT_EQ(app->m_rotTrialCount, ROT_TRIAL_STORE_LIMIT + 5001);
  EXPECT_DOUBLE_EQ(app->m_rotTrialFs[ROT_TRIAL_STORE_LIMIT - 1], 2.0 + (stored - 1) * 1e-6);
  EXPECT_NE(app->m_rotTrialFs[TRIAL_STORE_SIZE - 1], 1.5);
  // One circle of 1.5, 5000 of 1.9 and one of 0.8 came after the store was full.
  EXPECT_EQ(RotationalTrialsNotStored(*app), 5002);
  EXPECT_DOUBLE_EQ(app->m_rotCritFs, 0.8);
  EXPECT_DOUBLE_EQ(app->m_rotExitFs[1], 0.8);
  EXPECT_DOUBLE_EQ(app->m_rotBestFs[0], 0.8);
  // The circle of 1.5 was not stored as a trial either, yet it ranks second, ahead of the circles
  // of 1.9.
  EXPECT_DOUBLE_EQ(app->m_rotBestFs[1], 1.5);
}

}  // namespace
