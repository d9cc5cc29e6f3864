// The three soils of the simplified geometry, read only.
#pragma once

#include "input/SoilDataTable.h"

class CSoilDataSimple : public CSoilDataTable {
 public:
  enum { IDD = 626 };

  explicit CSoilDataSimple(CWnd* parent = nullptr);

  // Reinforced, retained, foundation.
  CString m_unitWeightText[3];
  CString m_frictionText[3];
  CString m_cohesionText[3];

 protected:
  void FillCells() override;
  void DoDataExchange(CDataExchange* dx) override;
};
