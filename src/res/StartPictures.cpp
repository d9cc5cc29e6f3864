// Pictures of the Main Menu and the test dialog, drawn by code: the mark of the chosen
// three-part search method, the pending re-run mark, the face of the project-identification
// button and the picture of the test dialog.
#include <algorithm>

#include "ButtonFaces.h"
#include "DC.h"

namespace {

const COLORREF kInk = RGB(0, 0, 0);

void Fill(CDC& dc, const CRect& r, COLORREF back, COLORREF frame) {
  CBrush brush(back);
  CPen pen(PS_SOLID, 1, frame);
  CBrush* ob = dc.SelectObject(&brush);
  CPen* op = dc.SelectObject(&pen);
  dc.Rectangle(r);
  dc.SelectObject(ob);
  dc.SelectObject(op);
}

void CentredText(CDC& dc, const CRect& r, const char* text, COLORREF colour, int height, int weight = FW_NORMAL) {
  CFont font;
  LOGFONT lf;
  lf.lfHeight = -height;
  lf.lfWeight = weight;
  lf.lfFaceName = "MS Sans Serif";
  font.CreateFontIndirect(lf);
  CFont* of = dc.SelectObject(&font);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(colour);
  CRect box = r;
  dc.DrawText(text, &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  dc.SelectObject(of);
}

// A small upward triangle under the search-method button chosen last.
void DrawChosenMark(CDC& dc, const CRect& r) {
  const int cx = (r.left + r.right) / 2;
  const int half = std::max(2, std::min(r.Width(), r.Height() * 2) / 2 - 1);
  CPoint pts[3] = {CPoint(cx, r.top + 1), CPoint(cx + half, r.bottom - 1), CPoint(cx - half, r.bottom - 1)};
  CBrush brush(RGB(0, 96, 192));
  CPen pen(PS_SOLID, 1, RGB(0, 48, 128));
  CBrush* ob = dc.SelectObject(&brush);
  CPen* op = dc.SelectObject(&pen);
  dc.Polygon(pts, 3);
  dc.SelectObject(ob);
  dc.SelectObject(op);
}

// Shown while a re-run asked for in a results dialog waits for the next mouse movement.
void DrawRerunPending(CDC& dc, const CRect& r) {
  Fill(dc, r, RGB(255, 255, 210), RGB(192, 0, 0));
  const int size = std::max(6, std::min(r.Height() - 10, r.Width() / 4));
  const int cy = (r.top + r.bottom) / 2;
  const CRect circle(r.left + 6, cy - size / 2, r.left + 6 + size, cy + size / 2);
  CPen pen(PS_SOLID, std::max(2, size / 10), RGB(192, 0, 0));
  CPen* op = dc.SelectObject(&pen);
  dc.Arc(circle.left, circle.top, circle.right, circle.bottom, circle.right, cy, (circle.left + circle.right) / 2, circle.top);
  // The arrow head at the open end of the arc.
  const int hx = circle.right;
  dc.MoveTo(hx - size / 5, cy - size / 5);
  dc.LineTo(hx, cy);
  dc.LineTo(hx + size / 5, cy - size / 5);
  dc.SelectObject(op);
  CRect text(circle.right + 4, r.top + 2, r.right - 2, r.bottom - 2);
  CRect upper = text;
  upper.bottom = cy;
  CRect lower = text;
  lower.top = cy;
  const int height = std::max(8, std::min(text.Height() / 3, text.Width() / 8));
  CentredText(dc, upper, "RE-RUN", RGB(192, 0, 0), height, FW_BOLD);
  CentredText(dc, lower, "pending", RGB(128, 0, 0), height);
}

// The project-identification button: a card with a head and two lines of text.
void DrawProjectIdFace(CDC& dc, const CRect& r) {
  Fill(dc, r, RGB(236, 236, 236), RGB(128, 128, 128));
  CRect card(r.left + r.Width() / 8, r.top + r.Height() / 5, r.right - r.Width() / 8, r.bottom - r.Height() / 5);
  Fill(dc, card, RGB(255, 255, 255), RGB(0, 64, 128));
  const int h = card.Height();
  const CRect head(card.left + h / 6, card.top + h / 5, card.left + h / 6 + h / 3, card.top + h / 5 + h / 3);
  CBrush skin(RGB(0, 96, 160));
  CBrush* ob = dc.SelectObject(&skin);
  dc.Ellipse(head);
  dc.SelectObject(ob);
  CPen line(PS_SOLID, 1, kInk);
  CPen* op = dc.SelectObject(&line);
  for (int k = 1; k <= 3; ++k) {
    const int y = card.top + k * h / 4;
    dc.MoveTo(head.right + h / 6, y);
    dc.LineTo(card.right - h / 6, y);
  }
  dc.SelectObject(op);
  CRect label(card.left, head.bottom, head.right + h / 6, card.bottom);
  CentredText(dc, label, "ID", RGB(0, 64, 128), std::max(8, h / 3), FW_BOLD);
}

// The picture of the test dialog.
void DrawTestPicture(CDC& dc, const CRect& r) {
  Fill(dc, r, RGB(208, 236, 255), RGB(0, 0, 128));
  CentredText(dc, r, "Test", RGB(0, 0, 128), std::max(10, r.Height() / 5), FW_BOLD);
}

}  // namespace

static PictureRegistrar kChosenMark("#423", DrawChosenMark);
static PictureRegistrar kRerunPending("#447", DrawRerunPending);
static PictureRegistrar kProjectIdFace("ID", DrawProjectIdFace);
static PictureRegistrar kTestPicture("#357", DrawTestPicture);
