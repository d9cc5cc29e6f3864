// The reinforcement of the Top-Down method with a single geosynthetic type: how many layers
// (equally spaced, or at a fixed spacing), where the first lies, how long they are, the pullout
// resistance at their rear end, and the type's name and coverage ratio, with a figure of the
// layers on the slope. OK computes the layers and writes them with the parameters.
#pragma once

#include "Wnd.h"
#include "ui/OmvikDialog.h"
#include "app/ReinforcementLayout.h"
#include "input/ReinforcementIds.h"
#include "res/ControlIds.h"
#include "ui/TopDownLayoutFigure.h"

class CReinfGeoSingle_UpDown : public COmvikDialog {
 public:
  enum { IDD = 773 };

  explicit CReinfGeoSingle_UpDown(CWnd* parent = nullptr);

  // Working values, lengths in display units.
  int m_spacingMode;        // radios 1135 / 1136
  int m_numEqual;           // 1165, n
  double m_spacing;         // 1138, Sv
  double m_firstElevation;  // 1139, D
  int m_lengthMode;         // radios 1159 / 1160
  double m_uniformLength;   // 1158
  double m_rearPullout;     // 1112, Tr-o
  int m_numAboveToe;        // 1066
  int m_belowToe;           // radios 1329 / 1330, always "No"
  double m_coverageRatio;   // 1161, Rc
  CString m_typeName;       // 1281
  int m_frontPercent;       // no field of its own
  double m_lengthFactor, m_lineLoadFactor;
  double LengthFactor() const { return m_lengthFactor; }
  double m_viewZoom, m_viewShiftY, m_viewShiftX;  // the saved view, never written back
  int m_clientWidth, m_clientHeight;

  static constexpr int IDC_COVERAGE = 1161;
  static constexpr int IDC_NAME = 1281;

  // The layers of the working values (display units).
  SingleLayerRule LayerRule() const;
  // The number (from 1) of the last layer at D + i Sv, of the total number, that meets no rising
  // part of the face; 0 when every layer meets it.
  int LastLayerInAir() const;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;
  void OnCancel() override;
  void OnPaint() override;

 private:
  bool General() const;
  void ShowSpacingControls();
  void ShowLengthControls();
  void OnSpacingMode(int mode);
  void OnUniformLength();
  void OnLengths();
  void OnDefault();
  void OnTruncate();
  void OnAboveToeLeft();
  void ReadFieldsQuietly();
  void InvalidateFigure();
  int NextField(int id) const;
  void WriteBack(const SingleLayerRule& rule);
  // Elevation of layer i of `rule` in metres.
  double LayerElevationM(const SingleLayerRule& rule, int i) const;
  // A project value given back as it was when its field still shows what it showed at opening.
  double Stored(int k, double shown, double stored, double factor) const;

  CBitmapButton m_truncateButton;
  bool m_inFocusHandler = false;
  double m_shownAtOpening[4] = {};  // Sv, D, uniform length, Tr-o
};
