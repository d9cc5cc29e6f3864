// Files and the archive: CFile (a file on disk), CMemFile (bytes in memory) and CArchive, the
// little-endian byte stream of the framework with its string encoding. Every failure is an
// exception: CFileException for the file system, CArchiveException for the stream's content.
#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "AfxTypes.h"
#include "CString.h"

using LONGLONG = std::int64_t;
using ULONGLONG = std::uint64_t;

// Base of the framework's exceptions; GetErrorMessage gives the text the user is shown.
class CException : public std::exception {
 public:
  const char* what() const noexcept override { return "framework exception"; }
  virtual CString GetErrorMessage() const = 0;
};

class CFileException : public CException {
 public:
  enum Cause {
    none,
    genericException,
    fileNotFound,
    badPath,
    tooManyOpenFiles,
    accessDenied,
    invalidFile,
    removeCurrentDir,
    directoryFull,
    badSeek,
    hardIO,
    sharingViolation,
    lockViolation,
    diskFull,
    endOfFile,
  };

  CFileException(int cause = none, int osError = 0, const CString& fileName = CString())
      : m_cause(cause), m_lOsError(osError), m_strFileName(fileName) {}
  const char* what() const noexcept override { return "file exception"; }
  // The framework's text for the cause, naming the file.
  CString GetErrorMessage() const override;
  // The cause that an errno value stands for.
  static int OsErrorToException(int osError);

  int m_cause;
  int m_lOsError;
  CString m_strFileName;
};

class CArchiveException : public CException {
 public:
  enum Cause { none, genericException, readOnly, endOfFile, writeOnly, badIndex, badClass, badSchema };

  explicit CArchiveException(int cause = none, const CString& fileName = CString())
      : m_cause(cause), m_strFileName(fileName) {}
  const char* what() const noexcept override { return "archive exception"; }
  // "Unexpected file format." for content that does not fit the layout; a general text otherwise.
  CString GetErrorMessage() const override;

  int m_cause;
  CString m_strFileName;
};

// A file on disk, opened with the framework's mode flags. Read returns fewer bytes at the end of
// the file; every other failure throws CFileException.
class CFile {
 public:
  enum OpenFlags : UINT {
    modeRead = 0x0000,
    modeWrite = 0x0001,
    modeReadWrite = 0x0002,
    shareCompat = 0x0000,
    shareExclusive = 0x0010,
    shareDenyWrite = 0x0020,
    shareDenyRead = 0x0030,
    shareDenyNone = 0x0040,
    modeNoInherit = 0x0080,
    modeCreate = 0x1000,
    modeNoTruncate = 0x2000,
    typeText = 0x4000,
    typeBinary = 0x8000,
  };
  enum SeekPosition { begin = 0, current = 1, end = 2 };

  CFile() = default;
  // Opens at once; throws CFileException on failure.
  CFile(const CString& path, UINT flags);
  virtual ~CFile();
  CFile(const CFile&) = delete;
  CFile& operator=(const CFile&) = delete;

  // Returns FALSE and fills `error` (when given) on failure. Linux has no share modes: the share
  // flags are accepted and have no effect.
  virtual BOOL Open(const CString& path, UINT flags, CFileException* error = nullptr);
  virtual UINT Read(void* buffer, UINT count);
  virtual void Write(const void* buffer, UINT count);
  virtual ULONGLONG GetLength() const;
  virtual ULONGLONG GetPosition() const;
  virtual ULONGLONG Seek(LONGLONG offset, UINT from);
  virtual void Flush();
  // The file's bytes from the position on, `count` of them at most, for a reader to use where
  // they lie (the position moves past them; `count` becomes how many): null for a file that is
  // not held in memory, which is read with Read.
  virtual const BYTE* ReadInPlace(size_t& count) {
    count = 0;
    return nullptr;
  }
  // Closes and reports a failure of the last writes.
  virtual void Close();
  // Closes and ignores every failure.
  virtual void Abort();
  bool IsOpen() const { return m_fd >= 0; }
  CString GetFilePath() const { return m_path; }

  static void Remove(const CString& path);
  static void Rename(const CString& oldPath, const CString& newPath);

 protected:
  [[noreturn]] void ThrowOsError(int osError) const;

 private:
  int m_fd = -1;
  CString m_path;
};

// A file held in memory: what is written can be read back. Bytes given at construction are the
// file's content, read in place (the caller keeps them alive); a write first takes a copy.
class CMemFile : public CFile {
 public:
  CMemFile() = default;
  CMemFile(const BYTE* data, size_t size) : m_view(data), m_size(size) {}

  BOOL Open(const CString&, UINT, CFileException* = nullptr) override { return TRUE; }
  UINT Read(void* buffer, UINT count) override;
  void Write(const void* buffer, UINT count) override;
  ULONGLONG GetLength() const override { return m_size; }
  ULONGLONG GetPosition() const override { return m_pos; }
  ULONGLONG Seek(LONGLONG offset, UINT from) override;
  void Flush() override {}
  const BYTE* ReadInPlace(size_t& count) override;
  void Close() override {}
  void Abort() override {}
  std::vector<BYTE> Data() const { return std::vector<BYTE>(Bytes(), Bytes() + m_size); }

 private:
  const BYTE* Bytes() const { return m_view ? m_view : m_data.data(); }

  std::vector<BYTE> m_data;
  const BYTE* m_view = nullptr;
  size_t m_size = 0;
  size_t m_pos = 0;
};

// The byte stream over a file: numbers little-endian, strings in the framework's encoding
// (written wide: FF FE FF, the length in UTF-16 code units, the code units; read wide or narrow,
// the narrow form in Windows-1252). A read past the end throws CArchiveException::endOfFile.
class CArchive {
 public:
  enum Mode { store = 0, load = 1, bNoFlushOnDelete = 2 };

  CArchive(CFile* file, UINT mode);
  // Flushes what a storing archive still holds unless it was closed or aborted; never throws.
  ~CArchive();
  CArchive(const CArchive&) = delete;
  CArchive& operator=(const CArchive&) = delete;

  BOOL IsLoading() const { return m_loading; }
  BOOL IsStoring() const { return !m_loading; }
  CFile* GetFile() const { return m_file; }

  // Writes out the buffer of a storing archive; throws on failure.
  void Flush();
  void Close();
  void Abort();

  UINT Read(void* buffer, UINT count);
  void Write(const void* buffer, UINT count);
  // Bytes that a loading archive can still read.
  ULONGLONG GetRemaining() const;

  CArchive& operator<<(BYTE v);
  CArchive& operator<<(WORD v);
  CArchive& operator<<(int v);
  CArchive& operator<<(UINT v);
  CArchive& operator<<(LONGLONG v);
  CArchive& operator<<(ULONGLONG v);
  CArchive& operator<<(float v);
  CArchive& operator<<(double v);
  CArchive& operator<<(const CString& s);

  CArchive& operator>>(BYTE& v);
  CArchive& operator>>(WORD& v);
  CArchive& operator>>(int& v);
  CArchive& operator>>(UINT& v);
  CArchive& operator>>(LONGLONG& v);
  CArchive& operator>>(ULONGLONG& v);
  CArchive& operator>>(float& v);
  CArchive& operator>>(double& v);
  CArchive& operator>>(CString& s);

  CString m_strFileName;

 private:
  template <typename T>
  void Put(T v);
  template <typename T>
  T Get();
  [[noreturn]] void ThrowArchive(int cause) const;
  void FillBuffer();

  CFile* m_file;
  bool m_loading;
  bool m_closed = false;
  std::vector<BYTE> m_buffer;  // storing: bytes not yet written; loading: bytes read ahead
  // Loading: the bytes read ahead, in m_buffer or, for a file in memory, where they lie.
  const BYTE* m_readAhead = nullptr;
  size_t m_bufferPos = 0;  // loading: next byte read ahead to read
  size_t m_bufferEnd = 0;  // loading: end of the bytes read ahead
};

namespace platform {
// UTF-16 code units of a string (characters beyond U+FFFF become surrogate pairs) and back
// (a pair becomes one character; an unpaired surrogate is kept as it is).
std::u16string ToUtf16(const CString& s);
CString FromUtf16(const std::u16string& units);
// Windows-1252 bytes as text, and text as Windows-1252 bytes; a character the code page cannot
// hold is written as '?'.
CString FromWindows1252(std::string_view bytes);
std::string ToWindows1252(const CString& text);
}  // namespace platform
