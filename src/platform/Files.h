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
// The one way a file is written. The bytes go to a temporary file of a unique name in the
// target's folder, created afresh (never a file, link or FIFO that was there), and replace the
// target by a rename once all of them are written and on the disk, so that a failed write leaves
// every file as it was. A link at the target is followed: the link stays and the file it names is
// replaced. A target that is there and is not a regular file is refused before anything is
// created: errno EISDIR for a folder, ENXIO for anything else (a FIFO, a socket, a device); so
// is a file its user may not write (EACCES). The temporary's name fits the folder whatever the
// target's length; a commit removes the temporaries of the same target that earlier writes left
// when they were killed. A temporary's name carries a mark and a seal bound to the file itself,
// and only a file with both is removed: never a file the program did not make.
class FileReplacement {
 public:
  explicit FileReplacement(const CString& target);
  // Removes the temporary file unless Commit succeeded.
  ~FileReplacement();
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  bool IsOpen() const { return m_fd >= 0; }
  // The errno value of the first failure; 0 while there is none.
  int Error() const { return m_error; }
  bool Write(std::string_view bytes);
  // Syncs the temporary file and renames it over the target. False, with Error set, when any
  // step (or an earlier Write) failed; the target is then as it was.
  bool Commit();

 private:
  void Fail(int error);

  std::string m_target;
  std::string m_temporary;
  std::string m_prefix;  // of the temporaries' names for this target
  int m_fd = -1;
  int m_error = 0;
};

// Writes `bytes` to `path` through a FileReplacement; on failure `error` (when given) receives
// its errno value.
bool WriteFileReplacing(const CString& path, std::string_view bytes, int* error = nullptr);
// Why a write failed, in a sentence for the message that reports it.
CString WriteFailureText(int error);
// `message` followed, on a line of its own, by why the write failed (nothing more for error 0).
CString WithWriteFailure(const CString& message, int error);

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
