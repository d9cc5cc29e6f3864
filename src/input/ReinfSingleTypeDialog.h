// The common part of the two single-type reinforcement dialogs (geosynthetic and metallic): the
// layout parameters of regularly spaced layers (number or spacing, first elevation, uniform or
// per-layer lengths, % of T-available at the front end, Tr-o, layers below the toe), the Enter
// navigation, the checks and the generation of the computed layout on OK, and the buttons that
// lead to the lengths, layout view, below-toe, quantities and database dialogs. The type of
// reinforcement (#1) lives in a one-row grid that the two materials describe differently.
#pragma once

#include "input/InputDialogCommon.h"
#include "app/ReinforcementLayout.h"
#include "input/ReinfTypeDialog.h"
#include "input/ReinforcementIds.h"
#include "res/ControlIds.h"

class CReinfSingleTypeDialog : public CReinfTypeDialog {
 public:
  // Working copies of the layout parameters (display units).
  int m_frontPercent;      // 1295
  double m_rearPullout;    // 1112, Tr-o
  int m_spacingMode;       // radios 1135 / 1136
  int m_numEqual;          // 1165
  double m_spacing;        // 1138
  int m_numAboveToe;       // 1066
  double m_firstElevation; // 1139
  int m_lengthMode;        // radios 1159 / 1160
  double m_uniformLength;  // 1158
  int m_belowToe;          // radios 1329 / 1330

  // Type #1 as read from the grid, display units (geosynthetic: Tult, RFid, RFd, RFc, RFa, Rc;
  // metallic: Fy, Ac, b, RFy, RFa, Rc), and the same in project units: a number the user did
  // not touch is the one the grid was given, not its rounded text.
  CString m_typeName;
  double m_typeValue[6];
  double m_typeStored[6];

  double LengthFactor() const { return m_units.length; }
  int m_layerMarked[100];      // general geometry: the layer meets no ground segment
  int m_lastMarkedLayer;       // 1-based, 0 when none

 protected:
  static constexpr int IDC_PERCENT = 1295;
  static constexpr int IDC_DATABASE = 1161;
  static constexpr int IDC_LAYOUT_VIEW = 1166;
  static constexpr int IDC_QUESTION = 1213;

  CReinfSingleTypeDialog(UINT templateId, const Look& look, const ReinfMaterial& material, CWnd* parent);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;
  void OnCancel() override;

  virtual void OnDefault() = 0;

  // The stored type #1 into the grid, after the grid's header is set up.
  void WriteStoredType();
  // Available tensile resistance of the type for the layout view, display units.
  double ViewStrength() const;
  // The type #1 of the database's line that the user picks.
  void OnDatabase();

  bool General() const;
  // The layers at or above the toe of the current working values (display units).
  SingleLayerRule LayerRule() const;
  // Elevation of layer i in metres.
  double LayerElevationM(const SingleLayerRule& rule, int i) const;
  // Reads row 1 of the type grid into m_typeName, m_typeValue and m_typeStored.
  void ReadTypeRow();
  // Writes type value i into its cell of row 1 with `format`; `shown` in display units, `stored`
  // in project units.
  void WriteTypeCell(int i, const char* format, double shown, double stored);
  // The type's name cell.
  void WriteTypeName(const CString& name);
  // Sets m_typeValue from values in project units.
  void SetTypeStored(const double stored[6]);
  // Sets m_typeStored from m_typeValue.
  void StoreShownType();
  // The field that follows `id` in the Enter navigation, 0 when none.
  int NextField(int id) const;
  // Marks the layers that meet no rising ground segment (general geometry); the last one.
  int MarkLayers(const SingleLayerRule& rule);
  void ShowSpacingControls();
  void ShowLengthControls();
  void OnSpacingMode(int mode);
  void OnUniformLength();
  void OnLengths();
  void OnBelowToeChoice();
  void OnBelowToe();
  void OnLayoutView();
  void OnTruncate();
  void OnAboveToeKillFocus();
  // Defaults of the layout parameters, shared by both materials.
  void DefaultLayout();
  // The type's grid row after a database pick or DEFAULT: name, and the numbers of m_typeValue
  // (m_typeStored in project units) with `formats`.
  void WriteTypeRow(const char* const formats[6]);
  // A name longer than the type table can hold is refused (true when refused).
  bool RefuseLongName();

  CBitmapButton m_truncate;
  CBitmapButton m_question;
  CBitmapButton m_database;
  bool m_checksAboveToeOnLeaving;  // the geosynthetic dialog refuses n > 100 on leaving 1066
};
