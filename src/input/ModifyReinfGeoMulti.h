// A slope reinforced with up to five geosynthetic types; the layers come from the layer table.
#pragma once

#include "input/ReinfMultiTypeDialog.h"

class CModifyReinfGeoMulti : public CReinfMultiTypeDialog {
 public:
  enum { IDD = 621 };
  explicit CModifyReinfGeoMulti(CWnd* parent = nullptr);

 protected:
  void SetUpTypeGrid() override;
  void LoadType(int k, CString& name, double value[6]) const override;
  double ValueFactor(int i) const override { return i == 0 ? m_units.lineLoad : 1.0; }
  void ClearStoredType(int k, bool afterOk) override;
  int TypeRule(const double value[6]) const override;
  void ShowTypeError(int rule, const CString& name) override;
  void StoreType(int k) override;
  double TypeStrength(int k) const override;
  void OnInteraction() override;
  void OnDatabasePick(int k) override;
  void DefaultTypes() override;
  long EditedDecimals(long) const override { return 2; }
  const char* RowFormat(long, bool) const override { return "%.2f"; }
};

// The first failed rule of a geosynthetic type (T-ult, the four reduction factors, Rc), 1 to 6;
// 0 when the type is valid.
int GeoTypeRule(const double v[6]);
