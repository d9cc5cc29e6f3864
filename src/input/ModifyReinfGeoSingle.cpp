#include "input/ModifyReinfGeoSingle.h"

#include "input/ModifyDesignParamGeoSingle.h"

void SetUpGeoTypeGrid(CFpspread1& grid, int rows, bool english) {
  grid.SetColHeaderRows(5);
  grid.AddCellSpan(0, GRID_HEADER_ROW, 1, 5);
  for (long c = 1; c <= 7; ++c) grid.AddCellSpan(c, GRID_HEADER_ROW, 1, c == 2 ? 4 : 5);
  const char* headers[7] = {"Geosynthetic Designated Name",
                            "Geosynthetic Ultimate Strength,\nT ult",
                            "Reduction Factor for Installation Damage,\nRFid",
                            "Reduction Factor for Durability,\n\nRFd",
                            "Reduction Factor for Creep,\n\nRFc",
                            "Additional Reduction Factor,\n\nRFa",
                            "Coverage Ratio,\nRc"};
  const double widths[7] = {17, 10, 8, 8, 8, 8, 8};
  for (long c = 1; c <= 7; ++c) {
    grid.SetCol(c);
    grid.SetRow(GRID_HEADER_ROW);
    grid.SetText(headers[c - 1]);
    grid.SetColWidth(c, widths[c - 1]);
  }
  grid.SetCol(2);
  grid.SetRow(GRID_HEADER_ROW + 4);
  grid.SetText(english ? "[lb/ft]" : "[kN/m]");
  grid.SetMaxCols(7);
  grid.SetMaxRows(rows);
  grid.SetBlockMode(TRUE);
  grid.SetCol(2);
  grid.SetRow(1);
  grid.SetCol2(7);
  grid.SetRow2(rows);
  grid.SetCellType(GRID_CELL_TYPE_NUMBER);
  grid.SetCellDecimals(2);
  grid.SetCellHAlign(GRID_HALIGN_RIGHT);
  grid.SetBlockMode(FALSE);
  grid.SetAlternatingRowColors(RGB(164, 209, 255), RGB(0, 0, 0), RGB(217, 236, 255), RGB(0, 0, 0));
}

CModifyReinfGeoSingle::CModifyReinfGeoSingle(CWnd* parent)
    : CReinfSingleTypeDialog(IDD, Look{"Geosynthetic Reinforcement -- Single Type", "Modify_Reinf_Geo_Analysis_Single.htm"},
                             kGeosyntheticMaterial, parent) {
  m_checksAboveToeOnLeaving = true;
}

void CModifyReinfGeoSingle::SetUpTypeGrid() {
  SetUpGeoTypeGrid(m_grid, 2, m_units.english);
  WriteStoredType();
}

void CModifyReinfGeoSingle::OnInteraction() {
  CModifyDesignParamGeoSingle parameters;
  parameters.DoModal();
}

void CModifyReinfGeoSingle::OnDefault() {
  UpdateData(TRUE);
  DefaultLayout();
  UpdateData(FALSE);
}
