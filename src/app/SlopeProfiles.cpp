#include "app/SlopeProfiles.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/ArrayFill.h"
#include "app/OmvikApp.h"

namespace {

constexpr int kSlots = 150;
constexpr double kNoWater = 10000.0;
constexpr double kRowNotUsed = 10001.0;
// Keeps coincident abscissas apart while the toe stays at 0.
constexpr double kSeparation = 0.00001;
constexpr double kMinSpan = 0.0001;

// The grid tables of the water input hold 100 abscissas, the profile tables 150.
constexpr int kMaxGridPoints = 100;
constexpr int kMaxBoundaries = 25;
constexpr int kMaxPiezoLines = 20;
constexpr int kMaxReinfLayers = 100;
constexpr int kMaxSimplePhreaticPoints = 10;

// Value at x on the segment from (x1, v1) to (x2, v2) of a profile whose x descends; a segment
// narrower than the minimum span gives its first value.
double OnSegment(double x, double x1, double v1, double x2, double v2) {
  if (x1 - x2 < kMinSpan) return v1;
  return v1 + (x - x1) * (v2 - v1) / (x2 - x1);
}

// ---------------------------------------------------------------------------------------------
// General profile

// Turns one grid row (n values, first grid point first) into the profile: index k takes grid
// point n - k; index 0 repeats index 1 and the fillers after n repeat index n.
void TurnGridRow(const double* gridRow, int n, double yToe, double* profileRow) {
  for (int k = 1; k <= n; ++k) profileRow[k] = yToe - gridRow[n - k];
  profileRow[0] = profileRow[1];
  for (int k = n + 1; k < kSlots; ++k) profileRow[k] = profileRow[n];
}

// Opens two slots after f in one profile row: entries f+1..147 move two places on.
void OpenTwoSlots(double* row, int f) {
  for (int k = kSlots - 3; k >= f + 1; --k) row[k + 2] = row[k];
}

}  // namespace

void BuildProfileGeneral(COmvikApp& app) {
  const int n = std::clamp(app.m_gridPointCount, 1, kMaxGridPoints);
  const int t = std::clamp(app.m_toeGridIndex, 0, n - 1);
  const int layers = std::clamp(app.m_numSoilLayers, 0, kMaxBoundaries);
  const int piezoLines = std::clamp(app.m_numPiezoLines, 0, kMaxPiezoLines);
  const bool phreatic = app.m_waterOption == WATER_PHREATIC;
  const bool piezometric = app.m_waterOption == WATER_PIEZOMETRIC;
  const double xToe = app.m_gridX[t];
  const double yToe = app.m_gridY[0][t];

  double* const px = app.m_profileX;
  double* const ground = app.m_profileLayerY[0];

  FillArray(app.m_profileCrackBaseY, 0.0);
  FillArray(app.m_profilePhreaticY, kNoWater);
  FillArray(app.m_profilePiezoY, kNoWater);

  // Profile points in reverse grid order; the toe lands at d with x' = 0.
  px[0] = -9999.0;
  for (int k = 1; k <= n; ++k) px[k] = xToe - app.m_gridX[n - k];
  for (int k = n + 1; k < kSlots; ++k) px[k] = 1000.0 + k;
  int d = n - t;

  for (int j = 0; j < layers; ++j) TurnGridRow(app.m_gridY[j], n, yToe, app.m_profileLayerY[j]);
  if (phreatic) TurnGridRow(app.m_gridPhreaticY, n, yToe, app.m_profilePhreaticY);
  if (piezometric)
    for (int e = 0; e < piezoLines; ++e)
      TurnGridRow(app.m_piezoLineY[e], n, yToe, app.m_profilePiezoY[e]);

  // Tension crack: two points at c', the upper one on the crack base, the lower on the ground.
  // The search stops where two more points and the entry after them would leave the table.
  int f = -1;
  double ys = 0.0;
  if (app.m_hasTensionCrack == 1) {
    const double c = -app.m_crackMinDistance;
    for (int k = 0; k + 3 < kSlots; ++k) {
      if (px[k] <= c && c < px[k + 1]) {
        f = k;
        break;
      }
    }
    if (f >= 0) {
      auto spanFloored = [](double span) { return std::fabs(span) < kMinSpan ? kMinSpan : span; };
      const double span = spanFloored(px[f + 1] - px[f]);
      ys = ground[f] + (c - px[f]) * (ground[f + 1] - ground[f]) / span;

      OpenTwoSlots(px, f);
      OpenTwoSlots(app.m_profilePhreaticY, f);
      for (int e = 0; e < piezoLines; ++e) OpenTwoSlots(app.m_profilePiezoY[e], f);
      for (auto& row : app.m_profileLayerY) OpenTwoSlots(row, f);

      const int g = f + 1;
      const int h = f + 2;
      const double spanAfter = spanFloored(px[f + 3] - px[f]);
      auto fillCrackPoints = [&](double* row) {
        const double v = row[f] + (c - px[f]) * (row[f + 3] - row[f]) / spanAfter;
        row[g] = v;
        row[h] = v;
      };
      px[g] = c;
      px[h] = c;
      ground[g] = ys;
      ground[h] = ys;
      for (int j = 1; j < kMaxBoundaries; ++j) fillCrackPoints(app.m_profileLayerY[j]);
      if (phreatic) fillCrackPoints(app.m_profilePhreaticY);
      if (piezometric)
        for (int e = 0; e < piezoLines; ++e) fillCrackPoints(app.m_profilePiezoY[e]);
      d += 2;
    }
  }
  const int nUsed = f >= 0 ? n + 2 : n;

  // Crack-base line: one crack depth below the ground up to the crack, the ground elsewhere.
  double* const crackBase = app.m_profileCrackBaseY;
  for (int k = 0; k < kSlots; ++k) crackBase[k] = ground[k];
  if (f >= 0) {
    const double depth = app.m_crackDepth;
    for (int k = 0; k <= f; ++k) crackBase[k] = ground[k] + depth;
    crackBase[f + 1] = ys + depth;
    crackBase[f + 2] = ys;
  }

  // Translational copy in the toe frame, x ascending, taken before the separation shifts.
  double* const wx = app.m_wedgeProfileX;
  double* const wy = app.m_wedgeProfileY;
  double* const wc = app.m_wedgeProfileCrackY;
  for (int k = 0; k <= nUsed; ++k) {
    wx[k] = -px[nUsed - k];
    wy[k] = -ground[nUsed - k];
    wc[k] = -crackBase[nUsed - k];
  }
  for (int k = nUsed; k < kSlots; ++k) {
    wx[k] = 100.0 * k + wx[nUsed];
    wy[k] = wy[nUsed];
    wc[k] = wc[nUsed];
  }

  for (int k = 0; k < kSlots; ++k) px[k] += k <= d ? -(d - k) * kSeparation : k * kSeparation;
  for (int k = 0; k < kSlots; ++k) wx[k] += k <= t ? -(t - k) * kSeparation : k * kSeparation;
}

// ---------------------------------------------------------------------------------------------
// Simplified profile

namespace {

struct ProfilePoint {
  double x;
  double rows[3];
};

// One candidate of a merge by descending x. kind orders equal abscissas: the lower kind goes
// first; within a kind, rank orders them (the lower rank first).
struct MergeCandidate {
  double x;
  int kind;
  int rank;
  int index;
};

void SortByDescendingX(std::vector<MergeCandidate>& candidates) {
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const MergeCandidate& a, const MergeCandidate& b) {
                     if (a.x != b.x) return a.x > b.x;
                     if (a.kind != b.kind) return a.kind < b.kind;
                     return a.rank < b.rank;
                   });
}

}  // namespace

int MergeSimplifiedPhreaticPoints(const COmvikApp& app, SimplifiedWorkingProfile& profile,
                                  int toeIndex, int& crackIndex) {
  // Every slot takes part, whatever the count says: the water dialog repeats the last point in
  // the slots past the count, so those add nothing but points on the same line.
  const int count = kMaxSimplePhreaticPoints;
  const double* const phX = app.m_simplePhreaticX;
  const double* const phY = app.m_simplePhreaticY;
  const double toeX = profile.x[toeIndex];
  const bool hasCrack = crackIndex >= 0;
  const double crackX = hasCrack ? profile.x[crackIndex] : 0.0;

  // On equal x a profile point goes first, and of equal profile points the higher index; the
  // phreatic points come in reverse entry order.
  constexpr int kProfile = 0;
  constexpr int kPhreatic = 1;
  std::vector<MergeCandidate> candidates;
  candidates.reserve(kSlots + count);
  for (int k = 0; k < kSlots; ++k) candidates.push_back({profile.x[k], kProfile, -k, k});
  for (int e = count - 1; e >= 0; --e) candidates.push_back({phX[e], kPhreatic, -e, e});
  SortByDescendingX(candidates);

  const SimplifiedWorkingProfile before = profile;
  bool hasValue[kSlots] = {};
  int phreaticTaken = 0;
  int newToe = toeIndex;
  // Phreatic points waiting for the profile point after them, which closes their segment.
  std::vector<int> open;
  int lastProfile = -1;
  auto closeSegments = [&](int nextProfile) {
    for (int slot : open) {
      const int first = lastProfile >= 0 ? lastProfile : nextProfile;
      const int second = nextProfile >= 0 ? nextProfile : lastProfile;
      for (int r = 0; r < 3; ++r)
        profile.rows[r][slot] = OnSegment(profile.x[slot], before.x[first], before.rows[r][first],
                                          before.x[second], before.rows[r][second]);
    }
    open.clear();
  };

  for (int k = 0; k < kSlots; ++k) {
    const MergeCandidate& c = candidates[k];
    if (c.kind == kProfile) {
      closeSegments(c.index);
      lastProfile = c.index;
      profile.x[k] = before.x[c.index];
      for (int r = 0; r < 3; ++r) profile.rows[r][k] = before.rows[r][c.index];
      if (phreaticTaken == 0) {
        profile.phreatic[k] = phY[count - 1];
        hasValue[k] = true;
      } else if (phreaticTaken == count) {
        profile.phreatic[k] = phY[0];
        hasValue[k] = true;
      }
    } else {
      profile.x[k] = phX[c.index];
      profile.phreatic[k] = phY[c.index];
      hasValue[k] = true;
      open.push_back(k);
      ++phreaticTaken;
      if (phX[c.index] > toeX) ++newToe;
      if (hasCrack && !(phX[c.index] < crackX)) ++crackIndex;
    }
  }
  closeSegments(-1);

  // Profile points between phreatic points: linear on x towards the next point with a value.
  for (int k = 1; k < kSlots; ++k) {
    if (hasValue[k]) continue;
    int next = k + 1;
    while (next < kSlots && !hasValue[next]) ++next;
    const double previous = profile.phreatic[k - 1];
    profile.phreatic[k] =
        next < kSlots ? OnSegment(profile.x[k], profile.x[k - 1], previous, profile.x[next],
                                  profile.phreatic[next])
                      : previous;
    hasValue[k] = true;
  }
  profile.hasWater = true;
  return newToe;
}

void BuildProfileSimplified(COmvikApp& app) {
  const double h = app.m_slopeHeight;
  const double faceAngle = std::min(app.m_slopeAngle, 89.99999);
  const double a = std::max(app.m_crestWidthA, 0.0001);
  const double b = app.m_crestWidthB;
  double lr = 0.0;
  const int layers = std::clamp(app.m_numReinfLayers, 0, kMaxReinfLayers);
  for (int i = 0; i < layers; ++i) lr = std::max(lr, app.m_reinfLength[i]);
  if (!(lr > 0.0)) lr = 0.001;

  double tanI = std::tan(faceAngle * DEGREES_TO_RADIANS);
  // A level face has no horizontal length to divide by.
  if (std::fabs(tanI) < 0.0000001) tanI = 0.0000001;
  double tanB = std::tan(app.m_backslopeAngle * DEGREES_TO_RADIANS);
  if (tanB == tanI) tanB = tanI - 0.0000001;
  const double run = h / tanI;
  const double hb = b * tanB;
  const double drop = 999.0 * std::tan(app.m_toeSlopeAngle * DEGREES_TO_RADIANS);

  // Outputs that are not rebuilt row by row below.
  for (int r = 1; r < 10; ++r) FillArray(app.m_simpleProfileY[r], kRowNotUsed);
  FillArray(app.m_simpleProfileY[0], 0.0);
  FillArray(app.m_profileCrackBaseY, 0.0);

  // Base points: ground, top of the retained soil, top of the foundation soil.
  ProfilePoint base[kSlots];
  base[0] = {999.0, {h + hb, h + hb, 0.0}};
  base[1] = {run + a + b, {h + hb, h + hb, 0.0}};
  base[2] = {run + a, {h, h, 0.0}};
  base[3] = {run, {h, h, 0.0}};
  base[4] = {0.0, {0.0, 0.0, 0.0}};
  base[5] = {-999.0, {-drop, -drop, -drop}};
  for (int k = 6; k < kSlots; ++k) base[k] = {-999.0 - k, {-drop, -drop, -drop}};
  constexpr int kBaseToe = 4;

  // Back of the reinforced zone: parallel to the face, Lr behind it.
  double xb = 0.0;
  double yb = 0.0;
  if (a >= lr) {
    xb = run + lr;
    yb = h;
  } else if (lr <= a + b - hb / tanI) {
    const double along = ((run + a - lr) * tanI - h) / (tanB - tanI);
    xb = run + a + along;
    yb = h + along * tanB;
  } else {
    xb = (h + hb) / tanI + lr;
    yb = h + hb;
  }
  const double backX[3] = {xb, run + lr, lr};

  // Merge by descending x: a base point before a back-line point of equal x, and of equal base
  // points the higher index first. The three smallest fillers drop out.
  constexpr int kBase = 0;
  constexpr int kBack = 1;
  std::vector<MergeCandidate> candidates;
  candidates.reserve(kSlots + 3);
  for (int k = 0; k < kSlots; ++k) candidates.push_back({base[k].x, kBase, -k, k});
  for (int p = 0; p < 3; ++p) candidates.push_back({backX[p], kBack, p, p});
  SortByDescendingX(candidates);

  SimplifiedWorkingProfile w;
  int toe = 0;
  int passed = 0;  // back-line points already taken
  bool afterToe = false;
  int lastBase = -1;
  for (int k = 0; k < kSlots; ++k) {
    const MergeCandidate& c = candidates[k];
    w.x[k] = c.x;
    if (c.kind == kBack) {
      // Ground on the base segment the point falls in: the base points taken around it.
      int nextBase = -1;
      for (int m = k + 1; m < static_cast<int>(candidates.size()); ++m)
        if (candidates[m].kind == kBase) {
          nextBase = candidates[m].index;
          break;
        }
      const int first = lastBase >= 0 ? lastBase : nextBase;
      const int second = nextBase >= 0 ? nextBase : first;
      const double groundY =
          OnSegment(c.x, base[first].x, base[first].rows[0], base[second].x, base[second].rows[0]);
      const double retained[3] = {groundY, h, 0.0};
      w.rows[0][k] = groundY;
      w.rows[1][k] = retained[c.index];
      w.rows[2][k] = 0.0;
      passed = c.index + 1;
      continue;
    }
    const ProfilePoint& bp = base[c.index];
    lastBase = c.index;
    w.rows[0][k] = bp.rows[0];
    if (afterToe) {
      w.rows[1][k] = bp.rows[0];
      w.rows[2][k] = bp.rows[0];
    } else if (passed == 0) {
      w.rows[1][k] = bp.rows[1];
      w.rows[2][k] = bp.rows[2];
    } else if (passed == 1) {
      const double span = xb - (run + lr);
      w.rows[1][k] = span < kMinSpan ? yb : yb - (xb - bp.x) * (yb - h) / span;
      w.rows[2][k] = 0.0;
    } else if (passed == 2) {
      w.rows[1][k] = run < kMinSpan ? h : h - (run + lr - bp.x) * h / run;
      w.rows[2][k] = 0.0;
    } else {
      w.rows[1][k] = 0.0;
      w.rows[2][k] = 0.0;
    }
    if (c.index == kBaseToe) {
      toe = k;
      afterToe = true;
    }
  }

  // Tension crack: two points at xc. The search stops where the two points and the entry
  // after them would leave the table.
  int crackIndex = -1;
  if (app.m_hasTensionCrack == 1) {
    const double xc = app.m_crackMinDistance;
    int m = -1;
    for (int k = 1; k + 2 < kSlots; ++k) {
      if (w.x[k] < xc) {
        m = k;
        break;
      }
    }
    if (m >= 0) {
      for (int k = kSlots - 3; k >= m; --k) {
        w.x[k + 2] = w.x[k];
        for (int r = 0; r < 3; ++r) w.rows[r][k + 2] = w.rows[r][k];
      }
      // Interpolated from the point after the crack; a narrow span keeps that point's value.
      const double span = w.x[m - 1] - w.x[m + 2];
      for (int r = 0; r < 3; ++r) {
        const double* row = w.rows[r];
        const double value =
            span < kMinSpan ? row[m + 2]
                            : row[m + 2] + (xc - w.x[m + 2]) * (row[m - 1] - row[m + 2]) / span;
        w.rows[r][m] = value;
        w.rows[r][m + 1] = value;
      }
      w.x[m] = xc;
      w.x[m + 1] = xc;
      toe += 2;
      crackIndex = m;
    }
  }

  // The piezometric option belongs to the general geometry: no water here.
  if (app.m_waterOption == WATER_PHREATIC)
    toe = MergeSimplifiedPhreaticPoints(app, w, toe, crackIndex);

  for (int k = 0; k < kSlots; ++k) w.x[k] += k <= toe ? (toe - k) * kSeparation : -k * kSeparation;

  for (int k = 0; k < kSlots; ++k) {
    app.m_simpleProfileX[k] = -w.x[k];
    for (int r = 0; r < 3; ++r) app.m_simpleProfileY[r][k] = -w.rows[r][k];
    app.m_simpleProfilePhreaticY[k] = w.hasWater ? -w.phreatic[k] : kNoWater;
  }

  for (int k = 0; k < kSlots; ++k) {
    app.m_profileCrackBaseY[k] = app.m_simpleProfileY[0][k];
    if (k <= crackIndex) app.m_profileCrackBaseY[k] += app.m_crackDepth;
  }
}
