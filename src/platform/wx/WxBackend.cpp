#include "WxBackend.h"

#include <dlfcn.h>
#include <wx/dcbuffer.h>
#include <wx/display.h>
#include <wx/eventfilter.h>
#include <wx/evtloop.h>
#include <wx/filename.h>
#include <wx/html/htmlwin.h>
#include <wx/modalhook.h>
#include <wx/print.h>
#include <wx/tglbtn.h>
#include <wx/tooltip.h>
#include <wx/uiaction.h>
#include <wx/weakref.h>
#include <wx/wx.h>

#include <algorithm>
#include <clocale>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "App.h"
#include "Backend.h"
#include "DialogInput.h"
#include "DialogKeys.h"
#include "Frame.h"
#include "ButtonFaces.h"
#include "CursorPictures.h"
#include "CaptionHelp.h"
#include "TextFit.h"
#include "Wnd.h"
#include "wx/WxPrint.h"
#include "wx/WxSurface.h"
#include "wx/WxGrid.h"
#include "wx/WxHelp.h"
#include "wx/WxKeys.h"
#include "wx/XEscapeWatch.h"
#include "Grid.h"
#include "PropertySheet.h"

namespace wxhelp = platform::wxhelp;

namespace {
// wx deletes a destroyed window later, at idle time, and may still deliver its events (a paint)
// until then; by then the dialog object it calls into may be gone. So it hears nothing more.
void StopEvents(wxWindow* w) {
  w->SetEvtHandlerEnabled(false);
  for (wxWindow* child : w->GetChildren()) StopEvents(child);
}

// The program's own pointers, built once from their pictures.
const wxCursor& CursorFromPicture(const CursorPicture& pic) {
  static std::map<const CursorPicture*, wxCursor> built;
  auto it = built.find(&pic);
  if (it != built.end()) return it->second;
  const int n = CursorPicture::kSize;
  wxImage img(n, n);
  const unsigned char maskGrey = 128;
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      const char v = pic.rows[y][x];
      const unsigned char c = v == 'o' ? 255 : v == 'X' ? 0 : maskGrey;
      img.SetRGB(x, y, c, c, c);
    }
  img.SetMaskColour(maskGrey, maskGrey, maskGrey);
  img.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_X, pic.hotX);
  img.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_Y, pic.hotY);
  return built.emplace(&pic, wxCursor(img)).first->second;
}
}  // namespace

namespace {

class WxBackend;
WxBackend* g_wx = nullptr;

void SetButtonLabelFont(wxWindow* w, const wxFont& font);

// A multi-line push button or check box breaks its caption between words to fit its width, as
// multi-line buttons of the framework do; line breaks written in the caption stay where they are. A
// one-line caption longer than its button, check box or radio button is set a little smaller,
// down to 7 pt: our font is wider than the one the templates were laid out for.
wxString FitButtonLabel(wxWindow* w, const ControlState* c, const wxString& text) {
  const bool pushLike = c->tpl.kind == CtlKind::RadioButton && (c->tpl.style & CS_PUSHLIKE);
  const bool button = c->tpl.kind == CtlKind::PushButton || c->tpl.kind == CtlKind::DefPushButton || pushLike;
  const bool check = !pushLike && (c->tpl.kind == CtlKind::CheckBox || c->tpl.kind == CtlKind::RadioButton);
  if (!button && !check) return text;
  if (!(c->tpl.style & CS_MULTILINE)) {
    wxFont font = w->GetParent()->GetFont();
    // The compact theme's padding and border and a pixel a side, or the box or circle and its margin.
    const int room = c->rectPx.Width() - (button ? 8 : 22);
    const wxString shown = wxControl::RemoveMnemonics(text);
    const double points = font.GetFractionalPointSize();
    auto fits = [&](int tenths) {
      font.SetFractionalPointSize(tenths / 10.0);
      int need = 0, height = 0;
      w->GetTextExtent(shown, &need, &height, nullptr, nullptr, &font);
      return need <= room;
    };
    const int tenths = static_cast<int>(points * 10 + 0.5);
    if (room > 0) font.SetFractionalPointSize(LargestFittingSize(tenths, std::min(tenths, 70), fits) / 10.0);
    SetButtonLabelFont(w, font);
    w->InvalidateBestSize();
    return text;
  }
  // A multi-line check box breaks its caption beside its box, so that the box stays in place.
  const int room = std::max(10, c->rectPx.Width() - (button ? 12 : 22));
  wxString out;
  const std::vector<CString> lines =
      BreakLines(CString(text.ToStdWstring()), room, [w](const CString& s) { return w->GetTextExtent(wxString(s.wstr())).x; });
  for (size_t i = 0; i < lines.size(); ++i) out += (i > 0 ? "\n" : "") + wxString(lines[i].wstr());
  return out;
}

// A static picture or frame lets the mouse through to its dialog: a dialog that tracks the
// pointer sees it over its pictures too. Here each has a window of its own, which would keep it.
void PassMouseToParent(wxWindow* w) {
  auto pass = [w](wxMouseEvent& e) {
    wxMouseEvent up(e);
    const wxPoint p = w->GetPosition() + e.GetPosition();
    up.SetPosition(p);
    up.SetEventObject(w->GetParent());
    up.SetId(w->GetParent()->GetId());
    w->GetParent()->GetEventHandler()->ProcessEvent(up);
  };
  for (const wxEventTypeTag<wxMouseEvent>& t :
       {wxEVT_MOTION, wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK, wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP})
    w->Bind(t, pass);
}

// ---------------------------------------------------------------------------------------------
// Owner-drawn button and picture: painted with our own face drawing.

class FaceButton : public wxWindow {
 public:
  // Made in two steps, so that the toolkit asks this class whether it takes the focus.
  FaceButton(wxWindow* parent, CDialog* dlg, ControlState* ctl, const wxRect& r, bool clickable)
      : m_dlg(dlg), m_ctl(ctl), m_clickable(clickable) {
    Create(parent, wxID_ANY, r.GetPosition(), r.GetSize(), wxBORDER_NONE | (clickable ? wxWANTS_CHARS : 0));
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &FaceButton::OnPaintEvt, this);
    if (clickable) {
      Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent&) {
        m_pressed = true;
        CaptureMouse();
        Refresh();
      });
      Bind(wxEVT_LEFT_UP, [this](wxMouseEvent& e) {
        if (HasCapture()) ReleaseMouse();
        bool inside = GetClientRect().Contains(e.GetPosition());
        m_pressed = false;
        Refresh();
        if (inside && m_ctl->enabled) m_dlg->RouteButtonClick(m_ctl->tpl.id);
      });
      Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) { m_pressed = false; });
      // Space presses the button that has the focus, as it presses any push button.
      Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& e) {
        if (e.GetKeyCode() == WXK_SPACE && !e.HasAnyModifiers() && m_ctl->enabled) m_dlg->RouteButtonClick(m_ctl->tpl.id);
        else e.Skip();
      });
      for (const auto& t : {wxEVT_SET_FOCUS, wxEVT_KILL_FOCUS}) {
        Bind(t, [this](wxFocusEvent& e) {
          Refresh();
          e.Skip();
        });
      }
    } else {
      PassMouseToParent(this);
    }
  }

  // A picture is no control: neither a click nor a key gives it the focus.
  bool AcceptsFocus() const override { return m_clickable; }

 private:
  void OnPaintEvt(wxPaintEvent&) {
    wxAutoBufferedPaintDC pdc(this);
    WxSurface surf(&pdc, false);
    CDC dc(&surf, false);
    wxSize s = GetClientSize();
    CRect r(0, 0, s.x, s.y);
    if (m_clickable) {
      DrawButtonFace(dc, m_ctl->bitmapName, r, m_pressed, m_ctl->enabled);
      if (HasFocus()) {
        // The button with the focus shows it, as a push button does, with a dotted rectangle.
        pdc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_DOT));
        pdc.SetBrush(*wxTRANSPARENT_BRUSH);
        pdc.DrawRectangle(2, 2, s.x - 4, s.y - 4);
      }
    } else {
      dc.FillSolidRect(r, RGB(240, 240, 240));
      DrawButtonFace(dc, m_ctl->bitmapName, r, false, true);
    }
  }
  CDialog* m_dlg;
  ControlState* m_ctl;
  bool m_clickable;
  bool m_pressed = false;
};

// A frame control: a rectangle outline (an etched or black frame of the template).
class FramePanel : public wxWindow {
 public:
  FramePanel(wxWindow* parent, const wxRect& r) {
    Create(parent, wxID_ANY, r.GetPosition(), r.GetSize(), wxBORDER_NONE | wxTRANSPARENT_WINDOW);
    PassMouseToParent(this);
    Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
      wxPaintDC dc(this);
      dc.SetPen(wxPen(wxColour(128, 128, 128)));
      dc.SetBrush(*wxTRANSPARENT_BRUSH);
      wxSize s = GetClientSize();
      dc.DrawRectangle(0, 0, s.x, s.y);
    });
  }
  bool AcceptsFocus() const override { return false; }
};

// A GTK or GLib function by name: the toolkit's development headers are not installed.
template <class Fn>
Fn GtkFn(const char* name) {
  return reinterpret_cast<Fn>(dlsym(RTLD_DEFAULT, name));
}

// Whether the toolkit is handling a pointer press now (the event it dispatches).
bool InPointerPress() {
  static auto current = GtkFn<void* (*)()>("gtk_get_current_event");
  static auto type = GtkFn<int (*)(const void*)>("gdk_event_get_event_type");
  static auto release = GtkFn<void (*)(void*)>("gdk_event_free");
  if (!current || !type || !release) return false;
  void* event = current();
  if (!event) return false;
  const int t = type(event);
  release(event);
  constexpr int kButtonPress = 4, kDoublePress = 5, kTriplePress = 6, kTouchBegin = 37;
  return t == kButtonPress || t == kDoublePress || t == kTriplePress || t == kTouchBegin;
}

// The font of a push button's caption, on the label inside it (wx's own font of the button does
// not reach that label here).
void SetButtonLabelFont(wxWindow* w, const wxFont& font) {
  auto child = GtkFn<void* (*)(void*)>("gtk_bin_get_child");
  auto fromString = GtkFn<void* (*)(const char*)>("pango_font_description_from_string");
  auto override = GtkFn<void (*)(void*, void*)>("gtk_widget_override_font");
  auto release = GtkFn<void (*)(void*)>("pango_font_description_free");
  if (!child || !fromString || !override || !release || !w->GetHandle()) return;
  void* label = child(w->GetHandle());
  if (!label) return;
  const wxString desc = font.GetFaceName() + wxString::Format(" %.2f", font.GetFractionalPointSize());
  void* description = fromString(desc.utf8_str());
  override(label, description);
  release(description);
}

// The smallest size a widget may have: wx's best size, or GTK's own minimum where larger. A label
// font just changed reaches GTK's minimum only when GTK next updates its styles: until then that
// minimum may exceed wx's best size.
wxSize SmallestSize(wxWindow* w) {
  wxSize need = w->GetBestSize();
  auto minWidth = GtkFn<void (*)(void*, int*, int*)>("gtk_widget_get_preferred_width");
  auto minHeight = GtkFn<void (*)(void*, int*, int*)>("gtk_widget_get_preferred_height");
  if (minWidth && minHeight && w->GetHandle()) {
    int width = 0, height = 0;
    minWidth(w->GetHandle(), &width, nullptr);
    minHeight(w->GetHandle(), &height, nullptr);
    need.IncTo(wxSize(width, height));
  }
  return need;
}

// The dialog's text colour for a check box or radio button goes to its label alone, through a CSS
// provider of the label's own. wx's SetForegroundColour would colour the whole GTK widget, and GTK
// then draws the mark in the box or circle in that colour, hard to see. A disabled label keeps
// GTK's own grey.
void SetLabelColour(wxWindow* w, const wxColour& colour) {
  using ChildFn = void* (*)(void*);
  using NewFn = void* (*)();
  using LoadFn = int (*)(void*, const char*, long, void**);
  using AddFn = void (*)(void*, void*, unsigned);
  using GetDataFn = void* (*)(void*, const char*);
  using SetDataFn = void (*)(void*, const char*, void*, void (*)(void*));
  auto child = GtkFn<ChildFn>("gtk_bin_get_child");
  auto context = GtkFn<ChildFn>("gtk_widget_get_style_context");
  auto newProvider = GtkFn<NewFn>("gtk_css_provider_new");
  auto load = GtkFn<LoadFn>("gtk_css_provider_load_from_data");
  auto add = GtkFn<AddFn>("gtk_style_context_add_provider");
  auto getData = GtkFn<GetDataFn>("g_object_get_data");
  auto setData = GtkFn<SetDataFn>("g_object_set_data_full");
  auto unref = GtkFn<void (*)(void*)>("g_object_unref");
  if (!child || !context || !newProvider || !load || !add || !getData || !setData || !unref) return;
  void* label = child(w->GetHandle());
  if (!label) return;
  const char* key = "omvik-text-colour";
  void* provider = getData(label, key);
  if (!provider) {
    provider = newProvider();
    add(context(label), provider, 800 /* GTK_STYLE_PROVIDER_PRIORITY_USER */);
    setData(label, key, provider, unref);  // the label owns it
  }
  const wxString css = "label:not(:disabled) { color: " + colour.GetAsString(wxC2S_HTML_SYNTAX) + "; }";
  load(provider, css.utf8_str(), -1, nullptr);
}

// ---------------------------------------------------------------------------------------------
// A window that holds a dialog's controls and paints its client area for it: the dialog window,
// or a property page's panel inside its sheet's window.

class ControlHost {
 public:
  ControlHost(wxWindow* self, CDialog* dlg) : m_self(self), m_dlg(dlg) {}
  virtual ~ControlHost() = default;
  CDialog* Dlg() { return m_dlg; }
  wxWindow* Self() { return m_self; }
  bool m_syncing = false;
  // Height of the menu bar above the client area (0 without a menu).
  int m_menuHeight = 0;
  // The hidden button of each radio button's group that stands for "none selected".
  std::map<const ControlState*, wxRadioButton*> m_noneOfGroup;
  // The program invalidated the window: a retained picture is painted anew.
  void PictureChanged() { m_pictureDirty = true; }
  wxDC* m_paintDC = nullptr;

 protected:
  // Paint and mouse of the client area go to the dialog, in its client coordinates.
  void BindClientEvents() {
    m_self->SetBackgroundStyle(wxBG_STYLE_PAINT);
    m_self->Bind(wxEVT_PAINT, [this](wxPaintEvent&) { Paint(); });
    auto mouse = [this](int kind) {
      return [this, kind](wxMouseEvent& e) {
        UINT flags = 0;
        if (e.LeftIsDown()) flags |= MK_LBUTTON;
        if (e.RightIsDown()) flags |= MK_RBUTTON;
        if (e.ShiftDown()) flags |= MK_SHIFT;
        if (e.ControlDown()) flags |= MK_CONTROL;
        // The dialog's client area starts below its menu bar.
        if (e.GetY() >= m_menuHeight) m_dlg->RouteMouse(kind, flags, CPoint(e.GetX(), e.GetY() - m_menuHeight));
        e.Skip();
      };
    };
    m_self->Bind(wxEVT_MOTION, mouse(CDialog::MOUSE_MOVE));
    m_self->Bind(wxEVT_LEFT_DOWN, mouse(CDialog::MOUSE_LDOWN));
    m_self->Bind(wxEVT_LEFT_UP, mouse(CDialog::MOUSE_LUP));
    m_self->Bind(wxEVT_RIGHT_DOWN, mouse(CDialog::MOUSE_RDOWN));
    m_self->Bind(wxEVT_RIGHT_UP, mouse(CDialog::MOUSE_RUP));
    m_self->Bind(wxEVT_LEFT_DCLICK, mouse(CDialog::MOUSE_LDBL));
    // The toolkit's own moves to the next control (a grid left by Tab at its last cell) take the
    // dialog's tab order, as Tab itself does.
    m_self->Bind(wxEVT_NAVIGATION_KEY, [this](wxNavigationKeyEvent& e) {
      if (e.IsWindowChange()) {
        e.Skip();
        return;
      }
      RouteTab(*m_dlg, e.GetDirection());
    });
  }

  wxWindow* m_self;
  CDialog* m_dlg;

 private:
  void Paint();
  // The dialog's OnPaint onto `dc`, cleared to the background first.
  void PaintOnto(wxDC& dc, const wxColour& back);
  wxBitmap m_picture;
  bool m_pictureDirty = true;
};

// An underlined letter presses its button, check box or radio button as a click does: the control
// takes the focus first, so that the dialog acts as for a click (OK with the focus on it validates,
// where with the focus in a field or a grid it only moves on) and the field left checks its value.
// Where several controls underline the letter, the toolkit only moves the focus to the next of them.
void TakeFocusOnUnderlinedLetter(wxWindow* w) {
  using Handler = int (*)(void*, int, void*);
  using Connect = unsigned long (*)(void*, const char*, Handler, void*, void*, int);
  static auto connect = GtkFn<Connect>("g_signal_connect_data");
  if (!connect || !w->GetHandle()) return;
  Handler handler = [](void*, int groupCycling, void* data) -> int {
    auto* control = static_cast<wxWindow*>(data);
    auto* host = dynamic_cast<ControlHost*>(control->GetParent());
    if (groupCycling || !host) return 0;
    CDialog* dlg = host->Dlg();
    for (const auto& c : dlg->Controls()) {
      if (c->backend != control) continue;
      dlg->RouteFocus(c->tpl.id);
      // A kill-focus check of the field left may keep the focus there; the press goes on, as after
      // a click, unless the check ended the dialog.
      if (dlg->FocusId() == c->tpl.id) GetBackend().SyncFocus(dlg, c.get());
      return dlg->HasEnded() ? 1 : 0;
    }
    return 0;
  };
  connect(w->GetHandle(), "mnemonic-activate", handler, w, nullptr, 0);
}

// ---------------------------------------------------------------------------------------------
// Parents of new windows

// A window that may still own a new window: shown, and neither it nor a window that owns it
// destroyed. A destroyed top-level window waits for deletion until the next idle time, which may
// come inside the loop of a dialog opened meanwhile: a dialog made its child would be deleted with
// it, a dialog on the stack included.
bool LiveWindow(wxWindow* w) {
  if (!w || !w->IsShown()) return false;
  for (wxWindow* p = w; p; p = p->GetParent())
    if (p->IsBeingDeleted() || (wxTheApp && wxTheApp->IsScheduledForDestruction(p))) return false;
  return true;
}

// Every modal dialog that is up, ours and the toolkit's, the innermost last, with the window that
// opened each. When one ends, the keyboard goes back to that window: left alone, the window manager
// gives it to a window of its choice, or to none where the opener closes at once as well.
class OpenModals : public wxModalDialogHook {
 public:
  std::vector<wxDialog*> m_open;

 protected:
  int Enter(wxDialog* d) override {
    m_openers.emplace_back(Opener(d));
    m_open.push_back(d);
    return wxID_NONE;
  }
  void Exit(wxDialog* d) override {
    auto it = std::find(m_open.rbegin(), m_open.rend(), d);
    if (it == m_open.rend()) return;
    const auto at = std::distance(m_open.begin(), std::next(it).base());
    const wxWeakRef<wxWindow> opener = m_openers[static_cast<size_t>(at)];
    m_open.erase(m_open.begin() + at);
    m_openers.erase(m_openers.begin() + at);
    if (std::find(m_open.begin(), m_open.end(), d) != m_open.end()) return;  // entered twice: still up
    // Asked of the window manager now, before any window that the caller opens next: that one takes
    // the keyboard as it shows, and a dialog that closes right after its message asks again.
    GiveKeyboardBack(opener.get());
  }

 private:
  // The innermost modal dialog blocks every other window, so it opened the new one; with none up,
  // the window that has the keyboard did, else the window new dialogs belong to.
  wxWindow* Opener(wxDialog* d) const {
    for (size_t k = m_open.size(); k-- > 0;) {
      if (m_open[k] == d) return m_openers[k].get();
      if (LiveWindow(m_open[k])) return m_open[k];
    }
    wxWindow* focus = wxWindow::FindFocus();
    wxWindow* top = focus ? wxGetTopLevelParent(focus) : nullptr;
    if (top && top != d && LiveWindow(top)) return top;
    return platform::ModalParent();
  }

  void GiveKeyboardBack(wxWindow* opener) {
    auto* w = dynamic_cast<wxTopLevelWindow*>(opener);
    if (!w || !LiveWindow(w) || w->IsActive()) return;
    if (!m_open.empty() && m_open.back() != w) return;  // a modal window over it keeps the keyboard
    w->Raise();
  }

  std::vector<wxWeakRef<wxWindow>> m_openers;
};
OpenModals g_openModals;

// ---------------------------------------------------------------------------------------------
// The dialog window

class DialogWindow : public wxDialog, public ControlHost {
 public:
  DialogWindow(wxWindow* parent, CDialog* dlg)
      : wxDialog(parent, wxID_ANY, wxString::FromUTF8(dlg->m_caption.Utf8()), wxDefaultPosition,
                 wxDefaultSize, Style(dlg)),
        ControlHost(this, dlg) {
    SetFont(wxFont(wxFontInfo(8).FaceName("Liberation Sans")));
    const DialogTemplate& t = dlg->Template();
    const MenuTemplate* menu = dlg->HasTemplate() && t.menu ? FindMenuTemplate(t.menu) : nullptr;
    if (menu) BuildMenuBar(*menu);
    SetClientSize(DluToPixelX(t.cx), DluToPixelY(t.cy) + m_menuHeight);
    if (dlg->HasTemplate() && HasCaptionHelp(t)) AddCaptionHelpButton(t);
    BindClientEvents();
    Bind(wxEVT_CHAR_HOOK, &DialogWindow::OnCharHook, this);
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& e) {
      if (e.CanVeto()) e.Veto();
      m_dlg->RouteClose();
    });
    Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
      wxSize s = GetClientSize();
      if (m_menuBar) m_menuBar->SetSize(0, 0, s.x, m_menuHeight);
      if (m_helpButton && m_helpPlace.rightAnchored)
        m_helpButton->Move(s.x - (DluToPixelX(m_dlg->Template().cx) - m_helpPlace.rect.left), m_helpButton->GetPosition().y);
      m_dlg->OnSize(0, s.x, s.y - m_menuHeight);
      Refresh(false);
      e.Skip();
    });
  }

  static long Style(CDialog* dlg) {
    if (dlg->HasTemplate() && (dlg->Template().style & DS_NOCAPTION)) return wxBORDER_RAISED;
    long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX;
    if (dlg->HasTemplate() && (dlg->Template().style & DS_RESIZABLE)) style |= wxRESIZE_BORDER | wxMAXIMIZE_BOX;
    return style;
  }

  // The property pages built inside this window (a sheet's).
  std::vector<CDialog*> m_pages;

 private:
  // A dialog menu: a bar of popup titles above the client area; each popup is built when it
  // opens, with the state the dialog's update handler gives each item, and a chosen item goes to
  // the dialog as a command.
  void BuildMenuBar(const MenuTemplate& menu) {
    m_menuBar = new wxPanel(this, wxID_ANY);
    m_menuBar->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_MENUBAR));
    int x = 0, height = 0;
    for (const MenuItem& popup : menu.popups) {
      auto* title = new wxButton(m_menuBar, wxID_ANY, wxString::FromUTF8(popup.text.Utf8()), wxPoint(x, 0),
                                 wxDefaultSize, wxBU_EXACTFIT | wxBORDER_NONE);
      const wxSize sz = title->GetBestSize();
      title->SetSize(x, 0, sz.x + 12, sz.y);
      x += sz.x + 12;
      height = std::max(height, sz.y);
      title->Bind(wxEVT_BUTTON, [this, title, entries = popup.items](wxCommandEvent&) {
        wxMenu items;
        m_menuCommands.clear();
        FillMenu(items, entries);
        items.Bind(wxEVT_MENU, [this](wxCommandEvent& e) {
          const int k = e.GetId() - kMenuIdBase;
          if (k >= 0 && k < static_cast<int>(m_menuCommands.size()))
            m_dlg->RouteCommand(static_cast<int>(m_menuCommands[k]));
        });
        m_menuBar->PopupMenu(&items, title->GetPosition().x, title->GetRect().GetBottom());
      });
    }
    m_menuHeight = height;
    m_menuBar->SetSize(0, 0, DluToPixelX(m_dlg->Template().cx), m_menuHeight);
  }

  void FillMenu(wxMenu& menu, const std::vector<MenuItem>& items) {
    for (const MenuItem& item : items) {
      switch (item.kind) {
        case MenuItem::SEPARATOR:
          menu.AppendSeparator();
          break;
        case MenuItem::POPUP: {
          auto* sub = new wxMenu;
          FillMenu(*sub, item.items);
          menu.AppendSubMenu(sub, wxString::FromUTF8(item.text.Utf8()));
          break;
        }
        case MenuItem::COMMAND: {
          const CCmdUI ui = m_dlg->QueryMenuCommand(item.id);
          const int wxId = kMenuIdBase + static_cast<int>(m_menuCommands.size());
          m_menuCommands.push_back(item.id);
          const CString& text = ui.m_textSet ? ui.m_text : item.text;
          // Only an item whose state includes a check is a check item; the others are plain.
          const wxString label = wxString::FromUTF8(text.Utf8());
          wxMenuItem* mi = ui.m_checkSet ? menu.AppendCheckItem(wxId, label) : menu.Append(wxId, label);
          if (ui.m_checkSet) mi->Check(ui.m_checked != 0);
          mi->Enable(ui.m_enabled);
          break;
        }
        default:
          break;
      }
    }
  }

  // The caption's help button, which GTK's title bars do not have: a "?" button in a free corner
  // of the client area that enters help mode, placed at the size the toolkit gives it so that at
  // an edge it stays whole inside.
  void AddCaptionHelpButton(const DialogTemplate& t) {
    m_helpButton = new wxButton(this, wxID_ANY, "?", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    const wxSize need = SmallestSize(m_helpButton);
    m_helpPlace = PlaceCaptionHelpButton(t, CSize(need.x, need.y));
    const CRect& r = m_helpPlace.rect;
    m_helpButton->SetSize(r.left, r.top + m_menuHeight, r.Width(), r.Height());
    m_helpButton->SetToolTip("Help on a control: click here, then on the control");
    m_helpButton->Bind(wxEVT_BUTTON, [](wxCommandEvent&) { wxhelp::EnterHelpMode(); });
  }
  wxButton* m_helpButton = nullptr;
  CaptionHelpPlace m_helpPlace;

 public:
  wxButton* HelpButton() const { return m_helpButton; }

 private:

  static constexpr int kMenuIdBase = 21000;
  wxPanel* m_menuBar = nullptr;
  std::vector<UINT> m_menuCommands;

  void OnCharHook(wxKeyEvent& e) {
    const int key = e.GetKeyCode();
    if (PreviewKey(*m_dlg, static_cast<UINT>(key))) return;
    if ((key == WXK_RETURN || key == WXK_NUMPAD_ENTER || key == WXK_ESCAPE) && IsWxGridCellEditor(wxWindow::FindFocus())) {
      e.Skip();
      return;
    }
    switch (key) {
      case WXK_RETURN:
      case WXK_NUMPAD_ENTER: {
        ControlState* f = m_dlg->FocusedControl();
        if (f && f->tpl.kind == CtlKind::Edit && (f->tpl.style & CS_WANTRETURN)) {
          e.Skip();
          return;
        }
        m_dlg->RouteEnter();
        return;
      }
      case WXK_ESCAPE:
        m_dlg->RouteEscape();
        return;
      case WXK_F1:
        m_dlg->RouteHelp();
        return;
      case WXK_TAB: {
        // A grid moves between its cells itself and hands Tab on at its last one.
        ControlState* f = m_dlg->FocusedControl();
        if ((f && f->tpl.kind == CtlKind::Grid) || e.ControlDown() || e.AltDown()) {
          e.Skip();
          return;
        }
        RouteTab(*m_dlg, !e.ShiftDown());
        return;
      }
      default:
        m_dlg->OnKeyDown(static_cast<UINT>(key));
        if (m_dlg->HasEnded()) return;  // a key that ended the dialog goes no further
        // A modeless dialog (the Main Menu) keeps the main window's shortcuts working.
        if (!IsModal() && platform::OfferKeyToMainWindow(this, e)) return;
        e.Skip();
    }
  }
};

// A property page: a panel in its sheet's page area.
class PageWindow : public wxPanel, public ControlHost {
 public:
  PageWindow(wxWindow* sheet, CDialog* page, const wxRect& r)
      : wxPanel(sheet, wxID_ANY, r.GetPosition(), r.GetSize(), wxBORDER_NONE), ControlHost(this, page) {
    Hide();
    SetFont(sheet->GetFont());
    BindClientEvents();
  }
};

void ControlHost::Paint() {
  wxAutoBufferedPaintDC pdc(m_self);
  CDialog::CtlColors cc = m_dlg->QueryCtlColors(nullptr);
  wxColour back = cc.custom ? ToWx(cc.back) : m_self->GetBackgroundColour();
  if (auto* ex = dynamic_cast<CDialogEx*>(m_dlg); ex && ex->m_hasBackColor) back = ToWx(ex->m_backColor);
  const wxSize size = m_self->GetClientSize();
  if (m_dlg->m_retainPicture && size.x > 0 && size.y > 0) {
    if (m_pictureDirty || !m_picture.IsOk() || m_picture.GetSize() != size) {
      m_picture.Create(size);
      wxMemoryDC mdc(m_picture);
      mdc.SetFont(m_self->GetFont());
      PaintOnto(mdc, back);
      mdc.SelectObject(wxNullBitmap);
      m_pictureDirty = false;
    }
    pdc.DrawBitmap(m_picture, 0, 0);
    return;
  }
  PaintOnto(pdc, back);
}

void ControlHost::PaintOnto(wxDC& dc, const wxColour& back) {
  dc.SetBackground(wxBrush(back));
  dc.Clear();
  dc.SetDeviceOrigin(0, m_menuHeight);
  m_paintDC = &dc;
  m_dlg->OnPaint();
  m_paintDC = nullptr;
}

// Escape pressed while it is watched. A tap pressed and released between two pumps of a run
// reaches the program as events during the next pump, when the key is already up again: reading
// the key's state then would miss it. The press is seen as the X server delivers it, whichever
// window has the keyboard, and as wx dispatches it, for the events the toolkit had read before
// the watch began.
class EscapeWatch : public wxEventFilter {
 public:
  EscapeWatch() : m_x(XDisplay()) { wxEvtHandler::AddFilter(this); }
  ~EscapeWatch() override { wxEvtHandler::RemoveFilter(this); }
  EscapeWatch(const EscapeWatch&) = delete;
  EscapeWatch& operator=(const EscapeWatch&) = delete;

  int FilterEvent(wxEvent& e) override {
    const wxEventType t = e.GetEventType();
    if ((t == wxEVT_CHAR_HOOK || t == wxEVT_KEY_DOWN) && static_cast<wxKeyEvent&>(e).GetKeyCode() == WXK_ESCAPE)
      m_pressed = true;
    return Event_Skip;
  }
  bool Pressed() const { return m_pressed || m_x.Pressed(); }

 private:
  static void* XDisplay() {
    const wxDisplayInfo info = wxGetDisplayInfo();
    return info.type == wxDisplayX11 ? info.dpy : nullptr;
  }

  XEscapeWatch m_x;
  bool m_pressed = false;
};

// ---------------------------------------------------------------------------------------------

class WxBackend : public Backend {
 public:
  INT_PTR RunModal(CDialog* dlg) override {
    struct Pusher {
      std::vector<CDialog*>& stack;
      Pusher(std::vector<CDialog*>& s, CDialog* d) : stack(s) { stack.push_back(d); }
      ~Pusher() { stack.pop_back(); }
    } push(m_modalStack, dlg);
    DialogWindow* w = Build(dlg, true);
    Initialise(dlg);
    if (!dlg->HasEnded()) {
      w->CentreOnScreen();
      w->ShowModal();
    }
    Forget(dlg);
    w->Hide();
    StopEvents(w);
    w->Destroy();
    return dlg->ModalResult();
  }

  void EndModal(CDialog* dlg, int result) override {
    if (auto* w = dynamic_cast<DialogWindow*>(Win(dlg)); w && w->IsModal()) w->EndModal(result);
  }

  bool CreateModeless(CDialog* dlg) override {
    DialogWindow* w = Build(dlg, false);
    Initialise(dlg);
    dlg->m_visible = true;
    w->Show();
    return true;
  }

  bool CreatePage(CDialog* sheet, CDialog* page) override {
    auto* sw = dynamic_cast<DialogWindow*>(Win(sheet));
    auto* ps = dynamic_cast<CPropertySheet*>(sheet);
    if (!sw || !ps) return false;
    const CRect a = ps->PageAreaPx();
    auto* pw = new PageWindow(sw, page, wxRect(a.left, a.top + sw->m_menuHeight, a.Width(), a.Height()));
    page->m_backend = static_cast<wxObject*>(pw);
    sw->m_pages.push_back(page);
    BuildControls(pw);
    InitialiseControls(page);
    return true;
  }

  void DestroyWindow(CWnd* wnd) override {
    ForgetTimers(wnd);  // a timer of a window that is gone would call into a deleted object
    if (auto* w = dynamic_cast<wxWindow*>(static_cast<wxObject*>(wnd->m_backend))) {
      if (auto* dlg = dynamic_cast<CDialog*>(wnd)) Forget(dlg);
      wnd->m_backend = nullptr;
      StopEvents(w);
      w->Destroy();
    }
  }

  void SyncControl(CDialog* dlg, ControlState* c) override {
    auto* w = static_cast<wxWindow*>(c->backend);
    ControlHost* dw = Win(dlg);
    if (!w || !dw) return;
    dw->m_syncing = true;
    wxString text = wxString::FromUTF8(c->text.Utf8());
    switch (c->tpl.kind) {
      case CtlKind::Edit: {
        auto* t = static_cast<wxTextCtrl*>(w);
        if (t->GetValue() != text) t->ChangeValue(text);
        // GTK has no length limit for multi-line text; the dialog cuts typed text itself.
        if (!(c->tpl.style & CS_MULTILINE)) t->SetMaxLength(static_cast<unsigned long>(c->limitText));
        break;
      }
      case CtlKind::CheckBox:
        static_cast<wxCheckBox*>(w)->SetValue(c->checked != 0);
        text = FitButtonLabel(w, c, text);
        if (w->GetLabel() != text) w->SetLabel(text);
        break;
      case CtlKind::PushLikeCheck:
        static_cast<wxToggleButton*>(w)->SetValue(c->checked != 0);
        if (w->GetLabel() != text) w->SetLabel(text);
        break;
      case CtlKind::RadioButton: {
        if (c->tpl.style & CS_PUSHLIKE) {
          static_cast<wxToggleButton*>(w)->SetValue(c->checked != 0);
          if (w->GetLabel() != text) w->SetLabel(text);
          FitButtonLabel(w, c, text);
          break;
        }
        // GTK cannot clear a radio button, only select another of its group.
        auto* b = static_cast<wxRadioButton*>(w);
        if (c->checked) b->SetValue(true);
        else if (b->GetValue()) dw->m_noneOfGroup.at(c)->SetValue(true);
        text = FitButtonLabel(w, c, text);
        if (w->GetLabel() != text) w->SetLabel(text);
        break;
      }
      case CtlKind::OwnerButton:
      case CtlKind::Bitmap:
      case CtlKind::Frame:
      case CtlKind::Custom:
      case CtlKind::Grid:
        w->Refresh();
        break;
      case CtlKind::ComboBox: {
        auto* ch = static_cast<wxChoice*>(w);
        wxArrayString items;
        for (const CString& item : c->items) items.Add(wxString::FromUTF8(item.Utf8()));
        if (ch->GetStrings() != items) ch->Set(items);
        if (ch->GetSelection() != c->curSel) ch->SetSelection(c->curSel);
        break;
      }
      case CtlKind::ListBox:
        break;
      default:
        text = FitButtonLabel(w, c, text);
        if (w->GetLabel() != text) w->SetLabel(text);
        break;
    }
    w->Enable(c->enabled);
    w->Show(c->visible);
    w->SetToolTip(c->tooltip.IsEmpty() ? wxString() : wxString::FromUTF8(c->tooltip.Utf8()));
    const wxRect want = AtLeastMinimum(w, c, wxRect(c->rectPx.left, c->rectPx.top + dw->m_menuHeight,
                                                    c->rectPx.Width(), c->rectPx.Height()));
    if (w->GetRect() != want) w->SetSize(want);
    ApplyColours(dlg, c, w);
    dw->m_syncing = false;
  }

  void SyncWindow(CWnd* wnd) override {
    if (auto* page = dynamic_cast<PageWindow*>(static_cast<wxObject*>(wnd->m_backend))) {
      page->Show(wnd->m_visible);
      return;
    }
    auto* w = dynamic_cast<wxTopLevelWindow*>(static_cast<wxObject*>(wnd->m_backend));
    if (!w) return;
    wxString title = wxString::FromUTF8(wnd->m_caption.Utf8());
    if (w->GetTitle() != title) w->SetTitle(title);
    if (wnd->IsCreated()) {
      if (wnd->m_visible && !w->IsShown()) w->Show();
      else if (!wnd->m_visible && w->IsShown() && !(dynamic_cast<wxDialog*>(w) && dynamic_cast<wxDialog*>(w)->IsModal())) w->Hide();
      if (wnd->m_showCmd == SW_SHOWMAXIMIZED) {
        w->Maximize();
        // Without a window manager nothing maximises: fill the display ourselves.
        if (!w->IsMaximized()) w->SetSize(wxGetClientDisplayRect());
      }
    }
    w->Enable(wnd->m_enabled);
    if (!wnd->m_rect.IsRectEmpty()) {
      wxRect r(wnd->m_rect.left, wnd->m_rect.top, wnd->m_rect.Width(), wnd->m_rect.Height());
      if (w->GetRect() != r) w->SetSize(r);
    }
  }

  void SyncFocus(CDialog* dlg, ControlState* c) override {
    if (auto* w = static_cast<wxWindow*>(c->backend)) {
      if (w->IsShown() && w->IsEnabled() && wxWindow::FindFocus() != w) w->SetFocus();
      if (c->tpl.kind == CtlKind::Edit) static_cast<wxTextCtrl*>(w)->SelectAll();
    }
  }

  void BringToTop(CWnd* wnd) override {
    if (auto* w = WinOf(wnd)) w->Raise();
  }

  void Invalidate(CWnd* wnd, const CRect* rect) override {
    if (auto* w = WinOf(wnd)) {
      auto* dw = dynamic_cast<ControlHost*>(w);
      if (dw) dw->PictureChanged();
      if (!rect) {
        w->Refresh(false);
        return;
      }
      // GTK clips the paint to the refreshed area, as the framework clips to the update region.
      const wxRect area(rect->left, rect->top + (dw ? dw->m_menuHeight : 0), rect->Width(), rect->Height());
      w->Refresh(false, &area);
    }
  }

  void UpdateWindow(CWnd* wnd) override {
    if (auto* w = WinOf(wnd)) w->Update();
  }

  CSize ClientSize(const CWnd* wnd) const override {
    if (auto* w = WinOf(const_cast<CWnd*>(wnd))) {
      wxSize s = w->GetClientSize();
      if (auto* dw = dynamic_cast<ControlHost*>(w)) s.y -= dw->m_menuHeight;
      return CSize(s.x, s.y);
    }
    if (auto* dlg = dynamic_cast<const CDialog*>(wnd); dlg && dlg->HasTemplate())
      return CSize(DluToPixelX(dlg->Template().cx), DluToPixelY(dlg->Template().cy));
    return CSize(800, 600);
  }

  CPoint ScreenOrigin(const CWnd* wnd) const override {
    if (auto* w = WinOf(const_cast<CWnd*>(wnd))) {
      auto* dw = dynamic_cast<ControlHost*>(w);
      wxPoint p = w->ClientToScreen(wxPoint(0, dw ? dw->m_menuHeight : 0));
      return CPoint(p.x, p.y);
    }
    return CPoint();
  }

  CSize ScreenSize() const override {
    wxRect r = wxGetClientDisplayRect();
    return CSize(r.width, r.height);
  }

  DCSurface* PaintSurface(CWnd* wnd) override {
    if (auto* dw = dynamic_cast<ControlHost*>(WinOf(wnd)); dw && dw->m_paintDC) {
      return new WxSurface(dw->m_paintDC, false);
    }
    return ClientSurface(wnd);
  }

  DCSurface* ClientSurface(CWnd* wnd) override {
    if (auto* w = WinOf(wnd)) return new WxSurface(new wxClientDC(w), true);
    return new RecordingSurface();
  }

  void SetTimer(CWnd* wnd, UINT_PTR id, UINT ms) override {
    auto& t = m_timers[{wnd, id}];
    if (!t) {
      t = std::make_unique<wxTimer>();
      t->Bind(wxEVT_TIMER, [wnd, id](wxTimerEvent&) {
        if (auto* dlg = dynamic_cast<CDialog*>(wnd)) dlg->RouteTimer(id);
        else wnd->OnTimer(id);
      });
    }
    t->Start(static_cast<int>(ms));
  }

  void KillTimer(CWnd* wnd, UINT_PTR id) override {
    auto it = m_timers.find({wnd, id});
    if (it != m_timers.end()) {
      it->second->Stop();
      m_timers.erase(it);
    }
  }

  void SetCapture(CWnd* wnd) override {
    if (auto* w = WinOf(wnd); w && !w->HasCapture()) {
      w->CaptureMouse();
      m_capture = w;
    }
  }

  void ReleaseCapture() override {
    if (m_capture && m_capture->HasCapture()) m_capture->ReleaseMouse();
    m_capture = nullptr;
  }

  void PumpPaint() override {
    if (wxEventLoopBase* loop = wxEventLoopBase::GetActive()) loop->YieldFor(wxEVT_CATEGORY_UI);
  }

  bool PumpPaintAndInput() override {
    const EscapeWatch escape;
    if (wxEventLoopBase* loop = wxEventLoopBase::GetActive())
      loop->YieldFor(wxEVT_CATEGORY_UI | wxEVT_CATEGORY_USER_INPUT);
    // A window busy with a run may not be given the keyboard by the window manager, so that
    // Escape never reaches it as an event: the key counts wherever it was pressed, and is looked
    // at as it is now, while the program is active.
    return wxTheApp && wxTheApp->IsActive() && (escape.Pressed() || wxGetKeyState(WXK_ESCAPE));
  }

  // Queued on the window itself: wx drops the call with the window's pending events when the
  // window is destroyed first.
  void CallAfterEvent(CWnd* wnd, std::function<void()> fn) override {
    if (auto* w = WinOf(wnd)) w->CallAfter([fn = std::move(fn)] { fn(); });
  }

  int MessageBox(const CString& text, const CString& caption, UINT type) override {
    long style = 0;
    switch (type & MB_TYPEMASK) {
      case MB_OKCANCEL: style = wxOK | wxCANCEL; break;
      case MB_YESNO: style = wxYES_NO; break;
      case MB_YESNOCANCEL: style = wxYES_NO | wxCANCEL; break;
      default: style = wxOK; break;
    }
    switch (type & MB_ICONMASK) {
      case MB_ICONERROR: style |= wxICON_ERROR; break;
      case MB_ICONQUESTION: style |= wxICON_QUESTION; break;
      case MB_ICONEXCLAMATION: style |= wxICON_WARNING; break;
      case MB_ICONINFORMATION: style |= wxICON_INFORMATION; break;
      default: break;
    }
    wxMessageDialog box(platform::ModalParent(), wxString::FromUTF8(platform::MessageTextFittingScreen(text).Utf8()),
                        wxString::FromUTF8(caption.Utf8()), style);
    switch (box.ShowModal()) {
      case wxID_OK: return IDOK;
      case wxID_YES: return IDYES;
      case wxID_NO: return IDNO;
      default: return IDCANCEL;
    }
  }

  void ShowHelpTopic(const CString& topic) override {
    ControlHost* top = m_modalStack.empty() ? nullptr : Win(m_modalStack.back());
    wxhelp::ShowTopic(topic, top ? top->Self() : platform::ModalParent());
  }

  void EnterHelpMode() override { wxhelp::EnterHelpMode(); }

  void SetCursorShape(int cursorId) override {
    wxStockCursor stock = wxCURSOR_ARROW;
    switch (cursorId) {
      case IDC_CROSS: stock = wxCURSOR_CROSS; break;
      case IDC_WAIT: stock = wxCURSOR_WAIT; break;
      case IDC_IBEAM: stock = wxCURSOR_IBEAM; break;
      case IDC_SIZEALL: stock = wxCURSOR_SIZING; break;
      case IDC_HAND: stock = wxCURSOR_HAND; break;
      case IDC_ARROW: stock = wxCURSOR_ARROW; break;
      default: break;
    }
    wxPoint pt;
    if (wxWindow* w = wxFindWindowAtPointer(pt)) {
      if (const CursorPicture* pic = FindCursorPicture(cursorId)) {
        w->SetCursor(CursorFromPicture(*pic));
      } else {
        w->SetCursor(wxCursor(stock));
      }
    }
  }

  bool ShellOpen(const CString& target) override {
    wxString t = wxString::FromUTF8(target.Utf8());
    if (t.StartsWith("http://") || t.StartsWith("https://") || t.StartsWith("mailto:"))
      return wxLaunchDefaultBrowser(t);
    if (!platform::FileExists(target)) return false;
    return wxLaunchDefaultApplication(t);
  }

  ControlHost* Win(CDialog* dlg) const {
    return dynamic_cast<ControlHost*>(static_cast<wxObject*>(dlg->m_backend));
  }

  static wxWindow* WinOf(CWnd* wnd) {
    if (!wnd) return nullptr;
    if (wnd->IsControl()) return static_cast<wxWindow*>(wnd->Control()->backend);
    return dynamic_cast<wxWindow*>(static_cast<wxObject*>(wnd->m_backend));
  }

  std::vector<CDialog*> m_modalStack;

  // Grid controls are made by the grid view module when it is linked in.
  std::function<wxWindow*(wxWindow*, CDialog*, ControlState*, const wxRect&)> makeGrid;

 private:
  // A modal dialog goes above every window it blocks; a modeless one (the Main Menu) stays with
  // the window it was made for.
  DialogWindow* Build(CDialog* dlg, bool modal) {
    wxWindow* parent = modal ? platform::ModalParent() : WinOf(dlg->GetParent());
    if (!modal && !LiveWindow(parent)) parent = nullptr;
    auto* w = new DialogWindow(parent, dlg);
    dlg->m_backend = static_cast<wxObject*>(w);
    BuildControls(w);
    return w;
  }

  // The dialog's controls as widgets of the window that hosts them.
  void BuildControls(ControlHost* host) {
    CDialog* dlg = host->Dlg();
    wxWindow* w = host->Self();
    host->m_syncing = true;
    bool firstRadio = true;
    wxRadioButton* groupNone = nullptr;
    for (const auto& cp : dlg->Controls()) {
      ControlState* c = cp.get();
      wxRect r(c->rectPx.left, c->rectPx.top + host->m_menuHeight, c->rectPx.Width(), c->rectPx.Height());
      wxString text = wxString::FromUTF8(c->text.Utf8());
      wxWindow* cw = nullptr;
      long align = (c->tpl.style & CS_CENTER) ? wxALIGN_CENTRE_HORIZONTAL
                   : (c->tpl.style & CS_RIGHT) ? wxALIGN_RIGHT : wxALIGN_LEFT;
      int id = c->tpl.id;
      if (c->tpl.kind != CtlKind::RadioButton) firstRadio = true;
      switch (c->tpl.kind) {
        case CtlKind::PushButton:
        case CtlKind::DefPushButton: {
          auto* b = new wxButton(w, wxID_ANY, text, r.GetPosition(), r.GetSize());
          if (c->tpl.kind == CtlKind::DefPushButton) b->SetDefault();
          b->SetLabel(FitButtonLabel(b, c, text));
          b->Bind(wxEVT_BUTTON, [dlg, id](wxCommandEvent&) { dlg->RouteButtonClick(id); });
          cw = b;
          break;
        }
        case CtlKind::CheckBox: {
          // A right-aligned check box has its box at the right end and its text left of it. It
          // is a check button laid out right to left, which takes a click anywhere on it (wx's
          // own right-aligned check box is a label beside a button that takes no click).
          auto* b = new wxCheckBox(w, wxID_ANY, text, r.GetPosition(), r.GetSize());
          if (c->tpl.style & CS_RIGHT) {
            if (auto direction = GtkFn<void (*)(void*, int)>("gtk_widget_set_direction"))
              direction(b->GetHandle(), 2 /* GTK_TEXT_DIR_RTL */);
          }
          b->Bind(wxEVT_CHECKBOX, [dlg, id](wxCommandEvent&) { dlg->RouteButtonClick(id); });
          cw = b;
          break;
        }
        case CtlKind::PushLikeCheck: {
          auto* b = new wxToggleButton(w, wxID_ANY, text, r.GetPosition(), r.GetSize());
          b->Bind(wxEVT_TOGGLEBUTTON, [dlg, id](wxCommandEvent&) { dlg->RouteButtonClick(id); });
          cw = b;
          break;
        }
        case CtlKind::RadioButton: {
          if (c->tpl.style & CS_PUSHLIKE) {
            cw = MakePushLikeRadio(w, dlg, c, r, text);
            break;
          }
          if (firstRadio || (c->tpl.style & CS_GROUP)) {
            // GTK always shows one button of a group selected. Each group starts with a hidden
            // button that is selected while the dialog holds none of the others checked.
            groupNone = new wxRadioButton(w, wxID_ANY, wxString(), r.GetPosition(), wxSize(1, 1), wxRB_GROUP);
            groupNone->Hide();
          }
          firstRadio = false;
          host->m_noneOfGroup[c] = groupNone;
          auto* b = new wxRadioButton(w, wxID_ANY, text, r.GetPosition(), r.GetSize());
          b->Bind(wxEVT_RADIOBUTTON, [dlg, id](wxCommandEvent&) { dlg->RouteButtonClick(id); });
          cw = b;
          break;
        }
        case CtlKind::GroupBox:
          cw = new wxStaticBox(w, wxID_ANY, text, r.GetPosition(), r.GetSize());
          cw->Lower();
          break;
        case CtlKind::Static: {
          auto* s = new wxStaticText(w, wxID_ANY, text, r.GetPosition(), r.GetSize(), align | wxST_NO_AUTORESIZE);
          if (c->tpl.style & CS_NOTIFY)
            s->Bind(wxEVT_LEFT_DOWN, [dlg, id](wxMouseEvent&) { dlg->RouteButtonClick(id); });
          cw = s;
          break;
        }
        case CtlKind::Edit: {
          long st = wxTE_PROCESS_ENTER;
          if (c->tpl.style & CS_MULTILINE) st = wxTE_MULTILINE;
          if (c->tpl.style & CS_READONLY) st |= wxTE_READONLY;
          if (c->tpl.style & CS_PASSWORD) st |= wxTE_PASSWORD;
          if (c->tpl.style & CS_CENTER) st |= wxTE_CENTRE;
          if (c->tpl.style & CS_RIGHT) st |= wxTE_RIGHT;
          auto* t = new wxTextCtrl(w, wxID_ANY, text, r.GetPosition(), r.GetSize(), st);
          t->Bind(wxEVT_TEXT, [dlg, id, host, t](wxCommandEvent&) {
            if (!host->m_syncing) dlg->RouteTextTyped(id, CString(t->GetValue().utf8_string()));
          });
          cw = t;
          break;
        }
        case CtlKind::Frame:
          cw = new FramePanel(w, r);
          break;
        case CtlKind::Bitmap:
          cw = new FaceButton(w, dlg, c, r, false);
          break;
        case CtlKind::OwnerButton:
          cw = new FaceButton(w, dlg, c, r, true);
          break;
        case CtlKind::ComboBox: {
          auto* ch = new wxChoice(w, wxID_ANY, r.GetPosition(), wxSize(r.width, -1));
          ch->Bind(wxEVT_CHOICE, [dlg, id, host, ch](wxCommandEvent&) {
            if (!host->m_syncing) dlg->RouteSelect(id, ch->GetSelection());
          });
          cw = ch;
          break;
        }
        case CtlKind::ListBox:
          cw = new wxListBox(w, wxID_ANY, r.GetPosition(), r.GetSize());
          break;
        case CtlKind::Grid:
          // The model is bound by the dialog's data exchange during initialisation.
          cw = makeGrid ? makeGrid(w, dlg, c, r) : CreateWxGridView(w, nullptr, r);
          break;
        case CtlKind::Custom:
          break;
      }
      if (!cw) continue;
      c->backend = cw;
      switch (c->tpl.kind) {
        case CtlKind::PushButton: case CtlKind::DefPushButton: case CtlKind::CheckBox:
        case CtlKind::PushLikeCheck: case CtlKind::RadioButton:
          TakeFocusOnUnderlinedLetter(cw);
          break;
        default:
          break;
      }
      // Frames and pictures pass their pointer events on already.
      if (MovesOverControls(*dlg) && c->tpl.kind != CtlKind::Frame && c->tpl.kind != CtlKind::Bitmap) {
        // A GTK button reports the pointer entering it, not its movements over it: both count.
        const int menuHeight = host->m_menuHeight;
        auto moved = [dlg, cw, menuHeight](wxMouseEvent& e) {
          e.Skip();
          const wxPoint p = cw->GetPosition() + e.GetPosition();
          dlg->RouteMouse(CDialog::MOUSE_MOVE, 0, CPoint(p.x, p.y - menuHeight));
        };
        cw->Bind(wxEVT_MOTION, moved);
        cw->Bind(wxEVT_ENTER_WINDOW, moved);
      }
      cw->Bind(wxEVT_SET_FOCUS, [dlg, id, cw, field = c->tpl.kind == CtlKind::Edit](wxFocusEvent& e) {
        e.Skip();
        // A field clicked into takes the focus inside the toolkit's handling of the press: a
        // message of the field left, shown from there, would take the press's pointer state away
        // under it. The focus moves once the press is handled.
        if (field && InPointerPress()) {
          cw->CallAfter([dlg, id] { dlg->RouteFocus(id); });
          return;
        }
        dlg->RouteFocus(id);
      });
      cw->Enable(c->enabled);
      cw->Show(c->visible);
      if (!c->tooltip.IsEmpty()) cw->SetToolTip(wxString::FromUTF8(c->tooltip.Utf8()));
      ApplyColours(dlg, c, cw);
      if (c->tpl.kind == CtlKind::CheckBox || c->tpl.kind == CtlKind::RadioButton) {
        // Sized before the window first lays out: a dialog may show itself during its own
        // initialisation, before its controls are synchronised.
        const wxString shown = FitButtonLabel(cw, c, text);
        if (cw->GetLabel() != shown) cw->SetLabel(shown);
        const wxRect want = AtLeastMinimum(cw, c, r);
        if (cw->GetRect() != want) cw->SetSize(want);
      }
    }
    host->m_syncing = false;
  }

  // A push-like radio button is a toggle button that a click presses and never releases; the
  // others of its group release as the dialog unchecks them. The arrow keys move the focus
  // through the group and press the button they reach, as they do in a group of radio buttons.
  static wxWindow* MakePushLikeRadio(wxWindow* parent, CDialog* dlg, ControlState* c, const wxRect& r,
                                     const wxString& text) {
    auto* b = new wxToggleButton(parent, wxID_ANY, text, r.GetPosition(), r.GetSize());
    b->Bind(wxEVT_TOGGLEBUTTON, [dlg, c, b](wxCommandEvent&) {
      b->SetValue(true);
      dlg->RouteButtonClick(c->tpl.id);
    });
    b->Bind(wxEVT_KEY_DOWN, [dlg, c](wxKeyEvent& e) {
      const int key = e.GetKeyCode();
      const bool forward = key == WXK_RIGHT || key == WXK_DOWN;
      if (!forward && key != WXK_LEFT && key != WXK_UP) {
        e.Skip();
        return;
      }
      const auto& ctls = dlg->Controls();
      size_t index = 0;
      while (index < ctls.size() && ctls[index].get() != c) ++index;
      if (index == ctls.size()) return;
      const auto [first, end] = dlg->RadioGroupAround(index);
      const size_t n = end - first;
      for (size_t k = 1; k < n; ++k) {
        ControlState* next = ctls[first + (index - first + (forward ? k : n - k)) % n].get();
        if (!next->enabled || !next->visible || !next->backend) continue;
        auto* nb = static_cast<wxToggleButton*>(next->backend);
        nb->SetFocus();
        nb->SetValue(true);
        dlg->RouteButtonClick(next->tpl.id);
        return;
      }
    });
    return b;
  }

  // GTK reports a critical error for a check box or radio button smaller than its indicator and
  // label need. Such a control grows to that size: to the right, where its left-aligned label
  // ends, and evenly up and down, so that its text stays where the template puts it.
  static wxRect AtLeastMinimum(wxWindow* w, const ControlState* c, wxRect r) {
    // A drop-down list's template height includes the list that drops down.
    if (c->tpl.kind == CtlKind::ComboBox) r.height = w->GetBestSize().y;
    if (c->tpl.kind != CtlKind::CheckBox && c->tpl.kind != CtlKind::RadioButton) return r;
    if (c->tpl.style & CS_PUSHLIKE) return r;
    const wxSize need = SmallestSize(w);
    if (r.width < need.x) r.width = need.x;
    if (r.height < need.y) {
      r.y -= (need.y - r.height) / 2;
      r.height = need.y;
    }
    return r;
  }

  static void ApplyColours(CDialog* dlg, ControlState* c, wxWindow* w) {
    if (c->tpl.kind != CtlKind::Static && c->tpl.kind != CtlKind::CheckBox &&
        c->tpl.kind != CtlKind::RadioButton && c->tpl.kind != CtlKind::GroupBox &&
        c->tpl.kind != CtlKind::Edit)
      return;
    if (c->tpl.style & CS_PUSHLIKE) return;  // a button's face keeps the theme's colours
    CDialog::CtlColors cc = dlg->QueryCtlColors(c);
    if (!cc.custom) return;
    if (c->tpl.kind == CtlKind::CheckBox || c->tpl.kind == CtlKind::RadioButton) {
      // No background of their own: the dialog's shows through.
      SetLabelColour(w, ToWx(cc.text));
      return;
    }
    w->SetForegroundColour(ToWx(cc.text));
    w->SetBackgroundColour(ToWx(cc.back));
  }

  // OnInitDialog, then the widgets show what it set. Returns what OnInitDialog returned.
  BOOL InitialiseControls(CDialog* dlg) {
    BOOL focusDefault = dlg->OnInitDialog();
    for (const auto& c : dlg->Controls()) {
      if (c->tpl.kind != CtlKind::Grid || !c->backend) continue;
      if (auto* grid = dynamic_cast<CFpspread1*>(c->attached)) SetWxGridModel(static_cast<wxWindow*>(c->backend), grid);
    }
    for (const auto& c : dlg->Controls()) SyncControl(dlg, c.get());
    return focusDefault;
  }

  void Initialise(CDialog* dlg) {
    BOOL focusDefault = InitialiseControls(dlg);
    if (auto* w = dynamic_cast<DialogWindow*>(Win(dlg))) w->SetTitle(wxString::FromUTF8(dlg->m_caption.Utf8()));
    if (focusDefault) dlg->SetInitialFocus();
    if (ControlState* f = dlg->FocusedControl()) SyncFocus(dlg, f);
  }

  void ForgetTimers(CWnd* wnd) {
    for (auto it = m_timers.begin(); it != m_timers.end();) {
      if (it->first.first == wnd) {
        it->second->Stop();
        it = m_timers.erase(it);
      } else {
        ++it;
      }
    }
  }

  void Forget(CDialog* dlg) {
    if (auto* w = dynamic_cast<DialogWindow*>(Win(dlg))) {
      for (CDialog* page : w->m_pages) Forget(page);  // their panels go with the sheet's window
      w->m_pages.clear();
    }
    ForgetTimers(dlg);
    for (const auto& c : dlg->Controls()) c->backend = nullptr;
    dlg->m_backend = nullptr;
  }

  std::map<std::pair<CWnd*, UINT_PTR>, std::unique_ptr<wxTimer>> m_timers;
  wxWindow* m_capture = nullptr;

};

// GTK's default theme makes controls larger than the dialog templates allow.
void ApplyCompactTheme() {
  using NewFn = void* (*)();
  using LoadFn = int (*)(void*, const char*, long, void**);
  using ScreenFn = void* (*)();
  using AddFn = void (*)(void*, void*, unsigned);
  auto newProvider = reinterpret_cast<NewFn>(dlsym(RTLD_DEFAULT, "gtk_css_provider_new"));
  auto load = reinterpret_cast<LoadFn>(dlsym(RTLD_DEFAULT, "gtk_css_provider_load_from_data"));
  auto screen = reinterpret_cast<ScreenFn>(dlsym(RTLD_DEFAULT, "gdk_screen_get_default"));
  auto add = reinterpret_cast<AddFn>(dlsym(RTLD_DEFAULT, "gtk_style_context_add_provider_for_screen"));
  if (!newProvider || !load || !screen || !add) return;
  const char* css =
      "button, entry, combobox button, spinbutton { min-height: 0; min-width: 0; padding: 0 2px; }\n"
      "checkbutton, radiobutton { min-height: 0; padding: 0; }\n"
      "check, radio { min-height: 12px; min-width: 12px; margin: 0 4px 0 0; }\n"
      "entry { padding: 0 2px; }\n";
  void* provider = newProvider();
  load(provider, css, -1, nullptr);
  if (void* s = screen()) add(s, provider, 800 /* GTK_STYLE_PROVIDER_PRIORITY_USER */);
}

}  // namespace

namespace platform {

CString MessageTextFittingScreen(const CString& text) {
  wxWindow* parent = ModalParent();
  const int found = parent ? wxDisplay::GetFromWindow(parent) : wxNOT_FOUND;
  const int display = found != wxNOT_FOUND ? found : 0;
  const int widest = std::min(wxDisplay(static_cast<unsigned>(display)).GetClientArea().GetWidth() * 2 / 5, 520);
  // Measured bold: the toolkit may set the message so.
  wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).Bold();
  wxScreenDC dc;
  dc.SetFont(font);
  auto width = [&](const CString& piece) { return dc.GetTextExtent(wxString::FromUTF8(piece.Utf8())).GetWidth(); };
  CString out;
  CString word;
  // A word wider than the box goes on in the next line: after its last slash that fits, else
  // at the last letter that fits.
  auto flush = [&] {
    while (width(word) > widest) {
      int cut = 1;
      while (cut < word.GetLength() && width(word.Left(cut + 1)) <= widest) ++cut;
      const int slash = word.Left(cut).ReverseFind(L'/');
      if (slash > 0) cut = slash + 1;
      out += word.Left(cut) + "\n";
      word = word.Mid(cut);
    }
    out += word;
    word.Empty();
  };
  for (int i = 0; i < text.GetLength(); ++i) {
    const wchar_t c = text[i];
    if (c == L' ' || c == L'\n' || c == L'\t') {
      flush();
      out += c;
    } else {
      word += c;
    }
  }
  flush();
  return out;
}

void InstallWxFrames();
int FilterAppEvent(wxEvent& e);
}  // namespace platform

namespace {

class OmvikWxApp : public wxApp {
 public:
  bool OnInit() override { return true; }
  int FilterEvent(wxEvent& e) override { return platform::FilterAppEvent(e); }
};

void AssertHandler(const wxString& file, int line, const wxString& func, const wxString& cond, const wxString& msg) {
  // An assertion must never open a dialog that nobody can close (tests, Xvfb): report it.
  fprintf(stderr, "wx assertion: %s:%d %s: %s %s\n", static_cast<const char*>(file.utf8_str()), line,
          static_cast<const char*>(func.utf8_str()), static_cast<const char*>(cond.utf8_str()),
          static_cast<const char*>(msg.utf8_str()));
}

// The timers of CallLater not yet deleted: those still waiting when the backend shuts down go
// with it.
std::set<wxTimer*>& LaterTimers() {
  static std::set<wxTimer*> timers;
  return timers;
}

}  // namespace

namespace platform {

bool InitWxBackend(int argc, char** argv) {
  wxSetAssertHandler(AssertHandler);
  wxApp::SetInstance(new OmvikWxApp());
  if (!wxEntryStart(argc, argv)) return false;
  if (!wxTheApp->CallOnInit()) return false;
  // Files and messages use the C conventions for numbers, whatever the desktop's locale.
  std::setlocale(LC_NUMERIC, "C");
  wxInitAllImageHandlers();
  ApplyCompactTheme();
  g_wx = new WxBackend();
  SetBackend(g_wx);
  g_openModals.Register();
  // A click in help mode on a dialog, a property page or one of their controls opens the help of
  // that dialog or page.
  wxhelp::AddHelpClickResolver([](wxWindow* clicked) {
    for (wxWindow* w = clicked; w; w = w->IsTopLevel() ? nullptr : w->GetParent()) {
      if (auto* host = dynamic_cast<ControlHost*>(w)) {
        host->Dlg()->RouteHelp();
        return true;
      }
    }
    return false;
  });
  InstallWxFrames();
  InstallWxPrintServices();
  return true;
}

void ShutdownWxBackend() {
  g_openModals.Unregister();
  for (wxTimer* t : LaterTimers()) delete t;
  LaterTimers().clear();
  wxTheApp->OnExit();
  wxEntryCleanup();
}

int RunWxApplication(int argc, char** argv, const std::function<CWinAppEx*()>& makeApp) {
  if (!InitWxBackend(argc, argv)) return 1;
  CWinAppEx* app = makeApp();
  int code = 0;
  if (app && app->InitInstance()) {
    if (app->m_pMainWnd && WxWindowOf(app->m_pMainWnd)) {
      wxTheApp->SetTopWindow(WxWindowOf(app->m_pMainWnd));
      wxTheApp->OnRun();
    }
    code = app->ExitInstance();
  }
  ShutdownWxBackend();
  return code;
}

bool AnyModalOpen() { return !g_openModals.m_open.empty(); }

wxWindow* ModalParent() {
  for (auto it = g_openModals.m_open.rbegin(); it != g_openModals.m_open.rend(); ++it)
    if (LiveWindow(*it)) return *it;
  // The program's modeless dialog (the Main Menu) stands above the main window: a window kept
  // above it stays above both, whichever of them is clicked.
  for (auto node = wxTopLevelWindows.GetLast(); node; node = node->GetPrevious()) {
    auto* d = dynamic_cast<DialogWindow*>(node->GetData());
    if (d && !d->IsModal() && LiveWindow(d)) return d;
  }
  wxWindow* top = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
  return LiveWindow(top) ? top : nullptr;
}

wxWindow* WxWindowOf(CWnd* wnd) {
  if (!wnd) return nullptr;
  if (wnd->IsControl()) return static_cast<wxWindow*>(wnd->Control()->backend);
  return dynamic_cast<wxWindow*>(static_cast<wxObject*>(wnd->m_backend));
}

namespace {
bool SaveScreenshotOf(wxWindow* w, const char* pngPath) {
  if (!w) return false;
  w->Refresh();
  w->Update();
  if (wxEventLoopBase* loop = wxEventLoopBase::GetActive()) loop->YieldFor(wxEVT_CATEGORY_UI);
  // GTK draws the window with its children into an image: independent of what the screen shows.
  using SurfaceCreate = void* (*)(int, int, int);
  using Create = void* (*)(void*);
  using Draw = void (*)(void*, void*);
  using WritePng = int (*)(void*, const char*);
  using Destroy = void (*)(void*);
  using GetInt = int (*)(void*);
  auto surfaceCreate = reinterpret_cast<SurfaceCreate>(dlsym(RTLD_DEFAULT, "cairo_image_surface_create"));
  auto create = reinterpret_cast<Create>(dlsym(RTLD_DEFAULT, "cairo_create"));
  auto draw = reinterpret_cast<Draw>(dlsym(RTLD_DEFAULT, "gtk_widget_draw"));
  auto writePng = reinterpret_cast<WritePng>(dlsym(RTLD_DEFAULT, "cairo_surface_write_to_png"));
  auto destroyCr = reinterpret_cast<Destroy>(dlsym(RTLD_DEFAULT, "cairo_destroy"));
  auto destroySurface = reinterpret_cast<Destroy>(dlsym(RTLD_DEFAULT, "cairo_surface_destroy"));
  auto allocW = reinterpret_cast<GetInt>(dlsym(RTLD_DEFAULT, "gtk_widget_get_allocated_width"));
  auto allocH = reinterpret_cast<GetInt>(dlsym(RTLD_DEFAULT, "gtk_widget_get_allocated_height"));
  if (!surfaceCreate || !create || !draw || !writePng || !destroyCr || !destroySurface || !allocW || !allocH)
    return false;
  void* widget = w->GetHandle();
  int width = allocW(widget), height = allocH(widget);
  if (width <= 0 || height <= 0) return false;
  void* surface = surfaceCreate(1 /* CAIRO_FORMAT_RGB24 */, width, height);
  void* cr = create(surface);
  draw(widget, cr);
  int status = writePng(surface, pngPath);
  destroyCr(cr);
  destroySurface(surface);
  return status == 0;
}
}  // namespace

bool SaveWindowScreenshot(CWnd* wnd, const char* pngPath) { return SaveScreenshotOf(WxWindowOf(wnd), pngPath); }

bool SavePrintPreviewScreenshot(const char* pngPath) {
  for (wxWindow* w : wxTopLevelWindows)
    if (auto* preview = dynamic_cast<wxPreviewFrame*>(w); preview && preview->IsShown())
      return SaveScreenshotOf(preview, pngPath);
  return false;
}

COLORREF PngPixel(const char* pngPath, CPoint p) {
  wxLogNull quiet;  // a missing or broken file is an answer here, not a message box
  wxImage img;
  if (!img.LoadFile(pngPath, wxBITMAP_TYPE_PNG)) return kNoPixel;
  if (p.x < 0 || p.y < 0 || p.x >= img.GetWidth() || p.y >= img.GetHeight()) return kNoPixel;
  return RGB(img.GetRed(p.x, p.y), img.GetGreen(p.x, p.y), img.GetBlue(p.x, p.y));
}

bool ReadPng(const char* pngPath, PixelImage& image) {
  wxLogNull quiet;  // a missing or broken file is an answer here, not a message box
  wxImage img;
  if (!img.LoadFile(pngPath, wxBITMAP_TYPE_PNG)) return false;
  image.Resize(img.GetWidth(), img.GetHeight());
  for (int y = 0; y < img.GetHeight(); ++y)
    for (int x = 0; x < img.GetWidth(); ++x) image.Set(x, y, RGB(img.GetRed(x, y), img.GetGreen(x, y), img.GetBlue(x, y)));
  return true;
}

COLORREF ScreenPixel(CPoint p) {
  auto root = GtkFn<void* (*)()>("gdk_get_default_root_window");
  auto grab = GtkFn<void* (*)(void*, int, int, int, int)>("gdk_pixbuf_get_from_window");
  auto pixels = GtkFn<const unsigned char* (*)(void*)>("gdk_pixbuf_read_pixels");
  auto unref = GtkFn<void (*)(void*)>("g_object_unref");
  if (!root || !grab || !pixels || !unref || !root()) return kNoPixel;
  void* pixbuf = grab(root(), p.x, p.y, 1, 1);  // none for a point off the screen
  if (!pixbuf) return kNoPixel;
  const unsigned char* rgb = pixels(pixbuf);
  const COLORREF c = RGB(rgb[0], rgb[1], rgb[2]);
  unref(pixbuf);
  return c;
}

::CDialog* TopModalDialog() {
  if (!g_wx || g_wx->m_modalStack.empty()) return nullptr;
  return g_wx->m_modalStack.back();
}

void RunEventLoop() { wxTheApp->OnRun(); }

void SimulateKeyPress(CWnd* wnd, int keyCode) {
  wxWindow* w = WxWindowOf(wnd);
  if (!w) return;
  wxKeyEvent key(wxEVT_KEY_DOWN);
  key.m_keyCode = keyCode;
  key.SetEventObject(w);
  w->GetEventHandler()->ProcessEvent(key);
}

CString HelpWindowPage() {
  wxHtmlWindow* view = wxhelp::View();
  return view ? CString(view->GetOpenedPage().utf8_string()) : CString();
}

CString HelpWindowText() {
  wxHtmlWindow* view = wxhelp::View();
  return view ? CString(view->ToText().utf8_string()) : CString();
}

bool SaveHelpWindowScreenshot(const char* pngPath) { return SaveScreenshotOf(wxhelp::Window(), pngPath); }

void CloseHelpWindow() {
  if (wxFrame* help = wxhelp::Window()) help->Close();
}

CRect HelpLinkScreenRect(const CString& href) {
  wxHtmlWindow* view = wxhelp::View();
  if (!view) return CRect();
  const wxString want = wxString::FromUTF8(href.Utf8());
  const wxHtmlContainerCell* root = view->GetInternalRepresentation();
  if (!root) return CRect();
  for (wxHtmlTerminalCellsInterator it(root->GetFirstTerminal(), root->GetLastTerminal()); it; ++it) {
    const wxHtmlCell* c = *it;
    const wxHtmlLinkInfo* link = c->GetLink();
    if (!link || link->GetHref() != want) continue;
    const wxPoint p = view->ClientToScreen(view->CalcScrolledPosition(c->GetAbsPos()));
    return CRect(p.x, p.y, p.x + c->GetWidth(), p.y + c->GetHeight());
  }
  return CRect();
}

CRect ScreenRectOf(CWnd* wnd) {
  wxWindow* w = WxWindowOf(wnd);
  if (!w) return CRect();
  const wxRect r = w->GetScreenRect();
  return CRect(r.x, r.y, r.x + r.width, r.y + r.height);
}

CRect ControlRectOf(CWnd* control) {
  wxWindow* w = WxWindowOf(control);
  if (!w) return CRect();
  const wxRect r = w->GetRect();
  return CRect(r.x, r.y, r.x + r.width, r.y + r.height);
}

CRect CaptionHelpButtonRect(CWnd* dialog) {
  auto* d = dynamic_cast<DialogWindow*>(WxWindowOf(dialog));
  if (!d || !d->HelpButton()) return CRect();
  const wxRect r = d->HelpButton()->GetRect();
  return CRect(r.x, r.y, r.x + r.width, r.y + r.height);
}

double LabelPointSize(CWnd* control) {
  auto child = GtkFn<void* (*)(void*)>("gtk_bin_get_child");
  auto context = GtkFn<void* (*)(void*)>("gtk_widget_get_pango_context");
  auto description = GtkFn<void* (*)(void*)>("pango_context_get_font_description");
  auto size = GtkFn<int (*)(void*)>("pango_font_description_get_size");
  wxWindow* w = WxWindowOf(control);
  if (!w || !w->GetHandle() || !child || !context || !description || !size) return 0;
  void* label = child(w->GetHandle());
  void* ctx = label ? context(label) : nullptr;
  void* font = ctx ? description(ctx) : nullptr;
  return font ? size(font) / 1024.0 : 0;  // in Pango's units of 1/1024 point
}

CSize ClientSizeOf(CWnd* wnd) {
  wxWindow* w = WxWindowOf(wnd);
  return w ? CSize(w->GetClientSize().x, w->GetClientSize().y) : CSize();
}

std::vector<CString> GridHeaderLines(CWnd* grid, long col, int k) { return WxGridHeaderLines(WxWindowOf(grid), col, k); }

CSize GridCellSize(CWnd* grid, long col, long row) { return WxGridCellSize(WxWindowOf(grid), col, row); }

CRect GridCellScreenRect(CWnd* grid, long col, long row) { return WxGridCellScreenRect(WxWindowOf(grid), col, row); }

CString TextClipping(CWnd* control) {
  struct Alloc {
    int x, y, width, height;
  };
  using ForAll = void (*)(void*, void (*)(void*, void*), void*);
  auto isA = GtkFn<int (*)(void*, unsigned long)>("g_type_check_instance_is_a");
  auto containerType = GtkFn<unsigned long (*)()>("gtk_container_get_type");
  auto labelType = GtkFn<unsigned long (*)()>("gtk_label_get_type");
  auto forall = GtkFn<ForAll>("gtk_container_forall");
  auto visible = GtkFn<int (*)(void*)>("gtk_widget_is_visible");
  auto layoutOf = GtkFn<void* (*)(void*)>("gtk_label_get_layout");
  auto pixelSize = GtkFn<void (*)(void*, int*, int*)>("pango_layout_get_pixel_size");
  auto textOf = GtkFn<const char* (*)(void*)>("gtk_label_get_text");
  auto allocation = GtkFn<void (*)(void*, Alloc*)>("gtk_widget_get_allocation");
  auto translate = GtkFn<int (*)(void*, void*, int, int, int*, int*)>("gtk_widget_translate_coordinates");
  if (!isA || !containerType || !labelType || !forall || !visible || !layoutOf || !pixelSize || !textOf ||
      !allocation || !translate)
    return "toolkit functions missing";
  wxWindow* w = WxWindowOf(control);
  if (!w || !w->GetHandle()) return CString();
  void* top = w->GetHandle();
  using IsAFn = int (*)(void*, unsigned long);
  struct Walk {
    unsigned long containerType, labelType;
    IsAFn is;
    ForAll forall;
    std::vector<void*> labels;
    static void Visit(void* widget, void* data) {
      auto* walk = static_cast<Walk*>(data);
      if (walk->is(widget, walk->labelType)) walk->labels.push_back(widget);
      else if (walk->is(widget, walk->containerType)) walk->forall(widget, &Walk::Visit, walk);
    }
  } walk{containerType(), labelType(), isA, forall, {}};
  Walk::Visit(top, &walk);
  Alloc outer{};
  allocation(top, &outer);
  for (void* label : walk.labels) {
    const char* text = textOf(label);
    if (!visible(label) || !text || !*text) continue;
    int needW = 0, needH = 0;
    pixelSize(layoutOf(label), &needW, &needH);
    Alloc a{};
    allocation(label, &a);
    int x = 0, y = 0;
    if (label != top) translate(label, top, 0, 0, &x, &y);
    if (needW > a.width || needH > a.height || x < 0 || y < 0 || x + a.width > outer.width ||
        y + a.height > outer.height)
      return CString::Formatted("\"%s\" needs %dx%d px, has %dx%d at (%d, %d) in %dx%d", text, needW, needH,
                                a.width, a.height, x, y, outer.width, outer.height);
  }
  return CString();
}

bool ShowsChecked(CWnd* control) {
  // dynamic_cast, not wxDynamicCast: the macro casts down before it checks the class.
  wxWindow* w = WxWindowOf(control);
  if (auto* radio = dynamic_cast<wxRadioButton*>(w)) return radio->GetValue();
  if (auto* check = dynamic_cast<wxCheckBox*>(w)) return check->GetValue();
  if (auto* toggle = dynamic_cast<wxToggleButton*>(w)) return toggle->GetValue();
  return false;
}

void ClickAtScreen(CPoint p) {
  wxUIActionSimulator sim;
  sim.MouseMove(p.x, p.y);
  sim.MouseClick();
}

void CallLater(int ms, std::function<void()> fn) {
  auto* t = new wxTimer();
  LaterTimers().insert(t);
  t->Bind(wxEVT_TIMER, [t, fn](wxTimerEvent&) {
    fn();
    t->Stop();
    wxTheApp->CallAfter([t] {
      LaterTimers().erase(t);
      delete t;
    });
  });
  t->StartOnce(ms);
}

}  // namespace platform
