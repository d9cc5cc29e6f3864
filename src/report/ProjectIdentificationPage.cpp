/*
 * Prints the report's cover page from the project and company data. Small helpers first shape the
 * text: they shorten the path, describe the program mode, join the address parts and wrap the
 * description. The page routine then draws the title, rules and logo at fixed places, and runs a
 * line counter down the page for the text. Optional rows and a shorter description therefore move
 * everything below them up.
 */
#include "report/ProjectIdentificationPage.h"

#include "Bmp.h"
#include "DC.h"
#include "app/OmvikApp.h"
#include "report/OmvikView.h"
#include "report/ReportFrame.h"

namespace {

constexpr int kLabelX = 1200, kValueX = 3000;

// The path on the cover page: whole below 61 characters, else its start and its end.
CString CoverPath(const CString& path) {
  // A shortened path has 67 characters: 10 from the start, 7 of filler and 50 from the end, which
  // keeps the file name in view unless it is longer than that.
  if (path.GetLength() < 61) return path;
  return path.Left(10) + " ..... " + path.Right(50);
}

// Builds one sentence from the geometry and the reinforcement. The choice of no reinforcement is
// tested first, so a material still set in the project is then ignored; an unlisted mode or
// material adds no words.
CString ProgramModeText() {
  CString text("Analysis");
  switch (theApp.m_geometryMode) {
    case GEOMETRY_SIMPLIFIED: text += " of a Simplified Slope"; break;
    case GEOMETRY_GENERAL: text += " of a General Slope"; break;
    case GEOMETRY_TIERED: text += " of a Tiered Slope"; break;
    default: break;
  }
  if (theApp.m_reinforcementChoice == REINF_NONE)
    text += " using NO reinforcement material.";
  else if (theApp.m_reinforcementMaterial == MATERIAL_GEOSYNTHETIC)
    text += " using GEOSYNTHETIC as reinforcing material.";
  else if (theApp.m_reinforcementMaterial == MATERIAL_METALLIC)
    text += " using METALLIC as reinforcing material.";
  return text;
}

}  // namespace

CString CityStateZipLine(const CString& city, const CString& state, const CString& zip) {
  CString line;
  // The part is taken by value so that it can be trimmed without changing the caller's string.
  // With an empty city, "OH" and "44101" give "OH  44101", with no leading comma.
  auto add = [&line](CString part, const char* separator) {
    part.Trim();
    if (part.IsEmpty()) return;
    if (!line.IsEmpty()) line += separator;
    line += part;
  };
  add(city, "");
  add(state, ", ");
  add(zip, "  ");
  return line;
}

// Walks the text with p at the start of the next line; whatever remains after the sixth line is
// dropped. For 100 characters whose only blank is at index 65, k falls from 70 to 65, the first
// line takes 65 characters, p becomes 66 and the last 34 form the second line.
std::vector<CString> WrapDescription(const CString& text) {
  constexpr int kWidth = 70, kShortest = 40, kMaxLines = 6;
  std::vector<CString> lines;
  int p = 0;
  const int length = text.GetLength();
  while (static_cast<int>(lines.size()) < kMaxLines && p < length) {
    // Only a remainder shorter than 70 is taken whole. One of exactly 70 goes through the search
    // below, where the length test keeps the index inside the text.
    if (length - p < kWidth) {
      lines.push_back(text.Mid(p));
      break;
    }
    int k = kWidth;
    while (k >= kShortest && (p + k >= length || text[p + k] != L' ')) --k;
    if (k >= kShortest) {
      lines.push_back(text.Mid(p, k));
      p += k + 1;
    } else {
      lines.push_back(text.Mid(p, kWidth));
      p += kWidth;
    }
  }
  return lines;
}

void COmvikView::PrintProjectIdentification(CDC* dc, CPrintInfo*) {
  CFont title, text, heading;
  CreateReportFont(title, 400, REPORT_WEIGHT_NORMAL);
  CreateReportFont(text, 200, REPORT_WEIGHT_NORMAL);
  CreateReportFont(heading, 200, REPORT_WEIGHT_SEMIBOLD);
  CPen pen(PS_SOLID, 2, RGB(0, 0, 0));
  // The objects selected before are kept and put back at the end, because the fonts and the pen
  // here are locals and must not be destroyed while selected.
  CFont* before = dc->SelectObject(&title);

  const CString projectTitle = theApp.m_projectTitle.Left(49);
  const int right = ReportRuleRight(m_pageRightInset);
  // The width is measured in the font currently selected, so the title font must be in place
  // before this line.
  dc->TextOut((right - dc->GetTextExtent(projectTitle).cx) / 2, -3300, projectTitle);

  CPen* penBefore = dc->SelectObject(&pen);
  auto line = [dc](int x1, int y1, int x2, int y2) {
    dc->MoveTo(x1, y1);
    dc->LineTo(x2, y2);
  };
  for (int y : {-4300, -4310, -4320}) line(500, y, right, y);
  for (int y : {-2900, -2910, -2920}) line(500, y, right, y);
  for (int d : {0, 10, 20}) line(right - d, 0, right - d, -15100);
  for (int x : {500, 510, 520}) line(x, 0, x, -15100);
  const CPoint box[] = {{600, -3000}, {11100, -3000}, {11100, -4200}, {600, -4200}, {600, -3000}};
  dc->Polyline(box, 5);

  CDIBSectionLite logo;
  logo.Load(theApp.m_logoBitmapPath);
  if (theApp.m_printLogo == 1) logo.Stretch(dc, CPoint(600, -700), CSize(10500, 2100));

  int n = 23;
  // Prints at the current line without advancing n, and leaves the text font selected for the rows
  // that follow.
  auto headingAt = [&](int x, const CString& caption) {
    dc->SelectObject(&heading);
    ReportCaption(dc, x, ReportLineY(n), caption);
    dc->SelectObject(&text);
  };
  // Advances n itself. An empty label prints only the value, which continues the row above, as the
  // second street line does.
  auto row = [&](const CString& label, const CString& value) {
    if (!label.IsEmpty()) ReportCaption(dc, kLabelX, ReportLineY(n), label);
    dc->TextOut(kValueX, ReportLineY(n), value);
    ++n;
  };
  headingAt(kLabelX, "PROJECT IDENTIFICATION");
  n = 25;
  row("Title:", theApp.m_projectTitle);
  row("Project Number:", theApp.m_projectNumber + " - " + theApp.m_projectNumberSuffix);
  row("Client:", theApp.m_clientName);
  row("Designer:", theApp.m_designerName);
  if (!theApp.m_stationNumber.IsEmpty()) row("Station Number:", theApp.m_stationNumber);
  ++n;
  headingAt(kLabelX, "Description:");
  ++n;
  for (const CString& l : WrapDescription(theApp.m_projectDescription)) dc->TextOut(2000, ReportLineY(n++), l);
  ++n;
  headingAt(kLabelX, "Company's information:");
  n += 2;
  row("Name:", theApp.m_companyName);
  row("Street:", theApp.m_companyStreet);
  if (theApp.m_companyStreet2.GetLength() > 1) row(CString(), theApp.m_companyStreet2);
  row(CString(), CityStateZipLine(theApp.m_companyCity, theApp.m_companyState, theApp.m_companyZip));
  row("Telephone #:", theApp.m_companyPhone);
  row("Fax #:", theApp.m_companyFax);
  row("E-Mail:", theApp.m_companyEmail);
  ++n;
  headingAt(kLabelX, "File path and name:");
  dc->TextOut(4000, ReportLineY(n++), CoverPath(theApp.m_projectFilePath));
  headingAt(kLabelX, "Original date and time of creating this file:");
  dc->TextOut(6000, ReportLineY(n++), theApp.m_projectDateTime);
  n += 2;
  headingAt(kLabelX, "PROGRAM MODE:");
  // The heading left n unchanged, so the mode text lands beside it on the same line.
  ReportCaption(dc, kValueX, ReportLineY(n), ProgramModeText());
  dc->SelectObject(penBefore);
  dc->SelectObject(before);
}
