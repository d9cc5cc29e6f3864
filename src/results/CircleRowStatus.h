// The STATUS of a row of the rotational tables of critical circles (one row per entry point or per
// exit point): one decision for the screen's table and the printed report, so that a row says the
// same words on both.
#pragma once

#include <vector>

#include "CString.h"

struct CircleRowStatus {
  int code = 0;            // the row's note: 0 for none, a stored code, 13 or 14
  bool hasCircle = false;  // its factor of safety is a result (below 1,000,000)
  bool critical = false;   // the lowest of its table (the first of equal values)
  bool onEdge = false;     // critical, on the table's first or last point

  // The row shows its circle (centre, radius, ends, angle and factor of safety); a row without
  // one, or whose note says why it has none, shows "N/A" in their place.
  bool ShowsCircle() const { return hasCircle && (code == 0 || code == 13 || code == 14); }
};

// Rows 0 .. n - 1 of a table from the run's per-point arrays.
std::vector<CircleRowStatus> CircleTableStatus(const double* fs, const int* stored, const double* theta,
                                               const double* yDown, const double* yCentre, int n);

// The words of a row's STATUS: those of its note's picture; for the critical row that has no note,
// where it lies in the search domain ("OK", or "On extreme X-entry" / "On extreme X-exit" on the
// first or last point); empty for any other row without a note.
CString CircleStatusWords(const CircleRowStatus& status, bool exitTable);
