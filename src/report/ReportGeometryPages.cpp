// The pages that draw the project's geometry: the simplified slope with its dimensions, water
// points, loads and crack listed above the figure, and the general or tiered slope with its
// notes, loads and crack.
#include <algorithm>

#include "DC.h"
#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "report/OmvikView.h"
#include "report/ReportFrame.h"
#include "report/ReportNumbers.h"
#include "report/ReportSlopeDrawing.h"

namespace {

const COLORREF kBlack = RGB(0, 0, 0);
// Rows write this first and their text over it; the opaque background set by LeaderRow is what
// clears the dots under the text.
const char* const kLeader = ".......................................................................";

// Expects a value already multiplied by its display factor; angles and ratios come in as they are.
CString Real(double v) { return ReportNumber("%.2f", v); }
// A caption's text, or nothing when captions are left out (for captions joined to a value).
CString Caption(const CString& text) { return ReportCaptionsShown() ? text : CString(); }

// A row of the geometry kind: label over the leader at 600, the value ending at 4700, the unit at
// 4800.
void ValueRow(CDC* dc, int y, const char* label, double value, const char* unit) {
  // Has to come first: written after the value, the dots would run through it. The opaque
  // background it sets also blanks any dots beneath the value and the unit.
  LeaderRow(dc, 600, y, kLeader, label);
  TextRightAligned(dc, 4700, y, Real(value));
  dc->TextOut(4800, y, CString(unit));
}

// The value of strip n as the project gives it (a force on the footing or a contact pressure),
// with the unit of a value column.
void StripValue(CDC* dc, const COmvikView& v, int n, int y) {
  // Force and pressure use different factors and units, so the input kind picks all three
  // together. Both callers choose strips by m_stripForce, whichever is printed, so a strip shows
  // its pressure only when its force exceeds 0.001 as well.
  const COmvikApp& a = theApp;
  const bool en = v.m_reportEnglishUnits != 0;
  if (a.m_stripLoadInput == 0) {
    TextRightAligned(dc, 4700, y, Real(a.m_stripForce[n] * v.m_reportForceLengthFactor));
    dc->TextOut(4800, y, CString(en ? "[lb/ft]" : "[kN/m]"));
  } else {
    TextRightAligned(dc, 4700, y, Real(a.m_stripPressure[n] * v.m_reportPressureFactor));
    dc->TextOut(4800, y, CString(en ? "[lb/ft²]" : "[kPa]"));
  }
}

// With a tension crack: its title two lines down, its row below (and the row of its water,
// `waterGap` lines further down).
void CrackSection(CDC* dc, const COmvikView& v, int line, CFont& title, CFont& text, int waterGap) {
  const COmvikApp& a = theApp;
  if (a.m_hasTensionCrack != 1) return;
  line += 2;
  dc->SelectObject(&title);
  ReportCaption(dc, 1200, ReportLineY(line), "TENSILE CRACK");
  dc->SelectObject(&text);
  ++line;
  const char* unit = v.m_reportEnglishUnits != 0 ? " [ft]" : " [m]";
  const double f = v.m_reportLengthFactor;
  // Only the wording passes through Caption; values and units are joined outside it, so they still
  // print, closed up to the left, when captions are left out.
  dc->TextOut(600, ReportLineY(line),
              Caption("Depth of potential tensile crack, D_tc = ") + Real(a.m_crackDepth * f) + unit +
                  Caption(". Minimum distance of beginning of potensial crack from the toe, X_tc = ") +
                  Real(a.m_crackMinDistance * f) + unit);
  if (a.m_hasWaterInCrack == 1) {
    line += waterGap;
    dc->TextOut(
        600, ReportLineY(line),
        Caption("Height of water in crack relative to Depth of crack (D_wt / D_tc) = ") + Real(a.m_crackWaterRatio));
  }
}

// Hands the drawing classes the view's conversion factors, so that figure and text show the same
// units.
ReportDrawingUnits DrawingUnits(const COmvikView& v) {
  return ReportDrawingUnits{v.m_reportLengthFactor, v.m_reportForceLengthFactor, v.m_reportEnglishUnits != 0};
}

}  // namespace

void COmvikView::DrawSimplifiedSlope(CDC* dc, double sizeFactor) {
  ReportSimplifiedSlope(*dc, theApp, DrawingUnits(*this), sizeFactor).Draw();
}

void COmvikView::DrawGeneralSlope(CDC* dc) {
  ReportGeneralSlope(*dc, theApp, DrawingUnits(*this)).Draw(ReportCaptionsShown());
}

void COmvikView::PrintSimpleGeometry(CDC* dc, CPrintInfo*) {
  const COmvikApp& a = theApp;
  const bool en = m_reportEnglishUnits != 0;
  const double f = m_reportLengthFactor, fp = m_reportPressureFactor;
  const char* length = en ? "[ft]" : "[m]";
  const char* lengthAfter = en ? " [ft]" : " [m]";
  const char* pressure = en ? "[lb/ft²]" : "[kPa]";
  CFont text, title, greek;
  CreateReportFont(text, 190, REPORT_WEIGHT_NORMAL);
  CreateReportFont(title, 200, REPORT_WEIGHT_SEMIBOLD);
  CreateReportFont(greek, 200, REPORT_WEIGHT_NORMAL, REPORT_GREEK_FACE);
  CPen black(PS_SOLID, 2, kBlack);
  // Declared after the fonts and the pen it is given, so its lifetime ends before theirs.
  const ReportPageSelection selection(dc, text, &black);

  dc->SelectObject(&title);
  ReportCaption(dc, 1200, ReportLineY(5), "DRAWING OF SPECIFIED GEOMETRY - SIMPLE");
  ReportCaption(dc, 1200, ReportLineY(8), "GEOMETRY");
  dc->SelectObject(&text);
  ValueRow(dc, ReportLineY(9), "Height of slope, H ", a.m_slopeHeight * f, length);
  ValueRow(dc, ReportLineY(10), "Slope angle, i ", a.m_slopeAngle, "[deg.]");
  ValueRow(dc, ReportLineY(11), "Horizontal crest length, A ", a.m_crestWidthA * f, length);
  ValueRow(dc, ReportLineY(12), "Horizontal crest length, B ", a.m_crestWidthB * f, length);
  // The Greek letter follows its label, or stands at the label's place without captions.
  auto greekRow = [&](int line, const char* label, const char* letter, double value) {
    const int y = ReportLineY(line);
    ValueRow(dc, y, label, value, "[deg.]");
    // Measured while the text font is still selected, since the label was written in it. An empty
    // caption measures 0, which puts the letter at x = 600. In the Symbol face "b" shows as beta
    // and "a" as alpha.
    const int x = 600 + dc->GetTextExtent(Caption(label)).cx;
    dc->SelectObject(&greek);
    dc->TextOut(x, y, CString(letter));
    dc->SelectObject(&text);
  };
  greekRow(13, "Backslope angle, ", "b ", a.m_backslopeAngle);
  greekRow(14, "Sloping angle, ", "a ", a.m_toeSlopeAngle);

  if (a.m_waterOption == WATER_PHREATIC) {
    dc->SelectObject(&title);
    const CString heading = Caption("WATER GEOMETRY  ");
    dc->TextOut(6800, ReportLineY(8), heading);
    // The width has to be taken before the text font replaces the title font, or the note would
    // not start where the heading ends.
    const int x = 6800 + dc->GetTextExtent(heading).cx;
    dc->SelectObject(&text);
    ReportCaptionWithin(dc, x, ReportLineY(8),
                        en ? "Coordinates of water line in [ft]" : "Coordinates of water line in [m.]");
    const int n = std::clamp(a.m_simplePhreaticPointCount, 0, 10);
    for (int j = 0; j < n; ++j) {
      const int y = ReportLineY(10 + j);
      ReportCaption(dc, 6600, y, "# ");
      TextRightAligned(dc, 7000, y, CString::Formatted("%d", j + 1));
      dc->TextOut(7600, y, CString("Xw = "));
      TextRightAligned(dc, 9000, y, Real(a.m_simplePhreaticX[j] * f));
      dc->TextOut(9400, y, CString("Yw = "));
      TextRightAligned(dc, 10800, y, Real(a.m_simplePhreaticY[j] * f));
    }
    const int top = ReportLineY(9) - 100, bottom = ReportLineY(10 + n) - 100;
    dc->MoveTo(6400, top);
    dc->LineTo(11000, top);
    dc->MoveTo(6400, bottom);
    dc->LineTo(11000, bottom);
    dc->MoveTo(6400, top);
    dc->LineTo(6400, bottom);
    dc->MoveTo(11000, top);
    dc->LineTo(11000, bottom);
  }

  dc->SelectObject(&title);
  ReportCaption(dc, 1200, ReportLineY(16), "UNIFORM SURCHARGE");
  dc->SelectObject(&text);
  ValueRow(dc, ReportLineY(17), "Surcharge load over A, Q1", a.m_surchargeLoad[0] * fp, pressure);
  ValueRow(dc, ReportLineY(18), "Surcharge load over backslope B, Q2", a.m_surchargeLoad[1] * fp, pressure);
  ValueRow(dc, ReportLineY(19), "Surcharge load away from backslope, Q3", a.m_surchargeLoad[2] * fp, pressure);
  // The last fixed row; the strip and crack sections count on from here.
  int line = 19;

  // Tested ahead of the loop so that the title is not printed without a row below it.
  const bool anyStrip = a.m_stripForce[0] > 0.001 || a.m_stripForce[1] > 0.001 || a.m_stripForce[2] > 0.001;
  if (a.m_useStripLoads == 1 && anyStrip) {
    line += 2;
    dc->SelectObject(&title);
    ReportCaption(dc, 1200, ReportLineY(line), "STRIP LOAD");
    dc->SelectObject(&text);
    static const char* const kLabels[3] = {"Strip Load #1", "Strip Load #2", "Strip Load #3"};
    for (int n = 0; n < 3; ++n) {
      if (!(a.m_stripForce[n] > 0.001)) continue;
      const int y = ReportLineY(++line);
      // Without captions the leaders of strips #2 and #3 go with their labels.
      if (n == 0)
        LeaderRow(dc, 600, y, kLeader, kLabels[n]);
      else {
        // Needs the opaque white background that the ValueRow calls above have already set, or the
        // dots would show through the label.
        ReportCaption(dc, 600, y, kLeader);
        ReportCaption(dc, 600, y, kLabels[n]);
      }
      StripValue(dc, *this, n, y);
      dc->TextOut(5500, y, Caption("Width of base, b = ") + Real(a.m_stripWidth[n] * f) + lengthAfter);
      dc->TextOut(7900, y, Caption("Distance from slope edge, d = ") + Real(a.m_stripDistance[n] * f) + lengthAfter);
    }
  }

  // `line` is the last strip row here, or 19 when no strip was printed.
  CrackSection(dc, *this, line, title, text, 1);

  DrawSimplifiedSlope(dc, 1.0);
}

void COmvikView::PrintGeneralGeometry(CDC* dc, CPrintInfo*) {
  const COmvikApp& a = theApp;
  const bool en = m_reportEnglishUnits != 0;
  const double f = m_reportLengthFactor;
  CFont text, title;
  CreateReportFont(text, 200, REPORT_WEIGHT_NORMAL);
  CreateReportFont(title, 200, REPORT_WEIGHT_SEMIBOLD);
  CPen black(PS_SOLID, 2, kBlack);
  const ReportPageSelection selection(dc, text, &black);

  dc->SelectObject(&title);
  if (a.m_geometryMode == GEOMETRY_GENERAL)
    ReportCaption(dc, 1200, ReportLineY(5), "DRAWING OF SPECIFIED GEOMETRY - GENERAL");
  else if (a.m_geometryMode == GEOMETRY_TIERED)
    ReportCaption(dc, 1200, ReportLineY(5), "DRAWING OF SPECIFIED GEOMETRY - TIERED");
  dc->SelectObject(&text);

  // Sections share their x ordinates, so the notes speak of Y alone; any other input kind gets the
  // x,y wording.
  const bool sections = a.m_geometryInputKind == GEOMETRY_INPUT_SECTIONS;
  ReportCaption(dc, 600, ReportLineY(7),
                sections ? "-- Problem geometry is defined along sections selected by user at x ordinates."
                         : "-- Problem geometry is defined along sections selected by user at x,y coordinates.");
  ReportCaption(dc, 600, ReportLineY(8),
                sections
                    ? "-- Y1 represents the Y ordinates of soil surface.  Y2 represent the ordinates of the end of "
                      "soil layer 1 and "
                    : "-- X1,Y1 represents the coordinates of soil surface.  X2,Y2 represent the coordinates of "
                      "the end of soil layer 1 and ");
  ReportCaption(dc, 600, ReportLineY(9), "     start of soil layer 2, and so on.");
  // The last note always printed. The water notes increment it as they print, so without water no
  // empty line is left.
  int line = 9;
  if (a.m_waterOption == WATER_PHREATIC)
    ReportCaption(dc, 600, ReportLineY(++line),
                  sections ? "-- Yw represents the Y ordinates of phreatic surface."
                           : "-- Xw,Yw represents the coordinates of phreatic surface.");
  else if (a.m_waterOption == WATER_PIEZOMETRIC)
    ReportCaption(dc, 600, ReportLineY(++line),
                  "-- Yw1, Yw2...Yw20 represents the Y ordinates of piezometric heads along line 1,2,3...20, "
                  "respectively.");

  dc->SelectObject(&title);
  ReportCaption(dc, 1200, ReportLineY(line + 2), "GEOMETRY");
  dc->SelectObject(&text);
  // Without captions the bare number remains. The pointer to the next page is added only when the
  // geometry table is among the printed sections.
  CString layers = CString::Formatted("%d", a.m_numSoilLayers);
  if (ReportCaptionsShown()) {
    layers = "Soil profile contains " + layers + " layers";
    if (m_reportSection[PRINT_GEOMETRY_TABLE] == 1) layers += "  (see details in next page)";
  }
  dc->TextOut(600, ReportLineY(line + 3), layers);
  line += 3;
  if (a.m_waterOption == WATER_PHREATIC) {
    dc->SelectObject(&title);
    ReportCaption(dc, 1200, ReportLineY(line + 2), "WATER GEOMETRY  ");
    dc->SelectObject(&text);
    ReportCaption(dc, 600, ReportLineY(line + 3), "Phreatic line was specified.");
    line += 3;
  }

  dc->SelectObject(&title);
  ReportCaption(dc, 1200, ReportLineY(line + 2), "UNIFORM SURCHARGE");
  dc->SelectObject(&text);
  const char* pressureAfter = en ? " [lb/ft²]" : " [kPa]";
  for (int q = 0; q < 3; ++q) {
    // The row depends on q alone, so an absent load keeps its place with "None" and Q3 stays on
    // the third row.
    const int y = ReportLineY(line + 3 + q);
    const bool present =
        a.m_surchargeLoad[q] > 0.001 && a.m_gridX[std::clamp(a.m_toeGridIndex, 0, 149)] <= a.m_surchargeStartX[q];
    // A load counts as present when it exceeds 0.001 and starts at or beyond the x of the toe's
    // grid point; one that starts before the toe is listed as "None". The toe index is clamped to
    // 0..149 before it reads m_gridX.
    if (present) {
      const int n = q + 1;
      dc->TextOut(600, y,
                  Caption(CString::Formatted("Load Q%d = ", n)) + Real(a.m_surchargeLoad[q] * m_reportPressureFactor) +
                      pressureAfter + Caption(" inclined from verical at  ") + Real(a.m_surchargeInclination[q]) +
                      Caption(CString::Formatted(" degrees,  starts at X%ds = ", n)) +
                      Real(a.m_surchargeStartX[q] * f) + Caption(CString::Formatted(" and ends at X%de = ", n)) +
                      Real(a.m_surchargeEndX[q] * f) + (en ? " [ft]." : " [m]."));
    } else {
      // LeaderRow prints its dots even without captions, so an empty string is passed to keep the
      // row of an absent load blank then.
      LeaderRow(dc, 600, y, CString(ReportCaptionsShown() ? kLeader : ""),
                CString::Formatted("Surcharge load, Q%d", q + 1));
      ReportCaption(dc, 4000, y, "None");
    }
  }
  // Two lines down to the title plus three rows: `line` is now the row of Q3.
  line += 5;

  line += 2;
  dc->SelectObject(&title);
  ReportCaption(dc, 1200, ReportLineY(line), "STRIP LOAD");
  dc->SelectObject(&text);
  const char* lengthAfter = en ? " [ft]" : " [m]";
  if (a.m_useStripLoads == 1) {
    static const char* const kLabels[3] = {"Strip Load #1", "Strip Load #2", "Strip Load #3"};
    for (int n = 0; n < 3; ++n) {
      if (!(a.m_stripForce[n] > 0.001)) continue;
      const int y = ReportLineY(++line);
      // Unlike on the simple page, the dots of each strip print here even when captions are left
      // out.
      LeaderRow(dc, 600, y, kLeader, kLabels[n]);
      StripValue(dc, *this, n, y);
      dc->TextOut(5600, y, Caption("Width of base, b = ") + Real(a.m_stripWidth[n] * f) + lengthAfter);
      dc->TextOut(7900, y, Caption("Distance from toe point, d = ") + Real(a.m_stripDistance[n] * f) + lengthAfter);
    }
  } else {
    const int y = ReportLineY(++line);
    dc->TextOut(600, y, CString(kLeader));
    ReportCaption(dc, 2000, y, "None");
  }

  // A gap of 2 leaves one blank line between the crack row and its water row.
  CrackSection(dc, *this, line, title, text, 2);

  DrawGeneralSlope(dc);
}
