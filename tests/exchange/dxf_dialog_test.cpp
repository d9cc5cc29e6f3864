// The DXF export dialog: which boxes open ticked and enabled, its caption, the repaint of the
// preview after a click, the file dialog and what OK does when the file cannot be written or
// there is nothing to draw; and the preview in the recording DC.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "Backend.h"
#include "CommonDialogs.h"
#include "DxfTestSupport.h"
#include "app/OmvikApp.h"

namespace {

using namespace dxf_test;

// Control ids by which the scripts below address the dialog's boxes; they have to match the ids
// the dialog itself uses.
constexpr int kSoil = 1283, kReinf = 1284, kWedge3 = 1286, kWedge2 = 1287, kCircle = 1288, kCrack = 1289, kWater = 1290;

// The backend of the test, noting every rectangle a window invalidates.
class InvalidateSpy : public Backend {
 public:
  // m_inner is bound to the current backend before SetBackend(this) installs the spy. Asked for
  // afterwards, GetBackend would name the spy itself and each forwarded call would recurse without
  // end.
  InvalidateSpy() : m_inner(GetBackend()) { SetBackend(this); }
  // Puts the earlier backend back, so it has to outlive the spy, and nested spies have to go in
  // reverse order of creation.
  ~InvalidateSpy() override { SetBackend(&m_inner); }
  INT_PTR RunModal(CDialog* dlg) override { return m_inner.RunModal(dlg); }
  void EndModal(CDialog* dlg, int result) override { m_inner.EndModal(dlg, result); }
  bool CreateModeless(CDialog* dlg) override { return m_inner.CreateModeless(dlg); }
  void DestroyWindow(CWnd* wnd) override { m_inner.DestroyWindow(wnd); }
  bool CreatePage(CDialog* sheet, CDialog* page) override { return m_inner.CreatePage(sheet, page); }
  void SyncControl(CDialog* dlg, ControlState* ctl) override { m_inner.SyncControl(dlg, ctl); }
  void Invalidate(CWnd* wnd, const CRect* rect) override {
    // A null rectangle is noted as (0, 0, -1, -1), whose right edge lies left of its left edge, so
    // that it can't be mistaken for an area computed from the client size.
    rects.push_back(rect ? *rect : CRect(0, 0, -1, -1));
    m_inner.Invalidate(wnd, rect);
  }
  CSize ClientSize(const CWnd* wnd) const override { return m_inner.ClientSize(wnd); }
  DCSurface* PaintSurface(CWnd* wnd) override { return m_inner.PaintSurface(wnd); }
  DCSurface* ClientSurface(CWnd* wnd) override { return m_inner.ClientSurface(wnd); }
  void EndPaint(CWnd* wnd, DCSurface* surface) override { m_inner.EndPaint(wnd, surface); }
  int MessageBox(const CString& text, const CString& caption, UINT type) override {
    return m_inner.MessageBox(text, caption, type);
  }
  void ShowHelpTopic(const CString& topic) override { m_inner.ShowHelpTopic(topic); }
  void CallAfterEvent(CWnd* wnd, std::function<void()> fn) override { m_inner.CallAfterEvent(wnd, std::move(fn)); }
  bool ShellOpen(const CString& target) override { return m_inner.ShellOpen(target); }
  // Grows with each Invalidate call and is not reset by the spy; a test clears it just before the
  // step it wants to observe.
  std::vector<CRect> rects;

 private:
  Backend& m_inner;
};

class ExportDialog : public ExportTest {
 protected:
  // A face of 45 degrees and 6 m height runs 6 m back from the toe, so the crest of width 2 spans
  // x = 6 to 8 and the backslope x = 8 to 12. The tests place their cracks by these numbers.
  void SetUp() override {
    ExportTest::SetUp();
    theApp.m_geometryMode = GEOMETRY_SIMPLIFIED;
    theApp.m_slopeHeight = 6;
    theApp.m_slopeAngle = 45;
    theApp.m_crestWidthA = 2;
    theApp.m_crestWidthB = 4;
  }
  // Runs the dialog with `script` and returns its result; `then` queues what the dialog opens.
  INT_PTR Run(headless::Script script, const std::function<void()>& then = {}) {
    // The script has to be queued before DoModal, which blocks until the script has ended the
    // dialog. What `then` queues comes after it, in the order the dialog will ask for it.
    headless::Expect("CCreateDXFfile", std::move(script));
    if (then) then();
    // A fresh dialog for each run, so that its boxes are worked out from the present state of
    // theApp.
    CCreateDXFfile dlg;
    return dlg.DoModal();
  }
  std::vector<CString> Messages() const {
    std::vector<CString> out;
    for (const auto& r : headless::RecordsOf(headless::Record::MESSAGE_BOX)) out.push_back(r.text);
    return out;
  }
};

TEST_F(ExportDialog, BoxesOpenTickedExactlyForTheElementsThatExist) {
  // `make` switches one element on or off in theApp. For the reinforcement, REINF_NOT_CHOSEN
  // stands for "on": a choice not made yet still gives a ticked box, and REINF_NONE clears it.
  const struct {
    const char* what;
    int box;
    std::function<void(bool)> make;
  } cases[] = {
      {"rotational", kCircle, [](bool on) { theApp.m_rotationalAnalysisDone = on; }},
      {"two-part", kWedge2, [](bool on) { theApp.m_slidingAnalysisDone = on; }},
      {"three-part", kWedge3, [](bool on) { theApp.m_threePartAnalysisDone = on; }},
      {"water", kWater, [](bool on) { theApp.m_waterOption = on ? WATER_PHREATIC : WATER_NONE; }},
      {"crack", kCrack, [](bool on) { theApp.m_hasTensionCrack = on; }},
      {"reinforcement", kReinf, [](bool on) { theApp.m_reinforcementChoice = on ? REINF_NOT_CHOSEN : REINF_NONE; }},
  };
  for (const auto& c : cases) {
    // False comes first, so each element is left switched on for the cases after it. By the time
    // the crack is tested, the circle, both wedges and the water exist too, which is why a run
    // looks at its own box and the soil box alone.
    for (bool exists : {false, true}) {
      c.make(exists);
      Run([&](headless::Driver& d) {
        EXPECT_EQ(d.Checked(c.box), exists ? 1 : 0) << c.what;
        EXPECT_EQ(d.Enabled(c.box), exists) << c.what;
        EXPECT_EQ(d.Checked(kSoil), 1);
        EXPECT_TRUE(d.Enabled(kSoil));
        EXPECT_EQ(d.Caption(), CString("Create .DXF File"));
        d.Press(IDCANCEL);
      });
    }
  }
  theApp.m_isGermanText = 1;
  Run([](headless::Driver& d) {
    EXPECT_EQ(d.Caption(), CString("Create .DXF File(G)"));
    EXPECT_EQ(d.Text(kSoil), CString("Soil Layers"));
    d.Press(IDCANCEL);
  });
}

TEST_F(ExportDialog, ClickRepaintsTheRightHalfWithoutThatElement) {
  theApp.m_hasTensionCrack = 1;
  // At 7 m the crack starts on the crest, between 6 and 8, so its line falls inside the section.
  theApp.m_crackMinDistance = 7;
  theApp.m_crackDepth = 1;
  InvalidateSpy spy;
  Run([&](headless::Driver& d) {
    const RecordingSurface before = d.Paint();
    const size_t crackLines = before.OfKind(DrawOp::POLYLINE).size();
    // With no water, the crack is the one polyline in the preview. Without this check the empty
    // result after the click would prove nothing.
    ASSERT_EQ(crackLines, 1u);
    // Drops what opening and the first paint invalidated; what is noted from here on comes from
    // the click.
    spy.rects.clear();
    d.Press(kCrack);
    const CSize size = headless::ClientSizeOf(d.Dialog());
    ASSERT_EQ(spy.rects.size(), 1u);
    EXPECT_EQ(spy.rects[0], CRect(size.cx / 2, 0, size.cx, size.cy));
    EXPECT_TRUE(d.Paint().OfKind(DrawOp::POLYLINE).empty());
    d.Press(IDCANCEL);
  });
}

TEST_F(ExportDialog, CancelledFileDialogKeepsTheDialogOpenAndOkAsksAgain) {
  const std::string path = Path("slope.DXF");
  EXPECT_EQ(Run(
                [](headless::Driver& d) {
                  d.Press(IDOK);
                  EXPECT_FALSE(d.Ended());
                  d.Press(IDOK);
                  EXPECT_TRUE(d.Ended());
                },
                [&] {
                  // The two answers are used up in this order: the first OK meets the cancel and
                  // leaves the dialog open, the second gets a name and ends it.
                  headless::ExpectFileDialogCancel();
                  headless::ExpectFileDialog(CString(Path("slope")));
                }),
            IDOK);
  const auto asked = headless::RecordsOf(headless::Record::FILE_DIALOG);
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0].details.at("mode"), CString("save"));
  EXPECT_EQ(asked[0].details.at("defExt"), CString("DXF"));
  EXPECT_EQ(asked[0].details.at("fileName"), CString("*.DXF"));
  // The file dialog asks before an existing file is replaced.
  EXPECT_TRUE(asked[0].type & OFN_OVERWRITEPROMPT);
  EXPECT_TRUE(asked[0].type & OFN_HIDEREADONLY);
  // The name typed without an extension got ".DXF".
  EXPECT_EQ(ReadBytes(path).substr(0, 12), "0\r\nSECTION\r\n");
}

TEST_F(ExportDialog, FileThatCannotBeWrittenIsReportedAndTheDialogStaysOpen) {
  // The folder is not created here, so opening the file for writing fails.
  const std::string path = Path("no folder/slope.DXF");
  Run(
      [](headless::Driver& d) {
        d.Press(IDOK);
        EXPECT_FALSE(d.Ended());
        d.Press(IDCANCEL);
      },
      [&] {
        headless::ExpectFileDialog(CString(path));
        headless::ExpectMessageBox(IDOK, "could not be written");
      });
  EXPECT_TRUE(ReadBytes(path).empty());
}

TEST_F(ExportDialog, NothingToDrawWritesNothingAndSaysSo) {
  // No geometry chosen yet, a general geometry without grid, a face angle of 0 from a file.
  const std::function<void()> cases[] = {
      [] { theApp.m_geometryMode = GEOMETRY_NONE; },
      [] {
        theApp.m_geometryMode = GEOMETRY_GENERAL;
        theApp.m_gridPointCount = 0;
      },
      [] { theApp.m_slopeAngle = 0; },
  };
  for (const auto& make : cases) {
    // The framework has already run SetUp once before the body. Running it again per case, with
    // TearDown at the end of the loop, keeps a case's geometry, records and files from reaching
    // the next one.
    SetUp();
    make();
    Run(
        [](headless::Driver& d) {
          d.Press(IDOK);
          EXPECT_FALSE(d.Ended());
          // The preview shows its background alone.
          EXPECT_TRUE(d.Paint().ops.empty());
          d.Press(IDCANCEL);
        },
        [&] {
          // The zero angle is found out after a file name has been asked for, so its file dialog
          // is queued ahead of the message. The other two cases keep the angle of 45 from SetUp
          // and are refused without asking for a name.
          if (theApp.m_slopeAngle == 0) headless::ExpectFileDialog(CString(Path("flat.DXF")));
          headless::ExpectMessageBox(IDOK, "No DXF file was written");
        });
    EXPECT_TRUE(ReadBytes(Path("flat.DXF")).empty());
    TearDown();
  }
  // The loop ended with a TearDown, and the framework calls one more after the body; this SetUp
  // gives it something to take down.
  SetUp();
}

TEST_F(ExportDialog, OpeningAfterAnImportBuildsTheCommonGrid) {
  theApp.m_geometryMode = GEOMETRY_GENERAL;
  theApp.m_xGridBuilt = 0;
  for (int b = 0; b < 3; ++b) {
    theApp.m_layerPointCount[b] = 2;
    // Two points count per boundary, at X = 0 and 21; the slots behind them go on rising from 22.
    // The boundaries lie level at 10, 7 and 4.
    for (int j = 0; j < 105; ++j) {
      theApp.m_layerBoundaryX[b][j] = j == 0 ? 0 : 20 + j;
      theApp.m_layerBoundaryY[b][j] = 10 - 3 * b;
    }
  }
  // The script does nothing but cancel, so the grid checked below must have been built by opening
  // the dialog, not by OK.
  Run([](headless::Driver& d) { d.Press(IDCANCEL); });
  EXPECT_EQ(theApp.m_xGridBuilt, 1);
  EXPECT_GE(theApp.m_gridPointCount, 2);
}

// --- Preview

class Preview : public ExportDialog {
 protected:
  // Run returns after the script has ended the dialog, so the recording and `size` are both filled
  // by then. The recording is a copy that outlives the dialog.
  RecordingSurface Paint() {
    RecordingSurface out;
    Run([&](headless::Driver& d) {
      out = d.Paint();
      size = headless::ClientSizeOf(d.Dialog());
      d.Press(IDCANCEL);
    });
    return out;
  }
  // Client size of the dialog last painted; a test has to call Paint() before it reads this.
  CSize size;
};

TEST_F(Preview, SimplifiedSlopeStandsOnTheToeAtFixedFractions) {
  theApp.m_reinforcementChoice = REINF_NONE;
  const RecordingSurface rec = Paint();
  const auto polygons = rec.OfKind(DrawOp::POLYGON);
  ASSERT_EQ(polygons.size(), 2u);  // no reinforcement: no outline behind the reinforced zone
  // The casts cut off the fraction, as the exact comparison below expects: a width of 401 gives
  // 260.65 and so pixel 260.
  const CPoint toe(static_cast<int>(0.65 * size.cx), static_cast<int>(0.5 * size.cy));
  EXPECT_EQ(polygons[0]->pts[0], toe);
  // The crest edge at 0.3 of the height, whatever the slope's height.
  EXPECT_NEAR(polygons[0]->pts[1].y, 0.3 * size.cy, 1.0);
  EXPECT_EQ(polygons[0]->pen.m_color, RGB(255, 255, 0));
  // A COLORREF keeps its colour in the low 24 bits; the mask drops whatever the stored soil colour
  // carries above them.
  EXPECT_EQ(polygons[0]->brush.m_color, theApp.m_soilColour[0] & 0xFFFFFF);
}

TEST_F(Preview, GeneralLayersReinforcementStubsAndDrawingOrder) {
  theApp.m_geometryMode = GEOMETRY_GENERAL;
  theApp.m_gridPointCount = 100;
  theApp.m_toeGridIndex = 10;
  theApp.m_numProfileLayers = 2;
  // A section of 30 m that the frame shows whole.
  for (int i = 0; i < 100; ++i) {
    theApp.m_gridX[i] = 0.3 * i;
    // Level up to the toe at grid point 10, then rising at 45 degrees: 9.9 at point 43, and held
    // at 10 from point 44 on.
    theApp.m_gridY[0][i] = i < 10 ? 0 : std::min(10.0, 0.3 * (i - 10));
    theApp.m_gridY[1][i] = -3;
    theApp.m_gridPhreaticY[i] = -1;
  }
  theApp.m_frameUpperY = 50, theApp.m_frameLowerY = -10, theApp.m_frameLeftX = -10;
  theApp.m_reinforcementChoice = REINF_MULTIPLE_TYPES;
  theApp.m_hasTensionCrack = 1;
  theApp.m_crackMinDistance = 15;
  theApp.m_crackDepth = 2;
  theApp.m_waterOption = WATER_PHREATIC;
  theApp.m_rotationalAnalysisDone = 1;
  theApp.m_numStartPoints = 1;
  theApp.m_rotEntryFs[0] = 1.5;
  // Centre (0, 20) and radius 20: the ends (0, 0) and (20, 20) both lie on the circle, a quarter
  // of it apart.
  theApp.m_rotEntryXc[0] = 0, theApp.m_rotEntryYc[0] = 20, theApp.m_rotEntryRadius[0] = 20;
  theApp.m_rotEntryXDown[0] = 0, theApp.m_rotEntryYDown[0] = 0;
  theApp.m_rotEntryXUp[0] = 20, theApp.m_rotEntryYUp[0] = 20;
  // The pen gets thinner as layers are added: 3 layers are drawn 3 wide, 20 layers 1 wide.
  const struct {
    int layers, width;
  } stubs[] = {{3, 3}, {20, 1}};
  for (const auto& c : stubs) {
    theApp.m_numReinfLayers = c.layers;
    for (int k = 0; k < c.layers; ++k) {
      theApp.m_reinfLength[k] = 0;
      theApp.m_reinfElevation[k] = 0.25 * k;
      theApp.m_reinfFrontX[k] = 0;
      theApp.m_reinfTypeIndex[k] = 0;
    }
    const RecordingSurface rec = Paint();
    // Pixels per metre in the preview; 60 is the height of the frame set above, from -10 to 50.
    const double scale = 0.852 * size.cy / 60 * 0.8;
    const auto polygons = rec.OfKind(DrawOp::POLYGON);
    ASSERT_EQ(polygons.size(), 2u);
    // From the bottom at the section's start, the 100 boundary points, to the bottom at its end.
    EXPECT_EQ(polygons[0]->pts.size(), 103u);
    // Each layer of no length is a black stub reaching 0.1 m out of the face from its front end.
    int stubsDrawn = 0;
    for (const DrawOp* op : rec.OfKind(DrawOp::LINE)) {
      // The circle is made of LINE operations as well, in red; black picks out the reinforcement.
      if (op->pen.m_color != RGB(0, 0, 0)) continue;
      ++stubsDrawn;
      EXPECT_EQ(op->pen.m_width, c.width);
      EXPECT_NEAR(op->pts[0].x - op->pts[1].x, 0.1 * scale, 1.0);
    }
    EXPECT_EQ(stubsDrawn, c.layers);
    // Soil layers, reinforcement, circle (one move and 101 lines), water, crack last.
    std::vector<char> order;
    for (const DrawOp& op : rec.ops) {
      char k = '?';
      if (op.kind == DrawOp::POLYGON) k = 'S';
      else if (op.kind == DrawOp::LINE && op.pen.m_color == RGB(0, 0, 0)) k = 'R';
      else if (op.kind == DrawOp::LINE && op.pen.m_color == RGB(255, 0, 0)) k = 'C';
      else if (op.kind == DrawOp::POLYLINE && op.pen.m_color == RGB(0, 0, 255)) k = 'W';
      else if (op.kind == DrawOp::POLYLINE && op.pen.m_style == PS_DASH) k = 'T';
      // Repeats in a row are kept once, so two polygons and three stubs give "SR". A kind that
      // came back later would appear a second time, and an operation of no known kind leaves a
      // '?', so either breaks the comparison.
      if (order.empty() || order.back() != k) order.push_back(k);
    }
    EXPECT_EQ(std::string(order.begin(), order.end()), "SRCWT");
    // 3 + 101 = 104 or 20 + 101 = 121 lines; the 101 belong to the circle.
    EXPECT_EQ(rec.OfKind(DrawOp::LINE).size(), static_cast<size_t>(c.layers) + 101);
  }
}

TEST_F(Preview, NothingIsDrawnBeyondTheRightHalf) {
  // A section reaching far past its frame on both sides.
  theApp.m_geometryMode = GEOMETRY_GENERAL;
  theApp.m_gridPointCount = 3;
  theApp.m_toeGridIndex = 1;
  theApp.m_numProfileLayers = 1;
  const double x[3] = {-500, 0, 500}, y[3] = {0, 0, 10};
  for (int i = 0; i < 3; ++i) theApp.m_gridX[i] = x[i], theApp.m_gridY[0][i] = y[i];
  theApp.m_frameUpperY = 20, theApp.m_frameLowerY = -10, theApp.m_frameLeftX = -10;
  // The crack adds a polyline to the soil's polygons, so the limits are checked on both kinds of
  // drawing.
  theApp.m_hasTensionCrack = 1;
  theApp.m_crackMinDistance = 100;
  const RecordingSurface rec = Paint();
  // Without any operation the loop below would pass unnoticed.
  ASSERT_FALSE(rec.ops.empty());
  for (const DrawOp& op : rec.ops)
    for (const CPoint& p : op.pts) {
      EXPECT_GE(p.x, size.cx / 2) << op.Describe();
      EXPECT_LE(p.x, size.cx) << op.Describe();
    }
}

TEST_F(Preview, NoOptionTickedLeavesTheBackgroundAlone) {
  theApp.m_reinforcementChoice = REINF_NONE;
  RecordingSurface rec;
  // Runs its own script instead of Paint(), because the box has to be pressed before painting;
  // `size` is not set here.
  Run([&](headless::Driver& d) {
    // The soil box is the one still ticked, provided the set-up leaves the other elements absent,
    // so a single press clears the last option.
    d.Press(kSoil);
    rec = d.Paint();
    d.Press(IDCANCEL);
  });
  EXPECT_TRUE(rec.ops.empty());
}

}  // namespace
