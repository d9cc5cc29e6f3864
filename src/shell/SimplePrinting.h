// One-page text printouts (the maker page and the disclaimer): the print dialog for page 1,
// a document on the printer it gives, and a page drawn in device units from 100,100.
#pragma once

#include <functional>

#include "DC.h"

// The text mapping (device units, y downwards), the viewport origin at 100,100 device units and
// text aligned on its baseline.
void PrepareTextPrinterDC(CDC* dc);

// Asks for a printer with the page range 1 to 1 and, unless the dialog is cancelled, prints one
// page named `docName`: `prepare` sets up the printer's device context, `draw` draws the page.
void PrintOnePage(const char* docName, const std::function<void(CDC*)>& prepare,
                  const std::function<void(CDC&)>& draw);

// The font of a one-page printout, selected into the page while it lives: MS Sans Serif in the
// roman family, 10 points measured against `pointsPerInch` points to the printer's inch; `line`
// is the line step, 1.25 font heights.
class PrintoutFont {
 public:
  PrintoutFont(CDC& dc, int pointsPerInch);
  ~PrintoutFont();
  PrintoutFont(const PrintoutFont&) = delete;
  PrintoutFont& operator=(const PrintoutFont&) = delete;

  int height;
  int line;

 private:
  CDC& m_dc;
  CFont m_font;
  CFont* m_previous;
};
