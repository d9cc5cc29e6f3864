// The main of every GUI test program: the real wx backend, with the settings and data folders in
// a scratch folder so that no test reads or writes the user's own.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/OmvikApp.h"
#include "WxBackend.h"
#include "TestPaths.h"

int main(int argc, char** argv) {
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
  return rc;
}
