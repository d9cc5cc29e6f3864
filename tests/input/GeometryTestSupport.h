// Shared pieces of the geometry, soil and strip-load dialog tests: a fixture that starts every
// test from a fresh project in SI units, and the numbered boxes as a test answers them.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "App.h"
#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "headless/Headless.h"

namespace geometry_test {

class FreshProject : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::Reset();
    theApp.ResetProjectData();
    theApp.m_isGermanText = 0;
    theApp.m_hideDialogIdLabel = 0;
    theApp.m_unitSystem = UNITS_SI;
  }
  void TearDown() override {
    EXPECT_EQ(headless::Reset(), 0u) << "a queued script was never used";
    theApp.ResetProjectData();
    theApp.m_unitSystem = UNITS_SI;
  }
};

// The next numbered box must show `label` ("Error No.1110") and, when given, contain `part`;
// it is closed with RETURN.
inline void ExpectNumbered(const char* label, const char* part = nullptr) {
  const CString want(label), contains = part ? CString(part) : CString();
  headless::Expect("CPolicing", [want, contains](headless::Driver& d) {
    EXPECT_EQ(d.Text(1039), want);
    if (!contains.IsEmpty()) {
      EXPECT_GE(d.Text(1040).Find(contains), 0) << d.Text(1040).Utf8();
    }
    d.Press(IDOK);
  });
}

// The two-choice warning `label`, answered with Continue or with Return to Correct.
inline void ExpectWarning(const char* label, bool proceed) {
  const CString want(label);
  headless::Expect("CPoliceWarning1", [want, proceed](headless::Driver& d) {
    EXPECT_EQ(d.Text(1039), want);
    d.Press(proceed ? IDOK : 1059);
  });
}

// Labels of the numbered boxes and warnings shown so far.
inline std::vector<CString> MessagesShown() {
  std::vector<CString> out;
  for (const auto& r : headless::Records())
    if (r.kind == headless::Record::DIALOG && (r.who == "CPolicing" || r.who == "CPoliceWarning1")) {
      auto it = r.texts.find(1039);
      if (it != r.texts.end()) out.push_back(it->second);
    }
  return out;
}

inline CString HelpShown() {
  const headless::Record* r = headless::LastRecord(headless::Record::HELP);
  return r ? r->who : CString();
}

}  // namespace geometry_test
