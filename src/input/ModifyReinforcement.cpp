/*
 * Chooses between one reinforcement type, several types or none, and opens the dialog that belongs
 * to the choice. Single and multiple both go through OnTypesChoice, which picks the Top-Down,
 * metallic or geosynthetic dialog and accepts the choice only if that dialog is confirmed. None is
 * accepted at once and opens nothing. theApp holds the choice that the opened dialogs read, while
 * m_choice holds the last accepted one for the radio buttons and markers.
 */
#include "input/ModifyReinforcement.h"

#include "app/InputSnapshot.h"
#include "app/ProjectDocument.h"
#include "input/InputDialogCommon.h"
#include "input/ModifyReinfGeoMulti.h"
#include "input/ModifyReinfGeoSingle.h"
#include "input/ModifyReinfMetalMulti.h"
#include "input/ModifyReinfMetalSingle.h"
#include "input/ReinforcementNeighbours.h"
#include "input/ReinfComplex_Up_Down.h"
#include "input/ReinfGeoSingle_UpDown.h"
#include "ui/RunModal.h"

namespace {
constexpr int IDC_SINGLE = 1011;
constexpr int IDC_MULTIPLE = 1012;
constexpr int IDC_NONE = 1014;
constexpr int IDC_MARK_SINGLE = 1015;
constexpr int IDC_MARK_MULTIPLE = 1013;
constexpr int IDC_MARK_NONE = 1016;
}  // namespace

CModifyReinforcement::CModifyReinforcement(CWnd* parent)
    : COmvikDialog(IDD, parent, Look{"Reinforcement Types Choice :  Single / Multiple / None", "Modify_Reinforcement.htm"}),
      m_choice(theApp.m_reinforcementChoice) {
  OnCommandId(IDC_SINGLE, [this] { OnSingleType(); });
  OnCommandId(IDC_MULTIPLE, [this] { OnMultipleTypes(); });
  OnCommandId(IDC_NONE, [this] { OnNoReinforcement(); });
}

void CModifyReinforcement::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  // DDX_Radio numbers the buttons of the group from 0 in tab order, so that order has to match the
  // REINF_ values; -1 leaves all of them unselected.
  DDX_Radio(dx, IDC_SINGLE, m_choice);
}

// At most one marker shows. With REINF_NOT_CHOSEN all three are hidden.
void CModifyReinforcement::ShowMarkers(int choice) {
  if (CWnd* w = GetDlgItem(IDC_MARK_SINGLE)) w->ShowWindow(choice == REINF_SINGLE_TYPE ? SW_SHOW : SW_HIDE);
  if (CWnd* w = GetDlgItem(IDC_MARK_MULTIPLE)) w->ShowWindow(choice == REINF_MULTIPLE_TYPES ? SW_SHOW : SW_HIDE);
  if (CWnd* w = GetDlgItem(IDC_MARK_NONE)) w->ShowWindow(choice == REINF_NONE ? SW_SHOW : SW_HIDE);
}

BOOL CModifyReinforcement::OnInitDialog() {
  COmvikDialog::OnInitDialog();
  if (theApp.m_topDownMode == 1) {
    if (CWnd* w = GetDlgItem(IDC_NONE)) w->EnableWindow(FALSE);
    // A choice whose Top-Down dialog the program does not have would open nothing.
    const auto& neighbours = ReinforcementNeighbourDialogs();
    if (CWnd* w = GetDlgItem(IDC_SINGLE)) w->EnableWindow(neighbours.reinfGeoSingleUpDown ? TRUE : FALSE);
    if (CWnd* w = GetDlgItem(IDC_MULTIPLE)) w->EnableWindow(neighbours.reinfComplexUpDown ? TRUE : FALSE);
    // The Top-Down analysis starts from an explicit single or multiple choice.
    if (m_choice == REINF_NONE) {
      m_choice = REINF_NOT_CHOSEN;
      // Set in theApp too, because OnOK tests that value and refuses to close until a choice has
      // been made.
      theApp.m_reinforcementChoice = REINF_NOT_CHOSEN;
    }
  }
  ShowMarkers(m_choice);
  UpdateData(FALSE);
  return TRUE;
}

void CModifyReinforcement::OnSingleType() {
  OnTypesChoice(REINF_SINGLE_TYPE, ReinforcementNeighbourDialogs().reinfGeoSingleUpDown,
                RunModal<CModifyReinfMetalSingle>, RunModal<CModifyReinfGeoSingle>);
}

void CModifyReinforcement::OnMultipleTypes() {
  OnTypesChoice(REINF_MULTIPLE_TYPES, ReinforcementNeighbourDialogs().reinfComplexUpDown,
                RunModal<CModifyReinfMetalMulti>, RunModal<CModifyReinfGeoMulti>);
}

// Both dialogs for the material are passed as functions, so nothing is created until the choice is
// known.
void CModifyReinforcement::OnTypesChoice(int choice, const std::function<INT_PTR()>& topDown, INT_PTR (*metallic)(),
                                         INT_PTR (*geosynthetic)()) {
  // The type dialog reads the choice it was opened for; a Cancel there (or in a dialog it opened
  // and confirmed on the way) leaves the project as the click found it.
  const INT_PTR result = KeepProjectUnlessConfirmed(theApp, [&] {
    theApp.m_reinforcementChoice = choice;
    ShowMarkers(choice);
    // Top-Down mode is tested first, so the material plays no part in it.
    if (theApp.m_topDownMode == 1) return RunNeighbour(topDown);
    if (theApp.m_reinforcementMaterial == MATERIAL_METALLIC) return metallic();
    return geosynthetic();
  });
  if (result != IDOK) {
    // m_choice has not changed yet, so it brings back the earlier marker and radio button after a
    // cancel.
    ShowMarkers(m_choice);
    UpdateData(FALSE);
    return;
  }
  theApp.m_inputModified = 1;
  theApp.m_reinforcementChoice = choice;
  m_choice = choice;
  MarkProjectModified();
  // Confirming the type dialog closes this one as well, without passing through the check in OnOK
  // below.
  CDialog::OnOK();
}

// Takes effect in theApp immediately, but the dialog stays open until the user closes it.
void CModifyReinforcement::OnNoReinforcement() {
  theApp.m_inputModified = 1;
  theApp.m_reinforcementChoice = REINF_NONE;
  MarkProjectModified();
  m_choice = REINF_NONE;
  ShowMarkers(REINF_NONE);
}

void CModifyReinforcement::OnOK() {
  if (theApp.m_reinforcementChoice == REINF_NOT_CHOSEN) {
    ShowPolicing([](CPolicing& b) { b.SetError1187(); });
    return;
  }
  CDialog::OnOK();
}

// The table is built on the first call and returned by reference, so a caller can replace an
// entry. OnInitDialog disables the button of an empty entry in Top-Down mode.
ReinforcementNeighbours& ReinforcementNeighbourDialogs() {
  static ReinforcementNeighbours dialogs = [] {
    ReinforcementNeighbours d;
    d.reinfGeoSingleUpDown = RunModal<CReinfGeoSingle_UpDown>;
    d.reinfComplexUpDown = RunModal<CReinfComplex_Up_Down>;
    return d;
  }();
  return dialogs;
}
