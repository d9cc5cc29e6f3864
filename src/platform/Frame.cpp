/*
 * Keeps the state of frame and pop-up windows and hands changes to a replaceable FrameService,
 * falling back on a headless one when none is set. Menu and toolbar templates are registered by id
 * in shared maps, which the frames consult by id. A command enters through RouteFrameCommand,
 * which asks QueryCommand whether it is enabled, records its first use, then tries OnCommand and
 * last the fallback. The recorded ids feed back into ShownMenu, which leaves out commands neither
 * basic nor used. Pop-ups stay in a shared list from creation to destruction, so that an owner
 * going away can destroy its own first.
 */
#include "Frame.h"

#include "Backend.h"
#include "Bmp.h"
#include "Document.h"

#include <algorithm>
#include <filesystem>

namespace {
// A function-local static is built on the first call, so a registrar that runs during static
// initialisation finds the map ready whatever the order of the source files.
std::map<UINT, const MenuTemplate*>& Menus() {
  static std::map<UINT, const MenuTemplate*> m;
  return m;
}
std::map<UINT, const ToolbarTemplate*>& Toolbars() {
  static std::map<UINT, const ToolbarTemplate*> m;
  return m;
}

// Without a window system the frames keep their state only.
class HeadlessFrames : public FrameService {
 public:
  // Reports success so that LoadFrame goes on to OnCreate without a window system.
  bool CreateFrame(CFrameWnd*) override { return true; }
  void SyncMenu(CFrameWnd*) override {}
  void SyncBars(CFrameWnd*) override {}
  bool CreatePopup(CPopupWnd*, const CRect&) override { return true; }
};
FrameService* g_frames = nullptr;

std::vector<CPopupWnd*>& LivePopups() {
  static std::vector<CPopupWnd*> popups;
  return popups;
}
// Does nothing for a pop-up that is not listed, such as one whose CreatePopup failed or was never
// called.
void ForgetPopup(CPopupWnd* w) {
  auto& live = LivePopups();
  live.erase(std::remove(live.begin(), live.end(), w), live.end());
}
}  // namespace

const MenuTemplate* FindMenuTemplate(UINT id) {
  auto it = Menus().find(id);
  return it == Menus().end() ? nullptr : it->second;
}
const ToolbarTemplate* FindToolbarTemplate(UINT id) {
  auto it = Toolbars().find(id);
  return it == Toolbars().end() ? nullptr : it->second;
}
// The map keeps the address, not a copy, so the template must outlive every lookup. A second
// template with the same id replaces the first.
MenuTemplateRegistrar::MenuTemplateRegistrar(const MenuTemplate& t) { Menus()[t.id] = &t; }
ToolbarTemplateRegistrar::ToolbarTemplateRegistrar(const ToolbarTemplate& t) { Toolbars()[t.id] = &t; }

FrameService& GetFrameService() {
  static HeadlessFrames headless;
  return g_frames ? *g_frames : headless;
}
void SetFrameService(FrameService* s) { g_frames = s; }

namespace {
// `items` filtered; `hidden` is set when anything was left out.
std::vector<MenuItem> KeptItems(const std::vector<MenuItem>& items, const std::set<UINT>& basic,
                                const std::set<UINT>& used, bool& hidden) {
  std::vector<MenuItem> kept;
  // A separator is held back until another item is kept after it, so none leads, trails or
  // doubles. With B and C kept and A not, "sep, A, sep, B, sep, sep, C, sep" becomes "B, sep, C".
  bool separatorDue = false;
  auto keep = [&](MenuItem item) {
    if (separatorDue && !kept.empty()) kept.push_back(MenuItem::Separator());
    separatorDue = false;
    kept.push_back(std::move(item));
  };
  for (const MenuItem& item : items) {
    switch (item.kind) {
      case MenuItem::SEPARATOR: separatorDue = true; break;
      case MenuItem::RECENT_FILES: keep(item); break;
      case MenuItem::COMMAND:
        if (basic.count(item.id) || used.count(item.id)) keep(item);
        else hidden = true;
        break;
      case MenuItem::POPUP: {
        MenuItem popup = item;
        // The recursion shares `hidden`, so a command left out at any depth is reported to the
        // top. A submenu left with no items is dropped whole.
        popup.items = KeptItems(item.items, basic, used, hidden);
        if (!popup.items.empty()) keep(std::move(popup));
        break;
      }
    }
  }
  return kept;
}
}  // namespace

std::vector<MenuItem> PersonalisedMenu(const std::vector<MenuItem>& items, const std::set<UINT>& basic,
                                       const std::set<UINT>& used) {
  bool hidden = false;
  std::vector<MenuItem> kept = KeptItems(items, basic, used, hidden);
  if (hidden) {
    if (!kept.empty()) kept.push_back(MenuItem::Separator());
    kept.push_back(MenuItem::Command("Show &Full Menu", ID_SHOW_FULL_MENU));
  }
  return kept;
}

bool LoadUserImages(const CString& path, std::uintmax_t maxBytes, std::vector<PixelImage>& images) {
  std::error_code ec;
  // The size is checked before the bitmap is read, and the error_code overload reports a missing
  // file without throwing.
  const std::uintmax_t size = std::filesystem::file_size(std::filesystem::path(path.Utf8()), ec);
  if (ec || size > maxBytes) return false;
  PixelImage strip;
  if (!platform::ReadBmpFile(path, strip) || strip.width < kUserImageWidth || strip.height < kUserImageHeight)
    return false;
  // Integer division drops a partial image at the right: a strip two and a half images wide gives
  // two. Rows below the image height are ignored too.
  std::vector<PixelImage> read(static_cast<size_t>(strip.width / kUserImageWidth));
  for (size_t i = 0; i < read.size(); ++i) {
    read[i].Resize(kUserImageWidth, kUserImageHeight);
    for (int y = 0; y < kUserImageHeight; ++y)
      for (int x = 0; x < kUserImageWidth; ++x)
        read[i].Set(x, y, strip.Get(static_cast<int>(i) * kUserImageWidth + x, y));
  }
  // Assigned only here, so a failed load leaves the caller's images as they were.
  images = std::move(read);
  return true;
}

CFrameWnd::CFrameWnd() = default;
CFrameWnd::~CFrameWnd() {
  if (m_created) {
    // Its pop-ups go first, as with DestroyWindow: they would be left pointing at a freed owner.
    platform::DestroyOwnedPopups(this);
    GetBackend().DestroyWindow(this);
    m_created = false;
  }
}

BOOL CFrameWnd::LoadFrame(UINT menuId, const CString& title) {
  if (menuId && !FindMenuTemplate(menuId)) return FALSE;
  m_menuId = menuId;
  m_strTitle = title;
  m_caption = title;
  // Set before OnCreate runs, so that SetMenuTemplate or SetBarLook called from there reaches the
  // service. Both failure paths clear it again, which keeps the destructor from destroying the
  // window a second time.
  m_created = true;
  if (!GetFrameService().CreateFrame(this)) {
    m_created = false;
    return FALSE;
  }
  if (OnCreate() == -1) {
    GetBackend().DestroyWindow(this);
    m_created = false;
    return FALSE;
  }
  return TRUE;
}

CDocument* CFrameWnd::GetActiveDocument() {
  const std::vector<CDocument*>& open = platform::OpenDocuments();
  return open.empty() ? nullptr : open.back();
}

void CFrameWnd::OnUpdateFrameTitle() {
  CDocument* doc = GetActiveDocument();
  const CString caption = doc ? doc->GetTitle() + " - " + m_strTitle : m_strTitle;
  if (caption != GetWindowTextStr()) SetWindowText(caption);
}

void CFrameWnd::SetMenuTemplate(UINT menuId) {
  m_menuId = menuId;
  // Before LoadFrame only the id is stored.
  if (m_created) GetFrameService().SyncMenu(this);
}

BOOL CFrameWnd::CreateToolBar(UINT toolbarId) {
  if (!FindToolbarTemplate(toolbarId)) return FALSE;
  m_toolbarId = toolbarId;
  m_toolbarShown = true;
  GetFrameService().SyncBars(this);
  return TRUE;
}

BOOL CFrameWnd::CreateStatusBar(const std::vector<CString>& panes) {
  m_statusPanes = panes;
  m_statusShown = true;
  GetFrameService().SyncBars(this);
  return TRUE;
}

void CFrameWnd::SetStatusText(int pane, const CString& text) {
  if (pane < 0 || pane >= static_cast<int>(m_statusPanes.size())) return;
  m_statusPanes[static_cast<size_t>(pane)] = text;
  GetFrameService().SyncBars(this);
}

void CFrameWnd::CustomizeToolBar() { GetFrameService().CustomizeToolBar(this); }

CString CFrameWnd::BarLayout() { return GetFrameService().BarLayout(this); }

void CFrameWnd::SetBarLook(int lookId) {
  m_barLook = lookId;
  if (m_created) GetFrameService().SyncBars(this);
}

void CFrameWnd::ShowToolBar(bool show) {
  m_toolbarShown = show;
  GetFrameService().SyncBars(this);
}

void CFrameWnd::ShowStatusBar(bool show) {
  m_statusShown = show;
  GetFrameService().SyncBars(this);
}

CCmdUI CFrameWnd::QueryCommand(UINT id) {
  CCmdUI ui;
  ui.m_nID = id;
  // The first match decides: the command's own update rule, then its own handler, then the
  // fallback rule. With only a command fallback the item keeps its default state, since the
  // fallback may handle it.
  auto it = m_updates.find(id);
  if (id == ID_SHOW_FULL_MENU) {
    // The frame's own entry: always enabled.
  } else if (it != m_updates.end()) {
    it->second(&ui);
  } else if (m_commands.count({BN_CLICKED, static_cast<int>(id)})) {
    // The frame's own command without an update rule: enabled.
  } else if (m_fallbackUpdate) {
    m_fallbackUpdate(id, &ui);
  } else if (!m_commands.count({BN_CLICKED, static_cast<int>(id)}) && !m_fallback) {
    ui.m_enabled = false;  // no handler: the framework disables the item
  }
  return ui;
}

std::vector<MenuItem> CFrameWnd::ShownMenu() const {
  const MenuTemplate* t = FindMenuTemplate(m_menuId);
  if (!t) return {};
  if (!m_personalMenus || m_fullMenus) return t->popups;
  std::vector<MenuItem> shown = t->popups;
  // Filtered one top-level popup at a time, so each gets its own "Show Full Menu" entry when it
  // hides something, and none disappears from the menu bar.
  for (MenuItem& popup : shown) popup.items = PersonalisedMenu(popup.items, m_basicCommands, m_usedCommands);
  return shown;
}

bool CFrameWnd::RouteFrameCommand(UINT id) {
  if (id == ID_SHOW_FULL_MENU) {
    m_fullMenus = true;
    m_menuStale = true;
    return true;
  }
  // Checked again on routing, so a disabled command neither runs nor counts as used.
  if (!QueryCommand(id).m_enabled) return false;
  // Counted before it runs: a command may end the frame.
  if (m_usedCommands.insert(id).second) {
    if (m_personalMenus) m_menuStale = true;
    OnCommandFirstUsed(id);
  }
  // The full menus last for one command; the next enabled one brings the short menus back. This
  // too is done before the command runs, as the frame may be gone afterwards.
  if (m_fullMenus) {
    m_fullMenus = false;
    m_menuStale = true;
  }
  if (OnCommand(id, BN_CLICKED)) return true;
  if (m_fallback) return m_fallback(id) != FALSE;
  return false;
}

CPopupWnd::~CPopupWnd() { ForgetPopup(this); }

BOOL CPopupWnd::CreatePopup(const CRect& rect, CWnd* owner) {
  m_parent = owner;
  m_rect = rect;
  m_created = true;
  m_visible = true;
  if (!GetFrameService().CreatePopup(this, rect)) {
    m_created = false;
    m_visible = false;
    return FALSE;
  }
  // Listed only once the service has created it.
  LivePopups().push_back(this);
  return TRUE;
}

namespace platform {
void DestroyOwnedPopups(CWnd* owner) {
  // Collected first because destroying a pop-up can run ForgetPopup, which erases from the live
  // list and would invalidate a loop over it.
  std::vector<CPopupWnd*> owned;
  for (CPopupWnd* w : LivePopups())
    if (w->GetParent() == owner) owned.push_back(w);
  for (CPopupWnd* w : owned) w->DestroyWindow();
}
}  // namespace platform

void CPopupWnd::RoutePaint(CDC* dc) {
  // The previous target is put back afterwards, so a paint nested inside another leaves the outer
  // one its own device context.
  CDC* saved = m_paintTarget;
  m_paintTarget = dc;
  OnPaint();
  m_paintTarget = saved;
}
