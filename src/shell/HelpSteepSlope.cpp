/*
 * Shows a warning in yellow on dark blue. Both buttons end the dialog with IDOK, so a caller
 * learns the choice from m_continueToResults and not from the result of DoModal.
 */
#include "shell/HelpSteepSlope.h"

namespace {
constexpr int kContinueToResults = 1059;
constexpr int kReturnAndCorrect = 1102;
}  // namespace

CHelpSteepSlope::CHelpSteepSlope(CWnd* parent)
    : CHelpNoteDialog(IDD, Look{.background = RGB(0, 0, 153)}, parent), m_continueToResults(0) {
  OnCommandId(kContinueToResults, [this] {
    m_continueToResults = 1;
    EndDialog(IDOK);
  });
  OnCommandId(kReturnAndCorrect, [this] {
    m_continueToResults = 0;
    EndDialog(IDOK);
  });
}

CBrush* CHelpSteepSlope::OnCtlColor(CDC* dc, CWnd*, UINT ctlColor) {
  if (ctlColor == CTLCOLOR_DLG) {
    dc->SetTextColor(RGB(0, 0, 0));
  } else if (ctlColor == CTLCOLOR_STATIC) {
    dc->SetTextColor(RGB(255, 255, 0));
  }
  // The dialog and its controls share one background brush.
  return m_brush;
}
