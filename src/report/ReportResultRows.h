// What the results and layout pages of the report compute before they print: which rows a page
// holds, what status a two-part row shows, and the spacing and quantities of the reinforcement
// layout.
#pragma once

#include <array>

#include "results/TwoPartResultReader.h"

class CDC;
class COmvikApp;
class CString;

// The rows [first, end) of one page of a table.
struct ReportRows {
  int first = 0;
  int end = 0;
  int Count() const { return end - first; }
};

// Rows `first` .. `last` - 1 of a table of `count` rows, cut at the count.
ReportRows RowsWithin(int first, int last, int count);

// Layers of the strength-distribution page `part` (1, 2, 3): 35 on the first, 45 on the second,
// the rest up to the hundredth on the third.
ReportRows StrengthDistributionRows(int part, int layerCount);

// Status of a critical two-part wedge, surface 0..99 a layer and 100 the toe interface: the status
// its screen row shows, so that a printed row names what the screen names (a search boundary by
// its note, a wedge no trial of which was admissible), except that an interface the run skipped is
// NotCalculated where the screen has no word of its own for it.
enum class WedgeStatus {
  NotCalculated = -1,
  Ok = DS_STATUS_WITHIN_LIMITS,
  XbOnFront = DS_STATUS_XB_AT_X1,
  XbOnRear = DS_STATUS_XB_AT_X2,
  ZetaHigh = DS_STATUS_ZETA_HIGH,
  ZetaLow = DS_STATUS_ZETA_LOW,
  NoConvergence = DS_STATUS_NO_WEDGE,
  NotFeasible = DS_STATUS_NOT_FEASIBLE,
};
WedgeStatus TranslationalStatus(const COmvikApp& app, int surface);
const char* WedgeStatusText(WedgeStatus status);
// A row of one of these has no wedge: its screen row shows N/A in every column.
bool WedgeStatusHasWedge(WedgeStatus status);

// The STATUS words of a results table's row, from `x` to the table's right border: a text wider
// than that is written in a font narrowed to fit, so that no word crosses the border.
void ReportStatusCaption(CDC* dc, int x, int y, const CString& text);

// Base angles of the critical three-part wedge in degrees: of the left base (points 3 to 0) and
// of the right base (points 1 to 2); 0 for a base whose ends differ in height by less than 0.0001.
double ThreePartZetaLeft(const COmvikApp& app);
double ThreePartZetaRight(const COmvikApp& app);

// Vertical distance Lsv of layer i (metres) among `layerCount` layers at the elevations given.
double LayerVerticalSpacing(const double* elevation, int layerCount, int i);

// Reinforcement of each of the five types per length of slope (metres), before the coverage
// ratio: the lengths of its layers, with the wrapped face's Lsv and Lre added when the
// reinforcement is wrapped. A type no layer uses is not used.
struct TypeQuantity {
  bool used = false;
  double length = 0.0;
};
std::array<TypeQuantity, 5> ReinforcementQuantities(const COmvikApp& app, int layerCount);

// Rear-end pullout resistance Tr-o of layer i (kN/m): the single type's own, else the layer
// table's.
double RearPulloutResistance(const COmvikApp& app, int layer);
