#include "results/GridTableDialog.h"

CGridTableDialog::CGridTableDialog(UINT templateId, CWnd* parent, const Controls& controls, const char* caption,
                                   const char* helpTopic, COLORREF background)
    : CResultTableDialog(templateId, parent, caption, helpTopic, background), m_controls(controls) {
  OnCommandId(controls.print, [this] { PrintGrid(m_grid, PrintTitle(), m_controls.gap); });
  OnCommandId(controls.excel, [this] { ExportGrid(m_grid, m_controls.sheet); });
}

void CGridTableDialog::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, m_controls.grid, m_grid); }

void CGridTableDialog::LoadButtons() {
  m_excel.AutoLoad(m_controls.excel, this);
  m_print.AutoLoad(m_controls.print, this);
}
