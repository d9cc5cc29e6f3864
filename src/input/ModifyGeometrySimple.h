// The slope of the simplified geometry: height, face angle, crest and backslope, sloping toe
// and three uniform surcharges, with the strip-load switch, the soil colours and a drawing of
// the slope to scale.
#pragma once

#include <array>

#include "Wnd.h"
#include "input/SlopeViewDialog.h"
#include "ui/UnitBinder.h"

class CModifyGeometrySimple : public CSlopeViewDialog {
 public:
  enum { IDD = 605 };

  explicit CModifyGeometrySimple(CWnd* parent = nullptr);

  CUnitBinder m_heightH;
  CUnitBinder m_angleI;
  CUnitBinder m_widthA;
  CUnitBinder m_widthB;
  CUnitBinder m_angleBeta;
  CUnitBinder m_toeAngle;
  CUnitBinder m_surchargeQ[3];
  int m_stripLoadSwitch;
  CString m_stripLoadText;
  CButton m_reinforcedColorButton, m_retainedColorButton, m_foundationColorButton;

  // The values being edited, as the shared drawing takes them.
  SimplifiedSlopeScene Scene() const;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void DrawSlope(CDC& dc) override;
  bool CursorPoint(int width, int height, CPoint pt, double* x, double* y, const char** format) override;
  void ViewChanged(ViewChange change) override;

  void OnOkClicked();
  void OnKillFocusInput();
  void OnDefault();
  void OnTruncate();
  void OnViewStripLoads();
  void OnStripLoadSwitch();
  void OnReinforcedSoilColor() { ChooseSoilColor(0); }
  void OnRetainedSoilColor() { ChooseSoilColor(1); }
  void OnFoundationSoilColor() { ChooseSoilColor(2); }

 private:
  void ChooseSoilColor(int soil);
  // The nine value fields in the order of the form.
  std::array<CUnitBinder*, 9> Fields();
  // Reads the nine values without prompting for a field that holds no number.
  void ReadFieldsQuietly() override;
  // At OK or TRUNCATE; false when a field holds no number (reported, with the focus on it).
  bool ReadFields();
  void InvalidateFraction(double left, double top, double right, double bottom);
};
