// The tabulated geometry pages: which rows and columns each page carries, worked out apart from
// the drawing so that the page plan and the pages agree on it.
#pragma once

#include <vector>

class CDC;
class COmvikApp;

// A soil swatch from x1 to x2, 50 to 200 twips below the top of text line `line`, in the
// selected pen and brush.
void ReportSwatch(CDC* dc, int x1, int x2, int line);

// --- The point list of the general geometry (boundaries entered point by point) -------------

constexpr int kPointListRowsPerBlock = 50;
constexpr int kPointListRowsPerPage = 2 * kPointListRowsPerBlock;

// One entry of the point list: a layer's or the phreatic line's label, or a point row, placed on
// a page of the list, in its left (0) or right (1) block, on a line below the first data line.
struct PointListEntry {
  enum Kind { LAYER_LABEL, PHREATIC_LABEL, POINT };
  Kind kind = POINT;
  int layer = 0;       // LAYER_LABEL and the points of a layer; -1 for the phreatic line
  int number = 0;      // POINT: the running number printed
  double x = 0, y = 0; // POINT: metres
  int page = 0;        // 0-based page of the list
  int block = 0;
  int lineOffset = 0;
};

// Every entry of the list in printing order. A page holds 100 rows; the rows after them go on
// further pages, each filled the same way.
std::vector<PointListEntry> PointListEntries(const COmvikApp& app);
// How many pages the list takes (at least 1).
int PointListPageCount(const COmvikApp& app);
// Rows (layer points and phreatic points) that page `page` of the list holds.
int PointListRowsOnPage(const std::vector<PointListEntry>& entries, int page);

// --- The tables on the common grid --------------------------------------------------------------

// Rows are grid indices [first, last); layers are 0-based [first, last).
struct GridLayerTable {
  int firstLayer = 0, lastLayer = 0;
  int firstRow = 0, lastRow = 0;
  bool phreaticColumn = false;  // the Yw column, when the water is a phreatic surface
};

struct GridTablePage {
  bool continues = false;        // "  (Continues)" after the title
  std::vector<GridLayerTable> layerTables;
  bool piezometricTable = false;
  int piezoFirstRow = 0, piezoLastRow = 0;
};

// The page of PrintGeometryTable (up to 10 layers) for its arguments.
GridTablePage GeometryTablePage(const COmvikApp& app, int pointClass, int piezoClass, int part);
// The page of PrintGeometryTableWide (11 to 25 layers) for its arguments.
GridTablePage GeometryTableWidePage(const COmvikApp& app, int layerClass, int pointClass, int part);

// Column pitch (twips) and value format of the piezometric-lines table for c lines.
int PiezometricColumnPitch(int lineCount);
const char* PiezometricValueFormat(int lineCount);
