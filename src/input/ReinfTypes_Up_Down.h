// The reinforcement types of the Top-Down method: up to five geosynthetic types, each with its
// designated name and coverage ratio Rc, in a small table. Opened from the Top-Down layout dialog,
// which takes over the defined-type flags however the table is closed.
#pragma once

#include "Grid.h"
#include "Wnd.h"
#include "ui/OmvikDialog.h"
#include "input/WrittenGridCells.h"

class CReinfTypes_Up_Down : public COmvikDialog {
 public:
  enum { IDD = 781 };

  explicit CReinfTypes_Up_Down(CWnd* parent = nullptr);

  int m_typeCount;        // rows in use
  CString m_typeName[5];
  double m_coverageRatio[5];
  int m_typeDefined[5];   // 1 when the type is defined

  static constexpr int IDC_GRID = 1028;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;

 private:
  void OnGridEdit(long col, long row);
  void OnGridClick(long col, long row);
  // Rows 1..m_typeCount into the names, ratios and flags; the types after them undefined.
  void ReadRows();
  // Rc of a row as the project would keep it: an untouched cell gives back the stored ratio.
  double RowRatio(long row) const;

  CFpspread1 m_grid;
  WrittenGridCells m_cells;
};
