// CRunGlobal: the modal dialog of the rotational run. It computes nothing until the mouse first
// moves over it; that movement runs the whole analysis (RotationalRun) synchronously, showing the
// project's picture and a growing row of '|' characters, and the dialog then closes itself with
// IDOK. A run that found no factor of safety says so first. The Main Menu reads m_runCompleted
// afterwards.
#pragma once

#include <memory>

#include "Wnd.h"
#include "analysis/RotationalRun.h"

class CRunGlobal : public CDialog {
 public:
  enum { IDD = 721 };

  explicit CRunGlobal(CWnd* parent = nullptr);
  ~CRunGlobal() override;

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;
  void OnMouseMove(UINT flags, CPoint pt) override;
  CBrush* OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) override;
  void OnDestroy() override;
  void OnPaint() override;

  // The driver: hides the picture control, runs the analysis and keeps the window painted
  // while it works.
  void RunRotationalAnalysis();
  // The two pictures of the project (the simplified slope, every other geometry).
  void PaintSimplifiedRun();
  void PaintGeneralRun();

  int m_runStarted = 0;
  int m_runCompleted = 0;
  CString m_progressText;
  int m_clientWidth = 0;
  int m_clientHeight = 0;
  // The run's values and working storage (display copies, layer lengths, the kernel block).
  std::unique_ptr<RotationalRun> m_run;

 private:
  CBrush* m_brush = nullptr;
};
