/*
 * Paints the slope and, over it, the results of the Top-Down run that the display switches ask
 * for. PaintTopDownResultsFigure stores the client size, clears the background, builds the
 * transform and hands both to a short-lived Figure, whose Slope must run before Results because
 * later drawing covers earlier drawing. Results draws for all layers first, then for the selected
 * layer, and writes the texts last. Positions along a layer are held in metres from the toe and
 * become pixels through the toe's pixel and one common scale, while force diagrams use their own
 * scale.
 */
#include "results/TopDownResultsFigure.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "ui/DomainGround.h"
#include "ui/DomainOverlay.h"
#include "ui/SceneGround.h"
#include "ui/SceneReinforcement.h"
#include "ui/SimplifiedSlopePicture.h"

namespace {

constexpr COLORREF kBackground = RGB(222, 222, 222);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(13, 164, 0);
constexpr COLORREF kDarkGreen = RGB(0, 128, 0);
constexpr COLORREF kConnectionText = RGB(26, 134, 58);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// Class 0 holds the highest forces, class 9 the lowest.
constexpr COLORREF kClassColours[10] = {RGB(255, 0, 0),   RGB(255, 170, 0), RGB(255, 212, 0), RGB(255, 255, 0),
                                        RGB(212, 255, 0), RGB(0, 212, 84),  RGB(0, 255, 169), RGB(0, 255, 255),
                                        RGB(0, 169, 255), RGB(0, 0, 255)};

// A band of the tension map reaches half way to the neighbouring layer, at most this far.
constexpr double kBandReach = 10.0;
// Factors of safety along a layer are drawn up to this value.
constexpr double kFsCap = 50.0;

// Lives for a single paint: it keeps references to the device, the application, the state and the
// transform, so it must not outlive any of them.
class Figure {
 public:
  // Finds the toe's pixel from the toe's grid point and clamps every count that later serves as an
  // array bound, so the drawing methods can loop to m_layers and m_points without checks of their
  // own. The transform must be valid, because its scale is used at once.
  Figure(CDC& dc, COmvikApp& app, TopDownFigureState& st, const GeneralDomainTransform& t)
      : m_dc(dc), m_a(app), m_st(st), m_t(t) {
    m_s = t.S();
    const int n = std::clamp(app.m_gridPointCount, 1, 100);
    const int toe = std::clamp(app.m_toeGridIndex, 0, n - 1);
    m_R = t.X0() + app.m_gridX[toe] * m_s;
    m_S = t.Y0() - app.m_gridY[0][toe] * m_s;
    m_points = std::clamp(app.m_topDownPointsPerLayer, 0, 201);
    m_layers = std::clamp(st.m_layerCount, 0, 100);
    m_fs = st.m_forceScale;
    m_small.CreatePointFont(80, L"MS Sans Serif");
    m_large.CreatePointFont(200, L"MS Sans Serif");
  }

  void Slope();
  void Results();

 private:
  // E, F and Rear are distances from the toe in pixels, not metres; E grows upwards, so YL
  // subtracts it from the toe's pixel.
  double E(int i) const { return m_a.m_reinfElevation[i] * m_s; }
  double F(int i) const { return m_a.m_reinfFrontX[i] * m_s; }
  double Rear(int i) const { return F(i) + m_a.m_reinfLength[i] * m_s; }
  double YL(int i) const { return m_S - E(i); }
  double PX(int i, int j) const { return m_R + m_a.m_tdPointX[i][j] * m_s; }
  double T(int i, int j) const { return m_a.m_tdPointTension[i][j]; }
  // Guards the methods that index by m_layerIndex: -1 means no selection, and an index left over
  // from a run with more layers is turned down too.
  bool Selected() const {
    const int L = m_st.m_layerIndex;
    return L >= 0 && L < 101 && L < m_layers;
  }
  double RearEndPullout(int i) const;
  void Line(double x1, double y1, double x2, double y2) {
    m_dc.MoveTo(DomainPx(x1), DomainPx(y1));
    m_dc.LineTo(DomainPx(x2), DomainPx(y2));
  }
  void Text(double x, double y, const CString& text) { m_dc.TextOut(DomainPx(x), DomainPx(y), text); }

  void TensionMap();
  void Treq(int i);
  void RearDiagram(int i);
  void FrontDiagram(int i, bool adjusted);
  enum class Series { Rear, Front, AdjustedFront };
  void FsAlongLayer(Series series);
  void ConnectionLoadText();
  void Circle(int i);
  void Locus();
  void SelectedTexts();

  CDC& m_dc;
  COmvikApp& m_a;
  TopDownFigureState& m_st;
  const GeneralDomainTransform& m_t;
  // Pixels per metre, the toe's pixel (x, y), and pixels per kN/m of the force diagrams.
  double m_s = 0, m_R = 0, m_S = 0, m_fs = 1;
  int m_points = 0, m_layers = 0;
  CFont m_small, m_large;
};

void Figure::Slope() {
  const COmvikApp& a = m_a;
  GeneralDomainGround ground;
  ground.Make(a);
  GeneralPicturePens pens;
  pens.surcharge[0] = RGB(0, 128, 0);
  pens.surcharge[1] = RGB(255, 0, 0);
  pens.surcharge[2] = RGB(128, 0, 128);
  pens.stripBar[0] = RGB(0, 0, 189);
  pens.stripBar[1] = RGB(19, 142, 217);
  pens.stripBar[2] = RGB(163, 73, 164);
  // Hands over the clamped count, so the picture is given the same number of layers as the result
  // drawings.
  pens.resultsLayerCount = m_layers;
  GeneralDomainPicture picture(m_dc, a, ground, m_t, a.m_facingOn, m_st.m_lineLoadFactor, m_st.m_clientWidth,
                               m_st.m_clientHeight, pens);
  picture.Begin();
  picture.DrawWaterRegion();
  picture.DrawSoilLayers();
  m_dc.SetBkMode(TRANSPARENT);
  picture.DrawToeMarker();
  DrawToePointer(m_dc, DeviceScene(), m_R, m_S);
  picture.DrawSurcharges();
  m_dc.SetBkColor(kBackground);
  picture.DrawStripLoads();
  picture.DrawCrack();
  picture.DrawWaterLines();
  DrawToeAxes(m_dc, DeviceScene(), m_R, m_S, ToeAxesStyle{kBackground, kBackground, true, false});
  m_dc.SetBkMode(TRANSPARENT);
  picture.DrawReinforcement();
  picture.DrawFacing();
}

// Resistance at the rear end of the layer: from the layer's own table entry with multiple types,
// one common value with a single type, and zero for any other choice.
double Figure::RearEndPullout(int i) const {
  if (m_a.m_reinforcementChoice == REINF_MULTIPLE_TYPES) return m_a.m_reinfTableRearPullout[i];
  if (m_a.m_reinforcementChoice == REINF_SINGLE_TYPE) return m_a.m_rearPulloutResistance;
  return 0.0;
}

// Paints each layer as a band of rectangles, one between each pair of neighbouring points,
// coloured by the class of the first point's tension. The last point only closes the final
// rectangle. Classes switched off leave their segments unpainted.
void Figure::TensionMap() {
  const double* B = m_a.m_tdTensionBound;
  const int* on = m_a.m_tdTensionClassOn;
  CPen pens[10];
  CBrush brushes[10];
  for (int k = 0; k < 10; ++k) {
    pens[k].CreatePen(PS_SOLID, 1, kClassColours[k]);
    brushes[k].CreateSolidBrush(kClassColours[k]);
  }
  CPen* oldPen = m_dc.SelectObject(&pens[0]);
  CBrush* oldBrush = m_dc.SelectObject(&brushes[0]);
  for (int i = 0; i < m_layers; ++i) {
    // These are pixels, since E is already scaled: layers 12 pixels apart give 6, so the bands
    // meet, while layers 30 apart give 10 instead of 15 and leave a gap. Taking i - 1 as the layer
    // below relies on layers stored from the bottom up.
    const double down = i == 0 ? kBandReach : std::min((E(i) - E(i - 1)) / 2.0, kBandReach);
    const double up = i == m_layers - 1 ? kBandReach : std::min((E(i + 1) - E(i)) / 2.0, kBandReach);
    const double y = YL(i);
    for (int j = 0; j + 1 < m_points; ++j) {
      const double t = T(i, j);
      // Each class is tested on its own: bounds that do not decrease paint a segment more than
      // once, the lowest class last.
      for (int k = 9; k >= 0; --k) {
        // A class holds its lower bound but not its upper one, so a tension equal to a shared
        // bound falls into the higher class. The last class leaves its lower bound out as well:
        // with B[10] = 0, points without tension stay unpainted.
        const bool above = k == 9 ? t > B[10] : t >= B[k + 1];
        if (!(above && t < B[k]) || on[k] != 1) continue;
        m_dc.SelectObject(&pens[k]);
        m_dc.SelectObject(&brushes[k]);
        m_dc.Rectangle(DomainPx(PX(i, j)), DomainPx(y - up), DomainPx(PX(i, j + 1)), DomainPx(y + down));
      }
    }
  }
  // The pens and brushes are local, so the device must get its old ones back before they are
  // destroyed.
  m_dc.SelectObject(oldPen);
  m_dc.SelectObject(oldBrush);
}

// Shows the required force as vertical lines rising from the layer, one midway between each pair
// of neighbouring points. The height is the first point's tension times the force scale: 12 kN/m
// at a scale of 2 gives 24 pixels.
void Figure::Treq(int i) {
  CPen red(PS_SOLID, 1, kRed);
  CBrush redBrush(kRed);
  CPen* oldPen = m_dc.SelectObject(&red);
  CBrush* oldBrush = m_dc.SelectObject(&redBrush);
  const double y = YL(i);
  for (int j = 0; j + 1 < m_points; ++j) {
    const double x = m_R + m_s * (m_a.m_tdPointX[i][j] + m_a.m_tdPointX[i][j + 1]) / 2.0;
    Line(x, y, x, y - T(i, j) * m_fs);
  }
  m_dc.SelectObject(oldPen);
  m_dc.SelectObject(oldBrush);
}

// Builds a closed outline: up from the layer at the first point, along the rear resistances, and
// down again at the last point. It needs two points, because the first and the last are handled
// apart from those between.
void Figure::RearDiagram(int i) {
  if (m_points < 2) return;
  CPen blue(PS_SOLID, 1, kBlue);
  CBrush hatch(HS_VERTICAL, kBlue);
  CPen* oldPen = m_dc.SelectObject(&blue);
  CBrush* oldBrush = m_dc.SelectObject(&hatch);
  m_dc.SetBkMode(TRANSPARENT);
  const double y = YL(i);
  const double* rr = m_a.m_tdPointRearPullout[i];
  std::vector<CPoint> pts;
  auto add = [&](double x, double py) { pts.emplace_back(DomainPx(x), DomainPx(py)); };
  add(PX(i, 0), y);
  add(PX(i, 0), y - rr[0] * m_fs);
  for (int j = 1; j <= m_points - 2; ++j) add(PX(i, j), y - rr[j] * m_fs);
  // The last height comes from the resistance set for the rear end, not from the value stored at
  // that point.
  add(PX(i, m_points - 1), y - RearEndPullout(i) * m_fs);
  add(PX(i, m_points - 1), y);
  m_dc.Polygon(pts.data(), static_cast<int>(pts.size()));
  m_dc.SelectObject(oldPen);
  m_dc.SelectObject(oldBrush);
}

// Works like RearDiagram but takes the front resistance of every point. The adjusted form raises
// the whole curve by the layer's connection load, so a resistance of 8 with a load of 5 is drawn
// 13 high, and it has its own colour and hatch to stand out from the plain form.
void Figure::FrontDiagram(int i, bool adjusted) {
  if (m_points < 1) return;
  CPen pen(PS_SOLID, 1, adjusted ? kGreen : kBlack);
  CBrush hatch(adjusted ? HS_DIAGCROSS : HS_VERTICAL, adjusted ? kGreen : kBlack);
  CPen* oldPen = m_dc.SelectObject(&pen);
  CBrush* oldBrush = m_dc.SelectObject(&hatch);
  m_dc.SetBkMode(TRANSPARENT);
  const double y = YL(i);
  const double to = adjusted ? m_a.m_tdTo[i] : 0.0;
  const double* fr = m_a.m_tdPointFrontPullout[i];
  std::vector<CPoint> pts;
  auto add = [&](double x, double py) { pts.emplace_back(DomainPx(x), DomainPx(py)); };
  add(PX(i, 0), y);
  for (int j = 0; j < m_points; ++j) add(PX(i, j), y - (fr[j] + to) * m_fs);
  const int last = m_points - 1;
  // Repeats the last height two pixels further up, so the outline ends in a small step before it
  // drops to the layer.
  add(PX(i, last), y - (fr[last] + to) * m_fs - 2);
  add(PX(i, last), y);
  m_dc.Polygon(pts.data(), static_cast<int>(pts.size()));
  m_dc.SelectObject(oldPen);
  m_dc.SelectObject(oldBrush);
}

// Writes at a fixed place in the client area, whatever the zoom. Both adjusted displays call it,
// and with both switched on the same text lands on the same spot. It indexes by the selected
// layer, so Selected must hold.
void Figure::ConnectionLoadText() {
  const int L = m_st.m_layerIndex;
  m_dc.SetTextColor(kConnectionText);
  Text(50, 550, "T(front-end) = " + CString::Formatted("%.1f", m_a.m_tdTo[L] * m_st.m_lineLoadFactor) +
                    (m_st.m_isEnglish ? " lb/ft" : " kN/m"));
}

// Draws the factor of safety of the selected layer as a vertical line at every second point, then
// writes the smallest factor with its position and circles that point on the layer. A factor is
// resistance times the pullout safety factor over the tension: 20 x 1.5 / 10 = 3, drawn 15 pixels
// high at a force scale of 1.
void Figure::FsAlongLayer(Series series) {
  const int L = m_st.m_layerIndex;
  const double y = YL(L);
  const double fsPo = m_a.m_pulloutSafetyFactor;
  const double to = m_a.m_tdTo[L];
  CPen black(PS_SOLID, 1, kBlack), darkGreen(PS_SOLID, 1, kDarkGreen);
  CPen thickBlack(PS_SOLID, 3, kBlack), thickGreen(PS_SOLID, 3, kDarkGreen);
  const bool adjusted = series == Series::AdjustedFront;
  CPen* oldPen = m_dc.SelectObject(adjusted ? &darkGreen : &black);
  double fsMin = kFsCap, xMin = 0.0;
  // The rear series stops before the last point. This matters only for an even count: with 200
  // points it ends at index 197, the front series at 199.
  const int end = series == Series::Rear ? m_points - 1 : m_points;
  for (int j = 1; j < end; j += 2) {
    // The floor keeps the division defined where there is no tension; such a point usually ends at
    // the cap of 50.
    const double t = std::max(T(L, j), 0.001);
    double resistance = m_a.m_tdPointRearPullout[L][j];
    if (series != Series::Rear) resistance = m_a.m_tdPointFrontPullout[L][j] + (adjusted ? to : 0.0);
    const double fs = std::min(resistance * fsPo / t, kFsCap);
    // The strict test keeps the first of equal minima. When no factor lies below the cap, the
    // result stays 50 at X = 0.
    if (fsMin > fs) {
      fsMin = fs;
      xMin = m_a.m_tdPointX[L][j] * m_st.m_lengthFactor;
    }
    // Front lines move one pixel left and the others one pixel right, so rear and front lines of
    // the same point stand side by side.
    const double x = PX(L, j) + (series == Series::Front ? -1 : 1);
    Line(x, y, x, y - fs * 5 * m_fs);
  }
  const char* unit = m_st.m_isEnglish ? " ft from Toe" : " m from Toe";
  const double textX = m_R + Rear(L) + 10;
  if (series == Series::Rear || series == Series::Front) {
    m_dc.SetTextColor(kBlack);
    const CString what = series == Series::Rear ? "min-Fs(rear end)=" : "min-Fs(front end)=";
    // The two texts start at different heights because both series can be shown at once.
    Text(textX, series == Series::Rear ? y + 2 : y - 8,
         what + CString::Formatted("%.1f", fsMin) + ", at X=" + CString::Formatted("%.1f", xMin) + unit);
  } else {
    Text(m_R - 100, y, "min-Fs=" + CString::Formatted("%.1f", fsMin));
    Text(m_R - 100, y + 15, "at X=" + CString::Formatted("%.1f", xMin) + unit);
  }
  const double lengthFactor = m_st.m_lengthFactor != 0.0 ? m_st.m_lengthFactor : 1.0;
  // xMin was stored in display units for the text, so it goes back to metres before it is scaled.
  const double x = m_R + (xMin / lengthFactor) * m_s;
  m_dc.SelectObject(adjusted ? &thickGreen : &thickBlack);
  m_dc.Ellipse(DomainPx(x - 3), DomainPx(y - 3), DomainPx(x + 3), DomainPx(y + 3));
  m_dc.SelectObject(oldPen);
}

// Draws the arc between the lower and the upper end point of the layer's circle as 100 chords.
// Angles are measured at the centre from the downward vertical: with the centre at (0, 10) and an
// end at (10, 10), atan2(10, 0) gives 90 degrees, and x = r sin, y = 10 - r cos leads back to that
// point.
void Figure::Circle(int i) {
  const COmvikApp& a = m_a;
  if (i >= 100) return;
  const double xc = a.m_tdTmaxCircleXc[i], yc = a.m_tdTmaxCircleYc[i], r = a.m_tdTmaxCircleRadius[i];
  const double xd = a.m_tdTmaxCircleXDown[i], yd = a.m_tdTmaxCircleYDown[i];
  const double xu = a.m_tdTmaxCircleXUp[i], yu = a.m_tdTmaxCircleYUp[i];
  const double a1 = std::atan2(xd - xc, yc - yd) / DEGREES_TO_RADIANS;
  const double a2 = std::atan2(xu - xc, yc - yu) / DEGREES_TO_RADIANS;
  const double step = (a2 - a1) / 100.0;
  auto at = [&](double deg, bool move) {
    const double x = m_R + (xc + r * std::sin(deg * DEGREES_TO_RADIANS)) * m_s;
    const double y = m_S - (yc - r * std::cos(deg * DEGREES_TO_RADIANS)) * m_s;
    if (move)
      m_dc.MoveTo(DomainPx(x), DomainPx(y));
    else
      m_dc.LineTo(DomainPx(x), DomainPx(y));
  };
  CPen thick(PS_SOLID, 3, kBlack);
  CPen* old = m_dc.SelectObject(&thick);
  at(a1, true);
  for (int k = 0; k < 100; ++k) at(a1 + k * step, false);
  // The loop stops one step short of the upper angle; this line closes the arc exactly on the
  // stored end point.
  m_dc.LineTo(DomainPx(m_R + xu * m_s), DomainPx(m_S - yu * m_s));
  m_dc.SelectObject(old);
}

// Marks each layer's Tmax with a white square about 8 pixels wide, of the same size at any zoom.
// The positions are the state's own copies, in metres from the toe.
void Figure::Locus() {
  CPen black(PS_SOLID, 1, kBlack);
  CBrush white(kWhite);
  CPen* oldPen = m_dc.SelectObject(&black);
  CBrush* oldBrush = m_dc.SelectObject(&white);
  for (int i = 0; i < m_layers; ++i) {
    const double x = m_R + m_st.m_layerTmaxX[i] * m_s, y = YL(i);
    m_dc.Rectangle(DomainPx(x - 4), DomainPx(y - 4), DomainPx(x + 4), DomainPx(y + 4));
  }
  m_dc.SelectObject(oldPen);
  m_dc.SelectObject(oldBrush);
}

// Writes the selected layer's number, largest required force and its position at fixed places in
// the client area. The layer index starts at 0, so 1 is added for the reader.
void Figure::SelectedTexts() {
  const int L = m_st.m_layerIndex;
  const COmvikApp& a = m_a;
  m_dc.SetTextColor(kBlack);
  m_dc.SetBkColor(kBackground);
  m_dc.SetBkMode(TRANSPARENT);
  CFont* old = m_dc.SelectObject(&m_large);
  Text(50, 450, CString::Formatted("%d", L + 1));
  m_dc.SelectObject(&m_small);
  Text(50, 490, "Max. T-req = " + CString::Formatted("%.2f", m_st.m_layerTmax[L] * m_st.m_lineLoadFactor) +
                    (m_st.m_isEnglish ? " lb/ft" : " kN/m"));
  const int n = std::clamp(a.m_gridPointCount, 1, 100);
  const double toeX = a.m_gridX[std::clamp(a.m_toeGridIndex, 0, n - 1)];
  // This X is counted from the origin of the grid, so the toe's own X is added; the texts along
  // the layer count from the toe instead.
  Text(50, 510, "at    X = " + CString::Formatted("%.2f", (toeX + m_st.m_layerTmaxX[L]) * m_st.m_lengthFactor) +
                    (m_st.m_isEnglish ? " ft." : " m."));
  m_dc.SelectObject(old);
}

// The order decides what stays visible: the filled tension map goes first, so the diagrams lie
// over it, and the texts go last. The switches are independent, and any number of displays can be
// on together.
void Figure::Results() {
  TopDownFigureState& st = m_st;
  m_dc.SetTextColor(kDarkGreen);
  m_dc.SetBkColor(kBackground);
  m_dc.SetBkMode(TRANSPARENT);
  if (st.m_showTensionMap == 1) TensionMap();
  if (st.m_showAllTreq == 1)
    for (int i = 0; i < m_layers; ++i) Treq(i);
  if (st.m_showAllRears == 1) {
    for (int i = 0; i < m_layers; ++i) {
      RearDiagram(i);
      // Only the display of all rear diagrams makes this copy; drawing the selected layer's
      // diagram alone leaves the application's data untouched.
      if (m_a.m_reinforcementChoice == REINF_SINGLE_TYPE) m_a.m_reinfSingleTypeRearPullout[i] = m_a.m_rearPulloutResistance;
    }
  }
  if (st.m_showAllFronts == 1)
    for (int i = 0; i < m_layers; ++i) FrontDiagram(i, false);
  if (st.m_showAllAdjustedFronts == 1)
    for (int i = 0; i < m_layers; ++i) FrontDiagram(i, true);
  if (Selected()) {
    const int L = st.m_layerIndex;
    if (st.m_showTreq == 1) Treq(L);
    if (st.m_showRearDesign == 1) RearDiagram(L);
    if (st.m_showRearActual == 1) FsAlongLayer(Series::Rear);
    if (st.m_showFrontDesign == 1) FrontDiagram(L, false);
    if (st.m_showFrontActual == 1) FsAlongLayer(Series::Front);
    if (st.m_showAdjustedFrontDesign == 1) {
      FrontDiagram(L, true);
      ConnectionLoadText();
    }
    if (st.m_showAdjustedFrontActual == 1) {
      FsAlongLayer(Series::AdjustedFront);
      ConnectionLoadText();
    }
    if (st.m_showFrontDesign != 1 && st.m_showAdjustedFrontDesign != 1) {
      ReinfLineStyle thick = ReinfLineStyle::Of(m_a, 3, ReinfRun::FromOrigin, m_s);
      thick.otherType = ReinfOtherType::OwnColour;
      const DomainMapping toe{m_R, m_S, m_s};
      const ReinfLine layer{m_a.m_reinfFrontX[L], m_a.m_reinfElevation[L], m_a.m_reinfLength[L], m_a.m_reinfTypeIndex[L]};
      DrawReinforcementLines(m_dc, SceneMapOf<DomainMapping>(toe), {layer}, thick);
    }
    if (st.m_showCriticalCircle == 1) Circle(L);
  }
  if (st.m_showTmaxLocus == 1) Locus();
  if (st.m_showAllCriticalCircles == 1)
    for (int i = 0; i < m_layers; ++i) Circle(i);
  if (Selected()) SelectedTexts();
}

}  // namespace

GeneralDomainTransform TopDownFigureTransform(const COmvikApp& app, const TopDownFigureState& st, int width,
                                              int height) {
  GeneralDomainFrame frame;
  frame.left = st.m_frameLeft;
  frame.right = st.m_frameRight;
  frame.top = st.m_frameTop;
  frame.bottom = st.m_frameBottom;
  return GeneralDomainTransform(app, frame, st.m_viewScale, st.m_viewShiftX, st.m_viewShiftY, width, height, true);
}

void PaintTopDownResultsFigure(CDC& dc, COmvikApp& app, TopDownFigureState& st, int width, int height) {
  // The size has to be stored before the drawing, since Slope reads it from the state.
  st.m_clientWidth = width;
  st.m_clientHeight = height;
  CBrush background(kBackground);
  CPen black(PS_SOLID, 1, kBlack);
  CFont font;
  font.CreatePointFont(80, L"MS Sans Serif");
  CFont* oldFont = dc.SelectObject(&font);
  CBrush* oldBrush = dc.SelectObject(&background);
  CPen* oldPen = dc.SelectObject(&black);
  dc.FillRect(CRect(0, 0, width, height), &background);
  const GeneralDomainTransform t = TopDownFigureTransform(app, st, width, height);
  // Without a scale (a red frame of no height) the figure is only its background.
  if (t.Valid() && app.m_gridPointCount >= 1) {
    // The soils, the water and the diagrams run as far as the grid and the layers go, often
    // beyond the frame.
    const FrameClip clip(dc, t.FrameRect());
    Figure figure(dc, app, st, t);
    figure.Slope();
    figure.Results();
  }
  dc.SelectObject(oldFont);
  dc.SelectObject(oldBrush);
  dc.SelectObject(oldPen);
}
