#include "shell/HelpNoteDialog.h"

#include "App.h"
#include "ui/DialogColors.h"
#include "app/OmvikApp.h"
#include "messages/Policing.h"

CHelpNoteDialog::CHelpNoteDialog(UINT templateId, const Look& look, CWnd* parent)
    : CDialog(templateId, parent), m_brush(new CBrush(look.background)), m_look(look) {}

CHelpNoteDialog::~CHelpNoteDialog() { delete m_brush; }

BOOL CHelpNoteDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  if (m_look.caption) {
    CString caption(m_look.caption);
    if (theApp.m_isGermanText) caption = m_look.germanCaption ? CString(m_look.germanCaption) : caption + "(G)";
    SetWindowText(caption);
  }
  PolicingHideDialogIdLabel(*this);
  UpdateData(FALSE);
  return TRUE;
}

CBrush* CHelpNoteDialog::OnCtlColor(CDC* dc, CWnd*, UINT ctlColor) { return SolidCtlColor(dc, ctlColor, m_brush); }

void CHelpNoteDialog::OnDestroy() {
  CDialog::OnDestroy();
  delete m_brush;
  m_brush = nullptr;
}

BOOL CHelpNoteDialog::OnHelpInfo(HELPINFO* info) {
  if (!m_look.helpTopic) return CDialog::OnHelpInfo(info);
  platform::ShowHelpTopic(m_look.helpTopic);
  return TRUE;
}
