// What every GUI test program shares: where its screenshots go and a check that one was written.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <functional>
#include <string>
#include <utility>

#include "Wnd.h"
#include "WxBackend.h"
#include "TestPaths.h"

inline std::string Shot(const char* name) {
  return std::string(BinaryDir()) + "/screenshots/" + name + ".png";
}

// A file `name` in the folder `folder` of the build tree, made when missing.
inline std::string BuildOutput(const char* folder, const std::string& name) {
  const std::string dir = std::string(BinaryDir()) + "/" + folder;
  mkdir(dir.c_str(), 0755);
  return dir + "/" + name;
}

// What a command writes on its standard output (tools that read our files back).
inline std::string CommandOutput(const std::string& cmd) {
  std::string out;
  if (FILE* p = popen(cmd.c_str(), "r")) {
    char buf[512];
    while (fgets(buf, sizeof buf, p)) out += buf;
    pclose(p);
  }
  return out;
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

// How many looks, 200 ms apart, the waits below take for a dialog before they give up: generous,
// for a loaded machine opens a dialog late.
constexpr int kDialogLooks = 450;

// Presses `id` in the next modal dialog that opens over `below`, once it is open.
inline void AnswerNextModal(CDialog* below, int id, int tries = kDialogLooks) {
  platform::CallLater(200, [below, id, tries] {
    CDialog* top = platform::TopModalDialog();
    if (top && top != below)
      top->RouteButtonClick(id);
    else if (tries > 0)
      AnswerNextModal(below, id, tries - 1);
  });
}

// Calls `fn` with the top modal dialog once one of class `name` is open.
inline void WhenOpen(const char* name, std::function<void(CDialog*)> fn, int tries = kDialogLooks) {
  platform::CallLater(200, [name, fn = std::move(fn), tries]() mutable {
    CDialog* top = platform::TopModalDialog();
    if (top && top->ClassName() == CString(name))
      fn(top);
    else if (tries > 0)
      WhenOpen(name, std::move(fn), tries - 1);
  });
}
