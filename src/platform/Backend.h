// The interface a backend implements: real windows (wx) or the in-memory test backend.
// Exactly one backend is installed; the headless one is installed when none was.
#pragma once

#include <functional>

#include "AfxTypes.h"
#include "CString.h"
#include "DC.h"

class CWnd;
class CDialog;
struct ControlState;

class Backend {
 public:
  virtual ~Backend() = default;

  // Dialogs. RunModal shows the dialog and returns when EndDialog was called.
  virtual INT_PTR RunModal(CDialog* dlg) = 0;
  virtual void EndModal(CDialog* dlg, int result) = 0;
  virtual bool CreateModeless(CDialog* dlg) = 0;
  virtual void DestroyWindow(CWnd* wnd) = 0;
  // A property page shown for the first time: its window inside the sheet's page area (hidden
  // until shown), then its initialisation (OnInitDialog).
  virtual bool CreatePage(CDialog* sheet, CDialog* page) = 0;

  // The model changed: mirror it.
  virtual void SyncControl(CDialog* dlg, ControlState* ctl) {}
  virtual void SyncWindow(CWnd* wnd) {}
  virtual void SyncFocus(CDialog* dlg, ControlState* ctl) {}

  virtual void BringToTop(CWnd* wnd) {}
  // rect (client coordinates) limits what the next paint may change; null means the whole window.
  virtual void Invalidate(CWnd* wnd, const CRect* rect = nullptr) {}
  virtual void UpdateWindow(CWnd* wnd) {}
  virtual CSize ClientSize(const CWnd* wnd) const = 0;
  // A surface for painting (inside OnPaint) or for drawing at other times. The caller owns it.
  virtual DCSurface* PaintSurface(CWnd* wnd) = 0;
  virtual DCSurface* ClientSurface(CWnd* wnd) = 0;
  virtual void EndPaint(CWnd* wnd, DCSurface* surface) {}

  virtual void SetTimer(CWnd* wnd, UINT_PTR id, UINT ms) {}
  virtual void KillTimer(CWnd* wnd, UINT_PTR id) {}
  virtual void SetCapture(CWnd* wnd) {}
  virtual void ReleaseCapture() {}
  virtual CPoint ScreenOrigin(const CWnd* wnd) const { return CPoint(); }
  virtual CSize ScreenSize() const { return CSize(1280, 1024); }

  // Let a long computation in the user-interface thread keep the window painted.
  virtual void PumpPaint() {}
  // The same, and the user's keys and clicks delivered too (to the one window a modal run leaves
  // them), so that a long run can be stopped; true while Escape is held down in the program.
  virtual bool PumpPaintAndInput() {
    PumpPaint();
    return false;
  }
  // Runs `fn` once the event being handled for `wnd` is done (a paint, a click); dropped when
  // the window is gone by then.
  virtual void CallAfterEvent(CWnd* wnd, std::function<void()> fn) = 0;

  // Services.
  virtual int MessageBox(const CString& text, const CString& caption, UINT type) = 0;
  virtual void ShowHelpTopic(const CString& topicPath) = 0;
  // Help mode: the help pointer shows, and the next click opens the help of what it clicks.
  virtual void EnterHelpMode() {}
  virtual bool ShellOpen(const CString& target) = 0;
  virtual void SetCursorShape(int cursorId) {}
};

Backend& GetBackend();
void SetBackend(Backend* backend);  // not owned
