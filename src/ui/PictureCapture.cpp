/*
 * Turns a dialog's picture into a bitmap file. The dialog paints itself into an off-screen image,
 * which is packed as a 24-bit DIB and written behind a file header; the print variant paints at an
 * enlarged size and keeps only a cut-out. That size travels through the shared PicturePrintSize,
 * which PaintClient reads during the paint, so it must be set before rendering and cleared
 * afterwards. Failures along the way come back as an empty block or a result code, and
 * CaptureResultsPicture turns them into one message.
 */
#include "ui/PictureCapture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "Bmp.h"
#include "DC.h"
#include "Files.h"
#include "Gdi.h"
#include "Wnd.h"
#include "ui/PaintClient.h"

namespace {

constexpr std::uint32_t kInfoHeaderBytes = 40;
constexpr std::uint32_t kCoreHeaderBytes = 12;
constexpr std::uint32_t kFileHeaderBytes = 14;
constexpr std::uint32_t kRle8 = 1, kRle4 = 2;

// The readers and writers below go byte by byte, so neither the alignment of the block nor the
// byte order of the machine matters.
std::uint16_t U16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
std::uint32_t U32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
void Set32(std::uint8_t* p, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF);
}
void Put16(DibBlock& v, std::uint16_t x) {
  v.push_back(static_cast<std::uint8_t>(x & 0xFF));
  v.push_back(static_cast<std::uint8_t>(x >> 8));
}
void Put32(DibBlock& v, std::uint32_t x) {
  for (int i = 0; i < 4; ++i) v.push_back(static_cast<std::uint8_t>((x >> (8 * i)) & 0xFF));
}

}  // namespace

// Any header size other than 40 is read as a core header. The caller must make sure the header is
// complete, as its length is not known here.
WORD DibColorCount(const std::uint8_t* header) {
  if (!header) return 0;
  const std::uint32_t size = U32(header);
  std::uint16_t bits = 0;
  if (size == kInfoHeaderBytes) {
    const std::uint32_t used = U32(header + 32);
    // A count stored in the header wins over the one implied by the bits per pixel.
    if (used != 0) return static_cast<WORD>(used);
    bits = U16(header + 14);
  } else {
    bits = U16(header + 10);  // core header: size, width and height (16 bits each), planes, bits
  }
  switch (bits) {
    case 1: return 2;
    case 4: return 16;
    case 8: return 256;
    default: return 0;
  }
}

WORD DibColorTableBytes(const std::uint8_t* header) {
  if (!header) return 0;
  // Entries take 4 bytes after an information header and 3 after a core header: an 8-bit picture
  // without a stored count has 256 x 4 = 1024 or 256 x 3 = 768 bytes.
  const int entry = U32(header) == kInfoHeaderBytes ? 4 : 3;
  return static_cast<WORD>(DibColorCount(header) * entry);
}

DibBlock DibFromImage(const PixelImage& image) {
  DibBlock dib;
  if (image.width <= 0 || image.height <= 0) return dib;
  // Rows are padded to a multiple of 4 bytes: 3 pixels are 72 bits, (72 + 31) / 32 x 4 = 12 bytes,
  // of which 9 hold pixels and 3 are zero.
  const std::uint64_t row = (24ull * static_cast<std::uint64_t>(image.width) + 31) / 32 * 4;
  const std::uint64_t bytes = row * static_cast<std::uint64_t>(image.height);
  // The 64-bit sizes keep this check from wrapping; a picture over 2 GB or with too few pixel
  // bytes gives an empty block.
  if (bytes > 0x7FFFFFFFull || image.bgr.size() < static_cast<std::size_t>(image.width) * image.height * 3) return dib;
  dib.reserve(kInfoHeaderBytes + bytes);
  Put32(dib, kInfoHeaderBytes);
  Put32(dib, static_cast<std::uint32_t>(image.width));
  Put32(dib, static_cast<std::uint32_t>(image.height));  // positive: bottom-up rows
  Put16(dib, 1);
  Put16(dib, 24);
  // Compression 0 means plain rows, for which an image size of 0 is allowed; WriteDibFile fills it
  // in.
  for (int i = 0; i < 6; ++i) Put32(dib, 0);  // compression, image size, resolutions, colours
  // The image holds its top row first, the DIB its bottom row first, hence the backward loop.
  for (int y = image.height - 1; y >= 0; --y) {
    const std::uint8_t* src = image.bgr.data() + static_cast<std::size_t>(y) * image.width * 3;
    dib.insert(dib.end(), src, src + static_cast<std::size_t>(image.width) * 3);
    dib.insert(dib.end(), row - static_cast<std::uint64_t>(image.width) * 3, 0);
  }
  return dib;
}

int WriteDibFile(DibBlock* dib, const CString& path, int* error) {
  if (error) *error = 0;
  if (!dib) return DIB_NO_BLOCK;
  if (path.IsEmpty()) return DIB_CANNOT_WRITE;
  // The header's own size field must lie in the block before anything is read from it.
  if (dib->size() < 4) return DIB_CANNOT_LOCK;
  std::uint8_t* h = dib->data();
  // Checked before the full length, so that a short core header is reported as the wrong kind and
  // not as a truncated block.
  if (U32(h) != kInfoHeaderBytes) return DIB_NOT_INFO_HEADER;
  if (dib->size() < kInfoHeaderBytes) return DIB_CANNOT_LOCK;

  const std::uint64_t headerPart = kInfoHeaderBytes + DibColorTableBytes(h);
  const std::uint32_t compression = U32(h + 16);
  std::uint64_t image = 0;
  // The length of run-length coded rows does not follow from the dimensions, so the header's own
  // value is taken.
  if (compression == kRle8 || compression == kRle4) {
    image = U32(h + 20);
  } else {
    // Width and height are signed, a negative height meaning top-down rows; widening to 64 bits
    // first lets llabs take even the smallest 32-bit value.
    const std::int64_t width = static_cast<std::int32_t>(U32(h + 4));
    const std::int64_t height = static_cast<std::int32_t>(U32(h + 8));
    const std::uint64_t bits = U16(h + 14);
    // A 720 x 462 picture of 24 bits has (17280 + 31) >> 5 = 540 words or 2160 bytes a row, 997920
    // bytes in all.
    image = ((bits * static_cast<std::uint64_t>(std::llabs(width)) + 31) >> 5) * 4 *
            static_cast<std::uint64_t>(std::llabs(height));
    if (image > 0xFFFFFFFFull) return DIB_CANNOT_LOCK;
    Set32(h + 20, static_cast<std::uint32_t>(image));
  }
  // A block shorter than its header says is refused rather than read beyond its end.
  if (headerPart + image > dib->size()) return DIB_CANNOT_LOCK;

  DibBlock file;
  // Bytes of the block beyond the rows its header describes are not written.
  const std::size_t rest = static_cast<std::size_t>(headerPart + image);
  file.reserve(kFileHeaderBytes + rest);
  Put16(file, 19778);  // "BM"
  Put32(file, static_cast<std::uint32_t>(headerPart + image + kFileHeaderBytes));
  Put16(file, 0);
  Put16(file, 0);
  // Without a colour table the rows start at 40 + 14 = 54.
  Put32(file, static_cast<std::uint32_t>(headerPart + kFileHeaderBytes));
  file.insert(file.end(), dib->begin(), dib->begin() + static_cast<std::ptrdiff_t>(rest));
  if (!platform::WriteFileReplacing(path, std::string_view(reinterpret_cast<const char*>(file.data()), file.size()),
                                    error))
    return DIB_CANNOT_WRITE;
  return DIB_WRITTEN;
}

namespace {

// The picture drawn for a client area of `size`, of which `keep` is returned.
DibBlock RenderPicture(CDialog& dlg, CSize size, const CRect& keep) {
  // The fallback where the dialog names no background colour of its own; it fills what the paint
  // leaves uncovered.
  COLORREF back = RGB(240, 240, 240);
  const CDialog::CtlColors cc = dlg.QueryCtlColors(nullptr);
  if (cc.custom) back = cc.back;
  PixelImage picture;
  picture.Resize(size.cx, size.cy, back);
  {
    std::unique_ptr<DCSurface> surface = platform::CreateImageSurface(picture);
    CDC dc(surface.get(), false);
    dlg.RoutePaint(&dc);
  }  // the surface completes the pixels here
  // The whole picture needs no copy; otherwise the kept rectangle, which must lie inside the
  // picture, is copied pixel by pixel.
  if (keep == CRect(CPoint(0, 0), size)) return DibFromImage(picture);
  PixelImage part;
  part.Resize(keep.Width(), keep.Height(), back);
  for (int y = 0; y < keep.Height(); ++y)
    for (int x = 0; x < keep.Width(); ++x) part.Set(x, y, picture.Get(keep.left + x, keep.top + y));
  return DibFromImage(part);
}

constexpr int kMaxCaptureSide = 32768;

}  // namespace

DibBlock CaptureClientToDib(CDialog& dlg) {
  CRect client;
  dlg.GetClientRect(&client);
  if (client.Width() <= 0 || client.Height() <= 0 || client.Width() > kMaxCaptureSide ||
      client.Height() > kMaxCaptureSide)
    return {};
  const CSize size(client.Width(), client.Height());
  return RenderPicture(dlg, size, CRect(CPoint(0, 0), size));
}

DibBlock CapturePrintPictureToDib(CDialog& dlg, const PrintFrame& frame) {
  const double across = frame.right - frame.left, down = frame.bottom - frame.top;
  // Written as a negated condition so that NaN fractions are refused too. The lower limit of 0.05
  // also bounds the picture to 14400 x 9240 pixels.
  if (!(across > 0.05 && across <= 1.0 && down > 0.05 && down <= 1.0)) return {};
  // A frame from 0.1 to 0.9 across keeps 0.8 of the width: the picture becomes 720 / 0.8 = 900
  // pixels wide and the cut runs from 90 to 810.
  const CSize size(static_cast<int>(std::lround(PRINT_PICTURE_WIDTH / across)),
                   static_cast<int>(std::lround(PRINT_PICTURE_HEIGHT / down)));
  // Rounding could push the cut a pixel past the edge. The upper limit is not negative, since a
  // fraction of at most 1 makes the picture at least as large as the kept part.
  const int left = std::clamp(static_cast<int>(std::lround(frame.left * size.cx)), 0, size.cx - PRINT_PICTURE_WIDTH);
  const int top = std::clamp(static_cast<int>(std::lround(frame.top * size.cy)), 0, size.cy - PRINT_PICTURE_HEIGHT);
  PicturePrintSize() = size;
  DibBlock dib;
  try {
    dib = RenderPicture(dlg, size, CRect(left, top, left + PRINT_PICTURE_WIDTH, top + PRINT_PICTURE_HEIGHT));
  } catch (...) {
    // The size must be cleared on this path as well, or later window paints through PaintClient
    // would still use the print size.
    PicturePrintSize() = CSize(0, 0);
    throw;
  }
  PicturePrintSize() = CSize(0, 0);
  return dib;
}

CString CaptureFilePath(const CString& folder, const CString& name) {
  // An empty path is passed on: WriteDibFile refuses it and the message then says that there is no
  // folder.
  if (folder.IsEmpty()) return CString();
  CString path = folder;
  if (path.Right(1) != "/" && path.Right(1) != "\\") path += "/";
  return path + name;
}

bool CaptureResultsPicture(CDialog& dlg, const CString& path, const PrintFrame* print) {
  CWnd* x = dlg.GetDlgItem(CAPTURE_READOUT_X);
  CWnd* y = dlg.GetDlgItem(CAPTURE_READOUT_Y);
  if (x) x->ShowWindow(SW_HIDE);
  if (y) y->ShowWindow(SW_HIDE);
  DibBlock dib = print ? CapturePrintPictureToDib(dlg, *print) : CaptureClientToDib(dlg);
  int error = 0;
  // An empty capture skips the write, so error stays 0 and the message carries no system error.
  const bool written = !dib.empty() && WriteDibFile(&dib, path, &error) == DIB_WRITTEN;
  if (x) x->ShowWindow(SW_SHOW);
  if (y) y->ShowWindow(SW_SHOW);
  if (!written)
    AfxMessageBox(platform::WithWriteFailure(
                      CString("The picture could not be written:\n") + (path.IsEmpty() ? CString("(no folder)") : path), error),
                  MB_ICONEXCLAMATION);
  return written;
}
