// Soils 1 to 25 of the general soil tables, read only, in two blocks side by side.
#pragma once

#include "input/SoilDataTable.h"
#include "res/SoilTableIds.h"

class CSoilDataComplex25 : public CSoilDataTable {
 public:
  enum { IDD = 677 };

  explicit CSoilDataComplex25(CWnd* parent = nullptr);

  CString m_unitWeightText[25];
  CString m_frictionText[25];
  CString m_cohesionText[25];
  CString m_unitWeightUnitText[2], m_cohesionUnitText[2];  // left and right block

 protected:
  void FillCells() override;
  void DoDataExchange(CDataExchange* dx) override;
};
