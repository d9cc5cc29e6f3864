// A slope reinforced with up to five metallic types (metal mats); the layers come from the layer
// table. Adds the cross-section calculator and the metal mat data before the interaction parameters.
#pragma once

#include "input/ReinfMultiTypeDialog.h"

class CModifyReinfMetalMulti : public CReinfMultiTypeDialog {
 public:
  enum { IDD = 658 };
  explicit CModifyReinfMetalMulti(CWnd* parent = nullptr);

 protected:
  void SetUpTypeGrid() override;
  void LoadType(int k, CString& name, double value[6]) const override;
  double ValueFactor(int i) const override {
    return i == 0 ? m_units.mpa : (i == 1 ? m_units.mm2 : (i == 2 ? m_units.mm : 1.0));
  }
  void ClearStoredType(int k, bool afterOk) override;
  int TypeRule(const double value[6]) const override;
  void ShowTypeError(int rule, const CString& name) override;
  void StoreType(int k) override;
  double TypeStrength(int k) const override;
  void OnInteraction() override;
  void OnDatabasePick(int k) override;
  void DefaultTypes() override;
  long EditedDecimals(long col) const override { return col == 3 ? 3 : 2; }
  const char* RowFormat(long col, bool afterPick) const override;
  void OnCalculator();
};
