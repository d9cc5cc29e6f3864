// The project identification dialog: title, number, client, date, designer, station,
// description, the company's name and address, and the logo printed on the report's cover.
// The company data, the designer's name and the logo path can be kept for future projects in
// three settings files of the per-user data folder.
#pragma once

#include <ctime>

#include "Wnd.h"
#include "ui/OmvikDialog.h"

constexpr const char* COMPANY_FILE_NAME = "COMPANY.INF";
constexpr const char* DESIGNER_FILE_NAME = "DES_NAME.INF";
constexpr const char* LOGO_FILE_NAME = "CoLogoOV.INF";

// The 24-character date-and-time text "Www Mmm dd hh:mm:ss yyyy" (day of the month in two
// digits), as the identification shows a new project's date.
CString FormatDateTimeText(const std::tm& t);

class CModifyGeneralInfo : public COmvikDialog {
 public:
  enum { IDD = 600 };

  explicit CModifyGeneralInfo(CWnd* parent = nullptr);

  // One text per edit field.
  CString m_projectTitle;         // 1021
  CString m_projectNumber;        // 1022
  CString m_projectNumberSuffix;  // 1023
  CString m_clientName;           // 1024
  CString m_projectDateTime;      // 1025
  CString m_designerName;         // 1026
  CString m_stationNumber;        // 1027
  CString m_projectDescription;   // 1028
  CString m_companyName;          // 1029
  CString m_companyStreet;        // 1030
  CString m_companyStreet2;       // 1031
  CString m_companyCity;          // 1032
  CString m_companyState;         // 1033
  CString m_companyZip;           // 1034
  CString m_companyCountry;       // 1124
  CString m_companyPhone;         // 1035
  CString m_companyFax;           // 1036
  CString m_companyEmail;         // 1037

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;

  void OnOkClicked();
  void OnSaveCompanyData();
  void OnSaveDesignerName();
  void OnSaveLogo();
  void OnRetrieveLogo();

 private:
  void ReadCompanyFile();
  void ReadDesignerFile();
  static void ReadLogoFile();
  // Keeps a typed text within its field's length.
  void LimitTyping(int id, int maxChars);

  bool m_fillingFields = false;  // the program, not the user, is setting the field texts
};
