// A dialog whose Print button prints one page: the printer's device context set up for text, the
// page drawn by the dialog's own painter.
#pragma once

#include "Print.h"
#include "Wnd.h"
#include "ui/OmvikDialog.h"

class CPrintablePageDialog : public COmvikDialog {
 public:
  virtual void PreparePrinterDC(CDC* dc, HDC printerDC);

 protected:
  // `jobName`: the print job's name; `page` draws the page.
  CPrintablePageDialog(UINT idd, CWnd* parent, const Look& look, const char* jobName, void (*page)(CDC&));

  void OnPrint();

 private:
  const char* m_jobName;
  void (*m_page)(CDC&);
};
