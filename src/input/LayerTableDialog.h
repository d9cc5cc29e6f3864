// What the layer-table dialogs of several reinforcement types share: the working table of layers
// (elevation, length, type, optionally % of T-available at the front end, Tr-o) edited on a grid
// that keeps its rows sorted by elevation, a row deleted by a click on its numeral, "Click to add
// top layer" with its fields, the view buttons and the coordinate read-out of the figure, and the
// write-back of the table. The manual layout dialogs of the rotational analysis have the
// front-end column; the layout dialog of the Top-Down method has not.
#pragma once

#include "Grid.h"
#include "Wnd.h"
#include "input/ReadoutFigureDialog.h"
#include "input/ReinforcementIds.h"
#include "input/WrittenGridCells.h"
#include "ui/DrawingFrame.h"

class CLayerTableDialog : public CReadoutFigureDialog {
 public:
  // The working table (display units: m or ft, kN/m or lb/ft); slots from m_layerCount on hold
  // fill values.
  int m_layerCount;
  double m_layerElevation[100];
  double m_layerLength[100];
  int m_layerType[100];
  int m_layerFrontPercent[100];
  double m_layerRearPullout[100];

  // "Click to add top layer", stored as entered.
  double m_addSpacing;
  double m_addLength;
  int m_addType;
  int m_addFrontPercent;
  double m_addRearPullout;

  double m_lengthFactor;
  double m_lineLoadFactor;
  double m_spacingFactor;  // cm to m, or inch to ft as 0.0833333

  // View state and drawing area.
  double m_viewZoom;
  double m_viewShiftY;
  double m_viewShiftX;
  double m_areaLeft, m_areaRight, m_areaTop, m_areaBottom;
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

  // `frontPercentColumn`: the table has the % column (column 4) before Tr-o.
  CLayerTableDialog(UINT templateId, bool general, bool frontPercentColumn, const Look& look, CWnd* parent);

  void DoDataExchange(CDataExchange* dx) override;

  // The unit factors, the add-layer unit labels and the drawing area.
  void TakeUnits();
  // The table: four header rows (the row numerals' corner spanning them all), each column's
  // header text spanning `headerSpan` rows from the top and its unit text in the fourth row, its
  // width; ten rows of numbers with 2 decimals in alternating blue rows.
  struct Column {
    const char* header;
    const char* unit;  // "" for none
    double width;
    long headerSpan;
  };
  void SetUpGrid(const Column* columns, long count);
  // The project's layer table into the working table and the grid.
  void LoadTable();
  // Writes layer row-1 of the working table; the stored values are those the project keeps
  // (metres, kN/m) for the three numbers, given back unchanged unless the user edits them.
  void WriteRow(int row, double storedElevation, double storedLength, double storedPullout);
  void ReadGrid(int rows);
  void WriteFillValues();
  // Rows shown: every layer and the empty row below it, at most 100.
  void ShowRows();
  void InvalidateDrawing();
  void OnGridEdit(long col, long row);
  void OnGridClick(long col, long row);
  void OnAddTopLayer();
  void OnViewButton(int id);
  // The drawing's frame as the view buttons and the client size leave it (the toe at its default).
  FrameView FrameViewNow() const;
  // The table, the add-layer fields and the view into the project: the head (the types of the
  // slots after the table, the add-layer fields, the view), then the rows and their count.
  void WriteTableBack();
  void WriteTableHead();
  void WriteTableRows();
  // Elevation, length and Tr-o of table row `row` as the project keeps them.
  double StoredElevation(long row) const { return m_cells.Stored(m_grid, 1, row, m_lengthFactor); }
  double StoredLength(long row) const { return m_cells.Stored(m_grid, 2, row, m_lengthFactor); }
  double StoredRearPullout(long row) const { return m_cells.Stored(m_grid, PulloutColumn(), row, m_lineLoadFactor); }
  long PulloutColumn() const { return m_frontPercentColumn ? 5 : 4; }
  long ColumnCount() const { return PulloutColumn(); }

  bool m_general;
  bool m_frontPercentColumn;
  int m_initialCount;
  CFpspread1 m_grid;
  WrittenGridCells m_cells;
};
