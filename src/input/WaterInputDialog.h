// The common part of the water dialogs that draw the slope: the unit weight of water with its
// TRUNCATE button and the kind of analysis with the button that opens the mixed analysis, beside
// the drawing frame (view buttons, read-out) of every graphic input dialog.
#pragma once

#include "input/FrameInputDialog.h"
#include "input/InputIds.h"
#include "res/ControlIds.h"
#include "ui/UnitBinder.h"

class CWaterInputDialog : public CFrameInputDialog {
 public:
  CUnitBinder m_unitWeight;  // 1250, unit label 1092
  int m_analysisType;   // 1251 .. 1253: STRESS_EFFECTIVE, STRESS_TOTAL, STRESS_MIXED
  int m_showPoints;     // 1107 where the dialog has it

 protected:
  static constexpr int IDC_UNIT_WEIGHT = 1250;
  static constexpr int IDC_EFFECTIVE = 1251;
  static constexpr int IDC_TOTAL = 1252;
  static constexpr int IDC_MIXED = 1253;
  static constexpr int IDC_MODIFY_MIXED = 1038;

  // `general`: the general frame (else the simplified one); `areaBottom`: the drawing area's
  // bottom as a fraction of the client height (left 0.3, right 1.0, top 0).
  CWaterInputDialog(UINT templateId, bool general, double areaBottom, const Look& look, CWnd* parent);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;

  // Opens the mixed-analysis dialog; its result.
  virtual INT_PTR OpenMixedAnalysis() = 0;
  FrameScene Scene() const override;
  void ReadFieldsQuietly() override;
  void OnViewChanged(int id) override;

  // Takes the form at OK or TRUNCATE; false when the unit weight holds no number (reported).
  bool ReadForm();
  // Invalidates the drawing area with a margin of two pixels to the left and below.
  void RedrawArea();
  // Error 1142 when the unit weight lies outside 5 .. 15 kN/m3; the focus goes to the field.
  bool UnitWeightRefused();
  // Writes the unit weight, the analysis type and the view state into the project.
  void StoreUnitWeightAndAnalysis();
  // The default unit weight of water, shown.
  double DefaultUnitWeight() const;
  void ShowModifyMixed(bool shown);

  FrameGridCopy m_gridCopy;

 private:
  void OnAnalysisType(int type);
  void OnTruncate();
};
