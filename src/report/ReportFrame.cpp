/*
 * Supplies the page scale, fonts, text helpers, caption switch and clock that the report is drawn
 * with, and prints a page's header and footer. SetReportMapping fixes the coordinate system, so it
 * has to run before anything is placed in twips. The text helpers write and measure with whatever
 * font is selected on the device context at that moment. Captions pass through one switch on
 * theApp, while project title, file path and date print regardless of it. PrintPageHeader creates
 * the member pen m_framePen, which PrintPageFooter selects again as it ends, so the header comes
 * first.
 */
#include "report/ReportFrame.h"

#include <algorithm>
#include <cmath>

#include "DC.h"
#include "app/OmvikApp.h"
#include "report/OmvikView.h"

namespace {

// A static inside a function is created on first use, so the clock can be set even while other
// globals are still being initialised.
std::function<std::time_t()>& Clock() {
  static std::function<std::time_t()> clock;
  return clock;
}

// The product band of header and footer: the name 47 times, ending in a blank.
CString ProductBand() {
  CString band;
  for (int i = 0; i < 47; ++i) band += "Omvik+ ";
  return band;
}

void Rule(CDC* dc, int y, int right) {
  dc->MoveTo(500, y);
  dc->LineTo(right, y);
}

// A path longer than 100 characters keeps its drive and its end.
CString HeaderPath(const CString& path) {
  if (path.GetLength() <= 100) return path;
  // 3 + 5 + 90 = 98 characters: a path of 101 loses the 8 that follow its first three.
  return path.Left(3) + "....." + path.Right(90);
}

}  // namespace

void SetReportMapping(CDC* dc) {
  dc->SetMapMode(MM_TWIPS);
  const int dpiX = dc->GetDeviceCaps(LOGPIXELSX), dpiY = dc->GetDeviceCaps(LOGPIXELSY);
  const int width = dc->GetDeviceCaps(HORZRES), height = dc->GetDeviceCaps(VERTRES);
  // Without usable device figures the plain twips mapping set above stays in force.
  if (dpiX <= 0 || dpiY <= 0 || width <= 0 || height <= 0) return;
  // One ratio for both directions keeps the proportions, and the 1.0 in the list prevents
  // enlargement. Letter landscape at 600 dpi with 6300 by 4800 printable dots measures 15120 by
  // 11520 twips; the ratios are 1.31 and 0.762, so 0.762 wins and the viewport extent becomes
  // 45714 by -45714.
  const double scale = std::min({1.0, width * 1440.0 / dpiX / REPORT_PAGE_WIDTH,
                                 height * 1440.0 / dpiY / REPORT_PAGE_HEIGHT});
  if (scale >= 1.0) return;
  // Twips of 100 inches against the dots they shrink to: fine steps at any resolution, rounded
  // down so that the page never grows past the area.
  constexpr int kTwips = 144000;
  dc->SetMapMode(MM_ANISOTROPIC);
  dc->SetWindowExt(kTwips, kTwips);
  // The negative height keeps y growing upwards as in MM_TWIPS, so callers use the same negative
  // page coordinates in both mappings.
  dc->SetViewportExt(static_cast<int>(std::floor(100.0 * dpiX * scale)),
                     -static_cast<int>(std::floor(100.0 * dpiY * scale)));
}

void CreateReportFont(CFont& font, int height, int weight, const wchar_t* face) {
  // Default precisions and quality (0), roman family with default pitch.
  constexpr BYTE kRomanFamily = 0x10;
  font.CreateFont(-height, 0, 0, 0, weight, FALSE, FALSE, FALSE, ANSI_CHARSET, 0, 0, 0, kRomanFamily, face);
}

void TextRightAligned(CDC* dc, int rightX, int y, const CString& text) {
  dc->TextOut(rightX - dc->GetTextExtent(text).cx, y, text);
}

void TextWithin(CDC* dc, int x, int y, const CString& text, int right) {
  const int room = right - x;
  int width = dc->GetTextExtent(text).cx;
  // With no room at all there is no size to aim for, so the text goes out unshrunk.
  if (width <= room || room <= 0) {
    dc->TextOut(x, y, text);
    return;
  }
  // Measured again at each size: a font's width does not shrink exactly with its height.
  LOGFONT lf = dc->State().font;
  const int height = std::abs(lf.lfHeight != 0 ? lf.lfHeight : dc->GetTextExtent(text).cy);
  CFont smaller;
  CFont* before = nullptr;
  int h = height;
  for (int k = 0; k < 8 && width > room && h > 1; ++k) {
    // Scales by room over width but drops at least one unit per pass, so the loop advances even
    // when rounding would keep h. With h = 200, width 6000 and room 5000 the first try is 166; if
    // that still measures 5030, the next is 165. After eight passes the text is written at the
    // size reached.
    h = std::max(1, std::min(h - 1, static_cast<int>(static_cast<long long>(h) * room / width)));
    lf.lfHeight = -h;
    lf.lfWidth = 0;
    smaller.DeleteObject();
    smaller.CreateFontIndirect(lf);
    CFont* old = dc->SelectObject(&smaller);
    // Only the first selection returns the caller's font; later ones return `smaller` itself.
    if (!before) before = old;
    width = dc->GetTextExtent(text).cx;
  }
  dc->TextOut(x, y, text);
  dc->SelectObject(before);
}

void ReportCaptionWithin(CDC* dc, int x, int y, const CString& text, int right) {
  if (ReportCaptionsShown()) TextWithin(dc, x, y, text, right);
}

void LeaderRow(CDC* dc, int x, int y, const CString& dots, const CString& label) {
  // A page before may have left the background transparent; the label must blank the dots.
  dc->SetBkMode(OPAQUE);
  dc->SetBkColor(RGB(255, 255, 255));
  // The dots bypass the caption switch, so they print even when the label is left out.
  dc->TextOut(x, y, dots);
  ReportCaption(dc, x, y, label);
}

bool ReportCaptionsShown() { return theApp.m_suppressReportBranding == 0; }

void ReportCaption(CDC* dc, int x, int y, const CString& text) {
  if (ReportCaptionsShown()) dc->TextOut(x, y, text);
}

CString ReportAscTime(const std::tm& t) {
  static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // An out-of-range weekday or month falls back to the first name instead of reading past the
  // table.
  const int day = t.tm_wday >= 0 && t.tm_wday < 7 ? t.tm_wday : 0;
  const int month = t.tm_mon >= 0 && t.tm_mon < 12 ? t.tm_mon : 0;
  return CString::Formatted("%s %s %02d %02d:%02d:%02d %d", kDays[day], kMonths[month], t.tm_mday, t.tm_hour, t.tm_min,
                            t.tm_sec, t.tm_year + 1900);
}

void SetReportClock(std::function<std::time_t()> clock) { Clock() = std::move(clock); }

// The first call only tests whether a function is set; the second pair of parentheses runs it.
std::time_t ReportNow() { return Clock() ? Clock()() : std::time(nullptr); }

// ---------------------------------------------------------------------------------------------

void COmvikView::PrintPageHeader(CDC* dc) {
  CFont large, small, band;
  CreateReportFont(large, 200, REPORT_WEIGHT_NORMAL);
  CreateReportFont(small, 120, REPORT_WEIGHT_NORMAL);
  CreateReportFont(band, 60, REPORT_WEIGHT_NORMAL);
  CFont* before = dc->SelectObject(&large);
  // The pen is a member that gets rebuilt for each header, so the old one is released before
  // CreatePen. It stays selected when the header returns, which a local pen could not.
  m_framePen.DeleteObject();
  m_framePen.CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
  dc->SelectObject(&m_framePen);
  const int ruleRight = ReportRuleRight(m_pageRightInset);
  const int textRight = ReportTextRight(m_pageRightInset);

  dc->SelectObject(&band);
  // The band starts clear of the triple rule down the first page's left edge (x = 500 to 520).
  ReportCaption(dc, 540, -20, ProductBand());
  Rule(dc, 0, ruleRight);
  Rule(dc, -10, ruleRight);

  dc->SelectObject(&large);
  ReportCaption(dc, 600, -180, "Omvik+   Stability Analysis of Geosynthetic Reinforced Soil Structures");
  // The title grows leftwards from the right edge, towards the caption that starts at x = 600 on
  // the same line; the cut at 49 characters bounds that.
  TextRightAligned(dc, textRight, -180, theApp.m_projectTitle.Left(49));

  dc->SelectObject(&small);
  const std::time_t now = ReportNow();
  std::tm local{};
  localtime_r(&now, &local);
  dc->TextOut(600, -400, (ReportCaptionsShown() ? CString("Present Date/Time:  ") : CString()) + ReportAscTime(local));
  TextRightAligned(dc, textRight, -400, HeaderPath(theApp.m_projectFilePath));

  Rule(dc, -610, ruleRight);
  Rule(dc, -620, ruleRight);
  dc->SelectObject(before);
}

void COmvikView::PrintPageFooter(CDC* dc) {
  CFont band, footer;
  CreateReportFont(band, 60, REPORT_WEIGHT_NORMAL);
  CreateReportFont(footer, 160, REPORT_WEIGHT_NORMAL);
  CFont* before = dc->SelectObject(&footer);
  CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
  dc->SelectObject(&pen);
  const int ruleRight = ReportRuleRight(m_pageRightInset);

  Rule(dc, -14490, ruleRight);
  Rule(dc, -14480, ruleRight);
  dc->SelectObject(&band);
  ReportCaption(dc, 500, -14500, ProductBand());
  dc->SelectObject(&footer);
  dc->TextOut(600, -14650, theApp.m_projectTitle);
  if (ReportCaptionsShown()) {
    TextRightAligned(dc, ReportTextRight(m_pageRightInset), -14650,
                     CString::Formatted("Page %d of  %d", m_reportCurrentPage, m_reportLastPage));
  }
  for (int y : {-15100, -15110, -15120}) Rule(dc, y, ruleRight);
  // Relies on PrintPageHeader having created m_framePen.
  dc->SelectObject(&m_framePen);  // not the local pen, which ends here
  dc->SelectObject(before);
}
