// The picture of the rotational results in the recording DC: the critical arc from its lower to its
// upper end, the height label beside its line, the safety map in its ten colours by class with its
// legend, the map painted again on every paint, switched-off classes, the map as one image where
// the surface takes one, the Fs distribution and its words, the exclusion zone out of the printed
// legend's column, and the transform of the general geometry.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "../ui/LinesThroughText.h"
#include "ResultsTestSupport.h"
#include "SafetyMapImageSupport.h"
#include "ui/PaintClient.h"
#include "ui/PenCoverage.h"
#include "ui/PictureCapture.h"

namespace {

using namespace results_test;

// Pixel of a point relative to the toe of the simplified slope, for the dialog's client size.
struct SimplifiedView {
  explicit SimplifiedView(const CSize& c)
      : s(c.cy / theApp.m_slopeHeight * 0.25 * theApp.m_simpleViewScale),
        x0(0.45 * c.cx + theApp.m_simpleViewShiftX),
        y0(0.6 * c.cy + theApp.m_simpleViewShiftY) {}
  CPoint At(double x, double y) const { return CPoint(static_cast<int>(x0 + s * x), static_cast<int>(y0 - s * y)); }
  double s, x0, y0;
};

TEST_F(ResultsAfterRun, CriticalArcRunsFromItsLowerToItsUpperEnd) {
  OpenResults([](headless::Driver& d, CResultsGlobal&) {
    const RecordingSurface rec = d.Paint();
    const SimplifiedView v(headless::ClientSizeOf(d.Dialog()));
    const COmvikApp& a = theApp;
    const auto red = LinesWithPen(rec, RGB(255, 0, 0), 1);
    ASSERT_EQ(red.size(), 101u);
    EXPECT_EQ(red.front().pts[0], v.At(a.m_rotCritXDown, a.m_rotCritYDown));
    EXPECT_EQ(red.back().pts[1], v.At(a.m_rotCritXUp, a.m_rotCritYUp));
    // Every vertex lies on the circle, within the truncation to whole pixels.
    const double cx = v.x0 + v.s * a.m_rotCritXc, cy = v.y0 - v.s * a.m_rotCritYc, r = v.s * a.m_rotCritRadius;
    for (const DrawOp& op : red) EXPECT_NEAR(std::hypot(op.pts[1].x - cx, op.pts[1].y - cy), r, 1.5);
    // The lower end lies left of and below the upper end.
    EXPECT_LT(red.front().pts[0].x, red.back().pts[1].x);
    EXPECT_GT(red.front().pts[0].y, red.back().pts[1].y);

    // The white arc over the bounding square starts at the lower end and ends at the upper end.
    int arcs = 0;
    for (const DrawOp& op : rec.ops)
      if (op.kind == DrawOp::ARC && op.pen.m_color == RGB(255, 255, 255)) {
        ++arcs;
        ASSERT_EQ(op.pts.size(), 4u);
        EXPECT_EQ(op.pts[2], v.At(a.m_rotCritXDown, a.m_rotCritYDown));
        EXPECT_EQ(op.pts[3], v.At(a.m_rotCritXUp, a.m_rotCritYUp));
      }
    EXPECT_EQ(arcs, 1);
  });
}

TEST_F(ResultsAfterRun, TheHeightLabelStandsBesideItsDimensionLine) {
  OpenResults([](headless::Driver& d, CResultsGlobal&) {
    const RecordingSurface rec = d.Paint();
    ASSERT_EQ(rec.Texts(CString::Formatted("H = %.2f m.", theApp.m_slopeHeight)).size(), 1u);
    EXPECT_EQ(picture_test::LinesThroughText(rec, "H = "), std::vector<std::string>{});
  });
}

// Trials 4 .. 15 keep the run's circles; their factors of safety are set by hand: the minimum 1.0,
// one trial in each of the ten classes of [1.0, 2.0] and one far above the range.
class SafetyMapClasses : public ResultsAfterRun {
 protected:
  void SetUp() override {
    ResultsAfterRun::SetUp();
    ASSERT_GE(theApp.m_rotTrialCount, 15);
    theApp.m_rotTrialCount = 15;
    theApp.m_rotTrialFs[4] = 1.0;
    for (int k = 0; k < 10; ++k) theApp.m_rotTrialFs[5 + k] = 1.05 + 0.1 * k;
    theApp.m_rotTrialFs[15] = 7.0;
  }
  // Lines of each class pen in one paint.
  static std::vector<size_t> ClassLines(const RecordingSurface& rec) {
    std::vector<size_t> n;
    for (COLORREF c : kPalette) n.push_back(LinesWithPen(rec, c, 3).size());
    return n;
  }
};

using safety_map_image::ClassStrokes;
using safety_map_image::ImageTakingSurface;
using safety_map_image::OtherOps;

TEST_F(SafetyMapClasses, EachTrialTakesTheColourOfItsClassAndEveryPaintShowsTheMapAgain) {
  OpenResults([](headless::Driver& d, CResultsGlobal& dlg) {
    EXPECT_DOUBLE_EQ(dlg.m_plotMinFs, 1.0);
    ExpectSafetyMapSettings(2.0);
    d.Dialog().RouteCommand(32784);
    const std::vector<size_t> want = {101, 101, 101, 101, 101, 101, 101, 101, 101, 202};
    const RecordingSurface first = d.Paint();
    EXPECT_EQ(ClassLines(first), want);
    const RecordingSurface second = d.Paint();
    EXPECT_EQ(ClassLines(second), want);
    EXPECT_DOUBLE_EQ(theApp.m_rotTrialFsMap[5], 1.05);  // the working array is not used up

    // The legend: ten boxes in the class colours from the bottom up, values at the row lines.
    std::vector<COLORREF> boxes;
    for (const DrawOp* op : first.OfKind(DrawOp::FILLRECT))
      if (op->pts[0].x == 50 && op->pts[1].x == 100) boxes.push_back(op->brush.m_color);
    EXPECT_EQ(boxes, std::vector<COLORREF>(std::begin(kPalette), std::end(kPalette)));
    EXPECT_EQ(first.Texts("1.00").size(), 1u);
    EXPECT_EQ(first.Texts("1.90").size(), 1u);
    EXPECT_EQ(first.Texts(">2.00").size(), 1u);
    EXPECT_EQ(first.Texts("Color Code Safety Factors").size(), 1u);
  });
}

TEST_F(SafetyMapClasses, OwnIncrementsLeaveASwitchedOffClassGreyAndUndrawn) {
  for (int k = 0; k <= 10; ++k) theApp.m_safetyMapBound[k] = 1.0 + 0.1 * k;
  for (int k = 0; k < 10; ++k) theApp.m_safetyMapClassOn[k] = k == 3 ? 0 : 1;
  theApp.m_rotTrialFs[6] = 1.0 + 0.1 * 2;  // exactly on a bound: in neither class
  OpenResults([](headless::Driver& d, CResultsGlobal&) {
    headless::Expect("CSafetyMap", [](headless::Driver& s) {
      s.Press(1045);
      EXPECT_TRUE(s.Visible(1046));
      s.Press(IDOK);
    });
    d.Dialog().RouteCommand(32784);
    const RecordingSurface rec = d.Paint();
    const std::vector<size_t> want = {101, 0, 101, 0, 101, 101, 101, 101, 101, 101};
    EXPECT_EQ(ClassLines(rec), want);
    int greyBoxes = 0;
    for (const DrawOp* op : rec.OfKind(DrawOp::RECTANGLE))
      if (op->pen.m_color == kPalette[3] && op->pen.m_width == 3 && op->brush.m_color == RGB(192, 192, 192)) ++greyBoxes;
    EXPECT_EQ(greyBoxes, 1);
    EXPECT_EQ(rec.Texts("1.30").size(), 1u);  // the top of class 2 only: class 3 has no values
    EXPECT_EQ(rec.Texts("1.40").size(), 1u);
    // The map as one image leaves out the same trials.
    ImageTakingSurface taking(rec.DeviceSize());
    CDC dc(&taking);
    d.Dialog().RoutePaint(&dc);
    ASSERT_EQ(taking.images.size(), 1u);
    EXPECT_EQ(taking.images[0].index, pen_coverage::Picture(rec.DeviceSize().cx, rec.DeviceSize().cy, ClassStrokes(rec)));
  });
}

TEST_F(SafetyMapClasses, WhereTheSurfaceTakesAnImageTheMapIsOneImageOfWhatTheClassPensCover) {
  OpenResults([](headless::Driver& d, CResultsGlobal&) {
    ExpectSafetyMapSettings(2.0);
    d.Dialog().RouteCommand(32784);
    const RecordingSurface pens = d.Paint();
    const CSize size = pens.DeviceSize();
    const ImageTakingSurface taking = safety_map_image::PaintTaking(d, size);
    ASSERT_EQ(taking.images.size(), 1u);
    EXPECT_EQ(taking.at[0], CPoint(0, 0));
    const IndexedImage& image = taking.images[0];
    ASSERT_EQ(image.width, size.cx);
    ASSERT_EQ(image.height, size.cy);
    EXPECT_EQ(image.palette, std::vector<COLORREF>(std::begin(kPalette), std::end(kPalette)));
    EXPECT_EQ(image.index, pen_coverage::Picture(size.cx, size.cy, ClassStrokes(pens)));
    // Everything else is drawn as before, in the same order.
    EXPECT_TRUE(ClassStrokes(taking).empty());
    EXPECT_EQ(OtherOps(taking), OtherOps(pens));

    // The next paint shows the same map; a trial moved to another class shows in the next one.
    const ImageTakingSurface again = safety_map_image::PaintTaking(d, size);
    ASSERT_EQ(again.images.size(), 1u);
    EXPECT_EQ(again.images[0].index, image.index);
    theApp.m_rotTrialFsMap[5] = 1.95;
    const RecordingSurface changedPens = d.Paint();
    const ImageTakingSurface changed = safety_map_image::PaintTaking(d, size);
    ASSERT_EQ(changed.images.size(), 1u);
    EXPECT_NE(changed.images[0].index, image.index);
    EXPECT_EQ(changed.images[0].index, pen_coverage::Picture(size.cx, size.cy, ClassStrokes(changedPens)));
  });
}

TEST_F(ResultsAfterRun, FsDistributionMarksTheLowestStartAndEndPoints) {
  OpenResults([](headless::Driver& d, CResultsGlobal& dlg) {
    d.Dialog().RouteCommand(32814);
    const RecordingSurface rec = d.Paint();
    const SimplifiedView v(headless::ClientSizeOf(d.Dialog()));
    std::vector<const DrawOp*> orange, white, black;
    for (const DrawOp* op : rec.OfKind(DrawOp::FILLRECT)) {
      if (op->pts[1].x - op->pts[0].x != 4) continue;  // the bars are 4 pixels wide
      if (op->brush.m_color == RGB(255, 153, 0)) orange.push_back(op);
      if (op->brush.m_color == RGB(255, 255, 255)) white.push_back(op);
      if (op->brush.m_color == RGB(0, 0, 0)) black.push_back(op);
    }
    size_t withoutResult = 0;
    for (int i = 0; i < 5; ++i) withoutResult += theApp.m_rotEntryFs[i] > 999999 ? 1 : 0;
    for (int j = 0; j < 3; ++j) withoutResult += theApp.m_rotExitFs[j] > 999999 ? 1 : 0;
    ASSERT_EQ(orange.size(), 2u);
    EXPECT_EQ(black.size(), withoutResult);
    EXPECT_EQ(white.size(), 8u - 2u - withoutResult);
    // The start point's bar stands at its x: 12 + 2 i metres from the toe.
    const int x = static_cast<int>(v.x0 + v.s * (12.0 + 2.0 * dlg.m_critStartIndex));
    EXPECT_NEAR(orange[0]->pts[0].x, x - 2, 1);
    EXPECT_LE(dlg.m_pointFsHigh, 3.0);
  });
}

// Search ranges a few pixels wide and close together, as a smaller picture shows them: the names
// under the charts stand apart, the two charts' names on rows of their own, and each chart carries
// its own scale labels, the right one right of its band.
TEST_F(ResultsAfterRun, FsChartsCloseTogetherKeepTheirWordsApart) {
  OpenResults([](headless::Driver& d, CResultsGlobal& dlg) {
    d.Dialog().RouteCommand(32814);
    dlg.m_exitFrom = 0.0, dlg.m_exitTo = 0.3;
    dlg.m_startFrom = 0.6, dlg.m_startTo = 0.9;
    const RecordingSurface rec = d.Paint();
    std::vector<const DrawOp*> words;
    for (const char* w : {"x1", "x2", "x3", "x4", "Fs", "3.0"})
      for (const DrawOp* op : rec.Texts(w)) words.push_back(op);
    EXPECT_EQ(words.size(), 8u);
    for (size_t i = 0; i < words.size(); ++i)
      for (size_t j = i + 1; j < words.size(); ++j) {
        const CRect &a = words[i]->bounds, &b = words[j]->bounds;
        EXPECT_FALSE(a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom)
            << words[i]->Describe() << " overlaps " << words[j]->Describe();
      }
    for (const char* w : {"x1", "x2", "x3", "x4", "3.0"})
      EXPECT_EQ(picture_test::LinesThroughText(rec, w), std::vector<std::string>{});
    // The exit chart's names, left of the entry chart, on the row below the entry chart's.
    ASSERT_EQ(rec.Texts("x3").size(), 1u);
    ASSERT_EQ(rec.Texts("x1").size(), 1u);
    EXPECT_GT(rec.Texts("x3")[0]->bounds.top, rec.Texts("x1")[0]->bounds.top);
    EXPECT_EQ(rec.Texts("x3")[0]->bounds.top, rec.Texts("x4")[0]->bounds.top);
    // The entry chart's labels left of it, the exit chart's right of its band, before the entry chart's.
    const std::vector<const DrawOp*> scales = rec.Texts("3.0");
    ASSERT_EQ(scales.size(), 2u);
    EXPECT_NE(scales[0]->bounds.left, scales[1]->bounds.left);
  });
}

// Surcharges on every zone of the crest and a strip on it: the charts above the crest keep their
// names clear of the arrows, on the window and on the smaller picture the report captures.
TEST_F(ResultsAfterRun, FsChartNamesStandClearOfTheLoadArrows) {
  COmvikApp& a = theApp;
  for (double& q : a.m_surchargeLoad) q = 20;
  a.m_useStripLoads = 1;
  a.m_stripForce[0] = 50, a.m_stripDistance[0] = 3, a.m_stripWidth[0] = 1;
  OpenResults([](headless::Driver& d, CResultsGlobal&) {
    d.Dialog().RouteCommand(32814);
    for (const CSize size : {headless::ClientSizeOf(d.Dialog()), CSize(PRINT_PICTURE_WIDTH, PRINT_PICTURE_HEIGHT)}) {
      SCOPED_TRACE(size.cx);
      PicturePrintSize() = size;
      CRecordingDC dc(size);
      d.Dialog().RoutePaint(&dc);
      PicturePrintSize() = CSize(0, 0);
      for (const char* w : {"x1", "x2", "x3", "x4"}) {
        ASSERT_EQ(dc.Rec().Texts(w).size(), 1u) << w;
        EXPECT_EQ(picture_test::LinesThroughText(dc.Rec(), w), std::vector<std::string>{});
      }
      // Nor does an arrow reach into a chart's band (Q2's red is the chart's own line too).
      for (const DrawOp* band : dc.Rec().OfKind(DrawOp::FILLRECT)) {
        if (band->brush.m_color != RGB(0, 255, 0)) continue;
        for (const COLORREF pen : {RGB(0, 128, 0), RGB(128, 0, 128), RGB(0, 0, 255)})  // Q1, Q3, strip heads
          for (const DrawOp& arrow : LinesWithPen(dc.Rec(), pen, 1))
            for (const CPoint& p : arrow.pts)
              EXPECT_FALSE(band->bounds.PtInRect(p)) << arrow.Describe() << " in " << band->Describe();
      }
    }
  });
}

// Drawn for the report, the picture keeps a column at its left for the legend alone: an exclusion
// zone far in front of the slope is cut at the drawing area's left edge, as the ground is.
TEST_F(ResultsAfterRun, ThePrintedMapKeepsTheExclusionZoneOutOfTheLegendsColumn) {
  COmvikApp& a = theApp;
  const double zx[4] = {-60, -60, 2, 2}, zy[4] = {-5, 5, 5, -5};  // from the legend's column to the toe
  for (int k = 0; k < 10; ++k) a.m_exclusionZoneGlobalX[k] = zx[k % 4], a.m_exclusionZoneGlobalY[k] = zy[k % 4];
  a.m_exclusionZoneGlobalUsed = 1, a.m_exclusionZoneGlobalPointCount = 4;
  OpenResults([](headless::Driver& d, CResultsGlobal&) {
    d.Dialog().RouteCommand(32814);
    const CSize size(PRINT_PICTURE_WIDTH, PRINT_PICTURE_HEIGHT);
    PicturePrintSize() = size;
    CRecordingDC dc(size);
    d.Dialog().RoutePaint(&dc);
    PicturePrintSize() = CSize(0, 0);
    int hatched = 0;
    for (const DrawOp& op : dc.Rec().ops) {
      if (op.brush.m_hatch != HS_DIAGCROSS) continue;
      ++hatched;
      EXPECT_GE(op.Visible().left, 214) << op.Describe();  // the legend's column ends at 215
    }
    EXPECT_GT(hatched, 0);
  });
}

// A general geometry set by hand: the ground through (0, 0), (10, 0), (20, 10) and (40, 10), the
// toe at the second point, the frame from -5 and from -10 up to 20, and a critical circle through
// the toe and (15, 10) relative to it, centred at (-2.5, 20).
class GeneralPicture : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::Reset();
    theApp.ResetProjectData();
    COmvikApp& a = theApp;
    a.m_unitSystem = UNITS_SI;
    a.m_geometryMode = GEOMETRY_GENERAL;
    a.m_gridPointCount = 4;
    const double x[4] = {0, 10, 20, 40}, y[4] = {0, 0, 10, 10};
    for (int i = 0; i < 4; ++i) a.m_gridX[i] = x[i], a.m_gridY[0][i] = y[i];
    a.m_toeGridIndex = 1;
    a.m_numProfileLayers = 1;
    a.m_frameLeftX = -5;
    a.m_frameLowerY = -10;
    a.m_frameUpperY = 20;
    a.m_generalViewZoom = 1.0;
    a.m_generalViewShiftX = a.m_generalViewShiftY = 0.0;
    a.m_reinforcementChoice = REINF_NONE;
    a.m_rotTrialCount = 0;
    a.m_rotCritFs = 1.3;
    a.m_rotCritXc = -2.5;
    a.m_rotCritYc = 20;
    a.m_rotCritRadius = std::sqrt(406.25);
    a.m_rotCritXDown = a.m_rotCritYDown = 0;
    a.m_rotCritXUp = 15;
    a.m_rotCritYUp = 10;
  }
  void TearDown() override {
    EXPECT_EQ(headless::Reset(), 0u);
    theApp.ResetProjectData();
  }
};

TEST_F(GeneralPicture, FrameFillsTheClientHeightAndAShiftMovesByShiftTimesScalePlusOne) {
  OpenResults([](headless::Driver& d, CResultsGlobal&) {
    const CSize c = headless::ClientSizeOf(d.Dialog());
    const double s = c.cy / 30.0;
    const double ox = 5 * s, oy = c.cy - 10 * s;  // the frame's corner on the client's
    auto toeMarker = [](const RecordingSurface& rec) {
      for (const DrawOp* op : rec.OfKind(DrawOp::ELLIPSE))
        if (op->brush.m_color == RGB(0, 0, 0) && op->pts[1].x - op->pts[0].x == 6) return op->pts[0];
      return CPoint(-1, -1);
    };
    RecordingSurface rec = d.Paint();
    EXPECT_EQ(toeMarker(rec), CPoint(static_cast<int>(ox + 10 * s - 3), static_cast<int>(oy - 3)));
    const auto red = LinesWithPen(rec, RGB(255, 0, 0), 1);
    ASSERT_EQ(red.size(), 101u);
    EXPECT_EQ(red.front().pts[0], CPoint(static_cast<int>(ox + 10 * s), static_cast<int>(oy)));
    EXPECT_EQ(red.back().pts[1], CPoint(static_cast<int>(ox + 25 * s), static_cast<int>(oy - 10 * s)));
    EXPECT_EQ(rec.Texts("Toe point").size(), 1u);

    d.Press(1014);  // MOVE_R: a shift of 2
    rec = d.Paint();
    EXPECT_EQ(toeMarker(rec).x, static_cast<int>(ox + 10 * s + 2 * (s + 1) - 3));
  });
}

TEST_F(GeneralPicture, ScaleBarOfALevelToeIsThreeUnitsWithTheSingleTickZero) {
  theApp.m_gridY[0][2] = 0.0;  // level ground beside the toe
  OpenResults([](headless::Driver& d, CResultsGlobal&) {
    d.Press(1131);
    EXPECT_EQ(d.Text(1131), CString("Hide Scale"));
    const RecordingSurface rec = d.Paint();
    EXPECT_EQ(rec.Texts("SCALE [m.]").size(), 1u);
    EXPECT_EQ(rec.Texts("0").size(), 1u);
    EXPECT_TRUE(rec.Texts("10").empty());
  });
}

}  // namespace

namespace {

TEST_F(GeneralPicture, RightClickFindsTheSoilLayerUnderThePointer) {
  theApp.m_numProfileLayers = 2;
  for (int i = 0; i < 4; ++i) theApp.m_gridY[1][i] = -3.0;
  struct Case {
    double x, y;
    const char* heading;
  };
  for (const Case& c : {Case{5.0, -1.0, "Soil # 1 has the following parameters:"},
                        Case{5.0, -6.0, "Soil # 2 has the following parameters:"}}) {
    OpenResults([&c](headless::Driver& d, CResultsGlobal&) {
      const CSize size = headless::ClientSizeOf(d.Dialog());
      const double s = size.cy / 30.0;
      const CPoint at(static_cast<int>(5 * s + c.x * s), static_cast<int>(size.cy - 10 * s - c.y * s));
      headless::Expect("CChangeSoilMidRun", [&c](headless::Driver& soil) {
        EXPECT_EQ(soil.Text(1068), CString(c.heading));
        soil.Escape();
      });
      d.MouseMove(at.x, at.y);
      d.RightClick(at.x, at.y);
    });
  }
}

}  // namespace
