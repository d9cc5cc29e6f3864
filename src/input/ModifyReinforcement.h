// The reinforcement choice: a single type, several types or none. The radios write the choice at
// once and lead on to the type dialog of the material (or to the Top-Down input); OK only checks
// that a choice exists.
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
  // Writes the choice and opens its dialog: the Top-Down one, or the type dialog of the material.
  void OnTypesChoice(int choice, const std::function<void()>& topDown, INT_PTR (*metallic)(), INT_PTR (*geosynthetic)());
  void OnNoReinforcement();
  void ShowMarkers(int choice);
};
