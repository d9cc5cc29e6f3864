// CChangeSoilMidRun: replaces the unit weight, friction angle and cohesion of one soil between
// runs. Unlike its reinforcement twins it writes the accepted values itself, then sets the soil
// re-run request of the analysis that opened it.
#pragma once

#include "Wnd.h"
#include "input/UnitMembers.h"
#include "ui/OmvikDialog.h"

class CChangeSoilMidRun : public COmvikDialog, public UnitMembers {
 public:
  enum { IDD = 743 };

  explicit CChangeSoilMidRun(CWnd* parent = nullptr);

  // In the simplified geometry 1 reinforced, 2 retained, 3 foundation soil; otherwise the 0-based
  // soil layer.
  int m_soilIndex;
  int m_callerAnalysis;  // 1 rotational, 2 two-part wedge, 3 three-part wedge results
  int m_confirmed;
  double m_newUnitWeight;     // 1071, display units
  double m_newFrictionAngle;  // 1073, degrees
  double m_newCohesion;       // 1075, display units
  CString m_heading;          // 1068
  CString m_unitWeightNow, m_frictionNow, m_cohesionNow;  // 1072, 1074, 1076
  CString m_unitWeightUnit1, m_unitWeightUnit2;            // 1092, 1096
  CString m_cohesionUnit1, m_cohesionUnit2;                // 1055, 1056
  CString m_reductionNote;                                 // 1112

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;
  void OnCancel() override;
};
