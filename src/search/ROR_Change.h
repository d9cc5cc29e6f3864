// The relative orientation of the reinforcement force (ROR) with a recommendation that depends
// on the design method and the reinforcing material. The rotational search-domain dialogs open
// it; it writes the new ROR itself when closed with OK.
#pragma once

#include "Wnd.h"
#include "ui/OmvikDialog.h"

class CROR_Change : public COmvikDialog {
 public:
  enum { IDD = 699 };

  explicit CROR_Change(CWnd* parent = nullptr);

  int m_method;          // set by the opener: METHOD_AASHTO_FHWA_BISHOP or METHOD_COMPREHENSIVE_BISHOP
  CString m_noteText;    // label 1319
  double m_assignedRor;  // edit 1317 (disabled)
  double m_newRor;       // edit 1318

  void OnOkClicked();

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;

 private:
};
