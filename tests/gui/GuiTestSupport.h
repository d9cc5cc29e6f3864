// What every GUI test program shares: where its screenshots go and a check that one was written.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "Wnd.h"
#include "WxBackend.h"
#include "TestPaths.h"

inline std::string Shot(const char* name) {
  return std::string(BinaryDir()) + "/screenshots/" + name + ".png";
}

inline bool FileLargerThan(const std::string& path, long bytes) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && st.st_size > bytes;
}

inline bool NonEmptyFile(const std::string& path) { return FileLargerThan(path, 1000); }

// Shows `dlg` modally, saves its screenshot `name` once it has been painted (after `ms`), then
// cancels it.
inline void ShowShootAndCancel(CDialog& dlg, const char* name, int ms) {
  const std::string path = Shot(name);
  bool saved = false;
  platform::CallLater(ms, [&] {
    saved = platform::SaveWindowScreenshot(&dlg, path.c_str());
    dlg.RouteCommand(IDCANCEL);
  });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_TRUE(saved);
  EXPECT_TRUE(NonEmptyFile(path));
}
