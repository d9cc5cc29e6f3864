/*
 * Runs the dialog that offers a new type and length for one layer. OnInitDialog reads the layer's
 * stored values, scales the length to display units and has the derived class fill the table. OnOK
 * checks the entries and reports through m_confirmed, m_newType and m_newLength, leaving the layer
 * tables untouched. The opener must set m_layerIndex and m_callerAnalysis before the dialog is
 * shown.
 */
#include "results/ChangeReinfMidRun.h"

#include <algorithm>
#include <cmath>

#include "App.h"
#include "app/AppConstants.h"
#include "res/ControlIds.h"
#include "app/OmvikApp.h"
#include "app/ProjectDocument.h"
#include "messages/Policing.h"
#include "results/MidRunChange.h"

namespace {

constexpr int kGrid = 1003;
constexpr int kType = 2327;
constexpr int kLength = 2329;
constexpr int kUniformNote = 1120;

}  // namespace

CChangeReinfMidRun::CChangeReinfMidRun(UINT templateId, CWnd* parent, const char* helpTopic)
    : COmvikDialog(templateId, parent, Look{"Replacing Reinforcement Type and / or Length", helpTopic}),
      m_layerIndex(0),
      m_callerAnalysis(-1),
      m_confirmed(0),
      m_newType(0),
      m_newLength(1.0),
      m_isEnglish(0),
      m_lengthFactor(1.0),
      m_pressureFactor(1.0),
      m_lineLoadFactor(1.0),
      m_forceFactor(1.0) {
  OnCommandId(kTruncate, [this] { OnTruncate(); });
}

int CChangeReinfMidRun::TypesOffered() {
  switch (theApp.m_reinforcementChoice) {
    case REINF_SINGLE_TYPE: return 1;
    // The limit of 5 matches the five rows SetUpGrid gives the table.
    case REINF_MULTIPLE_TYPES: return std::clamp(theApp.m_numReinfTypes, 0, 5);
    default: return 0;
  }
}

void CChangeReinfMidRun::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, kGrid, m_grid);
  DDX_Text(dx, 1063, m_typeText);
  DDX_Text(dx, 1064, m_lengthText);
  DDX_Text(dx, 1065, m_unitText);
  DDX_Text(dx, kType, m_newType);
  DDX_Text(dx, kLength, m_newLength);
}

BOOL CChangeReinfMidRun::OnInitDialog() {
  COmvikDialog::OnInitDialog();
  const COmvikApp& a = theApp;
  m_truncate.AutoLoad(kTruncate, this);
  // Units come first: the length, the texts and FillTable below all use these members.
  m_units.SetMembersButUnitWeight(*this);
  SetExtraFactors();

  // Keeps the table reads within entries 0 to 99.
  const int layer = std::clamp(m_layerIndex, 0, 99);
  m_newLength = a.m_reinfLength[layer] * m_lengthFactor;
  // Stored types are 0-based and shown 1-based: stored 2 appears as type 3.
  m_newType = a.m_reinfTypeIndex[layer] + 1;
  m_unitText = m_isEnglish ? "[ ft.]" : "[ m.]";
  m_typeText = "The selected reinforcement number " + CString::Formatted("%d", m_layerIndex + 1) + " is of type #" +
               CString::Formatted("%d", m_newType) + ".  Replace with type #:";
  m_lengthText = "Previous length of reinforcement layer number " + CString::Formatted("%d", m_layerIndex + 1) +
                 " is " + CString::Formatted("%.2f", m_newLength) +
                 (m_isEnglish ? " ft.  Replace with:" : " m.  Replace with:");

  const int types = TypesOffered();
  FillTable(types);
  m_grid.SetBlockMode(TRUE);
  m_grid.SetCol(1);
  m_grid.SetRow(1);
  m_grid.SetCol2(7);
  // At least one row, so that the block stays valid when no type is offered.
  m_grid.SetRow2(std::max(types, 1));
  m_grid.SetBlockOption12(TRUE);
  m_grid.SetBlockOption64(TRUE);
  m_grid.SetBlockOption97(TRUE);
  m_grid.SetBlockMode(FALSE);
  m_grid.SetUsedRowCount(types);

  const bool uniform = a.m_reinforcementChoice == REINF_SINGLE_TYPE && a.m_reinfLengthMode == LENGTH_UNIFORM;
  if (CWnd* note = GetDlgItem(kUniformNote)) note->ShowWindow(uniform ? SW_SHOW : SW_HIDE);
  UpdateData(FALSE);
  UpdateData(FALSE);
  return TRUE;
}

void CChangeReinfMidRun::SetUpGrid(const char* nameHeader, const TypeGridHeader& header) {
  SetUpTypeGridHeader(m_grid, nameHeader, header, m_isEnglish);
  m_grid.SetMaxCols(7);
  m_grid.SetMaxRows(5);
  m_grid.SetAlternatingRowColors(RGB(255, 255, 255), RGB(0, 0, 0), RGB(200, 200, 200), RGB(0, 0, 0));
}

void CChangeReinfMidRun::WriteCell(long col, long row, const CString& text, long type, long decimals) {
  m_grid.SetCol(col);
  m_grid.SetRow(row);
  m_grid.SetCellType(type);
  // Decimals are set only after the cell has become a number cell; text cells ignore the argument.
  if (type == GRID_CELL_TYPE_NUMBER) m_grid.SetCellDecimals(decimals);
  m_grid.SetCellHAlign(GRID_HALIGN_CENTER);
  m_grid.SetValue(text);
}

void CChangeReinfMidRun::OnTruncate() {
  if (!UpdateData(TRUE)) return;
  // Rounds a positive length to three decimals: 12.3456 becomes 12.3461, then 12346.1, cut to
  // 12346, giving 12.346.
  m_newLength = std::trunc((m_newLength + 0.0005) * 1000) / 1000;
  UpdateData(FALSE);
}

void CChangeReinfMidRun::OnOK() {
  if (!UpdateData(TRUE)) return;
  const int types = TypesOffered();
  MarkProjectModified();
  // Only OK with the focus on its button accepts the entries; Enter in a field closes the dialog
  // without setting m_confirmed.
  if (FocusId() == IDOK) {
    // With no types offered, every number is refused.
    if (m_newType < 1 || m_newType > types) {
      CPolicing box;
      box.SetError3001(types);
      box.DoModal();
      GotoDlgCtrlId(kType);
      return;
    }
    if (m_newLength <= 0) {
      CPolicing box;
      box.SetError3002();
      box.DoModal();
      GotoDlgCtrlId(kLength);
      return;
    }
    m_confirmed = 1;
    COmvikApp& a = theApp;
    // The request may be null, in which case no re-run is asked for; false selects the
    // reinforcement change, where the soil dialog passes true.
    if (int* request = MidRunRerunRequest(a, m_callerAnalysis, false)) *request = 1;
  }
  EndDialog(IDOK);
}

void CChangeReinfMidRun::OnCancel() {
  m_confirmed = 0;
  CDialog::OnCancel();
}
