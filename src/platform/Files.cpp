#include "Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform {

bool DirectoryExists(const CString& path) {
  struct stat st {};
  return stat(path.Utf8().c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool FileExists(const CString& path) {
  struct stat st {};
  return stat(path.Utf8().c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool PathExists(const CString& path) {
  struct stat st {};
  return lstat(path.Utf8().c_str(), &st) == 0;
}

namespace {

std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Whether the user may write the file `st` describes. The kernel lets the superuser write any
// file, so a file its owner has made read-only is taken as the owner meant it: not to be written.
bool UserMayWrite(const std::string& path, const struct stat& st) {
  if (::access(path.c_str(), W_OK) != 0) return false;
  return st.st_uid != ::geteuid() || (st.st_mode & S_IWUSR) != 0;
}

// The names of the temporary files: "." + the target's name + "." + kMark + six random letters
// + "~" + the temporary's seal. The seal binds the name to the file that bears it (its device and
// inode), so that only a file this writer created under that name is ever taken for a temporary:
// no name a person chooses, and no copy of a temporary, passes. The files' own bytes are the
// target's, byte for byte, so the proof of origin cannot lie inside them.
constexpr char kMark[] = "omvik~";
constexpr std::size_t kRandomLetters = 6;
constexpr std::size_t kSealDigits = 8;
// What the name adds to the mark: the random letters, "~" and the seal.
constexpr std::size_t kTailLength = kRandomLetters + 1 + kSealDigits;

std::string SealOf(std::string_view letters, const struct stat& st) {
  std::uint64_t h = 14695981039346656037ull;
  const auto mix = [&h](const void* data, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
      h ^= static_cast<const unsigned char*>(data)[i];
      h *= 1099511628211ull;
    }
  };
  mix(letters.data(), letters.size());
  const std::uint64_t device = st.st_dev, inode = st.st_ino;
  mix(&device, sizeof device);
  mix(&inode, sizeof inode);
  char digits[kSealDigits + 1];
  std::snprintf(digits, sizeof digits, "%08x", static_cast<unsigned>((h >> 32) ^ h));
  return digits;
}

// The start of the names of the temporary files for `name`: "." + name + "." + kMark, the name cut
// short (at a character's start) where the rest of a temporary's name would make it longer than
// the folder takes, so that every name the folder accepts can be replaced.
std::string TemporaryPrefix(const std::string& folder, const std::string& name) {
  long longest = ::pathconf(folder.c_str(), _PC_NAME_MAX);
  if (longest <= 0) longest = NAME_MAX;
  const long added = static_cast<long>(2 + std::strlen(kMark) + kTailLength);
  const std::size_t room = static_cast<std::size_t>(std::max(longest - added, 1L));
  std::size_t cut = std::min(name.size(), room);
  while (cut > 0 && cut < name.size() && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
  return "." + name.substr(0, cut) + "." + kMark;
}

// Whether `name` in the folder is a temporary this writer sealed, the file `st` describes.
bool IsSealedTemporary(const std::string& name, const std::string& prefix, const struct stat& st) {
  if (name.size() != prefix.size() + kTailLength || name.compare(0, prefix.size(), prefix) != 0) return false;
  const std::string_view tail = std::string_view(name).substr(prefix.size());
  return tail[kRandomLetters] == '~' &&
         tail.substr(kRandomLetters + 1) == SealOf(tail.substr(0, kRandomLetters), st);
}

// Temporaries of the same target left by a write that never ended (the program killed while it
// wrote or renamed). A live write holds a lock on its temporary from its creation to its rename,
// so a temporary that can be locked has no writer any more.
void RemoveStaleTemporaries(const std::string& folder, const std::string& prefix) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  const int dirFd = ::dirfd(dir);
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name.compare(0, prefix.size(), prefix) != 0) continue;
    struct stat st {};
    if (::fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) ||
        st.st_uid != ::geteuid() || !IsSealedTemporary(name, prefix, st))
      continue;
    const int fd = ::openat(dirFd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat opened {};
    // The file opened must be the one whose seal was read.
    if (::fstat(fd, &opened) == 0 && opened.st_dev == st.st_dev && opened.st_ino == st.st_ino &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0)
      ::unlinkat(dirFd, name.c_str(), 0);
    ::close(fd);
  }
  ::closedir(dir);
}

// Gives the temporary `path` (created as prefix + six letters, open as `fd`) its sealed name; the
// new name in `path`. A file system without links keeps the unsealed name: such a temporary, if
// a killed write leaves it, stays.
void SealTemporary(std::string& path, int fd) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) return;
  const std::string letters = path.substr(path.size() - kRandomLetters);
  const std::string sealed = path + "~" + SealOf(letters, st);
  // link never replaces a file that is there.
  if (::link(path.c_str(), sealed.c_str()) != 0) return;
  ::unlink(path.c_str());
  path = sealed;
}

}  // namespace

FileReplacement::FileReplacement(const CString& target) : m_target(target.Utf8()) {
  if (m_target.empty()) {
    Fail(ENOENT);
    return;
  }
  struct stat st {};
  if (::lstat(m_target.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    char resolved[PATH_MAX];
    // A link that leads nowhere is itself replaced.
    if (::realpath(m_target.c_str(), resolved)) m_target = resolved;
  }
  mode_t mode;
  if (::lstat(m_target.c_str(), &st) == 0 && !S_ISLNK(st.st_mode)) {
    if (!S_ISREG(st.st_mode)) {
      Fail(S_ISDIR(st.st_mode) ? EISDIR : ENXIO);
      return;
    }
    // Renaming over a file needs only the folder's permission; a write-protected file is kept as
    // a program that opens its target for writing would keep it.
    if (!UserMayWrite(m_target, st)) {
      Fail(EACCES);
      return;
    }
    mode = st.st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  m_prefix = TemporaryPrefix(FolderOf(m_target), NameOf(m_target));
  for (int attempt = 0; attempt < 3 && m_fd < 0; ++attempt) {
    // mkostemp opens with O_CREAT | O_EXCL: a name that exists, a link included, is never opened.
    std::string pattern = FolderOf(m_target) + "/" + m_prefix + "XXXXXX";
    m_fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (m_fd < 0) {
      Fail(errno);
      return;
    }
    // Locked at once, so that another save taking it for stale leaves it; one that removed it
    // before the lock is met by a fresh name.
    struct stat made {};
    if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(m_fd, &made) == 0 && made.st_nlink > 0) {
      SealTemporary(pattern, m_fd);
      m_temporary = pattern;
      break;
    }
    ::close(m_fd);
    m_fd = -1;
  }
  if (m_fd < 0) {
    Fail(EEXIST);
    return;
  }
  if (::fchmod(m_fd, mode) != 0) Fail(errno);
}

FileReplacement::~FileReplacement() {
  if (m_fd >= 0) ::close(m_fd);
  if (!m_temporary.empty()) ::unlink(m_temporary.c_str());
}

void FileReplacement::Fail(int error) {
  if (m_error == 0) m_error = error != 0 ? error : EIO;
}

bool FileReplacement::Write(std::string_view bytes) {
  if (m_fd < 0 || m_error != 0) {
    Fail(EBADF);
    return false;
  }
  while (!bytes.empty()) {
    const ssize_t n = ::write(m_fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      Fail(n < 0 ? errno : ENOSPC);
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool FileReplacement::Commit() {
  if (m_fd < 0) {
    Fail(EBADF);
    return false;
  }
  if (m_error == 0 && ::fsync(m_fd) != 0) Fail(errno);
  // Renamed while still open, so that the lock holds until the temporary is gone.
  if (m_error == 0 && ::rename(m_temporary.c_str(), m_target.c_str()) != 0) Fail(errno);
  const bool renamed = m_error == 0;
  if (::close(m_fd) != 0 && errno != EINTR && !renamed) Fail(errno);
  m_fd = -1;
  if (!renamed) return false;
  m_temporary.clear();
  RemoveStaleTemporaries(FolderOf(m_target), m_prefix);
  // The rename itself reaches the disk with the folder.
  const int folder = ::open(FolderOf(m_target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
  return true;
}

bool WriteFileReplacing(const CString& path, std::string_view bytes, int* error) {
  FileReplacement file(path);
  const bool ok = file.Write(bytes) && file.Commit();
  if (error) *error = file.Error();
  return ok;
}

CString WriteFailureText(int error) {
  switch (error) {
    case 0: return CString();
    case EISDIR: return "A folder of that name is in the way.";
    case ENXIO: return "The name belongs to something that is not a file (a pipe or a device).";
    case ENOENT:
    case ENOTDIR: return "The folder does not exist.";
    case EACCES:
    case EPERM: return "The file or its folder is write-protected.";
    case EROFS: return "The disk is read-only.";
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return "The disk is full.";
    default: return CString(std::string(std::strerror(error)) + ".");
  }
}

CString WithWriteFailure(const CString& message, int error) {
  return error == 0 ? message : message + "\n" + WriteFailureText(error);
}

bool EnsureDirectory(const CString& path) {
  if (path.IsEmpty()) return false;
  std::string p = path.Utf8();
  for (size_t i = 1; i <= p.size(); ++i) {
    if (i == p.size() || p[i] == '/') {
      std::string part = p.substr(0, i);
      if (mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
  }
  return DirectoryExists(path);
}

int OpenRegularFile(const CString& path, int flags) {
  const std::string name = path.Utf8();
  auto refuse = [](const struct stat& st) {
    errno = S_ISDIR(st.st_mode) ? EISDIR : ENOENT;
    return -1;
  };
  if (name.empty()) {
    errno = ENOENT;
    return -1;
  }
  // Look before opening: opening some devices acts on them.
  struct stat st {};
  if (::stat(name.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return refuse(st);
  // Without O_NONBLOCK, a FIFO swapped in after the look would hold the open until a writer came.
  const int fd = ::open(name.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) return -1;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return refuse(st);
  }
  const int status = ::fcntl(fd, F_GETFL);
  if (status != -1) ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK);
  return fd;
}

FileRead ReadRegularFile(const CString& path, std::size_t maxBytes, std::string& bytes) {
  bytes.clear();
  const int fd = OpenRegularFile(path, O_RDONLY);
  if (fd < 0) return FileRead::Missing;
  FileRead result = FileRead::Ok;
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    result = FileRead::Missing;
  } else if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
    result = FileRead::TooLarge;
  } else {
    bytes.reserve(static_cast<std::size_t>(st.st_size));
    char chunk[65536];
    for (;;) {
      const ssize_t n = ::read(fd, chunk, sizeof chunk);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        if (n < 0) result = FileRead::Missing;
        break;
      }
      // The file may have grown since its size was taken.
      if (static_cast<std::size_t>(n) > maxBytes - bytes.size()) {
        result = FileRead::TooLarge;
        break;
      }
      bytes.append(chunk, static_cast<std::size_t>(n));
    }
  }
  ::close(fd);
  if (result != FileRead::Ok) bytes.clear();
  return result;
}

}  // namespace platform
