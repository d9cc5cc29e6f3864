// The up to three strip footings on the ground surface: width, distance and load of each, the
// load given as a force on the footing or as a contact pressure, and whether the pullout
// calculations regard it as a live load. The general and the simplified geometry each have
// their dialog (resource, title, help topic); both write the strip values on OK.
#pragma once

#include "Wnd.h"
#include "ui/OmvikDialog.h"

class CStripLoadDialog : public COmvikDialog {
 public:
  int m_loadInputMode;  // radio group 1265 (STRIP_INPUT_FOOTING_LOAD) / 1266 (STRIP_INPUT_CONTACT_PRESSURE)
  double m_width[3];     // b, display units (1255 .. 1257)
  double m_distance[3];  // d, display units (1258 .. 1260)
  double m_force[3];     // Pv, display units (1267 .. 1269)
  double m_pressure[3];  // Qv, display units (1276 .. 1278)
  int m_isLiveLoad[3];   // check boxes 1103 .. 1105
  CString m_loadKindText[3];  // "Live Load" or "Dead Load" (1106 .. 1108)
  CString m_widthUnitText, m_distanceUnitText, m_forceUnitText, m_pressureUnitText;
  double m_lengthFactor, m_pressureFactor, m_lineLoadFactor, m_forceFactor;

 protected:
  CStripLoadDialog(UINT templateId, const Look& look, CWnd* parent);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;

  void OnOkClicked();
  void OnDefault();
  void OnTruncate();
  void OnInputMode(int mode);
  void OnLiveLoad(int strip);
  void OnKillFocusWidth(int strip);
  void OnKillFocusForce(int strip);
  void OnKillFocusPressure(int strip);

  CBitmapButton m_truncateButton;

 private:
  // Pictures and enabled load fields of the input mode.
  void ShowInputMode();
  // True when every value field holds a number; the leave-field handlers work only then, so
  // that a field without a number is reported once, at OK.
  bool FieldsReadable() const;
  void ReadFieldsQuietly();
  bool m_inKillFocus = false;
};
