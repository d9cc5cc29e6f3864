// Warns that a ground-surface segment steeper than 89 degrees can make the Baseline solution
// underestimate Tmax, and lets the user continue to the results or return to the geometry.
#pragma once

#include "shell/HelpNoteDialog.h"

class CHelpSteepSlope : public CHelpNoteDialog {
 public:
  enum { IDD = 800 };

  explicit CHelpSteepSlope(CWnd* parent = nullptr);

  int m_continueToResults;  // 1 after "Continue to Results"; 0 after any other ending

 protected:
  CBrush* OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) override;
};
