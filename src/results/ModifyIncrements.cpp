/*
 * Edits a copy of the safety map's bounds and class switches, which reaches the project only
 * through OnOK. There it also works out the upper bound of the highest class in use, which the
 * opener reads from m_ownIncrementsMaxFs.
 */
#include "results/ModifyIncrements.h"

#include <algorithm>

#include "App.h"
#include "messages/Policing.h"
#include "res/ControlIds.h"
#include "results/ResultsIds.h"
#include "app/OmvikApp.h"

using namespace results_ids;

CModifyIncrements::CModifyIncrements(CWnd* parent)
    : COmvikDialog(IDD, parent, Look{"Safety Map Increments", "Safety_Map.htm", RGB(192, 192, 192)}),
      m_ownIncrementsMaxFs(1000000.0) {
  std::copy(theApp.m_safetyMapBound, theApp.m_safetyMapBound + 11, m_bounds);
  std::copy(theApp.m_safetyMapClassOn, theApp.m_safetyMapClassOn + 10, m_classOn);
  OnCommandId(kDefault, [this] { OnDefault(); });
  OnCommandId(kSelectAll, [this] { OnSelectAll(); });
}

void CModifyIncrements::DoDataExchange(CDataExchange* dx) {
  for (int k = 0; k < 11; ++k) DDX_Text(dx, BoundId(k), m_bounds[k]);
  for (int k = 0; k < 10; ++k) DDX_Check(dx, kFirstCheck + k, m_classOn[k]);
}

BOOL CModifyIncrements::OnInitDialog() {
  COmvikDialog::OnInitDialog();
  UpdateData(FALSE);
  return TRUE;
}

void CModifyIncrements::OnDefault() {
  // The bounds ascend, and class k lies between bound k and bound k + 1; eleven bounds thus
  // enclose ten classes.
  const double bounds[11] = {1.0, 1.3, 1.5, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 9.0};
  std::copy(bounds, bounds + 11, m_bounds);
  std::fill(m_classOn, m_classOn + 10, 1);
  UpdateData(FALSE);
}

void CModifyIncrements::OnSelectAll() {
  UpdateData(TRUE);
  // Class 0 sets the direction: all classes go on if it is off, and off if it is on.
  std::fill(m_classOn, m_classOn + 10, m_classOn[0] == 0 ? 1 : 0);
  UpdateData(FALSE);
}

void CModifyIncrements::OnOK() {
  if (!UpdateData(TRUE)) return;
  // The search runs down from class 9 and stops at the first one that is on. With the default
  // bounds and class 4 as the highest, the result is bound 5, or 4.0. If only class 0 or no class
  // is on, bound 1 stands.
  m_ownIncrementsMaxFs = m_bounds[1];
  for (int k = 9; k >= 1; --k)
    if (m_classOn[k] == 1) {
      m_ownIncrementsMaxFs = m_bounds[k + 1];
      break;
    }
  std::copy(m_bounds, m_bounds + 11, theApp.m_safetyMapBound);
  std::copy(m_classOn, m_classOn + 10, theApp.m_safetyMapClassOn);
  EndDialog(IDOK);
}
