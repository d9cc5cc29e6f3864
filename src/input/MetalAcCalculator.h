// The cross-section calculator of a metal mat: the zinc coating is consumed first, then the
// carbon steel of the longitudinal bars loses a sacrificial thickness on both sides; Ac is the
// area of n bars of the corroded diameter. The result can be transferred to a metallic type.
#pragma once

#include "Wnd.h"
#include "ui/OmvikDialog.h"

constexpr int AC_CALCULATOR_SINGLE = 20;
constexpr int AC_CALCULATOR_MULTI = 21;

// The computation of the calculator, for the dialog and its tests.
struct AcCalculation {
  double zincLife = 0;        // tz, years
  double corrodedDiameter = 0;  // D*, mm
  double areaMm2 = 0;
  double areaIn2 = 0;
};
AcCalculation CalculateMetalAc(int serviceLife, double galvanization, int firstYears, int zincRate1, int zincRate2,
                               double nominalDiameter, double steelRate, int bars);

class CMetalAcCalculator : public COmvikDialog {
 public:
  enum { IDD = 664 };

  explicit CMetalAcCalculator(CWnd* parent = nullptr);

  int m_mode;             // AC_CALCULATOR_SINGLE or AC_CALCULATOR_MULTI, set by the opener
  // Result: the type to transfer to (0 none), and the unrounded areas.
  int m_transferType;
  double m_acMm2;
  double m_acIn2;

  // Inputs.
  int m_serviceLife;         // 1164
  double m_galvanization;    // 1165, micrometres
  int m_firstYears;          // 1166
  int m_zincRate1;           // 1169
  int m_zincRate2;           // 1170
  double m_nominalDiameter;  // 1173, mm
  double m_steelRate;        // 1174
  int m_bars;                // 1178
  int m_typeNumber;          // 1183

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;
  void OnCancel() override;

  void Compute();
  void OnInputChanged(int id);
  void OnTransfer();
  void SetEcho(int id);
  void ShowResults(CDataExchange* dx);
  // The check of one typed field, run when it is left and again at Transfer: a text that is not
  // a number or a value outside the field's range is reported by the field's name and the field
  // takes the focus back. False then.
  bool CheckField(int id);
  void OnFieldLeft(int id);
  // True once after a leave check refused its field.
  bool LeaveJustRefused();

  // Results and echoes.
  double m_zincLifeShown;    // 1172
  double m_diameterShown;    // 1177
  CString m_areaMm2Text;     // 1180
  CString m_areaIn2Text;     // 1181
  CString m_echoD, m_echoY, m_echoT, m_echoTz, m_echoDiameter;  // 1167, 1168, 1175, 1176, 1179
  double m_zincLife;
  double m_diameter;
  bool m_ready;  // the fields are filled: their changes are the user's
  bool m_inLeaveCheck = false;
  bool m_leaveRefused = false;
};
