/*
 * Reads and writes bytes through POSIX descriptors or memory, and layers on them a buffered
 * archive that encodes numbers and length-prefixed text. A storing archive collects bytes and
 * hands them to its file in Flush; a loading one refills through FillBuffer and serves values from
 * there. Failures travel as CFileException from the files and CArchiveException from the archive.
 * The file must outlive the archive, whose Close flushes but leaves the file open. Text is written
 * as UTF-16 and read as either UTF-16 or Windows-1252.
 */
#include "Archive.h"
#include "Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

namespace {

CString WithFileName(const char* text, const CString& fileName) {
  CString s(text);
  s.Replace("%1", fileName);
  return s;
}

// Large enough to keep system calls rare, small enough to stay in cache.
constexpr size_t kArchiveBufferSize = 64 * 1024;

}  // namespace

// ---------------------------------------------------------------------------------------------
// Exceptions

CString CFileException::GetErrorMessage() const {
  // Causes without a case of their own, such as tooManyOpenFiles and hardIO, get the general text.
  switch (m_cause) {
    case fileNotFound: return WithFileName("%1 was not found.", m_strFileName);
    case badPath: return WithFileName("%1 contains an incorrect path.", m_strFileName);
    case accessDenied: return WithFileName("Access to %1 was denied.", m_strFileName);
    case sharingViolation: return WithFileName("Encountered a sharing violation while accessing %1.", m_strFileName);
    case diskFull: return WithFileName("Disk full while accessing %1.", m_strFileName);
    default: return WithFileName("An unknown error occurred while accessing %1.", m_strFileName);
  }
}

// Folds many errno values into the few causes callers distinguish. Callers keep the raw errno in
// the exception as well, so the detail is not lost.
int CFileException::OsErrorToException(int osError) {
  switch (osError) {
    case 0: return none;
    case ENOENT: return fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return badPath;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ENXIO:  // not a regular file
    case ETXTBSY: return accessDenied;
    case EMFILE:
    case ENFILE: return tooManyOpenFiles;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return diskFull;
    case EIO: return hardIO;
    case EBADF: return invalidFile;
    default: return genericException;
  }
}

CString CArchiveException::GetErrorMessage() const {
  switch (m_cause) {
    case endOfFile:
    case badIndex:
    case badClass:
    case badSchema: return "Unexpected file format.";
    default: return CString();  // the caller's own text (failed to open or to save)
  }
}

// ---------------------------------------------------------------------------------------------
// CFile

CFile::CFile(const CString& path, UINT flags) {
  CFileException error;
  // Unlike Open, which reports failure by returning FALSE, this constructor throws, so an object
  // made this way starts with an open file.
  if (!Open(path, flags, &error)) throw error;
}

// Abort rather than Close, because Close can throw and a destructor must not.
CFile::~CFile() { Abort(); }

// Any file already open is dropped first, so after a failure the object is closed, not still on
// the old file. The error pointer may be null when the caller needs only the result.
BOOL CFile::Open(const CString& path, UINT flags, CFileException* error) {
  Abort();
  // Keeps the descriptor from leaking into programs started with exec.
  int oflags = O_CLOEXEC;
  // The low two bits hold the access mode as a number; the remaining flags are separate bits.
  switch (flags & 3) {
    case modeWrite: oflags |= O_WRONLY; break;
    case modeReadWrite: oflags |= O_RDWR; break;
    default: oflags |= O_RDONLY; break;
  }
  // Creating empties an existing file unless modeNoTruncate is also given.
  if (flags & modeCreate) oflags |= O_CREAT | ((flags & modeNoTruncate) ? 0 : O_TRUNC);
  // A file read comes from outside and is opened only when it is a regular file; a write goes
  // where the program chose (a device included).
  const std::string name = path.Utf8();
  int fd = -1;
  // Stands when an empty name skips the open below, so that case is reported as fileNotFound.
  int osError = ENOENT;
  if ((flags & 3) == modeRead) {
    fd = platform::OpenRegularFile(path, oflags);
    // Copied at once, since any later library call may overwrite errno.
    osError = errno;
  } else if (!name.empty()) {
    fd = ::open(name.c_str(), oflags, 0666);
    osError = errno;
    // A folder opens on Linux; as a file it is refused.
    struct stat st;
    if (fd >= 0 && ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
      ::close(fd);
      fd = -1;
      // The open itself succeeded, so errno holds nothing useful; EISDIR is supplied here and
      // becomes accessDenied.
      osError = EISDIR;
    }
  }
  if (fd < 0) {
    if (error) *error = CFileException(CFileException::OsErrorToException(osError), osError, path);
    return FALSE;
  }
  m_fd = fd;
  m_path = path;
  return TRUE;
}

void CFile::ThrowOsError(int osError) const {
  throw CFileException(CFileException::OsErrorToException(osError), osError, m_path);
}

// A single read may deliver less than asked, so this loops until count is met. A result smaller
// than count therefore means end of file; errors throw.
UINT CFile::Read(void* buffer, UINT count) {
  if (m_fd < 0) ThrowOsError(EBADF);
  auto* out = static_cast<char*>(buffer);
  UINT done = 0;
  while (done < count) {
    const ssize_t n = ::read(m_fd, out + done, count - done);
    if (n < 0) {
      // Interrupted by a signal before any data was transferred, so the same call is repeated.
      if (errno == EINTR) continue;
      ThrowOsError(errno);
    }
    if (n == 0) break;
    done += static_cast<UINT>(n);
  }
  return done;
}

// Either writes all count bytes or throws. After a throw, part of the data may already be in the
// file.
void CFile::Write(const void* buffer, UINT count) {
  if (m_fd < 0) ThrowOsError(EBADF);
  const auto* in = static_cast<const char*>(buffer);
  UINT done = 0;
  while (done < count) {
    const ssize_t n = ::write(m_fd, in + done, count - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      ThrowOsError(errno);
    }
    done += static_cast<UINT>(n);
  }
}

ULONGLONG CFile::GetLength() const {
  struct stat st;
  // errno means something only if fstat ran; a closed file is reported as EBADF instead.
  if (m_fd < 0 || ::fstat(m_fd, &st) != 0) ThrowOsError(m_fd < 0 ? EBADF : errno);
  return static_cast<ULONGLONG>(st.st_size);
}

ULONGLONG CFile::GetPosition() const {
  const off_t pos = m_fd < 0 ? -1 : ::lseek(m_fd, 0, SEEK_CUR);
  if (pos < 0) ThrowOsError(m_fd < 0 ? EBADF : errno);
  return static_cast<ULONGLONG>(pos);
}

ULONGLONG CFile::Seek(LONGLONG offset, UINT from) {
  // Any value other than current or end counts from the start of the file.
  const int whence = from == current ? SEEK_CUR : from == end ? SEEK_END : SEEK_SET;
  const off_t pos = m_fd < 0 ? -1 : ::lseek(m_fd, offset, whence);
  if (pos < 0) throw CFileException(CFileException::badSeek, errno, m_path);
  return static_cast<ULONGLONG>(pos);
}

void CFile::Flush() {
  // EINVAL and EROFS mean the target does not support syncing, such as a pipe, and are not treated
  // as failures. A closed file is left alone.
  if (m_fd >= 0 && ::fsync(m_fd) != 0 && errno != EINVAL && errno != EROFS) ThrowOsError(errno);
}

void CFile::Close() {
  if (m_fd < 0) return;
  const int fd = m_fd;
  // Cleared before closing, so if the error below throws, the destructor does not close the same
  // number again; by then it might belong to another file.
  m_fd = -1;
  // Linux has already released the descriptor when close reports EINTR, so it is neither retried
  // nor reported.
  if (::close(fd) != 0 && errno != EINTR) ThrowOsError(errno);
}

// Closes without reporting errors and does nothing when already closed, which suits destructors
// and error paths.
void CFile::Abort() {
  if (m_fd < 0) return;
  ::close(m_fd);
  m_fd = -1;
}

void CFile::Remove(const CString& path) {
  if (std::remove(path.Utf8().c_str()) != 0) {
    const int e = errno;
    throw CFileException(CFileException::OsErrorToException(e), e, path);
  }
}

void CFile::Rename(const CString& oldPath, const CString& newPath) {
  // An existing file at the new path is replaced in one step. A move between file systems fails
  // with EXDEV, which maps to genericException.
  if (std::rename(oldPath.Utf8().c_str(), newPath.Utf8().c_str()) != 0) {
    const int e = errno;
    throw CFileException(CFileException::OsErrorToException(e), e, newPath);
  }
}

// ---------------------------------------------------------------------------------------------
// CMemFile

UINT CMemFile::Read(void* buffer, UINT count) {
  // Seek can leave the position beyond the end; testing that first keeps the unsigned subtraction
  // from wrapping.
  const size_t n = m_pos >= m_size ? 0 : std::min<size_t>(count, m_size - m_pos);
  if (n) std::memcpy(buffer, Bytes() + m_pos, n);
  m_pos += n;
  return static_cast<UINT>(n);
}

void CMemFile::Write(const void* buffer, UINT count) {
  // Until the first write the bytes are only borrowed. Writing copies them into m_data and drops
  // the view, so the lender's memory is not changed.
  if (m_view) {
    m_data.assign(m_view, m_view + m_size);
    m_view = nullptr;
  }
  // Grows only when the write passes the end. A gap left by Seek is filled with zeros: with 4
  // bytes held and the position at 10, writing 2 makes the size 12 and bytes 4 to 9 zero.
  if (m_pos + count > m_data.size()) m_data.resize(m_pos + count);
  if (count) std::memcpy(m_data.data() + m_pos, buffer, count);
  m_pos += count;
  m_size = m_data.size();
}

// Lends a pointer instead of copying; count goes in as the most wanted and comes back as what is
// there. The position advances as in Read. A later Write may move the stored bytes, so do not keep
// the pointer across one.
const BYTE* CMemFile::ReadInPlace(size_t& count) {
  count = m_pos >= m_size ? 0 : std::min(count, m_size - m_pos);
  const BYTE* bytes = Bytes() + m_pos;
  m_pos += count;
  return bytes;
}

ULONGLONG CMemFile::Seek(LONGLONG offset, UINT from) {
  const LONGLONG base = from == current ? static_cast<LONGLONG>(m_pos)
                        : from == end   ? static_cast<LONGLONG>(m_size)
                                        : 0;
  // The sum is signed so that a target before the start shows as negative and is refused. A target
  // past the end is allowed.
  if (base + offset < 0) throw CFileException(CFileException::badSeek, EINVAL, GetFilePath());
  m_pos = static_cast<size_t>(base + offset);
  return m_pos;
}

// ---------------------------------------------------------------------------------------------
// CArchive

CArchive::CArchive(CFile* file, UINT mode) : m_file(file), m_loading((mode & load) != 0) {
  if (m_file) m_strFileName = m_file->GetFilePath();
  // A loading archive takes its buffer when it first reads from a file that is not in memory.
  if (!m_loading) m_buffer.reserve(kArchiveBufferSize);
}

CArchive::~CArchive() {
  // Only a storing archive that is still open has bytes to pass on, and its file must still exist
  // at this point.
  if (m_closed || m_loading) return;
  try {
    Flush();
  } catch (...) {
    // A destructor never throws; a caller that needs the result calls Close.
  }
}

void CArchive::ThrowArchive(int cause) const { throw CArchiveException(cause, m_strFileName); }

void CArchive::Flush() {
  if (m_loading || m_buffer.empty()) return;
  m_file->Write(m_buffer.data(), static_cast<UINT>(m_buffer.size()));
  // Reached only if the write did not throw; after a failure the bytes remain buffered.
  m_buffer.clear();
}

void CArchive::Close() {
  if (m_closed) return;
  Flush();
  // Set only after a successful Flush. If that throws, the archive still counts as open and the
  // destructor tries again, unless Abort is called first.
  m_closed = true;
}

// Drops what is buffered and keeps the destructor from writing it. Bytes flushed earlier stay in
// the file.
void CArchive::Abort() {
  if (!m_loading) m_buffer.clear();
  m_closed = true;
}

// Call only when everything read ahead has been used, because it starts again at position 0.
// Afterwards m_bufferEnd is the number of bytes available, and 0 means the end of the file.
void CArchive::FillBuffer() {
  m_bufferPos = 0;
  // A file in memory is read where it lies, all of it at once.
  size_t count = SIZE_MAX;
  if ((m_readAhead = m_file->ReadInPlace(count)) != nullptr) {
    m_bufferEnd = count;
    return;
  }
  // A null pointer from ReadInPlace leads here, where the file is copied in one block at a time.
  m_buffer.resize(kArchiveBufferSize);
  m_readAhead = m_buffer.data();
  m_bufferEnd = m_file->Read(m_buffer.data(), static_cast<UINT>(m_buffer.size()));
}

UINT CArchive::Read(void* buffer, UINT count) {
  if (!m_loading) ThrowArchive(CArchiveException::writeOnly);
  auto* out = static_cast<BYTE*>(buffer);
  UINT done = 0;
  while (done < count) {
    if (m_bufferPos >= m_bufferEnd) {
      FillBuffer();
      if (m_bufferEnd == 0) break;
    }
    // Takes what the buffer still has and loops for the rest: with 100 bytes wanted and 40 left,
    // it copies 40, refills, then copies 60.
    const size_t n = std::min<size_t>(count - done, m_bufferEnd - m_bufferPos);
    std::memcpy(out + done, m_readAhead + m_bufferPos, n);
    m_bufferPos += n;
    done += static_cast<UINT>(n);
  }
  // Less than count means the data ran out; the archive's own callers compare the two and throw.
  return done;
}

void CArchive::Write(const void* buffer, UINT count) {
  if (m_loading) ThrowArchive(CArchiveException::readOnly);
  const auto* in = static_cast<const BYTE*>(buffer);
  m_buffer.insert(m_buffer.end(), in, in + count);
  // The buffer is sent on after the append, so a single large write makes it exceed the limit
  // briefly and goes out in one piece.
  if (m_buffer.size() >= kArchiveBufferSize) Flush();
}

// The file's position is already past the bytes read ahead, so those not yet used are added back.
// For a 100,000-byte file after one 65,536-byte fill with 10 used: 34,464 + 65,526 = 99,990.
ULONGLONG CArchive::GetRemaining() const {
  if (!m_loading) return 0;
  const ULONGLONG length = m_file->GetLength();
  const ULONGLONG position = m_file->GetPosition();
  const ULONGLONG inFile = length > position ? length - position : 0;
  return inFile + (m_bufferEnd - m_bufferPos);
}

template <typename T>
void CArchive::Put(T v) {
  BYTE bytes[sizeof(T)];
  std::memcpy(bytes, &v, sizeof(T));  // the platform is little-endian, as the file is
  Write(bytes, sizeof(T));
}

template <typename T>
T CArchive::Get() {
  T v;
  // Most numbers lie whole in the bytes read ahead: a file holds some 30,000 of them.
  if (m_loading && m_bufferEnd - m_bufferPos >= sizeof(T)) {
    std::memcpy(&v, m_readAhead + m_bufferPos, sizeof(T));
    m_bufferPos += sizeof(T);
    return v;
  }
  BYTE bytes[sizeof(T)];
  // Reached when the value straddles two fills, the buffer is empty, or the archive is storing, in
  // which case Read throws writeOnly.
  if (Read(bytes, sizeof(T)) != sizeof(T)) ThrowArchive(CArchiveException::endOfFile);
  std::memcpy(&v, bytes, sizeof(T));
  return v;
}

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the archive copies numbers as they lie in memory");

// The operand's type alone decides how many bytes go out, 1 for BYTE and 4 for int, with no tag in
// the file. Changing the type of a stored variable therefore changes the format.
CArchive& CArchive::operator<<(BYTE v) { Put(v); return *this; }
CArchive& CArchive::operator<<(WORD v) { Put(v); return *this; }
CArchive& CArchive::operator<<(int v) { Put(v); return *this; }
CArchive& CArchive::operator<<(UINT v) { Put(v); return *this; }
CArchive& CArchive::operator<<(LONGLONG v) { Put(v); return *this; }
CArchive& CArchive::operator<<(ULONGLONG v) { Put(v); return *this; }
CArchive& CArchive::operator<<(float v) { Put(v); return *this; }
CArchive& CArchive::operator<<(double v) { Put(v); return *this; }

// Each read must use the type the value was written with, in the same order. If the data runs out,
// Get throws before the assignment and the variable keeps its old value.
CArchive& CArchive::operator>>(BYTE& v) { v = Get<BYTE>(); return *this; }
CArchive& CArchive::operator>>(WORD& v) { v = Get<WORD>(); return *this; }
CArchive& CArchive::operator>>(int& v) { v = Get<int>(); return *this; }
CArchive& CArchive::operator>>(UINT& v) { v = Get<UINT>(); return *this; }
CArchive& CArchive::operator>>(LONGLONG& v) { v = Get<LONGLONG>(); return *this; }
CArchive& CArchive::operator>>(ULONGLONG& v) { v = Get<ULONGLONG>(); return *this; }
CArchive& CArchive::operator>>(float& v) { v = Get<float>(); return *this; }
CArchive& CArchive::operator>>(double& v) { v = Get<double>(); return *this; }

CArchive& CArchive::operator<<(const CString& s) {
  // The stored length counts UTF-16 units, not characters, so a character beyond U+FFFF counts as
  // two.
  const std::u16string units = platform::ToUtf16(s);
  const ULONGLONG length = units.size();
  // The wide marker, then the shortest length form.
  *this << static_cast<BYTE>(0xFF) << static_cast<WORD>(0xFFFE);
  // The highest value of each size signals that a longer form follows. "abc" is stored as FF FE FF
  // 03 and then three units; a length of 300 follows the marker as FF 2C 01.
  if (length < 0xFF) {
    *this << static_cast<BYTE>(length);
  } else {
    *this << static_cast<BYTE>(0xFF);
    // 0xFFFE is excluded along with 0xFFFF because the reader takes it for the wide marker, so a
    // length of 65,534 uses the 32-bit form.
    if (length < 0xFFFE) {
      *this << static_cast<WORD>(length);
    } else {
      *this << static_cast<WORD>(0xFFFF);
      if (length < 0xFFFFFFFF) {
        *this << static_cast<UINT>(length);
      } else {
        *this << static_cast<UINT>(0xFFFFFFFF) << length;
      }
    }
  }
  for (char16_t u : units) *this << static_cast<WORD>(u);
  return *this;
}

// Undoes the length forms step by step. Text without the wide marker is taken as one Windows-1252
// byte per character, though the writer above does not produce it.
CArchive& CArchive::operator>>(CString& s) {
  bool wide = false;
  ULONGLONG length = 0;
  BYTE b;
  *this >> b;
  if (b < 0xFF) {
    length = b;
  } else {
    WORD w;
    *this >> w;
    bool known = false;
    if (w == 0xFFFE) {
      wide = true;
      *this >> b;
      if (b < 0xFF) {
        length = b;
        known = true;
      } else {
        *this >> w;
      }
    }
    // Whichever path led here, w now holds either a 16-bit length or the 0xFFFF that announces a
    // longer one.
    if (!known) {
      if (w < 0xFFFF) {
        length = w;
      } else {
        UINT d;
        *this >> d;
        if (d < 0xFFFFFFFF) {
          length = d;
        } else {
          ULONGLONG q;
          *this >> q;
          // Bounds the 64-bit form, which also keeps the doubling below from overflowing.
          if (q > static_cast<ULONGLONG>(INT_MAX)) ThrowArchive(CArchiveException::genericException);
          length = q;
        }
      }
    }
  }
  // A length beyond what the file still holds is refused before anything is allocated.
  const ULONGLONG bytes = wide ? 2 * length : length;
  if (bytes > GetRemaining()) ThrowArchive(CArchiveException::endOfFile);
  if (wide) {
    std::u16string units(static_cast<size_t>(length), u'\0');
    if (Read(units.data(), static_cast<UINT>(bytes)) != bytes) ThrowArchive(CArchiveException::endOfFile);
    s = platform::FromUtf16(units);
  } else if (m_readAhead && m_bufferEnd - m_bufferPos >= length) {
    // A text that lies whole in the bytes read ahead is converted where it lies.
    s = platform::FromWindows1252(
        std::string_view(reinterpret_cast<const char*>(m_readAhead + m_bufferPos), static_cast<size_t>(length)));
    // This path bypasses Read, so the position has to be moved by hand.
    m_bufferPos += static_cast<size_t>(length);
  } else {
    // The text runs past the bytes read ahead, so Read gathers it across fills first.
    std::string narrow(static_cast<size_t>(length), '\0');
    if (length && Read(narrow.data(), static_cast<UINT>(length)) != length) ThrowArchive(CArchiveException::endOfFile);
    s = platform::FromWindows1252(narrow);
  }
  return *this;
}

// ---------------------------------------------------------------------------------------------
// Text conversions

namespace platform {

std::u16string ToUtf16(const CString& s) {
  std::u16string out;
  out.reserve(s.wstr().size());
  for (wchar_t wc : s.wstr()) {
    const auto c = static_cast<std::uint32_t>(wc);
    if (c < 0x10000) {
      out.push_back(static_cast<char16_t>(c));
    } else if (c <= 0x10FFFF) {
      // Splits the value into two 10-bit halves: U+1F600 gives v = 0xF600, hence 0xD83D and
      // 0xDE00.
      const std::uint32_t v = c - 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (v >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
    } else {
      // Values beyond the Unicode range have no UTF-16 form and become the replacement character.
      out.push_back(u'\uFFFD');
    }
  }
  return out;
}

CString FromUtf16(const std::u16string& units) {
  std::wstring out;
  out.reserve(units.size());
  for (size_t i = 0; i < units.size(); ++i) {
    const char16_t u = units[i];
    // A high surrogate is joined only with a low one directly after it. An unpaired half is kept
    // as it is, and ToUtf16 writes it back unchanged.
    if (u >= 0xD800 && u < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] < 0xE000) {
      out.push_back(static_cast<wchar_t>(0x10000 + ((u - 0xD800) << 10) + (units[i + 1] - 0xDC00)));
      // The low half has been used up along with the high one.
      ++i;
    } else {
      out.push_back(static_cast<wchar_t>(u));
    }
  }
  return CString(std::move(out));
}

namespace {
// 0x80 to 0x9F; the five unassigned bytes keep their own value, as Windows converts them.
constexpr char16_t kHigh1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
}  // namespace

CString FromWindows1252(std::string_view bytes) {
  std::wstring out(bytes.size(), L'\0');
  for (size_t i = 0; i < bytes.size(); ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    // Outside 0x80 to 0x9F the byte value is already the Unicode code point, so only that range
    // needs the table.
    out[i] = static_cast<wchar_t>(b >= 0x80 && b < 0xA0 ? kHigh1252[b - 0x80] : b);
  }
  return CString(std::move(out));
}

std::string ToWindows1252(const CString& text) {
  std::string out;
  out.reserve(text.wstr().size());
  for (wchar_t c : text.wstr()) {
    // Remains for characters with no Windows-1252 byte, so the result has one byte per wide
    // character.
    char byte = '?';
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
      byte = static_cast<char>(c);
    } else {
      // Searches the decoding table backwards, so a byte decoded by FromWindows1252 returns to the
      // same byte, the unassigned ones included.
      for (int i = 0; i < 32; ++i)
        if (static_cast<wchar_t>(kHigh1252[i]) == c) byte = static_cast<char>(0x80 + i);
    }
    out.push_back(byte);
  }
  return out;
}

}  // namespace platform
