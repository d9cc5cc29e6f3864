// FNV-1a over the bits of what is fed to it: the recorded-results tests compare tables through it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace recorded {

struct Hash {
  std::uint64_t h = 14695981039346656037ull;
  void Bytes(const void* p, size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
  }
  template <class T>
  void Add(const T& v) {
    Bytes(&v, sizeof v);
  }
  template <class T, size_t N>
  void Add(const T (&v)[N]) {
    Bytes(v, sizeof v);
  }
};

}  // namespace recorded
