/*
 * Runs a long analysis synchronously inside a modal dialog and lets the user stop it. The opening,
 * a mouse movement, a key and OK all lead to StartRun, which hands the derived dialog's
 * RunAnalysis to the stopper. The callbacks set by PrepareRun call Pump, and a stop asked for
 * there leaves the analysis as an exception that the stopper turns into false. The project's
 * values must be taken before the run starts. The rest words the message for a run that gave no
 * result.
 */
#include "rundialogs/RunDialog.h"

#include "Backend.h"
#include "app/OmvikApp.h"
#include "messages/Policing.h"
#include "ui/PaintClient.h"

namespace {
constexpr int kProgressText = 1300;

// Thrown from a report of progress through the run's own frames to RunStopper::Run.
struct RunStopped {};
}  // namespace

bool RunStopper::Run(const std::function<void()>& work) {
  m_running = true;
  // Cleared for each run, so that a stop asked for in an earlier one cannot end this one at its
  // first Pump.
  m_requested = m_stopped = false;
  try {
    work();
  } catch (const RunStopped&) {
    // The frames of the work are unwound by now: its locals are destroyed, but what it wrote
    // elsewhere stays.
    m_stopped = true;
  }
  m_running = false;
  return !m_stopped;
}

bool RunStopper::Request() {
  if (!m_running) return false;
  m_requested = true;
  return true;
}

void RunStopper::Pump() {
  // The input delivered here can reach OnCancel and so call Request from inside this call, which
  // is why the flag is tested only afterwards.
  if (GetBackend().PumpPaintAndInput()) Request();
  // Outside Run nothing here would catch the exception, hence the test of m_running.
  if (m_running && m_requested) throw RunStopped{};
}

CRunDialog::CRunDialog(UINT templateId, CWnd* parent, const char* caption)
    : COmvikDialog(templateId, parent, Look{caption, nullptr, RGB(192, 192, 192), RGB(0, 0, 0), Colours::RunBlue}) {}

void CRunDialog::DoDataExchange(CDataExchange* dx) { DDX_Text(dx, kProgressText, m_progressText); }

BOOL CRunDialog::OnInitDialog() {
  COmvikDialog::OnInitDialog();
  TakeProjectValues();
  UpdateData(FALSE);
  if (CWnd* ok = GetDlgItem(IDOK)) ok->ShowWindow(SW_HIDE);
  // A window that opens under a still pointer hears no movement: the run starts once it shows.
  CallAfterEvent([this] { StartRun(); });
  return TRUE;
}

void CRunDialog::OnMouseMove(UINT, CPoint) { StartRun(); }

void CRunDialog::OnKeyDown(UINT) { StartRun(); }

void CRunDialog::OnOK() { StartRun(); }

void CRunDialog::StartRun() {
  // The paints of the run deliver further movements and keys: the run starts exactly once, and
  // never after Escape closed the dialog.
  if (m_runStarted != 0 || HasEnded()) return;
  m_runStarted = 1;
  if (!m_stopper.Run([this] { RunAnalysis(); })) {
    // The exception skipped the rest of RunAnalysis, so the flags are set here.
    m_runCompleted = 0;
    m_runStopped = 1;
    EndDialog(IDCANCEL);
    return;
  }
  // IDOK says only that the run was not stopped; whether it gave a result is in m_runCompleted.
  EndDialog(IDOK);
}

void CRunDialog::OnCancel() {
  // While a run works its frames are still on the stack below this call, so the dialog is only
  // marked to stop and StartRun closes it later.
  if (!m_stopper.Request()) COmvikDialog::OnCancel();
}

void CRunDialog::PrepareRun(std::function<void(const CString&)>& onProgress, std::function<void()>& onPump) {
  if (CWnd* picture = GetDlgItem(kRunPicture)) picture->ShowWindow(SW_HIDE);
  onProgress = [this](const CString& text) {
    m_progressText = text;
    SetDlgItemText(kProgressText, m_progressText);
    // Pump may throw, so the new text is put into the control first.
    m_stopper.Pump();
  };
  onPump = [this] { m_stopper.Pump(); };
}

CRect CRunDialog::ClientOfPaint() { return KeepClientSize(*this, m_clientWidth, m_clientHeight); }

CString RunFailureText(RunTrials trials, const CString& refusal, long droppedTrials,
                       bool exclusionZoneInUse) {
  constexpr const char* kKept = "The results of the earlier run are kept.";
  // Calls itself once with kWedges, which cannot enter this branch again. A re-run with neither a
  // refusal nor dropped trials goes on to its own case in the switch.
  if (trials == RunTrials::kSingleWedgeRerun && (!refusal.IsEmpty() || droppedTrials > 0))
    return RunFailureText(RunTrials::kWedges, refusal, droppedTrials, exclusionZoneInUse) + "\n" + kKept;
  // A refusal outranks dropped trials, and these outrank the message that nothing was found.
  if (!refusal.IsEmpty()) return refusal;
  const char* what = trials == RunTrials::kWedges ? "wedge" : "circle";
  const char* check =
      exclusionZoneInUse
          ? "Please check the soil properties (unit weights above zero, friction angles, cohesions), "
            "the geometry of the slope (height, angles, coordinates), the search domain and its exclusion zone, "
            "which may exclude every trial surface."
          : "Please check the soil properties (unit weights above zero, friction angles, cohesions), "
            "the geometry of the slope (height, angles, coordinates) and the search domain.";
  // One dropped wedge reads "1 trial wedge gave ... was left out", three read "3 trial wedges gave
  // ... were left out".
  if (droppedTrials > 0) {
    return CString::Formatted("%ld trial %s%s gave values too large to compute and %s left out, so the lowest "
                              "factor of safety of this search is not known and the analysis has no results.\n",
                              droppedTrials, what, droppedTrials == 1 ? "" : "s", droppedTrials == 1 ? "was" : "were") +
           "Please check the loads (surcharges, strip loads, water, seismic coefficients), the unit weights and the "
           "geometry of the slope.";
  }
  switch (trials) {
    case RunTrials::kCircles:
      return CString("No trial circle gave a factor of safety, so the analysis has no results.\n") + check;
    case RunTrials::kWedges:
      return CString("No trial wedge gave a factor of safety, so the analysis has no results.\n") + check;
    case RunTrials::kTopDownCircles:
      return CString("No trial circle gave a required tensile force, so the analysis has no results.\n") + check;
    case RunTrials::kYieldLevels:
      return CString("No level gave a seismic yield coefficient, so the search has no results.\n") + check;
    case RunTrials::kSingleWedgeRerun:
      return CString("The three-part wedge given for the re-run gave no factor of safety, so the re-run has no "
                     "result. ") +
             kKept + "\n" + check;
  }
  // Reached only by a value outside the enumeration, as each enumerator returns above.
  return CString();
}

void ShowRunFailure(RunTrials trials, const CString& refusal, long droppedTrials,
                    bool exclusionZoneInUse) {
  AfxMessageBox(RunFailureText(trials, refusal, droppedTrials, exclusionZoneInUse), MB_ICONEXCLAMATION);
}
