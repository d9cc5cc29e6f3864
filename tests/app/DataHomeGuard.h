// Test helpers: environment variables and a scratch data home that are put back afterwards.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "CString.h"

// Sets or unsets an environment variable for the lifetime of the guard.
class EnvGuard {
 public:
  EnvGuard(const char* name, const char* value) : m_name(name) {
    if (const char* old = std::getenv(name)) m_old = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~EnvGuard() {
    if (m_old)
      setenv(m_name.c_str(), m_old->c_str(), 1);
    else
      unsetenv(m_name.c_str());
  }
  EnvGuard(const EnvGuard&) = delete;
  EnvGuard& operator=(const EnvGuard&) = delete;

 private:
  std::string m_name;
  std::optional<std::string> m_old;
};

// A fresh, empty folder under /tmp that XDG_DATA_HOME points at while the guard lives.
class ScratchDataHome {
 public:
  ScratchDataHome() : m_root(MakeRoot()), m_env("XDG_DATA_HOME", m_root.c_str()) {}
  ~ScratchDataHome() {
    std::error_code ec;
    std::filesystem::remove_all(m_root, ec);
  }
  const std::string& Root() const { return m_root; }
  CString ProgramFolder() const { return CString(m_root + "/Tavin/Omvik+"); }

 private:
  static std::string MakeRoot() {
    std::string pattern = (std::filesystem::temp_directory_path() / "omvik-data-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a scratch folder");
    return pattern;
  }
  std::string m_root;
  EnvGuard m_env;
};
