/*
 * Holds CArchive and CFile to an exact byte format and to the causes and messages of their
 * exceptions. Most tests stay in memory: Stored runs a writing lambda and hands back the bytes,
 * while LoadString and LoadStringFailure turn bytes into a string or into the cause of a failure.
 * Each direction can thus be compared with bytes written out by hand as well as with the other
 * direction. Tests that need real files make them in a ScratchFolder, which is removed when the
 * test ends.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <fstream>
#include <string>
#include <vector>

#include "Archive.h"

namespace {

using Bytes = std::vector<BYTE>;

// The archive is closed, and leaves its block, before the bytes are fetched: numbers and strings
// wait in its buffer until then, so reading the file earlier could miss the end.
Bytes Stored(const std::function<void(CArchive&)>& write) {
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    write(ar);
    ar.Close();
  }
  return file.Data();
}

CString LoadString(const Bytes& bytes) {
  CMemFile file(bytes.data(), bytes.size());
  CArchive ar(&file, CArchive::load);
  CString s;
  ar >> s;
  return s;
}

// The cause of the archive exception that loading a string from `bytes` throws, or -1.
int LoadStringFailure(const Bytes& bytes) {
  // Nothing but an archive exception is turned into a cause. Any other, such as a failed
  // allocation for an absurd length, escapes and fails the test.
  try {
    LoadString(bytes);
  } catch (const CArchiveException& e) {
    return e.m_cause;
  }
  return -1;
}

// The first argument is taken by value, so a shared prefix stays as it was for the next case.
Bytes Concat(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class ScratchFolder {
 public:
  ScratchFolder() {
    // mkdtemp replaces the X's in place, so it needs a writable string, and the finished name is
    // read back from it.
    std::string pattern = (std::filesystem::temp_directory_path() / "omvik-archive-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a scratch folder");
    m_path = pattern;
  }
  ~ScratchFolder() {
    // The error_code overload keeps a failed removal from throwing out of a destructor.
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
  }
  CString operator/(const char* name) const { return CString(m_path + "/" + name); }

 private:
  std::string m_path;
};

}  // namespace

TEST(Archive, NumbersAreLittleEndian) {
  const Bytes bytes = Stored([](CArchive& ar) {
    ar << 7 << 100.0 << static_cast<WORD>(0xFFFE) << static_cast<BYTE>(0xAB) << -2;
  });
  // 19 bytes, with no padding or type tags between values: int 4, double 8, WORD 2, BYTE 1, int 4.
  // 100.0 is 0x4059000000000000 as a double, so its last two bytes are 59 40; -2 is 0xFFFFFFFE.
  const Bytes expected = {0x07, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x59, 0x40,
                          0xFE, 0xFF, 0xAB, 0xFE, 0xFF, 0xFF, 0xFF};
  EXPECT_EQ(bytes, expected);

  CMemFile file(bytes.data(), bytes.size());
  CArchive ar(&file, CArchive::load);
  int i = 0, j = 0;
  double d = 0;
  WORD w = 0;
  BYTE b = 0;
  // Since the bytes carry no types, they must be read with the same types in the same order as
  // they were written.
  ar >> i >> d >> w >> b >> j;
  EXPECT_EQ(i, 7);
  EXPECT_EQ(d, 100.0);
  EXPECT_EQ(w, 0xFFFE);
  EXPECT_EQ(b, 0xAB);
  EXPECT_EQ(j, -2);
  EXPECT_EQ(ar.GetRemaining(), 0u);
}

TEST(Archive, StringsAreWrittenWideWithTheShortestLengthForm) {
  EXPECT_EQ(Stored([](CArchive& ar) { ar << CString(); }), (Bytes{0xFF, 0xFE, 0xFF, 0x00}));
  EXPECT_EQ(Stored([](CArchive& ar) { ar << CString("SHOW"); }),
            (Bytes{0xFF, 0xFE, 0xFF, 0x04, 0x53, 0x00, 0x48, 0x00, 0x4F, 0x00, 0x57, 0x00}));

  struct Case {
    int length;
    Bytes prefix;
  };
  // The lengths sit at the edges of the three forms. 254 is the last to fit in one byte, because
  // FF there announces a 16-bit length. 0xFFFD is the last for 16 bits: FF followed by 0xFFFE
  // would be the wide marker FF FE FF again, and 0xFFFF announces 32 bits. 0x12345 shows the byte
  // order, 45 23 01 00.
  const Case cases[] = {
      {254, {0xFF, 0xFE, 0xFF, 0xFE}},
      {255, {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0x00}},
      {0xFFFD, {0xFF, 0xFE, 0xFF, 0xFF, 0xFD, 0xFF}},
      {0xFFFE, {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
      {0x12345, {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0x45, 0x23, 0x01, 0x00}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    const CString text(L'x', c.length);
    const Bytes bytes = Stored([&](CArchive& ar) { ar << text; });
    ASSERT_EQ(bytes.size(), c.prefix.size() + 2u * c.length);
    EXPECT_TRUE(std::equal(c.prefix.begin(), c.prefix.end(), bytes.begin()));
    EXPECT_EQ(bytes.back(), 0x00);
    EXPECT_EQ(bytes[bytes.size() - 2], 'x');
    EXPECT_EQ(LoadString(bytes), text);
  }
}

TEST(Archive, CharactersBeyondTheBasicPlaneAreSurrogatePairs) {
  // U+1D11E less 0x10000 is 0xD11E. Its upper ten bits, 0x34, give D834 and its lower ten, 0x11E,
  // give DD1E. The stored length counts these units, so it is 4 for three characters.
  const CString text(L"a\U0001D11Eé");
  const Bytes bytes = Stored([&](CArchive& ar) { ar << text; });
  // Four UTF-16 code units: a, the pair D834 DD1E, é.
  EXPECT_EQ(bytes, (Bytes{0xFF, 0xFE, 0xFF, 0x04, 0x61, 0x00, 0x34, 0xD8, 0x1E, 0xDD, 0xE9, 0x00}));
  EXPECT_EQ(LoadString(bytes), text);
  // An unpaired surrogate is kept as it is.
  EXPECT_EQ(LoadString(Bytes{0xFF, 0xFE, 0xFF, 0x01, 0x00, 0xD8}).wstr(), std::wstring(1, static_cast<wchar_t>(0xD800)));
}

TEST(Archive, NarrowStringsAreReadAsWindows1252) {
  // Without the marker FF FE FF the first byte is the length and each character takes one byte. 80
  // and 9F are the telling ones: Windows-1252 maps them to U+20AC and U+0178, where Latin-1 has
  // control characters.
  EXPECT_EQ(LoadString(Bytes{0x04, 'A', 0x80, 0xE9, 0x9F}), CString(L"A\u20AC\u00E9\u0178"));
  EXPECT_EQ(LoadString(Bytes{0x00}), CString());
  // A narrow string of 300 bytes: FF, then the 16-bit length.
  Bytes longNarrow{0xFF, 0x2C, 0x01};
  longNarrow.resize(3 + 300, 'n');
  EXPECT_EQ(LoadString(longNarrow), CString(L'n', 300));
  // The same with a 32-bit length.
  Bytes longer{0xFF, 0xFF, 0xFF, 0x03, 0x00, 0x00, 0x00, 'a', 'b', 'c'};
  EXPECT_EQ(LoadString(longer), CString("abc"));
}

TEST(Archive, StringLengthsAreBoundedBeforeAnythingIsAllocated) {
  // Lengths beyond what the file holds: a short file, whatever the length form.
  const Bytes tooLong[] = {
      {0x05, 'a', 'b'},
      {0xFF, 0xFE, 0xFF, 0x03, 'a', 0x00},
      {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0x7F},
      {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 0, 0},
      {0xFF, 0xFE},
  };
  for (const Bytes& b : tooLong) EXPECT_EQ(LoadStringFailure(b), CArchiveException::endOfFile);
  // A 64-bit length whose upper half is set, or whose lower half is negative, fails as such.
  const Bytes prefix{0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  EXPECT_EQ(LoadStringFailure(Concat(prefix, {0, 0, 0, 0, 1, 0, 0, 0})), CArchiveException::genericException);
  EXPECT_EQ(LoadStringFailure(Concat(prefix, {0, 0, 0, 0x80, 0, 0, 0, 0})), CArchiveException::genericException);
  // The same 64-bit form with a length of 2 loads, which shows that the two failures above come
  // from the value and not from the form.
  Bytes fits = Concat(prefix, {2, 0, 0, 0, 0, 0, 0, 0});
  fits.insert(fits.end(), {'o', 0, 'k', 0});
  EXPECT_EQ(LoadString(fits), CString("ok"));
}

TEST(Archive, ReadingPastTheEndFailsAsAnUnexpectedFormat) {
  const Bytes bytes{1, 2, 3};
  CMemFile file(bytes.data(), bytes.size());
  CArchive ar(&file, CArchive::load);
  int value = 0;
  try {
    ar >> value;
    FAIL() << "read past the end";
  } catch (const CArchiveException& e) {
    EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
    EXPECT_EQ(e.GetErrorMessage(), CString("Unexpected file format."));
  }
  EXPECT_EQ(CArchiveException(CArchiveException::genericException).GetErrorMessage(), CString());
}

TEST(Archive, FilesOnDiskRoundTripThroughTheBuffer) {
  ScratchFolder folder;
  const CString path = folder / "data.bin";
  constexpr int kCount = 100000;  // more than one buffer
  {
    CFile file(path, CFile::modeCreate | CFile::modeWrite);
    CArchive ar(&file, CArchive::store);
    for (int i = 0; i < kCount; ++i) ar << i;
    ar << CString(L"end\u00E9");
    // The archive is closed before the file, as closing it writes out what is still in the buffer.
    ar.Close();
    file.Close();
  }
  CFile file(path, CFile::modeRead);
  // Four bytes for each int, then four for the string's marker and length and eight for its four
  // wide characters: 400012 in all.
  EXPECT_EQ(file.GetLength(), 4u * kCount + 4 + 8);
  CArchive ar(&file, CArchive::load);
  for (int i = 0; i < kCount; ++i) {
    int v = -1;
    ar >> v;
    ASSERT_EQ(v, i);
  }
  CString tail;
  ar >> tail;
  EXPECT_EQ(tail, CString(L"end\u00E9"));
  EXPECT_EQ(ar.GetRemaining(), 0u);
}

TEST(Archive, FileErrorsNameTheFileAndTheCause) {
  ScratchFolder folder;
  CFileException error;
  CFile file;
  EXPECT_FALSE(file.Open(folder / "missing.QRDp", CFile::modeRead, &error));
  EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
  EXPECT_EQ(error.GetErrorMessage(), (folder / "missing.QRDp") + " was not found.");

  EXPECT_FALSE(file.Open(folder / "no/such/folder/a.QRDp", CFile::modeCreate | CFile::modeWrite, &error));
  EXPECT_EQ(error.m_cause, CFileException::fileNotFound);

  // An ordinary file used as if it were a folder gives a cause of its own, apart from a missing
  // name.
  std::ofstream(folder.operator/("plain").Utf8()) << "x";
  EXPECT_FALSE(file.Open(folder / "plain/child", CFile::modeRead, &error));
  EXPECT_EQ(error.GetErrorMessage(), (folder / "plain/child") + " contains an incorrect path.");

  // A folder is not a file.
  EXPECT_FALSE(file.Open(folder / ".", CFile::modeRead, &error));
  EXPECT_EQ(error.m_cause, CFileException::accessDenied);
  EXPECT_EQ(error.GetErrorMessage(), "Access to " + (folder / ".") + " was denied.");

  EXPECT_EQ(CFileException(CFileException::diskFull, 0, "f").GetErrorMessage(), CString("Disk full while accessing f."));
  EXPECT_EQ(CFileException(CFileException::sharingViolation, 0, "f").GetErrorMessage(),
            CString("Encountered a sharing violation while accessing f."));
  EXPECT_EQ(CFileException(CFileException::hardIO, 0, "f").GetErrorMessage(),
            CString("An unknown error occurred while accessing f."));
}

TEST(Archive, WritingToAFullDiskFails) {
  if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
  CFile file("/dev/full", CFile::modeWrite);
  CArchive ar(&file, CArchive::store);
  // The int fits in the buffer, so this succeeds although the device refuses every write with a
  // disk-full error. The failure surfaces when Close flushes, which is why the try block begins
  // there.
  ar << 1;
  try {
    ar.Close();
    FAIL() << "the write did not fail";
  } catch (const CFileException& e) {
    EXPECT_EQ(e.m_cause, CFileException::diskFull);
  }
}
