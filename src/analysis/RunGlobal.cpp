#include "analysis/RunGlobal.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Backend.h"
#include "app/NumericHelpers.h"
#include "app/OmvikApp.h"

namespace {

constexpr int kProgressText = 1300;
constexpr int kPicture = 1303;
constexpr int kDialogIdLabel = 1154;

constexpr COLORREF kSilver = RGB(192, 192, 192);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// A pixel coordinate handed to the device: truncated toward zero, and kept within the range a
// device coordinate can hold.
int Px(double v) {
  if (!(v == v)) return 0;
  return static_cast<int>(std::trunc(std::clamp(v, -1.0e9, 1.0e9)));
}

COLORREF StoredColour(const COmvikApp& app, COLORREF c) {
  const int r = app.GetColorComponent(1, c) & 0xFF;
  const int g = app.GetColorComponent(2, c) & 0xFF;
  const int b = app.GetColorComponent(3, c) & 0xFF;
  return RGB(r, g, b);
}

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
    m_runStarted = 1;
    OnOK();
  }
}

void CRunGlobal::OnOK() {
  RunRotationalAnalysis();
  EndDialog(IDOK);
}

void CRunGlobal::RunRotationalAnalysis() {
  if (CWnd* picture = GetDlgItem(kPicture)) picture->ShowWindow(SW_HIDE);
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

CBrush* CRunGlobal::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) {
  if (ctlColor == CTLCOLOR_DLG || ctlColor == CTLCOLOR_STATIC) {
    dc->SetTextColor(0xFF0000);
    dc->SetBkColor(0xFFFFFF);
    return m_brush;
  }
  return nullptr;
}

void CRunGlobal::OnDestroy() {
  CDialog::OnDestroy();
  delete m_brush;
  m_brush = nullptr;
}

void CRunGlobal::OnPaint() {
  if (theApp.m_geometryMode == GEOMETRY_SIMPLIFIED)
    PaintSimplifiedRun();
  else
    PaintGeneralRun();
}

void CRunGlobal::PaintSimplifiedRun() {
  CPaintDC dc(this);
  CRect client;
  GetClientRect(&client);
  m_clientWidth = client.Width();
  m_clientHeight = client.Height();
  PaintTools tools(dc);
  // The simplified slope picture itself is the shared picture of the simplified slope, drawn
  // with scale 0.35 Hc / H and the toe at (0.35 Wc, 0.7 Hc); it is added with that picture.
}

void CRunGlobal::PaintGeneralRun() {
  const COmvikApp& a = theApp;
  const RotationalRun& run = *m_run;
  CPaintDC dc(this);
  CRect client;
  GetClientRect(&client);
  m_clientWidth = client.Width();
  m_clientHeight = client.Height();
  const double wc = m_clientWidth;
  const double hc = m_clientHeight;
  PaintTools tools(dc);

  // The Red Frame's lower-left corner on the client's, its height 85.2 % of the client height.
  const double frameHeight = a.m_frameUpperY - a.m_frameLowerY;
  if (!(frameHeight > 0.0) || !(hc > 0.0)) return;  // no scale to draw with
  const double s = 0.852 * hc / frameHeight;
  auto X = [&](double x) { return (x - a.m_frameLeftX) * s; };
  auto Y = [&](double y) { return hc - (y - a.m_frameLowerY) * s; };

  const int n = std::clamp(a.m_gridPointCount, 0, 100);
  if (n < 1) return;
  const int t = std::clamp(a.m_toeGridIndex, 0, n - 1);
  const int nb = std::clamp(a.m_numProfileLayers, 0, 25);
  const double* gx = a.m_gridX;
  const double* ground = a.m_gridY[0];
  const CPoint toe(Px(X(gx[t])), Px(Y(ground[t])));
  const double toeX = X(gx[t]);
  const double toeY = Y(ground[t]);

  std::vector<CPoint> pts;
  pts.reserve(n + 5);

  // 1. Water area under the phreatic surface.
  CPen bluePen(PS_SOLID, 1, kBlue);
  CBrush waterHatch(HS_DIAGCROSS, RGB(92, 161, 255));
  const double* ph = a.m_gridPhreaticY;
  if (a.m_waterOption == WATER_PHREATIC) {
    dc.SetBkMode(TRANSPARENT);
    dc.SelectObject(&waterHatch);
    dc.SelectObject(&bluePen);
    pts.clear();
    pts.emplace_back(0, Px(Y(ph[0])));
    for (int i = 0; i < n; ++i) pts.emplace_back(Px(X(gx[i])), Px(Y(ph[i])));
    pts.emplace_back(Px(wc), Px(Y(ph[n - 1])));
    pts.emplace_back(Px(wc), Px(hc));
    pts.emplace_back(0, Px(hc));
    pts.emplace_back(0, Px(hc));
    dc.Polygon(pts.data(), static_cast<int>(pts.size()));
  }

  // 2. Soil layers, each filling from its upper boundary down and covered by the next.
  std::vector<CBrush> soilBrushes(nb);
  dc.SelectObject(&tools.black);
  for (int k = 0; k < nb; ++k) {
    soilBrushes[k].CreateSolidBrush(StoredColour(a, a.m_soilColour[k]));
    dc.SelectObject(&soilBrushes[k]);
    const double* yk = a.m_gridY[k];
    pts.clear();
    pts.emplace_back(0, Px(hc));
    pts.emplace_back(0, Px(Y(yk[0])));
    for (int i = 0; i < n; ++i) {
      double px = X(gx[i]);
      double py = Y(yk[i]);
      if (px < 0.0 && i + 1 < n && gx[i + 1] != gx[i]) {
        py = py - (0.0 - px) * (yk[i + 1] - yk[i]) / (gx[i + 1] - gx[i]);
        px = 0.0;
      } else if (px < 0.0) {
        px = 0.0;
      }
      pts.emplace_back(Px(px), Px(py));
    }
    pts.emplace_back(Px(wc), Px(Y(yk[n - 1])));
    pts.emplace_back(Px(wc), Px(hc));
    pts.emplace_back(0, Px(hc));
    dc.Polygon(pts.data(), static_cast<int>(pts.size()));
  }

  // 3. Toe dot.
  CBrush blackBrush(kBlack);
  dc.SelectObject(&tools.black);
  dc.SelectObject(&blackBrush);
  dc.Ellipse(toe.x - 3, toe.y - 3, toe.x + 3, toe.y + 3);

  // 4. Uniform surcharges: arrows 50 px long for the largest load.
  const double qmax = std::max({a.m_surchargeLoad[0], a.m_surchargeLoad[1], a.m_surchargeLoad[2]});
  const double lengthFactor = qmax < 0.001 ? 0.0 : 50.0 / qmax;
  CPen surchargePens[3] = {CPen(PS_SOLID, 1, RGB(0, 128, 0)), CPen(PS_SOLID, 1, RGB(255, 0, 0)),
                           CPen(PS_SOLID, 1, RGB(128, 0, 128))};
  const double spacing[3] = {0.014 * wc, 0.012 * wc, 0.01 * wc};
  for (int z = 0; z < 3; ++z) {
    const double q = a.m_surchargeLoad[z];
    // A spacing of 0 (no client width) would never reach the end of the zone.
    if (!(q > 0.001) || !(spacing[z] > 0.0)) continue;
    dc.SelectObject(&surchargePens[z]);
    const double xa = X(a.m_surchargeStartX[z]);
    const double xe = X(a.m_surchargeEndX[z]);
    const double g = q * lengthFactor;
    const double w = a.m_surchargeInclination[z] * DEGREES_TO_RADIANS;
    for (int j = 0;; ++j) {
      const double x = xa + j * spacing[z];
      // Arrows beyond the right edge are not seen; the zone ends there for the picture.
      if (!(x < xe) || x > wc) break;
      const double y = Y(run.GroundElevationAt(a.m_surchargeStartX[z] + j * spacing[z] / s));
      dc.MoveTo(Px(x), Px(y));
      dc.LineTo(Px(x + g * std::sin(w)), Px(y - g * std::cos(w)));
      dc.MoveTo(Px(x - 5), Px(y - 10));
      dc.LineTo(Px(x), Px(y));
      dc.LineTo(Px(x + 5), Px(y - 10));
    }
  }

  // 5. Strip loads.
  if (a.m_useStripLoads == 1) {
    dc.TextOut(Px(0.4 * wc), Px(0.05 * hc), "Strip load");
    CPen stripPens[3] = {CPen(PS_SOLID, 3, RGB(0, 0, 189)), CPen(PS_SOLID, 3, RGB(19, 142, 217)),
                         CPen(PS_SOLID, 3, RGB(163, 73, 164))};
    double y = 0.0;  // the level of the strip drawn before; the top edge first
    for (int k = 0; k < 3; ++k) {
      if (!(a.m_stripForce[k] * run.m_lineLoadFactor > 0.001)) continue;
      const double d = a.m_stripDistance[k];
      const double xt = gx[t];
      const double xw = xt + d;
      const double xc = toeX + d * s;
      if (d >= gx[n - 1] - xt) {
        y = Y(ground[n - 1]);
      } else {
        for (int i = 0; i + 1 < n; ++i) {
          if (gx[i] - xt <= d && d < gx[i + 1] - xt) {
            const double span = std::max(gx[i + 1] - gx[i], 0.0001);
            y = Y(ground[i + 1] - (ground[i + 1] - ground[i]) * (gx[i + 1] - xw) / span);
            break;
          }
        }
      }
      const double w = a.m_stripWidth[k] * s;
      dc.SelectObject(&stripPens[k]);
      dc.MoveTo(Px(xc - w / 2.0), Px(y));
      dc.LineTo(Px(xc + w / 2.0), Px(y));
      dc.MoveTo(Px(xc), Px(y - 3));
      dc.LineTo(Px(xc), Px(y - 50));
      dc.SelectObject(&bluePen);
      dc.MoveTo(Px(xc - 4), Px(y - 13));
      dc.LineTo(Px(xc), Px(y));
      dc.LineTo(Px(xc + 4), Px(y - 13));
    }
  }

  // 6 and 7. Water in the tension crack, then the crack: from the toe along the ground to the
  // crack, down by its depth, and on at that depth.
  auto crackLine = [&](double q) {
    const double xs = gx[t] + a.m_crackMinDistance;
    int c = -1;
    for (int i = 0; i < n; ++i)
      if (gx[i] >= xs) {
        c = i;
        break;
      }
    dc.MoveTo(toe.x, toe.y);
    for (int i = t; i < n; ++i) {
      if (i == c) {
        double ys = ground[c];
        if (c > 0) {
          const double span = std::max(gx[c] - gx[c - 1], 0.0001);
          ys = ground[c - 1] + (ground[c] - ground[c - 1]) * (xs - gx[c - 1]) / span;
        }
        dc.LineTo(Px(X(xs)), Px(Y(ys)));
        dc.LineTo(Px(X(xs)), Px(Y(ys) + q));
      }
      if (c >= 0 && i >= c)
        dc.LineTo(Px(X(gx[i])), Px(Y(ground[i]) + q));
      else
        dc.LineTo(Px(X(gx[i])), Px(Y(ground[i])));
    }
    if (c < 0) {
      dc.LineTo(Px(X(xs)), Px(Y(ground[n - 1])));
      dc.LineTo(Px(X(xs)), Px(Y(ground[n - 1]) + q));
    }
    dc.LineTo(Px(wc), Px(Y(ground[n - 1]) + q));
  };
  if (a.m_hasTensionCrack == 1 && a.m_hasWaterInCrack == 1) {
    dc.SelectObject(&bluePen);
    crackLine((a.m_crackDepth - a.m_crackWaterRatio * a.m_crackDepth) * s);
  }
  CPen crackPen(PS_DASH, 1, RGB(189, 0, 0));
  if (a.m_hasTensionCrack == 1) {
    dc.SelectObject(&crackPen);
    crackLine(a.m_crackDepth * s);
  }

  // 8. Water lines.
  CPen phreaticPen(PS_SOLID, 3, kBlue);
  if (a.m_waterOption == WATER_PHREATIC) {
    dc.SelectObject(&phreaticPen);
    pts.clear();
    pts.emplace_back(0, Px(Y(ph[0])));
    for (int i = 0; i < n; ++i) pts.emplace_back(Px(X(gx[i])), Px(Y(ph[i])));
    pts.emplace_back(Px(wc), Px(Y(ph[n - 1])));
    dc.Polyline(pts.data(), static_cast<int>(pts.size()));
  } else if (a.m_waterOption == WATER_PIEZOMETRIC) {
    static constexpr COLORREF kPiezoColours[20] = {
        RGB(0, 0, 255),    RGB(0, 0, 200),   RGB(0, 0, 150),   RGB(0, 0, 100),   RGB(0, 0, 50),
        RGB(0, 50, 0),     RGB(0, 100, 0),   RGB(0, 150, 0),   RGB(0, 200, 0),   RGB(50, 155, 50),
        RGB(155, 50, 155), RGB(200, 0, 200), RGB(150, 0, 150), RGB(100, 0, 100), RGB(50, 0, 50),
        RGB(50, 0, 0),     RGB(100, 0, 0),   RGB(150, 0, 0),   RGB(200, 0, 0),   RGB(255, 0, 0)};
    CPen dotted(PS_DOT, 1, kBlack);
    const int lines = std::clamp(a.m_numPiezoLines, 0, 20);
    for (int j = 0; j < lines; ++j) {
      const double* py = a.m_piezoLineY[j];
      pts.clear();
      pts.emplace_back(0, Px(Y(py[0])));
      for (int i = 0; i < n; ++i) pts.emplace_back(Px(X(gx[i])), Px(Y(py[i])));
      pts.emplace_back(Px(wc), Px(Y(py[n - 1])));
      CPen linePen(PS_SOLID, 2, kPiezoColours[j]);
      dc.SelectObject(&linePen);
      dc.Polyline(pts.data(), static_cast<int>(pts.size()));
      dc.SelectObject(&dotted);
      dc.Polyline(pts.data(), static_cast<int>(pts.size()));
      dc.SelectObject(&tools.black);
    }
  }

  // 9 and 10. Reinforcement layers, then the layers below the toe.
  CPen typePens[5];
  for (int k = 0; k < 5; ++k)
    typePens[k].CreatePen(PS_SOLID, 1, StoredColour(a, a.m_reinforcementColour[k]));
  const int layers = std::clamp(a.m_numReinfLayers, 0, 100);
  for (int j = 0; j < layers; ++j) {
    const int type = a.m_reinfTypeIndex[j];
    if (type >= 0 && type < 5) dc.SelectObject(&typePens[type]);
    const double y = toeY - a.m_reinfElevation[j] * s;
    dc.MoveTo(Px(toeX + a.m_reinfFrontX[j] * s), Px(y));
    dc.LineTo(Px(toeX + (a.m_reinfFrontX[j] + run.m_layerLength[j]) * s), Px(y));
  }
  if (a.m_hasLayersBelowToe == 1 && a.m_reinforcementChoice != REINF_NONE) {
    const int below = std::clamp(a.m_numBelowToeLayers, 0, 10);
    for (int j = 0; j < below; ++j) {
      const int type = a.m_belowToeType[j] - 1;
      if (type >= 0 && type < 5) dc.SelectObject(&typePens[type]);
      const double y = toeY + std::fabs(a.m_belowToeDepth[j]) * s;
      dc.MoveTo(Px(X(a.m_belowToeFrontX[j])), Px(y));
      dc.LineTo(Px(X(a.m_belowToeFrontX[j] + a.m_belowToeLength[j])), Px(y));
    }
  }

  // 11. Facing along the ground surface.
  CBrush facingHatch(HS_DIAGCROSS, RGB(175, 97, 97));
  if (a.m_facingOn == 1) {
    dc.SelectObject(&tools.black);
    double u = a.m_facingUnitDepth * s;
    if (a.m_designCode == DESIGN_CODE_NCMA) u = -u;
    const double hu = a.m_facingUnitHeight;
    const int first = a.m_facingFromPoint;
    const int segments = a.m_facingToPoint - a.m_facingFromPoint;
    const bool blocks = a.m_facingType == 0;
    if (blocks) {
      dc.SetBkMode(TRANSPARENT);
      dc.SelectObject(&facingHatch);
    }
    for (int sigma = 0; sigma < segments; ++sigma) {
      const int p = first - 1 + sigma;
      if (p < 0 || p + 1 >= n) continue;  // segments off the grid are not drawn
      const double x0 = X(gx[p]);
      const double y0 = Y(ground[p]);
      if (blocks) {
        const double rise = ground[p + 1] - ground[p];
        if (hu > 0.0 && rise != 0.0) {
          const double dx = (gx[p + 1] - gx[p]) * s * hu / rise;
          const int whole = static_cast<int>(std::trunc(std::clamp(rise / hu, -1.0e6, 1.0e6)));
          const double rest = rise - whole * hu;
          const int units = whole + (rest > 0.0001 ? 1 : 0);
          for (int i = 0; i < units; ++i) {
            const double height = (i < whole ? hu : rest) * s;
            const double bx = x0 + i * dx;
            const double by = y0 - i * hu * s;
            CPoint corners[4] = {CPoint(Px(bx), Px(by)), CPoint(Px(bx - u), Px(by)),
                                 CPoint(Px(bx - u), Px(by - height)),
                                 CPoint(Px(bx), Px(by - height))};
            dc.MoveTo(corners[0]);
            for (int c = 1; c < 4; ++c) dc.LineTo(corners[c]);
            dc.LineTo(corners[0]);
            dc.Polygon(corners, 4);
          }
        }
        // A removal pair skips to its other point; a pair that would step back is ignored, so
        // the facing always ends.
        for (int k = 0; k < 9; ++k) {
          const int from = a.m_facingRemovalFrom[k] - first;
          const int to = a.m_facingRemovalTo[k] - first;
          if (sigma == from && to > sigma) sigma = to;
        }
      } else {
        const double x1 = X(gx[p + 1]);
        const double y1 = Y(ground[p + 1]);
        dc.MoveTo(Px(x0), Px(y0));
        dc.LineTo(Px(x0 - u), Px(y0));
        dc.LineTo(Px(x1 - u), Px(y1));
        dc.LineTo(Px(x1), Px(y1));
        dc.LineTo(Px(x0), Px(y0));
      }
    }
  }
  // The tools restore the font, brush and pen selected before the paint.
}
