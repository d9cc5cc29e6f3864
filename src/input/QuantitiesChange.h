// Reinforcement quantities: how the reinforcement ends at the face (terminated, or wrapped
// around with a re-embedment length), which decides how the report counts its total length.
#pragma once

#include "Wnd.h"
#include "ui/OmvikDialog.h"

class CQuantitiesChange : public COmvikDialog {
 public:
  enum { IDD = 631 };

  explicit CQuantitiesChange(CWnd* parent = nullptr);

  int m_faceOption;         // radios 1120 (0 terminates) / 1121 (1 wrapped)
  double m_reembedment;     // Lre in display units, edit 1122
  CString m_unitText;       // label 1042

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;

  double m_lengthFactor;
};
