// Manual input of lengths: each layer of a single-type layout gets its own length. The opener
// hands over the number of layers and their elevations; OK writes the lengths to
// m_reinfUserLength at once, which the opener's next OK copies into the computed layout.
#pragma once

#include "Grid.h"
#include "Wnd.h"
#include "ui/OmvikDialog.h"
#include "input/WrittenGridCells.h"

class CModifySimpleLengthInput : public COmvikDialog {
 public:
  enum { IDD = 638 };

  explicit CModifySimpleLengthInput(CWnd* parent = nullptr);

  int m_numLayers;            // n, set by the opener (at most 100)
  double m_elevation[100];    // m above the toe, set by the opener
  double m_lengthRead[100];   // display units, as read back from the grid

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;

  void OnDefault();
  // Elevation and length in display units; `storedLength` in metres.
  void WriteRow(int row, double elevation, double length, double storedLength);
  int LayerCount() const;

  CFpspread1 m_grid;  // control 1030
  WrittenGridCells m_cells;
  double m_lengthFactor;
};
