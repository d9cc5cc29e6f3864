/*
 * Opens a manual lying in the start-up folder, or reports that it is missing. The dialog's button
 * and OpenAboutToManual both end in OpenManualBesideProgram, which takes any file name.
 */
#include "shell/HelpAboutTo.h"

#include "App.h"
#include "app/OmvikApp.h"
#include "messages/ManualMissing.h"

namespace {
constexpr int kOpenManual = 1124;
}  // namespace

CHelpAboutTo::CHelpAboutTo(CWnd* parent) : CHelpNoteDialog(IDD, Look{.caption = "About To :  Important"}, parent) {
  OnCommandId(kOpenManual, [this] { OnOpenManual(); });
}

void CHelpAboutTo::OnOpenManual() { OpenAboutToManual(); }

void OpenAboutToManual() { OpenManualBesideProgram(ABOUT_TO_MANUAL_FILE); }

void OpenManualBesideProgram(const CString& fileName) {
  const CString folder = theApp.m_startupDirectory;
  // Without a start-up folder the bare file name is used, which is looked up in the current
  // directory.
  const CString path = folder.IsEmpty() ? fileName : folder + "/" + fileName;
  // Only a missing manual is reported; any other failure to open it shows nothing.
  if (!platform::FileExists(path)) {
    AfxMessageBox(ManualMissingText(fileName, folder), MB_OK);
    return;
  }
  platform::OpenWithDesktop(path);
}
