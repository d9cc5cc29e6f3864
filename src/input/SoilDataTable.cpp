/*
 * Provides the common start-up and number formatting of the read-only soil tables. Initialisation
 * sets the unit factors, lets the derived table write its texts, adds the reduction factor line
 * and then sends everything to the controls. The formatters take the project's metric values and
 * multiply by the display factors, so they are of use only once those factors are set.
 */
#include "input/SoilDataTable.h"

#include <cmath>

#include "App.h"
#include "app/AppConstants.h"
#include "ui/DialogColors.h"
#include "app/OmvikApp.h"
#include "messages/Policing.h"
#include "input/SoilDataComplex25.h"

CSoilDataTable::CSoilDataTable(UINT templateId, CWnd* parent)
    : COmvikDialog(templateId, parent, Look{"Soil Data", "View_Soils_Data.htm"}) {}

BOOL CSoilDataTable::OnInitDialog() {
  COmvikDialog::OnInitDialog();
  m_units.SetMembers(*this);
  // Comes after the unit members are set, since the formatters multiply by them, and before
  // UpdateData, which copies the finished texts to the controls.
  FillCells();
  m_reductionText = ReductionFactorLine();
  UpdateData(FALSE);
  return TRUE;
}

CString CSoilDataTable::FrictionText(double degrees) const { return CString::Formatted("%.2f", degrees) + " °"; }

CString CSoilDataTable::CohesionText(double kPa) const { return CString::Formatted("%.2f", kPa * m_pressureFactor); }

CString CSoilDataTable::UnitWeightText(double kNm3) const {
  return CString::Formatted("%.2f", kNm3 * m_unitWeightFactor);
}

CString CSoilDataTable::ReductionFactorLine() {
  // 0.001 or more, with room for the binary form of a factor such as 1.001.
  const double least = 0.001 - 1e-9;
  // The line is left out only when both factors are practically 1. If just one differs, both are
  // printed: 1.00 and 1.30 give a line naming both.
  if (std::fabs(theApp.m_rfCohesion - 1.0) < least && std::fabs(theApp.m_rfTanPhi - 1.0) < least) return CString();
  return "Reduction Factor for cohesion = " + CString::Formatted("%.2f", theApp.m_rfCohesion) + " and " +
         "Reduction Factor for friction = " + CString::Formatted("%.2f", theApp.m_rfTanPhi);
}

void CSoilDataTable::FillGeneralSoil(int layer, bool always, CString& unitWeight, CString& friction,
                                     CString& cohesion) const {
  const int k = layer - 1;
  // A row marked always is filled even past the project's last layer. Otherwise, with 4 layers,
  // layer 4 is filled and layer 5 gets the mark.
  if (always || theApp.m_numSoilLayers >= layer) {
    unitWeight = UnitWeightText(theApp.m_soilUnitWeight[k]);
    friction = FrictionText(theApp.m_soilFrictionAngle[k]);
    cohesion = CohesionText(theApp.m_soilCohesion[k]);
  } else {
    unitWeight.Empty();
    friction = "--- N / A --";
    cohesion.Empty();
  }
}

// The order friction, cohesion, unit weight is the one FillSoilRow writes; changing it in one
// place alone would put values in the wrong columns.
void CSoilDataTable::ExchangeSoilRow(CDataExchange* dx, int layer, CString (&texts)[3]) {
  DDX_Text(dx, SoilData25FrictionId(layer), texts[0]);
  DDX_Text(dx, SoilData25CohesionId(layer), texts[1]);
  DDX_Text(dx, SoilData25UnitWeightId(layer), texts[2]);
}
