// What the run dialogs of the rotational and the Top-Down analysis share: they compute nothing
// until they are shown; the first of their showing, a mouse movement over them or a key pressed
// in them (or Enter, which presses the hidden OK) runs the whole analysis synchronously,
// exactly once, while the dialog shows its picture and the progress row, and the dialog then
// closes itself with IDOK. Escape before the run closes it without one. The Main Menu
// reads m_runCompleted afterwards.
#pragma once

#include <functional>

#include "CString.h"
#include "Wnd.h"
#include "ui/OmvikDialog.h"

// The run pictures' frame in both run dialogs' templates.
constexpr int kRunPicture = 1303;

// What a run that did not complete tells the user: why it was refused, how many trials it
// dropped because their values overflowed, or that no trial gave a result. A single-wedge re-run
// that gives nothing keeps the earlier results, and its text says so.
enum class RunTrials { kCircles, kWedges, kTopDownCircles, kYieldLevels, kSingleWedgeRerun };
CString RunFailureText(RunTrials trials, const CString& refusal, long droppedTrials,
                       bool exclusionZoneInUse = false);
void ShowRunFailure(RunTrials trials, const CString& refusal, long droppedTrials,
                    bool exclusionZoneInUse = false);

// How every run dialog's long run is stopped: Cancel, Escape and the close box ask for it while the
// run works, and the run ends at its next report of progress (several times a second, between
// two trials). The dialog then closes with IDCANCEL; what the run wrote into the project until
// then is put back by the opener (ProjectValuesSnapshot), so the user keeps the results they had.
class RunStopper {
 public:
  // Runs `work`; true when it ran to its end, false when it was stopped.
  bool Run(const std::function<void()>& work);
  // Cancel, Escape or the close box: true when a run works (it will stop), false when none does.
  bool Request();
  // For the run's reports of progress: repaints, delivers the user's input and ends the run once
  // a stop was asked for.
  void Pump();
  bool Stopped() const { return m_stopped; }

 private:
  bool m_running = false;
  bool m_requested = false;
  bool m_stopped = false;
};

class CRunDialog : public COmvikDialog {
 public:
  // The run takes the project's values, the controls are filled and the OK button hidden: the
  // program presses it, never the user.
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;
  void OnMouseMove(UINT flags, CPoint pt) override;
  void OnKeyDown(UINT key) override;
  // Escape and the close box stop a run that works.
  void OnCancel() override;

  int m_runStarted = 0;
  int m_runCompleted = 0;
  int m_runStopped = 0;
  CString m_progressText;
  int m_clientWidth = 0;
  int m_clientHeight = 0;

 protected:
  CRunDialog(UINT templateId, CWnd* parent, const char* caption);
  // The run's copy of the project values, taken when the dialog opens.
  virtual void TakeProjectValues() = 0;
  // Hides the picture control and hands a run the callbacks that show its progress text and
  // keep the window painted while it works.
  void PrepareRun(std::function<void(const CString&)>& onProgress, std::function<void()>& onPump);
  // The analysis itself; sets m_runCompleted.
  virtual void RunAnalysis() = 0;
  // The client size of this paint, stored for the picture.
  CRect ClientOfPaint();

 private:
  void StartRun();

  RunStopper m_stopper;
};
