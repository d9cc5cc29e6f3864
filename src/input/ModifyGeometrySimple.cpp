/*
 * Runs the simplified slope dialog on copies of the project's values. The constructor loads nine
 * unit-aware fields from theApp, and OnOkClicked writes them back after its last check. Between
 * those points the drawing and the cursor readout are built by Scene() from the shown values, so
 * typed text counts only after ReadFields() or ReadFieldsQuietly() has taken it. Handlers that
 * change something then invalidate the part of the window it affects. Soil colours are the
 * exception to the copying: they go into theApp as soon as they are picked.
 */
#include "input/ModifyGeometrySimple.h"

#include "app/InputRanges.h"
#include "App.h"
#include "CommonDialogs.h"
#include "app/AppConstants.h"
#include "input/FieldRefusal.h"
#include "input/InputIds.h"
#include "res/ControlIds.h"
#include "ui/DialogColors.h"
#include "app/OmvikApp.h"
#include "app/ProjectDocument.h"
#include "app/UsableValues.h"
#include "messages/PoliceWarning.h"
#include "messages/Policing.h"
#include "input/InputHelpers.h"
#include "app/ReinforcementLayout.h"
#include "app/SearchDomainFit.h"
#include "input/ModifyStripSimple.h"

namespace {

using namespace input_ids;

constexpr int kHeight = 1043, kAngleI = 1044, kWidthA = 1046, kWidthB = 1048, kBeta = 1049;
constexpr int kQ[3] = {1051, 1052, 1053};
// Enter moves the focus along the value fields in this cycle.
constexpr int kEnterCycle[9] = {kHeight, kAngleI, kWidthA, kWidthB, kBeta, kAlpha, 1051, 1052, 1053};
constexpr int kStripStatus = 1270;

// In German mode the text keeps its English words and gets "(G)" appended.
CString German(const char* text) { return theApp.m_isGermanText ? CString(text) + "(G)" : CString(text); }

}  // namespace

// The view starts from the scale and shifts kept in theApp, which OnOkClicked updates, so the
// drawing opens as it was last accepted.
CModifyGeometrySimple::CModifyGeometrySimple(CWnd* parent)
    : CSlopeViewDialog(IDD, parent, Look{"Slope Geometry -- Simplified", "Modify_Geometry_Simple.htm"},
                       SlopeViewFrame{0.385, 0.999, 0.0, 0.7, 0.5, 0.5, theApp.m_simpleViewScale,
                                      theApp.m_simpleViewShiftX, theApp.m_simpleViewShiftY},
                       SIMPLE_VIEW_STEPS),
      m_heightH(*this, kHeight, shown_units::kLength, 1042),
      m_angleI(*this, kAngleI, shown_units::kPlain),
      m_widthA(*this, kWidthA, shown_units::kLength, 1045),
      m_widthB(*this, kWidthB, shown_units::kLength, 1047),
      m_angleBeta(*this, kBeta, shown_units::kPlain),
      m_toeAngle(*this, kAlpha, shown_units::kPlain),
      m_surchargeQ{{*this, kQ[0], shown_units::kPressure, 1055},
                   {*this, kQ[1], shown_units::kPressure, 1056},
                   {*this, kQ[2], shown_units::kPressure, 1057}},
      m_stripLoadSwitch(theApp.m_useStripLoads) {
  // SetValue takes the value as the project stores it, while SetShownValue takes it in display
  // units. The units to show it in follow in OnInitDialog.
  m_heightH.SetValue(theApp.m_slopeHeight);
  m_angleI.SetValue(theApp.m_slopeAngle);
  m_widthA.SetValue(theApp.m_crestWidthA);
  m_widthB.SetValue(theApp.m_crestWidthB);
  m_angleBeta.SetValue(theApp.m_backslopeAngle);
  m_toeAngle.SetValue(theApp.m_toeSlopeAngle);
  for (int k = 0; k < 3; ++k) m_surchargeQ[k].SetValue(theApp.m_surchargeLoad[k]);
  OnCommandId(IDOK, [this] { OnOkClicked(); });
  // The fields of the Enter cycle are also the ones whose loss of focus redraws the slope. A new
  // value field needs an entry in kEnterCycle to get both.
  for (int id : kEnterCycle) OnKillFocusId(id, [this] { OnKillFocusInput(); });
  OnCommandId(1004, [this] { OnDefault(); });
  OnCommandId(1058, [this] { OnTruncate(); });
  OnCommandId(kStripButton, [this] { OnViewStripLoads(); });
  OnCommandId(kStripSwitch, [this] { OnStripLoadSwitch(); });
  OnCommandId(1019, [this] { OnReinforcedSoilColor(); });
  OnCommandId(1020, [this] { OnRetainedSoilColor(); });
  OnCommandId(1021, [this] { OnFoundationSoilColor(); });
}

// The nine value fields are not listed here. They are read through their binders, which is why OK
// and TRUNCATE call ReadFields() as well as UpdateData(TRUE).
void CModifyGeometrySimple::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Check(dx, kStripSwitch, m_stripLoadSwitch);
  DDX_Text(dx, 1178, m_cursorXText);
  DDX_Text(dx, 1177, m_cursorYText);
  DDX_Text(dx, kStripStatus, m_stripLoadText);
  DDX_Check(dx, kGridlines, m_showGridlines);
}

BOOL CModifyGeometrySimple::OnInitDialog() {
  COmvikDialog::OnInitDialog();

  LoadViewButtons({
      {1058, "Truncate values to third place after decimal point"},
      {1015, "Move drawing down"},
      {1016, "Move drawing up"},
      {1014, "Move drawing right"},
      {1013, "Move drawing left"},
      {1017, "Fit to screen"},
      {1181, "Zoom out"},
      {1180, "Zoom In"},
      {1019, "Change color of Reinforced Soil when reinforcement is present"},
      {1020, "Change color of Retained Soil"},
      {1021, "Change color of Foundation Soil"},
  });

  // The units are settled first because each field takes them from m_units, and both steps come
  // before UpdateData(FALSE) fills the form.
  m_units.SetMembers(*this);
  for (CUnitBinder* field : Fields()) field->SetUnits(m_units);
  // Surcharges and crest widths have only a lower limit among the explicit checks at OK. Their
  // upper limit is set here and tested there by CheckRange().
  for (CUnitBinder& q : m_surchargeQ) q.SetMaximum(kUsablePressureLimit);
  m_widthA.SetMaximum(kUsableLengthLimit);
  m_widthB.SetMaximum(kUsableLengthLimit);

  // The strip loads can be opened for editing only while the switch is on.
  if (CWnd* button = GetDlgItem(kStripButton)) button->EnableWindow(m_stripLoadSwitch ? TRUE : FALSE);
  m_stripLoadText = German(m_stripLoadSwitch ? "Strip loads are invoked" : "Strip loads are disabled");
  UpdateData(FALSE);
  return TRUE;
}

// Lengths and pressures go in as shown, in display units, so the scene also carries the unit
// factors and the English flag.
SimplifiedSlopeScene CModifyGeometrySimple::Scene() const {
  SimplifiedSlopeScene sc;
  sc.height = m_heightH.ShownValue();
  sc.faceAngle = m_angleI.ShownValue();
  sc.crestWidthA = m_widthA.ShownValue();
  sc.crestWidthB = m_widthB.ShownValue();
  sc.backslopeAngle = m_angleBeta.ShownValue();
  sc.toeAngle = m_toeAngle.ShownValue();
  for (int k = 0; k < 3; ++k) sc.surcharge[k] = m_surchargeQ[k].ShownValue();
  sc.stripLoads = m_stripLoadSwitch;
  sc.lengthFactor = m_lengthFactor;
  sc.lineLoadFactor = m_lineLoadFactor;
  sc.english = m_isEnglish != 0;
  return sc;
}

// The order is a contract: OnOkClicked pairs entry k with entry k of its list of project members.
// Moving a field here alone would store its value under another quantity.
std::array<CUnitBinder*, 9> CModifyGeometrySimple::Fields() {
  return {&m_heightH,  &m_angleI,        &m_widthA,       &m_widthB,      &m_angleBeta,
          &m_toeAngle, &m_surchargeQ[0], &m_surchargeQ[1], &m_surchargeQ[2]};
}

void CModifyGeometrySimple::ReadFieldsQuietly() {
  for (CUnitBinder* field : Fields()) field->ReadQuietly();
}

// Stops at the first field that fails, so one press reports one field. The fields before it have
// already taken their new values.
bool CModifyGeometrySimple::ReadFields() {
  for (CUnitBinder* field : Fields())
    if (!field->Read()) return false;
  return true;
}

void CModifyGeometrySimple::InvalidateFraction(double left, double top, double right, double bottom) {
  CRect client;
  GetClientRect(&client);
  const CRect r(ToPixel(left * client.Width()), ToPixel(top * client.Height()), ToPixel(right * client.Width()),
                ToPixel(bottom * client.Height()));
  InvalidateRect(&r, TRUE);
}

// Works in three stages: read the form, check it, then store. Each refusal returns with the dialog
// open, and the fields are copied to theApp only after the last check.
void CModifyGeometrySimple::OnOkClicked() {
  const bool read = ReadFields() && UpdateData(TRUE) != FALSE;
  RecordGeometryChange(theApp);
  MarkProjectModified();
  // A field without a number has been reported and holds the focus.
  if (!read) return;

  // Enter in a value field only moves the focus along kEnterCycle; a false result ends the
  // handling here, before the range checks.
  if (!OkFromOkButton(*this, kEnterCycle)) return;

  using namespace input_range;
  // The height is compared as shown, so its limits depend on the unit system. The angles use one
  // range for both systems.
  const InputRange height = m_isEnglish ? kSlopeHeightEnglish : kSlopeHeightSi;
  // The chain stops at the first refusal, so one message appears at a time. A value equal to a
  // limit passes.
  if (RefuseAt(*this, m_heightH.ShownValue() < height.lo, kHeight, &CPolicing::SetError1110) ||
      RefuseAt(*this, m_heightH.ShownValue() > height.hi, kHeight, &CPolicing::SetError1111) ||
      RefuseAt(*this, m_angleI.ShownValue() < kSlopeFaceAngle.lo, kAngleI, &CPolicing::SetError1112) ||
      RefuseAt(*this, m_angleI.ShownValue() > kSlopeFaceAngle.hi, kAngleI, &CPolicing::SetError1113))
    return;
  // One message serves both widths, and its argument tells which one is meant. If both are too
  // small, A is reported first and B at the next OK.
  if (m_widthA.ShownValue() < kLeastCrestWidth || m_widthB.ShownValue() < kLeastCrestWidth) {
    const bool a = m_widthA.ShownValue() < kLeastCrestWidth;
    CPolicing box;
    box.SetError1114(a ? 1 : 2);
    box.DoModal();
    GotoDlgCtrlId(a ? kWidthA : kWidthB);
    return;
  }
  if (RefuseAt(*this, m_angleBeta.ShownValue() < kBackslopeAngle.lo, kBeta, &CPolicing::SetError1115) ||
      RefuseAt(*this, m_angleBeta.ShownValue() > kBackslopeAngle.hi, kBeta, &CPolicing::SetError1116))
    return;
  for (int k = 0; k < 3; ++k)
    if (RefuseAt(*this, m_surchargeQ[k].ShownValue() < kLeastSurcharge, kQ[k], &CPolicing::SetError1117)) return;
  for (CUnitBinder& q : m_surchargeQ)
    if (!q.CheckRange()) return;
  if (!m_widthA.CheckRange() || !m_widthB.CheckRange()) return;
  if (RefuseAt(*this, m_toeAngle.ShownValue() > kToeSlopeAngle.hi || m_toeAngle.ShownValue() < kToeSlopeAngle.lo, kAlpha,
               &CPolicing::SetError1118))
    return;

  const double beta = m_angleBeta.ShownValue();
  // A backslope steeper than either friction angle can be accepted by the user. With friction
  // angles of 34 and 28, a backslope of 30 brings up the warning, while 28 does not.
  if (beta > theApp.m_retainedSoilFrictionAngle || beta > theApp.m_reinforcedSoilFrictionAngle) {
    CPoliceWarning1 warning;
    // Preset to 1 so that only a warning that sets the result to 0 lets OK go on.
    warning.m_result = 1;
    warning.SetWarning1119(theApp.m_reinforcedSoilFrictionAngle, theApp.m_retainedSoilFrictionAngle);
    warning.DoModal();
    GotoDlgCtrlId(kBeta);
    if (warning.m_result != 0) return;
  }

  // In the order of Fields().
  double* const stored[9] = {&theApp.m_slopeHeight,       &theApp.m_slopeAngle,        &theApp.m_crestWidthA,
                             &theApp.m_crestWidthB,       &theApp.m_backslopeAngle,    &theApp.m_toeSlopeAngle,
                             &theApp.m_surchargeLoad[0], &theApp.m_surchargeLoad[1], &theApp.m_surchargeLoad[2]};
  const std::array<CUnitBinder*, 9> fields = Fields();
  // GetValue() gives the value in the project's units, whatever units the form shows.
  for (int k = 0; k < 9; ++k) *stored[k] = fields[k]->GetValue();
  theApp.m_useStripLoads = m_stripLoadSwitch;
  // Zoom and shifts are kept only through OK; leaving the dialog otherwise drops them.
  theApp.m_simpleViewShiftY = m_shiftY;
  theApp.m_simpleViewShiftX = m_shiftX;
  theApp.m_simpleViewScale = m_zoom;
  EndDialog(IDOK);
}

void CModifyGeometrySimple::OnKillFocusInput() {
  // Only the drawing follows the fields here; a field without a number is reported at OK.
  ReadFieldsQuietly();
  InvalidateFraction(m_areaLeft - 0.05, 0, 1, m_areaBottom + 0.1);
}

// The defaults are set in shown units, with separate round lengths for each system: a height of 20
// in English units or 6 in SI. The strip-load switch, the colours and the view stay as they are.
void CModifyGeometrySimple::OnDefault() {
  m_heightH.SetShownValue(m_isEnglish ? 20.0 : 6.0);
  m_angleI.SetShownValue(45);
  m_widthA.SetShownValue(m_isEnglish ? 6.0 : 2.0);
  m_widthB.SetShownValue(m_isEnglish ? 6.0 : 2.0);
  m_angleBeta.SetShownValue(30);
  for (CUnitBinder& q : m_surchargeQ) q.SetShownValue(0);
  m_toeAngle.SetShownValue(0);
  UpdateData(FALSE);
  InvalidateFraction(0.38, 0, 1, 0.7);
}

// Cuts the shown values, not the stored ones, so the result depends on the units in use: a shown
// 12.3456 becomes 12.345. Nothing is cut unless every field holds a number.
void CModifyGeometrySimple::OnTruncate() {
  if (!ReadFields() || !UpdateData(TRUE)) return;
  for (CUnitBinder* field : Fields()) field->SetShownValue(TruncateToThousandths(field->ShownValue()));
  UpdateData(FALSE);
}

void CModifyGeometrySimple::OnViewStripLoads() {
  CModifyStripSimple strips;
  strips.DoModal();
  Invalidate();
}

// The switch is flipped in the member and UpdateData(FALSE) then sets the check box from it. The
// fields are read first so that the redraw uses what has been typed. theApp learns of the new
// state only at OK.
void CModifyGeometrySimple::OnStripLoadSwitch() {
  ReadFieldsQuietly();
  m_stripLoadSwitch = m_stripLoadSwitch != 1 ? 1 : 0;
  if (CWnd* button = GetDlgItem(kStripButton)) button->EnableWindow(m_stripLoadSwitch == 1 ? TRUE : FALSE);
  m_stripLoadText = m_stripLoadSwitch == 1 ? "Strip loads are invoked" : "Strip loads are disabled";
  Invalidate();
  UpdateData(FALSE);
}

// The index selects both the project colour and the swatch to repaint: 0 reinforced, 1 retained, 2
// foundation soil. The drawing and the swatch are invalidated separately because they lie in
// different parts of the window.
void CModifyGeometrySimple::ChooseSoilColor(int soil) {
  CColorDialog colour;
  if (colour.DoModal() == IDOK) theApp.m_soilColour[soil] = colour.GetColor();
  InvalidateFraction(0.37, 0, 1, 0.715);
  static const double kSwatch[3][2] = {{0.016, 0.1}, {0.1097, 0.1937}, {0.2075, 0.2915}};
  InvalidateFraction(kSwatch[soil][0], 0.635, kSwatch[soil][1], 0.71);
}

// Zoom and fit repaint only the drawing area; a move or a gridline change repaints a wider part of
// the window.
void CModifyGeometrySimple::ViewChanged(ViewChange change) {
  switch (change) {
    case ViewChange::Zoom:
    case ViewChange::Fit:
      InvalidateFraction(m_areaLeft, m_areaTop, m_areaRight, m_areaBottom);
      break;
    case ViewChange::Move:
      // The members go back to the controls: take what is being typed first.
      ReadFieldsQuietly();
      UpdateData(FALSE);
      InvalidateFraction(0.37, 0, 1, 0.715);
      break;
    case ViewChange::Gridlines:
      InvalidateFraction(0.37, 0, 1, 0.715);
      break;
  }
}

void CModifyGeometrySimple::DrawSlope(CDC& dc) {
  DrawSimplifiedSlope(dc, theApp, Scene(), ViewFrame(), m_clientWidth, m_clientHeight);
}

// Uses the same scene and frame as DrawSlope, so the readout agrees with the picture. The format
// argument is left as the caller set it.
bool CModifyGeometrySimple::CursorPoint(int width, int height, CPoint pt, double* x, double* y, const char**) {
  return SimplifiedReadout(Scene(), ViewFrame(), width, height, pt, x, y);
}
