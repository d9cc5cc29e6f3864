// The help window and help mode under wxWidgets.
#include "wx/WxHelp.h"

#include <dlfcn.h>
#include <wx/display.h>
#include <wx/filename.h>
#include <wx/html/htmlwin.h>
#include <wx/wx.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

#include "App.h"
#include "wx/WxKeys.h"

namespace platform::wxhelp {
namespace {

// A modal dialog takes GTK's input grab for the windows of its window group: the help window
// gets a group of its own so that it stays usable beside modal dialogs.
void OwnWindowGroup(wxTopLevelWindow* w) {
  auto newGroup = reinterpret_cast<void* (*)()>(dlsym(RTLD_DEFAULT, "gtk_window_group_new"));
  auto add = reinterpret_cast<void (*)(void*, void*)>(dlsym(RTLD_DEFAULT, "gtk_window_group_add_window"));
  auto unref = reinterpret_cast<void (*)(void*)>(dlsym(RTLD_DEFAULT, "g_object_unref"));
  if (!newGroup || !add || !unref) return;
  void* group = newGroup();
  add(group, w->GetHandle());
  unref(group);  // the window holds it
}

// The window manager keeps the focus on a modal dialog that has no parent (the first screen comes
// before the main window) for every window of the program's X window group: the help, once shown,
// leads a group of its own there too, or no key would reach it.
void OwnWindowManagerGroup(wxTopLevelWindow* w) {
  auto gdkWindow = reinterpret_cast<void* (*)(void*)>(dlsym(RTLD_DEFAULT, "gtk_widget_get_window"));
  auto setGroup = reinterpret_cast<void (*)(void*, void*)>(dlsym(RTLD_DEFAULT, "gdk_window_set_group"));
  if (!gdkWindow || !setGroup) return;
  if (void* own = gdkWindow(w->GetHandle())) setGroup(own, own);
}

wxString PageText(const std::string& raw) {
  wxString source = wxString::FromUTF8(raw.data(), raw.size());
  if (source.empty() && !raw.empty()) source = wxString(raw.data(), wxConvISO8859_1, raw.size());  // not UTF-8
  return source;
}

// The help window's page. wxHtmlWindow::LoadPage decides between HTML and plain text by the MIME
// type the desktop's database gives the file's extension, and some systems give ".htm" none or
// another: a topic is read here and always shown as HTML, and links between topics go the same way.
class HelpView : public wxHtmlWindow {
 public:
  explicit HelpView(wxWindow* parent) : wxHtmlWindow(parent) {}

  // Shows the topic file at `path` and scrolls to `anchor` when one is given; a file that cannot
  // be read shows a page that names it.
  void ShowTopicFile(const wxString& path, const wxString& anchor) {
    std::ifstream in(path.fn_str(), std::ios::binary);
    m_FS->ChangePathTo(path);  // images and links resolve against the topic's own folder
    if (!in.is_open()) {
      const wxString name = wxFileName(path).GetFullName();
      SetPage("<html><head><title>Topic not found</title></head><body><h2>Topic not found</h2><p>The help topic <b>" +
              name + "</b> is not part of this installation's help.</p><p><a href=\"Structure_of_Help.htm\">"
              "Contents</a></p></body></html>");
    } else {
      SetPage(PageText(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>())));
    }
    m_OpenedPage = path;
    if (!anchor.empty()) ScrollToAnchor(anchor);
  }

 private:
  void OnLinkClicked(const wxHtmlLinkInfo& link) override {
    const wxString href = link.GetHref();
    const wxString file = href.BeforeFirst('#');
    const wxString anchor = href.AfterFirst('#');
    if (file.empty()) {
      if (!anchor.empty()) ScrollToAnchor(anchor);
      return;
    }
    if (file.Find(':') != wxNOT_FOUND) return;  // addresses outside the help are not followed
    wxFileName target(file);
    target.MakeAbsolute(wxFileName(m_OpenedPage).GetPath());
    ShowTopicFile(target.GetFullPath(), anchor);
  }
};

// A modal dialog disables every other top-level window while it runs, and wx ignores the close
// box of a frame while a modal dialog is open unless the frame counts as a dialog; the help window
// refuses the one and counts as a dialog for the other, so it can be read, scrolled and closed
// beside any dialog.
class HelpFrame : public wxFrame {
 public:
  HelpFrame() : wxFrame(nullptr, wxID_ANY, "Omvik+ Help", wxDefaultPosition, wxSize(700, 560)) {
    SetExtraStyle(GetExtraStyle() | wxTOPLEVEL_EX_DIALOG);
    m_view = new HelpView(this);
    m_view->SetRelatedFrame(this, "Omvik+ Help - %s");
    OwnWindowGroup(this);
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& e) {
      if (e.GetKeyCode() == WXK_ESCAPE) Close();
      else if (!platform::OfferKeyToMainWindow(this, e)) e.Skip();
    });
  }
  bool Enable(bool) override { return wxFrame::Enable(true); }
  HelpView* m_view;
};

HelpFrame* g_frame = nullptr;
bool g_helpMode = false;

std::vector<std::function<bool(wxWindow*)>>& Resolvers() {
  static std::vector<std::function<bool(wxWindow*)>> resolvers;
  return resolvers;
}

// Beside `dialog` on the side of the screen with more room, narrowed to that room down to a
// narrow but readable width; over it only where the screen has no room even for that.
wxRect PlaceBeside(wxWindow* dialog, wxSize want) {
  const int display = wxDisplay::GetFromWindow(dialog);
  const wxRect screen = wxDisplay(display == wxNOT_FOUND ? 0u : static_cast<unsigned>(display)).GetClientArea();
  const wxRect d = dialog->GetScreenRect();
  constexpr int kMinWidth = 240, kFrameAllowance = 8;
  const int left = d.x - screen.x - kFrameAllowance, right = screen.GetRight() - d.GetRight() - kFrameAllowance;
  const int room = std::max(left, right);
  want.x = std::max(kMinWidth, std::min(room, want.x));
  want.y = std::min(want.y, screen.height - 40);
  const int x = right >= left ? std::min(d.GetRight() + kFrameAllowance, screen.GetRight() - want.x)
                              : std::max(screen.x, d.x - kFrameAllowance - want.x);
  const int y = std::clamp(d.y, screen.y, std::max(screen.y, screen.GetBottom() - want.y));
  return wxRect(wxPoint(x, y), want);
}

}  // namespace

void ShowTopic(const CString& topic, wxWindow* beside) {
  const wxString path = wxString::FromUTF8((platform::HelpFolder() + "/" + topic).Utf8());
  const bool made = !g_frame;
  if (made) {
    g_frame = new HelpFrame();
    g_frame->Bind(wxEVT_CLOSE_WINDOW, [](wxCloseEvent& e) {
      g_frame = nullptr;
      e.Skip();
    });
  }
  g_frame->m_view->ShowTopicFile(path, wxString());
  // A help window left open from an earlier topic moves off the window that asks now, where it
  // would hide that window's fields and buttons.
  if (beside && (made || g_frame->GetScreenRect().Intersects(beside->GetScreenRect()))) {
    const wxRect r = PlaceBeside(beside, g_frame->GetSize());
    g_frame->SetSize(r);
    g_frame->Show();
    g_frame->Move(r.GetPosition());  // a window manager may place a window that was not shown yet
  }
  g_frame->Show();
  if (made) OwnWindowManagerGroup(g_frame);
  g_frame->Raise();
}

wxFrame* Window() { return g_frame; }
wxHtmlWindow* View() { return g_frame ? g_frame->m_view : nullptr; }

void EnterHelpMode() {
  g_helpMode = true;
  wxSetCursor(wxCursor(wxCURSOR_QUESTION_ARROW));
}

void LeaveHelpMode() {
  if (!g_helpMode) return;
  g_helpMode = false;
  wxSetCursor(wxNullCursor);
}

bool InHelpMode() { return g_helpMode; }

void AddHelpClickResolver(std::function<bool(wxWindow*)> resolver) { Resolvers().push_back(std::move(resolver)); }

int FilterEvent(wxEvent& e) {
  if (!g_helpMode) return -1;
  const wxEventType t = e.GetEventType();
  if (t == wxEVT_CHAR_HOOK && static_cast<wxKeyEvent&>(e).GetKeyCode() == WXK_ESCAPE) {
    LeaveHelpMode();
    return 1;
  }
  if (t != wxEVT_LEFT_DOWN) return -1;
  auto* clicked = dynamic_cast<wxWindow*>(e.GetEventObject());
  // A click in the help window itself reads the help: it only leaves the mode.
  if (!clicked || (g_frame && wxGetTopLevelParent(clicked) == g_frame)) {
    LeaveHelpMode();
    return -1;
  }
  LeaveHelpMode();
  for (const auto& resolve : Resolvers())
    if (resolve(clicked)) return 1;
  return 1;  // the click asked for help, whatever answered it: it presses nothing
}

}  // namespace platform::wxhelp
