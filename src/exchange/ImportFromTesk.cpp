/*
 * Asks for a toe position and a file, and replaces the project's input with the file's slope
 * placed at that toe. OnInitDialog fixes the display units, and OnOkClicked then runs a chain in
 * which each step can return with the dialog still open: fetch the toe, pick the file, read it
 * into a record, test the toe against the record, apply, check the ranges. The application object
 * is written only in the last steps, after a snapshot has been taken, and EndDialog is reached
 * only when all of them pass.
 */
#include "exchange/ImportFromTesk.h"

#include <cmath>
#include <memory>
#include <optional>

#include "CommonDialogs.h"
#include "app/InputRanges.h"
#include "app/ProjectDocument.h"
#include "app/ProjectFile.h"
#include "app/UsableValues.h"
#include "exchange/OvkFile.h"
#include "input/InputDialogCommon.h"

namespace {
constexpr int IDC_TOE_X = 1274;
constexpr int IDC_TOE_Y = 1275;
constexpr int IDC_TOE_X_UNIT = 1042;
constexpr int IDC_TOE_Y_UNIT = 1045;

// The order of the values is the contract: entry 0 must stay the length factor, because
// OnOkClicked uses it to convert the toe.
void SetFactors(double (&factors)[8], bool english) {
  const DisplayFactors f = DisplayFactors::Of(english ? UNITS_ENGLISH : UNITS_SI);
  const double values[8] = {f.length, f.pressure, f.lineLoad, f.force, f.unitWeight, f.mm, f.mpa, f.mm2};
  for (int k = 0; k < 8; ++k) factors[k] = values[k];
}
}  // namespace

CImportFromTesk::CImportFromTesk(CWnd* parent)
    : COmvikDialog(IDD, parent, Look{nullptr, nullptr, INPUT_DIALOG_GREY}),
      m_isEnglish(0), m_displayFactor{}, m_fileFactor{}, m_toeXSI(100.0), m_toeYSI(100.0), m_toeX(0), m_toeY(0) {}

void CImportFromTesk::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Text(dx, IDC_TOE_X, m_toeX);
  DDX_Text(dx, IDC_TOE_Y, m_toeY);
  DDX_Text(dx, IDC_TOE_X_UNIT, m_toeXUnit);
  DDX_Text(dx, IDC_TOE_Y_UNIT, m_toeYUnit);
}

// The base class runs first so that the controls exist when UpdateData(FALSE) writes the zeros and
// unit labels into them.
BOOL CImportFromTesk::OnInitDialog() {
  COmvikDialog::OnInitDialog();
  m_isEnglish = theApp.m_unitSystem;
  SetFactors(m_displayFactor, m_isEnglish == UNITS_ENGLISH);
  m_toeX = m_toeY = 0;
  m_toeXUnit = m_toeYUnit = m_isEnglish == UNITS_ENGLISH ? "[ft]" : "[m]";
  UpdateData(FALSE);
  return TRUE;
}

// The base OnOK is not called, since it would close the dialog even after a refusal.
void CImportFromTesk::OnOK() { OnOkClicked(); }

void CImportFromTesk::OnOkClicked() {
  // A toe field without a number stops at the framework's prompt.
  if (!UpdateData(TRUE)) return;
  CFileDialog dlg(TRUE, "OVK", "*.OVK", OFN_HIDEREADONLY, nullptr, this);
  if (dlg.DoModal() != IDOK) return;
  const CString path = dlg.GetPathName();

  OvkRecord record;
  const OvkReadResult read = ReadOvkFile(path, theApp.m_numReinfTableRows, record);
  if (read.status == OvkStatus::MetallicKind3) {
    ShowPolicing([](CPolicing& box) { box.SetError9988(); });
    return;
  }
  if (read.status != OvkStatus::Ok) {
    AfxMessageBox(OvkRefusalText(read, path), MB_ICONEXCLAMATION);
    return;
  }

  // Dividing turns display units into metres: at about 3.28 feet per metre, 32.8 ft becomes 10 m.
  const double toeX = m_toeX / m_displayFactor[0], toeY = m_toeY / m_displayFactor[0];
  if (!OvkToeKeepsGeometryUsable(record, toeX, toeY)) {
    const double limit = kUsableLengthLimit * m_displayFactor[0];
    AfxMessageBox(CString::Formatted("With its toe at X = %g and Y = %g, the slope of this file would reach beyond "
                                     "%g %s from the origin, where no analysis can work.\n\n"
                                     "Please enter a toe nearer to the origin. Nothing was changed.",
                                     m_toeX, m_toeY, limit, m_isEnglish == UNITS_ENGLISH ? "ft" : "m"),
                  MB_ICONEXCLAMATION);
    // The focus goes to the coordinate farther from the origin; a tie goes to X.
    GotoDlgCtrlId(std::fabs(toeX) >= std::fabs(toeY) ? IDC_TOE_X : IDC_TOE_Y);
    return;
  }
  m_toeXSI = toeX;
  m_toeYSI = toeY;
  SetFactors(m_fileFactor, !record.si);
  // The record is applied whole and checked as the dialogs would check it; a refusal puts every
  // value back, so the project the user had stays.
  auto before = std::make_unique<ProjectMembers>();
  // The source comes first and the destination second; the restore below swaps them. The copy must
  // be taken before ApplyOvkRecord overwrites the application.
  CopyProjectMembers(theApp, *before);
  ApplyOvkRecord(record, m_toeXSI, m_toeYSI, theApp);
  if (const std::optional<CString> refused = ValueOutsideInputRanges(theApp)) {
    CopyProjectMembers(*before, theApp);
    AfxMessageBox("The file cannot be imported:\n" + path + "\n\n" + *refused +
                      ": its input dialog does not take it.\n\nNothing was changed.",
                  MB_ICONEXCLAMATION);
    return;
  }
  MarkProjectModified();
  EndDialog(IDOK);
}
