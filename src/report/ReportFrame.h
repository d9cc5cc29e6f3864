// What every report page shares: fonts, the text grid, right-aligned values, leader rows, the
// caption switch and the date line's clock. Positions are twips in MM_TWIPS (y grows upwards,
// the page lies at negative y).
#pragma once

#include <ctime>
#include <functional>

#include "CString.h"
#include "Gdi.h"

class CDC;

constexpr const wchar_t* REPORT_FACE = L"Times New Roman";
constexpr const wchar_t* REPORT_GREEK_FACE = L"Symbol";
constexpr int REPORT_WEIGHT_NORMAL = 400;
constexpr int REPORT_WEIGHT_SEMIBOLD = 600;

// Ends of the frame rules and of right-aligned frame texts for a right inset.
constexpr int ReportRuleRight(int rightInset) { return 11500 - rightInset; }
constexpr int ReportTextRight(int rightInset) { return 11400 - rightInset; }

// The report is laid out on 8 by 10.5 inches of printable area: Letter paper inside its
// quarter-inch margins.
constexpr int REPORT_PAGE_WIDTH = 11520;
constexpr int REPORT_PAGE_HEIGHT = 15120;

// Sets a page's device context to twips, origin at the printable area's top-left corner. Where
// the printable area of the chosen paper is smaller than the laid-out page (A4, landscape), the
// twips shrink evenly to fit it, so that the whole page with its frame prints.
void SetReportMapping(CDC* dc);

// A report font: characters `height` twips high (asked for as a negative height), the given
// weight and face, everything else the same for every font of the report.
void CreateReportFont(CFont& font, int height, int weight, const wchar_t* face = REPORT_FACE);

// Top of text line n, and column c of the text grid.
constexpr int ReportLineY(int n) { return -210 * n; }
constexpr int ReportColumnX(int c) { return 1000 + 200 * c; }

// Writes `text` so that it ends at `rightX`, measured with the font selected on `dc` now.
void TextRightAligned(CDC* dc, int rightX, int y, const CString& text);

// Where text may run to at the right: a little inside the page frame's right rule at 11200.
constexpr int REPORT_TEXT_LIMIT = 11150;
// Writes `text` at (x, y) in the font selected on `dc`, or, where it would run past `right`, in the
// same font made just small enough to end there; the selected font is left as it was.
void TextWithin(CDC* dc, int x, int y, const CString& text, int right = REPORT_TEXT_LIMIT);

// A label row over a dotted leader: the dots first, then the label over them at the same place;
// the opaque white background (set here) of the label blanks the dots beneath it. The label is
// a caption.
void LeaderRow(CDC* dc, int x, int y, const CString& dots, const CString& label);

// Captions are left out when the project suppresses the report's branding.
bool ReportCaptionsShown();
// Writes a caption, or nothing when captions are left out.
void ReportCaption(CDC* dc, int x, int y, const CString& text);
// A caption as TextWithin writes it.
void ReportCaptionWithin(CDC* dc, int x, int y, const CString& text, int right = REPORT_TEXT_LIMIT);

// The current local time as the C library's asctime writes it, without the line end:
// "Wed Dec 16 09:05:03 2026" (day of the month in two digits, zero-padded).
CString ReportAscTime(const std::tm& t);
// The clock the date line reads; tests set a fixed one, an empty function restores the system's.
void SetReportClock(std::function<std::time_t()> clock);
std::time_t ReportNow();
