// The real wx backend under Xvfb: a dialog's screenshot shows what the screen shows, with the
// background its OnCtlColor (or its own background colour) gives, on either paint path.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ByHand.h"
#include "DialogTemplate.h"
#include "GuiTestSupport.h"
#include "app/OmvikApp.h"
#include "input/ModifyCrackSimple.h"

namespace {

using namespace user;

constexpr UINT IDD_SHOT_TEST = 9631;
const DialogTemplate kShotTemplate{IDD_SHOT_TEST, "IDD_SHOT_TEST", 160, 100, "Coloured", "MS Shell Dlg", 8,
                                   DS_MODALFRAME, 0, 0,
                                   {{CtlKind::Static, IDC_STATIC, "Label", 10, 10, 100, 10},
                                    {CtlKind::DefPushButton, IDOK, "OK", 100, 80, 50, 14}}};
const DialogTemplateRegistrar kShotReg(kShotTemplate);

constexpr COLORREF kNone = platform::kNoPixel;
constexpr COLORREF kMark = RGB(255, 0, 0);
const CRect kMarkRect(150, 60, 190, 90);

// A dialog coloured by its OnCtlColor brush or its own background colour (kNone: not at all),
// painting a red mark.
class CColoured : public CDialogEx {
 public:
  CColoured(COLORREF brush, COLORREF ownBack, bool retain) : CDialogEx(IDD_SHOT_TEST) {
    if (brush != kNone) m_brush.CreateSolidBrush(brush);
    if (ownBack != kNone) SetBackgroundColor(ownBack);
    m_retainPicture = retain;
  }
  CBrush* OnCtlColor(CDC* dc, CWnd*, UINT ctlColor) override {
    if (!m_brush.m_created || (ctlColor != CTLCOLOR_DLG && ctlColor != CTLCOLOR_STATIC)) return nullptr;
    dc->SetBkColor(m_brush.m_color);
    return &m_brush;
  }
  void OnPaint() override {
    CPaintDC dc(this);
    dc.FillSolidRect(kMarkRect, kMark);
  }

 private:
  CBrush m_brush;
};

struct Seen {
  COLORREF shot = kNone, screen = kNone;
};

// Shows `dlg` and saves its screenshot `name` until the screen shows at each of `spots` (client
// points) what the screenshot shows there, for at most 50 tries; then Escape closes it. Returns
// what the last try saw at each spot.
std::vector<Seen> ShootAndLook(CDialog& dlg, const char* name, const std::vector<CPoint>& spots) {
  const std::string path = Shot(name);
  std::vector<Seen> seen;
  EXPECT_EQ(DoModalByHand(dlg,
                          [&] {
                            if (!WaitForDialog(dlg)) return;
                            for (int tries = 0; tries < 50; ++tries) {
                              const bool same = OnMain([&] {
                                seen.clear();
                                bool alike = platform::SaveWindowScreenshot(&dlg, path.c_str());
                                for (CPoint p : spots) {
                                  CPoint onScreen = p;
                                  dlg.ClientToScreen(&onScreen);
                                  seen.push_back({platform::PngPixel(path.c_str(), p), platform::ScreenPixel(onScreen)});
                                  alike = alike && seen.back().shot == seen.back().screen;
                                }
                                return alike;
                              });
                              if (same) break;
                              Pause(100);
                            }
                            Keys("Escape");
                          }),
            IDCANCEL);
  return seen;
}

struct Case {
  const char* name;
  COLORREF brush, ownBack;
  bool retain;
  COLORREF back;  // the background to see; kNone: the theme's
};

TEST(ScreenshotUnderWx, ShowsTheDialogsBackgroundAsTheScreenDoes) {
  const Case cases[] = {
      {"shot_brush", RGB(192, 192, 192), kNone, false, RGB(192, 192, 192)},
      {"shot_brush_retained", RGB(192, 192, 192), kNone, true, RGB(192, 192, 192)},
      {"shot_own_back", kNone, RGB(193, 224, 255), false, RGB(193, 224, 255)},
      {"shot_theme", kNone, kNone, false, kNone},
  };
  // An empty corner, the empty end of the label, and the mark.
  const std::vector<CPoint> spots{{4, 4}, {160, 24}, kMarkRect.CenterPoint()};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CColoured dlg(c.brush, c.ownBack, c.retain);
    const std::vector<Seen> seen = ShootAndLook(dlg, c.name, spots);
    ASSERT_EQ(seen.size(), spots.size());
    for (const Seen& s : seen) EXPECT_EQ(s.shot, s.screen);
    const COLORREF back = c.back != kNone ? c.back : seen[0].screen;
    EXPECT_NE(back, kNone);
    EXPECT_EQ(seen[0].shot, back);
    EXPECT_EQ(seen[1].shot, back);
    EXPECT_EQ(seen[2].shot, kMark);
  }
}

TEST(ScreenshotUnderWx, GreyInputDialogIsGreyOnScreenAndInItsScreenshot) {
  theApp.ResetProjectData();
  CModifyCrackSimple dlg;
  const int bottom = DluToPixelY(dlg.Template().cy) - 4;
  const std::vector<Seen> seen = ShootAndLook(dlg, "shot_crack_simple", {{4, 4}, {4, bottom}});
  ASSERT_EQ(seen.size(), 2u);
  for (const Seen& s : seen) {
    EXPECT_EQ(s.shot, RGB(192, 192, 192));
    EXPECT_EQ(s.screen, RGB(192, 192, 192));
  }
}

}  // namespace
