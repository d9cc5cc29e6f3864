/*
 * Edits the water option and the number of piezometric lines on copies, m_option and m_lineCount,
 * and hands them to the project only when OK passes its checks. Each radio click ends in OnOption,
 * which shows or hides the controls that belong to the choice; the phreatic radio also opens its
 * dialog at once. The dialogs opened from here store their own data when confirmed, so OK reads
 * the line elevations back from the project.
 */
#include "input/ModifyWaterComplexInterm.h"

#include <algorithm>

#include "app/WaterSurface.h"
#include "input/InputDialogCommon.h"
#include "input/ModifyWaterComplexPiezo.h"
#include "input/ModifyWaterQuick.h"

namespace {

constexpr int kNone = 1062, kPhreatic = 1136, kPiezometric = 1137;
constexpr int kModifyPhreatic = 1035, kPhreaticArrow = 1138;
constexpr int kLineCountLabel = 1120, kLineCount = 1140, kLinesArrow = 1139, kModifyLines = 1141;

}  // namespace

CModifyWaterComplexInterm::CModifyWaterComplexInterm(CWnd* parent)
    : COmvikDialog(IDD, parent, Look{"Water Pressure - General Geometry", "Modify_Water_Complex_Interm.htm"}),
      m_option(theApp.m_waterOption),
      // A count the field would refuse could never be corrected while its field is hidden.
      m_lineCount(std::clamp(theApp.m_numPiezoLines, 2, 20)) {
  OnCommandId(kNone, [this] { OnOption(WATER_NONE); });
  OnCommandId(kPhreatic, [this] { OnPhreatic(); });
  OnCommandId(kPiezometric, [this] { OnOption(WATER_PIEZOMETRIC); });
  OnCommandId(kModifyPhreatic, [] {
    CModifyWaterQuick phreatic;
    phreatic.DoModal();
  });
  OnCommandId(kModifyLines, [this] { OnPiezometricLines(); });
  OnCommandId(1004, [this] { OnDefault(); });
  OnCommandId(IDOK, [this] { OnOkCommand(); });
}

void CModifyWaterComplexInterm::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Radio(dx, kNone, m_option);
  DDX_Text(dx, kLineCount, m_lineCount);
  DDV_MinMaxInt(dx, m_lineCount, 2, 20);
}

BOOL CModifyWaterComplexInterm::OnInitDialog() {
  COmvikDialog::OnInitDialog();
  ShowOption();
  UpdateData(FALSE);
  return TRUE;
}

// Works from m_option, so callers set that first. The button for the lines is only disabled when
// it does not apply, while the phreatic button is hidden.
void CModifyWaterComplexInterm::ShowOption() {
  const bool phreatic = m_option == WATER_PHREATIC, lines = m_option == WATER_PIEZOMETRIC;
  auto show = [this](int id, bool shown) {
    if (CWnd* w = GetDlgItem(id)) w->ShowWindow(shown ? SW_SHOW : SW_HIDE);
  };
  show(kPhreaticArrow, phreatic);
  show(kModifyPhreatic, phreatic);
  show(kLinesArrow, lines);
  show(kLineCountLabel, lines);
  show(kLineCount, lines);
  if (CWnd* w = GetDlgItem(kModifyLines)) w->EnableWindow(lines ? TRUE : FALSE);
}

void CModifyWaterComplexInterm::OnOption(int option) {
  m_option = option;
  ShowOption();
}

void CModifyWaterComplexInterm::OnPhreatic() {
  const int before = m_option;
  OnOption(WATER_PHREATIC);
  CModifyWaterQuick phreatic;
  if (phreatic.DoModal() == IDOK) return;
  // The phreatic surface is chosen when its dialog is confirmed; a Cancel there leaves the
  // option that stood before the click.
  OnOption(before);
  // The click has already moved the mark, so the radios are set back by hand; UpdateData(FALSE)
  // would also overwrite a count being typed. The option serves as the index into radios, so
  // before = 2 checks 1137.
  const int radios[] = {kNone, kPhreatic, kPiezometric};
  for (int k = 0; k < 3; ++k) CheckDlgButton(radios[k], k == before ? BST_CHECKED : BST_UNCHECKED);
}

void CModifyWaterComplexInterm::OnPiezometricLines() {
  // A count outside 2 to 20 stops here, before the lines dialog is given it.
  if (!UpdateData(TRUE)) return;
  CModifyWaterComplexPiezo lines;
  lines.m_numLines = m_lineCount;
  lines.DoModal();
}

void CModifyWaterComplexInterm::OnDefault() {
  m_option = WATER_NONE;
  m_lineCount = 2;
  ShowOption();
  UpdateData(FALSE);
}

void CModifyWaterComplexInterm::OnOkCommand() {
  UpdateData(TRUE);
  CWnd* focus = GetFocus();
  const int focusId = focus ? focus->GetDlgCtrlID() : 0;
  if (focusId == kLineCount) {
    GotoDlgCtrlId(kModifyLines);
    return;
  }
  if (focusId != IDOK) return;
  // The stored lines, each at or below the one before it at every grid point.
  const int points = std::clamp(theApp.m_gridPointCount, 0, 100);
  for (int i = 0; i < points; ++i) {
    for (int k = 2; k <= m_lineCount; ++k) {
      if (theApp.m_piezoLineY[k - 1][i] > theApp.m_piezoLineY[k - 2][i]) {
        ShowPolicing([=](CPolicing& b) { b.SetError1140(i + 1, k); });
        GotoDlgCtrlId(kLineCount);
        return;
      }
    }
  }
  StoreWaterChoice(theApp, m_option, m_lineCount);
  EndDialog(IDOK);
}
