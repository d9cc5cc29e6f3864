// A result table of one grid with its export and print buttons.
#pragma once

#include "ui/ResultTable.h"

class CGridTableDialog : public CResultTableDialog {
 protected:
  // The controls of the table, the sheet its export saves and the title its printout centres in
  // the header, `gap` before "on".
  struct Controls {
    int grid, print, excel;
    const char* sheet;
    const char* title = nullptr;
    const char* gap = "  ";
  };
  CGridTableDialog(UINT templateId, CWnd* parent, const Controls& controls, const char* caption,
                   const char* helpTopic = "Results_Bishop_Analysis.htm", COLORREF background = RGB(192, 192, 192));

  void DoDataExchange(CDataExchange* dx) override;
  // The printout's title as it stands when Print is pressed.
  virtual CString PrintTitle() const { return m_controls.title; }
  // The faces of the export and print buttons.
  void LoadButtons();

  CFpspread1 m_grid;
  CBitmapButton m_excel, m_print;

 private:
  Controls m_controls;
};
