// Shared pieces of the reinforcement tests: a fixture that starts every test from a fresh
// project, the numbered message boxes as a test expects them, and a general-geometry ground.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "Grid.h"
#include "app/OmvikApp.h"
#include "headless/Headless.h"

namespace reinf_test {

class ProjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::Reset();
    theApp.ResetProjectData();
    theApp.m_isGermanText = 0;
    theApp.m_databaseFilePath.Empty();
  }
  void TearDown() override {
    EXPECT_EQ(headless::Reset(), 0u) << "a queued script was never used";
    theApp.ResetProjectData();
    theApp.m_databaseFilePath.Empty();
  }
};

// The next numbered message box shows `label` ("Error No.1187") and is closed with RETURN; its
// text must contain `contains` when given.
inline void ExpectNumbered(const char* label, const char* contains = nullptr) {
  const CString want(label);
  const CString part = contains ? CString(contains) : CString();
  headless::Expect("CPolicing", [want, part](headless::Driver& d) {
    EXPECT_EQ(d.Text(1039), want);
    if (!part.IsEmpty()) {
      EXPECT_GE(d.Text(1040).Find(part), 0) << d.Text(1040).Utf8();
    }
    d.Press(IDOK);
  });
}

// The labels of the numbered boxes shown so far, in order.
inline std::vector<CString> NumberedShown() {
  std::vector<CString> out;
  for (const auto& r : headless::Records())
    if (r.kind == headless::Record::DIALOG && r.who.Find(CString("CPolicing")) == 0) {
      auto it = r.texts.find(1039);
      if (it != r.texts.end()) out.push_back(it->second);
    }
  return out;
}

// A general-geometry ground surface through the given points; the toe at `toe`.
inline void SetGround(std::initializer_list<std::pair<double, double>> points, int toe) {
  theApp.m_geometryMode = GEOMETRY_GENERAL;
  int i = 0;
  for (const auto& p : points) {
    theApp.m_gridX[i] = p.first;
    theApp.m_gridY[0][i] = p.second;
    ++i;
  }
  theApp.m_gridPointCount = i;
  theApp.m_toeGridIndex = toe;
  theApp.m_numSoilLayers = 1;
  theApp.m_numProfileLayers = 1;
}

// Cell text of a dialog's grid.
inline CString Cell(CDialog& dlg, int gridId, long col, long row) {
  CFpspread1* g = GridOf(dlg, gridId);
  return g ? g->CellText(col, row) : CString();
}

inline void EditCell(CDialog& dlg, int gridId, long col, long row, const char* text) {
  CFpspread1* g = GridOf(dlg, gridId);
  ASSERT_NE(g, nullptr);
  ASSERT_TRUE(g->UserEditCell(col, row, CString(text))) << text;
}

}  // namespace reinf_test
