/*
 * Connects the Top-Down analysis to the shared run dialog, which starts it once and receives its
 * progress through the callbacks of PrepareRun.
 */
#include "rundialogs/RunGlobalUpDown.h"

#include "app/OmvikApp.h"
#include "messages/Policing.h"
#include "ui/GeneralRunPicture.h"

CRunGlobalUpDown::CRunGlobalUpDown(CWnd* parent)
    : CRunDialog(IDD, parent, "Running ROTATIONAL ANALYSIS \xE2\x80\x93 Top-Down Method"),
      m_run(std::make_unique<TopDownRun>(theApp)) {}

void CRunGlobalUpDown::RunTopDownAnalysis() {
  PrepareRun(m_run->m_onProgress, m_run->m_onPump);
  m_run->RunTopDownAnalysis();
  m_runCompleted = m_run->m_runCompleted;
  // The index counts from zero and is negative when no layer failed; index 4 is reported as layer
  // 5. This message replaces the general one.
  if (m_run->m_failedLayer >= 0) {
    CPolicing box;
    box.SetError1280(m_run->m_failedLayer + 1);
    box.DoModal();
  } else if (m_runCompleted != 1) {
    ShowRunFailure(RunTrials::kTopDownCircles, m_run->m_refusal, m_run->m_droppedTrials);
  }
}

void CRunGlobalUpDown::OnPaint() {
  // Made before the early return, so the window is validated even without a picture.
  CPaintDC dc(this);
  ClientOfPaint();
  // The run is reached for the general geometry only; a simplified project shows no picture.
  if (theApp.m_geometryMode == GEOMETRY_SIMPLIFIED) return;
  DrawGeneralRunPicture(dc, theApp, m_clientWidth, m_clientHeight, m_run->m_layerLength, m_run->m_lineLoadFactor);
}
