// What every GUI test program shares: where its screenshots go and a check that one was written.
#pragma once

#include <sys/stat.h>

#include <string>

inline std::string Shot(const char* name) {
  return std::string(OMVIK_BINARY_DIR) + "/screenshots/" + name + ".png";
}

inline bool FileLargerThan(const std::string& path, long bytes) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && st.st_size > bytes;
}

inline bool NonEmptyFile(const std::string& path) { return FileLargerThan(path, 1000); }
