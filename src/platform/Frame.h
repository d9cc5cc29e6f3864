// Frame windows: the main window with its menu bar, toolbar and status bar, and pop-up
// windows the program paints itself (the splash window). Menus and toolbars are templates
// registered by id, like dialog templates.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "Gdi.h"
#include "Wnd.h"

class CDocument;

struct MenuItem {
  // RECENT_FILES stands for the list of recently used files, with ids from `id` on.
  enum Kind { COMMAND, SEPARATOR, POPUP, RECENT_FILES };
  Kind kind = COMMAND;
  CString text;  // "&New\tCtrl+N": the accelerator after a tab is shown and bound
  UINT id = 0;
  std::vector<MenuItem> items;  // POPUP

  // The items as menu templates write them.
  static MenuItem Command(const char* text, UINT id) { return {COMMAND, text, id, {}}; }
  static MenuItem Separator() { return {SEPARATOR, {}, 0, {}}; }
  static MenuItem RecentFiles(const char* text, UINT firstId) { return {RECENT_FILES, text, firstId, {}}; }
  static MenuItem Popup(const char* text, std::vector<MenuItem> items) {
    return {POPUP, text, 0, std::move(items)};
  }
};

struct MenuTemplate {
  UINT id = 0;
  std::vector<MenuItem> popups;
};

struct ToolbarButton {
  UINT id = 0;          // 0: separator
  CString face;         // code-drawn face name
  CString tooltip;
};

struct ToolbarTemplate {
  UINT id = 0;
  std::vector<ToolbarButton> buttons;
};

// A toolbar the user made in the customisation dialog: its id (one of kUserToolbarIds), its name,
// and its buttons as indices into the frame's toolbar template, in the order shown.
struct UserToolbar {
  UINT id = 0;
  CString name;
  std::vector<int> buttons;
  bool operator==(const UserToolbar& o) const { return id == o.id && name == o.name && buttons == o.buttons; }
};
constexpr UINT kFirstUserToolbarId = 59432;
constexpr int kUserToolbarCount = 10;

const MenuTemplate* FindMenuTemplate(UINT id);
const ToolbarTemplate* FindToolbarTemplate(UINT id);
struct MenuTemplateRegistrar {
  explicit MenuTemplateRegistrar(const MenuTemplate& t);
};
struct ToolbarTemplateRegistrar {
  explicit ToolbarTemplateRegistrar(const ToolbarTemplate& t);
};

// The last entry of a personalised menu: shows the menus in full until the next command.
constexpr UINT ID_SHOW_FULL_MENU = 0xE1F0;

// A menu as personalised menus show it: commands that are basic or used stay, and so does the
// recent-file list; a pop-up keeps what stays of it; separators stand only between kept items.
// When anything was left out, a last entry (ID_SHOW_FULL_MENU) shows the full menu.
std::vector<MenuItem> PersonalisedMenu(const std::vector<MenuItem>& items, const std::set<UINT>& basic,
                                       const std::set<UINT>& used);

// The images of user-defined toolbar buttons: a bitmap file of 16 by 15 pixel images side by side
// (the toolbar's button size). A file larger than `maxBytes`, unreadable, or narrower or lower than
// one image gives none (false, `images` unchanged).
constexpr int kUserImageWidth = 16, kUserImageHeight = 15;
bool LoadUserImages(const CString& path, std::uintmax_t maxBytes, std::vector<PixelImage>& images);

// The state a command shows in menus and toolbars.
class CCmdUI {
 public:
  UINT m_nID = 0;
  bool m_enabled = true;
  int m_checked = 0;
  bool m_checkSet = false;  // a check item: its update handler sets its check, on or off
  CString m_text;
  bool m_textSet = false;
  void Enable(BOOL on = TRUE) { m_enabled = on != FALSE; }
  void SetCheck(int check = 1) {
    m_checked = check;
    m_checkSet = true;
  }
  void SetText(const CString& t) { m_text = t; m_textSet = true; }
};

class CFrameWnd : public CWnd {
 public:
  CFrameWnd();
  ~CFrameWnd() override;

  // Creates the frame window with menu `menuId` (0: none) and the application title `title`.
  BOOL LoadFrame(UINT menuId, const CString& title);
  // The application title; the caption names the active document before it:
  // "<document> - <application title>", or the application title alone.
  CString m_strTitle;
  virtual CDocument* GetActiveDocument();
  virtual void OnUpdateFrameTitle();
  // Replaces the menu bar.
  void SetMenuTemplate(UINT menuId);
  UINT MenuId() const { return m_menuId; }
  BOOL CreateToolBar(UINT toolbarId);
  BOOL CreateStatusBar(const std::vector<CString>& panes);
  void SetStatusText(int pane, const CString& text);
  void ShowToolBar(bool show);
  void ShowStatusBar(bool show);
  bool m_toolbarShown = false, m_statusShown = false;
  UINT m_toolbarId = 0;
  CString m_toolbarName;  // its name where bars are listed and on its floating window
  // The toolbar's buttons as the user arranged them: indices into the toolbar template, in the
  // order shown; a button left out is hidden. Empty: the template as it stands.
  std::vector<int> m_toolbarLayout;
  // The menu a right click on the toolbar opens (0: none).
  UINT m_toolbarMenuId = 0;
  // The customisation dialog of the toolbars, non-modal: shows, hides and orders the buttons,
  // gives them user images, makes, renames and deletes user toolbars. Each change is shown at
  // once and reported through OnToolbarsCustomized.
  void CustomizeToolBar();
  virtual void OnToolbarsCustomized() {}
  // The toolbars the user made (at most kUserToolbarCount).
  std::vector<UserToolbar> m_userToolbars;
  // Where the bars are docked or floating, in the backend's own words (empty: the toolbars
  // docked at the top). Set before the bars are made; BarLayout() tells the layout shown now.
  CString m_barLayout;
  CString BarLayout();
  // The visual style of the bars (ids 205 to 218) where the backend draws them itself.
  int m_barLook = 0;
  void SetBarLook(int lookId);
  // The message pane's text while the pointer is over no command, and each command's prompt there.
  CString m_idleText;
  std::map<UINT, CString> m_commandPrompts;
  // Windows the windows dialog may not close (their own close leaves them open).
  std::function<std::vector<CWnd*>()> m_windowsKeptOpen;
  // Close Window on the frame's own entry: true when this took the close (a project's window closes
  // the project and leaves the program running); false lets the frame close as its close box would.
  std::function<bool()> m_closeOwnEntry;
  // Pictures the user gave toolbar buttons: template index -> index into m_userImages.
  std::map<int, int> m_toolbarImages;
  std::vector<PixelImage> m_userImages;

  // Menu personalisation: while on, each menu shows its basic commands and those the user has
  // used (every command routed through the frame counts), and a last entry that shows it in full.
  bool m_personalMenus = false;
  std::set<UINT> m_basicCommands, m_usedCommands;
  // The pop-ups of the menu bar as they are shown now.
  std::vector<MenuItem> ShownMenu() const;
  // The shown menu no longer matches the state above; the backend rebuilds it when no menu is open.
  bool m_menuStale = false;
  // A command was used for the first time.
  virtual void OnCommandFirstUsed(UINT) {}
  std::vector<CString> m_statusPanes;
  void DragAcceptFiles(BOOL on = TRUE) { m_acceptFiles = on != FALSE; }
  bool m_acceptFiles = false;

  virtual int OnCreate() { return 0; }
  // Files dropped on the frame.
  virtual void OnDropFiles(const std::vector<CString>& files) {}

  // Update handlers: called before a menu opens and while idle, per command id.
  void OnUpdateId(UINT id, std::function<void(CCmdUI*)> h) { m_updates[id] = std::move(h); }
  CCmdUI QueryCommand(UINT id);
  // A command from a menu, toolbar or accelerator: runs only when enabled.
  bool RouteFrameCommand(UINT id);
  // Keys that send a command wherever the frame has the focus ("F1", "Shift+F1"), besides
  // those the menus show after their items' text.
  std::vector<std::pair<CString, UINT>> m_accelerators;
  // In help mode a click on a menu item or tool button (id), or on the frame itself (0), asks
  // for help instead of running the command.
  virtual void OnCommandHelp(UINT id) {}

  // The recently used files the menus list in place of a RECENT_FILES item.
  std::function<std::vector<CString>()> m_recentFiles;

  // Commands that no frame handler takes go to this fallback (the application's commands).
  std::function<BOOL(UINT)> m_fallback;
  std::function<void(UINT, CCmdUI*)> m_fallbackUpdate;

 protected:
  UINT m_menuId = 0;
  bool m_fullMenus = false;
  std::map<UINT, std::function<void(CCmdUI*)>> m_updates;
};

// A pop-up window without caption that the program paints itself. It belongs to its owner:
// destroying the owner destroys it first.
class CPopupWnd : public CWnd {
 public:
  ~CPopupWnd() override;
  BOOL CreatePopup(const CRect& rect, CWnd* owner);
  void RoutePaint(CDC* dc);
  CDC* PaintTargetDC() const override { return m_paintTarget; }
  // Called once the window is gone, whoever destroyed it; an object that owns itself deletes
  // itself here.
  virtual void PostNcDestroy() {}

 private:
  CDC* m_paintTarget = nullptr;
};

namespace platform {
// Destroys the pop-up windows that `owner` owns (before the owner itself goes).
void DestroyOwnedPopups(CWnd* owner);
}  // namespace platform

// The frame service of the backend (wx: real frames; headless: state only).
class FrameService {
 public:
  virtual ~FrameService() = default;
  virtual bool CreateFrame(CFrameWnd* frame) = 0;
  virtual void SyncMenu(CFrameWnd* frame) = 0;
  virtual void SyncBars(CFrameWnd* frame) = 0;
  virtual bool CreatePopup(CPopupWnd* wnd, const CRect& rect) = 0;
  // Opens the non-modal customisation dialog of the frame's toolbars (raises it when open).
  virtual void CustomizeToolBar(CFrameWnd*) {}
  // The docking layout shown now (CFrameWnd::m_barLayout's words).
  virtual CString BarLayout(CFrameWnd* frame) { return frame->m_barLayout; }
  // The windows dialog: the program's open windows, one of them brought forward or closed.
  virtual void ShowWindowsDialog(CFrameWnd*) {}
};
FrameService& GetFrameService();
void SetFrameService(FrameService* s);

