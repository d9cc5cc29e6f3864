// The potential tension crack: whether it exists, its depth D_tc, the distance X_tc from the toe
// at which it begins, and the water in it as a share of its depth, drawn over the slope from the
// values being edited. The general and the simplified geometry each have their dialog; they
// differ in the drawing, the checks of OK, the enabling of the water fields and what a change
// repaints.
#pragma once

#include "input/FrameInputDialog.h"
#include "ui/UnitBinder.h"

class CTensionCrackDialog : public CFrameInputDialog {
 public:
  CUnitBinder m_depth;     // 1212, unit label 1047
  CUnitBinder m_distance;  // 1001, unit label 1048
  int m_hasCrack;     // radio 1216 "No" (0) / 1217 "Yes" (1)
  int m_hasWater;     // radio 1218 "No" (0) / 1219 "Yes" (1)
  CUnitBinder m_waterRatio;  // 1337, D_wt / D_tc
  int m_showPoints;  // check box 1107 "Show predefined points", general geometry only

 protected:
  CTensionCrackDialog(UINT templateId, bool general, const Look& look, CWnd* parent);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void ReadFieldsQuietly() override;
  FrameScene Scene() const override;

  // The checks of OK; false when one failed (its message shown, the focus on its field).
  virtual bool CheckValues() = 0;
  // What the water switch, the ratio field and the predefined points repaint.
  virtual void InvalidateAfterWaterChange() = 0;

  void OnOkCommand();
  void OnDefault();
  void OnTruncate();
  void OnCrackSwitch(int on);
  void OnWaterSwitch();
  // Leaving D_tc or X_tc, DEFAULT and the crack switch repaint the band (0.3 W - 2, 0, W, 0.8 Hc).
  void InvalidateCrackBand();
  // Error 1199, shared by both dialogs: the water ratio outside 0 .. 1.
  bool CheckWaterRatio();
  void EnableCrackFields(bool on);
  void EnableWaterFields(bool on);
  // The three fields at OK or TRUNCATE, in the order of the form; false when one holds no number.
  bool ReadFields();
};
