/*
 * Stands in for a screen and a user so that dialogs can run inside tests. A test queues its
 * answers beforehand, in the order the program will ask for them; a modal dialog, message box or
 * common dialog takes the front entry, and one of the wrong kind raises ScriptError. A dialog's
 * script acts through a Driver, which routes input into the dialog and afterwards runs the calls
 * put off until the event's end. What was shown is kept as records for the test to inspect. The
 * queue, records and switches are shared by the whole process, so Reset has to separate one test
 * from the next.
 */
#include "headless/Headless.h"

#include <algorithm>
#include <deque>

#include "App.h"

namespace headless {

namespace {

// One queued answer. A message box uses `answer` and `contains`, a common dialog `commonAnswer`,
// and a program dialog `who` and `script`; the other fields keep their defaults.
struct Entry {
  bool isMessageBox = false;
  Record::Kind common = Record::DIALOG;  // FILE_DIALOG, COLOR_DIALOG or PRINT_DIALOG: a common dialog's answer
  CommonAnswer commonAnswer;
  CString who;
  Script script;
  int answer = IDOK;
  CString contains;
};

std::deque<Entry>& Queue() {
  static std::deque<Entry> q;
  return q;
}

// Calls waiting for the end of the event being handled; a driver action is one event.
std::deque<std::pair<CWnd*, std::function<void()>>>& AfterEvent() {
  static std::deque<std::pair<CWnd*, std::function<void()>>> q;
  return q;
}

// Each call is taken off the queue before it runs, because it may itself add or remove waiting
// calls. The loop goes on until the queue is empty, so calls added on the way run too.
void RunCallsAfterEvent() {
  while (!AfterEvent().empty()) {
    auto call = std::move(AfterEvent().front());
    AfterEvent().pop_front();
    call.second();
  }
}

std::function<bool()>& EscapeDuringRuns() {
  static std::function<bool()> escape;
  return escape;
}

std::vector<Record>& RecordList() {
  static std::vector<Record> r;
  return r;
}

std::string Describe(const CDialog& dlg) {
  std::string s = dlg.ClassName().Utf8();
  // TemplateId() is 0 for a dialog without a template, which keeps Template() from dereferencing a
  // null pointer.
  if (dlg.TemplateId()) s += " (" + dlg.Template().name.Utf8() + ")";
  return s;
}

// Copies the state as it is now; what a script changes later does not show in the record.
Record Snapshot(CDialog& dlg, Record::Kind kind) {
  Record r;
  r.kind = kind;
  r.who = dlg.ClassName();
  r.caption = dlg.m_caption;
  for (const auto& c : dlg.Controls()) {
    // The maps are keyed by id, so labels sharing IDC_STATIC would overwrite one another.
    if (c->tpl.id == IDC_STATIC || c->destroyed) continue;
    r.texts[c->tpl.id] = c->text;
    r.visible[c->tpl.id] = c->visible;
  }
  if (auto* sheet = dynamic_cast<CPropertySheet*>(&dlg))
    for (int i = 0; i < sheet->GetPageCount(); ++i) r.tabs.push_back(sheet->GetTabText(i));
  return r;
}

class HeadlessBackend : public Backend {
 public:
  INT_PTR RunModal(CDialog* dlg) override {
    if (Queue().empty() || Queue().front().isMessageBox || Queue().front().common != Record::DIALOG) {
      throw ScriptError("no script queued for dialog " + Describe(*dlg));
    }
    // The entry leaves the queue before its script runs, so that a dialog or message box opened by
    // the script finds its own answer at the front.
    Entry e = std::move(Queue().front());
    Queue().pop_front();
    // `who` may be the class name or the template name; an empty one accepts any dialog.
    if (!e.who.IsEmpty() && e.who != dlg->ClassName() &&
        !(dlg->TemplateId() && e.who == dlg->Template().name)) {
      throw ScriptError("script for " + e.who.Utf8() + " but dialog " + Describe(*dlg) + " opened");
    }
    Initialise(dlg);
    // An index, not a reference: dialogs opened by the script append records, which may move the
    // vector's elements.
    size_t index = RecordList().size();
    RecordList().push_back(Snapshot(*dlg, Record::DIALOG));
    // OnInitDialog may already have ended the dialog; its script is then used up without running.
    if (!dlg->HasEnded()) {
      Driver d(*dlg);
      e.script(d);
    }
    // Nobody else can close the dialog, so a script has to end it before returning.
    if (!dlg->HasEnded()) {
      throw ScriptError("script left dialog " + Describe(*dlg) + " open");
    }
    // Calls still waiting hold a pointer to this dialog, which its caller may destroy after the
    // return.
    ForgetCallsOf(dlg);
    RecordList()[index].answer = dlg->ModalResult();
    return dlg->ModalResult();
  }

  // There is no loop to stop: RunModal looks at HasEnded once the script has returned.
  void EndModal(CDialog*, int) override {}

  // Needs no queued script: the dialog is initialised and recorded, and control returns to the
  // program at once.
  bool CreateModeless(CDialog* dlg) override {
    Initialise(dlg);
    RecordList().push_back(Snapshot(*dlg, Record::MODELESS));
    return true;
  }

  bool CreatePage(CDialog*, CDialog* page) override {
    page->OnInitDialog();
    return true;
  }

  CSize ClientSize(const CWnd* wnd) const override {
    if (auto* dlg = dynamic_cast<const CDialog*>(wnd)) return ClientSizeOf(*dlg);
    return CSize(1024, 768);
  }

  DCSurface* PaintSurface(CWnd* wnd) override { return new RecordingSurface(ClientSize(wnd)); }
  DCSurface* ClientSurface(CWnd* wnd) override { return new RecordingSurface(ClientSize(wnd)); }

  int MessageBox(const CString& text, const CString& caption, UINT type) override {
    Record r;
    r.kind = Record::MESSAGE_BOX;
    r.who = "MessageBox";
    r.caption = caption;
    r.text = text;
    r.type = type;
    if (Queue().empty() || !Queue().front().isMessageBox) {
      throw ScriptError("no answer queued for message box: " + text.Utf8());
    }
    Entry e = std::move(Queue().front());
    Queue().pop_front();
    // An empty `contains` accepts any text. The record is added only after this check, so a
    // refused box leaves none.
    if (!e.contains.IsEmpty() && text.Find(e.contains) < 0) {
      throw ScriptError("message box \"" + text.Utf8() + "\" does not contain \"" + e.contains.Utf8() + "\"");
    }
    r.answer = e.answer;
    RecordList().push_back(r);
    return e.answer;
  }

  void ShowHelpTopic(const CString& topic) override {
    Record r;
    r.kind = Record::HELP;
    r.who = topic;
    RecordList().push_back(r);
  }

  void CallAfterEvent(CWnd* wnd, std::function<void()> fn) override { AfterEvent().emplace_back(wnd, std::move(fn)); }

  // Without a hook no Escape is reported; the first test matters because calling an empty
  // std::function throws.
  bool PumpPaintAndInput() override { return EscapeDuringRuns() && EscapeDuringRuns()(); }

  void DestroyWindow(CWnd* wnd) override { ForgetCallsOf(wnd); }

  bool ShellOpen(const CString& target) override {
    Record r;
    r.kind = Record::SHELL;
    r.who = target;
    RecordList().push_back(r);
    return true;
  }

 private:
  static void ForgetCallsOf(CWnd* wnd) {
    auto& q = AfterEvent();
    // erase returns the element after the removed one, so the iterator stays valid: forgetting A
    // in A, B, A leaves B.
    for (auto it = q.begin(); it != q.end();) it = it->first == wnd ? q.erase(it) : it + 1;
  }

  static void Initialise(CDialog* dlg) {
    // FALSE from OnInitDialog means that it placed the focus itself, so the default must not
    // override it.
    if (dlg->OnInitDialog()) dlg->SetInitialFocus();
  }
};

HeadlessBackend& Instance() {
  static HeadlessBackend b;
  return b;
}

}  // namespace

void Install() { SetBackend(&Instance()); }

// A page inside a sheet gets the sheet's page area, whatever its own template says; other dialogs
// get their template's size converted from dialog units to pixels.
CSize ClientSizeOf(const CDialog& dlg) {
  if (auto* page = dynamic_cast<const CPropertyPage*>(&dlg); page && page->GetSheet())
    return page->GetSheet()->PageAreaPx().Size();
  if (!dlg.HasTemplate()) return CSize(800, 600);
  return CSize(DluToPixelX(dlg.Template().cx), DluToPixelY(dlg.Template().cy));
}

void Expect(const CString& who, Script script) {
  Entry e;
  e.who = who;
  e.script = std::move(script);
  Queue().push_back(std::move(e));
}

void ExpectMessageBox(int answer, const CString& contains) {
  Entry e;
  e.isMessageBox = true;
  e.answer = answer;
  e.contains = contains;
  Queue().push_back(std::move(e));
}

namespace {
const char* CommonName(Record::Kind kind) {
  switch (kind) {
    case Record::FILE_DIALOG: return "file dialog";
    case Record::COLOR_DIALOG: return "colour dialog";
    case Record::PRINT_DIALOG: return "print dialog";
    default: return "dialog";
  }
}

void ExpectCommon(Record::Kind kind, CommonAnswer answer) {
  Entry e;
  e.common = kind;
  e.commonAnswer = std::move(answer);
  Queue().push_back(std::move(e));
}
}  // namespace

void ExpectFileDialog(const CString& path) {
  CommonAnswer a;
  a.result = IDOK;
  a.path = path;
  ExpectCommon(Record::FILE_DIALOG, a);
}

void ExpectFileDialogCancel() { ExpectCommon(Record::FILE_DIALOG, CommonAnswer()); }

void ExpectColorDialog(COLORREF colour) {
  CommonAnswer a;
  a.result = IDOK;
  a.colour = colour;
  ExpectCommon(Record::COLOR_DIALOG, a);
}

void ExpectColorDialogCancel() { ExpectCommon(Record::COLOR_DIALOG, CommonAnswer()); }

void ExpectPrintDialog(UINT fromPage, UINT toPage) {
  CommonAnswer a;
  a.result = IDOK;
  a.fromPage = fromPage;
  a.toPage = toPage;
  ExpectCommon(Record::PRINT_DIALOG, a);
}

void ExpectPrintDialogCancel() { ExpectCommon(Record::PRINT_DIALOG, CommonAnswer()); }

// A message box entry keeps `common` at DIALOG, so it cannot pass for a file, colour or print
// answer. `request` comes by value because the answer is filled in before it moves into the
// records.
CommonAnswer TakeCommonDialogAnswer(Record request) {
  if (Queue().empty() || Queue().front().common != request.kind) {
    throw ScriptError(std::string("no answer queued for the ") + CommonName(request.kind));
  }
  Entry e = std::move(Queue().front());
  Queue().pop_front();
  request.answer = e.commonAnswer.result;
  RecordList().push_back(std::move(request));
  return e.commonAnswer;
}

Script PressScript(int id) {
  return [id](Driver& d) { d.Press(id); };
}

void ExpectPress(const CString& who, int id) { Expect(who, PressScript(id)); }

std::vector<Record>& Records() { return RecordList(); }

// Returns copies, which stay valid when more records are added or the list is cleared.
std::vector<Record> RecordsOf(Record::Kind kind) {
  std::vector<Record> out;
  for (const auto& r : RecordList())
    if (r.kind == kind) out.push_back(r);
  return out;
}

// The pointer leads into the live list: use it before another record is added or the records are
// cleared.
const Record* LastRecord(Record::Kind kind) {
  for (auto it = RecordList().rbegin(); it != RecordList().rend(); ++it)
    if (it->kind == kind) return &*it;
  return nullptr;
}

void ClearRecords() { RecordList().clear(); }

size_t PendingScripts() { return Queue().size(); }

namespace {
bool& ProportionalPrint() {
  static bool on = false;
  return on;
}
}  // namespace

void MeasurePrintProportionally(bool on) { ProportionalPrint() = on; }
bool PrintMeasuredProportionally() { return ProportionalPrint(); }

void PressEscapeDuringRuns(std::function<bool()> pressed) { EscapeDuringRuns() = std::move(pressed); }

// Returns how many answers were never asked for, counted before the queue is emptied; anything but
// 0 means the program opened fewer dialogs than the test expected. The installed backend stays.
size_t Reset() {
  ProportionalPrint() = false;
  EscapeDuringRuns() = nullptr;
  size_t n = Queue().size();
  Queue().clear();
  AfterEvent().clear();
  RecordList().clear();
  return n;
}

// ---------------------------------------------------------------------------------------------
// Driver

ControlState& Driver::Ctl(int id) const {
  ControlState* c = m_dlg.FindControl(id);
  if (!c) throw ScriptError("dialog " + Describe(m_dlg) + " has no control " + std::to_string(id));
  return *c;
}

Driver& Driver::Focus(int id) {
  // Called only for its check: an unknown id throws before the focus moves.
  Ctl(id);
  m_dlg.GotoDlgCtrlId(id);
  RunCallsAfterEvent();
  return *this;
}

Driver& Driver::Type(int id, const CString& text) {
  ControlState& c = Ctl(id);
  if (!c.enabled || !c.visible)
    throw ScriptError("typing into disabled or hidden control " + std::to_string(id));
  // Moving the focus first lets the kill-focus handler of the previous control run before the text
  // changes.
  Focus(id);
  m_dlg.RouteTextTyped(id, text);
  RunCallsAfterEvent();
  return *this;
}

Driver& Driver::Press(int id) {
  ControlState& c = Ctl(id);
  if (!c.enabled || !c.visible)
    throw ScriptError("pressing disabled or hidden control " + std::to_string(id) + " of " + Describe(m_dlg));
  // A control marked CS_NOTABSTOP is pressed without taking the focus, so no kill-focus handler
  // runs for it.
  if (!(c.tpl.style & CS_NOTABSTOP)) Focus(id);
  // A kill-focus handler or a deferred call run by Focus may have ended the dialog, and the click
  // must not reach it then.
  if (!m_dlg.HasEnded()) m_dlg.RouteButtonClick(id);
  RunCallsAfterEvent();
  return *this;
}

Driver& Driver::Enter() { m_dlg.RouteEnter(); RunCallsAfterEvent(); return *this; }
Driver& Driver::Escape() { m_dlg.RouteEscape(); RunCallsAfterEvent(); return *this; }
Driver& Driver::Close() { m_dlg.RouteClose(); RunCallsAfterEvent(); return *this; }
Driver& Driver::Help() { m_dlg.RouteHelp(); RunCallsAfterEvent(); return *this; }

Driver& Driver::Mouse(int kind, int x, int y, UINT flags) {
  m_dlg.RouteMouse(kind, flags, CPoint(x, y));
  RunCallsAfterEvent();
  return *this;
}

Driver& Driver::Timer(UINT_PTR id) {
  m_dlg.RouteTimer(id);
  RunCallsAfterEvent();
  return *this;
}

RecordingSurface Driver::Paint() {
  CRecordingDC dc(ClientSizeOf(m_dlg));
  m_dlg.RoutePaint(&dc);
  RunCallsAfterEvent();
  return dc.Rec();
}

Driver& Driver::Select(int id, const CString& itemText) {
  ControlState& c = Ctl(id);
  if (c.tpl.kind != CtlKind::ComboBox) throw ScriptError("control " + std::to_string(id) + " is no drop-down list");
  if (!c.enabled || !c.visible)
    throw ScriptError("selecting in disabled or hidden control " + std::to_string(id) + " of " + Describe(m_dlg));
  // The whole text must match, and the first match wins: with items A, B, B, selecting B routes
  // index 1.
  auto it = std::find(c.items.begin(), c.items.end(), itemText);
  if (it == c.items.end())
    throw ScriptError("drop-down list " + std::to_string(id) + " has no item \"" + itemText.Utf8() + "\"");
  Focus(id);
  m_dlg.RouteSelect(id, static_cast<int>(it - c.items.begin()));
  return *this;
}

CPropertySheet& Driver::Sheet() const {
  auto* sheet = dynamic_cast<CPropertySheet*>(&m_dlg);
  if (!sheet) throw ScriptError("dialog " + Describe(m_dlg) + " is no property sheet");
  return *sheet;
}

Driver& Driver::SelectPage(int index) {
  CPropertySheet& sheet = Sheet();
  // Tabs have consecutive ids, so page 2 is chosen by kFirstTabId + 2.
  const int tab = CPropertySheet::kFirstTabId + index;
  if (!sheet.GetPage(index)) throw ScriptError("property sheet " + Describe(m_dlg) + " has no page " + std::to_string(index));
  // The tab takes the focus as the mouse goes down on it, then the click selects.
  sheet.GotoDlgCtrlId(tab);
  sheet.RouteButtonClick(tab);
  return *this;
}

// The driver returned is bound to the page active now; after SelectPage, ask for a new one.
Driver Driver::Page() {
  CPropertyPage* page = Sheet().GetActivePage();
  if (!page || !page->IsPageCreated()) throw ScriptError("property sheet " + Describe(m_dlg) + " shows no page");
  return Driver(*page);
}

// These readers go through Ctl, so a wrong id throws instead of passing for an empty or unchecked
// control.
CString Driver::Text(int id) const { return Ctl(id).text; }
bool Driver::Enabled(int id) const { return Ctl(id).enabled; }
bool Driver::Visible(int id) const { return Ctl(id).visible; }
int Driver::Checked(int id) const { return Ctl(id).checked; }

}  // namespace headless

// ---------------------------------------------------------------------------------------------

namespace {
Backend* g_backend = nullptr;
}

Backend& GetBackend() {
  // Headless is the fallback on first use, and again after SetBackend(nullptr).
  if (!g_backend) headless::Install();
  return *g_backend;
}

// Keeps the bare pointer without owning it, so the backend must outlive its use.
void SetBackend(Backend* backend) { g_backend = backend; }
