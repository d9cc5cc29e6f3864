/*
 * Lists the geosynthetic types on offer, one row each, in display units. The base class calls
 * FillTable from its OnInitDialog once the unit factors are set.
 */
#include "results/ChangeGeoMidRun.h"

#include "app/OmvikApp.h"
#include "input/ReinfTypeGrid.h"

CChangeGeoMidRun::CChangeGeoMidRun(CWnd* parent) : CChangeReinfMidRun(IDD, parent, "Change_Geo_Mid_Run.htm") {}

void CChangeGeoMidRun::FillTable(int types) {
  const COmvikApp& a = theApp;
  SetUpGrid(kGeoNameHeader, kGeoTypeHeader);
  for (int k = 0; k < types; ++k) {
    const long row = k + 1;
    WriteCell(1, row, a.m_geoTypeName[k], GRID_CELL_TYPE_TEXT, 0);
    // Values fill columns 2 to 7 in this order; only the strength is scaled for units.
    const double values[6] = {a.m_geoUltimateStrength[k] * m_lineLoadFactor,
                              a.m_geoRfInstallation[k],
                              a.m_geoRfDurability[k],
                              a.m_geoRfCreep[k],
                              a.m_geoRfAdditional[k],
                              a.m_geoCoverageRatio[k]};
    for (int c = 0; c < 6; ++c)
      WriteCell(c + 2, row, CString::Formatted("%.2f", values[c]), GRID_CELL_TYPE_NUMBER, 2);
  }
}
