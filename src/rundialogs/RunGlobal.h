// CRunGlobal: the modal dialog of the rotational run (RotationalRun), started by the first mouse
// movement over it (CRunDialog). A run that found no factor of safety says so first.
#pragma once

#include <memory>

#include "rundialogs/RunDialog.h"
#include "analysis/run/RotationalRun.h"

class CRunGlobal : public CRunDialog {
 public:
  enum { IDD = 721 };

  explicit CRunGlobal(CWnd* parent = nullptr);

  void OnPaint() override;

  // The driver: runs the analysis and keeps the window painted while it works.
  void RunRotationalAnalysis();
  // The two pictures of the project (the simplified slope, every other geometry).
  void PaintSimplifiedRun();
  void PaintGeneralRun();

  // The run's values and working storage (display copies, layer lengths, the kernel block).
  std::unique_ptr<RotationalRun> m_run;

 protected:
  void TakeProjectValues() override { m_run->TakeProjectValues(); }
  void RunAnalysis() override { RunRotationalAnalysis(); }
};
