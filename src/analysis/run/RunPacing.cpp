/*
 * Hands out one shared interval by reference, so an assignment through it changes the pacing for
 * every later reader.
 */
#include "analysis/run/RunPacing.h"

std::chrono::steady_clock::duration& RunReportInterval() {
  static std::chrono::steady_clock::duration interval = std::chrono::milliseconds(50);
  return interval;
}
