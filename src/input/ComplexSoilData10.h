// Soils 1 to 10 of the general geometry, read only, shown from the reinforcement layout dialogs
// ("Click to view Soil data").
#pragma once

#include "input/SoilDataTable.h"

class CComplexSoilData10 : public CSoilDataTable {
 public:
  enum { IDD = 666 };

  explicit CComplexSoilData10(CWnd* parent = nullptr);

  CString m_cellText[10][3];  // per soil row: friction angle, cohesion, unit weight
  CString m_unitWeightUnitText, m_cohesionUnitText;

 protected:
  void FillCells() override;
  void DoDataExchange(CDataExchange* dx) override;
};

// The handler of "Click to view Soil data" (1231) of every layout dialog of the general
// geometry: the 25-row table when the project has more than 10 soil layers, else the 10-row one.
void ViewComplexSoilData();
