// Pictures stay inside their frames under the wx backend: slopes, zones, loads and markers that
// reach beyond the view, shown in the soil-layer page (before and after a click on Fit), the
// rotational exclusion zone, the rotational search domain and the Top-Down facing dialog. Every
// pixel of the dialog outside the picture's frame and outside its controls keeps the dialog's
// background colour. The same holds for the results windows, whose charts and legends also keep
// clear of the controls, and for the other input and search-domain pictures and the DXF export's
// preview, with water and wedges reaching far past the view; among them the two-part results of
// a tiered slope, whose Fs chart follows the search range to where no control stands. No word of
// any of these pictures is crossed by a line or lies under a control, the few named faults left
// aside. The Bishop results show their soil legend as small filled swatches, and the critical
// circle over the safety map as one continuous arc.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "../exchange/ImportedSlope.h"
#include "../search/DomainTestSupport.h"
#include "ByHand.h"
#include "GuiTestSupport.h"
#include "Pixels.h"
#include "ResultProjects.h"
#include "ThreePartResultsInput.h"
#include "analysis/run/RotationalRun.h"
#include "analysis/run/TopDownRun.h"
#include "analysis/run/TranslationalRun.h"
#include "app/AppConstants.h"
#include "app/ExclusionZone.h"
#include "app/OmvikApp.h"
#include "exchange/CreateDXFfile.h"
#include "exchange/OvkFile.h"
#include "input/FacingElements_UpDown.h"
#include "input/ModifyGeometrySimple.h"
#include "input/ModifySoils.h"
#include "input/ModifyWaterQuick.h"
#include "input/ModifyWaterSimple.h"
#include "input/SoilLayerPage.h"
#include "results/LargerFigure_UpDown.h"
#include "results/ResultsDS_2Part.h"
#include "results/ResultsDS_3Part.h"
#include "results/ResultsGlobal.h"
#include "results/TopDownProject.h"
#include "search/3PartComplexDomain_Lines.h"
#include "search/3PartSimpleDomain_Mesh.h"
#include "search/DirectslideComplexDomain.h"
#include "search/DirectslideSimpleDomain.h"
#include "search/ExclusionZone2P.h"
#include "search/ExclusionZoneGlobal.h"
#include "search/GlobalComplexDomUpDown.h"
#include "search/GlobalComplexDomain.h"
#include "search/GlobalSimpleDomain.h"
#include "ui/FsPalette.h"
#include "ui/SlopeDrawing.h"

namespace {

using namespace user;

// Where a dialog's client area lies in its screenshot, and what of it a stray mark may not touch.
struct ClientArea {
  CPoint origin;       // the client's top-left pixel in the screenshot
  CSize size;
  CRect frame;         // the picture's frame, client pixels (right and bottom edges in it)
  std::vector<CRect> controls;  // client pixels, each already widened by the toolkit's margins
  // Controls standing on the picture, widened as `controls`: a chart or legend drawn under one of
  // them shows in the 3 pixels around it, which keep the background inside the frame too.
  std::vector<CRect> clearAround;
};

// The controls of `tpl` that show, in client pixels, widened by 3 pixels (the toolkit draws a
// control's focus ring and frame a little beyond its template rectangle). A group box or frame is
// its outline and caption only: what lies inside it is the dialog's own background.
void AddControl(const ControlTemplate& c, const CRect& px, std::vector<CRect>& out) {
  const CRect r(px.left - 3, px.top - 3, px.right + 3, px.bottom + 3);
  if (c.kind == CtlKind::Frame || c.kind == CtlKind::GroupBox) {
    out.emplace_back(r.left, r.top, r.right, r.top + 18);
    out.emplace_back(r.left, r.bottom - 6, r.right, r.bottom);
    out.emplace_back(r.left, r.top, r.left + 6, r.bottom);
    out.emplace_back(r.right - 6, r.top, r.right, r.bottom);
  } else {
    out.push_back(r);
  }
}
std::vector<CRect> ControlsOf(const DialogTemplate& tpl) {
  std::vector<CRect> out;
  for (const ControlTemplate& c : tpl.controls)
    if (!(c.style & CS_HIDDEN))
      AddControl(c, CRect(DluToPixelX(c.x), DluToPixelY(c.y), DluToPixelX(c.x + c.cx), DluToPixelY(c.y + c.cy)), out);
  return out;
}
// The same for the controls `wnd` shows now, where they stand now (a results window hides and
// shows some of its controls as the user switches its overlays); without the frames and group
// boxes unless `outlines`.
std::vector<CRect> ControlsShown(CDialog& wnd, bool outlines) {
  return OnMain([&] {
    std::vector<CRect> out;
    for (const auto& c : wnd.Controls())
      if (c->visible && (outlines || (c->tpl.kind != CtlKind::Frame && c->tpl.kind != CtlKind::GroupBox)))
        AddControl(c->tpl, c->rectPx, out);
    return out;
  });
}

// The controls `wnd` shows that a word of its picture may not lie under, where they stand now:
// the frames and group boxes aside, whose insides the picture may use.
std::vector<CRect> ControlsUnder(CDialog& wnd) {
  std::vector<CRect> out = ControlsShown(wnd, false);
  for (CRect& r : out) r.DeflateRect(3, 3);
  return out;
}

// Pixels of the client area outside the frame and the controls that differ from the colour most
// of them show (the dialog's background); each is a mark of the picture that left its frame. The
// box around them (client pixels) says where they are.
struct Stray {
  long count = -1;
  CRect box;
};
std::ostream& operator<<(std::ostream& os, const Stray& s) {
  return os << s.count << " pixels in (" << s.box.left << ", " << s.box.top << ") - (" << s.box.right << ", "
            << s.box.bottom << ")";
}
Stray StrayPixels(const std::string& shot, const ClientArea& a) {
  const PixelImage img = pixels::Read(shot);
  auto in = [](const CRect& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; };
  auto free = [&](int x, int y) {
    for (const CRect& r : a.controls)
      if (in(r, x, y)) return false;
    if (x < a.frame.left || x > a.frame.right || y < a.frame.top || y > a.frame.bottom) return true;
    for (CRect r : a.clearAround) {
      r.InflateRect(3, 3);
      if (in(r, x, y)) return true;
    }
    return false;
  };
  std::map<COLORREF, long> seen;
  for (int y = 0; y < a.size.cy; ++y)
    for (int x = 0; x < a.size.cx; ++x)
      if (free(x, y)) ++seen[img.Get(a.origin.x + x, a.origin.y + y)];
  COLORREF background = 0;
  long most = -1;
  for (const auto& [c, n] : seen)
    if (n > most) most = n, background = c;
  Stray out;
  out.count = 0;
  out.box = CRect(a.size.cx, a.size.cy, 0, 0);
  for (int y = 0; y < a.size.cy; ++y)
    for (int x = 0; x < a.size.cx; ++x)
      if (free(x, y) && img.Get(a.origin.x + x, a.origin.y + y) != background) {
        ++out.count;
        out.box = CRect(std::min(out.box.left, x), std::min(out.box.top, y), std::max(out.box.right, x + 1),
                        std::max(out.box.bottom, y + 1));
      }
  return out;
}

// The client area of the modal dialog `dlg` in its own screenshot (a dialog without a menu: the
// screenshot is its client area).
ClientArea AreaOf(CDialog& dlg, const DialogTemplate& tpl, const CRect& frame) {
  ClientArea a;
  const CRect client = OnMain([&] {
    CRect r;
    dlg.GetClientRect(&r);
    return r;
  });
  a.size = CSize(client.Width(), client.Height());
  a.frame = frame;
  a.controls = ControlsOf(tpl);
  // The help button the window adds at its top right corner.
  a.controls.emplace_back(a.size.cx - 40, 0, a.size.cx, 26);
  return a;
}

CRect Fractions(const CSize& client, double left, double top, double right, double bottom) {
  return CRect(static_cast<int>(left * client.cx), static_cast<int>(top * client.cy),
               static_cast<int>(right * client.cx), static_cast<int>(bottom * client.cy));
}

// Whether the segment a - b passes through `r`: a point of it every half pixel falls inside.
bool SegmentMeets(CPoint a, CPoint b, const CRect& r) {
  const int steps = 2 * std::max(std::abs(b.x - a.x), std::abs(b.y - a.y)) + 1;
  for (int k = 0; k <= steps; ++k) {
    const double x = a.x + (b.x - a.x) * static_cast<double>(k) / steps;
    const double y = a.y + (b.y - a.y) * static_cast<double>(k) / steps;
    if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return true;
  }
  return false;
}

// The words of a picture that a line runs through or a control covers, painted once more into a
// recording DC of the client's size: each text's letters (its box less a quarter of its height
// above and below and a little at its ends) against every straight piece drawn over it (after
// it, or before it where the text leaves its background transparent and no solid panel under the
// word came between), and its box against the controls shown (client pixels).
std::vector<std::string> HiddenWords(CDialog& dlg, const std::vector<CRect>& controls) {
  const std::vector<DrawOp> ops = OnMain([&] {
    CRect client;
    dlg.GetClientRect(&client);
    CRecordingDC dc(CSize(client.Width(), client.Height()));
    dlg.RoutePaint(&dc);
    return dc.Rec().ops;
  });
  std::vector<std::string> out;
  auto where = [](const DrawOp& t, const CRect& box) {
    std::ostringstream os;
    os << "\"" << t.text.Utf8() << "\" at (" << box.left << ", " << box.top << ") - (" << box.right << ", "
       << box.bottom << ")";
    return os.str();
  };
  for (size_t t = 0; t < ops.size(); ++t) {
    const DrawOp& text = ops[t];
    if (text.kind != DrawOp::TEXT || text.mapMode != MM_TEXT || text.text.Utf8().find_first_not_of(' ') == std::string::npos)
      continue;
    const CRect box = text.Visible();
    if (box.Width() < 3 || box.Height() < 3) continue;
    // The same word written again over it on a ground of its own hides it.
    const bool rewritten = std::any_of(ops.begin() + static_cast<std::ptrdiff_t>(t) + 1, ops.end(), [&](const DrawOp& u) {
      const CRect b = u.Visible();
      const CPoint mid((box.left + box.right) / 2, (box.top + box.bottom) / 2);
      return u.kind == DrawOp::TEXT && u.bkMode == OPAQUE && u.text == text.text && b.left <= box.left + 1 &&
             b.right >= box.right - 1 && b.top <= mid.y && b.bottom > mid.y;
    });
    if (rewritten) continue;
    for (const CRect& c : controls)
      if (box.left < c.right && c.left < box.right && box.top < c.bottom && c.top < box.bottom) {
        out.push_back(where(text, box) + " lies under a control at (" + std::to_string(c.left) + ", " +
                      std::to_string(c.top) + ")");
        break;
      }
    const int h = box.Height(), inset = std::min(h / 4, box.Width() / 6);
    const CRect letters(box.left + inset, box.top + h / 4, box.right - inset, box.bottom - h / 4);
    // A solid panel drawn under the word, over what came before it, hides those lines.
    size_t panel = 0;
    for (size_t p = 0; p < t; ++p) {
      const DrawOp& r = ops[p];
      if ((r.kind != DrawOp::RECTANGLE && r.kind != DrawOp::FILLRECT) || r.brush.m_null || r.brush.m_hatch >= 0 ||
          r.mapMode != MM_TEXT)
        continue;
      const CRect area = CRect(r.pts[0], r.pts[1]);
      if (area.left <= box.left && area.top <= box.top && area.right >= box.right && area.bottom >= box.bottom)
        panel = p + 1;
    }
    for (size_t l = 0; l < ops.size(); ++l) {
      const DrawOp& line = ops[l];
      const bool straight = line.kind == DrawOp::LINE || line.kind == DrawOp::POLYLINE || line.kind == DrawOp::POLYGON;
      if (!straight || line.mapMode != MM_TEXT || line.pen.m_style == PS_NULL || (l < t && text.bkMode == OPAQUE) ||
          l < panel)
        continue;
      const CRect v = line.Visible();
      const CRect shown(std::max(letters.left, v.left), std::max(letters.top, v.top), std::min(letters.right, v.right),
                        std::min(letters.bottom, v.bottom));
      if (shown.IsRectEmpty()) continue;
      const size_t n = line.pts.size();
      bool crosses = false;
      for (size_t k = 0; k + 1 < n + (line.kind == DrawOp::POLYGON ? 1 : 0) && !crosses; ++k)
        crosses = SegmentMeets(line.pts[k], line.pts[(k + 1) % n], shown);
      if (crosses) {
        out.push_back(where(text, box) + " is crossed by " + line.Describe());
        break;
      }
    }
  }
  return out;
}

std::string Listed(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += "\n  " + l;
  return s;
}

// Shows `dlg` of template `tpl`, saves its screenshot `shot` once it has been painted and closes
// it with Cancel; the stray pixels around the frame `frameOf` gives (read on the main thread) and
// the frame. A dialog that did not open or close leaves the count at -1.
struct Shown {
  Stray stray;
  CRect frame;
  std::vector<std::string> hidden;  // words of the picture crossed or covered, the known ones aside
};
// `beside`: places (fractions of the client area) where the dialog draws beside its frame on purpose.
using Fractional = std::vector<std::vector<double>>;
Shown ShootAndCount(CDialog& dlg, const char* tpl, const char* shot, const std::function<CRect()>& frameOf,
                    const std::function<void()>& act = [] {}, const Fractional& beside = {}) {
  Shown out;
  const int rc = DoModalByHand(dlg, [&] {
    if (!WaitForDialog(dlg)) return;
    Pause(500);
    act();
    out.frame = OnMain(frameOf);
    ClientArea area = AreaOf(dlg, Template(tpl), out.frame);
    for (const auto& f : beside) area.controls.push_back(Fractions(area.size, f[0], f[1], f[2], f[3]));
    EXPECT_TRUE(ShootTopDialog(shot));
    out.stray = StrayPixels(Shot(shot), area);
    out.hidden = HiddenWords(dlg, ControlsUnder(dlg));
    ClickControl(dlg, IDCANCEL);
  });
  EXPECT_EQ(rc, IDCANCEL) << shot;
  return out;
}

const COLORREF kLayer1 = RGB(250, 120, 210), kLayer2 = RGB(120, 200, 90);

// The soil-layer pages: layer 1 through (70, 100) (100, 100) (110, 110) (150, 110) with the toe at
// its first point, layer 2 at 97; the page's window as a new project has it.
void LayeredSlope() {
  COmvikApp& a = theApp;
  a.ResetProjectData();
  a.m_geometryMode = GEOMETRY_GENERAL;
  a.m_numSoilLayers = a.m_numProfileLayers = 2;
  const double x1[4] = {70, 100, 110, 150}, y1[4] = {100, 100, 110, 110};
  for (int k = 0; k < 105; ++k) {
    a.m_layerBoundaryX[0][k] = k < 4 ? x1[k] : 150 + k;
    a.m_layerBoundaryY[0][k] = k < 4 ? y1[k] : 110;
    a.m_layerBoundaryX[1][k] = k < 2 ? 70 + 80 * k : 150 + k;
    a.m_layerBoundaryY[1][k] = 97;
  }
  a.m_layerPointCount[0] = 4;
  a.m_layerPointCount[1] = 2;
  a.m_toePointIndex = 0;
  a.m_soilColour[0] = kLayer1;
  a.m_soilColour[1] = kLayer2;
}

TEST(PictureFramesUnderWx, SoilPageKeepsItsLayersAndToeInsideTheFrame) {
  LayeredSlope();
  CModifySoils sheet("Soil Profile -- General Structure");
  ClientArea page;
  Stray strayBefore, strayAfter;
  std::vector<std::string> hidden;
  long layerPixels = 0;
  const int rc = DoModalByHand(sheet, [&] {
    if (!WaitForDialog(sheet)) return;
    Pause(500);
    CPropertyPage* p = OnMain([&] { return sheet.GetActivePage(); });
    // The page's client area inside the sheet's screenshot.
    const CPoint origin = OnMain([&] {
      CPoint pageOrigin(0, 0), sheetOrigin(0, 0);
      p->ClientToScreen(&pageOrigin);
      sheet.ClientToScreen(&sheetOrigin);
      return CPoint(pageOrigin.x - sheetOrigin.x, pageOrigin.y - sheetOrigin.y);
    });
    page = AreaOf(*p, Template("IDD_PAGE1"), CRect());
    page.origin = origin;
    page.frame = Fractions(page.size, 0.32, 0.84 - 0.741, 1.0, 0.84);
    // The colour swatch of the layer stands beside the table.
    CRect swatch = Fractions(page.size, 0.013, 0.228, 0.185, 0.295);
    swatch.InflateRect(2, 2);
    page.controls.push_back(swatch);
    EXPECT_TRUE(ShootTopDialog("frames_soil_page"));
    strayBefore = StrayPixels(Shot("frames_soil_page"), page);
    ClickControl(*p, 1017);  // Fit
    Pause(500);
    EXPECT_TRUE(ShootTopDialog("frames_soil_page_fit"));
    strayAfter = StrayPixels(Shot("frames_soil_page_fit"), page);
    hidden = HiddenWords(*p, ControlsUnder(*p));
    const PixelImage img = pixels::Read(Shot("frames_soil_page_fit"));
    const CRect f(page.origin.x + page.frame.left, page.origin.y + page.frame.top, page.origin.x + page.frame.right,
                  page.origin.y + page.frame.bottom);
    layerPixels = pixels::Count(img, kLayer1, f) + pixels::Count(img, kLayer2, f);
    Keys("Escape");
  });
  EXPECT_EQ(rc, IDCANCEL);
  EXPECT_EQ(strayBefore.count, 0) << "marks of the picture outside its frame before Fit: " << strayBefore;
  EXPECT_EQ(strayAfter.count, 0) << "marks of the picture outside its frame after Fit: " << strayAfter;
  EXPECT_GT(layerPixels, 1000) << "the layers show inside the frame";
  EXPECT_TRUE(hidden.empty()) << "words crossed or covered:" << Listed(hidden);
  theApp.ResetProjectData();
}

// The general slope of the search-domain tests, its soils in colours no control shows.
void GeneralSlope() {
  theApp.ResetProjectData();
  domain_test::GeneralSlope(theApp);
  theApp.m_generalViewZoom = 0.75;
  theApp.m_soilColour[0] = kLayer1;
  theApp.m_soilColour[1] = kLayer2;
}

// A phreatic surface from far in front of the toe, below the view, to far behind the section's
// end, above it.
void SimplifiedWaterBeyond() {
  COmvikApp& a = theApp;
  a.m_waterOption = WATER_PHREATIC;
  a.m_simplePhreaticPointCount = 10;
  const double x[10] = {-80, -40, -10, 0, 5, 10, 20, 40, 100, 300}, y[10] = {-40, -2, -1, 0.5, 2, 4, 5, 6, 30, 60};
  for (int k = 0; k < 10; ++k) a.m_simplePhreaticX[k] = x[k], a.m_simplePhreaticY[k] = y[k];
}

// The general slope with its phreatic surface below the frame in front and above it behind.
void GeneralSlopeWithWaterBeyond() {
  GeneralSlope();
  theApp.m_waterOption = WATER_PHREATIC;
  const double w[4] = {-40.0, 1.0, 10.0, 45.0};
  for (int i = 0; i < 4; ++i) theApp.m_gridPhreaticY[i] = w[i];
}

// The soil-page slope with a phreatic surface from far below its left end to far above its right.
void LayeredSlopeWithWaterBeyond() {
  LayeredSlope();
  COmvikApp& a = theApp;
  a.m_waterOption = WATER_PHREATIC;
  const double x[4] = {0, 90, 105, 220}, y[4] = {40, 99, 104, 170};
  for (int k = 0; k < 4; ++k) a.m_phreaticX[k] = x[k], a.m_phreaticY[k] = y[k];
  a.m_phreaticPointCount = 4;
  a.m_phreaticDefined = 1;
}

// The sibling program's file with its water table, imported with the toe at (50, 20).
void ImportedProject() {
  imported_slope::Import(50.0, 20.0);
  // The import asks for the DEFAULT translational domain by a notice over the domain dialog; the
  // cases here look at pictures and press DEFAULT themselves where they run.
  theApp.m_geometryChangedForSliding = 0;
  theApp.m_soilColour[0] = kLayer1;
  theApp.m_soilColour[1] = kLayer2;
}

// The same with its last water point 40 m past the ground's end, in a window that shows that far:
// the pictures end the soils and the water at the ground's end.
void ImportedProjectWithWaterBeyond() {
  ImportedProject();
  imported_slope::MoveLastWaterPoint(120.0, 23.0);
  // A window wide enough to show where the ground ends and the water would go on.
  theApp.m_frameLeftX = 10.0;
  theApp.m_frameLowerY = -10.0;
  theApp.m_frameUpperY = 70.0;
}

void ZoneOf(ExclusionZoneBlock z, const std::vector<std::pair<double, double>>& pts) {
  z.used = EXCLUSION_ZONE_YES;
  z.count = static_cast<int>(pts.size());
  for (int i = 0; i < EXCLUSION_ZONE_MAX_POINTS; ++i) {
    const auto& p = pts[static_cast<size_t>(i) < pts.size() ? static_cast<size_t>(i) : 0];
    z.x[i] = p.first;
    z.y[i] = p.second;
  }
}

// The rotational exclusion zone (30, 80) (30, 130) (160, 130) (160, 80) and a narrow one
// (103 .. 105, 80 .. 130), far larger than the view: the hatch stays in the picture.
TEST(PictureFramesUnderWx, ExclusionZoneHatchStaysInThePicture) {
  struct Case {
    const char* shot;
    std::vector<std::pair<double, double>> zone;
  };
  const Case cases[] = {{"frames_zone_wide", {{30, 80}, {30, 130}, {160, 130}, {160, 80}}},
                        {"frames_zone_narrow", {{103, 80}, {103, 130}, {105, 130}, {105, 80}}}};
  for (const Case& c : cases) {
    GeneralSlope();
    // Measured from the toe: the zone reaches over the whole view.
    std::vector<std::pair<double, double>> fromToe;
    for (const auto& [x, y] : c.zone) fromToe.emplace_back((x - 100) / 4.0, (y - 100) / 4.0);
    ZoneOf(GlobalExclusionZone(theApp), fromToe);
    CExclusionZoneGlobal dlg;
    const Shown shown =
        ShootAndCount(dlg, "IDD_EXCLUSION_ZONE_GLOBAL", c.shot, [&] { return dlg.View().AreaRect(); });
    EXPECT_EQ(shown.stray.count, 0) << c.shot << ": the hatch outside the picture: " << shown.stray;
    EXPECT_TRUE(shown.hidden.empty()) << "words crossed or covered:" << Listed(shown.hidden);
    EXPECT_GT(pixels::Count(pixels::Read(Shot(c.shot)), RGB(0, 0, 0), shown.frame), 200)
        << c.shot << ": the hatch inside it";
  }
  theApp.ResetProjectData();
}

// The rotational search domain with the zone and the exit range starting 40 m in front of the
// toe: the exit points, the "X3" marker and the hatch stay in the picture.
TEST(PictureFramesUnderWx, SearchDomainMarkersAndZoneStayInThePicture) {
  GeneralSlope();
  ZoneOf(GlobalExclusionZone(theApp), {{-17.5, -5}, {-17.5, 7.5}, {15, 7.5}, {15, -5}});
  COmvikApp& a = theApp;
  a.m_circleStartFrom = 22.0;
  a.m_circleStartTo = 38.0;
  a.m_numStartPoints = 5;
  a.m_circleExitFrom = -40.0;
  a.m_circleExitTo = 9.0;
  a.m_numExitPoints = 5;
  CGlobalComplexDomain dlg;
  const Shown shown = ShootAndCount(dlg, "IDD_GLOBAL_COMPLEX_DOMAIN", "frames_domain", [&] {
    const GeneralDomainFrame& f = dlg.m_frame;
    return Fractions(CSize(dlg.m_clientWidth, dlg.m_clientHeight), f.left, f.top, f.right, f.bottom);
  });
  EXPECT_EQ(shown.stray.count, 0) << shown.stray;
  EXPECT_TRUE(shown.hidden.empty()) << "words crossed or covered:" << Listed(shown.hidden);
  theApp.ResetProjectData();
}

// The Top-Down facing dialog of a tiered slope with a surcharge reaching far in front of the toe
// and the water table below the view: arrows and water line stay in the picture (the predefined
// points bunched on the crest shown for review).
TEST(PictureFramesUnderWx, FacingPictureKeepsLoadsAndWaterInside) {
  GeneralSlope();
  COmvikApp& a = theApp;
  a.m_geometryMode = GEOMETRY_TIERED;
  // Points 9 to 14 close together at the crest.
  const double gx[14] = {0, 4, 7, 10, 12, 14, 16, 18, 19.6, 19.7, 19.8, 19.9, 20.0, 40};
  for (int i = 0; i < 14; ++i) {
    a.m_gridX[i] = gx[i];
    a.m_gridY[0][i] = gx[i] <= 10 ? 2.0 : std::min(12.0, 2.0 + (gx[i] - 10));
    a.m_gridY[1][i] = -2.0;
    a.m_gridPhreaticY[i] = -40.0;
  }
  a.m_gridPointCount = 14;
  a.m_toeGridIndex = 3;
  a.m_waterOption = WATER_PHREATIC;
  a.m_surchargeLoad[0] = 10.0;
  a.m_surchargeStartX[0] = -60.0;
  a.m_surchargeEndX[0] = 30.0;
  CFacingElements_UpDown dlg;
  const Shown shown = ShootAndCount(dlg, "IDD_FACING_ELEMENTS_UP_DOWN", "frames_facing", [&] {
    return Fractions(CSize(dlg.m_clientWidth, dlg.m_clientHeight), dlg.m_frameLeft, dlg.m_frameTop,
                     dlg.m_frameRight, dlg.m_frameBottom);
  });
  EXPECT_EQ(shown.stray.count, 0) << shown.stray;
  EXPECT_TRUE(shown.hidden.empty()) << "words crossed or covered:" << Listed(shown.hidden);
  theApp.ResetProjectData();
}

// The Bishop results of a simplified slope: each soil of the legend a small swatch filled in its
// colour on a panel, not a band stretched over the foundation soil.
TEST(PictureFramesUnderWx, BishopResultsLegendShowsThreeFilledSwatches) {
  result_projects::Rotational();
  theApp.m_soilColour[0] = RGB(230, 180, 60);
  theApp.m_soilColour[1] = RGB(160, 110, 70);
  theApp.m_soilColour[2] = RGB(100, 150, 200);
  ASSERT_TRUE(RunRotationalAnalysis(theApp));
  CResultsGlobal dlg;
  std::vector<long> swatchWidths;
  const int rc = DoModalByHand(dlg, [&] {
    const std::string window = WaitForWindow("^Results of Bishop Analysis");
    if (window.empty()) return;
    Pause(800);
    ShootWindow(window, "frames_bishop_legend");
    const PixelImage img = pixels::Read(Shot("frames_bishop_legend"));
    // Each soil's colour along the row of its legend entry, right of the legend texts: the
    // longest run is the swatch (the foundation soil's own area lies outside the panel).
    for (int k = 0; k < 3; ++k) {
      const int y = static_cast<int>((0.785 + 0.04 * k) * img.height);
      long longest = 0, run = 0;
      for (int x = img.width / 2; x < img.width * 72 / 100; ++x) {
        run = img.Get(x, y) == theApp.m_soilColour[k] ? run + 1 : 0;
        longest = std::max(longest, run);
      }
      swatchWidths.push_back(longest);
    }
    Click(window, "IDD_RESULTS_GLOBAL", IDOK);
  });
  platform::RunEventLoop();
  EXPECT_EQ(rc, IDOK);
  ASSERT_EQ(swatchWidths.size(), 3u);
  for (long w : swatchWidths) {
    EXPECT_GT(w, 10);
    EXPECT_LT(w, 80);
  }
}

// The critical circle over the safety map: white along its whole length, where before only scraps
// of its white arc showed through the red band of the lowest factors.
TEST(PictureFramesUnderWx, CriticalCircleOverTheSafetyMapIsOneContinuousArc) {
  result_projects::Rotational();
  ASSERT_TRUE(RunRotationalAnalysis(theApp));
  CResultsGlobal dlg;
  int misses = -1, samples = 0;
  const int rc = DoModalByHand(dlg, [&] {
    const std::string window = WaitForWindow("^Results of Bishop Analysis");
    if (window.empty()) return;
    Pause(500);
    if (!DisplaySafetyMap(dlg)) return;
    EXPECT_TRUE(ShootTopDialog("frames_safety_map_circle"));
    const PixelImage img = pixels::Read(Shot("frames_safety_map_circle"));
    const CRect client = OnMain([&] {
      CRect r;
      dlg.GetClientRect(&r);
      return r;
    });
    const ResultsFrame t = OnMain([&] { return dlg.FrameFor(client.Width(), client.Height()); });
    // The client area lies at the bottom right of the screenshot (the menu row above it).
    const int ox = img.width - client.Width(), oy = img.height - client.Height();
    const COmvikApp& a = theApp;
    const double xc = a.m_rotCritXc, yc = a.m_rotCritYc, r = a.m_rotCritRadius;
    const double t1 = std::atan2(a.m_rotCritXDown - xc, yc - a.m_rotCritYDown);
    const double t2 = std::atan2(a.m_rotCritXUp - xc, yc - a.m_rotCritYUp);
    misses = 0;
    // The ends aside, where the arc meets the ground and the dots of the points.
    for (int k = 5; k <= 95; ++k, ++samples) {
      const double th = t1 + (t2 - t1) * k / 100.0;
      const int px = ox + static_cast<int>(t.xt + (xc + r * std::sin(th)) * t.s);
      const int py = oy + static_cast<int>(t.yt - (yc - r * std::cos(th)) * t.s);
      // A white edge along the circle: white pixels on both sides of its red line, a few of them in
      // the 5 x 5 pixels around each point, where scraps of a broken arc leave one or none.
      int white = 0;
      for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) white += img.Get(px + dx, py + dy) == RGB(255, 255, 255);
      misses += white < 4;
    }
    Click(window, "IDD_RESULTS_GLOBAL", IDOK);
  });
  platform::RunEventLoop();
  EXPECT_EQ(rc, IDOK);
  EXPECT_GT(samples, 80);
  EXPECT_EQ(misses, 0) << "points of the critical circle without its white edge";
}

}  // namespace

namespace {

// The results windows: the Fs distribution charts of a Bishop run stand clear of the OK button and
// of the grey boxes of the minimum factor of safety and the radius, which the window keeps at its
// top. (The charts lie over the picture on purpose: they are drawn above the slope.)
TEST(PictureFramesUnderWx, FsDistributionChartsStandClearOfTheControls) {
  result_projects::Rotational();
  ASSERT_TRUE(RunRotationalAnalysis(theApp));
  CResultsGlobal dlg;
  long chart = -1;
  int chartTop = -1, controlsBottom = -1;  // client pixels
  bool clearedOff = false;
  const int rc = DoModalByHand(dlg, [&] {
    const std::string window = WaitForWindow("^Results of Bishop Analysis");
    if (window.empty()) return;
    Pause(500);
    Keys("alt+r");
    Keys("f");
    Pause(800);
    EXPECT_TRUE(ShootTopDialog("frames_fs_distribution"));
    const PixelImage img = pixels::Read(Shot("frames_fs_distribution"));
    const CRect client = OnMain([&] {
      CRect r;
      dlg.GetClientRect(&r);
      return r;
    });
    const int ox = img.width - client.Width(), oy = img.height - client.Height();
    // The charts' green bands: a control over them hides part of them, not their extent.
    const COLORREF band = RGB(0, 255, 0);
    chart = pixels::Count(img, band, CRect(ox, oy, img.width, img.height));
    for (int y = oy; y < img.height && chartTop < 0; ++y)
      for (int x = ox; x < img.width; ++x)
        if (img.Get(x, y) == band) {
          chartTop = y - oy;
          break;
        }
    for (int id : {IDOK, 1210, 1221}) {
      const CRect r = OnMain([&] {
        CRect w;
        dlg.GetDlgItem(id)->GetWindowRect(&w);
        dlg.ScreenToClient(&w);
        return w;
      });
      controlsBottom = std::max(controlsBottom, static_cast<int>(r.bottom));
    }
    // Switched off again, the charts go wholly: the strip repainted reaches down to their lowered
    // bottom.
    Keys("alt+r");
    Keys("f");
    clearedOff = WaitFor([&] {
      if (!ShootTopDialog("frames_fs_distribution_off")) return false;
      const PixelImage off = pixels::Read(Shot("frames_fs_distribution_off"));
      return pixels::Count(off, band, CRect(off.width - client.Width(), off.height - client.Height(), off.width,
                                            off.height)) == 0;
    }, 20000, 500);
    Click(window, "IDD_RESULTS_GLOBAL", IDOK);
  });
  platform::RunEventLoop();
  EXPECT_EQ(rc, IDOK);
  EXPECT_GT(chart, 500) << "the two charts show";
  EXPECT_GT(chartTop, controlsBottom) << "the charts start below the OK button and the result boxes";
  EXPECT_TRUE(clearedOff) << "parts of the charts stayed on the screen once switched off";
}

}  // namespace

namespace {

// The results windows: every mark of a results picture stays inside the picture's frame, apart
// from the marks that the window draws outside it on purpose, each named with its reason below,
// and no chart or legend lies under a control. The Bishop picture fills the whole window, the
// controls standing on it; only the row of the OK button and the result boxes at its top has its
// band to itself, and there the picture may not go.

// A place the window draws outside its picture's frame on purpose.
struct OnPurpose {
  CRect where;  // client pixels
  const char* why;
};

struct ResultsWindowCase {
  const char* shot;
  const char* title;                               // of the window, a regular expression
  std::function<void()> run;                       // the project and its analysis
  std::function<std::unique_ptr<CDialog>()> make;  // the results window
  std::function<void(CDialog&)> act;               // what the user shows before the shot
  std::function<CRect(CDialog&, CSize)> frame;     // the picture's frame for the client size
  std::vector<OnPurpose> (*onPurpose)(CDialog&, CSize);
};

CRect FrameOf(const ResultsFrame& f) {
  return CRect(static_cast<int>(f.left), static_cast<int>(f.top), static_cast<int>(f.right),
               static_cast<int>(f.bottom));
}

CRect ControlRect(CDialog& dlg, int id) {
  return OnMain([&] {
    CRect r;
    dlg.GetDlgItem(id)->GetWindowRect(&r);
    dlg.ScreenToClient(&r);
    return r;
  });
}

// The Bishop picture below the top row: the OK button, the result boxes and REFRESH.
CRect BishopFrame(CDialog& dlg, CSize client) {
  int top = 0;
  for (int id : {IDOK, 1009, 1210, 1221}) top = std::max(top, static_cast<int>(ControlRect(dlg, id).bottom) + 3);
  return CRect(0, top, client.cx - 1, client.cy - 1);
}

CRect WedgeFrame(CDialog& dlg, CSize client) {
  return FrameOf(OnMain([&] { return dynamic_cast<CResultsPictureDialog&>(dlg).FrameFor(client.cx, client.cy); }));
}

CRect TopDownFrame(CDialog& dlg, CSize client) {
  const auto& f = dynamic_cast<CLargerFigure_UpDown&>(dlg);
  const double left = f.m_frameLeft * client.cx;
  return CRect(static_cast<int>(left), 0, static_cast<int>(left + (f.m_frameRight - f.m_frameLeft) * client.cx),
               static_cast<int>(f.m_frameBottom * client.cy));
}

std::vector<OnPurpose> None(CDialog&, CSize) { return {}; }

// The three-part window draws beside its frame what has no room inside it.
std::vector<OnPurpose> ThreePartBeside(CDialog& dlg, CSize client) {
  const auto& d = dynamic_cast<CResultsDS_3Part&>(dlg);
  const int w = client.cx, h = client.cy;
  std::vector<OnPurpose> out;
  if (OnMain([&] { return d.m_showSafetyMap == 1; }))
    out.push_back({CRect(static_cast<int>(0.1 * w) - 12, static_cast<int>(0.2 * h) - 24, WedgeFrame(dlg, client).left,
                         static_cast<int>(0.6 * h) + 12),
                   "the safety map's colour legend, a column left of the frame"});
  if (OnMain([&] { return d.m_selectedLayer >= 0 && d.m_selectedLayer < 100; })) {
    const int x = w * 30 / 500, y = h * 42 / 303;
    out.push_back({CRect(x - 2, y - 2, x + 32, y + 36), "the selected layer's number in 20 points beside the grid"});
    if (OnMain([&] { return d.m_showTavail == 1; }))
      out.push_back({CRect(static_cast<int>(d.m_infoBoxLeft * w) - 1, static_cast<int>(d.m_infoBoxTop * h) - 1,
                           static_cast<int>((d.m_infoBoxLeft + d.m_infoBoxWidth) * w) + 2,
                           static_cast<int>((d.m_infoBoxTop + d.m_infoBoxHeight) * h) + 2),
                     "the box of the layer's available tensile resistance, above the frame"});
  }
  return out;
}

void RunBishop() {
  result_projects::Rotational();
  ASSERT_TRUE(RunRotationalAnalysis(theApp));
}

// Surcharges on the crest and beyond, under the charts of the Fs distribution.
void RunBishopWithLoads() {
  RunBishop();
  for (double& q : theApp.m_surchargeLoad) q = 20.0;
}

void RunTwoPart() {
  result_projects::TwoPart();
  ASSERT_EQ(RunTranslationalAnalysis(theApp, -1, {}), 1);
  theApp.m_translationalMode = TRANS_MODE_TWO_PART;
}

void RunThreePart() {
  result_projects::ThreePart();
  ASSERT_EQ(RunTranslationalAnalysis(theApp, -1, {}), 1);
}

// The two-part search domain its dialog offers for the section (DEFAULT), accepted by OK.
void AcceptDefaultTwoPartDomain() {
  CDirectslideComplexDomain domain;
  EXPECT_EQ(DoModalByHand(domain, [&] {
              if (!WaitForDialog(domain)) return;
              ClickControl(domain, 1004);  // DEFAULT
              ClickControl(domain, IDOK);
            }),
            IDOK);
}

// The imported file's section searched by two-part wedges in the domain its dialog offers.
void RunImportedTwoPart() {
  ImportedProject();
  theApp.m_translationalMode = TRANS_MODE_TWO_PART;
  AcceptDefaultTwoPartDomain();
  ASSERT_EQ(RunTranslationalAnalysis(theApp, -1, {}), 1);
  theApp.m_translationalMode = TRANS_MODE_TWO_PART;
}

// The tiered section in English units with twelve layers, searched by two-part wedges in the
// domain its dialog offers.
void RunTieredTwoPart() {
  COmvikApp& a = theApp;
  a.ResetProjectData();
  transtest::ConfigureReinforcedSlope(a, 12, 4);
  a.m_unitSystem = UNITS_ENGLISH;
  result_projects::TieredSection(a);
  a.m_soilColour[0] = kLayer1;
  a.m_soilColour[1] = kLayer2;
  BuildProfileGeneral(a);
  AcceptDefaultTwoPartDomain();
  ASSERT_EQ(RunTranslationalAnalysis(theApp, -1, {}), 1);
  theApp.m_translationalMode = TRANS_MODE_TWO_PART;
}

void RunThreePartWithWater() {
  result_projects::ThreePart();
  SimplifiedWaterBeyond();
  ASSERT_EQ(RunTranslationalAnalysis(theApp, -1, {}), 1);
}

void RunTopDown() {
  // Layers and entry points enough for each layer's circle and tension to show.
  topdown_project::MakeProject(theApp, 20);
  theApp.m_numStartPoints = 50;
  theApp.m_topDownPointsPerLayer = 101;
  theApp.m_topDownMode = 1;
  theApp.m_infoBoxDisplay[INFO_BOX_ESSENTIALS] = "NOSHOW";
  // Its search domain accepted, as the Main Menu asks before the run.
  {
    CGlobalComplexDomUpDown domain;
    EXPECT_EQ(DoModalByHand(domain, [&] {
                if (WaitForDialog(domain)) ClickControl(domain, IDOK);
              }),
              IDOK);
  }
  ASSERT_TRUE(RunTopDownAnalysis(theApp));
}

template <class Dlg>
std::unique_ptr<CDialog> Make() {
  return std::make_unique<Dlg>();
}

void Nothing(CDialog&) {}
void FsDistribution(CDialog&) {
  Keys("alt+r");
  Keys("f");
  Pause(800);
}
void SafetyMap(CDialog& dlg) { EXPECT_TRUE(DisplaySafetyMap(dlg)); }
void FsDistributionOverTheMap(CDialog& dlg) {
  SafetyMap(dlg);
  FsDistribution(dlg);
}
// Layer 1 chosen by "+" and its Fs distribution shown, then with the safety map under it.
void FirstLayerFs(CDialog& dlg) {
  ClickControl(dlg, 1003);
  FsDistribution(dlg);
}
void FirstLayerFsOverTheMap(CDialog& dlg) {
  FirstLayerFs(dlg);
  SafetyMap(dlg);
}
// Layer 2's wedge with its Fs distribution, its available tensile resistance, slices, stresses
// and line of thrust.
void TwoPartLayerDetails(CDialog& dlg) {
  ClickControl(dlg, 1003);
  ClickControl(dlg, 1003);
  for (const char* item : {"f", "s"}) {
    Keys("alt+r");
    Keys(item);
  }
  Keys("alt+d");
  Keys("a");
  Pause(800);
}
// Slices, stresses and the line of thrust, and every examined wedge.
void ThreePartDetails(CDialog& dlg) {
  Keys("alt+d");
  Keys("a");
  ClickControl(dlg, 1150);
  Pause(800);
}
// Layer 2 chosen in the grid: its available tensile resistance in the box above the frame.
void ThreePartLayer(CDialog& dlg) {
  EXPECT_EQ(ChooseLayer(dynamic_cast<CResultsDS_3Part&>(dlg), 2), 1);
  Pause(800);
}
// The same zoomed in until the slope, the wedges and their diagrams reach beyond the frame.
void ThreePartDetailsZoomed(CDialog& dlg) {
  for (int k = 0; k < 6; ++k) ClickControl(dlg, 1180);
  ThreePartDetails(dlg);
}
// Every layer's T-req, circle, rear and front pullout diagrams and the locus of Tmax.
void TopDownOverlays(CDialog& dlg) {
  for (int id : {1012, 1107, 1108, 1055, 1056}) ClickControl(dlg, id);
  Pause(800);
}
// Layer 3 with its T-req, circle and rear and front pullout diagrams.
void TopDownLayer(CDialog& dlg) {
  for (int id : {1003, 1003, 1003, 1007, 1020, 1053, 1004}) ClickControl(dlg, id);
  Pause(800);
}

const char* const kBishop = "^Results of Bishop Analysis", *const kTwoPart = "^Results of Translational Analysis",
                  *const kThreePart = "^Results.*3-Part Wedge Analysis", *const kTopDown = "^Top .* Down Results$";

TEST(PictureFramesUnderWx, ResultsPicturesKeepTheirMarksInsideTheirFrames) {
  const ResultsWindowCase cases[] = {
      {"frames_results_bishop", kBishop, RunBishop, Make<CResultsGlobal>, Nothing, BishopFrame, None},
      {"frames_results_bishop_fs", kBishop, RunBishop, Make<CResultsGlobal>, FsDistribution, BishopFrame, None},
      {"frames_results_bishop_map", kBishop, RunBishop, Make<CResultsGlobal>, SafetyMap, BishopFrame, None},
      {"frames_results_bishop_loads", kBishop, RunBishopWithLoads, Make<CResultsGlobal>, FsDistributionOverTheMap,
       BishopFrame, None},
      {"frames_results_two_part", kTwoPart, RunTwoPart, Make<CResultsDS_2Part>, Nothing, WedgeFrame, None},
      {"frames_results_two_part_layer", kTwoPart, RunTwoPart, Make<CResultsDS_2Part>, TwoPartLayerDetails, WedgeFrame,
       None},
      {"frames_results_two_part_map", kTwoPart, RunTwoPart, Make<CResultsDS_2Part>, SafetyMap, WedgeFrame, None},
      {"frames_results_two_part_imported", kTwoPart, RunImportedTwoPart, Make<CResultsDS_2Part>, Nothing, WedgeFrame,
       None},
      {"frames_results_two_part_imported_layer", kTwoPart, RunImportedTwoPart, Make<CResultsDS_2Part>,
       TwoPartLayerDetails, WedgeFrame, None},
      {"frames_results_two_part_tiered_fs", kTwoPart, RunTieredTwoPart, Make<CResultsDS_2Part>, FirstLayerFs,
       WedgeFrame, None},
      {"frames_results_two_part_tiered_fs_map", kTwoPart, RunTieredTwoPart, Make<CResultsDS_2Part>,
       FirstLayerFsOverTheMap, WedgeFrame, None},
      {"frames_results_three_part_water", kThreePart, RunThreePartWithWater, Make<CResultsDS_3Part>, ThreePartDetails,
       WedgeFrame, ThreePartBeside},
      {"frames_results_three_part", kThreePart, RunThreePart, Make<CResultsDS_3Part>, Nothing, WedgeFrame,
       ThreePartBeside},
      {"frames_results_three_part_details", kThreePart, RunThreePart, Make<CResultsDS_3Part>, ThreePartDetails,
       WedgeFrame, ThreePartBeside},
      {"frames_results_three_part_layer", kThreePart, RunThreePart, Make<CResultsDS_3Part>, ThreePartLayer, WedgeFrame,
       ThreePartBeside},
      {"frames_results_three_part_zoomed", kThreePart, RunThreePart, Make<CResultsDS_3Part>, ThreePartDetailsZoomed,
       WedgeFrame, ThreePartBeside},
      {"frames_results_three_part_map", kThreePart, RunThreePart, Make<CResultsDS_3Part>, SafetyMap, WedgeFrame,
       ThreePartBeside},
      {"frames_results_top_down", kTopDown, RunTopDown, Make<CLargerFigure_UpDown>, TopDownOverlays, TopDownFrame,
       None},
      {"frames_results_top_down_layer", kTopDown, RunTopDown, Make<CLargerFigure_UpDown>, TopDownLayer, TopDownFrame,
       None},
  };
  for (const ResultsWindowCase& c : cases) {
    SCOPED_TRACE(c.shot);
    c.run();
    std::unique_ptr<CDialog> dlg = c.make();
    Stray stray;
    long inside = -1;
    std::vector<std::string> hidden;
    std::string excused;
    const int rc = DoModalByHand(*dlg, [&] {
      if (WaitForWindow(c.title).empty()) return;
      Pause(500);
      c.act(*dlg);
      ClientArea area;
      const CRect client = OnMain([&] {
        CRect r;
        dlg->GetClientRect(&r);
        return r;
      });
      area.size = CSize(client.Width(), client.Height());
      area.frame = c.frame(*dlg, area.size);
      area.controls = ControlsShown(*dlg, true);
      // A frame's outline hides nothing of what is drawn inside it.
      area.clearAround = ControlsShown(*dlg, false);
      // The help button the window adds at its top right corner.
      area.controls.emplace_back(area.size.cx - 40, 0, area.size.cx, 26);
      for (const OnPurpose& p : c.onPurpose(*dlg, area.size)) {
        area.controls.push_back(p.where);
        excused += std::string("; ") + p.why;
      }
      EXPECT_TRUE(ShootTopDialog(c.shot));
      const PixelImage img = pixels::Read(Shot(c.shot));
      // The client area lies at the bottom right of the screenshot (the menu row above it).
      area.origin = CPoint(img.width - area.size.cx, img.height - area.size.cy);
      stray = StrayPixels(Shot(c.shot), area);
      const CRect f(area.origin.x + area.frame.left, area.origin.y + area.frame.top, area.origin.x + area.frame.right,
                    area.origin.y + area.frame.bottom);
      inside = pixels::Count(img, RGB(0, 0, 0), f);
      hidden = HiddenWords(*dlg, ControlsUnder(*dlg));
      ClickControl(*dlg, IDOK);
    });
    platform::RunEventLoop();
    EXPECT_EQ(rc, IDOK);
    EXPECT_EQ(stray.count, 0) << "marks of the picture outside its frame or around a control: " << stray
                              << " (excused" << (excused.empty() ? ": nothing" : excused) << ")";
    EXPECT_GT(inside, 100) << "the picture's black lines show inside the frame";
    EXPECT_TRUE(hidden.empty()) << "words crossed or covered:" << Listed(hidden);
  }
  theApp.ResetProjectData();
}

}  // namespace

namespace {

// The input and search-domain pictures and the DXF export's preview: slopes, water and wedges that
// reach beyond the view stay inside the picture's frame.
struct PictureCase {
  const char* shot;
  const char* tpl;
  std::function<void()> project;
  std::function<std::unique_ptr<CDialog>()> make;
  std::function<void(CDialog&)> act;            // what the user shows before the shot
  std::function<CRect(CDialog&)> frame;         // client pixels, read on the main thread
  Fractional beside;                            // drawn beside the frame on purpose
};

// The simplified geometry's three soil colour swatches under their buttons.
const Fractional kSoilSwatches = {{0.0, 0.62, 0.3, 0.72}};

template <class Dlg>
CRect ViewFrameRect(CDialog& dlg) {
  const auto& d = dynamic_cast<Dlg&>(dlg);
  const SlopeFramePixels f = FramePixels(d.ViewFrame(), d.m_clientWidth, d.m_clientHeight);
  return CRect(static_cast<int>(f.left), static_cast<int>(f.top), static_cast<int>(f.right),
               static_cast<int>(f.bottom));
}
template <class Dlg>
CRect AreaFrame(CDialog& dlg) {
  return dynamic_cast<Dlg&>(dlg).View().AreaRect();
}
template <class Dlg>
CRect FractionFrame(CDialog& dlg) {
  const auto& d = dynamic_cast<Dlg&>(dlg);
  return Fractions(CSize(d.m_clientWidth, d.m_clientHeight), d.m_frameLeft, d.m_frameTop, d.m_frameRight,
                   d.m_frameBottom);
}
CRect ThreePartFrame(CDialog& dlg) {
  const auto& d = dynamic_cast<CThreePartDomainDialog&>(dlg);
  return Fractions(CSize(d.m_clientWidth, d.m_clientHeight), d.m_frameLeftRatio, d.m_frameTopRatio,
                   d.m_frameRightRatio, d.m_frameBottomRatio);
}
// The preview's sections end at 98.5 % of the width and at 72.5 % of the height, in the right half.
CRect DxfFrame(CDialog& dlg) {
  const auto& d = dynamic_cast<CCreateDXFfile&>(dlg);
  return Fractions(CSize(d.m_clientWidth, d.m_clientHeight), 0.5, 0.0, 0.985, 0.725);
}

void Still(CDialog&) {}
void Default(CDialog& dlg) {
  ClickControl(dlg, 1004);
  Pause(500);
}
// DEFAULT, then every trial wedge shown.
void AllWedges(CDialog& dlg) {
  Default(dlg);
  ClickControl(dlg, 1150);
  Pause(700);
}

void SimplifiedWithWater() {
  theApp.ResetProjectData();
  domain_test::SimplifiedSlopeWithSoils(theApp);
  SimplifiedWaterBeyond();
}
void TwoPartWithWater() {
  result_projects::TwoPart();
  SimplifiedWaterBeyond();
}
// The water sinking below the toe behind the slope, through where the soil legend stands.
void TwoPartWithWaterSinking() {
  result_projects::TwoPart();
  COmvikApp& a = theApp;
  a.m_waterOption = WATER_PHREATIC;
  a.m_simplePhreaticPointCount = 8;
  const double x[8] = {-80, -10, 0, 5, 10, 20, 40, 300}, y[8] = {-40, -1, 0.5, 2, 3, -1, -4.5, -6};
  // Every picture and the analysis read all ten slots: the last point fills the rest, as the water
  // dialog stores it.
  for (int k = 0; k < 10; ++k) a.m_simplePhreaticX[k] = x[std::min(k, 7)], a.m_simplePhreaticY[k] = y[std::min(k, 7)];
}
void ThreePartWithWater() {
  result_projects::ThreePart();
  SimplifiedWaterBeyond();
}
// Everything the export can show, ticked as a new dialog has it.
void SimplifiedForExport() {
  TwoPartWithWater();
  theApp.m_hasTensionCrack = 1;
  theApp.m_crackMinDistance = 8;
  theApp.m_crackDepth = 1.5;
}

TEST(PictureFramesUnderWx, InputDomainAndExportPicturesKeepTheirMarksInsideTheirFrames) {
  const PictureCase cases[] = {
      {"frames_geometry_simplified", "IDD_MODIFY_GEOMETRY_SIMPLE", SimplifiedWithWater, Make<CModifyGeometrySimple>,
       Still, ViewFrameRect<CModifyGeometrySimple>, kSoilSwatches},
      {"frames_water_simplified", "IDD_MODIFY_WATER_SIMPLE", SimplifiedWithWater, Make<CModifyWaterSimple>, Still,
       AreaFrame<CModifyWaterSimple>, {}},
      {"frames_water_general", "IDD_MODIFY_WATER_QUICK", LayeredSlopeWithWaterBeyond, Make<CModifyWaterQuick>, Still,
       AreaFrame<CModifyWaterQuick>, {}},
      {"frames_domain_rotational_simplified", "IDD_GLOBAL_SIMPLE_DOMAIN", SimplifiedWithWater,
       Make<CGlobalSimpleDomain>, Still, FractionFrame<CGlobalSimpleDomain>, {}},
      {"frames_domain_two_part_simplified", "IDD_DIRECTSLIDE_SIMPLE_DOMAIN", TwoPartWithWater,
       Make<CDirectslideSimpleDomain>, Default, FractionFrame<CDirectslideSimpleDomain>, {}},
      {"frames_zone_two_part_simplified", "IDD_EXCLUSION_ZONE_2P", TwoPartWithWaterSinking, Make<CExclusionZone2P>, Still,
       AreaFrame<CExclusionZone2P>, {}},
      {"frames_domain_two_part_general", "IDD_DIRECTSLIDE_COMPLEX_DOMAIN", ImportedProject,
       Make<CDirectslideComplexDomain>, Default, FractionFrame<CDirectslideComplexDomain>, {}},
      {"frames_domain_two_part_water_beyond", "IDD_DIRECTSLIDE_COMPLEX_DOMAIN", ImportedProjectWithWaterBeyond,
       Make<CDirectslideComplexDomain>, Default, FractionFrame<CDirectslideComplexDomain>, {}},
      {"frames_domain_three_part_simplified", "IDD_3PART_SIMPLE_MESH", ThreePartWithWater,
       Make<C3PartSimpleDomain_Mesh>, AllWedges, ThreePartFrame, {}},
      {"frames_domain_three_part_general", "IDD_3PART_COMPLEX_LINES", ImportedProject,
       Make<C3PartComplexDomain_Lines>, AllWedges, ThreePartFrame, {}},
      {"frames_dxf_simplified", "IDD_CREATE_DXF_FILE", SimplifiedForExport, Make<CCreateDXFfile>, Still, DxfFrame, {}},
      {"frames_dxf_general", "IDD_CREATE_DXF_FILE", GeneralSlopeWithWaterBeyond, Make<CCreateDXFfile>, Still,
       DxfFrame, {}},
      {"frames_dxf_water_beyond", "IDD_CREATE_DXF_FILE", ImportedProjectWithWaterBeyond, Make<CCreateDXFfile>, Still,
       DxfFrame, {}},
  };
  for (const PictureCase& c : cases) {
    SCOPED_TRACE(c.shot);
    c.project();
    std::unique_ptr<CDialog> dlg = c.make();
    const Shown shown = ShootAndCount(*dlg, c.tpl, c.shot, [&] { return c.frame(*dlg); }, [&] { c.act(*dlg); }, c.beside);
    EXPECT_EQ(shown.stray.count, 0) << "marks of the picture outside its frame: " << shown.stray;
    EXPECT_TRUE(shown.hidden.empty()) << "words crossed or covered:" << Listed(shown.hidden);
    const PixelImage img = pixels::Read(Shot(c.shot));
    EXPECT_GT(pixels::Count(img, [](COLORREF p) { return p != RGB(255, 255, 255); }, shown.frame), 1000)
        << "the picture shows inside its frame";
    EXPECT_GT(pixels::Count(img, RGB(0, 0, 255), shown.frame), 100) << "the phreatic line shows inside its frame";
  }
  theApp.ResetProjectData();
}

}  // namespace
