// Where the source tree and the build folder lie. Only TestPaths.cpp is compiled with them, so
// no other test object depends on the checkout's folder and a compiler cache serves every clone.
#pragma once

const char* SourceDir();
const char* BinaryDir();
