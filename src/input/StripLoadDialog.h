// The up to three strip footings on the ground surface: width, distance and load of each, the
// load given as a force on the footing or as a contact pressure, and whether the pullout
// calculations regard it as a live load. The general and the simplified geometry each have
// their dialog (resource, title, help topic); both write the strip values on OK.
#pragma once

#include <array>

#include "Wnd.h"
#include "ui/OmvikDialog.h"
#include "ui/UnitBinder.h"

class CStripLoadDialog : public COmvikDialog {
 public:
  int m_loadInputMode;  // radio group 1265 (STRIP_INPUT_FOOTING_LOAD) / 1266 (STRIP_INPUT_CONTACT_PRESSURE)
  using Strips = std::array<CUnitBinder, 3>;
  Strips m_width;     // b (1255 .. 1257)
  Strips m_distance;  // d (1258 .. 1260)
  Strips m_force;     // Pv (1267 .. 1269)
  Strips m_pressure;  // Qv (1276 .. 1278)
  int m_isLiveLoad[3];   // check boxes 1103 .. 1105
  CString m_loadKindText[3];  // "Live Load" or "Dead Load" (1106 .. 1108)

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
  // Takes every value field that holds a number; true when all do. The leave-field handlers
  // work only then, so that a field without a number is reported once, at OK.
  bool FieldsReadable();
  // Every value field in the order of the form, at OK or TRUNCATE; false when one holds no number.
  bool ReadFields();
  bool m_inKillFocus = false;
};
