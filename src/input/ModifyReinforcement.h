// The reinforcement choice: a single type, several types or none. The type radios lead on to the
// type dialog of the material (or to the Top-Down input) and take effect when that dialog is
// confirmed; "none" takes effect at once. OK only checks that a choice exists.
#pragma once

#include <functional>

#include "Wnd.h"
#include "ui/OmvikDialog.h"

class CModifyReinforcement : public COmvikDialog {
 public:
  enum { IDD = 618 };

  explicit CModifyReinforcement(CWnd* parent = nullptr);

  int m_choice;  // radio group 1011 / 1012 / 1014; -1 none chosen

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;

  void OnSingleType();
  void OnMultipleTypes();
  // Opens the dialog of the choice (the Top-Down one, or the type dialog of the material); its OK
  // writes the choice and closes this dialog, its Cancel leaves the project as it was.
  void OnTypesChoice(int choice, const std::function<INT_PTR()>& topDown, INT_PTR (*metallic)(),
                     INT_PTR (*geosynthetic)());
  void OnNoReinforcement();
  void ShowMarkers(int choice);
};
