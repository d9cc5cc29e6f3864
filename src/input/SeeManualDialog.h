// The common part of the two "Manual Input of Height and Length" dialogs: the layer table of the
// multiple-type layout edited on a five-column grid (elevation, length, type, % of T-available at
// the front end, Tr-o), "Click to add top layer", the view buttons with their tooltips, the
// coordinate read-out, the side buttons, and the write-back of the table on OK. The drawing and
// its mapping differ between the general and the simplified geometry.
#pragma once

#include "Grid.h"
#include "Wnd.h"
#include "input/WrittenGridCells.h"
#include "ui/DrawingFrame.h"

class CSeeManualDialog : public CDialog {
 public:
  ~CSeeManualDialog() override;

  // The working table (display units: m or ft, kN/m or lb/ft); slots from m_layerCount on hold
  // fill values.
  int m_layerCount;
  double m_layerElevation[100];
  double m_layerLength[100];
  int m_layerType[100];
  int m_layerFrontPercent[100];
  double m_layerRearPullout[100];

  // Handed over by the opener.
  double m_typeStrength[5];
  int m_typeDefined[5];
  int m_belowToeEnabled;

  // "Click to add top layer", stored as entered.
  double m_addSpacing;
  double m_addLength;
  int m_addType;
  int m_addFrontPercent;
  double m_addRearPullout;

  double m_lengthFactor;
  double m_lineLoadFactor;
  double m_spacingFactor;
  int m_showGridlines;
  CString m_typeStrengthText[5];

  // View state, drawing area and the client size of the last paint.
  double m_viewZoom;
  double m_viewShiftY;
  double m_viewShiftX;
  double m_areaLeft, m_areaRight, m_areaTop, m_areaBottom;
  int m_clientWidth;
  int m_clientHeight;
  CString m_readoutX;  // 1178
  CString m_readoutY;  // 1177

 protected:
  static constexpr int IDC_GRID = 1027;
  static constexpr int IDC_ADD_LAYER = 2330;
  static constexpr int IDC_ADD_SPACING = 1294;
  static constexpr int IDC_ADD_LENGTH = 2329;
  static constexpr int IDC_ADD_TYPE = 2327;
  static constexpr int IDC_ADD_PERCENT = 2332;
  static constexpr int IDC_ADD_PULLOUT = 1110;
  static constexpr int IDC_UNIT_SPACING = 2328;
  static constexpr int IDC_UNIT_LENGTH = 2331;
  static constexpr int IDC_UNIT_PULLOUT = 1111;
  static constexpr int IDC_STRENGTH1 = 1237;
  static constexpr int IDC_PICTURE_GEO = 1152;
  static constexpr int IDC_PICTURE_METAL = 1153;
  static constexpr int IDC_QUESTION = 1213;
  static constexpr int IDC_COLOURS = 1026;
  static constexpr int IDC_BELOW_TOE = 1326;
  static constexpr int IDC_SOIL_DATA_GENERAL = 1231;  // "Click to view Soil data"
  static constexpr int IDC_SOIL_DATA_SIMPLE = 1025;

  CSeeManualDialog(UINT templateId, bool general, CWnd* parent);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnPaint() override;
  void OnMouseMove(UINT flags, CPoint pt) override;
  CBrush* OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) override;
  void OnDestroy() override;
  BOOL OnHelpInfo(HELPINFO* info) override;

  virtual void Draw(CDC& dc) = 0;
  virtual void ReadOut(CPoint pt) = 0;
  virtual void OnSoilData() = 0;
  virtual double TypeColumnWidth() const = 0;

  void OnGridEdit(long col, long row);
  void OnGridClick(long col, long row);
  void OnAddTopLayer();
  void OnViewButton(int id);
  // The drawing's frame as the view buttons and the client size leave it (the toe at its default).
  FrameView FrameViewNow() const;
  void OnBelowToe();
  // Writes layer row-1 of the working table; the stored values are those the project keeps
  // (metres, kN/m) for the three numbers, given back unchanged unless the user edits them.
  void WriteRow(int row, double storedElevation, double storedLength, double storedPullout);
  void ReadGrid(int rows);
  void WriteFillValues();
  // Rows shown: every layer and the empty row below it, at most 100.
  void ShowRows();
  void InvalidateDrawing();
  void WriteBack();
  // The pen of a type's layers (black for a type outside 1..5).
  static COLORREF TypeColour(int type);
  void DrawLegend(CDC& dc, double firstHeight);

  bool m_general;
  int m_initialCount;
  CFpspread1 m_grid;
  WrittenGridCells m_cells;
  CBitmapButton m_bitmapButtons[8];
  CButton m_colourButton;
  CToolTipCtrl m_tooltips[9];
  CBrush* m_brush;
};
