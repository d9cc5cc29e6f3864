// Piezometric lines of the general geometry: 2 to 20 head contours, each given by its elevation
// at every point of the common grid (one table column per line beside the read-only abscissas)
// and by one pressure head (a second table), with the unit weight of water and the kind of
// analysis, over a drawing of the layers with the lines as they are edited.
#pragma once

#include "Grid.h"
#include "input/WaterInputDialog.h"
#include "input/WrittenGridCells.h"

class CModifyWaterComplexPiezo : public CWaterInputDialog {
 public:
  enum { IDD = 675 };
  static constexpr int kLines = 20;
  static constexpr int kPoints = 100;

  explicit CModifyWaterComplexPiezo(CWnd* parent = nullptr);

  int m_numLines;   // in: the lines to edit (2 .. 20), set by the opener
  int m_numPoints;  // grid points N
  int m_numLayers;
  double m_pointX[kPoints];         // display units
  double m_lineY[kLines][kPoints];  // display units
  double m_lineHead[kLines];        // display units

  CFpspread1 m_pointGrid;  // 1036
  CFpspread1 m_headGrid;   // 1037

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void Draw(CDC& dc) override;
  INT_PTR OpenMixedAnalysis() override;

 private:
  void SetUpPointGrid();
  void SetUpHeadGrid();
  // Writes the elevations of lines 1 .. n and the heads of lines 1 .. n into the tables.
  void WriteLines();
  void OnPointGridEdit(long col, long row);
  void OnHeadGridEdit(long col, long row);
  void OnDefault();
  void OnOkCommand();
  int Lines() const;

  // The values in metres of lines and heads that were not typed: as loaded, or DEFAULT's.
  double m_storedY[kLines][kPoints];
  double m_storedHead[kLines];
  double m_drawnY[kLines][kPoints];  // the lines in metres, for the drawing
  WrittenGridCells m_pointCells;
  WrittenGridCells m_headCells;
};
