/*
 * Holds what the message boxes share (caption table, colours, hiding of the label) and the helpers
 * with which the CPolicing setters compose their text. A setter turns its arguments into text at
 * once, and Store keeps the result in m_number and m_message; the controls receive it when the box
 * opens and DoDataExchange runs. The unit system is therefore read in the constructor, before a
 * setter can need it. CPolicing_2Lines works alike, with three text fields and no units.
 */
#include "messages/Policing.h"

#include "app/AppConstants.h"
#include "app/OmvikApp.h"

namespace {
constexpr int kFirstLine = 1000;
constexpr int kSecondLine = 1001;
constexpr int kThirdLine = 1002;

// German text mode has one caption for every title code.
const char* const kGermanCaption = "Konflikt . . . ";
}  // namespace

// Only the value 1 hides the label, and a dialog without that control is left as it is.
void PolicingHideDialogIdLabel(CDialog& dlg) {
  if (theApp.m_hideDialogIdLabel != 1) return;
  if (CWnd* label = dlg.GetDlgItem(kDialogIdLabel)) label->ShowWindow(SW_HIDE);
}

CString PolicingCaption(int titleCode) {
  switch (titleCode) {
    case TITLE_NOTE:
      return " N O T E";
    case TITLE_BEWARE:
    case TITLE_BEWARE_OLD_FILE:
      return "B E W A R E";
    case TITLE_SLIP_LIMIT_MAP:
    case TITLE_SLIP_LIMIT_SEARCH:
      return "120,000 Slip Surfaces Limit.";
    default:
      return "Conflict . . . ";
  }
}

// The brush fills the area and the background colour fills the cells behind the letters, so the
// caller's brush has to have POLICING_BACK_COLOR too, or the text stands in blocks of another
// shade.
CBrush* PolicingCtlColor(CDC* dc, UINT ctlColor, CBrush* brush) {
  if (ctlColor == CTLCOLOR_DLG) {
    dc->SetTextColor(RGB(0, 0, 0));
    dc->SetBkColor(POLICING_BACK_COLOR);
    return brush;
  }
  if (ctlColor == CTLCOLOR_STATIC) {
    dc->SetTextColor(POLICING_TEXT_COLOR);
    dc->SetBkColor(POLICING_BACK_COLOR);
    return brush;
  }
  return nullptr;
}

// ---------------------------------------------------------------------------------------------
// CPolicing

CPolicing::CPolicing(CWnd* parent)
    : CPolicingBox(IDD, parent, POLICING_BACK_COLOR, kGermanCaption), m_isEnglish(0), m_lengthFactor(1.0) {
  // Setters run before the box is shown, so they need the unit system from the start.
  TakeUnitSystem();
}

void CPolicing::TakeUnitSystem() {
  m_isEnglish = theApp.m_unitSystem == UNITS_ENGLISH ? 1 : 0;
  m_lengthFactor = m_isEnglish ? 3.28084 : 1.0;
}

CString CPolicing::FormatInt(int value) { return CString::Formatted("%d", value); }

CString CPolicing::FormatReal(double value) { return CString::Formatted("%.2f", value); }

// Chooses between two finished wordings and converts nothing, so a limit has to be written out for
// both systems.
CString CPolicing::UnitText(const char* si, const char* english) const {
  return m_isEnglish ? english : si;
}

// Replaces label and text together, so the last setter called before DoModal decides what is
// shown.
void CPolicing::Store(const char* label, const CString& text) {
  m_number = label;
  m_message = text;
}

void CPolicing::DoDataExchange(CDataExchange* dx) {
  CPolicingBox::DoDataExchange(dx);
  DDX_Text(dx, kMessageText, m_message);
}

// A text already composed keeps the units it was built with; the refresh matters only to setters
// called later.
BOOL CPolicing::OnInitDialog() {
  TakeUnitSystem();
  return CPolicingBox::OnInitDialog();
}

// ---------------------------------------------------------------------------------------------
// CPolicing_2Lines

CPolicing_2Lines::CPolicing_2Lines(CWnd* parent)
    : CPolicingBox(IDD, parent, POLICING_BACK_COLOR, kGermanCaption) {}

void CPolicing_2Lines::SetError2629() {
  m_number = "Error No.2629";
  m_line1 =
      "Layer #1 interfaces with the foundation soil.  The given Cds is limited to the interface between the "
      "reinforced soil and the reinforcement.  In case Layer #1 is placed directly over the foundation, Omvik "
      "uses Cds=1.0 for the common interface with the ";
  m_line2 =
      "foundation.  Hence, the full strength of the foundation soil is utilized along the reinforcement interface "
      "when assessing direct sliding.";
  // Clears what an earlier SetNote2629 on the same object may have left in the third field.
  m_line3.Empty();
}

void CPolicing_2Lines::SetNote2629() {
  m_number = "NOTE No.2629";
  m_line1 =
      "Omvik will capture the safety map for inclusion in its report.  However, this capture may not be ideal.";
  m_line2 =
      "Please note:  For customized figure capturing you can use the screenshot tool that comes with your desktop. "
      "Upon capturing the desired portion of the screen, you may save it and further process the figure using "
      "nearly any graphic program.";
  m_line3 =
      "You may then include this figure in your report regardless of Omvik’s report.  If you convert Omvik’s "
      "report to PDF, you can add your customized figure(s) to that report using software such as Adobe Acrobat.  "
      "This process is independent of Omvik. ";
}

void CPolicing_2Lines::DoDataExchange(CDataExchange* dx) {
  CPolicingBox::DoDataExchange(dx);
  DDX_Text(dx, kFirstLine, m_line1);
  DDX_Text(dx, kSecondLine, m_line2);
  DDX_Text(dx, kThirdLine, m_line3);
}
