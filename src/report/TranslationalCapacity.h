// How many layer rows each translational results page holds. The first page carries the figure,
// the explanation and the lines of the direct-sliding option above its table, so it holds fewer
// rows the more option lines it prints; every page must keep its three note lines above the
// footer. The page plan asks the same functions when it decides on the second and third page.
#pragma once

#include <algorithm>

#include "app/AppConstants.h"

// Rows of the layers of a continued page (the table starts on line 5 there).
constexpr int TRANSLATIONAL_CONTINUED_ROWS = 52;
// The layer arrays of the translational results hold 100 layers; entry 100 is the toe interface.
constexpr int TRANSLATIONAL_MAX_LAYERS = 100;

// The table's line R on the first page: the line after the last option line, plus 2 (17, 19, 20
// or 21 for options 3, 1, 0 and 2); any other option prints no option line.
inline int TranslationalFirstTableLine(int slidingOption) {
  switch (slidingOption) {
    case SLIDING_OPTION_1: return 20;
    case SLIDING_OPTION_2: return 19;
    case SLIDING_OPTIONS_1_AND_2: return 21;
    default: return 17;
  }
}

// Layer rows of the first page: its rows start on line R + 9 and its last note stands four lines
// below its last row, which must not pass line 68, the last line above the footer.
inline int TranslationalFirstPageRows(int slidingOption) { return 55 - TranslationalFirstTableLine(slidingOption); }

// The layers [first, end) printed on part 1, 2 or 3 of a report with `layerCount` layers.
struct TranslationalRows {
  int first = 0;
  int end = 0;
  int Count() const { return end - first; }
};

inline TranslationalRows TranslationalPageRows(int slidingOption, int part, int layerCount) {
  const int count = std::clamp(layerCount, 0, TRANSLATIONAL_MAX_LAYERS);
  const int first1 = TranslationalFirstPageRows(slidingOption);
  const int first2 = first1 + TRANSLATIONAL_CONTINUED_ROWS;
  int first = 0, end = first1;
  if (part == 2) {
    first = first1;
    end = first2;
  } else if (part == 3) {
    first = first2;
    end = TRANSLATIONAL_MAX_LAYERS;
  } else if (part != 1) {
    return {};
  }
  first = std::min(first, count);
  return {first, std::clamp(end, first, count)};
}

// Pages of the section: a second when the layers pass the first page, a third when they pass the
// second.
inline int TranslationalPageCount(int slidingOption, int layerCount) {
  if (TranslationalPageRows(slidingOption, 3, layerCount).Count() > 0) return 3;
  if (TranslationalPageRows(slidingOption, 2, layerCount).Count() > 0) return 2;
  return 1;
}
