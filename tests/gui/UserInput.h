// Drives the real program from outside, as a user does: xdotool sends real pointer and key
// events through the X server to the screen positions of windows, controls and menus, found by
// window title and by the dialog templates (dialog units converted as the backend converts
// them). Needs a window manager on the display (scripts/with-openbox) for focus and stacking.
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iterator>
#include <regex>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <thread>
#include <vector>

#include "DialogTemplate.h"
#include "GuiTestSupport.h"
#include "PropertySheet.h"
#include "TestPaths.h"

namespace user {

inline std::string Run(const std::string& command) {
  std::string out;
  if (FILE* p = popen((command + " 2>/dev/null").c_str(), "r")) {
    char buf[512];
    while (fgets(buf, sizeof buf, p)) out += buf;
    pclose(p);
  }
  while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
  return out;
}

inline std::string Quoted(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// The bytes of a file; empty when it cannot be read.
inline std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The lowest value of the factor-of-safety column of the first sheet of a workbook, read back
// by Debian's python with openpyxl; NAN when there is none.
inline double LowestFactorInWorkbook(const std::string& path) {
  const std::string script =
      "import openpyxl,sys\n"
      "ws=openpyxl.load_workbook(sys.argv[1]).worksheets[0]\n"
      "rows=list(ws.iter_rows(values_only=True))\n"
      "col=[i for i,v in enumerate(rows[0]) if v and 'fs' in str(v).lower().replace(' ','').replace('.','')]\n"
      "vals=[r[col[0]] for r in rows[1:] if col and isinstance(r[col[0]],(int,float))]\n"
      "print(min(vals) if vals else 'none')\n";
  const std::string out = Run("/usr/bin/python3 -c " + Quoted(script) + " " + Quoted(path));
  return out.empty() || out == "none" ? NAN : std::atof(out.c_str());
}

inline void Pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

inline std::string TitleOf(const std::string& window) { return Run("xdotool getwindowname " + window); }

// The visible window whose title matches the extended regular expression, or "". A title that
// Latin-1 cannot hold (a dash, a Greek letter) leaves the window without the name xdotool
// searches: such a window is found by the title its window manager shows.
inline std::string FindWindow(const std::string& titleRegex) {
  const std::string ids = Run("xdotool search --onlyvisible --name " + Quoted(titleRegex));
  if (!ids.empty()) return ids.substr(0, ids.find('\n'));
  const std::regex title(titleRegex, std::regex::extended);
  const std::string all = Run("xdotool search --onlyvisible --classname .");
  for (size_t at = 0; at < all.size();) {
    size_t end = all.find('\n', at);
    if (end == std::string::npos) end = all.size();
    const std::string id = all.substr(at, end - at);
    if (!id.empty() && std::regex_search(TitleOf(id), title)) return id;
    at = end + 1;
  }
  return "";
}

// How long a wait for a state (a window shown, focused, gone; a value read back) may last before
// the test gives up. A loaded machine gives each of them late; a wait ends as soon as its state
// holds, so only a failing test spends the whole limit.
constexpr int kStateMs = 90000;
// How long a window that shows, or is clicked, is given to take the keyboard. The window manager
// gives it as it maps the window or takes the click, or never (a progress window, a dialog whose
// own dialog opened over it at once): a window that never takes it spends this, not the whole
// limit.
constexpr int kFocusMs = 5000;
// How long keys wait for the focus to come to rest after a window went or came.
constexpr int kFocusRestMs = 15000;

// Polls `holds` until it is true or `ms` have passed (counted by the clock: a poll under load
// takes longer than its pause).
template <typename Holds>
bool WaitFor(Holds holds, int ms = kStateMs, int pollMs = 100) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  for (;;) {
    if (holds()) return true;
    if (std::chrono::steady_clock::now() >= end) return false;
    Pause(pollMs);
  }
}

// The top-level window that has the keyboard, as the window manager's client ("" for none).
inline std::string FocusedWindow() { return Run("xdotool getwindowfocus"); }

// Whether the window takes the keyboard within the time; a loaded machine gives it late.
inline bool WaitForFocus(const std::string& window, int ms = kStateMs) {
  return !window.empty() && WaitFor([&] { return FocusedWindow() == window; }, ms);
}

// The focus has come to rest: the window that has the keyboard is the one the window manager made
// active. Between a window going and the window manager choosing the next one, keys would go
// nowhere; a click that asks for the focus is answered in one step.
inline bool FocusSettled() {
  const std::string focused = FocusedWindow();
  return !focused.empty() && focused != "0" && focused == Run("xdotool getactivewindow");
}

// Where the window manager shows the window (position and size), "" when it is not there.
inline std::string PlaceOf(const std::string& window) {
  return Run("xdotool getwindowgeometry --shell " + window + " | grep -v '^SCREEN'");
}

// A window's size and its place on the screen, as the window manager shows it.
inline std::pair<int, int> WindowSize(const std::string& window) {
  const std::string geometry = "xdotool getwindowgeometry --shell " + window;
  return {std::atoi(Run(geometry + " | sed -n 's/^WIDTH=//p'").c_str()),
          std::atoi(Run(geometry + " | sed -n 's/^HEIGHT=//p'").c_str())};
}
inline std::pair<int, int> WindowPosition(const std::string& window) {
  const std::string geometry = "xdotool getwindowgeometry --shell " + window;
  return {std::atoi(Run(geometry + " | sed -n 's/^X=//p'").c_str()),
          std::atoi(Run(geometry + " | sed -n 's/^Y=//p'").c_str())};
}

// Window ids from bottom to top, as the window manager stacks them.
inline std::vector<std::string> StackingOrder() {
  std::vector<std::string> ids;
  const std::string line = Run("xprop -root _NET_CLIENT_LIST_STACKING");
  for (size_t at = line.find("0x"); at != std::string::npos; at = line.find("0x", at + 2))
    ids.push_back(std::to_string(std::stoul(line.substr(at), nullptr, 16)));
  return ids;
}

// A window that has just shown: given the keyboard by the window manager, and placed where it
// stays (the same place in two looks a moment apart), so that keys and clicks reach it.
inline void Settle(const std::string& window) {
  // A window stacked over it that took the keyboard (its own dialog, opened at once) ends the wait.
  auto focusedOverIt = [&] {
    const std::string focused = FocusedWindow();
    if (focused == window) return true;
    const std::vector<std::string> stack = StackingOrder();
    const auto it = std::find(stack.begin(), stack.end(), window);
    return FocusSettled() && it != stack.end() && std::find(it, stack.end(), focused) != stack.end();
  };
  if (!WaitFor(focusedOverIt, kFocusMs))
    std::printf("[ settle ] window %s (%s) did not take the keyboard within %d ms\n", window.c_str(),
                TitleOf(window).c_str(), kFocusMs);
  std::string place = PlaceOf(window);
  WaitFor([&] {
    Pause(150);
    const std::string now = PlaceOf(window);
    const bool still = now == place;
    place = now;
    return still;
  }, kFocusMs, 0);
  Pause(300);  // let it paint
}

inline std::string WaitForWindow(const std::string& titleRegex, int ms = kStateMs) {
  std::string id;
  if (WaitFor([&] { return !(id = FindWindow(titleRegex)).empty(); }, ms)) {
    Settle(id);
    return id;
  }
  ADD_FAILURE() << "no window titled /" << titleRegex << "/ within " << ms << " ms";
  return "";
}

inline bool WaitUntilGone(const std::string& titleRegex, int ms = kStateMs) {
  return WaitFor([&] { return FindWindow(titleRegex).empty(); }, ms);
}

// The window's title once it matches the extended regular expression (a window retitled by what
// was just done), or the title it has when the wait ends.
inline std::string TitleMatching(const std::string& window, const std::string& titleRegex) {
  const std::regex want(titleRegex, std::regex::extended);
  std::string title;
  WaitFor([&] { return std::regex_search(title = TitleOf(window), want); });
  return title;
}

// Sizes the window's client area and waits until the window manager has done it.
inline void ResizeWindow(const std::string& window, int width, int height) {
  Run("xdotool windowsize " + window + " " + std::to_string(width) + " " + std::to_string(height));
  const std::string size = "WIDTH=" + std::to_string(width) + "\nHEIGHT=" + std::to_string(height);
  WaitFor([&] { return PlaceOf(window).find(size) != std::string::npos; });
  Pause(300);  // let it paint
}

inline void MoveTo(const std::string& window, int x, int y) {
  Run("xdotool mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(y));
}
// A click into a window that did not have the keyboard gives it the keyboard (or, where a modal
// window blocks it, to that one; or the click opened or closed a window): the click waits until the
// focus has moved, so that keys sent after it reach the window clicked.
inline void ClickAt(const std::string& window, int x, int y) {
  const std::string before = FocusedWindow();
  MoveTo(window, x, y);
  Pause(50);
  Run("xdotool click 1");
  Pause(150);
  if (before != window)
    WaitFor([&] {
      const std::string now = FocusedWindow();
      return now == window || now != before;
    }, kFocusMs);
}

// The close box of a window's title bar under openbox: the right end of the bar above the
// client area (xwininfo gives the client's true place on the screen). The pointer jumps there:
// it crosses none of the window's client area on the way.
// A window that moves after it shows (placed beside another once it is mapped) is clicked where it
// went: the click is sent again only when the window stands elsewhere than where it was clicked,
// for then the first click cannot have met its close box.
inline void ClickCloseBox(const std::string& window) {
  auto closeBox = [&] {
    const std::string info = Run("xwininfo -id " + window);
    auto value = [&](const char* key) {
      const size_t at = info.find(key);
      return at == std::string::npos ? 0 : std::atoi(info.c_str() + at + std::string(key).size());
    };
    if (info.find("IsViewable") == std::string::npos) return std::string();
    const int x = value("Absolute upper-left X:"), y = value("Absolute upper-left Y:"), w = value("Width:");
    return std::to_string(x + w - 12) + " " + std::to_string(y - 10);
  };
  std::string clicked;
  const auto start = std::chrono::steady_clock::now();
  WaitFor([&] {
    const std::string at = closeBox();
    if (at.empty()) {
      std::printf("[ close box ] window %s went %lld ms after the click\n", window.c_str(),
                  static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                             std::chrono::steady_clock::now() - start).count()));
      return true;
    }
    if (at != clicked) {
      if (!clicked.empty())
        std::printf("[ close box ] window %s moved from %s to %s after the click: clicked again\n", window.c_str(),
                    clicked.c_str(), at.c_str());
      Run("xdotool mousemove " + at + " click 1");
      clicked = at;
    }
    return false;
  }, kStateMs, 300);
}

constexpr int kComboBoxDlu = 12;

// The centre of control `id` of `tpl`, in client pixels of its dialog.
inline std::pair<int, int> CentreOf(const DialogTemplate& tpl, int id) {
  const ControlTemplate* c = tpl.Find(id);
  EXPECT_NE(c, nullptr) << tpl.name.Utf8() << " has no control " << id;
  if (!c) return {0, 0};
  // A drop-down list's height in its template includes the list that drops down: the box that
  // takes the click is one field high at its top.
  const int cy = c->kind == CtlKind::ComboBox ? std::min(c->cy, kComboBoxDlu) : c->cy;
  return {DluToPixelX(c->x) + DluToPixelX(c->cx) / 2, DluToPixelY(c->y) + DluToPixelY(cy) / 2};
}

inline const DialogTemplate& Template(const char* name) {
  const DialogTemplate* t = FindDialogTemplate(CString(name));
  if (!t) {
    ADD_FAILURE() << "no template " << name;
    static const DialogTemplate none;
    return none;
  }
  return *t;
}

// A dialog with a menu shows it as a row of buttons above its client area (one line of the
// dialog font with the compact theme's padding).
constexpr int kDialogMenuBarPx = 17;

inline void Click(const std::string& window, const char* templateName, int id) {
  const DialogTemplate& t = Template(templateName);
  const auto [x, y] = CentreOf(t, id);
  ClickAt(window, x, y + (t.menu ? kDialogMenuBarPx : 0));
}

// Property sheets: laid out from their pages' templates (named in page order), as the backend
// lays them out. Positions in client pixels of the sheet.
inline SheetLayout SheetOf(const std::vector<const char*>& pageTemplates) {
  std::vector<const DialogTemplate*> pages;
  for (const char* name : pageTemplates) pages.push_back(&Template(name));
  return LayoutPropertySheet(pages);
}

inline std::pair<int, int> CentreOfDlu(const CRect& r) {
  return {DluToPixelX(r.left) + DluToPixelX(r.Width()) / 2, DluToPixelY(r.top) + DluToPixelY(r.Height()) / 2};
}

inline void ClickTab(const std::string& window, const std::vector<const char*>& pages, int index) {
  const SheetLayout l = SheetOf(pages);
  ASSERT_LT(static_cast<size_t>(index), l.tabs.size());
  const auto [x, y] = CentreOfDlu(l.tabs[static_cast<size_t>(index)]);
  ClickAt(window, x, y);
}

// Control `id` of page `index` (the page shown).
inline void ClickInPage(const std::string& window, const std::vector<const char*>& pages, int index, int id) {
  const SheetLayout l = SheetOf(pages);
  const auto [x, y] = CentreOf(Template(pages.at(static_cast<size_t>(index))), id);
  ClickAt(window, DluToPixelX(l.page.left) + x, DluToPixelY(l.page.top) + y);
}

// The sheet's own buttons: IDOK, IDCANCEL.
inline void ClickSheetButton(const std::string& window, const std::vector<const char*>& pages, int id) {
  const SheetLayout l = SheetOf(pages);
  const auto [x, y] = CentreOfDlu(id == IDOK ? l.ok : l.cancel);
  ClickAt(window, x, y);
}

// Keys go to the window that has the keyboard: they wait until the focus has come to rest.
inline void Keys(const std::string& keys) {
  if (!WaitFor(FocusSettled, kFocusRestMs)) std::printf("[ keys ] the focus did not come to rest before %s\n", keys.c_str());
  Run("xdotool key --clearmodifiers --delay 60 " + keys);
  Pause(200);
}
// "--" ends xdotool's options: a text that starts with a minus sign ("-2.5") is typed, not refused.
inline void Type(const std::string& text) {
  WaitFor(FocusSettled, kFocusRestMs);
  Run("xdotool type --delay 20 -- " + Quoted(text));
  Pause(100);
}
// Clicks into a field, selects what it holds and types over it.
inline void TypeInto(const std::string& window, const char* templateName, int id, const std::string& text) {
  Click(window, templateName, id);
  Keys("ctrl+a");
  Type(text);
}

// The whole screen, as the user sees it.
inline void Screenshot(const std::string& name) {
  const std::string path = Shot(name.c_str());
  Run("import -window root " + Quoted(path));
  EXPECT_TRUE(NonEmptyFile(path)) << path;
}

// The window alone, as it is painted on the screen.
inline void ShootWindow(const std::string& window, const char* name) {
  Pause(400);
  const std::string path = Shot(name);
  Run("import -window " + window + " " + Quoted(path));
  EXPECT_TRUE(NonEmptyFile(path)) << path;
}

// The program as its own process, with its settings and data in a scratch folder.
class Program {
 public:
  explicit Program(const std::string& scratch, std::vector<std::string> args = {})
      : m_stderr(scratch + "/omvik.stderr") {
    const std::string exe = std::string(BinaryDir()) + "/omvik";
    m_pid = fork();
    if (m_pid == 0) {
      setenv("XDG_CONFIG_HOME", (scratch + "/config").c_str(), 1);
      setenv("XDG_DATA_HOME", (scratch + "/data").c_str(), 1);
      setenv("HOME", scratch.c_str(), 1);
      const std::string err = scratch + "/omvik.stderr";
      freopen(err.c_str(), "w", stderr);
      std::vector<char*> argv{const_cast<char*>(exe.c_str())};
      for (auto& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      execv(exe.c_str(), argv.data());
      _exit(127);
    }
  }
  // The toolkit reports a misuse on stderr as a Gtk-CRITICAL (or Gdk-CRITICAL) line or a wx
  // assertion and carries on: one fails the test.
  ~Program() {
    if (m_pid > 0 && !Exited(0)) {
      kill(m_pid, SIGKILL);
      waitpid(m_pid, nullptr, 0);
    }
    const std::string pattern = "'G[dt]k-CRITICAL\\|wx assertion:' ";
    const std::string criticals = Run("grep -c " + pattern + Quoted(m_stderr));
    EXPECT_TRUE(criticals.empty() || criticals == "0")
        << criticals << " Gtk-CRITICAL, Gdk-CRITICAL or wx assertion line(s) in " << m_stderr << ":\n"
        << Run("grep " + pattern + Quoted(m_stderr) + " | head -5");
  }
  // True when the process ended within `ms`.
  bool Exited(int ms) {
    if (m_pid <= 0) return true;
    for (int waited = 0;; waited += 50) {
      if (waitpid(m_pid, &m_status, WNOHANG) == m_pid) {
        m_pid = 0;
        return true;
      }
      if (waited >= ms) return false;
      Pause(50);
    }
  }
  int m_status = 0;
  pid_t Pid() const { return m_pid; }

 private:
  std::string m_stderr;
  pid_t m_pid = -1;
};

// A scratch folder of the test.
inline std::string ScratchFolder() {
  char pattern[] = "/tmp/omvik-user-XXXXXX";
  const char* dir = mkdtemp(pattern);
  return dir ? dir : "/tmp";
}

// A click on the frame's status bar: gives the frame the focus (a modeless Main Menu may hold it)
// and stays clear of the splash window in the middle of the screen.
inline void ClickStatusBar(const std::string& frame) {
  const std::string height = Run("xdotool getwindowgeometry --shell " + frame + " | sed -n 's/^HEIGHT=//p'");
  ClickAt(frame, 300, std::atoi(height.c_str()) - 8);
}

// Accepts the first screen by ticking its box and waits for the main frame.
inline std::string AcceptFirstScreen() {
  const std::string first = WaitForWindow("^Omvik\\+$");
  Click(first, "IDD_FIRST_SCREEN", 1116);
  return WaitForWindow("^Omvik$");
}

// The road of a new project to its Input Data Menu: the first screen accepted, the splash window
// sent away, File > New, the geometry's radio button (SIMPLIFIED 1015, GENERAL 1016) on the Main
// Menu and Input Data. Every window is empty when it did not show.
struct InputDataRoad {
  std::string frame, menu, input;
};
inline InputDataRoad OpenInputDataOfNewProject(int geometryButton) {
  InputDataRoad road;
  road.frame = AcceptFirstScreen();
  if (road.frame.empty()) return road;
  Keys("Escape");  // the splash window
  Keys("alt+f");
  Keys("n");
  road.menu = WaitForWindow("^Main Menu$");
  if (road.menu.empty()) return road;
  Click(road.menu, "IDD_START", geometryButton);
  Click(road.menu, "IDD_START", 1003);  // Input Data
  road.input = WaitForWindow("^Input Data Menu");
  return road;
}

// Reinforcement: none, chosen from the Input Data Menu; true when its dialog closed.
inline bool ChooseNoReinforcement(const std::string& input) {
  Click(input, "IDD_MODIFY_INPUT_ANALYSIS", 1125);  // Reinforcement
  const std::string reinforcement = WaitForWindow("^Reinforcement");
  if (reinforcement.empty()) return false;
  Click(reinforcement, "IDD_MODIFY_REINFORCEMENT", 1014);
  Click(reinforcement, "IDD_MODIFY_REINFORCEMENT", IDOK);
  return WaitUntilGone("^Reinforcement");
}

// File > item of the frame's menu bar by its mnemonic keys, after a click on the frame's status
// bar has given the frame the focus (a modeless Main Menu may hold it).
inline void FileMenu(const std::string& frame, const char* key) {
  ClickStatusBar(frame);
  Keys("alt+f");
  Keys(key);
}

// File > an item the keys cannot name alone: "x" names both Create ".DXF" file and Exit, so it
// only selects the next of them after the item the menu opens on, the one taken last. After an
// item above Create ".DXF" file that is Create ".DXF" file; `downs` more items down, Return takes
// the one selected.
inline void FileMenuItem(const std::string& frame, int downs) {
  FileMenu(frame, "x");
  for (int i = 0; i < downs; ++i) Keys("Down");
  Keys("Return");
}

// What tells one writing of a file from the next: its inode (a save renames a new file over the
// old one) and its time of change; "" when there is no file.
inline std::string FileStamp(const std::string& path) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) return "";
  return std::to_string(st.st_ino) + ":" + std::to_string(st.st_ctim.tv_sec) + "." + std::to_string(st.st_ctim.tv_nsec);
}

// Waits until the file at `path` exists and is another than the one `before` stamped.
inline bool WaitForFileWritten(const std::string& path, const std::string& before = "") {
  return WaitFor([&] {
    const std::string now = FileStamp(path);
    return !now.empty() && now != before;
  });
}

// File > Save over the project at `path`; true once the file has been written anew.
inline bool SaveByFileMenu(const std::string& frame, const std::string& path) {
  const std::string before = FileStamp(path);
  FileMenu(frame, "s");
  return WaitForFileWritten(path, before);
}

// Presses Continue on every two-choice warning that shows until the window titled `titleRegex`
// has gone (the warnings stand between its OK and its close); true when it went.
inline bool ContinueWarningsUntilGone(const std::string& titleRegex) {
  return WaitFor([&] {
    if (FindWindow(titleRegex).empty()) return true;
    const std::string box = FindWindow("^Conflict");
    if (!box.empty()) {
      Settle(box);
      Click(box, "IDD_POLICE_WARNING1", IDOK);
      WaitFor([&] { return FindWindow("^Conflict") != box; });
    }
    return false;
  });
}

// Presses Continue on every two-choice warning that shows up now.
inline void ContinueWarnings() {
  for (int i = 0; i < 5; ++i) {
    Pause(300);
    const std::string box = FindWindow("^Conflict");
    if (box.empty()) return;
    Click(box, "IDD_POLICE_WARNING1", IDOK);
  }
}

// Slope Geometry from the Input Data Menu of a simplified slope: its height and face angle typed,
// then OK; `shot` names a screenshot taken before OK.
inline void EnterSimplifiedSlope(const std::string& input, const char* height, const char* angle,
                                 const char* shot = nullptr) {
  Click(input, "IDD_MODIFY_INPUT_ANALYSIS", 1041);
  const std::string geometry = WaitForWindow("^Slope Geometry");
  ASSERT_FALSE(geometry.empty());
  TypeInto(geometry, "IDD_MODIFY_GEOMETRY_SIMPLE", 1043, height);
  TypeInto(geometry, "IDD_MODIFY_GEOMETRY_SIMPLE", 1044, angle);
  if (shot) Screenshot(shot);
  Click(geometry, "IDD_MODIFY_GEOMETRY_SIMPLE", IDOK);
  ASSERT_TRUE(WaitUntilGone("^Slope Geometry"));
}

// Soil Data from the Input Data Menu of a simplified slope: one soil in the reinforced, retained
// and foundation zones, then OK, and Continue on the warnings it brings (a cohesion above zero
// is worth one); `shot` names a screenshot taken before OK.
inline void EnterOneSoil(const std::string& input, const char* unitWeight, const char* frictionAngle,
                         const char* cohesion, const char* shot = nullptr) {
  Click(input, "IDD_MODIFY_INPUT_ANALYSIS", 1087);
  const std::string soils = WaitForWindow("^Soil Data$");
  ASSERT_FALSE(soils.empty());
  for (int weightField : {1095, 1099, 1103}) {  // reinforced, retained, foundation
    TypeInto(soils, "IDD_MODIFY_SOIL_SIMPLE", weightField, unitWeight);
    TypeInto(soils, "IDD_MODIFY_SOIL_SIMPLE", weightField - 2, frictionAngle);
    TypeInto(soils, "IDD_MODIFY_SOIL_SIMPLE", weightField - 1, cohesion);
  }
  if (shot) Screenshot(shot);
  Click(soils, "IDD_MODIFY_SOIL_SIMPLE", IDOK);
  ASSERT_TRUE(ContinueWarningsUntilGone("^Soil Data$"));
}

// A file chooser of the toolkit: the whole path typed into its name field, then Enter. The
// chooser takes a moment to settle after it maps, and an Enter may first close the completion
// list of the name field: a second one follows when the chooser is still there.
inline void ChooseFile(const std::string& titleRegex, const std::string& path) {
  const std::string chooser = WaitForWindow(titleRegex);
  ASSERT_FALSE(chooser.empty());
  Pause(700);
  Keys("ctrl+a");
  Type(path);
  Pause(600);
  Keys("Return");
  if (!WaitUntilGone(titleRegex, 10000)) Keys("Return");
  if (!WaitUntilGone(titleRegex)) {
    Screenshot("failed_file_chooser");
    FAIL() << "the file chooser stayed open: " << path;
  }
}

// The frame and the Main Menu of the project a walk works on ("" where a step failed).
struct ProjectWindows {
  std::string frame, menu;
};

// File > Import of the slope with water of the exchange fixtures, its toe typed at (50, 20): true
// once the import dialog has gone.
inline bool ImportSlopeWithWater(const std::string& frame) {
  const std::string file = std::string(SourceDir()) + "/tests/exchange/fixtures/slope_with_water.OVK";
  FileMenuItem(frame, 1);  // File > Import a OVK ...
  const std::string import = WaitForWindow("^Import data file created by Tesk");
  if (import.empty()) return false;
  TypeInto(import, "IDD_IMPORT_FROM_TESK", 1274, "50");
  TypeInto(import, "IDD_IMPORT_FROM_TESK", 1275, "20");
  Click(import, "IDD_IMPORT_FROM_TESK", IDOK);
  ChooseFile("^Open", file);
  return WaitUntilGone("^Import data file created by Tesk");
}

// Accepts the first screen, takes the splash window away and opens File > New.
inline ProjectWindows StartNewProject() {
  ProjectWindows w;
  w.frame = AcceptFirstScreen();
  if (w.frame.empty()) return w;
  Keys("Escape");  // any key takes the splash window away, and only that
  Keys("alt+f");
  Keys("n");
  w.menu = WaitForWindow("^Main Menu$");
  return w;
}

// Accepts the first screen, takes the splash window away and opens `path` with File > Open.
inline ProjectWindows StartWithProject(const std::string& path) {
  ProjectWindows w;
  w.frame = AcceptFirstScreen();
  if (w.frame.empty()) return w;
  Keys("Escape");
  FileMenu(w.frame, "o");
  ChooseFile("^Open$", path);
  w.menu = WaitForWindow("^Main Menu$");
  return w;
}

// DEFAULT and "Display all specified wedges" in an open search-domain dialog of template `tpl`,
// then the screenshot `shot`.
inline void ShowEveryWedge(const std::string& window, const char* tpl, const std::string& shot) {
  Click(window, tpl, 1004);
  Click(window, tpl, 1150);
  Pause(400);
  Screenshot(shot);
}

}  // namespace user
