// Writes the rotational result store of the application object: every counted trial circle,
// the ten lowest, the lowest circle of each entry and exit point, and the critical circle with
// its slices and layer forces. The rotational and Top-Down runs fill it the same way.
//
// Coordinates are in the run's frame (m, toe-relative, x into the slope, y up); slice positions
// sliceXMid/sliceYMid stay in the kernel frame, as the kernel returns them.
#pragma once

#include <memory>

class COmvikApp;
struct RotationalKernelOutput;

// Entries of the per-entry and per-exit tables.
constexpr int ROT_POINT_TABLE_SIZE = 51;
// The trial counter starts here, so the first circle is stored at index 4.
constexpr int ROT_TRIAL_COUNTER_START = 3;
// A circle is stored while the counter, after counting it, is below this.
constexpr int ROT_TRIAL_STORE_LIMIT = 119998;

// Circles counted by the last run that the trial store could not hold (0 when all were stored).
// The count itself is m_rotTrialCount, which readers clip to the store's size.
int RotationalTrialsNotStored(const COmvikApp& app);

class RotationalResultStore {
 public:
  explicit RotationalResultStore(COmvikApp& app);
  ~RotationalResultStore();
  RotationalResultStore(const RotationalResultStore&) = delete;
  RotationalResultStore& operator=(const RotationalResultStore&) = delete;

  // Clears the critical circle, the per-point tables, the slice table and the layer arrays.
  void StartRun();
  // Clears the trial arrays and the ten lowest, and starts the counter and the running minima.
  void StartSearch();

  // Whether a circle of factor of safety fs would become the critical circle, whose slice and
  // layer tables RecordCircle keeps: only then does it need them.
  bool KeepsTablesOf(double fs) const;
  // A circle the kernel accepted (status 0), with the centre and radius of the run's frame and
  // its exit angle in degrees; layerCount layers are kept with it.
  void RecordCircle(int entry, int exit, double theta, double xc, double yc, double radius,
                    const RotationalKernelOutput& out, int layerCount);
  // A circle with a non-zero status: the last one seen is kept for its entry and exit point.
  void RecordStatus(int entry, int exit, int status);
  // The place of an entry point on the ground, kept for its row until a circle from it is
  // accepted, so a point from which no circle was analysed is still listed where it lies.
  void RecordEntryPlace(int entry, double x, double y);

  // Writes the counter, the critical circle and the first entryCount and exitCount rows of the
  // per-point tables into the application.
  void FinishSearch(int entryCount, int exitCount);

  int Counter() const { return m_counter; }

 private:
  struct PointBest;
  struct Critical;
  void InsertTenLowest(double fs, double xUp, double yUp, double xDown, double yDown, double theta,
                       double xc, double yc, double radius);

  COmvikApp& m_app;
  int m_counter = ROT_TRIAL_COUNTER_START;
  std::unique_ptr<PointBest[]> m_entry;
  std::unique_ptr<PointBest[]> m_exit;
  std::unique_ptr<Critical> m_critical;
};
