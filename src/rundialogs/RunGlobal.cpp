#include "rundialogs/RunGlobal.h"

#include <algorithm>

#include "app/OmvikApp.h"
#include "ui/GeneralRunPicture.h"
#include "ui/SimplifiedSlopePicture.h"

CRunGlobal::CRunGlobal(CWnd* parent)
    : CRunDialog(IDD, parent, "Running ROTATIONAL ANALYSIS"), m_run(std::make_unique<RotationalRun>(theApp)) {}

BOOL CRunGlobal::OnInitDialog() {
  COmvikDialog::OnInitDialog();
  m_run->TakeProjectValues();
  InitRunDialog();
  return TRUE;
}

void CRunGlobal::RunRotationalAnalysis() {
  PrepareRun(m_run->m_onProgress, m_run->m_onPump);
  m_run->RunRotationalAnalysis();
  m_runCompleted = m_run->m_runCompleted;
  if (m_runCompleted != 1) {
    // An exclusion zone in use may keep out every trial circle.
    const bool zone = theApp.m_exclusionZoneGlobalUsed == EXCLUSION_ZONE_YES;
    ShowRunFailure(RunTrials::kCircles, m_run->m_refusal, m_run->m_droppedTrials, zone);
  }
}

void CRunGlobal::OnPaint() {
  if (theApp.m_geometryMode == GEOMETRY_SIMPLIFIED)
    PaintSimplifiedRun();
  else
    PaintGeneralRun();
}

void CRunGlobal::PaintSimplifiedRun() {
  CPaintDC dc(this);
  ClientOfPaint();
  const RotationalRun& r = *m_run;
  const double w = m_clientWidth, h = m_clientHeight;
  if (!(r.m_runSlopeHeight > 0.0) || !(h > 0.0)) return;  // no scale to draw with

  SimplifiedPictureParams p;
  p.lengthFactor = r.m_lengthFactor;
  p.english = r.m_isEnglish != 0;
  p.slopeHeight = r.m_runSlopeHeight;
  p.slopeAngle = r.m_runSlopeAngle;
  p.crestWidthA = r.m_runCrestWidthA;
  p.crestWidthB = r.m_runCrestWidthB;
  p.backslopeAngle = r.m_runBackslopeAngle;
  for (int k = 0; k < 3; ++k) p.surchargeLoad[k] = r.m_runSurchargeLoad[k];
  p.toeSlopeAngle = r.m_runToeSlopeAngle;
  p.scale = 0.35 * h / r.m_runSlopeHeight;
  p.x0 = 0.35 * w;
  p.y0 = 0.7 * h;
  p.right = w;
  p.bottom = h;
  p.width = w;
  p.height = h;
  // A strip is drawn by its force alone.
  p.lineLoadFactor = 1.0;
  const int layers = std::clamp(theApp.m_numReinfLayers, 0, 100);
  p.longestReinfLength = layers > 0 ? std::max(*std::max_element(r.m_layerLength, r.m_layerLength + layers), 0.0) : 0.0;
  p.facingOn = theApp.m_facingOn;
  SimplifiedSlopePicture picture(dc, theApp, p);
  picture.DrawGround();
  picture.DrawLoadsAndLayers();
  picture.DrawAxes();
  picture.DrawHeightDimension();
  picture.DrawFacing();
}

void CRunGlobal::PaintGeneralRun() {
  CPaintDC dc(this);
  ClientOfPaint();
  DrawGeneralRunPicture(dc, theApp, m_clientWidth, m_clientHeight, m_run->m_layerLength, m_run->m_lineLoadFactor);
}
