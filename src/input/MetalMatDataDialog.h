// The common part of the metal mat data dialogs: per metallic type the thickness t of a
// transverse bar and the distance St between transverse bars, in mm (inch in English units).
#pragma once

#include "Wnd.h"
#include "ui/OmvikDialog.h"
#include "res/ControlIds.h"

class CMetalMatDataDialog : public COmvikDialog {
 public:
  int m_typePresent[5];       // 1 when the type exists; types #2 to #5 are consulted
  double m_thickness[5];      // display units
  double m_barSpacing[5];     // display units

 protected:
  static constexpr int IDC_T_FIRST = 1198;
  static constexpr int IDC_ST_FIRST = 1203;
  static constexpr int IDC_UNIT_T = 1196;
  static constexpr int IDC_UNIT_ST = 1197;

  CMetalMatDataDialog(UINT templateId, int typeCount, CWnd* parent);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;

  void OnDefault();
  void OnTruncate();
  int NextInEnterOrder(int id) const;

  int m_typeCount;
  int m_unitSystem;
  double m_mmFactor;  // mm to display units
  CString m_unitText;
  CBitmapButton m_truncate;
};
