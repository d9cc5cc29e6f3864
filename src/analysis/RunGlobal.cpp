/*
 * Runs the rotational analysis inside a modal dialog and paints the project while it works.
 * Opening the dialog loads the project's values into m_run, and the first mouse movement goes
 * through OnOK into the run, which reports back through two callbacks that repaint the window. The
 * simplified picture is scaled from the run's copies of the values, so these must be taken before
 * there is anything to draw.
 */
#include "analysis/RunGlobal.h"

#include <algorithm>

#include "Backend.h"
#include "app/OmvikApp.h"
#include "ui/DialogColors.h"
#include "ui/GeneralRunPicture.h"
#include "ui/SimplifiedSlopePicture.h"

namespace {

constexpr int kProgressText = 1300;
constexpr int kPicture = 1303;
constexpr int kDialogIdLabel = 1154;

constexpr COLORREF kSilver = RGB(192, 192, 192);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// The tools every paint creates, selects and deletes again.
struct PaintTools {
  explicit PaintTools(CDC& dc) : dc(dc) {
    font.CreatePointFont(80, L"MS Sans Serif");
    silver.CreateSolidBrush(kSilver);
    black.CreatePen(PS_SOLID, 1, kBlack);
    oldFont = dc.SelectObject(&font);
    oldBrush = dc.SelectObject(&silver);
    oldPen = dc.SelectObject(&black);
    dc.SetTextColor(kBlue);
    dc.SetBkColor(kSilver);
  }
  ~PaintTools() {
    dc.SelectObject(oldFont);
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
    font.DeleteObject();
    silver.DeleteObject();
    black.DeleteObject();
  }
  CDC& dc;
  CFont font;
  CBrush silver;
  CPen black;
  CFont* oldFont = nullptr;
  CBrush* oldBrush = nullptr;
  CPen* oldPen = nullptr;
};

}  // namespace

CRunGlobal::CRunGlobal(CWnd* parent)
    : CDialog(IDD, parent),
      m_run(std::make_unique<RotationalRun>(theApp)),
      m_brush(new CBrush(RGB(192, 192, 192))) {}

// A dialog that was never shown still owns its brush.
CRunGlobal::~CRunGlobal() { delete m_brush; }

void CRunGlobal::DoDataExchange(CDataExchange* dx) { DDX_Text(dx, kProgressText, m_progressText); }

BOOL CRunGlobal::OnInitDialog() {
  CDialog::OnInitDialog();
  SetWindowText(theApp.m_isGermanText ? "Running ROTATIONAL ANALYSIS(G)"
                                      : "Running ROTATIONAL ANALYSIS");
  m_run->TakeProjectValues();
  if (theApp.m_hideDialogIdLabel == 1)
    if (CWnd* label = GetDlgItem(kDialogIdLabel)) label->ShowWindow(SW_HIDE);
  UpdateData(FALSE);
  if (CWnd* ok = GetDlgItem(IDOK)) ok->ShowWindow(SW_HIDE);
  return TRUE;
}

void CRunGlobal::OnMouseMove(UINT flags, CPoint pt) {
  // The first movement over the shown dialog starts the run, exactly once.
  if (m_runStarted == 0) {
    // Set before the call, so that a movement handled while the run is still working cannot start
    // a second one.
    m_runStarted = 1;
    OnOK();
  }
}

void CRunGlobal::OnOK() {
  RunRotationalAnalysis();
  // Reached whether or not the run gave results, so IDOK alone does not mean success;
  // m_runCompleted tells the two apart.
  EndDialog(IDOK);
}

void CRunGlobal::RunRotationalAnalysis() {
  if (CWnd* picture = GetDlgItem(kPicture)) picture->ShowWindow(SW_HIDE);
  // The run holds up the dialog's message loop until it returns, so new text and the picture reach
  // the screen through the pumping done here. Capturing this relies on the run not outliving the
  // dialog that owns it.
  m_run->m_onProgress = [this](const CString& text) {
    m_progressText = text;
    SetDlgItemText(kProgressText, m_progressText);
    GetBackend().PumpPaint();
  };
  m_run->m_onPump = [] { GetBackend().PumpPaint(); };
  m_run->RunRotationalAnalysis();
  m_runCompleted = m_run->m_runCompleted;
  if (m_runCompleted != 1) {
    AfxMessageBox("No trial circle gave a factor of safety, so the analysis has no results.\n"
                  "Please check the soil properties (unit weights above zero, friction angles, cohesions), "
                  "the geometry of the slope (height, angles, coordinates) and the search domain.",
                  MB_ICONEXCLAMATION);
  }
}

CBrush* CRunGlobal::OnCtlColor(CDC* dc, CWnd*, UINT ctlColor) { return RunDialogCtlColor(dc, ctlColor, m_brush); }

void CRunGlobal::OnDestroy() {
  CDialog::OnDestroy();
  delete m_brush;
  // Cleared because the destructor deletes the brush too; after a shown dialog it then deletes a
  // null pointer, which does nothing.
  m_brush = nullptr;
}

void CRunGlobal::OnPaint() {
  if (theApp.m_geometryMode == GEOMETRY_SIMPLIFIED)
    PaintSimplifiedRun();
  else
    PaintGeneralRun();
}

void CRunGlobal::PaintSimplifiedRun() {
  // Created before the early return below: its construction validates the window's update region,
  // without which Windows would go on sending paint messages.
  CPaintDC dc(this);
  CRect client;
  GetClientRect(&client);
  m_clientWidth = client.Width();
  m_clientHeight = client.Height();
  const RotationalRun& r = *m_run;
  const double w = m_clientWidth, h = m_clientHeight;
  // The negated comparison also turns away a height that is not a number, which a test for <= 0.0
  // would let through.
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
  // The slope takes 35 % of the window's height whatever its size: a window 400 high and a slope
  // height of 10 give a scale of 14, so the slope spans 140, with y0 at 280.
  p.scale = 0.35 * h / r.m_runSlopeHeight;
  p.x0 = 0.35 * w;
  p.y0 = 0.7 * h;
  p.right = w;
  p.bottom = h;
  p.width = w;
  p.height = h;
  // A strip is drawn by its force alone.
  p.lineLoadFactor = 1.0;
  // Bounds the range read from m_layerLength. With no layers max_element would return the end
  // pointer, which must not be read, so the length is then 0; negative lengths are raised to 0 as
  // well.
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
  CRect client;
  GetClientRect(&client);
  m_clientWidth = client.Width();
  m_clientHeight = client.Height();
  DrawGeneralRunPicture(dc, theApp, m_clientWidth, m_clientHeight, m_run->m_layerLength, m_run->m_lineLoadFactor);
}
