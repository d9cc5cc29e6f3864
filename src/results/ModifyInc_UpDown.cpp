/*
 * Edits a working copy of the tension classes: the constructor copies bounds and switches from the
 * project, Prepare scales the bounds to display units, and OnOK divides by the same factor and
 * stores them. Until then the project is untouched, so cancelling discards the edits.
 */
#include "results/ModifyInc_UpDown.h"

#include <algorithm>

#include "App.h"
#include "app/OmvikApp.h"
#include "res/ControlIds.h"
#include "results/ResultsIds.h"
#include "results/TopDownTables.h"

namespace {

using namespace results_ids;

constexpr int kImplement = 1153;
constexpr int kLowest = 1151, kHighest = 1152, kUnit = 1002;

}  // namespace

CModifyInc_UpDown::CModifyInc_UpDown(CWnd* parent)
    : CTopDownDialog(IDD, parent, "Required Tensile Resistance Increments", RGB(192, 192, 192)),
      m_highestValue(100.0),
      m_lowestValue(0.0),
      m_maxTmax(0.0) {
  SetHelpTopic("Safety_Map.htm");
  std::copy(theApp.m_tdTensionBound, theApp.m_tdTensionBound + 11, m_classBound);
  std::copy(theApp.m_tdTensionClassOn, theApp.m_tdTensionClassOn + 10, m_classOn);
  OnCommandId(kDefault, [this] { OnDefault(); });
  OnCommandId(kImplement, [this] { OnImplement(); });
  OnCommandId(kSelectAll, [this] { OnSelectAll(); });
}

void CModifyInc_UpDown::DoDataExchange(CDataExchange* dx) {
  for (int k = 0; k < 11; ++k) DDX_Text(dx, BoundId(k), m_classBound[k]);
  for (int k = 0; k < 10; ++k) DDX_Check(dx, kFirstCheck + k, m_classOn[k]);
  DDX_Text(dx, kLowest, m_lowestValue);
  DDX_Text(dx, kHighest, m_highestValue);
  DDX_Text(dx, kUnit, m_unitText);
}

// Scales the array in place, so it must run once only per dialog; a second run would apply the
// factor twice.
void CModifyInc_UpDown::Prepare() {
  for (double& b : m_classBound) b *= m_lineLoadFactor;
  m_unitText = m_isEnglish ? "Values in [ lb / ft ]" : "Values in [ kN / m ]";
}

void CModifyInc_UpDown::OnDefault() {
  DefaultTensionClasses(m_maxTmax, m_isEnglish == 1, m_classBound);
  std::fill(m_classOn, m_classOn + 10, 1);
  UpdateData(FALSE);
}

void CModifyInc_UpDown::OnImplement() {
  UpdateData(TRUE);
  const double step = (m_highestValue - m_lowestValue) / 10;
  // Even steps, largest first: for 0 to 100 the step is 10, bound 0 is 100, bound 3 is 70 and
  // bound 10 is 0.
  for (int k = 0; k <= 10; ++k) m_classBound[k] = m_lowestValue + step * (10 - k);
  UpdateData(FALSE);
}

// The first class decides for all: if it is off all go on, otherwise all go off. Reading the
// controls first keeps bounds typed so far from being overwritten.
void CModifyInc_UpDown::OnSelectAll() {
  UpdateData(TRUE);
  std::fill(m_classOn, m_classOn + 10, m_classOn[0] == 0 ? 1 : 0);
  UpdateData(FALSE);
}

void CModifyInc_UpDown::OnOK() {
  if (!UpdateData(TRUE)) return;
  for (int k = 0; k < 11; ++k) theApp.m_tdTensionBound[k] = m_classBound[k] / m_lineLoadFactor;
  std::copy(m_classOn, m_classOn + 10, theApp.m_tdTensionClassOn);
  EndDialog(IDOK);
}
