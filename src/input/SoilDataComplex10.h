// Soils 1 to 10 of the general soil tables, read only.
#pragma once

#include "input/SoilDataTable.h"

class CSoilDataComplex10 : public CSoilDataTable {
 public:
  enum { IDD = 678 };

  explicit CSoilDataComplex10(CWnd* parent = nullptr);

  CString m_unitWeightText[10];
  CString m_frictionText[10];
  CString m_cohesionText[10];
  CString m_unitWeightUnitText, m_cohesionUnitText;

 protected:
  void FillCells() override;
  void DoDataExchange(CDataExchange* dx) override;
};
