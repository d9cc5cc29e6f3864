// CSpencerRun: how Spencer's method converged for one critical wedge: the iterations, the
// inclination of the interslice resultant, the remaining force and moment imbalances, their
// tolerances and the last change of the factor of safety. In two-part mode (m_translationalMode)
// it reports the surface m_layer of the two-part store, otherwise the critical three-part wedge.
#pragma once

#include "Wnd.h"
#include "ui/OmvikDialog.h"

class CSpencerRun : public COmvikDialog {
 public:
  enum { IDD = 750 };

  explicit CSpencerRun(CWnd* parent = nullptr);

  int m_layer;  // in: the surface (two-part mode)
  CString m_iterationsText;       // 1312
  CString m_thetaText;            // 1313
  CString m_forceImbalanceText;   // 1314
  CString m_momentImbalanceText;  // 1315
  CString m_forceToleranceText;   // 1316
  CString m_momentToleranceText;  // 1317
  CString m_fsChangeText;         // 1117
  int m_isEnglish;
  double m_lineLoadFactor, m_forceFactor;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
};
