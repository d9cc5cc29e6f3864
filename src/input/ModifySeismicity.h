// The pseudo-static seismic input of every geometry: whether ground acceleration is considered,
// the coefficient Ao and the factor that turns it into the design coefficient Kh, the vertical
// coefficient kv as a factor of kh for each direction and the direction that applies, and whether
// the coefficient also acts on the surcharge of ponding water. Kh and kv are shown, not stored.
#pragma once

#include "Wnd.h"
#include "ui/OmvikDialog.h"

class CModifySeismicity : public COmvikDialog {
 public:
  enum { IDD = 617 };

  explicit CModifySeismicity(CWnd* parent = nullptr);

  int m_seismicChoice;       // radio 1127 "Yes" (SEISMIC_YES) / 1128 "No" (SEISMIC_NO)
  double m_groundAcceleration;  // Ao, 1126
  CString m_khText;          // 1120, never filled
  CString m_khValueText;     // 1125
  double m_khFactor;         // 1134
  int m_pondingChoice;       // radio 1382 "NO" (0) / 1383 "YES" (1)
  int m_kvDirection;         // radio 1113 (KV_DOWN) / 1114 (KV_UP)
  double m_kvFactorDown;     // 1115
  double m_kvFactorUp;       // 1116
  CString m_kvDownText;      // 1117
  CString m_kvUpText;        // 1118

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;

  void OnOkCommand();
  // "Yes" or "No": SEISMIC_YES or SEISMIC_NO.
  void OnSeismicChoice(int choice);
  void OnDefault();
  void OnKillFocusValue();

 private:
  void RefreshValueTexts();
  void EnableSeismicControls();
  bool m_inKillFocus = false;
};
