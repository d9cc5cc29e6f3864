// What the two read-only dialogs of the moments of the critical circle share: the caption, the
// white background, the unit of the moments and the values both show.
#pragma once

#include "Wnd.h"
#include "ui/OmvikDialog.h"

class CMomentCritical : public COmvikDialog {
 public:
  CString m_fsText;           // 1221
  CString m_soilMomentText;   // 1219
  CString m_drivingText;      // 1218
  CString m_sliceCountText;   // 1224
  CString m_rorText;          // 1133
  int m_iterations;           // 1354
  double m_forceFactor;
  int m_isEnglish;

 protected:
  CMomentCritical(UINT templateId, CWnd* parent);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;

  // A moment in display units with its unit.
  CString MomentText(double kNmPerM) const;
  virtual void FillOwnTexts() = 0;
  virtual void ExchangeOwnTexts(CDataExchange* dx) = 0;
};
