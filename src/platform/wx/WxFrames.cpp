// Frames and pop-up windows under wxWidgets.
#include <dlfcn.h>
#include <wx/dcbuffer.h>
#include <wx/rearrangectrl.h>
#include <wx/wx.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include "App.h"
#include "Backend.h"
#include "ButtonFaces.h"
#include "Frame.h"
#include "wx/WxHelp.h"
#include "wx/WxSurface.h"

namespace {

wxString Wx(const CString& s) { return wxString::FromUTF8(s.Utf8()); }

// wx reserves ids from 0x7FFF up; the program's command ids above that travel as negative ids.
int ToWxId(UINT id) { return id >= 0x7FFF ? static_cast<int>(id) - 65536 : static_cast<int>(id); }
UINT FromWxId(int id) { return id < 0 ? static_cast<UINT>(id + 65536) : static_cast<UINT>(id); }

wxBitmap FaceBitmap(const CString& face, int w, int h) {
  wxBitmap bmp(w, h, 24);
  wxMemoryDC mem(bmp);
  {
    WxSurface surf(&mem, false);
    CDC dc(&surf, false);
    DrawButtonFace(dc, face, CRect(0, 0, w, h), false, true);
  }
  mem.SelectObject(wxNullBitmap);
  return bmp;
}

wxBitmap ImageBitmap(const PixelImage& image) {
  wxImage img(image.width, image.height);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      const COLORREF c = image.Get(x, y);
      img.SetRGB(x, y, GetRValue(c), GetGValue(c), GetBValue(c));
    }
  return wxBitmap(img, 24);
}

// The picture of the toolbar template's button `index`: the user image given to it, or its face.
wxBitmap ButtonBitmap(const CFrameWnd* frame, int index, const CString& face) {
  const auto given = frame->m_toolbarImages.find(index);
  if (given != frame->m_toolbarImages.end() && given->second >= 0 &&
      given->second < static_cast<int>(frame->m_userImages.size()))
    return ImageBitmap(frame->m_userImages[static_cast<size_t>(given->second)]);
  return FaceBitmap(face, kUserImageWidth, kUserImageHeight);
}

// `commands` collects the wx ids of the items, the only ids whose state the frame answers.
wxMenu* BuildMenu(const std::vector<MenuItem>& items, const std::vector<CString>& recent, std::set<int>& commands) {
  auto* m = new wxMenu();
  auto append = [&](UINT id, const wxString& text) {
    m->Append(ToWxId(id), text);
    commands.insert(ToWxId(id));
  };
  for (const auto& it : items) {
    switch (it.kind) {
      case MenuItem::SEPARATOR: m->AppendSeparator(); break;
      case MenuItem::POPUP: m->AppendSubMenu(BuildMenu(it.items, recent, commands), Wx(it.text)); break;
      case MenuItem::COMMAND: append(it.id, Wx(it.text)); break;
      case MenuItem::RECENT_FILES:
        if (recent.empty()) append(it.id, Wx(it.text));
        for (size_t i = 0; i < recent.size(); ++i) {
          // "&" in a path would turn into a mnemonic: double it.
          wxString path = Wx(recent[i]);
          path.Replace("&", "&&");
          append(it.id + static_cast<UINT>(i), wxString::Format("&%d %s", static_cast<int>(i + 1), path));
        }
        break;
    }
  }
  return m;
}

// The lock keys' states as the toolkit's keymap holds them (GTK's functions, taken from the
// library wx already loaded).
struct LockKeys {
  bool caps = false, num = false, scroll = false;
  bool operator!=(const LockKeys& o) const { return caps != o.caps || num != o.num || scroll != o.scroll; }
};

LockKeys CurrentLockKeys() {
  using GetDefault = void* (*)();
  using GetState = int (*)(void*);
  static auto keymapOf = reinterpret_cast<GetDefault>(dlsym(RTLD_DEFAULT, "gdk_keymap_get_default"));
  static auto caps = reinterpret_cast<GetState>(dlsym(RTLD_DEFAULT, "gdk_keymap_get_caps_lock_state"));
  static auto num = reinterpret_cast<GetState>(dlsym(RTLD_DEFAULT, "gdk_keymap_get_num_lock_state"));
  static auto scroll = reinterpret_cast<GetState>(dlsym(RTLD_DEFAULT, "gdk_keymap_get_scroll_lock_state"));
  LockKeys k;
  void* keymap = keymapOf ? keymapOf() : nullptr;
  if (!keymap) return k;
  k.caps = caps && caps(keymap) != 0;
  k.num = num && num(keymap) != 0;
  k.scroll = scroll && scroll(keymap) != 0;
  return k;
}

// An indicator pane named after a lock key shows its name only while that lock is on.
CString PaneText(const CString& pane, const LockKeys& keys) {
  const bool on = pane == CString("CAP") ? keys.caps : pane == CString("NUM") ? keys.num
                  : pane == CString("SCRL") ? keys.scroll : true;
  return on ? pane : CString();
}

class FrameWindow : public wxFrame {
 public:
  explicit FrameWindow(CFrameWnd* frame)
      : wxFrame(nullptr, wxID_ANY, Wx(frame->m_caption), wxDefaultPosition, wxSize(1024, 768)), m_frame(frame) {
    Bind(wxEVT_MENU, [this](wxCommandEvent& e) { Command(FromWxId(e.GetId())); });
    // The frame's own keys, seen before any child takes them (the frame itself may hold the focus,
    // where an accelerator table is not asked).
    for (const auto& [key, id] : frame->m_accelerators) {
      wxAcceleratorEntry entry;
      if (entry.FromString(Wx(key))) m_keys.emplace_back(entry, id);
    }
    // An empty panel over the client area takes the focus when the frame is active: without a
    // focused window in it, GTK gives the frame's keys to no wx window at all.
    m_keyTarget = new wxPanel(this, wxID_ANY);
    Bind(wxEVT_ACTIVATE, [this](wxActivateEvent& e) {
      if (e.GetActive()) CallAfter([this] { if (!FindFocus() || FindFocus() == this) m_keyTarget->SetFocus(); });
      e.Skip();
    });
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& e) {
      for (const auto& [entry, id] : m_keys) {
        if (entry.GetKeyCode() == e.GetKeyCode() && entry.GetFlags() == e.GetModifiers()) {
          Command(id);
          return;
        }
      }
      e.Skip();
    });
    Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) {
      // The frame, its bars and its other windows ask for their own state too; answering them
      // from the command table would disable the whole window. Only menu and tool commands are
      // answered, and never a window's own id, which may equal a command's wx id.
      auto* asker = wxDynamicCast(e.GetEventObject(), wxWindow);
      if (!m_commandIds.count(e.GetId()) || (asker && asker->GetId() == e.GetId())) {
        e.Skip();
        return;
      }
      CCmdUI ui = m_frame->QueryCommand(FromWxId(e.GetId()));
      e.Enable(ui.m_enabled);
      if (e.IsCheckable()) e.Check(ui.m_checked != 0);
      if (ui.m_textSet) e.SetText(Wx(ui.m_text));
    });
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& e) {
      if (e.CanVeto()) e.Veto();
      m_frame->OnClose();
    });
    DragAcceptFiles(true);
    Bind(wxEVT_IDLE, [this](wxIdleEvent& e) {
      // The recent-file list changes when projects are opened and saved: rebuild the menus then.
      const bool recentChanged = m_frame->m_recentFiles && m_frame->m_recentFiles() != m_shownRecent;
      if ((recentChanged || m_frame->m_menuStale) && !m_menuOpen) {
        GetFrameService().SyncMenu(m_frame);
      }
      if (CurrentLockKeys() != m_shownLocks) ShowStatusPanes();
      e.Skip();
    });
    Bind(wxEVT_MENU_OPEN, [this](wxMenuEvent& e) { m_menuOpen = true; e.Skip(); });
    Bind(wxEVT_MENU_CLOSE, [this](wxMenuEvent& e) { m_menuOpen = false; e.Skip(); });
    Bind(wxEVT_DROP_FILES, [this](wxDropFilesEvent& e) {
      if (!m_frame->m_acceptFiles) return;
      std::vector<CString> files;
      for (int i = 0; i < e.GetNumberOfFiles(); ++i) files.emplace_back(e.GetFiles()[i].utf8_string());
      m_frame->OnDropFiles(files);
    });
  }
  void ShowStatusPanes() {
    wxStatusBar* sb = GetStatusBar();
    if (!sb) return;
    m_shownLocks = CurrentLockKeys();
    for (size_t i = 0; i < m_frame->m_statusPanes.size() && static_cast<int>(i) < sb->GetFieldsCount(); ++i)
      sb->SetStatusText(Wx(i == 0 ? m_frame->m_statusPanes[i] : PaneText(m_frame->m_statusPanes[i], m_shownLocks)),
                        static_cast<int>(i));
  }

  // A command of a menu item, tool button or key; in help mode, a request for its help instead.
  void Command(UINT id) {
    if (platform::wxhelp::InHelpMode()) {
      platform::wxhelp::LeaveHelpMode();
      m_frame->OnCommandHelp(id);
      return;
    }
    m_frame->RouteFrameCommand(id);
  }
  CFrameWnd* m_frame;
  std::vector<int> m_shownToolbarLayout;
  std::map<int, int> m_shownToolbarImages;
  LockKeys m_shownLocks;
  std::vector<std::pair<wxAcceleratorEntry, UINT>> m_keys;
  wxPanel* m_keyTarget = nullptr;
  std::vector<CString> m_shownRecent;
  bool m_menuOpen = false;
  std::set<int> m_commandIds;
};

// Floats over its owner only (as an owned pop-up does), so a dialog shown later covers it.
class PopupWindow : public wxFrame {
 public:
  PopupWindow(wxWindow* owner, CPopupWnd* wnd, const CRect& r)
      : wxFrame(owner, wxID_ANY, "", wxPoint(r.left, r.top), wxSize(r.Width(), r.Height()),
                wxFRAME_NO_TASKBAR | wxBORDER_NONE | (owner ? wxFRAME_FLOAT_ON_PARENT : 0L)),
        m_wnd(wnd) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
      wxAutoBufferedPaintDC pdc(this);
      WxSurface surf(&pdc, false);
      CDC dc(&surf, false);
      m_wnd->RoutePaint(&dc);
    });
    auto press = [this](wxMouseEvent& e) {
      m_wnd->OnLButtonDown(0, CPoint(e.GetX(), e.GetY()));
    };
    Bind(wxEVT_LEFT_DOWN, press);
  }
  CPopupWnd* m_wnd;
};

// The program's open windows by title, the main frame first. Activate brings the chosen one
// forward, Close Window asks it to close as its own close box would; either ends the dialog first,
// so a window that goes away (the frame itself) never takes the dialog with it.
class WindowsDialog : public wxDialog {
 public:
  enum Action { NONE, ACTIVATE, CLOSE };
  explicit WindowsDialog(wxWindow* frame) : wxDialog(frame, wxID_ANY, "Windows") {
    for (wxWindow* w : wxTopLevelWindows) {
      if (w == this || !w->IsShown() || w->GetLabel().empty()) continue;
      if (w == frame) m_windows.insert(m_windows.begin(), w);
      else m_windows.push_back(w);
    }
    m_list = new wxListBox(this, wxID_ANY, wxDefaultPosition, wxSize(320, 160));
    for (wxWindow* w : m_windows) m_list->Append(w->GetLabel());
    if (!m_windows.empty()) m_list->SetSelection(0);
    auto* activate = new wxButton(this, wxID_ANY, "&Activate");
    auto* close = new wxButton(this, wxID_ANY, "&Close Window");
    auto* ok = new wxButton(this, wxID_OK, "OK");
    auto* buttons = new wxBoxSizer(wxVERTICAL);
    for (wxButton* b : {activate, close, ok}) buttons->Add(b, 0, wxEXPAND | wxBOTTOM, 4);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(m_list, 1, wxEXPAND | wxALL, 8);
    row->Add(buttons, 0, wxTOP | wxRIGHT, 8);
    SetSizerAndFit(row);
    SetEscapeId(wxID_OK);
    auto choose = [this](Action a) {
      if (m_list->GetSelection() == wxNOT_FOUND) return;
      m_action = a;
      EndModal(wxID_OK);
    };
    activate->Bind(wxEVT_BUTTON, [choose](wxCommandEvent&) { choose(ACTIVATE); });
    close->Bind(wxEVT_BUTTON, [choose](wxCommandEvent&) { choose(CLOSE); });
    m_list->Bind(wxEVT_LISTBOX_DCLICK, [choose](wxCommandEvent&) { choose(ACTIVATE); });
    m_list->SetFocus();
  }
  // The window chosen, when it is still open.
  wxWindow* Chosen() const {
    const int at = m_list->GetSelection();
    if (m_action == NONE || at == wxNOT_FOUND) return nullptr;
    wxWindow* w = m_windows[static_cast<size_t>(at)];
    return wxTopLevelWindows.Find(w) ? w : nullptr;
  }
  Action m_action = NONE;

 private:
  std::vector<wxWindow*> m_windows;
  wxListBox* m_list;
};

class WxFrames : public FrameService {
 public:
  bool CreateFrame(CFrameWnd* frame) override {
    auto* w = new FrameWindow(frame);
    frame->m_backend = static_cast<wxObject*>(w);
    SyncMenu(frame);
    return true;
  }

  void SyncMenu(CFrameWnd* frame) override {
    auto* w = Win(frame);
    if (!w) return;
    w->m_shownRecent = frame->m_recentFiles ? frame->m_recentFiles() : std::vector<CString>();
    frame->m_menuStale = false;
    auto* bar = new wxMenuBar();
    std::set<int> commands = ToolIds(frame);
    for (const auto& popup : frame->ShownMenu())
      bar->Append(BuildMenu(popup.items, w->m_shownRecent, commands), Wx(popup.text));
    w->m_commandIds = std::move(commands);
    wxMenuBar* old = w->GetMenuBar();
    w->SetMenuBar(bar);
    delete old;
  }

  void SyncBars(CFrameWnd* frame) override {
    auto* w = Win(frame);
    if (!w) return;
    // A new arrangement of the buttons or their pictures builds the toolbar again.
    if (w->GetToolBar() &&
        (w->m_shownToolbarLayout != frame->m_toolbarLayout || w->m_shownToolbarImages != frame->m_toolbarImages)) {
      wxToolBar* old = w->GetToolBar();
      w->SetToolBar(nullptr);
      old->Destroy();
    }
    if (frame->m_toolbarId && !w->GetToolBar()) {
      if (const ToolbarTemplate* t = FindToolbarTemplate(frame->m_toolbarId)) {
        wxToolBar* tb = w->CreateToolBar(wxTB_HORIZONTAL | wxTB_FLAT);
        tb->SetToolBitmapSize(wxSize(16, 15));
        for (int index : Layout(frame, *t)) {
          const ToolbarButton& b = t->buttons[static_cast<size_t>(index)];
          if (b.id == 0) tb->AddSeparator();
          else tb->AddTool(ToWxId(b.id), Wx(b.tooltip), ButtonBitmap(frame, index, b.face), Wx(b.tooltip));
        }
        tb->Realize();
        w->m_shownToolbarLayout = frame->m_toolbarLayout;
        w->m_shownToolbarImages = frame->m_toolbarImages;
        // A right click on a button or on the bar's free part opens the toolbar's menu.
        auto toolbarMenu = [frame, tb] {
          const MenuTemplate* menu = frame->m_toolbarMenuId ? FindMenuTemplate(frame->m_toolbarMenuId) : nullptr;
          if (!menu || menu->popups.empty()) return;
          std::set<int> ids;
          std::unique_ptr<wxMenu> popup(BuildMenu(menu->popups.front().items, {}, ids));
          if (auto* fw = Win(frame)) fw->m_commandIds.insert(ids.begin(), ids.end());
          tb->PopupMenu(popup.get(), tb->ScreenToClient(wxGetMousePosition()));
        };
        tb->Bind(wxEVT_TOOL_RCLICKED, [toolbarMenu](wxCommandEvent&) { toolbarMenu(); });
        tb->Bind(wxEVT_RIGHT_UP, [toolbarMenu](wxMouseEvent&) { toolbarMenu(); });
        const std::set<int> tools = ToolIds(frame);
        w->m_commandIds.insert(tools.begin(), tools.end());
      }
    }
    if (wxToolBar* tb = w->GetToolBar()) tb->Show(frame->m_toolbarShown);
    if (!frame->m_statusPanes.empty()) {
      wxStatusBar* sb = w->GetStatusBar();
      if (!sb) sb = w->CreateStatusBar(static_cast<int>(frame->m_statusPanes.size()));
      std::vector<int> widths(frame->m_statusPanes.size(), 60);
      widths[0] = -1;
      sb->SetStatusWidths(static_cast<int>(widths.size()), widths.data());
      w->ShowStatusPanes();
      sb->Show(frame->m_statusShown);
    }
    w->SendSizeEvent();
  }

  bool CustomizeToolBar(CFrameWnd* frame) override {
    const ToolbarTemplate* t = frame->m_toolbarId ? FindToolbarTemplate(frame->m_toolbarId) : nullptr;
    if (!t) return false;
    // Every button of the template: the shown ones in their order, then the hidden ones.
    const std::vector<int> shown = Layout(frame, *t);
    wxArrayInt order;
    wxArrayString labels;
    std::vector<int> indexOfItem;
    auto add = [&](int index, bool on) {
      const ToolbarButton& b = t->buttons[static_cast<size_t>(index)];
      labels.Add(b.id == 0 ? wxString("Separator") : Wx(b.tooltip));
      const int item = static_cast<int>(indexOfItem.size());
      order.Add(on ? item : ~item);
      indexOfItem.push_back(index);
    };
    for (int index : shown) add(index, true);
    for (int index = 0; index < static_cast<int>(t->buttons.size()); ++index)
      if (std::find(shown.begin(), shown.end(), index) == shown.end()) add(index, false);
    // The picture of the selected button (its own or a user image), and the menus' personalisation.
    // What the dialog's handlers use is made before the dialog, so it outlives the dialog's windows.
    std::map<int, int> images = frame->m_toolbarImages;
    wxRearrangeList* list = nullptr;
    wxChoice* picture = nullptr;
    auto selectedButton = [&]() -> int {
      // The rows move as the user orders them: a row's entry in the current order names its item.
      const int row = list->GetSelection();
      const wxArrayInt& current = list->GetCurrentOrder();
      if (row == wxNOT_FOUND || row >= static_cast<int>(current.size())) return -1;
      const int item = current[static_cast<size_t>(row)] < 0 ? ~current[static_cast<size_t>(row)] : current[static_cast<size_t>(row)];
      if (item >= static_cast<int>(indexOfItem.size())) return -1;
      const int index = indexOfItem[static_cast<size_t>(item)];
      return t->buttons[static_cast<size_t>(index)].id == 0 ? -1 : index;
    };
    auto showPicture = [&] {
      const int button = selectedButton();
      const auto given = images.find(button);
      const int image = given == images.end() ? -1 : given->second;
      picture->SetSelection(image >= 0 && image < static_cast<int>(frame->m_userImages.size()) ? image + 1 : 0);
      picture->Enable(button >= 0 && !frame->m_userImages.empty());
    };
    wxRearrangeDialog dialog(Win(frame), "Show, hide and order the buttons of the toolbar", "Customize", order, labels);
    auto* extra = new wxPanel(&dialog);
    auto* pictureLabel = new wxStaticText(extra, wxID_ANY, "Picture of the selected button:");
    picture = new wxChoice(extra, wxID_ANY);
    picture->Append("Its own picture");
    for (size_t i = 0; i < frame->m_userImages.size(); ++i)
      picture->Append(wxString::Format("User image %d", static_cast<int>(i + 1)));
    auto* personal = new wxCheckBox(extra, wxID_ANY, "Menus show recently used commands first");
    personal->SetValue(frame->m_personalMenus);
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* pictureRow = new wxBoxSizer(wxHORIZONTAL);
    pictureRow->Add(pictureLabel, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    pictureRow->Add(picture, 1);
    column->Add(pictureRow, 0, wxEXPAND | wxBOTTOM, 6);
    column->Add(personal);
    extra->SetSizer(column);
    dialog.AddExtraControls(extra);
    list = dialog.GetList();
    list->Bind(wxEVT_LISTBOX, [&](wxCommandEvent& e) { showPicture(); e.Skip(); });
    picture->Bind(wxEVT_CHOICE, [&](wxCommandEvent&) {
      const int button = selectedButton();
      if (button < 0) return;
      if (picture->GetSelection() <= 0) images.erase(button);
      else images[button] = picture->GetSelection() - 1;
    });
    showPicture();
    if (dialog.ShowModal() != wxID_OK) return false;
    std::vector<int> layout;
    for (int item : dialog.GetOrder())
      if (item >= 0 && item < static_cast<int>(indexOfItem.size())) layout.push_back(indexOfItem[static_cast<size_t>(item)]);
    // No button left: the toolbar is hidden (View > Toolbar shows all its buttons again).
    if (layout.empty()) frame->m_toolbarShown = false;
    frame->m_toolbarLayout = layout;
    frame->m_toolbarImages = images;
    if (frame->m_personalMenus != personal->GetValue()) {
      frame->m_personalMenus = personal->GetValue();
      frame->m_menuStale = true;
    }
    return true;
  }

  void ShowWindowsDialog(CFrameWnd* frame) override {
    WindowsDialog dialog(Win(frame));
    dialog.ShowModal();
    wxWindow* w = dialog.Chosen();
    if (!w) return;
    if (dialog.m_action == WindowsDialog::CLOSE) {
      w->Close();
    } else if (auto* top = wxDynamicCast(w, wxTopLevelWindow)) {
      if (top->IsIconized()) top->Iconize(false);
      top->Raise();
    }
  }

  bool CreatePopup(CPopupWnd* wnd, const CRect& rect) override {
    wxWindow* owner = nullptr;
    if (CWnd* p = wnd->GetParent()) owner = dynamic_cast<wxWindow*>(static_cast<wxObject*>(p->m_backend));
    auto* w = new PopupWindow(owner, wnd, rect);
    wnd->m_backend = static_cast<wxObject*>(w);
    // The pop-up has nothing to type into: it never takes the focus, so keys keep going to the
    // application's own windows.
    using AcceptFocus = void (*)(void*, int);
    if (auto accept = reinterpret_cast<AcceptFocus>(dlsym(RTLD_DEFAULT, "gtk_window_set_accept_focus")))
      accept(w->GetHandle(), 0);
    w->ShowWithoutActivating();
    return true;
  }

 private:
  // The template indices the toolbar shows: the user's arrangement (indices outside the template
  // are dropped), or every button of the template.
  static std::vector<int> Layout(CFrameWnd* frame, const ToolbarTemplate& t) {
    std::vector<int> layout;
    if (frame->m_toolbarLayout.empty()) {
      for (int i = 0; i < static_cast<int>(t.buttons.size()); ++i) layout.push_back(i);
      return layout;
    }
    for (int i : frame->m_toolbarLayout)
      if (i >= 0 && i < static_cast<int>(t.buttons.size())) layout.push_back(i);
    return layout;
  }

  static std::set<int> ToolIds(CFrameWnd* frame) {
    std::set<int> ids;
    if (const ToolbarTemplate* t = frame->m_toolbarId ? FindToolbarTemplate(frame->m_toolbarId) : nullptr)
      for (const auto& b : t->buttons)
        if (b.id != 0) ids.insert(ToWxId(b.id));
    return ids;
  }
  static FrameWindow* Win(CFrameWnd* f) { return dynamic_cast<FrameWindow*>(static_cast<wxObject*>(f->m_backend)); }
};

}  // namespace

namespace platform {
CString StatusPaneText(CFrameWnd* frame, int pane) {
  auto* w = frame ? dynamic_cast<wxFrame*>(static_cast<wxObject*>(frame->m_backend)) : nullptr;
  wxStatusBar* sb = w ? w->GetStatusBar() : nullptr;
  if (!sb || pane < 0 || pane >= sb->GetFieldsCount()) return CString();
  return CString(sb->GetStatusText(pane).utf8_str().data());
}

void InstallWxFrames() {
  static WxFrames frames;
  SetFrameService(&frames);
  // A click in help mode on the frame itself (its status bar, its client area) asks the frame.
  wxhelp::AddHelpClickResolver([](wxWindow* clicked) {
    auto* frame = dynamic_cast<FrameWindow*>(wxGetTopLevelParent(clicked));
    if (frame) frame->m_frame->OnCommandHelp(0);
    return frame != nullptr;
  });
}

// Key and mouse-button presses go to the application before anything else sees them. A key
// reaches the window as wxEVT_CHAR_HOOK first, and a dialog that acts on Enter or Escape there
// sends no key-down after it. A menu of the bar opens in the toolkit without any wx press: it
// is offered as a click, but the menu opens whatever the application says.
int FilterAppEvent(wxEvent& e) {
  if (const int help = wxhelp::FilterEvent(e); help != -1) return help;
  wxEventType t = e.GetEventType();
  MSG msg;
  if (t == wxEVT_MENU_OPEN) {
    msg.message = MSG::LBUTTON_DOWN;
    if (CWinAppEx* app = AfxGetApp()) app->PreTranslateMessage(&msg);
    return -1;
  }
  if (t == wxEVT_KEY_DOWN || t == wxEVT_CHAR_HOOK) msg.message = MSG::KEY_DOWN;
  else if (t == wxEVT_LEFT_DOWN) msg.message = MSG::LBUTTON_DOWN;
  else if (t == wxEVT_RIGHT_DOWN) msg.message = MSG::RBUTTON_DOWN;
  else if (t == wxEVT_MIDDLE_DOWN) msg.message = MSG::MBUTTON_DOWN;
  else return -1;
  CWinAppEx* app = AfxGetApp();
  if (app && app->PreTranslateMessage(&msg)) return 1;
  return -1;
}
}  // namespace platform
