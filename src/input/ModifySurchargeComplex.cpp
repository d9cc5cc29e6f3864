#include "input/ModifySurchargeComplex.h"

#include <algorithm>

#include "app/NumericHelpers.h"
#include "app/ProjectDocument.h"
#include "app/UsableValues.h"
#include "input/InputDialogCommon.h"
#include "input/InputHelpers.h"
#include "input/InputIds.h"
#include "input/ModifyStripComplex.h"
#include "app/ReinforcementLayout.h"

namespace {

using namespace input_ids;
constexpr int kLoad[3] = {1051, 1052, 1053};
constexpr int kStart[3] = {1101, 1103, 1105};
constexpr int kEnd[3] = {1102, 1104, 1106};
constexpr int kOmega[3] = {1381, 1383, 1384};
constexpr int kPressureUnit[3] = {1055, 1056, 1057};
constexpr int kLengthUnit[6] = {1097, 1098, 1144, 1145, 1146, 1147};
constexpr int kStripText = 1270;
// Enter visits the fields zone by zone: load, start, end, inclination.
constexpr int kEnterCycle[12] = {1051, 1101, 1102, 1381, 1052, 1103, 1104, 1383, 1053, 1105, 1106, 1384};
// Offsets of the default zones from the toe, m: starts, then ends.
constexpr double kDefaultStart[3] = {10.0, 50.0, 90.0};
constexpr double kDefaultEnd[3] = {30.0, 70.0, 110.0};

// Half away from zero to three decimals.
double RoundThousandths(double v) { return v < 0 ? -TruncateToThousandths(-v) : TruncateToThousandths(v); }
}  // namespace

CModifySurchargeComplex::CModifySurchargeComplex(CWnd* parent)
    : CFrameInputDialog(IDD, true, Look{"Surcharge", "Modify_Surcharge_Complex_Geometry.htm"}, parent),
      m_useStripLoads(theApp.m_useStripLoads),
      m_showPoints(0),
      m_toeX(theApp.m_gridX[std::clamp(theApp.m_toeGridIndex, 0, 149)]),
      m_toeGridIndex(theApp.m_toeGridIndex),
      m_numLayers(1) {
  for (int z = 0; z < 3; ++z) {
    m_load[z] = theApp.m_surchargeLoad[z];
    m_startX[z] = theApp.m_surchargeStartX[z];
    m_endX[z] = theApp.m_surchargeEndX[z];
    m_omega[z] = theApp.m_surchargeInclination[z];
  }
  OnCommandId(IDOK, [this] { OnOkCommand(); });
  OnCommandId(1004, [this] { OnDefault(); });
  OnCommandId(1058, [this] { OnTruncate(); });
  OnCommandId(kStripButton, [this] { OnViewStripLoads(); });
  OnCommandId(kStripSwitch, [this] { OnStripSwitch(); });
  OnCommandId(kShowPoints, [this] {
    ReadFieldsQuietly();
    InvalidateDrawingArea();
  });
  for (int z = 0; z < 3; ++z) {
    OnKillFocusId(kLoad[z], [this] { OnKillFocusLoad(); });
    OnKillFocusId(kStart[z], [this] { OnKillFocusAbscissa(); });
    OnKillFocusId(kEnd[z], [this] { OnKillFocusAbscissa(); });
    OnKillFocusId(kOmega[z], [this] {
      ReadFieldsQuietly();
      InvalidateDrawingArea();
    });
  }
}

void CModifySurchargeComplex::DoDataExchange(CDataExchange* dx) {
  CFrameInputDialog::DoDataExchange(dx);
  for (int z = 0; z < 3; ++z) {
    DDX_Text(dx, kLoad[z], m_load[z]);
    DDX_Text(dx, kStart[z], m_startX[z]);
    DDX_Text(dx, kEnd[z], m_endX[z]);
    DDX_Text(dx, kOmega[z], m_omega[z]);
    DDX_Text(dx, kPressureUnit[z], m_pressureUnitText[z]);
  }
  for (int k = 0; k < 6; ++k) DDX_Text(dx, kLengthUnit[k], m_lengthUnitText[k]);
  DDX_Check(dx, kStripSwitch, m_useStripLoads);
  DDX_Check(dx, kShowPoints, m_showPoints);
  DDX_Text(dx, kStripText, m_stripLoadText);
}

BOOL CModifySurchargeComplex::OnInitDialog() {
  CFrameInputDialog::OnInitDialog();
  LoadPictureButtons();
  AddViewTooltips(true);
  for (int z = 0; z < 3; ++z) {
    m_load[z] *= m_pressureFactor;
    m_startX[z] *= m_lengthFactor;
    m_endX[z] *= m_lengthFactor;
    m_pressureUnitText[z] = m_isEnglish ? "[lb/ft ²]" : "[kPa]";
  }
  for (CString& text : m_lengthUnitText) text = m_isEnglish ? "[ ft ]" : "[ m ]";
  m_areaRight = 1.0;
  m_areaLeft = 0.3;
  m_areaBottom = 0.7;
  m_areaTop = 0.0;
  m_numLayers = theApp.m_numSoilLayers;
  ShowStripSwitch();
  UpdateData(FALSE);
  return TRUE;
}

void CModifySurchargeComplex::ShowStripSwitch() {
  GetDlgItem(kStripButton)->EnableWindow(m_useStripLoads == 1 ? TRUE : FALSE);
  m_stripLoadText = m_useStripLoads == 1 ? "Strip loads are invoked" : "Strip loads are disabled";
}

void CModifySurchargeComplex::ReadFieldsQuietly() {
  for (int z = 0; z < 3; ++z) {
    ReadNumberQuietly(*this, kLoad[z], m_load[z]);
    ReadNumberQuietly(*this, kStart[z], m_startX[z]);
    ReadNumberQuietly(*this, kEnd[z], m_endX[z]);
    ReadNumberQuietly(*this, kOmega[z], m_omega[z]);
  }
  CDataExchange dx(this, TRUE);
  DDX_Check(&dx, kStripSwitch, m_useStripLoads);
  DDX_Check(&dx, kShowPoints, m_showPoints);
  DDX_Check(&dx, FRAME_ID_GRIDLINES, m_showGridlines);
}

void CModifySurchargeComplex::WriteField(int id, double value) { SetDlgItemText(id, FormatDoubleText(value)); }

void CModifySurchargeComplex::OnKillFocusLoad() {
  ReadFieldsQuietly();
  for (int z = 0; z < 3; ++z) {
    if (m_load[z] < 0) {
      m_load[z] = 0;
      WriteField(kLoad[z], m_load[z]);
    }
  }
  InvalidateDrawingArea();
}

void CModifySurchargeComplex::OnKillFocusAbscissa() {
  ReadFieldsQuietly();
  const double toe = m_toeX * m_lengthFactor;
  for (int z = 0; z < 3; ++z) {
    for (int side = 0; side < 2; ++side) {
      double& x = side == 0 ? m_startX[z] : m_endX[z];
      const double before = x;
      if (x < toe) x = toe;
      if (x / m_lengthFactor > 9999.9) x = 9999.0 * m_lengthFactor;
      if (x != before) WriteField(side == 0 ? kStart[z] : kEnd[z], x);
    }
  }
  InvalidateDrawingArea();
}

void CModifySurchargeComplex::OnStripSwitch() {
  ReadFieldsQuietly();
  ShowStripSwitch();
  SetDlgItemText(kStripText, m_stripLoadText);
  InvalidateDrawingArea();
}

void CModifySurchargeComplex::OnViewStripLoads() {
  // The strip dialog stores its own values with its own OK.
  CModifyStripComplex strips;
  strips.DoModal();
  InvalidateDrawingArea();
}

void CModifySurchargeComplex::OnDefault() {
  ReadFieldsQuietly();
  m_useStripLoads = 0;
  m_showPoints = 0;
  ShowStripSwitch();
  m_load[0] = RoundToDecimals(100.0 * m_pressureFactor, 1);
  m_load[1] = m_load[2] = 0.0;
  // The offsets are metres in either unit system, so both give the same zones.
  for (int z = 0; z < 3; ++z) {
    m_startX[z] = (m_toeX + kDefaultStart[z]) * m_lengthFactor;
    m_endX[z] = (m_toeX + kDefaultEnd[z]) * m_lengthFactor;
  }
  UpdateData(FALSE);
  InvalidateDrawingArea();
}

void CModifySurchargeComplex::OnTruncate() {
  if (!UpdateData(TRUE)) return;
  for (int z = 0; z < 3; ++z) {
    m_load[z] = RoundThousandths(m_load[z]);
    m_startX[z] = RoundThousandths(m_startX[z]);
    m_endX[z] = RoundThousandths(m_endX[z]);
  }
  UpdateData(FALSE);
}

void CModifySurchargeComplex::OnViewChanged(int id) {
  if (id == FRAME_ID_FIT_SCREEN) Invalidate();
  else InvalidateDrawingArea();
}

void CModifySurchargeComplex::OnOkCommand() {
  const bool read = UpdateData(TRUE) != FALSE;
  MarkProjectModified();
  // A field without a number has been reported and holds the focus.
  if (!read) return;
  const int focus = FocusId();
  for (int k = 0; k < 12; ++k) {
    if (focus == kEnterCycle[k]) {
      GotoDlgCtrlId(kEnterCycle[(k + 1) % 12]);
      return;
    }
  }
  if (focus != IDOK) return;
  for (int z = 0; z < 3; ++z) {
    if (m_omega[z] < -90 || m_omega[z] > 90) {
      ShowPolicing([](CPolicing& b) { b.SetError1203(); });
      GotoDlgCtrlId(kOmega[z]);
      return;
    }
  }
  for (int z = 0; z < 3; ++z) {
    if (RefusedBeyondBound(*this, kLoad[z], CString::Formatted("The surcharge load Q%d", z + 1), m_load[z],
                           m_pressureFactor, kUsablePressureLimit, m_isEnglish ? "psf" : "kPa"))
      return;
  }
  for (int z = 0; z < 3; ++z) {
    if (m_load[z] > 0.001 && m_startX[z] / m_lengthFactor < m_toeX) {
      ShowPolicing([z](CPolicing& b) { b.SetError1202(z + 1); });
      GotoDlgCtrlId(kStart[z]);
      return;
    }
  }
  for (int z = 0; z < 3; ++z) {
    theApp.m_surchargeLoad[z] = m_load[z] / m_pressureFactor;
    theApp.m_surchargeStartX[z] = m_startX[z] / m_lengthFactor;
    theApp.m_surchargeEndX[z] = m_endX[z] / m_lengthFactor;
    theApp.m_surchargeInclination[z] = m_omega[z];
  }
  theApp.m_useStripLoads = m_useStripLoads;
  StoreView();
  EndDialog(IDOK);
}

FrameScene CModifySurchargeComplex::Scene() const {
  FrameScene scene = FrameScene::FromApp(theApp);
  scene.numLayers = m_numLayers;
  scene.lineLoadFactor = m_lineLoadFactor;
  for (int z = 0; z < 3; ++z) {
    m_sceneLoad[z] = m_load[z] / m_pressureFactor;
    m_sceneStart[z] = m_startX[z] / m_lengthFactor;
    m_sceneEnd[z] = m_endX[z] / m_lengthFactor;
  }
  scene.surchargeLoad = m_sceneLoad;
  scene.surchargeStartX = m_sceneStart;
  scene.surchargeEndX = m_sceneEnd;
  scene.surchargeInclination = m_omega;
  scene.useStripLoads = m_useStripLoads;
  return scene;
}

void CModifySurchargeComplex::Draw(CDC& dc) {
  const FrameScene scene = Scene();
  const FrameView view = View();
  FrameOptions opt;
  opt.showGridlines = m_showGridlines != 0;
  opt.showPredefinedPoints = m_showPoints != 0;
  const COLORREF zones[3] = {RGB(0, 128, 0), RGB(255, 0, 0), RGB(128, 0, 128)};
  const COLORREF strips[3] = {RGB(0, 0, 189), RGB(19, 142, 217), RGB(163, 73, 164)};
  for (int k = 0; k < 3; ++k) {
    opt.surchargePens[k] = zones[k];
    opt.stripPens[k] = strips[k];
  }
  opt.stripHeadPen = strips[0];
  GeneralFramePainter frame(dc, scene, view, opt, m_gridCopy);
  frame.DrawBase();
  frame.DrawWaterLines();
  frame.DrawCrack();
}
