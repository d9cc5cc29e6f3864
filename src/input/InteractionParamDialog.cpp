/*
 * Edits working copies of the coefficients, Fs-po and ROR, and hands them to the application when
 * OK passes its checks. The constructor copies the values in through the `stored` pointers,
 * DoDataExchange checks coefficients and Fs-po against their ranges, and OnOK writes back through
 * the same pointers. Top-Down mode is the exception: it sets the stored orientation to 0 on
 * opening.
 */
#include "input/InteractionParamDialog.h"

#include "app/InputRanges.h"
#include "app/ProjectDocument.h"
#include "res/ControlIds.h"
#include "shell/QuestionDS_Tfe.h"
#include "input/EnterWalk.h"
#include "input/InputDialogCommon.h"

// m_value has room for 6 coefficients of 5 types, so the list and `typeCount` must stay within
// that. The `stored` arrays must outlive the dialog.
CInteractionParamDialog::CInteractionParamDialog(UINT templateId, int typeCount, std::vector<Coefficient> coefficients,
                                                 const char* helpTopic, CWnd* parent)
    : COmvikDialog(templateId, parent, Look{nullptr, helpTopic}), m_typePresent{1, 1, 1, 1, 1}, m_typeCount(typeCount),
      m_coefficients(std::move(coefficients)), m_value{}, m_fsPo(theApp.m_pulloutSafetyFactor),
      m_ror(theApp.m_reinforcementForceOrientation) {
  for (size_t c = 0; c < m_coefficients.size(); ++c)
    for (int k = 0; k < m_typeCount; ++k) m_value[c][k] = m_coefficients[c].stored[k];
  OnCommandId(kDefault, [this] {
    OnDefault();
    UpdateData(FALSE);
  });
  OnCommandId(IDC_DIRECT_SLIDE, [] {
    CQuestionDS_Tfe note;
    note.DoModal();
  });
}

void CInteractionParamDialog::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  for (size_t c = 0; c < m_coefficients.size(); ++c) {
    for (int k = 0; k < m_typeCount; ++k) {
      DDX_Text(dx, FieldId(c, k), m_value[c][k]);
      DDV_MinMaxDouble(dx, m_value[c][k], m_coefficients[c].range.lo, m_coefficients[c].range.hi);
    }
  }
  DDX_Text(dx, IDC_FSPO, m_fsPo);
  DDV_MinMaxDouble(dx, m_fsPo, input_range::kPulloutSafetyFactor.lo, input_range::kPulloutSafetyFactor.hi);
  DDX_Text(dx, IDC_ROR, m_ror);
  ExchangeExtra(dx);
}

// The caption is fetched here because CaptionText is pure virtual and cannot be called from the
// constructor.
BOOL CInteractionParamDialog::OnInitDialog() {
  m_caption = CaptionText();
  COmvikDialog::OnInitDialog();
  m_directSlide.AutoLoad(IDC_DIRECT_SLIDE, this);
  if (theApp.m_topDownMode == 1) {
    // The Top-Down method takes no force orientation: written at once, whatever the outcome.
    if (CWnd* w = GetDlgItem(IDC_ROR)) w->EnableWindow(FALSE);
    theApp.m_reinforcementForceOrientation = 0;
    m_ror = 0;
  }
  if (CWnd* w = GetDlgItem(IDC_FSPO)) w->ShowWindow(SW_SHOW);
  if (CWnd* w = GetDlgItem(IDC_FSPO_LABEL)) w->ShowWindow(SW_SHOW);
  // Starts at the second type: the fields of the first stay enabled whatever m_typePresent[0]
  // says.
  for (int k = 1; k < m_typeCount; ++k) {
    if (m_typePresent[k] != 0) continue;
    for (size_t c = 0; c < m_coefficients.size(); ++c)
      if (CWnd* w = GetDlgItem(FieldId(c, k))) w->EnableWindow(FALSE);
  }
  UpdateData(FALSE);
  return TRUE;
}

// With two coefficients and only types 1 and 3 present, the second field of type 1 leads to the
// first of type 3, and the second of type 3 back to the first of type 1. An empty list gives 0,
// since the loops never use `last`.
int CInteractionParamDialog::NextInEnterOrder(int id) const {
  const size_t last = m_coefficients.size() - 1;
  for (int k = 0; k < m_typeCount; ++k) {
    for (size_t c = 0; c < m_coefficients.size(); ++c) {
      if (FieldId(c, k) != id) continue;
      if (c < last) return FieldId(c + 1, k);
      for (int next = k + 1; next < m_typeCount; ++next)
        if (m_typePresent[next] == 1) return FieldId(0, next);
      return FieldId(0, 0);
    }
  }
  return 0;
}

void CInteractionParamDialog::OnOK() {
  const bool read = UpdateData(TRUE) != FALSE;
  MarkProjectModified();
  // A refused field has been reported and keeps the focus.
  if (!read) return;
  if (!OkButtonFocused(*this, [this](int id) { return NextInEnterOrder(id); })) return;
  // The range of ROR is checked only here, as DoDataExchange just reads the number.
  if (!input_range::kForceOrientation.Takes(m_ror)) {
    ShowPolicing([](CPolicing& b) { b.SetError1130(); });
    GotoDlgCtrlId(IDC_ROR);
    return;
  }
  // Nothing is stored until every check has passed, so a refusal leaves the application's
  // coefficients as they were.
  for (size_t c = 0; c < m_coefficients.size(); ++c)
    for (int k = 0; k < m_typeCount; ++k) m_coefficients[c].stored[k] = m_value[c][k];
  theApp.m_pulloutSafetyFactor = m_fsPo;
  theApp.m_reinforcementForceOrientation = m_ror;
  CDialog::OnOK();
}

// Any mode other than general or tiered gets the simplified caption.
const char* InteractionCaptionByGeometry(const char* simplified, const char* general, const char* tiered) {
  const int mode = theApp.m_geometryMode;
  return mode == GEOMETRY_GENERAL ? general : (mode == GEOMETRY_TIERED ? tiered : simplified);
}
