// CRunGlobalUpDown: the modal dialog of the Top-Down run (TopDownRun), started by the first
// mouse movement over it (CRunDialog). m_runCompleted stays 0 after Error 1280 or without a run.
#pragma once

#include <memory>

#include "rundialogs/RunDialog.h"
#include "analysis/run/TopDownRun.h"

class CRunGlobalUpDown : public CRunDialog {
 public:
  enum { IDD = 767 };

  explicit CRunGlobalUpDown(CWnd* parent = nullptr);

  void OnPaint() override;

  // Runs the analysis, keeping the window painted meanwhile.
  void RunTopDownAnalysis();

  // The run's working set: display factors, the layers' working lengths, the kernel block.
  std::unique_ptr<TopDownRun> m_run;

 protected:
  void TakeProjectValues() override { m_run->TakeProjectValues(); }
  void RunAnalysis() override { RunTopDownAnalysis(); }
};
