// The tabulated input of X1, X2 and N: every reinforcement layer in one grid beside its
// elevation and the abscissas of its two ends, and the foundation interface in three fields.
// The opener fills the members before DoModal and takes X1, X2 and N back when m_confirmed is 1;
// nothing is checked here (the opener's OK checks).
//
// Columns 1 to 3 are given in metres and shown in display units; X1 and X2 are held and shown
// as the opener passes them. A cell read back is its written value while the user has not
// changed it, else its text (X1, X2 and N are number cells, so an emptied cell gives 0); N is
// truncated toward zero.
#pragma once

#include "Grid.h"
#include "Wnd.h"
#include "input/UnitMembers.h"
#include "ui/OmvikDialog.h"
#include "input/WrittenGridCells.h"

class CKerrowInput : public COmvikDialog, public UnitMembers {
 public:
  enum { IDD = 713 };

  explicit CKerrowInput(CWnd* parent = nullptr);

  void OnGridEdit();
  void OnSetAllSegments();
  void OnOkClicked();

  int m_numRows;
  double m_elevation[101], m_startX[101], m_endX[101];  // metres
  double m_x1[101], m_x2[101];                           // display units
  int m_segments[101];
  double m_foundationX1, m_foundationX2;
  int m_foundationSegments;
  int m_defaultSegments;
  int m_confirmed;
  CFpspread1 m_grid;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnCancel() override;

 private:
  int Rows() const;
  WrittenGridCells m_cells;
};
