/*
 * Lays out and runs a modal sheet of tabbed pages. DoModal computes the layout from the page
 * templates, builds a template for the sheet's own tabs and buttons and runs it as an ordinary
 * dialog. OnInitDialog and tab clicks go through Activate, which creates a page on its first
 * showing and hides the one before it. Sheet and page each keep a focus id, and the Route methods
 * decide which of the two gets a key. Pages are not owned: DestroyPages takes down their windows
 * when the modal loop ends, and the objects can be shown again.
 */
#include "PropertySheet.h"

#include <algorithm>

#include "Backend.h"

// ---------------------------------------------------------------------------------------------
// Layout, in dialog units

namespace {
constexpr int kMargin = 7;
constexpr int kTabCx = 48, kTabCy = 13;
constexpr int kTabGap = 2;  // between the tab rows and the page area
constexpr int kButtonCx = 50, kButtonCy = 14, kButtonGap = 6;
}  // namespace

// For a 250 x 150 page area and 7 pages, 250 / 48 gives 5 tabs a row and so 2 rows. The page area
// starts at 7 + 26 + 2 = 35 and ends at 185, and the client area becomes 264 x 213.
SheetLayout LayoutPropertySheet(CSize pageDlu, int pageCount) {
  SheetLayout l;
  const int count = std::max(0, pageCount);
  // At least one tab a row, so a page area narrower than a tab cannot cause a division by zero
  // below.
  const int perRow = std::max(1, pageDlu.cx / kTabCx);
  const int rows = (count + perRow - 1) / perRow;
  for (int i = 0; i < count; ++i) {
    const int x = kMargin + (i % perRow) * kTabCx, y = kMargin + (i / perRow) * kTabCy;
    l.tabs.emplace_back(x, y, x + kTabCx, y + kTabCy);
  }
  const int pageTop = kMargin + rows * kTabCy + (rows > 0 ? kTabGap : 0);
  l.page = CRect(kMargin, pageTop, kMargin + pageDlu.cx, pageTop + pageDlu.cy);
  const int buttonsCx = 4 * kButtonCx + 3 * kButtonGap;
  // The four buttons need 218 units, so a narrower page area leaves the client width at 232.
  l.client.cx = kMargin + std::max(pageDlu.cx, buttonsCx) + kMargin;
  const int top = l.page.bottom + kMargin;
  l.client.cy = top + kButtonCy + kMargin;
  // OK, Cancel, Apply, Help from left to right, ending at the right margin.
  CRect* row[] = {&l.ok, &l.cancel, &l.apply, &l.help};
  int x = l.client.cx - kMargin - buttonsCx;
  for (CRect* b : row) {
    *b = CRect(x, top, x + kButtonCx, top + kButtonCy);
    x += kButtonCx + kButtonGap;
  }
  return l;
}

// A null entry adds nothing to the size but still counts as a page, which keeps tab positions
// equal to page indexes.
SheetLayout LayoutPropertySheet(const std::vector<const DialogTemplate*>& pages) {
  CSize largest;
  for (const DialogTemplate* t : pages) {
    if (!t) continue;
    largest.cx = std::max(largest.cx, t->cx);
    largest.cy = std::max(largest.cy, t->cy);
  }
  return LayoutPropertySheet(largest, static_cast<int>(pages.size()));
}

// ---------------------------------------------------------------------------------------------
// CPropertyPage

CPropertyPage::CPropertyPage(UINT templateId) : CDialog(templateId) {}

BOOL CPropertyPage::OnSetActive() { return TRUE; }
BOOL CPropertyPage::OnKillActive() { return UpdateData(TRUE); }
void CPropertyPage::OnOK() {}
void CPropertyPage::OnCancel() {}
BOOL CPropertyPage::PreTranslateMessage(MSG*) { return FALSE; }

// Only the message and the key code are filled in, so an override of PreTranslateMessage has
// nothing else to go by.
bool CPropertyPage::PreTranslateKey(UINT key) {
  MSG msg;
  msg.message = WM_KEYDOWN;
  msg.wParam = key;
  return PreTranslateMessage(&msg) != FALSE;
}

void CPropertyPage::RouteEnter() {
  if (PreTranslateKey(VK_RETURN) || EnterTakenByFocus()) return;
  if (m_sheet) m_sheet->RouteDefaultButton();
  else RouteDefaultButton();
}

void CPropertyPage::RouteEscape() {
  if (PreTranslateKey(VK_ESCAPE)) return;
  // Calls the base version on purpose: the sheet's own RouteEscape would hand the key back to this
  // page while the focus is in it, without end.
  if (m_sheet) m_sheet->CDialog::RouteEscape();
  else CDialog::RouteEscape();
}

// The sheet and its active page share one keyboard focus: a control of the page taking it
// leaves none of the sheet's controls focused.
void CPropertyPage::RouteFocus(int id) {
  CDialog::RouteFocus(id);
  // The id is compared again because the base call may not have left this control focused; only
  // then does the sheet give up its own focus.
  if (id != 0 && FocusId() == id && m_sheet && m_sheet->FocusId() != 0) m_sheet->CDialog::RouteFocus(0);
}

// ---------------------------------------------------------------------------------------------
// CPropertySheet

CPropertySheet::CPropertySheet(const CString& caption, CWnd* parent, UINT selectPage)
    : CDialog(0u, parent), m_selectPage(selectPage) {
  m_caption = caption;
  // A tab's id minus kFirstTabId is its page index: 0x7E02 opens page 2. The range covers 1000
  // tabs.
  OnCommandRange(kFirstTabId, kFirstTabId + 999, [this](UINT id) {
    Activate(static_cast<int>(id) - kFirstTabId, true);
    ShowTabState();  // the click toggled the tab: show the page that is active after all
  });
  OnCommandId(kHelpId, [this] { RouteHelp(); });
}

CPropertySheet::~CPropertySheet() = default;

// Tabs are laid out and built in DoModal, so a page must be added before that to get one.
void CPropertySheet::AddPage(CPropertyPage* page) {
  if (!page) return;
  page->m_sheet = this;
  m_pages.push_back(page);
}

// Null for any index outside the list, including the -1 that m_active holds while no page is
// shown; callers depend on this.
CPropertyPage* CPropertySheet::GetPage(int index) const {
  return index >= 0 && index < GetPageCount() ? m_pages[static_cast<size_t>(index)] : nullptr;
}

BOOL CPropertySheet::SetActivePage(int index) {
  if (!GetPage(index)) return FALSE;
  if (!m_created) {
    m_selectPage = static_cast<UINT>(index);
    return TRUE;
  }
  return Activate(index, true);
}

// The text is kept by index even before the sheet exists, because DoModal reads it back through
// GetTabText when it builds the tabs.
BOOL CPropertySheet::SetTabText(int index, const CString& text) {
  if (!GetPage(index)) return FALSE;
  m_tabTexts[index] = text;
  if (m_created) SetDlgItemText(kFirstTabId + index, text);
  return TRUE;
}

CString CPropertySheet::GetTabText(int index) const {
  CPropertyPage* page = GetPage(index);
  if (!page) return CString();
  auto it = m_tabTexts.find(index);
  if (it != m_tabTexts.end()) return it->second;
  return page->HasTemplate() ? page->Template().caption : CString();
}

CRect CPropertySheet::PageAreaPx() const {
  const CRect& p = m_layout.page;
  return CRect(DluToPixelX(p.left), DluToPixelY(p.top), DluToPixelX(p.right), DluToPixelY(p.bottom));
}

INT_PTR CPropertySheet::DoModal() {
  std::vector<const DialogTemplate*> pageTemplates;
  for (CPropertyPage* page : m_pages) pageTemplates.push_back(page->HasTemplate() ? &page->Template() : nullptr);
  m_layout = LayoutPropertySheet(pageTemplates);
  auto tpl = std::make_unique<DialogTemplate>();
  tpl->name = CString();
  tpl->caption = m_caption;
  tpl->cx = m_layout.client.cx;
  tpl->cy = m_layout.client.cy;
  auto add = [&tpl](CtlKind kind, int id, const CString& text, const CRect& r, UINT style) {
    tpl->controls.push_back({kind, id, text, r.left, r.top, r.Width(), r.Height(), style});
  };
  for (int i = 0; i < GetPageCount(); ++i)
    add(CtlKind::PushLikeCheck, kFirstTabId + i, GetTabText(i), m_layout.tabs[static_cast<size_t>(i)], CS_NOTABSTOP);
  add(CtlKind::DefPushButton, IDOK, "OK", m_layout.ok, 0);
  add(CtlKind::PushButton, IDCANCEL, "Cancel", m_layout.cancel, 0);
  add(CtlKind::PushButton, kApplyId, "&Apply", m_layout.apply, CS_DISABLED);  // nothing to apply yet
  add(CtlKind::PushButton, kHelpId, "Help", m_layout.help, 0);
  // The sheet owns the template and m_tpl only points into it, so it has to stay alive while the
  // dialog runs.
  m_sheetTpl = std::move(tpl);
  m_tpl = m_sheetTpl.get();
  // Forgets the page of an earlier run; otherwise Activate would take that page as already shown
  // and return without creating it.
  m_active = -1;
  INT_PTR result = -1;
  try {
    result = CDialog::DoModal();
  } catch (...) {
    // The pages' windows must go on this way out too, or their flags would still say created at
    // the next DoModal.
    DestroyPages();
    throw;
  }
  DestroyPages();
  return result;
}

BOOL CPropertySheet::OnInitDialog() {
  CDialog::OnInitDialog();
  // A start index without a page falls back to the first page.
  const int first = GetPage(static_cast<int>(m_selectPage)) ? static_cast<int>(m_selectPage) : 0;
  Activate(first, false);
  return TRUE;
}

// Every page shown is checked before any of them takes its values, so a refusal on one page
// leaves the project as the sheet found it.
void CPropertySheet::OnOK() {
  for (int i = 0; i < GetPageCount(); ++i) {
    CPropertyPage* page = m_pages[static_cast<size_t>(i)];
    // A page never shown has no controls to read, so it is skipped here and gets no OnOK either.
    if (page->IsPageCreated() && !page->UpdateData(TRUE)) {
      // The old page is not asked, since its refusal would keep the page with the bad value
      // hidden.
      Activate(i, false);
      return;
    }
  }
  for (CPropertyPage* page : m_pages)
    if (page->IsPageCreated()) page->OnOK();
  EndDialog(IDOK);
}

void CPropertySheet::OnCancel() {
  for (CPropertyPage* page : m_pages)
    if (page->IsPageCreated()) page->OnCancel();
  EndDialog(IDCANCEL);
}

// A sheet focus id of 0 means the focus belongs to the active page, even if no control there has
// it yet.
bool CPropertySheet::FocusInPage() const {
  CPropertyPage* page = GetPage(m_active);
  return m_focusId == 0 && page && page->IsPageCreated();
}

ControlState* CPropertySheet::FocusedControl() const {
  return FocusInPage() ? GetPage(m_active)->FocusedControl() : CDialog::FocusedControl();
}

void CPropertySheet::SetInitialFocus() {
  // Keeps a focus already set. Otherwise the page's controls come first, and the sheet's own only
  // when the page took none.
  if (m_focusId != 0) return;
  if (CPropertyPage* page = GetPage(m_active); page && page->IsPageCreated()) {
    page->SetInitialFocus();
    if (page->FocusId() != 0) return;
  }
  CDialog::SetInitialFocus();
}

void CPropertySheet::RouteEnter() {
  if (FocusInPage()) GetPage(m_active)->RouteEnter();
  else CDialog::RouteEnter();
}

void CPropertySheet::RouteEscape() {
  if (FocusInPage()) GetPage(m_active)->RouteEscape();
  else CDialog::RouteEscape();
}

// Help goes to the active page wherever the focus is, unlike Enter and Escape.
void CPropertySheet::RouteHelp() {
  CPropertyPage* page = GetPage(m_active);
  if (page && page->IsPageCreated()) page->RouteHelp();
  else CDialog::RouteHelp();
}

void CPropertySheet::RouteFocus(int id) {
  if (id != 0) {
    // The page's field loses the focus first; its kill-focus handler may take it back.
    if (CPropertyPage* page = GetPage(m_active); page && page->FocusId() != 0) {
      page->CDialog::RouteFocus(0);
      if (page->FocusId() != 0) return;
    }
  }
  CDialog::RouteFocus(id);
}

// Everything that can refuse comes before the old page is hidden and m_active changes, so on FALSE
// the old page is still the active one.
BOOL CPropertySheet::Activate(int index, bool askOld) {
  CPropertyPage* page = GetPage(index);
  if (!page || !page->HasTemplate()) return FALSE;
  if (index == m_active) return TRUE;
  CPropertyPage* old = GetPage(m_active);
  if (old && !old->IsPageCreated()) old = nullptr;
  if (old && askOld) {
    // The focus is taken away before OnKillActive, so the field's kill-focus handling is done
    // before the exchange reads the page.
    if (old->FocusId() != 0) old->CDialog::RouteFocus(0);
    if (!old->OnKillActive()) return FALSE;
  }
  if (!page->IsPageCreated() && !CreatePage(page)) return FALSE;
  if (!page->OnSetActive()) return FALSE;
  if (old) {
    // Needed again: with askOld false nothing has cleared the focus yet, and a hidden page must
    // not keep it.
    if (old->FocusId() != 0) old->CDialog::RouteFocus(0);
    old->ShowWindow(SW_HIDE);
  }
  m_active = index;
  page->ShowWindow(SW_SHOW);
  ShowTabState();
  if (ControlState* f = page->FindControl(page->FocusId())) {
    // A refused exchange left its field focused while the page was hidden.
    if (m_focusId != 0) CDialog::RouteFocus(0);
    // The page already records this control as focused, so only the backend has to be brought into
    // line.
    GetBackend().SyncFocus(page, f);
  } else {
    page->SetInitialFocus();
  }
  return TRUE;
}

bool CPropertySheet::CreatePage(CPropertyPage* page) {
  page->m_sheet = this;
  page->m_parent = this;
  page->m_modal = false;
  page->m_ended = false;
  page->m_visible = false;
  page->BuildControls();
  // Set before the backend is called and taken back if it fails. m_pageCreated is set only on
  // success, so the next Activate tries again.
  page->m_created = true;
  if (!GetBackend().CreatePage(this, page)) {
    page->m_created = false;
    return false;
  }
  page->m_pageCreated = true;
  return true;
}

void CPropertySheet::DestroyPages() {
  for (CPropertyPage* page : m_pages) {
    if (!page->m_created) continue;
    // The page hears of its end while its window still exists; the flags are cleared afterwards so
    // that a later run creates it anew.
    page->RouteDestroy();
    GetBackend().DestroyWindow(page);
    page->m_created = false;
    page->m_pageCreated = false;
    page->m_visible = false;
  }
}

void CPropertySheet::ShowTabState() {
  for (int i = 0; i < GetPageCount(); ++i)
    if (CWnd* tab = GetDlgItem(kFirstTabId + i)) tab->SetCheck(i == m_active ? 1 : 0);
}
