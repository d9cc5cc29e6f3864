// The two tension-crack dialogs: their checks with messages and focus (Errors 1195, 1196, 1197,
// 1199), the enabling by the two switches, DEFAULT, TRUNCATE, Enter, the view on OK and Cancel,
// and the crack drawn over the slope from the values being edited.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "LoadDialogTestSupport.h"
#include "input/ModifyCrackComplex.h"
#include "input/ModifyCrackSimple.h"

namespace {

using load_test::ExpectNumbered;
using load_test::MessagesShown;

constexpr int kDepth = 1212, kDistance = 1001, kRatio = 1337;
constexpr int kNoCrack = 1216, kYesCrack = 1217, kNoWater = 1218, kYesWater = 1219;
constexpr COLORREF kCrackRed = RGB(189, 0, 0), kBlue = RGB(0, 0, 255);

class TensionCrackTest : public load_test::OpenProject {
 protected:
  template <class Dialog>
  INT_PTR Run(headless::Script script) {
    headless::Expect(std::is_same_v<Dialog, CModifyCrackSimple> ? "CModifyCrackSimple" : "CModifyCrackComplex",
                     std::move(script));
    Dialog dlg;
    return dlg.DoModal();
  }
  // A simplified slope 6 m high at 45 degrees with a crest 10 m wide and level ground behind.
  static void MakeSimplifiedSlope() {
    theApp.m_geometryMode = GEOMETRY_SIMPLIFIED;
    theApp.m_slopeHeight = 6.0;
    theApp.m_slopeAngle = 45.0;
    theApp.m_crestWidthA = 10.0;
    theApp.m_crestWidthB = 0.0;
    theApp.m_backslopeAngle = 0.0;
    theApp.m_simpleViewScale = 1.0;
    theApp.m_simpleViewShiftX = theApp.m_simpleViewShiftY = 0.0;
  }
};

struct Entry {
  int id;
  const char* text;
};

struct CheckCase {
  const char* what;
  int hasCrack;
  int units;
  std::vector<Entry> entries;
  const char* label;  // nullptr: OK stores and closes
  const char* part;
  int focus;
};

template <class Dialog>
void RunCases(const std::vector<CheckCase>& cases, void (*make)()) {
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(c.what);
    theApp.ResetProjectData();
    make();
    theApp.m_unitSystem = c.units;
    theApp.m_hasTensionCrack = c.hasCrack;
    theApp.m_crackMinDistance = 15.0;
    int focusAfter = -1;
    headless::Expect(std::is_same_v<Dialog, CModifyCrackSimple> ? "CModifyCrackSimple" : "CModifyCrackComplex",
                     [&](headless::Driver& d) {
                       if (c.label) ExpectNumbered(c.label, c.part);
                       for (const Entry& e : c.entries) {
                         // Disabled fields keep a value the test put there before opening.
                         d.Type(e.id, e.text);
                       }
                       d.Press(IDOK);
                       if (!d.Ended()) {
                         focusAfter = d.FocusId();
                         d.Press(IDCANCEL);
                       }
                     });
    Dialog dlg;
    const INT_PTR result = dlg.DoModal();
    if (c.label) {
      EXPECT_EQ(result, IDCANCEL);
      EXPECT_EQ(focusAfter, c.focus);
      EXPECT_EQ(theApp.m_crackMinDistance, 15.0);  // nothing stored
    } else {
      EXPECT_EQ(result, IDOK);
      EXPECT_TRUE(MessagesShown().empty());
    }
    EXPECT_EQ(headless::Reset(), 0u);
  }
}

void MakeGrid() {
  load_test::MakeGeneralGrid();
  theApp.m_hasWaterInCrack = 1;  // the ratio field is open
}
void MakeSlope() {
  theApp.m_geometryMode = GEOMETRY_SIMPLIFIED;
  theApp.m_slopeHeight = 6.0;
  theApp.m_slopeAngle = 45.0;
}

TEST_F(TensionCrackTest, GeneralChecksReadTheCommonGridBeforeAnyPaint) {
  RunCases<CModifyCrackComplex>(
                                {
                                    {"crack before the toe", 1, UNITS_SI, {{kDistance, "-1"}}, "Error No.1197",
                                     "before the toe", kDistance},
                                    {"crack at the toe", 1, UNITS_SI, {{kDistance, "0"}}, nullptr, nullptr, 0},
                                    {"crack beyond the last grid point", 1, UNITS_SI, {{kDistance, "100"}}, nullptr,
                                     nullptr, 0},
                                    {"English: 1 ft before the toe", 1, UNITS_ENGLISH, {{kDistance, "-1"}},
                                     "Error No.1197", nullptr, kDistance},
                                    {"ratio 1.01", 1, UNITS_SI, {{kRatio, "1.01"}}, "Error No.1199", "D_wt / D_tc",
                                     kRatio},
                                    {"ratio -0.01", 1, UNITS_SI, {{kRatio, "-0.01"}}, "Error No.1199", nullptr, kRatio},
                                    {"ratio 1.0", 1, UNITS_SI, {{kRatio, "1.0"}}, nullptr, nullptr, 0},
                                    {"ratio 0", 1, UNITS_SI, {{kRatio, "0"}}, nullptr, nullptr, 0},
                                    {"distance before ratio", 1, UNITS_SI, {{kRatio, "2"}, {kDistance, "-3"}},
                                     "Error No.1197", nullptr, kDistance},
                                },
                                MakeGrid);
}

TEST_F(TensionCrackTest, GeneralDialogWithoutCrackAcceptsANegativeDistanceButNotABadRatio) {
  load_test::MakeGeneralGrid();
  theApp.m_crackMinDistance = -4.0;
  theApp.m_crackWaterRatio = 1.5;
  Run<CModifyCrackComplex>([](headless::Driver& d) {
    ExpectNumbered("Error No.1199");
    d.Press(IDOK);
    EXPECT_EQ(d.FocusId(), kRatio);
    d.Press(IDCANCEL);
  });
  theApp.m_crackWaterRatio = 0.5;
  EXPECT_EQ(Run<CModifyCrackComplex>([](headless::Driver& d) { d.Press(IDOK); }), IDOK);
  EXPECT_EQ(theApp.m_crackMinDistance, -4.0);
}

TEST_F(TensionCrackTest, SimplifiedChecksRunWhateverTheCrackSwitch) {
  RunCases<CModifyCrackSimple>(
      {
          // tan(45 degrees) with the program's degree factor lies just below 1: the face is
          // 6.00000000027 m long.
          {"distance equal to the face", 1, UNITS_SI, {{kDistance, "6"}}, "Error No.1196", "( Distance > 6.00 m.)",
           kDistance},
          {"distance beyond the face", 1, UNITS_SI, {{kDistance, "6.01"}}, nullptr, nullptr, 0},
          {"English distance", 1, UNITS_ENGLISH, {{kDistance, "19"}}, "Error No.1196", "19.69 ft.)", kDistance},
          {"depth above the height", 1, UNITS_SI, {{kDepth, "6.01"}}, "Error No.1195", "( Height = 6.00 m.)", kDepth},
          {"depth equal to the height", 1, UNITS_SI, {{kDepth, "6"}}, nullptr, nullptr, 0},
          {"English depth", 1, UNITS_ENGLISH, {{kDepth, "20"}}, "Error No.1195", "19.69 ft.)", kDepth},
          {"distance before depth", 1, UNITS_SI, {{kDepth, "7"}, {kDistance, "1"}}, "Error No.1196", nullptr,
           kDistance},
          {"ratio with the crack off", 0, UNITS_SI, {}, nullptr, nullptr, 0},
      },
      MakeSlope);

  // With the crack off the disabled fields are checked all the same.
  MakeSlope();
  theApp.m_hasTensionCrack = 0;
  theApp.m_crackMinDistance = 3.0;
  Run<CModifyCrackSimple>([](headless::Driver& d) {
    EXPECT_FALSE(d.Enabled(kDistance));
    ExpectNumbered("Error No.1196");
    d.Press(IDOK);
    // Switched on, corrected and off again it passes.
    d.Press(kYesCrack);
    d.Type(kDistance, "8");
    d.Press(kNoCrack);
    d.Press(IDOK);
    EXPECT_TRUE(d.Ended());
  });
  EXPECT_EQ(theApp.m_crackMinDistance, 8.0);
  EXPECT_EQ(theApp.m_hasTensionCrack, 0);
  theApp.m_crackWaterRatio = -0.01;
  Run<CModifyCrackSimple>([](headless::Driver& d) {
    ExpectNumbered("Error No.1199");
    d.Press(IDOK);
    d.Press(IDCANCEL);
  });
}

TEST_F(TensionCrackTest, SwitchesEnableTheFieldsAsEachDialogDoes) {
  const int crackFields[] = {1120, 1121, 1122, 1123, 1047, 1048, kDepth, kDistance, kNoWater, kYesWater};
  const int ratioFields[] = {1339, 1340, 1341, kRatio};
  load_test::MakeGeneralGrid();
  theApp.m_hasTensionCrack = 1;
  theApp.m_hasWaterInCrack = 0;
  Run<CModifyCrackComplex>([&](headless::Driver& d) {
    for (int id : crackFields) EXPECT_TRUE(d.Enabled(id)) << id;
    EXPECT_TRUE(d.Enabled(1338));
    for (int id : ratioFields) EXPECT_FALSE(d.Enabled(id)) << id;
    d.Press(kYesWater);
    for (int id : ratioFields) EXPECT_TRUE(d.Enabled(id)) << id;
    d.Press(kNoWater);
    d.Press(kNoCrack);
    for (int id : crackFields) EXPECT_FALSE(d.Enabled(id)) << id;
    EXPECT_FALSE(d.Enabled(1338));
    d.Press(kYesCrack);
    // The water stays off: its switch comes back, its label does not.
    EXPECT_TRUE(d.Enabled(kYesWater));
    EXPECT_FALSE(d.Enabled(1338));
    d.Press(IDCANCEL);
  });
  MakeSimplifiedSlope();
  Run<CModifyCrackSimple>([&](headless::Driver& d) {
    // The simplified dialog opens the water fields with the crack, whatever the water holds.
    for (int id : crackFields) EXPECT_TRUE(d.Enabled(id)) << id;
    for (int id : ratioFields) EXPECT_TRUE(d.Enabled(id)) << id;
    d.Press(IDCANCEL);
  });
}

TEST_F(TensionCrackTest, DefaultTruncateAndEnter) {
  load_test::MakeGeneralGrid();
  theApp.m_unitSystem = UNITS_ENGLISH;
  theApp.m_hasTensionCrack = 1;
  theApp.m_hasWaterInCrack = 1;
  Run<CModifyCrackComplex>([](headless::Driver& d) {
    EXPECT_EQ(d.Text(1047), CString("[ft]"));
    d.Type(kDepth, "0.12345");
    d.Type(kDistance, "0.1236");
    d.Press(1058);
    EXPECT_EQ(d.Text(kDepth), CString("0.123"));
    EXPECT_EQ(d.Text(kDistance), CString("0.124"));
    d.Type(kRatio, "0.5");
    d.Press(1004);  // depth and distance only
    EXPECT_EQ(d.Text(kDepth), CString("1"));
    EXPECT_EQ(d.Text(kDistance), CString("15"));
    EXPECT_EQ(d.Text(kRatio), CString("0.5"));
    // Enter moves between the fields; nothing is checked.
    d.Type(kRatio, "7");
    d.Focus(kDepth).Enter();
    EXPECT_EQ(d.FocusId(), kDistance);
    d.Enter();
    EXPECT_EQ(d.FocusId(), kDepth);
    d.Focus(kRatio).Enter();
    EXPECT_EQ(d.FocusId(), kDepth);
    d.Focus(kYesCrack).Enter();
    EXPECT_EQ(d.FocusId(), kDepth);
    d.Focus(kNoCrack).Enter();
    EXPECT_EQ(d.FocusId(), kNoCrack);
    EXPECT_TRUE(MessagesShown().empty());
    d.Type(kRatio, "0.25");
    d.Press(IDOK);
  });
  EXPECT_DOUBLE_EQ(theApp.m_crackDepth, 1 / 3.28084);
  EXPECT_DOUBLE_EQ(theApp.m_crackMinDistance, 15 / 3.28084);
  EXPECT_EQ(theApp.m_crackWaterRatio, 0.25);
  EXPECT_TRUE(Modified());
}

TEST_F(TensionCrackTest, TheViewReachesTheProjectOnlyThroughOk) {
  load_test::MakeGeneralGrid();
  theApp.m_generalViewZoom = 0.75;
  Run<CModifyCrackComplex>([](headless::Driver& d) {
    d.Press(FRAME_ID_ZOOM_IN);
    d.Press(FRAME_ID_MOVE_R);
    d.Press(IDCANCEL);
  });
  EXPECT_EQ(theApp.m_generalViewZoom, 0.75);
  EXPECT_EQ(theApp.m_generalViewShiftX, 0.0);
  Run<CModifyCrackComplex>([](headless::Driver& d) {
    d.Press(FRAME_ID_ZOOM_IN);
    d.Press(FRAME_ID_MOVE_R);
    d.Press(IDOK);
  });
  EXPECT_DOUBLE_EQ(theApp.m_generalViewZoom, 0.75 * 1.1);
  EXPECT_EQ(theApp.m_generalViewShiftX, 5.0);
  MakeSimplifiedSlope();
  theApp.m_crackMinDistance = 10.0;
  Run<CModifyCrackSimple>([](headless::Driver& d) {
    d.Press(FRAME_ID_MOVE_D);
    d.Press(IDOK);
  });
  EXPECT_EQ(theApp.m_simpleViewShiftY, 10.0);
  EXPECT_EQ(theApp.m_generalViewShiftX, 5.0);
}

// Polylines drawn with a pen of this colour.
std::vector<const DrawOp*> Lines(const RecordingSurface& rec, COLORREF colour) {
  std::vector<const DrawOp*> out;
  for (const DrawOp* op : rec.OfKind(DrawOp::POLYLINE))
    if (op->pen.m_color == colour) out.push_back(op);
  return out;
}

TEST_F(TensionCrackTest, GeneralCrackRunsFromTheToeAndDropsAtItsDistance) {
  load_test::MakeGeneralGrid();
  theApp.m_hasTensionCrack = 0;
  Run<CModifyCrackComplex>([](headless::Driver& d) {
    d.Paint();
    EXPECT_TRUE(Lines(d.Paint(), kCrackRed).empty());
    d.Press(kYesCrack);
    d.Type(kDepth, "2");
    d.Type(kDistance, "15");
    d.Press(kYesWater);
    d.Type(kRatio, "0.25");
    d.Focus(kDepth);
    const RecordingSurface rec = d.Paint();
    // The mapping of the general frame, worked out here: the red frame's 30 m fill 0.7 of the
    // client height at zoom 1, from 0.28 of the width.
    const CSize size = rec.DeviceSize();
    const double s = 0.7 * size.cy / 30.0;
    auto px = [&](double x) { return static_cast<int>(0.28 * size.cx + (x + 5.0) * s); };
    auto py = [&](double y) { return static_cast<int>(0.7 * size.cy - (y + 10.0) * s); };
    const std::vector<const DrawOp*> crack = Lines(rec, kCrackRed);
    ASSERT_EQ(crack.size(), 1u);
    EXPECT_EQ(crack[0]->pen.m_style, PS_DASH);
    const std::vector<CPoint>& p = crack[0]->pts;
    ASSERT_EQ(p.size(), 5u);
    EXPECT_EQ(p[0], CPoint(px(10), py(0)));  // the toe
    EXPECT_EQ(p[1], CPoint(px(20), py(10)));  // along the ground to the crest
    // The drop at X = 10 + 15 = 25 on the crest, by the depth of 2 m.
    EXPECT_NEAR(p[2].x, px(25), 1);
    EXPECT_EQ(p[2].x, p[3].x);
    EXPECT_NEAR(p[3].y - p[2].y, 2 * s, 1);
    // On at that depth to the ground's last point, where the section ends.
    EXPECT_NEAR(p[4].x, px(40), 1);
    EXPECT_NEAR(p[4].y, py(10) + 2 * s, 1);
    // The water line lies a quarter of the depth above the crack base, as a solid blue line.
    const std::vector<const DrawOp*> water = Lines(rec, kBlue);
    ASSERT_EQ(water.size(), 1u);
    EXPECT_EQ(water[0]->pen.m_style, PS_SOLID);
    EXPECT_NEAR(water[0]->pts[3].y - water[0]->pts[2].y, 1.5 * s, 1);
    d.Press(IDCANCEL);
  });
}

TEST_F(TensionCrackTest, SimplifiedCrackStartsAtTheCrest) {
  MakeSimplifiedSlope();
  theApp.m_hasTensionCrack = 1;
  theApp.m_crackDepth = 1.5;
  theApp.m_crackMinDistance = 10.0;  // 4 m behind the crest
  Run<CModifyCrackSimple>([](headless::Driver& d) {
    const RecordingSurface rec = d.Paint();
    const CSize size = rec.DeviceSize();
    const double s = size.cy / 6.0 * 0.25;
    const double x0 = size.cx * 0.5, y0 = size.cy * 0.6;
    const std::vector<const DrawOp*> crack = Lines(rec, kCrackRed);
    ASSERT_EQ(crack.size(), 1u);
    const std::vector<CPoint>& p = crack[0]->pts;
    ASSERT_GE(p.size(), 4u);
    // The face is 6 m long: the crest lies 6 m from the toe, 6 m up.
    EXPECT_NEAR(p[0].x, x0 + 6 * s, 1);
    EXPECT_NEAR(p[0].y, y0 - 6 * s, 1);
    EXPECT_NEAR(p[1].x, x0 + 10 * s, 1);
    EXPECT_EQ(p[1].x, p[2].x);
    EXPECT_NEAR(p[2].y - p[1].y, 1.5 * s, 1);
    EXPECT_TRUE(Lines(rec, kBlue).empty());  // no water in the crack
    // The read-out is measured from the toe, with two decimals.
    d.MouseMove(static_cast<int>(x0), static_cast<int>(y0));
    EXPECT_EQ(d.Text(FRAME_ID_READOUT_X), CString("X = 0.00 m."));
    d.Press(IDCANCEL);
  });
}

TEST_F(TensionCrackTest, CaptionsAndHelp) {
  load_test::MakeGeneralGrid();
  theApp.m_isGermanText = 1;
  Run<CModifyCrackComplex>([](headless::Driver& d) {
    EXPECT_EQ(d.Caption(), CString("Tension Crack -- General Geometry(G)"));
    d.Help();
    d.Press(IDCANCEL);
  });
  EXPECT_EQ(load_test::HelpShown(), CString("Modify_Crack_Complex.htm"));
  MakeSimplifiedSlope();
  theApp.m_isGermanText = 0;
  Run<CModifyCrackSimple>([](headless::Driver& d) {
    EXPECT_EQ(d.Caption(), CString("Tension Crack -- Simplified Geometry"));
    d.Help();
    d.Press(IDCANCEL);
  });
  EXPECT_EQ(load_test::HelpShown(), CString("Modify_Crack_Simple.htm"));
}

}  // namespace
