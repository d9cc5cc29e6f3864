/*
 * Adds one reinforcement moment to the shared moment dialog through the two hooks of the base
 * class.
 */
#include "results/MomentCriticalAASHTO.h"

#include "app/OmvikApp.h"

CMomentCriticalAASHTO::CMomentCriticalAASHTO(CWnd* parent) : CMomentCritical(IDD, parent) {}

void CMomentCriticalAASHTO::FillOwnTexts() { m_reinfMomentText = MomentText(theApp.m_rotCritReinfMoment); }

void CMomentCriticalAASHTO::ExchangeOwnTexts(CDataExchange* dx) { DDX_Text(dx, 1220, m_reinfMomentText); }
