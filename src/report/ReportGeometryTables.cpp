/*
 * Tabulates the project's geometry in two ways: as a list of boundary points running through pages
 * and blocks, and as tables of Y values on the common grid. Planning is kept apart from writing:
 * PointListEntries, GeometryTablePage and GeometryTableWidePage work out from the project what
 * belongs on a page, without a device context, and the print methods then write that plan. Row and
 * layer ranges are half open and count from 0, while printed numbers count from 1. Lengths stay in
 * project units until they are written, where the view's length factor converts them.
 */
#include "report/ReportGeometryTables.h"

#include <algorithm>

#include "DC.h"
#include "app/OmvikApp.h"
#include "report/OmvikView.h"
#include "report/ReportFrame.h"
#include "report/ReportNumbers.h"
#include "ui/SceneGround.h"

namespace {

// Counts are read through the array sizes they drive, whatever a project file put there.
int LayerCount(const COmvikApp& app) { return std::clamp(app.m_numSoilLayers, 0, 25); }
int GridCount(const COmvikApp& app) { return std::clamp(app.m_gridPointCount, 0, 100); }

}  // namespace

// --- The point list ------------------------------------------------------------------------------

std::vector<PointListEntry> PointListEntries(const COmvikApp& app) {
  // Labels take a position but do not advance `rows`, so a label shares its line with the first
  // point after it. With layers of 3 and 2 points, the label of layer 1 and point 1 are on row 0,
  // and the label of layer 2 stands beside point 4 on row 3.
  std::vector<PointListEntry> out;
  int rows = 0;  // rows written so far, over all pages
  auto place = [&](PointListEntry e) {
    // Position follows from the running row alone: the quotient gives the page, the remainder the
    // block and the line inside it, so the offset starts at 0 again in the second block.
    e.page = rows / kPointListRowsPerPage;
    int onPage = rows % kPointListRowsPerPage;
    e.block = onPage < kPointListRowsPerBlock ? 0 : 1;
    e.lineOffset = onPage % kPointListRowsPerBlock;
    out.push_back(e);
  };
  for (int k = 0; k < LayerCount(app); ++k) {
    PointListEntry label;
    label.kind = PointListEntry::LAYER_LABEL;
    label.layer = k;
    place(label);
    int points = std::clamp(app.m_layerPointCount[k], 0, 105);
    for (int l = 0; l < points; ++l) {
      PointListEntry p;
      p.layer = k;
      // Numbers run on through all layers and pages instead of starting again per layer.
      p.number = rows + 1;
      p.x = app.m_layerBoundaryX[k][l];
      p.y = app.m_layerBoundaryY[k][l];
      place(p);
      ++rows;
    }
  }
  if (app.m_waterOption == WATER_PHREATIC) {
    PointListEntry label;
    label.kind = PointListEntry::PHREATIC_LABEL;
    label.layer = -1;
    place(label);
    int points = std::clamp(app.m_phreaticPointCount, 0, 10);
    for (int m = 0; m < points; ++m) {
      PointListEntry p;
      p.layer = -1;
      // After 5 layer points the phreatic line starts at 7, and 6 is not used.
      p.number = rows + 2;  // the phreatic numbering leaves one number out
      p.x = app.m_phreaticX[m];
      p.y = app.m_phreaticY[m];
      place(p);
      ++rows;
    }
  }
  // A label after the last row stays on the last page, below that page's last row.
  int pages = std::max(1, (rows + kPointListRowsPerPage - 1) / kPointListRowsPerPage);
  // Only a label can lie beyond the last page, since a point's page comes from a row that is
  // counted in `rows`. It happens when the rows exactly fill the pages and the final label has no
  // points after it. Offset kPointListRowsPerBlock is one past the last row's offset, so the label
  // covers nothing.
  for (PointListEntry& e : out)
    if (e.page >= pages) {
      e.page = pages - 1;
      e.block = 1;
      e.lineOffset = kPointListRowsPerBlock;
    }
  return out;
}

// Starts at 1, so a project without any entries still counts as one page.
int PointListPageCount(const COmvikApp& app) {
  int pages = 1;
  for (const PointListEntry& e : PointListEntries(app)) pages = std::max(pages, e.page + 1);
  return pages;
}

// Labels are not counted because they share the lines of points.
int PointListRowsOnPage(const std::vector<PointListEntry>& entries, int page) {
  return static_cast<int>(std::count_if(entries.begin(), entries.end(), [&](const PointListEntry& e) {
    return e.kind == PointListEntry::POINT && e.page == page;
  }));
}

// --- The tables on the common grid ---------------------------------------------------------------

namespace {

// Cuts a requested range to what exists and never lets an end fall below its start, so the writers
// can subtract without a check. Layers 20 to 30 of a 23-layer project become 20 to 23, three
// columns; rows 50 to 40 become an empty range.
GridLayerTable LayerTable(const COmvikApp& app, int firstLayer, int lastLayer, int firstRow, int lastRow) {
  GridLayerTable t;
  t.firstLayer = firstLayer;
  t.lastLayer = std::max(firstLayer, std::min(lastLayer, LayerCount(app)));
  t.firstRow = firstRow;
  t.lastRow = std::max(firstRow, lastRow);
  t.phreaticColumn = app.m_waterOption == WATER_PHREATIC;
  return t;
}

}  // namespace

// Chooses the tables of one page from the size class of the grid and the part number. Class 25
// fits both tables on part 1; class 50 puts layers on part 1 and piezometric lines on part 2;
// class 100 splits each at row 50, layers on parts 1 and 2, lines on 3 and 4. With 70 grid points,
// part 2 holds the rows numbered 51 to 70. Class 100 takes rows 0 to 49 without looking at n, so
// it expects at least that many points. Other combinations give a page without tables.
GridTablePage GeometryTablePage(const COmvikApp& app, int pointClass, int piezoClass, int part) {
  GridTablePage page;
  page.continues = part > 1;
  const int n = GridCount(app);
  const int L = LayerCount(app);
  const int firstHalf = std::min(n, 50);
  auto layers = [&](int from, int to) { page.layerTables.push_back(LayerTable(app, 0, L, from, to)); };
  auto piezo = [&](int from, int to) {
    page.piezometricTable = true;
    page.piezoFirstRow = from;
    page.piezoLastRow = std::max(from, to);
  };
  const bool withPiezo = piezoClass == pointClass;
  // A piezometric class that differs from the point class is not laid out here; only `continues`
  // is set in that page.
  if (piezoClass != 0 && !withPiezo) return page;
  switch (pointClass) {
    case 25:
      if (part == 1) {
        layers(0, firstHalf);
        if (withPiezo) piezo(0, firstHalf);
      }
      break;
    case 50:
      if (part == 1) layers(0, firstHalf);
      else if (part == 2 && withPiezo) piezo(0, firstHalf);
      break;
    case 100:
      if (part == 1) layers(0, 50);
      else if (part == 2) layers(50, n);
      else if (part == 3 && withPiezo) piezo(0, 50);
      else if (part == 4 && withPiezo) piezo(50, n);
      break;
    default: break;
  }
  return page;
}

// Spreads many layers over blocks of ten columns: layer class 20 takes two blocks, class 25 three,
// the last cut to the layers that exist. Point class 50 answers to the first parts with rows up to
// 50, class 100 to the parts after them with rows from 50. Class 20 with 100 and part 4, for
// example, gives block 1, layers 11 to 20, from row 51 on. A combination not listed returns a page
// without tables.
GridTablePage GeometryTableWidePage(const COmvikApp& app, int layerClass, int pointClass, int part) {
  GridTablePage page;
  page.continues = part > 1;
  const int n = GridCount(app);
  auto table = [&](int block, int from, int to) {
    page.layerTables.push_back(LayerTable(app, 10 * block, 10 * block + 10, from, to));
  };
  if (layerClass == 20 && pointClass == 25 && part == 1) {
    table(0, 0, std::min(n, 25));
    table(1, 0, std::min(n, 25));
    // Both tables on this page cover the same rows, so the first one's Yw column serves for the
    // second.
    page.layerTables.back().phreaticColumn = false;
  } else if (layerClass == 20 && pointClass == 50 && (part == 1 || part == 2)) {
    table(part - 1, 0, std::min(n, 50));
  } else if (layerClass == 20 && pointClass == 100 && (part == 3 || part == 4)) {
    table(part - 3, 50, n);
  } else if (layerClass == 25 && pointClass == 50 && part >= 1 && part <= 3) {
    table(part - 1, 0, std::min(n, 50));
  } else if (layerClass == 25 && pointClass == 100 && part >= 4 && part <= 6) {
    table(part - 4, 50, n);
  }
  return page;
}

int PiezometricColumnPitch(int lineCount) {
  if (lineCount <= 11) return 800;
  if (lineCount <= 15) return 600;
  return 400;
}

// Fewer decimals as columns narrow. The limits differ from those of the pitch: 12 to 15 lines have
// one decimal at 600, 16 and 17 still one at 400, and from 18 on there is none.
const char* PiezometricValueFormat(int lineCount) {
  if (lineCount <= 11) return "%.2f";
  if (lineCount <= 17) return "%.1f";
  return "%.0f";
}

// --- The pages -----------------------------------------------------------------------------------

void ReportSwatch(CDC* dc, int x1, int x2, int line) {
  const int top = ReportLineY(line) - 50, bottom = ReportLineY(line) - 200;
  CPoint corners[4] = {{x1, top}, {x2, top}, {x2, bottom}, {x1, bottom}};
  dc->Polygon(corners, 4);
}

namespace {

int Y(int line) { return ReportLineY(line); }

// The fonts of a tabulated page: the title written in its own font, everything else in the
// text font; the font selected before comes back when the page is done.
class TablePage {
 public:
  TablePage(CDC* dc, const CString& title, bool continues) : m_dc(dc) {
    CreateReportFont(m_text, 200, REPORT_WEIGHT_NORMAL);
    CreateReportFont(m_title, 200, REPORT_WEIGHT_SEMIBOLD);
    m_before = dc->SelectObject(&m_title);
    ReportCaption(dc, 1200, Y(5), continues ? title + "  (Continues)" : title);
    dc->SelectObject(&m_text);
  }
  // The body runs before the members are destroyed, so the fonts are no longer selected when they
  // go. The device context has to outlive this object.
  ~TablePage() { m_dc->SelectObject(m_before); }
  TablePage(const TablePage&) = delete;
  TablePage& operator=(const TablePage&) = delete;

 private:
  CDC* m_dc;
  CFont m_text, m_title;
  CFont* m_before = nullptr;
};

const char* CoordinatesText(const COmvikView& view) {
  return view.m_reportEnglishUnits != 0 ? "  Coordinates in [ft.]" : "  Coordinates in [m.]";
}

CString Value(const char* format, double v) { return ReportNumber(format, v); }

// One layer table on the common grid, its header on line `header`; returns the line of its last
// row (the header line when it has none).
int WriteLayerTable(const COmvikView& view, CDC* dc, const GridLayerTable& t, int header) {
  const COmvikApp& app = theApp;
  const double f = view.m_reportLengthFactor;
  // The column count. Values end at 2600 + 800 * j and Yw takes the place after the last layer, so
  // ten layers with Yw end at 10600, which is why wide tables come in blocks of ten.
  const int m = t.lastLayer - t.firstLayer;
  dc->TextOut(600, Y(header), "  #");
  dc->TextOut(1400, Y(header), "  X");
  for (int j = 0; j < m; ++j) dc->TextOut(2200 + 800 * j, Y(header), CString::Formatted("Y%d", t.firstLayer + j + 1));
  if (t.phreaticColumn) {
    dc->TextOut(2200 + 800 * m, Y(header), "Yw");
    // Uses the line above the header, so the caller has to leave that line free.
    dc->TextOut(2000 + 800 * m, Y(header - 1), "(phreatic)");
  }
  int line = header;
  for (int i = t.firstRow; i < t.lastRow; ++i) {
    ++line;
    dc->TextOut(800, Y(line), CString::Formatted("%d", i + 1));
    TextRightAligned(dc, 1800, Y(line), Value("%.2f", app.m_gridX[i] * f));
    for (int j = 0; j < m; ++j)
      TextRightAligned(dc, 2600 + 800 * j, Y(line), Value("%.2f", app.m_gridY[t.firstLayer + j][i] * f));
    if (t.phreaticColumn) TextRightAligned(dc, 2600 + 800 * m, Y(line), Value("%.2f", app.m_gridPhreaticY[i] * f));
  }
  return line;
}

// The piezometric-lines table from its introductory line on, rows [firstRow, lastRow).
void WritePiezometricTable(const COmvikView& view, CDC* dc, int intro, int firstRow, int lastRow) {
  const COmvikApp& app = theApp;
  const double f = view.m_reportLengthFactor;
  // Twenty lines at most, whatever the project holds; pitch and format both depend on this clamped
  // count.
  const int c = std::clamp(app.m_numPiezoLines, 0, 20);
  const int pitch = PiezometricColumnPitch(c);
  const char* format = PiezometricValueFormat(c);
  ReportCaption(dc, 600, Y(intro), CString::Formatted("Water was described by %d piezometric lines.", c) + CoordinatesText(view));
  const int header = intro + 2;
  dc->TextOut(600, Y(header), "  #");
  dc->TextOut(1400, Y(header), "  Xw");
  for (int k = 0; k < c; ++k) dc->TextOut(2200 + pitch * k, Y(header), CString::Formatted("Yw%d", k + 1));
  int line = header;
  for (int i = firstRow; i < lastRow; ++i) {
    ++line;
    dc->TextOut(800, Y(line), CString::Formatted("%d", i + 1));
    TextRightAligned(dc, 1800, Y(line), Value("%.2f", app.m_gridX[i] * f));
    for (int k = 0; k < c; ++k) TextRightAligned(dc, 2500 + pitch * k, Y(line), Value(format, app.m_piezoLineY[k][i] * f));
  }
}

void WriteGridPage(const COmvikView& view, CDC* dc, const GridTablePage& page) {
  const COmvikApp& app = theApp;
  int last = 0;
  if (!page.layerTables.empty()) {
    ReportCaption(dc, 600, Y(7),
                  CString::Formatted("Soil profile contains %d layers.", app.m_numSoilLayers) + CoordinatesText(view));
    int header = 9;
    if (app.m_waterOption == WATER_PHREATIC) {
      ReportCaption(dc, 600, Y(8), "Water was described by phreatic line.  Y values are tabulated in the right most column.");
      header = 10;
    }
    for (const GridLayerTable& t : page.layerTables) {
      last = WriteLayerTable(view, dc, t, header);
      header = last + 2;  // one blank line before a second table
    }
  }
  if (page.piezometricTable)
    WritePiezometricTable(view, dc, page.layerTables.empty() ? 7 : last + 3, page.piezoFirstRow, page.piezoLastRow);
}

}  // namespace

// Writes the entries that PointListEntries placed on this page; `part` counts from 1, and smaller
// values are taken as 1. Labels and points use separate x positions, so a label and a point with
// the same offset stand side by side.
void COmvikView::PrintGeneralGeometryTable(CDC* dc, CPrintInfo*, int part) {
  const COmvikApp& app = theApp;
  TablePage tablePage(dc, "TABULATED DETAILS OF GENERAL SPECIFIED GEOMETRY", part > 1);
  CPen pen(PS_SOLID, 5, RGB(0, 0, 0));
  CBrush white(RGB(255, 255, 255));
  // One brush per possible layer; PointListEntries yields no layer above index 24, so an entry's
  // layer can index this array directly.
  CBrush soil[25];
  for (int i = 0; i < 25; ++i)
    soil[i].CreateSolidBrush(SoilColour(app, i));
  CPen* penBefore = dc->SelectObject(&pen);
  CBrush* brushBefore = dc->SelectObject(&white);

  const double f = m_reportLengthFactor;
  ReportCaption(dc, 600, Y(7), CString::Formatted("Soil profile contains %d layers.", app.m_numSoilLayers) + CoordinatesText(*this));
  int header = 9;
  if (app.m_waterOption == WATER_PHREATIC) {
    ReportCaption(dc, 600, Y(8), "Water was described by phreatic line.");
    header = 10;
  }
  struct Block {
    int label, number, x, y, swatchLeft, swatchRight;
  };
  // The second block is the first moved 5400 twips to the right, in all six positions.
  constexpr Block kBlocks[2] = {{1000, 3000, 3600, 4800, 500, 900}, {6400, 8400, 9000, 10200, 5900, 6300}};
  auto blockHeader = [&](const Block& b) {
    dc->TextOut(b.number, Y(header), "#");
    dc->TextOut(b.x, Y(header), "   Xi");
    dc->TextOut(b.y, Y(header), "   Yi");
  };
  const std::vector<PointListEntry> entries = PointListEntries(app);
  const int page = std::max(part, 1) - 1;
  blockHeader(kBlocks[0]);
  // The second header appears as soon as the first block is full, even if no point follows in the
  // second.
  if (PointListRowsOnPage(entries, page) >= kPointListRowsPerBlock) blockHeader(kBlocks[1]);
  for (const PointListEntry& e : entries) {
    if (e.page != page) continue;
    const Block& b = kBlocks[e.block];
    const int line = header + 1 + e.lineOffset;
    switch (e.kind) {
      case PointListEntry::LAYER_LABEL:
        ReportCaption(dc, b.label, Y(line), CString::Formatted("Top of Layer %d", e.layer + 1));
        dc->SelectObject(&soil[e.layer]);
        ReportSwatch(dc, b.swatchLeft, b.swatchRight, line);
        // White goes back at once, so no layer's brush stays selected beyond its swatch.
        dc->SelectObject(&white);
        break;
      case PointListEntry::PHREATIC_LABEL:
        ReportCaption(dc, b.label, Y(line), "Top of Phreatic Line");
        break;
      case PointListEntry::POINT:
        dc->TextOut(b.number, Y(line), CString::Formatted("%d", e.number));
        dc->TextOut(b.x, Y(line), Value("%.2f", e.x * f));
        dc->TextOut(b.y, Y(line), Value("%.2f", e.y * f));
        break;
    }
  }
  // Restored by hand because the pen and brushes are locals and must not be selected when they
  // end; tablePage, declared before them, restores the font last.
  dc->SelectObject(penBefore);
  dc->SelectObject(brushBefore);
}

void COmvikView::PrintGeometryTable(CDC* dc, CPrintInfo*, int, int pointClass, int piezoClass, int part) {
  TablePage tablePage(dc, "TABULATED DETAILS OF SPECIFIED GEOMETRY", part > 1);
  WriteGridPage(*this, dc, GeometryTablePage(theApp, pointClass, piezoClass, part));
}

void COmvikView::PrintGeometryTableWide(CDC* dc, CPrintInfo*, int layerClass, int pointClass, int, int part) {
  TablePage tablePage(dc, "TABULATED DETAILS OF SPECIFIED GEOMETRY", part > 1);
  WriteGridPage(*this, dc, GeometryTableWidePage(theApp, layerClass, pointClass, part));
}

// Answers to parts 7 and 8 only: 7 holds the first 50 rows, 8 the rest and the "(Continues)"
// title. For part 8, std::max(n, 50) makes the range empty when there are 50 points or fewer.
// Other parts get the title alone.
void COmvikView::PrintPiezometricLines(CDC* dc, CPrintInfo*, int, int, int part) {
  TablePage tablePage(dc, "TABULATED DETAILS OF SPECIFIED PIEZOMETRIC LINES", part > 7);
  const int n = std::clamp(theApp.m_gridPointCount, 0, 100);
  if (part == 7) WritePiezometricTable(*this, dc, 7, 0, std::min(n, 50));
  else if (part == 8) WritePiezometricTable(*this, dc, 7, 50, std::max(n, 50));
}
