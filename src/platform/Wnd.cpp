/*
 * Keeps the state of windows, dialogs and their controls in plain objects and mirrors it to a
 * backend that does the actual showing. A CWnd is either a window of its own or, once m_ctl is
 * set, a view onto a ControlState in its m_owner dialog; setters change that state first and then
 * sync it. User input arrives through the dialog's Route methods, which update the ControlState
 * before they run command handlers. Data exchange copies between controls and members in
 * DoDataExchange, and a throw ends a failed pass. Controls exist only after BuildControls, so
 * DoModal or Create has to come before any lookup by id.
 */
#include "Wnd.h"
#include "FieldText.h"

#include <cxxabi.h>

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <set>
#include <typeinfo>

#include "App.h"
#include "DialogInput.h"
#include "DialogKeys.h"
#include "Backend.h"
#include "Frame.h"
#include "Grid.h"

// ---------------------------------------------------------------------------------------------
// CWnd

CWnd::CWnd() = default;
CWnd::~CWnd() = default;

// typeid on the object gives its run-time class, so a derived dialog gets its own name here. Where
// demangling fails, the mangled name is used.
CString CWnd::ClassName() const {
  int status = 0;
  const char* mangled = typeid(*this).name();
  char* dem = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string name(status == 0 && dem ? dem : mangled);
  // The demangled buffer comes from malloc and was copied into `name` above; free also accepts the
  // null of a failed call.
  std::free(dem);
  // Scripts and records name a dialog by its class alone, without namespaces.
  auto colon = name.rfind("::");
  if (colon != std::string::npos) name = name.substr(colon + 2);
  return CString(name);
}

// For an edit control the EN_CHANGE handler runs before this returns. A handler that sets the same
// field again re-enters here, which is why SetControlText compares the texts first.
void CWnd::SetWindowText(const CString& text) {
  if (m_ctl) {
    m_ctl->text = text;
    if (m_owner) {
      GetBackend().SyncControl(m_owner, m_ctl);
      // An edit control reports every change of its text, also one made by the program.
      if (m_ctl->tpl.kind == CtlKind::Edit) m_owner->RouteCommand(m_ctl->tpl.id, EN_CHANGE);
    }
    return;
  }
  m_caption = text;
  GetBackend().SyncWindow(this);
}

CString CWnd::GetWindowTextStr() const { return m_ctl ? m_ctl->text : m_caption; }

// The result tells the former state, not success: TRUE when the window or control was disabled
// before the call.
BOOL CWnd::EnableWindow(BOOL enable) {
  if (m_ctl) {
    bool was = m_ctl->enabled;
    m_ctl->enabled = enable != FALSE;
    if (m_owner) {
      GetBackend().SyncControl(m_owner, m_ctl);
      // A disabled control cannot keep the focus.
      if (!m_ctl->enabled && m_owner->FocusId() == m_ctl->tpl.id) m_owner->NextDlgCtrl();
    }
    return was ? FALSE : TRUE;
  }
  bool was = m_enabled;
  m_enabled = enable != FALSE;
  GetBackend().SyncWindow(this);
  return was ? FALSE : TRUE;
}

BOOL CWnd::IsWindowEnabled() const { return (m_ctl ? m_ctl->enabled : m_enabled) ? TRUE : FALSE; }

// Returns whether it was visible before. Any cmd but SW_HIDE shows; a control keeps just that,
// while a window also stores the cmd itself in m_showCmd.
BOOL CWnd::ShowWindow(int cmd) {
  bool show = cmd != SW_HIDE;
  if (m_ctl) {
    bool was = m_ctl->visible;
    m_ctl->visible = show;
    if (m_owner) GetBackend().SyncControl(m_owner, m_ctl);
    return was ? TRUE : FALSE;
  }
  bool was = m_visible;
  m_visible = show;
  m_showCmd = cmd;
  GetBackend().SyncWindow(this);
  return was ? TRUE : FALSE;
}

BOOL CWnd::IsWindowVisible() const { return (m_ctl ? m_ctl->visible : m_visible) ? TRUE : FALSE; }

// Works for controls only and returns the control that had the focus before, or null if there was
// none.
CWnd* CWnd::SetFocus() {
  if (m_ctl && m_owner) {
    CWnd* old = m_owner->GetFocus();
    m_owner->GotoDlgCtrlId(m_ctl->tpl.id);
    return old;
  }
  return nullptr;
}

void CWnd::Invalidate(BOOL erase) { InvalidateRect(nullptr, erase); }

// A paint after InvalidateRect changes only that rectangle: what a drawing puts outside it stays
// as it was on the screen.
void CWnd::InvalidateRect(const CRect* r, BOOL) {
  // A control is synced as a whole; the rectangle matters only for a window.
  if (m_ctl) {
    if (m_owner) GetBackend().SyncControl(m_owner, m_ctl);
    return;
  }
  GetBackend().Invalidate(this, r);
}

void CWnd::BringWindowToTop() {
  if (!m_ctl) GetBackend().BringToTop(this);
}

void CWnd::CallAfterEvent(std::function<void()> fn) { GetBackend().CallAfterEvent(this, std::move(fn)); }

void CWnd::UpdateWindow() {
  if (!m_ctl) GetBackend().UpdateWindow(this);
}

void CWnd::GetClientRect(CRect* r) const {
  if (m_ctl) {
    *r = CRect(0, 0, m_ctl->rectPx.Width(), m_ctl->rectPx.Height());
    return;
  }
  CSize sz = GetBackend().ClientSize(this);
  *r = CRect(0, 0, sz.cx, sz.cy);
}

// In screen coordinates. A control's rectPx is relative to its dialog, so the dialog's screen
// origin is added; without an owner it stays relative. A window's rectangle is its origin plus its
// client size.
void CWnd::GetWindowRect(CRect* r) const {
  if (m_ctl) {
    CPoint o = m_owner ? GetBackend().ScreenOrigin(m_owner) : CPoint();
    *r = m_ctl->rectPx;
    r->OffsetRect(o.x, o.y);
    return;
  }
  CPoint o = GetBackend().ScreenOrigin(this);
  CSize sz = GetBackend().ClientSize(this);
  *r = CRect(o.x, o.y, o.x + sz.cx, o.y + sz.cy);
}

void CWnd::MoveWindow(int x, int y, int w, int h, BOOL) {
  if (m_ctl) {
    m_ctl->rectPx = CRect(x, y, x + w, y + h);
    if (m_owner) GetBackend().SyncControl(m_owner, m_ctl);
    return;
  }
  m_rect = CRect(x, y, x + w, y + h);
  GetBackend().SyncWindow(this);
}

// For a control the origin is the dialog's plus the control's top left corner. With the dialog at
// (100, 50) and the control at (20, 10), screen point (130, 65) becomes (10, 5).
void CWnd::ScreenToClient(CPoint* p) const {
  CPoint o = GetBackend().ScreenOrigin(m_ctl && m_owner ? static_cast<const CWnd*>(m_owner) : this);
  if (m_ctl) o = o + m_ctl->rectPx.TopLeft();
  *p = *p - o;
}

void CWnd::ClientToScreen(CPoint* p) const {
  CPoint o = GetBackend().ScreenOrigin(m_ctl && m_owner ? static_cast<const CWnd*>(m_owner) : this);
  if (m_ctl) o = o + m_ctl->rectPx.TopLeft();
  *p = *p + o;
}

void CWnd::ScreenToClient(CRect* r) const {
  CPoint a = r->TopLeft(), b = r->BottomRight();
  ScreenToClient(&a);
  ScreenToClient(&b);
  *r = CRect(a.x, a.y, b.x, b.y);
}

// A control is only marked destroyed, hidden and disabled: its ControlState stays allocated until
// the controls are built anew, and FindControl passes over it. A window is really taken down, and
// a second call returns FALSE because m_created is cleared.
BOOL CWnd::DestroyWindow() {
  if (m_ctl) {
    // The view stays valid for whoever holds it; the dialog no longer knows the control.
    if (m_ctl->destroyed || !m_owner) return FALSE;
    const bool hadFocus = m_owner->FocusId() == m_ctl->tpl.id;
    m_ctl->destroyed = true;
    m_ctl->visible = false;
    m_ctl->enabled = false;
    GetBackend().SyncControl(m_owner, m_ctl);
    // The focus moves on last, when the control is already marked as gone.
    if (hadFocus) m_owner->NextDlgCtrl();
    return TRUE;
  }
  if (!m_created) return FALSE;
  // Owned popups go first, then the destroy handler runs while the backend still has the window,
  // and only then is the window itself removed.
  platform::DestroyOwnedPopups(this);
  // A dialog takes RouteDestroy, which calls OnDestroy and also detaches the control objects.
  if (auto* dlg = dynamic_cast<CDialog*>(this)) {
    dlg->RouteDestroy();
  } else {
    OnDestroy();
  }
  GetBackend().DestroyWindow(this);
  m_created = false;
  m_visible = false;
  // May delete this object: nothing below touches it.
  if (auto* popup = dynamic_cast<CPopupWnd*>(this)) popup->PostNcDestroy();
  return TRUE;
}

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT ms, void*) {
  GetBackend().SetTimer(this, id, ms);
  return id;
}

BOOL CWnd::KillTimer(UINT_PTR id) {
  GetBackend().KillTimer(this, id);
  return TRUE;
}

void CWnd::SetCapture() { GetBackend().SetCapture(this); }
void CWnd::ReleaseCapture() { GetBackend().ReleaseCapture(); }

// Closing a dialog counts as Cancel, so a handler for IDCANCEL decides what happens. Another
// window is destroyed, which may delete the object, so nothing may follow that call.
void CWnd::OnClose() {
  if (auto* dlg = dynamic_cast<CDialog*>(this)) {
    dlg->RouteCommand(IDCANCEL);
  } else {
    DestroyWindow();
  }
}

// A plain window has no controls: on it the id helpers below do nothing or return an empty text or
// 0.
CWnd* CWnd::GetDlgItem(int) const { return nullptr; }

void CWnd::SetDlgItemText(int id, const CString& text) {
  if (CWnd* w = GetDlgItem(id)) w->SetWindowText(text);
}

CString CWnd::GetDlgItemTextStr(int id) const {
  CWnd* w = GetDlgItem(id);
  return w ? w->GetWindowTextStr() : CString();
}

void CWnd::CheckDlgButton(int id, UINT check) {
  if (CWnd* w = GetDlgItem(id)) w->SetCheck(static_cast<int>(check));
}

UINT CWnd::IsDlgButtonChecked(int id) const {
  CWnd* w = GetDlgItem(id);
  return w ? static_cast<UINT>(w->GetCheck()) : 0;
}

// Runs through the ids, not the template's groups, so the buttons need consecutive ids; gaps are
// skipped. A checkId outside the range unchecks the whole range.
void CWnd::CheckRadioButton(int firstId, int lastId, int checkId) {
  for (int id = firstId; id <= lastId; ++id)
    if (CWnd* w = GetDlgItem(id)) w->SetCheck(id == checkId ? 1 : 0);
}

// Returns the first checked id, or 0 when none is checked, so 0 cannot serve as the id of a button
// here.
int CWnd::GetCheckedRadioButton(int firstId, int lastId) const {
  for (int id = firstId; id <= lastId; ++id) {
    CWnd* w = GetDlgItem(id);
    if (w && w->GetCheck()) return id;
  }
  return 0;
}

// Sets this control alone: no other radio button is unchecked and no command is sent.
// RouteButtonClick does both for a user's click.
void CWnd::SetCheck(int check) {
  if (!m_ctl) return;
  m_ctl->checked = check;
  if (m_owner) GetBackend().SyncControl(m_owner, m_ctl);
}

int CWnd::GetCheck() const { return m_ctl ? m_ctl->checked : 0; }

void CWnd::OnCommandRange(int first, int last, std::function<void(UINT)> h) {
  m_commandRanges.emplace_back(first, last, std::move(h));
}

// Answers for clicks only, by the same lookup as OnCommand: the exact id or a range with both ends
// included.
bool CWnd::HandlesCommand(UINT id) const {
  if (m_commands.count({BN_CLICKED, static_cast<int>(id)})) return true;
  for (const auto& [first, last, h] : m_commandRanges)
    if (static_cast<int>(id) >= first && static_cast<int>(id) <= last) return true;
  return false;
}

// An exact match of code and id goes before the ranges. Ranges see clicks only, and the first one
// registered that holds the id wins. FALSE tells RouteCommand that its defaults for OK and Cancel
// may run.
BOOL CWnd::OnCommand(UINT id, UINT code) {
  auto it = m_commands.find({code, static_cast<int>(id)});
  if (it != m_commands.end()) {
    Handler h = it->second;  // a handler may replace the map entry while it runs
    h();
    return TRUE;
  }
  if (code == BN_CLICKED) {
    for (auto& [first, last, h] : m_commandRanges) {
      if (static_cast<int>(id) >= first && static_cast<int>(id) <= last) {
        // Copied for the same reason as above: a handler that registers another range could
        // otherwise move the function it is running in.
        auto fn = h;
        fn(id);
        return TRUE;
      }
    }
  }
  return FALSE;
}

// ---------------------------------------------------------------------------------------------
// Data exchange

namespace {
// Thrown by CDataExchange::Fail to leave DoDataExchange at once; UpdateData and UpdateDataQuietly
// catch it. Members stored before the throw keep their new values.
struct DataExchangeFailure {};

// The quiet exchange under way (UpdateDataQuietly), if any.
struct QuietExchange {
  // Recognised by address, so an ordinary UpdateData made inside a quiet one has its own exchange
  // object and still prompts.
  const CDataExchange* dx = nullptr;
  // The control whose click set off the quiet save; the check box and radio exchanges leave its
  // member alone.
  int untouchedId = 0;
};
QuietExchange g_quiet;
bool Quiet(const CDataExchange* dx) { return dx == g_quiet.dx; }
int UntouchedId() { return g_quiet.untouchedId; }

// Keyed by address. The CDialog destructor erases its entry, or a later dialog at the same address
// would inherit the setting.
std::set<const CDialog*>& DialogsMovingOverControls() {
  static std::set<const CDialog*> dialogs;
  return dialogs;
}
}  // namespace

// Never returns. The focus goes to the offending field before the throw, so the user lands where
// the input must be corrected.
void CDataExchange::Fail() {
  if (auto* dlg = dynamic_cast<CDialog*>(m_pDlgWnd)) {
    if (m_idLastControl != 0) dlg->GotoDlgCtrlId(m_idLastControl);
  }
  throw DataExchangeFailure{};
}

bool ParseDoubleText(const CString& text, double* out) {
  std::string s = text.Utf8();
  const char* p = s.c_str();
  while (*p == ' ' || *p == '\t') ++p;
  if (*p == '\0') return false;
  char* end = nullptr;
  errno = 0;
  double v = std::strtod(p, &end);
  if (end == p) return false;
  while (*end == ' ' || *end == '\t') ++end;
  if (*end != '\0') return false;
  // strtod also reads "inf" and "nan", and turns an overflow such as 1e999 into infinity; none of
  // these may reach a member.
  if (!std::isfinite(v)) return false;
  *out = v;
  return true;
}

// Same rules as ParseDoubleText. "12.5" is refused, because strtol stops at the point and the rest
// is not blank.
bool ParseIntText(const CString& text, int* out) {
  std::string s = text.Utf8();
  const char* p = s.c_str();
  while (*p == ' ' || *p == '\t') ++p;
  if (*p == '\0') return false;
  char* end = nullptr;
  errno = 0;
  long v = std::strtol(p, &end, 10);
  if (end == p) return false;
  while (*end == ' ' || *end == '\t') ++end;
  // long may be wider than int, so a value that strtol reads without ERANGE still has to be
  // checked against the 32-bit range before the cast.
  if (*end != '\0' || errno == ERANGE || v < INT32_MIN || v > INT32_MAX) return false;
  *out = static_cast<int>(v);
  return true;
}

// DBL_DIG is 15, the number of decimal digits a double surely keeps, so 0.1 shows as 0.1 and not
// with a tail of binary rounding digits.
CString FormatDoubleText(double v) { return CString::Formatted("%.*g", DBL_DIG, v); }

// Seven digits normally, but the full form where only the shortening brings in an exponent:
// 1234.56789 gives 1234.568, and 12345678 stays 12345678 instead of 1.234568e+07. A value such as
// 1e-9 has an exponent in both forms and keeps the short one.
CString FormatFieldText(double v) {
  const CString shortText = CString::Formatted("%.7g", v);
  const CString full = FormatDoubleText(v);
  const bool exponent = shortText.Find(L'e') >= 0 && full.Find(L'e') < 0;
  return exponent ? full : shortText;
}

// Runs of blanks become one, leading blanks go, then units and separators are stripped from the
// end until neither is left. "Span,  L  [ m ] =" loses the "=", then "[ m ]", and ends as "Span,
// L"; the inner comma stays.
CString FieldLabelText(const CString& raw) {
  std::wstring s;
  for (wchar_t c : raw.wstr()) {
    const bool space = c == L' ' || c == L'\t' || c == L'\n';
    if (space && (s.empty() || s.back() == L' ')) continue;
    s += space ? L' ' : c;
  }
  for (;;) {
    while (!s.empty() && s.back() == L' ') s.pop_back();
    if (!s.empty() && s.back() == L']') {
      const size_t open = s.rfind(L'[');
      // A closing bracket without an opening one belongs to the label, so the stripping stops
      // there.
      if (open == std::wstring::npos) break;
      s.erase(open);
    } else if (!s.empty() && (s.back() == L'=' || s.back() == L':' || s.back() == L',')) {
      s.pop_back();
    } else {
      break;
    }
  }
  return CString(s);
}

// Only the first non-blank character counts: "[ kN ]" is a unit, "Load [ kN ]" is a caption.
static bool IsUnitText(const CString& text) {
  CString t(text);
  t.Trim();
  return !t.IsEmpty() && t[0] == L'[';
}

// Looks in the template for the caption on the field's row that starts furthest right while still
// left of the field. Captions of radio buttons and check boxes count too. The result is empty when
// there is no template, no such field or no caption.
CString CDialog::FieldLabel(int id, int unitLabelId) const {
  if (!m_tpl) return CString();
  const ControlTemplate* field = m_tpl->Find(id);
  if (!field) return CString();
  const ControlTemplate* nearest = nullptr;
  CString text;
  for (const ControlTemplate& c : m_tpl->controls) {
    const bool caption = c.kind == CtlKind::Static || c.kind == CtlKind::RadioButton || c.kind == CtlKind::CheckBox;
    if (!caption || c.id == unitLabelId || c.x >= field->x) continue;
    // A caption is on the row when its vertical middle lies within the field. For a field at y 20
    // with height 12, a caption at y 22 with height 8 has its middle at 26, inside 20 to 32.
    const int middle = c.y + c.cy / 2;
    if (middle < field->y || middle > field->y + field->cy) continue;
    // A caption with an id may have been rewritten since the dialog opened.
    const CString shown = c.id != IDC_STATIC && GetDlgItem(c.id) ? GetDlgItemTextStr(c.id) : c.text;
    // An empty caption or a bare unit is passed over, so a caption further left can still name the
    // field.
    if (shown.IsEmpty() || IsUnitText(shown)) continue;
    if (!nearest || c.x > nearest->x) {
      nearest = &c;
      text = shown;
    }
  }
  return FieldLabelText(text);
}

// The framework's prompt, led by the field's label where it has one.
static void Prompt(CDataExchange* dx, int id, const CString& prompt) {
  auto* dlg = dynamic_cast<CDialog*>(dx->m_pDlgWnd);
  const CString label = dlg ? dlg->FieldLabel(id) : CString();
  // With the label "Span" the message reads "Span: Enter a number."
  AfxMessageBox(label.IsEmpty() ? prompt : label + ": " + prompt, MB_ICONEXCLAMATION);
}

// A missing control reads as an empty text, which both number parsers refuse.
static CString ControlText(CDataExchange* dx, int id) {
  CWnd* w = dx->m_pDlgWnd->GetDlgItem(id);
  return w ? w->GetWindowTextStr() : CString();
}

static void SetControlText(CDataExchange* dx, int id, const CString& t) {
  if (CWnd* w = dx->m_pDlgWnd->GetDlgItem(id)) {
    // Setting an edit's text sends EN_CHANGE, and a handler may call UpdateData(FALSE) again.
    // Writing only a changed text ends that recursion once field and member agree.
    if (w->GetWindowTextStr() != t) w->SetWindowText(t);
  }
}

// A quiet save reads only what the user can type into: edit fields.
static bool QuietSkips(CDataExchange* dx, int id) {
  if (!Quiet(dx)) return false;
  auto* dlg = dynamic_cast<CDialog*>(dx->m_pDlgWnd);
  const ControlState* c = dlg ? dlg->FindControl(id) : nullptr;
  // A control that cannot be found is skipped as well, so its member keeps its value.
  return !c || c->tpl.kind != CtlKind::Edit;
}

void DDX_Text(CDataExchange* dx, int id, CString& value) {
  dx->PrepareEditCtrl(id);
  if (dx->m_bSaveAndValidate) {
    if (!QuietSkips(dx, id)) value = ControlText(dx, id);
  } else {
    SetControlText(dx, id, value);
  }
}

// The member is assigned only after the text has parsed. In a quiet save a half-typed number is
// simply passed over and the following fields are still read; otherwise the user is prompted and
// the exchange ends.
void DDX_Text(CDataExchange* dx, int id, int& value) {
  dx->PrepareEditCtrl(id);
  if (dx->m_bSaveAndValidate) {
    if (QuietSkips(dx, id)) return;
    int v = 0;
    if (!ParseIntText(ControlText(dx, id), &v)) {
      if (Quiet(dx)) return;
      Prompt(dx, id, CString("Enter an integer."));
      dx->Fail();
    }
    value = v;
  } else {
    SetControlText(dx, id, CString::Formatted("%d", value));
  }
}

void DDX_Text(CDataExchange* dx, int id, double& value) {
  dx->PrepareEditCtrl(id);
  if (dx->m_bSaveAndValidate) {
    if (QuietSkips(dx, id)) return;
    const CString text = ControlText(dx, id);
    // An untouched field keeps its member's full precision, also where it shows fewer digits.
    if (text == FormatFieldText(value)) return;
    double v = 0;
    if (!ParseDoubleText(text, &v)) {
      if (Quiet(dx)) return;
      Prompt(dx, id, CString("Enter a number."));
      dx->Fail();
    }
    value = v;
  } else {
    SetControlText(dx, id, FormatFieldText(value));
  }
}

// Text is read as a double and then narrowed. It is shown with FLT_DIG, that is six, significant
// digits, so 1234.567 appears as 1234.57.
void DDX_Text(CDataExchange* dx, int id, float& value) {
  dx->PrepareEditCtrl(id);
  if (dx->m_bSaveAndValidate) {
    if (QuietSkips(dx, id)) return;
    double v = 0;
    if (!ParseDoubleText(ControlText(dx, id), &v)) {
      if (Quiet(dx)) return;
      Prompt(dx, id, CString("Enter a number."));
      dx->Fail();
    }
    value = static_cast<float>(v);
  } else {
    SetControlText(dx, id, CString::Formatted("%.*g", FLT_DIG, static_cast<double>(value)));
  }
}

void DDX_Check(CDataExchange* dx, int id, int& value) {
  dx->PrepareCtrl(id);
  CWnd* w = dx->m_pDlgWnd->GetDlgItem(id);
  if (!w) return;
  if (dx->m_bSaveAndValidate) {
    // RouteButtonClick has already toggled the clicked box when the quiet save runs. Its member is
    // left alone, so the handler still finds the value from before the click.
    if (!(Quiet(dx) && id == UntouchedId())) value = w->GetCheck();
  } else {
    w->SetCheck(value);
  }
}

// The member holds the position within the group, not an id: with the second of three buttons
// checked it becomes 1, and with none checked -1. Writing a value outside the group unchecks all
// its buttons.
void DDX_Radio(CDataExchange* dx, int firstId, int& value) {
  dx->PrepareCtrl(firstId);
  auto* dlg = dynamic_cast<CDialog*>(dx->m_pDlgWnd);
  if (!dlg) return;
  // The group runs from firstId over the following radio buttons until the next group start.
  const auto& ctls = dlg->Controls();
  size_t start = ctls.size();
  for (size_t i = 0; i < ctls.size(); ++i)
    if (ctls[i]->tpl.id == firstId) { start = i; break; }
  if (start == ctls.size()) return;
  const size_t end = dlg->RadioGroupAround(start).second;
  if (dx->m_bSaveAndValidate) {
    int chosen = -1;
    for (size_t i = start; i < end; ++i) {
      // If the clicked button belongs to this group, the member of the whole group stays as it was
      // for the handler.
      if (Quiet(dx) && ctls[i]->tpl.id == UntouchedId()) return;
      if (ctls[i]->checked) chosen = static_cast<int>(i - start);
    }
    if (!(Quiet(dx) && chosen < 0)) value = chosen;
    return;
  }
  for (size_t i = start; i < end; ++i) {
    ControlState* c = ctls[i].get();
    // The state is set directly, so showing a value sends no click command.
    c->checked = (static_cast<int>(i - start) == value) ? 1 : 0;
    GetBackend().SyncControl(dlg, c);
  }
}

// Returns null when the dialog has no such control or it is not a combo box; the exchanges below
// then leave the member alone.
static CComboBox* ComboOf(CDataExchange* dx, int id) {
  auto* dlg = dynamic_cast<CDialog*>(dx->m_pDlgWnd);
  ControlState* c = dlg ? dlg->FindControl(id) : nullptr;
  if (!c || c->tpl.kind != CtlKind::ComboBox) return nullptr;
  // A control object of another class may have taken the control over: use the plain view.
  return static_cast<CComboBox*>(c->wrapper.get());
}

// A normal save without a selection empties the member, while a quiet one keeps it. When showing,
// the whole item must match, apart from case; a value not in the list clears the selection.
void DDX_CBString(CDataExchange* dx, int id, CString& value) {
  dx->PrepareCtrl(id);
  CComboBox* box = ComboOf(dx, id);
  if (!box) return;
  if (dx->m_bSaveAndValidate) {
    const int sel = box->GetCurSel();
    if (Quiet(dx) && sel < 0) return;
    value = CString();
    if (sel >= 0) box->GetLBText(sel, value);
  } else {
    box->SetCurSel(box->FindStringExact(-1, value));
  }
}

// Saves the position in the list, negative when nothing is selected. SetCurSel turns an index
// outside the list into no selection.
void DDX_CBIndex(CDataExchange* dx, int id, int& value) {
  dx->PrepareCtrl(id);
  CComboBox* box = ComboOf(dx, id);
  if (!box) return;
  if (dx->m_bSaveAndValidate) {
    if (!(Quiet(dx) && box->GetCurSel() < 0)) value = box->GetCurSel();
  } else {
    box->SetCurSel(value);
  }
}

// Runs in both directions but binds only once: an object that is already a control is left as it
// is at later exchanges. From then on GetDlgItem returns this object instead of the built-in
// wrapper. The dialog does not own it, and RouteDestroy undoes the link.
void DDX_Control(CDataExchange* dx, int id, CWnd& control) {
  auto* dlg = dynamic_cast<CDialog*>(dx->m_pDlgWnd);
  if (!dlg || control.IsControl()) return;
  if (ControlState* c = dlg->FindControl(id)) {
    control.AttachControl(dlg, c);
    c->attached = &control;
  }
}

// Both limits are allowed values. The message and the focus use m_idLastControl, so the call must
// directly follow the DDX call of the same field. The member already holds the rejected value when
// this fails.
void DDV_MinMaxInt(CDataExchange* dx, int value, int minVal, int maxVal) {
  if (!dx->m_bSaveAndValidate || Quiet(dx)) return;
  if (value < minVal || value > maxVal) {
    Prompt(dx, dx->m_idLastControl, CString::Formatted("Enter an integer between %d and %d.", minVal, maxVal));
    dx->Fail();
  }
}

void DDV_MinMaxDouble(CDataExchange* dx, double value, double minVal, double maxVal) {
  if (!dx->m_bSaveAndValidate || Quiet(dx)) return;
  if (value < minVal || value > maxVal) {
    Prompt(dx, dx->m_idLastControl,
           CString::Formatted("Enter a number between %.*g and %.*g.", DBL_DIG, minVal, DBL_DIG, maxVal));
    dx->Fail();
  }
}

void DDV_MaxChars(CDataExchange* dx, const CString& value, int maxChars) {
  if (!dx->m_bSaveAndValidate || Quiet(dx)) return;
  if (value.GetLength() > maxChars) {
    AfxMessageBox(CString::Formatted("Enter no more than %d characters.", maxChars), MB_ICONEXCLAMATION);
    dx->Fail();
  }
}

// ---------------------------------------------------------------------------------------------
// CDialog

CDialog::CDialog(UINT templateId, CWnd* parent) {
  // Only the template is looked up here; no control exists before DoModal or Create. If it is not
  // found, DoModal returns -1 and Create returns FALSE.
  m_parent = parent;
  m_tpl = FindDialogTemplate(templateId);
}

CDialog::CDialog(const wchar_t* templateName, CWnd* parent) {
  m_parent = parent;
  m_tpl = FindDialogTemplate(CString(templateName));
}

// Both registers refer to this object and must forget it. Only a modeless window that still exists
// is taken down here, without OnDestroy, since the derived part of the dialog is already gone.
CDialog::~CDialog() {
  DialogsMovingOverControls().erase(this);
  ForgetKeyPreview(*this);
  if (m_created && !m_modal) {
    GetBackend().DestroyWindow(this);
    m_created = false;
  }
}

namespace {
// Callers cast GetDlgItem to the control's class, so the wrapper must really be one.
std::unique_ptr<CWnd> MakeControlWrapper(CtlKind kind) {
  switch (kind) {
    case CtlKind::Edit: return std::make_unique<CEdit>();
    case CtlKind::PushButton: case CtlKind::DefPushButton: case CtlKind::CheckBox:
    case CtlKind::PushLikeCheck: case CtlKind::RadioButton: case CtlKind::OwnerButton:
      return std::make_unique<CButton>();
    case CtlKind::Static: return std::make_unique<CStatic>();
    // ComboOf casts the wrapper without a check and relies on this pairing of kind and class.
    case CtlKind::ComboBox: return std::make_unique<CComboBox>();
    default: return std::make_unique<CWnd>();
  }
}
}  // namespace

// Starts afresh from the template, so a dialog object can be opened again. Earlier ControlStates
// and wrappers are freed: pointers to them from a former run are no longer valid.
void CDialog::BuildControls() {
  m_controls.clear();
  m_focusId = 0;
  if (!m_tpl) return;
  m_caption = m_tpl->caption;
  for (const auto& t : m_tpl->controls) {
    auto c = std::make_unique<ControlState>();
    c->tpl = t;
    // An edit field starts empty; its text comes from the data exchange.
    c->text = (t.kind == CtlKind::Edit) ? CString() : t.text;
    if (t.kind == CtlKind::OwnerButton || t.kind == CtlKind::Bitmap) c->bitmapName = t.text;
    c->enabled = !(t.style & CS_DISABLED);
    c->visible = !(t.style & CS_HIDDEN);
    // Right and bottom edges are converted from their own positions, not from a converted width,
    // so controls that touch in the template share the same pixel edge.
    c->rectPx = CRect(DluToPixelX(t.x), DluToPixelY(t.y), DluToPixelX(t.x + t.cx), DluToPixelY(t.y + t.cy));
    c->wrapper = MakeControlWrapper(t.kind);
    // The wrapper keeps a plain pointer to the ControlState. Holding each state by unique_ptr
    // keeps that address fixed while the vector grows.
    c->wrapper->AttachControl(this, c.get());
    m_controls.push_back(std::move(c));
  }
}

// IDC_STATIC is shared by captions without an id of their own and is never found. Destroyed
// controls are skipped, and of two with the same id the first in the template wins.
ControlState* CDialog::FindControl(int id) const {
  if (id == IDC_STATIC) return nullptr;
  for (const auto& c : m_controls)
    if (c->tpl.id == id && !c->destroyed) return c.get();
  return nullptr;
}

CWnd* CDialog::GetDlgItem(int id) const {
  ControlState* c = FindControl(id);
  if (!c) return nullptr;
  return c->attached ? c->attached : c->wrapper.get();
}

// The first tab stop: a radio group's chosen button, so that Space there changes nothing.
void CDialog::SetInitialFocus() {
  // A focus that was already set, for instance by an initialising handler, is kept.
  if (m_focusId != 0) return;
  const std::vector<ControlState*> stops = TabStops(*this);
  if (!stops.empty()) GotoDlgCtrlId(stops.front()->tpl.id);
}

CWnd* CDialog::GetFocus() const { return m_focusId ? GetDlgItem(m_focusId) : nullptr; }

void CDialog::GotoDlgCtrl(CWnd* ctl) {
  if (ctl && ctl->IsControl()) GotoDlgCtrlId(ctl->GetDlgCtrlID());
}

void CDialog::GotoDlgCtrlId(int id) {
  ControlState* c = FindControl(id);
  if (!c) return;
  RouteFocus(id);
  GetBackend().SyncFocus(this, c);
}

void CDialog::NextDlgCtrl() { RouteTab(*this, true, true); }

// Falls back to IDOK, so Enter also works as OK in a dialog without a marked default button.
int CDialog::GetDefID() const {
  for (const auto& c : m_controls)
    if (c->tpl.kind == CtlKind::DefPushButton) return c->tpl.id;
  return IDOK;
}

// Returns what the backend's modal run returns, or -1 without a template. The result is preset to
// IDCANCEL, so a run that ends without EndDialog does not leave an old result behind.
INT_PTR CDialog::DoModal() {
  if (!m_tpl) return -1;  // no such dialog resource
  m_modal = true;
  m_ended = false;
  m_result = IDCANCEL;
  BuildControls();
  m_created = true;
  INT_PTR r = GetBackend().RunModal(this);
  // If DestroyWindow was called during the run, m_created is already false and the destroy handler
  // does not run twice.
  if (m_created) {
    RouteDestroy();
    m_created = false;
  }
  m_modal = false;
  return r;
}

// A template id of 0 or a null parent keeps what the constructor set. m_created is already true
// while the backend creates the window and is taken back if that fails.
BOOL CDialog::Create(UINT templateId, CWnd* parent) {
  if (templateId) m_tpl = FindDialogTemplate(templateId);
  if (parent) m_parent = parent;
  if (!m_tpl) return FALSE;
  m_modal = false;
  m_ended = false;
  BuildControls();
  m_created = true;
  if (!GetBackend().CreateModeless(this)) {
    m_created = false;
    return FALSE;
  }
  return TRUE;
}

void CDialog::InitFromTemplate() {}

void CDialog::EndDialog(int result) {
  m_result = result;
  m_ended = true;
  if (m_modal) {
    GetBackend().EndModal(this, result);
  } else {
    // A modeless dialog is only hidden; its window exists until DestroyWindow or the destructor.
    ShowWindow(SW_HIDE);
  }
}

BOOL CDialog::OnInitDialog() {
  UpdateData(FALSE);
  return TRUE;
}

// A field that fails the exchange keeps the dialog open.
void CDialog::OnOK() {
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

// One DoDataExchange handles both directions: TRUE reads controls into members, FALSE shows
// members. FALSE comes back when a field was refused; other exceptions pass through.
BOOL CDialog::UpdateData(BOOL save) {
  CDataExchange dx(this, save);
  try {
    DoDataExchange(&dx);
  } catch (const DataExchangeFailure&) {
    return FALSE;
  }
  return TRUE;
}

// Saves what the user has typed before a handler runs, without prompts or range checks. A field
// that cannot be read keeps its member's value.
void UpdateDataQuietly(CDialog& dlg, int untouchedId) {
  CDataExchange dx(&dlg, TRUE);
  struct Restore {
    // Takes the outer exchange when `restore` is constructed, so it must stand before g_quiet is
    // overwritten. The destructor puts it back on every way out, also when an exception passes,
    // which lets quiet saves nest.
    QuietExchange outer = g_quiet;
    ~Restore() { g_quiet = outer; }
  } restore;
  g_quiet = {&dx, untouchedId};
  try {
    dlg.DoDataExchange(&dx);
  } catch (const DataExchangeFailure&) {
  }
}

void SetMovesOverControls(const CDialog& dlg) { DialogsMovingOverControls().insert(&dlg); }
bool MovesOverControls(const CDialog& dlg) { return DialogsMovingOverControls().count(&dlg) != 0; }

// OnOK and OnCancel run only when no handler took the click. A dialog with its own handler for
// IDOK must therefore do the saving and ending itself or call OnOK.
void CDialog::RouteCommand(int id, UINT code) {
  if (OnCommand(static_cast<UINT>(id), code)) return;
  if (code != BN_CLICKED) return;
  if (id == IDOK) OnOK();
  else if (id == IDCANCEL) OnCancel();
}

void CDialog::RouteEnter() {
  if (!EnterTakenByFocus()) RouteDefaultButton();
}

// True means that Enter is used up. A focused push button is clicked here, while an edit that
// wants returns just keeps the key from the default button.
bool CDialog::EnterTakenByFocus() {
  ControlState* f = FindControl(m_focusId);
  if (f && f->enabled && (f->tpl.kind == CtlKind::PushButton || f->tpl.kind == CtlKind::OwnerButton)) {
    RouteButtonClick(f->tpl.id);
    return true;
  }
  return f && f->tpl.kind == CtlKind::Edit && (f->tpl.style & CS_WANTRETURN);
}

void CDialog::RouteDefaultButton() {
  int def = GetDefID();
  ControlState* d = FindControl(def);
  // Only a disabled button blocks the command; if the dialog has no such control, the command is
  // still sent.
  if (d && !d->enabled) return;
  RouteCommand(def);
}

void CDialog::RouteEscape() {
  ControlState* c = FindControl(IDCANCEL);
  if (c && !c->enabled) return;
  RouteCommand(IDCANCEL);
}

void CDialog::RouteClose() { OnClose(); }

void CDialog::RouteHelp() {
  HELPINFO info;
  info.iCtrlId = m_focusId;
  OnHelpInfo(&info);
}

// Returns a half-open range, `end` being one past the last button. A button with CS_GROUP starts a
// group, and anything other than a radio button ends it. With radio buttons at 3 to 6 and CS_GROUP
// on 3 and 5, index 4 gives {3, 5}.
std::pair<size_t, size_t> CDialog::RadioGroupAround(size_t index) const {
  size_t first = index;
  while (first > 0 && !(m_controls[first]->tpl.style & CS_GROUP) &&
         m_controls[first - 1]->tpl.kind == CtlKind::RadioButton)
    --first;
  size_t end = index + 1;
  while (end < m_controls.size() && m_controls[end]->tpl.kind == CtlKind::RadioButton &&
         !(m_controls[end]->tpl.style & CS_GROUP))
    ++end;
  return {first, end};
}

// The order matters: first the new check state, then the quiet save, then the command, so the
// handler finds both controls and members up to date. An id without a control still sends its
// command.
void CDialog::RouteButtonClick(int id) {
  ControlState* c = FindControl(id);
  if (c) {
    if (!c->enabled || !c->visible) return;
    if (c->tpl.kind == CtlKind::CheckBox || c->tpl.kind == CtlKind::PushLikeCheck) {
      c->checked = c->checked ? 0 : 1;
      GetBackend().SyncControl(this, c);
    } else if (c->tpl.kind == CtlKind::RadioButton) {
      // Automatic radio buttons: check this one, uncheck the rest of its group.
      size_t idx = 0;
      for (size_t i = 0; i < m_controls.size(); ++i)
        if (m_controls[i].get() == c) idx = i;
      const auto [first, end] = RadioGroupAround(idx);
      for (size_t i = first; i < end; ++i) {
        ControlState* r = m_controls[i].get();
        int want = (r == c) ? 1 : 0;
        if (r->checked != want) {
          r->checked = want;
          GetBackend().SyncControl(this, r);
        }
      }
    }
  }
  // A handler may write every field back from its member: what the user typed stays. OK and
  // Cancel read (or drop) the fields themselves.
  if (id != IDOK && id != IDCANCEL) UpdateDataQuietly(*this, id);
  RouteCommand(id, BN_CLICKED);
}

void CDialog::RouteTextTyped(int id, const CString& text) {
  ControlState* c = FindControl(id);
  if (!c || !c->enabled) return;
  // A limit of 0 means none. With a limit of 5, typed "1234567" is kept as "12345", and only such
  // a cut has to be sent back to the backend.
  c->text = (c->limitText > 0 && text.GetLength() > c->limitText) ? text.Left(c->limitText) : text;
  if (c->text.GetLength() != text.GetLength()) GetBackend().SyncControl(this, c);
  RouteCommand(id, EN_CHANGE);
}

void CDialog::RouteFocus(int id) {
  if (id == m_focusId) return;
  int old = m_focusId;
  // Set before the kill-focus handler runs, so that the handler already sees the new focus and a
  // nested move can be noticed below.
  m_focusId = id;
  if (ControlState* o = FindControl(old)) {
    if (o->tpl.kind == CtlKind::Edit) RouteCommand(old, EN_KILLFOCUS);
  }
  if (m_focusId != id) return;  // a kill-focus handler moved the focus elsewhere
  if (ControlState* n = FindControl(id)) {
    if (n->tpl.kind == CtlKind::Edit) RouteCommand(id, EN_SETFOCUS);
    // A grid takes the focus on a cell that takes input.
    if (auto* grid = dynamic_cast<CFpspread1*>(n->attached); grid && !grid->TakesInput(grid->CursorCol(), grid->CursorRow()))
      grid->EnterByTab(true);
  }
}

// An index outside the list is ignored. The text follows the selection before the handlers run.
void CDialog::RouteSelect(int id, int index) {
  ControlState* c = FindControl(id);
  if (!c || !c->enabled || index < 0 || index >= static_cast<int>(c->items.size())) return;
  c->curSel = index;
  c->text = c->items[static_cast<size_t>(index)];
  GetBackend().SyncControl(this, c);
  RouteCommand(id, CBN_SELCHANGE);
  // Sent by id, without touching `c` again, since the selection handler may have changed the
  // controls or the list.
  RouteCommand(id, CBN_CLOSEUP);
}

void CDialog::RouteMouse(int kind, UINT flags, CPoint pt) {
  switch (kind) {
    case MOUSE_MOVE: OnMouseMove(flags, pt); break;
    case MOUSE_LDOWN: OnLButtonDown(flags, pt); break;
    case MOUSE_LUP: OnLButtonUp(flags, pt); break;
    case MOUSE_RDOWN: OnRButtonDown(flags, pt); break;
    case MOUSE_RUP: OnRButtonUp(flags, pt); break;
    case MOUSE_LDBL: OnLButtonDblClk(flags, pt); break;
    default: break;
  }
}

void CDialog::RouteTimer(UINT_PTR id) { OnTimer(id); }

void CDialog::RoutePaint(CDC* dc) {
  // The former target is put back also when OnPaint throws, so a nested paint does not leave the
  // outer one drawing on the wrong DC.
  CDC* saved = m_paintTarget;
  m_paintTarget = dc;
  try {
    OnPaint();
  } catch (...) {
    m_paintTarget = saved;
    throw;
  }
  m_paintTarget = saved;
}

// OnDestroy runs first, while the control objects can still reach their controls. Then both sides
// of each link are cleared. The ControlStates stay, so values can still be read by id after a
// modal run.
void CDialog::RouteDestroy() {
  OnDestroy();
  for (auto& c : m_controls) {
    if (c->attached) {
      c->attached->AttachControl(nullptr, nullptr);
      c->attached = nullptr;
    }
  }
}

// Runs OnCtlColor on a recording DC and reads back the colours it left there. Without a control
// the dialog's own background is asked for, and a read-only edit is asked as a static, like a
// caption.
CDialog::CtlColors CDialog::QueryCtlColors(ControlState* ctl) {
  CRecordingDC probe;
  CWnd* wnd = ctl ? GetDlgItem(ctl->tpl.id) : this;
  UINT kind = CTLCOLOR_DLG;
  if (ctl) {
    switch (ctl->tpl.kind) {
      case CtlKind::Static: case CtlKind::GroupBox: case CtlKind::Frame: case CtlKind::Bitmap:
      case CtlKind::CheckBox: case CtlKind::RadioButton:
        kind = CTLCOLOR_STATIC; break;
      case CtlKind::Edit: kind = (ctl->tpl.style & CS_READONLY) ? CTLCOLOR_STATIC : CTLCOLOR_EDIT; break;
      default: kind = CTLCOLOR_BTN; break;
    }
  }
  COLORREF text0 = probe.GetTextColor();
  CBrush* b = OnCtlColor(&probe, wnd, kind);
  CtlColors out;
  if (!b) {
    // Without a brush only a changed text colour counts as an answer, and the background stays
    // transparent.
    if (probe.GetTextColor() != text0) {
      out.custom = true;
      out.text = probe.GetTextColor();
      out.back = probe.GetBkColor();
      out.transparent = true;
    }
    return out;
  }
  out.custom = true;
  out.text = probe.GetTextColor();
  // A null brush has no colour of its own, so the DC's background colour is reported, marked as
  // transparent.
  out.back = b->m_null ? probe.GetBkColor() : b->m_color;
  out.transparent = b->m_null || probe.State().bkMode == TRANSPARENT;
  return out;
}

// ---------------------------------------------------------------------------------------------
// Control classes

BOOL CBitmapButton::AutoLoad(int id, CWnd* parent) {
  // Binds this object to the control as DDX_Control does, but at once and not during an exchange.
  // The bitmap's name is the control's text in the template.
  auto* dlg = dynamic_cast<CDialog*>(parent);
  if (!dlg) return FALSE;
  ControlState* c = dlg->FindControl(id);
  if (!c) return FALSE;
  AttachControl(dlg, c);
  c->attached = this;
  c->bitmapName = c->tpl.text;
  GetBackend().SyncControl(dlg, c);
  return TRUE;
}

BOOL CBitmapButton::LoadBitmaps(const wchar_t* name) {
  if (!m_ctl) return FALSE;
  m_ctl->bitmapName = CString(name);
  if (m_owner) GetBackend().SyncControl(m_owner, m_ctl);
  return TRUE;
}

void CEdit::SetLimitText(int maxChars) {
  if (!m_ctl) return;
  // Zero or a negative number means no limit. The limit acts on typing in RouteTextTyped; text
  // already in the field is not cut here.
  m_ctl->limitText = maxChars > 0 ? maxChars : 0;
  if (m_owner) GetBackend().SyncControl(m_owner, m_ctl);
}

int CComboBox::AddString(const CString& text) { return InsertString(-1, text); }

// Index -1 appends; otherwise 0 up to the item count is allowed.
int CComboBox::InsertString(int index, const CString& text) {
  if (!m_ctl) return CB_ERR;
  auto& items = m_ctl->items;
  if (index < -1 || index > static_cast<int>(items.size())) return CB_ERR;
  if (index == -1) index = static_cast<int>(items.size());
  items.insert(items.begin() + index, text);
  // Keeps the same item selected: with item 1 selected, an insertion at 0 moves the selection to
  // 2. Without a selection curSel is -1 and stays so.
  if (m_ctl->curSel >= index) ++m_ctl->curSel;
  Changed();
  return index;
}

void CComboBox::ResetContent() {
  if (!m_ctl) return;
  m_ctl->items.clear();
  m_ctl->curSel = -1;
  m_ctl->text = CString();
  Changed();
}

int CComboBox::GetCount() const { return m_ctl ? static_cast<int>(m_ctl->items.size()) : 0; }

int CComboBox::GetCurSel() const { return m_ctl ? m_ctl->curSel : CB_ERR; }

// An invalid index clears both selection and text and returns CB_ERR. No CBN_SELCHANGE is sent;
// that comes only from the user's choice in RouteSelect.
int CComboBox::SetCurSel(int index) {
  if (!m_ctl) return CB_ERR;
  const bool valid = index >= 0 && index < GetCount();
  m_ctl->curSel = valid ? index : -1;
  m_ctl->text = valid ? m_ctl->items[static_cast<size_t>(index)] : CString();
  Changed();
  return valid ? index : CB_ERR;
}

void CComboBox::GetLBText(int index, CString& out) const {
  // With a bad index `out` keeps its former value.
  if (m_ctl && index >= 0 && index < GetCount()) out = m_ctl->items[static_cast<size_t>(index)];
}

// Searches once round the list, starting after `start` and trying it last: with four items and
// start 2 the order is 3, 0, 1, 2. An invalid start begins at the top. Case is ignored; without
// `whole`, the item need only begin with the text.
int CComboBox::Find(int start, const CString& text, bool whole) const {
  const int n = GetCount();
  if (n == 0) return CB_ERR;
  const int from = (start < 0 || start >= n) ? 0 : start + 1;
  for (int k = 0; k < n; ++k) {
    const int i = (from + k) % n;
    const CString& item = m_ctl->items[static_cast<size_t>(i)];
    if ((whole ? item : item.Left(text.GetLength())).CompareNoCase(text) == 0) return i;
  }
  return CB_ERR;
}

// Matches by beginning; without a match the present selection stays.
int CComboBox::SelectString(int start, const CString& text) {
  const int i = Find(start, text, false);
  if (i != CB_ERR) SetCurSel(i);
  return i;
}

int CComboBox::FindStringExact(int start, const CString& text) const { return Find(start, text, true); }

void CComboBox::Changed() {
  if (m_owner) GetBackend().SyncControl(m_owner, m_ctl);
}

// The text is kept in the control's own state, so the control must be attached first.
BOOL CToolTipCtrl::AddTool(CWnd* ctl, const CString& text) {
  if (!ctl || !ctl->IsControl()) return FALSE;
  ctl->Control()->tooltip = text;
  if (ctl->OwnerDialog()) GetBackend().SyncControl(ctl->OwnerDialog(), ctl->Control());
  return TRUE;
}

// ---------------------------------------------------------------------------------------------
// Message boxes

int MessageBoxCaption(const CString& text, const CString& caption, UINT type) {
  return GetBackend().MessageBox(text, caption, type);
}

int AfxMessageBox(const CString& text, UINT type, UINT) {
  // The caption is the application's name where an application object exists, else a fixed one.
  // The last parameter is ignored.
  CWinAppEx* app = AfxGetApp();
  CString caption = app ? app->m_pszAppName : CString("Omvik+");
  return MessageBoxCaption(text, caption, type);
}

// Asks the dialog's update handler about one menu command and returns what it wrote into `ui`; an
// untouched `ui` means the defaults.
CCmdUI CDialog::QueryMenuCommand(UINT id) {
  CCmdUI ui;
  ui.m_nID = id;
  OnUpdateMenuCommand(&ui);
  return ui;
}
