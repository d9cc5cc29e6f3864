// A dialog of this process driven as a user drives it: the test's main thread serves the
// program's event loop (the dialog runs modally there) while a person, in another thread, clicks
// and types through the X server (UserInput.h). What the person reads of the program (a control's
// value, the project) is read on the main thread through OnMain.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "UserInput.h"
#include "WxBackend.h"

namespace user {

namespace detail {
struct HandState {
  std::mutex lock;
  std::deque<std::function<void()>> tasks;
  std::atomic<bool> personDone{false}, modalOver{false};
  bool leftOpen = false;
  // When the person was first seen done with a dialog still open.
  std::optional<std::chrono::steady_clock::time_point> doneWithDialogOpen;
};
inline std::shared_ptr<HandState>& CurrentHand() {
  static std::shared_ptr<HandState> s;
  return s;
}
// Runs the person's requests on the main thread; once the person is done, cancels any dialog
// still open (a step failed), so the test ends.
inline void Serve(std::shared_ptr<HandState> s) {
  if (s->modalOver) return;
  for (;;) {
    std::function<void()> task;
    {
      std::lock_guard<std::mutex> g(s->lock);
      if (s->tasks.empty()) break;
      task = std::move(s->tasks.front());
      s->tasks.pop_front();
    }
    task();
  }
  if (s->personDone) {
    if (CDialog* top = platform::TopModalDialog()) {
      // The person's last click may still be on its way through a busy X server: the dialog
      // gets a while to close by it before it counts as left open.
      const auto now = std::chrono::steady_clock::now();
      if (!s->doneWithDialogOpen) s->doneWithDialogOpen = now;
      if (now - *s->doneWithDialogOpen > std::chrono::seconds(10)) {
        s->leftOpen = true;
        top->RouteCommand(IDCANCEL);
      }
    }
  }
  platform::CallLater(50, [s] { Serve(s); });
}
}  // namespace detail

// Runs `fn` on the main thread while a dialog is driven by hand, and returns its result.
template <typename Fn>
auto OnMain(Fn fn) -> decltype(fn()) {
  std::shared_ptr<detail::HandState> s = detail::CurrentHand();
  using R = decltype(fn());
  auto task = std::make_shared<std::packaged_task<R()>>(std::move(fn));
  std::future<R> result = task->get_future();
  {
    std::lock_guard<std::mutex> g(s->lock);
    s->tasks.push_back([task] { (*task)(); });
  }
  return result.get();
}

// The screen rectangle of control `id` of `dlg` (read on the main thread).
inline CRect ControlScreenRect(CWnd& dlg, int id) {
  return OnMain([&] { return platform::ScreenRectOf(dlg.GetDlgItem(id)); });
}

// A real click at the centre of control `id` of `dlg`, where the screen shows it.
inline void ClickScreenRect(const CRect& r) {
  if (r.IsRectEmpty()) return;
  Run("xdotool mousemove " + std::to_string(r.left + r.Width() / 2) + " " + std::to_string(r.top + r.Height() / 2));
  Pause(50);
  Run("xdotool click 1");
  Pause(150);
}
inline void ClickControl(CWnd& dlg, int id) {
  const CRect r = ControlScreenRect(dlg, id);
  EXPECT_FALSE(r.IsRectEmpty()) << "control " << id << " is not on the screen";
  ClickScreenRect(r);
}

// A real click at the centre of control `id` of the modal dialog shown last (a dialog the
// program opened itself), where the screen shows it.
inline void ClickInTopDialog(int id) {
  const CRect r = OnMain([&] {
    CDialog* top = platform::TopModalDialog();
    return top ? platform::ScreenRectOf(top->GetDlgItem(id)) : CRect();
  });
  EXPECT_FALSE(r.IsRectEmpty()) << "no control " << id << " of an open dialog on the screen";
  ClickScreenRect(r);
}

// The text control `id` of `dlg` shows, read on the main thread by the caller (inside OnMain or
// a WaitForValue reader).
inline std::string ShownText(CWnd& dlg, int id) {
  CString text;
  if (CWnd* c = dlg.GetDlgItem(id)) c->GetWindowText(text);
  return std::string(text.Utf8());
}

// The text control `id` of `dlg` shows.
inline std::string TextOf(CWnd& dlg, int id) {
  return OnMain([&] { return ShownText(dlg, id); });
}

namespace detail {
// Runs `loop` on this thread while `person` acts from another; then answers the person's last
// requests until the person is done.
inline void ByHand(const std::function<void()>& loop, const std::function<void()>& person,
                   const std::function<void()>& whenPersonDone = nullptr) {
  auto s = std::make_shared<detail::HandState>();
  detail::CurrentHand() = s;
  std::thread hand([&] {
    person();
    s->personDone = true;
  });
  platform::CallLater(50, [s] { detail::Serve(s); });
  // A modeless window ends the loop once it goes: the person's end takes it away. The watch
  // holds itself weakly, so that it goes with this call.
  auto watch = std::make_shared<std::function<void()>>();
  if (whenPersonDone) {
    *watch = [s, whenPersonDone, self = std::weak_ptr<std::function<void()>>(watch)] {
      if (s->modalOver) return;
      if (s->personDone && !platform::TopModalDialog()) {
        whenPersonDone();
        return;
      }
      if (auto again = self.lock()) platform::CallLater(100, *again);
    };
    platform::CallLater(100, *watch);
  }
  loop();
  s->modalOver = true;
  for (;;) {
    const bool last = s->personDone;
    std::deque<std::function<void()>> tasks;
    {
      std::lock_guard<std::mutex> g(s->lock);
      tasks.swap(s->tasks);
    }
    for (auto& t : tasks) t();
    if (last) break;
    Pause(20);
  }
  hand.join();
  EXPECT_FALSE(s->leftOpen) << "the person left a dialog open: it was cancelled";
}
}  // namespace detail

// Shows `dlg` modally while `person` acts on it from another thread; returns what DoModal
// returned. The person ends the dialog by real input; one left open fails the test.
inline int DoModalByHand(CDialog& dlg, const std::function<void()>& person) {
  int rc = 0;
  detail::ByHand([&] { rc = static_cast<int>(dlg.DoModal()); }, person);
  return rc;
}

// Runs the event loop while `person` acts on the modeless window `wnd` (the Main Menu) and the
// dialogs it opens; once the person is done, the window is destroyed and the loop ends.
inline void ServeByHand(CWnd& wnd, const std::function<void()>& person) {
  detail::ByHand([] { platform::RunEventLoop(); }, person, [&wnd] { wnd.DestroyWindow(); });
}

// The class of the modal dialog shown last ("" when none is open).
inline std::string TopDialogClass() {
  return OnMain([] {
    CDialog* top = platform::TopModalDialog();
    return top ? std::string(top->ClassName().Utf8()) : std::string();
  });
}

// Waits until the modal dialog shown last has the keyboard (keys sent before would reach the
// window under it), and lets it paint.
inline void SettleTopDialog() {
  std::string title = OnMain([] {
    CString text;
    if (CDialog* top = platform::TopModalDialog()) top->GetWindowText(text);
    return std::string(text.Utf8());
  });
  while (!title.empty() && title.back() == ' ') title.pop_back();  // as Run reads it
  if (!WaitFor([&] { return TitleOf(FocusedWindow()) == title; }, kFocusMs))
    std::printf("[ settle ] the dialog \"%s\" did not take the keyboard within %d ms\n", title.c_str(), kFocusMs);
  Pause(400);
}

// Waits until `dlg` is open (the modal dialog shown last).
inline bool WaitForDialog(CDialog& dlg, int ms = kStateMs) {
  if (WaitFor([&dlg] { return OnMain([&dlg] { return platform::TopModalDialog() == &dlg; }); }, ms)) {
    SettleTopDialog();
    return true;
  }
  ADD_FAILURE() << "the dialog did not open";
  return false;
}

// Waits until a modal dialog other than `below` shows over it; returns its class ("" when none
// came).
inline std::string WaitForDialogOver(CDialog* below, int ms = kStateMs) {
  if (WaitFor([below] {
        return OnMain([below] { CDialog* top = platform::TopModalDialog(); return top && top != below; });
      }, ms)) {
    SettleTopDialog();
    return TopDialogClass();
  }
  ADD_FAILURE() << "no dialog opened";
  return "";
}

// Waits until `dlg` is the modal dialog shown last again (those over it closed) and has the
// keyboard back.
inline bool WaitUntilOnTop(CDialog* dlg, int ms = kStateMs) {
  if (WaitFor([dlg] { return OnMain([dlg] { return platform::TopModalDialog() == dlg; }); }, ms)) {
    SettleTopDialog();
    return true;
  }
  ADD_FAILURE() << "a dialog over it stayed open";
  return false;
}

// Saves the screenshot `shot` of the modal dialog shown last.
inline bool ShootTopDialog(const char* shot) {
  return OnMain([shot] {
    CDialog* top = platform::TopModalDialog();
    return top && platform::SaveWindowScreenshot(top, Shot(shot).c_str());
  });
}

// A menu item of the dialog `dlg` by its mnemonic keys (`popup`, then `item`); the dialog it opens
// is saved as `shot` and closed by a click on `closeId`. Returns the class of the dialog opened.
inline std::string OpenFromDialogMenu(CDialog& dlg, const char* popup, const char* item, const char* shot,
                                      int closeId = IDOK) {
  Keys(popup);
  Keys(item);
  const std::string opened = WaitForDialogOver(&dlg);
  if (opened.empty()) return opened;
  EXPECT_TRUE(ShootTopDialog(shot)) << shot;
  ClickInTopDialog(closeId);
  WaitUntilOnTop(&dlg);
  return opened;
}

// RESULTS > Slice Information of a translational results dialog, then its further details (1121)
// over it; each saved as `<prefix>_slice_info` and `<prefix>_slice_more` and closed by OK. Returns
// the classes of the two dialogs.
inline std::pair<std::string, std::string> OpenSliceInformation(CDialog& dlg, const std::string& prefix) {
  std::pair<std::string, std::string> opened;
  Keys("alt+r");
  Keys("c");
  opened.first = WaitForDialogOver(&dlg);
  if (opened.first.empty()) return opened;
  ShootTopDialog((prefix + "_slice_info").c_str());
  CDialog* slices = OnMain([] { return platform::TopModalDialog(); });
  ClickInTopDialog(1121);
  opened.second = WaitForDialogOver(slices);
  ShootTopDialog((prefix + "_slice_more").c_str());
  ClickInTopDialog(IDOK);
  WaitUntilOnTop(slices);
  ClickInTopDialog(IDOK);
  WaitUntilOnTop(&dlg);
  return opened;
}

// Shows `dlg` until it has been painted, saves its screenshot `shot` and closes it by a click on
// `closeId`; returns what DoModal returned.
inline int ShootAndClose(CDialog& dlg, const char* titleRegex, const char* shot, int closeId) {
  return DoModalByHand(dlg, [&] {
    if (WaitForWindow(titleRegex).empty()) return;
    Pause(300);
    EXPECT_TRUE(OnMain([&] { return platform::SaveWindowScreenshot(&dlg, Shot(shot).c_str()); }));
    ClickControl(dlg, closeId);
  });
}

// DISPLAY > Display Safety Map of a rotational results dialog `dlg`, its settings taken as stored;
// false when the settings did not open.
inline bool DisplaySafetyMap(CDialog& dlg) {
  Keys("alt+d");
  Keys("m");  // the map's settings come first
  if (WaitForDialogOver(&dlg).empty()) return false;
  ClickInTopDialog(IDOK);
  WaitUntilOnTop(&dlg);
  Pause(800);  // let the map paint
  return true;
}

// Moves the pointer, through the X server, to the client point `pt` of `dlg`.
// It comes from a few pixels away, so that the window sees it move even where it already was.
inline void PointAt(CWnd& dlg, CPoint pt) {
  OnMain([&] { dlg.ClientToScreen(&pt); });
  for (int d : {6, 0}) {
    Run("xdotool mousemove " + std::to_string(pt.x - d) + " " + std::to_string(pt.y - d));
    Pause(150);
  }
}

// What `read` gives on the main thread once it gives `want`, or what it gives after `ms`.
template <typename T, typename Read>
T WaitForValue(Read read, const T& want, int ms = kStateMs) {
  T seen = OnMain(read);
  WaitFor([&] { return (seen = OnMain(read)) == want; }, ms);
  return seen;
}

// A real click at the client point `pt` of `dlg`.
inline void ClickClientPoint(CWnd& dlg, CPoint pt) {
  OnMain([&] { dlg.ClientToScreen(&pt); });
  ClickScreenRect(CRect(pt.x, pt.y, pt.x + 1, pt.y + 1));
}

// A real click on tab `index` of `sheet`, where the sheet lays it out.
inline void ClickSheetTab(CPropertySheet& sheet, int index) {
  const CRect tab = OnMain([&] { return sheet.Layout().tabs.at(static_cast<size_t>(index)); });
  const auto [x, y] = CentreOfDlu(tab);
  ClickClientPoint(sheet, CPoint(x, y));
}

// Shows `dlg`, lets `act` work on it by real input once it is open, saves its screenshot `shot`
// and closes it by a click on Cancel; returns what DoModal returned.
inline int ActShootAndCancel(CDialog& dlg, const char* shot, const std::function<void()>& act = nullptr) {
  return DoModalByHand(dlg, [&] {
    if (!WaitForDialog(dlg)) return;
    if (act) act();
    Pause(300);
    EXPECT_TRUE(ShootTopDialog(shot)) << shot;
    ClickControl(dlg, IDCANCEL);
  });
}

}  // namespace user
