// CChangeGeoMidRun: replaces the type and length of one geosynthetic layer between runs.
#pragma once

#include "results/ChangeReinfMidRun.h"

class CChangeGeoMidRun : public CChangeReinfMidRun {
 public:
  enum { IDD = 740 };
  explicit CChangeGeoMidRun(CWnd* parent = nullptr);

 protected:
  const char* HelpTopic() const override { return "Change_Geo_Mid_Run.htm"; }
  void FillTable(int types) override;
};
