// The re-run of a single three-part wedge, driven headless: its start from a critical wedge, the
// checks 2236 to 2238, what OK stores and when the re-run counts as done, the Enter order, the
// results view written by zoom and move, the pick of a point and the wedge in the picture.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>

#include "DomainTestSupport.h"
#include "search/RerunDirectSlide_3Part.h"

namespace {

using domain_test::ExpectNumbered;
using domain_test::MessagesShown;

constexpr int kLeftX = 1286, kLeftY = 1291, kRightX = 1287, kRightY = 1290, kRightZeta = 1114, kLeftZeta = 1115;

// The critical wedge: left point (2, -1), right point (8, 0), the right base rising to (12, 4)
// (45 degrees), the left base to (-3, 2) (atan 3/5 = 30.96 degrees).
void CriticalWedge(COmvikApp& a) {
  const double x[4] = {2, 8, 12, -3}, y[4] = {-1, 0, 4, 2};
  for (int i = 0; i < 4; ++i) a.m_wedge3CriticalX[i] = x[i], a.m_wedge3CriticalY[i] = y[i];
}

class Rerun3PartTest : public domain_test::FreshProject {
 protected:
  void SetUp() override {
    FreshProject::SetUp();
    COmvikApp& a = theApp;
    domain_test::WideCrestSlope(a);
    CriticalWedge(a);
  }
  INT_PTR Run(headless::Script script, const std::function<void()>& inner = {}) {
    headless::Expect("CRerunDirectSlide_3Part", std::move(script));
    if (inner) inner();
    CRerunDirectSlide_3Part dlg;
    return dlg.DoModal();
  }
};

TEST_F(Rerun3PartTest, StartsFromTheCriticalWedge) {
  Run([](headless::Driver& d) {
    EXPECT_EQ(d.Caption(), CString("Rerun of Single 3-Part Wedge"));
    EXPECT_EQ(d.Text(kLeftX), CString("2"));
    EXPECT_EQ(d.Text(kLeftY), CString("-1"));
    EXPECT_EQ(d.Text(kRightX), CString("8"));
    EXPECT_EQ(d.Text(kRightY), CString("0"));
    EXPECT_EQ(d.Text(kRightZeta), CString("45"));
    EXPECT_EQ(d.Text(kLeftZeta), CString("30.96"));
    EXPECT_EQ(d.Text(1206), CString("m."));
    d.Press(IDCANCEL);
  });
  // General geometry: absolute, the toe at (10, 2).
  domain_test::GeneralSlope(theApp);
  theApp.m_unitSystem = UNITS_ENGLISH;
  Run([](headless::Driver& d) {
    EXPECT_EQ(d.Text(kLeftX), CString("39.37"));  // 12 m
    EXPECT_EQ(d.Text(kRightY), CString("6.56"));  // 2 m
    EXPECT_EQ(d.Text(1197), CString("ft."));
    d.Press(IDCANCEL);
  });
}

TEST_F(Rerun3PartTest, AHorizontalRightBaseStartsAt0AndIsRefused) {
  theApp.m_wedge3CriticalY[2] = 0.00005;
  Run(
      [](headless::Driver& d) {
        EXPECT_EQ(d.Text(kRightZeta), CString("0"));
        d.Press(IDOK);
        EXPECT_FALSE(d.Ended());
        d.Press(IDCANCEL);
      },
      [] { ExpectNumbered("Error No.2237"); });
}

TEST_F(Rerun3PartTest, ChecksOfTheAngles) {
  struct Case {
    const char* what;
    int geometry;
    std::pair<int, const char*> entries[3];
    const char* label;
  };
  const Case cases[] = {
      {"left base below the toe level reaching ground right of its point",
       GEOMETRY_SIMPLIFIED,
       {{kLeftX, "-5"}, {kLeftY, "-1"}, {kLeftZeta, "-10"}},
       "Error No.2236"},
      {"right 1 passes", GEOMETRY_SIMPLIFIED, {{kRightZeta, "1"}, {0, ""}, {0, ""}}, nullptr},
      {"right 0.999", GEOMETRY_SIMPLIFIED, {{kRightZeta, "0.999"}, {0, ""}, {0, ""}}, "Error No.2237"},
      {"right 90", GEOMETRY_SIMPLIFIED, {{kRightZeta, "90"}, {0, ""}, {0, ""}}, "Error No.2238"},
      {"left 90", GEOMETRY_SIMPLIFIED, {{kLeftZeta, "90"}, {0, ""}, {0, ""}}, "Error No.2238"},
      {"general: a left base finding no ground",
       GEOMETRY_GENERAL,
       {{kLeftX, "5"}, {kLeftY, "0"}, {kLeftZeta, "-45"}},
       "Error No.2236"},
      {"general: the same base rising", GEOMETRY_GENERAL, {{kLeftX, "5"}, {kLeftY, "0"}, {kLeftZeta, "45"}}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    theApp.ResetProjectData();
    SetUp();
    if (c.geometry == GEOMETRY_GENERAL) domain_test::GeneralSlope(theApp);
    for (int i = 4; i < 150; ++i) theApp.m_gridY[0][i] = 12.0;
    const INT_PTR result = Run(
        [&](headless::Driver& d) {
          for (const auto& [id, text] : c.entries)
            if (id) d.Type(id, text);
          d.Press(IDOK);
          if (!d.Ended()) d.Press(IDCANCEL);
        },
        [&] {
          if (c.label) ExpectNumbered(c.label);
        });
    EXPECT_EQ(result, c.label ? IDCANCEL : IDOK);
    EXPECT_EQ(theApp.m_threePartRerunDone, c.label ? 0 : 1);
    if (!c.label) {
      EXPECT_TRUE(MessagesShown().empty());
    }
    EXPECT_EQ(headless::Reset(), 0u);
  }
}

TEST_F(Rerun3PartTest, OkStoresTheWedgeFromTheToeAndOnlyThenCountsAsDone) {
  domain_test::GeneralSlope(theApp);
  theApp.m_unitSystem = UNITS_ENGLISH;
  const INT_PTR result = Run([](headless::Driver& d) {
    d.Type(kLeftX, "32.8084");  // 10 m: the toe
    d.Type(kRightZeta, "50");
    d.Focus(kRightZeta);
    d.Enter();  // moves on, stores nothing
    EXPECT_EQ(d.FocusId(), kLeftX);
    EXPECT_EQ(theApp.m_threePartRerunDone, 0);
    d.Press(IDOK);
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_NEAR(theApp.m_wedge3RerunLeftX, 0.0, 1e-12);
  EXPECT_NEAR(theApp.m_wedge3RerunRightX, 8.0, 0.01);
  EXPECT_DOUBLE_EQ(theApp.m_wedge3RerunRightZeta, 50.0);
  EXPECT_DOUBLE_EQ(theApp.m_wedge3RerunLeftZeta, 30.96);
  EXPECT_EQ(theApp.m_threePartRerunDone, 1);
  // Cancel stores nothing and does not count.
  theApp.m_threePartRerunDone = 0;
  Run([](headless::Driver& d) {
    d.Type(kRightZeta, "60");
    d.Press(IDCANCEL);
  });
  EXPECT_DOUBLE_EQ(theApp.m_wedge3RerunRightZeta, 50.0);
  EXPECT_EQ(theApp.m_threePartRerunDone, 0);
}

TEST_F(Rerun3PartTest, ZoomAndMoveWriteTheResultsViewAtOnce) {
  theApp.m_simpleViewScale = 1.0;
  theApp.m_resultsViewScale = 7.0;
  Run([](headless::Driver& d) {
    d.Press(1180);
    EXPECT_DOUBLE_EQ(theApp.m_resultsViewScale, 1.1);
    d.Press(1013);
    d.Press(1015);
    EXPECT_DOUBLE_EQ(theApp.m_resultsViewShiftX, -5.0);
    EXPECT_DOUBLE_EQ(theApp.m_resultsViewShiftY, 5.0);
    d.Press(1017);  // fit: nothing stored
    EXPECT_DOUBLE_EQ(theApp.m_resultsViewScale, 1.1);
    d.Press(IDCANCEL);
  });
  EXPECT_DOUBLE_EQ(theApp.m_resultsViewScale, 1.1);
  EXPECT_DOUBLE_EQ(theApp.m_simpleViewScale, 1.0);
}

TEST_F(Rerun3PartTest, PickedPointAndTheWedgeInThePicture) {
  Run([](headless::Driver& d) {
    const CSize c = headless::ClientSizeOf(d.Dialog());
    const double s = c.cy / 10.0 * 0.25 * theApp.m_simpleViewScale, x0 = 0.45 * c.cx, y0 = 0.5 * c.cy;
    // The wedge: three black bases 3 pixels wide and a cyan marker on each point.
    const RecordingSurface rec = d.Paint();
    int bases = 0, markers = 0;
    for (const DrawOp* op : rec.OfKind(DrawOp::LINE)) bases += op->pen.m_color == RGB(0, 0, 0) && op->pen.m_width == 3;
    for (const DrawOp* op : rec.OfKind(DrawOp::ELLIPSE)) markers += op->brush.m_color == RGB(0, 255, 255);
    EXPECT_EQ(bases, 3);
    EXPECT_EQ(markers, 2);
    // Pick the right point: a click far outside the picture still sets it, to a tenth.
    d.Press(1289);
    d.Mouse(CDialog::MOUSE_LUP, static_cast<int>(x0 + 3.04 * s), static_cast<int>(y0 - 1.96 * s));
    EXPECT_NEAR(std::stod(d.Text(kRightX).Utf8()), 3.0, 0.1 + 1 / s);
    EXPECT_NEAR(std::stod(d.Text(kRightY).Utf8()), 2.0, 0.1 + 1 / s);
    const CString x = d.Text(kRightX);
    d.Mouse(CDialog::MOUSE_LUP, 5, 5);  // the pick was used up
    EXPECT_EQ(d.Text(kRightX), x);
    d.Press(IDCANCEL);
  });
}

}  // namespace
