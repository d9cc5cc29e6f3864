// Header, footer and cover page on the recording DC, whose characters are half their height wide.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include "Bmp.h"
#include "DC.h"
#include "ReportTestSupport.h"
#include "report/OmvikView.h"
#include "report/ProjectIdentificationPage.h"
#include "report/ReportFrame.h"

namespace {

// Draws the report's page frame, leader rows and cover page on a recording DC and compares the
// recorded operations with expected texts, points, fonts and background. The fixtures reset the
// project and pin the report clock; Frame() and Cover() then draw through a new COmvikView and
// return the recording. What is printed comes from the global theApp, so a test sets its fields
// first and draws afterwards. The date, wrapping and city line tests call free functions and
// compare their results directly. Positions are twips with y negative down the page, and text
// lines lie 210 twips apart.
std::tm Tm(int year, int month, int day, int hour, int minute, int second) {
  std::tm t{};
  // std::tm counts years from 1900 and months from 0, so 2026 and 1 are stored as 126 and 0. The
  // weekday stays 0, which mktime ignores and fills in but a direct caller of ReportAscTime must
  // set.
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = second;
  return t;
}

// Holds the two settings the frame takes from outside the project data, the clock and the branding
// flag, at known values, so that the printed date and captions can be compared literally.
class ReportFrame : public report_test::FreshProject {
 protected:
  void SetUp() override {
    FreshProject::SetUp();
    theApp.m_suppressReportBranding = 0;  // kept by a reset of the project data
    // Wednesday 7 January 2026, 09:05:03 local time.
    std::tm t = Tm(2026, 1, 7, 9, 5, 3);
    // With -1 mktime works out itself whether daylight saving time applies. A plain 0 would shift
    // the printed hour in a time zone that has summer time in January.
    t.tm_isdst = -1;
    const std::time_t fixed = std::mktime(&t);
    // The time is captured by value because the clock is called long after SetUp has returned.
    SetReportClock([fixed] { return fixed; });
  }
  void TearDown() override {
    // The clock and the flag are globals that outlive the fixture, so both are put back here
    // before the next test runs.
    SetReportClock(nullptr);
    theApp.m_suppressReportBranding = 0;
    FreshProject::TearDown();
  }

  // Draws page `page` of a report of `last` pages with nothing planned on it.
  RecordingSurface Frame(int page, int last) {
    CRecordingDC dc;
    COmvikView view;
    // No report is planned here, so the total in "Page 3 of  7" has to be set by hand before the
    // page is drawn.
    view.m_reportLastPage = last;
    CPrintInfo info;
    view.DrawReportPage(&dc, &info, static_cast<UINT>(page));
    return dc.Rec();
  }
};

// Gives the first match in drawing order, or null when the text was not drawn. The result points
// into the recording, so keep that in a named variable while using it.
const DrawOp* Text(const RecordingSurface& rec, const CString& text) {
  auto found = rec.Texts(text);
  return found.empty() ? nullptr : found.front();
}

// Returns the y of every line in drawing order and checks on the way that each one is a level rule
// across the full frame. It therefore suits only pages that hold no other lines.
std::vector<int> RuleHeights(const RecordingSurface& rec) {
  std::vector<int> ys;
  for (const DrawOp* op : rec.OfKind(DrawOp::LINE)) {
    EXPECT_EQ(op->pts[0].x, 500);
    EXPECT_EQ(op->pts[1].x, 11200);
    EXPECT_EQ(op->pts[0].y, op->pts[1].y);
    EXPECT_EQ(op->pen.m_width, 1);
    ys.push_back(op->pts[0].y);
  }
  return ys;
}

TEST_F(ReportFrame, HeaderAndFooterCarryRulesTitlesDateAndPageNumber) {
  theApp.m_projectTitle = "Terrace";
  theApp.m_projectFilePath = CString(std::string(100, 'p').c_str());
  const RecordingSurface rec = Frame(3, 7);
  // The order counts as well as the values: four header rules come first, then the five of the
  // footer, which do not run strictly downwards.
  EXPECT_EQ(RuleHeights(rec), (std::vector<int>{0, -10, -610, -620, -14490, -14480, -15100, -15110, -15120}));

  CString band;
  // 47 repeats of 7 characters make 329; at 30 twips each in the 60-twip font the band is 9870
  // wide and ends at 10410, short of the right rule.
  for (int i = 0; i < 47; ++i) band += "Omvik+ ";
  const auto bands = rec.Texts(band);
  ASSERT_EQ(bands.size(), 2u);
  EXPECT_EQ(bands[0]->pts[0], CPoint(540, -20));
  EXPECT_EQ(bands[0]->font.lfHeight, -60);
  EXPECT_EQ(bands[1]->pts[0], CPoint(500, -14500));

  const DrawOp* product = Text(rec, "Omvik+   Stability Analysis of Geosynthetic Reinforced Soil Structures");
  ASSERT_NE(product, nullptr);
  EXPECT_EQ(product->pts[0], CPoint(600, -180));
  EXPECT_EQ(product->font.lfFaceName, CString("Times New Roman"));

  // Right-aligned at 11100 by the measured width: 100 twips a character at 200, 60 at 120, 80 at 160.
  const auto titles = rec.Texts("Terrace");
  // The header is drawn before the footer, so index 0 is the header's title and index 1 the
  // footer's.
  ASSERT_EQ(titles.size(), 2u);
  EXPECT_EQ(titles[0]->pts[0], CPoint(11100 - 7 * 100, -180));
  EXPECT_EQ(titles[1]->pts[0], CPoint(600, -14650));
  const DrawOp* date = Text(rec, "Present Date/Time:  Wed Jan 07 09:05:03 2026");
  ASSERT_NE(date, nullptr);
  EXPECT_EQ(date->pts[0], CPoint(600, -400));
  const DrawOp* path = Text(rec, theApp.m_projectFilePath);
  ASSERT_NE(path, nullptr) << "a path of 100 characters is printed whole";
  EXPECT_EQ(path->pts[0], CPoint(11100 - 100 * 60, -400));
  const DrawOp* page = Text(rec, "Page 3 of  7");
  ASSERT_NE(page, nullptr);
  // The two blanks before the total count too: 12 characters of 80 twips put the start at 11100 -
  // 960 = 10140.
  EXPECT_EQ(page->pts[0], CPoint(11100 - 12 * 80, -14650));
}

TEST_F(ReportFrame, LongPathsAndTitlesAreCutInTheHeaderOnly) {
  const std::string path = "/ab" + std::string(8, 'x') + std::string(90, 'e');  // 101 characters
  theApp.m_projectFilePath = CString(path.c_str());
  theApp.m_projectTitle = CString(std::string(55, 't').c_str());
  const RecordingSurface rec = Frame(1, 1);
  // The first 3 and the last 90 characters stay and five dots replace the eight x's between them,
  // which leaves 98 characters.
  const CString cut(("/ab....." + std::string(90, 'e')).c_str());
  ASSERT_NE(Text(rec, cut), nullptr);
  EXPECT_EQ(Text(rec, cut)->pts[0].x, 11100 - 98 * 60);
  // Unlike the path, the header's title is cut at its end: 49 of the 55 characters remain, with no
  // dots.
  EXPECT_NE(Text(rec, CString(std::string(49, 't').c_str())), nullptr);
  EXPECT_NE(Text(rec, theApp.m_projectTitle), nullptr) << "the footer prints the title whole";
}

TEST_F(ReportFrame, SuppressedBrandingLeavesRulesTitleDateAndPath) {
  theApp.m_suppressReportBranding = 1;
  theApp.m_projectTitle = "Terrace";
  theApp.m_projectFilePath = "/p.QRDp";
  const RecordingSurface rec = Frame(2, 2);
  EXPECT_EQ(RuleHeights(rec).size(), 9u);
  std::vector<CString> texts;
  for (const DrawOp* op : rec.OfKind(DrawOp::TEXT)) texts.push_back(op->text);
  // The list is complete and in drawing order: header title, date without its label, path, footer
  // title. The bands, the product line and the page number are gone.
  EXPECT_EQ(texts, (std::vector<CString>{"Terrace", "Wed Jan 07 09:05:03 2026", "/p.QRDp", "Terrace"}));
  EXPECT_EQ(Text(rec, "Wed Jan 07 09:05:03 2026")->pts[0], CPoint(600, -400));
}

// The page is laid out for Letter's printable area (8 x 10.5 in). On a paper whose printable
// area is smaller it shrinks evenly to fit: the footer's bottom rule and the rules' right ends
// land where the proportion puts them (worked by hand at 600 dots per inch, a quarter inch of
// margin a side), and no point of the frame lies outside the area.
TEST_F(ReportFrame, FrameFitsThePrintableAreaOfThePaper) {
  struct Paper {
    const char* name;
    CSize area;        // printable dots
    int bottomRuleY;   // dots below the origin
    int ruleRightX;
  };
  // For A4 landscape the height allows 4660/6300 = 0.7397 of full size. The right rule at 11200
  // twips is 4666.7 dots on Letter, so it lands at 4666.7 * 0.7397 = 3452.
  const Paper papers[] = {
      {"Letter portrait", CSize(4800, 6300), 6300, 4667},  // 1 twip = 600/1440 dot
      {"A4 landscape", CSize(6715, 4660), 4660, 3452},     // height bound: 4660/6300 of that
      {"A4 portrait", CSize(4660, 6715), 6116, 4531},      // width bound: 4660/4800 of that
  };
  for (const Paper& paper : papers) {
    SCOPED_TRACE(paper.name);
    CRecordingDC dc(paper.area, 600);
    COmvikView view;
    view.m_reportLastPage = 1;
    CPrintInfo info;
    view.DrawReportPage(&dc, &info, 1);
    int bottom = 0, right = 0;
    for (const DrawOp& op : dc.Rec().ops) {
      if (op.kind == DrawOp::PAGE) continue;
      CPoint p = op.pts[0];
      // Converts with the mapping that drawing the page left on this same DC, which turns negative
      // twips into dots that grow downwards.
      dc.LPtoDP(&p);
      EXPECT_GE(p.x, 0) << op.Describe();
      EXPECT_GE(p.y, 0) << op.Describe();
      EXPECT_LE(p.x, paper.area.cx) << op.Describe();
      EXPECT_LE(p.y, paper.area.cy) << op.Describe();
      if (op.kind != DrawOp::LINE) continue;
      CPoint end = op.pts[1];
      dc.LPtoDP(&end);
      bottom = std::max(bottom, end.y);
      right = std::max(right, end.x);
    }
    // Two dots of tolerance cover the rounding from twips to dots.
    EXPECT_NEAR(bottom, paper.bottomRuleY, 2);
    EXPECT_NEAR(right, paper.ruleRightX, 2);
  }
}

TEST_F(ReportFrame, DateLayoutPadsTheDayWithAZero) {
  std::tm t = Tm(1999, 12, 5, 23, 59, 9);
  t.tm_wday = 0;
  EXPECT_EQ(ReportAscTime(t), CString("Sun Dec 05 23:59:09 1999"));
  t.tm_mday = 25;
  // 25 December 1999 was a Saturday, yet "Sun" is expected: the weekday is taken from tm_wday and
  // not worked out from the date.
  EXPECT_EQ(ReportAscTime(t), CString("Sun Dec 25 23:59:09 1999"));
}

TEST_F(ReportFrame, LeaderRowWritesTheLabelOverItsDotsOnWhite) {
  CRecordingDC dc;
  dc.SetMapMode(MM_TWIPS);
  // Starting from TRANSPARENT shows that LeaderRow itself switches to an opaque background for the
  // label; otherwise the dots would show through the letters.
  dc.SetBkMode(TRANSPARENT);
  LeaderRow(&dc, 1200, ReportLineY(7), "..........", "Height");
  theApp.m_suppressReportBranding = 1;
  LeaderRow(&dc, 1200, ReportLineY(8), "..........", "Angle");
  const auto texts = dc.Rec().OfKind(DrawOp::TEXT);
  // The first row records its dots and then its label, the second one only its dots, hence three
  // texts.
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[1]->text, CString("Height"));
  EXPECT_EQ(texts[1]->pts[0], CPoint(1200, -1470));
  EXPECT_EQ(texts[1]->bkMode, OPAQUE);
  EXPECT_EQ(texts[1]->bkColor, RGB(255, 255, 255));
  EXPECT_EQ(texts[2]->text, CString("..........")) << "the dots stay without their caption";
}

TEST(ReportCoverPage, DescriptionWrapsAtTheLastBlankFrom70Down) {
  // The blank is at index 45. A text of exactly 70 characters is already broken there, and the
  // blank belongs to neither line.
  const std::string at45 = std::string(45, 'a') + " " + std::string(24, 'b');  // 70 characters
  EXPECT_EQ(WrapDescription(CString(at45.c_str())),
            (std::vector<CString>{CString(std::string(45, 'a').c_str()), CString(std::string(24, 'b').c_str())}));
  const std::vector<CString> noBlank = WrapDescription(CString(std::string(450, 'c').c_str()));
  // Six lines of 70 hold 420 of the 450 characters; the remaining 30 are dropped, since the
  // description gets no seventh line.
  EXPECT_EQ(noBlank, std::vector<CString>(6, CString(std::string(70, 'c').c_str())));
  const std::string early = std::string(30, 'a') + " " + std::string(60, 'b');  // a blank before 40 only
  // The blank at index 30 lies too far left to break at, so the line is cut inside the word at 70.
  EXPECT_EQ(WrapDescription(CString(early.c_str())).front().GetLength(), 70);
  EXPECT_EQ(WrapDescription(CString("short")), std::vector<CString>{"short"});
  EXPECT_TRUE(WrapDescription(CString()).empty());
}

TEST(ReportCoverPage, CityLineSeparatesOnlyThePartsThatAreThere) {
  struct Case {
    const char *city, *state, *zip, *line;
  };
  // A part holding only a blank counts as missing. The comma appears only between a city and a
  // state, and the two spaces only when something stands before the zip.
  const Case cases[] = {
      {"Springfield", "IL", "62701", "Springfield, IL  62701"},
      {"", "", "", ""},
      {" ", "", " ", ""},
      {"Springfield", "", "", "Springfield"},
      {"", "IL", "62701", "IL  62701"},
      {"Springfield", "", "62701", "Springfield  62701"},
      {"", "", "62701", "62701"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CityStateZipLine(c.city, c.state, c.zip), CString(c.line))
        << "'" << c.city << "' '" << c.state << "' '" << c.zip << "'";
}

class ReportCoverPageOfProject : public ReportFrame {
 protected:
  RecordingSurface Cover() {
    CRecordingDC dc;
    // The cover is drawn here without DrawReportPage, so the test has to choose the twips mapping
    // itself.
    dc.SetMapMode(MM_TWIPS);
    COmvikView view;
    view.PrintProjectIdentification(&dc, nullptr);
    return dc.Rec();
  }
  static int LineOf(const RecordingSurface& rec, const char* text) {
    const DrawOp* op = Text(rec, text);
    return op ? -op->pts[0].y / 210 : -1;
  }
};

TEST_F(ReportCoverPageOfProject, LinesMoveWithTheStationAndTheSecondStreet) {
  COmvikApp& a = theApp;
  a.m_projectTitle = "Riverside";
  a.m_geometryMode = GEOMETRY_GENERAL;
  a.m_reinforcementChoice = REINF_SINGLE_TYPE;
  a.m_reinforcementMaterial = MATERIAL_METALLIC;
  a.m_companyStreet2 = "x";
  a.m_projectFilePath = CString(std::string(61, 'f').c_str());
  RecordingSurface rec = Cover();
  EXPECT_EQ(LineOf(rec, "Description:"), 30);
  EXPECT_EQ(LineOf(rec, "Telephone #:"), LineOf(rec, "Street:") + 2) << "a one-character street line is left out";
  for (const DrawOp* op : rec.OfKind(DrawOp::TEXT)) {
    CString shown = op->text;
    shown.Trim();
    EXPECT_NE(shown, CString(",")) << "no separator stands alone on an empty city line";
  }
  ASSERT_NE(Text(rec, "Riverside"), nullptr);
  // Centred between 0 and 11200: nine characters of 200 twips are 1800 wide, so the title starts
  // at 4700.
  EXPECT_EQ(Text(rec, "Riverside")->pts[0], CPoint((11200 - 9 * 200) / 2, -3300));
  EXPECT_NE(Text(rec, "Analysis of a General Slope using METALLIC as reinforcing material."), nullptr);
  // A path of 61 characters keeps its first 10 and its last 50, joined by spaced dots.
  const CString path((std::string(10, 'f') + " ..... " + std::string(50, 'f')).c_str());
  ASSERT_NE(Text(rec, path), nullptr);
  EXPECT_EQ(Text(rec, path)->pts[0].x, 4000);

  a.m_stationNumber = "12+50";
  a.m_companyStreet2 = "Suite 4";
  rec = Cover();
  // The station number takes a line of its own above the description, which moves from 30 to 31; a
  // real second street line likewise pushes the telephone down by one.
  EXPECT_EQ(LineOf(rec, "Description:"), 31);
  EXPECT_EQ(LineOf(rec, "Telephone #:"), LineOf(rec, "Street:") + 3);
  EXPECT_EQ(Text(rec, "Suite 4")->pts[0].x, 3000);
  EXPECT_TRUE(rec.OfKind(DrawOp::IMAGE).empty()) << "no logo file";

  a.m_suppressReportBranding = 1;
  rec = Cover();
  EXPECT_EQ(Text(rec, "Description:"), nullptr);
  EXPECT_EQ(Text(rec, "Analysis of a General Slope using METALLIC as reinforcing material."), nullptr);
  ASSERT_NE(Text(rec, "12+50"), nullptr);
  // Without captions the value keeps its column and its line, 29, so y is -6090.
  EXPECT_EQ(Text(rec, "12+50")->pts[0], CPoint(3000, -210 * 29));
}

TEST_F(ReportCoverPageOfProject, LogoFillsItsRectangleOnlyWhenChosen) {
  const std::string logo = ::testing::TempDir() + "report_logo.bmp";
  PixelImage picture;
  // A 3 by 7 picture has to fill a rectangle of 10500 by 2100 twips, so the logo is stretched
  // without keeping its proportions.
  picture.Resize(3, 7, RGB(200, 0, 0));
  ASSERT_TRUE(platform::WriteBmpFile(picture, CString(logo.c_str())));
  theApp.m_logoBitmapPath = CString(logo.c_str());
  theApp.m_printLogo = 1;
  RecordingSurface rec = Cover();
  const auto images = rec.OfKind(DrawOp::IMAGE);
  ASSERT_EQ(images.size(), 1u);
  EXPECT_EQ(images[0]->pts[0], CPoint(600, -700));
  EXPECT_EQ(images[0]->pts[1], CPoint(11100, -2800));
  theApp.m_printLogo = 0;
  EXPECT_TRUE(Cover().OfKind(DrawOp::IMAGE).empty());
  theApp.m_printLogo = 1;
  // The logo is switched on again, so only the unreadable file can be what leaves the picture out.
  theApp.m_logoBitmapPath = "/no/such/logo.bmp";
  EXPECT_TRUE(Cover().OfKind(DrawOp::IMAGE).empty());
}

}  // namespace
