/*
 * Registers grids with their buttons, so that binding, button faces, printing and export run from
 * one list. AddGrid must precede data exchange and LoadGridButtons.
 */
#include "results/GridTableDialog.h"

void CResultGridsDialog::AddGrid(CFpspread1& grid, CBitmapButton& excel, CBitmapButton& print,
                                 const GridControls& controls, std::function<CString()> title) {
  // Only pointers are kept, so the grid and buttons must outlive the dialog's use of them.
  m_grids.push_back({&grid, &excel, &print, controls});
  OnCommandId(controls.print, [&grid, controls, title] {
    PrintGrid(grid, title ? title() : CString(controls.title), controls.gap);
  });
  OnCommandId(controls.excel, [&grid, controls] { ExportGrid(grid, controls.sheet); });
}

void CResultGridsDialog::DoDataExchange(CDataExchange* dx) {
  for (const Entry& e : m_grids) DDX_Control(dx, e.controls.grid, *e.grid);
}

void CResultGridsDialog::LoadGridButtons() {
  for (const Entry& e : m_grids) {
    e.excel->AutoLoad(e.controls.excel, this);
    e.print->AutoLoad(e.controls.print, this);
  }
}

CGridTableDialog::CGridTableDialog(UINT templateId, CWnd* parent, const Controls& controls, const char* caption,
                                   const char* helpTopic, COLORREF background)
    : CResultGridsDialog(templateId, parent, caption, helpTopic, background), m_title(controls.title) {
  // The lambda delays the virtual call until Print is pressed, so a derived class's PrintTitle
  // applies.
  AddGrid(m_grid, m_excel, m_print, controls, [this] { return PrintTitle(); });
}
