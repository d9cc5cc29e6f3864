/*
 * Adds separate resisting and driving reinforcement moments to the shared dialog, both formatted
 * by MomentText like the base class's own moments.
 */
#include "results/MomentCriticalCompreh.h"

#include "app/OmvikApp.h"

CMomentCriticalCompreh::CMomentCriticalCompreh(CWnd* parent) : CMomentCritical(IDD, parent) {}

void CMomentCriticalCompreh::FillOwnTexts() {
  m_reinfResistingText = MomentText(theApp.m_rotCritReinfMomentResisting);
  m_reinfDrivingText = MomentText(theApp.m_rotCritReinfMomentDriving);
}

void CMomentCriticalCompreh::ExchangeOwnTexts(CDataExchange* dx) {
  DDX_Text(dx, 1223, m_reinfResistingText);
  DDX_Text(dx, 1222, m_reinfDrivingText);
}
