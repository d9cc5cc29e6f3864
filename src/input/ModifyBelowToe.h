// Reinforcement layers below the toe elevation: up to 10 layers, each with its distance below
// the toe, the X of its front end, its length, type, % of T-available at the front end and Tr-o.
// They are kept apart from the layout at or above the toe; OK writes them.
#pragma once

#include "Grid.h"
#include "Wnd.h"
#include "ui/OmvikDialog.h"
#include "input/WrittenGridCells.h"

class CModifyBelowToe : public COmvikDialog {
 public:
  enum { IDD = 629 };

  explicit CModifyBelowToe(CWnd* parent = nullptr);

  int m_layerCount;         // n, shown in 1332
  int m_typeApplicable[5];  // set by the opener; types #2 to #5 are consulted

  // The layers as last read from the grid (display units).
  double m_depth[10];
  double m_frontX[10];
  double m_length[10];
  int m_type[10];
  int m_frontPercent[10];
  double m_rearPullout[10];

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;

  void OnGridEdit(long col, long row);
  void OnGridClick(long col, long row);
  // Writes layer i, whose project values are those of the stored below-toe layer i.
  void WriteRow(int row, int i);
  void ReadRows(int n);
  // The first failed check shows its message; true when every check passed.
  bool Check(int n);

  CFpspread1 m_grid;  // 1027
  WrittenGridCells m_cells;
  CBitmapButton m_question;
  CToolTipCtrl m_tooltip;
  double m_lengthFactor;
  double m_lineLoadFactor;
};
