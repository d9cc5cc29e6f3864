/*
 * Edits the face option and the re-embedment length kept in theApp. The constructor copies the
 * stored values, OnInitDialog turns the length into display units, and OnOK turns it back with the
 * same factor.
 */
#include "input/QuantitiesChange.h"

#include "app/ProjectDocument.h"
#include "input/InputDialogCommon.h"

namespace {
constexpr int IDC_TERMINATES = 1120;
constexpr int IDC_LRE = 1122;
constexpr int IDC_UNIT = 1042;
}  // namespace

CQuantitiesChange::CQuantitiesChange(CWnd* parent)
    : COmvikDialog(IDD, parent, Look{"Reinforcement Quantities", "Modify_Reinf_Geo_Analysis_Multi.htm"}),
      m_faceOption(theApp.m_quantityFaceOption), m_reembedment(theApp.m_reembedmentLength),
      m_lengthFactor(1.0) {}

void CQuantitiesChange::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Radio(dx, IDC_TERMINATES, m_faceOption);
  DDX_Text(dx, IDC_LRE, m_reembedment);
  DDX_Text(dx, IDC_UNIT, m_unitText);
}

BOOL CQuantitiesChange::OnInitDialog() {
  COmvikDialog::OnInitDialog();
  m_lengthFactor = m_units.length;
  m_reembedment *= m_lengthFactor;
  m_unitText = m_units.english ? "[ft]" : "[m]";
  UpdateData(FALSE);
  return TRUE;
}

void CQuantitiesChange::OnOK() {
  if (!UpdateData(TRUE)) return;
  MarkProjectModified();
  // Zero is accepted. A negative length keeps the dialog open with the focus on its field, and
  // neither value is stored.
  if (m_reembedment < 0) {
    ShowPolicing([](CPolicing& b) { b.SetError2000(); });
    GotoDlgCtrlId(IDC_LRE);
    return;
  }
  theApp.m_quantityFaceOption = m_faceOption;
  // With a factor of 3.28, a shown length of 6.56 is stored as 2.
  theApp.m_reembedmentLength = m_reembedment / m_lengthFactor;
  EndDialog(IDOK);
}
