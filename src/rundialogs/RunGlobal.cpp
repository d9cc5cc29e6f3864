/*
 * Connects the rotational analysis to the shared run dialog and paints the slope while it works.
 * The base class decides when to start and calls RunRotationalAnalysis once; its callbacks go into
 * the RotationalRun, whose reports let paints and a stop through. Painting reads the same run
 * object along with settings from theApp.
 */
#include "rundialogs/RunGlobal.h"

#include <algorithm>

#include "app/OmvikApp.h"
#include "ui/GeneralRunPicture.h"
#include "ui/SimplifiedSlopePicture.h"

CRunGlobal::CRunGlobal(CWnd* parent)
    : CRunDialog(IDD, parent, "Running ROTATIONAL ANALYSIS"), m_run(std::make_unique<RotationalRun>(theApp)) {}

void CRunGlobal::RunRotationalAnalysis() {
  // Must precede the analysis: these callbacks are how input is pumped and a stop takes effect.
  PrepareRun(m_run->m_onProgress, m_run->m_onPump);
  m_run->RunRotationalAnalysis();
  // Not reached after a stop, which leaves the call above as an exception; the base class sets the
  // flags then.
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
  p.SetSlope(r.m_runSlopeHeight, r.m_runSlopeAngle, r.m_runCrestWidthA, r.m_runCrestWidthB, r.m_runBackslopeAngle,
             r.m_runToeSlopeAngle, r.m_runSurchargeLoad);
  // For h = 400 and a slope height of 10 the scale is 14, level zero lies at pixel 280 and the
  // crest at 140.
  p.PlacePixels(0.35 * h / r.m_runSlopeHeight, 0.35 * w, 0.7 * h, 0.0, w, 0.0, h, w, h);
  // A strip is drawn by its force alone.
  p.lineLoadFactor = 1.0;
  const int layers = std::clamp(theApp.m_numReinfLayers, 0, 100);
  // An empty range has no largest element to read, so no layers give 0.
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
