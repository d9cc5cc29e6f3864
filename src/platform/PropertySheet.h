// Property sheets: a modal dialog with a strip of tabs, one page of controls shown at a time,
// and the framework's buttons below the pages. Each page is a full dialog of its own (controls,
// focus, data exchange, painting) built from a DS_CHILD template the first time it is shown.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "Wnd.h"

class CPropertySheet;

class CPropertyPage : public CDialog {
 public:
  explicit CPropertyPage(UINT templateId);
  virtual BOOL OnSetActive();   // FALSE keeps the page that was active
  virtual BOOL OnKillActive();  // a refused exchange keeps the page
  void OnOK() override;         // the sheet's OK, after this page's exchange; ends nothing
  void OnCancel() override;
  // Key-downs inside the page reach this first; TRUE consumes the message, FALSE lets the sheet
  // take it (Enter: its default button; Escape: Cancel).
  virtual BOOL PreTranslateMessage(MSG* msg);
  CPropertySheet* GetSheet() const { return m_sheet; }
  bool IsPageCreated() const { return m_pageCreated; }

  // Keys pressed while the focus is inside the page.
  void RouteEnter() override;
  void RouteEscape() override;
  void RouteFocus(int id) override;

 private:
  friend class CPropertySheet;
  bool PreTranslateKey(UINT key);
  CPropertySheet* m_sheet = nullptr;
  bool m_pageCreated = false;
};

// Where everything of a sheet goes, in dialog units of the sheet's client area: the tabs in rows
// of equal fixed-size buttons, then the page area (the largest page), then the button row.
struct SheetLayout {
  std::vector<CRect> tabs;
  CRect page;
  CRect ok, cancel, apply, help;
  CSize client;
};
SheetLayout LayoutPropertySheet(CSize pageDlu, int pageCount);
// The same for the pages' templates: the page area is the largest of them.
SheetLayout LayoutPropertySheet(const std::vector<const DialogTemplate*>& pages);

class CPropertySheet : public CDialog {
 public:
  // Ids of the sheet's own controls.
  static constexpr int kApplyId = 12321;
  static constexpr int kHelpId = 9;
  static constexpr int kFirstTabId = 0x7E00;  // tab i has id kFirstTabId + i

  CPropertySheet(const CString& caption, CWnd* parent = nullptr, UINT selectPage = 0);
  ~CPropertySheet() override;
  void AddPage(CPropertyPage* page);  // not owned
  int GetPageCount() const { return static_cast<int>(m_pages.size()); }
  CPropertyPage* GetPage(int index) const;
  // Before the sheet is shown: the page it will open on.
  CPropertyPage* GetActivePage() const { return GetPage(GetActiveIndex()); }
  int GetActiveIndex() const { return m_created ? m_active : static_cast<int>(m_selectPage); }
  // The old page's kill-active first (it may refuse); the new page is created when first shown.
  // Before the sheet is shown: the page it opens on.
  BOOL SetActivePage(int index);
  BOOL SetTabText(int index, const CString& text);  // FALSE for positions without a page
  CString GetTabText(int index) const;              // default: the page template's caption
  INT_PTR DoModal() override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

  ControlState* FocusedControl() const override;
  void SetInitialFocus() override;
  void RouteEnter() override;
  void RouteEscape() override;
  void RouteHelp() override;
  void RouteFocus(int id) override;

  // Client rectangle of the page area, in pixels of the sheet's client area.
  CRect PageAreaPx() const;
  const SheetLayout& Layout() const { return m_layout; }

 private:
  friend class CPropertyPage;
  // Shows page `index`; `askOld` runs the old page's kill-active first.
  BOOL Activate(int index, bool askOld);
  bool CreatePage(CPropertyPage* page);
  void DestroyPages();
  void ShowTabState();
  bool FocusInPage() const;

  std::vector<CPropertyPage*> m_pages;
  std::map<int, CString> m_tabTexts;  // by page; the others show their page's caption
  int m_active = -1;
  UINT m_selectPage = 0;
  std::unique_ptr<DialogTemplate> m_sheetTpl;
  SheetLayout m_layout;
};
