// CChangeMetalMidRun: replaces the type and length of one metallic layer between runs.
#pragma once

#include "results/ChangeReinfMidRun.h"

class CChangeMetalMidRun : public CChangeReinfMidRun {
 public:
  enum { IDD = 741 };
  explicit CChangeMetalMidRun(CWnd* parent = nullptr);

  double m_unitWeightFactor, m_mmFactor, m_mpaFactor, m_areaFactor;

 protected:
  void SetExtraFactors() override;
  void FillTable(int types) override;
};
