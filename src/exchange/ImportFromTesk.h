// The import of a data file written by the sibling programs Tesk and Varnoke: the user enters
// where the file's toe is to land, OK asks for the file, reads it whole and, when it is sound,
// replaces the project's input data with it. A refused file changes nothing and the dialog
// stays open.
#pragma once

#include "Wnd.h"
#include "ui/OmvikDialog.h"

class CImportFromTesk : public COmvikDialog {
 public:
  enum { IDD = 685 };

  explicit CImportFromTesk(CWnd* parent = nullptr);

  int m_isEnglish;
  double m_displayFactor[8];  // length, pressure, line load, force, unit weight, mm, MPa, mm2
  double m_fileFactor[8];     // the same for the file read
  double m_toeXSI;
  double m_toeYSI;
  double m_toeX;  // display units
  double m_toeY;
  CString m_toeXUnit;
  CString m_toeYUnit;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

  void OnOkClicked();
};
