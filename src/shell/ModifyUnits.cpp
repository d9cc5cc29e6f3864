/*
 * Lets the user pick the unit system and keeps the choice in m_units until OK, which stores it in
 * the project and rewrites the file of defaults. ReadUnitsFile and WriteUnitsFile share the
 * two-line format, in which only the second line is evaluated.
 */
#include "shell/ModifyUnits.h"

#include <vector>

#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "app/ProjectDocument.h"
#include "messages/Policing.h"
#include "app/SettingsFiles.h"

namespace {
constexpr int kRadioSI = 1010;
constexpr int kRadioEnglish = 1011;
constexpr const char* kFirstLine = "M/E define the \"units\"";
}  // namespace

bool ReadUnitsFile(int& units) {
  std::vector<CString> lines;
  if (!ReadSettingsLines(SettingsFilePath(UNITS_FILE_NAME), lines)) return false;
  // The size is tested first, so a file with one line or none is not read past its end.
  units = (lines.size() >= 2 && lines[1] == "M") ? UNITS_SI : UNITS_ENGLISH;
  return true;
}

bool WriteUnitsFile(int units) {
  return WriteSettingsLines(SettingsFilePath(UNITS_FILE_NAME),
                            {CString(kFirstLine), CString(units == UNITS_SI ? "M" : "E")});
}

CModifyUnits::CModifyUnits(CWnd* parent)
    : COmvikDialog(IDD, parent, Look{"Setup Units", nullptr, RGB(192, 192, 192)}), m_units(theApp.m_unitSystem) {
  OnCommandId(kRadioSI, [this] { OnSelectSI(); });
  OnCommandId(kRadioEnglish, [this] { OnSelectEnglish(); });
  OnCommandId(IDOK, [this] { OnOkClicked(); });
}

void CModifyUnits::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  // DDX_Radio counts from the first button of the group, so the unit constants must match the
  // button order, 0 for SI and 1 for English.
  DDX_Radio(dx, kRadioSI, m_units);
}

BOOL CModifyUnits::OnInitDialog() {
  COmvikDialog::OnInitDialog();
  // The default of the file wins over the unit system of the open project.
  ReadUnitsFile(m_units);
  UpdateData(FALSE);
  return TRUE;
}

void CModifyUnits::OnSelectSI() {
  m_units = UNITS_SI;
  // Shows the new value in the radio group; the project is not touched before OK.
  UpdateData(FALSE);
}

void CModifyUnits::OnSelectEnglish() {
  m_units = UNITS_ENGLISH;
  UpdateData(FALSE);
}

void CModifyUnits::OnOkClicked() {
  MarkProjectModified();
  theApp.m_unitSystem = m_units;
  WriteUnitsFile(m_units);  // a file that cannot be written is not reported
  EndDialog(IDOK);
}
