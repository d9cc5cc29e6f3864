#include "shell/HelpAboutTo.h"

#include "App.h"
#include "app/OmvikApp.h"

namespace {
constexpr int kOpenManual = 1124;
}  // namespace

CHelpAboutTo::CHelpAboutTo(CWnd* parent) : CHelpNoteDialog(IDD, Look{.caption = "About To :  Important"}, parent) {
  OnCommandId(kOpenManual, [this] { OnOpenManual(); });
}

void CHelpAboutTo::OnOpenManual() { OpenAboutToManual(); }

void OpenAboutToManual() {
  const CString path = theApp.m_startupDirectory + "/" + ABOUT_TO_MANUAL_FILE;
  // Only a missing manual is reported; any other failure to open it shows nothing.
  if (!platform::FileExists(path)) {
    MessageBoxCaption(
        "Omvik+ could not locate program 'AcroRd32.exe' (i.e., the Adobe readear) \nor 'FHWA-HIF-17-004.pdf' does "
        "not exist in the same directory as Omvik+",
        AfxGetApp() ? AfxGetApp()->m_pszAppName : CString("Omvik+"), MB_OK);
    return;
  }
  platform::OpenWithDesktop(path);
}
