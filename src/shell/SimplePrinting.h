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
