// Uniform surcharge of the general and tiered geometry: up to three loaded zones, each with a
// load, a start and an end abscissa and an inclination Omega, and the switch that invokes the
// strip loads, which "View / Modify" edits. The drawing shows the zones and the footings from the
// values being edited.
#pragma once

#include <array>

#include "input/FrameInputDialog.h"
#include "ui/UnitBinder.h"

class CModifySurchargeComplex : public CFrameInputDialog {
 public:
  enum { IDD = 669 };

  explicit CModifySurchargeComplex(CWnd* parent = nullptr);

  using Zones = std::array<CUnitBinder, 3>;
  Zones m_load;    // Q1 .. Q3: 1051 .. 1053
  Zones m_startX;  // X1s .. X3s: 1101, 1103, 1105
  Zones m_endX;    // X1e .. X3e: 1102, 1104, 1106
  Zones m_omega;   // degrees: 1381, 1383, 1384
  int m_useStripLoads;  // 1254
  int m_showPoints;     // 1107
  double m_toeX;        // abscissa of the toe, m
  int m_toeGridIndex;
  int m_numLayers;      // soil boundaries drawn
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
  // Every value field in the order of the form, at OK or TRUNCATE; false when one holds no number.
  bool ReadFields();
  // The corrections made when a field is left are told, each by the field's name with the value
  // it held and the value it takes, in one message.
  void Correct(CUnitBinder& field, double shown, const char* why, CString& told);
  void TellCorrections(const CString& told);
  // Moves every abscissa left of the toe to the toe and every one beyond 9999.9 m to 9999 m;
  // returns the lines that tell what moved (empty when nothing did).
  CString CorrectAbscissas();
  bool m_inLeaveCorrection = false;

  FrameGridCopy m_gridCopy;
  // Scene values in SI, filled from the fields for each paint.
  mutable double m_sceneLoad[3]{}, m_sceneStart[3]{}, m_sceneEnd[3]{}, m_sceneOmega[3]{};
};
