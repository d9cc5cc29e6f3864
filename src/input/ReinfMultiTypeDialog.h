// The common part of the two multiple-type reinforcement dialogs (geosynthetic and metallic): up
// to five types in a grid, one row per type; the layers come from the layer table of the manual
// layout dialog. OK checks the table and the types, builds the computed layout from the table
// and gives every layer its type.
#pragma once

#include "input/InputDialogCommon.h"
#include "app/ReinforcementLayout.h"
#include "input/ReinfTypeDialog.h"
#include "input/ReinforcementIds.h"
#include "res/ControlIds.h"

class CReinfMultiTypeDialog : public CReinfTypeDialog {
 public:
  int m_layerCount;          // n, field 1164
  int m_belowToe;            // radios 1329 / 1330
  CString m_typeName[5];     // working copies, display units
  double m_typeValue[5][6];
  double m_typeStored[5][6]; // the same in project units: an untouched number as it was given
  int m_typeCount;           // c
  int m_typeDefined[5];
  int m_withinHeight;        // 0 after an OK that found a table layer above the slope
  int m_undefinedType;

 protected:
  static constexpr int IDC_LAYER_COUNT = 1164;
  static constexpr int IDC_LAYER_TABLE = 1167;
  static constexpr int kDatabaseIds[5] = {1161, 1168, 1169, 1170, 1171};

  CReinfMultiTypeDialog(UINT templateId, const Look& look, const ReinfMaterial& material, CWnd* parent);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;
  void OnCancel() override;

  // Decimals of a number cell of column `col` as the edit leaves it.
  virtual long EditedDecimals(long) const { return 2; }
  // Formats of the numbers of a row written after a database pick or DEFAULT.
  virtual const char* RowFormat(long, bool) const { return "%.2f"; }

  // Available tensile resistance of type k in display units.
  double TypeStrength(int k) const;
  void OnDatabasePick(int k);

  // Sets type k's working values from values in project units.
  void SetType(int k, const double stored[6]);
  // DEFAULT: the material's default type; the other rows empty.
  void DefaultTypes();
  void WriteRow(int k, bool afterPick);
  void EmptyRow(int k);
  void ReadRows(int count);
  void OnGridEdit(long col, long row);
  void OnGridClick(long col, long row);
  void OnLayerTable();
  // Reloads type k after a database pick and rewrites every row.
  void ReloadAfterPick(int k);
  // A row may be deleted only when no layer would move to another type.
  bool RefuseTypeDeletion(int row);

  CBitmapButton m_databaseButtons[5];
};
