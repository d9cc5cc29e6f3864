// The sheet of soil-layer pages and its pages, driven headless: the tabs, what OK and Cancel
// write, and one table of cases over the pages of layers 1 to 25 (units, Enter, TRUNCATE, colour,
// the pending block, the mouse edits, the limits of a boundary, the batter check), then what only
// page 1 has (toe, window, zoom, fit, template).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "GeometryTestSupport.h"
#include "Grid.h"
#include "input/ModifySoils.h"
#include "input/PageSoil1.h"
#include "ui/DrawingFrame.h"
#include "ui/SoilPageFigure.h"

namespace {

using geometry_test::ExpectNumbered;
using geometry_test::ExpectWarning;
using geometry_test::MessagesShown;
using Points = std::vector<std::pair<double, double>>;

constexpr int kUnitWeight = 1198, kFriction = 1199, kCohesion = 1200, kDescription = 1030, kTable = 1003;
constexpr int kColor = 1010, kTruncate = 1058, kAdd = 1203, kDelete = 1204, kMove = 1205;
constexpr int kToeLabel = 1063, kPrev = 1065, kNext = 1064, kTemplate = 1004;

class SoilPagesTest : public geometry_test::FreshProject {
 protected:
  void SetUp() override {
    FreshProject::SetUp();
    MakeProject();
  }

  // 25 layers, each bounded by three points 1 m below the one above, in a window 150 / 100 / 80.
  static void MakeProject() {
    theApp.m_geometryMode = GEOMETRY_GENERAL;
    theApp.m_displayPrecision = PRECISION_FINE;
    SetLayers(25);
    SetFrame(150, 100, 80);
    for (int j = 0; j < 25; ++j) {
      // Index j is layer j + 1, and its Y values follow from j alone, so tests can compute what
      // they expect for whichever layer they run on. Layer 25 thus runs from Y 106 to 116.
      SetBoundary(j, {{80, 130 - j}, {100, 135 - j}, {130, 140 - j}});
      theApp.m_soilUnitWeight[j] = 18;
      theApp.m_soilFrictionAngle[j] = 30;
      theApp.m_soilCohesion[j] = 5;
      theApp.m_soilName[j] = CString::Formatted("Soil %d", j + 1);
    }
    // Counted from 0: the point (100, 135), which page 1 calls point #2.
    theApp.m_toePointIndex = 1;
  }

  static void SetLayers(int n) {
    theApp.m_numSoilLayers = n;
    theApp.m_numProfileLayers = n;
  }
  static void SetFrame(double top, double bottom, double left) {
    theApp.m_frameUpperY = top;
    theApp.m_frameLowerY = bottom;
    theApp.m_frameLeftX = left;
  }
  // A committed boundary, in metres, padded as the project holds it.
  static void SetBoundary(int j, const Points& pts) {
    // pts must hold 1 to 105 points. The slots behind the last point are filled as well: X is the
    // last X plus the slot number and Y repeats, so three points ending at (130, 140) give (133,
    // 140) in slot 3 and (234, 140) in slot 104.
    const int n = static_cast<int>(pts.size());
    theApp.m_layerPointCount[j] = n;
    for (int k = 0; k < 105; ++k) {
      theApp.m_layerBoundaryX[j][k] = k < n ? pts[k].first : pts[n - 1].first + k;
      theApp.m_layerBoundaryY[j][k] = pts[std::min(k, n - 1)].second;
    }
  }

  // Shows the sheet with `script` queued for it; returns how it closed.
  static INT_PTR OpenSheet(std::function<void(headless::Driver&)> script) {
    // DoModal plays the queued script and returns when it has closed the sheet, so scripts may
    // capture locals of the test by reference.
    headless::Expect("CModifySoils", std::move(script));
    CModifySoils sheet("Soil Profile -- General Structure");
    return sheet.DoModal();
  }
  // Shows the page of `layer` (from 1) and paints it once, as the screen does.
  static headless::Driver ShowPage(headless::Driver& sheet, int layer) {
    // Pages count from 0, layers from 1. The driver is made after the page is selected, because
    // Page() is asked for the page then showing.
    sheet.SelectPage(layer - 1);
    headless::Driver page = sheet.Page();
    page.Paint();
    return page;
  }
  static CSoilLayerPage& PageOf(headless::Driver& d) { return dynamic_cast<CSoilLayerPage&>(d.Dialog()); }
  static CFpspread1& Table(headless::Driver& d) { return *GridOf(d.Dialog(), kTable); }
  // The pixel on which a working-copy point of the page's figure lies.
  static CPoint PixelOf(headless::Driver& d, double x, double y) {
    // x and y are in display units, as the working copy is. The mapping is built from the present
    // window and zoom, so a pixel worked out before a move or zoom no longer fits afterwards.
    const SoilPageMapping map(theApp, PageOf(d).View());
    return CPoint(FramePx(map.X(x)), FramePx(map.Y(y)));
  }
  static void Press(headless::Driver& d, CPoint p) { d.Mouse(CDialog::MOUSE_LDOWN, p.x, p.y, MK_LBUTTON); }
  static void Release(headless::Driver& d, CPoint p) { d.Mouse(CDialog::MOUSE_LUP, p.x, p.y); }
  static void ClickAt(headless::Driver& d, CPoint p) { d.Click(p.x, p.y); }
  static Points Working(int j) {
    Points out;
    for (int k = 0; k < theApp.m_layerPointCountEdit[j]; ++k)
      out.emplace_back(theApp.m_layerBoundaryXEdit[j][k], theApp.m_layerBoundaryYEdit[j][k]);
    return out;
  }
};

// --- The sheet -------------------------------------------------------------------------------

TEST_F(SoilPagesTest, SheetShowsOneTabPerLayerWithoutApplyOrHelp) {
  struct Case {
    int layers;
    bool german;
  };
  for (const Case c : {Case{1, false}, Case{3, false}, Case{25, false}, Case{2, true}}) {
    SetLayers(c.layers);
    theApp.m_isGermanText = c.german ? 1 : 0;
    theApp.m_pendingSoilWarning = 205;
    EXPECT_EQ(OpenSheet([&](headless::Driver& d) {
                EXPECT_EQ(theApp.m_pendingSoilWarning, 0);
                EXPECT_EQ(d.Text(IDOK), c.german ? "&OK(G)" : "&OK");
                EXPECT_EQ(d.Text(IDCANCEL), c.german ? "&CANCEL(G)" : "&CANCEL");
                EXPECT_EQ(d.Dialog().GetDlgItem(CPropertySheet::kApplyId), nullptr);
                EXPECT_EQ(d.Dialog().GetDlgItem(CPropertySheet::kHelpId), nullptr);
                d.Press(IDCANCEL);
              }),
              IDCANCEL);
    std::vector<CString> tabs;
    for (int k = 1; k <= c.layers; ++k) tabs.push_back(CString::Formatted(c.german ? "Layer #%d(G)" : "Layer #%d", k));
    EXPECT_EQ(headless::LastRecord(headless::Record::DIALOG)->tabs, tabs) << c.layers;
    EXPECT_EQ(theApp.m_pendingSoilWarning, 0);
  }
}

TEST_F(SoilPagesTest, OnlyShownPagesWriteAndCancelWritesNothing) {
  SetLayers(3);
  for (int result : {IDOK, IDCANCEL}) {
    // -1 marks a slot that has not been written, as the real unit weights here are 18 and 21.5.
    for (int j = 0; j < 25; ++j) theApp.m_pageSoilUnitWeight[j] = -1;
    EXPECT_EQ(OpenSheet([&](headless::Driver& d) {
                headless::Driver page = ShowPage(d, 3);
                page.Type(kUnitWeight, "21.5");
                page.Type(kDescription, "Clay");
                d.Press(result);
              }),
              result);
    if (result == IDOK) {
      // Page 1 counts as shown although the script goes straight to page 3: the sheet opens on it,
      // and it writes back its unchanged 18.
      EXPECT_EQ(theApp.m_pageSoilUnitWeight[0], 18.0);
      EXPECT_EQ(theApp.m_pageSoilUnitWeight[1], -1.0) << "page 2 was never shown";
      EXPECT_EQ(theApp.m_pageSoilUnitWeight[2], 21.5);
      EXPECT_EQ(theApp.m_pageSoilName[2], "Clay");
    } else {
      for (int j = 0; j < 3; ++j) EXPECT_EQ(theApp.m_pageSoilUnitWeight[j], -1.0) << j;
    }
    // The committed project is the sheet's opener's to change.
    EXPECT_EQ(theApp.m_soilUnitWeight[2], 18.0);
  }
}

TEST_F(SoilPagesTest, ALayerReadWithoutPointsIsBoundedByItsFirstSlot) {
  SetLayers(3);
  // A count of 0 is treated as one point: slot 0 goes into the working copy, and OK keeps it
  // there.
  theApp.m_layerPointCount[2] = 0;
  theApp.m_layerBoundaryX[2][0] = 95;
  theApp.m_layerBoundaryY[2][0] = 128;
  EXPECT_EQ(OpenSheet([&](headless::Driver& d) {
              EXPECT_EQ(theApp.m_layerPointCountEdit[2], 1);
              headless::Driver page = ShowPage(d, 3);
              EXPECT_EQ(Table(page).GetDataRowCount(), 1);
              EXPECT_EQ(Table(page).DisplayText(1, 1), "95.00");
              d.Press(IDOK);
            }),
            IDOK);
  EXPECT_EQ(Working(2), (Points{{95, 128}}));
}

// --- Every page --------------------------------------------------------------------------------

class SoilPageCases : public SoilPagesTest, public ::testing::WithParamInterface<int> {
 protected:
  // Layer() counts from 1 as the tabs do, Index() from 0 as the project's arrays do; mixing them
  // up shifts a test to the neighbouring layer.
  int Layer() const { return GetParam(); }
  int Index() const { return GetParam() - 1; }
  // Runs `script` on this case's page of an open sheet, then presses `close` on the sheet.
  void OnPage(const std::function<void(headless::Driver& page)>& script, int close = IDOK) {
    OpenSheet([&](headless::Driver& d) {
      headless::Driver page = ShowPage(d, Layer());
      script(page);
      d.Press(close);
    });
  }
};

TEST_P(SoilPageCases, ShowsDisplayUnitsAndOkWritesThePendingBlockInSI) {
  struct Case {
    int units;
    const char *unitWeight, *cohesion, *unitWeightLabel, *cohesionLabel, *xHeader, *firstX;
  };
  // The English texts follow from the SI project: 18 x 6.365625 = 114.5813, 5 x 20.8846 = 104.423,
  // and 80 m is 262.47 ft. After OK the pending block must hold 18 and 5 again, whatever was
  // shown.
  const Case cases[] = {
      {UNITS_SI, "18", "5", "[kN/m ³]", "[kPa]", "X\n[m]", "80.00"},
      {UNITS_ENGLISH, "114.5813", "104.423", "[lb/ft ³]", "[lb/ft ²]", "X\n[ft]", "262.47"},
  };
  for (const Case& c : cases) {
    theApp.m_unitSystem = c.units;
    theApp.m_pendingSoilWarning = 0;
    OnPage([&](headless::Driver& page) {
      EXPECT_EQ(page.Text(kUnitWeight), c.unitWeight);
      EXPECT_EQ(page.Text(kCohesion), c.cohesion);
      EXPECT_EQ(page.Text(kFriction), "30");
      EXPECT_EQ(page.Text(1042), c.unitWeightLabel);
      EXPECT_EQ(page.Text(1045), c.cohesionLabel);
      EXPECT_EQ(page.Text(kDescription), CString::Formatted("Soil %d", Layer()));
      EXPECT_EQ(Table(page).CellText(1, GRID_HEADER_ROW), c.xHeader);
      EXPECT_EQ(Table(page).CellText(0, GRID_HEADER_ROW), "Click to delete point");
      EXPECT_EQ(Table(page).DisplayText(1, 1), c.firstX);
      EXPECT_EQ(Table(page).GetDataRowCount(), 3);
      // Set while the page is open, so the zero expected below can only come from closing the
      // sheet and not from opening it.
      theApp.m_pendingSoilWarning = 301;
    });
    EXPECT_DOUBLE_EQ(theApp.m_pageSoilUnitWeight[Index()], 18.0);
    EXPECT_DOUBLE_EQ(theApp.m_pageSoilPhi[Index()], 30.0);
    EXPECT_DOUBLE_EQ(theApp.m_pageSoilCohesion[Index()], 5.0);
    EXPECT_EQ(theApp.m_pageSoilName[Index()], CString::Formatted("Soil %d", Layer()));
    EXPECT_EQ(theApp.m_layerPointCountEdit[Index()], 3);
    EXPECT_EQ(theApp.m_pendingSoilWarning, 0);
  }
}

TEST_P(SoilPageCases, EnterMovesAroundTheFourFieldsAndOnlyClosesTheSheetFromOk) {
  OpenSheet([&](headless::Driver& d) {
    headless::Driver page = ShowPage(d, Layer());
    page.Focus(kDescription);
    for (int next : {kUnitWeight, kFriction, kCohesion, kDescription}) {
      page.Enter();
      EXPECT_EQ(page.FocusId(), next);
    }
    page.Focus(kTable);
    page.Enter();
    EXPECT_EQ(page.FocusId(), kTable);
    EXPECT_FALSE(d.Ended());
    d.Focus(IDOK);
    d.Enter();
    EXPECT_TRUE(d.Ended());
  });
}

TEST_P(SoilPageCases, TruncateRoundsUnitWeightAndCohesionOnly) {
  OnPage([](headless::Driver& page) {
    page.Type(kUnitWeight, "18.8496");
    page.Type(kFriction, "33.33333");
    page.Type(kCohesion, "-1.2344");
    page.Press(kTruncate);
    // The friction angle is left alone here, unlike in the simplified soil dialog. The results fit
    // adding 0.5 to the thousandths and cutting toward zero: 18849.6 + 0.5 gives 18850, but
    // -1234.4 + 0.5 = -1233.9 gives -1233.
    EXPECT_EQ(page.Text(kUnitWeight), "18.85");
    EXPECT_EQ(page.Text(kFriction), "33.33333");
    EXPECT_EQ(page.Text(kCohesion), "-1.233");
  });
  EXPECT_DOUBLE_EQ(theApp.m_pageSoilUnitWeight[Index()], 18.85);
}

TEST_P(SoilPageCases, ChangeColorIsStoredAtOnceAndOutlivesCancel) {
  OnPage(
      [&](headless::Driver& page) {
        headless::ExpectColorDialog(RGB(10, 20, 30));
        page.Press(kColor);
        // Checked before the sheet closes: the colour goes straight into the project, not into the
        // pending block, which is why Cancel does not take it back.
        EXPECT_EQ(theApp.m_soilColour[Index()], RGB(10, 20, 30));
        const RecordingSurface rec = page.Paint();
        const CRect swatch = SoilPageSwatchRect(PageOf(page).View());
        bool shown = false;
        for (const DrawOp* op : rec.OfKind(DrawOp::FILLRECT))
          shown = shown || (op->brush.m_color == RGB(10, 20, 30) && op->pts[0] == swatch.TopLeft());
        EXPECT_TRUE(shown);
      },
      IDCANCEL);
  EXPECT_EQ(theApp.m_soilColour[Index()], RGB(10, 20, 30));
}

TEST_P(SoilPageCases, AddSnapsToTheMouseSensitivityAndTheReadoutDoesNot) {
  struct Case {
    int units, precision;
    const char *readX, *x, *y;
  };
  // The step depends on units and precision: 0.5, 0.1 and 0.01 m, or 1, 0.5 and 0.1 ft. At 0.5 the
  // 12.34 goes to 12.50 (24.68 steps round to 25) and 7.26 to 7.50 (14.52 round to 15). The
  // readout only limits the decimals: two at fine precision, otherwise one.
  const Case cases[] = {
      {UNITS_SI, PRECISION_COARSE, "X = 12.3 m.", "12.50", "7.50"},
      {UNITS_SI, PRECISION_MEDIUM, "X = 12.3 m.", "12.30", "7.30"},
      {UNITS_SI, PRECISION_FINE, "X = 12.34 m.", "12.34", "7.26"},
      {UNITS_ENGLISH, PRECISION_COARSE, "X = 12.3 ft.", "12.00", "7.00"},
      {UNITS_ENGLISH, PRECISION_MEDIUM, "X = 12.3 ft.", "12.50", "7.50"},
      {UNITS_ENGLISH, PRECISION_FINE, "X = 12.34 ft.", "12.30", "7.30"},
  };
  for (const Case& c : cases) {
    theApp.m_unitSystem = c.units;
    theApp.m_displayPrecision = c.precision;
    // The frame below is set in metres, so the display values are divided by f. The small window
    // makes a pixel fine enough to hit 12.34 and 7.26 to the hundredth.
    const double f = c.units == UNITS_ENGLISH ? LENGTH_FACTOR_ENGLISH : 1.0;
    // A window half a metre high around (12.34, 7.26) display units, every layer well above.
    SetFrame(7.26 / f + 0.3, 7.26 / f - 0.2, 12.34 / f - 0.2);
    // Even layer 25 lies at Y 26 m here, so the added point is below the layer above and is not
    // moved onto it. The two points at X 0 and 100 make the new one row 2.
    for (int j = 0; j < 25; ++j) SetBoundary(j, {{0, 50 - j}, {100, 50 - j}});
    OnPage([&](headless::Driver& page) {
      const CPoint p = PixelOf(page, 12.34, 7.26);
      page.MouseMove(p.x, p.y);
      EXPECT_EQ(page.Text(FRAME_ID_READOUT_X), c.readX);
      page.Press(kAdd);
      ClickAt(page, p);
      EXPECT_EQ(Table(page).DisplayText(1, 2), c.x);
      EXPECT_EQ(Table(page).DisplayText(2, 2), c.y);
      EXPECT_EQ(PageOf(page).m_pointMode, POINT_MODE_NONE);
      EXPECT_EQ(page.FocusId(), kFriction);
    });
    EXPECT_EQ(theApp.m_layerPointCountEdit[Index()], 3) << c.units << c.precision;
    EXPECT_TRUE(MessagesShown().empty());
  }
}

TEST_P(SoilPageCases, DeleteReachesThreePixelsButNotFour) {
  OnPage([&](headless::Driver& page) {
    const CPoint p = PixelOf(page, 100, 135 - Index());
    page.Press(kDelete);
    // Four pixels off along one axis is a miss. The hit below at (3, -3) is 4.2 pixels away in a
    // straight line, so the reach is counted per axis, not as a circle.
    for (CPoint miss : {CPoint(p.x + 4, p.y), CPoint(p.x, p.y - 4)}) {
      // Only pressed, not released: a release would end the delete mode, and the second miss would
      // test nothing.
      Press(page, miss);
      EXPECT_EQ(PageOf(page).m_pointMode, POINT_MODE_DELETE);
      EXPECT_EQ(Table(page).GetDataRowCount(), 3);
    }
    Release(page, p);
    EXPECT_EQ(PageOf(page).m_pointMode, POINT_MODE_NONE) << "a release ends the mode";
    page.Press(kDelete);
    ClickAt(page, CPoint(p.x + 3, p.y - 3));
    EXPECT_EQ(Table(page).GetDataRowCount(), 2);
    EXPECT_EQ(Table(page).DisplayText(1, 2), "130.00");
  });
  EXPECT_EQ(Working(Index()), (Points{{80, 130 - Index()}, {130, 140 - Index()}}));
}

TEST_P(SoilPageCases, MoveGrabsWithinHalfAMetreOverTheZoomAndDropsAtTheRelease) {
  struct Case {
    double zoom, reach, beyond;
  };
  // The reach is 0.5 m divided by the zoom: 0.5 at zoom 1 takes 0.45 but not 0.7, and 0.25 at zoom
  // 2 takes 0.2 but not 0.4.
  for (const Case c : {Case{1.0, 0.45, 0.7}, Case{2.0, 0.2, 0.4}}) {
    OpenSheet([&](headless::Driver& d) {
      theApp.m_soilPageZoom = c.zoom;
      headless::Driver page = ShowPage(d, Layer());
      const double y = 135 - Index();
      page.Press(kMove);
      // A miss holds no point and leaves the mode on, so the next press can grab without choosing
      // Move again.
      Press(page, PixelOf(page, 100 + c.beyond, y));
      EXPECT_EQ(PageOf(page).m_heldPoint, -1) << c.zoom;
      Press(page, PixelOf(page, 100 + c.reach, y));
      EXPECT_EQ(PageOf(page).m_heldPoint, 1) << c.zoom;
      EXPECT_EQ(PageOf(page).m_pointMode, POINT_MODE_MOVE);
      // Dropped left of its left neighbour: it takes its place in X order, as shown.
      const CPoint drop = PixelOf(page, 79, 120);
      Release(page, drop);
      const SoilPageMapping map(theApp, PageOf(page).View());
      // The pixel need not lie at exactly 79, so the expected X is worked back from the pixel. The
      // stored value equals the text shown, without further digits. X 79 also lies left of the
      // layer above's first point, where its height is not tested.
      const CString shown = CString::Formatted("%.2f", map.WorldX(drop.x));
      EXPECT_EQ(Table(page).DisplayText(1, 1), shown);
      EXPECT_EQ(theApp.m_layerBoundaryXEdit[Index()][0], std::stod(shown.Utf8()));
      EXPECT_EQ(theApp.m_layerBoundaryXEdit[Index()][1], 80.0);
      EXPECT_EQ(PageOf(page).m_heldPoint, -1);
      EXPECT_EQ(PageOf(page).m_pointMode, POINT_MODE_NONE);
      d.Press(IDCANCEL);
    });
  }
}

TEST_P(SoilPageCases, AHundredAndSixthPointIsRefusedWithNothingLost) {
  Points full;
  // 105 points, the most a layer holds: X runs from 80 to 132 in steps of 0.5, so the comparison
  // at the end would show a shifted, dropped or changed point.
  for (int k = 0; k < 105; ++k) full.emplace_back(80 + 0.5 * k, 120 - Index() - 0.01 * k);
  SetBoundary(Index(), full);
  OnPage([&](headless::Driver& page) {
    page.Press(kAdd);
    headless::ExpectMessageBox(IDOK, "105 points");
    ClickAt(page, PixelOf(page, 101.3, 110 - Index()));
    EXPECT_EQ(Table(page).GetDataRowCount(), 105);
    EXPECT_FALSE(Table(page).UserEditCell(1, 106, "200")) << "the table has no row for a 106th point";
  });
  EXPECT_EQ(theApp.m_layerPointCountEdit[Index()], 105);
  EXPECT_EQ(Working(Index()), full);
}

TEST_P(SoilPageCases, TheLastPointOfALayerIsKept) {
  SetBoundary(Index(), {{100, 120 - Index()}});
  OnPage([&](headless::Driver& page) {
    page.Press(kDelete);
    // Both ways of deleting, the click in the figure and the click on the row number, have to
    // refuse, and each opens its own box.
    headless::ExpectMessageBox(IDOK, "cannot be deleted");
    ClickAt(page, PixelOf(page, 100, 120 - Index()));
    headless::ExpectMessageBox(IDOK, "cannot be deleted");
    Table(page).UserClickCell(GRID_ROW_NUMBER_COL, 1);
    EXPECT_EQ(Table(page).GetDataRowCount(), 1);
  });
  EXPECT_EQ(Working(Index()), (Points{{100, 120 - Index()}}));
}

TEST_P(SoilPageCases, TableEditsAreSortedKeptInFullAndCheckedForBatter) {
  OnPage([&](headless::Driver& page) {
    // A new point typed below the others goes into its place in X order, as typed.
    ASSERT_TRUE(Table(page).UserEditCell(1, 4, "90.123456"));
    // Row 4 was the free row behind the three points. Its X of 90.123456 sorts the point into row
    // 2 at once, so its Y has to be typed there. On the tested pages from layer 10 on, 128.5 lies
    // above the layer above, yet typing it raises no message.
    ASSERT_TRUE(Table(page).UserEditCell(2, 2, "128.5"));
    EXPECT_TRUE(MessagesShown().empty());
    EXPECT_EQ(Working(Index()), (Points{{80, 130 - Index()}, {90.123456, 128.5}, {100, 135 - Index()}, {130, 140 - Index()}}));
    // A point straight above its neighbour: one box, and the values stay.
    ExpectNumbered("Error No.1221");
    ASSERT_TRUE(Table(page).UserEditCell(1, 2, "100"));
    EXPECT_EQ(MessagesShown().size(), 1u);
    // The edited point now shares X 100 with the next one. It is still in row 2, so the row click
    // below removes it and leaves the three original points.
    EXPECT_EQ(Working(Index())[1].first, 100.0);
    // A click on a row number deletes that point; a click on a cell only reads the table.
    Table(page).UserClickCell(GRID_ROW_NUMBER_COL, 2);
    Table(page).UserClickCell(1, 1);
    EXPECT_EQ(Working(Index()), (Points{{80, 130 - Index()}, {100, 135 - Index()}, {130, 140 - Index()}}));
  });
  EXPECT_EQ(theApp.m_layerPointCountEdit[Index()], 3);
}

TEST_P(SoilPageCases, HelpTopicOfThePage) {
  OnPage([&](headless::Driver& page) { page.Help(); });
  EXPECT_EQ(geometry_test::HelpShown(), Layer() == 1 ? "Page1.htm" : "Page2.htm");
}

INSTANTIATE_TEST_SUITE_P(Layers, SoilPageCases, ::testing::Values(1, 2, 10, 11, 13, 25),
                         [](const auto& info) { return "Layer" + std::to_string(info.param); });

// --- Pages of layers 2 to 25: the layer above -------------------------------------------------

class LowerPageCases : public SoilPageCases {};

TEST_P(LowerPageCases, APointAddedAboveTheLayerAboveIsPutOnIt) {
  theApp.m_displayPrecision = PRECISION_COARSE;
  SetFrame(20, 0, -5);
  for (int j = 0; j < 25; ++j) SetBoundary(j, {{-2, 9 - j}, {12, 9 - j}});
  SetBoundary(Index() - 1, {{0, 10}, {10, 12}});
  OnPage([&](headless::Driver& page) {
    // The layer above goes from (0, 10) to (10, 12), so at X 5 it is at Y 11. The click at 11.5 is
    // above it: the point is put at 11.00, while the message names 10.99, which is 0.01 lower.
    const CString above = CString::Formatted("Y(%d) = Y(%d) = 10.99", Layer(), Layer() - 1);
    ExpectNumbered("Error No.1307", above.Utf8().c_str());
    page.Press(kAdd);
    ClickAt(page, PixelOf(page, 5, 11.5));
    EXPECT_EQ(Table(page).DisplayText(1, 2), "5.00");
    EXPECT_EQ(Table(page).DisplayText(2, 2), "11.00");
    // Left of the layer above's first point nothing is tested.
    page.Press(kAdd);
    // X -1 is before the X 0 where the layer above starts, so 15 stands. The point takes row 2 and
    // moves the earlier one to row 3, which is index 2 in the check at the end.
    ClickAt(page, PixelOf(page, -1, 15));
    EXPECT_EQ(Table(page).DisplayText(2, 2), "15.00");
  });
  EXPECT_EQ(MessagesShown().size(), 1u);
  EXPECT_EQ(Working(Index())[2], (std::pair<double, double>{5.0, 11.0}));
}

// Layer 1 has to stay out of this list: it has no layer above, and Index() - 1 would be -1.
INSTANTIATE_TEST_SUITE_P(Layers, LowerPageCases, ::testing::Values(2, 10, 13, 25),
                         [](const auto& info) { return "Layer" + std::to_string(info.param); });

// --- Page 1 ------------------------------------------------------------------------------------

class PageOneTest : public SoilPagesTest {
 protected:
  void OnPageOne(const std::function<void(headless::Driver& sheet, headless::Driver& page)>& script, int close = IDOK) {
    OpenSheet([&](headless::Driver& d) {
      headless::Driver page = ShowPage(d, 1);
      script(d, page);
      d.Press(close);
    });
  }
};

TEST_F(PageOneTest, ToeStepsAndStaysOnItsGroundPointWhenPointsComeAndGoBeforeIt) {
  OnPageOne([&](headless::Driver&, headless::Driver& page) {
    EXPECT_EQ(page.Text(kToeLabel), "Point #2 is defined as the TOE.");
    // Steps stop at both ends: from #2 two Next presses reach #3, the last point, and three Prev
    // presses end at index 0.
    page.Press(kNext).Press(kNext);
    EXPECT_EQ(page.Text(kToeLabel), "Point #3 is defined as the TOE.");
    for (int k = 0; k < 3; ++k) page.Press(kPrev);
    EXPECT_EQ(theApp.m_pageToeIndex, 0);
    page.Press(kNext);
    // The toe is (100, 135): a point before it moves it on, a point after it does not.
    page.Press(kAdd);
    ClickAt(page, PixelOf(page, 90, 120));
    EXPECT_EQ(theApp.m_pageToeIndex, 2);
    page.Press(kAdd);
    ClickAt(page, PixelOf(page, 120, 130));
    EXPECT_EQ(theApp.m_pageToeIndex, 2);
    // Row 6 is the free row behind five points, and X 85 sorts in before the toe. Deleting 80 and
    // then 85, both before it, brings the index from 3 back to 1, still at X 100.
    ASSERT_TRUE(Table(page).UserEditCell(1, 6, "85"));
    EXPECT_EQ(theApp.m_pageToeIndex, 3);
    EXPECT_EQ(page.Text(kToeLabel), "Point #4 is defined as the TOE.");
    Table(page).UserClickCell(GRID_ROW_NUMBER_COL, 1);
    EXPECT_EQ(theApp.m_pageToeIndex, 2);
    page.Press(kDelete);
    ClickAt(page, PixelOf(page, theApp.m_layerBoundaryXEdit[0][0], theApp.m_layerBoundaryYEdit[0][0]));
    EXPECT_EQ(theApp.m_pageToeIndex, 1);
    EXPECT_EQ(theApp.m_layerBoundaryXEdit[0][1], 100.0);
  });
}

TEST_F(PageOneTest, WindowButtonsMoveFiveMetresAndFitFramesAllLayers) {
  theApp.m_unitSystem = UNITS_ENGLISH;
  OnPageOne([&](headless::Driver&, headless::Driver& page) {
    // The buttons name the way the picture goes, so the window moves against it: L takes its left
    // edge from 80 to 85, U its top from 150 to 145. The step is 5 m in English units too.
    page.Press(FRAME_ID_MOVE_L).Press(FRAME_ID_MOVE_U);
    EXPECT_EQ(theApp.m_pageViewX, 85.0);
    EXPECT_EQ(theApp.m_pageViewTop, 145.0);
    EXPECT_EQ(theApp.m_pageViewBottom, 95.0);
    page.Press(FRAME_ID_MOVE_R).Press(FRAME_ID_MOVE_R).Press(FRAME_ID_MOVE_D);
    EXPECT_EQ(theApp.m_pageViewX, 75.0);
    EXPECT_EQ(theApp.m_pageViewBottom, 100.0);
    page.Press(1019);
    // X 80 .. 130, Y 106 .. 140: five times the height (170) is the larger.
    page.Press(FRAME_ID_FIT_SCREEN);
    // Bottom and left lie 10 m outside the layers: 106 - 10 = 96 and 80 - 10 = 70. The top is 96 +
    // 56.67 + 2 = 154.67.
    EXPECT_NEAR(theApp.m_pageViewBottom, 96.0, 1e-9);
    EXPECT_NEAR(theApp.m_pageViewTop, 96.0 + 170.0 / 3 + 2, 1e-9);
    EXPECT_NEAR(theApp.m_pageViewX, 70.0, 1e-9);
    EXPECT_EQ(theApp.m_soilPageZoom, 1.0);
  });
}

TEST_F(PageOneTest, ZoomButtonsAndTheirFactors) {
  const struct {
    int id;
    double zoom;
  } steps[] = {{1180, 1.05},       {1181, 1 / 1.05},   {1023, 1.21},       {1038, 1 / 1.21},  {1022, 1.464},
               {1044, 1 / 1.464},  {1021, 1.772},      {1043, 1 / 1.772},  {1020, 2.144},     {1041, 1 / 2.144},
               {1019, 2.594},      {1040, 1 / 2.593},  {1018, 3.138},      {1039, 1 / 3.138}};
  OnPageOne([&](headless::Driver& sheet, headless::Driver& page) {
    for (const auto& s : steps) {
      // Fit brings the zoom back to 1 before each row, since the factors multiply; the add mode is
      // switched on to see that zooming ends it.
      page.Press(FRAME_ID_FIT_SCREEN);
      page.Press(kAdd);
      page.Press(s.id);
      EXPECT_DOUBLE_EQ(theApp.m_soilPageZoom, s.zoom) << s.id;
      EXPECT_EQ(PageOf(page).m_pointMode, POINT_MODE_NONE);
    }
    page.Press(FRAME_ID_FIT_SCREEN).Press(1040).Press(1019);
    EXPECT_DOUBLE_EQ(theApp.m_soilPageZoom, 2.594 / 2.593);
    // Every page draws with page 1's zoom.
    page.Press(FRAME_ID_FIT_SCREEN).Press(1022);
    headless::Driver two = ShowPage(sheet, 2);
    EXPECT_DOUBLE_EQ(PageOf(two).m_viewScale, 1.464);
    sheet.SelectPage(0);
  });
  // OK folds the zoom into the window: the next opening shows the same picture at zoom 1.
  EXPECT_NEAR(theApp.m_pageViewTop, 96 + (170.0 / 3 + 2) / 1.464, 1e-9);
  // The window's height of 58.67 has become 58.67 / 1.464 = 40.07 above the bottom of 96, so the
  // top is about 136.07. The zoom value itself is not cleared by OK.
  EXPECT_DOUBLE_EQ(theApp.m_soilPageZoom, 1.464);
  EXPECT_EQ(theApp.m_pageToeIndex, 1);
}

TEST_F(PageOneTest, TemplateReplacesEveryLayerOnlyWhenContinued) {
  // T 150, B 100, L 80: a = 50 / 3, c = 125.
  const double a = 50.0 / 3;
  // a is a third of the window's height and c its middle, (150 + 100) / 2. The ground is flat at
  // 125, climbs 5 m over 5 m from X 96.67 and goes on flat at 130.
  const Points ground = {{80 + a - 5, 125}, {80 + a, 125}, {80 + a + 5, 130}, {80 + a + 10, 130}};
  for (const char* answer : {"return", "escape", "continue"}) {
    theApp.ResetProjectData();
    MakeProject();
    OnPageOne([&](headless::Driver&, headless::Driver& page) {
      // A zoom other than 1 comes first, so that keeping it after a refusal and resetting it after
      // Continue can both be seen.
      page.Press(1022);
      if (CString(answer) == "escape") headless::Expect("CPoliceWarning1", [](headless::Driver& w) { w.Escape(); });
      else ExpectWarning("Warning No.3119", CString(answer) == "continue");
      page.Press(kTemplate);
    });
    if (CString(answer) != "continue") {
      EXPECT_EQ(Working(0), (Points{{80, 130}, {100, 135}, {130, 140}})) << answer;
      EXPECT_EQ(Working(7), (Points{{80, 123}, {100, 128}, {130, 133}})) << answer;
      EXPECT_DOUBLE_EQ(theApp.m_soilPageZoom, 1.464);
      continue;
    }
    ASSERT_EQ(Working(0).size(), 4u);
    for (int k = 0; k < 4; ++k) {
      EXPECT_NEAR(Working(0)[k].first, ground[k].first, 1e-9);
      EXPECT_NEAR(Working(0)[k].second, ground[k].second, 1e-9);
    }
    // Slot 10 is padding: the last X of 106.67 plus the slot number, the same rule as in
    // SetBoundary.
    EXPECT_NEAR(theApp.m_layerBoundaryXEdit[0][10], 10 + 80 + a + 10, 1e-9);
    // Lower layers share the ground's X values but not its slope: at point index 2 the ground is
    // already at 130, while layer index j lies at 125 - j.
    for (int j : {1, 24}) {
      EXPECT_EQ(theApp.m_layerPointCountEdit[j], 4);
      EXPECT_NEAR(theApp.m_layerBoundaryXEdit[j][2], ground[2].first, 1e-9);
      EXPECT_EQ(theApp.m_layerBoundaryYEdit[j][2], 125.0 - j);
    }
    EXPECT_EQ(theApp.m_pageToeIndex, 1);
    EXPECT_EQ(theApp.m_soilPageZoom, 1.0);
  }
}

TEST_F(PageOneTest, EnglishTemplateIsTheMetricOneConverted) {
  theApp.m_unitSystem = UNITS_ENGLISH;
  OnPageOne([&](headless::Driver&, headless::Driver& page) {
    ExpectWarning("Warning No.3119", true);
    page.Press(kTemplate);
    EXPECT_EQ(Table(page).GetDataRowCount(), 4);
  });
  // The template is laid out in metres and the working copy holds display units, so each metric
  // coordinate times f is expected, not a layout in round feet.
  const double a = 50.0 / 3, f = LENGTH_FACTOR_ENGLISH;
  const Points metres = {{80 + a - 5, 125}, {80 + a, 125}, {80 + a + 5, 130}, {80 + a + 10, 130}};
  for (int k = 0; k < 4; ++k) {
    EXPECT_NEAR(theApp.m_layerBoundaryXEdit[0][k], metres[k].first * f, 1e-9);
    EXPECT_NEAR(theApp.m_layerBoundaryYEdit[0][k], metres[k].second * f, 1e-9);
  }
  EXPECT_NEAR(theApp.m_layerBoundaryYEdit[3][0], (125 - 3) * f, 1e-9);
}

}  // namespace
