// Shared pieces of the exclusion-zone dialog tests: a fresh project open in a document (the
// dialogs mark it modified), the dialog run against a script, the table read back, and a zone
// block written straight into the project.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "DomainTestSupport.h"
#include "DialogTemplate.h"
#include "Grid.h"
#include "menu/OmvikDoc.h"
#include "app/ProjectFileSupport.h"
#include "search/ExclusionZone2P.h"
#include "search/ExclusionZone3P.h"
#include "search/ExclusionZoneGlobal.h"

namespace zone_test {

constexpr int kTable = 1003, kDefault = 1004, kCount = 1102, kNo = 1103, kYes = 1104, kPointA = 1203;
constexpr int kCopyFrom3P = 1105, kCopyFromGlobal = 1106;
constexpr int kReadoutX = 1178, kReadoutY = 1177, kGridlines = 1086;
constexpr int kZoomIn = 1180, kMoveR = 1014, kFit = 1017;
// The client area of the 550 x 310 templates in the headless backend.
constexpr int kWidth = 825, kHeight = 504;

class ZoneTest : public project_file_test::ProjectTest {
 protected:
  void SetUp() override {
    ProjectTest::SetUp();
    m_doc = NewProject();
    ASSERT_NE(m_doc, nullptr);
    m_doc->SetModifiedFlag(FALSE);
    theApp.m_unitSystem = UNITS_SI;
    theApp.m_hideDialogIdLabel = 0;
    theApp.m_geometryMode = GEOMETRY_SIMPLIFIED;
  }

  template <class Dialog>
  INT_PTR Run(headless::Script script) {
    headless::Expect(FindDialogTemplate(Dialog::IDD)->name, std::move(script));
    Dialog dlg;
    return dlg.DoModal();
  }

  COmvikDoc* m_doc = nullptr;
};

inline CExclusionZoneDialog& Zone(headless::Driver& d) { return static_cast<CExclusionZoneDialog&>(d.Dialog()); }
inline CFpspread1& Table(headless::Driver& d) { return *GridOf(d.Dialog(), kTable); }

// Rows 1 .. n of the table as written, "x y" each.
inline std::vector<std::string> Rows(headless::Driver& d, int n = 10) {
  std::vector<std::string> out;
  for (long r = 1; r <= n; ++r)
    out.push_back((Table(d).CellText(1, r) + " " + Table(d).CellText(2, r)).Utf8());
  return out;
}

// Writes a zone into a block of the project: `points` from the toe, the slots after them from
// point 1.
inline void SetZone(ExclusionZoneBlock zone, int used, const std::vector<std::pair<double, double>>& points) {
  zone.used = used;
  zone.count = static_cast<int>(points.size());
  for (int i = 0; i < EXCLUSION_ZONE_MAX_POINTS; ++i) {
    const auto& p = i < zone.count ? points[i] : points.front();
    zone.x[i] = p.first;
    zone.y[i] = p.second;
  }
}

}  // namespace zone_test
