// The look of the grids that list reinforcement types: the type dialogs' grids and the
// databases' tables share the name column, six value columns and five header rows.
#pragma once

#include "Grid.h"

// Columns 2 .. 1 + `columns` show their unit on the last header row.
struct TypeGridUnits {
  int columns;
  const char* si[3];
  const char* english[3];
};
extern const TypeGridUnits kGeoGridUnits;    // T ult
extern const TypeGridUnits kMetalGridUnits;  // Fy, Ac, b

struct TypeGridHeader {
  const char* headers[6];  // value columns 2 to 7
  const TypeGridUnits* units;
  double widths[7];
};

// The geosynthetic type tables, and the metallic multiple-type table; the changes between runs
// show the same columns.
inline constexpr const char* kGeoNameHeader = "Geosynthetic Designated Name";
inline constexpr const char* kMetalNameHeader = "Metalic Designated Name";
extern const TypeGridHeader kGeoTypeHeader;
extern const TypeGridHeader kMetalTypeHeader;

// The header rows and the column widths.
void SetUpTypeGridHeader(CFpspread1& grid, const char* nameHeader, const TypeGridHeader& header, bool english);

// A type dialog's grid: the header, `rows` rows of right-aligned numbers with the decimals of
// each value column, and the blue rows of an editable grid.
void SetUpTypeGrid(CFpspread1& grid, const char* nameHeader, const TypeGridHeader& header, int rows,
                   const long decimals[6], bool english);
