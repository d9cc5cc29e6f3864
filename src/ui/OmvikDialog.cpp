/*
 * Carries what the dialogs share, driven by the look copied at construction: opening takes the
 * unit factors before setting the caption, colour requests are answered from the look, and the
 * brush made in the constructor lasts until the window is destroyed.
 */
#include "ui/OmvikDialog.h"

#include "App.h"
#include "app/OmvikApp.h"
#include "messages/Policing.h"
#include "ui/DialogColors.h"

COmvikDialog::COmvikDialog(UINT templateId, CWnd* parent, const Look& look)
    : CDialog(templateId, parent),
      m_look(look),
      m_caption(look.caption ? look.caption : ""),
      m_brush(new CBrush(look.background)) {}

// Frees the brush of a dialog that never had a window; after OnDestroy the pointer is null and
// this delete does nothing.
COmvikDialog::~COmvikDialog() { delete m_brush; }

CString COmvikDialog::Caption() const {
  CString c(m_caption);
  // A German caption replaces the English one whole; without it "Loads" becomes "Loads(G)".
  if (theApp.m_isGermanText) c = m_look.germanCaption ? CString(m_look.germanCaption) : c + "(G)";
  return c;
}

void COmvikDialog::SetCaption(const CString& english) {
  SetWindowText(theApp.m_isGermanText ? english + "(G)" : english);
}

BOOL COmvikDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  m_units = DisplayFactors::Current();
  if (!m_caption.IsEmpty()) SetWindowText(Caption());
  if (theApp.m_hideDialogIdLabel == 1)
    if (CWnd* label = GetDlgItem(kDialogIdLabel)) label->ShowWindow(SW_HIDE);
  return TRUE;
}

CBrush* COmvikDialog::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) {
  switch (m_look.colours) {
    case Colours::Solid: return SolidCtlColor(dc, ctlColor, m_brush, m_look.text);
    case Colours::RunBlue: return RunDialogCtlColor(dc, ctlColor, m_brush);
    case Colours::Defaults: break;
  }
  return CDialog::OnCtlColor(dc, wnd, ctlColor);
}

BOOL COmvikDialog::OnHelpInfo(HELPINFO* info) {
  if (!m_look.helpTopic) return CDialog::OnHelpInfo(info);
  platform::ShowHelpTopic(m_look.helpTopic);
  return TRUE;
}

void COmvikDialog::OnDestroy() {
  CDialog::OnDestroy();
  // Runs before the brush is deleted, so an override can still use Brush().
  OnDestroyDialog();
  delete m_brush;
  m_brush = nullptr;
}
