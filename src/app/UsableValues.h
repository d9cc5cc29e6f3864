// The values of a project that no analysis can compute with: numbers that are not finite, and
// numbers outside what the input dialogs accept or outside physical sense (a hand-edited file can
// hold any of them). Every analysis checks them before it starts, the Main Menu at its domain
// buttons and each run again before it computes.
#pragma once

#include <optional>

#include "CString.h"

class COmvikApp;

// Bounds no project comes near; values beyond them only overflow the runs.
constexpr double kUsableLengthLimit = 1.0e4;    // m
constexpr double kUsablePressureLimit = 1.0e6;  // kPa, kN/m and kN/m3

// What analysis the values are read by: the values every analysis reads, and those of one
// analysis alone (its search domain and settings).
enum class UsableFor { kAnyAnalysis, kRotational, kTwoPart, kThreePart, kTopDown };

// The first unusable value found. `number` is the numbered message of the dialog that refuses
// the value, with `value` its parameter, or 0; `text` always names the value in plain words.
struct UnusableValue {
  int number = 0;
  int value = 0;
  CString text;
};

std::optional<UnusableValue> FindUnusableValue(const COmvikApp& app,
                                               UsableFor analysis = UsableFor::kAnyAnalysis);
