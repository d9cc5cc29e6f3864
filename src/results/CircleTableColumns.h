// The columns of the tables of rotational circles: centre, radius, factor of safety, lower and
// upper ends, exit angle and, where the table has it, STATUS.
#pragma once

class CFpspread1;

// Titles, the unit row (none under the factor of safety and STATUS), widths and the column count.
void CircleTableColumns(CFpspread1& grid, bool english, bool withStatus);
