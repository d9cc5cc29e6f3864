#include "shell/Help_DS_txt.h"

#include "App.h"

namespace {
constexpr int kLinkButtons[3] = {1170, 1096, 1097};
}  // namespace

CHelp_DS_txt::CHelp_DS_txt(CWnd* parent) : CHelpNoteDialog(IDD, Look{}, parent) {
  for (int id : kLinkButtons) {
    // The outcome is not examined: a page that cannot be opened is not reported.
    OnCommandId(id, [this, id] { platform::OpenWithDesktop(GetDlgItemTextStr(id)); });
  }
}
