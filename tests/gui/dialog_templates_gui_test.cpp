// Every dialog template built under wx, as the program builds it: each control shows its whole
// text inside its rectangle, no control covers another one that its template keeps apart, and
// the faces of owner-drawn buttons and the pictures we draw keep their words inside, side to side.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Bmp.h"
#include "ButtonFaces.h"
#include "DC.h"
#include "DialogTemplate.h"
#include "GuiTestSupport.h"
#include "Wnd.h"
#include "WxBackend.h"

namespace {

constexpr int kDialogIdLabel = 1154;

// Controls that a template lays over others on purpose: frames around groups and pictures.
bool MayCover(CtlKind k) {
  return k == CtlKind::GroupBox || k == CtlKind::Frame || k == CtlKind::Custom || k == CtlKind::Bitmap;
}

std::string Name(const DialogTemplate& t, const ControlState& c) {
  return std::string(t.name.Utf8()) + " control " + std::to_string(c.tpl.id) + " \"" + c.tpl.text.Utf8() + "\"";
}

std::string Rect(const CRect& r) {
  return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ") to (" + std::to_string(r.right) + ", " +
         std::to_string(r.bottom) + ")";
}

bool Overlap(const CRect& a, const CRect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// What the open dialog shows wrongly, one line each.
std::vector<std::string> Problems(CDialog& dlg) {
  std::vector<std::string> out;
  const DialogTemplate& t = dlg.Template();
  std::vector<const ControlState*> shown;
  for (const auto& c : dlg.Controls()) {
    if (!c->visible || !c->backend) continue;
    shown.push_back(c.get());
    // The label naming the template (shown unless the settings hide it) is cut on the original
    // platform as well: one word, often wider than its rectangle.
    if (c->tpl.id == kDialogIdLabel) continue;
    CWnd* w = dlg.GetDlgItem(c->tpl.id);
    if (!w || w->Control() != c.get()) continue;  // a second control of one id (IDC_STATIC): by rectangle only
    const CString cut = platform::TextClipping(w);
    if (!cut.IsEmpty()) out.push_back(Name(t, *c) + " cuts its text: " + cut.Utf8());
  }
  for (size_t i = 0; i < shown.size(); ++i) {
    for (size_t j = i + 1; j < shown.size(); ++j) {
      const ControlState& a = *shown[i];
      const ControlState& b = *shown[j];
      if (MayCover(a.tpl.kind) || MayCover(b.tpl.kind) || Overlap(a.rectPx, b.rectPx)) continue;
      CWnd* wa = dlg.GetDlgItem(a.tpl.id);
      CWnd* wb = dlg.GetDlgItem(b.tpl.id);
      if (!wa || !wb || wa->Control() != &a || wb->Control() != &b) continue;
      const CRect ra = platform::ControlRectOf(wa), rb = platform::ControlRectOf(wb);
      if (Overlap(ra, rb))
        out.push_back(Name(t, a) + " covers " + Name(t, b) + ": " + Rect(ra) + " over " + Rect(rb));
    }
  }
  return out;
}

TEST(DialogTemplatesUnderWx, EveryTextFitsAndNoControlCoversAnotherThatItsTemplateKeepsApart) {
  int walked = 0;
  std::vector<std::string> problems;
  for (const DialogTemplate* t : AllDialogTemplates()) {
    CDialog dlg(t->id);
    auto open = std::make_shared<bool>(true);
    platform::CallLater(120, [&, open] {
      if (!*open || platform::TopModalDialog() != &dlg) return;
      for (const std::string& p : Problems(dlg)) problems.push_back(p);
      ++walked;
      dlg.EndDialog(IDCANCEL);
    });
    dlg.DoModal();
    *open = false;
    platform::RunEventLoop();  // the closed window goes before the next one opens
  }
  EXPECT_GT(walked, 100);
  for (const std::string& p : problems) ADD_FAILURE() << p;
}

// A surface that draws on another one and keeps where each text landed, in device pixels.
class TextPlaces : public DCSurface {
 public:
  explicit TextPlaces(DCSurface& inner) : m_in(inner) {}
  std::vector<std::pair<CString, CRect>> texts;

  void Text(CPoint p, const CString& text, const DCState& st) override {
    m_in.Text(p, text, st);
    const CSize e = m_in.TextExtent(text, st);
    const UINT side = st.textAlign & TA_CENTER;
    const int left = side == TA_CENTER ? p.x - e.cx / 2 : side == TA_RIGHT ? p.x - e.cx : p.x;
    texts.emplace_back(text, CRect(left, p.y, left + e.cx, p.y + e.cy));
  }
  void Line(CPoint a, CPoint b, const DCState& st) override { m_in.Line(a, b, st); }
  void Polyline(const CPoint* pts, int n, const DCState& st) override { m_in.Polyline(pts, n, st); }
  void Polygon(const CPoint* pts, int n, const DCState& st) override { m_in.Polygon(pts, n, st); }
  void Rectangle(const CRect& r, const DCState& st) override { m_in.Rectangle(r, st); }
  void Ellipse(const CRect& r, const DCState& st) override { m_in.Ellipse(r, st); }
  void Arc(const CRect& r, CPoint s, CPoint e, const DCState& st) override { m_in.Arc(r, s, e, st); }
  void Pie(const CRect& r, CPoint s, CPoint e, const DCState& st) override { m_in.Pie(r, s, e, st); }
  void FillRect(const CRect& r, const CBrush& b, const DCState& st) override { m_in.FillRect(r, b, st); }
  void SetPixel(CPoint p, COLORREF c, const DCState& st) override { m_in.SetPixel(p, c, st); }
  void Image(const CRect& d, const PixelImage& img, const DCState& st) override { m_in.Image(d, img, st); }
  CSize TextExtent(const CString& text, const DCState& st) override { return m_in.TextExtent(text, st); }
  CSize DeviceSize() const override { return m_in.DeviceSize(); }

 private:
  DCSurface& m_in;
};

TEST(DialogTemplatesUnderWx, OwnerDrawnButtonsAndPicturesKeepTheirWordsInsideSideToSide) {
  int faces = 0;
  for (const DialogTemplate* t : AllDialogTemplates()) {
    for (const ControlTemplate& c : t->controls) {
      if (c.kind != CtlKind::OwnerButton && c.kind != CtlKind::Bitmap) continue;
      const CRect r(0, 0, DluToPixelX(c.cx), DluToPixelY(c.cy));
      PixelImage image;
      image.Resize(r.Width(), r.Height(), RGB(255, 255, 255));
      std::unique_ptr<DCSurface> canvas = platform::CreateImageSurface(image);
      TextPlaces places(*canvas);
      {
        CDC dc(&places, false);
        DrawButtonFace(dc, c.text, r, false, true);
      }
      ++faces;
      for (const auto& [text, box] : places.texts)
        EXPECT_TRUE(box.left >= 0 && box.right <= r.right)
            << t->name.Utf8() << " control " << c.id << " (" << c.text.Utf8() << ", " << r.Width() << "x"
            << r.Height() << " px): \"" << text.Utf8() << "\" at " << box.left << "," << box.top << " to "
            << box.right << "," << box.bottom;
    }
  }
  EXPECT_GT(faces, 100);
}

}  // namespace
