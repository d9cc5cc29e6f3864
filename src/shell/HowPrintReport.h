// Tells how the report is printed or previewed from the toolbar.
#pragma once

#include "shell/HelpNoteDialog.h"

class CHowPrintReport : public CHelpNoteDialog {
 public:
  enum { IDD = 737 };

  explicit CHowPrintReport(CWnd* parent = nullptr);
};
