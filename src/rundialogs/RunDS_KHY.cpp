#include "rundialogs/RunDS_KHY.h"

#include "rundialogs/RunDialog.h"
#include "app/OmvikApp.h"

CRunDS_KHY::CRunDS_KHY(CWnd* parent)
    : CTranslationalRunDialog(IDD, TranslationalRunKind::kYieldCoefficient, "Compute  Kh_y", parent) {}

BOOL CRunDS_KHY::OnInitDialog() {
  COmvikDialog::OnInitDialog();
  TakeProjectValues();
  // Unlike the other runs this one waits for its OK: the empty progress row says so until then.
  m_progressText = "Click OK to start the search for Kh_y.";
  UpdateData(FALSE);
  return TRUE;
}

void CRunDS_KHY::OnOK() {
  // Enter reaches the dialog again while the search works: it searches once.
  if (m_searchStarted || HasEnded()) return;
  m_searchStarted = true;
  SearchYieldCoefficient();
}

void CRunDS_KHY::SearchYieldCoefficient() {
  if (!RunWithProgress([this] { m_run->SearchYieldCoefficient(); })) {
    m_runCompleted = 0;
    EndDialog(IDCANCEL);
    return;
  }
  m_runCompleted = m_run->m_runCompleted;
  // Without seismic loading there is nothing to search, and nothing to say.
  if (m_runCompleted != 1 && theApp.m_seismicChoice == SEISMIC_YES) ShowRunFailure(RunTrials::kYieldLevels, m_run->m_refusal, m_run->m_droppedTrials);
  CDialog::OnOK();
}
