// Explains that the connection load To of the Top-Down method is a limit-state value and that
// real connection loads can be higher; opens the manual that discusses it.
#pragma once

#include "shell/HelpNoteDialog.h"

constexpr const char* ABOUT_TO_MANUAL_FILE = "FHWA-HIF-17-004.pdf";

// Opens the manual from the start-up folder, or says that it cannot be found.
void OpenAboutToManual();
// Opens a manual that lies beside the program with the desktop's viewer, or names the file and
// the folder where it was not found.
void OpenManualBesideProgram(const CString& fileName);

class CHelpAboutTo : public CHelpNoteDialog {
 public:
  enum { IDD = 792 };

  explicit CHelpAboutTo(CWnd* parent = nullptr);

 protected:
  void OnOpenManual();
};
