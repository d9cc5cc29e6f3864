#include "input/WaterInputDialog.h"

#include <cmath>

#include "input/InputDialogCommon.h"

namespace {

constexpr int kPointAdd = 1203;
constexpr int kPictureButtons[9] = {1058,
                                    FRAME_ID_ZOOM_IN,
                                    FRAME_ID_ZOOM_OUT,
                                    kPointAdd,
                                    FRAME_ID_FIT_SCREEN,
                                    FRAME_ID_MOVE_L,
                                    FRAME_ID_MOVE_R,
                                    FRAME_ID_MOVE_U,
                                    FRAME_ID_MOVE_D};

constexpr int kShowPoints = 1107;

constexpr double kDefaultUnitWeightSi = 9.81;
constexpr double kDefaultUnitWeightEnglish = 62.44;

}  // namespace

CWaterInputDialog::CWaterInputDialog(UINT templateId, bool general, double areaBottom, CWnd* parent)
    : CDialog(templateId, parent),
      m_unitWeight(theApp.m_waterUnitWeight),
      m_analysisType(theApp.m_analysisStressMode),
      m_viewScale(general ? theApp.m_generalViewZoom : theApp.m_simpleViewScale),
      m_viewShiftY(general ? theApp.m_generalViewShiftY : theApp.m_simpleViewShiftY),
      m_viewShiftX(general ? theApp.m_generalViewShiftX : theApp.m_simpleViewShiftX),
      m_showGridlines(0),
      m_showPoints(0),
      m_isEnglish(0),
      m_lengthFactor(1.0),
      m_unitWeightFactor(1.0),
      m_clientWidth(0),
      m_clientHeight(0),
      m_general(general),
      m_areaBottom(areaBottom),
      m_brush(new CBrush(INPUT_DIALOG_GREY)) {
  OnCommandId(IDC_TRUNCATE, [this] { OnTruncate(); });
  OnCommandId(IDC_EFFECTIVE, [this] { OnAnalysisType(STRESS_EFFECTIVE); });
  OnCommandId(IDC_TOTAL, [this] { OnAnalysisType(STRESS_TOTAL); });
  OnCommandId(IDC_MIXED, [this] { OnAnalysisType(STRESS_MIXED); });
  OnCommandId(IDC_MODIFY_MIXED, [this] { OpenMixedAnalysis(); });
  for (int id : {FRAME_ID_ZOOM_IN, FRAME_ID_ZOOM_OUT, FRAME_ID_FIT_SCREEN, FRAME_ID_MOVE_L, FRAME_ID_MOVE_R,
                 FRAME_ID_MOVE_U, FRAME_ID_MOVE_D})
    OnCommandId(id, [this, id] { OnViewButton(id); });
  OnCommandId(FRAME_ID_GRIDLINES, [this] {
    m_showGridlines = 1 - m_showGridlines;
    RedrawArea();
  });
  OnCommandId(IDC_SHOW_POINTS, [this] {
    UpdateData(TRUE);
    const CRect area = View().AreaRect();
    InvalidateRect(&area);
  });
}

CWaterInputDialog::~CWaterInputDialog() { delete m_brush; }

void CWaterInputDialog::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Text(dx, IDC_UNIT_WEIGHT, m_unitWeight);
  DDX_Radio(dx, IDC_EFFECTIVE, m_analysisType);
  DDX_Check(dx, FRAME_ID_GRIDLINES, m_showGridlines);
  if (FindControl(IDC_SHOW_POINTS)) DDX_Check(dx, IDC_SHOW_POINTS, m_showPoints);
  DDX_Text(dx, 1092, m_unitLabel);
  DDX_Text(dx, FRAME_ID_READOUT_X, m_cursorXText);
  DDX_Text(dx, FRAME_ID_READOUT_Y, m_cursorYText);
}

BOOL CWaterInputDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  SetWindowText(Caption());
  for (int i = 0; i < 9; ++i)
    if (FindControl(kPictureButtons[i])) m_buttons[i].AutoLoad(kPictureButtons[i], this);
  auto tip = [this](CToolTipCtrl& t, int id, const char* text) {
    t.Create(this);
    t.AddTool(GetDlgItem(id), CaptionByTextMode(text));
    t.Activate(TRUE);
  };
  for (int i = 0; i < 7; ++i) tip(m_tooltips[i], FRAME_VIEW_BUTTONS[i], FrameViewTooltip(FRAME_VIEW_BUTTONS[i]));
  if (FindControl(kShowPoints))
    tip(m_tooltips[7], kShowPoints, "Show internally created numbers (of points) describing the geometry");
  const DisplayFactors f = DisplayFactors::Current();
  m_isEnglish = f.english ? 1 : 0;
  m_lengthFactor = f.length;
  m_unitWeightFactor = f.unitWeight;
  m_unitWeight *= m_unitWeightFactor;
  m_unitLabel = f.english ? "[lb/ft ³]" : "[kN/m ³]";
  ShowModifyMixed(m_analysisType == STRESS_MIXED);
  HideDialogIdLabel(*this);
  return TRUE;
}

FrameScene CWaterInputDialog::Scene() const { return FrameScene::FromApp(theApp); }

FrameView CWaterInputDialog::View() const {
  FrameView v;
  v.zoom = m_viewScale;
  v.shiftX = m_viewShiftX;
  v.shiftY = m_viewShiftY;
  v.clientWidth = m_clientWidth;
  v.clientHeight = m_clientHeight;
  v.areaLeft = 0.3;
  v.areaRight = 1.0;
  v.areaTop = 0.0;
  v.areaBottom = m_areaBottom;
  return v;
}

void CWaterInputDialog::RedrawArea() {
  const CRect r(FramePx(m_clientWidth * 0.3 - 2), 0, m_clientWidth, FramePx(m_clientHeight * m_areaBottom + 2));
  InvalidateRect(&r);
}

void CWaterInputDialog::OnPaint() {
  CPaintDC dc(this);
  CRect client;
  GetClientRect(&client);
  m_clientWidth = client.Width();
  m_clientHeight = client.Height();
  Draw(dc);
}

void CWaterInputDialog::OnMouseMove(UINT, CPoint pt) {
  UpdateData(TRUE);
  const FrameView view = View();
  const FrameScene scene = Scene();
  double x = 0, y = 0;
  bool inside = false;
  if (m_general) {
    const GeneralMapping map(scene, view);
    inside = map.Valid() && view.Inside(pt);
    if (inside) x = map.WorldX(pt.x), y = map.WorldY(pt.y);
  } else {
    const SimplifiedMapping map(scene, view);
    inside = map.Valid() && view.Inside(pt);
    if (inside) x = map.WorldX(pt.x), y = map.WorldY(pt.y);
  }
  const int decimals = m_general ? GeneralReadoutDecimals(theApp.m_displayPrecision) : 2;
  FrameReadout(inside, x, y, m_lengthFactor, m_isEnglish != 0, decimals, m_cursorXText, m_cursorYText);
  UpdateData(FALSE);
}

void CWaterInputDialog::OnViewButton(int id) {
  FrameView v = View();
  ApplyFrameViewButton(v, id, m_general);
  m_viewScale = v.zoom;
  m_viewShiftX = v.shiftX;
  m_viewShiftY = v.shiftY;
  if (m_general && id == FRAME_ID_FIT_SCREEN) {
    Invalidate();
  } else if (!m_general && (id == FRAME_ID_ZOOM_IN || id == FRAME_ID_ZOOM_OUT || id == FRAME_ID_FIT_SCREEN)) {
    const CRect area = v.AreaRect();
    InvalidateRect(&area);
  } else {
    RedrawArea();
  }
}

void CWaterInputDialog::ShowModifyMixed(bool shown) {
  if (CWnd* w = GetDlgItem(IDC_MODIFY_MIXED)) w->ShowWindow(shown ? SW_SHOW : SW_HIDE);
}

void CWaterInputDialog::OnAnalysisType(int type) {
  ShowModifyMixed(type == STRESS_MIXED);
  m_analysisType = type;
  UpdateData(FALSE);
  if (type == STRESS_MIXED) OpenMixedAnalysis();
}

void CWaterInputDialog::OnTruncate() {
  if (!UpdateData(TRUE)) return;
  m_unitWeight = std::trunc((m_unitWeight + 0.0005) * 1000.0) / 1000.0;
  UpdateData(FALSE);
}

double CWaterInputDialog::DefaultUnitWeight() const {
  return m_isEnglish ? kDefaultUnitWeightEnglish : kDefaultUnitWeightSi;
}

bool CWaterInputDialog::UnitWeightRefused() {
  if (m_unitWeight >= 5.0 * m_unitWeightFactor && m_unitWeight <= 15.0 * m_unitWeightFactor) return false;
  ShowPolicing([](CPolicing& b) { b.SetError1142(); });
  GotoDlgCtrlId(IDC_UNIT_WEIGHT);
  return true;
}

void CWaterInputDialog::StoreUnitWeightAndAnalysis() {
  theApp.m_waterUnitWeight = m_unitWeight / m_unitWeightFactor;
  theApp.m_analysisStressMode = m_analysisType;
  if (m_general) {
    theApp.m_generalViewZoom = m_viewScale;
    theApp.m_generalViewShiftY = m_viewShiftY;
    theApp.m_generalViewShiftX = m_viewShiftX;
  } else {
    theApp.m_simpleViewShiftY = m_viewShiftY;
    theApp.m_simpleViewShiftX = m_viewShiftX;
    theApp.m_simpleViewScale = m_viewScale;
  }
}

CBrush* CWaterInputDialog::OnCtlColor(CDC* dc, CWnd*, UINT ctlColor) { return SolidCtlColor(dc, ctlColor, m_brush); }

void CWaterInputDialog::OnDestroy() {
  CDialog::OnDestroy();
  delete m_brush;
  m_brush = nullptr;
}
