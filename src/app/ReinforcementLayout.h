// Computations shared by the reinforcement dialogs: the layer-count rule of a single type, the
// front end of a layer on the ground surface of the general geometry, the available strength
// of the types, the rounding of the TRUNCATE buttons and of a database reload, and the parsing
// of table cells.
#pragma once

#include "CString.h"

class COmvikApp;

constexpr int MAX_REINF_LAYERS = 100;      // layers at or above the toe
constexpr int MAX_BELOW_TOE_LAYERS = 10;   // layers below the toe
constexpr int MAX_REINF_TYPES = 5;
constexpr int MAX_TYPE_NAME_CHARS = 49;    // what the name cell of a type table holds
constexpr int TYPE_NAME_SHOWN_CHARS = 30;  // a longer name is shown cut to this

inline int CutInto(int value, int low, int high) { return value < low ? low : (value > high ? high : value); }

// The layers at or above the toe of a single type, all lengths in one unit (display units in
// the type dialogs, metres in the layout views): the count and the spacing between layers.
struct SingleLayerRule {
  int count = 0;        // 0 when the first layer lies too close to the crest
  double spacing = 0;   // elevation of layer i = first + i * spacing
};

// Simplified geometry. Equal count: n (cut into 1..100) layers, spacing (H - D) / n. Fixed
// spacing: trunc((H - D) / S) + 1 layers, at most 100, less the top one when it lies within
// 0.01 of the crest. A spacing that is not positive cannot divide: it counts as the smallest
// spacing, so the count is 100 for a first layer below the crest.
SingleLayerRule SimplifiedLayerRule(int spacingMode, int n, double spacing, double first, double height);
// General and tiered geometry: n above the toe, cut into 1..100, at the fixed spacing.
SingleLayerRule GeneralLayerRule(int numAboveToe, double spacing);

// Empties the 100 slots of the computed layout: elevation, length and the front and rear ends in
// `frontX` and `rearX` 0, type number -1 and type name "---".
void ClearComputedLayout(COmvikApp& app, double* frontX, double* rearX);

// Front end of a layer at `elevation` above the toe: the first rising ground segment (j, j+1)
// from the toe on with y[j] <= toe y + elevation < y[j+1]. On success `frontX` is the
// horizontal distance from the toe. `count` is cut into 1..100 and the toe index into the grid.
bool FindLayerFrontX(const double* gridX, const double* groundY, int count, int toeIndex, double elevation,
                     double* frontX);
bool FindLayerFrontX(const COmvikApp& app, double elevation, double* frontX);

// What the multiple-type dialog's OK derives from its layer table (the first `layers` rows of the
// table members, cut into 0..100) and its `typeCount` types named `typeNames` (by type number from
// 1): the computed layout, every slot emptied first, each layer at its row's elevation, length and
// front-end percentage with its front where it meets the ground; each layer's type number, name
// and index; and the number of types.
void StoreMultiTypeLayout(COmvikApp& app, int layers, int typeCount, const CString* typeNames);

// Long-term strength of a geosynthetic type: Tult * Rc / (RFid * RFd * RFc * RFa); 0 when the
// product of the factors is below 1e-6.
double GeoLongTermStrength(double tult, double rfid, double rfd, double rfc, double rfa, double rc);
// Available strength of a metallic type in kN/m from Fy (MPa), Ac (mm2), b (mm): Fy * Ac * Rc /
// (RFy * b * RFa); 0 when RFy * b * RFa is below 1e-6.
double MetalAvailableStrength(double fy, double ac, double b, double rfy, double rfa, double rc);

// The TRUNCATE buttons: trunc((v + 0.0005) * 1000) / 1000.
double TruncateToThousandths(double v);
// A type reloaded after a database pick: trunc(1000 * v + 0.0005) / 1000, held in single precision.
double ReloadRounded(double v);

// A table cell read as the tables read them: "%f" into single precision (widened), "%d"; a
// text that does not start with a number reads 0. The database table keeps the single-precision
// reading; a number typed into the layout and type tables is read in double precision.
double ParseCellFloat(const CString& text);
double ParseCellDouble(const CString& text);
int ParseCellInt(const CString& text);
// A type name as the grid shows it: cut to its first 30 characters.
CString ShownTypeName(const CString& name);
// A type slot not in use: an empty name or one of 1 to 6 blanks.
bool IsUnusedTypeName(const CString& name);
