/*
 * Holds the unit weight of water and the kind of analysis as copies of the project's values while
 * a water dialog is open. ReadForm, UnitWeightRefused and StoreUnitWeightAndAnalysis are the steps
 * for a derived dialog's OK, in that order: read, check, store. The last one does not check
 * anything itself. OnAnalysisType hands the mixed analysis to the derived dialog through
 * OpenMixedAnalysis.
 */
#include "input/WaterInputDialog.h"

#include <cmath>

#include "app/InputRanges.h"
#include "input/InputDialogCommon.h"
#include "input/InputHelpers.h"
#include "input/InputIds.h"
#include "res/ControlIds.h"

using namespace input_ids;

namespace {
constexpr double kDefaultUnitWeightSi = 9.81;
constexpr double kDefaultUnitWeightEnglish = 62.44;
}  // namespace

CWaterInputDialog::CWaterInputDialog(UINT templateId, bool general, double areaBottom, const Look& look,
                                     CWnd* parent)
    : CFrameInputDialog(templateId, general, look, parent),
      m_unitWeight(*this, IDC_UNIT_WEIGHT, shown_units::kUnitWeight, 1092),
      m_analysisType(theApp.m_analysisStressMode),
      m_showPoints(0) {
  m_unitWeight.SetValue(theApp.m_waterUnitWeight);
  m_areaBottom = areaBottom;
  OnCommandId(kTruncate, [this] { OnTruncate(); });
  OnCommandId(IDC_EFFECTIVE, [this] { OnAnalysisType(STRESS_EFFECTIVE); });
  OnCommandId(IDC_TOTAL, [this] { OnAnalysisType(STRESS_TOTAL); });
  OnCommandId(IDC_MIXED, [this] { OnAnalysisType(STRESS_MIXED); });
  OnCommandId(IDC_MODIFY_MIXED, [this] { OpenMixedAnalysis(); });
  OnCommandId(kShowPoints, [this] {
    UpdateData(TRUE);
    InvalidateDrawingArea();
  });
}

void CWaterInputDialog::DoDataExchange(CDataExchange* dx) {
  CFrameInputDialog::DoDataExchange(dx);
  DDX_Radio(dx, IDC_EFFECTIVE, m_analysisType);
  if (FindControl(kShowPoints)) DDX_Check(dx, kShowPoints, m_showPoints);
}

BOOL CWaterInputDialog::OnInitDialog() {
  CFrameInputDialog::OnInitDialog();
  LoadPictureButtons();
  AddViewTooltips(FindControl(kShowPoints) != nullptr);
  m_unitWeight.SetUnits(m_units);
  ShowModifyMixed(m_analysisType == STRESS_MIXED);
  return TRUE;
}

// Draws the project as stored; unlike the unit weight and analysis type in the members, nothing
// edited here enters the scene.
FrameScene CWaterInputDialog::Scene() const { return FrameScene::FromApp(theApp); }

void CWaterInputDialog::ReadFieldsQuietly() {
  m_unitWeight.ReadQuietly();
  CDataExchange dx(this, TRUE);
  DDX_Radio(&dx, IDC_EFFECTIVE, m_analysisType);
  DDX_Check(&dx, FRAME_ID_GRIDLINES, m_showGridlines);
  if (FindControl(kShowPoints)) DDX_Check(&dx, kShowPoints, m_showPoints);
}

void CWaterInputDialog::RedrawArea() {
  const CRect r(FramePx(m_clientWidth * 0.3 - 2), 0, m_clientWidth, FramePx(m_clientHeight * m_areaBottom + 2));
  InvalidateRect(&r);
}

void CWaterInputDialog::OnViewChanged(int id) {
  if (m_general && id == FRAME_ID_FIT_SCREEN) {
    Invalidate();
  } else if (!m_general && (id == FRAME_ID_ZOOM_IN || id == FRAME_ID_ZOOM_OUT || id == FRAME_ID_FIT_SCREEN)) {
    // The zoom buttons take this path in the simplified dialog alone; in the general one they fall
    // through to RedrawArea.
    InvalidateDrawingArea();
  } else {
    RedrawArea();
  }
}

void CWaterInputDialog::ShowModifyMixed(bool shown) {
  if (CWnd* w = GetDlgItem(IDC_MODIFY_MIXED)) w->ShowWindow(shown ? SW_SHOW : SW_HIDE);
}

void CWaterInputDialog::OnAnalysisType(int type) {
  const int before = m_analysisType;
  ShowModifyMixed(type == STRESS_MIXED);
  m_analysisType = type;
  UpdateData(FALSE);
  // The mixed analysis is chosen when its dialog is confirmed; a Cancel there leaves the choice
  // that stood before the click.
  if (type != STRESS_MIXED || OpenMixedAnalysis() == IDOK) return;
  m_analysisType = before;
  ShowModifyMixed(before == STRESS_MIXED);
  // Relies on the STRESS_ values running from 0 in the order of the button ids: a former choice of
  // 1 checks 1252 and clears the other two.
  CheckRadioButton(IDC_EFFECTIVE, IDC_MIXED, IDC_EFFECTIVE + before);
}

bool CWaterInputDialog::ReadForm() { return m_unitWeight.Read() && UpdateData(TRUE) != FALSE; }

void CWaterInputDialog::OnTruncate() {
  if (!ReadForm()) return;
  // Adding half a thousandth before cutting rounds a positive value to the nearest thousandth:
  // 9.8066 becomes 9.8071, then 9807 after the cut, and so 9.807.
  m_unitWeight.SetShownValue(std::trunc((m_unitWeight.ShownValue() + 0.0005) * 1000.0) / 1000.0);
  UpdateData(FALSE);
}

// Both constants are already in the units shown, so no factor is applied; pass the result to
// SetShownValue, not to SetValue.
double CWaterInputDialog::DefaultUnitWeight() const {
  return m_isEnglish ? kDefaultUnitWeightEnglish : kDefaultUnitWeightSi;
}

bool CWaterInputDialog::UnitWeightRefused() {
  const double shown = m_unitWeight.ShownValue();
  const InputRange range = input_range::kWaterUnitWeightSi;
  // The limits are held in SI, so they are scaled to the shown units before comparing. Both ends
  // are accepted: with a factor of 1, 5 and 15 pass and 15.001 is refused.
  if (shown >= range.lo * m_unitWeightFactor && shown <= range.hi * m_unitWeightFactor) return false;
  ShowPolicing([](CPolicing& b) { b.SetError1142(); });
  GotoDlgCtrlId(IDC_UNIT_WEIGHT);
  return true;
}

void CWaterInputDialog::StoreUnitWeightAndAnalysis() {
  theApp.m_waterUnitWeight = m_unitWeight.GetValue();
  theApp.m_analysisStressMode = m_analysisType;
  StoreView();
}
