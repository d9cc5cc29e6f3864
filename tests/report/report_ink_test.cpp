// The whole report printed at once, every section ticked, with exclusion zones, water and loads
// that reach beyond the drawings, in SI and in English units: every page's ink stays between the
// page frame's left and right rules, no line crosses a text, and below and left of a slope drawing
// only the scale bar stands. The headless printer measures text as a printer's font does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "CriticalResultsFixture.h"
#include "ReportTestSupport.h"
#include "StartedFrameTest.h"
#include "Gdi.h"
#include "Print.h"
#include "analysis/run/TranslationalRun.h"
#include "app/SettingsFolderGuard.h"
#include "menu/OmvikDoc.h"
#include "shell/MainFrame.h"
#include "shell/SplashWnd.h"
#include "shell/StartedProgramGuard.h"
#include "report/ReportFrame.h"
#include "ui/PictureCapture.h"

namespace {

// Twips of a page to the device pixels its recording holds, read off the page frame's own rules:
// the header's lower rule at y = -620 and the footer's upper one at y = -14480, both from x = 500 to
// 11200.
struct PageScale {
  bool found = false;
  double x0 = 0, sx = 1, y0 = 0, sy = 1;
  int X(double twipsX) const { return static_cast<int>(std::lround(x0 + sx * twipsX)); }
  int Y(double twipsY) const { return static_cast<int>(std::lround(y0 + sy * twipsY)); }
};

PageScale ScaleOf(const RecordingSurface& page) {
  const DrawOp* top = nullptr;
  const DrawOp* bottom = nullptr;
  for (const DrawOp& op : page.ops) {
    if (op.kind != DrawOp::LINE || op.pts[0].x != 500 || op.pts[1].x != 11200) continue;
    if (op.pts[0].y == -620) top = &op;
    if (op.pts[0].y == -14480) bottom = &op;
  }
  PageScale s;
  if (!top || !bottom) return s;
  s.found = true;
  s.sx = (top->bounds.right - 1 - top->bounds.left) / (11200.0 - 500.0);
  s.x0 = top->bounds.left - s.sx * 500.0;
  s.sy = (bottom->bounds.top - top->bounds.top) / (-14480.0 + 620.0);
  s.y0 = top->bounds.top - s.sy * -620.0;
  return s;
}

// A box in twips (left, top, right, bottom; y grows upwards) in the page's device pixels.
CRect Device(const PageScale& s, int l, int t, int r, int b) { return CRect(s.X(l), s.Y(t), s.X(r), s.Y(b)); }

bool Inside(const CRect& ink, const CRect& box, int slack) {
  return ink.left >= box.left - slack && ink.right <= box.right + slack && ink.top >= box.top - slack &&
         ink.bottom <= box.bottom + slack;
}
// The part of `a` inside `b`, empty when they do not meet.
CRect Common(const CRect& a, const CRect& b) {
  return CRect(std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom));
}

bool HasText(const RecordingSurface& page, const char* prefix) {
  for (const DrawOp& op : page.ops)
    if (op.kind == DrawOp::TEXT && op.text.Utf8().rfind(prefix, 0) == 0) return true;
  return false;
}

// The slope drawing a page holds: its frame's left and lower edges (twips), as the report's
// drawings lay them out.
struct Figure {
  bool shown = false;
  int left = 0, bottom = 0;
};
Figure FigureOf(const RecordingSurface& page, bool simplified) {
  if (!HasText(page, "DRAWING OF SPECIFIED GEOMETRY") && !HasText(page, "REINFORCEMENT LAYOUT: DRAWING")) return {};
  return simplified ? Figure{true, 1000, -12500} : Figure{true, 500, -13000};
}

// What of each page with a slope drawing lies where it may not: non-text ink of the page's body
// (below the header, above the footer) outside the drawing's frame, which runs from its left edge
// to the page frame's right rule and from the header down to its lower edge. Named exceptions: the
// scale bar below the frame, and the pictures and texts of the page, which are no part of the
// drawing.
std::vector<std::string> StrayInk(const std::vector<RecordingSurface>& pages, bool simplified) {
  std::vector<std::string> out;
  for (size_t i = 0; i < pages.size(); ++i) {
    const RecordingSurface& page = pages[i];
    const Figure fig = FigureOf(page, simplified);
    if (!fig.shown) continue;
    const PageScale s = ScaleOf(page);
    if (!s.found) {
      out.push_back("page " + std::to_string(i + 1) + ": no page frame");
      continue;
    }
    const int slack = std::max(2, static_cast<int>(std::ceil(std::fabs(s.sx) * 30)));  // a wide pen's half width
    const CRect body = Device(s, 0, -630, REPORT_PAGE_WIDTH, -14470);  // the frame's rules aside
    const CRect frame = Device(s, fig.left, -620, 11200, fig.bottom);
    // The scale bar with "SCALE:", its labels and its unit: from (2000, -13200) down to -14000.
    const CRect scaleBar = Device(s, 1900, -13150, 11200, -14050);
    for (const DrawOp& op : page.ops) {
      if (op.kind == DrawOp::PAGE || op.kind == DrawOp::TEXT || op.kind == DrawOp::IMAGE) continue;
      const CRect ink = Common(op.Visible(), body);
      if (ink.IsRectEmpty() || Inside(ink, frame, slack) || Inside(ink, scaleBar, slack)) continue;
      std::ostringstream os;
      os << "page " << i + 1 << ": " << op.Describe() << " inks (" << ink.left << ", " << ink.top << ") - ("
         << ink.right << ", " << ink.bottom << "), the frame is (" << frame.left << ", " << frame.top << ") - ("
         << frame.right << ", " << frame.bottom << ")";
      out.push_back(os.str());
    }
  }
  return out;
}

std::string Listed(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\n";
  return s;
}

std::string Where(size_t page, const DrawOp& op, const CRect& ink) {
  std::ostringstream os;
  os << "page " << page + 1 << ": " << op.Describe() << " inks (" << ink.left << ", " << ink.top << ") - ("
     << ink.right << ", " << ink.bottom << ")";
  return os.str();
}

// Ink of any page left of the page frame's left rule or right of its right rule (x = 500 and
// 11200 twips), a few twips of pen aside.
std::vector<std::string> InkBeyondRules(const std::vector<RecordingSurface>& pages) {
  std::vector<std::string> out;
  for (size_t i = 0; i < pages.size(); ++i) {
    const PageScale s = ScaleOf(pages[i]);
    if (!s.found) {
      out.push_back("page " + std::to_string(i + 1) + ": no page frame");
      continue;
    }
    const int slack = std::max(1, static_cast<int>(std::ceil(std::fabs(s.sx) * 10)));
    const int left = s.X(500) - slack, right = s.X(11200) + 1 + slack;
    for (const DrawOp& op : pages[i].ops) {
      if (op.kind == DrawOp::PAGE) continue;
      const CRect ink = op.Visible();
      if (ink.IsRectEmpty() || (ink.left >= left && ink.right <= right)) continue;
      std::ostringstream os;
      os << Where(i, op, ink) << ", the rules run from x = " << left + slack << " to " << right - 1 - slack;
      out.push_back(os.str());
    }
  }
  return out;
}

// Texts a straight line runs through: a vertical line across the middle third of the text's
// height inside its box, or a horizontal one through the middle half of it. A line drawn before
// an opaque text is hidden under it.
std::vector<std::string> CrossedTexts(const std::vector<RecordingSurface>& pages) {
  std::vector<std::string> out;
  for (size_t p = 0; p < pages.size(); ++p) {
    const std::vector<DrawOp>& ops = pages[p].ops;
    for (size_t t = 0; t < ops.size(); ++t) {
      if (ops[t].kind != DrawOp::TEXT) continue;
      const CRect box = ops[t].Visible();
      if (box.Width() < 3 || box.Height() < 3) continue;
      const int h = box.Height();
      for (size_t l = 0; l < ops.size(); ++l) {
        const DrawOp& line = ops[l];
        if (line.kind != DrawOp::LINE || (l < t && ops[t].bkMode == OPAQUE)) continue;
        const CRect r = line.Visible();
        const bool vertical = r.Width() <= 1 && r.left > box.left && r.left < box.right - 1 &&
                              std::min(r.bottom, box.bottom - h / 3) - std::max(r.top, box.top + h / 3) > 0;
        const bool horizontal = r.Height() <= 1 && r.top > box.top + h / 4 && r.top < box.bottom - h / 4 &&
                                std::min(r.right, box.right) - std::max(r.left, box.left) > 1;
        if (!vertical && !horizontal) continue;
        out.push_back(Where(p, ops[t], box) + " \"" + ops[t].text.Utf8() + "\" is crossed by " +
                      line.Describe());
      }
    }
  }
  return out;
}

// The segments a stroked line, polyline or polygon draws, in the page's device pixels; a polygon's
// closing side among them.
struct Segment {
  CPoint a, b;
};
std::vector<Segment> StrokedSegments(const PageScale& s, const DrawOp& op) {
  std::vector<Segment> out;
  if (op.pen.m_style == PS_NULL || (op.kind != DrawOp::LINE && op.kind != DrawOp::POLYLINE && op.kind != DrawOp::POLYGON))
    return out;
  auto at = [&](const CPoint& p) { return CPoint(s.X(p.x), s.Y(p.y)); };
  for (size_t k = 1; k < op.pts.size(); ++k) out.push_back({at(op.pts[k - 1]), at(op.pts[k])});
  if (op.kind == DrawOp::POLYGON && op.pts.size() > 2) out.push_back({at(op.pts.back()), at(op.pts.front())});
  return out;
}

// Lines a drawing's clip turns into a rule of its own: a stroked side that runs up its left edge,
// where an outline of a hatched region (a zone, the water) cut by the drawing's frame would close.
// The soil's solid fills end at the section's side there and are outlined as the section.
std::vector<std::string> LinesAlongLeftClipEdges(const std::vector<RecordingSurface>& pages) {
  std::vector<std::string> out;
  for (size_t i = 0; i < pages.size(); ++i) {
    const PageScale s = ScaleOf(pages[i]);
    if (!s.found) continue;
    for (const DrawOp& op : pages[i].ops) {
      if (!op.clipped || (op.kind == DrawOp::POLYGON && op.brush.m_hatch < 0)) continue;
      const CRect clip = op.clipBox;
      for (const Segment& g : StrokedSegments(s, op)) {
        const int top = std::max<int>(std::min(g.a.y, g.b.y), clip.top);
        const int bottom = std::min<int>(std::max(g.a.y, g.b.y), clip.bottom);
        if (std::abs(g.a.x - g.b.x) > 1 || std::abs(g.a.x - clip.left) > 1 || bottom - top < 3) continue;
        out.push_back(Where(i, op, op.Visible()) + " runs up the drawing's left edge x = " + std::to_string(clip.left) +
                      " from y = " + std::to_string(top) + " to " + std::to_string(bottom));
      }
    }
  }
  return out;
}

// Whether the segment from a to b passes through the box (device pixels), by clipping it to it.
bool SegmentMeets(CPoint a, CPoint b, double l, double t, double r, double btm) {
  double t0 = 0, t1 = 1;
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double p[4] = {-dx, dx, -dy, dy}, q[4] = {a.x - l, r - a.x, a.y - t, btm - a.y};
  for (int k = 0; k < 4; ++k) {
    if (p[k] == 0) {
      if (q[k] < 0) return false;
      continue;
    }
    const double u = q[k] / p[k];
    if (p[k] < 0) t0 = std::max(t0, u);
    else t1 = std::min(t1, u);
    if (t0 > t1) return false;
  }
  return true;
}

// Words of the pages titled `title` that a stroked line, polyline or outline of any slope runs
// through: through the middle half of the word's height, a pixel in from its sides. An outline in
// its fill's own colour does not show as a line.
std::vector<std::string> WordsCrossedByStrokes(const std::vector<RecordingSurface>& pages, const char* title) {
  std::vector<std::string> out;
  for (size_t i = 0; i < pages.size(); ++i) {
    if (!HasText(pages[i], title)) continue;
    const PageScale s = ScaleOf(pages[i]);
    const std::vector<DrawOp>& ops = pages[i].ops;
    const int bodyTop = s.Y(-620), bodyBottom = s.Y(-14480);  // the header's and footer's own words aside
    for (const DrawOp& word : ops) {
      if (word.kind != DrawOp::TEXT) continue;
      const CRect box = word.Visible();
      if (box.top <= bodyTop || box.bottom >= bodyBottom) continue;
      const double h = box.Height();
      for (const DrawOp& line : ops) {
        if (line.kind == DrawOp::POLYGON && line.brush.m_hatch < 0 && line.brush.m_color == line.pen.m_color) continue;
        for (const Segment& g : StrokedSegments(s, line)) {
          if (!SegmentMeets(g.a, g.b, box.left + 1, box.top + h / 4, box.right - 2, box.bottom - h / 4)) continue;
          out.push_back(Where(i, word, box) + " \"" + word.text.Utf8() + "\" is crossed by " + line.Describe());
          break;
        }
      }
    }
  }
  return out;
}

// The layout table's picture of the wrapped face and its words, Lsv and Lre among them, on each page
// of the table: the words print in letters of 7 points or more (140 twips), and they and the picture
// lie between the header's rule and the table's top rule, inside the page's rules, over no other
// text.
std::vector<std::string> LayoutPictureFaults(const std::vector<RecordingSurface>& pages) {
  std::vector<std::string> out;
  constexpr int kReadable = 140;
  for (size_t i = 0; i < pages.size(); ++i) {
    const std::vector<DrawOp>& ops = pages[i].ops;
    if (!HasText(pages[i], "REINFORCEMENT LAYOUT:  TABULATED DATA & QUANTITIES")) continue;
    const PageScale s = ScaleOf(pages[i]);
    const DrawOp* tableTop = nullptr;
    for (const DrawOp& op : ops)
      if (!tableTop && op.kind == DrawOp::LINE && op.pts[0].x == 600 && op.pts[1].x == 11200) tableTop = &op;
    if (!s.found || !tableTop) {
      out.push_back("page " + std::to_string(i + 1) + ": no page frame or no table");
      continue;
    }
    const int slack = std::max(1, static_cast<int>(std::ceil(std::fabs(s.sx) * 10)));
    const CRect room(s.X(500) - slack, s.Y(-620) + 1, s.X(11200) + slack, tableTop->Visible().top);
    // The picture, and its words: the texts written straight after it.
    std::vector<const DrawOp*> marks;
    for (size_t k = 0; k < ops.size() && marks.empty(); ++k) {
      if (ops[k].kind != DrawOp::IMAGE || ops[k].pts[0].y <= tableTop->pts[0].y) continue;
      marks.push_back(&ops[k]);
      for (size_t w = k + 1; w < ops.size() && ops[w].kind == DrawOp::TEXT; ++w) marks.push_back(&ops[w]);
    }
    for (const char* word : {"Lsv", "Lre"}) {
      const bool found = std::any_of(marks.begin(), marks.end(), [&](const DrawOp* m) { return m->text.Utf8() == word; });
      if (!found) out.push_back("page " + std::to_string(i + 1) + ": no word " + word + " above the table");
    }
    for (const DrawOp* m : marks) {
      const CRect box = m->Visible();
      if (m->kind == DrawOp::TEXT && std::abs(m->font.lfHeight) < kReadable)
        out.push_back(Where(i, *m, box) + " is " + std::to_string(std::abs(m->font.lfHeight)) + " twips high");
      if (!Inside(box, room, 0))
        out.push_back(Where(i, *m, box) + " leaves the room between the header and the table");
      for (const DrawOp& other : ops) {
        if (other.kind != DrawOp::TEXT || std::find(marks.begin(), marks.end(), &other) != marks.end()) continue;
        const CRect overlap = Common(box, other.Visible());
        if (overlap.Width() > 0 && overlap.Height() > 0)
          out.push_back(Where(i, *m, box) + " lies over \"" + other.text.Utf8() + "\"");
      }
    }
  }
  return out;
}

// The results pages that open with a key picture, whose words the page writes over it.
constexpr const char* kKeyPicturePages[] = {"RESULTS OF TRANSLATIONAL ANALYSIS", "RESULTS OF 3-PART WEDGE ANALYSIS",
                                            "DISTRIBUTION OF AVAILABLE STRENGTH ALONG EACH REINFORCEMENT LAYER"};

// Pages whose words no line of any slope may cross: the key pictures' and the geometry drawing's,
// whose ground point numbers stand among the crack's lines.
constexpr const char* kPagesClearOfStrokes[] = {kKeyPicturePages[0], kKeyPicturePages[1], kKeyPicturePages[2],
                                                "DRAWING OF SPECIFIED GEOMETRY"};

// The program started with the first screen accepted and a new project open.
class ReportInk : public StartedFrameTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartWithNewProject());
    m_settings = std::make_unique<SettingsFolderGuard>();
    headless::MeasurePrintProportionally(true);
  }
  void TearDown() override {
    m_settings.reset();
    ExitProgram();
    headless::Reset();
    theApp.ResetProjectData();
  }

  // Safety-map captures of every analysis: a picture with a frame around it.
  void CaptureMaps() {
    PixelImage img;
    img.Resize(PRINT_PICTURE_WIDTH, PRINT_PICTURE_HEIGHT, RGB(240, 240, 240));
    for (int x = 0; x < img.width; ++x) img.Set(x, 0, RGB(0, 0, 0)), img.Set(x, img.height - 1, RGB(0, 0, 0));
    for (const char* name : {"Veldor1.bmp", "Veldor2.bmp", "Veldor3.bmp"}) {
      DibBlock dib = DibFromImage(img);
      ASSERT_EQ(WriteDibFile(&dib, CString(m_settings->Path(name))), DIB_WRITTEN);
    }
    theApp.m_rotationalSafetyMapReady = theApp.m_slidingSafetyMapReady = theApp.m_threePartSafetyMapReady = 1;
  }

  // Every section ticked; the stored choices printed without a dialog.
  std::vector<RecordingSurface> PrintAll() {
    for (int& s : theApp.m_printSection) s = 1;
    theApp.m_printTopDownTable = 1;
    theApp.m_canPrint = 1;
    theApp.m_projectFilePath = "/scratch/ink/slope.QRDp";
    headless::ClearRecords();
    EXPECT_TRUE(m_frame->RouteFrameCommand(COmvikDoc::ID_FILE_PRINT_DIRECT));
    const auto jobs = headless::RecordsOf(headless::Record::PRINT_JOB);
    EXPECT_EQ(jobs.size(), 1u);
    return jobs.empty() ? std::vector<RecordingSurface>{} : jobs.front().pages;
  }

  // The report printed in SI and then in English units: every page keeps its ink between the
  // rules and its texts clear of lines, and each slope drawing keeps its ink in its frame. The
  // number of slope drawings each print holds.
  void PrintBothUnitsAndCheck(bool simplified, int drawingsAtLeast) {
    for (const int units : {UNITS_SI, UNITS_ENGLISH}) {
      SCOPED_TRACE(units == UNITS_SI ? "SI units" : "English units");
      theApp.m_unitSystem = units;
      const std::vector<RecordingSurface> pages = PrintAll();
      ASSERT_FALSE(pages.empty());
      int drawings = 0;
      for (const RecordingSurface& p : pages) drawings += FigureOf(p, simplified).shown;
      EXPECT_GE(drawings, drawingsAtLeast);
      const std::vector<std::string> stray = StrayInk(pages, simplified);
      EXPECT_TRUE(stray.empty()) << stray.size() << " marks out of place:\n" << Listed(stray);
      const std::vector<std::string> beyond = InkBeyondRules(pages);
      EXPECT_TRUE(beyond.empty()) << beyond.size() << " marks beyond the rules:\n" << Listed(beyond);
      const std::vector<std::string> crossed = CrossedTexts(pages);
      EXPECT_TRUE(crossed.empty()) << crossed.size() << " texts crossed:\n" << Listed(crossed);
      const std::vector<std::string> picture = LayoutPictureFaults(pages);
      EXPECT_TRUE(picture.empty()) << picture.size() << " faults of the layout's picture:\n" << Listed(picture);
      const std::vector<std::string> edges = LinesAlongLeftClipEdges(pages);
      EXPECT_TRUE(edges.empty()) << edges.size() << " lines along a drawing's left edge:\n" << Listed(edges);
      for (const char* title : kPagesClearOfStrokes) {
        const std::vector<std::string> words = WordsCrossedByStrokes(pages, title);
        EXPECT_TRUE(words.empty()) << words.size() << " words crossed on " << title << ":\n" << Listed(words);
      }
    }
  }

  std::unique_ptr<SettingsFolderGuard> m_settings;
};

// Zones of all three analyses, relative to the toe: the rotational one from 70 m to 40 m in front
// of it (left of the window), the two-part one reaching far below the window's lower side, the
// three-part one far to the right.
void ZonesAroundTheSlope() {
  COmvikApp& a = theApp;
  const double rx[4] = {-70, -70, -40, -40}, ry[4] = {-20, 30, 30, -20};
  const double tx[4] = {-5, -5, 5, 5}, ty[4] = {-80, -1, -1, -80};
  const double hx[4] = {20, 20, 200, 200}, hy[4] = {-30, 2, 2, -30};
  for (int k = 0; k < 10; ++k) {
    const int i = k < 4 ? k : 0;
    a.m_exclusionZoneGlobalX[k] = rx[i], a.m_exclusionZoneGlobalY[k] = ry[i];
    a.m_exclusionZone2PX[k] = tx[i], a.m_exclusionZone2PY[k] = ty[i];
    a.m_exclusionZone3PX[k] = hx[i], a.m_exclusionZone3PY[k] = hy[i];
  }
  a.m_exclusionZoneGlobalUsed = a.m_exclusionZone2PUsed = a.m_exclusionZone3PUsed = 1;
  a.m_exclusionZoneGlobalPointCount = a.m_exclusionZone2PPointCount = a.m_exclusionZone3PPointCount = 4;
}

// Water, surcharges, strip loads, a crack and facing, reinforcement of two types.
void LoadsWaterAndReinforcement(double toeX) {
  COmvikApp& a = theApp;
  a.m_waterOption = WATER_PHREATIC;
  a.m_surchargeLoad[0] = 12.0, a.m_surchargeStartX[0] = toeX + 3, a.m_surchargeEndX[0] = toeX + 400;
  a.m_useStripLoads = 1;
  a.m_stripForce[1] = 40.0, a.m_stripWidth[1] = 1.0, a.m_stripDistance[1] = 9.0;
  a.m_hasTensionCrack = 1, a.m_crackDepth = 1.2, a.m_crackMinDistance = 5.0;
  a.m_facingOn = 1, a.m_facingType = FACING_BLOCKS, a.m_facingUnitDepth = 0.3, a.m_facingUnitHeight = 0.5;
  a.m_seismicChoice = SEISMIC_YES, a.m_groundAcceleration = 0.25, a.m_khFactor = 0.5;
  a.m_kvDirection = 1, a.m_kvFactorUp = 0.5;  // upwards: the longest line
  a.m_reinforcementChoice = REINF_SINGLE_TYPE;
  a.m_numReinfLayers = 4;
  for (int k = 0; k < 4; ++k) {
    a.m_reinfElevation[k] = 0.5 + 1.5 * k;
    a.m_reinfFrontX[k] = a.m_reinfFrontXSimple[k] = 0.2 * k;
    a.m_reinfLength[k] = k == 3 ? 300.0 : 6.0;  // the top one far beyond the page
    a.m_reinfTypeIndex[k] = k % 2;
  }
}

// The general slope of a general geometry starting at x = 70 m, its toe at (100, 100).
void GeneralSlopeFrom70() {
  COmvikApp& a = theApp;
  a.m_geometryMode = GEOMETRY_GENERAL;
  a.m_geometryInputKind = GEOMETRY_INPUT_POINTS;
  a.m_frameLeftX = 70, a.m_frameLowerY = 80, a.m_frameUpperY = 125;
  const double x[5] = {70, 100, 110, 140, 150}, y[5] = {100, 100, 110, 110, 111};
  a.m_gridPointCount = 5;
  a.m_numSoilLayers = a.m_numProfileLayers = 2;
  for (int i = 0; i < 5; ++i) {
    a.m_gridX[i] = x[i];
    a.m_gridY[0][i] = y[i];
    a.m_gridY[1][i] = 95;
    a.m_gridPhreaticY[i] = 60 + 12 * i;  // from below the window to above the crest
  }
  a.m_toeGridIndex = 1;
  a.m_facingToPoint = 2, a.m_facingPointCount = 3, a.m_facingFromPoint = 1;
  LoadsWaterAndReinforcement(100);
}

TEST_F(ReportInk, GeneralReportWithEveryAnalysisKeepsItsInkInsideTheFrames) {
  GeneralSlopeFrom70();
  report_test::RotationalResults();
  report_test::WedgeResults();
  ZonesAroundTheSlope();
  CaptureMaps();
  PrintBothUnitsAndCheck(false, 2);  // the geometry drawing and the layout drawing
}

// The rotational zone reaches from the window's left side (30 m left of the toe) into the slope:
// the drawing's edge cuts it, and its outline must not turn into a rule up that edge.
TEST_F(ReportInk, AZoneCutByTheDrawingsLeftEdgeDrawsNoLineUpThatEdge) {
  GeneralSlopeFrom70();
  report_test::RotationalResults();
  ZonesAroundTheSlope();
  COmvikApp& a = theApp;
  const double zx[4] = {-30, -30, -10, -10}, zy[4] = {0, 15, 15, 0};
  for (int k = 0; k < 10; ++k) a.m_exclusionZoneGlobalX[k] = zx[k < 4 ? k : 0], a.m_exclusionZoneGlobalY[k] = zy[k < 4 ? k : 0];
  a.m_exclusionZone2PUsed = a.m_exclusionZone3PUsed = 0;
  PrintBothUnitsAndCheck(false, 2);
}

// The phreatic line a little under every ground point, where the points' numbers would stand.
TEST_F(ReportInk, GroundPointNumbersStandClearOfTheWaterLineUnderThem) {
  GeneralSlopeFrom70();
  for (int i = 0; i < 5; ++i) theApp.m_gridPhreaticY[i] = theApp.m_gridY[0][i] - 0.8;
  PrintBothUnitsAndCheck(false, 1);
}

TEST_F(ReportInk, TieredReportWithEveryAnalysisKeepsItsInkInsideTheFrames) {
  GeneralSlopeFrom70();
  theApp.m_geometryMode = GEOMETRY_TIERED;
  report_test::RotationalResults();
  report_test::WedgeResults();
  ZonesAroundTheSlope();
  CaptureMaps();
  PrintBothUnitsAndCheck(false, 2);
}

TEST_F(ReportInk, TopDownReportKeepsItsOverlaysInsideTheFrames) {
  GeneralSlopeFrom70();
  COmvikApp& a = theApp;
  a.m_topDownMode = ANALYSIS_BASELINE_TOP_DOWN;
  a.m_rotationalAnalysisDone = 1;  // the Top-Down run
  a.m_numStartPoints = 0;
  a.m_tdForceDrawScale = 2.0;
  for (int c = 0; c < 10; ++c) a.m_tdTensionClassOn[c] = 1;
  for (int c = 0; c <= 10; ++c) a.m_tdTensionBound[c] = 10.0 - c;
  a.m_topDownPointsPerLayer = 4;
  for (int k = 0; k < 4; ++k) {
    for (int j = 0; j < 4; ++j) {
      a.m_tdPointX[k][j] = -80.0 + 60.0 * j;  // from far left of the window to far right of the page
      a.m_tdPointTension[k][j] = 2.0 + j;
    }
    a.m_tdTmaxX[k] = -60.0;
  }
  ZonesAroundTheSlope();
  PrintBothUnitsAndCheck(false, 3);  // the geometry drawing and the two layout drawings
}

// A simplified slope with water and all three maps captured; the two-part results carry the
// statuses whose texts are longest.
TEST_F(ReportInk, SimplifiedReportKeepsItsInkInsideTheFrames) {
  COmvikApp& a = theApp;
  a.m_geometryMode = GEOMETRY_SIMPLIFIED;
  a.m_slopeHeight = 6.0, a.m_slopeAngle = 70.0, a.m_crestWidthA = 2.0, a.m_crestWidthB = 4.0;
  a.m_backslopeAngle = 15.0, a.m_toeSlopeAngle = 5.0;
  LoadsWaterAndReinforcement(0);
  a.m_surchargeLoad[1] = 15.0, a.m_surchargeLoad[2] = 5.0;
  a.m_simplePhreaticPointCount = 3;
  const double wx[3] = {-90, 3, 120}, wy[3] = {-40, 2, 4};
  for (int j = 0; j < 10; ++j) a.m_simplePhreaticX[j] = wx[std::min(j, 2)], a.m_simplePhreaticY[j] = wy[std::min(j, 2)];
  report_test::RotationalResults();
  report_test::WedgeResults();
  a.m_dsLayerFs[1] = FS_NOT_SOLVED;
  a.m_dsLayerFs[2] = 1.4, a.m_dsTrialX1[2] = 3.0, a.m_dsTrialX2[2] = 8.0, a.m_dsLayerXb[2] = 8.0;
  a.m_dsLayerZeta[2] = 50.0;
  ZonesAroundTheSlope();
  CaptureMaps();
  PrintBothUnitsAndCheck(true, 2);  // the geometry drawing and the layout drawing
}

// The key pictures of the translational, strength and three-part pages, the three-part one with
// its search lines and with its meshes: each is drawn on its page, its words are text at the
// tables' size (190 twips), and no line of the picture runs through a word.
TEST_F(ReportInk, KeyPicturesWriteTheirWordsAtTheTablesSizeClearOfTheirLines) {
  GeneralSlopeFrom70();
  report_test::RotationalResults();
  report_test::WedgeResults();
  struct Word {
    const char* title;
    const char* text;
  };
  const Word words[] = {{kKeyPicturePages[0], "Xa"},
                        {kKeyPicturePages[0], "Xc"},
                        {kKeyPicturePages[1], "(X1,Y1)"},
                        {kKeyPicturePages[1], "(X,Y)-left"},
                        {kKeyPicturePages[2], "T"},
                        {kKeyPicturePages[2], "A"}};
  for (const int domain : {WEDGE3_DOMAIN_LINES, WEDGE3_DOMAIN_MESH}) {
    SCOPED_TRACE(domain == WEDGE3_DOMAIN_MESH ? "meshes" : "search lines");
    theApp.m_wedge3DomainKind = domain;
    const std::vector<RecordingSurface> pages = PrintAll();
    for (const Word& w : words) {
      const RecordingSurface* page = nullptr;
      for (const RecordingSurface& p : pages)
        if (!page && HasText(p, w.title)) page = &p;
      ASSERT_NE(page, nullptr) << w.title;
      const auto texts = page->Texts(CString(w.text));
      ASSERT_EQ(texts.size(), 1u) << w.text << " on " << w.title;
      EXPECT_EQ(std::abs(texts[0]->font.lfHeight), 190) << w.text;
    }
    for (const char* title : kKeyPicturePages) {
      const std::vector<std::string> crossed = WordsCrossedByStrokes(pages, title);
      EXPECT_TRUE(crossed.empty()) << crossed.size() << " words crossed on " << title << ":\n" << Listed(crossed);
    }
  }
}

// Fifty layers: the layout table's page starts a line higher, and its picture has less room.
TEST_F(ReportInk, ACrowdedLayoutPageKeepsItsPictureWordsReadableAndClearOfTheTable) {
  COmvikApp& a = theApp;
  a.m_geometryMode = GEOMETRY_SIMPLIFIED;
  a.m_reinforcementChoice = REINF_SINGLE_TYPE;
  a.m_numReinfLayers = 50;
  for (int k = 0; k < 50; ++k) a.m_reinfElevation[k] = 0.2 * (k + 1), a.m_reinfLength[k] = 5.0;
  a.m_quantityFaceOption = 1;
  report_test::RotationalResults();
  for (const int units : {UNITS_SI, UNITS_ENGLISH}) {
    SCOPED_TRACE(units == UNITS_SI ? "SI units" : "English units");
    a.m_unitSystem = units;
    const std::vector<RecordingSurface> pages = PrintAll();
    const std::vector<std::string> picture = LayoutPictureFaults(pages);
    EXPECT_TRUE(picture.empty()) << picture.size() << " faults of the layout's picture:\n" << Listed(picture);
    EXPECT_TRUE(std::any_of(pages.begin(), pages.end(), [](const RecordingSurface& p) {
      return HasText(p, "REINFORCEMENT LAYOUT:  TABULATED DATA & QUANTITIES");
    }));
  }
}

}  // namespace
