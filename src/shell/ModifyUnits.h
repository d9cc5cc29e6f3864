// The units dialog: SI or English display units for the project, remembered as the default of
// future projects in "UNI_VER.TXT" in the per-user data folder.
#pragma once

#include "Wnd.h"
#include "ui/OmvikDialog.h"

// The default-units file: line 1 a comment, line 2 "M" for SI units or "E" for English units.
constexpr const char* UNITS_FILE_NAME = "UNI_VER.TXT";

// Reads the default unit system from the file: exactly "M" on line 2 gives UNITS_SI, anything
// else (also a missing line) UNITS_ENGLISH. False, with `units` unchanged, when the file cannot
// be opened.
bool ReadUnitsFile(int& units);
// Rewrites the file for `units`; false when it cannot be written.
bool WriteUnitsFile(int units);

class CModifyUnits : public COmvikDialog {
 public:
  enum { IDD = 604 };

  explicit CModifyUnits(CWnd* parent = nullptr);

  int m_units;  // radio group 1010 "SI Units" (0) / 1011 "English" (1)

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;

  void OnSelectSI();
  void OnSelectEnglish();
  void OnOkClicked();

};
