// Fills a fixed array of the application object, of one or two dimensions, with one value.
#pragma once

#include <cstddef>

template <typename T, std::size_t N, typename V>
void FillArray(T (&array)[N], const V& value) {
  for (auto& entry : array) entry = value;
}

template <typename T, std::size_t R, std::size_t C, typename V>
void FillArray(T (&array)[R][C], const V& value) {
  for (auto& row : array) FillArray(row, value);
}
