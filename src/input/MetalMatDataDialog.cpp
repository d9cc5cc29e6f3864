/*
 * Edits the bar thickness and bar spacing of one to five metallic types. The constructor takes the
 * project's millimetres, OnInitDialog scales them to display units, and OnOK divides by the same
 * factor on the way back. The buttons for defaults and truncation change only the dialog's own
 * values, so the project stays as it was until OK succeeds. A derived class picks the number of
 * types, and m_typePresent must be final before the dialog opens, since the fields are enabled
 * only then.
 */
#include "input/MetalMatDataDialog.h"

#include "app/ProjectDocument.h"
#include "input/EnterWalk.h"
#include "input/InputDialogCommon.h"
#include "app/ReinforcementLayout.h"
#include "res/ControlIds.h"

CMetalMatDataDialog::CMetalMatDataDialog(UINT templateId, int typeCount, CWnd* parent)
    : COmvikDialog(templateId, parent, Look{nullptr, "Metal_Mat_Data.htm"}),
      m_typePresent{1, 1, 1, 1, 1}, m_thickness{}, m_barSpacing{},
      m_typeCount(typeCount), m_unitSystem(UNITS_SI), m_mmFactor(1.0) {
  // Until OnInitDialog has run these members hold millimetres, not display units.
  for (int k = 0; k < m_typeCount; ++k) {
    m_thickness[k] = theApp.m_metalBarThickness[k];
    m_barSpacing[k] = theApp.m_metalBarSpacing[k];
  }
  OnCommandId(kDefault, [this] { OnDefault(); });
  OnCommandId(kTruncate, [this] { OnTruncate(); });
}

void CMetalMatDataDialog::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  for (int k = 0; k < m_typeCount; ++k) DDX_Text(dx, IDC_T_FIRST + k, m_thickness[k]);
  for (int k = 0; k < m_typeCount; ++k) DDX_Text(dx, IDC_ST_FIRST + k, m_barSpacing[k]);
  DDX_Text(dx, IDC_UNIT_T, m_unitText);
  DDX_Text(dx, IDC_UNIT_ST, m_unitText);
}

BOOL CMetalMatDataDialog::OnInitDialog() {
  COmvikDialog::OnInitDialog();
  m_truncate.AutoLoad(kTruncate, this);
  m_unitSystem = theApp.m_unitSystem;
  m_mmFactor = m_units.mm;
  for (int k = 0; k < m_typeCount; ++k) {
    m_thickness[k] *= m_mmFactor;
    m_barSpacing[k] *= m_mmFactor;
  }
  m_unitText = m_unitSystem == UNITS_ENGLISH ? "[ inch ]" : "[ mm ]";
  // Starts at the second type: the first one stays editable whatever its flag says.
  for (int k = 1; k < m_typeCount; ++k) {
    if (m_typePresent[k] != 0) continue;
    if (CWnd* w = GetDlgItem(IDC_T_FIRST + k)) w->EnableWindow(FALSE);
    if (CWnd* w = GetDlgItem(IDC_ST_FIRST + k)) w->EnableWindow(FALSE);
  }
  UpdateData(FALSE);
  return TRUE;
}

// Goes from t to St of the same type, then to t of the next present type, and from the last back
// to the first. With five types of which #1 and #3 are present: 1198, 1203, 1200, 1205, 1198. Any
// other control gives 0.
int CMetalMatDataDialog::NextInEnterOrder(int id) const {
  if (id >= IDC_T_FIRST && id < IDC_T_FIRST + m_typeCount) return IDC_ST_FIRST + (id - IDC_T_FIRST);
  if (id >= IDC_ST_FIRST && id < IDC_ST_FIRST + m_typeCount) {
    for (int next = id - IDC_ST_FIRST + 1; next < m_typeCount; ++next)
      if (m_typePresent[next] == 1) return IDC_T_FIRST + next;
    return IDC_T_FIRST;
  }
  return 0;
}

void CMetalMatDataDialog::OnOK() {
  // A refused field has been reported and keeps the focus.
  if (!UpdateData(TRUE)) return;
  if (!OkButtonFocused(*this, [this](int id) { return NextInEnterOrder(id); })) return;
  // The default pullout factors divide by St: a type that can still be edited needs one.
  for (int k = 0; k < m_typeCount; ++k) {
    // The fields of an absent type are disabled, so the user could not correct a zero there.
    if (k > 0 && m_typePresent[k] != 1) continue;
    if (m_barSpacing[k] > 0.0) continue;
    AfxMessageBox(CString::Formatted("The distance between transverse bars, St, of type #%d must be greater "
                                     "than zero.\nPlease correct.",
                                     k + 1),
                  MB_ICONEXCLAMATION);
    GotoDlgCtrlId(IDC_ST_FIRST + k);
    return;
  }
  // Runs only after every spacing has passed, so a refused one leaves the project unchanged.
  // Values of absent types are written back too.
  for (int k = 0; k < m_typeCount; ++k) {
    theApp.m_metalBarThickness[k] = m_thickness[k] / m_mmFactor;
    theApp.m_metalBarSpacing[k] = m_barSpacing[k] / m_mmFactor;
  }
  CDialog::OnOK();
}

void CMetalMatDataDialog::OnDefault() {
  const bool english = m_unitSystem == UNITS_ENGLISH;
  for (int k = 0; k < m_typeCount; ++k) {
    // The inch defaults are rounded: 0.39 inch is 9.906 mm, so they differ slightly from the
    // metric ones.
    m_thickness[k] = english ? 0.39 : 10.0;
    m_barSpacing[k] = english ? 11.8 : 300.0;
  }
  UpdateData(FALSE);
}

void CMetalMatDataDialog::OnTruncate() {
  UpdateData(TRUE);
  for (int k = 0; k < m_typeCount; ++k) {
    m_thickness[k] = TruncateToThousandths(m_thickness[k]);
    m_barSpacing[k] = TruncateToThousandths(m_barSpacing[k]);
  }
  UpdateData(FALSE);
}
