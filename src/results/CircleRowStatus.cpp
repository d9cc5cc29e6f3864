/*
 * Works out each row's note and the table's critical circle, then turns a row into words.
 * CircleTableStatus must see all rows before it can mark the lowest one.
 */
#include "results/CircleRowStatus.h"

#include "app/AppConstants.h"
#include "res/StatusTexts.h"
#include "results/ResultsTabulatedGlobal.h"

std::vector<CircleRowStatus> CircleTableStatus(const double* fs, const int* stored, const double* theta,
                                               const double* yDown, const double* yCentre, int n) {
  std::vector<CircleRowStatus> rows(static_cast<size_t>(n > 0 ? n : 0));
  int lowest = -1;
  // Starting here keeps rows without a result from becoming critical; if none has one, lowest
  // stays -1.
  double minimum = FS_NO_RESULT;
  for (int k = 0; k < n; ++k) {
    CircleRowStatus& r = rows[static_cast<size_t>(k)];
    r.code = CResultsTabulatedGlobal::RowStatus(fs[k], stored[k], theta[k], yDown[k], yCentre[k]);
    r.hasCircle = fs[k] < FS_NO_RESULT;
    // Strict comparison keeps the first of equals: 1.5, 1.2, 1.2 marks row 1, which is not on an
    // edge.
    if (fs[k] < minimum) {
      minimum = fs[k];
      lowest = k;
    }
  }
  if (lowest >= 0) {
    CircleRowStatus& r = rows[static_cast<size_t>(lowest)];
    r.critical = true;
    r.onEdge = lowest == 0 || lowest == n - 1;
  }
  return rows;
}

CString CircleStatusWords(const CircleRowStatus& status, bool exitTable) {
  // A note says more about the circle than its place in the domain does, and opens its help.
  const CString note = StatusPictureText(CResultsTabulatedGlobal::StatusBitmap(status.code));
  // A row that is not critical returns its empty note here.
  if (!note.IsEmpty() || !status.critical) return note;
  if (!status.onEdge) return "OK";
  return exitTable ? "On extreme X-exit" : "On extreme X-entry";
}
