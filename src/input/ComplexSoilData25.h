// Soils 1 to 25 of the general geometry, read only, in two halves side by side, shown from the
// reinforcement layout dialogs ("Click to view Soil data").
#pragma once

#include "input/SoilDataTable.h"

class CComplexSoilData25 : public CSoilDataTable {
 public:
  enum { IDD = 667 };

  explicit CComplexSoilData25(CWnd* parent = nullptr);

  CString m_cellText[25][3];  // per soil row: friction angle, cohesion, unit weight
  CString m_unitWeightUnitText[2], m_cohesionUnitText[2];  // left and right half

 protected:
  void FillCells() override;
  void DoDataExchange(CDataExchange* dx) override;
};
