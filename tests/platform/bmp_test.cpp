// Bitmap files: our 24-bit writer, the bounds-checked reader, stretching onto a page and the
// off-screen capture of a dialog's drawing.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Bmp.h"
#include "DC.h"
#include "Wnd.h"
#include "headless/Headless.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

class ScratchDir {
 public:
  // mkdtemp writes the unique name into the array, so the template must be a local copy and not a
  // pointer to a literal.
  ScratchDir() {
    char tmpl[] = "/tmp/omvik_bmp_XXXXXX";
    m_path = mkdtemp(tmpl);
  }
  ~ScratchDir() { std::filesystem::remove_all(m_path); }
  std::string operator/(const char* name) const { return m_path + "/" + name; }
  const std::string& Path() const { return m_path; }

 private:
  std::string m_path;
};

// Puts bytes on disk without going through the bitmap writer, so that a test can plant a damaged
// file.
void WriteAll(const std::string& path, const Bytes& b) {
  std::ofstream f(path, std::ios::binary);
  f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

// Puts the value together byte by byte, lowest first, so the result does not depend on the
// machine's byte order. The caller must see to it that four bytes exist from `at` on.
std::uint32_t U32(const Bytes& b, size_t at) {
  return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
         (static_cast<std::uint32_t>(b[at + 2]) << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
void Set16(Bytes& b, size_t at, unsigned v) {
  b[at] = static_cast<std::uint8_t>(v & 0xFF);
  b[at + 1] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
}
void Set32(Bytes& b, size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF);
}

// 3 x 2 pixels: a width whose 9 bytes of pixels are padded to rows of 12.
PixelImage Sample() {
  // All six colours differ, so a swapped row, column or colour channel shows up in a comparison.
  PixelImage img;
  img.Resize(3, 2);
  img.Set(0, 0, RGB(255, 0, 0));
  img.Set(1, 0, RGB(0, 255, 0));
  img.Set(2, 0, RGB(0, 0, 255));
  img.Set(0, 1, RGB(10, 20, 30));
  img.Set(1, 1, RGB(200, 100, 50));
  img.Set(2, 1, RGB(1, 2, 3));
  return img;
}

// A hand-made indexed file: header fields written out here, independently of the writer.
Bytes IndexedFile(int bits, int width, int height, const std::vector<COLORREF>& palette, const Bytes& rows) {
  // The pixels begin after the 14-byte file header, the 40-byte info header and four bytes per
  // colour: two colours put them at 62. `rows` goes in as given, so the caller supplies the rows
  // in file order, already padded to multiples of four bytes.
  const std::uint32_t table = static_cast<std::uint32_t>(palette.size()) * 4;
  Bytes b(54 + table, 0);
  b[0] = 'B';
  b[1] = 'M';
  Set32(b, 2, static_cast<std::uint32_t>(54 + table + rows.size()));
  Set32(b, 10, 54 + table);
  Set32(b, 14, 40);
  Set32(b, 18, static_cast<std::uint32_t>(width));
  Set32(b, 22, static_cast<std::uint32_t>(height));
  Set16(b, 26, 1);
  Set16(b, 28, static_cast<unsigned>(bits));
  // The number of colours is stated outright, which lets a test give a table shorter or longer
  // than the bit depth implies.
  Set32(b, 46, static_cast<std::uint32_t>(palette.size()));
  for (size_t i = 0; i < palette.size(); ++i) {
    // A table entry is stored blue, green, red; its fourth byte stays zero.
    b[54 + i * 4] = static_cast<std::uint8_t>(GetBValue(palette[i]));
    b[54 + i * 4 + 1] = static_cast<std::uint8_t>(GetGValue(palette[i]));
    b[54 + i * 4 + 2] = static_cast<std::uint8_t>(GetRValue(palette[i]));
  }
  b.insert(b.end(), rows.begin(), rows.end());
  return b;
}

void ExpectSamePixels(const PixelImage& a, const PixelImage& b) {
  // A failed ASSERT returns from this helper, which keeps the loops below from running over images
  // of different sizes. The calling test itself goes on.
  ASSERT_EQ(a.width, b.width);
  ASSERT_EQ(a.height, b.height);
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) EXPECT_EQ(a.Get(x, y), b.Get(x, y)) << x << "," << y;
}

TEST(BmpFile, WrittenAs24BitBottomUpWithPaddedRows) {
  Bytes b = platform::EncodeBmp(Sample());
  ASSERT_EQ(b.size(), 54u + 2 * 12);
  EXPECT_EQ(b[0], 'B');
  EXPECT_EQ(b[1], 'M');
  EXPECT_EQ(U32(b, 2), 78u);   // file size
  EXPECT_EQ(U32(b, 10), 54u);  // pixels follow the headers directly: no colour table
  EXPECT_EQ(U32(b, 14), 40u);
  EXPECT_EQ(U32(b, 18), 3u);
  EXPECT_EQ(U32(b, 22), 2u);  // positive: bottom-up
  EXPECT_EQ(b[28], 24);
  EXPECT_EQ(U32(b, 30), 0u);  // uncompressed
  EXPECT_EQ(U32(b, 34), 24u);  // image size
  // The first row in the file is the bottom row, blue-green-red, padded with zeros.
  const Bytes firstRow(b.begin() + 54, b.begin() + 66);
  // RGB(10, 20, 30), the left pixel of the bottom row, comes first as 30, 20, 10. The nine bytes
  // of colour are followed by three of padding.
  EXPECT_EQ(firstRow, (Bytes{30, 20, 10, 50, 100, 200, 3, 2, 1, 0, 0, 0}));
  const Bytes secondRow(b.begin() + 66, b.begin() + 78);
  EXPECT_EQ(secondRow, (Bytes{0, 0, 255, 0, 255, 0, 255, 0, 0, 0, 0, 0}));
}

TEST(BmpFile, WrittenAndReadBackGivesTheSamePixels) {
  ScratchDir dir;
  PixelImage img;
  img.Resize(37, 11);  // odd width: padding on every row
  // 37 pixels take 111 bytes, so each row has one byte of padding. Red and green reach at most 252
  // and 230; the blue product can reach 360 and has to be masked.
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) img.Set(x, y, RGB(x * 7, y * 23, (x * y) & 0xFF));
  const std::string path = dir / "round.bmp";
  ASSERT_TRUE(platform::WriteBmpFile(img, CString(path)));
  // A successful write must not leave a temporary file of this name beside its target.
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
  PixelImage back;
  ASSERT_TRUE(platform::ReadBmpFile(CString(path), back));
  ExpectSamePixels(img, back);
}

TEST(BmpFile, EveryTruncationIsRefusedAndLeavesTheImageAlone) {
  const Bytes full = platform::EncodeBmp(Sample());
  PixelImage keep;
  keep.Resize(1, 1, RGB(9, 9, 9));
  // Lengths 0 to 77 are tried. The last three cut nothing but the padding of the final row and are
  // refused all the same.
  for (size_t n = 0; n < full.size(); ++n) {
    PixelImage out = keep;
    EXPECT_FALSE(platform::DecodeBmp(full.data(), n, out)) << "length " << n;
    EXPECT_EQ(out.width, 1);
    EXPECT_EQ(out.Get(0, 0), RGB(9, 9, 9));
  }
  PixelImage out;
  EXPECT_TRUE(platform::DecodeBmp(full.data(), full.size(), out));

  ScratchDir dir;
  const std::string path = dir / "cut.bmp";
  // The five missing bytes are the last row's three bytes of padding and two bytes of its last
  // pixel, while the header still claims the full size.
  WriteAll(path, Bytes(full.begin(), full.end() - 5));
  PixelImage fromFile;
  EXPECT_FALSE(platform::ReadBmpFile(CString(path), fromFile));
  EXPECT_EQ(fromFile.width, 0);
  EXPECT_FALSE(platform::ReadBmpFile(CString(dir / "missing.bmp"), fromFile));
}

TEST(BmpFile, MalformedHeadersAreRefused) {
  struct Case {
    const char* what;
    void (*mutate)(Bytes&);
  };
  // Each case spoils one field of a file that is otherwise valid, so that field alone must cause
  // the refusal. The most negative height has no positive counterpart in 32 bits and cannot simply
  // be negated. With the pixels at 60 just 18 of the 24 bytes needed remain, and three rows would
  // need 36.
  const Case cases[] = {
      {"not BM", [](Bytes& b) { b[0] = 'X'; }},
      {"core header", [](Bytes& b) { Set32(b, 14, 12); }},
      {"header longer than the file", [](Bytes& b) { Set32(b, 14, 124); }},
      {"two planes", [](Bytes& b) { Set16(b, 26, 2); }},
      {"16 bits per pixel", [](Bytes& b) { Set16(b, 28, 16); }},
      {"run-length encoded", [](Bytes& b) { Set32(b, 30, 1); }},
      {"zero width", [](Bytes& b) { Set32(b, 18, 0); }},
      {"negative width", [](Bytes& b) { Set32(b, 18, static_cast<std::uint32_t>(-3)); }},
      {"zero height", [](Bytes& b) { Set32(b, 22, 0); }},
      {"most negative height", [](Bytes& b) { Set32(b, 22, 0x80000000u); }},
      {"width far beyond any picture", [](Bytes& b) { Set32(b, 18, 1000000); }},
      {"pixels beyond the end", [](Bytes& b) { Set32(b, 10, 60); }},
      {"pixels inside the header", [](Bytes& b) { Set32(b, 10, 20); }},
      {"more rows than the data", [](Bytes& b) { Set32(b, 22, 3); }},
  };
  const Bytes good = platform::EncodeBmp(Sample());
  for (const Case& c : cases) {
    Bytes b = good;
    c.mutate(b);
    PixelImage out;
    EXPECT_FALSE(platform::DecodeBmp(b.data(), b.size(), out)) << c.what;
    EXPECT_EQ(out.width, 0) << c.what;
  }
}

TEST(BmpFile, RandomlyDamagedFilesNeverReadPastTheirEnd) {
  // Run under the address sanitizer this catches any read outside the buffer.
  const std::vector<Bytes> seeds = {
      platform::EncodeBmp(Sample()),
      IndexedFile(4, 5, 3, {RGB(0, 0, 0), RGB(255, 0, 0), RGB(0, 255, 0)}, Bytes(12, 0x12)),
  };
  // A fixed starting value repeats the same damage on every run, so a failure can be reproduced.
  // The shift drops the lowest bits, which have very short periods in a generator of this kind.
  std::uint32_t state = 12345;
  auto next = [&state] {
    state = state * 1103515245u + 12345u;
    return state >> 8;
  };
  for (const Bytes& seed : seeds) {
    for (int round = 0; round < 3000; ++round) {
      Bytes b = seed;
      const int edits = 1 + static_cast<int>(next() % 4);
      for (int e = 0; e < edits; ++e) b[next() % b.size()] = static_cast<std::uint8_t>(next());
      // Shortens the file by 0 to 2 bytes, after the edits, so that those could still use the full
      // size.
      b.resize(b.size() - next() % 3);
      // An exact-size copy, so that any overrun leaves the allocation.
      std::vector<std::uint8_t> exact(b.begin(), b.end());
      PixelImage out;
      // Damage to pixels alone leaves a readable file, so success is allowed; the image must then
      // have a real size and a buffer that matches it.
      if (platform::DecodeBmp(exact.data(), exact.size(), out)) {
        EXPECT_GT(out.width, 0);
        EXPECT_GT(out.height, 0);
        EXPECT_EQ(out.bgr.size(), static_cast<size_t>(out.width) * static_cast<size_t>(out.height) * 3);
      }
    }
  }
}

TEST(BmpFile, IndexedPicturesReadThroughTheirColourTable) {
  const COLORREF black = RGB(0, 0, 0), white = RGB(255, 255, 255), red = RGB(255, 0, 0), teal = RGB(0, 128, 128);
  PixelImage out;

  // 1 bit, 10 pixels wide (2 bytes used, row of 4), pattern 1011001110 bottom row first.
  Bytes rows1 = {0xB3, 0x80, 0, 0, /* top row */ 0x00, 0x40, 0, 0};
  Bytes f1 = IndexedFile(1, 10, 2, {black, white}, rows1);
  ASSERT_TRUE(platform::DecodeBmp(f1.data(), f1.size(), out));
  // The leftmost pixel is the highest bit: 0xB3 is 10110011, and the first two bits of 0x80 add 1
  // and 0. As the first row in the file it ends up at y = 1.
  const int bottom[10] = {1, 0, 1, 1, 0, 0, 1, 1, 1, 0};
  for (int x = 0; x < 10; ++x) EXPECT_EQ(out.Get(x, 1), bottom[x] ? white : black) << x;
  // 0x40 in the second byte is that byte's second bit from the left, so pixel 8 + 1 = 9 is the one
  // white pixel.
  for (int x = 0; x < 10; ++x) EXPECT_EQ(out.Get(x, 0), x == 9 ? white : black) << x;

  // 4 bits, 3 pixels: indices 2, 1, 0 in the high nibble first.
  Bytes f4 = IndexedFile(4, 3, 1, {black, red, teal}, {0x21, 0x00, 0, 0});
  ASSERT_TRUE(platform::DecodeBmp(f4.data(), f4.size(), out));
  EXPECT_EQ(out.Get(0, 0), teal);
  EXPECT_EQ(out.Get(1, 0), red);
  EXPECT_EQ(out.Get(2, 0), black);

  // 8 bits; an index past a short colour table reads as black, never past the table.
  Bytes f8 = IndexedFile(8, 2, 1, {red, teal}, {1, 200, 0, 0});
  ASSERT_TRUE(platform::DecodeBmp(f8.data(), f8.size(), out));
  EXPECT_EQ(out.Get(0, 0), teal);
  EXPECT_EQ(out.Get(1, 0), black);

  // A colour table longer than the format allows, or running into the pixels, is refused.
  Bytes tooMany = IndexedFile(1, 1, 1, {black, white, red}, {0, 0, 0, 0});
  // One bit can tell two colours apart, but this table has three.
  EXPECT_FALSE(platform::DecodeBmp(tooMany.data(), tooMany.size(), out));
  Bytes overlap = f8;
  // The table occupies bytes 54 to 61 and the pixels really start at 62, so 58 would cut off the
  // second entry.
  Set32(overlap, 10, 58);  // pixels said to start inside the two-entry table
  EXPECT_FALSE(platform::DecodeBmp(overlap.data(), overlap.size(), out));
}

TEST(BmpFile, TopDownAnd32BitPicturesRead) {
  Bytes b = platform::EncodeBmp(Sample());
  // Same rows read as top-down: the picture comes out upside down.
  Bytes topDown = b;
  // A negative height says that the first row in the file is the top one. The row starting with
  // RGB(10, 20, 30), written as the bottom row, therefore lands at y = 0.
  Set32(topDown, 22, static_cast<std::uint32_t>(-2));
  PixelImage out;
  ASSERT_TRUE(platform::DecodeBmp(topDown.data(), topDown.size(), out));
  EXPECT_EQ(out.Get(0, 0), RGB(10, 20, 30));
  EXPECT_EQ(out.Get(2, 1), RGB(0, 0, 255));

  // 32 bits with a longer (version 5) header: blue, green, red, unused.
  Bytes v5(14 + 124, 0);
  v5[0] = 'B';
  v5[1] = 'M';
  Set32(v5, 10, 14 + 124);
  Set32(v5, 14, 124);
  Set32(v5, 18, 2);
  Set32(v5, 22, 1);
  Set16(v5, 26, 1);
  Set16(v5, 28, 32);
  const Bytes px = {1, 2, 3, 0xFF, 40, 50, 60, 0xFF};
  v5.insert(v5.end(), px.begin(), px.end());
  // Set after the pixels are appended, so that the size covers them: 138 bytes of headers and 8 of
  // pixels. Two pixels of four bytes need no padding.
  Set32(v5, 2, static_cast<std::uint32_t>(v5.size()));
  ASSERT_TRUE(platform::DecodeBmp(v5.data(), v5.size(), out));
  EXPECT_EQ(out.Get(0, 0), RGB(3, 2, 1));
  EXPECT_EQ(out.Get(1, 0), RGB(60, 50, 40));
}

TEST(BmpFile, WriteFailsWhereNoFileCanBeMade) {
  ScratchDir dir;
  EXPECT_FALSE(platform::WriteBmpFile(Sample(), CString(dir / "no/such/folder/x.bmp")));
  EXPECT_FALSE(platform::WriteBmpFile(Sample(), CString(dir.Path())));  // a folder is in the way
  // An image without pixels is refused, and the next check makes sure that not even an empty file
  // is left behind.
  EXPECT_FALSE(platform::WriteBmpFile(PixelImage(), CString(dir / "empty.bmp")));
  EXPECT_FALSE(std::filesystem::exists(dir / "empty.bmp"));
}

TEST(BmpStretch, TwipsPictureRunsDownThePageFromItsTopLeft) {
  CRecordingDC dc(CSize(5100, 6600), 600);
  dc.SetMapMode(MM_TWIPS);
  const PixelImage img = Sample();
  platform::StretchImage(dc, img, CPoint(1300, -4000), CSize(10155, 6510));
  // In MM_TWIPS y grows upwards, so going down the page means smaller values. A height of either
  // sign must give the same rectangle: 1300 + 10155 = 11455 and -4000 - 6510 = -10510.
  platform::StretchImage(dc, img, CPoint(1300, -4000), CSize(10155, -6510));
  auto ops = dc.Rec().OfKind(DrawOp::IMAGE);
  ASSERT_EQ(ops.size(), 2u);
  for (const DrawOp* op : ops) {
    EXPECT_EQ(op->pts[0], CPoint(1300, -4000));
    EXPECT_EQ(op->pts[1], CPoint(11455, -10510));
    EXPECT_EQ(op->pts[2], CPoint(3, 2));  // the picture's own size
  }
  CRecordingDC screen;
  platform::StretchImage(screen, img, CPoint(10, 20), CSize(30, 40));
  ASSERT_EQ(screen.Rec().OfKind(DrawOp::IMAGE).size(), 1u);
  // Without the twips mode y grows downwards, so the height is added: 20 + 40 = 60.
  EXPECT_EQ(screen.Rec().OfKind(DrawOp::IMAGE)[0]->pts[1], CPoint(40, 60));
}

TEST(BmpStretch, ReportBitmapDrawsOnlyWhatItLoaded) {
  ScratchDir dir;
  CRecordingDC dc(CSize(5100, 6600), 600);
  dc.SetMapMode(MM_TWIPS);
  CDIBSectionLite logo;
  EXPECT_FALSE(logo.Load(CString(dir / "absent.bmp")));
  EXPECT_FALSE(logo.Stretch(&dc, CPoint(600, -700), CSize(10500, 2100)));
  // A failed load must not leave even a partial drawing on the page.
  EXPECT_TRUE(dc.Rec().ops.empty());

  const std::string path = dir / "logo.bmp";
  ASSERT_TRUE(platform::WriteBmpFile(Sample(), CString(path)));
  ASSERT_TRUE(logo.Load(CString(path)));
  EXPECT_EQ(logo.GetSize(), CSize(3, 2));
  EXPECT_TRUE(logo.Stretch(&dc, CPoint(600, -700), CSize(10500, 2100)));
  ASSERT_EQ(dc.Rec().OfKind(DrawOp::IMAGE).size(), 1u);
  // The height is again taken down the page: 600 + 10500 = 11100 and -700 - 2100 = -2800.
  EXPECT_EQ(dc.Rec().OfKind(DrawOp::IMAGE)[0]->pts[1], CPoint(11100, -2800));

  // A file replaced by a bad one unloads the earlier picture.
  WriteAll(path, Bytes{'B', 'M', 0, 0});
  EXPECT_FALSE(logo.Load(CString(path)));
  EXPECT_FALSE(logo.IsLoaded());
}

// ---------------------------------------------------------------------------------------------
// Capture

constexpr UINT IDD_CAPTURE_TEST = 9201;
const DialogTemplate kCaptureTemplate{IDD_CAPTURE_TEST, "IDD_CAPTURE_TEST", 100, 60, "Capture", "MS Shell Dlg",
                                      8, DS_MODALFRAME, 0, 0, {{CtlKind::DefPushButton, IDOK, "OK", 10, 40, 40, 14}}};
// Globals of one source file are initialised from top to bottom, so the template is complete when
// the registrar takes it, and both exist before a test constructs the dialog by its id.
const DialogTemplateRegistrar kCaptureReg(kCaptureTemplate);

// Gives the capture two known colours: the background, and a red rectangle covering x 10 to 19 and
// y 5 to 14, since right and bottom are exclusive.
class CCaptureTest : public CDialogEx {
 public:
  CCaptureTest() : CDialogEx(IDD_CAPTURE_TEST) { SetBackgroundColor(RGB(193, 224, 255)); }
  void OnPaint() override {
    CPaintDC dc(this);
    dc.FillSolidRect(CRect(10, 5, 20, 15), RGB(255, 0, 0));
  }
};

// A test surface that paints solid fills into the image, so the routing and the cut can be seen.
class FillSurface : public RecordingSurface {
 public:
  // The surface keeps a reference to the image and paints straight into it, so the image must
  // outlive the surface.
  explicit FillSurface(PixelImage& t) : RecordingSurface(CSize(t.width, t.height)), m_target(t) {}
  void FillRect(const CRect& r, const CBrush& b, const DCState& st) override {
    // The base class still records the fill; the loops add the pixels, taking the rectangle's
    // coordinates as image pixels and ignoring the drawing state.
    RecordingSurface::FillRect(r, b, st);
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) m_target.Set(x, y, b.m_color);
  }

 private:
  PixelImage& m_target;
};

TEST(DialogCapture, DrawsThePaintOffScreenAndWritesIt) {
  ScratchDir dir;
  CCaptureTest dlg;
  const std::string path = dir / "capture.bmp";
  // The factory outlives this test unless it is reset. Both results are therefore kept in
  // variables and checked after the reset: an ASSERT that failed earlier would return and leave
  // the factory to later tests.
  platform::SetImageSurfaceFactory([](PixelImage& t) { return std::make_unique<FillSurface>(t); });
  bool whole = platform::CaptureToBmp(dlg, CSize(80, 50), CString(path));
  CRect area(5, 0, 30, 12);
  const std::string cutPath = dir / "cut.bmp";
  bool cut = platform::CaptureToBmp(dlg, CSize(80, 50), CString(cutPath), &area);
  platform::SetImageSurfaceFactory(nullptr);
  ASSERT_TRUE(whole);
  ASSERT_TRUE(cut);

  PixelImage img;
  ASSERT_TRUE(platform::ReadBmpFile(CString(path), img));
  EXPECT_EQ(img.width, 80);
  EXPECT_EQ(img.height, 50);
  EXPECT_EQ(img.Get(0, 0), RGB(193, 224, 255));  // the dialog's own background
  EXPECT_EQ(img.Get(10, 5), RGB(255, 0, 0));
  // The last red pixel; the next one down the diagonal is background again, which pins the
  // exclusive right and bottom edges.
  EXPECT_EQ(img.Get(19, 14), RGB(255, 0, 0));
  EXPECT_EQ(img.Get(20, 15), RGB(193, 224, 255));

  ASSERT_TRUE(platform::ReadBmpFile(CString(cutPath), img));
  // The area runs from 5 to 30 across and 0 to 12 down, which makes 25 by 12.
  EXPECT_EQ(img.width, 25);
  EXPECT_EQ(img.height, 12);
  EXPECT_EQ(img.Get(4, 4), RGB(193, 224, 255));
  // The cut moves everything left by 5, so the red corner at (10, 5) appears at (5, 5), and (4, 4)
  // is still background.
  EXPECT_EQ(img.Get(5, 5), RGB(255, 0, 0));
  EXPECT_EQ(img.Get(5, 11), RGB(255, 0, 0));  // cut at the area's bottom
}

TEST(DialogCapture, FailsWithoutAFileOrAnArea) {
  ScratchDir dir;
  CCaptureTest dlg;
  EXPECT_FALSE(platform::CaptureToBmp(dlg, CSize(80, 50), CString(dir / "no/folder/x.bmp")));
  CRect outside(100, 100, 200, 200);
  EXPECT_FALSE(platform::CaptureToBmp(dlg, CSize(80, 50), CString(dir / "x.bmp"), &outside));
  EXPECT_FALSE(platform::CaptureToBmp(dlg, CSize(0, 50), CString(dir / "x.bmp")));
  // All three failures share the aim of leaving no file; the last two named this one.
  EXPECT_FALSE(std::filesystem::exists(dir / "x.bmp"));
  // Left and top beyond the client area are cut to it, as a screen copy is cut to the screen.
  CRect wide(-15, 5, 81, 100);
  ASSERT_TRUE(platform::CaptureToBmp(dlg, CSize(80, 50), CString(dir / "x.bmp"), &wide));
  PixelImage img;
  ASSERT_TRUE(platform::ReadBmpFile(CString(dir / "x.bmp"), img));
  EXPECT_EQ(img.width, 80);
  EXPECT_EQ(img.height, 45);
}

}  // namespace
