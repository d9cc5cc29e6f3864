// How often a long run reports its progress, which repaints its window and hears the user's
// request to stop: often enough that the window answers at once, rarely enough to cost nothing.
// A test sets zero, so that a run reports at every chance and stops at a trial of its choosing.
#pragma once

#include <chrono>

std::chrono::steady_clock::duration& RunReportInterval();
