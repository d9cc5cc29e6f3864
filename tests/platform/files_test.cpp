// Outside files are read only when they are regular files: a FIFO, a device or a folder in a
// file's place reads as missing at once, through every reader of the platform, and a file over a
// reader's limit is refused before it is read.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "App.h"
#include "Archive.h"
#include "Bmp.h"
#include "Files.h"
#include "platform/HostileTargets.h"

namespace {

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "omvik-files-XXXXXX").string();
    ASSERT_TRUE(mkdtemp(pattern.data()));
    m_dir = pattern;
    std::ofstream(Path("plain")) << "abc";
    std::ofstream(Path("empty"));
    std::filesystem::create_directory(Path("folder"));
    ASSERT_EQ(mkfifo(Path("fifo").c_str(), 0600), 0);
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(m_dir, ec);
  }
  std::string Path(const char* name) const { return m_dir + "/" + name; }
  std::string m_dir;
};

TEST_F(FilesTest, OnlyRegularFilesAreOpenedAndReadWithinTheirLimit) {
  struct Case {
    const char* name;
    size_t limit;
    platform::FileRead read;
    std::string bytes;
    int openError;  // 0: opened
  } cases[] = {
      {"plain", 3, platform::FileRead::Ok, "abc", 0},
      {"empty", 0, platform::FileRead::Ok, "", 0},
      {"plain", 2, platform::FileRead::TooLarge, "", 0},
      {"missing", 10, platform::FileRead::Missing, "", ENOENT},
      {"folder", 10, platform::FileRead::Missing, "", EISDIR},
      {"fifo", 10, platform::FileRead::Missing, "", ENOENT},
  };
  for (const Case& c : cases) {
    std::string bytes = "left over";
    EXPECT_EQ(platform::ReadRegularFile(CString(Path(c.name)), c.limit, bytes), c.read) << c.name;
    EXPECT_EQ(bytes, c.bytes) << c.name;
    errno = 0;
    const int fd = platform::OpenRegularFile(CString(Path(c.name)), O_RDONLY);
    if (fd >= 0) {
      // The descriptor blocks as usual.
      EXPECT_EQ(fcntl(fd, F_GETFL) & O_NONBLOCK, 0) << c.name;
      close(fd);
    }
    EXPECT_EQ(fd < 0 ? errno : 0, c.openError) << c.name;
  }
  // A new file may still be created through it.
  const int fd = platform::OpenRegularFile(CString(Path("new")), O_WRONLY | O_CREAT);
  EXPECT_GE(fd, 0);
  if (fd >= 0) close(fd);
}

TEST_F(FilesTest, AFifoInAFilesPlaceReadsAsMissingEverywhere) {
  CFile file;
  CFileException error;
  EXPECT_FALSE(file.Open(CString(Path("fifo")), CFile::modeRead, &error));
  EXPECT_EQ(error.m_cause, CFileException::fileNotFound);

  PixelImage image;
  EXPECT_FALSE(platform::ReadBmpFile(CString(Path("fifo")), image));

  platform::SetProfilePath(CString(Path("fifo")));
  CWinAppEx app;
  EXPECT_EQ(app.GetProfileInt("Settings", "ApplicationLook", 210), 210);
  platform::SetProfilePath(CString());
}

TEST_F(FilesTest, EveryWriteGoesThroughAFreshTemporaryToARegularFileOnly) {
  hostile::CheckHostileTargets([](const std::string& path, bool) {
    if (!platform::WriteFileReplacing(CString(path), "new bytes")) return false;
    std::string bytes;
    EXPECT_EQ(platform::ReadRegularFile(CString(path), 100, bytes), platform::FileRead::Ok);
    EXPECT_EQ(bytes, "new bytes");
    return true;
  });

  // A refusal names its reason; so does a folder that is not there.
  int error = 0;
  EXPECT_FALSE(platform::WriteFileReplacing(CString(Path("fifo")), "x", &error));
  EXPECT_EQ(error, ENXIO);
  EXPECT_NE(platform::WriteFailureText(error).Find(CString("not a file")), -1);
  EXPECT_FALSE(platform::WriteFileReplacing(CString(Path("folder")), "x", &error));
  EXPECT_EQ(error, EISDIR);
  EXPECT_FALSE(platform::WriteFileReplacing(CString(Path("none/x")), "x", &error));
  EXPECT_EQ(platform::WriteFailureText(error), CString("The folder does not exist."));
  ASSERT_EQ(chmod(Path("plain").c_str(), 0444), 0);
  EXPECT_FALSE(platform::WriteFileReplacing(CString(Path("plain")), "x", &error));
  EXPECT_EQ(error, EACCES);
  EXPECT_EQ(platform::WithWriteFailure("Not saved.", error), CString("Not saved.\nThe file or its folder is write-protected."));
  EXPECT_EQ(platform::WithWriteFailure("Not saved.", 0), CString("Not saved."));
}

TEST_F(FilesTest, AReplacementKeepsTheOldFilesPermissionsAndIsDiscardedUnlessCommitted) {
  ASSERT_EQ(chmod(Path("plain").c_str(), 0640), 0);
  {
    platform::FileReplacement file{CString(Path("plain"))};
    ASSERT_TRUE(file.IsOpen());
    ASSERT_TRUE(file.Write("half"));
  }  // never committed
  std::ifstream in(Path("plain"));
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "abc");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_dir), {}), 4);

  ASSERT_TRUE(platform::WriteFileReplacing(CString(Path("plain")), "new"));
  struct stat st {};
  ASSERT_EQ(stat(Path("plain").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST_F(FilesTest, EveryNameTheFolderTakesIsReplacedAndTemporariesLeftByKilledWritesGo) {
  // The longest names the folder takes, in one-byte and in two-byte letters.
  const long longest = pathconf(m_dir.c_str(), _PC_NAME_MAX);
  ASSERT_GT(longest, 10);
  std::string twoByte;
  while (static_cast<long>(twoByte.size()) + 2 <= longest) twoByte += "\xc3\xa9";
  for (const std::string& name : {std::string(static_cast<size_t>(longest), 'n'), twoByte}) {
    const std::string path = m_dir + "/" + name;
    ASSERT_TRUE(platform::WriteFileReplacing(CString(path), "first"));
    int error = 0;
    ASSERT_TRUE(platform::WriteFileReplacing(CString(path), "second", &error)) << error;
    std::string bytes;
    EXPECT_EQ(platform::ReadRegularFile(CString(path), 100, bytes), platform::FileRead::Ok);
    EXPECT_EQ(bytes, "second");
    std::filesystem::remove(path);
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_dir), {}), 4);

  // What a write killed before its rename leaves: a full temporary beside the target. The next
  // write of that target removes it, but not one a live write holds, nor another target's, nor
  // any file the writer did not make: a hidden file of today's pattern kept by the user, a name
  // of the writer's form that a person typed, a copy of a temporary.
  auto killedWrite = [](const std::string& target) {
    const pid_t child = fork();
    if (child == 0) {
      platform::FileReplacement file{CString(target)};
      _exit(file.Write("a whole project") ? 0 : 1);  // no destructor, no commit: as if killed
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  };
  auto listing = [&] {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(m_dir)) names.insert(entry.path().filename().string());
    return names;
  };
  const std::string longName(static_cast<size_t>(longest), 'n');
  const std::set<std::string> before = listing();
  ASSERT_TRUE(killedWrite(Path("plain")));
  ASSERT_TRUE(killedWrite(Path("plainer")));
  ASSERT_TRUE(killedWrite(m_dir + "/" + longName));
  std::set<std::string> temporaries;
  for (const std::string& name : listing())
    if (!before.count(name)) temporaries.insert(name);
  ASSERT_EQ(temporaries.size(), 3u);
  std::string stale, otherTarget;
  for (const std::string& name : temporaries) {
    if (name.rfind(".plain.", 0) == 0) stale = name;
    if (name.rfind(".plainer.", 0) == 0) otherTarget = name;
  }
  ASSERT_FALSE(stale.empty());
  ASSERT_FALSE(otherTarget.empty());
  std::ofstream(Path(".plain.backup")) << "the user's own";
  std::ofstream(Path(".plain.omvik~typed1~00000000")) << "the user's own";
  std::filesystem::copy_file(Path(stale.c_str()), Path((stale.substr(0, stale.size() - 15) + "copied" +
                                                         stale.substr(stale.size() - 9)).c_str()));
  platform::FileReplacement live{CString(Path("plain"))};
  ASSERT_TRUE(live.Write("still writing"));
  const std::set<std::string> whileLive = listing();

  ASSERT_TRUE(platform::WriteFileReplacing(CString(Path("plain")), "new"));
  ASSERT_TRUE(platform::WriteFileReplacing(CString(m_dir + "/" + longName), "new"));
  std::set<std::string> expected = whileLive;
  for (const std::string& name : temporaries)
    if (name != otherTarget) expected.erase(name);
  expected.insert(longName);
  EXPECT_EQ(listing(), expected);
  EXPECT_EQ(expected.count(".plain.backup"), 1u);
}

}  // namespace
