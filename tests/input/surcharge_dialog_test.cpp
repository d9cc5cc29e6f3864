// The surcharge dialog of the general geometry: its checks (Errors 1203 and 1202) with focus,
// the corrections when a field is left, DEFAULT in both unit systems, Enter, the strip-load
// sub-dialog whose own OK stays, and the arrows and footings drawn from the values being edited.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "LoadDialogTestSupport.h"
#include "input/ModifySurchargeComplex.h"

namespace {

using load_test::ExpectNumbered;
using load_test::MessagesShown;

constexpr int kLoad[3] = {1051, 1052, 1053};
constexpr int kStart[3] = {1101, 1103, 1105};
constexpr int kEnd[3] = {1102, 1104, 1106};
constexpr int kOmega[3] = {1381, 1383, 1384};
constexpr int kStripButton = 1253, kStripSwitch = 1254, kStripText = 1270;
constexpr COLORREF kZoneColour[3] = {RGB(0, 128, 0), RGB(255, 0, 0), RGB(128, 0, 128)};

class SurchargeDialogTest : public load_test::OpenProject {
 protected:
  void SetUp() override {
    load_test::OpenProject::SetUp();
    load_test::MakeGeneralGrid();
    // Three zones on the crest, right of the toe at x = 10.
    for (int z = 0; z < 3; ++z) {
      theApp.m_surchargeLoad[z] = 0.0;
      theApp.m_surchargeStartX[z] = 20.0 + 5 * z;
      theApp.m_surchargeEndX[z] = 25.0 + 5 * z;
      theApp.m_surchargeInclination[z] = 0.0;
    }
  }
  INT_PTR Run(headless::Script script) {
    headless::Expect("CModifySurchargeComplex", std::move(script));
    CModifySurchargeComplex dlg;
    return dlg.DoModal();
  }
};

TEST_F(SurchargeDialogTest, ChecksRunInOrderWithTheirMessageAndFocus) {
  struct Case {
    const char* what;
    int units;
    double omega[3];
    double load[3];
    double start[3];  // m, as stored
    const char* label;  // nullptr: OK stores and closes
    const char* part;
    int focus;
  };
  const Case cases[] = {
      {"limits of omega pass", UNITS_SI, {-90, 0, 90}, {10, 0, 0}, {20, 25, 30}, nullptr, nullptr, 0},
      {"omega 2 above 90", UNITS_SI, {0, 90.5, 0}, {10, 0, 0}, {20, 25, 30}, "Error No.1203", "-90 and +90",
       kOmega[1]},
      {"first omega out of range reported", UNITS_SI, {0, 91, -91}, {}, {20, 25, 30}, "Error No.1203", nullptr,
       kOmega[1]},
      {"a load of 0.001 may end before it starts", UNITS_SI, {}, {0.001, 0, 0}, {40, 25, 30}, nullptr, nullptr, 0},
      {"omega before the zones", UNITS_SI, {0, 0, 95}, {5, 0, 0}, {40, 25, 30}, "Error No.1203", nullptr, kOmega[2]},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    theApp.m_unitSystem = c.units;
    for (int z = 0; z < 3; ++z) {
      theApp.m_surchargeInclination[z] = c.omega[z];
      theApp.m_surchargeLoad[z] = c.load[z];
      theApp.m_surchargeStartX[z] = c.start[z];
    }
    int focusAfter = -1;
    const INT_PTR result = Run([&](headless::Driver& d) {
      if (c.label) ExpectNumbered(c.label, c.part);
      d.Press(IDOK);
      if (!d.Ended()) {
        focusAfter = d.FocusId();
        d.Press(IDCANCEL);
      }
    });
    if (c.label) {
      EXPECT_EQ(result, IDCANCEL);
      EXPECT_EQ(focusAfter, c.focus);
    } else {
      EXPECT_EQ(result, IDOK);
      EXPECT_TRUE(MessagesShown().empty());
    }
    EXPECT_EQ(theApp.m_surchargeStartX[0], c.start[0]);
    EXPECT_EQ(headless::Reset(), 0u);
  }
}

// Each correction is told, naming the field, the value it held and the value it takes.
TEST_F(SurchargeDialogTest, LeavingAFieldCorrectsLoadsAndAbscissas) {
  Run([](headless::Driver& d) {
    d.Type(kLoad[1], "-5");
    headless::ExpectMessageBox(IDOK, "Surcharge Q2: -5 kPa is negative and becomes 0 kPa.");
    d.Type(kStart[0], "-3");  // leaving the load corrects it
    EXPECT_EQ(d.Text(kLoad[1]), CString("0"));
    headless::ExpectMessageBox(IDOK, "Starting at X1s: -3 m lies left of the toe and becomes 10 m.");
    d.Type(kEnd[2], "10000");  // leaving the start moves it to the toe
    EXPECT_EQ(d.Text(kStart[0]), CString("10"));
    headless::ExpectMessageBox(IDOK, "Ending at X3e: 10000 m lies beyond 9999.9 m and becomes 9999 m.");
    d.Focus(kOmega[0]);
    EXPECT_EQ(d.Text(kEnd[2]), CString("9999"));
    d.Type(kOmega[0], "120");  // an inclination is not corrected
    d.Focus(kLoad[0]);
    EXPECT_EQ(d.Text(kOmega[0]), CString("120"));
    d.Type(kLoad[0], "-1");
    d.Press(IDCANCEL);  // leaving for Cancel corrects and tells nothing
  });
  EXPECT_EQ(theApp.m_surchargeStartX[0], 20.0);
}

// Zones kept from another geometry that lie left of the toe are moved to the toe as the dialog
// opens, with one message that names each; a row typed afterwards meets no message until a field
// of its own is corrected, and OK stores.
TEST_F(SurchargeDialogTest, ZonesLeftOfTheToeAreMovedOnceAsTheDialogOpens) {
  for (int z = 0; z < 3; ++z) {
    theApp.m_surchargeLoad[z] = 10.0;
    theApp.m_surchargeStartX[z] = 4.0 + 2 * z;
    theApp.m_surchargeEndX[z] = 5.0 + 2 * z;
  }
  const INT_PTR result = Run([](headless::Driver& d) {
    EXPECT_EQ(d.Text(kStart[0]), CString("10")) << "moved before the dialog shows";
    headless::ExpectMessageBox(IDOK, "Starting at X1s: 4 m lies left of the toe");
    d.Type(kLoad[0], "0");
    d.Type(kStart[0], "14");
    d.Type(kEnd[0], "15");
    d.Type(kOmega[0], "0");
    EXPECT_EQ(d.Text(kStart[0]), CString("14")) << "the row stays as typed";
    EXPECT_EQ(d.Text(kEnd[0]), CString("15"));
    d.Type(kEnd[1], "1");
    headless::ExpectMessageBox(IDOK, "Ending at X2e: 1 m lies left of the toe and becomes 10 m.");
    d.Focus(kOmega[1]);
    d.Press(IDOK);
  });
  EXPECT_EQ(result, IDOK);
  const std::vector<headless::Record> boxes = headless::RecordsOf(headless::Record::MESSAGE_BOX);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, CString("Starting at X1s: 4 m lies left of the toe and becomes 10 m.\n"
                                   "Ending at X1e: 5 m lies left of the toe and becomes 10 m.\n"
                                   "Starting at X2s: 6 m lies left of the toe and becomes 10 m.\n"
                                   "Ending at X2e: 7 m lies left of the toe and becomes 10 m.\n"
                                   "Starting at X3s: 8 m lies left of the toe and becomes 10 m.\n"
                                   "Ending at X3e: 9 m lies left of the toe and becomes 10 m.\n"
                                   "Please check."));
  EXPECT_EQ(theApp.m_surchargeStartX[0], 14.0);
  EXPECT_EQ(theApp.m_surchargeEndX[0], 15.0);
  for (int z = 1; z < 3; ++z) {
    EXPECT_EQ(theApp.m_surchargeStartX[z], 10.0);
    EXPECT_EQ(theApp.m_surchargeEndX[z], 10.0);
  }
}

// A loaded zone that ends before it starts is refused by OK, naming both limits, with the focus
// on its end; unloaded, it passes.
TEST_F(SurchargeDialogTest, OkRefusesALoadedZoneThatEndsBeforeItStarts) {
  theApp.m_surchargeLoad[1] = 12.0;
  theApp.m_surchargeStartX[1] = 40.0;
  theApp.m_surchargeEndX[1] = 31.0;
  const INT_PTR result = Run([](headless::Driver& d) {
    headless::ExpectMessageBox(IDOK, "Surcharge load Q2: Ending at X2e = 31 m lies before Starting at X2s = 40 m.");
    d.Press(IDOK);
    EXPECT_FALSE(d.Ended());
    EXPECT_EQ(d.FocusId(), kEnd[1]);
    EXPECT_EQ(d.Text(kEnd[1]), CString("31"));
    d.Type(kLoad[1], "0");
    d.Press(IDOK);
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(theApp.m_surchargeStartX[1], 40.0);
  EXPECT_EQ(theApp.m_surchargeEndX[1], 31.0);
}

TEST_F(SurchargeDialogTest, OkStoresInSiAndEnterWalksTheFieldsZoneByZone) {
  theApp.m_unitSystem = UNITS_ENGLISH;
  Run([&](headless::Driver& d) {
    EXPECT_EQ(d.Text(1055), CString("[lb/ft ²]"));
    EXPECT_EQ(d.Text(1097), CString("[ ft ]"));
    const int cycle[13] = {1051, 1101, 1102, 1381, 1052, 1103, 1104, 1383, 1053, 1105, 1106, 1384, 1051};
    for (int k = 0; k < 12; ++k) {
      d.Focus(cycle[k]).Enter();
      EXPECT_EQ(d.FocusId(), cycle[k + 1]) << cycle[k];
    }
    d.Focus(kStripSwitch).Enter();  // nothing happens, but the project is marked
    EXPECT_EQ(d.FocusId(), kStripSwitch);
    EXPECT_FALSE(d.Ended());
    EXPECT_TRUE(Modified());
    d.Type(kLoad[0], "208.846");
    d.Type(kStart[0], "65.6168");
    d.Type(kOmega[0], "15");
    d.Press(IDOK);
  });
  EXPECT_NEAR(theApp.m_surchargeLoad[0], 10.0, 1e-12);
  EXPECT_NEAR(theApp.m_surchargeStartX[0], 20.0, 1e-12);
  EXPECT_EQ(theApp.m_surchargeInclination[0], 15.0);
  EXPECT_NEAR(theApp.m_surchargeEndX[2], 35.0, 1e-12);  // untouched values come back as they were
}

TEST_F(SurchargeDialogTest, DefaultGivesTheSameZonesInBothUnitSystems) {
  for (int units : {UNITS_SI, UNITS_ENGLISH}) {
    SCOPED_TRACE(units);
    theApp.m_unitSystem = units;
    theApp.m_useStripLoads = 1;
    theApp.m_surchargeInclination[0] = 12.0;
    Run([&](headless::Driver& d) {
      EXPECT_TRUE(d.Enabled(kStripButton));
      d.Press(1004);
      EXPECT_EQ(d.Checked(kStripSwitch), 0);
      EXPECT_FALSE(d.Enabled(kStripButton));
      EXPECT_EQ(d.Text(kStripText), CString("Strip loads are disabled"));
      EXPECT_EQ(d.Text(kLoad[0]), CString(units == UNITS_SI ? "100" : "2088.5"));
      EXPECT_EQ(d.Text(kLoad[1]), CString("0"));
      EXPECT_EQ(d.Text(kOmega[0]), CString("12"));
      d.Press(IDOK);
    });
    const double starts[3] = {20, 60, 100}, ends[3] = {40, 80, 120};
    for (int z = 0; z < 3; ++z) {
      EXPECT_NEAR(theApp.m_surchargeStartX[z], starts[z], 1e-9);
      EXPECT_NEAR(theApp.m_surchargeEndX[z], ends[z], 1e-9);
    }
    EXPECT_NEAR(theApp.m_surchargeLoad[0], units == UNITS_SI ? 100.0 : 2088.5 / 20.8846, 1e-9);
    EXPECT_EQ(theApp.m_useStripLoads, 0);
  }
}

TEST_F(SurchargeDialogTest, TruncateRoundsToThreeDecimals) {
  Run([](headless::Driver& d) {
    d.Type(kLoad[0], "1.2346");
    d.Type(kEnd[0], "20.12349");
    d.Press(1058);
    EXPECT_EQ(d.Text(kLoad[0]), CString("1.235"));
    EXPECT_EQ(d.Text(kEnd[0]), CString("20.123"));
    d.Press(IDCANCEL);
  });
}

TEST_F(SurchargeDialogTest, StripValuesStoredInTheirOwnDialogOutliveCancel) {
  theApp.m_useStripLoads = 0;
  Run([](headless::Driver& d) {
    EXPECT_FALSE(d.Enabled(kStripButton));
    d.Press(kStripSwitch);
    EXPECT_TRUE(d.Enabled(kStripButton));
    EXPECT_EQ(d.Text(kStripText), CString("Strip loads are invoked"));
    headless::Expect("CModifyStripComplex", [](headless::Driver& s) {
      s.Type(1255, "2");
      s.Type(1258, "4");
      s.Press(IDOK);
    });
    d.Press(kStripButton);
    d.Press(IDCANCEL);
  });
  EXPECT_EQ(theApp.m_stripWidth[0], 2.0);
  EXPECT_EQ(theApp.m_stripDistance[0], 4.0);
  EXPECT_EQ(theApp.m_useStripLoads, 0);  // the switch goes only with this dialog's OK
}

// The lines of one pen colour.
std::vector<const DrawOp*> LinesOf(const RecordingSurface& rec, COLORREF colour) {
  std::vector<const DrawOp*> out;
  for (const DrawOp& op : rec.ops)
    if ((op.kind == DrawOp::LINE || op.kind == DrawOp::POLYLINE) && op.pen.m_color == colour) out.push_back(&op);
  return out;
}

TEST_F(SurchargeDialogTest, ArrowsStandOnTheGroundWithTheirLengthAndInclination) {
  theApp.m_surchargeLoad[0] = 20.0;
  theApp.m_surchargeLoad[1] = 10.0;
  theApp.m_surchargeLoad[2] = 0.001;  // not drawn
  theApp.m_surchargeStartX[0] = 20.0;
  theApp.m_surchargeEndX[0] = 30.0;
  theApp.m_surchargeInclination[0] = 30.0;
  theApp.m_surchargeStartX[1] = 35.0;
  theApp.m_surchargeEndX[1] = 35.0;  // no width: no arrows
  Run([](headless::Driver& d) {
    const RecordingSurface rec = d.Paint();
    const CSize size = rec.DeviceSize();
    const double s = 0.7 * size.cy / 30.0;
    const double xs = 0.3 * size.cx + 25.0 * s, xe = xs + 10.0 * s, spacing = 0.014 * size.cx;
    const int expected = static_cast<int>(std::ceil((xe - xs) / spacing));
    const double ground = 0.7 * size.cy - 20.0 * s;  // the crest at 10 m
    std::vector<const DrawOp*> shafts;
    for (const DrawOp* op : LinesOf(rec, kZoneColour[0]))
      if (op->kind == DrawOp::LINE) shafts.push_back(op);
    ASSERT_EQ(static_cast<int>(shafts.size()), expected);
    for (const DrawOp* op : shafts) {
      // 50 pixels for the largest load, from the upper right at 30 degrees.
      EXPECT_NEAR(op->pts[0].y, ground, 1);
      EXPECT_NEAR(op->pts[1].x - op->pts[0].x, 25.0, 1);
      EXPECT_NEAR(op->pts[0].y - op->pts[1].y, 50.0 * std::cos(30.0 * 0.017453292519444445), 1);
    }
    EXPECT_TRUE(LinesOf(rec, kZoneColour[1]).empty());
    EXPECT_TRUE(LinesOf(rec, kZoneColour[2]).empty());
    // Typed values are drawn before OK: the second zone, half the load, gets arrows 25 pixels long.
    d.Type(kEnd[1], "40");
    d.Focus(kLoad[0]);
    const RecordingSurface after = d.Paint();
    const std::vector<const DrawOp*> second = LinesOf(after, kZoneColour[1]);
    ASSERT_FALSE(second.empty());
    EXPECT_EQ(second[0]->kind, DrawOp::LINE);
    EXPECT_NEAR(second[0]->pts[0].y - second[0]->pts[1].y, 25.0, 1);
    d.Press(IDCANCEL);
  });
}

// A zone a project file holds left of the grid is moved to the toe before the first paint, so
// the figure never stands an arrow where the ground is not the project's.
TEST_F(SurchargeDialogTest, AZoneLeftOfTheGridIsMovedToTheToeBeforeItIsDrawn) {
  theApp.m_gridY[0][0] = 3.0;  // the ground falls from 3 m at x = 0 to the toe
  theApp.m_surchargeLoad[0] = 10.0;
  theApp.m_surchargeStartX[0] = -4.0;  // as a project file may hold it
  theApp.m_surchargeEndX[0] = -3.0;
  Run([](headless::Driver& d) {
    EXPECT_EQ(d.Text(kStart[0]), CString("10"));
    EXPECT_EQ(d.Text(kEnd[0]), CString("10"));
    headless::ExpectMessageBox(IDOK, "Starting at X1s: -4 m lies left of the toe and becomes 10 m.");
    d.Paint();
    d.Press(IDCANCEL);
  });
  EXPECT_EQ(theApp.m_surchargeStartX[0], -4.0) << "Cancel keeps the project as it was";
}

TEST_F(SurchargeDialogTest, FootingsFollowTheSwitchOfThisDialogInTheirColours) {
  theApp.m_useStripLoads = 0;
  theApp.m_stripForce[0] = 10.0;
  theApp.m_stripForce[1] = 10.0;
  theApp.m_stripForce[2] = 0.0;  // not drawn
  theApp.m_stripWidth[0] = theApp.m_stripWidth[1] = 1.0;
  theApp.m_stripDistance[0] = 12.0;
  theApp.m_stripDistance[1] = 20.0;
  Run([](headless::Driver& d) {
    EXPECT_TRUE(d.Paint().Texts("Strip load").empty());
    d.Press(kStripSwitch);
    const RecordingSurface rec = d.Paint();
    EXPECT_EQ(rec.Texts("Strip load").size(), 1u);
    const std::vector<const DrawOp*> first = LinesOf(rec, RGB(0, 0, 189));
    const std::vector<const DrawOp*> second = LinesOf(rec, RGB(19, 142, 217));
    // Base line and shaft of 3 pixels; the heads of both footings in the first footing's colour.
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[0]->pen.m_width, 3);
    ASSERT_EQ(first.size(), 4u);
    EXPECT_TRUE(LinesOf(rec, RGB(163, 73, 164)).empty());
    d.Press(IDCANCEL);
  });
}

TEST_F(SurchargeDialogTest, CaptionHelpAndTheViewOnCancel) {
  theApp.m_isGermanText = 1;
  Run([](headless::Driver& d) {
    EXPECT_EQ(d.Caption(), CString("Surcharge(G)"));
    d.Press(FRAME_ID_ZOOM_IN);
    d.Help();
    d.Press(IDCANCEL);
  });
  EXPECT_EQ(load_test::HelpShown(), CString("Modify_Surcharge_Complex_Geometry.htm"));
  EXPECT_EQ(theApp.m_generalViewZoom, 1.0);
}

}  // namespace
