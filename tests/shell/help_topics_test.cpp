// Every help topic the program can open has its file in help/, and every topic's links lead to
// topics that exist. The names are collected from the sources themselves (each string literal
// that names a ".htm" file), so a topic added to a dialog without its file fails here.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "TestPaths.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Topic name -> the first source file that names it.
std::map<std::string, std::string> TopicsNamedBySources() {
  std::map<std::string, std::string> topics;
  const std::regex literal("\"([A-Za-z0-9_.-]+\\.htm)\"");
  const fs::path src = fs::path(SourceDir()) / "src";
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    const std::string text = ReadAll(entry.path());
    for (std::sregex_iterator m(text.begin(), text.end(), literal), end; m != end; ++m)
      topics.emplace((*m)[1].str(), fs::relative(entry.path(), src).string());
  }
  return topics;
}

const fs::path& HelpDir() {
  static const fs::path dir = fs::path(SourceDir()) / "help";
  return dir;
}

TEST(HelpTopics, EveryTopicTheProgramOpensHasItsFile) {
  const auto topics = TopicsNamedBySources();
  // The collection itself works: it finds topics of the frame, the input and the results.
  for (const char* known : {"Structure_of_Help.htm", "Modify_Reinforcement.htm", "Note25_Direct_Sliding.htm"})
    EXPECT_TRUE(topics.count(known)) << known << " was not collected from the sources";
  for (const auto& [topic, where] : topics)
    EXPECT_TRUE(fs::is_regular_file(HelpDir() / topic)) << topic << " (named in src/" << where << ") has no file";
}

TEST(HelpTopics, EveryTopicHasATitleAndItsLinksLeadToTopics) {
  const std::regex title("<title>[^<]*\\S[^<]*</title>", std::regex::icase);
  const std::regex link("href=\"([^\"#:]+)(#[^\"]*)?\"", std::regex::icase);
  int files = 0;
  for (const auto& entry : fs::directory_iterator(HelpDir())) {
    if (entry.path().extension() != ".htm") continue;
    ++files;
    const std::string name = entry.path().filename().string();
    const std::string text = ReadAll(entry.path());
    EXPECT_TRUE(std::regex_search(text, title)) << name << " has no title";
    for (std::sregex_iterator m(text.begin(), text.end(), link), end; m != end; ++m)
      EXPECT_TRUE(fs::is_regular_file(HelpDir() / (*m)[1].str())) << name << " links to missing " << (*m)[1].str();
  }
  EXPECT_GT(files, 0);
}

}  // namespace
