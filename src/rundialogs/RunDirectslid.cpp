/*
 * Carries a translational run from the opening of its dialog to its end and paints the slope
 * meanwhile. The dialog owns a TranslationalRun, which takes the project's values when the dialog
 * opens. RunWithProgress then runs the work under the stopper, and each progress report updates
 * the text row and pumps input, through which paints and a cancel can arrive. The pictures combine
 * values of that run with the current project in theApp. At the end the result flags are copied to
 * the dialog, a failure is shown and the dialog closes.
 */
#include "rundialogs/RunDirectslid.h"

#include <algorithm>

#include "Backend.h"
#include "rundialogs/RunDialog.h"
#include "app/OmvikApp.h"
#include "search/DirectslideCommon.h"
#include "ui/GeneralRunPicture.h"
#include "ui/SimplifiedSlopePicture.h"
#include "messages/Policing.h"
#include "ui/PaintClient.h"

namespace {

constexpr int kProgressText = 1097;

constexpr COLORREF kDarkBlue = RGB(0, 0, 189);

}  // namespace

// ---------------------------------------------------------------------------------------------
// What both run dialogs share

CTranslationalRunDialog::CTranslationalRunDialog(UINT templateId, TranslationalRunKind kind, const char* caption,
                                                 CWnd* parent)
    : COmvikDialog(templateId, parent, Look{caption, nullptr, RGB(192, 192, 192), RGB(0, 0, 0), Colours::RunBlue}),
      m_run(std::make_unique<TranslationalRun>(theApp, kind)) {}

void CTranslationalRunDialog::DoDataExchange(CDataExchange* dx) { DDX_Text(dx, kProgressText, m_progressText); }

void CTranslationalRunDialog::TakeProjectValues() {
  m_run->TakeProjectValues();
  m_progressText = CString();
  UpdateData(FALSE);
}

bool CTranslationalRunDialog::RunWithProgress(const std::function<void()>& work) {
  if (CWnd* picture = GetDlgItem(kRunPicture)) picture->ShowWindow(SW_HIDE);
  m_run->m_onProgress = [this](const TranslationalProgress& p) {
    // The text may be absent, and an unchanged one is not written again. The pump below runs
    // either way, so a stop is noticed even when the row does not grow.
    if (p.text && *p.text != m_progressText) {
      m_progressText = *p.text;
      SetDlgItemText(kProgressText, m_progressText);
    }
    m_stopper.Pump();
  };
  const bool ended = m_stopper.Run(work);
  // The callback captures this dialog, so it is taken out once the work is over. That happens
  // after a stop too, because the stopper has already caught the exception.
  m_run->m_onProgress = nullptr;
  // Brings the row level with the run's own text, which may have changed since the last report.
  m_progressText = m_run->m_progressText;
  SetDlgItemText(kProgressText, m_progressText);
  m_runStopped = ended ? 0 : 1;
  return ended;
}

void CTranslationalRunDialog::OnCancel() {
  if (!m_stopper.Request()) COmvikDialog::OnCancel();
}

void CTranslationalRunDialog::OnPaint() {
  // Constructed before the drawing code can return early, since it validates the window; without
  // that Windows would keep sending paint messages.
  CPaintDC dc(this);
  KeepClientSize(*this, m_clientWidth, m_clientHeight);
  if (theApp.m_geometryMode == GEOMETRY_SIMPLIFIED)
    DrawSimplifiedRunPicture(dc);
  else
    DrawGeneralRunPicture(dc);
}

void CTranslationalRunDialog::DrawSimplifiedRunPicture(CDC& dc) {
  const COmvikApp& a = theApp;
  const TranslationalRun& r = *m_run;
  const double w = m_clientWidth, h = m_clientHeight;
  // The negated comparisons also turn away a NaN, which a test for "zero or less" would let
  // through.
  if (!(r.m_slopeHeight > 0.0) || !(h > 0.0)) return;  // no scale to draw with

  SimplifiedPictureParams p = SlopePictureParamsOf(r);
  // The slope height fills half the window: with h = 400 and a height of 10 the scale is 20, level
  // zero lies at pixel 280 and the crest at 280 - 200 = 80.
  p.scale = 0.5 * h / r.m_slopeHeight;
  p.x0 = 0.35 * w;
  p.y0 = 0.7 * h;
  p.left = 0.0;
  p.right = w;
  p.top = 0.0;
  p.bottom = h;
  p.width = w;
  p.height = h;
  // A strip is drawn by its force alone, in whatever units are shown.
  p.lineLoadFactor = 1.0;
  // Held to 0..100 because the count bounds the loops over the layer arrays. With no layers the
  // maximum of an empty range must not be read, so the length is then 0.
  const int layers = std::clamp(r.m_layerCount, 0, 100);
  p.longestReinfLength = layers > 0 ? *std::max_element(r.m_layerLength, r.m_layerLength + layers) : 0.0;
  p.longestReinfLength = std::max(p.longestReinfLength, 0.0);
  // Pens get thinner as layers get denser: 3 pixels up to 4 layers, 2 for 5 to 14, and 1 from 15
  // on.
  p.layerPenWidth = layers < 5 ? 3 : (layers < 15 ? 2 : 1);
  // Only the layers the run works on.
  p.layerCount = std::min(a.m_numReinfLayers, layers);
  SimplifiedSlopePicture picture(dc, a, p);
  picture.DrawGround();
  picture.DrawLoads();
  picture.DrawLayers();
  picture.DrawAxes();
  // The trial points of every layer and of the foundation interface, in two-part runs.
  if (a.m_translationalMode == TRANS_MODE_TWO_PART) {
    const double s = p.scale;
    for (int n = 0; n < layers; ++n)
      DrawTrialPoints(dc, r.m_trialX1[n] * s + p.x0, r.m_trialX2[n] * s + p.x0,
                      p.y0 - a.m_reinfElevation[n] * s, r.m_trialSegments[n], true);
    // Slot 100 follows the layers' slots 0..99 and holds the foundation interface, which lies at
    // elevation zero and so at y0.
    DrawTrialPoints(dc, r.m_trialX1[100] * s + p.x0, r.m_trialX2[100] * s + p.x0, p.y0, r.m_trialSegments[100],
                    true);
  }
  picture.DrawHeightDimension();
}

void CTranslationalRunDialog::DrawGeneralRunPicture(CDC& dc) {
  const COmvikApp& a = theApp;
  const TranslationalRun& r = *m_run;
  GeneralRunPictureParams p;
  p.width = m_clientWidth;
  p.height = m_clientHeight;
  p.heightFraction = 0.75;
  p.leftFraction = 0.2;
  p.waterOutline = p.stripHead = p.crackWater = kDarkBlue;
  for (int k = 0; k < 3; ++k) p.surchargeLoad[k] = r.m_surchargeLoad[k];
  p.lineLoadFactor = r.m_lineLoadFactor;
  GeneralRunPicture picture(dc, a, p);
  if (!picture.HasScale()) return;
  // Later calls paint over earlier ones, so their order decides what stays visible.
  picture.DrawWater();
  picture.DrawSoils();
  picture.DrawToe(true);
  picture.DrawLayers(r.m_layerCount, a.m_reinfLength, 0, true);
  picture.DrawBelowToeLayers();
  picture.DrawSurcharges();
  picture.DrawStrips();
  picture.DrawWaterLines();
  picture.DrawCrack();
  if (WritesFacingNote()) picture.DrawFacingNote();
}

// ---------------------------------------------------------------------------------------------
// The run dialog

CRunDirectslid::CRunDirectslid(CWnd* parent)
    : CTranslationalRunDialog(IDD, TranslationalRunKind::kWedgeSearch, nullptr, parent) {}

BOOL CRunDirectslid::OnInitDialog() {
  // The caption follows the kind of run chosen when the dialog opens.
  const bool twoPart = theApp.m_translationalMode == TRANS_MODE_TWO_PART;
  m_caption = twoPart ? "Running TRANSLATIONAL ANALYSIS" : "Running 3-PART WEDGE";
  COmvikDialog::OnInitDialog();
  // Must come before the queued call below can start the run, which works on these values.
  TakeProjectValues();
  if (CWnd* ok = GetDlgItem(IDOK)) ok->ShowWindow(SW_HIDE);
  // A window that opens under a still pointer hears no movement: the run starts once it shows.
  CallAfterEvent([this] { OnOK(); });
  return TRUE;
}

void CRunDirectslid::OnMouseMove(UINT, CPoint) { OnOK(); }

void CRunDirectslid::OnKeyDown(UINT) { OnOK(); }

void CRunDirectslid::OnOK() {
  // The paints of the run deliver further movements and keys: the run starts exactly once, and
  // never after Escape closed the dialog.
  if (m_runStarted != 0 || HasEnded()) return;
  m_runStarted = 1;
  PrepareTranslationalRun();
}

void CRunDirectslid::PrepareTranslationalRun() {
  m_run->m_rerunLayer = m_rerunLayer;
  if (!RunWithProgress([this] { m_run->PrepareTranslationalRun(); })) {
    // After a stop the run's own flags are not copied and no failure is shown, as the user ended
    // it.
    m_runCompleted = 0;
    EndDialog(IDCANCEL);
    return;
  }
  m_runCompleted = m_run->m_runCompleted;
  m_wedgeMiddleOutside = m_run->m_wedgeMiddleOutside;
  if (m_runCompleted != 1) {
    // Each wedge mode has its own exclusion zone, and only that of the mode in use may be named as
    // a possible cause.
    const int zoneUsed = theApp.m_translationalMode == TRANS_MODE_THREE_PART ? theApp.m_exclusionZone3PUsed
                                                                              : theApp.m_exclusionZone2PUsed;
    // Only 9988 together with the three-part mode selects the single-wedge text, which adds that
    // the earlier results are kept.
    const RunTrials trials = m_rerunLayer == 9988 && theApp.m_translationalMode == TRANS_MODE_THREE_PART
                                 ? RunTrials::kSingleWedgeRerun
                                 : RunTrials::kWedges;
    ShowRunFailure(trials, m_run->m_refusal, m_run->m_droppedTrials, zoneUsed == EXCLUSION_ZONE_YES);
  }
  // The base class is called directly, because this class's OnOK would return at its m_runStarted
  // test and leave the dialog open. A failed run ends with IDOK too, so the opener has to look at
  // m_runCompleted.
  CDialog::OnOK();
}
