// Printing a spreadsheet grid: the print handler every grid has unless the program sets another
// (SetGridPrintHandler), and the print job it builds.
//
// A printed page, in twips from the paper's top-left corner, inside the margin of option 88:
//   - the header lines at the top and the footer lines at the bottom, with their codes expanded
//     (ExpandGridPrintCodes); a centred line is centred between the margins, others start at
//     the left margin. Arial 10 pt.
//   - below the header, the table: the header rows (with their spans) and the row-number column
//     when option 405 is on, then as many data rows as fit above the footer; the next rows go
//     to the next page under the same header rows. Cells show their display text, alignment and
//     colours as in the grid's view; columns are as wide as there (characters of the table font
//     plus the view's padding), everything scaled by option 87. Arial 8 pt at 100 %. A picture
//     cell that holds a text (the words of a status picture) prints the text, wrapped to its
//     column, and every data row is as high as the most lines such a text takes.
//   - columns that do not fit across the page go to further pages (all rows of the first
//     columns, then all rows of the next ones), each with the row-number column again.
#pragma once

#include <ctime>
#include <functional>
#include <vector>

#include "DC.h"
#include "Grid.h"
#include "Print.h"

// The default print handler: lays the sheet out on the print service's page and prints it with
// PrintNow (which reports a failure). TRUE when printed; FALSE when cancelled or failed.
BOOL PrintGridSheet(CFpspread1& grid, const GridPrintRequest& request);

// The moment "/date" and "/time" print; nullptr restores the local time.
void SetGridPrintClock(std::function<std::tm()> now);

// The sheet laid out on the page of a measuring DC (its device size and resolution). The grid
// must outlive the job; the date and time are taken when the job is made.
class GridPrintJob : public platform::PrintJob {
 public:
  GridPrintJob(const CFpspread1& grid, const GridPrintRequest& request, CDC& measure);
  void DrawPage(CDC& dc, UINT page) override;

  UINT PageCount() const { return maxPage; }
  // The page size laid out for, in twips.
  CSize PageTwips() const { return m_page; }

 private:
  struct Band {
    std::vector<long> cols;   // the printed columns, the row-number column first when printed
    std::vector<int> x;       // their left edges, twips from the left margin
    int width = 0;
    std::vector<int> headerH; // heights of the header rows
    long rowsPerPage = 1;
    UINT firstPage = 1, pages = 1;
  };
  struct Cell;

  void LayOut(CDC& dc);
  std::vector<Cell> CellsOf(const Band& band, const std::vector<long>& rows, const std::vector<int>& y,
                            const std::vector<int>& h) const;
  void DrawTable(CDC& dc, const Band& band, UINT pageInBand) const;
  int Scaled(double twips) const;
  // The words a data cell's picture stands for (its text), which paper prints in its place.
  CString PictureWords(long col, long row) const;

  const CFpspread1& m_grid;
  bool m_headers;  // option 405: header rows and row numbers
  double m_scale;
  int m_margin = 0;
  CSize m_page;
  std::vector<GridPrintLine> m_headerLines, m_footerLines;
  LOGFONT m_pageFont, m_tableFont;
  int m_pageLineH = 0, m_lineH = 0, m_rowH = 0;
  int m_dataRowH = 0;  // a data row: one line, or as many as the longest words of a picture take
  int m_tableTop = 0, m_tableBottom = 0;
  std::vector<Band> m_bands;
};
