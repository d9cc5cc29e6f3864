// What the report's GUI tests share: the File menu reached by real keys, buttons by real clicks,
// waiting on the event loop, and a printed PDF read back.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <string>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "GuiTestSupport.h"
#include "WxBackend.h"
#include "Print.h"
#include "app/OmvikApp.h"
#include "menu/OmvikDoc.h"
#include "report/OmvikView.h"
#include "shell/MainFrame.h"
#include "shell/SplashWnd.h"
#include "wx/WxPrint.h"

namespace report_gui {

// A real click on button `id` of the open modal dialog `dlg`, once the window manager has placed
// it (the button where it was 150 ms before); clicked again while the dialog stays open, as a
// user does whose click was lost on a loaded machine.
inline void ClickButton(CDialog* dlg, int id, int tries = 40) {
  const CString name = dlg->ClassName();
  const CRect before = platform::ScreenRectOf(dlg->GetDlgItem(id));
  platform::CallLater(150, [dlg, id, name, before, tries] {
    auto stillOpen = [dlg, name] {
      CDialog* top = platform::TopModalDialog();
      return top == dlg && top->ClassName() == name;
    };
    if (!stillOpen()) return;
    const CRect now = platform::ScreenRectOf(dlg->GetDlgItem(id));
    if (now != before || now.IsRectEmpty()) {
      if (tries > 0) ClickButton(dlg, id, tries - 1);
      return;
    }
    platform::ClickAtScreen(now.CenterPoint());
    platform::CallLater(2000, [dlg, id, tries, stillOpen] {
      if (stillOpen() && tries > 0) ClickButton(dlg, id, tries - 1);
    });
  });
}

// Passes the first screen by a click on its box once it shows.
inline void AcceptFirstScreen(int tries = 50) {
  platform::CallLater(200, [tries] {
    if (CDialog* first = platform::TopModalDialog())
      platform::CallLater(300, [first] { ClickButton(first, 1116); });
    else if (tries > 0)
      AcceptFirstScreen(tries - 1);
  });
}

// Starts the program and passes its first screen; its main frame, or none.
inline CMainFrame* StartProgram() {
  AcceptFirstScreen();
  if (!theApp.InitInstance()) return nullptr;
  return dynamic_cast<CMainFrame*>(theApp.m_pMainWnd);
}

// After the event loop: no print file, the application ended and its frame gone.
inline void EndProgram(CMainFrame* frame) {
  platform::SetPrintToFile(CString());
  theApp.ExitInstance();
  theApp.m_pMainWnd = nullptr;
  delete frame;
}

inline void Keys(const std::string& keys) { CommandOutput("xdotool key --clearmodifiers " + keys); }

// Runs `then` once `ready` holds (checked every 200 ms, at most `tries` times: a loaded machine
// takes its time, and a state that comes ends the wait).
inline void When(std::function<bool()> ready, std::function<void()> then, int tries = 450) {
  platform::CallLater(200, [ready = std::move(ready), then = std::move(then), tries]() mutable {
    if (ready() || tries <= 0)
      then();
    else
      When(std::move(ready), std::move(then), tries - 1);
  });
}

// The title of the window that has the keyboard.
inline std::string FocusedTitle() {
  std::string t = CommandOutput("xdotool getwindowfocus getwindowname 2>/dev/null");
  while (!t.empty() && t.back() == '\n') t.pop_back();
  return t;
}

// Runs `then` once the top-level window `wnd` has the keyboard, which keys sent then reach.
inline void WhenFocused(CWnd* wnd, std::function<void()> then) {
  CString title;
  wnd->GetWindowText(title);
  When([want = std::string(title.Utf8())] { return FocusedTitle() == want; }, std::move(then));
}

// The frame takes the focus from the modeless Main Menu by a click on its status bar; then File
// (once the frame has the keyboard) and the item by its mnemonic (once the menu shows).
inline void FileMenuItem(CMainFrame* frame, const char* key) {
  const CRect r = platform::ScreenRectOf(frame);
  platform::ClickAtScreen(CPoint(r.left + 60, r.bottom - 10));
  WhenFocused(frame, [frame, key] {
    Keys("alt+f");
    When([frame] { return !platform::MenuItemScreenRect(frame, ID_FILE_NEW).IsRectEmpty(); }, [key] { Keys(key); });
  });
}

// Leaves the program from its event loop without the question whether to save.
inline void ExitProgram(CMainFrame* frame) {
  if (CDocument* doc = COmvikDoc::GetProjectDocument()) doc->SetModifiedFlag(FALSE);
  frame->RouteFrameCommand(ID_APP_EXIT);
}

// The new project given a simplified geometry, a title and a report of its cover page alone.
inline void CoverPageProject(const char* title) {
  COmvikApp& a = theApp;
  a.m_geometryMode = GEOMETRY_SIMPLIFIED;
  a.m_projectTitle = title;
  a.m_canPrint = 1;
  for (int& section : a.m_printSection) section = 0;
  a.m_printSection[PRINT_COVER_PAGE] = 1;
}

// One print of the report: the project it prints, filled into the application object, and the
// PDF it goes to; after the print, the last page of the report's plan.
struct MenuPrint {
  std::function<void()> project;
  std::string pdf;
  int plannedPages = -1;
};

inline int ReportLastPage() {
  COmvikDoc* doc = COmvikDoc::GetProjectDocument();
  return doc && doc->GetReportView() ? doc->GetReportView()->m_reportLastPage : -1;
}

// Starts the program, opens a new project by File > New and prints each job's project in turn as
// a user prints it: File > Print by its keys, the print selection dialog the project brings left
// by a real click on its OK. The toolkit's print dialog is left out (every print goes straight to
// the job's PDF; print_setup_gui_test drives that dialog by keys). True when the program went
// through every print and ended.
inline bool PrintByFileMenu(std::vector<MenuPrint>& jobs) {
  CMainFrame* frame = StartProgram();
  if (!frame) return false;
  bool finished = false;
  size_t next = 0;
  std::function<void()> print = [&] {
    if (next == jobs.size()) {
      finished = true;
      ExitProgram(frame);
      return;
    }
    MenuPrint& job = jobs[next];
    job.project();
    std::remove(job.pdf.c_str());
    platform::SetPrintToFile(CString(job.pdf.c_str()));
    When([] {
      CDialog* top = platform::TopModalDialog();
      return top && top->ClassName().Find(CString("CPrintSelect")) == 0;
    }, [] { platform::CallLater(400, [] { if (CDialog* top = platform::TopModalDialog()) ClickButton(top, IDOK); }); });
    FileMenuItem(frame, "p");
    When([&job] { return FileLargerThan(job.pdf, 1000); }, [&] {
      job.plannedPages = ReportLastPage();
      platform::SetPrintToFile(CString());
      ++next;
      platform::CallLater(300, print);
    });
  };
  platform::CallLater(800, [&] {
    CSplashWnd::HideSplashScreen();
    FileMenuItem(frame, "n");
    When([] { return COmvikDoc::GetProjectDocument() != nullptr && theApp.m_mainMenuDialog; }, print);
  });
  platform::RunEventLoop();
  EndProgram(frame);
  return finished;
}

// What a printed PDF shows: its page count and its text with the blanks taken out. Its pages are
// kept as PNG images beside `pngPrefix` for review.
struct PdfCheck {
  int pages = -1;
  std::string text;
};

inline PdfCheck ReadPdf(const std::string& pdf, const std::string& pngPrefix) {
  PdfCheck c;
  const std::string info = CommandOutput("pdfinfo '" + pdf + "' 2>&1");
  const size_t at = info.find("Pages:");
  if (at != std::string::npos) c.pages = std::atoi(info.c_str() + at + 6);
  c.text = CommandOutput("pdftotext -layout '" + pdf + "' - 2>&1");
  c.text.erase(std::remove_if(c.text.begin(), c.text.end(), [](char ch) { return ch == ' ' || ch == '\n'; }),
               c.text.end());
  CommandOutput("pdftoppm -png -r 60 '" + pdf + "' '" + pngPrefix + "'");
  return c;
}

// A word of a printed PDF as pdftotext places it: its page (from 1) and its box in points from the
// page's top-left corner.
struct PdfWord {
  int page = 0;
  std::string text;
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

inline std::vector<PdfWord> PdfWords(const std::string& pdf) {
  std::vector<PdfWord> words;
  const std::string html = CommandOutput("pdftotext -bbox '" + pdf + "' - 2>/dev/null");
  int page = 0;
  auto number = [&html](size_t from, const char* name) {
    const size_t at = html.find(std::string(name) + "=\"", from);
    return at == std::string::npos ? 0.0 : std::atof(html.c_str() + at + std::char_traits<char>::length(name) + 2);
  };
  for (size_t at = 0; (at = html.find('<', at)) != std::string::npos; ++at) {
    if (html.compare(at, 6, "<page ") == 0) ++page;
    if (html.compare(at, 6, "<word ") != 0) continue;
    const size_t open = html.find('>', at), close = html.find("</word>", at);
    if (open == std::string::npos || close == std::string::npos) break;
    words.push_back({page, html.substr(open + 1, close - open - 1), number(at, "xMin"), number(at, "yMin"),
                     number(at, "xMax"), number(at, "yMax")});
  }
  return words;
}

// A straight rule of a printed page, found on its picture at 144 dots per inch as a dark run of 20
// points or more: upright at x = `at` from y `from` to `to`, or across at y = `at`; in points.
struct PdfRule {
  bool upright = false;
  double at = 0, from = 0, to = 0;
};

inline std::vector<PdfRule> PdfRules(const std::string& pdf, int page) {
  const std::string prefix = pdf + "-rules";
  CommandOutput("pdftoppm -png -r 144 -singlefile -f " + std::to_string(page) + " -l " + std::to_string(page) + " '" +
                pdf + "' '" + prefix + "'");
  PixelImage img;
  platform::ReadPng((prefix + ".png").c_str(), img);
  auto dark = [&img](int x, int y) {
    const COLORREF c = img.Get(x, y);
    return GetRValue(c) + GetGValue(c) + GetBValue(c) < 330;
  };
  constexpr int kLongest = 40;  // pixels: 20 points
  constexpr double kPoint = 0.5;  // points per pixel
  std::vector<PdfRule> rules;
  // Runs along each row (across) or each column (upright).
  for (const bool upright : {false, true}) {
    const int lines = upright ? img.width : img.height, length = upright ? img.height : img.width;
    for (int line = 0; line < lines; ++line)
      for (int at = 0; at < length;) {
        int end = at;
        while (end < length && (upright ? dark(line, end) : dark(end, line))) ++end;
        if (end - at >= kLongest) rules.push_back({upright, (line + 0.5) * kPoint, at * kPoint, end * kPoint});
        at = end + 1;
      }
  }
  return rules;
}

// The words of `page` below `top` points that a rule below `top` runs through, or that end right of
// `right` points: each described, none when every word stands clear.
inline std::vector<std::string> WordsAcrossRules(const std::vector<PdfWord>& words, const std::vector<PdfRule>& rules,
                                                 int page, double top, double right) {
  constexpr double kTolerance = 0.75;  // points: a rule may touch a word's box
  std::vector<std::string> out;
  for (const PdfWord& w : words) {
    if (w.page != page || w.yMin < top) continue;
    auto describe = [&w](const std::string& what) {
      return "\"" + w.text + "\" at (" + std::to_string(w.xMin) + ", " + std::to_string(w.yMin) + ") " + what;
    };
    if (w.xMax > right + kTolerance) out.push_back(describe("runs past " + std::to_string(right)));
    for (const PdfRule& r : rules) {
      if ((r.upright ? r.to : r.at) < top) continue;
      const bool across = r.upright ? (r.at > w.xMin + kTolerance && r.at < w.xMax - kTolerance &&
                                       r.from < w.yMax - kTolerance && r.to > w.yMin + kTolerance)
                                    : (r.at > w.yMin + kTolerance && r.at < w.yMax - kTolerance &&
                                       r.from < w.xMax - kTolerance && r.to > w.xMin + kTolerance);
      if (across) {
        out.push_back(describe(std::string(r.upright ? "crossed by an upright rule at x " : "cut by a rule at y ") +
                               std::to_string(r.at)));
        break;
      }
    }
  }
  return out;
}

}  // namespace report_gui
