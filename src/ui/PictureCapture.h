// Captures of the graphic results dialogs: the dialog's picture rendered off-screen at its client
// size, packed as a device-independent bitmap and written as a bitmap file, with the pointer
// read-out labels hidden meanwhile. A file that cannot be written is reported in a message; only a
// written file counts as captured.
#pragma once

#include <cstdint>
#include <vector>

#include "AfxTypes.h"
#include "CString.h"

class CDialog;
struct PixelImage;

// The read-out labels of the results dialogs, hidden while a picture is captured.
constexpr int CAPTURE_READOUT_X = 1178;
constexpr int CAPTURE_READOUT_Y = 1177;

// A packed device-independent bitmap: an information header of 40 bytes (or an older core header
// of 12), the colour table and the pixel rows, without gaps, little-endian.
using DibBlock = std::vector<std::uint8_t>;

// Result codes of WriteDibFile.
constexpr int DIB_WRITTEN = 0;
constexpr int DIB_NO_BLOCK = 11;
constexpr int DIB_CANNOT_WRITE = 12;     // the file cannot be created, or nothing was written
constexpr int DIB_CANNOT_LOCK = 13;      // the block is shorter than its header says
constexpr int DIB_NOT_INFO_HEADER = 14;  // the header is not a 40-byte information header

// Number of colour-table entries of a DIB whose header starts at `header` (40-byte information
// header or 12-byte core header), and the size of that table in bytes.
WORD DibColorCount(const std::uint8_t* header);
WORD DibColorTableBytes(const std::uint8_t* header);

// A 24-bit bottom-up DIB of the image (no colour table); empty for an image without pixels.
DibBlock DibFromImage(const PixelImage& image);

// Writes the DIB as a bitmap file: the 14-byte file header ("BM", file size, two reserved
// words, offset of the pixel rows), then the block. The image size of an uncompressed DIB is
// computed from its width, height and bits and stored into the block's header. The file goes
// through a temporary file renamed over `path`, so a refused or failed write leaves an earlier
// file as it was.
// `error` (when given) receives the errno value of a write that failed, 0 otherwise.
int WriteDibFile(DibBlock* dib, const CString& path, int* error = nullptr);

// The dialog's picture as a DIB, rendered at its client size; empty when it has no client area.
DibBlock CaptureClientToDib(CDialog& dlg);

// What a capture for printing keeps of a picture: the part of the client area (fractions of its
// width and height) that holds the drawing and its legend.
struct PrintFrame {
  double left = 0.0, right = 1.0, top = 0.0, bottom = 1.0;
};
// The kept part's size in pixels: the report's picture box (10155 x 6510 twips) in proportion, and
// few enough pixels that the legend's 8-point text prints at 7 points or more.
constexpr int PRINT_PICTURE_WIDTH = 720;
constexpr int PRINT_PICTURE_HEIGHT = 462;
// The dialog's picture drawn for printing: for a client area of such a size that `frame` of it
// comes to PRINT_PICTURE_WIDTH x PRINT_PICTURE_HEIGHT pixels, which are kept.
DibBlock CapturePrintPictureToDib(CDialog& dlg, const PrintFrame& frame);

// `name` in the folder `folder` (the settings folder for the report's captures).
CString CaptureFilePath(const CString& folder, const CString& name);

// Writes the picture of `dlg` to `path`, drawn for printing when `print` is given; true when the
// file was written.
bool CaptureResultsPicture(CDialog& dlg, const CString& path, const PrintFrame* print = nullptr);
