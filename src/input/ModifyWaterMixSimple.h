// Mixed analysis of the simplified geometry: effective or total stresses for the reinforced, the
// retained and the foundation soil. Opened by the water dialog; its OK stores at once, whatever
// the water dialog does afterwards.
#pragma once

#include "Wnd.h"
#include "ui/OmvikDialog.h"

class CModifyWaterMixSimple : public COmvikDialog {
 public:
  enum { IDD = 625 };

  explicit CModifyWaterMixSimple(CWnd* parent = nullptr);

  // STRESS_EFFECTIVE (upper button) or STRESS_TOTAL (lower button) per soil.
  int m_reinforcedMode;  // 1212 / 1211
  int m_retainedMode;    // 1214 / 1213
  int m_foundationMode;  // 1216 / 1215

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;
  void OnDefault();

 private:
};
