// Windows bitmap files (.bmp) and off-screen drawing. Captures are written as 24-bit files by
// our own writer; the report reads any uncompressed bitmap back and stretches it onto a page.
// Every file from outside is checked field by field against its own length before a pixel is
// read, and a file that fails leaves the image untouched.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "AfxTypes.h"
#include "CString.h"
#include "DC.h"
#include "Gdi.h"

class CDialog;

namespace platform {

// The file image of a 24-bit bottom-up bitmap: 14-byte file header, 40-byte information header,
// no colour table, rows padded to 4 bytes. Empty for an image with no pixels or too large a one.
std::vector<std::uint8_t> EncodeBmp(const PixelImage& image);

// Parses a bitmap file image: information header of 40 bytes or one of its longer versions, 1, 4,
// 8, 24 or 32 bits per pixel, uncompressed (32 bits also with the plain colour masks), bottom-up
// or top-down rows. Anything else, or any size or offset beyond the data, is refused (false,
// `out` unchanged).
bool DecodeBmp(const std::uint8_t* data, std::size_t size, PixelImage& out);

// Writes the image as a 24-bit bitmap file, through a temporary file renamed over the target so
// that a failed write leaves an earlier file as it was. False when the file cannot be written.
bool WriteBmpFile(const PixelImage& image, const CString& path);
// Reads a bitmap file; false (and `out` unchanged) for a missing, unreadable or refused file.
bool ReadBmpFile(const CString& path, PixelImage& out);

// Draws the image with its top-left corner at `topLeft`, stretched to `size` logical units, on
// `dc`. The image stands upright on the device whatever the mapping: in a mapping whose y grows
// upwards (MM_TWIPS) it extends down the page from `topLeft` by the height.
void StretchImage(CDC& dc, const PixelImage& image, CPoint topLeft, CSize size);

// A surface that draws into `target` (its size is the target's size; the target's pixels are the
// background). The pixels are complete when the surface is destroyed. The wx backend renders;
// the headless default records the primitives and leaves the pixels as they were.
std::unique_ptr<DCSurface> CreateImageSurface(PixelImage& target);
using ImageSurfaceFactory = std::function<std::unique_ptr<DCSurface>(PixelImage& target)>;
void SetImageSurfaceFactory(ImageSurfaceFactory factory);  // empty restores the default

// Renders the dialog's paint off-screen at `clientSize` and writes it as a 24-bit bitmap file.
// `area`, when given, is the part of the client area to keep (cut to the client area). The
// background is the dialog's own background colour. False when nothing can be captured (empty
// size or area) or the file cannot be written.
bool CaptureToBmp(CDialog& dlg, CSize clientSize, const CString& path, const CRect* area = nullptr);

}  // namespace platform

// The report's bitmap class: load a bitmap file by path, then stretch it onto a device context.
class CDIBSectionLite {
 public:
  BOOL Load(const CString& path);  // FALSE for a missing or refused file (the image is emptied)
  // Stretches the loaded image with its top-left corner at `topLeft` to `size`; nothing is drawn
  // when no image is loaded.
  BOOL Stretch(CDC* dc, CPoint topLeft, CSize size) const;
  BOOL IsLoaded() const { return m_loaded ? TRUE : FALSE; }
  CSize GetSize() const { return CSize(m_image.width, m_image.height); }
  const PixelImage& Image() const { return m_image; }

 private:
  PixelImage m_image;
  bool m_loaded = false;
};
