/*
 * Edits the project identification on a working copy. The constructor copies the project's texts
 * from theApp into members, DoDataExchange moves them to and from the edit fields, and OK copies
 * them back, so any other ending leaves the project's texts alone. The kFields table drives all of
 * these steps and the typing limits. Missing company, designer and logo data is filled in at
 * opening from settings files, which the save buttons rewrite. The logo path has no member here
 * and changes in theApp directly.
 */
#include "shell/ModifyGeneralInfo.h"

#include <iterator>
#include <vector>

#include "CommonDialogs.h"
#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "app/ProjectDocument.h"
#include "messages/Policing.h"
#include "app/SettingsFiles.h"
#include "shell/ShowNoshowLogo.h"

namespace {

constexpr int kSaveCompany = 1038;
constexpr int kSaveDesigner = 1123;
constexpr int kSaveLogo = 1335;
constexpr int kRetrieveLogo = 1336;
constexpr int kDesignerField = 1026;

// Each field with the project member it is copied from and written back to.
struct Field {
  int id;
  // Pointers to members let one loop reach both the dialog's copy and the program's copy of a
  // text.
  CString CModifyGeneralInfo::*member;
  // Limits typing only; a longer text from the project is shown whole.
  int maxChars;
  CString COmvikApp::*stored;
};

// A new field needs a row here for copying, data exchange and its typing limit, and a place in
// kEnterCycle if Enter should reach it.
const Field kFields[] = {
    {1021, &CModifyGeneralInfo::m_projectTitle, 40, &COmvikApp::m_projectTitle},
    {1022, &CModifyGeneralInfo::m_projectNumber, 30, &COmvikApp::m_projectNumber},
    {1023, &CModifyGeneralInfo::m_projectNumberSuffix, 30, &COmvikApp::m_projectNumberSuffix},
    {1024, &CModifyGeneralInfo::m_clientName, 30, &COmvikApp::m_clientName},
    {1025, &CModifyGeneralInfo::m_projectDateTime, 30, &COmvikApp::m_projectDateTime},
    {1026, &CModifyGeneralInfo::m_designerName, 30, &COmvikApp::m_designerName},
    {1027, &CModifyGeneralInfo::m_stationNumber, 30, &COmvikApp::m_stationNumber},
    {1028, &CModifyGeneralInfo::m_projectDescription, 400, &COmvikApp::m_projectDescription},
    {1029, &CModifyGeneralInfo::m_companyName, 100, &COmvikApp::m_companyName},
    {1030, &CModifyGeneralInfo::m_companyStreet, 100, &COmvikApp::m_companyStreet},
    {1031, &CModifyGeneralInfo::m_companyStreet2, 100, &COmvikApp::m_companyStreet2},
    {1032, &CModifyGeneralInfo::m_companyCity, 30, &COmvikApp::m_companyCity},
    {1033, &CModifyGeneralInfo::m_companyState, 20, &COmvikApp::m_companyState},
    {1034, &CModifyGeneralInfo::m_companyZip, 20, &COmvikApp::m_companyZip},
    {1124, &CModifyGeneralInfo::m_companyCountry, 30, &COmvikApp::m_companyCountry},
    {1035, &CModifyGeneralInfo::m_companyPhone, 30, &COmvikApp::m_companyPhone},
    {1036, &CModifyGeneralInfo::m_companyFax, 30, &COmvikApp::m_companyFax},
    {1037, &CModifyGeneralInfo::m_companyEmail, 70, &COmvikApp::m_companyEmail},
};

// The company lines of "COMPANY.INF" in file order, with the longest text each line keeps.
struct CompanyLine {
  CString CModifyGeneralInfo::*member;
  int maxChars;
};

// The order is the file format: line i belongs to entry i both in reading and in writing, so
// moving an entry would put the texts of existing files into the wrong fields.
const CompanyLine kCompanyLines[] = {
    {&CModifyGeneralInfo::m_companyName, 99},    {&CModifyGeneralInfo::m_companyStreet, 99},
    {&CModifyGeneralInfo::m_companyStreet2, 99}, {&CModifyGeneralInfo::m_companyCity, 29},
    {&CModifyGeneralInfo::m_companyState, 19},   {&CModifyGeneralInfo::m_companyZip, 19},
    {&CModifyGeneralInfo::m_companyCountry, 29}, {&CModifyGeneralInfo::m_companyPhone, 29},
    {&CModifyGeneralInfo::m_companyFax, 29},     {&CModifyGeneralInfo::m_companyEmail, 89},
};

constexpr int kDesignerMaxChars = 99;
constexpr int kLogoPathMaxChars = 499;

// Enter in a field moves the focus on in this cycle; Enter in the date and time field or the
// country field leaves it where it is.
const int kEnterCycle[] = {1021, 1022, 1023, 1024, 1026, 1027, 1029, 1030,
                           1031, 1032, 1033, 1034, 1035, 1036, 1037, 1028};

// The line `index` of a file read, or empty when the file is shorter.
CString LineOf(const std::vector<CString>& lines, size_t index, int maxChars) {
  return index < lines.size() ? lines[index].Left(maxChars) : CString();
}

}  // namespace

CString FormatDateTimeText(const std::tm& t) {
  static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const char* day = (t.tm_wday >= 0 && t.tm_wday < 7) ? kDays[t.tm_wday] : "???";
  const char* month = (t.tm_mon >= 0 && t.tm_mon < 12) ? kMonths[t.tm_mon] : "???";
  // tm_year counts from 1900, so 100 prints as 2000. The padded fields turn 9:5:3 into 09:05:03,
  // which keeps the width constant.
  return CString::Formatted("%s %s %02d %02d:%02d:%02d %d", day, month, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec,
                            t.tm_year + 1900);
}

CModifyGeneralInfo::CModifyGeneralInfo(CWnd* parent)
    : COmvikDialog(IDD, parent, Look{"Project Identification", "Modify_General_Information.htm", RGB(192, 192, 192)}) {
  // The date and time is taken at opening.
  for (const Field& f : kFields)
    if (f.member != &CModifyGeneralInfo::m_projectDateTime) this->*f.member = theApp.*f.stored;
  OnCommandId(IDOK, [this] { OnOkClicked(); });
  OnCommandId(kSaveCompany, [this] { OnSaveCompanyData(); });
  OnCommandId(kSaveDesigner, [this] { OnSaveDesignerName(); });
  OnCommandId(kSaveLogo, [this] { OnSaveLogo(); });
  OnCommandId(kRetrieveLogo, [this] { OnRetrieveLogo(); });
  for (const Field& f : kFields) {
    const int id = f.id, maxChars = f.maxChars;
    OnChangeId(id, [this, id, maxChars] { LimitTyping(id, maxChars); });
  }
}

void CModifyGeneralInfo::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  const bool filling = !dx->m_bSaveAndValidate;
  // Filling the edit fields can raise their change notifications, which run LimitTyping. The flag
  // holds it off during the loop and must be cleared afterwards, or typed text would no longer be
  // limited.
  m_fillingFields = filling;
  for (const Field& f : kFields) DDX_Text(dx, f.id, this->*f.member);
  m_fillingFields = false;
}

void CModifyGeneralInfo::LimitTyping(int id, int maxChars) {
  if (m_fillingFields) return;  // texts from the project or the settings files stay whole
  CString text = GetDlgItemTextStr(id);
  // A 31st character in a 30-character field is cut off again. If setting the text raises another
  // change, the length then equals the limit and nothing more happens.
  if (text.GetLength() > maxChars) SetDlgItemText(id, text.Left(maxChars));
}

void CModifyGeneralInfo::ReadCompanyFile() {
  std::vector<CString> lines;
  // An unreadable file leaves the members as they were.
  if (!ReadSettingsLines(SettingsFilePath(COMPANY_FILE_NAME), lines)) return;
  // A file that is too short empties the remaining texts: with three lines, the name and both
  // street lines are filled and the other seven are cleared.
  for (size_t i = 0; i < std::size(kCompanyLines); ++i)
    this->*kCompanyLines[i].member = LineOf(lines, i, kCompanyLines[i].maxChars);
}

void CModifyGeneralInfo::ReadDesignerFile() {
  std::vector<CString> lines;
  if (!ReadSettingsLines(SettingsFilePath(DESIGNER_FILE_NAME), lines)) return;
  m_designerName = LineOf(lines, 0, kDesignerMaxChars);
}

void CModifyGeneralInfo::ReadLogoFile() {
  std::vector<CString> lines;
  if (!ReadSettingsLines(SettingsFilePath(LOGO_FILE_NAME), lines)) return;
  theApp.m_logoBitmapPath = LineOf(lines, 0, kLogoPathMaxChars);
}

BOOL CModifyGeneralInfo::OnInitDialog() {
  COmvikDialog::OnInitDialog();
  // Both must be empty, because reading the file replaces all ten company texts; a project that
  // has either one keeps its own data.
  if (m_companyName.IsEmpty() && m_companyStreet.IsEmpty()) ReadCompanyFile();
  if (theApp.m_logoBitmapPath.IsEmpty()) ReadLogoFile();
  if (m_designerName.IsEmpty()) ReadDesignerFile();
  // The constructor left the dialog's copy empty, so the program's value is tested. A fresh date
  // stays in the dialog until OK stores it.
  if (theApp.m_projectDateTime.IsEmpty()) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    m_projectDateTime = FormatDateTimeText(local);
  } else {
    m_projectDateTime = theApp.m_projectDateTime;
  }
  // Must come after the reads above, since it copies the members into the fields.
  UpdateData(FALSE);
  return TRUE;
}

void CModifyGeneralInfo::OnOkClicked() {
  // A refused field has been reported and keeps the focus.
  if (!UpdateData(TRUE)) return;
  // Enter in a field arrives here as IDOK as well, so the focus tells it apart from a press of the
  // button.
  const int focus = FocusId();
  for (size_t i = 0; i < std::size(kEnterCycle); ++i) {
    if (kEnterCycle[i] == focus) {
      // From 1024 the focus goes to 1026, passing over the date field 1025. From 1028, the last of
      // 16 entries, the remainder gives index 0 and the focus returns to 1021.
      GotoDlgCtrlId(kEnterCycle[(i + 1) % std::size(kEnterCycle)]);
      return;
    }
  }
  // Enter in the date and time or the country field, or in no field at all, does nothing.
  if (focus != IDOK) return;
  MarkProjectModified();

  // Checked before the copy to theApp, so a refused OK leaves the project's texts unchanged and
  // the dialog open.
  if (m_designerName.IsEmpty()) {
    CPolicing box;
    box.m_number = "Error No.101";
    box.m_message = "Name of designer must be input.\nPlease enter the name of the designer";
    box.DoModal();
    GotoDlgCtrlId(kDesignerField);
    return;
  }
  // Writes back all fields, the date included, though the constructor did not load that one.
  for (const Field& f : kFields) theApp.*f.stored = this->*f.member;
  EndDialog(IDOK);
}

void CModifyGeneralInfo::OnSaveCompanyData() {
  // Fetches what was typed; without it the file would get the texts of the last exchange.
  UpdateData(TRUE);
  std::vector<CString> lines;
  for (const CompanyLine& line : kCompanyLines) lines.push_back((this->*line.member).Left(line.maxChars));
  WriteSettingsLines(SettingsFilePath(COMPANY_FILE_NAME), lines);
}

void CModifyGeneralInfo::OnSaveDesignerName() {
  UpdateData(TRUE);
  WriteSettingsLines(SettingsFilePath(DESIGNER_FILE_NAME), {m_designerName.Left(kDesignerMaxChars)});
}

void CModifyGeneralInfo::OnSaveLogo() {
  // Needs no UpdateData, because the path is not held in an edit field.
  WriteSettingsLines(SettingsFilePath(LOGO_FILE_NAME), {theApp.m_logoBitmapPath});
}

void CModifyGeneralInfo::OnRetrieveLogo() {
  // The notice comes before the file dialog, and only while its setting reads "SHOW".
  if (theApp.m_infoBoxDisplay[INFO_BOX_LOGO] == "SHOW") {
    CShowNoshowLogo notice;
    notice.DoModal();
  }
  CFileDialog dlg(TRUE, "bmp", "*.bmp", OFN_HIDEREADONLY);
  // Cancel keeps the former path. A chosen one takes effect at once, however this dialog ends
  // later, and is cut to the length ReadLogoFile keeps.
  if (dlg.DoModal() == IDOK) theApp.m_logoBitmapPath = dlg.GetPathName().Left(kLogoPathMaxChars);
}
