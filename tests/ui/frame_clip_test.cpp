// Every picture stays inside its frame: scenes that reach far beyond the view (points hundreds of
// metres out, a view zoomed in on them, markers left of the picture) painted through each picture
// into the recording DC; no primitive shows a pixel outside the picture's frame, and the clip
// itself keeps what the device would draw (a recording of the clip calls of the DC).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../search/DomainTestSupport.h"
#include "../search/ExclusionZoneTestSupport.h"
#include "DC.h"
#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "input/FacingElements_UpDown.h"
#include "input/ModifyCrackComplex.h"
#include "search/GlobalComplexDomain.h"
#include "search/GlobalSimpleDomain.h"
#include "ui/SoilPageFigure.h"
#include "ui/SlopeDrawing.h"

namespace {

// The ops of `rec` whose visible pixels leave `frame` (its right and bottom edges are pixels of
// it), described; `mayLeave` names the ops that belong beside the picture.
std::vector<std::string> Outside(const RecordingSurface& rec, const CRect& frame,
                                 const std::function<bool(const DrawOp&)>& mayLeave = {}) {
  std::vector<std::string> out;
  for (const DrawOp& op : rec.ops) {
    if (op.kind == DrawOp::PAGE || (mayLeave && mayLeave(op))) continue;
    const CRect v = op.Visible();
    if (v.IsRectEmpty()) continue;
    if (v.left < frame.left || v.top < frame.top || v.right > frame.right + 1 || v.bottom > frame.bottom + 1)
      out.push_back(op.Describe());
  }
  return out;
}

// A frame given as fractions of a client area, each edge truncated to a whole pixel.
template <class Dialog>
CRect FractionFrame(const Dialog& d, double left, double top, double right, double bottom) {
  return ToPixelRect(left * d.m_clientWidth, top * d.m_clientHeight, right * d.m_clientWidth,
                     bottom * d.m_clientHeight);
}

size_t ClippedOps(const RecordingSurface& rec) {
  size_t n = 0;
  for (const DrawOp& op : rec.ops) n += op.clipped;
  return n;
}

TEST(FrameClip, TheClipNarrowsComesBackAndDropsWhatItHidesWhole) {
  CRecordingDC dc(CSize(400, 300));
  {
    const FrameClip outer(dc, CRect(10, 20, 200, 150));
    {
      const FrameClip inner(dc, CRect(100, 0, 300, 100));
      CRect box;
      EXPECT_EQ(dc.GetClipBox(&box), SIMPLEREGION);
      EXPECT_EQ(box, CRect(100, 20, 201, 101));
      dc.MoveTo(0, 50);
      dc.LineTo(400, 50);      // crosses: kept, with the clip
      dc.TextOut(20, 30, "x");  // wholly outside the inner clip: not drawn
    }
    EXPECT_EQ(dc.State().clipBox, CRect(10, 20, 201, 151));
    dc.Rectangle(0, 0, 50, 50);
  }
  EXPECT_FALSE(dc.State().clipped);
  dc.Ellipse(300, 200, 310, 210);
  const RecordingSurface& rec = dc.Rec();
  ASSERT_EQ(rec.ops.size(), 3u);
  EXPECT_EQ(rec.ops[0].kind, DrawOp::LINE);
  EXPECT_EQ(rec.ops[0].Visible(), CRect(100, 50, 201, 51));
  EXPECT_EQ(rec.ops[1].Visible(), CRect(10, 20, 51, 51));
  EXPECT_FALSE(rec.ops[2].clipped);
  // A clip in a mapping with y up is kept in device pixels all the same.
  CRecordingDC twips(CSize(800, 800));
  twips.SetMapMode(MM_TWIPS);
  twips.IntersectClipRect(0, 0, 1440, -1440);
  EXPECT_EQ(twips.State().clipBox, CRect(0, 0, 96, 96));
  EXPECT_EQ(twips.SelectClipRgn(nullptr), SIMPLEREGION);
  EXPECT_FALSE(twips.State().clipped);
}

// The soil-layer pages: a layer running 1000 m either side, the toe at the frame's left edge.
TEST(FrameClip, SoilPageFigure) {
  theApp.ResetProjectData();
  theApp.m_pageViewTop = 150;
  theApp.m_pageViewBottom = 100;
  theApp.m_pageViewX = 80;
  theApp.m_numProfileLayers = 2;
  const double x0[4] = {-1000, 80, 110, 1150}, y0[4] = {100, 100, 110, 400};
  for (int k = 0; k < 4; ++k) {
    theApp.m_layerBoundaryXEdit[0][k] = x0[k];
    theApp.m_layerBoundaryYEdit[0][k] = y0[k];
  }
  theApp.m_layerPointCountEdit[0] = 4;
  theApp.m_layerBoundaryXEdit[1][0] = -900;
  theApp.m_layerBoundaryYEdit[1][0] = -500;
  theApp.m_layerBoundaryXEdit[1][1] = 900;
  theApp.m_layerBoundaryYEdit[1][1] = 97;
  theApp.m_layerPointCountEdit[1] = 2;
  theApp.m_pageToeIndex = 1;
  SoilPageView view;
  view.layerIndex = 0;
  view.pointCount = 4;
  view.showGridlines = true;
  view.clientWidth = 700;
  view.clientHeight = 500;
  CRecordingDC dc(CSize(700, 500));
  DrawSoilPageFigure(dc, theApp, view);
  const CRect frame = ToPixelRect(0.32 * 700, 0.84 * 500 - 0.741 * 500, 700, 0.84 * 500);
  const CRect swatch = SoilPageSwatchRect(view);
  EXPECT_EQ(Outside(dc.Rec(), frame,
                    [&](const DrawOp& op) {
                      return op.kind == DrawOp::FILLRECT && op.pts[0] == swatch.TopLeft();
                    }),
            std::vector<std::string>{});
  EXPECT_GT(ClippedOps(dc.Rec()), 5u);
  // The toe stands on the frame's left edge: its label turns to the right, whole inside.
  const auto label = dc.Rec().Texts("Toe point");
  ASSERT_EQ(label.size(), 1u);
  EXPECT_GE(label[0]->bounds.left, frame.left);
  EXPECT_EQ(label[0]->Visible(), label[0]->bounds);
  theApp.ResetProjectData();
}

// The slope pictures of the simplified and tiered geometry dialogs, zoomed in six times: only the
// colour swatches under the soil buttons stand beside the picture.
TEST(FrameClip, SimplifiedAndTieredSlopeDrawings) {
  theApp.ResetProjectData();
  SlopeViewFrame frame;
  frame.areaLeft = 0.3;
  frame.areaRight = 0.98;
  frame.areaTop = 0.05;
  frame.areaBottom = 0.6;
  frame.zoom = 6;
  frame.showGridlines = 1;
  const SlopeFramePixels px = FramePixels(frame, 800, 500);
  const CRect area = ToPixelRect(px.left, px.top, px.right, px.bottom);
  SimplifiedSlopeScene simple;
  simple.height = 6;
  simple.faceAngle = 60;
  simple.crestWidthA = 20;
  simple.surcharge[0] = 10;
  CRecordingDC dc(CSize(800, 500));
  DrawSimplifiedSlope(dc, theApp, simple, frame, 800, 500);
  const int swatchTop = ToPixel(0.635 * 500);
  EXPECT_EQ(Outside(dc.Rec(), area,
                    [&](const DrawOp& op) { return op.kind == DrawOp::FILLRECT && op.pts[0].y == swatchTop; }),
            std::vector<std::string>{});
  EXPECT_GT(ClippedOps(dc.Rec()), 5u);

  TieredSlopeScene tiers;
  tiers.tierCount = 2;
  for (int k = 0; k < 2; ++k) {
    tiers.height[k] = 4;
    tiers.faceAngle[k] = 70;
    tiers.topOffset[k] = 3;
  }
  CRecordingDC tiered(CSize(800, 500));
  DrawTieredSlope(tiered, theApp, tiers, frame, 800, 500);
  EXPECT_EQ(Outside(tiered.Rec(), area), std::vector<std::string>{});
  EXPECT_GT(ClippedOps(tiered.Rec()), 5u);
}

class DialogFrameClip : public zone_test::ZoneTest {
 protected:
  // Paints the dialog of class `Dialog` once it is open and returns the recording and the frame
  // `frameOf` gives for it.
  template <class Dialog>
  RecordingSurface PaintOf(const char* name, const std::function<CRect(CDialog&)>& frameOf, CRect& frame) {
    RecordingSurface rec;
    headless::Expect(name, [&](headless::Driver& d) {
      rec = d.Paint();
      frame = frameOf(d.Dialog());
      d.Press(IDCANCEL);
    });
    Dialog dlg;
    dlg.DoModal();
    return rec;
  }
  // A general slope seen at eight times the fitting zoom, moved, with a zone far outside.
  static void FarGeneralScene() {
    domain_test::GeneralSlope(theApp);
    theApp.m_generalViewZoom = 8.0;
    theApp.m_generalViewShiftX = -4.0;
    theApp.m_generalViewShiftY = 3.0;
    theApp.m_circleStartFrom = 12.0;
    theApp.m_circleStartTo = 38.0;
    theApp.m_circleExitFrom = -400.0;
    theApp.m_circleExitTo = 9.0;
  }
};

TEST_F(DialogFrameClip, ExclusionZoneFigures) {
  struct Case {
    const char* what;
    std::function<void()> scene;
  };
  const Case cases[] = {
      {"general",
       [] {
         FarGeneralScene();
         zone_test::SetZone(GlobalExclusionZone(theApp), 1, {{30, 80}, {30, 130}, {160, 130}, {160, 80}});
       }},
      {"general, a narrow zone below",
       [] {
         FarGeneralScene();
         theApp.m_generalViewZoom = 1.0;
         zone_test::SetZone(GlobalExclusionZone(theApp), 1, {{3, -80}, {3, 130}, {5, 130}, {5, -80}});
       }},
      {"simplified",
       [] {
         domain_test::SimplifiedSlopeWithSoils(theApp);
         theApp.m_simpleViewScale = 20.0;
         theApp.m_simpleViewShiftX = -300;
         zone_test::SetZone(GlobalExclusionZone(theApp), 1, {{-300, -80}, {-300, 130}, {160, 130}, {160, -80}});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.scene();
    CRect frame;
    const RecordingSurface rec = PaintOf<CExclusionZoneGlobal>(
        FindDialogTemplate(CExclusionZoneGlobal::IDD)->name.Utf8().c_str(), [](CDialog& d) { return static_cast<CExclusionZoneDialog&>(d).View().AreaRect(); },
        frame);
    EXPECT_EQ(Outside(rec, frame), std::vector<std::string>{});
    EXPECT_GT(ClippedOps(rec), 0u);
  }
}

TEST_F(DialogFrameClip, RotationalSearchDomains) {
  FarGeneralScene();
  zone_test::SetZone(GlobalExclusionZone(theApp), 1, {{30, 80}, {30, 130}, {160, 130}, {160, 80}});
  CRect frame;
  RecordingSurface rec = PaintOf<CGlobalComplexDomain>(
      "CGlobalComplexDomain",
      [](CDialog& d) {
        const auto& g = static_cast<CGlobalComplexDomain&>(d);
        return FractionFrame(g, g.m_frame.left, g.m_frame.top, g.m_frame.right, g.m_frame.bottom);
      },
      frame);
  EXPECT_EQ(Outside(rec, frame), std::vector<std::string>{});
  EXPECT_GT(ClippedOps(rec), 0u);

  domain_test::SimplifiedSlopeWithSoils(theApp);
  theApp.m_simpleViewScale = 20.0;
  theApp.m_circleExitFrom = -400.0;
  rec = PaintOf<CGlobalSimpleDomain>(
      "CGlobalSimpleDomain",
      [](CDialog& d) {
        const auto& g = static_cast<CGlobalSimpleDomain&>(d);
        return FractionFrame(g, g.m_frameLeft, g.m_frameTop, g.m_frameRight, g.m_frameBottom);
      },
      frame);
  EXPECT_EQ(Outside(rec, frame), std::vector<std::string>{});
  EXPECT_GT(ClippedOps(rec), 0u);
}

TEST_F(DialogFrameClip, TopDownFacing) {
  FarGeneralScene();
  theApp.m_waterOption = WATER_PHREATIC;
  for (int i = 0; i < 100; ++i) theApp.m_gridPhreaticY[i] = -60.0;
  theApp.m_surchargeLoad[0] = 10.0;
  theApp.m_surchargeStartX[0] = -500.0;
  theApp.m_surchargeEndX[0] = 500.0;
  CRect frame;
  const RecordingSurface rec = PaintOf<CFacingElements_UpDown>(
      "CFacingElements_UpDown",
      [](CDialog& d) {
        const auto& g = static_cast<CFacingElementsDialog&>(d);
        return FractionFrame(g, g.m_frameLeft, g.m_frameTop, g.m_frameRight, g.m_frameBottom);
      },
      frame);
  EXPECT_EQ(Outside(rec, frame), std::vector<std::string>{});
  EXPECT_GT(ClippedOps(rec), 0u);
}

// The dialogs with the drawing frame beside their fields (water, loads, crack): the tension
// crack of a general slope seen at eight times the fitting zoom.
TEST_F(DialogFrameClip, FrameInputDialogs) {
  FarGeneralScene();
  theApp.m_hasTensionCrack = 1;
  theApp.m_crackDepth = 3.0;
  theApp.m_crackMinDistance = 5.0;
  theApp.m_surchargeLoad[0] = 10.0;
  theApp.m_surchargeStartX[0] = -500.0;
  theApp.m_surchargeEndX[0] = 500.0;
  CRect frame;
  const RecordingSurface rec = PaintOf<CModifyCrackComplex>(
      "CModifyCrackComplex", [](CDialog& d) { return static_cast<CFrameInputDialog&>(d).View().AreaRect(); },
      frame);
  EXPECT_EQ(Outside(rec, frame), std::vector<std::string>{});
  EXPECT_GT(ClippedOps(rec), 0u);
}

}  // namespace
