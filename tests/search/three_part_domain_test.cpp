// The four three-part search-domain dialogs driven headless: absolute fields in the general
// geometry and an untouched field stored back exactly, the checks of OK in their order with
// their focus, the count checks when a count is left and again at OK, the refused Zeta step,
// DEFAULT, TRUNCATE, placing a corner with the mouse and the read-out under it.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "DomainTestSupport.h"
#include "search/3PartComplexDomain_Lines.h"
#include "search/3PartComplexDomain_Mesh.h"
#include "search/3PartSimpleDomain_Lines.h"
#include "search/3PartSimpleDomain_Mesh.h"

namespace {

using domain_test::ExpectNumbered;
using domain_test::MessagesShown;

// Control ids of the two corner zones, L for the left and R for the right. The ids with N hold the
// counts in X and those with M the counts in Y; the lines dialog has no M field.
constexpr int kXLs = 1258, kXLe = 1259, kNL = 1260, kYLs = 1261, kYLe = 1262, kML = 1263;
constexpr int kXRs = 1264, kXRe = 1265, kNR = 1266, kYRs = 1267, kYRe = 1268, kMR = 1269;
constexpr int kLeftFrom = 1273, kLeftTo = 1274, kLeftStep = 1275, kRightFrom = 1276, kRightTo = 1277;
constexpr int kDefault = 1004, kTruncate = 1058, kPickLeftEnd = 1270;

// A general slope with its toe at (20, 10): ground x 0, 20, 30, 60 at 10, 10, 20, 20; the slots
// after the last point continue at 20 m. Red frame from y 0 to 30.
void ToeAt20And10(COmvikApp& a) {
  // Fills a complete general geometry. The toe is the grid point with index 1, and the face rises
  // 10 m over 10 m, at 45 degrees.
  a.m_geometryMode = GEOMETRY_GENERAL;
  a.m_gridPointCount = 4;
  a.m_toeGridIndex = 1;
  a.m_numSoilLayers = a.m_numProfileLayers = 2;
  const double x[4] = {0, 20, 30, 60}, y[4] = {10, 10, 20, 20};
  for (int i = 0; i < 150; ++i) {
    // The unused slots continue at 1064, 1065 and so on, so X keeps rising over the whole array.
    a.m_gridX[i] = i < 4 ? x[i] : 60.0 + 1000.0 + i;
    a.m_gridY[0][i] = i < 4 ? y[i] : 20.0;
    a.m_gridY[1][i] = 0.0;
  }
  a.m_frameUpperY = 30.0;
  a.m_frameLowerY = 0.0;
  a.m_frameLeftX = 0.0;
  // Without reinforcement there is no layer for OK to test against the ground; the test of the
  // layers switches it on for itself.
  a.m_reinforcementChoice = REINF_NONE;
  a.m_numReinfLayers = 0;
}

// Runs one of the dialogs under test to its end. The name given has to be that of the class, as
// the script is queued under it, and scripts for anything the dialog opens follow through `inner`.
template <class Dialog>
INT_PTR RunDialog(const CString& who, headless::Script script, const std::function<void()>& inner = {}) {
  headless::Expect(who, std::move(script));
  if (inner) inner();
  Dialog dlg;
  return dlg.DoModal();
}

// Fixture for the dialogs of both geometries. It starts in the general geometry; tests of the
// simplified dialogs change the mode and the slope themselves.
class ThreePartDomainTest : public domain_test::FreshProject {
 protected:
  // The slope is laid on after the base set-up, so that nothing done there can replace it.
  void SetUp() override {
    FreshProject::SetUp();
    ToeAt20And10(theApp);
  }
  INT_PTR RunComplexMesh(headless::Script script, const std::function<void()>& inner = {}) {
    return RunDialog<C3PartComplexDomain_Mesh>("C3PartComplexDomain_Mesh", std::move(script), inner);
  }
};

TEST_F(ThreePartDomainTest, GeneralFieldsAreAbsoluteAndAnUntouchedFieldStoresBackExactly) {
  // Stored values are measured from the toe and the fields show absolute ones: 20 - 5 = 15 and 10
  // - 2 = 8. In feet these become 49.2126 and 26.24672.
  theApp.m_wedge3MeshLeftXs = -5.0;
  theApp.m_wedge3MeshLeftYs = -2.0;
  RunComplexMesh([](headless::Driver& d) {
    EXPECT_EQ(d.Caption(), CString("Search Domain for  3-PART WEDGE FAILURE -- General Geometry"));
    EXPECT_EQ(d.Text(kXLs), CString("15"));
    EXPECT_EQ(d.Text(kYLs), CString("8"));
    EXPECT_EQ(d.Text(1197), CString("m."));
    d.Press(IDCANCEL);
  });
  theApp.m_unitSystem = UNITS_ENGLISH;
  EXPECT_EQ(RunComplexMesh([](headless::Driver& d) {
              EXPECT_EQ(d.Text(kXLs), CString("49.2126"));
              EXPECT_EQ(d.Text(kYLs), CString("26.24672"));
              EXPECT_EQ(d.Text(1206), CString("ft."));
              d.Press(IDOK);
            }),
            IDOK);
  // Compared exactly and not with a tolerance: a field that was not edited must not drift through
  // the conversion to feet and back.
  EXPECT_EQ(theApp.m_wedge3MeshLeftXs, -5.0);
  EXPECT_EQ(theApp.m_wedge3MeshLeftYs, -2.0);
  EXPECT_TRUE(MessagesShown().empty());
}

TEST_F(ThreePartDomainTest, OkStoresTypedValuesFromTheToeAndTheView) {
  EXPECT_EQ(RunComplexMesh([](headless::Driver& d) {
              d.Type(kXLs, "12.5");
              d.Type(kYLe, "7");
              d.Type(kNL, "3");
              d.Type(kML, "2");
              d.Press(1181);  // zoom out
              d.Press(IDOK);
            }),
            IDOK);
  // OK takes the toe off again: 12.5 - 20 = -7.5 and 7 - 10 = -3.
  EXPECT_DOUBLE_EQ(theApp.m_wedge3MeshLeftXs, -7.5);
  EXPECT_DOUBLE_EQ(theApp.m_wedge3MeshLeftYe, -3.0);
  EXPECT_EQ(theApp.m_wedge3MeshLeftNx, 3);
  EXPECT_EQ(theApp.m_wedge3MeshLeftNy, 2);
  // One zoom step divides the starting zoom of 0.75 by 1.1, and OK stores the result along with
  // the fields.
  EXPECT_DOUBLE_EQ(theApp.m_generalViewZoom, 0.75 / 1.1);
  // The lines block is not the mesh dialog's.
  EXPECT_DOUBLE_EQ(theApp.m_wedge3LineLeftXs, 0.0);
}

// One value to type. Unlike a step of the simplified domain's table, it has no form for pressing a
// button.
struct Entry {
  int id;
  const char* text;
};

// Rows on both sides of each limit show which ones are inclusive: XLe may equal XRs at 25, the
// left Zeta may be -45 and the right one 1, whereas 90 is refused as an upper bound on both sides.
// The zone check comes first and leaves the focus on OK; a Zeta error moves it to the field at
// fault.
TEST_F(ThreePartDomainTest, ChecksOfOkInTheirOrderWithTheirFocus) {
  struct Case {
    const char* what;
    std::vector<Entry> entries;
    const char* label;  // nullptr: stored
    int focus;
  };
  // Left zone x 20..21 (absolute), right zone from x 25.
  const Case cases[] = {
      {"XLe on XRs passes", {{kXLe, "25"}}, nullptr, 0},
      {"XLe right of XRs", {{kXLe, "25.001"}, {kYLe, "-100"}}, "Error No.2223", IDOK},
      {"XLs right of XRe", {{kXLs, "27"}}, "Error No.2223", IDOK},
      {"left Zeta -45 to 89.9 passes", {{kLeftFrom, "-45"}, {kLeftTo, "89.9"}}, nullptr, 0},
      {"left from -45.001", {{kLeftFrom, "-45.001"}}, "Error No.2225", kLeftFrom},
      {"left to 90", {{kLeftTo, "90"}}, "Error No.2225", kLeftTo},
      {"left from valid, to 95", {{kLeftFrom, "-10"}, {kLeftTo, "95"}}, "Error No.2225", kLeftTo},
      {"left from -50", {{kLeftFrom, "-50"}}, "Error No.2225", kLeftFrom},
      {"right from 1 passes", {{kRightFrom, "1"}}, nullptr, 0},
      {"right from 0.999", {{kRightFrom, "0.999"}}, "Error No.2226", kRightFrom},
      {"right to 90", {{kRightTo, "90"}}, "Error No.2226", kRightTo},
      {"only the first failure", {{kXLe, "30"}, {kLeftFrom, "-50"}, {kRightTo, "95"}}, "Error No.2223", IDOK},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The reset also wipes the general slope, so both calls are needed before each row.
    theApp.ResetProjectData();
    ToeAt20And10(theApp);
    int focusAfter = -1;
    const INT_PTR result = RunComplexMesh(
        [&](headless::Driver& d) {
          for (const Entry& e : c.entries) d.Type(e.id, e.text);
          d.Press(IDOK);
          if (!d.Ended()) {
            focusAfter = d.FocusId();
            d.Press(IDCANCEL);
          }
        },
        [&] {
          if (c.label) ExpectNumbered(c.label);
        });
    EXPECT_EQ(result, c.label ? IDCANCEL : IDOK);
    if (c.label) {
      EXPECT_EQ(focusAfter, c.focus);
      // Exactly one message: OK stops at the first failed check, even in the last row, where three
      // entries are wrong.
      EXPECT_EQ(MessagesShown().size(), 1u);
    } else {
      EXPECT_TRUE(MessagesShown().empty());
    }
    // Reset also clears the recorded messages. Without it the count of one above and the empty
    // list of a passing row would include messages of earlier rows.
    EXPECT_EQ(headless::Reset(), 0u);
  }
}

TEST_F(ThreePartDomainTest, ALayerLeavingTheGroundIsNamedByItsNumber) {
  // The ground falls back from 20 m at x 30 to 12 m at x 60; layer 2 at 15 m runs to x 65.
  theApp.m_gridY[0][3] = 12.0;
  // The slots after the last point have to follow the new end level, or the ground would jump back
  // to 20 m beyond x 60.
  for (int i = 4; i < 150; ++i) theApp.m_gridY[0][i] = 12.0;
  theApp.m_reinforcementChoice = REINF_SINGLE_TYPE;
  theApp.m_numReinfLayers = 2;
  // Layer 1 runs from (21, 11) to (26, 11) and stays under the face, so it must not be the one
  // reported.
  theApp.m_reinfElevation[0] = 1.0;
  theApp.m_reinfFrontX[0] = 1.0;
  theApp.m_reinfLength[0] = 5.0;
  // Layer 2 starts on the face at (25, 15). The ground falls 8 m over 30 m from x 30, so it drops
  // below 15 m at x 48.75, well before the layer ends at x 65. Index 1 is named as # 2 in the
  // message.
  theApp.m_reinfElevation[1] = 5.0;
  theApp.m_reinfFrontX[1] = 5.0;
  theApp.m_reinfLength[1] = 40.0;
  CString text;
  RunComplexMesh(
      [](headless::Driver& d) {
        d.Press(IDOK);
        EXPECT_FALSE(d.Ended());
        d.Press(IDCANCEL);
      },
      [&] {
        // The text is copied out of the script and searched after the run; the error number is
        // checked while the message is open.
        headless::Expect("CPolicing", [&](headless::Driver& d) {
          EXPECT_EQ(d.Text(1039), CString("Error No.26071"));
          text = d.Text(1040);
          d.Press(IDOK);
        });
      });
  EXPECT_NE(text.Find("layer # 2 is not embedded"), -1) << text.Utf8();
  // The simplified dialogs make no such check.
  headless::ClearRecords();
  // The reinforcement set above stays in place, so the run without a message shows that the check
  // is left out and not that there was nothing to check.
  theApp.m_geometryMode = GEOMETRY_SIMPLIFIED;
  theApp.m_slopeHeight = 10.0;
  theApp.m_slopeAngle = 45.0;
  theApp.m_crestWidthA = 20.0;
  theApp.m_wedge3MeshRightYs = -1.0;
  EXPECT_EQ(RunDialog<C3PartSimpleDomain_Mesh>("C3PartSimpleDomain_Mesh", [](headless::Driver& d) { d.Press(IDOK); }),
            IDOK);
  EXPECT_TRUE(MessagesShown().empty());
}

// Unlike an error, the warning does not stop OK: the script presses it once, and the value is
// stored as 15 - 10 = 5 above the toe.
TEST_F(ThreePartDomainTest, APointAboveTheGroundWarnsThenStoresAndCloses) {
  // Left start 5 m above the level ground left of the toe.
  EXPECT_EQ(RunComplexMesh(
                [](headless::Driver& d) {
                  d.Type(kYLs, "15");
                  d.Press(IDOK);
                },
                [] { ExpectNumbered("Warning No.2224"); }),
            IDOK);
  EXPECT_DOUBLE_EQ(theApp.m_wedge3MeshLeftYs, 5.0);
}

TEST_F(ThreePartDomainTest, CountsAreCheckedWhenLeftAndAgainAtOk) {
  struct Case {
    bool mesh;
    int id;
    const char* text;
    const char* label;
  };
  // Counts below 1 give 2222. The upper limits differ by field: the mesh refuses 6 in X and 5 in
  // Y, and the lines dialog refuses 21.
  const Case cases[] = {
      {true, kNL, "0", "Error No.2222"},  {true, kNL, "6", "Error No.2221"},   {true, kML, "5", "Error No.2227"},
      {true, kMR, "-1", "Error No.2222"}, {false, kNR, "21", "Error No.2228"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    int focusAfter = 0;
    auto script = [&](headless::Driver& d) {
      d.Type(c.id, c.text);
      // Moving to another field triggers the check of the count. The refusal puts the focus back,
      // which is why the id read next is that of the count and not kXLs.
      d.Focus(kXLs);
      focusAfter = d.FocusId();
      d.Type(c.id, "1");  // leaving it wrong would report it again
      d.Press(IDCANCEL);
    };
    if (c.mesh)
      RunComplexMesh(script, [&] { ExpectNumbered(c.label); });
    else
      RunDialog<C3PartComplexDomain_Lines>("C3PartComplexDomain_Lines", script, [&] { ExpectNumbered(c.label); });
    EXPECT_EQ(focusAfter, c.id);
    EXPECT_EQ(headless::Reset(), 0u);
  }
  // A count that reaches the dialog unchecked (from a file) is refused at OK as well.
  theApp.m_wedge3MeshRightNx = 6;
  int focusAfter = 0;
  RunComplexMesh(
      [&](headless::Driver& d) {
        d.Press(IDOK);
        focusAfter = d.FocusId();
        // The count has to be valid before Cancel, as leaving the field with 6 could raise a
        // message that is not queued. The project still keeps its 6, because nothing is stored.
        d.Type(kNR, "1");
        d.Press(IDCANCEL);
      },
      [] { ExpectNumbered("Error No.2221"); });
  EXPECT_EQ(focusAfter, kNR);
  EXPECT_EQ(theApp.m_wedge3MeshRightNx, 6);
}

// The zero comes from the project and not from typing, so both the picture and OK have to cope
// with it. The dialog stays open with the focus on the step.
TEST_F(ThreePartDomainTest, AZetaStepOfZeroIsRefusedAtOk) {
  theApp.m_wedge3LineLeftZetaStep = 0.0;
  int focusAfter = 0;
  const INT_PTR result = RunDialog<C3PartComplexDomain_Lines>(
      "C3PartComplexDomain_Lines",
      [&](headless::Driver& d) {
        d.Press(1150);  // every wedge drawn: a paint with this step ends
        d.Paint();
        d.Press(IDOK);
        focusAfter = d.FocusId();
        d.Press(IDCANCEL);
      },
      [] { headless::ExpectMessageBox(IDOK, "increment of Zeta"); });
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_EQ(focusAfter, kLeftStep);
}

// Two different bounds of Zeta with a step beyond their distance would search the larger bound
// alone: OK names the three fields and puts the focus on the step, for either zone and either
// order of the bounds.
TEST_F(ThreePartDomainTest, AZetaStepThatPassesOverTheRangeIsRefusedAtOk) {
  // One row sets the bounds and step of the zone chosen by `left`; the other zone gets a range its
  // step fits into.
  struct Case {
    bool left;
    double from, to, step;
    const char* message;
    int focus;
  };
  // In the first two rows the bounds are 1 degree apart and the step is 2; in the third they are 5
  // apart and the step is 6. Swapping 4 and 3 gives the same result, since the larger bound is the
  // one searched in either order. 1278 is the step field of the right zone.
  const Case cases[] = {
      {true, 4, 3, 2, "Zeta (Left): \"Left: from\" 4 \"to\" 3 \"by increments of\" 2 degrees would search Zeta = 4 alone",
       kLeftStep},
      {true, 3, 4, 2, "would search Zeta = 4 alone", kLeftStep},
      {false, 40, 45, 6, "Zeta (Right): \"Right: from\" 40 \"to\" 45 \"by increments of\" 6 degrees", 1278},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // The zone not under test gets 45 to 10 or 75 to 30 with a step of 4, which passes, so the
    // message can come only from the zone of the row.
    theApp.m_wedge3LineLeftZetaFrom = c.left ? c.from : 45.0;
    theApp.m_wedge3LineLeftZetaTo = c.left ? c.to : 10.0;
    theApp.m_wedge3LineLeftZetaStep = c.left ? c.step : 4.0;
    theApp.m_wedge3LineRightZetaFrom = c.left ? 75.0 : c.from;
    theApp.m_wedge3LineRightZetaTo = c.left ? 30.0 : c.to;
    theApp.m_wedge3LineRightZetaStep = c.left ? 4.0 : c.step;
    int focusAfter = 0;
    const INT_PTR result = RunDialog<C3PartComplexDomain_Lines>(
        "C3PartComplexDomain_Lines",
        [&](headless::Driver& d) {
          d.Press(IDOK);
          focusAfter = d.FocusId();
          d.Press(IDCANCEL);
        },
        [&] { headless::ExpectMessageBox(IDOK, c.message); });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(focusAfter, c.focus);
    EXPECT_EQ(headless::Reset(), 0u);
  }
}

TEST_F(ThreePartDomainTest, EnterMovesThroughTheFieldsAndChecksNothing) {
  // The order is by zone: corners, Zeta and counts on the left, then the same on the right. The
  // first id is repeated at the end to test the way back to the start.
  const int mesh[19] = {kXLs, kXLe, kYLs, kYLe,       kLeftFrom, kLeftTo, kLeftStep, kNL, kML, kXRs,
                        kXRe, kYRs, kYRe, kRightFrom, kRightTo,  1278,    kNR,       kMR, kXLs};
  RunComplexMesh([&](headless::Driver& d) {
    // 100 lies right of XRs = 25, which OK would refuse with Error No.2223.
    d.Type(kXLe, "100");  // would fail at OK
    for (int k = 0; k < 18; ++k) {
      d.Focus(mesh[k]);
      d.Enter();
      EXPECT_EQ(d.FocusId(), mesh[k + 1]);
    }
    EXPECT_FALSE(d.Ended());
    d.Press(IDCANCEL);
  });
  EXPECT_TRUE(MessagesShown().empty());
  RunDialog<C3PartSimpleDomain_Lines>("C3PartSimpleDomain_Lines", [](headless::Driver& d) {
    // The lines dialog has no M fields, so Enter goes from the N of the left zone straight to the
    // right zone, and from the N of the right zone back to the start.
    EXPECT_EQ(d.Dialog().GetDlgItem(kML), nullptr);
    d.Focus(kNL);
    d.Enter();
    EXPECT_EQ(d.FocusId(), kXRs);
    d.Focus(kNR);
    d.Enter();
    EXPECT_EQ(d.FocusId(), kXLs);
    d.Press(IDCANCEL);
  });
}

TEST_F(ThreePartDomainTest, DefaultAndTruncate) {
  theApp.m_geometryMode = GEOMETRY_SIMPLIFIED;
  theApp.m_slopeHeight = 10.0;
  theApp.m_unitSystem = UNITS_ENGLISH;
  RunDialog<C3PartSimpleDomain_Mesh>("C3PartSimpleDomain_Mesh", [](headless::Driver& d) {
    EXPECT_EQ(d.Caption(), CString("Search Domain for  3-PART WEDGE FAILURE -- Simplified Geometry"));
    d.Press(kDefault);
    // The corners are fractions of the slope height of 10 m, rounded to one decimal in feet: 5 m
    // gives 16.4, 2 m gives 6.6, 4 m gives 13.1 and 10 m gives 32.8.
    const std::pair<int, const char*> want[] = {{kXLs, "-16.4"},   {kYLs, "-6.6"},  {kXLe, "0"},      {kYLe, "-13.1"},
                                                {kXRs, "16.4"},    {kYRs, "-6.6"},  {kXRe, "32.8"},   {kYRe, "-13.1"},
                                                {kLeftFrom, "10"}, {kLeftTo, "45"}, {kLeftStep, "5"}, {kNL, "5"},
                                                {kML, "4"},        {kNR, "5"},      {kMR, "4"}};
    for (const auto& [id, text] : want) EXPECT_EQ(d.Text(id), CString(text)) << id;
    d.Type(kXLs, "1.23456");
    d.Type(kYLs, "-1.23449");
    d.Type(kLeftFrom, "10.23456");
    d.Press(kTruncate);
    // Rounded to the nearest thousandth, also for negative values: 1.23456 becomes 1.235 and
    // -1.23449 becomes -1.234. The Zeta fields are left alone.
    EXPECT_EQ(d.Text(kXLs), CString("1.235"));
    EXPECT_EQ(d.Text(kYLs), CString("-1.234"));
    EXPECT_EQ(d.Text(kLeftFrom), CString("10.23456"));
    d.Press(IDCANCEL);
  });
  // The general DEFAULT is placed around the toe point.
  theApp.m_unitSystem = UNITS_SI;
  ToeAt20And10(theApp);
  RunComplexMesh([](headless::Driver& d) {
    d.Press(kDefault);
    // The same offsets as in the simplified dialog, added to the toe at (20, 10): 20 - 5 = 15, 10
    // - 4 = 6 and 20 + 10 = 30.
    EXPECT_EQ(d.Text(kXLs), CString("15"));
    EXPECT_EQ(d.Text(kYLe), CString("6"));
    EXPECT_EQ(d.Text(kXRe), CString("30"));
    d.Press(IDCANCEL);
  });
}

// The simplified picture at 1000 pixels per metre with the toe on a whole pixel.
struct ExactView {
  double x0 = 0, y0 = 0;
  void Apply(const CSize& client) {
    const double h = client.cy, w = client.cx;
    // At scale 1 the slope height takes a quarter of the client height. Solving scale * 0.25 * h /
    // H = 1000 for the scale gives 1000 pixels per metre.
    theApp.m_simpleViewScale = 1000.0 * theApp.m_slopeHeight / (0.25 * h);
    // The shifts take away the fractions of 0.49 w and 0.5 h, so that a click at whole pixels from
    // the toe stands for exact millimetres.
    theApp.m_simpleViewShiftX = std::floor(0.49 * w) - 0.49 * w;
    theApp.m_simpleViewShiftY = std::floor(0.5 * h) - 0.5 * h;
    x0 = std::floor(0.49 * w);
    y0 = std::floor(0.5 * h);
  }
};

TEST_F(ThreePartDomainTest, ACornerIsPlacedWhereThePictureIsClicked) {
  theApp.m_geometryMode = GEOMETRY_SIMPLIFIED;
  theApp.m_slopeHeight = 10.0;
  theApp.m_slopeAngle = 45.0;
  ExactView v;
  // The first run only measures the client area, which is known once a dialog is open. The view it
  // writes to theApp is used by the runs below.
  RunDialog<C3PartSimpleDomain_Lines>("C3PartSimpleDomain_Lines", [&](headless::Driver& d) {
    v.Apply(headless::ClientSizeOf(d.Dialog()));
    d.Press(IDCANCEL);
  });
  for (int units : {UNITS_SI, UNITS_ENGLISH}) {
    theApp.m_unitSystem = units;
    RunDialog<C3PartSimpleDomain_Lines>("C3PartSimpleDomain_Lines", [&](headless::Driver& d) {
      d.Paint();
      const CString xBefore = d.Text(kXLe);
      // No corner chosen: a click changes nothing.
      d.Mouse(CDialog::MOUSE_LUP, static_cast<int>(v.x0) + 12340, static_cast<int>(v.y0) - 5678);
      EXPECT_EQ(d.Text(kXLe), xBefore);
      d.Press(kPickLeftEnd);
      d.Mouse(CDialog::MOUSE_LUP, static_cast<int>(v.x0) + 12340, static_cast<int>(v.y0) - 5678);
      // 12340 pixels right and 5678 up from the toe are 12.34 m and 5.678 m, written with one
      // decimal as 12.3 and 5.7. In feet they are 40.486 and 18.629, written as 40.5 and 18.6.
      EXPECT_EQ(d.Text(kXLe), CString(units == UNITS_SI ? "12.3" : "40.5"));
      EXPECT_EQ(d.Text(kYLe), CString(units == UNITS_SI ? "5.7" : "18.6"));
      d.Press(IDCANCEL);
    });
  }
}

TEST_F(ThreePartDomainTest, ReadOutByPrecisionAndNotAvailableOutside) {
  // General: 100 pixels per metre, the pixel 300 right of the frame's left edge at X 12.34 m.
  RunComplexMesh([](headless::Driver& d) {
    const CSize c = headless::ClientSizeOf(d.Dialog());
    // The cast is valid because the running dialog is one of the three-part domain dialogs; it
    // gives access to the view members of their shared base.
    auto& dlg = static_cast<CThreePartDomainDialog&>(d.Dialog());
    // The frame is 30 m high and takes 0.77 of the client height at scale 1, so this scale gives
    // 100 pixels per metre.
    dlg.m_viewScale = 100.0 * 30.0 / (0.77 * c.cy);
    const int px = static_cast<int>(0.3 * c.cx) + 300, py = static_cast<int>(0.5 * c.cy);
    // px was cut to a whole pixel. Computing the shift from px itself takes up the lost fraction,
    // so the pixel reads exactly 12.34 m.
    dlg.m_viewShiftX = (px - 0.3 * c.cx) / 100.0 - 12.34;
    for (int precision : {PRECISION_COARSE, PRECISION_MEDIUM, PRECISION_FINE}) {
      theApp.m_displayPrecision = precision;
      d.MouseMove(px, py);
      EXPECT_EQ(d.Text(1178), CString(precision == PRECISION_FINE ? "X = 12.34 m." : "X = 12.3 m."));
    }
    // A point near the corner of the window lies outside the picture, where both read-outs give
    // N/A instead of a coordinate.
    d.MouseMove(2, 2);
    EXPECT_EQ(d.Text(1178), CString("X = N/A"));
    EXPECT_EQ(d.Text(1177), CString("Y = N/A"));
    d.Press(IDCANCEL);
  });
}

// A frame of no height leaves nothing to derive a scale from. Painting must draw no lines or
// polygons, and the mouse must neither show a coordinate nor write one.
TEST_F(ThreePartDomainTest, APictureWithoutScaleShowsNoValueAndPlacesNothing) {
  theApp.m_frameUpperY = theApp.m_frameLowerY;
  RunComplexMesh([](headless::Driver& d) {
    const RecordingSurface rec = d.Paint();
    EXPECT_TRUE(rec.OfKind(DrawOp::LINE).empty());
    EXPECT_TRUE(rec.OfKind(DrawOp::POLYGON).empty());
    const CSize c = headless::ClientSizeOf(d.Dialog());
    d.MouseMove(c.cx * 6 / 10, c.cy / 2);
    EXPECT_EQ(d.Text(1178), CString("X = N/A"));
    const CString before = d.Text(kXLs);
    // A corner is chosen first, so the unchanged field is due to the missing scale and not to a
    // click without a pick.
    d.Press(1271);
    d.Mouse(CDialog::MOUSE_LUP, c.cx * 6 / 10, c.cy / 2);
    EXPECT_EQ(d.Text(kXLs), before);
    d.Press(IDCANCEL);
  });
}

}  // namespace
