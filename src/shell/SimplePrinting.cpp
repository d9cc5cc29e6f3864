/*
 * Runs a one-page text print job, with the caller supplying the context setup and the drawing.
 * PrintOnePage gets a printer context from the print dialog, opens the document, then calls the
 * two callbacks in turn. PrintoutFont is meant for use inside the drawing callback and stays
 * selected for its lifetime.
 */
#include "shell/SimplePrinting.h"

#include "Print.h"

void PrepareTextPrinterDC(CDC* dc) {
  dc->SetMapMode(MM_TEXT);
  dc->SetViewportOrg(100, 100);
  dc->SetTextAlign(TA_BASELINE);
}

void PrintOnePage(const char* docName, const std::function<void(CDC*)>& prepare,
                  const std::function<void(CDC&)>& draw) {
  // PD_RETURNDC makes the dialog create the device context that GetPrinterDC fetches below.
  CPrintDialog dialog(FALSE,
                      PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOSELECTION | PD_HIDEPRINTTOFILE | PD_RETURNDC);
  dialog.m_pd.nFromPage = 1;
  dialog.m_pd.nToPage = 1;
  dialog.m_pd.nMinPage = 1;
  dialog.m_pd.nMaxPage = 1;
  dialog.DoModal();  // the answer is not examined: only a printer device context matters
  HDC printer = dialog.GetPrinterDC();
  if (!printer) return;
  CDC dc;
  dc.Attach(printer);
  dc.m_bPrinting = true;
  // StartDoc reports failure with zero or a negative value; neither callback has run by then.
  if (dc.StartDoc(docName) <= 0) return;
  prepare(&dc);
  dc.StartPage();
  draw(dc);
  dc.EndPage();
  dc.EndDoc();  // a document that could not be printed is reported by the print layer
}

// The height must be set before the line step, which the member order in the class ensures. At 600
// dots per inch and 54 points per inch, the height is 10 * 600 / 54, rounded to 111, and the step
// is 138.75, cut to 138.
PrintoutFont::PrintoutFont(CDC& dc, int pointsPerInch)
    : height(MulDiv(10, dc.GetDeviceCaps(LOGPIXELSY), pointsPerInch)), line(static_cast<int>(1.25 * height)), m_dc(dc) {
  constexpr BYTE kRomanFamily = 0x10;
  // A negative height asks for the character height without the internal leading.
  m_font.CreateFont(-height, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, kRomanFamily, L"MS Sans Serif");
  m_previous = dc.SelectObject(&m_font);
}

// The old font goes back before m_font is destroyed, so the device context must outlive this
// object.
PrintoutFont::~PrintoutFont() { m_dc.SelectObject(m_previous); }
