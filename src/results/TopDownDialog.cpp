/*
 * Starts a Top-Down dialog so that values set in Prepare reach the controls, because
 * UpdateData(FALSE) runs after it.
 */
#include "results/TopDownDialog.h"

#include "app/OmvikApp.h"

CTopDownDialog::CTopDownDialog(UINT templateId, CWnd* parent, const char* caption, COLORREF background)
    : COmvikDialog(templateId, parent, Look{caption, nullptr, background}) {}

BOOL CTopDownDialog::OnInitDialog() {
  COmvikDialog::OnInitDialog();
  m_units.SetMembersButUnitWeight(*this);
  Prepare();
  UpdateData(FALSE);
  return TRUE;
}
