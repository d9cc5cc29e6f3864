// Test helpers: a scratch per-user data folder that theApp.m_settingsDirectory points at while
// the guard lives, and whole-file reads and writes of its settings files.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "CString.h"
#include "app/OmvikApp.h"

class SettingsFolderGuard {
 public:
  // The constructor saves the old folder first, and theApp is changed only after mkdtemp succeeds,
  // so a throw leaves the application as it was. mkdtemp replaces the six X characters in place,
  // which is why the pattern is a writable string.
  SettingsFolderGuard() : m_old(theApp.m_settingsDirectory) {
    std::string pattern = (std::filesystem::temp_directory_path() / "omvik-settings-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a scratch folder");
    m_root = pattern;
    theApp.m_settingsDirectory = CString(m_root);
  }
  ~SettingsFolderGuard() {
    theApp.m_settingsDirectory = m_old;
    // With an error code, remove_all reports failure without throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(m_root, ec);
  }
  // A copy would restore the folder setting and delete the scratch folder a second time.
  SettingsFolderGuard(const SettingsFolderGuard&) = delete;
  SettingsFolderGuard& operator=(const SettingsFolderGuard&) = delete;

  std::string Path(const char* name) const { return m_root + "/" + name; }
  bool Exists(const char* name) const { return std::filesystem::exists(Path(name)); }
  // A file that cannot be opened reads as an empty string; Exists tells the two apart.
  std::string Read(const char* name) const {
    std::ifstream in(Path(name), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  void Write(const char* name, const std::string& bytes) const {
    std::ofstream out(Path(name), std::ios::binary | std::ios::trunc);
    out << bytes;
  }

 private:
  CString m_old;
  std::string m_root;
};
