// Uniform surcharge of the general and tiered geometry: up to three loaded zones, each with a
// load, a start and an end abscissa and an inclination Omega, and the switch that invokes the
// strip loads, which "View / Modify" edits. The drawing shows the zones and the footings from the
// values being edited.
#pragma once

#include "input/FrameInputDialog.h"

class CModifySurchargeComplex : public CFrameInputDialog {
 public:
  enum { IDD = 669 };

  explicit CModifySurchargeComplex(CWnd* parent = nullptr);

  // Display units: loads by the pressure factor, abscissas by the length factor; degrees.
  double m_load[3];    // Q1 .. Q3: 1051 .. 1053
  double m_startX[3];  // X1s .. X3s: 1101, 1103, 1105
  double m_endX[3];    // X1e .. X3e: 1102, 1104, 1106
  double m_omega[3];   // 1381, 1383, 1384
  int m_useStripLoads;  // 1254
  int m_showPoints;     // 1107
  double m_toeX;        // abscissa of the toe, m
  int m_toeGridIndex;
  int m_numLayers;      // soil boundaries drawn
  CString m_pressureUnitText[3];  // 1055 .. 1057
  CString m_lengthUnitText[6];    // 1097, 1098, 1144, 1145, 1146, 1147
  CString m_stripLoadText;        // 1270

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  FrameScene Scene() const override;
  void Draw(CDC& dc) override;
  void ReadFieldsQuietly() override;
  void OnViewChanged(int id) override;

  void OnOkCommand();
  void OnDefault();
  void OnTruncate();
  void OnStripSwitch();
  void OnViewStripLoads();
  void OnKillFocusLoad();
  void OnKillFocusAbscissa();

 private:
  void ShowStripSwitch();
  // Writes one field from its member, leaving the text of every other field as it is.
  void WriteField(int id, double value);

  FrameGridCopy m_gridCopy;
  // Scene values in SI, filled from the fields for each paint.
  mutable double m_sceneLoad[3]{}, m_sceneStart[3]{}, m_sceneEnd[3]{};
};
