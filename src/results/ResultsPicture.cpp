/*
 * Maps a slope project onto the client area of a results window and answers pointer questions
 * through that same mapping. ResultsFrameFor turns client size, zoom and shifts into a
 * ResultsFrame; outlines, picks and read-out take that frame, so they agree with the picture only
 * when both use the same one. World y grows upwards and pixel y downwards, hence the sign changes.
 * The other functions serve the dialog around the picture: they keep charts clear of controls,
 * capture the window, and hold menu items and safety-map settings in line with the project.
 * CopyCommonGridShifted must have filled the grid copies before GeneralSoilAt reads them.
 */
#include "results/ResultsPicture.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "CommonDialogs.h"
#include "Frame.h"
#include "Wnd.h"
#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "messages/Policing.h"
#include "res/ControlIds.h"
#include "results/ResultsIds.h"
#include "results/SafetyMap.h"
#include "ui/DrawingFrame.h"
#include "ui/FsPalette.h"
#include "ui/PaintClient.h"
#include "ui/PictureCapture.h"
#include "ui/SlopeDrawing.h"

namespace {
// The safety-map legend's column: its title from 40 pixels on, its boxes and values up to 170.
constexpr double kLegendColumnRight = 215;
}  // namespace

double PrintAreaLeft(double areaLeft, int width) {
  if (!PicturePrintSizeSet() || width <= 0) return areaLeft;
  // The legend's column has a fixed pixel width, so its share grows as the picture narrows: 215 of
  // 1000 pixels gives 0.215, while 215 of 400 would give 0.54 and is held at 0.5.
  return std::max(areaLeft, std::min(kLegendColumnRight / width, 0.5));
}

ResultsFrame ResultsFrameFor(const COmvikApp& a, double slopeHeight, double zoom, double shiftX, double shiftY,
                             const ResultsLayout& layout, int width, int height) {
  ResultsFrame t;
  const double w = width, h = height;
  t.left = w * layout.areaLeft;
  t.right = w * layout.areaRight;
  t.top = h * layout.areaTop;
  t.bottom = h * layout.areaBottom;
  if (a.m_geometryMode == GEOMETRY_SIMPLIFIED) {
    // At zoom 1 the slope takes a quarter of the client height: 800 pixels and a 10 m slope give
    // 20 pixels per metre, a face 200 pixels high.
    t.s = h / slopeHeight * 0.25 * zoom;
    t.xt = t.ox = w * layout.toeAtX + shiftX;
    t.yt = t.oy = h * layout.toeAtY + shiftY;
  } else {
    t.s = t.bottom / (a.m_frameUpperY - a.m_frameLowerY) * zoom;
    t.ox = t.left - (a.m_frameLeftX - shiftX) * t.s + shiftX;
    t.oy = (a.m_frameLowerY + shiftY) * t.s + t.bottom + shiftY;
    // An empty grid still reads index 0, and a toe index beyond the grid falls back to the last
    // point.
    const int n = std::clamp(a.m_gridPointCount, 1, 100);
    const int toe = std::clamp(a.m_toeGridIndex, 0, n - 1);
    t.xt = t.ox + a.m_gridX[toe] * t.s;
    t.yt = t.oy - a.m_gridY[0][toe] * t.s;
  }
  // For printing: the area from the legend's column on, everything drawn smaller about the toe's
  // height so that what stood at the area's left side now stands at its new one.
  const double left = w * PrintAreaLeft(layout.areaLeft, width);
  if (left > t.left && t.right > left) {
    // With an area from 0 to 1000 pixels and a new left side at 215, k is 0.785 and a toe at x =
    // 450 moves to about 568. The lambda x() reads t.left, so t.left may change only after the
    // points are mapped.
    const double k = (t.right - left) / (t.right - t.left);
    auto x = [&](double v) { return left + (v - t.left) * k; };
    auto y = [&](double v) { return t.yt + (v - t.yt) * k; };
    t.ox = x(t.ox), t.xt = x(t.xt), t.oy = y(t.oy);
    t.s *= k;
    t.left = left;
  }
  // A scale of 0 makes Usable() false, which the hit tests and the read-out ask before they work
  // with s.
  if (!UsableScale(t.s)) t.s = 0.0;
  return t;
}

const int kResultsViewButtons[7] = {kZoomIn, kZoomOut, kFitScreen, kMoveL, kMoveR, kMoveU, kMoveD};

int ChartDropBelowControls(const CDialog& dlg, std::initializer_list<int> ids, double chartTop) {
  int lowest = 0;
  for (int id : ids) {
    const CWnd* c = dlg.GetDlgItem(id);
    if (!c || !c->IsWindowVisible()) continue;
    CRect r;
    c->GetWindowRect(&r);
    dlg.ScreenToClient(&r);
    lowest = std::max(lowest, r.bottom);
  }
  constexpr int kGap = 6;
  // With none of the controls shown, lowest stays 0 and a chart at the very top still drops 6
  // pixels. A lowest edge at 40 and a chart top at 10 give a drop of 36.
  return std::max(0, lowest + kGap - static_cast<int>(chartTop));
}

int ChartDropClearOfControls(const CDialog& dlg, const CRect& chart, std::vector<CRect> taken) {
  constexpr int kGap = 6;
  for (const auto& c : dlg.Controls())
    if (c->visible && !c->destroyed) taken.push_back(c->rectPx);
  // Growing the rectangles by the gap lets a plain overlap test keep the distance.
  for (CRect& r : taken) r.InflateRect(kGap, kGap);
  CRect client;
  dlg.GetClientRect(&client);
  // Each control the chart meets pushes it below that control, until none is met.
  int drop = 0;
  // A drop past one control can land the chart on another already checked, so passes repeat until
  // one finds no overlap. Each new drop is larger than the last, because an overlap requires top <
  // r.bottom, and so the loop ends. A chart from 10 to 110 over a control from 20 to 40, grown to
  // 14 to 46, drops by 36.
  for (bool moved = true; moved;) {
    moved = false;
    for (const CRect& r : taken) {
      const int top = chart.top + drop, bottom = chart.bottom + drop;
      if (r.left < chart.right && chart.left < r.right && r.top < bottom && top < r.bottom) {
        drop = r.bottom - chart.top;
        moved = true;
      }
    }
    // Tested after the first pass too, so a chart that already reaches below the client area gives
    // -1 even with no control in its way.
    if (chart.bottom + drop > client.bottom) return -1;
  }
  return drop;
}

void LoadResultsViewButtons(CDialog& dlg, CBitmapButton (&buttons)[7]) {
  for (int k = 0; k < 7; ++k) buttons[k].AutoLoad(kResultsViewButtons[k], &dlg);
}

bool ApplyResultsViewButton(COmvikApp& a, int id, bool simplified, double& zoom, double& shiftX, double& shiftY) {
  // In the general geometry ResultsFrameFor applies a shift in metres and again in pixels, so a
  // step of 2 at 20 pixels per metre moves the picture 42 pixels.
  const double step = simplified ? 10.0 : 2.0;
  switch (id) {
    case FRAME_ID_ZOOM_IN:
      zoom *= 1.1;
      a.m_resultsViewScale = zoom;
      return true;
    case FRAME_ID_ZOOM_OUT:
      zoom /= 1.1;
      a.m_resultsViewScale = zoom;
      return true;
    // Fit changes only the caller's values; the project's results view keeps what the last zoom or
    // move stored.
    case FRAME_ID_FIT_SCREEN:
      zoom = simplified ? FRAME_SIMPLE_FIT_ZOOM : FRAME_GENERAL_FIT_ZOOM;
      shiftX = shiftY = 0.0;
      return true;
    case FRAME_ID_MOVE_L:
      shiftX -= step;
      a.m_resultsViewShiftX = shiftX;
      return true;
    case FRAME_ID_MOVE_R:
      shiftX += step;
      a.m_resultsViewShiftX = shiftX;
      return true;
    case FRAME_ID_MOVE_U:
      shiftY -= step;
      a.m_resultsViewShiftY = shiftY;
      return true;
    case FRAME_ID_MOVE_D:
      shiftY += step;
      a.m_resultsViewShiftY = shiftY;
      return true;
    default:
      return false;
  }
}

// Everything is in pixels from the toe (tx, ty), heights being subtracted. f is the horizontal run
// of the face, v the rise of the backslope over B, and the three outlines share the starting point
// p0.
void BuildZoneOutlines(const ResultsFrame& t, const ZoneSlope& slope, ZoneOutlines& out) {
  const double s = t.s, tx = t.xt, ty = t.yt;
  const double h = slope.height * s;
  const double tanFace = std::tan(slope.faceAngle * DEGREES_TO_RADIANS);
  double tanBack = std::tan(slope.backslopeAngle * DEGREES_TO_RADIANS);
  const double f = slope.height / tanFace * s;
  const double A = slope.crestA * s, B = slope.crestB * s;
  double v = B * tanBack;
  const double L = slope.maxLayerLength * s;

  double p0x = t.left, p0y = ty + std::tan(slope.toeSlopeAngle * DEGREES_TO_RADIANS) * (tx - t.left);
  // Where the toe slope leaves the area through its bottom, the start moves along the slope to
  // that edge: a toe at (450, 600), a 45 degree slope and a bottom at 800 give x = 250. A nearly
  // level slope starts at the toe instead, as its tangent cannot serve as a divisor.
  if (p0y > t.bottom) {
    p0y = t.bottom;
    p0x = slope.toeSlopeAngle < 0.001 ? tx
                                      : tx - (t.bottom - ty) / std::tan(slope.toeSlopeAngle * DEGREES_TO_RADIANS);
  }
  const bool topInside = ty - h - v >= t.top;
  if (!topInside && v <= 0) v = 0.001;
  // The x at which the backslope crosses the top of the area, used only when its upper end lies
  // above that. With the crest 100 pixels below the top, B = 300 and v = 200, it lies 150 pixels
  // behind the crest. The line before keeps v from being zero here.
  const double meetTopX = tx + f + A + B * (ty - h - t.top) / v;

  // Writes all 30 slots, so no point of an earlier build remains in the arrays.
  auto fill = [&](int o, const std::vector<std::pair<double, double>>& pts) {
    const int count = std::min(static_cast<int>(pts.size()), 30);
    for (int i = 0; i < 30; ++i) {
      const auto& p = i < count ? pts[i] : pts[0];
      out.x[o][i] = ToPixel(p.first);
      out.y[o][i] = ToPixel(p.second);
    }
    out.count[o] = count;
  };

  std::vector<std::pair<double, double>> ground = {{p0x, p0y}, {tx, ty}, {tx + f, ty - h}, {tx + f + A, ty - h}};
  if (topInside) {
    ground.push_back({tx + f + A + B, ty - h - v});
    ground.push_back({t.right, ty - h - v});
  } else {
    ground.push_back({meetTopX, t.top});
    ground.push_back({t.right, t.top});
  }
  fill(0, ground);

  std::vector<std::pair<double, double>> retained = {{p0x, p0y}, {tx, ty}, {tx + L, ty}};
  // The back of the reinforced zone rises from (tx + L, ty) parallel to the face. The three
  // branches place its upper end on the level crest, on the backslope, or on the level ground
  // behind the backslope.
  if (A >= L) {
    retained.push_back({tx + f + L, ty - h});
    retained.push_back({tx + f + A, ty - h});
    if (topInside) retained.push_back({tx + f + A + B, ty - h - v});
  } else if (L <= A + B - v / tanFace) {
    // Parallel lines would make the divisor of g zero, so the backslope is tilted by a trifle.
    if (tanBack == tanFace) tanBack -= 1e-7;
    // g is the distance behind the crest's level part at which the back line meets the backslope.
    // With h = 100, tanFace = 1, f = 100, A = 20, L = 50 and tanBack = 0.5 it is (70 - 100) / (0.5
    // - 1) = 60; both lines then stand 130 high, 180 from the toe.
    const double g = ((f + A - L) * tanFace - h) / (tanBack - tanFace);
    retained.push_back({tx + f + A + g, ty - h - tanBack * g});
    if (topInside) retained.push_back({tx + f + A + B, ty - h - v});
  } else {
    retained.push_back({tx + L + (h + v) / tanFace, ty - h - v});
  }
  if (topInside) {
    retained.push_back({t.right, ty - h - v});
  } else {
    retained.push_back({meetTopX, t.top});
    retained.push_back({t.right, t.top});
  }
  fill(1, retained);

  fill(2, {{p0x, p0y}, {tx, ty}, {t.right, ty}});
}

int ReinforcementLayerAt(const COmvikApp& a, const ResultsFrame& t, int layers, const double* lengths, CPoint pt) {
  if (!t.Usable()) return -1;
  const bool simplified = a.m_geometryMode == GEOMETRY_SIMPLIFIED;
  int hit = -1;
  for (int k = 0; k < std::clamp(layers, 0, 100); ++k) {
    const double front = simplified ? a.m_reinfFrontXSimple[k] : a.m_reinfFrontX[k];
    // Elevation 2 m at 20 pixels per metre and a toe at y = 480 give row 440, so the pointer hits
    // from 439 to 441. The ends of the layer themselves do not count.
    const int row = ToPixel(t.yt - a.m_reinfElevation[k] * t.s);
    const int left = ToPixel(t.xt + front * t.s);
    const int right = ToPixel(t.xt + (front + lengths[k]) * t.s);
    if (std::abs(row - pt.y) <= 1 && left < pt.x && pt.x < right) hit = k;
  }
  return hit;
}

namespace {

// The pointer lies below the segment from (x1, y1) to (x2, y2) (y upwards); the slopes are
// recomputed only where their runs exceed minRun and otherwise keep their last values.
bool BelowSegment(double x1, double y1, double x2, double y2, double x, double y, double minRun,
                  double& segmentSlope, double& pointerSlope) {
  if (std::fabs(x2 - x1) > minRun) segmentSlope = (y2 - y1) / (x2 - x1);
  if (std::fabs(x - x1) > minRun) pointerSlope = (y - y1) / (x - x1);
  // For a segment from (0, 0) to (10, 10) and a pointer at (5, 2), 1 > 0.4 means below. A pointer
  // slope of 0, which is also the starting value, counts as not below.
  return segmentSlope > pointerSlope && pointerSlope != 0.0;
}

}  // namespace

int SimplifiedSoilAt(const ResultsFrame& t, const ZoneOutlines& zones, CPoint pt) {
  if (!t.Inside(pt) || !t.Usable()) return -1;
  // Foundation first, then the retained soil, then the ground surface (reinforced soil).
  const int soils[3] = {3, 2, 1};
  const int outlines[3] = {2, 1, 0};
  double segmentSlope = 0.0, pointerSlope = 0.0;
  // A point under the toe level also lies under the other two outlines, so the first match decides
  // and the order must stay from the deepest zone up. The slopes are declared outside the loop
  // because BelowSegment may keep a value from an earlier segment.
  for (int z = 0; z < 3; ++z) {
    const int o = outlines[z];
    const int count = std::clamp(zones.count[o], 0, 30);
    if (count < 2) continue;
    const int* xs = zones.x[o];
    const int* ys = zones.y[o];
    if (!(xs[0] < pt.x && pt.x < xs[count - 1])) continue;
    for (int i = 0; i + 1 < count; ++i) {
      if (!(xs[i] < pt.x && pt.x < xs[i + 1])) continue;
      // Pixel y is negated because BelowSegment expects y upwards.
      if (BelowSegment(xs[i], -ys[i], xs[i + 1], -ys[i + 1], pt.x, -pt.y, 1.0, segmentSlope, pointerSlope))
        return soils[z];
      break;
    }
  }
  return -1;
}

int GeneralSoilAt(const COmvikApp& a, const ResultsFrame& t, double gridX[105], double gridY[25][105], CPoint pt,
                  int& mouseX, int& mouseY) {
  if (!t.Inside(pt) || !t.Usable()) return -1;
  // The upper limit leaves room in the 105 slots for the edge entries n + 1 and n + 2 written
  // below.
  const int n = std::clamp(a.m_gridPointCount, 1, 102);
  const int layers = std::clamp(a.m_numProfileLayers, 0, 25);
  // The edges become world coordinates: an area starting at pixel 0 with the origin at 100 and 20
  // pixels per metre begins at -5 m.
  gridX[0] = (t.left - t.ox) / t.s;
  gridX[n + 1] = (t.right - t.ox) / t.s;
  // Repeating the outermost heights carries each boundary level to the sides of the area, so a
  // pointer outside the grid's own range still finds a segment.
  for (int r = 0; r < 25; ++r) {
    gridY[r][0] = gridY[r][1];
    gridY[r][n + 1] = gridY[r][n];
    if (n + 2 < 105) gridY[r][n + 2] = gridY[r][n + 1];
  }
  // Set only once the point is known to be inside; an early -1 leaves the caller's mouseX and
  // mouseY as they were.
  mouseX = ToPixel(pt.x - t.ox);
  mouseY = ToPixel(t.oy - pt.y);
  const double x = mouseX / t.s, y = mouseY / t.s;
  double segmentSlope = 0.0, pointerSlope = 0.0;
  for (int j = layers - 1; j >= 0; --j) {
    for (int i = 0; i <= n; ++i) {
      const double p1 = gridX[i] * t.s, p2 = gridX[i + 1] * t.s;
      if (!(p1 < mouseX && mouseX < p2)) continue;
      if (BelowSegment(gridX[i], gridY[j][i], gridX[i + 1], gridY[j][i + 1], x, y, 0.1, segmentSlope, pointerSlope))
        return j;
      break;
    }
  }
  return -1;
}

// The vertical shift comes before the horizontal one here and in StoreSavedView, the reverse of
// ApplyResultsViewButton. All are doubles, so the compiler does not notice a swap.
void LoadSavedView(const COmvikApp& a, bool simplified, double& zoom, double& shiftY, double& shiftX) {
  zoom = simplified ? a.m_simpleViewScale : a.m_generalViewZoom;
  shiftY = simplified ? a.m_simpleViewShiftY : a.m_generalViewShiftY;
  shiftX = simplified ? a.m_simpleViewShiftX : a.m_generalViewShiftX;
}

void StoreSavedView(COmvikApp& a, bool simplified, double zoom, double shiftY, double shiftX) {
  (simplified ? a.m_simpleViewScale : a.m_generalViewZoom) = zoom;
  (simplified ? a.m_simpleViewShiftY : a.m_generalViewShiftY) = shiftY;
  (simplified ? a.m_simpleViewShiftX : a.m_generalViewShiftX) = shiftX;
}

bool CaptureWithControlsHidden(CDialog& dlg, const int* hidden, std::size_t count, const CString& path,
                               const PrintFrame* print) {
  std::vector<bool> visible(count, false);
  for (std::size_t k = 0; k < count; ++k)
    if (CWnd* c = dlg.GetDlgItem(hidden[k])) {
      // The state must be read before the control is hidden, since the restoring loop relies on it
      // to leave hidden controls hidden.
      visible[k] = c->IsWindowVisible() != FALSE;
      c->ShowWindow(SW_HIDE);
    }
  const bool written = CaptureResultsPicture(dlg, path, print);
  // Restores the controls whether or not the picture was written.
  for (std::size_t k = 0; k < count; ++k)
    if (CWnd* c = dlg.GetDlgItem(hidden[k])) c->ShowWindow(visible[k] ? SW_SHOW : SW_HIDE);
  return written;
}

namespace {

void ShowCaptureNote() {
  CPolicing_2Lines note;
  note.m_titleCode = TITLE_NOTE;
  note.SetNote2629();
  note.DoModal();
}

}  // namespace

bool CaptureToChosenFile(CDialog& dlg, const int* hidden, std::size_t count) {
  ShowCaptureNote();
  CFileDialog save(FALSE, "bmp", "*.bmp", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, nullptr);
  if (save.DoModal() != IDOK) return false;
  // The return value reports only that a file was chosen, not how the writing went.
  CaptureWithControlsHidden(dlg, hidden, count, save.GetPathName());
  return true;
}

void CaptureSafetyMapForReport(CDialog& dlg, const int* hidden, std::size_t count, const char* fileName,
                               int& readyFlag, const PrintFrame& frame) {
  if (!CaptureWithControlsHidden(dlg, hidden, count, CaptureFilePath(theApp.m_settingsDirectory, fileName), &frame))
    return;  // nothing is ready
  // Set only after the file is written; SwitchSafetyMap clears the flag it is given whenever the
  // map is switched.
  readyFlag = 1;
  ShowCaptureNote();
}

CString NormalStressItemText(const COmvikApp& a) {
  // The order of the tests matters: without water the stress mode has no say, and the mixed mode
  // gets its own text only with piezometric water, otherwise falling through to the effective one.
  if (a.m_waterOption == WATER_NONE) return "&Normal stress";
  if (a.m_analysisStressMode == STRESS_TOTAL) return "&Total normal stress";
  if (a.m_analysisStressMode == STRESS_MIXED && a.m_waterOption == WATER_PIEZOMETRIC)
    return "Total/&Effective normal stress";
  return "&Effective normal stress";
}

void UpdateWedgeMenuItem(CCmdUI* ui, const COmvikApp& a, UINT safetyMapCommand, const WedgeMenuState& s) {
  using namespace results_ids;
  const UINT id = ui->m_nID;
  // Compared ahead of the switch because the command is a run-time parameter and cannot be a case
  // label.
  if (id == safetyMapCommand) {
    ui->Enable(TRUE);
    ui->SetCheck(s.safetyMap);
    return;
  }
  switch (id) {
    case kCmdSlices: ui->Enable(TRUE); ui->SetCheck(s.slices); break;
    case kCmdNormalStress:
      ui->SetText(NormalStressItemText(a));
      ui->Enable(TRUE);
      ui->SetCheck(s.stress);
      break;
    case kCmdWaterPressure: ui->Enable(WaterPressureShown(a)); ui->SetCheck(s.waterPressure); break;
    case kCmdThrustLine: ui->SetCheck(s.thrustLine); break;
    // This item is an action and not a state, so it never carries a check mark.
    case kCmdAllOfTheAbove: ui->SetCheck(0); break;
    case kCmdCaptureSafetyMap: ui->Enable(s.safetyMap != 0); break;
    default: break;  // items without an update rule stay enabled and unchecked
  }
}

void CopyCommonGridShifted(const COmvikApp& a, double (&x)[105], double (&y)[25][105]) {
  // Slot 0 is left for GeneralSoilAt, which puts the left edge of the area there.
  for (int k = 0; k < 104; ++k) {
    x[k + 1] = a.m_gridX[k];
    for (int L = 0; L < 25; ++L) y[L][k + 1] = a.m_gridY[L][k];
  }
}

void MendSafetyMapSettings(COmvikApp& a, double minFs, bool hasMinFs) {
  // The order matters: a smallest factor of 1.3 turns 100 into 6.5, while one of 0 gives 0, which
  // the next line then replaces with 5.
  if (a.m_safetyMapMaxFs == 100.0 && hasMinFs) a.m_safetyMapMaxFs = 5 * minFs;
  if (a.m_safetyMapMaxFs <= 0) a.m_safetyMapMaxFs = 5.0;
  if (a.m_safetyMapIncrement >= 100.0) a.m_safetyMapIncrement = 0.1;
}

void OpenResultsPicture(CDialog& dlg, COmvikApp& a, void (*refill)(COmvikApp&), double minFs, bool hasMinFs,
                        double (&gridX)[105], double (&gridY)[25][105], CString& scaleCaption) {
  refill(a);
  MendSafetyMapSettings(a, minFs, hasMinFs);
  CopyCommonGridShifted(a, gridX, gridY);
  // In the other geometries the caption and the check box are left untouched.
  if (a.m_geometryMode == GEOMETRY_SIMPLIFIED) {
    scaleCaption = "Hide Scale";
    if (CWnd* w = dlg.GetDlgItem(results_ids::kScale)) w->ShowWindow(SW_HIDE);
  }
}

// The menu item and ToggleAllDetails both ask this rule, so the diagram is not switched on by one
// while the other disables it.
bool WaterPressureShown(const COmvikApp& a) {
  return a.m_waterOption != WATER_NONE && a.m_analysisStressMode != STRESS_TOTAL;
}

void ShowPictureControls(CDialog& dlg, const int* ids, std::size_t count, bool show) {
  const bool simplified = theApp.m_geometryMode == GEOMETRY_SIMPLIFIED;
  for (std::size_t k = 0; k < count; ++k) {
    // Skipped even when showing, or the box hidden by OpenResultsPicture would come back.
    if (ids[k] == results_ids::kScale && simplified) continue;
    if (CWnd* c = dlg.GetDlgItem(ids[k])) c->ShowWindow(show ? SW_SHOW : SW_HIDE);
  }
}

double CopyAvailableTension(const COmvikApp& a, int count, double* const (&x)[4], double* const (&t)[4]) {
  const double* const fromX[4] = {a.m_tavailX1, a.m_tavailX2, a.m_tavailX3, a.m_tavailX4};
  const double* const fromT[4] = {a.m_tavailT1, a.m_tavailT2, a.m_tavailT3, a.m_tavailT4};
  double most = 0.0;
  // The first index is one of the four points of a layer's line, the second the layer, so each
  // target array needs room for count entries.
  for (int i = 0; i < count; ++i) {
    for (int k = 0; k < 4; ++k) {
      x[k][i] = fromX[k][i];
      t[k][i] = fromT[k][i];
    }
    most = std::max({most, t[0][i], t[1][i], t[2][i], t[3][i]});
  }
  return most < 0.001 ? 0.001 : most;
}

void SwitchSafetyMap(COmvikApp& a, int& readyFlag, int& shown, bool storeExceeded, int warningTitle,
                     void (*refill)(COmvikApp&), double minFs, double& top) {
  // Cleared on switching off as well as on, and the warning below likewise appears in both
  // directions.
  readyFlag = 0;
  shown = shown == 1 ? 0 : 1;
  if (storeExceeded) {
    CPolicing box;
    if (warningTitle != 0) box.m_titleCode = warningTitle;
    box.SetWarning3300();
    box.DoModal();
  }
  if (shown != 1) return;
  refill(a);
  CSafetyMap settings;
  settings.m_minFs = minFs;
  settings.DoModal();
  // The mode is read after the dialog closes, so a choice stored there takes effect at once. In
  // mode 1 a smallest factor of 1.2 and an increment of 0.1 give 1.2 + 10 x 0.1 = 2.2.
  switch (a.m_safetyMapMode) {
    case 0: top = settings.m_maxFs; break;
    case 1: top = minFs + 10 * a.m_safetyMapIncrement; break;
    default: top = settings.m_ownIncrementsMaxFs; break;
  }
  // Declining undoes the switch, though top has already been assigned.
  if (settings.m_accepted == 0) shown = 0;
}

void ToggleAllDetails(const COmvikApp& a, std::initializer_list<int*> details, int& waterPressure) {
  // The states are all read before one is changed: 1, 0, 1 becomes 1, 1, 1, and the next call
  // gives 0, 0, 0. Water pressure is not consulted, as it would block switching off in projects
  // that cannot show it.
  bool allOn = true;
  for (int* d : details) allOn = allOn && *d == 1;
  for (int* d : details) *d = allOn ? 0 : 1;
  waterPressure = !allOn && WaterPressureShown(a) ? 1 : 0;
}

void ResultsPointerReadout(const COmvikApp& a, const ResultsFrame& f, CPoint pt, double lengthFactor, bool english,
                           CString& xText, CString& yText) {
  const bool inside = f.Inside(pt) && f.Usable();
  const int decimals =
      a.m_geometryMode == GEOMETRY_SIMPLIFIED ? 2 : GeneralReadoutDecimals(a.m_displayPrecision);
  // Zeros stand in outside the area, which also avoids dividing by a scale of 0. Inside, a pointer
  // at 300 with the origin at 100 and 20 pixels per metre reads 10 m before lengthFactor is
  // applied.
  const double x = inside ? (pt.x - f.ox) / f.s : 0.0, y = inside ? (f.oy - pt.y) / f.s : 0.0;
  FrameReadout(inside, x, y, lengthFactor, english, decimals, xText, yText);
}

SafetyMapClasses ProjectSafetyMapClasses(const COmvikApp& app, double minFs, double maxFs) {
  SafetyMapClasses classes;
  classes.mode = app.m_safetyMapMode;
  classes.minFs = minFs;
  classes.maxFs = maxFs;
  classes.bounds = app.m_safetyMapBound;
  classes.classOn = app.m_safetyMapClassOn;
  return classes;
}
