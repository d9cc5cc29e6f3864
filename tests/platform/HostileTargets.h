// What may lie at or beside the name a file writer is given: a FIFO, a folder, a link, a file of
// the name an earlier writer used for its temporary file, or no folder at all. CheckHostileTargets
// runs a writer against each in a fresh folder and checks that it neither blocks nor changes
// anything but its target. Every FIFO has a reader held open meanwhile, so that a writer that
// wrongly opens one does not block but is caught by the bytes it leaves there.
#pragma once

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace hostile {

// Writes the file at `path`; `expectWritten` says whether the case allows it, so that a writer that
// reports failures in a message box can expect one. Returns whether it reports success.
using Writer = std::function<bool(const std::string& path, bool expectWritten)>;

namespace detail {

namespace fs = std::filesystem;

// Every entry under `root`, links not followed: its kind, and a file's bytes or a link's target.
inline std::map<std::string, std::string> Snapshot(const fs::path& root) {
  std::map<std::string, std::string> entries;
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    const fs::file_status st = e.symlink_status();
    std::string what;
    if (fs::is_symlink(st)) {
      what = "link to " + fs::read_symlink(e.path()).string();
    } else if (fs::is_regular_file(st)) {
      std::ifstream in(e.path(), std::ios::binary);
      what = "file " + std::string(std::istreambuf_iterator<char>(in), {});
    } else if (fs::is_fifo(st)) {
      what = "fifo";
    } else if (fs::is_directory(st)) {
      what = "folder";
    } else {
      what = "other";
    }
    entries[fs::relative(e.path(), root).string()] = what;
  }
  return entries;
}

struct Case {
  const char* what;
  const char* target;   // the name given to the writer, under in/
  bool written;
  const char* changes;  // the one entry that a write may change, relative to the root
  std::function<void(const fs::path& root)> setUp;
};

}  // namespace detail

inline void CheckHostileTargets(const Writer& write) {
  namespace fs = std::filesystem;
  using detail::Case;
  auto fifo = [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0) << p; };
  auto link = [](const fs::path& to, const fs::path& p) { fs::create_symlink(to, p); };
  auto file = [](const fs::path& p, const char* text) { std::ofstream(p, std::ios::binary) << text; };
  // The names of temporary files earlier writers used beside their target.
  const char* temporaries[] = {"target.out.tmp", "target.out.part"};
  const std::vector<Case> cases = {
      {"nothing in the way", "target.out", true, "in/target.out", [](const fs::path&) {}},
      {"an older file", "target.out", true, "in/target.out", [&](const fs::path& r) { file(r / "in/target.out", "old"); }},
      // A file its user may not write stays, as it would for a writer that opened it. The owner's
      // write bit decides even for the superuser, to whom the kernel allows every write.
      {"a write-protected older file", "target.out", false, "",
       [&](const fs::path& r) {
         file(r / "in/target.out", "old");
         fs::permissions(r / "in/target.out", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
       }},
      {"a link at the target to a write-protected file", "target.out", false, "",
       [&](const fs::path& r) {
         fs::permissions(r / "away/victim", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
         link(r / "away/victim", r / "in/target.out");
       }},
      {"a FIFO at the target", "target.out", false, "", [&](const fs::path& r) { fifo(r / "in/target.out"); }},
      {"a folder at the target", "target.out", false, "",
       [&](const fs::path& r) { fs::create_directory(r / "in/target.out"); }},
      {"a link at the target to a FIFO", "target.out", false, "",
       [&](const fs::path& r) {
         fifo(r / "away/pipe");
         link(r / "away/pipe", r / "in/target.out");
       }},
      {"no such folder", "missing/target.out", false, "", [](const fs::path&) {}},
      {"FIFOs of the temporary names", "target.out", true, "in/target.out",
       [&](const fs::path& r) {
         for (const char* t : temporaries) fifo(r / "in" / t);
       }},
      {"links of the temporary names", "target.out", true, "in/target.out",
       [&](const fs::path& r) {
         for (const char* t : temporaries) link(r / "away/victim", r / "in" / t);
       }},
      {"the user's files of the temporary names", "target.out", true, "in/target.out",
       [&](const fs::path& r) {
         for (const char* t : temporaries) file(r / "in" / t, "mine");
       }},
      // The link stays and the file it names is written, as a save through a link always did.
      {"a link at the target to a file elsewhere", "target.out", true, "away/victim",
       [&](const fs::path& r) { link(r / "away/victim", r / "in/target.out"); }},
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string pattern = (fs::temp_directory_path() / "omvik-hostile-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path root = pattern;
    fs::create_directory(root / "in");
    fs::create_directory(root / "away");
    file(root / "away/victim", "precious");
    c.setUp(root);

    std::vector<int> readers;
    for (const auto& e : fs::recursive_directory_iterator(root))
      if (fs::is_fifo(e.symlink_status())) readers.push_back(::open(e.path().c_str(), O_RDONLY | O_NONBLOCK));
    const auto before = detail::Snapshot(root);

    const bool reported = write((root / "in" / c.target).string(), c.written);
    EXPECT_EQ(reported, c.written);

    auto after = detail::Snapshot(root);
    if (c.written) {
      const auto changed = after.find(c.changes);
      const auto old = before.find(c.changes);
      if (changed == after.end()) {
        ADD_FAILURE() << c.changes << " is not there";
      } else {
        EXPECT_EQ(changed->second.rfind("file ", 0), 0u) << c.changes << " is not a regular file";
        if (old != before.end()) {
          EXPECT_NE(changed->second, old->second) << c.changes << " was not written";
        }
      }
      after.erase(c.changes);
      auto unchanged = before;
      unchanged.erase(c.changes);
      EXPECT_EQ(after, unchanged);
    } else {
      EXPECT_EQ(after, before);
    }
    for (int fd : readers) {
      char byte;
      EXPECT_LE(::read(fd, &byte, 1), 0) << "bytes were written into a FIFO";
      ::close(fd);
    }
    std::error_code ec;
    fs::remove_all(root, ec);
  }
}

}  // namespace hostile
