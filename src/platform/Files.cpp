#include "Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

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

bool WriteFileReplacing(const CString& path, std::string_view bytes) {
  if (path.IsEmpty()) return false;
  const std::string target = path.Utf8();
  const std::string temp = target + ".tmp";
  std::FILE* f = std::fopen(temp.c_str(), "wb");
  if (!f) return false;
  bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  ok = (std::fflush(f) == 0) && ok;
  ok = (std::fclose(f) == 0) && ok;
  if (ok) ok = std::rename(temp.c_str(), target.c_str()) == 0;
  if (!ok) ::unlink(temp.c_str());
  return ok;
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
