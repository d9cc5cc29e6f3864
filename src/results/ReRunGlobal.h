// CReRunGlobal: widens the search of the rotational analysis after a run whose critical circle
// lies at an end of the start or exit interval, or whose exit angle reached its limit. The results
// dialog opens only the groups its hints name; "Turn on all search parameters" opens all. OK writes
// the new intervals (relative to the toe), their ground elevations and the exit-angle limits into
// the project and rebuilds the analysis profile; the results dialog then closes with its re-run
// request set and the Main Menu runs again.
#pragma once

#include "Wnd.h"
#include "ui/OmvikDialog.h"

class CReRunGlobal : public COmvikDialog {
 public:
  enum { IDD = 726 };

  explicit CReRunGlobal(CWnd* parent = nullptr);

  // Display units, absolute coordinates.
  double m_exitFrom, m_exitTo, m_startFrom, m_startTo;                        // 1186, 1187, 1188, 1189
  double m_exitFromElevation, m_exitToElevation, m_startFromElevation, m_startToElevation;
  double m_thetaMax;  // 1190, degrees
  double m_thetaMin;  // 1191, degrees
  // Set by the results dialog before DoModal: which groups can be edited at first.
  int m_startRangeOpen, m_exitRangeOpen, m_thetaMaxOpen;
  CString m_unitLabel1, m_unitLabel2, m_unitLabel3, m_unitLabel4;  // 1042, 1047, 1048, 1045
  // The simplified slope (m, degrees) for the elevations.
  double m_slopeHeight, m_slopeAngle, m_crestWidthA, m_crestWidthB, m_backslopeAngle, m_toeSlopeAngle;
  int m_isEnglish;
  double m_lengthFactor, m_pressureFactor, m_lineLoadFactor, m_forceFactor;

  // Ground elevation of the simplified slope at x (display units from the toe); the start rule
  // takes a face of 89.99999 degrees or steeper as vertical.
  double ElevationAt(double x, bool startRule) const;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;

  void OnDefault();
  void OnTurnOnAll();
  void OnQuestion();
  void OnIntervalKillFocus(int id);
  void EnableGroups();

  double m_toeX, m_toeY;  // display units
  CBitmapButton m_question, m_questionHidden;
};
