// CMomentCriticalAASHTO: the moments of the critical circle of an AASHTO/FHWA Bishop analysis.
#pragma once

#include "results/MomentCritical.h"

class CMomentCriticalAASHTO : public CMomentCritical {
 public:
  enum { IDD = 728 };
  explicit CMomentCriticalAASHTO(CWnd* parent = nullptr);

  CString m_reinfMomentText;  // 1220

 protected:
  void FillOwnTexts() override;
  void ExchangeOwnTexts(CDataExchange* dx) override;
};
