#include "GridPrint.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "App.h"
#include "TextFit.h"

namespace {

constexpr int kTwipsPerInch = 1440;
// One pixel of the grid's view (96 per inch) in twips: the view's paddings, kept on paper.
constexpr double kPx = 15.0;
constexpr int kTableFontTwips = 160;  // 8 pt, the grid's own font
constexpr int kPageFontTwips = 200;   // 10 pt
constexpr int kGridLineTwips = 8;
// Scales outside these make cells of nothing or a few letters a page.
constexpr long kMinScalePercent = 10;
constexpr long kMaxScalePercent = 400;

std::function<std::tm()>& Clock() {
  static std::function<std::tm()> clock;
  return clock;
}

std::tm Now() {
  if (Clock()) return Clock()();
  std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  return local;
}

CString DateText(const std::tm& t) {
  return CString::Formatted("%02d/%02d/%04d", t.tm_mon + 1, t.tm_mday, t.tm_year + 1900);
}

CString TimeText(const std::tm& t) { return CString::Formatted("%02d:%02d:%02d", t.tm_hour, t.tm_min, t.tm_sec); }

LOGFONT Arial(int heightTwips) {
  LOGFONT lf;
  lf.lfHeight = -std::max(1, heightTwips);
  lf.lfFaceName = "Arial";
  return lf;
}

// Layout works downwards from the paper's top; MM_TWIPS counts upwards.
CRect Logical(const CRect& r) { return CRect(r.left, -r.top, r.right, -r.bottom); }

// Splits a text into the lines it takes at `width`, as the grid's view wraps header texts; a
// word wider than the cell is broken at the edge, since paper cannot widen the column.
std::vector<CString> WrapLines(const CDC& dc, const CString& text, int width) {
  return BreakLines(text, width, [&dc](const CString& s) { return dc.GetTextExtent(s).cx; }, LongWord::Cut);
}

// The text cut to `width`, as a cell that does not overflow shows it.
CString Fit(const CDC& dc, const CString& text, int width) {
  if (width <= 0) return CString();
  int n = text.GetLength();
  while (n > 0 && dc.GetTextExtent(text.Left(n)).cx > width) --n;
  return text.Left(n);
}

}  // namespace

void SetGridPrintClock(std::function<std::tm()> now) { Clock() = std::move(now); }

// One cell as printed: the cell whose text and look it shows (a span's anchor) and the
// rectangle it covers on the page (twips, downwards); r0..r1 are the rows it covers.
struct GridPrintJob::Cell {
  long col = 0, row = 0;
  size_t r0 = 0, r1 = 0;
  CRect rect;
};

GridPrintJob::GridPrintJob(const CFpspread1& grid, const GridPrintRequest& request, CDC& measure)
    : m_grid(grid),
      m_headers(request.printHeaders != 0),
      m_scale(std::clamp(request.scalePercent, kMinScalePercent, kMaxScalePercent) / 100.0),
      m_pageFont(Arial(kPageFontTwips)),
      m_tableFont(Arial(static_cast<int>(std::lround(kTableFontTwips * m_scale)))) {
  const std::tm now = Now();
  const CString date = DateText(now), time = TimeText(now);
  if (!request.header.IsEmpty()) m_headerLines = ExpandGridPrintCodes(request.header, date, time);
  if (!request.footer.IsEmpty()) m_footerLines = ExpandGridPrintCodes(request.footer, date, time);

  // The page of the measuring device, in twips.
  const int dpi = measure.GetDeviceCaps(LOGPIXELSY) > 0 ? measure.GetDeviceCaps(LOGPIXELSY) : 600;
  m_page = CSize(static_cast<int>(static_cast<long long>(measure.GetDeviceCaps(HORZRES)) * kTwipsPerInch / dpi),
                 static_cast<int>(static_cast<long long>(measure.GetDeviceCaps(VERTRES)) * kTwipsPerInch / dpi));
  // A margin keeps at least half of the page for the printout.
  const double mm = std::clamp(static_cast<double>(request.marginMm), 0.0, 1000.0);
  m_margin = std::min(static_cast<int>(std::lround(mm * kTwipsPerInch / 25.4)), std::min(m_page.cx, m_page.cy) / 4);

  for (const GridPrintLine& line : m_headerLines)
    if (!line.text.IsEmpty()) {
      title = CString(line.text).Trim();
      break;
    }
  if (title.IsEmpty()) title = AfxGetApp() ? AfxGetApp()->m_pszAppName : CString("Omvik+");

  LayOut(measure);
}

CString GridPrintJob::PictureWords(long col, long row) const {
  if (row < 1 || m_grid.Look(col, row).type != GRID_CELL_TYPE_PICTURE) return CString();
  return m_grid.CellText(col, row);
}

int GridPrintJob::Scaled(double twips) const { return static_cast<int>(std::lround(twips * m_scale)); }

void GridPrintJob::LayOut(CDC& dc) {
  dc.SetMapMode(MM_TWIPS);
  CFont pageFont, tableFont;
  pageFont.CreateFontIndirect(m_pageFont);
  tableFont.CreateFontIndirect(m_tableFont);
  CFont* old = dc.SelectObject(&pageFont);
  m_pageLineH = std::max(1, dc.GetTextExtent(CString("Hg")).cy);
  dc.SelectObject(&tableFont);
  m_lineH = std::max(1, dc.GetTextExtent(CString("Hg")).cy);
  TEXTMETRIC tm;
  dc.GetTextMetrics(&tm);
  const double charW = std::max(1, tm.tmAveCharWidth);
  // Columns as wide as in the view: characters of the grid's font and 8 pixels of padding.
  auto widthOf = [&](long col) {
    return static_cast<int>(std::lround(m_grid.ColWidth(col) * charW)) + Scaled(8 * kPx);
  };
  m_rowH = m_lineH + Scaled(6 * kPx);
  // A picture that holds words prints them, in lines at the table's size: paper cannot show a
  // picture of words at a size that reads. The data rows grow to the most lines one takes.
  m_dataRowH = m_rowH;
  const long rows = m_grid.RowCount();
  for (long col = 1; col <= m_grid.ColCount(); ++col)
    for (long row = 1; row <= rows; ++row) {
      const CString words = PictureWords(col, row);
      if (words.IsEmpty()) continue;
      const int inner = std::max(1, widthOf(col) - Scaled(6 * kPx));
      m_dataRowH = std::max(m_dataRowH, static_cast<int>(WrapLines(dc, words, inner).size()) * m_lineH + Scaled(6 * kPx));
    }

  const int nHeader = static_cast<int>(m_headerLines.size()), nFooter = static_cast<int>(m_footerLines.size());
  m_tableTop = m_margin + nHeader * m_pageLineH;
  m_tableBottom = m_page.cy - m_margin - nFooter * m_pageLineH - (nFooter > 0 ? m_pageLineH / 2 : 0);
  const int contentW = m_page.cx - 2 * m_margin;

  // Bands of columns that fit across the page, at least one column each.
  m_bands.clear();
  const int numberW = m_headers ? widthOf(GRID_ROW_NUMBER_COL) : 0;
  const long cols = m_grid.ColCount();
  long c = 1;
  do {
    Band band;
    if (m_headers) {
      band.cols.push_back(GRID_ROW_NUMBER_COL);
      band.x.push_back(0);
      band.width = numberW;
    }
    for (; c <= cols; ++c) {
      const int w = widthOf(c);
      const bool first = band.cols.empty() || band.cols.back() == GRID_ROW_NUMBER_COL;
      if (!first && band.width + w > contentW) break;
      band.cols.push_back(c);
      band.x.push_back(band.width);
      band.width += w;
    }
    m_bands.push_back(std::move(band));
  } while (c <= cols);

  const long headerRows = m_headers ? m_grid.HeaderRowCount() : 0;
  UINT page = 1;
  for (Band& band : m_bands) {
    // Header rows one line high, grown where a cell's text needs more lines than its rows give
    // it (as the view does).
    band.headerH.assign(static_cast<size_t>(headerRows), m_rowH);
    std::vector<long> hr;
    for (long k = 0; k < headerRows; ++k) hr.push_back(GRID_HEADER_ROW + k);
    std::vector<int> zeros(hr.size(), 0);
    for (const Cell& cell : CellsOf(band, hr, zeros, zeros)) {
      const CString text = m_grid.DisplayText(cell.col, cell.row);
      if (text.IsEmpty()) continue;
      const int inner = std::max(1, cell.rect.Width() - Scaled(6 * kPx));
      const int need = static_cast<int>(WrapLines(dc, text, inner).size()) * m_lineH + Scaled(6 * kPx);
      int have = 0;
      for (size_t i = cell.r0; i <= cell.r1; ++i) have += band.headerH[i];
      if (need > have) band.headerH[cell.r1] += need - have;
    }
    int headerH = 0;
    for (int h : band.headerH) headerH += h;
    band.rowsPerPage = std::max(1, (m_tableBottom - m_tableTop - headerH) / m_dataRowH);
    band.pages = rows > 0 ? static_cast<UINT>((rows + band.rowsPerPage - 1) / band.rowsPerPage) : 1;
    band.firstPage = page;
    page += band.pages;
  }
  dc.SelectObject(old);
  minPage = 1;
  maxPage = page - 1;
}

std::vector<GridPrintJob::Cell> GridPrintJob::CellsOf(const Band& band, const std::vector<long>& rows,
                                                      const std::vector<int>& y, const std::vector<int>& h) const {
  std::vector<Cell> cells;
  const std::vector<long>& cols = band.cols;
  auto colWidth = [&](size_t i) { return (i + 1 < cols.size() ? band.x[i + 1] : band.width) - band.x[i]; };
  for (size_t ri = 0; ri < rows.size(); ++ri) {
    for (size_t ci = 0; ci < cols.size(); ++ci) {
      Cell cell;
      cell.col = cols[ci];
      cell.row = rows[ri];
      size_t ci1 = ci, ri1 = ri;
      if (const GridSpan* s = m_grid.SpanAt(cols[ci], rows[ri])) {
        // A span anchored in the row-number column stays in it, as in the view.
        const long lastCol = s->col == GRID_ROW_NUMBER_COL ? GRID_ROW_NUMBER_COL : s->col + s->cols - 1;
        const long lastRow = s->row + s->rows - 1;
        if (cols[ci] <= lastCol) {
          // Drawn once, from its first cell on this page; rows and columns that are not on the
          // page are cut off.
          if (ci > 0 && cols[ci - 1] >= s->col) continue;
          if (ri > 0 && rows[ri - 1] >= s->row) continue;
          while (ci1 + 1 < cols.size() && cols[ci1 + 1] <= lastCol) ++ci1;
          while (ri1 + 1 < rows.size() && rows[ri1 + 1] <= lastRow) ++ri1;
          cell.col = s->col;
          cell.row = s->row;
        }
      }
      cell.r0 = ri;
      cell.r1 = ri1;
      const int left = m_margin + band.x[ci];
      cell.rect = CRect(left, y[ri], m_margin + band.x[ci1] + colWidth(ci1), y[ri1] + h[ri1]);
      cells.push_back(cell);
    }
  }
  return cells;
}

void GridPrintJob::DrawTable(CDC& dc, const Band& band, UINT pageInBand) const {
  std::vector<Cell> cells;
  int top = m_tableTop;
  if (!band.headerH.empty()) {
    std::vector<long> rows;
    std::vector<int> y;
    for (size_t k = 0; k < band.headerH.size(); ++k) {
      rows.push_back(GRID_HEADER_ROW + static_cast<long>(k));
      y.push_back(top);
      top += band.headerH[k];
    }
    cells = CellsOf(band, rows, y, band.headerH);
  }
  const long first = static_cast<long>(pageInBand) * band.rowsPerPage + 1;
  const long last = std::min(m_grid.RowCount(), first + band.rowsPerPage - 1);
  std::vector<long> rows;
  std::vector<int> y, h;
  for (long r = first; r <= last; ++r) {
    rows.push_back(r);
    y.push_back(top);
    h.push_back(m_dataRowH);
    top += m_dataRowH;
  }
  std::vector<Cell> data = CellsOf(band, rows, y, h);
  cells.insert(cells.end(), data.begin(), data.end());

  // Backgrounds first, then contents, then the grid lines over both.
  std::vector<GridCellLook> looks;
  looks.reserve(cells.size());
  for (const Cell& cell : cells) {
    looks.push_back(m_grid.Look(cell.col, cell.row));
    if (looks.back().back != RGB(255, 255, 255)) dc.FillSolidRect(Logical(cell.rect), looks.back().back);
  }

  const int padX = Scaled(3 * kPx), padY = Scaled(2 * kPx);
  dc.SetBkMode(TRANSPARENT);
  for (size_t i = 0; i < cells.size(); ++i) {
    const Cell& cell = cells[i];
    const GridCellLook& look = looks[i];
    CRect inner(cell.rect.left + padX, cell.rect.top + padY, cell.rect.right - padX, cell.rect.bottom - padY);
    if (inner.Width() <= 0 || inner.Height() <= 0) continue;
    const CString words = PictureWords(cell.col, cell.row);
    if (look.type == GRID_CELL_TYPE_PICTURE && cell.row >= 1 && words.IsEmpty()) {
      if (!look.picture || look.picture->width <= 0 || look.picture->height <= 0) continue;
      // At its screen size on paper, made smaller to fit the cell.
      const double w = look.picture->width * kPx * m_scale, hgt = look.picture->height * kPx * m_scale;
      const double fit = std::min({1.0, inner.Width() / w, inner.Height() / hgt});
      const int iw = std::max(1, static_cast<int>(w * fit)), ih = std::max(1, static_cast<int>(hgt * fit));
      const int x = inner.left + (inner.Width() - iw) / 2, yy = inner.top + (inner.Height() - ih) / 2;
      dc.DrawImage(Logical(CRect(x, yy, x + iw, yy + ih)), *look.picture);
      continue;
    }
    const CString text = words.IsEmpty() ? m_grid.DisplayText(cell.col, cell.row) : words;
    if (text.IsEmpty()) continue;
    dc.SetTextColor(look.fore);
    std::vector<CString> lines;
    long align = look.halign;
    if (cell.row < 1) {
      lines = WrapLines(dc, text, inner.Width());
      align = GRID_HALIGN_CENTER;
    } else if (!words.IsEmpty()) {
      lines = WrapLines(dc, text, inner.Width());
    } else {
      lines.push_back(Fit(dc, text, inner.Width()));
    }
    int ty = inner.top + (inner.Height() - static_cast<int>(lines.size()) * m_lineH) / 2;
    for (const CString& line : lines) {
      const int w = dc.GetTextExtent(line).cx;
      int x = inner.left;
      if (align == GRID_HALIGN_RIGHT) x = inner.right - w;
      else if (align == GRID_HALIGN_CENTER) x = inner.left + (inner.Width() - w) / 2;
      dc.TextOut(std::max(x, inner.left), -ty, line);
      ty += m_lineH;
    }
  }

  CPen pen(PS_SOLID, kGridLineTwips, RGB(0, 0, 0));
  CPen* oldPen = dc.SelectObject(&pen);
  dc.SelectStockObject(NULL_BRUSH);
  for (const Cell& cell : cells) dc.Rectangle(Logical(cell.rect));
  dc.SelectObject(oldPen);
}

void GridPrintJob::DrawPage(CDC& dc, UINT page) {
  if (page < 1 || page > maxPage) return;
  const int dpi = dc.GetDeviceCaps(LOGPIXELSY) > 0 ? dc.GetDeviceCaps(LOGPIXELSY) : 600;
  const double w = static_cast<double>(dc.GetDeviceCaps(HORZRES)) * kTwipsPerInch / dpi;
  const double h = static_cast<double>(dc.GetDeviceCaps(VERTRES)) * kTwipsPerInch / dpi;
  const double fit = (m_page.cx > 0 && m_page.cy > 0) ? std::min({1.0, w / m_page.cx, h / m_page.cy}) : 1.0;
  if (fit < 1.0 && fit > 0.0) {
    // A smaller page than the one laid out for (another paper or orientation chosen in the
    // print dialog): the page is shrunk to fit, so the footer stays on the paper.
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(kTwipsPerInch, kTwipsPerInch);
    const int ext = std::max(1, static_cast<int>(std::lround(dpi * fit)));
    dc.SetViewportExt(ext, -ext);
  } else {
    dc.SetMapMode(MM_TWIPS);
  }
  dc.SetBkMode(TRANSPARENT);

  CFont pageFont, tableFont;
  pageFont.CreateFontIndirect(m_pageFont);
  tableFont.CreateFontIndirect(m_tableFont);
  CFont* old = dc.SelectObject(&pageFont);
  dc.SetTextColor(RGB(0, 0, 0));
  const int contentW = m_page.cx - 2 * m_margin;
  auto drawLine = [&](const GridPrintLine& line, int y) {
    if (line.text.IsEmpty()) return;
    int x = m_margin;
    if (line.centred) x = std::max(m_margin, m_margin + (contentW - dc.GetTextExtent(line.text).cx) / 2);
    dc.TextOut(x, -y, line.text);
  };
  for (size_t i = 0; i < m_headerLines.size(); ++i)
    drawLine(m_headerLines[i], m_margin + static_cast<int>(i) * m_pageLineH);
  const int footerTop = m_page.cy - m_margin - static_cast<int>(m_footerLines.size()) * m_pageLineH;
  for (size_t i = 0; i < m_footerLines.size(); ++i)
    drawLine(m_footerLines[i], footerTop + static_cast<int>(i) * m_pageLineH);

  dc.SelectObject(&tableFont);
  for (const Band& band : m_bands)
    if (page >= band.firstPage && page < band.firstPage + band.pages) DrawTable(dc, band, page - band.firstPage);
  dc.SelectObject(old);
}

BOOL PrintGridSheet(CFpspread1& grid, const GridPrintRequest& request) {
  platform::PrintService& service = platform::GetPrintService();
  const platform::PageSetup page = service.DefaultPage();
  std::unique_ptr<DCSurface> measure = service.CreateTextMeasure(page);
  if (!measure) return FALSE;
  CDC dc(measure.get(), false);
  dc.m_bPrinting = true;
  GridPrintJob job(grid, request, dc);
  // Laid out ahead on the service's page: the device scales the pages to its own resolution.
  job.layoutDpi = page.dpi;
  job.layoutSize = page.dots;
  return platform::PrintNow(job) == platform::PrintOutcome::Printed ? TRUE : FALSE;
}
