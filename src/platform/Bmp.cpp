/*
 * Converts between PixelImage and the bytes of a bitmap file, and renders a dialog off-screen into
 * such a file. EncodeBmp and DecodeBmp work purely in memory; WriteBmpFile and ReadBmpFile put
 * file access around them. CaptureToBmp fills an image with the background, lets the dialog paint
 * into it through CreateImageSurface, and encodes it only after that surface is destroyed. The one
 * shared state is the surface factory behind Factory(), which has to be set before a capture that
 * needs real pixels.
 */
#include "Bmp.h"
#include "App.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>

#include "Wnd.h"

namespace platform {

namespace {

// Far beyond any capture or logo, small enough that a hostile header cannot make us allocate
// gigabytes.
constexpr std::int64_t kMaxSide = 32768;
// Tighter than the side limit alone: 8192 by 8192 just passes, while 32768 by 32768 does not.
constexpr std::int64_t kMaxPixels = 64LL * 1024 * 1024;
// Leaves room for the largest image accepted: 64 Mi pixels of 4 bytes are 256 MiB, plus headers.
constexpr std::size_t kMaxFileBytes = 512UL * 1024 * 1024;

constexpr std::uint32_t kFileHeaderBytes = 14;
constexpr std::uint32_t kInfoHeaderBytes = 40;
constexpr std::uint32_t BI_RGB = 0;
constexpr std::uint32_t BI_BITFIELDS = 3;

// The readers build values byte by byte, so neither the host's byte order nor alignment matters.
// They check no bounds; the caller does that first.
std::uint16_t U16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
std::uint32_t U32(const std::uint8_t* p) {
  // Each byte is widened before its shift, since a top byte of 0x80 or more shifted by 24 would
  // not fit a signed int.
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::int32_t I32(const std::uint8_t* p) { return static_cast<std::int32_t>(U32(p)); }

void Put16(std::vector<std::uint8_t>& v, std::uint16_t x) {
  v.push_back(static_cast<std::uint8_t>(x & 0xFF));
  v.push_back(static_cast<std::uint8_t>(x >> 8));
}
void Put32(std::vector<std::uint8_t>& v, std::uint32_t x) {
  for (int i = 0; i < 4; ++i) v.push_back(static_cast<std::uint8_t>((x >> (8 * i)) & 0xFF));
}

// Rounds a row up to whole 32-bit units: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 = 4
// units, so 16 bytes.
std::uint64_t RowBytes(std::uint64_t bits, std::uint64_t width) { return (bits * width + 31) / 32 * 4; }

// An empty function stands for the default surface. As a local static it is constructed on first
// use, even during static initialisation.
ImageSurfaceFactory& Factory() {
  static ImageSurfaceFactory f;
  return f;
}

// The later assignment wins: a CDialogEx colour replaces a custom control colour, which replaces
// the light grey default.
COLORREF DialogBackground(CDialog& dlg) {
  COLORREF back = RGB(240, 240, 240);
  CDialog::CtlColors cc = dlg.QueryCtlColors(nullptr);
  if (cc.custom) back = cc.back;
  if (auto* ex = dynamic_cast<CDialogEx*>(&dlg); ex && ex->m_hasBackColor) back = ex->m_backColor;
  return back;
}

}  // namespace

std::vector<std::uint8_t> EncodeBmp(const PixelImage& image) {
  std::vector<std::uint8_t> out;
  if (image.width <= 0 || image.height <= 0) return out;
  // The pixels must be packed, 3 bytes each with no row padding; the row copies below rely on it.
  if (image.bgr.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 3)
    return out;
  // For 5 by 2 pixels: 16 bytes a row, 32 bytes of pixels and 86 bytes in total.
  std::uint64_t row = RowBytes(24, static_cast<std::uint64_t>(image.width));
  std::uint64_t pixels = row * static_cast<std::uint64_t>(image.height);
  std::uint64_t total = kFileHeaderBytes + kInfoHeaderBytes + pixels;
  // The file stores its size in 32 bits, so a larger total could not be written down.
  if (total > std::numeric_limits<std::uint32_t>::max() || image.width > kMaxSide || image.height > kMaxSide)
    return out;
  out.reserve(static_cast<std::size_t>(total));
  // File header.
  out.push_back('B');
  out.push_back('M');
  Put32(out, static_cast<std::uint32_t>(total));
  Put16(out, 0);
  Put16(out, 0);
  Put32(out, kFileHeaderBytes + kInfoHeaderBytes);
  // Information header: bottom-up rows, no compression, no resolution, no colour table.
  Put32(out, kInfoHeaderBytes);
  Put32(out, static_cast<std::uint32_t>(image.width));
  Put32(out, static_cast<std::uint32_t>(image.height));
  Put16(out, 1);
  Put16(out, 24);
  Put32(out, BI_RGB);
  Put32(out, static_cast<std::uint32_t>(pixels));
  Put32(out, 0);
  Put32(out, 0);
  Put32(out, 0);
  Put32(out, 0);
  std::size_t w3 = static_cast<std::size_t>(image.width) * 3;
  std::size_t pad = static_cast<std::size_t>(row) - w3;
  // A positive height in the header means the bottom row comes first, hence the walk from the last
  // row to the first.
  for (int y = image.height - 1; y >= 0; --y) {
    const std::uint8_t* src = image.bgr.data() + static_cast<std::size_t>(y) * w3;
    out.insert(out.end(), src, src + w3);
    out.insert(out.end(), pad, 0);
  }
  return out;
}

bool DecodeBmp(const std::uint8_t* data, std::size_t size, PixelImage& out) {
  // 18 bytes reach just to the end of the header size at offset 14, the last field read before the
  // next length check.
  if (!data || size < kFileHeaderBytes + 4) return false;
  if (data[0] != 'B' || data[1] != 'M') return false;
  // Offsets are kept in 64 bits so that sums with 32-bit values from the file cannot wrap around
  // and pass a check.
  const std::uint64_t fileSize = size;
  const std::uint64_t pixelOffset = U32(data + 10);
  const std::uint32_t headerSize = U32(data + 14);
  // The information header and its later versions, which begin with the same fields.
  if (headerSize != 40 && headerSize != 52 && headerSize != 56 && headerSize != 108 && headerSize != 124)
    return false;
  // From here on the fields up to h + 35 can be read, as the smallest accepted header has 40
  // bytes.
  if (kFileHeaderBytes + static_cast<std::uint64_t>(headerSize) > fileSize) return false;
  const std::uint8_t* h = data + kFileHeaderBytes;
  const std::int64_t width = I32(h + 4);
  const std::int64_t rawHeight = I32(h + 8);
  const std::uint16_t planes = U16(h + 12);
  const std::uint16_t bits = U16(h + 14);
  const std::uint32_t compression = U32(h + 16);
  const std::uint32_t colorsUsed = U32(h + 32);
  if (planes != 1) return false;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) return false;
  const bool topDown = rawHeight < 0;
  // Negating in 64 bits is well defined even for the lowest 32-bit height, which the limits then
  // refuse.
  const std::int64_t height = topDown ? -rawHeight : rawHeight;
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide || width * height > kMaxPixels)
    return false;

  std::uint64_t tableStart = kFileHeaderBytes + static_cast<std::uint64_t>(headerSize);
  if (compression == BI_BITFIELDS) {
    if (bits != 32) return false;
    // The masks follow a 40-byte header and are part of the longer ones.
    std::uint64_t maskAt = kFileHeaderBytes + kInfoHeaderBytes;
    // With a 40-byte header the masks lie behind it, in bytes that the header check has not
    // covered.
    if (maskAt + 12 > fileSize) return false;
    // These masks describe blue, green, red in memory order, so the pixel loop can treat both
    // 32-bit kinds alike.
    if (U32(data + maskAt) != 0x00FF0000u || U32(data + maskAt + 4) != 0x0000FF00u ||
        U32(data + maskAt + 8) != 0x000000FFu)
      return false;
    if (headerSize == kInfoHeaderBytes) tableStart += 12;
  } else if (compression != BI_RGB) {
    return false;
  }

  // Colour table of the indexed formats.
  std::vector<COLORREF> palette;
  if (bits <= 8) {
    std::uint64_t maxColors = 1ull << bits;
    // Zero means a full table, for example 16 entries at 4 bits.
    std::uint64_t count = colorsUsed != 0 ? colorsUsed : maxColors;
    if (count > maxColors) return false;
    // The table must end inside the file and before the pixels begin.
    if (tableStart + count * 4 > fileSize || tableStart + count * 4 > pixelOffset) return false;
    palette.reserve(static_cast<std::size_t>(count));
    for (std::uint64_t i = 0; i < count; ++i) {
      const std::uint8_t* e = data + tableStart + i * 4;
      // An entry is stored as blue, green, red and an unused byte.
      palette.push_back(RGB(e[2], e[1], e[0]));
    }
  }

  if (pixelOffset < tableStart || pixelOffset > fileSize) return false;
  const std::uint64_t row = RowBytes(bits, static_cast<std::uint64_t>(width));
  // This one check covers every row, so the pixel loop reads without further tests.
  if (pixelOffset + row * static_cast<std::uint64_t>(height) > fileSize) return false;

  PixelImage img;
  img.Resize(static_cast<int>(width), static_cast<int>(height), RGB(0, 0, 0));
  for (std::int64_t r = 0; r < height; ++r) {
    const std::uint8_t* src = data + pixelOffset + static_cast<std::uint64_t>(r) * row;
    // In a bottom-up image of height 10, file row 0 becomes image row 9.
    const std::int64_t y = topDown ? r : height - 1 - r;
    std::uint8_t* dst = img.bgr.data() + static_cast<std::size_t>(y * width * 3);
    for (std::int64_t x = 0; x < width; ++x, dst += 3) {
      switch (bits) {
        case 24:
          dst[0] = src[x * 3];
          dst[1] = src[x * 3 + 1];
          dst[2] = src[x * 3 + 2];
          break;
        case 32:
          dst[0] = src[x * 4];
          dst[1] = src[x * 4 + 1];
          dst[2] = src[x * 4 + 2];
          break;
        default: {
          // Indexed: the leftmost pixel sits in the highest bits of its byte.
          const std::int64_t bitPos = x * bits;
          const std::uint8_t byte = src[bitPos / 8];
          // At 4 bits, pixel 3 starts at bit 12: byte 1, shift 8 - 4 - 4 = 0, the low half.
          const int shift = 8 - bits - static_cast<int>(bitPos % 8);
          const std::size_t index = static_cast<std::size_t>((byte >> shift) & ((1 << bits) - 1));
          // An index beyond a short table is black rather than a read past the table.
          const COLORREF c = index < palette.size() ? palette[index] : RGB(0, 0, 0);
          dst[0] = static_cast<std::uint8_t>(GetBValue(c));
          dst[1] = static_cast<std::uint8_t>(GetGValue(c));
          dst[2] = static_cast<std::uint8_t>(GetRValue(c));
          break;
        }
      }
    }
  }
  // Decoding went into a local image, so an earlier return leaves the caller's image alone.
  out = std::move(img);
  return true;
}

bool WriteBmpFile(const PixelImage& image, const CString& path) {
  std::vector<std::uint8_t> bytes = EncodeBmp(image);
  // An image that EncodeBmp refuses comes back as no bytes and fails before the target is touched.
  if (bytes.empty() || path.IsEmpty()) return false;
  return platform::WriteFileReplacing(
      path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

bool ReadBmpFile(const CString& path, PixelImage& out) {
  std::string bytes;
  if (ReadRegularFile(path, kMaxFileBytes, bytes) != FileRead::Ok || bytes.empty()) return false;
  return DecodeBmp(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), out);
}

void StretchImage(CDC& dc, const PixelImage& image, CPoint topLeft, CSize size) {
  if (image.width <= 0 || image.height <= 0) return;
  const int cx = size.cx < 0 ? -size.cx : size.cx;
  const int cy = size.cy < 0 ? -size.cy : size.cy;
  const DCState& st = dc.State();
  // A negative scale turns the direction round: with y growing upwards, top -100 and height 500
  // give bottom -600, further down the page.
  const int right = st.ScaleX() < 0 ? topLeft.x - cx : topLeft.x + cx;
  const int bottom = st.ScaleY() < 0 ? topLeft.y - cy : topLeft.y + cy;
  dc.DrawImage(CRect(topLeft.x, topLeft.y, right, bottom), image);
}

std::unique_ptr<DCSurface> CreateImageSurface(PixelImage& target) {
  if (Factory()) return Factory()(target);
  return std::make_unique<RecordingSurface>(CSize(target.width, target.height));
}

void SetImageSurfaceFactory(ImageSurfaceFactory factory) { Factory() = std::move(factory); }

bool CaptureToBmp(CDialog& dlg, CSize clientSize, const CString& path, const CRect* area) {
  if (clientSize.cx <= 0 || clientSize.cy <= 0) return false;
  CRect keep(0, 0, clientSize.cx, clientSize.cy);
  if (area) {
    CRect a = *area;
    a.NormalizeRect();
    // On a client area of 100 by 200, the area (-10, 20, 50, 300) is cut to (0, 20, 50, 200).
    keep = CRect(std::max(a.left, 0), std::max(a.top, 0), std::min(a.right, clientSize.cx),
                 std::min(a.bottom, clientSize.cy));
    if (keep.IsRectEmpty()) return false;
  }
  if (static_cast<std::int64_t>(clientSize.cx) > kMaxSide || static_cast<std::int64_t>(clientSize.cy) > kMaxSide)
    return false;

  // The whole client area is painted even when only a part is kept, because the dialog draws in
  // client coordinates; the part is cut out afterwards.
  PixelImage full;
  full.Resize(clientSize.cx, clientSize.cy, DialogBackground(dlg));
  {
    // Declared before the CDC, so it is destroyed after it and outlives all drawing.
    std::unique_ptr<DCSurface> surface = CreateImageSurface(full);
    CDC dc(surface.get(), false);
    dlg.RoutePaint(&dc);
  }  // the surface completes the pixels here

  if (keep == CRect(0, 0, clientSize.cx, clientSize.cy)) return WriteBmpFile(full, path);
  PixelImage part;
  part.Resize(keep.Width(), keep.Height());
  const std::size_t w3 = static_cast<std::size_t>(keep.Width()) * 3;
  for (int y = 0; y < keep.Height(); ++y) {
    const std::uint8_t* src =
        full.bgr.data() + (static_cast<std::size_t>(keep.top + y) * static_cast<std::size_t>(full.width) +
                           static_cast<std::size_t>(keep.left)) * 3;
    std::memcpy(part.bgr.data() + static_cast<std::size_t>(y) * w3, src, w3);
  }
  return WriteBmpFile(part, path);
}

}  // namespace platform

BOOL CDIBSectionLite::Load(const CString& path) {
  PixelImage img;
  if (!platform::ReadBmpFile(path, img)) {
    // A failed load also drops the image loaded before, so Stretch cannot draw an outdated
    // picture.
    m_image = PixelImage();
    m_loaded = false;
    return FALSE;
  }
  m_image = std::move(img);
  m_loaded = true;
  return TRUE;
}

BOOL CDIBSectionLite::Stretch(CDC* dc, CPoint topLeft, CSize size) const {
  if (!dc || !m_loaded) return FALSE;
  platform::StretchImage(*dc, m_image, topLeft, size);
  return TRUE;
}
