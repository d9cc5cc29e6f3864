/*
 * Runs the GoogleTest tests with the headless platform installed before the first one starts.
 */
#include <gtest/gtest.h>

#include "headless/Headless.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  headless::Install();
  return RUN_ALL_TESTS();
}
