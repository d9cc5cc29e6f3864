#include "results/TopDownDialog.h"

#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "messages/Policing.h"
#include "ui/DialogColors.h"

CTopDownDialog::CTopDownDialog(UINT templateId, CWnd* parent, const char* caption, COLORREF background)
    : CDialog(templateId, parent), m_caption(caption), m_brush(new CBrush(background)) {}

CTopDownDialog::~CTopDownDialog() { delete m_brush; }

BOOL CTopDownDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  const COmvikApp& a = theApp;
  SetWindowText(a.m_isGermanText ? CString(m_caption) + "(G)" : CString(m_caption));
  const bool english = a.m_unitSystem == UNITS_ENGLISH;
  m_isEnglish = english ? 1 : 0;
  m_lengthFactor = english ? LENGTH_FACTOR_ENGLISH : 1.0;
  m_pressureFactor = english ? PRESSURE_FACTOR_ENGLISH : 1.0;
  m_lineLoadFactor = english ? LINE_FORCE_FACTOR_ENGLISH : 1.0;
  m_forceFactor = english ? FORCE_FACTOR_ENGLISH : 1.0;
  Prepare();
  PolicingHideDialogIdLabel(*this);
  UpdateData(FALSE);
  return TRUE;
}

CBrush* CTopDownDialog::OnCtlColor(CDC* dc, CWnd*, UINT ctlColor) { return SolidCtlColor(dc, ctlColor, m_brush); }

void CTopDownDialog::OnDestroy() {
  CDialog::OnDestroy();
  delete m_brush;
  m_brush = nullptr;
}
