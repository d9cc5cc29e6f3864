// Frames and pop-up windows under wxWidgets.
#include <dlfcn.h>
#include <wx/aui/auibar.h>
#include <wx/aui/dockart.h>
#include <wx/display.h>
#include <wx/weakref.h>
#include <wx/aui/framemanager.h>
#include <wx/aui/floatpane.h>
#include <wx/dcbuffer.h>
#include <wx/wx.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <set>

#include "App.h"
#include "Backend.h"
#include "ButtonFaces.h"
#include "WxBackend.h"
#include "Frame.h"
#include "wx/WxHelp.h"
#include "wx/WxKeys.h"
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

// `commands` collects the wx ids of the items, the only ids whose state the frame answers. An item
// whose update handler sets a check is a check item; a command with a prompt gives it as the
// item's help, which the frame shows in the status bar's message pane while the item is selected.
wxMenu* BuildMenu(CFrameWnd* frame, const std::vector<MenuItem>& items, const std::vector<CString>& recent,
                  std::set<int>& commands) {
  auto* m = new wxMenu();
  auto append = [&](UINT id, const wxString& text) {
    const auto prompt = frame->m_commandPrompts.find(id);
    const wxString help = prompt == frame->m_commandPrompts.end() ? wxString() : Wx(prompt->second);
    m->Append(ToWxId(id), text, help, frame->QueryCommand(id).m_checkSet ? wxITEM_CHECK : wxITEM_NORMAL);
    commands.insert(ToWxId(id));
  };
  for (const auto& it : items) {
    switch (it.kind) {
      case MenuItem::SEPARATOR: m->AppendSeparator(); break;
      case MenuItem::POPUP: m->AppendSubMenu(BuildMenu(frame, it.items, recent, commands), Wx(it.text)); break;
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

// The look of the toolbars for the visual style ids 205 to 218: a background running from `top`
// to `bottom`, and the colour of the dock around the bars. The basic and Windows styles keep the
// desktop's own button face; any other id looks as the blue style.
struct BarLook {
  wxColour top, bottom, dock;
};
BarLook LookOf(int lookId) {
  const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
  switch (lookId) {
    case 205: case 207: return {face, face, face};
    case 206: return {wxColour(252, 252, 249), wxColour(236, 233, 226), wxColour(236, 233, 226)};
    case 208: return {wxColour(221, 236, 254), wxColour(129, 169, 226), wxColour(196, 218, 250)};
    case 209: return {wxColour(250, 249, 245), wxColour(192, 192, 168), wxColour(229, 229, 215)};
    case 210: return {wxColour(250, 250, 253), wxColour(196, 203, 219), wxColour(233, 236, 250)};
    case 216: return {wxColour(235, 235, 235), wxColour(150, 150, 150), wxColour(83, 83, 83)};
    case 217: return {wxColour(243, 245, 248), wxColour(198, 202, 214), wxColour(222, 226, 235)};
    case 218: return {wxColour(236, 242, 248), wxColour(184, 201, 221), wxColour(211, 222, 235)};
    default: return {wxColour(227, 239, 255), wxColour(175, 210, 255), wxColour(191, 219, 255)};
  }
}

class LookArt : public wxAuiGenericToolBarArt {
 public:
  explicit LookArt(int lookId) : m_look(lookId) {}
  wxAuiToolBarArt* Clone() override { return new LookArt(m_look); }
  void DrawBackground(wxDC& dc, wxWindow*, const wxRect& rect) override {
    const BarLook look = LookOf(m_look);
    dc.GradientFillLinear(rect, look.top, look.bottom, wxSOUTH);
  }
  void DrawPlainBackground(wxDC& dc, wxWindow* wnd, const wxRect& rect) override { DrawBackground(dc, wnd, rect); }

 private:
  int m_look;
};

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

// The template indices a bar shows: `layout` without indices outside the template; an empty
// layout of the Standard toolbar stands for the whole template.
std::vector<int> ShownButtons(const std::vector<int>& layout, const ToolbarTemplate& t, bool emptyIsAll) {
  std::vector<int> shown;
  const int count = static_cast<int>(t.buttons.size());
  if (layout.empty() && emptyIsAll)
    for (int i = 0; i < count; ++i) shown.push_back(i);
  for (int i : layout)
    if (i >= 0 && i < count) shown.push_back(i);
  return shown;
}

// A toolbar that can be laid across while it floats: the toolkit keeps a bar upright when it
// leaves a side dock, a column too narrow for its caption.
class BarWindow : public wxAuiToolBar {
 public:
  using wxAuiToolBar::wxAuiToolBar;
  bool Upright() const { return m_orientation == wxVERTICAL; }
  void Turn(bool across) {
    SetOrientation(across ? wxHORIZONTAL : wxVERTICAL);
    Realize();
  }
};

// The Standard toolbar's id (the framework's toolbar id); user toolbars have their own.
constexpr UINT kStandardBar = 59392;

// The docking manager of the frame's bars. While a dragged bar would dock at an edge of the frame
// by our drop rule, that edge's hint stands, whatever the toolkit's own rule would hint.
class BarManager : public wxAuiManager {
 public:
  void ShowEdgeHint(const wxRect& r) {
    m_edge = r;
    wxAuiManager::ShowHint(r);
  }
  void ClearEdgeHint() {
    if (m_edge.IsEmpty()) return;
    m_edge = wxRect();
    wxAuiManager::HideHint();
  }
  void ShowHint(const wxRect& r) override { wxAuiManager::ShowHint(m_edge.IsEmpty() ? r : m_edge); }
  void HideHint() override {
    if (m_edge.IsEmpty()) wxAuiManager::HideHint();
  }

 private:
  wxRect m_edge;
};

class CustomizeDialog;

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
    // The bars dock on any side of the client area and float; the dragged bar's place is hinted.
    m_aui.SetManagedWindow(this);
    m_aui.SetFlags(wxAUI_MGR_DEFAULT | wxAUI_MGR_VENETIAN_BLINDS_HINT);
    m_aui.AddPane(m_keyTarget, wxAuiPaneInfo().Name("client").CenterPane());
    m_aui.Update();
    Bind(wxEVT_AUI_PANE_CLOSE, [this](wxAuiManagerEvent& e) {
      // A floating bar's close box hides it: the Standard toolbar as View > Toolbar does, a user
      // toolbar as its entry in the toolbar menu does.
      if (e.GetPane() && e.GetPane()->name == BarName(kStandardBar)) m_frame->m_toolbarShown = false;
      e.Skip();
    });
    // The frame's own surface around the client area is the docks the bars stand in: a right
    // click there opens the toolbar menu as one on a bar does.
    Bind(wxEVT_RIGHT_UP, [this](wxMouseEvent&) { ShowToolbarMenu(this); });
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
    Bind(wxEVT_UPDATE_UI, &FrameWindow::AnswerUpdate, this);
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
      WatchBarsWhenDue();
      e.Skip();
    });
    // The bars are laid out again only when something may have moved them: a size, a change of
    // the bars, a press of the button (a drag may follow). Laying them out brings events and so
    // idle time again, so an idle handler that laid them out each time would never rest.
    Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
      m_barsDue = true;
      e.Skip();
    });
    m_barWatch.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { WatchBars(); });
    Bind(wxEVT_MENU_OPEN, [this](wxMenuEvent& e) { m_menuOpen = true; e.Skip(); });
    Bind(wxEVT_MENU_CLOSE, [this](wxMenuEvent& e) { m_menuOpen = false; e.Skip(); });
    Bind(wxEVT_DROP_FILES, [this](wxDropFilesEvent& e) {
      if (!m_frame->m_acceptFiles) return;
      std::vector<CString> files;
      for (int i = 0; i < e.GetNumberOfFiles(); ++i) files.emplace_back(e.GetFiles()[i].utf8_string());
      m_frame->OnDropFiles(files);
    });
  }
  ~FrameWindow() override {
    m_barWatch.Stop();
    m_aui.UnInit();
  }

  // The frame, its bars and its other windows ask for their own state too; answering them from
  // the command table would disable the whole window. Only menu and tool commands are answered,
  // and never a window's own id, which may equal a command's wx id.
  void AnswerUpdate(wxUpdateUIEvent& e) {
    auto* asker = dynamic_cast<wxWindow*>(e.GetEventObject());
    if (!m_commandIds.count(e.GetId()) || (asker && asker->GetId() == e.GetId())) {
      e.Skip();
      return;
    }
    CCmdUI ui = m_frame->QueryCommand(FromWxId(e.GetId()));
    e.Enable(ui.m_enabled);
    if (e.IsCheckable()) e.Check(ui.m_checked != 0);
    if (ui.m_textSet) e.SetText(Wx(ui.m_text));
  }

  // The pane name of a bar by its id.
  static wxString BarName(UINT id) { return wxString::Format("bar%u", id); }

  // The toolbar menu at the pointer, over `bar`.
  // Every user toolbar follows the Standard toolbar's entry, with its check mark, and is shown or
  // hidden from there.
  void ShowToolbarMenu(wxWindow* bar) {
    const MenuTemplate* menu = m_frame->m_toolbarMenuId ? FindMenuTemplate(m_frame->m_toolbarMenuId) : nullptr;
    if (!menu || menu->popups.empty()) return;
    std::map<int, wxAuiToolBar*> userBars;
    ShowMenuOf(bar, menu->popups.front().items, [&](wxMenu& popup) {
      size_t at = 1;
      for (const auto& [id, shown] : m_bars) {
        if (id == kStandardBar) continue;
        const int item = kFirstUserBarItem + static_cast<int>(userBars.size());
        popup.InsertCheckItem(at++, item, Wx(shown.second.name))->Check(m_aui.GetPane(shown.first).IsShown());
        userBars[item] = shown.first;
      }
    }, [&](int chosen) {
      const auto found = userBars.find(chosen);
      if (found == userBars.end()) return false;
      wxAuiPaneInfo& pane = m_aui.GetPane(found->second);
      pane.Show(!pane.IsShown());
      m_aui.Update();
      m_barsDue = true;
      return true;
    });
  }
  static constexpr int kFirstUserBarItem = wxID_HIGHEST + 900;
  // A pop-up menu of frame commands at the pointer; the chosen one runs as from the menu bar.
  // `extend` adds entries of its own, which `take` answers when one of them is chosen.
  void ShowMenuOf(wxWindow* at, const std::vector<MenuItem>& items, const std::function<void(wxMenu&)>& extend = {},
                  const std::function<bool(int)>& take = {}) {
    std::set<int> ids;
    std::unique_ptr<wxMenu> popup(BuildMenu(m_frame, items, {}, ids));
    m_commandIds.insert(ids.begin(), ids.end());
    // The items show their state as the menu bar's do.
    for (wxMenuItem* item : popup->GetMenuItems()) {
      if (item->IsSeparator()) continue;
      const CCmdUI ui = m_frame->QueryCommand(FromWxId(item->GetId()));
      item->Enable(ui.m_enabled);
      if (item->IsCheckable()) item->Check(ui.m_checked != 0);
    }
    if (extend) extend(*popup);
    const int chosen = at->GetPopupMenuSelectionFromUser(*popup, at->ScreenToClient(wxGetMousePosition()));
    if (chosen == wxID_NONE || (take && take(chosen))) return;
    Command(FromWxId(chosen));
  }

  // The status bar's message pane follows the pointer over a bar's buttons: the command's prompt
  // while on a button, the text from before when it leaves.
  void PointerOverTool(wxAuiToolBar* bar, const wxPoint& at) {
    wxAuiToolBarItem* item = bar->FindToolByPosition(at.x, at.y);
    const int id = item && item->GetKind() == wxITEM_NORMAL ? item->GetId() : wxID_NONE;
    if (id == m_pointedTool) return;
    m_pointedTool = id;
    if (id == wxID_NONE) {
      DoGiveHelp(wxString(), false);
      return;
    }
    const auto prompt = m_frame->m_commandPrompts.find(FromWxId(id));
    DoGiveHelp(prompt == m_frame->m_commandPrompts.end() ? wxString() : Wx(prompt->second), true);
  }

  // Quick customisation: a button dragged with Alt held moves to the place it is dropped on, on
  // its own bar or another; dropped off every bar, it leaves its bar.
  struct QuickDrag {
    UINT bar = 0;
    int at = -1;
  };
  QuickDrag m_drag;
  UINT BarIdOf(const wxWindow* bar) const {
    for (const auto& [id, shown] : m_bars)
      if (shown.first == bar) return id;
    return 0;
  }
  static int ToolIndexAt(wxAuiToolBar* bar, const wxPoint& at) {
    wxAuiToolBarItem* item = bar->FindToolByPosition(at.x, at.y);
    for (size_t i = 0; item && i < bar->GetToolCount(); ++i)
      if (bar->FindToolByIndex(static_cast<int>(i)) == item) return static_cast<int>(i);
    return -1;
  }
  // The frame's list of a bar's buttons, set to `buttons`.
  void SetButtons(UINT bar, const std::vector<int>& buttons) {
    if (bar == kStandardBar) {
      // No button left: the toolbar is hidden (View > Toolbar shows all its buttons again).
      if (buttons.empty()) m_frame->m_toolbarShown = false;
      m_frame->m_toolbarLayout = buttons;
      return;
    }
    for (UserToolbar& u : m_frame->m_userToolbars)
      if (u.id == bar) u.buttons = buttons;
  }
  bool BeginQuickDrag(wxAuiToolBar* bar, const wxPoint& at) {
    m_drag = {BarIdOf(bar), ToolIndexAt(bar, at)};
    if (!m_drag.bar || m_drag.at < 0) {
      m_drag = {};
      return false;
    }
    bar->CaptureMouse();
    return true;
  }
  void EndQuickDrag(wxAuiToolBar* bar, const wxPoint& at) {
    if (bar->HasCapture()) bar->ReleaseMouse();
    const QuickDrag drag = m_drag;
    m_drag = {};
    std::vector<int> from = m_bars[drag.bar].second.buttons;
    if (drag.at < 0 || drag.at >= static_cast<int>(from.size())) return;
    const wxPoint screen = bar->ClientToScreen(at);
    wxAuiToolBar* target = nullptr;
    for (const auto& [id, shown] : m_bars)
      if (shown.first->IsShownOnScreen() && shown.first->GetScreenRect().Contains(screen)) target = shown.first;
    const int button = from[static_cast<size_t>(drag.at)];
    from.erase(from.begin() + drag.at);
    SetButtons(drag.bar, from);
    if (target) {
      const UINT to = BarIdOf(target);
      std::vector<int> buttons = to == drag.bar ? from : m_bars[to].second.buttons;
      int place = ToolIndexAt(target, target->ScreenToClient(screen));
      if (place < 0 || place > static_cast<int>(buttons.size())) place = static_cast<int>(buttons.size());
      buttons.insert(buttons.begin() + place, button);
      SetButtons(to, buttons);
    }
    GetFrameService().SyncBars(m_frame);
    m_frame->OnToolbarsCustomized();
  }

  // A toolbar dropped with the pointer near an edge of the client area docks at that edge,
  // wherever on the bar it was gripped: the toolkit docks a bar only where the pointer leaves the
  // client area, which it cannot at the screen's edge when the frame is maximised. While the bar
  // is dragged, the edge it would dock at is hinted. A bar left floating stays on the screen.
  static constexpr int kDropReach = 24;
  int EdgeNear(const wxPoint& at) const {
    const wxRect client(ClientToScreen(wxPoint(0, 0)), GetClientSize());
    if (!wxRect(client).Inflate(kDropReach).Contains(at)) return wxALL;
    if (std::abs(at.x - client.GetLeft()) <= kDropReach) return wxLEFT;
    if (std::abs(at.x - client.GetRight()) <= kDropReach) return wxRIGHT;
    if (std::abs(at.y - client.GetTop()) <= kDropReach) return wxTOP;
    if (std::abs(at.y - client.GetBottom()) <= kDropReach) return wxBOTTOM;
    return wxALL;
  }
  wxRect EdgeStrip(int side, const wxSize& bar) const {
    const wxRect client(ClientToScreen(wxPoint(0, 0)), GetClientSize());
    const int across = std::max(std::min(bar.x, bar.y), 20);
    switch (side) {
      case wxLEFT: return wxRect(client.GetLeft(), client.GetTop(), across, client.GetHeight());
      case wxRIGHT: return wxRect(client.GetRight() - across + 1, client.GetTop(), across, client.GetHeight());
      case wxTOP: return wxRect(client.GetLeft(), client.GetTop(), client.GetWidth(), across);
      default: return wxRect(client.GetLeft(), client.GetBottom() - across + 1, client.GetWidth(), across);
    }
  }
  // The dragged bar's pane while it still floats in the window it was seen in: the toolkit may dock
  // it while the button is held, and then destroys that window.
  wxAuiPaneInfo* DraggedPane() {
    const auto found = m_draggedFrame ? m_bars.find(m_draggedBar) : m_bars.end();
    if (found == m_bars.end()) return nullptr;
    wxAuiPaneInfo& pane = m_aui.GetPane(found->second.first);
    return pane.IsOk() && pane.IsFloating() && pane.frame && pane.frame == m_draggedFrame.get() ? &pane : nullptr;
  }
  void ForgetDrag() {
    m_draggedBar = 0;
    m_draggedFrame = nullptr;
    m_dropSide = wxALL;
    m_aui.ClearEdgeHint();
  }
  // While the button is held (a bar may be dragged or let go) and until the bars restored from
  // the last session stand where they should, the bars are looked at every few milliseconds; a
  // size or a change of the bars has them laid out once. Otherwise nothing runs.
  static constexpr int kWatchMs = 40;
  void WatchBarsWhenDue() {
    if (m_bars.empty() || m_barWatch.IsRunning()) return;
    const bool placing = !m_floatingPlaced && IsShownOnScreen();
    if (m_barsDue || placing || wxGetMouseState().LeftIsDown()) m_barWatch.Start(kWatchMs);
  }
  void WatchBars() {
    m_barsDue = false;
    const bool held = wxGetMouseState().LeftIsDown();
    DockBarsAtEdges();
    if (!held && (m_floatingPlaced || m_bars.empty() || !IsShownOnScreen())) m_barWatch.Stop();
  }
  void DockBarsAtEdges() {
    if (m_bars.empty()) return;
    PlaceRestoredFloatingBars();
    const wxPoint pointer = wxGetMousePosition();
    if (wxGetMouseState().LeftIsDown()) {
      // The dragged bar is the floating one whose window moves under the held button. Once the
      // toolkit docked it, the drop is the toolkit's: ours waits for a bar floating again.
      wxAuiPaneInfo* dragged = DraggedPane();
      if (!dragged && m_draggedBar) ForgetDrag();
      for (auto it = m_bars.begin(); !dragged && it != m_bars.end(); ++it) {
        wxAuiPaneInfo& pane = m_aui.GetPane(it->second.first);
        if (!pane.IsOk() || !pane.IsFloating() || !pane.frame) continue;
        if (pane.frame->GetScreenRect().Inflate(kDropReach).Contains(pointer)) {
          m_draggedBar = it->first;
          m_draggedFrame = pane.frame;
          m_draggedFrom = pane.frame->GetScreenPosition();
          dragged = &pane;
        }
      }
      if (dragged && dragged->frame->GetScreenPosition() != m_draggedFrom) {
        m_dropSide = EdgeNear(pointer);
        if (m_dropSide == wxALL) m_aui.ClearEdgeHint();
        else m_aui.ShowEdgeHint(EdgeStrip(m_dropSide, dragged->frame->GetSize()));
      }
      return;
    }
    wxAuiPaneInfo* dropped = DraggedPane();
    const int side = m_dropSide;
    ForgetDrag();
    bool changed = false;
    if (dropped && side != wxALL) {
      switch (side) {
        case wxLEFT: dropped->Dock().Left(); break;
        case wxRIGHT: dropped->Dock().Right(); break;
        case wxTOP: dropped->Dock().Top(); break;
        default: dropped->Dock().Bottom(); break;
      }
      dropped->Row(0).Position(0);
      changed = true;
    }
    for (const auto& [id, bar] : m_bars) {
      wxAuiPaneInfo& pane = m_aui.GetPane(bar.first);
      if (!pane.IsOk() || !pane.IsShown()) continue;
      if (pane.IsDocked()) {
        changed = LayAlong(pane, *bar.first) || changed;
        continue;
      }
      if (!pane.frame) continue;
      LayAcross(pane, *bar.first);
      if (pane.frame) KeepOnScreen(pane);
    }
    if (changed) m_aui.Update();
  }
  // A docked bar lies along its dock, at the size it has so: one that floated or stood at another
  // side keeps the size it had there (an upright strip in the top dock, its buttons cut off).
  static bool LayAlong(wxAuiPaneInfo& pane, BarWindow& bar) {
    const bool across = pane.dock_direction == wxAUI_DOCK_TOP || pane.dock_direction == wxAUI_DOCK_BOTTOM;
    bool changed = false;
    if (bar.Upright() == across) {
      bar.Turn(across);
      changed = true;
    }
    const wxSize along = bar.GetHintSize(pane.dock_direction);
    if (pane.best_size != along || bar.GetMinSize() != wxDefaultSize || pane.min_size != wxDefaultSize) {
      bar.SetMinSize(wxDefaultSize);
      pane.BestSize(along).MinSize(wxDefaultSize).FloatingSize(wxDefaultSize);
      changed = true;
    }
    return changed;
  }
  // A bar floated from a side dock turns across once it is let go. Its window cannot shrink from
  // the upright bar's height, its least size: the bar floats anew, in a window made for it across.
  void LayAcross(wxAuiPaneInfo& pane, BarWindow& bar) {
    if (!bar.Upright()) return;
    const wxPoint at = pane.frame->GetScreenPosition();
    bar.Turn(true);
    pane.Dock();
    m_aui.Update();
    const wxSize across = bar.GetHintSize(wxAUI_DOCK_TOP);
    bar.SetMinSize(across);
    pane.Float().FloatingPosition(at).FloatingSize(wxDefaultSize).BestSize(across);
    m_aui.Update();
  }
  // Moves a floating bar wholly onto the screen, and below `top` where that is given; false when
  // it stood there already.
  static bool KeepOnScreen(wxAuiPaneInfo& pane, int top = INT_MIN) {
    const int display = wxDisplay::GetFromWindow(pane.frame);
    const wxRect screen = wxDisplay(display == wxNOT_FOUND ? 0u : static_cast<unsigned>(display)).GetClientArea();
    const wxRect r = pane.frame->GetScreenRect();
    wxPoint at = r.GetPosition();
    at.x = std::max(screen.GetLeft(), std::min(at.x, screen.GetRight() + 1 - r.width));
    at.y = std::max({screen.GetTop(), top, std::min(at.y, screen.GetBottom() + 1 - r.height)});
    if (at == r.GetPosition()) return false;
    pane.frame->Move(at);
    pane.FloatingPosition(at);
    return true;
  }
  // A bar's window shown before the frame's was announced to the window manager as owned by a
  // window it did not manage yet, which it takes for no owner: the frame would cover the bar at
  // its first click. Once the frame is on the screen, the owner is named again, so the bar is
  // owned by the frame as one floated later is.
  void OwnByFrame(wxWindow& bar) {
    using SetTransientFor = void (*)(void*, void*);
    static auto setTransientFor = reinterpret_cast<SetTransientFor>(dlsym(RTLD_DEFAULT, "gtk_window_set_transient_for"));
    if (!setTransientFor) return;
    setTransientFor(bar.GetHandle(), nullptr);
    setTransientFor(bar.GetHandle(), GetHandle());
  }
  // Bars floating from the last session are shown with the frame, at places stored for another
  // screen or over where the menu bar now stands, and the window manager may stack them under the
  // frame: once each is on the screen it is brought wholly onto it, below the menu bar, and over
  // the frame. A place given before the window was mapped may be ignored, so each is looked at
  // until it stands where it should.
  void PlaceRestoredFloatingBars() {
    if (m_floatingPlaced || !IsShownOnScreen()) return;
    const int menuBottom = GetMenuBar() && GetMenuBar()->IsShown() ? GetMenuBar()->GetScreenRect().GetBottom() + 1
                                                                   : ClientToScreen(wxPoint(0, 0)).y;
    bool placed = true;
    for (const auto& [id, bar] : m_bars) {
      wxAuiPaneInfo& pane = m_aui.GetPane(bar.first);
      if (!pane.IsOk() || !pane.IsFloating() || !pane.IsShown()) continue;
      if (!pane.frame || !pane.frame->IsShownOnScreen()) {
        placed = false;
        continue;
      }
      if (m_placingLooks == 0) OwnByFrame(*pane.frame);
      if (KeepOnScreen(pane, menuBottom) || m_placingLooks == 0) {
        pane.frame->Raise();
        placed = false;
      }
    }
    m_floatingPlaced = placed || ++m_placingLooks > 200;
  }

  // The floating bars over every other window of the program that does not block them (the
  // modeless Main Menu): the window manager keeps them above the frame, which owns them, and
  // would let a window of the same owner that was clicked cover them. They are raised without
  // taking the keyboard.
  void RaiseFloatingBars() {
    using WindowOf = void* (*)(void*);
    static auto windowOf = reinterpret_cast<WindowOf>(dlsym(RTLD_DEFAULT, "gtk_widget_get_window"));
    static auto raise = reinterpret_cast<void (*)(void*)>(dlsym(RTLD_DEFAULT, "gdk_window_raise"));
    if (!windowOf || !raise) return;
    for (const auto& [id, bar] : m_bars) {
      const wxAuiPaneInfo& pane = m_aui.GetPane(bar.first);
      if (!pane.IsOk() || !pane.IsFloating() || !pane.frame || !pane.frame->IsShownOnScreen()) continue;
      if (void* window = windowOf(pane.frame->GetHandle())) raise(window);
    }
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
  LockKeys m_shownLocks;
  std::vector<std::pair<wxAcceleratorEntry, UINT>> m_keys;
  wxPanel* m_keyTarget = nullptr;
  std::vector<CString> m_shownRecent;
  bool m_menuOpen = false;
  std::set<int> m_commandIds;
  BarManager m_aui;
  // The floating bar being dragged (its id, 0: none), its window when the drag was first seen and
  // where that stood, and the edge the pointer is near (wxALL: none).
  UINT m_draggedBar = 0;
  wxWeakRef<wxWindow> m_draggedFrame;
  wxPoint m_draggedFrom;
  int m_dropSide = wxALL;
  // The toolbars by id (the Standard toolbar's is kStandardBar), and what each shows.
  struct BarContent {
    CString name;
    std::vector<int> buttons;
    std::map<int, int> images;
    int look = 0;
    bool operator==(const BarContent& o) const {
      return name == o.name && buttons == o.buttons && images == o.images && look == o.look;
    }
  };
  std::map<UINT, std::pair<BarWindow*, BarContent>> m_bars;
  bool m_layoutApplied = false, m_floatingPlaced = false, m_barsDue = false;
  wxTimer m_barWatch;
  int m_placingLooks = 0;
  int m_pointedTool = wxID_NONE;
  CustomizeDialog* m_customize = nullptr;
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
// so a window that goes away (the frame itself) never takes the dialog with it. Close Window is
// disabled for a window in `keptOpen`, whose own close leaves it open.
class WindowsDialog : public wxDialog {
 public:
  enum Action { NONE, ACTIVATE, CLOSE };
  // The frame heads the list; the dialog itself goes above every window it blocks.
  WindowsDialog(wxWindow* frame, const std::set<wxWindow*>& keptOpen)
      : wxDialog(platform::ModalParent(), wxID_ANY, "Windows") {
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
    auto closable = [this, close, keptOpen] {
      const int at = m_list->GetSelection();
      close->Enable(at != wxNOT_FOUND && !keptOpen.count(m_windows[static_cast<size_t>(at)]));
    };
    closable();
    m_list->Bind(wxEVT_LISTBOX, [closable](wxCommandEvent& e) {
      closable();
      e.Skip();
    });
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

// Routes a bar's clicks, states, right clicks and pointer moves to its frame, docked or floating.
void BindBar(FrameWindow* w, wxAuiToolBar* tb) {
  tb->Bind(wxEVT_MENU, [w](wxCommandEvent& e) { w->Command(FromWxId(e.GetId())); });
  tb->Bind(wxEVT_UPDATE_UI, [w](wxUpdateUIEvent& e) { w->AnswerUpdate(e); });
  // Anywhere on the bar, its free part and disabled buttons included.
  tb->Bind(wxEVT_AUITOOLBAR_RIGHT_CLICK, [w, tb](wxAuiToolBarEvent&) { w->ShowToolbarMenu(tb); });
  // The bar's end button: the same menu, with Customize...
  tb->Bind(wxEVT_AUITOOLBAR_OVERFLOW_CLICK, [w, tb](wxAuiToolBarEvent&) { w->ShowToolbarMenu(tb); });
  tb->Bind(wxEVT_LEFT_DOWN, [w, tb](wxMouseEvent& e) {
    if (!e.AltDown() || !w->BeginQuickDrag(tb, e.GetPosition())) e.Skip();
  });
  tb->Bind(wxEVT_LEFT_UP, [w, tb](wxMouseEvent& e) {
    if (w->m_drag.bar) w->EndQuickDrag(tb, e.GetPosition());
    else e.Skip();
  });
  tb->Bind(wxEVT_MOUSE_CAPTURE_LOST, [w](wxMouseCaptureLostEvent&) { w->m_drag = {}; });
  tb->Bind(wxEVT_MOTION, [w, tb](wxMouseEvent& e) {
    w->PointerOverTool(tb, e.GetPosition());
    e.Skip();
  });
  tb->Bind(wxEVT_LEAVE_WINDOW, [w, tb](wxMouseEvent& e) {
    w->PointerOverTool(tb, wxPoint(-1, -1));
    e.Skip();
  });
}

// The toolbars as the frame describes them: the Standard toolbar and the user toolbars, each
// rebuilt when its buttons, pictures or look changed. The docking layout the frame brought from
// the settings is applied once, when the bars first exist.
void SyncToolbars(CFrameWnd* frame, FrameWindow* w) {
  const ToolbarTemplate* t = frame->m_toolbarId ? FindToolbarTemplate(frame->m_toolbarId) : nullptr;
  std::map<UINT, FrameWindow::BarContent> want;
  if (t) {
    want[kStandardBar] = {frame->m_toolbarName, ShownButtons(frame->m_toolbarLayout, *t, true), frame->m_toolbarImages,
                          frame->m_barLook};
    for (const UserToolbar& u : frame->m_userToolbars)
      want[u.id] = {u.name, ShownButtons(u.buttons, *t, false), frame->m_toolbarImages, frame->m_barLook};
  }
  for (auto it = w->m_bars.begin(); it != w->m_bars.end();) {
    if (want.count(it->first)) {
      ++it;
      continue;
    }
    w->m_aui.DetachPane(it->second.first);
    it->second.first->Destroy();
    it = w->m_bars.erase(it);
  }
  if (!t) return;
  int position = 0;
  for (const auto& [id, content] : want) {
    auto found = w->m_bars.find(id);
    if (found == w->m_bars.end()) {
      auto* tb = new BarWindow(w, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxAUI_TB_GRIPPER | wxAUI_TB_OVERFLOW);
      BindBar(w, tb);
      w->m_aui.AddPane(tb, wxAuiPaneInfo()
                               .Name(FrameWindow::BarName(id))
                               .Caption(Wx(content.name))
                               .ToolbarPane()
                               .Top()
                               .Row(id == kStandardBar ? 0 : 1)
                               .Position(position++));
      found = w->m_bars.emplace(id, std::make_pair(tb, FrameWindow::BarContent{})).first;
    }
    if (found->second.second == content) continue;
    wxAuiToolBar* tb = found->second.first;
    tb->Clear();
    tb->SetArtProvider(new LookArt(content.look));
    tb->SetToolBitmapSize(wxSize(kUserImageWidth, kUserImageHeight));
    for (int index : content.buttons) {
      const ToolbarButton& b = t->buttons[static_cast<size_t>(index)];
      if (b.id == 0) {
        tb->AddSeparator();
      } else {
        tb->AddTool(ToWxId(b.id), Wx(b.tooltip), ButtonBitmap(frame, index, b.face), Wx(b.tooltip));
        w->m_commandIds.insert(ToWxId(b.id));
      }
    }
    tb->Realize();
    wxAuiPaneInfo& pane = w->m_aui.GetPane(tb);
    pane.Caption(Wx(content.name)).BestSize(tb->GetBestSize());
    if (pane.IsFloating()) pane.FloatingSize(wxDefaultSize);
    found->second.second = content;
  }
  if (!w->m_layoutApplied) {
    w->m_layoutApplied = true;
    if (!frame->m_barLayout.IsEmpty()) w->m_aui.LoadPerspective(Wx(frame->m_barLayout), false);
    w->m_aui.GetPane("client").Show();
    // A floating bar starts across, whatever way it stood when it was left: its window fits that.
    for (const auto& [id, bar] : w->m_bars)
      if (wxAuiPaneInfo& pane = w->m_aui.GetPane(bar.first); pane.IsFloating())
        pane.BestSize(bar.first->GetBestSize()).FloatingSize(wxDefaultSize);
  }
  // A user toolbar stays as its menu entry left it.
  if (const auto standard = want.find(kStandardBar); standard != want.end())
    w->m_aui.GetPane(w->m_bars[kStandardBar].first).Show(frame->m_toolbarShown && !standard->second.buttons.empty());
  w->m_aui.GetArtProvider()->SetColour(wxAUI_DOCKART_BACKGROUND_COLOUR, LookOf(frame->m_barLook).dock);
  w->m_aui.Update();
  w->m_barsDue = true;
}

// The customisation dialog of the toolbars, non-modal: the frame and the other windows stay
// usable while it is open. Every change shows on the bars at once and is reported to the frame.
class CustomizeDialog : public wxDialog {
 public:
  CustomizeDialog(FrameWindow* w, CFrameWnd* frame, const ToolbarTemplate& t)
      : wxDialog(w, wxID_ANY, "Customize"), m_window(w), m_frame(frame), m_t(t) {
    SetClientSize(480, 420);
    new wxStaticText(this, wxID_ANY, "Toolbar:", wxPoint(8, 12));
    m_bar = new wxChoice(this, wxID_ANY, wxPoint(70, 6), wxSize(170, -1));
    m_new = new wxButton(this, wxID_ANY, "&New...", wxPoint(248, 6), wxSize(70, 28));
    m_rename = new wxButton(this, wxID_ANY, "&Rename...", wxPoint(322, 6), wxSize(76, 28));
    m_delete = new wxButton(this, wxID_ANY, "&Delete", wxPoint(402, 6), wxSize(70, 28));
    new wxStaticText(this, wxID_ANY, "Buttons of the toolbar (ticked: shown):", wxPoint(8, 46));
    m_list = new wxCheckListBox(this, wxID_ANY, wxPoint(8, 66), wxSize(340, 250));
    m_up = new wxButton(this, wxID_ANY, "Move &Up", wxPoint(356, 66), wxSize(116, 28));
    m_down = new wxButton(this, wxID_ANY, "Move Do&wn", wxPoint(356, 100), wxSize(116, 28));
    new wxStaticText(this, wxID_ANY, "Picture of the selected button:", wxPoint(8, 330));
    m_picture = new wxChoice(this, wxID_ANY, wxPoint(214, 324), wxSize(134, -1));
    m_picture->Append("Its own picture");
    for (size_t i = 0; i < frame->m_userImages.size(); ++i)
      m_picture->Append(wxString::Format("User image %d", static_cast<int>(i + 1)));
    m_personal = new wxCheckBox(this, wxID_ANY, "Menus show recently used commands first", wxPoint(8, 360));
    m_personal->SetValue(frame->m_personalMenus);
    auto* close = new wxButton(this, wxID_CLOSE, "Close", wxPoint(392, 384), wxSize(80, 28));
    SetEscapeId(wxID_CLOSE);
    m_keyboardLater.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { LookAtKeyboard(); });

    close->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Close(); });
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) {
      m_keyboardLater.Stop();
      m_window->m_customize = nullptr;
      Destroy();
    });
    m_bar->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { FillButtons(); });
    m_new->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { NewBar(); });
    m_rename->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { RenameBar(); });
    m_delete->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { DeleteBar(); });
    m_list->Bind(wxEVT_CHECKLISTBOX, [this](wxCommandEvent&) { Apply(); });
    m_list->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { ShowPicture(); });
    m_up->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Move(-1); });
    m_down->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Move(1); });
    m_picture->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
      const int button = SelectedButton();
      if (button < 0) return;
      if (m_picture->GetSelection() <= 0) m_frame->m_toolbarImages.erase(button);
      else m_frame->m_toolbarImages[button] = m_picture->GetSelection() - 1;
      Apply();
    });
    m_personal->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
      m_frame->m_personalMenus = m_personal->GetValue();
      m_frame->m_menuStale = true;
      Apply();
    });
    FillBars(0);
  }

  // Brought forward with the keyboard in it, once the menu that opened it or the name box over
  // it has gone: the window manager may give the keyboard back to the frame a moment later. It is
  // looked at for a moment, until it has held the keyboard for three looks running.
  void TakeKeyboard() {
    m_keyboardLooks = 0;
    m_keyboardHeld = 0;
    m_keyboardLater.Start(100);
  }

 private:
  void LookAtKeyboard() {
    if (IsActive()) {
      if (!FindFocus() || wxGetTopLevelParent(FindFocus()) != this) m_bar->SetFocus();
      ++m_keyboardHeld;
    } else {
      m_keyboardHeld = 0;
      Present();
    }
    if (m_keyboardHeld >= 3 || ++m_keyboardLooks >= 20) m_keyboardLater.Stop();
  }
  // Asked with the server's time of now, so the window manager does not take it for a window
  // stealing the keyboard.
  void Present() {
    using WindowOf = void* (*)(void*);
    using ServerTime = unsigned (*)(void*);
    using PresentAt = void (*)(void*, unsigned);
    static auto windowOf = reinterpret_cast<WindowOf>(dlsym(RTLD_DEFAULT, "gtk_widget_get_window"));
    static auto serverTime = reinterpret_cast<ServerTime>(dlsym(RTLD_DEFAULT, "gdk_x11_get_server_time"));
    static auto present = reinterpret_cast<PresentAt>(dlsym(RTLD_DEFAULT, "gtk_window_present_with_time"));
    void* window = windowOf ? windowOf(GetHandle()) : nullptr;
    if (window && serverTime && present) present(GetHandle(), serverTime(window));
    else Raise();
  }
  wxTimer m_keyboardLater;
  int m_keyboardLooks = 0, m_keyboardHeld = 0;

 private:
  // The bar chosen: 0 the Standard toolbar, k the user toolbar k - 1.
  UserToolbar* ChosenUserBar() {
    const int at = m_bar->GetSelection();
    return at >= 1 && at <= static_cast<int>(m_frame->m_userToolbars.size()) ? &m_frame->m_userToolbars[static_cast<size_t>(at - 1)]
                                                                              : nullptr;
  }
  void FillBars(int select) {
    m_bar->Clear();
    m_bar->Append(Wx(m_frame->m_toolbarName));
    for (const UserToolbar& u : m_frame->m_userToolbars) m_bar->Append(Wx(u.name));
    m_bar->SetSelection(select);
    FillButtons();
  }
  // The chosen bar's buttons, ticked in their order, then the template's other entries.
  void FillButtons() {
    UserToolbar* user = ChosenUserBar();
    const std::vector<int> shown = user ? ShownButtons(user->buttons, m_t, false) : ShownButtons(m_frame->m_toolbarLayout, m_t, true);
    m_rows = shown;
    for (int index = 0; index < static_cast<int>(m_t.buttons.size()); ++index)
      if (std::find(shown.begin(), shown.end(), index) == shown.end()) m_rows.push_back(index);
    m_list->Clear();
    for (size_t row = 0; row < m_rows.size(); ++row) {
      const ToolbarButton& b = m_t.buttons[static_cast<size_t>(m_rows[row])];
      m_list->Append(b.id == 0 ? wxString("Separator") : Wx(b.tooltip));
      m_list->Check(static_cast<unsigned>(row), row < shown.size());
    }
    m_rename->Enable(user != nullptr);
    m_delete->Enable(user != nullptr);
    m_new->Enable(m_frame->m_userToolbars.size() < static_cast<size_t>(kUserToolbarCount));
    ShowPicture();
  }
  int SelectedButton() const {
    const int row = m_list->GetSelection();
    if (row == wxNOT_FOUND || row >= static_cast<int>(m_rows.size())) return -1;
    const int index = m_rows[static_cast<size_t>(row)];
    return m_t.buttons[static_cast<size_t>(index)].id == 0 ? -1 : index;
  }
  void ShowPicture() {
    const int button = SelectedButton();
    const auto given = m_frame->m_toolbarImages.find(button);
    const int image = given == m_frame->m_toolbarImages.end() ? -1 : given->second;
    m_picture->SetSelection(image >= 0 && image < static_cast<int>(m_frame->m_userImages.size()) ? image + 1 : 0);
    m_picture->Enable(button >= 0 && !m_frame->m_userImages.empty());
  }
  void Move(int by) {
    const int row = m_list->GetSelection();
    const int to = row + by;
    if (row == wxNOT_FOUND || to < 0 || to >= static_cast<int>(m_rows.size())) return;
    const bool checkedRow = m_list->IsChecked(static_cast<unsigned>(row)), checkedTo = m_list->IsChecked(static_cast<unsigned>(to));
    const wxString labelRow = m_list->GetString(static_cast<unsigned>(row)), labelTo = m_list->GetString(static_cast<unsigned>(to));
    std::swap(m_rows[static_cast<size_t>(row)], m_rows[static_cast<size_t>(to)]);
    m_list->SetString(static_cast<unsigned>(row), labelTo);
    m_list->SetString(static_cast<unsigned>(to), labelRow);
    m_list->Check(static_cast<unsigned>(row), checkedTo);
    m_list->Check(static_cast<unsigned>(to), checkedRow);
    m_list->SetSelection(to);
    Apply();
  }
  // The ticked rows in their order become the chosen bar's buttons; the bars show it at once.
  void Apply() {
    std::vector<int> layout;
    for (size_t row = 0; row < m_rows.size(); ++row)
      if (m_list->IsChecked(static_cast<unsigned>(row))) layout.push_back(m_rows[row]);
    UserToolbar* user = ChosenUserBar();
    m_window->SetButtons(user ? user->id : kStandardBar, layout);
    GetFrameService().SyncBars(m_frame);
    m_frame->OnToolbarsCustomized();
  }
  void NewBar() {
    if (m_frame->m_userToolbars.size() >= static_cast<size_t>(kUserToolbarCount)) return;
    UINT id = kFirstUserToolbarId;
    auto taken = [this](UINT candidate) {
      return std::any_of(m_frame->m_userToolbars.begin(), m_frame->m_userToolbars.end(),
                         [candidate](const UserToolbar& u) { return u.id == candidate; });
    };
    while (taken(id)) ++id;
    const wxString name = wxGetTextFromUser("Toolbar name:", "New Toolbar",
                                            wxString::Format("Custom %u", id - kFirstUserToolbarId + 1), this);
    TakeKeyboard();
    if (name.empty()) return;
    m_frame->m_userToolbars.push_back({id, CString(name.utf8_str().data()), {}});
    FillBars(static_cast<int>(m_frame->m_userToolbars.size()));
    Apply();
  }
  void RenameBar() {
    UserToolbar* user = ChosenUserBar();
    if (!user) return;
    const wxString name = wxGetTextFromUser("Toolbar name:", "Rename Toolbar", Wx(user->name), this);
    TakeKeyboard();
    if (name.empty()) return;
    user->name = CString(name.utf8_str().data());
    FillBars(m_bar->GetSelection());
    Apply();
  }
  void DeleteBar() {
    const int at = m_bar->GetSelection();
    if (!ChosenUserBar()) return;
    m_frame->m_userToolbars.erase(m_frame->m_userToolbars.begin() + (at - 1));
    FillBars(0);
    Apply();
  }

  FrameWindow* m_window;
  CFrameWnd* m_frame;
  const ToolbarTemplate& m_t;
  std::vector<int> m_rows;  // the template index of each row
  wxChoice* m_bar;
  wxButton *m_new, *m_rename, *m_delete, *m_up, *m_down;
  wxCheckListBox* m_list;
  wxChoice* m_picture;
  wxCheckBox* m_personal;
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
      bar->Append(BuildMenu(frame, popup.items, w->m_shownRecent, commands), Wx(popup.text));
    w->m_commandIds = std::move(commands);
    wxMenuBar* old = w->GetMenuBar();
    w->SetMenuBar(bar);
    delete old;
  }

  void SyncBars(CFrameWnd* frame) override {
    auto* w = Win(frame);
    if (!w) return;
    SyncToolbars(frame, w);
    if (!frame->m_statusPanes.empty()) {
      wxStatusBar* sb = w->GetStatusBar();
      if (!sb) {
        sb = w->CreateStatusBar(static_cast<int>(frame->m_statusPanes.size()));
        // Each pane sunk into the bar, so the panes show where the theme draws a flat bar.
        std::vector<int> styles(frame->m_statusPanes.size(), wxSB_SUNKEN);
        sb->SetStatusStyles(static_cast<int>(styles.size()), styles.data());
      }
      // The status bar takes the middle colour of the bars' look, so it stands out from the
      // client area above it.
      const BarLook look = LookOf(frame->m_barLook);
      const wxColour back((look.top.Red() + look.bottom.Red()) / 2, (look.top.Green() + look.bottom.Green()) / 2,
                          (look.top.Blue() + look.bottom.Blue()) / 2);
      if (sb->GetBackgroundColour() != back) {
        sb->SetBackgroundColour(back);
        sb->Refresh();
      }
      std::vector<int> widths(frame->m_statusPanes.size(), 60);
      widths[0] = -1;
      sb->SetStatusWidths(static_cast<int>(widths.size()), widths.data());
      w->ShowStatusPanes();
      sb->Show(frame->m_statusShown);
    }
    w->SendSizeEvent();
  }

  CString BarLayout(CFrameWnd* frame) override {
    auto* w = Win(frame);
    if (!w) return frame->m_barLayout;
    return CString(w->m_aui.SavePerspective().utf8_str().data());
  }

  void CustomizeToolBar(CFrameWnd* frame) override;

  void ShowWindowsDialog(CFrameWnd* frame) override {
    std::set<wxWindow*> keptOpen;
    if (frame->m_windowsKeptOpen)
      for (CWnd* kept : frame->m_windowsKeptOpen())
        if (wxWindow* k = platform::WxWindowOf(kept)) keptOpen.insert(k);
    WindowsDialog dialog(Win(frame), keptOpen);
    dialog.ShowModal();
    wxWindow* w = dialog.Chosen();
    if (!w) return;
    if (dialog.m_action == WindowsDialog::CLOSE) {
      if (w == Win(frame) && frame->m_closeOwnEntry && frame->m_closeOwnEntry()) return;
      w->Close();
    } else if (auto* top = dynamic_cast<wxTopLevelWindow*>(w)) {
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
  static std::set<int> ToolIds(CFrameWnd* frame) {
    std::set<int> ids;
    if (const ToolbarTemplate* t = frame->m_toolbarId ? FindToolbarTemplate(frame->m_toolbarId) : nullptr)
      for (const auto& b : t->buttons)
        if (b.id != 0) ids.insert(ToWxId(b.id));
    return ids;
  }
  static FrameWindow* Win(CFrameWnd* f) { return dynamic_cast<FrameWindow*>(static_cast<wxObject*>(f->m_backend)); }
};

void WxFrames::CustomizeToolBar(CFrameWnd* frame) {
  auto* w = Win(frame);
  const ToolbarTemplate* t = frame->m_toolbarId ? FindToolbarTemplate(frame->m_toolbarId) : nullptr;
  if (!w || !t) return;
  if (!w->m_customize) {
    w->m_customize = new CustomizeDialog(w, frame, *t);
    w->m_customize->Show();
  }
  w->m_customize->TakeKeyboard();
}

}  // namespace

namespace platform {
CString StatusPaneText(CFrameWnd* frame, int pane) {
  auto* w = frame ? dynamic_cast<wxFrame*>(static_cast<wxObject*>(frame->m_backend)) : nullptr;
  wxStatusBar* sb = w ? w->GetStatusBar() : nullptr;
  if (!sb || pane < 0 || pane >= sb->GetFieldsCount()) return CString();
  return CString(sb->GetStatusText(pane).utf8_str().data());
}

bool MenuItemChecked(CFrameWnd* frame, UINT id) {
  auto* w = frame ? dynamic_cast<wxFrame*>(static_cast<wxObject*>(frame->m_backend)) : nullptr;
  wxMenuItem* item = w && w->GetMenuBar() ? w->GetMenuBar()->FindItem(ToWxId(id)) : nullptr;
  return item && item->IsCheckable() && item->IsChecked();
}

CRect MenuItemScreenRect(CFrameWnd* frame, UINT id) {
  auto* w = frame ? dynamic_cast<wxFrame*>(static_cast<wxObject*>(frame->m_backend)) : nullptr;
  wxMenuItem* item = w && w->GetMenuBar() ? w->GetMenuBar()->FindItem(ToWxId(id)) : nullptr;
  if (!item || !item->GetMenuItem()) return CRect();
  // GTK's own functions, from the library wx already loaded.
  struct Allocation {
    int x, y, width, height;
  };
  using IsVisible = int (*)(void*);
  using GetAllocation = void (*)(void*, Allocation*);
  using GetWindow = void* (*)(void*);
  using GetOrigin = int (*)(void*, int*, int*);
  static auto visible = reinterpret_cast<IsVisible>(dlsym(RTLD_DEFAULT, "gtk_widget_is_visible"));
  static auto allocation = reinterpret_cast<GetAllocation>(dlsym(RTLD_DEFAULT, "gtk_widget_get_allocation"));
  static auto windowOf = reinterpret_cast<GetWindow>(dlsym(RTLD_DEFAULT, "gtk_widget_get_window"));
  static auto origin = reinterpret_cast<GetOrigin>(dlsym(RTLD_DEFAULT, "gdk_window_get_origin"));
  void* widget = item->GetMenuItem();
  if (!visible || !allocation || !windowOf || !origin || !visible(widget)) return CRect();
  void* window = windowOf(widget);
  if (!window) return CRect();
  Allocation a{};
  allocation(widget, &a);
  int x = 0, y = 0;
  origin(window, &x, &y);
  return CRect(x + a.x, y + a.y, x + a.x + a.width, y + a.y + a.height);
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

namespace {
// The first title of a menu bar (File), found among the toolkit's widgets under `widget`.
void* FirstMenuTitle(void* widget) {
  using IsA = int (*)(void*, unsigned long);
  using TypeOf = unsigned long (*)();
  using Children = void* (*)(void*);
  static auto isA = reinterpret_cast<IsA>(dlsym(RTLD_DEFAULT, "g_type_check_instance_is_a"));
  static auto menuBarType = reinterpret_cast<TypeOf>(dlsym(RTLD_DEFAULT, "gtk_menu_bar_get_type"));
  static auto containerType = reinterpret_cast<TypeOf>(dlsym(RTLD_DEFAULT, "gtk_container_get_type"));
  static auto children = reinterpret_cast<Children>(dlsym(RTLD_DEFAULT, "gtk_container_get_children"));
  static auto listFree = reinterpret_cast<void (*)(void*)>(dlsym(RTLD_DEFAULT, "g_list_free"));
  if (!isA || !menuBarType || !containerType || !children || !listFree || !widget) return nullptr;
  if (!isA(widget, containerType())) return nullptr;
  struct List {
    void* data;
    List *next, *prev;
  };
  auto* list = static_cast<List*>(children(widget));
  void* found = nullptr;
  if (isA(widget, menuBarType())) found = list ? list->data : nullptr;
  for (List* l = list; l && !found; l = l->next) found = FirstMenuTitle(l->data);
  listFree(list);
  return found;
}
}  // namespace

bool OfferKeyToMainWindow(wxWindow* from, const wxKeyEvent& key) {
  auto* frame = dynamic_cast<FrameWindow*>(wxTheApp ? wxTheApp->GetTopWindow() : nullptr);
  if (!frame || frame == from || !from || !frame->IsShown() || !frame->IsEnabled() ||
      AnyModalOpen())
    return false;
  const int code = key.GetKeyCode();
  const bool f10 = code == WXK_F10 && !key.HasAnyModifiers();
  if (!f10 && !key.ControlDown() && !key.AltDown()) return false;  // typing stays where it is typed
  using CurrentEvent = void* (*)();
  using EventType = int (*)(const void*);
  using ActivateKey = int (*)(void*, void*);
  static auto current = reinterpret_cast<CurrentEvent>(dlsym(RTLD_DEFAULT, "gtk_get_current_event"));
  static auto typeOf = reinterpret_cast<EventType>(dlsym(RTLD_DEFAULT, "gdk_event_get_event_type"));
  static auto release = reinterpret_cast<void (*)(void*)>(dlsym(RTLD_DEFAULT, "gdk_event_free"));
  static auto activateKey = reinterpret_cast<ActivateKey>(dlsym(RTLD_DEFAULT, "gtk_window_activate_key"));
  static auto mnemonic = reinterpret_cast<int (*)(void*, int)>(dlsym(RTLD_DEFAULT, "gtk_widget_mnemonic_activate"));
  if (!current || !typeOf || !release || !activateKey || !mnemonic) return false;
  void* event = current();
  if (!event) return false;
  constexpr int kKeyPress = 8;
  bool taken = false;
  if (typeOf(event) == kKeyPress) {
    wxWindow* own = wxGetTopLevelParent(from);
    // The window's own underlined letters come first (Alt+S is SIMPLIFIED on the Main Menu).
    taken = own && own->GetHandle() && activateKey(own->GetHandle(), event);
    if (!taken && !f10) taken = activateKey(frame->GetHandle(), event);
    if (!taken && f10 && frame->GetMenuBar()) {
      // F10 opens the bar's first menu, as the title's underlined letter does.
      void* title = FirstMenuTitle(frame->GetMenuBar()->GetHandle());
      if (title) taken = mnemonic(title, 0) != 0;
    }
  }
  release(event);
  return taken;
}

namespace {
// A window of the program that came forward or was clicked has been raised by the window manager:
// the floating bars go back over it, unless it is one of them or a modal dialog is open.
void KeepFloatingBarsOver(wxObject* object) {
  auto* frame = dynamic_cast<FrameWindow*>(wxTheApp ? wxTheApp->GetTopWindow() : nullptr);
  auto* window = dynamic_cast<wxWindow*>(object);
  wxWindow* top = window ? wxGetTopLevelParent(window) : nullptr;
  if (!frame || !top || top == frame || dynamic_cast<wxAuiFloatingFrame*>(top) || AnyModalOpen()) return;
  wxWeakRef<FrameWindow> alive(frame);
  frame->CallAfter([alive] {
    if (alive && !AnyModalOpen()) alive->RaiseFloatingBars();
  });
}
}  // namespace

// Key and mouse-button presses go to the application before anything else sees them. A key
// reaches the window as wxEVT_CHAR_HOOK first, and a dialog that acts on Enter or Escape there
// sends no key-down after it. A menu of the bar opens in the toolkit without any wx press: it
// is offered as a click, but the menu opens whatever the application says.
int FilterAppEvent(wxEvent& e) {
  if (const int help = wxhelp::FilterEvent(e); help != -1) return help;
  wxEventType t = e.GetEventType();
  if ((t == wxEVT_ACTIVATE && static_cast<wxActivateEvent&>(e).GetActive()) || t == wxEVT_LEFT_DOWN ||
      t == wxEVT_RIGHT_DOWN)
    KeepFloatingBarsOver(e.GetEventObject());
  MSG msg;
  if (t == wxEVT_MENU_OPEN) {
    msg.message = MSG::LBUTTON_DOWN;
    CWinAppEx* app = AfxGetApp();
    // A click the application took (the one that hides the splash window) opens no menu: the bar's
    // menu the toolkit opened closes again.
    if (app && app->PreTranslateMessage(&msg)) {
      wxMenu* menu = static_cast<wxMenuEvent&>(e).GetMenu();
      if (wxMenuBar* bar = menu ? menu->GetMenuBar() : nullptr) {
        using Cancel = void (*)(void*);
        static auto cancel = reinterpret_cast<Cancel>(dlsym(RTLD_DEFAULT, "gtk_menu_shell_cancel"));
        // Called on the bar itself: a bar destroyed first takes the call with it.
        if (cancel) bar->CallAfter([bar] { cancel(bar->GetHandle()); });
      }
    }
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
