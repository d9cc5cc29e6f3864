// Pictures of the geometry, soil, strip-load, tension-crack, surcharge and seismic dialogs, drawn
// by code: Greek symbols, the sketches of the slope, the soil headings, the strip footings, the
// crack and the sign of the surcharge inclination. Each is laid out on a canvas
// of its own nominal size and scaled into the control that shows it.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "ButtonFaces.h"
#include "DC.h"
#include "res/PictureSketch.h"

namespace {

constexpr COLORREF kInk = RGB(0, 0, 0);
constexpr COLORREF kGrey = RGB(192, 192, 192);
constexpr COLORREF kBlue = RGB(0, 0, 200);
constexpr COLORREF kRed = RGB(190, 0, 0);
constexpr COLORREF kReinforced = RGB(255, 255, 128);
constexpr COLORREF kRetained = RGB(255, 128, 64);
constexpr COLORREF kFoundation = RGB(221, 111, 0);

// A Greek letter (or a short symbol) filling its small picture.
void Symbol(CDC& dc, const CRect& r, const wchar_t* text) {
  Sketch s(dc, r, 10, 12);
  s.Text(5, -1, CString(text), 12, kInk, true, true);
}

void DrawAlpha(CDC& dc, const CRect& r) { Symbol(dc, r, L"α"); }
void DrawGamma(CDC& dc, const CRect& r) { Symbol(dc, r, L"γ"); }
void DrawPhi(CDC& dc, const CRect& r) { Symbol(dc, r, L"φ"); }
void DrawZeta(CDC& dc, const CRect& r) { Symbol(dc, r, L"ζ"); }

// The heading of the single-wedge re-run.
void DrawSingleWedgeTitle(CDC& dc, const CRect& r) {
  Sketch s(dc, r, 77, 17);
  s.Text(38.5, 2, CString("Single Wedge"), 11, kBlue, false, true, "MS Sans Serif");
}

// A three-part wedge under a slope: the central base between the two points and the two outer
// bases rising to the ground at Zeta (Left) and Zeta (Right).
void DrawThreePartWedgeSketch(CDC& dc, const CRect& r) {
  Sketch s(dc, r, 133, 74);
  s.Fill({4, 52, 44, 52, 74, 22, 129, 22, 129, 72, 4, 72}, kRetained);
  s.Line({14, 52, 36, 64, 92, 60, 116, 22}, kRed, 2);
  s.Line({36, 64, 60, 64}, kInk, 1, PS_DOT);
  s.Line({92, 60, 116, 60}, kInk, 1, PS_DOT);
  s.Text(40, 65, CString(L"ζL"), 7, kInk, true);
  s.Text(104, 52, CString(L"ζR"), 7, kInk, true);
  s.Text(30, 66, CString("L"), 7);
  s.Text(88, 62, CString("R"), 7);
}

void DrawUpArrow(CDC& dc, const CRect& r) {
  Sketch s(dc, r, 9, 11);
  s.Arrow(4.5, 11, 4.5, 1, RGB(0, 0, 160), 3.5);
}

// Reduction-factor symbols: RF with the quantity it divides.
void ReductionSymbol(CDC& dc, const CRect& r, const wchar_t* sub) {
  Sketch s(dc, r, 40, 13);
  s.Text(2, 0, CString("RF"), 11, kInk, true);
  s.Text(17, 4, CString(sub), 8, kInk, true);
}
void DrawRfCohesion(CDC& dc, const CRect& r) { ReductionSymbol(dc, r, L"coh"); }
void DrawRfFriction(CDC& dc, const CRect& r) { ReductionSymbol(dc, r, L"tanφ"); }

// Soil headings: a swatch in the soil's default colour and its name.
void Heading(CDC& dc, const CRect& r, COLORREF colour, const char* name) {
  Sketch s(dc, r, 130, 13);
  s.Fill({1, 2, 19, 2, 19, 11, 1, 11}, colour);
  s.Text(24, 0, CString(name), 11, kInk, false, false, "MS Sans Serif");
}
void DrawReinforcedHeading(CDC& dc, const CRect& r) { Heading(dc, r, kReinforced, "Reinforced soil"); }
void DrawRetainedHeading(CDC& dc, const CRect& r) { Heading(dc, r, kRetained, "Retained soil"); }
void DrawFoundationHeading(CDC& dc, const CRect& r) { Heading(dc, r, kFoundation, "Foundation soil"); }

// The simplified slope with its dimensions: sloping toe alpha, face angle i, height H, crest
// width A, backslope width B and angle beta.
void DrawSimpleSlopeSketch(CDC& dc, const CRect& r) {
  Sketch s(dc, r, 182, 108, RGB(255, 255, 255));
  // toe (40, 80), crest (75, 35), end of crest (105, 35), top of backslope (150, 15)
  s.Fill({0, 92, 40, 80, 75, 35, 105, 35, 150, 15, 182, 15, 182, 108, 0, 108}, kRetained);
  s.Fill({0, 92, 40, 80, 182, 80, 182, 108, 0, 108}, kFoundation);
  s.Line({40, 80, 182, 80}, kInk, 1, PS_DOT);
  s.Line({105, 35, 182, 35}, kInk, 1, PS_DOT);
  s.Text(10, 72, CString(L"α"), 11, kInk, true);
  s.Text(60, 68, CString("i"), 11, kInk, true);
  s.Dimension(28, 80, 28, 35);
  s.Line({24, 35, 75, 35}, kInk, 1, PS_DOT);
  s.Text(18, 50, CString("H"), 11, kBlue, true);
  s.Dimension(75, 28, 105, 28);
  s.Text(86, 17, CString("A"), 11, kBlue, true);
  s.Dimension(105, 10, 150, 10);
  s.Text(124, -1, CString("B"), 11, kBlue, true);
  s.Text(120, 23, CString(L"β"), 11, kInk, true);
}

// A slope in perspective with its strip footing: force Pv on the footing or a pressure Qv under
// it; d from the toe point (general) or from the slope edge (simplified) to the footing centre.
void StripPicture(CDC& dc, const CRect& r, bool fromToe, bool pressure) {
  Sketch s(dc, r, 120, 180, RGB(255, 255, 255));
  // Block of soil in perspective: toe at (15, 150), crest at (45, 80).
  s.Fill({0, 150, 15, 150, 45, 80, 105, 80, 120, 70, 120, 165, 0, 165}, kRetained);
  s.Fill({45, 80, 105, 80, 120, 70, 60, 70}, RGB(255, 210, 170));
  s.Fill({0, 150, 15, 150, 120, 150, 120, 165, 0, 165}, kFoundation);
  // Footing centred at x = 85 on the crest.
  s.Fill({74, 74, 96, 74, 99, 71, 77, 71}, RGB(160, 160, 160));
  if (pressure) {
    for (double x = 76; x <= 94; x += 4.5) s.Arrow(x, 52, x, 70, kRed, 2.5);
    s.Line({76, 52, 94, 52}, kRed);
    s.Text(80, 40, CString("Qv"), 10, kRed, true);
  } else {
    s.Arrow(86, 40, 86, 70, kRed, 4);
    s.Text(89, 42, CString("Pv"), 10, kRed, true);
  }
  s.Dimension(75, 95, 97, 95);
  s.Line({75, 78, 75, 98}, kInk, 1, PS_DOT);
  s.Line({97, 78, 97, 98}, kInk, 1, PS_DOT);
  s.Text(83, 97, CString("b"), 9, kBlue, true);
  const double from = fromToe ? 15 : 45;
  s.Line({from, fromToe ? 150.0 : 80.0, from, 118}, kInk, 1, PS_DOT);
  s.Line({86, 78, 86, 118}, kInk, 1, PS_DOT);
  s.Dimension(from, 114, 86, 114);
  s.Text((from + 86) / 2 - 2, 116, CString("d"), 9, kBlue, true);
  if (fromToe) s.Text(2, 168, CString("Toe point"), 8, kInk);
  else s.Text(20, 62, CString("Slope edge"), 8, kInk);
}
void DrawStripSimpleForce(CDC& dc, const CRect& r) { StripPicture(dc, r, false, false); }
void DrawStripSimplePressure(CDC& dc, const CRect& r) { StripPicture(dc, r, false, true); }
void DrawStripGeneralForce(CDC& dc, const CRect& r) { StripPicture(dc, r, true, false); }
void DrawStripGeneralPressure(CDC& dc, const CRect& r) { StripPicture(dc, r, true, true); }

// The three soils of the simplified geometry, as the colour dialog assigns them.
void DrawSoilColorsPicture(CDC& dc, const CRect& r) {
  Sketch s(dc, r, 200, 96, RGB(255, 255, 255));
  s.Fill({0, 62, 60, 62, 85, 20, 200, 20, 200, 62}, kRetained);
  s.Fill({60, 62, 85, 20, 125, 20, 125, 62}, kReinforced);
  s.Fill({0, 62, 200, 62, 200, 96, 0, 96}, kFoundation);
  for (int k = 0; k < 5; ++k) {
    const double y = 58 - 8 * k;
    s.Line({60 + 25 * (62 - y) / 42, y, 125, y}, kBlue);
  }
  s.Text(92, 36, CString("Reinforced"), 8, kInk, false, true, "MS Sans Serif");
  s.Text(165, 36, CString("Retained"), 8, kInk, false, true, "MS Sans Serif");
  s.Text(100, 74, CString("Foundation"), 8, kInk, false, true, "MS Sans Serif");
}


// The tension crack: the toe (origin of the simplified geometry, the toe point of the general
// one), X_tc from the toe to the crack, and the dashed crack of depth D_tc below the ground.
void CrackSketch(CDC& dc, const CRect& r, bool general) {
  Sketch s(dc, r, 140, 89, RGB(255, 255, 255));
  // toe (22, 70), crest (52, 30), level ground on to the right.
  s.Fill({0, 70, 22, 70, 52, 30, 140, 30, 140, 89, 0, 89}, kRetained);
  s.Fill({0, 70, 140, 70, 140, 89, 0, 89}, kFoundation);
  s.Fill({20, 68, 24, 68, 24, 72, 20, 72}, kInk);
  s.Text(2, 74, CString(general ? "Toe point" : "X=0, Y=0"), 8, kInk, false, false, "MS Sans Serif");
  s.Line({100, 30, 100, 52}, kRed, 1, PS_DASH);
  s.Line({100, 52, 140, 52}, kRed, 1, PS_DASH);
  s.Line({22, 66, 22, 8}, kInk, 1, PS_DOT);
  s.Line({100, 28, 100, 8}, kInk, 1, PS_DOT);
  s.Dimension(22, 12, 100, 12);
  s.Text(52, 0, CString("X_tc"), 9, kBlue, true);
  s.Dimension(112, 30, 112, 52);
  s.Line({100, 52, 116, 52}, kInk, 1, PS_DOT);
  s.Text(116, 36, CString("D_tc"), 9, kBlue, true);
}
void DrawCrackSimpleSketch(CDC& dc, const CRect& r) { CrackSketch(dc, r, false); }
void DrawCrackGeneralSketch(CDC& dc, const CRect& r) { CrackSketch(dc, r, true); }

// Omega with its degree sign, beside the inclination fields.
void DrawOmegaDegree(CDC& dc, const CRect& r) {
  Sketch s(dc, r, 14, 12);
  s.Text(5, -1, CString(L"ω"), 12, kInk, true, true);
  s.Text(11, -2, CString(L"°"), 9, kInk);
}

// Sign of the inclination: a load from the upper right is positive, from the upper left negative.
void DrawOmegaSign(CDC& dc, const CRect& r) {
  Sketch s(dc, r, 78, 51);
  s.Line({39, 2, 39, 36}, kInk);
  s.Arrow(58, 6, 44, 32, kRed, 3.5);
  s.Text(52, 14, CString(L"+ω"), 9, kInk, true);
  s.Arrow(20, 6, 34, 32, kBlue, 3.5);
  s.Text(4, 14, CString(L"−ω"), 9, kInk, true);
  s.Text(39, 38, CString(L"90° ≥ ω ≥ −90°"), 8, kInk, false, true, "MS Sans Serif");
}

// The bar that turns the "--" of the upward kv button into a minus sign.
void DrawMinusBar(CDC& dc, const CRect& r) { dc.FillSolidRect(r, kInk); }

PictureRegistrar kAlpha("#367", DrawAlpha);
PictureRegistrar kUpArrow("#372", DrawUpArrow);
PictureRegistrar kGamma("#415", DrawGamma);
PictureRegistrar kPhi("#479", DrawPhi);
PictureRegistrar kZeta("#547", DrawZeta);
PictureRegistrar kSingleWedgeTitle("#542", DrawSingleWedgeTitle);
PictureRegistrar kThreePartWedgeSketch("#362", DrawThreePartWedgeSketch);
PictureRegistrar kRfCohesion("#501", DrawRfCohesion);
PictureRegistrar kRfFriction("#503", DrawRfFriction);
PictureRegistrar kReinforcedHeading("#495", DrawReinforcedHeading);
PictureRegistrar kRetainedHeading("#500", DrawRetainedHeading);
PictureRegistrar kFoundationHeading("#412", DrawFoundationHeading);
PictureRegistrar kSimpleSlopeSketch("#417", DrawSimpleSlopeSketch);
PictureRegistrar kSoilColorsPicture("#513", DrawSoilColorsPicture);
PictureRegistrar kStripSimpleForce("STRIP_SIMPLE_FORCE", DrawStripSimpleForce);
PictureRegistrar kStripSimplePressure("STRIP_SIMPLE_PRESSURE", DrawStripSimplePressure);
PictureRegistrar kStripGeneralForce("STRIP_GENERAL_FORCE", DrawStripGeneralForce);
PictureRegistrar kStripGeneralPressure("STRIP_GENERAL_PRESSURE", DrawStripGeneralPressure);
PictureRegistrar kCrackSimpleSketch("CRACK_SIMPLE_SKETCH", DrawCrackSimpleSketch);
PictureRegistrar kCrackGeneralSketch("CRACK_GENERAL_SKETCH", DrawCrackGeneralSketch);
PictureRegistrar kOmegaDegree("OMEGA_DEGREE", DrawOmegaDegree);
PictureRegistrar kOmegaSign("OMEGA_SIGN", DrawOmegaSign);
PictureRegistrar kMinusBar("#445", DrawMinusBar);

}  // namespace
