// CMomentCriticalCompreh: the moments of the critical circle of a Comprehensive Bishop analysis,
// with the reinforcement terms on the resisting and on the driving side.
#pragma once

#include "results/MomentCritical.h"

class CMomentCriticalCompreh : public CMomentCritical {
 public:
  enum { IDD = 729 };
  explicit CMomentCriticalCompreh(CWnd* parent = nullptr);

  CString m_reinfResistingText;  // 1223
  CString m_reinfDrivingText;    // 1222

 protected:
  void FillOwnTexts() override;
  void ExchangeOwnTexts(CDataExchange* dx) override;
};
