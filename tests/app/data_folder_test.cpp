/*
 * Checks how the program's data folder is found and created, from trimming a path up to the
 * COmvikApp constructor and ResetProjectData, which keep the outcome in m_settingsDirectory. The
 * environment variables XDG_DATA_HOME and HOME steer the search. Failures show as message boxes,
 * so a test queues the answers before the call that raises them, and teardown checks that none is
 * left over.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "App.h"
#include "app/DataFolder.h"
#include "app/DataHomeGuard.h"
#include "app/OmvikApp.h"
#include "headless/Headless.h"

namespace {

class DataFolder : public ::testing::Test {
 protected:
  void SetUp() override { headless::Reset(); }
  void TearDown() override { EXPECT_EQ(headless::Reset(), 0u) << "queued answers left unused"; }

  std::vector<headless::Record> Boxes() const { return headless::RecordsOf(headless::Record::MESSAGE_BOX); }

  // As a member it outlives the test body, so an EnvGuard made inside a test is undone while the
  // scratch folder is still in place.
  ScratchDataHome home;
};

// With no data home the first two appear in this order and the path stays empty. The third means
// that the path is known but the folder could not be made, and the path is kept.
constexpr const char* kNoLocation = "Unable to get the location of local application data path.";
constexpr const char* kNoPath = "Unable to read application data path.";
constexpr const char* kNotCreated = "Error occurred and unable to create data directory.";

}  // namespace

TEST(TrimTrailingWhitespace, DropsBlanksTabsAndLineEndsFromTheEndOnly) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"abc", "abc"}, {"abc \t\r\n", "abc"}, {" a b\t", " a b"}, {" \t\r\n", ""}, {"", ""},
  };
  for (const auto& c : cases) {
    CString s(c.in);
    TrimTrailingWhitespace(s);
    EXPECT_EQ(s, CString(c.out)) << '"' << c.in << '"';
  }
}

TEST_F(DataFolder, CreatesEveryMissingLevelInOneCall) {
  const CString folder = CString(home.Root()) + "/a/b/c";
  EXPECT_TRUE(CreateDirectoryPath(folder));
  EXPECT_TRUE(platform::DirectoryExists(folder));
  EXPECT_TRUE(CreateDirectoryPath(folder));  // an existing folder is simply found
}

TEST_F(DataFolder, TrailingSeparatorOrWhiteSpaceNamesTheSameFolder) {
  const CString folder = CString(home.Root()) + "/x";
  EXPECT_TRUE(CreateDirectoryPath(folder + "/ \t\r\n"));
  EXPECT_TRUE(platform::DirectoryExists(folder));
  EXPECT_TRUE(CreateDirectoryPath(folder + "\\"));
  // A backslash is an ordinary name character on Linux, so this shows that it was taken as a
  // separator and no folder named "x\" was made.
  EXPECT_FALSE(platform::DirectoryExists(folder + "\\"));
}

TEST_F(DataFolder, EmptyPathsAndPathsThroughAFileFail) {
  EXPECT_FALSE(CreateDirectoryPath(""));
  EXPECT_FALSE(CreateDirectoryPath(" \t\n"));
  // The temporary stream closes at the end of the statement, leaving a plain file where the path
  // needs a folder.
  std::ofstream(home.Root() + "/file") << "x";
  EXPECT_FALSE(CreateDirectoryPath(CString(home.Root()) + "/file/sub"));
}

TEST_F(DataFolder, ProgramFolderLiesInTheDataHomeAndIsCreatedSilently) {
  CString path;
  EXPECT_TRUE(EnsureDataDirectory(path));
  EXPECT_EQ(path, home.ProgramFolder());
  EXPECT_TRUE(platform::DirectoryExists(path));

  // An existing folder keeps its files and gives no message.
  std::ofstream(home.ProgramFolder().Utf8() + "/UNI_VER.TXT") << "0\n";
  CString again;
  EXPECT_TRUE(EnsureDataDirectory(again));
  EXPECT_EQ(again, path);
  EXPECT_TRUE(platform::FileExists(path + "/UNI_VER.TXT"));
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(DataFolder, UncreatableFolderIsReportedOnceAndItsPathKept) {
  std::ofstream(home.Root() + "/blocked") << "x";
  EnvGuard blocked("XDG_DATA_HOME", (home.Root() + "/blocked").c_str());
  const CString expected = CString(home.Root()) + "/blocked/Tavin/Omvik+";

  // Queued before the app exists because its constructor already tries to create the folder. Only
  // one answer is queued, for the constructor and both resets together.
  headless::ExpectMessageBox(IDOK, kNotCreated);
  auto app = std::make_unique<COmvikApp>();
  EXPECT_EQ(app->m_settingsDirectory, expected);
  app->ResetProjectData();  // would throw on an unanswered box
  app->ResetProjectData();
  EXPECT_EQ(app->m_settingsDirectory, expected);

  const auto boxes = Boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, CString(kNotCreated));
  EXPECT_EQ(boxes[0].type & MB_ICONMASK, MB_ICONERROR);
}

TEST_F(DataFolder, MissingDataHomeIsReportedOnceAndLeavesNoFolder) {
  EnvGuard noXdg("XDG_DATA_HOME", nullptr);
  EnvGuard noHome("HOME", nullptr);

  // Answers are queued in the order the boxes appear, location first.
  headless::ExpectMessageBox(IDOK, kNoLocation);
  headless::ExpectMessageBox(IDOK, kNoPath);
  auto app = std::make_unique<COmvikApp>();
  EXPECT_TRUE(app->m_settingsDirectory.IsEmpty());
  app->ResetProjectData();
  EXPECT_TRUE(app->m_settingsDirectory.IsEmpty());

  const auto boxes = Boxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, CString(kNoLocation));
  EXPECT_EQ(boxes[1].text, CString(kNoPath));
}

TEST_F(DataFolder, FolderThatBecomesAvailableIsFoundAtTheNextReset) {
  std::ofstream(home.Root() + "/blocked") << "x";
  // Held by pointer so that the override can end in mid-test, while the app lives on.
  auto blocked = std::make_unique<EnvGuard>("XDG_DATA_HOME", (home.Root() + "/blocked").c_str());
  headless::ExpectMessageBox(IDOK, kNotCreated);
  auto app = std::make_unique<COmvikApp>();
  blocked.reset();  // back to the scratch data home

  // The failure in the constructor is not final: the reset looks again and replaces the blocked
  // path. The single box counted below is the constructor's.
  app->ResetProjectData();
  EXPECT_EQ(app->m_settingsDirectory, home.ProgramFolder());
  EXPECT_TRUE(platform::DirectoryExists(home.ProgramFolder()));
  EXPECT_EQ(Boxes().size(), 1u);
}
