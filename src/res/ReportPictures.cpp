// Pictures of the report's results pages, drawn by code: the two-part wedge of the translational
// results, the three-part wedge with its search lines or meshes and the distribution of available
// strength along a layer straight onto the page, the wrapped face of the layout table at its pixel
// size and stretched onto it. The pages write the pictures' words.
#include "ButtonFaces.h"
#include "DC.h"
#include "res/KeyPictures.h"
#include "res/PictureSketch.h"
#include "res/WrappedFacePicture.h"

#include <utility>

namespace {

constexpr COLORREF kInk = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kFill = RGB(255, 255, 140);
constexpr COLORREF kRetained = RGB(190, 190, 190);
constexpr COLORREF kFoundation = RGB(170, 110, 50);
constexpr COLORREF kLayer = RGB(0, 110, 0);
constexpr COLORREF kRed = RGB(210, 0, 0);
constexpr COLORREF kCyan = RGB(0, 200, 220);
constexpr COLORREF kGreen = RGB(120, 210, 120);
constexpr COLORREF kBlue = RGB(0, 0, 200);

void Dot(Sketch& s, double x, double y, double r, COLORREF fill) {
  s.Fill({x - r, y - r, x + r, y - r, x + r, y + r, x - r, y + r}, fill, fill == kWhite ? kInk : fill);
}

// A reinforced slope of height 60 whose face rises from the toe at (toeX, toeY) to the crest:
// foundation below, retained soil behind the reinforced zone, layers `spacing` apart, an arrow
// from (arrowX, arrowY) to the toe where the page writes "Toe".
void ReinforcedSlope(Sketch& s, double w, double h, double toeX, double toeY, double crestX, double backX,
                     double spacing, double arrowX, double arrowY) {
  const double crestY = toeY - 60;
  s.Fill({0, toeY, w, toeY, w, h, 0, h}, kFoundation);
  s.Fill({backX, toeY, w, toeY, w, crestY, backX, crestY}, kRetained);
  s.Fill({toeX, toeY, backX, toeY, backX, crestY, crestX, crestY}, kFill);
  for (double y = toeY - 6; y > crestY; y -= spacing) {
    const double front = toeX + (crestX - toeX) * (toeY - y) / 60.0;
    s.Line({front, y, backX - 2, y}, kLayer);
  }
  s.Arrow(arrowX, arrowY, toeX - 1, toeY + 1);
}

// Two-part wedge along a layer: Xa at the face, the search limits X1 and X2, Xb where the wedge
// turns up to Xc on the ground. The page writes the words (KeyPictures.h).
void DrawTwoPartWedge(CDC& dc, const CRect& r) {
  Sketch s(dc, r, key_pictures::kTwoPartWidth, key_pictures::kTwoPartHeight, kWhite);
  ReinforcedSlope(s, key_pictures::kTwoPartWidth, key_pictures::kTwoPartHeight, 60, 110, 110, 170, 24, 42, 122);
  const double y = 80, xa = 60 + 50 * 30 / 60.0, xb = 150, xc = 205;
  s.Line({xa, y, xb, y, xc, 50}, kRed, 3);
  s.Line({124, y - 6, 124, y + 5}, kInk, 3);
  s.Line({176, y - 6, 176, y + 5}, kInk, 3);
  Dot(s, xa, y, 3, kWhite);
  Dot(s, xb, y, 3, kWhite);
  Dot(s, xc, 50, 3, kWhite);
}

// Three-part wedge: from (X2, Y2) in front of the toe down to the left intersection, across to
// the right one and up to (X1, Y1) behind the slope; search points around both intersections.
void DrawThreePart(CDC& dc, const CRect& r, bool mesh) {
  constexpr double w = key_pictures::kThreePartWidth, h = key_pictures::kThreePartHeight;
  Sketch s(dc, r, w, h, kWhite);
  ReinforcedSlope(s, w, h, 90, 100, 140, 200, 12, 102, 106);
  const double x2 = 40, y2 = 100, xl = 95, yl = 140, xr = 215, yr = 132, x1 = 270, y1 = 40;
  if (mesh) {
    for (auto [cx, cy] : {std::pair{xl, yl}, std::pair{xr, yr}}) {
      s.Line({cx - 12, cy - 8, cx + 12, cy - 8, cx + 12, cy + 8, cx - 12, cy + 8, cx - 12, cy - 8}, kCyan);
      for (double dx : {-12.0, 12.0})
        for (double dy : {-8.0, 8.0}) Dot(s, cx + dx, cy + dy, 2, kCyan);
    }
  } else {
    for (auto [cx, cy] : {std::pair{xl, yl}, std::pair{xr, yr}}) {
      s.Line({cx - 14, cy + 10, cx + 14, cy - 10}, kCyan);
      for (int k = -2; k <= 2; ++k) Dot(s, cx + 7 * k, cy - 5 * k, 2, kCyan);
    }
  }
  s.Line({x2, y2, xl, yl, xr, yr, x1, y1}, kInk, 3);
  for (auto [px, py] : {std::pair{x2, y2}, std::pair{xl, yl}, std::pair{xr, yr}, std::pair{x1, y1}})
    Dot(s, px, py, 3, kRed);
}

void DrawThreePartLines(CDC& dc, const CRect& r) { DrawThreePart(dc, r, false); }
void DrawThreePartMesh(CDC& dc, const CRect& r) { DrawThreePart(dc, r, true); }

// Available strength along a layer from A to B: Tfe at A rising over L1 to Tavailable, the
// plateau over L3, the fall over L2 to Tr-o at B.
void DrawStrengthDistribution(CDC& dc, const CRect& r) {
  Sketch s(dc, r, key_pictures::kStrengthWidth, key_pictures::kStrengthHeight, kWhite);
  const double ax = 40, bx = 310, bar = 110, k1 = 100, k2 = 240, top = 40;
  s.Fill({ax, bar, ax, 85, k1, top, k2, top, bx, 90, bx, bar}, kGreen);
  s.Line({ax - 20, top, bx + 20, top}, kInk, 1, PS_DASH);
  s.Line({k1, top, k1, bar}, kInk);
  s.Line({k2, top, k2, bar}, kInk);
  s.Line({ax, bar, bx, bar}, kInk, 3);
  s.Arrow(ax, bar, ax, 10);
  Dot(s, ax, bar, 4, kInk);
  Dot(s, bx, bar, 4, kInk);
  const double dim = 142;
  s.Line({ax, dim, bx, dim}, kInk);
  for (double x : {ax, k1, k2, bx}) Dot(s, x, dim, 3, kWhite);
}

// A layer wrapped around the face: Lsv up the face, Lre back into the fill, the embedded length
// along the layer; beside it a face of wrapped lifts and the length of the slope along it. The
// page writes the words where the canvas leaves them room.
void DrawWrappedFace(CDC& dc, const CRect& r) {
  using wrapped_face::kFaceX, wrapped_face::kHeight, wrapped_face::kLayerEndX, wrapped_face::kLayerY,
      wrapped_face::kReturnEndX, wrapped_face::kReturnY, wrapped_face::kWidth;
  Sketch s(dc, r, kWidth, kHeight, kWhite);
  constexpr double head = 45;
  s.Fill({kFaceX, 205, kLayerEndX, 205, kLayerEndX, kHeight, kFaceX, kHeight}, kFill, kFill);
  s.Line({kLayerEndX, kLayerY, kFaceX, kLayerY, kFaceX, kReturnY, kReturnEndX, kReturnY}, kLayer, 3);
  s.Dimension(kFaceX - 60, kLayerY, kFaceX - 60, kReturnY, kBlue, head);
  s.Dimension(kFaceX, kReturnY - 45, kReturnEndX, kReturnY - 45, kBlue, head);
  s.Arrow(1350, 180, 1440, kLayerY - 8, kInk, head);
  // Four lifts up a steep face, each wrapped back into the fill, the length of slope along it.
  constexpr double toeX = 2580, crestX = 2760, bottom = kHeight - 10, top = 30;
  s.Fill({toeX, bottom, kWidth, bottom, kWidth, top, crestX, top}, kFill, kFill);
  for (int k = 0; k < 4; ++k) {
    const double yb = bottom - (bottom - top) * k / 4.0, yt = bottom - (bottom - top) * (k + 1) / 4.0;
    const double xb = toeX + (crestX - toeX) * k / 4.0, xt = toeX + (crestX - toeX) * (k + 1) / 4.0;
    s.Line({kWidth, yb - 12, xb, yb - 12, xt, yt + 12, xt + 120, yt + 12}, kLayer, 2);
  }
  s.Arrow(toeX - 90, bottom, crestX - 90, top, kRed, head);
}

const PictureRegistrar kTwoPartWedge("#480", DrawTwoPartWedge);
const PictureRegistrar kThreePartLines("#481", DrawThreePartLines);
const PictureRegistrar kThreePartMesh("#482", DrawThreePartMesh);
const PictureRegistrar kStrengthDistribution("#483", DrawStrengthDistribution);
const PictureRegistrar kWrappedFace("#489", DrawWrappedFace);

}  // namespace
