#include "report/ReportGeometryTables.h"

#include <algorithm>

#include "app/OmvikApp.h"

namespace {

// Counts are read through the array sizes they drive, whatever a project file put there.
int LayerCount(const COmvikApp& app) { return std::clamp(app.m_numSoilLayers, 0, 25); }
int GridCount(const COmvikApp& app) { return std::clamp(app.m_gridPointCount, 0, 100); }

}  // namespace

// --- The point list ------------------------------------------------------------------------------

std::vector<PointListEntry> PointListEntries(const COmvikApp& app) {
  std::vector<PointListEntry> out;
  int rows = 0;  // rows written so far, over all pages
  auto place = [&](PointListEntry e) {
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
      p.number = rows + 2;  // the phreatic numbering leaves one number out
      p.x = app.m_phreaticX[m];
      p.y = app.m_phreaticY[m];
      place(p);
      ++rows;
    }
  }
  // A label after the last row stays on the last page, below that page's last row.
  int pages = std::max(1, (rows + kPointListRowsPerPage - 1) / kPointListRowsPerPage);
  for (PointListEntry& e : out)
    if (e.page >= pages) {
      e.page = pages - 1;
      e.block = 1;
      e.lineOffset = kPointListRowsPerBlock;
    }
  return out;
}

int PointListPageCount(const COmvikApp& app) {
  int pages = 1;
  for (const PointListEntry& e : PointListEntries(app)) pages = std::max(pages, e.page + 1);
  return pages;
}

int PointListRowsOnPage(const std::vector<PointListEntry>& entries, int page) {
  return static_cast<int>(std::count_if(entries.begin(), entries.end(), [&](const PointListEntry& e) {
    return e.kind == PointListEntry::POINT && e.page == page;
  }));
}

// --- The tables on the common grid ---------------------------------------------------------------

namespace {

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

const char* PiezometricValueFormat(int lineCount) {
  if (lineCount <= 11) return "%.2f";
  if (lineCount <= 17) return "%.1f";
  return "%.0f";
}
