// CRunDirectslid: the modal dialog of a translational run (two-part wedges along every layer and
// the foundation interface, or three-part wedges). It computes nothing until it is shown; the
// first of its showing, a mouse movement over it or a key pressed in it sets the run up and
// searches (TranslationalRun) synchronously,
// showing the slope and a growing row of '|' characters, and the dialog then closes itself with
// IDOK. The Main Menu reads m_runCompleted and m_wedgeMiddleOutside afterwards.
//
// CTranslationalRunDialog holds what it shares with the Kh_y run dialog (CRunDS_KHY): the run's
// values, the progress row, the colours and the picture of the slope.
#pragma once

#include <functional>
#include <memory>

#include "Wnd.h"
#include "ui/OmvikDialog.h"
#include "analysis/run/TranslationalRun.h"
#include "rundialogs/RunDialog.h"

class CTranslationalRunDialog : public COmvikDialog {
 public:
  void DoDataExchange(CDataExchange* dx) override;
  void OnPaint() override;
  // Escape and the close box stop a run that works.
  void OnCancel() override;

  // The picture of the project as the run was set up: the simplified slope, every other geometry;
  // the client size of the paint stored before.
  void DrawSimplifiedRunPicture(CDC& dc);
  void DrawGeneralRunPicture(CDC& dc);

  CString m_progressText;
  int m_clientWidth = 0;
  int m_clientHeight = 0;
  // The run's values and working storage (display copies, layers, search intervals, solver).
  std::unique_ptr<TranslationalRun> m_run;
  // 1 when the user stopped the run: it did not complete, and the dialog ended with IDCANCEL.
  int m_runStopped = 0;

 protected:
  CTranslationalRunDialog(UINT templateId, TranslationalRunKind kind, const char* caption, CWnd* parent);

  // The initialisation after the base's: the project's values, the progress row emptied.
  void TakeProjectValues();
  // Hides the waiting picture and runs `work`, the progress row repainted as the run reports;
  // false when the user stopped it (m_runStopped set).
  bool RunWithProgress(const std::function<void()>& work);
  // The general picture's note on facing elements is the run dialog's alone.
  virtual bool WritesFacingNote() const = 0;

 private:
  RunStopper m_stopper;
};

class CRunDirectslid : public CTranslationalRunDialog {
 public:
  enum { IDD = 722 };

  explicit CRunDirectslid(CWnd* parent = nullptr);

  BOOL OnInitDialog() override;
  void OnMouseMove(UINT flags, CPoint pt) override;
  void OnKeyDown(UINT key) override;
  void OnOK() override;
  // The set-up and the search; ends the dialog with IDOK.
  void PrepareTranslationalRun();

  int m_rerunLayer = -1;  // in: -1 complete run, 0..99 a layer, 100 the foundation, 9988
  int m_runCompleted = 0;
  int m_wedgeMiddleOutside = 0;
  int m_runStarted = 0;

 protected:
  bool WritesFacingNote() const override { return true; }
};
