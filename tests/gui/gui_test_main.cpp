// The main of every GUI test program: the real wx backend, with the settings and data folders in
// a scratch folder so that no test reads or writes the user's own. A Gtk-CRITICAL line on the
// standard error fails the program, whatever its tests said.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "app/OmvikApp.h"
#include "WxBackend.h"
#include "TestPaths.h"

namespace {

// The standard error goes through a pipe: a reader passes everything on to the real one and
// counts the toolkit's critical errors.
class CriticalWatch {
 public:
  CriticalWatch() {
    int fds[2];
    if (pipe(fds) != 0) return;
    m_out = dup(2);
    std::fflush(stderr);
    dup2(fds[1], 2);
    close(fds[1]);
    m_reader = std::thread([this, in = fds[0]] {
      std::string line;
      char buf[4096];
      // A child process may still hold the pipe at the end: once stopping, a quiet pipe ends it.
      for (;;) {
        pollfd p{in, POLLIN, 0};
        if (poll(&p, 1, 100) <= 0) {
          if (m_stopping) break;
          continue;
        }
        const ssize_t n = read(in, buf, sizeof buf);
        if (n <= 0) break;
        if (write(m_out, buf, static_cast<size_t>(n)) < 0) {}
        for (ssize_t i = 0; i < n; ++i) {
          if (buf[i] != '\n') {
            line += buf[i];
            continue;
          }
          if (line.find("Gtk-CRITICAL") != std::string::npos) ++m_criticals;
          line.clear();
        }
      }
      if (line.find("Gtk-CRITICAL") != std::string::npos) ++m_criticals;
      close(in);
    });
  }
  // Ends the watch; returns how many critical errors were written.
  int Stop() {
    if (m_out < 0) return 0;
    std::fflush(stderr);
    dup2(m_out, 2);
    m_stopping = true;
    m_reader.join();
    close(m_out);
    m_out = -1;
    return m_criticals;
  }

 private:
  int m_out = -1;
  std::thread m_reader;
  std::atomic<int> m_criticals{0};
  std::atomic<bool> m_stopping{false};
};

}  // namespace

int main(int argc, char** argv) {
  CriticalWatch watch;
  ::testing::InitGoogleTest(&argc, argv);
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
  if (const int criticals = watch.Stop(); criticals > 0) {
    std::fprintf(stderr, "FAILED: %d Gtk-CRITICAL line(s) on the standard error\n", criticals);
    rc = 1;
  }
  return rc;
}
