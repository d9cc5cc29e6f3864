/*
 * Runs the menu from which a project's input is edited, one modal dialog at a time. For most
 * buttons DialogOf picks the dialog that fits the geometry mode from the table behind Dialogs(),
 * HasDialog tells whether it can be opened, and Open runs it so that an unconfirmed dialog leaves
 * theApp as it was. The facing dialogs take view arguments and so bypass DialogOf. OnInitDialog
 * has to run first, because it sets the unit factors, fits the buttons to the mode and builds a
 * missing grid. RETURN passes the settings to RunPreRunChecks, shows any message and closes the
 * menu when the checks pass.
 */
#include "menu/ModifyInputAnalysis.h"

#include "App.h"
#include "app/CommonGrid.h"
#include "app/InputSnapshot.h"
#include "shell/ModifyGeneralInfo.h"
#include "shell/ModifyUnits.h"
#include "app/OmvikApp.h"
#include "input/NumOfSoilLayers.h"
#include "menu/PoliceGeometry.h"
#include "messages/PoliceWarning.h"
#include "messages/Policing.h"
#include "ui/DisplayFactors.h"
#include "menu/PreRunChecks.h"

namespace {
// These have to be the control ids of the dialog's template: the handlers are bound to them, and
// OnInitDialog uses what GetDlgItem returns for them directly.
constexpr int kUnits = 1017;
constexpr int kGeneralInformation = 1020;
constexpr int kSlopeGeometry = 1041;
constexpr int kSurcharge = 1099;
constexpr int kWaterPressure = 1085;
constexpr int kTensionCrack = 1086;
constexpr int kSoilData = 1087;
constexpr int kSeismicParameters = 1124;
constexpr int kReinforcement = 1125;
constexpr int kFacingCheck = 1022;
constexpr int kFacingElements = 1094;

// The input dialog a button opens in a geometry mode; nullptr when it has none there.
const std::function<INT_PTR()>* DialogOf(int id, int geometryMode) {
  // The result points into the static table, so it outlives the call. It may point to an entry
  // that is still empty, which is why HasDialog tests both the pointer and the function.
  const auto& d = CModifyInputAnalysis::Dialogs();
  const bool simplified = geometryMode == GEOMETRY_SIMPLIFIED;
  switch (id) {
    case kSlopeGeometry:
      if (simplified) return &d.modifyGeometrySimple;
      // General geometry starts from the number of soil layers; a mode that is neither simplified
      // nor general gets the semi-complex dialog.
      return geometryMode == GEOMETRY_GENERAL ? &d.numOfSoilLayers : &d.modifyGeometrySemiComplex;
    // Simplified geometry has no surcharge dialog of its own: OnInitDialog hides the button and
    // names the geometry button "Slope Geometry and Surcharge".
    case kSurcharge: return simplified ? nullptr : &d.modifySurchargeComplex;
    case kWaterPressure: return simplified ? &d.modifyWaterSimple : &d.modifyWaterComplexInterm;
    case kTensionCrack: return simplified ? &d.modifyCrackSimple : &d.modifyCrackComplex;
    case kSoilData:
      if (simplified) return &d.modifySoilSimple;
      // In general geometry soil data has no dialog here, and OnInitDialog hides its button.
      return geometryMode == GEOMETRY_TIERED ? &d.modifySoilSemiComplex : nullptr;
    case kSeismicParameters: return &d.modifySeismicity;
    case kReinforcement: return &d.modifyReinforcement;
    default: return nullptr;
  }
}

}  // namespace

CString InputDataMenuCaption(const CString& fallback) {
  CString caption;
  switch (theApp.m_geometryMode) {
    case GEOMETRY_SIMPLIFIED: caption = "Input Data Menu -- Simplified Geometry"; break;
    case GEOMETRY_GENERAL: caption = "Input Data Menu -- General Geometry"; break;
    case GEOMETRY_TIERED: caption = "Input Data Menu -- Tiered Geometry"; break;
    default: caption = fallback; break;
  }
  // The mark is added after the switch, so the fallback gets it too. It follows without a space:
  // "Input Data Menu -- Tiered Geometry(G)".
  if (theApp.m_isGermanText == 1) caption += "(G)";
  return caption;
}

// m_useFacing starts as a copy of theApp.m_facingOn. Ticking the box changes the copy, which
// reaches the pre-run checks through OnReturn. The length factor of 1.0 holds only until
// OnInitDialog takes the real one.
CModifyInputAnalysis::CModifyInputAnalysis(CWnd* parent)
    : COmvikDialog(IDD, parent, Look{nullptr, "IDD_MODIFY_INPUT_ANALYSIS.htm", RGB(255, 255, 191)}),
      m_isEnglish(0),
      m_lengthFactor(1.0),
      m_layersWithinH(1),
      m_useFacing(theApp.m_facingOn) {
  OnCommandId(kUnits, [this] { OnUnits(); });
  OnCommandId(kGeneralInformation, [this] { OnGeneralInformation(); });
  OnCommandId(kSlopeGeometry, [this] { OnSlopeGeometry(); });
  OnCommandId(kSurcharge, [this] { OnSurcharge(); });
  OnCommandId(kWaterPressure, [this] { OnWaterPressure(); });
  OnCommandId(kTensionCrack, [this] { OnTensionCrack(); });
  OnCommandId(kSoilData, [this] { OnSoilData(); });
  OnCommandId(kSeismicParameters, [this] { OnSeismicParameters(); });
  OnCommandId(kReinforcement, [this] { OnReinforcement(); });
  OnCommandId(kFacingCheck, [this] { OnFacingCheck(); });
  OnCommandId(kFacingElements, [this] { OnFacingElements(); });
}

void CModifyInputAnalysis::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Check(dx, kFacingCheck, m_useFacing);
  // The button's label is exchanged like an edit field, so the text chosen in OnInitDialog appears
  // only with the next UpdateData(FALSE).
  DDX_Text(dx, kSlopeGeometry, m_geometryButtonText);
}

void CModifyInputAnalysis::TakeUnitSystem() {
  // The unit system may change while the menu is open: the factors are taken anew.
  const DisplayFactors units = DisplayFactors::Current();
  m_isEnglish = units.english ? 1 : 0;
  // OnReturn hands this factor to the pre-run checks, so it has to follow a change of units made
  // from this menu.
  m_lengthFactor = units.length;
}

bool CModifyInputAnalysis::HasDialog(int id) const {
  // The facing entries have another signature than the rest and cannot come from DialogOf. Modes
  // other than simplified use the UpDown dialog.
  if (id == kFacingElements) {
    const auto& d = Dialogs();
    return static_cast<bool>(theApp.m_geometryMode == GEOMETRY_SIMPLIFIED ? d.facingElementsSimple : d.facingElementsUpDown);
  }
  const std::function<INT_PTR()>* dialog = DialogOf(id, theApp.m_geometryMode);
  // A null pointer means that the mode has no such dialog, an empty function that none was
  // provided. Both count as no dialog.
  return dialog && *dialog;
}

BOOL CModifyInputAnalysis::OnInitDialog() {
  COmvikDialog::OnInitDialog();
  SetWindowText(InputDataMenuCaption(CWnd::m_caption));

  TakeUnitSystem();

  switch (theApp.m_geometryMode) {
    case GEOMETRY_SIMPLIFIED:
      GetDlgItem(kSurcharge)->ShowWindow(SW_HIDE);
      m_geometryButtonText = "Slope &Geometry and Surcharge";
      break;
    case GEOMETRY_GENERAL:
      GetDlgItem(kSurcharge)->ShowWindow(SW_SHOW);
      GetDlgItem(kSoilData)->ShowWindow(SW_HIDE);
      m_geometryButtonText = "Slope &Geometry";
      break;
    case GEOMETRY_TIERED:
      GetDlgItem(kSurcharge)->ShowWindow(SW_SHOW);
      m_geometryButtonText = "Slope &Geometry";
      break;
    default:
      break;
  }
  // A grid that is already built is left alone; this test does not depend on the geometry mode.
  if (theApp.m_xGridBuilt == 0) BuildCommonGrid();

  // Buttons whose dialog does not exist in this program yet stay disabled.
  for (int id : {kSlopeGeometry, kSurcharge, kWaterPressure, kTensionCrack, kSoilData, kSeismicParameters, kReinforcement}) {
    // The loop only ever disables. Units and general information are not in the list because this
    // menu creates their dialogs itself.
    if (!HasDialog(id)) GetDlgItem(id)->EnableWindow(FALSE);
  }
  // The facing button needs both the ticked box and a dialog; OnFacingCheck repeats this test when
  // the box changes.
  GetDlgItem(kFacingElements)->EnableWindow(m_useFacing == 1 && HasDialog(kFacingElements));
  UpdateData(FALSE);
  GotoDlgCtrlId(GetDefID());
  // FALSE tells Windows that the focus has been set here; TRUE would move it to the first control.
  return FALSE;
}

// The leading :: is needed: without it the name would find this member, which takes no argument.
void CModifyInputAnalysis::BuildCommonGrid() { ::BuildCommonGrid(theApp); }

// ---------------------------------------------------------------------------------------------
// Buttons

INT_PTR CModifyInputAnalysis::Open(const std::function<INT_PTR()>& dialog, bool marksInputModified) {
  // The modified mark is set inside the guarded function so that it is undone with everything
  // else. With m_inputModified at 0, a cancelled dialog leaves 0 and a confirmed one leaves 1. Set
  // before the guard, it would survive a cancel.
  return KeepProjectUnlessConfirmed(theApp, [&] {
    if (marksInputModified) theApp.m_inputModified = 1;
    return dialog();
  });
}

void CModifyInputAnalysis::OnUnits() {
  Open([] {
    CModifyUnits units;
    return units.DoModal();
  });
  // Read after Open has returned, when an unconfirmed change of units has already been undone.
  TakeUnitSystem();
}

void CModifyInputAnalysis::OnGeneralInformation() {
  Open([] {
    CModifyGeneralInfo info;
    return info.DoModal();
  });
}

void CModifyInputAnalysis::OnSlopeGeometry() {
  // HasDialog must come first, since DialogOf may return nullptr and its result is dereferenced on
  // the next line.
  if (!HasDialog(kSlopeGeometry)) return;
  Open(*DialogOf(kSlopeGeometry, theApp.m_geometryMode));
  // The warning waits until the dialog has closed and Open has settled which data stay; 0 means
  // that none is pending.
  if (theApp.m_geometryMode == GEOMETRY_GENERAL && theApp.m_pendingSoilWarning != 0)
    CNumOfSoilLayers::ShowPendingSoilWarning(theApp.m_pendingSoilWarning);
}

void CModifyInputAnalysis::OnSurcharge() {
  // With false, this menu does not set the modified mark itself; the same holds for reinforcement
  // and facing elements.
  if (HasDialog(kSurcharge)) Open(*DialogOf(kSurcharge, theApp.m_geometryMode), false);
}

void CModifyInputAnalysis::OpenInputDialog(int id) {
  if (HasDialog(id)) Open(*DialogOf(id, theApp.m_geometryMode));
}

void CModifyInputAnalysis::OnWaterPressure() { OpenInputDialog(kWaterPressure); }

void CModifyInputAnalysis::OnTensionCrack() { OpenInputDialog(kTensionCrack); }

void CModifyInputAnalysis::OnSoilData() { OpenInputDialog(kSoilData); }

void CModifyInputAnalysis::OnSeismicParameters() {
  // Seismicity has one dialog for all geometry modes, so it is taken straight from the table.
  if (HasDialog(kSeismicParameters)) Open(Dialogs().modifySeismicity);
}

void CModifyInputAnalysis::OnReinforcement() {
  if (HasDialog(kReinforcement)) Open(Dialogs().modifyReinforcement, false);
}

void CModifyInputAnalysis::OnFacingCheck() {
  // The box is read into m_useFacing first; otherwise the next line would judge by the state
  // before the click.
  UpdateData(TRUE);
  GetDlgItem(kFacingElements)->EnableWindow(m_useFacing == 1 && HasDialog(kFacingElements));
  UpdateData(FALSE);
}

void CModifyInputAnalysis::OnFacingElements() {
  if (!HasDialog(kFacingElements)) return;
  Open(
      [] {
        // Open accepts only a function without arguments, so the view values are supplied inside
        // the lambda. Their order is scale, vertical shift, horizontal shift, and each kind of
        // geometry has its own set.
        if (theApp.m_geometryMode == GEOMETRY_SIMPLIFIED)
          return Dialogs().facingElementsSimple(theApp.m_simpleViewScale, theApp.m_simpleViewShiftY,
                                                theApp.m_simpleViewShiftX);
        return Dialogs().facingElementsUpDown(theApp.m_generalViewZoom, theApp.m_generalViewShiftY,
                                              theApp.m_generalViewShiftX);
      },
      false);
}

// ---------------------------------------------------------------------------------------------
// RETURN

void CModifyInputAnalysis::OnOK() { OnReturn(); }

void CModifyInputAnalysis::OnReturn() {
  PreRunSettings settings;
  settings.lengthFactor = m_lengthFactor;
  settings.useFacing = m_useFacing;
  m_layersWithinH = 1;
  // The checks can ask the user a question through this callback. m_result starts at 1 and only a
  // 0 set by the dialog counts as consent, so a box closed without changing it answers no.
  const PreRunOutcome outcome = RunPreRunChecks(theApp, settings, [] {
    CPoliceWarning2 warning;
    warning.m_titleCode = TITLE_BEWARE;
    warning.m_result = 1;
    warning.SetWarning1230();
    warning.DoModal();
    return warning.m_result == 0;
  });
  m_layersWithinH = outcome.layersWithinH ? 1 : 0;
  // A message does not by itself keep the menu open: it is shown first, and outcome.passed alone
  // decides about closing.
  if (outcome.message) ShowPreRunMessage(*outcome.message);
  if (outcome.passed) EndDialog(IDOK);
}

void ShowPreRunMessage(const PreRunMessage& m) {
  // Number 0 marks a message without a numbered box; with an empty text as well, nothing appears.
  if (m.number == 0) {
    if (!m.text.IsEmpty()) AfxMessageBox(m.text, MB_ICONEXCLAMATION);
    return;
  }
  // 1301 needs a box of its own class because it names both a point and a layer: value 3 with
  // layer 2 fills m_pointNumber with 3 and m_layerNumber with 2.
  if (m.number == 1301) {
    CPoliceGeometry box;
    box.m_pointNumber = m.value;
    box.m_layerNumber = m.layer;
    box.m_number = "Error No.1301";
    box.m_message = CPoliceGeometry::Error1301Text(m.value, m.layer);
    box.DoModal();
    return;
  }
  CPolicing box;
  switch (m.number) {
    case 1147: box.SetError1147(); break;
    case 1158: box.SetError1158(); break;
    case 2601: box.SetError2601(m.value); break;
    case 2604: box.SetError2604(m.value); break;
    case 1202: box.SetError1202(m.value); break;
    case 2606: box.SetError2606(); break;
    case 2605: box.SetError2605(m.value); break;
    case 26070: box.SetError26070(m.value, m.x2, m.xe, m.length); break;
    case 2608: box.SetError2608(m.value); break;
    // This message takes its number from x2, not from value as the cases before it do.
    case 2610: box.SetError2610(m.x2); break;
    case 2686: box.SetError2686(); break;
    case 1110: box.SetError1110(); break;
    case 1117: box.SetError1117(); break;
    case 1128: box.SetError1128(); break;
    case 1129: box.SetError1129(); break;
    case 1150: box.SetError1150(); break;
    case 1151: box.SetError1151(); break;
    case 1152: box.SetError1152(); break;
    case 1153: box.SetError1153(); break;
    case 1161: box.SetError1161(); break;
    case 1162: box.SetError1162(); break;
    case 1163: box.SetError1163(); break;
    case 1164: box.SetError1164(); break;
    case 1203: box.SetError1203(); break;
    case 1303: box.SetError1303(m.value); break;
    // An unlisted number falls back to the message's own text. The return matters, because a break
    // would go on to open a box for which no error was set.
    default:
      if (!m.text.IsEmpty()) AfxMessageBox(m.text, MB_ICONEXCLAMATION);
      return;
  }
  box.DoModal();
}
