// The bitmap writer of the results captures: the file header and row padding of the files it
// writes, the colour-table sizes of the header kinds, and the blocks it refuses without touching
// an earlier file.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "Gdi.h"
#include "app/SettingsFolderGuard.h"
#include "platform/HostileTargets.h"
#include "ui/PictureCapture.h"

namespace {

std::uint32_t U32At(const std::string& s, std::size_t at) {
  return static_cast<std::uint8_t>(s[at]) | static_cast<std::uint8_t>(s[at + 1]) << 8 |
         static_cast<std::uint8_t>(s[at + 2]) << 16 | static_cast<std::uint32_t>(static_cast<std::uint8_t>(s[at + 3])) << 24;
}

// A 40-byte information header with the given fields, followed by `extra` zero bytes.
DibBlock InfoHeader(int width, int height, int bits, std::uint32_t coloursUsed = 0, std::size_t extra = 0) {
  DibBlock b(40 + extra, 0);
  auto put = [&b](std::size_t at, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b[at + i] = static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF);
  };
  put(0, 40, 4);
  put(4, static_cast<std::uint32_t>(width), 4);
  put(8, static_cast<std::uint32_t>(height), 4);
  put(12, 1, 2);
  put(14, static_cast<std::uint32_t>(bits), 2);
  put(32, coloursUsed, 4);
  return b;
}

TEST(DibWriter, ATwentyFourBitPictureOfThreePixelsPadsItsRowsToTwelveBytes) {
  SettingsFolderGuard folder;
  PixelImage image;
  image.Resize(3, 2, RGB(10, 20, 30));
  image.Set(0, 0, RGB(255, 0, 0));  // top left
  DibBlock dib = DibFromImage(image);
  ASSERT_EQ(dib.size(), 40u + 2 * 12);
  ASSERT_EQ(WriteDibFile(&dib, CString(folder.Path("three.bmp"))), DIB_WRITTEN);
  const std::string f = folder.Read("three.bmp");
  ASSERT_EQ(f.size(), 14u + 40 + 24);
  EXPECT_EQ(f.substr(0, 2), "BM");
  EXPECT_EQ(U32At(f, 2), f.size());
  EXPECT_EQ(U32At(f, 6), 0u);  // the two reserved words
  EXPECT_EQ(U32At(f, 10), 54u);  // no colour table: the rows start at 54
  EXPECT_EQ(U32At(f, 34), 24u);  // the image size is filled in
  // Bottom-up rows: the top-left pixel opens the second row, blue, green, red.
  EXPECT_EQ(static_cast<std::uint8_t>(f[54 + 12]), 0);
  EXPECT_EQ(static_cast<std::uint8_t>(f[54 + 12 + 2]), 255);
  EXPECT_EQ(static_cast<std::uint8_t>(f[54 + 9]), 0);  // padding
}

TEST(DibWriter, ColourTableFollowsTheHeaderKind) {
  struct Case {
    DibBlock header;
    int count, bytes;
  };
  DibBlock core(12, 0);
  core[0] = 12;
  core[10] = 8;  // bits of a core header
  const Case cases[] = {
      {InfoHeader(4, 4, 1), 2, 8},         {InfoHeader(4, 4, 4), 16, 64}, {InfoHeader(4, 4, 8), 256, 1024},
      {InfoHeader(4, 4, 24), 0, 0},        {InfoHeader(4, 4, 8, 20), 20, 80},  // colours used wins
      {core, 256, 768},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DibColorCount(c.header.data()), c.count);
    EXPECT_EQ(DibColorTableBytes(c.header.data()), c.bytes);
  }
}

TEST(DibWriter, RefusedBlocksLeaveAnEarlierFileAsItWas) {
  SettingsFolderGuard folder;
  const CString path(folder.Path("Veldor1.bmp"));
  folder.Write("Veldor1.bmp", "earlier");
  DibBlock core(12 + 3 * 256 + 16, 0);
  core[0] = 12;
  core[10] = 8;
  DibBlock shorter = InfoHeader(10, 10, 24, 0, 100);  // 10 rows of 32 bytes announced, 100 held
  DibBlock empty;
  EXPECT_EQ(WriteDibFile(nullptr, path), DIB_NO_BLOCK);
  EXPECT_EQ(WriteDibFile(&core, path), DIB_NOT_INFO_HEADER);
  EXPECT_EQ(WriteDibFile(&shorter, path), DIB_CANNOT_LOCK);
  EXPECT_EQ(WriteDibFile(&empty, path), DIB_CANNOT_LOCK);
  EXPECT_EQ(folder.Read("Veldor1.bmp"), "earlier");
  EXPECT_FALSE(folder.Exists("Veldor1.bmp.tmp"));

  DibBlock good = InfoHeader(1, 1, 24, 0, 4);
  EXPECT_EQ(WriteDibFile(&good, CString(folder.Path("no/such/folder.bmp"))), DIB_CANNOT_WRITE);
  EXPECT_EQ(WriteDibFile(&good, path), DIB_WRITTEN);  // a capture replaces an earlier one
  EXPECT_EQ(folder.Read("Veldor1.bmp").size(), 14u + 40 + 4);
}

TEST(DibWriter, ACaptureWritesOnlyItsTarget) {
  hostile::CheckHostileTargets([](const std::string& path, bool) {
    DibBlock good = InfoHeader(1, 1, 24, 0, 4);
    return WriteDibFile(&good, CString(path)) == DIB_WRITTEN;
  });
}

}  // namespace
