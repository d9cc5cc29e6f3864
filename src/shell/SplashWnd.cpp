/*
 * Shows the start picture in a popup that g_splashWnd tracks. ShowSplashScreen creates it when the
 * splash is enabled and none is up; a key, a mouse press or the timer then leads to
 * HideSplashScreen. Destroying the window ends in PostNcDestroy, which deletes the object, so a
 * splash must be allocated with new. The painting is a separate function that needs just a device
 * context.
 */
#include "shell/SplashWnd.h"

#include "app/OmvikApp.h"

int g_splashEnabled = 1;
CSplashWnd* g_splashWnd = nullptr;

CSplashWnd::~CSplashWnd() {
  // The comparison keeps an object that was never registered from clearing the pointer to another
  // splash.
  if (g_splashWnd == this) g_splashWnd = nullptr;
}

void CSplashWnd::EnableSplashScreen(BOOL enable) { g_splashEnabled = enable ? 1 : 0; }

void CSplashWnd::ShowSplashScreen(CWnd* parent) {
  if (!g_splashEnabled || g_splashWnd) return;
  auto* w = new CSplashWnd();
  if (!w->CreateSplash(parent)) {
    delete w;
    return;
  }
  // Registered only after creation succeeds, so a failed attempt leaves the pointer null and a
  // later call can try again.
  g_splashWnd = w;
  w->UpdateWindow();
}

BOOL CSplashWnd::CreateSplash(CWnd* parent) {
  // Centred over the owner, like the original window that centres itself on creation.
  CRect r(0, 0, kWidth, kHeight);
  CSize screen = platform::ScreenSize();
  // On a 1920 by 1080 screen the offset is 486, 225. When the screen size is unknown the window
  // stays at 0,0.
  if (screen.cx > 0 && screen.cy > 0) r.OffsetRect((screen.cx - kWidth) / 2, (screen.cy - kHeight) / 2);
  if (!CreatePopup(r, parent)) return FALSE;
  SetTimer(1, kTimerMs);
  return TRUE;
}

BOOL CSplashWnd::PreTranslateAppMessage(MSG* msg) {
  if (!g_splashWnd) return FALSE;
  switch (msg->message) {
    case MSG::KEY_DOWN:
    case MSG::SYS_KEY_DOWN:
    case MSG::LBUTTON_DOWN:
    case MSG::RBUTTON_DOWN:
    case MSG::MBUTTON_DOWN:
      // The press that closes the splash is reported as handled, so it does not also act on the
      // window below.
      HideSplashScreen();
      return TRUE;
    default:
      return FALSE;
  }
}

void CSplashWnd::HideSplashScreen() {
  CSplashWnd* w = g_splashWnd;
  if (!w) return;
  // Cleared before the window is destroyed, so a nested call returns at the null check. After
  // DestroyWindow the object may be gone, and w must not be used again.
  g_splashWnd = nullptr;
  w->KillTimer(1);
  w->DestroyWindow();
  if (CWinAppEx* app = AfxGetApp(); app && app->m_pMainWnd) app->m_pMainWnd->UpdateWindow();
}

void CSplashWnd::PostNcDestroy() { delete this; }

void CSplashWnd::OnTimer(UINT_PTR) { HideSplashScreen(); }

void CSplashWnd::OnPaint() {
  CPaintDC dc(this);
  DrawSplashPicture(dc);
}

void DrawSplashPicture(CDC& dc) {
  const int w = CSplashWnd::kWidth, h = CSplashWnd::kHeight;
  // Sky fading into a slope cross-section with reinforcement layers.
  for (int y = 0; y < h; y += 6) {
    // t runs from 0 to 252 over the picture, which takes the colour from 20,40,90 at the top to
    // 70,103,174 at the bottom.
    int t = y * 255 / h;
    dc.FillSolidRect(CRect(0, y, w, y + 6), RGB(20 + t / 5, 40 + t / 4, 90 + t / 3));
  }
  CPen none(PS_NULL, 1, 0);
  CBrush soil(RGB(150, 110, 60)), foundation(RGB(110, 80, 50));
  CPen* op = dc.SelectObject(&none);
  CBrush* ob = dc.SelectObject(&foundation);
  // With a null pen, GDI leaves out the last column and row, hence the extra pixel on the right
  // and bottom.
  dc.Rectangle(0, 500, w + 1, h + 1);
  dc.SelectObject(&soil);
  CPoint slope[] = {{120, 500}, {520, 250}, {w, 250}, {w, 501}, {120, 501}};
  dc.Polygon(slope, 5);
  CPen layer(PS_SOLID, 3, RGB(40, 160, 60));
  dc.SelectObject(&layer);
  for (int k = 0; k < 8; ++k) {
    int y = 480 - k * 30;
    // Follows the face, which runs 400 pixels across for 250 up. The lowest layer has y = 480 and
    // starts at 120 + 20 * 400 / 250 = 152; the highest has y = 270 and starts at 488. Changing
    // the polygon means changing these numbers too.
    int xFace = 120 + (500 - y) * 400 / 250;
    dc.MoveTo(xFace, y);
    dc.LineTo(xFace + 260, y);
  }
  CPen arc(PS_DASH, 1, RGB(255, 230, 120));
  dc.SelectObject(&arc);
  dc.SelectStockObject(NULL_BRUSH);
  dc.Arc(60, -120, 980, 800, 890, 250, 100, 500);
  // The previous pen and brush go back before the local ones are destroyed, since GDI objects must
  // not be deleted while selected.
  dc.SelectObject(op);
  dc.SelectObject(ob);
  CFont title, sub;
  LOGFONT lf;
  lf.lfHeight = -72;
  lf.lfWeight = FW_BOLD;
  lf.lfFaceName = "Times New Roman";
  title.CreateFontIndirect(lf);
  lf.lfHeight = -22;
  lf.lfWeight = FW_NORMAL;
  lf.lfFaceName = "Arial";
  sub.CreateFontIndirect(lf);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(RGB(255, 255, 255));
  CFont* of = dc.SelectObject(&title);
  dc.TextOut(40, 40, CString("Omvik+"));
  dc.SelectObject(&sub);
  dc.TextOut(44, 130, CString("Stability of reinforced and unreinforced slopes and walls"));
  CString version = theApp.m_programVersionText;
  dc.TextOut(44, 165, version);
  dc.SelectObject(of);
}
