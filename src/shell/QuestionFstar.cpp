/*
 * Shows a depth label in the project's units. OnInitDialog picks the text from the application's
 * unit system, and the data exchange carries it to the label.
 */
#include "shell/QuestionFstar.h"

#include "app/AppConstants.h"
#include "app/OmvikApp.h"

namespace {
constexpr int kDepthLabel = 1120;
}  // namespace

CQuestionFstar::CQuestionFstar(CWnd* parent) : CHelpNoteDialog(IDD, Look{}, parent), m_unitSystem(UNITS_SI) {}

void CQuestionFstar::DoDataExchange(CDataExchange* dx) {
  CHelpNoteDialog::DoDataExchange(dx);
  DDX_Text(dx, kDepthLabel, m_depthText);
}

BOOL CQuestionFstar::OnInitDialog() {
  m_unitSystem = theApp.m_unitSystem;
  // Both texts name the same depth: 6 m / 0.3048 is about 19.7 ft.
  m_depthText = m_unitSystem == UNITS_ENGLISH ? "<--   at depth of 19.7 ft from soil surface and below."
                                              : "<--   at depth of 6 m from soil surface and below.";
  // The base call comes last because the dialog's initial data exchange needs the text already
  // set.
  return CHelpNoteDialog::OnInitDialog();
}
