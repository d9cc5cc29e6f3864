#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <unistd.h>

#include "app/OmvikApp.h"
#include "headless/Headless.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Tests never touch the user's own settings and data folders.
  char tmpl[] = "/tmp/omvik-tests-XXXXXX";
  if (const char* dir = mkdtemp(tmpl)) {
    setenv("XDG_DATA_HOME", (std::string(dir) + "/data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (std::string(dir) + "/config").c_str(), 1);
  }
  headless::Install();
  CreateTheApp();
  return RUN_ALL_TESTS();
}
