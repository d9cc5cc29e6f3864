// What the report's GUI tests share: the File menu reached by real keys, buttons by real clicks,
// waiting on the event loop, and a printed PDF read back.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>

#include "GuiTestSupport.h"
#include "Print.h"
#include "app/OmvikApp.h"
#include "app/OmvikDoc.h"
#include "shell/MainFrame.h"
#include "wx/WxPrint.h"

namespace report_gui {

// Starts the program and passes its first screen; its main frame, or none.
inline CMainFrame* StartProgram() {
  platform::CallLater(500, [] {
    if (CDialog* first = platform::TopModalDialog()) first->RouteButtonClick(1116);
  });
  if (!theApp.InitInstance()) return nullptr;
  return dynamic_cast<CMainFrame*>(theApp.m_pMainWnd);
}

// Leaves the program from its event loop without the question whether to save.
inline void ExitProgram(CMainFrame* frame) {
  if (CDocument* doc = COmvikDoc::GetProjectDocument()) doc->SetModifiedFlag(FALSE);
  frame->RouteFrameCommand(ID_APP_EXIT);
}

// After the event loop: no print file, the application ended and its frame gone.
inline void EndProgram(CMainFrame* frame) {
  platform::SetPrintToFile(CString());
  theApp.ExitInstance();
  theApp.m_pMainWnd = nullptr;
  delete frame;
}

inline void Keys(const std::string& keys) { CommandOutput("xdotool key --clearmodifiers " + keys); }

// The frame takes the focus from the modeless Main Menu by a click on its status bar; then File
// and the item by its mnemonic.
inline void FileMenuItem(CMainFrame* frame, const char* key) {
  const CRect r = platform::ScreenRectOf(frame);
  platform::ClickAtScreen(CPoint(r.left + 60, r.bottom - 10));
  platform::CallLater(300, [key] {
    Keys("alt+f");
    platform::CallLater(300, [key] { Keys(key); });
  });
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

inline void ClickButton(CDialog* dlg, int id) {
  platform::ClickAtScreen(platform::ScreenRectOf(dlg->GetDlgItem(id)).CenterPoint());
}

// Runs `then` once `ready` holds (checked every 200 ms, at most `tries` times).
inline void When(std::function<bool()> ready, std::function<void()> then, int tries = 100) {
  platform::CallLater(200, [ready = std::move(ready), then = std::move(then), tries]() mutable {
    if (ready() || tries <= 0)
      then();
    else
      When(std::move(ready), std::move(then), tries - 1);
  });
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

}  // namespace report_gui
