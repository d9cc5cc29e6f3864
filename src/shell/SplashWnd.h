// CSplashWnd: the picture shown over the main window at start, until a key or mouse
// press or for 90 seconds.
#pragma once

#include "Frame.h"

class CSplashWnd : public CPopupWnd {
 public:
  CSplashWnd() = default;
  ~CSplashWnd() override;

  static void EnableSplashScreen(BOOL enable);
  static void ShowSplashScreen(CWnd* parent);
  static BOOL PreTranslateAppMessage(MSG* msg);
  static void HideSplashScreen();

  BOOL CreateSplash(CWnd* parent);
  void OnPaint() override;
  void OnTimer(UINT_PTR id) override;
  // The window is gone (hidden, or its owner destroyed): the object goes with it.
  void PostNcDestroy() override;

  static constexpr int kWidth = 947;
  static constexpr int kHeight = 630;
  static constexpr UINT kTimerMs = 90000;
};

// Set at start-up from the command line; the one splash window or null.
extern int g_splashEnabled;
extern CSplashWnd* g_splashWnd;

// The splash picture (our own artwork), drawn at 947 by 630 pixels.
void DrawSplashPicture(CDC& dc);
