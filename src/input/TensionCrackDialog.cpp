/*
 * Edits the tension crack and the water in it on copies of the project's values, which the
 * constructor takes from theApp. The switches and the fields that lose the focus read the form
 * into the members through ReadFieldsQuietly and then repaint, and Scene lays those members over
 * the project's scene. OnOkCommand writes them back once ReadFields and CheckValues have both
 * passed; until then theApp keeps the crack it had.
 */
#include "input/TensionCrackDialog.h"

#include "app/InputRanges.h"
#include "app/ProjectDocument.h"
#include "input/InputDialogCommon.h"
#include "input/InputHelpers.h"
#include "app/ReinforcementLayout.h"
#include "input/InputIds.h"

using namespace input_ids;

namespace {
constexpr int kDepth = 1212, kDistance = 1001, kRatio = 1337;
constexpr int kNoCrack = 1216, kYesCrack = 1217, kNoWater = 1218, kYesWater = 1219;
// Labels and fields that exist only with a crack, and those of the water in it.
constexpr int kCrackFields[] = {1120, 1121, 1122, 1123, 1047, 1048, kDepth, kDistance};
constexpr int kWaterFields[] = {1338, 1339, 1340, 1341, kRatio};
}  // namespace

CTensionCrackDialog::CTensionCrackDialog(UINT templateId, bool general, const Look& look, CWnd* parent)
    : CFrameInputDialog(templateId, general, look, parent),
      m_depth(*this, kDepth, shown_units::kLength, 1047),
      m_distance(*this, kDistance, shown_units::kLength, 1048),
      m_hasCrack(theApp.m_hasTensionCrack),
      m_hasWater(theApp.m_hasWaterInCrack),
      m_waterRatio(*this, kRatio, shown_units::kPlain),
      m_showPoints(0) {
  m_depth.SetValue(theApp.m_crackDepth);
  m_distance.SetValue(theApp.m_crackMinDistance);
  m_waterRatio.SetValue(theApp.m_crackWaterRatio);
  OnCommandId(IDOK, [this] { OnOkCommand(); });
  OnCommandId(1004, [this] { OnDefault(); });
  OnCommandId(1058, [this] { OnTruncate(); });
  OnCommandId(kNoCrack, [this] { OnCrackSwitch(0); });
  OnCommandId(kYesCrack, [this] { OnCrackSwitch(1); });
  OnCommandId(kNoWater, [this] { OnWaterSwitch(); });
  OnCommandId(kYesWater, [this] { OnWaterSwitch(); });
  for (int id : {kDepth, kDistance})
    OnKillFocusId(id, [this] {
      ReadFieldsQuietly();
      InvalidateCrackBand();
    });
  OnKillFocusId(kRatio, [this] {
    ReadFieldsQuietly();
    InvalidateAfterWaterChange();
  });
  OnCommandId(kShowPoints, [this] {
    ReadFieldsQuietly();
    InvalidateAfterWaterChange();
  });
}

void CTensionCrackDialog::DoDataExchange(CDataExchange* dx) {
  CFrameInputDialog::DoDataExchange(dx);
  DDX_Radio(dx, kNoCrack, m_hasCrack);
  if (FindControl(kShowPoints)) DDX_Check(dx, kShowPoints, m_showPoints);
  DDX_Radio(dx, kNoWater, m_hasWater);
}

BOOL CTensionCrackDialog::OnInitDialog() {
  CFrameInputDialog::OnInitDialog();
  LoadPictureButtons();
  for (CUnitBinder* field : {&m_depth, &m_distance, &m_waterRatio}) field->SetUnits(m_units);
  // The ratio's label runs over three lines.
  m_waterRatio.SetLabel(GetDlgItemTextStr(1339) + GetDlgItemTextStr(1340) + GetDlgItemTextStr(1341));
  // The general dialog opens the water fields with the water, the simplified one with the crack.
  EnableCrackFields(m_hasCrack == 1);
  EnableWaterFields(m_hasCrack == 1 && (m_hasWater == 1 || !m_general));
  // The label 1338 is also in kWaterFields, so with a crack but no water the call above has just
  // disabled it; this opens it again while the ratio stays closed.
  if (m_general && m_hasCrack == 1) GetDlgItem(1338)->EnableWindow(TRUE);
  UpdateData(FALSE);
  return TRUE;
}

void CTensionCrackDialog::EnableCrackFields(bool on) {
  for (int id : kCrackFields) GetDlgItem(id)->EnableWindow(on);
  for (int id : {kNoWater, kYesWater}) GetDlgItem(id)->EnableWindow(on);
}

void CTensionCrackDialog::EnableWaterFields(bool on) {
  for (int id : kWaterFields) GetDlgItem(id)->EnableWindow(on);
}

FrameScene CTensionCrackDialog::Scene() const {
  FrameScene scene = FrameScene::FromApp(theApp);
  scene.lineLoadFactor = m_lineLoadFactor;
  scene.hasTensionCrack = m_hasCrack;
  scene.hasWaterInCrack = m_hasWater;
  scene.crackDepth = m_depth.GetValue();
  scene.crackMinDistance = m_distance.GetValue();
  scene.crackWaterRatio = m_waterRatio.GetValue();
  return scene;
}

// Builds its own CDataExchange instead of calling UpdateData, so just the controls named here are
// read and the base class's exchange does not run.
void CTensionCrackDialog::ReadFieldsQuietly() {
  for (CUnitBinder* field : {&m_depth, &m_distance, &m_waterRatio}) field->ReadQuietly();
  // Radio buttons and check boxes always read.
  CDataExchange dx(this, TRUE);
  DDX_Radio(&dx, kNoCrack, m_hasCrack);
  DDX_Radio(&dx, kNoWater, m_hasWater);
  DDX_Check(&dx, FRAME_ID_GRIDLINES, m_showGridlines);
  if (FindControl(kShowPoints)) DDX_Check(&dx, kShowPoints, m_showPoints);
}

void CTensionCrackDialog::InvalidateCrackBand() {
  // The 2 widens the band to the left of the drawing. For a client area of 1000 by 600 the limits
  // before FramePx are 298 and 480.
  const CRect r(FramePx(0.3 * m_clientWidth - 2), 0, m_clientWidth, FramePx(0.8 * m_clientHeight));
  InvalidateRect(&r, TRUE);
}

// The && stops at the first field that fails, so one message is shown and the focus stays there;
// the fields after it are not read.
bool CTensionCrackDialog::ReadFields() { return m_depth.Read() && m_distance.Read() && m_waterRatio.Read(); }

void CTensionCrackDialog::OnOkCommand() {
  const bool read = ReadFields() && UpdateData(TRUE) != FALSE;
  MarkProjectModified();
  // A field without a number has been reported and holds the focus.
  if (!read) return;
  const int focus = FocusId();
  // Enter pressed in a field also arrives as IDOK, so the focus decides what is meant: in a field
  // it moves to another control, and on the OK button it goes on to the checks. Without a crack
  // the distance is disabled, so the depth passes the focus to the No button instead.
  switch (focus) {
    case kDepth: GotoDlgCtrlId(m_hasCrack == 1 ? kDistance : kNoCrack); return;
    case kDistance:
    case kRatio:
    case kYesCrack: GotoDlgCtrlId(kDepth); return;
    case IDOK: break;
    default: return;  // "No" keeps the focus; other controls do nothing
  }
  if (!CheckValues()) return;
  theApp.m_crackDepth = m_depth.GetValue();
  theApp.m_crackMinDistance = m_distance.GetValue();
  theApp.m_hasTensionCrack = m_hasCrack;
  theApp.m_hasWaterInCrack = m_hasWater;
  theApp.m_crackWaterRatio = m_waterRatio.GetValue();
  StoreView();
  CDialog::OnOK();
}

bool CTensionCrackDialog::CheckWaterRatio() {
  const double ratio = m_waterRatio.ShownValue();
  if (!input_range::kCrackWaterRatio.Takes(ratio)) {
    ShowPolicing([](CPolicing& b) { b.SetError1199(); });
    GotoDlgCtrlId(kRatio);
    return false;
  }
  return true;
}

void CTensionCrackDialog::OnDefault() {
  // Given as shown values because each unit system has its own round defaults: 1 and 15 in English
  // units, 0.3 and 5 otherwise. The switches and the water ratio stay as they are.
  m_depth.SetShownValue(m_isEnglish ? 1.0 : 0.3);
  m_distance.SetShownValue(m_isEnglish ? 15.0 : 5.0);
  UpdateData(FALSE);
  InvalidateCrackBand();
}

void CTensionCrackDialog::OnTruncate() {
  if (!ReadFields() || !UpdateData(TRUE)) return;
  // The ratio had to read as a number too, but it is not truncated.
  m_depth.SetShownValue(TruncateToThousandths(m_depth.ShownValue()));
  m_distance.SetShownValue(TruncateToThousandths(m_distance.ShownValue()));
  UpdateData(FALSE);
}

void CTensionCrackDialog::OnCrackSwitch(int on) {
  ReadFieldsQuietly();
  m_hasCrack = on;
  EnableCrackFields(on == 1);
  // Switching the crack on opens the water fields only with water in it; the label above the
  // water switch then stays as it was.
  if (on == 1) {
    if (m_hasWater == 1) EnableWaterFields(true);
  } else {
    // m_hasWater keeps its value, so switching the crack off and on again reopens the ratio for a
    // crack that had water.
    EnableWaterFields(false);
  }
  UpdateData(FALSE);
  InvalidateCrackBand();
}

void CTensionCrackDialog::OnWaterSwitch() {
  // Both water buttons share this handler: the read sets m_hasWater from the button just clicked,
  // so it has to come before the enabling.
  ReadFieldsQuietly();
  EnableWaterFields(m_hasWater == 1);
  UpdateData(FALSE);
  InvalidateAfterWaterChange();
}
