/*
 * Ties a dialog's Print button to a one-page print job. The constructor keeps the job name and the
 * page painter as plain pointers, so both must outlive the dialog, and OnPrint hands them to
 * PrintOnePage.
 */
#include "shell/PrintablePageDialog.h"

#include "shell/SimplePrinting.h"

namespace {
constexpr int kPrint = 1315;
}  // namespace

CPrintablePageDialog::CPrintablePageDialog(UINT idd, CWnd* parent, const Look& look, const char* jobName,
                                           void (*page)(CDC&))
    : COmvikDialog(idd, parent, look), m_jobName(jobName), m_page(page) {
  OnCommandId(kPrint, [this] { OnPrint(); });
}

void CPrintablePageDialog::PreparePrinterDC(CDC* dc, HDC) { PrepareTextPrinterDC(dc); }

void CPrintablePageDialog::OnPrint() {
  UpdateData(TRUE);
  // The setup goes through the virtual PreparePrinterDC, so a derived dialog can replace the text
  // mapping without touching the print sequence.
  PrintOnePage(m_jobName, [this](CDC* dc) { PreparePrinterDC(dc, dc->Surface()); }, m_page);
}
