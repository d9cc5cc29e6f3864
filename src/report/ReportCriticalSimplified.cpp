// The critical-results page of the simplified geometry: the minimum factors of safety with the
// critical surfaces of the three analyses, and the slope with the reinforcement layout, the
// critical surfaces and the exclusion zones drawn half as large again as on the geometry page.
#include "report/ReportCriticalSimplified.h"

#include <algorithm>
#include <vector>

#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "app/ExportGeometry.h"
#include "report/OmvikView.h"
#include "report/ReportFrame.h"
#include "report/ReportNumbers.h"
#include "report/ReportSlopeDrawing.h"
#include "app/CriticalSurfaces.h"
#include "results/ThreePartResultReader.h"
#include "ui/SceneGround.h"
#include "ui/SceneReinforcement.h"

namespace {

const COLORREF kBlack = RGB(0, 0, 0);
const char* const kNotConducted = "N O T   C O N D U C T E D";

CString Real(double v) { return ReportNumber("%.2f", v); }

// A factor of safety of 1,000,000 or more is a marker, not a result.
CString Minimum(bool found, double fs) { return "Minimum Factor of Safety = " + (found ? Real(fs) : CString("N/A")); }

// A polyline needs two points; shorter lists draw nothing.
void Polyline(CDC& dc, const std::vector<CPoint>& pts) {
  if (pts.size() >= 2) dc.Polyline(pts.data(), static_cast<int>(pts.size()));
}

// Turns surface points from model coordinates into page coordinates in the same order, so the
// result can be drawn directly as a connected line.
template <class Points>
std::vector<CPoint> Mapped(const Points& points, const LayoutMapping& at) {
  std::vector<CPoint> out;
  for (const SurfacePoint& p : points) out.push_back(at(p.first, p.second));
  return out;
}

}  // namespace

// Writes the three analyses one below the other, each as a heading, optional zone points, the
// minimum factor of safety and the critical surface. The caller's toe must already be in report
// units, since it is added after the length factor is applied. On return, lines holds the last
// line used and the heading positions that the drawing needs for its zone marks.
void PrintCriticalResultsText(CDC* dc, const COmvikView& view, CFont& text, CFont& heading, double toeX, double toeY,
                              CriticalPageLines& lines) {
  const COmvikApp& a = theApp;
  const double f = view.m_reportLengthFactor;
  const bool en = view.m_reportEnglishUnits != 0;
  const char* pairUnit = en ? ")  [ft]" : ")  [m]";
  // With x = 4, a factor of 0.5 and a toe at 3, this prints 4 * 0.5 + 3 = "5.00". Lengths such as
  // the radius take the factor but not the toe.
  auto X = [&](double x) { return Real(x * f + toeX); };
  auto Y = [&](double y) { return Real(y * f + toeY); };
  // A reference, so each step down the page is also seen by the caller, which places the drawing's
  // heading after the text.
  int& t = lines.line;
  auto y = [&t] { return CriticalLineY(t); };
  // The heading of an analysis. When its exclusion zone is in use and the analysis ran, the
  // heading goes on with the zone's note, on the next line where the frame leaves no room beside
  // it, and the zone's points follow in rows of four, short of the zone's legend mark; the y of
  // such a heading is recorded.
  const int frameRight = ReportRuleRight(view.m_pageRightInset);
  // The heading font must be selected on entry, because the fit is measured with it, and it is
  // selected again on return. Without a zone, recordedY is left untouched.
  auto headingLines = [&](const char* title, bool zone, int pointCount, const double* zx, const double* zy,
                          int& recordedY) {
    CString line(title);
    if (!zone) {
      ReportCaption(dc, 1200, y(), line);
      return;
    }
    recordedY = y();
    const CString note =
        pointCount == 2 ? " with slip surfaces excluded from this line:" : " with slip surfaces excluded from this polygon:";
    if (1200 + dc->GetTextExtent(line + note).cx <= frameRight) {
      ReportCaption(dc, 1200, y(), line + note);
    } else {
      ReportCaption(dc, 1200, y(), line);
      ++t;
      // Drops the note's leading blank, which is needed only when the note follows the title on
      // one line.
      ReportCaption(dc, 1200, y(), note.Mid(1));
    }
    dc->SelectObject(&text);
    // Any count other than 2 is held to 0 to 10, which bounds the reads from the coordinate
    // arrays.
    const int points = pointCount == 2 ? 2 : std::clamp(pointCount, 0, 10);
    for (int k = 0; k < points; ++k) {
      // A new line starts at k = 0, 4 and 8. Six points give four at x = 1800, 3700, 5600 and
      // 7500, then two on the next line at 1800 and 3700.
      if (k % 4 == 0) ++t;
      if (k == 0) dc->TextOut(1200, y(), CString(en ? "[ft]" : "[m]"));
      dc->TextOut(1800 + 1900 * (k % 4), y(), "(" + X(zx[k]) + ", " + Y(zy[k]) + ")");
    }
    dc->SelectObject(&heading);
  };
  // The heading of the next analysis, two lines down.
  auto nextHeading = [&](const char* title, bool zone, int pointCount, const double* zx, const double* zy,
                         int& recordedY) {
    dc->SelectObject(&heading);
    t += 2;
    headingLines(title, zone, pointCount, zx, zy, recordedY);
  };
  auto notConducted = [&] {
    t += 2;
    dc->TextOut(1800, y(), CString(kNotConducted));
  };

  dc->SelectObject(&heading);
  t = 4;
  ReportCaption(dc, 1200, y(), "CRITICAL RESULTS OF ROTATIONAL AND TRANSLATIONAL STABILITY ANALYSES");
  // The text starts one line higher when the layout drawing shares the page.
  t = view.m_reportSection[PRINT_LAYOUT_DRAWING] == 1 ? 5 : 6;

  // Rotational analysis.
  const bool rotational = a.m_rotationalAnalysisDone == 1;
  headingLines("Rotational (Circular Arc; Bishop) Stability Analysis", a.m_exclusionZoneGlobalUsed == 1 && rotational,
               a.m_exclusionZoneGlobalPointCount, a.m_exclusionZoneGlobalX, a.m_exclusionZoneGlobalY,
               lines.yRotational);
  if (rotational) {
    const auto circle = FindCriticalCircle(a);
    dc->SelectObject(&text);
    ++t;
    // The 0.0 is only a filler: without a circle, Minimum prints "N/A" and ignores the number.
    dc->TextOut(600, y(), Minimum(circle.has_value(), circle ? a.m_rotEntryFs[circle->entry] : 0.0));
    if (circle) {
      ++t;
      dc->TextOut(600, y(),
                  "Critical Circle:  Xc = " + X(circle->xc) + (en ? "[ft], Yc = " : "[m], Yc = ") + Y(circle->yc) +
                      (en ? "[ft], R = " : "[m], R = ") + Real(circle->radius * f) +
                      (en ? "[ft].  (Number of slices used = " : "[m].  (Number of slices used = ") +
                      CString::Formatted("%d", a.m_rotCritSliceCount) + " )");
    }
  } else {
    notConducted();
  }

  // Two-part wedges and direct sliding.
  const bool sliding = a.m_slidingAnalysisDone == 1;
  // The zone is announced only if the analysis ran with it in use, the same condition under which
  // DrawLayoutExclusionZones draws it.
  nextHeading("Translational (2-Part Wedge; Spencer), Direct Sliding, Stability Analysis",
              a.m_exclusionZone2PUsed == 1 && sliding, a.m_exclusionZone2PPointCount, a.m_exclusionZone2PX,
              a.m_exclusionZone2PY, lines.yTwoPart);
  const char* kFullLength =
      "Direct sliding is computed only along the full length of each layer (i.e., x1=x2=rear-end of reinforcement)";
  // Option 3 prints no note, 1 prints only the selected-layers note, 0 only the full-length note,
  // and any other value prints the full-length note with its continuation line.
  if (a.m_dsSlidingOption != 3) {
    dc->SelectObject(&text);
    if (a.m_dsSlidingOption == 1) {
      ++t;
      dc->TextOut(1200, y(), CString("Direct sliding is computed only along selected layers of reinforcement."));
    } else {
      ++t;
      dc->TextOut(1200, y(), CString(kFullLength));
      if (a.m_dsSlidingOption != 0) {
        ++t;
        dc->TextOut(1200, y(), CString("and only along selected layers of reinforcement."));
      }
    }
  }
  if (sliding) {
    const auto entry = FindCriticalTwoPartEntry(a, view.m_reportLayerCount);
    dc->SelectObject(&text);
    ++t;
    // As with the circle, an empty entry prints "N/A"; the wedge's corners are read only when an
    // entry exists, because it is the index into the layer arrays.
    dc->TextOut(600, y(), Minimum(entry.has_value(), entry ? a.m_dsLayerFs[*entry] : 0.0));
    if (entry) {
      const int j = *entry;
      ++t;
      dc->TextOut(600, y(), CString("Critical Two-Part Wedge:"));
      dc->TextOut(3000, y(), "(Xa = " + X(a.m_dsLayerXa[j]) + ", Ya = " + Y(a.m_dsLayerYa[j]) + pairUnit);
      ++t;
      dc->TextOut(3000, y(), "(Xb = " + X(a.m_dsLayerXb[j]) + ", Yb = " + Y(a.m_dsLayerYb[j]) + pairUnit);
      ++t;
      dc->TextOut(3000, y(), "(Xc = " + X(a.m_dsLayerXc[j]) + ", Yc = " + Y(a.m_dsLayerYc[j]) + pairUnit);
      ++t;
      dc->TextOut(3000, y(), CString::Formatted("(Number of slices used = %d )", 30));
      ++t;
      dc->TextOut(3000, y(), "Interslice resultant force inclination = " + Real(a.m_dsLayerTheta[j]) + " [degrees]");
    }
  } else {
    notConducted();
  }

  // Three-part wedges.
  const bool threePart = a.m_threePartAnalysisDone == 1;
  nextHeading("Three-Part Wedge Stability Analysis", a.m_exclusionZone3PUsed == 1 && threePart,
              a.m_exclusionZone3PPointCount, a.m_exclusionZone3PX, a.m_exclusionZone3PY, lines.yThreePart);
  if (threePart) {
    const ThreePartResultReader reader(a);
    const double low = reader.RunMinimum(reader.CaseCount(false));
    // The minimum may be a marker instead of a result, so it is tested before the number or the
    // wedge's coordinates are printed.
    const bool found = ThreePartResultReader::IsResult(low);
    dc->SelectObject(&text);
    ++t;
    dc->TextOut(600, y(), Minimum(found, low));
    if (found) {
      const double* wx = a.m_wedge3CriticalX;
      const double* wy = a.m_wedge3CriticalY;
      struct Row {
        const char* x;
        const char* y;
        int k;
      };
      // The rows are printed in a different order from the one in which the points are stored: k
      // is the index into the critical arrays, so the first row reads element 3 and the last reads
      // element 2.
      const Row rows[4] = {{"(X2 = ", "Y2 = ", 3},
                           {"(X-left = ", "Y-left = ", 0},
                           {"(X-right = ", "Y-right = ", 1},
                           {"(X1 = ", "Y1 = ", 2}};
      ++t;
      dc->TextOut(600, y(), CString("Critical Three-Part Wedge:"));
      for (int r = 0; r < 4; ++r) {
        // The first row shares its line with the "Critical Three-Part Wedge:" label, so only later
        // rows move down.
        if (r > 0) ++t;
        dc->TextOut(3000, y(), rows[r].x + X(wx[rows[r].k]) + ",");
        dc->TextOut(4800, y(), rows[r].y + Y(wy[rows[r].k]) + pairUnit);
      }
      ++t;
      dc->TextOut(3000, y(), CString::Formatted("(Number of slices used = %d )", 45));
      ++t;
      dc->TextOut(3000, y(), "Interslice resultant force inclination = " + Real(a.m_ds3CritTheta) + " [degrees]");
    }
  } else {
    notConducted();
  }
}

// The front positions come from the caller, which lets each kind of geometry pass its own array;
// the lengths come from the application.
void DrawLayoutReinforcement(CDC& dc, const COmvikApp& app, const double* frontX, const SceneMap& map) {
  ReinfLineStyle style = ReinfLineStyle::Of(app, 5, ReinfRun::MappedEnd, 0.0);
  style.otherType = ReinfOtherType::NearestType;
  DrawReinforcementLines(dc, map, LayoutReinfLines(app, ExportedLayerCount(app), frontX, app.m_reinfLength), style);
}

// Draws up to three surfaces with one wide black pen. Each needs both a finished analysis and a
// usable result, so an analysis that ran without finding a critical surface adds nothing.
void DrawLayoutCriticalSurfaces(CDC& dc, const COmvikApp& app, const LayoutMapping& at) {
  CPen pen(PS_SOLID, 50, kBlack);
  CPen* old = dc.SelectObject(&pen);
  if (app.m_rotationalAnalysisDone == 1)
    if (const auto circle = FindCriticalCircle(app)) Polyline(dc, Mapped(CircleArcPoints(*circle), at));
  if (app.m_slidingAnalysisDone == 1)
    if (const auto entry = FindCriticalTwoPartEntry(app, ExportedLayerCount(app)))
      Polyline(dc, Mapped(TwoPartWedgePoints(app, *entry), at));
  if (app.m_threePartAnalysisDone == 1) {
    const ThreePartResultReader reader(app);
    // The same test as in the text, so a wedge is drawn only where the text would give a number
    // for its factor of safety.
    if (ThreePartResultReader::IsResult(reader.RunMinimum(reader.CaseCount(false))))
      Polyline(dc, Mapped(ThreePartWedgePoints(app), at));
  }
  // The local pen must be deselected before it is destroyed on return.
  dc.SelectObject(old);
}

// Draws each zone in its own colour, with a matching legend mark near the heading that announced
// it. The heading positions come from PrintCriticalResultsText, so the text must be printed before
// this runs if marks are wanted.
void DrawLayoutExclusionZones(CDC& dc, const COmvikApp& app, const SceneMap& map, const CriticalPageLines& lines,
                              const CRect& frame) {
  struct Zone {
    int used, done, count;
    const double* x;
    const double* y;
    COLORREF colour;
    int hatch;
    int headingY;
  };
  const Zone zones[3] = {
      {app.m_exclusionZoneGlobalUsed, app.m_rotationalAnalysisDone, app.m_exclusionZoneGlobalPointCount,
       app.m_exclusionZoneGlobalX, app.m_exclusionZoneGlobalY, RGB(255, 0, 0), HS_DIAGCROSS, lines.yRotational},
      {app.m_exclusionZone2PUsed, app.m_slidingAnalysisDone, app.m_exclusionZone2PPointCount, app.m_exclusionZone2PX,
       app.m_exclusionZone2PY, RGB(0, 255, 0), HS_VERTICAL, lines.yTwoPart},
      {app.m_exclusionZone3PUsed, app.m_threePartAnalysisDone, app.m_exclusionZone3PPointCount, app.m_exclusionZone3PX,
       app.m_exclusionZone3PY, RGB(0, 0, 255), HS_BDIAGONAL, lines.yThreePart}};
  for (const Zone& z : zones) {
    if (z.used != 1 || z.done != 1) continue;
    const int yh = z.headingY;
    const bool mark = yh != 0;  // no heading announced it: the zone without its mark
    // Two points form a line, which is drawn here with pens; other counts go to the polygon
    // drawing below.
    if (z.count == 2) {
      CPen wide(PS_SOLID, 50, z.colour), core(PS_SOLID, 3, kBlack);
      CPen* old = dc.SelectObject(&wide);
      // The wide coloured stroke goes first and the thin black one on top. In the other order the
      // colour would cover the black core.
      for (CPen* pen : {&wide, &core}) {
        dc.SelectObject(pen);
        {
          // The clip lives only in this inner block. The mark below lies beside the text, not in
          // the figure, and must be drawn after the clip has ended.
          const FrameClip clip(dc, frame);
          dc.MoveTo(map.P(z.x[0], z.y[0]));
          dc.LineTo(map.P(z.x[1], z.y[1]));
        }
        if (mark) {
          // The mark is placed relative to the recorded heading: for a heading at y = -3000 it
          // runs from -3700 to -3300. The polygon's square uses the same corners.
          dc.MoveTo(9700, yh - 700);
          dc.LineTo(10100, yh - 300);
        }
      }
      dc.SelectObject(old);
    } else {
      const CPoint square[4] = {CPoint(9700, yh - 700), CPoint(10100, yh - 700), CPoint(10100, yh - 300),
                                CPoint(9700, yh - 300)};
      ExclusionZoneStyle style;
      style.colour = z.colour;
      style.hatch = z.hatch;
      style.outlineWidth = 2;
      style.restoreBkMode = true;
      style.frame = &frame;
      if (mark) {
        // The style keeps a pointer to the square, so the square must live until the shape has
        // been drawn.
        style.legendMark = square;
        style.legendMarkPoints = 4;
      }
      DrawExclusionZoneShape(dc, map, z.x, z.y, style);
    }
  }
}

// Prints the text, the drawing or both, as the section choices say. One line counter runs through
// both parts, so the drawing's heading follows the text when there is any and moves up when there
// is none.
void COmvikView::PrintCriticalResultsSimple(CDC* dc, CPrintInfo*) {
  const COmvikApp& a = theApp;
  CFont text, heading;
  CreateReportFont(text, 210, REPORT_WEIGHT_NORMAL);
  CreateReportFont(heading, 210, REPORT_WEIGHT_SEMIBOLD);
  // Declared after the fonts, so it is destroyed before them.
  const ReportPageSelection selection(dc, text);

  CriticalPageLines lines;
  if (m_reportSection[PRINT_CRITICAL_RESULTS] == 1) {
    // The toe is the origin here, so coordinates are printed relative to it.
    PrintCriticalResultsText(dc, *this, text, heading, 0.0, 0.0, lines);
    ++lines.line;  // an empty line, so the drawing's heading does not read as the text's last line
  }
  // Runs with or without the text above; after the text, the two steps together leave the empty
  // line.
  ++lines.line;

  if (m_reportSection[PRINT_LAYOUT_DRAWING] == 1) {
    dc->SelectObject(&heading);
    ReportCaption(dc, 1200, CriticalLineY(lines.line), "REINFORCEMENT LAYOUT: DRAWING");
    ReportSimplifiedSlope figure(*dc, a, {m_reportLengthFactor, m_reportForceLengthFactor, m_reportEnglishUnits != 0},
                                 1.5);
    if (figure.HasFigure()) {
      // The same placement in two forms: a function for the lists of surface points, and a scene
      // map for the reinforcement and zone drawing. Both take the figure's toe and scale, so the
      // parts line up.
      const LayoutMapping at = [&figure](double x, double y) { return figure.At(x, y); };
      const LayoutToe toe{ReportSimplifiedSlope::kToeX, ReportSimplifiedSlope::kToeY, figure.Scale()};
      const SceneMapOf<LayoutToe> map(toe, LAYOUT_TWIPS_PER_PIXEL, 1.0);
      const bool ran = a.m_slidingAnalysisDone == 1 || a.m_rotationalAnalysisDone == 1;
      // The longest layer counts only after a rotational or sliding analysis has run; otherwise a
      // token length of 0.01 is passed.
      figure.DrawSoilZones(ran ? ReportLongestLayer(a) : 0.01);
      {
        // Limits the reinforcement and the critical surfaces to the figure's frame. The block ends
        // before the scale is drawn, so the scale is not cut off by this clip.
        const FrameClip clip(*dc, figure.Frame());
        DrawLayoutReinforcement(*dc, a, a.m_reinfFrontXSimple, map);
        DrawLayoutCriticalSurfaces(*dc, a, at);
      }
      figure.DrawScale(ReportScaleText{true, &text});
      DrawLayoutExclusionZones(*dc, a, map, lines, figure.Frame());
      // Comes last, so the facing lies over the zones wherever they overlap.
      figure.DrawFacing();
    }
  }
}
