// CChangeGeoMidRun: replaces the type and length of one geosynthetic layer between runs.
#pragma once

#include "results/ChangeReinfMidRun.h"

class CChangeGeoMidRun : public CChangeReinfMidRun {
 public:
  enum { IDD = 740 };
  explicit CChangeGeoMidRun(CWnd* parent = nullptr);

 protected:
  void FillTable(int types) override;
};
