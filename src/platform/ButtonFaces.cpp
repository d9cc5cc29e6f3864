/*
 * Draws the face of a button from its name, using lines, polygons, ellipses and text.
 * DrawButtonFace first asks the registry in Pictures(), which PictureRegistrar objects fill, and a
 * registered drawer does the whole job. Otherwise it draws a bevel and the name selects a helper,
 * with the name itself as a label when none fits. HasButtonFace keeps its own list of the built-in
 * names, so a new built-in picture belongs in both places. Helpers that select a local pen, brush
 * or font select the previous one again before the local one is destroyed.
 */
#include "ButtonFaces.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "TextFit.h"

namespace {

const COLORREF kFace = RGB(225, 225, 225);
const COLORREF kLight = RGB(255, 255, 255);
const COLORREF kShadow = RGB(128, 128, 128);
const COLORREF kInk = RGB(0, 0, 96);
const COLORREF kGrey = RGB(150, 150, 150);

// Fills the whole rectangle, so it has to run before the picture. Light edges at the top and left
// look raised; swapping the two pens makes the button look pushed in.
void Bevel(CDC& dc, const CRect& r, bool pressed) {
  dc.FillSolidRect(r, kFace);
  CPen light(PS_SOLID, 1, pressed ? kShadow : kLight);
  CPen dark(PS_SOLID, 1, pressed ? kLight : kShadow);
  CPen* old = dc.SelectObject(&light);
  // Two strokes with each pen run once round the border. The right and bottom of a rectangle lie
  // just outside it, hence the - 1.
  dc.MoveTo(r.left, r.bottom - 1);
  dc.LineTo(r.left, r.top);
  dc.LineTo(r.right - 1, r.top);
  dc.SelectObject(&dark);
  dc.LineTo(r.right - 1, r.bottom - 1);
  dc.LineTo(r.left, r.bottom - 1);
  dc.SelectObject(old);
}

// A filled triangle pointing in direction (dx, dy) inside r.
void Arrow(CDC& dc, const CRect& r, int dx, int dy, COLORREF ink) {
  CPoint c = r.CenterPoint();
  // Half the length of the triangle: in a 20 by 20 rectangle it is 6, so the tip lies 6 from the
  // centre and the base 6 behind it. Tiny buttons still get 2.
  int s = std::max(2, std::min(r.Width(), r.Height()) * 3 / 10);
  CPoint pts[3];
  // Callers pass 1 or -1 in one direction and 0 in the other; a nonzero dx decides alone. As y
  // grows downwards, dy = -1 points up.
  if (dx != 0) {
    pts[0] = CPoint(c.x + dx * s, c.y);
    pts[1] = CPoint(c.x - dx * s, c.y - s);
    pts[2] = CPoint(c.x - dx * s, c.y + s);
  } else {
    pts[0] = CPoint(c.x, c.y + dy * s);
    pts[1] = CPoint(c.x - s, c.y - dy * s);
    pts[2] = CPoint(c.x + s, c.y - dy * s);
  }
  CPen pen(PS_SOLID, 1, ink);
  CBrush brush(ink);
  CPen* op = dc.SelectObject(&pen);
  CBrush* ob = dc.SelectObject(&brush);
  dc.Polygon(pts, 3);
  dc.SelectObject(op);
  dc.SelectObject(ob);
}

// A magnifying glass with a plus or a minus.
void Magnifier(CDC& dc, const CRect& r, bool plus, COLORREF ink) {
  int s = std::min(r.Width(), r.Height());
  int rad = std::max(3, s * 3 / 10);
  // The lens sits up and left of the middle to leave room for the handle. A 20 by 20 rectangle at
  // the origin gives centre (8, 8), radius 6 and a handle from (12, 12) to (18, 18).
  CPoint c(r.left + r.Width() * 2 / 5, r.top + r.Height() * 2 / 5);
  CPen pen(PS_SOLID, std::max(1, s / 12), ink);
  CPen* op = dc.SelectObject(&pen);
  dc.SelectStockObject(NULL_BRUSH);
  dc.Ellipse(c.x - rad, c.y - rad, c.x + rad + 1, c.y + rad + 1);
  CPen handle(PS_SOLID, std::max(2, s / 7), ink);
  dc.SelectObject(&handle);
  // About the cosine of 45 degrees times the radius, so the handle starts at the ring and not
  // inside the lens.
  int h = static_cast<int>(rad * 0.72);
  dc.MoveTo(c.x + h, c.y + h);
  dc.LineTo(std::min(r.right - 2, c.x + rad * 2), std::min(r.bottom - 2, c.y + rad * 2));
  // Back to the thin pen for the sign. The pen to restore at the end is still the one saved in op.
  dc.SelectObject(&pen);
  int k = std::max(1, rad / 2);
  dc.MoveTo(c.x - k, c.y);
  // LineTo leaves out its end point, so the + 1 makes both halves of the bar equally long.
  dc.LineTo(c.x + k + 1, c.y);
  if (plus) {
    dc.MoveTo(c.x, c.y - k);
    dc.LineTo(c.x, c.y + k + 1);
  }
  dc.SelectObject(op);
}

void FitScreen(CDC& dc, const CRect& r, COLORREF ink) {
  CRect in = r;
  // Takes a fifth off each side, at least 2 pixels: 25 by 20 loses 5 left and right, 4 above and
  // below.
  in.DeflateRect(std::max(2, r.Width() / 5), std::max(2, r.Height() / 5));
  CPen pen(PS_SOLID, 1, ink);
  CPen* op = dc.SelectObject(&pen);
  dc.SelectStockObject(NULL_BRUSH);
  dc.Rectangle(in);
  dc.MoveTo(in.left, in.top);
  dc.LineTo(in.right, in.bottom);
  // Mirrors the first diagonal: it starts on the last column inside the frame and ends one step
  // beyond the first, as the end point is not drawn.
  dc.MoveTo(in.right - 1, in.top);
  dc.LineTo(in.left - 1, in.bottom);
  dc.SelectObject(op);
}

// A cross-hair in a ring: pick a point in the picture.
void CrossHair(CDC& dc, const CRect& r, COLORREF ink) {
  CPoint c = r.CenterPoint();
  int rad = std::max(2, std::min(r.Width(), r.Height()) * 3 / 10);
  CPen pen(PS_SOLID, 1, ink);
  CPen* op = dc.SelectObject(&pen);
  dc.SelectStockObject(NULL_BRUSH);
  dc.Ellipse(c.x - rad, c.y - rad, c.x + rad + 1, c.y + rad + 1);
  // The arms reach 2 pixels past the ring on both sides; the 3 at the far end allows for the end
  // point that is left out.
  dc.MoveTo(c.x - rad - 2, c.y);
  dc.LineTo(c.x + rad + 3, c.y);
  dc.MoveTo(c.x, c.y - rad - 2);
  dc.LineTo(c.x, c.y + rad + 3);
  dc.SelectObject(op);
}

// A bold word or two centred in r. The words stay inside r: they break between words and the
// letters get smaller where they would not fit, down to 7 px.
void Label(CDC& dc, const CRect& r, const CString& text, COLORREF ink, int heightPx = 0) {
  CFont font;
  LOGFONT lf;
  // Without a given height the letters take half the rectangle, held between 8 and 12 pixels: 15
  // high gives 8, 30 high gives 12. The minus sign asks for the height of the characters rather
  // than of the line.
  lf.lfHeight = -(heightPx > 0 ? heightPx : std::max(8, std::min(12, r.Height() / 2)));
  lf.lfWeight = FW_BOLD;
  lf.lfFaceName = "MS Sans Serif";
  font.CreateFontIndirect(lf);
  CFont* of = dc.SelectObject(&font);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(ink);
  // The fitting call takes a pointer to a rectangle, so it gets a copy and the caller's stays as
  // it is.
  CRect rr = r;
  DrawFittedText(dc, text, &rr, DT_CENTER | DT_VCENTER | DT_WORDBREAK, 7);
  dc.SelectObject(of);
}

void Dot(CDC& dc, CPoint c, int radius, COLORREF fill, COLORREF rim) {
  CPen pen(PS_SOLID, 1, rim);
  CBrush brush(fill);
  CPen* op = dc.SelectObject(&pen);
  CBrush* ob = dc.SelectObject(&brush);
  // The + 1 centres the dot on c: radius 3 gives a box 7 pixels wide.
  dc.Ellipse(c.x - radius, c.y - radius, c.x + radius + 1, c.y + radius + 1);
  dc.SelectObject(op);
  dc.SelectObject(ob);
}

// The end point is not drawn, so callers add 1 where both ends must be equally far from a centre.
void Segment(CDC& dc, int x1, int y1, int x2, int y2, COLORREF ink, int width = 1) {
  CPen pen(PS_SOLID, width, ink);
  CPen* op = dc.SelectObject(&pen);
  dc.MoveTo(x1, y1);
  dc.LineTo(x2, y2);
  dc.SelectObject(op);
}

// Deleting and moving a point ("POINT_DEL", "POINT_M") as adding one ("POINT_A") shows it: a
// point under a cross-hair, with a red cross or a blue arrow at the upper right.
bool PointModeFace(CDC& dc, const CString& name, const CRect& r) {
  const bool del = name == "POINT_DEL", move = name == "POINT_M";
  // Returns before drawing anything, so the caller can go on to try the next kind of face.
  if (!del && !move) return false;
  // In 20 by 15 at the origin the point lies at (8, 7) with arms of 5, and the mark is centred on
  // (16, 5) with a half size of 2.
  const int cx = r.left + r.Width() * 2 / 5, cy = r.top + r.Height() / 2;
  const int arm = std::max(3, std::min(r.Width(), r.Height()) / 3);
  Segment(dc, cx - arm, cy, cx + arm + 1, cy, RGB(0, 0, 0));
  Segment(dc, cx, cy - arm, cx, cy + arm + 1, RGB(0, 0, 0));
  Dot(dc, CPoint(cx, cy), 3, RGB(0, 0, 255), RGB(0, 0, 0));
  const int px = r.right - r.Width() / 5, py = r.top + r.Height() / 3, p = std::max(2, r.Height() / 6);
  if (del) {
    const COLORREF red = RGB(200, 0, 0);
    Segment(dc, px - p, py - p, px + p, py + p, red, 2);
    Segment(dc, px - p, py + p, px + p, py - p, red, 2);
  } else {
    const COLORREF blue = RGB(0, 0, 200);
    // The shaft runs from beside the point to the tip at the upper right; the next two strokes go
    // left and down from that tip and form the head.
    Segment(dc, cx + 4, cy - 4, px + p, py - p, blue, 2);
    Segment(dc, px + p, py - p, px - 1, py - p, blue, 2);
    Segment(dc, px + p, py - p, px + p, py + 1, blue, 2);
  }
  return true;
}

// A zoom step "+1" .. "+6" or "-1" .. "-6": its text, green for a magnification and red for a
// reduction, between two bars that grow with the step.
bool ZoomStepFace(CDC& dc, const CString& name, const CRect& r, bool enabled) {
  // Two characters give at least two bytes of UTF-8, so text[0] and text[1] below exist.
  if (name.GetLength() != 2) return false;
  const std::string text = name.Utf8();
  const bool plus = text[0] == '+';
  if ((!plus && text[0] != '-') || text[1] < '1' || text[1] > '6') return false;
  const int k = text[1] - '0';
  const COLORREF ink = !enabled ? kGrey : (plus ? RGB(0, 130, 0) : RGB(200, 0, 0));
  // In a width of 60, step 3 gives (30 - 8) * 3 / 6 = 11 pixels and step 6 gives 22, which still
  // stops short of the text in the middle. Narrow buttons get 1.
  const int bar = std::max(1, (r.Width() / 2 - 8) * k / 6);
  const int y = r.top + r.Height() / 2;
  Segment(dc, r.left + 2, y, r.left + 2 + bar, y, ink);
  Segment(dc, r.right - 3 - bar, y, r.right - 3, y, ink);
  // Passes a height of its own, since Label's default would stop at 12 pixels.
  Label(dc, r, name, ink, std::max(7, r.Height() - 1));
  return true;
}

// Small toolbar pictures: a page, a folder, a printer and so on, in 16 by 15 pixels or larger.
void Page(CDC& dc, const CRect& r, COLORREF ink) {
  int w = r.Width(), h = r.Height();
  // A sheet with its upper right corner cut off. In 16 by 15 the corners are (3, 1), (9, 1), (13,
  // 3), (13, 13) and (3, 13).
  CPoint pts[5] = {{r.left + w / 5, r.top + 1}, {r.left + w * 3 / 5, r.top + 1}, {r.right - w / 5, r.top + h / 4},
                   {r.right - w / 5, r.bottom - 2}, {r.left + w / 5, r.bottom - 2}};
  CPen pen(PS_SOLID, 1, ink);
  CBrush paper(RGB(255, 255, 255));
  CPen* op = dc.SelectObject(&pen);
  CBrush* ob = dc.SelectObject(&paper);
  dc.Polygon(pts, 5);
  dc.SelectObject(op);
  dc.SelectObject(ob);
}

// The outline is drawn in ink; passing the same colour twice gives a solid shape, as the arrow
// heads do.
void Shape(CDC& dc, const CPoint* pts, int n, COLORREF fill, COLORREF ink) {
  CPen pen(PS_SOLID, 1, ink);
  CBrush brush(fill);
  CPen* op = dc.SelectObject(&pen);
  CBrush* ob = dc.SelectObject(&brush);
  dc.Polygon(pts, n);
  dc.SelectObject(op);
  dc.SelectObject(ob);
}

void Stroke(CDC& dc, CPoint a, CPoint b, COLORREF ink, int width = 1) {
  CPen pen(PS_SOLID, width, ink);
  CPen* op = dc.SelectObject(&pen);
  dc.MoveTo(a);
  dc.LineTo(b);
  dc.SelectObject(op);
}

bool ToolbarPicture(CDC& dc, const CString& name, const CRect& r, COLORREF ink) {
  int l = r.left, t = r.top, w = r.Width(), h = r.Height();
  // Maps a grid of 16 by 15 onto the rectangle: in 32 by 30, P(8, 3) lies 16 right and 6 down.
  // Multiplying before dividing keeps small sizes from collapsing to 0.
  auto P = [&](int px, int py) { return CPoint(l + px * w / 16, t + py * h / 15); };
  const COLORREF red = RGB(200, 0, 0), green = RGB(0, 120, 0), white = RGB(255, 255, 255);
  if (name == "NEW") {
    Page(dc, r, ink);
  } else if (name == "OPEN") {
    CPoint back[4] = {P(1, 3), P(6, 3), P(7, 5), P(1, 5)};
    CPoint body[4] = {P(1, 5), P(14, 5), P(14, 13), P(1, 13)};
    // Later shapes paint over earlier ones, so the order of the calls decides what lies in front.
    Shape(dc, back, 4, RGB(230, 190, 60), ink);
    Shape(dc, body, 4, RGB(250, 215, 90), ink);
  } else if (name == "CLOSE") {
    Page(dc, r, ink);
    Stroke(dc, P(5, 5), P(11, 11), red, 2);
    Stroke(dc, P(11, 5), P(5, 11), red, 2);
  } else if (name == "SAVE") {
    CPoint disk[4] = {P(2, 1), P(14, 1), P(14, 14), P(2, 14)};
    CPoint label[4] = {P(4, 1), P(12, 1), P(12, 6), P(4, 6)};
    Shape(dc, disk, 4, RGB(40, 70, 160), ink);
    Shape(dc, label, 4, white, ink);
  } else if (name == "PRINT") {
    CPoint paper[4] = {P(4, 1), P(12, 1), P(12, 6), P(4, 6)};
    CPoint body[4] = {P(1, 6), P(15, 6), P(15, 12), P(1, 12)};
    Shape(dc, paper, 4, white, ink);
    Shape(dc, body, 4, RGB(170, 170, 170), ink);
    Stroke(dc, P(4, 10), P(12, 10), ink);
  } else if (name == "PREVIEW") {
    Page(dc, r, ink);
    Magnifier(dc, CRect(P(5, 5), P(16, 15)), false, ink);
  } else if (name == "DXF") {
    CPoint tri[3] = {P(2, 13), P(14, 13), P(2, 2)};
    Shape(dc, tri, 3, RGB(255, 255, 230), ink);
    Stroke(dc, P(4, 11), P(9, 11), green);
  } else if (name == "IMPORT") {
    Page(dc, r, ink);
    // The shaft ends inside the head, which spans 7 to 11 on the grid, so no gap shows between
    // them.
    Stroke(dc, P(0, 8), P(9, 8), green, 2);
    CPoint head[3] = {P(11, 8), P(7, 5), P(7, 11)};
    Shape(dc, head, 3, green, green);
  } else if (name == "ABOUT") {
    CPen pen(PS_SOLID, 1, ink);
    CBrush blue(RGB(40, 90, 200));
    CPen* op = dc.SelectObject(&pen);
    CBrush* ob = dc.SelectObject(&blue);
    dc.Ellipse(CRect(P(2, 1), P(15, 14)));
    dc.SelectObject(op);
    dc.SelectObject(ob);
    // A long stroke with a short one above it forms a white letter i on the disc.
    Stroke(dc, P(8, 6), P(8, 12), white, 2);
    Stroke(dc, P(8, 3), P(8, 4), white, 2);
  } else if (name == "EXIT") {
    CPoint door[4] = {P(2, 1), P(9, 1), P(9, 14), P(2, 14)};
    Shape(dc, door, 4, RGB(150, 100, 50), ink);
    Stroke(dc, P(8, 8), P(14, 8), red, 2);
    CPoint head[3] = {P(15, 8), P(12, 5), P(12, 11)};
    Shape(dc, head, 3, red, red);
  } else if (name == "DATABASE") {
    // A stack of records (a cylinder) beside the word.
    const CRect drum(l + 3, t + 3, l + std::min(w / 4, h), t + h - 3);
    const int lid = std::max(3, drum.Height() / 4);
    CPen pen(PS_SOLID, 1, ink);
    CBrush body(RGB(120, 160, 220));
    CPen* op = dc.SelectObject(&pen);
    CBrush* ob = dc.SelectObject(&body);
    // The order matters: the body first, then the lower ellipse rounds off its bottom, and the
    // upper one covers the body's top edge as the lid.
    dc.Rectangle(drum.left, drum.top + lid / 2, drum.right, drum.bottom - lid / 2);
    dc.Ellipse(drum.left, drum.bottom - lid, drum.right, drum.bottom);
    dc.Ellipse(drum.left, drum.top, drum.right, drum.top + lid);
    dc.SelectObject(op);
    dc.SelectObject(ob);
    Label(dc, CRect(drum.right + 2, t, r.right, r.bottom), CString("DATABASE"), ink);
  } else if (name == "DIRECT_SLIDE") {
    // A block sliding along a reinforcement layer, with the question it opens.
    const int base = t + h * 2 / 3;
    // The drawing keeps to the left third and the text gets the rest. In 120 by 24 the layer runs
    // from 3 to 40 at height 16, the block stands on it from 10 to 30, and the text starts at 42.
    Stroke(dc, CPoint(l + 3, base), CPoint(l + w / 3, base), red, 2);
    CPoint block[4] = {CPoint(l + w / 12, base - h / 3), CPoint(l + w / 4, base - h / 3), CPoint(l + w / 4, base - 1),
                       CPoint(l + w / 12, base - 1)};
    Shape(dc, block, 4, RGB(190, 150, 90), ink);
    Stroke(dc, CPoint(l + w / 4 + 2, base - h / 6), CPoint(l + w / 3, base - h / 6), ink, 2);
    Label(dc, CRect(l + w / 3 + 2, t, r.right, r.bottom), CString("Direct sliding ?"), ink);
  } else {
    // Nothing has been drawn for an unknown name, so DrawButtonFace can write the name instead.
    return false;
  }
  return true;
}

// A local static, so the map already exists when a PictureRegistrar is constructed during static
// initialisation, in whatever order that happens.
std::map<std::wstring, PictureDrawer>& Pictures() {
  static std::map<std::wstring, PictureDrawer> pictures;
  return pictures;
}

}  // namespace

// Registering a name again replaces its drawer. The key is built through CString, as in the
// lookups.
PictureRegistrar::PictureRegistrar(const char* name, PictureDrawer draw) { Pictures()[CString(name).wstr()] = draw; }

bool HasButtonFace(const CString& name) {
  static const char* known[] = {"ZOOM_IN", "ZOOM_OUT", "FIT_SCREEN", "MOVE_L", "MOVE_R", "MOVE_U", "MOVE_D",
                                "TRUNCATE", "QUESTION", "ONOFF", "NEW", "OPEN", "CLOSE", "SAVE", "PRINT", "PREVIEW",
                                "DXF", "IMPORT", "ABOUT", "EXIT", "DATABASE", "DIRECT_SLIDE", "POINT_DEL",
                                "POINT_M", "+1", "+2", "+3", "+4", "+5", "+6", "-1", "-2", "-3", "-4", "-5", "-6"};
  // False also for a name that DrawButtonFace would merely write out as a label.
  for (const char* k : known)
    if (name == k) return true;
  return Pictures().count(name.wstr()) > 0;
}

void DrawButtonFace(CDC& dc, const CString& name, const CRect& r, bool pressed, bool enabled) {
  // The registry comes first, so a registered picture also overrides a built-in one of the same
  // name. The drawer receives neither the pressed nor the enabled state.
  auto picture = Pictures().find(name.wstr());
  if (picture != Pictures().end()) {
    picture->second(dc, r);
    return;
  }
  Bevel(dc, r, pressed);
  CRect in = r;
  // The picture moves one pixel right and down with the pushed-in bevel, while the bevel itself
  // stays in place.
  if (pressed) in.OffsetRect(1, 1);
  COLORREF ink = enabled ? kInk : kGrey;
  // Exact names come first. The last branches call helpers that report whether they knew the name,
  // and each runs only if the one before it did not.
  if (name == "ZOOM_IN") Magnifier(dc, in, true, ink);
  else if (name == "ZOOM_OUT") Magnifier(dc, in, false, ink);
  else if (name == "FIT_SCREEN") FitScreen(dc, in, ink);
  else if (name == "MOVE_L") Arrow(dc, in, -1, 0, ink);
  else if (name == "MOVE_R") Arrow(dc, in, 1, 0, ink);
  else if (name == "MOVE_U") Arrow(dc, in, 0, -1, ink);
  else if (name == "MOVE_D") Arrow(dc, in, 0, 1, ink);
  else if (name == "TRUNCATE") Label(dc, in, CString("TRUNCATE"), enabled ? RGB(128, 0, 0) : kGrey);
  else if (name == "QUESTION") Label(dc, in, CString("?"), ink);
  else if (name == "ONOFF") CrossHair(dc, in, ink);
  else if (PointModeFace(dc, name, in) || ZoomStepFace(dc, name, in, enabled)) return;
  else if (!ToolbarPicture(dc, name, in, ink)) Label(dc, in, name, ink);
}
