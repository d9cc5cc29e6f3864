// Export of a grid to an .xlsx workbook: one sheet laid out as the grid shows it (header rows
// with their spans, the row-number column, the data rows up to the last one holding data).
// A text that reads as a number is written as a number, shown with the decimals it is shown
// with in the grid.
#include <stdlib.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "Files.h"
#include "Grid.h"

namespace {

uint8_t LxwAlign(long halign) {
  switch (halign) {
    case GRID_HALIGN_RIGHT: return LXW_ALIGN_RIGHT;
    case GRID_HALIGN_CENTER: return LXW_ALIGN_CENTER;
    default: return LXW_ALIGN_LEFT;
  }
}

// Decimals a number text shows: those after its point, or -1 for a text with an exponent.
int DecimalsOf(const CString& text) {
  std::wstring s = CString(text).Trim().wstr();
  if (s.find_first_of(L"eE") != std::wstring::npos) return -1;
  size_t dot = s.find(L'.');
  return dot == std::wstring::npos ? 0 : static_cast<int>(s.size() - dot - 1);
}

// A 24-bit BMP file of an image, for the workbook's picture cells.
std::vector<unsigned char> BmpOf(const PixelImage& img) {
  const uint32_t stride = (static_cast<uint32_t>(img.width) * 3 + 3) & ~3u;
  const uint32_t dataSize = stride * static_cast<uint32_t>(img.height);
  std::vector<unsigned char> b(54 + dataSize, 0);
  auto put32 = [&b](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<unsigned char>(v >> (8 * i));
  };
  b[0] = 'B'; b[1] = 'M';
  put32(2, static_cast<uint32_t>(b.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, static_cast<uint32_t>(img.width));
  put32(22, static_cast<uint32_t>(img.height));
  b[26] = 1;
  b[28] = 24;
  put32(34, dataSize);
  put32(38, 2835);
  put32(42, 2835);
  for (int y = 0; y < img.height; ++y) {
    const unsigned char* src = img.bgr.data() + static_cast<size_t>(y) * static_cast<size_t>(img.width) * 3;
    unsigned char* dst = b.data() + 54 + static_cast<size_t>(img.height - 1 - y) * stride;
    std::copy(src, src + static_cast<size_t>(img.width) * 3, dst);
  }
  return b;
}

class XlsxWriter {
 public:
  explicit XlsxWriter(const CFpspread1& g) : m_grid(g) {}

  bool Write(const std::string& file) {
    lxw_workbook* wb = workbook_new(file.c_str());
    if (!wb) return false;
    m_wb = wb;
    lxw_worksheet* ws = workbook_add_worksheet(wb, "Sheet1");
    if (!ws) {
      workbook_close(wb);
      return false;
    }
    const long headers = m_grid.HeaderRowCount();
    const long cols = m_grid.ColCount();
    const long rows = m_grid.GetDataRowCount();
    auto xrow = [headers](long row) { return static_cast<lxw_row_t>(row < 1 ? row - GRID_HEADER_ROW : headers + row - 1); };

    for (long c = 0; c <= cols; ++c)
      worksheet_set_column(ws, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c), m_grid.ColWidth(c), nullptr);

    // Spans, clipped to what is shown; the cells they cover are not written on their own.
    std::set<std::pair<long, long>> covered;
    std::vector<double> headerHeight(static_cast<size_t>(headers), 15.0);
    for (const GridSpan& s : m_grid.Spans()) {
      bool inHeader = s.row < 1;
      if (inHeader ? !m_grid.IsHeaderRow(s.row) : s.row > rows) continue;
      if (s.col > cols) continue;
      long lastRow = inHeader ? std::min(s.row + s.rows - 1, GRID_HEADER_ROW + headers - 1) : std::min(s.row + s.rows - 1, rows);
      long lastCol = std::min(s.col + s.cols - 1, cols);
      if (lastRow == s.row && lastCol == s.col) continue;
      for (long r = s.row; r <= lastRow; ++r)
        for (long c = s.col; c <= lastCol; ++c) covered.insert({c, r});
      lxw_format* f = inHeader || s.col == GRID_ROW_NUMBER_COL ? HeaderFormat() : CellFormat(m_grid.Look(s.col, s.row), -1);
      worksheet_merge_range(ws, xrow(s.row), static_cast<lxw_col_t>(s.col), xrow(lastRow), static_cast<lxw_col_t>(lastCol),
                            m_grid.DisplayText(s.col, s.row).Utf8().c_str(), f);
      if (inHeader) FitHeader(headerHeight, s.row, lastRow, s.col, lastCol);
    }

    for (long r = GRID_HEADER_ROW; r < GRID_HEADER_ROW + headers; ++r) {
      for (long c = 0; c <= cols; ++c) {
        if (covered.count({c, r})) continue;
        CString text = m_grid.DisplayText(c, r);
        worksheet_write_string(ws, xrow(r), static_cast<lxw_col_t>(c), text.Utf8().c_str(), HeaderFormat());
        if (!text.IsEmpty()) FitHeader(headerHeight, r, r, c, c);
      }
    }
    for (long k = 0; k < headers; ++k)
      worksheet_set_row(ws, static_cast<lxw_row_t>(k), headerHeight[static_cast<size_t>(k)], nullptr);

    for (long r = 1; r <= rows; ++r) {
      if (!covered.count({0, r}))
        worksheet_write_number(ws, xrow(r), 0, static_cast<double>(r), HeaderFormat());
      for (long c = 1; c <= cols; ++c) {
        if (covered.count({c, r})) continue;
        GridCellLook look = m_grid.Look(c, r);
        CString text = m_grid.CellText(c, r);
        // A picture that carries its words is exported as the words, which a sheet can read.
        if (look.type == GRID_CELL_TYPE_PICTURE && CString(text).Trim().IsEmpty()) {
          WritePicture(ws, xrow(r), c, look);
          continue;
        }
        if (CString(text).Trim().IsEmpty()) continue;
        double v = 0;
        if (ParseDoubleText(text, &v)) {
          int decimals = look.type == GRID_CELL_TYPE_NUMBER ? static_cast<int>(look.decimals) : DecimalsOf(text);
          worksheet_write_number(ws, xrow(r), static_cast<lxw_col_t>(c), v, CellFormat(look, decimals));
        } else {
          worksheet_write_string(ws, xrow(r), static_cast<lxw_col_t>(c), text.Utf8().c_str(), CellFormat(look, -1));
        }
      }
    }
    if (headers > 0 || cols > 0) worksheet_freeze_panes(ws, static_cast<lxw_row_t>(headers), 1);

    return workbook_close(wb) == LXW_NO_ERROR;
  }

 private:
  lxw_format* HeaderFormat() {
    if (!m_header) {
      m_header = workbook_add_format(m_wb);
      format_set_bold(m_header);
      format_set_align(m_header, LXW_ALIGN_CENTER);
      format_set_align(m_header, LXW_ALIGN_VERTICAL_CENTER);
      format_set_text_wrap(m_header);
      format_set_border(m_header, LXW_BORDER_THIN);
      format_set_bg_color(m_header, 0xE4E4E4);
    }
    return m_header;
  }

  // A format for a data cell: its alignment and, for a number, the decimals shown (-1: general).
  lxw_format* CellFormat(const GridCellLook& look, int decimals) {
    auto key = std::make_pair(look.halign, decimals);
    auto it = m_formats.find(key);
    if (it != m_formats.end()) return it->second;
    lxw_format* f = workbook_add_format(m_wb);
    format_set_align(f, LxwAlign(look.halign));
    if (decimals >= 0) {
      std::string pattern = decimals > 0 ? "0." + std::string(static_cast<size_t>(decimals), '0') : "0";
      format_set_num_format(f, pattern.c_str());
    }
    m_formats[key] = f;
    return f;
  }

  void WritePicture(lxw_worksheet* ws, lxw_row_t row, long col, const GridCellLook& look) {
    if (!look.picture || look.picture->width <= 0 || look.picture->height <= 0) return;
    m_images.push_back(BmpOf(*look.picture));  // must live until the workbook is closed
    const auto& buf = m_images.back();
    worksheet_insert_image_buffer(ws, row, static_cast<lxw_col_t>(col), buf.data(), buf.size());
    worksheet_set_row(ws, row, std::max(15.0, look.picture->height * 0.75 + 2), nullptr);
  }

  // Grows the header rows r1..r2 so that the text of the cell at (c1, r1) over columns c1..c2
  // fits, its lines wrapped at the columns' width in characters.
  void FitHeader(std::vector<double>& heights, long r1, long r2, long c1, long c2) {
    double width = 0;
    for (long c = c1; c <= c2; ++c) width += m_grid.ColWidth(c);
    size_t perLine = static_cast<size_t>(std::max(1.0, width));
    long lines = 0;
    const std::wstring s = m_grid.CellText(c1, r1).wstr();
    size_t start = 0;
    while (true) {
      size_t end = s.find(L'\n', start);
      size_t len = (end == std::wstring::npos ? s.size() : end) - start;
      lines += static_cast<long>(std::max<size_t>(1, (len + perLine - 1) / perLine));
      if (end == std::wstring::npos) break;
      start = end + 1;
    }
    long span = r2 - r1 + 1;
    double each = std::ceil(static_cast<double>(lines) / static_cast<double>(span)) * 15.0;
    for (long r = r1; r <= r2; ++r) {
      double& h = heights[static_cast<size_t>(r - GRID_HEADER_ROW)];
      h = std::max(h, each);
    }
  }

  const CFpspread1& m_grid;
  lxw_workbook* m_wb = nullptr;
  lxw_format* m_header = nullptr;
  std::map<std::pair<long, int>, lxw_format*> m_formats;
  std::vector<std::vector<unsigned char>> m_images;
};

}  // namespace

BOOL WriteGridXlsx(const CFpspread1& grid, const CString& path, int* error) {
  namespace fs = std::filesystem;
  platform::FileReplacement file(path);
  auto fail = [&](int e) {
    if (error) *error = e;
    return FALSE;
  };
  if (!file.IsOpen()) return fail(file.Error());
  // The library writes the workbook by name: into a folder of our own that nobody else may
  // enter, from where it goes to the target as every file does.
  std::error_code ec;
  std::string folder = (fs::temp_directory_path(ec) / "omvik-xlsx-XXXXXX").string();
  if (ec) return fail(ec.value());
  if (!::mkdtemp(folder.data())) return fail(errno);
  const std::string book = folder + "/book.xlsx";
  XlsxWriter writer(grid);
  std::string bytes;
  const bool composed = writer.Write(book) && platform::ReadRegularFile(CString(book), std::numeric_limits<std::size_t>::max(),
                                                                        bytes) == platform::FileRead::Ok;
  fs::remove_all(folder, ec);
  if (!composed) return fail(EIO);
  if (!file.Write(bytes) || !file.Commit()) return fail(file.Error());
  if (error) *error = 0;
  return TRUE;
}
