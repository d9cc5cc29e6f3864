#include "Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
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
  // mkostemp opens with O_CREAT | O_EXCL: a name that exists, a link included, is never opened.
  std::string pattern = FolderOf(m_target) + "/." + NameOf(m_target) + ".XXXXXX";
  m_fd = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (m_fd < 0) {
    Fail(errno);
    return;
  }
  m_temporary = pattern;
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
  if (::close(m_fd) != 0 && errno != EINTR) Fail(errno);
  m_fd = -1;
  if (m_error != 0) return false;
  if (::rename(m_temporary.c_str(), m_target.c_str()) != 0) {
    Fail(errno);
    return false;
  }
  m_temporary.clear();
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
