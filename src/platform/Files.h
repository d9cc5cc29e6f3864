// Files and folders of the user's file system. Every reader of a file that comes from outside
// (settings, databases, bitmaps, projects) opens it through OpenRegularFile, so that no FIFO,
// device or folder put in a file's place can block the program or feed it endless bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "CString.h"

namespace platform {

bool EnsureDirectory(const CString& path);
bool FileExists(const CString& path);  // a regular file
bool PathExists(const CString& path);  // anything at all, a dangling link included
bool DirectoryExists(const CString& path);
// Writes `bytes` to `path` through a temporary file renamed over it, so that a failed write leaves
// the old file as it was.
bool WriteFileReplacing(const CString& path, std::string_view bytes);

// Opens `path` with the open(2) flags given, only when it is a regular file or, with O_CREAT,
// does not exist yet. Anything else is refused as a missing file (errno ENOENT; EISDIR for a
// folder) without waiting for a writer. The descriptor returned blocks as usual; -1 on failure,
// with errno set.
int OpenRegularFile(const CString& path, int flags);

enum class FileRead {
  Ok,
  Missing,   // absent, not a regular file, or unreadable
  TooLarge,  // more than the reader's limit; nothing was read
};
// Reads a regular file whole into `bytes` (emptied first), refusing one of more than maxBytes
// before reading it.
FileRead ReadRegularFile(const CString& path, std::size_t maxBytes, std::string& bytes);

}  // namespace platform
