// A tiered slope: the toe, a sloping toe in front of it and 1 to 10 tiers in a table, drawn to
// scale. OK turns the tiers into three soil layers of the general geometry.
#pragma once

#include "Grid.h"
#include "Wnd.h"
#include "input/SlopeViewDialog.h"
#include "input/TieredGeometry.h"
#include "ui/UnitBinder.h"

class CModifyGeometrySemiComplex : public CSlopeViewDialog {
 public:
  enum { IDD = 686 };

  explicit CModifyGeometrySemiComplex(CWnd* parent = nullptr);

  int m_tierCount;
  double m_tierH[TIER_TABLE_SIZE];
  double m_tierI[TIER_TABLE_SIZE];
  double m_tierOffset[TIER_TABLE_SIZE];
  double m_tierDxBottom[TIER_TABLE_SIZE];
  double m_tierDxTop[TIER_TABLE_SIZE];
  double m_totalHeight;
  int m_shownTierCount;
  CUnitBinder m_toeLength;  // Lt, 1258
  CUnitBinder m_toeX, m_toeY;  // 1274, 1275
  CUnitBinder m_toeAngle;  // 1050
  CFpspread1 m_grid;

  TieredSlopeScene Scene() const;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void DrawSlope(CDC& dc) override;
  bool CursorPoint(int width, int height, CPoint pt, double* x, double* y, const char** format) override;
  void ViewChanged(ViewChange change) override;

  void OnOkClicked();
  void OnKillFocusInput();
  void OnGridEdit(long col, long row);
  void OnGridClick(long col, long row);
  void OnDefault();
  void OnTruncate();
  void OnDefinitions();

 private:
  // What the dialog itself wrote into a table cell: the text, the value it stands for in
  // display units and the stored value in SI. A cell the user has not edited gives back these
  // values, not its two-decimal text, so OK without an edit stores the tiers unchanged.
  struct CellOrigin {
    bool written = false;
    bool edited = false;
    double display = 0;
    double stored = 0;
  };
  static constexpr int kColumns = 5;
  // The first `count` tiers and the sloping toe as shown, into the drawing's scene or the
  // conversion's input (the two name the tier values alike).
  template <class Tiers>
  void CopyTiersInto(Tiers& out, int count) const {
    for (int t = 0; t < count; ++t) {
      out.height[t] = m_tierH[t];
      out.faceAngle[t] = m_tierI[t];
      out.topOffset[t] = m_tierOffset[t];
      out.backBottom[t] = m_tierDxBottom[t];
      out.backTop[t] = m_tierDxTop[t];
    }
    out.toeLength = m_toeLength.ShownValue();
    out.toeAngle = m_toeAngle.ShownValue();
  }
  double* TierColumn(int col);
  void WriteCell(int col, int row, double display, double stored);
  void ClearCell(int col, int row);
  // Re-reads rows 1 .. m_tierCount into the tier arrays.
  void ReadTable();
  void AfterTableEvent();
  void ReadFieldsQuietly() override;
  // At OK or TRUNCATE, in the order of the form; false when a field holds no number.
  bool ReadFields();
  void InvalidateFraction(double left, double top, double right, double bottom, int grow = 0);
  // Tier values no drawing or conversion can take: a face angle of 0 or below, no height.
  bool RefuseDegenerateTiers();
  CellOrigin m_origin[TIER_TABLE_SIZE][kColumns];
};
