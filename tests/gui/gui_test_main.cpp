// The main of every GUI test program: the real wx backend, with the settings and data folders in
// a scratch folder so that no test reads or writes the user's own. A Gtk-CRITICAL line or a wx
// assertion on stderr fails the program: the toolkit reports a misuse there and carries on.
#include <execinfo.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "app/OmvikApp.h"
#include "WxBackend.h"
#include "TestPaths.h"

namespace {

// Copies everything written to stderr on to the real stderr and counts the toolkit's complaints:
// Gtk-CRITICAL lines, Gdk-CRITICAL ones (the same kind of misuse, one layer down) and the wx
// assertions that the backend's handler reports instead of stopping.
bool IsCritical(const std::string& line) {
  return line.find("Gtk-CRITICAL") != std::string::npos || line.find("Gdk-CRITICAL") != std::string::npos ||
         line.find("wx assertion:") != std::string::npos;
}

class StderrWatch {
 public:
  StderrWatch() {
    int fds[2];
    if (pipe(fds) != 0) return;
    m_real = dup(STDERR_FILENO);
    dup2(fds[1], STDERR_FILENO);
    close(fds[1]);
    m_reader = std::thread([this, in = fds[0]] {
      std::string line;
      char buf[4096];
      for (ssize_t n; (n = read(in, buf, sizeof buf)) > 0;) {
        if (write(m_real, buf, static_cast<size_t>(n)) < 0) {
        }
        for (ssize_t i = 0; i < n; ++i) {
          if (buf[i] != '\n') {
            line += buf[i];
            continue;
          }
          if (IsCritical(line)) ++m_criticals;
          line.clear();
        }
      }
      if (IsCritical(line)) ++m_criticals;
      close(in);
      m_done = true;
    });
  }
  // Ends the copy; the number of complaints seen.
  int Finish() {
    if (!m_reader.joinable()) return 0;
    fflush(stderr);
    dup2(m_real, STDERR_FILENO);  // closes our write end of the pipe: the reader sees its end
    // unless a child process still holds the pipe open: then only what came so far counts.
    for (int waited = 0; !m_done && waited < 2000; waited += 20) usleep(20000);
    if (m_done)
      m_reader.join();
    else
      m_reader.detach();
    return m_criticals;
  }
  int Seen() const { return m_criticals; }
  int RealStderr() const { return m_real; }

 private:
  int m_real = -1;
  std::atomic<int> m_criticals{0};
  std::atomic<bool> m_done{false};
  std::thread m_reader;
};

StderrWatch* g_watch = nullptr;
int g_crashFd = STDERR_FILENO;

// A crash leaves a backtrace on the real stderr: lines still in the watch's pipe die with the
// process, and an intermittent crash under load must say where it happened.
void OnCrash(int sig) {
  void* frames[64];
  const int n = backtrace(frames, 64);
  static const char head[] = "\n*** crash: backtrace ***\n";
  if (write(g_crashFd, head, sizeof head - 1) < 0) {
  }
  backtrace_symbols_fd(frames, n, g_crashFd);
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

// Names the test during which the toolkit complained (the line may lag behind a little).
class CriticalNamer : public ::testing::EmptyTestEventListener {
  int m_before = 0;
  void OnTestStart(const ::testing::TestInfo&) override {
    fflush(stderr);
    m_before = g_watch->Seen();
  }
  void OnTestEnd(const ::testing::TestInfo& info) override {
    fflush(stderr);
    usleep(50000);
    if (g_watch->Seen() > m_before)
      std::printf("Gtk-CRITICAL, Gdk-CRITICAL or wx assertion on stderr during %s.%s\n", info.test_suite_name(),
                  info.name());
  }
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  StderrWatch watch;
  g_watch = &watch;
  if (watch.RealStderr() >= 0) g_crashFd = watch.RealStderr();
  for (int sig : {SIGSEGV, SIGBUS, SIGABRT, SIGFPE}) std::signal(sig, OnCrash);
  ::testing::UnitTest::GetInstance()->listeners().Append(new CriticalNamer);
  mkdir((std::string(BinaryDir()) + "/screenshots").c_str(), 0755);
  char scratch[] = "/tmp/omvik-gui-XXXXXX";
  if (const char* dir = mkdtemp(scratch)) {
    setenv("XDG_DATA_HOME", (std::string(dir) + "/data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (std::string(dir) + "/config").c_str(), 1);
  }
  if (!platform::InitWxBackend(argc, argv)) {
    std::fprintf(stderr, "cannot initialise the display\n");
    return 1;
  }
  CreateTheApp();
  int rc = RUN_ALL_TESTS();
  platform::ShutdownWxBackend();
  if (const int criticals = watch.Finish()) {
    std::printf("FAILED: %d Gtk-CRITICAL, Gdk-CRITICAL or wx assertion line(s) on stderr\n", criticals);
    rc = 1;
  }
  return rc;
}
