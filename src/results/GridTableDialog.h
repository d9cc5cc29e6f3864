// The result tables whose grids each have an export and a print button: the grids tied to their
// controls and buttons once, and the table of one grid.
#pragma once

#include <functional>
#include <vector>

#include "ui/ResultTable.h"

// The controls of one grid, the sheet its export saves and the title its printout centres in the
// header, `gap` before "on".
struct GridControls {
  int grid, print, excel;
  const char* sheet;
  const char* title = nullptr;
  const char* gap = "  ";
};

class CResultGridsDialog : public CResultTableDialog {
 protected:
  using CResultTableDialog::CResultTableDialog;

  // Ties `grid` to its control and to its print and export commands; `title`, where given, gives
  // the printout's title as it stands when Print is pressed.
  void AddGrid(CFpspread1& grid, CBitmapButton& excel, CBitmapButton& print, const GridControls& controls,
               std::function<CString()> title = nullptr);
  void DoDataExchange(CDataExchange* dx) override;
  // The faces of every grid's export and print buttons.
  void LoadGridButtons();

 private:
  struct Entry {
    CFpspread1* grid;
    CBitmapButton* excel;
    CBitmapButton* print;
    GridControls controls;
  };
  std::vector<Entry> m_grids;
};

class CGridTableDialog : public CResultGridsDialog {
 protected:
  using Controls = GridControls;
  CGridTableDialog(UINT templateId, CWnd* parent, const Controls& controls, const char* caption,
                   const char* helpTopic = "Results_Bishop_Analysis.htm", COLORREF background = RGB(192, 192, 192));

  // The printout's title as it stands when Print is pressed.
  virtual CString PrintTitle() const { return m_title; }
  void LoadButtons() { LoadGridButtons(); }

  CFpspread1 m_grid;
  CBitmapButton m_excel, m_print;

 private:
  const char* m_title;
};
