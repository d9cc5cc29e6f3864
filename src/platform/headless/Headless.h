// The headless backend: dialogs run against scripts that tests queue, and every message
// box, help request and desktop request is recorded. A modal dialog or message box with
// no matching script is an error in the test (ScriptError), never a silent answer.
#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "Backend.h"
#include "PropertySheet.h"
#include "Wnd.h"

namespace headless {

class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What the program showed or asked for.
struct Record {
  enum Kind { DIALOG, MESSAGE_BOX, HELP, SHELL, MODELESS, FILE_DIALOG, COLOR_DIALOG, PRINT_DIALOG, PRINT_JOB };
  Kind kind;
  CString who;      // dialog class and resource name, "MessageBox", the topic or the target
  CString caption;  // window caption when shown (after initialisation)
  CString text;     // message-box text
  UINT type = 0;    // message-box type
  int answer = 0;
  std::map<int, CString> texts;  // control texts after initialisation
  std::map<int, bool> visible;
  std::vector<CString> tabs;  // a property sheet's tab texts
  // Common dialogs: what the program asked for and what came back, by name ("defExt",
  // "fileName", "filter", "path", "color", "minPage", "maxPage", "fromPage", "toPage" ...).
  std::map<std::string, CString> details;
  // PRINT_JOB: the pages drawn, in order (who is the document name; type 1 for a preview).
  std::vector<RecordingSurface> pages;
};

// Drives one dialog by control ids.
class Driver {
 public:
  explicit Driver(CDialog& dlg) : m_dlg(dlg) {}
  CDialog& Dialog() { return m_dlg; }

  Driver& Focus(int id);                       // kill-focus of the old control first
  Driver& Type(int id, const CString& text);   // focus the field, then replace its text
  Driver& Press(int id);                       // focus the button (as a click does), then click
  Driver& Enter();
  Driver& Escape();
  Driver& Close();
  Driver& Help();
  Driver& Mouse(int kind, int x, int y, UINT flags = 0);
  Driver& MouseMove(int x, int y, UINT flags = 0) { return Mouse(CDialog::MOUSE_MOVE, x, y, flags); }
  Driver& Click(int x, int y) {
    Mouse(CDialog::MOUSE_LDOWN, x, y, MK_LBUTTON);
    return Mouse(CDialog::MOUSE_LUP, x, y);
  }
  Driver& RightClick(int x, int y) {
    Mouse(CDialog::MOUSE_RDOWN, x, y, MK_RBUTTON);
    return Mouse(CDialog::MOUSE_RUP, x, y);
  }
  Driver& Timer(UINT_PTR id);
  // Opens drop-down list `id` and picks the item with text `itemText`.
  Driver& Select(int id, const CString& itemText);
  // Property sheets: a click on tab `index`, and a driver of the page shown now.
  Driver& SelectPage(int index);
  Driver Page();
  // Paints the dialog into a recording DC of its client size and returns the recording.
  RecordingSurface Paint();

  CString Text(int id) const;
  bool Enabled(int id) const;
  bool Visible(int id) const;
  int Checked(int id) const;
  int FocusId() const { return m_dlg.FocusId(); }
  CString Caption() const { return m_dlg.m_caption; }
  bool Ended() const { return m_dlg.HasEnded(); }

 private:
  ControlState& Ctl(int id) const;
  CPropertySheet& Sheet() const;
  CDialog& m_dlg;
};

using Script = std::function<void(Driver&)>;

// Queue a script for the next modal dialog; `who` is its class name ("CPolicing"), its resource
// name ("IDD_POLICING") or empty for any dialog.
void Expect(const CString& who, Script script);
// Queue the answer to the next message box; its text must contain `contains` when given.
void ExpectMessageBox(int answer, const CString& contains = CString());
// Queue the answers of the common dialogs, in the order the program opens them (between the
// scripts and message boxes): a file dialog confirmed with `path` or cancelled, a colour dialog
// confirmed with `colour` or cancelled, a print dialog confirmed (all pages, or pages
// fromPage..toPage) or cancelled.
void ExpectFileDialog(const CString& path);
void ExpectFileDialogCancel();
void ExpectColorDialog(COLORREF colour);
void ExpectColorDialogCancel();
void ExpectPrintDialog(UINT fromPage = 0, UINT toPage = 0);
void ExpectPrintDialogCancel();

// The answer a common dialog takes from the queue.
struct CommonAnswer {
  int result = IDCANCEL;
  CString path;
  COLORREF colour = 0;
  UINT fromPage = 0, toPage = 0;
};
// Used by the common dialogs: takes the queued answer for `request.kind`, records the request
// with its answer and returns it. A missing or different entry is a ScriptError.
CommonAnswer TakeCommonDialogAnswer(Record request);

// Common scripts.
Script PressScript(int id);
void ExpectPress(const CString& who, int id);

std::vector<Record>& Records();
std::vector<Record> RecordsOf(Record::Kind kind);
const Record* LastRecord(Record::Kind kind);
void ClearRecords();
size_t PendingScripts();
// Clears the queue and the records; returns how many queued entries were never used.
size_t Reset();
// While set, pages printed headless measure their text proportionally (see RecordingSurface),
// as a printer does; Reset clears it.
void MeasurePrintProportionally(bool on);
bool PrintMeasuredProportionally();

// The user's Escape while a long run works: `pressed` is asked at each report of the run's
// progress and answers whether Escape is down then. Reset clears it.
void PressEscapeDuringRuns(std::function<bool()> pressed);

// Installs the headless backend (done automatically when no backend was set).
void Install();

// The client size of a dialog in pixels (a property page's: its sheet's page area).
CSize ClientSizeOf(const CDialog& dlg);

}  // namespace headless
