// The common part of the water dialogs that draw the slope: the unit weight of water with its
// TRUNCATE button, the kind of analysis with the button that opens the mixed analysis, and the
// drawing frame with its view buttons, tooltips, gridlines and coordinate read-out.
#pragma once

#include "DC.h"
#include "Wnd.h"
#include "ui/DrawingFrame.h"

class CWaterInputDialog : public CDialog {
 public:
  ~CWaterInputDialog() override;

  double m_unitWeight;  // 1250, display units
  int m_analysisType;   // 1251 .. 1253: STRESS_EFFECTIVE, STRESS_TOTAL, STRESS_MIXED
  double m_viewScale;
  double m_viewShiftY;
  double m_viewShiftX;
  int m_showGridlines;  // 1086
  int m_showPoints;     // 1107 where the dialog has it
  CString m_unitLabel;    // 1092
  CString m_cursorXText;  // 1178
  CString m_cursorYText;  // 1177
  int m_isEnglish;
  double m_lengthFactor;
  double m_unitWeightFactor;
  int m_clientWidth;
  int m_clientHeight;

 protected:
  static constexpr int IDC_UNIT_WEIGHT = 1250;
  static constexpr int IDC_EFFECTIVE = 1251;
  static constexpr int IDC_TOTAL = 1252;
  static constexpr int IDC_MIXED = 1253;
  static constexpr int IDC_MODIFY_MIXED = 1038;
  static constexpr int IDC_SHOW_POINTS = 1107;
  static constexpr int IDC_TRUNCATE = 1058;
  static constexpr int IDC_DEFAULT = 1004;

  // `general`: the general frame (else the simplified one); `areaBottom`: the drawing area's
  // bottom as a fraction of the client height (left 0.3, right 1.0, top 0).
  CWaterInputDialog(UINT templateId, bool general, double areaBottom, CWnd* parent);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnPaint() override;
  void OnMouseMove(UINT flags, CPoint pt) override;
  CBrush* OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) override;
  void OnDestroy() override;

  virtual CString Caption() const = 0;
  virtual void Draw(CDC& dc) = 0;
  virtual void OpenMixedAnalysis() = 0;
  // The scene the mapping reads (the simplified dialogs keep their own slope height).
  virtual FrameScene Scene() const;

  FrameView View() const;
  // Invalidates the drawing area with a margin of two pixels to the left and below.
  void RedrawArea();
  // Error 1142 when the unit weight lies outside 5 .. 15 kN/m3; the focus goes to the field.
  bool UnitWeightRefused();
  // Writes the unit weight, the analysis type and the view state into the project.
  void StoreUnitWeightAndAnalysis();
  // The default unit weight of water, shown.
  double DefaultUnitWeight() const;
  void ShowModifyMixed(bool shown);

  bool m_general;
  double m_areaBottom;
  FrameGridCopy m_gridCopy;

 private:
  void OnViewButton(int id);
  void OnAnalysisType(int type);
  void OnTruncate();

  CBitmapButton m_buttons[9];
  CToolTipCtrl m_tooltips[8];
  CBrush* m_brush;
};
