// Every dialog template built under wx, as the program builds it: each control shows its whole
// text inside its rectangle, no control covers another one that its template keeps apart, the
// faces of owner-drawn buttons and the pictures we draw keep their words inside, side to side,
// and the header rows the tables write break only between words, never inside a unit.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Bmp.h"
#include "ButtonFaces.h"
#include "DC.h"
#include "DialogTemplate.h"
#include "Grid.h"
#include "GuiTestSupport.h"
#include "Wnd.h"
#include "WxBackend.h"
#include "input/ReinfTypeGrid.h"
#include "results/CircleTableColumns.h"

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

// The check boxes of the Top-Down results window are wide enough for their captions: each is set
// at the dialog's own font size, none smaller than its neighbours.
TEST(DialogTemplatesUnderWx, TopDownCheckBoxesShowTheirCaptionsAtTheDialogsFontSize) {
  const DialogTemplate* t = FindDialogTemplate(CString("IDD_LARGE_FIGURE"));
  ASSERT_NE(t, nullptr);
  CDialog dlg(t->id);
  std::vector<std::pair<std::string, double>> sizes;
  platform::CallLater(300, [&] {
    if (platform::TopModalDialog() != &dlg) return;
    for (const ControlTemplate& c : t->controls)
      if (c.kind == CtlKind::CheckBox && !(c.style & (CS_MULTILINE | CS_HIDDEN)))
        sizes.emplace_back(c.text.Utf8(), platform::LabelPointSize(dlg.GetDlgItem(c.id)));
    dlg.EndDialog(IDCANCEL);
  });
  dlg.DoModal();
  platform::RunEventLoop();
  ASSERT_GE(sizes.size(), 10u);
  for (const auto& [caption, points] : sizes) EXPECT_NEAR(points, 8.0, 0.05) << caption;
}

// A dialog of a template with a grid, whose header rows are written by one of the tables' own
// header writers.
class HeaderHost : public CDialog {
 public:
  HeaderHost(UINT id, int gridId, std::function<void(CFpspread1&)> fill)
      : CDialog(id), m_gridId(gridId), m_fill(std::move(fill)) {}
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    m_fill(m_grid);
    return TRUE;
  }
  void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, m_gridId, m_grid); }
  CFpspread1 m_grid;

 private:
  int m_gridId;
  std::function<void(CFpspread1&)> m_fill;
};

std::string Words(const std::string& text) {
  std::istringstream in(text);
  std::string out;
  for (std::string w; in >> w;) out += w + " ";
  return out;
}

TEST(DialogTemplatesUnderWx, GridHeadersBreakOnlyBetweenWordsAndKeepEveryUnitWhole) {
  struct Table {
    const char* name;
    std::function<void(CFpspread1&)> fill;
  };
  const Table tables[] = {
      {"circle table, SI", [](CFpspread1& g) { CircleTableColumns(g, false, true); }},
      {"circle table, English", [](CFpspread1& g) { CircleTableColumns(g, true, true); }},
      {"geosynthetic types, SI", [](CFpspread1& g) { SetUpTypeGridHeader(g, "Name", kGeoTypeHeader, false); }},
      {"metallic types, English", [](CFpspread1& g) { SetUpTypeGridHeader(g, "Name", kMetalTypeHeader, true); }},
      {"a unit in a narrow column",
       [](CFpspread1& g) {
         g.SetColHeaderRows(2);
         g.SetMaxCols(2);
         for (long c = 1; c <= 2; ++c) {
           g.SetCol(c);
           g.SetRow(GRID_HEADER_ROW);
           g.SetText("Zeta(L)");
           g.SetRow(GRID_HEADER_ROW + 1);
           g.SetText("[ degrees ]");
           g.SetColWidth(c, 4.0);
         }
       }},
  };
  int cells = 0;
  for (const Table& table : tables) {
    HeaderHost dlg(FindDialogTemplate(CString("IDD_RESULTS_TABULATED_GLOBAL"))->id, 2376, table.fill);
    platform::CallLater(200, [&] {
      if (platform::TopModalDialog() != &dlg) return;
      CWnd* grid = dlg.GetDlgItem(2376);
      for (int k = 0; k < static_cast<int>(dlg.m_grid.HeaderRowCount()); ++k)
        for (long c = 0; c <= dlg.m_grid.ColCount(); ++c) {
          const std::vector<CString> lines = platform::GridHeaderLines(grid, c, k);
          if (lines.empty()) continue;
          ++cells;
          const std::string text = dlg.m_grid.DisplayText(c, GRID_HEADER_ROW + k).Utf8();
          std::string shown;
          for (const CString& line : lines) shown += line.Utf8() + "\n";
          const std::string where = std::string(table.name) + ", header (" + std::to_string(c) + ", " +
                                    std::to_string(k) + ") drawn as\n" + shown;
          EXPECT_EQ(Words(shown), Words(text)) << where;
          for (size_t open = text.find('['); open != std::string::npos; open = text.find('[', open + 1)) {
            const std::string unit = text.substr(open, text.find(']', open) - open + 1);
            EXPECT_NE(shown.find(unit), std::string::npos) << where << "the unit " << unit << " breaks";
          }
        }
      dlg.EndDialog(IDCANCEL);
    });
    dlg.DoModal();
    platform::RunEventLoop();
  }
  EXPECT_GT(cells, 25);
}

}  // namespace
