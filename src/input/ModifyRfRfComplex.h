// The reduction factors that the analyses apply to the cohesion and to tan(phi) of every soil,
// opened from the layer-count dialog of the general geometry.
#pragma once

#include "Wnd.h"
#include "app/InputRanges.h"
#include "ui/OmvikDialog.h"

// Both factors are accepted from 0.01 to 50 inclusive.
constexpr double RF_MIN = input_range::kStrengthReduction.lo;
constexpr double RF_MAX = input_range::kStrengthReduction.hi;

class CModifyRfRfComplex : public COmvikDialog {
 public:
  enum { IDD = 655 };

  explicit CModifyRfRfComplex(CWnd* parent = nullptr);

  double m_rfCohesion;
  double m_rfTanPhi;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;

  void OnOkClicked();
  void OnDefault();
  void OnQuestion();

  CBitmapButton m_questionButton;
};
