/*
 * Keeps a notice's show-again choice in one entry of theApp.m_infoBoxDisplay. Callers test the
 * entry with ShouldShowNotice before opening the dialog; OnInitDialog may preset the box from it,
 * and OnOK writes the choice back.
 */
#include "shell/ShowNoShowNotice.h"

#include <iterator>

#include "app/OmvikApp.h"

namespace {
constexpr int kDoNotShowAgain = 1318;
constexpr const char* kShow = "SHOW";
constexpr const char* kNoShow = "NOSHOW";
}  // namespace

bool ShouldShowNotice(int infoBoxIndex) {
  // An index outside the array counts as "do not show" and never reaches the array access.
  if (infoBoxIndex < 0 || infoBoxIndex >= static_cast<int>(std::size(theApp.m_infoBoxDisplay))) return false;
  return theApp.m_infoBoxDisplay[infoBoxIndex] == kShow;
}

CShowNoShowNotice::CShowNoShowNotice(UINT templateId, const Look& look, int infoBoxIndex, bool writesBothWays,
                                     CWnd* parent)
    : CHelpNoteDialog(templateId, look, parent),
      m_doNotShowAgain(0),
      m_infoBoxIndex(infoBoxIndex),
      m_writesBothWays(writesBothWays) {}

void CShowNoShowNotice::DoDataExchange(CDataExchange* dx) {
  CHelpNoteDialog::DoDataExchange(dx);
  DDX_Check(dx, kDoNotShowAgain, m_doNotShowAgain);
}

BOOL CShowNoShowNotice::OnInitDialog() {
  // Set before the base initialisation so that the first data exchange shows the tick. A one-way
  // notice starts with a clear box whatever its entry says.
  if (m_writesBothWays && theApp.m_infoBoxDisplay[m_infoBoxIndex] == kNoShow) m_doNotShowAgain = 1;
  return CHelpNoteDialog::OnInitDialog();
}

void CShowNoShowNotice::OnOK() {
  // A failed exchange keeps the dialog open and the entry unchanged.
  if (!UpdateData(TRUE)) return;
  // With a clear box, a one-way notice leaves the entry as it was.
  if (m_doNotShowAgain)
    theApp.m_infoBoxDisplay[m_infoBoxIndex] = kNoShow;
  else if (m_writesBothWays)
    theApp.m_infoBoxDisplay[m_infoBoxIndex] = kShow;
  EndDialog(IDOK);
}
