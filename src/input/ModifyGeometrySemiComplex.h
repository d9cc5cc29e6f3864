// A tiered slope: the toe, a sloping toe in front of it and 1 to 10 tiers in a table, drawn to
// scale. OK turns the tiers into three soil layers of the general geometry.
#pragma once

#include "Grid.h"
#include "Wnd.h"
#include "input/UnitMembers.h"
#include "ui/OmvikDialog.h"
#include "input/TieredGeometry.h"
#include "ui/SlopeDrawing.h"
#include "ui/UnitBinder.h"

class CModifyGeometrySemiComplex : public COmvikDialog, public UnitMembers {
 public:
  enum { IDD = 686 };

  explicit CModifyGeometrySemiComplex(CWnd* parent = nullptr);
  ~CModifyGeometrySemiComplex() override;

  int m_clientWidth, m_clientHeight;
  int m_tierCount;
  double m_tierH[TIER_TABLE_SIZE];
  double m_tierI[TIER_TABLE_SIZE];
  double m_tierOffset[TIER_TABLE_SIZE];
  double m_tierDxBottom[TIER_TABLE_SIZE];
  double m_tierDxTop[TIER_TABLE_SIZE];
  double m_totalHeight;
  double m_zoom;
  double m_shiftY, m_shiftX;
  double m_areaRight, m_areaLeft, m_areaBottom, m_areaTop, m_originX, m_originY;
  int m_shownTierCount;
  CUnitBinder m_toeLength;  // Lt, 1258
  CUnitBinder m_toeX, m_toeY;  // 1274, 1275
  CString m_cursorXText, m_cursorYText;
  CUnitBinder m_toeAngle;  // 1050
  CToolTipCtrl* m_toolTips[7];
  CBitmapButton m_truncateButton, m_zoomInButton, m_zoomOutButton, m_fitScreenButton, m_moveLeftButton,
      m_moveRightButton, m_moveUpButton, m_moveDownButton;
  CFpspread1 m_grid;
  int m_showGridlines;

  SlopeViewFrame ViewFrame() const;
  TieredSlopeScene Scene() const;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnPaint() override;
  void OnMouseMove(UINT flags, CPoint pt) override;

  void OnOkClicked();
  void OnKillFocusInput();
  void OnGridEdit(long col, long row);
  void OnGridClick(long col, long row);
  void OnDefault();
  void OnTruncate();
  void OnDefinitions();
  void OnZoomIn();
  void OnZoomOut();
  void OnFitScreen();
  void OnMoveLeft() { Move(-1, 0); }
  void OnMoveRight() { Move(1, 0); }
  void OnMoveUp() { Move(0, -1); }
  void OnMoveDown() { Move(0, 1); }
  void OnGridlines();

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
  double* TierColumn(int col);
  void WriteCell(int col, int row, double display, double stored);
  void ClearCell(int col, int row);
  // Re-reads rows 1 .. m_tierCount into the tier arrays.
  void ReadTable();
  void AfterTableEvent();
  void SetViewFrame(const SlopeViewFrame& frame);
  void ReadFieldsQuietly();
  // At OK or TRUNCATE, in the order of the form; false when a field holds no number.
  bool ReadFields();
  void Move(int dx, int dy);
  void InvalidateFraction(double left, double top, double right, double bottom, int grow = 0);
  // Tier values no drawing or conversion can take: a face angle of 0 or below, no height.
  bool RefuseDegenerateTiers();
  CellOrigin m_origin[TIER_TABLE_SIZE][kColumns];
};
