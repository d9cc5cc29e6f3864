// Windows, dialogs and controls. The state of every control (text, enabled, visible,
// checked, focus) lives here, in plain C++; a backend mirrors it into real widgets (wx) or
// lets tests drive it directly (headless). The program's dialogs derive from CDialog and
// handle events through virtual handlers and a per-dialog command map.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "AfxTypes.h"
#include "CString.h"
#include "DC.h"
#include "DialogTemplate.h"

class CWnd;
class CDialog;
class CDataExchange;
class CCmdUI;

// Per-control state owned by its dialog.
struct ControlState {
  ControlTemplate tpl;
  CString text;
  bool enabled = true;
  bool visible = true;
  int checked = 0;
  CRect rectPx;          // position in the dialog's client area, pixels
  CString tooltip;
  CString bitmapName;    // face of an owner-drawn or bitmap button
  void* backend = nullptr;
  std::unique_ptr<CWnd> wrapper;  // what GetDlgItem returns
  CWnd* attached = nullptr;       // a subclassing control object (DDX_Control, AutoLoad)
  std::vector<CString> items;     // combo and list boxes
  int curSel = -1;
  int limitText = 0;              // edits: most characters the user may type (0: no limit)
  // Removed by DestroyWindow on its view: hidden, disabled and no longer found by id.
  bool destroyed = false;
};

// Timer and help information.
struct HELPINFO {
  int iCtrlId = 0;
};

class CWnd {
 public:
  CWnd();
  virtual ~CWnd();
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;

  // A CWnd is either a top-level window (dialog, frame) or a view of one control of a dialog.
  bool IsControl() const { return m_ctl != nullptr; }
  ControlState* Control() const { return m_ctl; }
  CDialog* OwnerDialog() const { return m_owner; }
  void AttachControl(CDialog* owner, ControlState* ctl) { m_owner = owner; m_ctl = ctl; }

  virtual void SetWindowText(const CString& text);
  virtual CString GetWindowTextStr() const;
  void GetWindowText(CString& out) const { out = GetWindowTextStr(); }
  int GetWindowTextLength() const { return GetWindowTextStr().GetLength(); }
  BOOL EnableWindow(BOOL enable = TRUE);
  BOOL IsWindowEnabled() const;
  BOOL ShowWindow(int cmd);
  BOOL IsWindowVisible() const;
  int GetDlgCtrlID() const { return m_ctl ? m_ctl->tpl.id : 0; }
  CWnd* SetFocus();
  void Invalidate(BOOL erase = TRUE);
  void InvalidateRect(const CRect* r, BOOL erase = TRUE);
  void UpdateWindow();
  void RedrawWindow() { Invalidate(); UpdateWindow(); }
  void BringWindowToTop();
  void GetClientRect(CRect* r) const;
  void GetWindowRect(CRect* r) const;
  void MoveWindow(int x, int y, int w, int h, BOOL repaint = TRUE);
  void MoveWindow(const CRect& r, BOOL repaint = TRUE) { MoveWindow(r.left, r.top, r.Width(), r.Height(), repaint); }
  void ScreenToClient(CPoint* p) const;
  void ClientToScreen(CPoint* p) const;
  void ScreenToClient(CRect* r) const;
  CWnd* GetParent() const { return m_parent; }
  void SetParent(CWnd* p) { m_parent = p; }
  // On a control's view: removes the control for good (hidden, disabled, never focused); the
  // dialog's GetDlgItem and FindControl then return nullptr for its id.
  BOOL DestroyWindow();
  bool IsCreated() const { return m_created; }
  CWnd* GetSafeHwnd() { return m_created || m_ctl ? this : nullptr; }

  // Runs `fn` after the event now being handled, outside its handler (a modal box shown from a
  // paint handler would run inside the toolkit's paint).
  void CallAfterEvent(std::function<void()> fn);

  UINT_PTR SetTimer(UINT_PTR id, UINT elapseMs, void* unused = nullptr);
  BOOL KillTimer(UINT_PTR id);
  void SetCapture();
  static void ReleaseCapture();

  // Controls of a dialog by id (available on any window that owns controls).
  virtual CWnd* GetDlgItem(int id) const;
  void SetDlgItemText(int id, const CString& text);
  CString GetDlgItemTextStr(int id) const;
  UINT GetDlgItemText(int id, CString& out) const { out = GetDlgItemTextStr(id); return static_cast<UINT>(out.GetLength()); }
  void CheckDlgButton(int id, UINT check);
  UINT IsDlgButtonChecked(int id) const;
  void CheckRadioButton(int firstId, int lastId, int checkId);
  int GetCheckedRadioButton(int firstId, int lastId) const;

  // Check state of a button control through its view.
  void SetCheck(int check);
  int GetCheck() const;

  // Message handlers the program overrides. Defaults do nothing.
  virtual void OnPaint() {}
  virtual BOOL OnEraseBkgnd(CDC* dc) { return FALSE; }
  virtual void OnMouseMove(UINT flags, CPoint pt) {}
  virtual void OnLButtonDown(UINT flags, CPoint pt) {}
  virtual void OnLButtonUp(UINT flags, CPoint pt) {}
  virtual void OnLButtonDblClk(UINT flags, CPoint pt) {}
  virtual void OnRButtonDown(UINT flags, CPoint pt) {}
  virtual void OnRButtonUp(UINT flags, CPoint pt) {}
  virtual void OnTimer(UINT_PTR id) {}
  virtual BOOL OnHelpInfo(HELPINFO* info) { return TRUE; }
  // Returns the brush for the background, or nullptr for the default colours.
  virtual CBrush* OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) { return nullptr; }
  virtual void OnDestroy() {}
  virtual void OnSize(UINT type, int cx, int cy) {}
  virtual void OnClose();
  virtual BOOL OnSetCursor() { return FALSE; }
  virtual void OnKeyDown(UINT key) {}

  // Command routing: mapped handlers first; returns TRUE when a handler ran.
  virtual BOOL OnCommand(UINT id, UINT code);
  // Whether a handler is mapped for the command `id` (a menu shows the items without one disabled).
  bool HandlesCommand(UINT id) const;

  // Registration of command handlers (the message map of a window).
  using Handler = std::function<void()>;
  void OnCommandId(int id, Handler h) { m_commands[{BN_CLICKED, id}] = std::move(h); }
  void OnCommandRange(int first, int last, std::function<void(UINT)> h);
  void OnKillFocusId(int id, Handler h) { m_commands[{EN_KILLFOCUS, id}] = std::move(h); }
  void OnSetFocusId(int id, Handler h) { m_commands[{EN_SETFOCUS, id}] = std::move(h); }
  void OnChangeId(int id, Handler h) { m_commands[{EN_CHANGE, id}] = std::move(h); }
  void OnSelChangeId(int id, Handler h) { m_commands[{CBN_SELCHANGE, id}] = std::move(h); }
  void OnCloseUpId(int id, Handler h) { m_commands[{CBN_CLOSEUP, id}] = std::move(h); }

  // The DC a routed paint must draw into (tests, captures); nullptr paints on the window.
  virtual CDC* PaintTargetDC() const { return nullptr; }

  // The class name used in records and by test scripts (e.g. "CPolicing").
  CString ClassName() const;

  void* m_backend = nullptr;  // the backend's window object
  CString m_caption;
  bool m_visible = false;
  bool m_enabled = true;
  CRect m_rect;  // top-level windows: screen rectangle in pixels
  int m_showCmd = SW_HIDE;

 protected:
  friend class CDialog;
  CWnd* m_parent = nullptr;
  CDialog* m_owner = nullptr;  // for control views
  ControlState* m_ctl = nullptr;
  bool m_created = false;
  std::map<std::pair<UINT, int>, Handler> m_commands;
  std::vector<std::tuple<int, int, std::function<void(UINT)>>> m_commandRanges;
};

// Data exchange between controls and members.
class CDataExchange {
 public:
  CDataExchange(CWnd* dlg, BOOL save) : m_pDlgWnd(dlg), m_bSaveAndValidate(save) {}
  CWnd* m_pDlgWnd;
  BOOL m_bSaveAndValidate;
  int m_idLastControl = 0;
  void PrepareCtrl(int id) { m_idLastControl = id; }
  void PrepareEditCtrl(int id) { m_idLastControl = id; }
  [[noreturn]] void Fail();  // focus the last control and abandon the exchange
};

void DDX_Text(CDataExchange* dx, int id, CString& value);
void DDX_Text(CDataExchange* dx, int id, int& value);
void DDX_Text(CDataExchange* dx, int id, double& value);
void DDX_Text(CDataExchange* dx, int id, float& value);
void DDX_Check(CDataExchange* dx, int id, int& value);
void DDX_Radio(CDataExchange* dx, int firstId, int& value);
// Drop-down lists: the selected item's text (load: the item with that whole text in any case,
// or none), or the selected index (-1: none).
void DDX_CBString(CDataExchange* dx, int id, CString& value);
void DDX_CBIndex(CDataExchange* dx, int id, int& value);
void DDX_Control(CDataExchange* dx, int id, CWnd& control);
void DDV_MinMaxInt(CDataExchange* dx, int value, int minVal, int maxVal);
void DDV_MinMaxDouble(CDataExchange* dx, double value, double minVal, double maxVal);
void DDV_MaxChars(CDataExchange* dx, const CString& value, int maxChars);

// Parsing and formatting used by the data exchange, shared with grids and tests.
bool ParseDoubleText(const CString& text, double* out);
bool ParseIntText(const CString& text, int* out);
CString FormatDoubleText(double v);  // "%.15g", as the framework shows a double
// A field's label as a message names it: spaces collapsed, a trailing unit in brackets and a
// trailing "=", ":" or "," dropped.
CString FieldLabelText(const CString& raw);

class CDialog : public CWnd {
 public:
  explicit CDialog(UINT templateId, CWnd* parent = nullptr);
  CDialog(const wchar_t* templateName, CWnd* parent = nullptr);
  ~CDialog() override;

  virtual INT_PTR DoModal();
  BOOL Create(UINT templateId, CWnd* parent = nullptr);  // modeless
  void EndDialog(int result);

  virtual BOOL OnInitDialog();
  virtual void DoDataExchange(CDataExchange* dx) {}
  // The state an item of the dialog's menu shows, asked before its popup opens; an item the
  // dialog does not handle here stays enabled and unchecked.
  virtual void OnUpdateMenuCommand(CCmdUI* ui) {}
  // The state menu item `id` shows, as its popup asks for it.
  CCmdUI QueryMenuCommand(UINT id);
  virtual void OnOK();
  virtual void OnCancel();
  BOOL UpdateData(BOOL save = TRUE);

  CWnd* GetDlgItem(int id) const override;
  ControlState* FindControl(int id) const;
  const std::vector<std::unique_ptr<ControlState>>& Controls() const { return m_controls; }
  // The radio buttons of the group that holds Controls()[index], as [first, end) indices: the
  // group runs from its WS_GROUP button over the radio buttons that follow.
  std::pair<size_t, size_t> RadioGroupAround(size_t index) const;
  const DialogTemplate& Template() const { return *m_tpl; }
  UINT TemplateId() const { return m_tpl ? m_tpl->id : 0; }
  bool HasTemplate() const { return m_tpl != nullptr; }
  // The label a message names field `id` by: the nearest caption to its left on its line (a
  // static text, or the radio button or check box that chooses it), as shown now, without a
  // unit in brackets (unitLabelId, when given, is the field's unit label and never its name).
  // Empty when the field has none.
  CString FieldLabel(int id, int unitLabelId = 0) const;

  // Focus model.
  CWnd* GetFocus() const;
  int FocusId() const { return m_focusId; }
  void GotoDlgCtrl(CWnd* ctl);
  void GotoDlgCtrlId(int id);
  void NextDlgCtrl();
  int GetDefID() const;
  // The control that holds the keyboard focus (a property sheet's: inside its active page).
  virtual ControlState* FocusedControl() const { return FindControl(m_focusId); }
  // After OnInitDialog asked for the default focus: the first control that takes it.
  virtual void SetInitialFocus();

  // Input routed by a backend or a test script.
  void RouteCommand(int id, UINT code = BN_CLICKED);
  virtual void RouteEnter();
  virtual void RouteEscape();
  void RouteClose();
  virtual void RouteHelp();
  void RouteButtonClick(int id);  // toggles check boxes and radios, then the command
  void RouteTextTyped(int id, const CString& text);  // user edit: EN_CHANGE follows
  virtual void RouteFocus(int id);  // focus moves: kill-focus of the old control first
  // The user picked item `index` of drop-down list `id`: CBN_SELCHANGE, then CBN_CLOSEUP.
  void RouteSelect(int id, int index);
  void RouteMouse(int kind, UINT flags, CPoint pt);
  void RouteTimer(UINT_PTR id);
  void RoutePaint(CDC* dc);  // paint into a given DC (the backend's or a test's)
  void RouteDestroy();

  // Colours of a control as the dialog's OnCtlColor gives them (nullopt-like: has flag false).
  struct CtlColors { bool custom = false; COLORREF text = 0, back = 0; bool transparent = false; };
  CtlColors QueryCtlColors(ControlState* ctl);

  // A picture that takes long to draw: the backend keeps the last one painted and shows it again
  // when the window is uncovered or a control over it changes, and paints anew only after the
  // dialog invalidates itself or changes size.
  bool m_retainPicture = false;

  bool IsModal() const { return m_modal; }
  bool HasEnded() const { return m_ended; }
  int ModalResult() const { return m_result; }
  CDC* PaintTarget() const { return m_paintTarget; }
  CDC* PaintTargetDC() const override { return m_paintTarget; }

  enum MouseKind { MOUSE_MOVE, MOUSE_LDOWN, MOUSE_LUP, MOUSE_RDOWN, MOUSE_RUP, MOUSE_LDBL };

 protected:
  void BuildControls();
  void InitFromTemplate();
  // Enter: a focused push button is clicked, a multi-line edit that wants Enter keeps it (true);
  // otherwise the default button takes it.
  bool EnterTakenByFocus();
  void RouteDefaultButton();
  const DialogTemplate* m_tpl = nullptr;
  std::vector<std::unique_ptr<ControlState>> m_controls;
  int m_focusId = 0;
  bool m_modal = false;
  bool m_ended = false;
  int m_result = IDCANCEL;
  CDC* m_paintTarget = nullptr;
  friend class CPaintDC;
};

class CDialogEx : public CDialog {
 public:
  using CDialog::CDialog;
  void SetBackgroundColor(COLORREF c) { m_backColor = c; m_hasBackColor = true; }
  bool m_hasBackColor = false;
  COLORREF m_backColor = 0;
};

// Control classes the program subclasses onto dialog controls.
class CButton : public CWnd {};
class CEdit : public CWnd {
 public:
  // Limits what the user can type (0: no limit); text set by the program is not cut.
  void SetLimitText(int maxChars);
  void LimitText(int maxChars) { SetLimitText(maxChars); }
};
class CStatic : public CWnd {};

// A drop-down list: its window text is the selected item's.
class CComboBox : public CWnd {
 public:
  int AddString(const CString& text);
  int InsertString(int index, const CString& text);  // -1 appends
  void ResetContent();
  int GetCount() const;
  int GetCurSel() const;
  int SetCurSel(int index);  // out of range: no selection, CB_ERR
  void GetLBText(int index, CString& out) const;
  // The first item after `start` (-1: from the top, wrapping round) whose text begins with
  // `text` (SelectString, which also selects it) or equals it (FindStringExact), ignoring case.
  int SelectString(int start, const CString& text);
  int FindStringExact(int start, const CString& text) const;

 private:
  int Find(int start, const CString& text, bool whole) const;
  void Changed();
};

class CBitmapButton : public CButton {
 public:
  // Takes over the owner-drawn button `id` and gives it the code-drawn face named by its text.
  BOOL AutoLoad(int id, CWnd* parent);
  BOOL LoadBitmaps(const wchar_t* name);
  void SizeToContent() {}
};

class CToolTipCtrl {
 public:
  BOOL Create(CWnd* parent) { m_parent = parent; return TRUE; }
  BOOL AddTool(CWnd* ctl, const CString& text);
  void Activate(BOOL on) { m_active = on != FALSE; }
  void RelayEvent(void*) {}
  CWnd* m_parent = nullptr;
  bool m_active = true;
};

// Message box of the platform (the framework's AfxMessageBox).
int AfxMessageBox(const CString& text, UINT type = MB_OK, UINT helpId = 0);
int MessageBoxCaption(const CString& text, const CString& caption, UINT type);
