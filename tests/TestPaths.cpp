/*
 * Hands out the two folder paths supplied as compile-time macros.
 */
#include "TestPaths.h"

const char* SourceDir() { return OMVIK_SOURCE_DIR; }
const char* BinaryDir() { return OMVIK_BINARY_DIR; }
