/*
 * Gives a box its own brush and, when the window opens, sets the caption and copies the texts
 * stored by the setters to the controls.
 */
#include "messages/PolicingBox.h"

#include "app/OmvikApp.h"
#include "messages/Policing.h"

CPolicingBox::CPolicingBox(UINT idd, CWnd* parent, COLORREF background, const char* germanCaption)
    : CDialog(idd, parent), m_brush(new CBrush(background)), m_germanCaption(germanCaption) {}

CPolicingBox::~CPolicingBox() { delete m_brush; }

BOOL CPolicingBox::OnInitDialog() {
  CDialog::OnInitDialog();
  SetWindowText(theApp.m_isGermanText ? CString(m_germanCaption) : PolicingCaption(m_titleCode));
  PolicingHideDialogIdLabel(*this);
  UpdateData(FALSE);
  return TRUE;
}

void CPolicingBox::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Text(dx, kNumberLabel, m_number);
}

CBrush* CPolicingBox::OnCtlColor(CDC* dc, CWnd*, UINT ctlColor) { return PolicingCtlColor(dc, ctlColor, m_brush); }

// The window goes first, as it may still ask for the brush while closing. The null pointer keeps
// the destructor from deleting the brush a second time.
void CPolicingBox::OnDestroy() {
  CDialog::OnDestroy();
  delete m_brush;
  m_brush = nullptr;
}
