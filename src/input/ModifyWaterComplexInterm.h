// The water choice of the general geometry: no water, a phreatic surface or piezometric head
// contours, the number of contour lines, and the buttons that open the dialog of the chosen
// water. Its OK refuses stored contour lines that cross.
#pragma once

#include "Wnd.h"
#include "ui/OmvikDialog.h"

class CModifyWaterComplexInterm : public COmvikDialog {
 public:
  enum { IDD = 671 };

  explicit CModifyWaterComplexInterm(CWnd* parent = nullptr);

  int m_option;     // radios 1062, 1136, 1137: WATER_NONE, WATER_PHREATIC, WATER_PIEZOMETRIC
  int m_lineCount;  // 1140, 2 .. 20

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;

 private:
  void ShowOption();
  void OnOption(int option);
  void OnPhreatic();
  void OnPiezometricLines();
  void OnDefault();
  void OnOkCommand();
};
